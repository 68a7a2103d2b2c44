#include "output/conversione_xlsx.h"

#include "platform/text/italian.h"
#include "platform/workbook/xlsx_writer.h"

#include <QRegularExpression>

#include <algorithm>

namespace output {

using platform::workbook::Cell;
using platform::workbook::CellKind;
using platform::workbook::Row;

namespace {

// Sign, digits (grouped by "." in threes or not), "," and decimals.
const QRegularExpression kImporto(QStringLiteral("^-?(?:\\d{1,3}(?:\\.\\d{3})+|\\d+),(\\d+)$"));
// Up to 15 digits keep their exact value in a spreadsheet; "0" alone is a number too.
const QRegularExpression kIntero(QStringLiteral("^-?(?:[1-9]\\d{0,14}|0)$"));
// A count the print fills with zeros on the left is still a count.
const QRegularExpression kInteroConZeri(QStringLiteral("^-?\\d{1,15}$"));

// The width of "dd/mm/yyyy".
constexpr int kCaratteriData = 10;

Cell testo(const QString& campo) {
  const QString t = campo.trimmed();
  return t.isEmpty() ? Cell() : Cell::text(t);
}

// A cell of a column whose kind the print knows.
Cell cellaDelTipo(const QString& campo, Tipo_Colonna tipo) {
  switch (tipo) {
    case Tipo_Colonna::Testo: return testo(campo);
    case Tipo_Colonna::Numero: {
      Cell cella = Cella_Da_Testo(campo);
      if (cella.kind() == CellKind::Number || cella.isEmpty()) return cella;
      const QString t = campo.trimmed();
      if (kInteroConZeri.match(t).hasMatch()) return Cell::number(t.toDouble());
      return Cell::text(t);
    }
    case Tipo_Colonna::Data: {
      const QString t = campo.trimmed();
      if (t.isEmpty()) return Cell();
      if (const std::optional<QDate> data = platform::text::parseDate(t)) return Cell::date(*data);
      return Cell::text(t);
    }
    case Tipo_Colonna::Non_Noto: break;
  }
  return Cella_Da_Testo(campo);
}

// The column titles: each cell holds a letter ("Prog", "Cap R", "Data di Nascita").
bool rigaDiTitoli(const QStringList& campi) {
  bool qualcuno = false;
  for (const QString& campo : campi) {
    const QString t = campo.trimmed();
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

}  // namespace

Cell Cella_Da_Testo(const QString& testo) {
  const QString t = testo.trimmed();
  if (t.isEmpty()) return Cell();
  if (const QRegularExpressionMatch m = kImporto.match(t); m.hasMatch()) {
    if (const std::optional<double> valore = platform::text::parseNumber(t)) {
      const QString formato = QStringLiteral("#,##0.") + QString(m.capturedLength(1), QLatin1Char('0'));
      return Cell::number(*valore, formato);
    }
  }
  if (kIntero.match(t).hasMatch()) return Cell::number(t.toDouble());
  if (const std::optional<QDate> data = platform::text::parseDate(t)) return Cell::date(*data);
  return Cell::text(t);
}

void Scrive_Cartella_Da_Righe(const QStringList& righe, const QList<Tipo_Colonna>& tipi,
                              const QString& fileXlsx) {
  QList<QStringList> campi;
  campi.reserve(righe.size());
  bool largheRighe = false;
  for (const QString& linea : righe) {
    QStringList c = linea.split(QLatin1Char('\t'));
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
    const QStringList& riga = campi.at(i);
    const bool libera = largheRighe && riga.size() < 2;
    const bool diTitoli = titoli >= 0 && (i == titoli || riga == campi.at(titoli));
    if (riga.size() > caratteri.size()) {
      caratteri.resize(riga.size());
      valori.resize(riga.size());
    }
    Row r;
    r.reserve(riga.size());
    for (qsizetype c = 0; c < riga.size(); ++c) {
      const QString& campo = riga.at(c);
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
