#include "output/conversione_xlsx.h"

#include "platform/text/italian.h"
#include "platform/workbook/xlsx_writer.h"

#include <algorithm>
#include <iterator>

namespace output {

using platform::workbook::Cell;
using platform::workbook::CellKind;
using platform::workbook::Row;

namespace {

// Read by hand, not by regular expressions: every cell of a print goes through these.
bool soloCifre(QStringView t) {
  return !t.isEmpty() && std::all_of(t.cbegin(), t.cend(), platform::text::isAsciiDigit);
}

QStringView senzaSegno(QStringView t) {
  return t.startsWith(QLatin1Char('-')) ? t.mid(1) : t;
}

// Sign, digits (grouped by "." in threes or not), "," and decimals: the count of the decimals, or -1.
qsizetype decimaliImporto(QStringView t) {
  t = senzaSegno(t);
  const qsizetype virgola = t.indexOf(QLatin1Char(','));
  if (virgola < 0) return -1;
  const QStringView intera = t.left(virgola);
  const QStringView decimali = t.mid(virgola + 1);
  if (!soloCifre(decimali)) return -1;
  if (!intera.contains(QLatin1Char('.'))) return soloCifre(intera) ? decimali.size() : -1;
  const qsizetype punto = intera.indexOf(QLatin1Char('.'));
  if (punto < 1 || punto > 3 || !soloCifre(intera.left(punto))) return -1;
  for (qsizetype i = punto; i < intera.size(); i += 4)
    if (intera.at(i) != QLatin1Char('.') || i + 4 > intera.size() || !soloCifre(intera.mid(i + 1, 3)))
      return -1;
  return decimali.size();
}

// Up to 15 digits keep their exact value in a spreadsheet; "0" alone is a number too.
bool intero(QStringView t) {
  t = senzaSegno(t);
  return soloCifre(t) && t.size() <= 15 && (t.size() == 1 || t.front() != QLatin1Char('0'));
}

// The value of a text that intero() accepts, made from its digits: exact, as up to 15 digits are.
double valoreIntero(QStringView t) {
  const bool negativo = t.startsWith(QLatin1Char('-'));
  qint64 n = 0;
  for (const QChar c : senzaSegno(t)) n = n * 10 + (c.unicode() - u'0');
  return negativo ? -double(n) : double(n);
}

// The number format of an amount with `decimali` decimals: "#,##0.00" for two.
QString formatoImporto(qsizetype decimali) {
  static const QString piu_usati[] = {QStringLiteral("#,##0."), QStringLiteral("#,##0.0"),
                                      QStringLiteral("#,##0.00"), QStringLiteral("#,##0.000")};
  if (decimali < qsizetype(std::size(piu_usati))) return piu_usati[decimali];
  return QStringLiteral("#,##0.") + QString(decimali, QLatin1Char('0'));
}

// A count the print fills with zeros on the left is still a count.
bool interoConZeri(QStringView t) {
  t = senzaSegno(t);
  return soloCifre(t) && t.size() <= 15;
}

// The width of "dd/mm/yyyy".
constexpr int kCaratteriData = 10;

Cell testo(QStringView campo) {
  const QStringView t = campo.trimmed();
  return t.isEmpty() ? Cell() : Cell::text(t.toString());
}

// A cell by its look (see Cella_Da_Testo), the text trimmed.
Cell cellaDaTesto(QStringView campo);

// A cell of a column whose kind the print knows.
Cell cellaDelTipo(QStringView campo, Tipo_Colonna tipo) {
  switch (tipo) {
    case Tipo_Colonna::Testo: return testo(campo);
    case Tipo_Colonna::Numero: {
      Cell cella = cellaDaTesto(campo);
      if (cella.kind() == CellKind::Number || cella.isEmpty()) return cella;
      const QString t = campo.trimmed().toString();
      if (interoConZeri(t)) return Cell::number(t.toDouble());
      return Cell::text(t);
    }
    case Tipo_Colonna::Data: {
      const QString t = campo.trimmed().toString();
      if (t.isEmpty()) return Cell();
      if (const std::optional<QDate> data = platform::text::parseDate(t)) return Cell::date(*data);
      return Cell::text(t);
    }
    case Tipo_Colonna::Non_Noto: break;
  }
  return cellaDaTesto(campo);
}

// The column titles: each cell holds a letter ("Prog", "Cap R", "Data di Nascita").
bool rigaDiTitoli(const QList<QStringView>& campi) {
  bool qualcuno = false;
  for (const QStringView campo : campi) {
    const QStringView t = campo.trimmed();
    if (t.isEmpty()) continue;
    if (std::none_of(t.cbegin(), t.cend(), [](QChar c) { return c.isLetter(); })) return false;
    qualcuno = true;
  }
  return qualcuno;
}

// The width in the workbook of a column that the print lays out in `caratteri` characters: a little
// wider, since a spreadsheet's capital letters are wider than its digits (a tax code of 16 shows
// whole).
double larghezzaColonna(int caratteri) {
  return caratteri <= 0 ? 0 : caratteri * 1.1 + 1;
}

// What the values of a column whose kind the print does not know look like.
struct Valori_Colonna {
  qsizetype numeri = 0;
  qsizetype date = 0;
  qsizetype testi = 0;
};

Cell cellaDaTesto(QStringView campo) {
  const QStringView vista = campo.trimmed();
  if (vista.isEmpty()) return Cell();
  if (const qsizetype decimali = decimaliImporto(vista); decimali >= 0) {
    if (const std::optional<double> valore = platform::text::parseNumber(vista))
      return Cell::number(*valore, formatoImporto(decimali));
  }
  if (intero(vista)) return Cell::number(valoreIntero(vista));
  if (const std::optional<QDate> data = platform::text::parseDate(vista)) return Cell::date(*data);
  return Cell::text(vista.toString());
}

}  // namespace

Cell Cella_Da_Testo(const QString& testo) {
  return cellaDaTesto(testo);
}

void Scrive_Cartella_Da_Righe(const QStringList& righe, const QList<Tipo_Colonna>& tipi,
                              const QString& fileXlsx) {
  // The cells as parts of the lines, which outlive them.
  QList<QList<QStringView>> campi;
  campi.reserve(righe.size());
  bool largheRighe = false;
  for (const QString& linea : righe) {
    QList<QStringView> c = QStringView(linea).split(QLatin1Char('\t'));
    if (c.size() > 1 && c.last().isEmpty()) c.removeLast();
    largheRighe = largheRighe || c.size() > 1;
    campi.append(std::move(c));
  }
  qsizetype titoli = -1;
  for (qsizetype i = 0; i < campi.size(); ++i) {
    if (campi.at(i).size() < 2) continue;
    if (rigaDiTitoli(campi.at(i))) titoli = i;
    break;
  }

  const auto tipoDi = [&tipi](qsizetype colonna) {
    return colonna < tipi.size() ? tipi.at(colonna) : Tipo_Colonna::Non_Noto;
  };
  QList<Row> celle;
  celle.reserve(campi.size());
  QList<int> caratteri;
  QList<Valori_Colonna> valori;
  for (qsizetype i = 0; i < campi.size(); ++i) {
    const QList<QStringView>& riga = campi.at(i);
    const bool libera = largheRighe && riga.size() < 2;
    const bool diTitoli = titoli >= 0 && (i == titoli || riga == campi.at(titoli));
    if (riga.size() > caratteri.size()) {
      caratteri.resize(riga.size());
      valori.resize(riga.size());
    }
    Row r;
    r.reserve(riga.size());
    for (qsizetype c = 0; c < riga.size(); ++c) {
      const QStringView campo = riga.at(c);
      if (!libera) caratteri[c] = std::max(caratteri.at(c), int(campo.size()));
      if (libera || diTitoli) {
        r.append(testo(campo));
        continue;
      }
      Cell cella = cellaDelTipo(campo, tipoDi(c));
      if (tipoDi(c) == Tipo_Colonna::Non_Noto) {
        switch (cella.kind()) {
          case CellKind::Number: ++valori[c].numeri; break;
          case CellKind::Date: ++valori[c].date; break;
          case CellKind::Text: ++valori[c].testi; break;
          case CellKind::Empty: break;
        }
      }
      r.append(std::move(cella));
    }
    celle.append(std::move(r));
  }

  // A column of unknown kind whose values are not all of one kind holds them all as text.
  QList<bool> inTesto(caratteri.size(), false);
  bool daRiscrivere = false;
  QList<double> larghezze(caratteri.size(), 0);
  for (qsizetype c = 0; c < caratteri.size(); ++c) {
    const Valori_Colonna& v = valori.at(c);
    const bool misti = (v.numeri > 0) + (v.date > 0) + (v.testi > 0) > 1;
    inTesto[c] = tipoDi(c) == Tipo_Colonna::Non_Noto && misti;
    daRiscrivere = daRiscrivere || inTesto.at(c);
    const bool date =
        tipoDi(c) == Tipo_Colonna::Data || (tipoDi(c) == Tipo_Colonna::Non_Noto && v.date > 0 && !misti);
    const int w = caratteri.at(c) > 0 && date ? std::max(caratteri.at(c), kCaratteriData) : caratteri.at(c);
    larghezze[c] = larghezzaColonna(w);
  }
  if (daRiscrivere) {
    for (qsizetype i = 0; i < celle.size(); ++i) {
      Row& r = celle[i];
      for (qsizetype c = 0; c < r.size(); ++c)
        if (inTesto.at(c) && (r.at(c).kind() == CellKind::Number || r.at(c).kind() == CellKind::Date))
          r[c] = testo(campi.at(i).at(c));
    }
  }
  platform::workbook::writeXlsx(fileXlsx, QString(), celle, larghezze);
}

}  // namespace output
