#include "exchange/staff/lettura.h"

#include "exchange/importazione.h"
#include "exchange/lettore_righe.h"
#include "exchange/riga_delimitata.h"
#include "platform/errors/errore.h"
#include "platform/text/codec.h"
#include "platform/text/italian.h"
#include "platform/text/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>

namespace exchange::staff {

QVariant Valore_Di(const QList<Valore_Colonna>& valori, const QString& colonna) {
  for (qsizetype i = valori.size() - 1; i >= 0; --i)
    if (valori.at(i).first == colonna) return valori.at(i).second;
  return {};
}

QStringList Parti_Iban(const QString& campo) {
  // The country, the check digits and the CIN stand at fixed places, the CIN from the seventh
  // character on. A whole BBAN there (as sets written before the CIN had its column alone carry)
  // gives its first character, its CIN: ABI, CAB and account travel in fields of their own.
  const QString cin = campo.mid(6).trimmed();
  return {campo.mid(0, 2).trimmed(), campo.mid(3, 2).trimmed(), cin.size() > 2 ? cin.left(1) : cin};
}

namespace {

// The fields of a line as Riga_Delimitata::dividi gives them (each without the blanks around it,
// the text after the last separator no field), found in one pass as places in the line: every
// line of a set is read twice, and a text made for each of its fields cost more than the rest.
// At most `massimo` fields are looked for.
class Campi_Personale_Visti {
 public:
  Campi_Personale_Visti(const QString& riga, qsizetype massimo) : riga_(riga) {
    qsizetype inizio = 0;
    while (limiti_.size() < massimo) {
      const qsizetype fine = riga.indexOf(Br, inizio);
      if (fine < 0) break;
      Limiti l{inizio, fine, inizio, fine};
      while (l.da < l.a && riga[l.da] == QLatin1Char(' ')) ++l.da;
      while (l.a > l.da && riga[l.a - 1] == QLatin1Char(' ')) --l.a;
      limiti_.append(l);
      inizio = fine + 1;
    }
  }
  int quanti() const { return static_cast<int>(limiti_.size()); }
  // Field `pos` without its blanks around it; an empty view beyond the fields found.
  QStringView testo(qsizetype pos) const {
    if (pos >= limiti_.size()) return {};
    const Limiti& l = limiti_[pos];
    return QStringView(riga_).sliced(l.da, l.a - l.da);
  }
  // Field `pos` as the line holds it; a null text beyond the fields found.
  QString grezzo(qsizetype pos) const {
    if (pos >= limiti_.size()) return QString();
    const Limiti& l = limiti_[pos];
    return riga_.mid(l.inizio, l.fine - l.inizio);
  }

 private:
  struct Limiti {
    qsizetype inizio, fine;  // the field as written
    qsizetype da, a;         // without its blanks
  };
  const QString& riga_;
  QVarLengthArray<Limiti, 48> limiti_;
};

// "-", 1 to 15 digits, then `virgola` and 1 to 6 digits or nothing: checked by hand, as every
// service line has several of them and a pattern match costs more than the rest of the line.
bool decimaleValidoPersonale(QStringView t, QChar virgola) {
  qsizetype i = t.startsWith(QLatin1Char('-')) ? 1 : 0;
  const auto cifre = [&](int massimo) {
    const qsizetype inizio = i;
    while (i < t.size() && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9')) ++i;
    return i > inizio && i - inizio <= massimo;
  };
  if (!cifre(15)) return false;
  if (i == t.size()) return true;
  if (t[i] != virgola) return false;
  ++i;
  return cifre(6) && i == t.size();
}

// Digits only, at most 18 of them.
bool interoValidoPersonale(QStringView t) {
  if (t.size() > 18) return false;
  for (QChar c : t)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

// The number that the leading digits of the text give, 0 without any.
long long valoreNumericoPersonale(QStringView t) {
  qsizetype i = 0;
  bool meno = false;
  if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
    meno = t[i++] == QLatin1Char('-');
  long long n = 0;
  for (int cifre = 0; i < t.size() && t[i].isDigit() && t[i].unicode() < 128 && cifre < 12; ++i, ++cifre)
    n = n * 10 + (t[i].unicode() - '0');
  return meno ? -n : n;
}

// A text column stored empty holds the empty text, not Null.
QVariant testoColonnaPersonale(QStringView t) {
  return t.isEmpty() ? QVariant(QStringLiteral("")) : QVariant(t.toString());
}

// The current line of `lettore` checked against `tracciato` (throws Rifiuto_Riga), without
// making its values: the refusals, in their order, of a reading of the line with Campi_Riga.
void controllaRigaPersonale(const Lettore_Righe& lettore, const Tracciato_Personale& tracciato) {
  const int attesi = static_cast<int>(tracciato.campi.size());
  const Campi_Personale_Visti campi(lettore.riga(), attesi);
  if (campi.quanti() < attesi) lettore.rifiuta(campi.quanti(), Motivo_Campi_Mancanti(campi.quanti(), attesi));
  for (const Campo_Personale& c : tracciato.campi) {
    const QStringView t = campi.testo(c.posizione);
    switch (c.tipo) {
      case Tipo_Campo::Id_Origine:
      case Tipo_Campo::Valore_Numerico:
      case Tipo_Campo::Iban: break;
      case Tipo_Campo::Testo:
      case Tipo_Campo::Codice_Fiscale:
        if (platform::text::characterCount(t) > c.larghezza)
          lettore.rifiuta(c.posizione, Motivo_Testo_Lungo(c.larghezza));
        if (c.tipo == Tipo_Campo::Codice_Fiscale && t.isEmpty())
          lettore.rifiuta(c.posizione, Motivo_Codice_Fiscale_Mancante());
        break;
      case Tipo_Campo::Data_Richiesta:
        if (t.isEmpty()) lettore.rifiuta(c.posizione, Motivo_Data(t.toString()));
        [[fallthrough]];
      case Tipo_Campo::Data:
        if (!t.isEmpty() && !platform::text::parseDate(t))
          lettore.rifiuta(c.posizione, Motivo_Data(t.toString()));
        break;
      case Tipo_Campo::Intero:
        if (!t.isEmpty() && !interoValidoPersonale(t))
          lettore.rifiuta(c.posizione, Motivo_Numero(t.toString()));
        break;
      case Tipo_Campo::Decimale_Punto:
      case Tipo_Campo::Decimale_Virgola: {
        const QChar sep = c.tipo == Tipo_Campo::Decimale_Punto ? QLatin1Char('.') : QLatin1Char(',');
        if (!t.isEmpty() && !decimaleValidoPersonale(t, sep))
          lettore.rifiuta(c.posizione, Motivo_Numero(t.toString()));
        break;
      }
      case Tipo_Campo::Anni:
        if (!t.isEmpty() && t.size() - 5 > c.larghezza)
          lettore.rifiuta(c.posizione, Motivo_Testo_Lungo(c.larghezza));
        break;
    }
  }
}

// The number of a decimal the check passed ("-", up to 15 digits, the separator and up to 6
// digits), read as QString::toDouble reads it: both give the nearest double.
double decimalePersonale(QStringView t) {
  char cifre[32];
  const qsizetype n = std::min<qsizetype>(t.size(), sizeof cifre);
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = t[i].unicode();
    cifre[i] = c == u',' ? '.' : char(c);
  }
  double v = 0;
  std::from_chars(cifre, cifre + n, v);
  return v;
}

// The value field `c` stores from its text `t` (blanks around it removed), for a line the check
// passed; not for Id_Origine, Iban and Anni, which store none or more than one column.
QVariant valoreCampoPersonale(const Campo_Personale& c, QStringView t) {
  switch (c.tipo) {
    case Tipo_Campo::Testo:
    case Tipo_Campo::Codice_Fiscale: return testoColonnaPersonale(t);
    case Tipo_Campo::Data_Richiesta:
    case Tipo_Campo::Data:
      if (const auto d = platform::text::parseDate(t)) return *d;
      return QVariant(QMetaType::fromType<QDate>());
    case Tipo_Campo::Intero:
      if (t.isEmpty()) return QVariant(QMetaType::fromType<long long>());
      return t.toLongLong();
    case Tipo_Campo::Valore_Numerico: return valoreNumericoPersonale(t);
    case Tipo_Campo::Decimale_Punto:
    case Tipo_Campo::Decimale_Virgola:
      // The service file's empty hours and pay count 0; an absence's empty percentage is no value.
      if (t.isEmpty())
        return c.tipo == Tipo_Campo::Decimale_Punto ? QVariant(0.0) : QVariant(QMetaType::fromType<double>());
      return decimalePersonale(t);
    case Tipo_Campo::Id_Origine:
    case Tipo_Campo::Iban:
    case Tipo_Campo::Anni: break;
  }
  return {};
}

// The values of line `riga`, which passed the check against `tracciato`, added to `valori`.
void valoriRigaPersonale(const QString& riga, const Tracciato_Personale& tracciato,
                         QList<Valore_Colonna>& valori) {
  const qsizetype attesi = tracciato.campi.size();
  const Campi_Personale_Visti campi(riga, attesi);
  valori.reserve(valori.size() + attesi + 3);
  const QStringList& colonne = Colonne_Del_Tracciato(tracciato);
  for (qsizetype indice = 0; indice < attesi; ++indice) {
    const Campo_Personale& c = tracciato.campi.at(indice);
    const QStringView t = campi.testo(c.posizione);
    switch (c.tipo) {
      case Tipo_Campo::Id_Origine: continue;
      case Tipo_Campo::Iban: {
        const QStringList parti = Parti_Iban(campi.grezzo(c.posizione));
        for (int k = 0; k < 3; ++k)
          valori << Valore_Colonna{Colonna_Iban(k), testoColonnaPersonale(parti.at(k))};
        continue;
      }
      case Tipo_Campo::Anni: {
        if (t.isEmpty()) continue;
        valori << Valore_Colonna{Colonna_Anni(0), testoColonnaPersonale(t.left(4))};
        valori << Valore_Colonna{Colonna_Anni(1),
                                 testoColonnaPersonale(t.size() > 5 ? t.sliced(5) : QStringView())};
        continue;
      }
      default: break;
    }
    if (c.lettura == Lettura::Mai) continue;
    if (c.lettura == Lettura::Se_Non_Vuoto && t.isEmpty()) continue;
    valori << Valore_Colonna{colonne.at(indice), valoreCampoPersonale(c, t)};
  }
}

// The separator as the line's bytes hold it.
constexpr char Br_Byte = char(Br.unicode());

// For each of the three layouts, the fields of each column it stores from one field (by their
// place in the layout), and the columns stored from the IBAN and the years.
struct Colonne_Personale_Indicizzate {
  QHash<QString, QList<qsizetype>> campi;
  QSet<QString> composte;
};

const Colonne_Personale_Indicizzate& colonneIndicizzatePersonale(int file) {
  static const auto indicizza = [](const Tracciato_Personale& t) {
    Colonne_Personale_Indicizzate i;
    const QStringList& colonne = Colonne_Del_Tracciato(t);
    for (qsizetype k = 0; k < t.campi.size(); ++k) {
      const Campo_Personale& c = t.campi.at(k);
      if (c.tipo == Tipo_Campo::Iban) {
        for (int p = 0; p < 3; ++p) i.composte.insert(Colonna_Iban(p));
      } else if (c.tipo == Tipo_Campo::Anni) {
        for (int p = 0; p < 2; ++p) i.composte.insert(Colonna_Anni(p));
      } else if (c.lettura != Lettura::Mai) {
        i.campi[colonne.at(k)].append(k);
      }
    }
    return i;
  };
  static const Colonne_Personale_Indicizzate indici[3] = {
      indicizza(Tracciato_Anagrafe()), indicizza(Tracciato_Servizi()), indicizza(Tracciato_Assenze())};
  return indici[file == File_Servizi ? 1 : file == File_Assenze ? 2 : 0];
}

}  // namespace

Riga_Personale Leggi_Riga_Personale(const Lettore_Righe& lettore, const Tracciato_Personale& tracciato) {
  controllaRigaPersonale(lettore, tracciato);
  Riga_Personale r;
  r.numero = static_cast<int>(lettore.numero());
  r.file = tracciato.file;
  r.byte = lettore.rigaByte().toByteArray();
  return r;
}

QString Riga_Personale::testo() const {
  return platform::text::fromWindows1252(byte);
}

QString Riga_Personale::campo(int pos) const {
  return Riga_Delimitata::campo(byte, Br_Byte, pos);
}

QList<Valore_Colonna> Riga_Personale::valori() const {
  QList<Valore_Colonna> v;
  aggiungiValori(v);
  return v;
}

void Riga_Personale::aggiungiValori(QList<Valore_Colonna>& valori) const {
  valoriRigaPersonale(testo(), Tracciato_Del_File(file), valori);
}

QVariant Riga_Personale::valore(const QString& colonna) const {
  // Only the fields of that column are read and converted; the last one stored gives it.
  const Colonne_Personale_Indicizzate& indice = colonneIndicizzatePersonale(file);
  // Columns of their own, from one field: the whole line is read for them.
  if (indice.composte.contains(colonna)) return Valore_Di(valori(), colonna);
  const auto posti = indice.campi.constFind(colonna);
  if (posti == indice.campi.cend()) return {};
  const Tracciato_Personale& tracciato = Tracciato_Del_File(file);
  QVariant v;
  for (const qsizetype k : *posti) {
    const Campo_Personale& c = tracciato.campi.at(k);
    const QByteArrayView visto = Riga_Delimitata::campoVisto(byte, Br_Byte, c.posizione);
    if (c.lettura == Lettura::Se_Non_Vuoto && visto.isEmpty()) continue;
    v = valoreCampoPersonale(c, platform::text::fromWindows1252(visto));
  }
  return v;
}

namespace {

using Avanzamento_Personale = std::function<bool(const QString&, long, long)>;

struct Lettura_Interrotta {};

// The lines of one file of the set; nothing when the file is missing.
QList<Riga_Personale> leggiFilePersonale(const QString& cartella, int file, bool& presente,
                                         const Avanzamento_Personale& avanzamento) {
  QList<Riga_Personale> righe;
  const QString nome = Nome_File_Personale(file);
  const QString percorso = QDir(cartella).filePath(nome);
  presente = QFileInfo(percorso).isFile();
  if (!presente) return righe;
  // A bad line is refused naming the file as this machine writes it; the progress gives its name.
  Lettore_Righe lettore(percorso, QDir::toNativeSeparators(percorso));
  // Made once at its size: a list grown line by line would hold its old and new room at once.
  righe.reserve(lettore.righe());
  while (lettore.prossima()) {
    righe << Leggi_Riga_Personale(lettore, Tracciato_Del_File(file));
    if (avanzamento && righe.size() % 1000 == 0 && !avanzamento(nome, lettore.numero(), lettore.righe()))
      throw Lettura_Interrotta{};
  }
  return righe;
}

}  // namespace

Set_Personale Leggi_Set_Personale(const QString& cartella, const Avanzamento_Personale& avanzamento) {
  Set_Personale set;
  try {
    bool presente = false;
    set.anagrafe = leggiFilePersonale(cartella, File_Anagrafe, presente, avanzamento);
    if (set.anagrafe.isEmpty()) {
      set.senzaAnagrafe = true;
      return set;
    }
    set.servizi = leggiFilePersonale(cartella, File_Servizi, presente, avanzamento);
    set.assenze = leggiFilePersonale(cartella, File_Assenze, presente, avanzamento);
  } catch (const Rifiuto_Riga& e) {
    set = Set_Personale{};
    set.rifiuto = e.testo();
  } catch (const Lettura_Interrotta&) {
    set = Set_Personale{};
    set.interrotto = true;
  }
  return set;
}

QList<int> Set_Personale::blocco(int file, const QString& idOrigine) const {
  const int k = file == File_Servizi ? 0 : 1;
  if (!indicizzato_[k]) {
    // The first group of consecutive lines of each id, in one pass over the lines.
    const QList<Riga_Personale>& righe = k == 0 ? servizi : assenze;
    QHash<QString, QList<int>>& blocchi = blocchi_[k];
    bool primo = false;  // the current group is the first of its id
    QString corrente;
    QList<int>* blocco = nullptr;
    for (int i = 0; i < righe.size(); ++i) {
      const QString id =
          platform::text::fromWindows1252(Riga_Delimitata::campoVisto(righe.at(i).byte, Br_Byte, 0));
      if (i == 0 || id != corrente) {
        corrente = id;
        primo = !blocchi.contains(corrente);
        if (primo) blocco = &blocchi[corrente];
      }
      if (primo) blocco->append(i);
    }
    indicizzato_[k] = true;
  }
  return blocchi_[k].value(idOrigine);
}

QList<int> Blocco_Del_Dipendente(const QList<Riga_Personale>& righe, const QString& idOrigine) {
  QList<int> blocco;
  for (int i = 0; i < righe.size(); ++i) {
    if (righe.at(i).campo(0) == idOrigine)
      blocco << i;
    else if (!blocco.isEmpty())
      break;
  }
  return blocco;
}

}  // namespace exchange::staff
