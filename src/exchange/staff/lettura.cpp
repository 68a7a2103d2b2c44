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
#include <cstring>
#include <optional>
#include <type_traits>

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

// The separator as the line's bytes hold it.
constexpr char Br_Byte = char(Br.unicode());

// One character of a line, as its text or its bytes hold it: both read alike.
inline char16_t unitaPersonale(QChar c) {
  return c.unicode();
}
inline char16_t unitaPersonale(char c) {
  return static_cast<unsigned char>(c);
}

// The fields of a line as Riga_Delimitata::dividi gives them (each without the blanks around it,
// the text after the last separator no field), found in one pass as places in the line, its text
// (QStringView) or its bytes (QByteArrayView): every line of a set is read twice, and a text made
// for each of its fields cost more than the rest. At most `massimo` fields are looked for.
template <typename Vista>
class Campi_Personale_Visti {
 public:
  Campi_Personale_Visti(Vista riga, qsizetype massimo) : riga_(riga) {
    qsizetype inizio = 0;
    while (limiti_.size() < massimo) {
      const qsizetype fine = cerca(inizio);
      if (fine < 0) break;
      Limiti l{inizio, fine, inizio, fine};
      while (l.da < l.a && unitaPersonale(riga[l.da]) == u' ') ++l.da;
      while (l.a > l.da && unitaPersonale(riga[l.a - 1]) == u' ') --l.a;
      limiti_.append(l);
      inizio = fine + 1;
    }
  }
  int quanti() const { return static_cast<int>(limiti_.size()); }
  // Field `pos` without its blanks around it; an empty view beyond the fields found.
  Vista testo(qsizetype pos) const {
    if (pos >= limiti_.size()) return {};
    const Limiti& l = limiti_[pos];
    return riga_.sliced(l.da, l.a - l.da);
  }
  // Field `pos` as the line holds it; an empty view beyond the fields found.
  Vista grezzo(qsizetype pos) const {
    if (pos >= limiti_.size()) return {};
    const Limiti& l = limiti_[pos];
    return riga_.sliced(l.inizio, l.fine - l.inizio);
  }

 private:
  qsizetype cerca(qsizetype da) const {
    if constexpr (std::is_same_v<Vista, QByteArrayView>) {
      // The library's search, many bytes at a time.
      const void* t = std::memchr(riga_.data() + da, Br_Byte, std::size_t(riga_.size() - da));
      return t ? static_cast<const char*>(t) - riga_.data() : -1;
    } else {
      return riga_.indexOf(Br, da);
    }
  }
  struct Limiti {
    qsizetype inizio, fine;  // the field as written
    qsizetype da, a;         // without its blanks
  };
  Vista riga_;
  QVarLengthArray<Limiti, 48> limiti_;
};

// "-", 1 to 15 digits, then `virgola` and 1 to 6 digits or nothing: checked by hand, as every
// service line has several of them and a pattern match costs more than the rest of the line.
template <typename Vista>
bool decimaleValidoPersonale(Vista t, char16_t virgola) {
  qsizetype i = !t.isEmpty() && unitaPersonale(t[0]) == u'-' ? 1 : 0;
  const auto cifre = [&](int massimo) {
    const qsizetype inizio = i;
    while (i < t.size() && unitaPersonale(t[i]) >= u'0' && unitaPersonale(t[i]) <= u'9') ++i;
    return i > inizio && i - inizio <= massimo;
  };
  if (!cifre(15)) return false;
  if (i == t.size()) return true;
  if (unitaPersonale(t[i]) != virgola) return false;
  ++i;
  return cifre(6) && i == t.size();
}

// Digits only, at most 18 of them.
template <typename Vista>
bool interoValidoPersonale(Vista t) {
  if (t.size() > 18) return false;
  for (qsizetype i = 0; i < t.size(); ++i)
    if (unitaPersonale(t[i]) < u'0' || unitaPersonale(t[i]) > u'9') return false;
  return true;
}

// A date of the line's text or of its bytes: "dd/mm/yyyy" holds ten plain characters, read alike
// in both, and any other byte is neither a digit nor "/" in both.
template <typename Vista>
std::optional<QDate> dataPersonale(Vista t) {
  return platform::text::parseDate(t);
}

// The number that the leading digits of the text give, 0 without any.
long long valoreNumericoPersonale(QByteArrayView t) {
  qsizetype i = 0;
  bool meno = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) meno = t[i++] == '-';
  long long n = 0;
  for (int cifre = 0; i < t.size() && t[i] >= '0' && t[i] <= '9' && cifre < 12; ++i, ++cifre)
    n = n * 10 + (t[i] - '0');
  return meno ? -n : n;
}

// A text column stored empty holds the empty text, not Null.
QVariant testoColonnaPersonale(QByteArrayView t) {
  return t.isEmpty() ? QVariant(QStringLiteral("")) : QVariant(platform::text::fromWindows1252(t));
}
QVariant testoColonnaPersonale(const QString& t) {
  return t.isEmpty() ? QVariant(QStringLiteral("")) : QVariant(t);
}

// The checks of the current line of `lettore` on `riga`, its bytes or its text (throws
// Rifiuto_Riga), without making its values: the refusals, in their order, of a reading of the line
// with Campi_Riga. The field a refusal names is given as the line's text holds it.
template <typename Vista>
void controllaCampiPersonale(const Lettore_Righe& lettore, const Tracciato_Personale& tracciato, Vista riga) {
  const int attesi = static_cast<int>(tracciato.campi.size());
  const Campi_Personale_Visti<Vista> campi(riga, attesi);
  if (campi.quanti() < attesi) lettore.rifiuta(campi.quanti(), Motivo_Campi_Mancanti(campi.quanti(), attesi));
  const auto scritto = [&](int pos) { return Riga_Delimitata::campo(lettore.riga(), Br, pos); };
  for (const Campo_Personale& c : tracciato.campi) {
    const Vista t = campi.testo(c.posizione);
    switch (c.tipo) {
      case Tipo_Campo::Id_Origine:
      case Tipo_Campo::Valore_Numerico:
      case Tipo_Campo::Iban: break;
      case Tipo_Campo::Testo:
      case Tipo_Campo::Codice_Fiscale:
        // A byte of the file is one character of its text.
        if constexpr (std::is_same_v<Vista, QByteArrayView>) {
          if (t.size() > c.larghezza) lettore.rifiuta(c.posizione, Motivo_Testo_Lungo(c.larghezza));
        } else {
          if (platform::text::characterCount(t) > c.larghezza)
            lettore.rifiuta(c.posizione, Motivo_Testo_Lungo(c.larghezza));
        }
        if (c.tipo == Tipo_Campo::Codice_Fiscale && t.isEmpty())
          lettore.rifiuta(c.posizione, Motivo_Codice_Fiscale_Mancante());
        break;
      case Tipo_Campo::Data_Richiesta:
        if (t.isEmpty()) lettore.rifiuta(c.posizione, Motivo_Data(QString()));
        [[fallthrough]];
      case Tipo_Campo::Data:
        if (!t.isEmpty() && !dataPersonale(t))
          lettore.rifiuta(c.posizione, Motivo_Data(scritto(c.posizione)));
        break;
      case Tipo_Campo::Intero:
        if (!t.isEmpty() && !interoValidoPersonale(t))
          lettore.rifiuta(c.posizione, Motivo_Numero(scritto(c.posizione)));
        break;
      case Tipo_Campo::Decimale_Punto:
      case Tipo_Campo::Decimale_Virgola: {
        const char16_t sep = c.tipo == Tipo_Campo::Decimale_Punto ? u'.' : u',';
        if (!t.isEmpty() && !decimaleValidoPersonale(t, sep))
          lettore.rifiuta(c.posizione, Motivo_Numero(scritto(c.posizione)));
        break;
      }
      case Tipo_Campo::Anni:
        if (!t.isEmpty() && t.size() - 5 > c.larghezza)
          lettore.rifiuta(c.posizione, Motivo_Testo_Lungo(c.larghezza));
        break;
    }
  }
}

// The current line of `lettore` checked against `tracciato`: a file's line on its bytes, which
// read as its text character by character; a line handed in as a text on that text.
void controllaRigaPersonale(const Lettore_Righe& lettore, const Tracciato_Personale& tracciato) {
  if (lettore.daFile())
    controllaCampiPersonale(lettore, tracciato, lettore.rigaByte());
  else
    controllaCampiPersonale(lettore, tracciato, QStringView(lettore.riga()));
}

// The number of a decimal the check passed ("-", up to 15 digits, the separator and up to 6
// digits), read as QString::toDouble reads it: both give the nearest double.
double decimalePersonale(QByteArrayView t) {
  char cifre[32];
  const qsizetype n = std::min<qsizetype>(t.size(), sizeof cifre);
  std::memcpy(cifre, t.data(), std::size_t(n));
  if (char* virgola = static_cast<char*>(std::memchr(cifre, ',', std::size_t(n)))) *virgola = '.';
  double v = 0;
  std::from_chars(cifre, cifre + n, v);
  return v;
}

// The value field `c` stores from its bytes `t` (blanks around it removed), for a line the check
// passed; not for Id_Origine, Iban and Anni, which store none or more than one column.
QVariant valoreCampoPersonale(const Campo_Personale& c, QByteArrayView t) {
  switch (c.tipo) {
    case Tipo_Campo::Testo:
    case Tipo_Campo::Codice_Fiscale: return testoColonnaPersonale(t);
    case Tipo_Campo::Data_Richiesta:
    case Tipo_Campo::Data:
      if (const auto d = dataPersonale(t)) return *d;
      return QVariant(QMetaType::fromType<QDate>());
    case Tipo_Campo::Intero:
      if (t.isEmpty()) return QVariant(QMetaType::fromType<long long>());
      // Digits alone, as the check passed them.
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

// The values of line `riga` (its bytes), which passed the check against `tracciato`, added to
// `valori`: each straight from its bytes, only a text field decoded.
void valoriRigaPersonale(QByteArrayView riga, const Tracciato_Personale& tracciato,
                         QList<Valore_Colonna>& valori) {
  const qsizetype attesi = tracciato.campi.size();
  const Campi_Personale_Visti<QByteArrayView> campi(riga, attesi);
  // Each pair made in its place in the list, not made and then copied there.
  valori.reserve(valori.size() + attesi + 3);
  const QStringList& colonne = Colonne_Del_Tracciato(tracciato);
  for (qsizetype indice = 0; indice < attesi; ++indice) {
    const Campo_Personale& c = tracciato.campi.at(indice);
    const QByteArrayView t = campi.testo(c.posizione);
    switch (c.tipo) {
      case Tipo_Campo::Id_Origine: continue;
      case Tipo_Campo::Iban: {
        const QByteArrayView grezzo = campi.grezzo(c.posizione);
        const QStringList parti =
            Parti_Iban(c.posizione < campi.quanti() ? platform::text::fromWindows1252(grezzo) : QString());
        for (int k = 0; k < 3; ++k) valori.emplaceBack(Colonna_Iban(k), testoColonnaPersonale(parti.at(k)));
        continue;
      }
      case Tipo_Campo::Anni: {
        if (t.isEmpty()) continue;
        valori.emplaceBack(Colonna_Anni(0), testoColonnaPersonale(t.first(std::min<qsizetype>(4, t.size()))));
        valori.emplaceBack(Colonna_Anni(1),
                           testoColonnaPersonale(t.size() > 5 ? t.sliced(5) : QByteArrayView()));
        continue;
      }
      default: break;
    }
    if (c.lettura == Lettura::Mai) continue;
    if (c.lettura == Lettura::Se_Non_Vuoto && t.isEmpty()) continue;
    valori.emplaceBack(colonne.at(indice), valoreCampoPersonale(c, t));
  }
}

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
  valoriRigaPersonale(byte, Tracciato_Del_File(file), valori);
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
    v = valoreCampoPersonale(c, visto);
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
