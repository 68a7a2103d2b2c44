#include "attendance/punches/tracciati.h"

#include <QDate>
#include <QTime>

#include <vector>

namespace attendance::gestione {

namespace {

// A piece of a field: the characters from `inizio` (1-based) for `lunghezza`, or a fixed text.
struct Pezzo {
  int inizio = 0;
  int lunghezza = 0;
  const char* testo = nullptr;
};

struct Campo_Tracciato {
  int campo;
  std::vector<Pezzo> pezzi;
  bool maiuscolo = false;  // the piece turned to upper case (direction letters)
  bool senza_spazi = false;
};

using Tracciato = std::vector<Campo_Tracciato>;

const Tracciato& tracciato(int codice) {
  static const Tracciato sometime = {
      {0, {{1, 8}}},
      {1, {{9, 1}}},
      {2, {{10, 6}}},
      {3, {{16, 1}}},
      {4, {{17, 1}}},
      {5, {{18, 10}}},
      {6, {{28, 4}}},
      {7, {{32, 4}}},
      {8, {{36, 2}}},
      {9, {{38, 6}}},
      {10, {{44, 211}}, false, true},
  };
  static const Tracciato com302 = {
      {0, {{18, 4}, {23, 2}, {26, 2}}},
      {2, {{29, 2}, {32, 2}, {0, 0, "00"}}},
      {3, {{35, 1}}, true},
      {5, {{7, 10}}},
      {7, {{1, 5}}},
  };
  static const Tracciato zucchetti = {
      {7, {{1, 3}}},
      {5, {{4, 10}}},
      {3, {{14, 1}}},
      {6, {{15, 4}}},
      {0, {{0, 0, "20"}, {23, 2}, {21, 2}, {19, 2}}},
      {2, {{25, 4}, {0, 0, "00"}}},
  };
  static const Tracciato gong = {
      {7, {{26, 4}}},
      {5, {{4, 4}}},
      {3, {{24, 1}}, true},
      {6, {{31, 2}}},
      {0, {{0, 0, "20"}, {15, 2}, {12, 2}, {9, 2}}},
      {2, {{18, 2}, {21, 2}, {0, 0, "00"}}},
  };
  static const Tracciato nessuno;
  switch (codice) {
    case Rilevatore_SOMEtime: return sometime;
    case Rilevatore_COM302: return com302;
    case Rilevatore_Zucchetti: return zucchetti;
    case Rilevatore_Gong: return gong;
    default: return nessuno;
  }
}

// The field of its pieces: one piece is the line's own characters; several are put together
// without a text of their own for each (a file of millions of lines reads each of them).
QString campo(const QString& riga, const std::vector<Pezzo>& pezzi) {
  if (pezzi.size() == 1 && pezzi.front().testo == nullptr)
    return riga.mid(pezzi.front().inizio - 1, pezzi.front().lunghezza);
  QString valore;
  for (const Pezzo& p : pezzi) {
    if (p.testo != nullptr)
      valore.append(QLatin1StringView(p.testo));
    else
      valore.append(QStringView(riga).mid(p.inizio - 1, p.lunghezza));
  }
  return valore;
}

bool cifre(const QString& testo, int quante) {
  if (testo.size() != quante) return false;
  for (const QChar c : testo)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

}  // namespace

bool Prima_Riga_SOMEtime(const QString& riga) {
  return riga.size() > 42 &&
         (riga.mid(35, 2) == QStringLiteral("99") || riga.mid(40, 3) == QStringLiteral("999"));
}

int Tracciato_Del_File(int rilevatore, const QString& prima_riga) {
  return Prima_Riga_SOMEtime(prima_riga) ? static_cast<int>(Rilevatore_SOMEtime) : rilevatore;
}

std::optional<Campi_Riga> Leggi_Riga_Timbratura(const QString& riga, int codice) {
  const Tracciato& t = tracciato(codice);
  if (t.empty()) return std::nullopt;
  if (codice == Rilevatore_COM302 && riga.startsWith(QLatin1Char('*'))) return std::nullopt;
  Campi_Riga campi;
  for (const Campo_Tracciato& c : t) {
    QString valore = campo(riga, c.pezzi);
    if (c.maiuscolo) valore = valore.toUpper();
    if (c.senza_spazi) valore = valore.trimmed();
    campi[static_cast<std::size_t>(c.campo)] = valore;
  }
  // COM-302 and Gong tell the direction by a letter: "E" (COM-302) and "I" (Gong) are entries,
  // written "0" as the SOMEtime layout writes an entry; anything else an exit, "1".
  if (codice == Rilevatore_COM302)
    campi[3] = campi[3] == QStringLiteral("E") ? QStringLiteral("0") : QStringLiteral("1");
  if (codice == Rilevatore_Gong)
    campi[3] = campi[3] == QStringLiteral("I") ? QStringLiteral("0") : QStringLiteral("1");
  return campi;
}

std::optional<QString> Tipo_Della_Direzione(const QString& direzione, int tracciato) {
  if (direzione == QStringLiteral("0"))
    return tracciato == Rilevatore_Zucchetti ? QStringLiteral("0") : QStringLiteral("1");
  if (direzione == QStringLiteral("1"))
    return tracciato == Rilevatore_Zucchetti ? QStringLiteral("1") : QStringLiteral("0");
  if (direzione == QStringLiteral("2") || direzione == QStringLiteral("3") ||
      direzione == QStringLiteral("4"))
    return direzione;
  return std::nullopt;
}

namespace {

// The number of the `quante` digits of `testo` from `da` (0-based), already known to be digits.
int valoreCifre(const QString& testo, qsizetype da, qsizetype quante) {
  int n = 0;
  for (qsizetype i = da; i < da + quante; ++i) n = n * 10 + (testo[i].unicode() - '0');
  return n;
}

}  // namespace

// Read digit by digit: a file of millions of punches is not read through the parser of the date
// formats, which gives the same day at many times the cost.
std::optional<QDate> Data_Del_Campo(const QString& campo) {
  if (!cifre(campo, 8)) return std::nullopt;
  const int anno = valoreCifre(campo, 0, 4);
  // The calendar has no year 0: that one is left to the parser, as it always was.
  const QDate giorno = anno == 0 ? QDate::fromString(campo, QStringLiteral("yyyyMMdd"))
                                 : QDate(anno, valoreCifre(campo, 4, 2), valoreCifre(campo, 6, 2));
  if (!giorno.isValid()) return std::nullopt;
  return giorno;
}

std::optional<QTime> Ora_Del_Campo(const QString& campo) {
  if (!cifre(campo, 6)) return std::nullopt;
  const int ore = valoreCifre(campo, 0, 2);
  const int minuti = valoreCifre(campo, 2, 2);
  const int secondi = valoreCifre(campo, 4, 2);
  if (ore > 23 || minuti > 59 || secondi > 59) return std::nullopt;
  return QTime(ore, minuti, secondi);
}

bool Data_Leggibile(const QString& campo) {
  return Data_Del_Campo(campo).has_value();
}

bool Ora_Leggibile(const QString& campo) {
  return Ora_Del_Campo(campo).has_value();
}

}  // namespace attendance::gestione
