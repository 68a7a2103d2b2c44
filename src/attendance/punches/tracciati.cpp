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

bool cifre(QStringView testo, int quante) {
  if (testo.size() != quante) return false;
  const char16_t* c = testo.utf16();
  for (int i = 0; i < quante; ++i)
    if (c[i] < u'0' || c[i] > u'9') return false;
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

namespace {

// The characters of a piece, as QString::mid gives them: null past the line's end, cut at it.
QStringView parteDi(QStringView riga, const Pezzo& p) {
  const qsizetype da = p.inizio - 1;
  const qsizetype resto = riga.size() - da;
  if (resto < 0) return QStringView();
  return QStringView(riga.utf16() + da, p.lunghezza < resto ? p.lunghezza : resto);
}

}  // namespace

bool Taglia_Riga_Timbratura(QStringView riga, int codice, Campi_Vista& campi) {
  const Tracciato& t = tracciato(codice);
  if (t.empty()) return false;
  if (codice == Rilevatore_COM302 && riga.startsWith(QLatin1Char('*'))) return false;
  campi.campi_ = {};
  qsizetype usata = 0;
  // Walked by pointers: every line of a large file goes through the layout.
  const Campo_Tracciato* const fine = t.data() + t.size();
  for (const Campo_Tracciato* c = t.data(); c != fine; ++c) {
    const Pezzo* const pezzi = c->pezzi.data();
    const std::size_t quanti = c->pezzi.size();
    QStringView valore;
    if (quanti == 1 && pezzi->testo == nullptr) {
      valore = parteDi(riga, *pezzi);
    } else {
      // Put together in the room, as a text appended piece by piece would be (null when empty).
      char16_t* const inizio = campi.stanza_.data() + usata;
      qsizetype n = 0;
      for (std::size_t k = 0; k < quanti; ++k) {
        if (pezzi[k].testo != nullptr) {
          for (const char* q = pezzi[k].testo; *q != '\0'; ++q) inizio[n++] = char16_t(*q);
        } else {
          const QStringView parte = parteDi(riga, pezzi[k]);
          const char16_t* da = parte.utf16();
          for (qsizetype j = 0, m = parte.size(); j < m; ++j) inizio[n++] = da[j];
        }
      }
      Q_ASSERT(usata + n <= qsizetype(campi.stanza_.size()));
      if (n > 0) valore = QStringView(inizio, n);
      usata += n;
    }
    const auto i = static_cast<std::size_t>(c->campo);
    if (c->maiuscolo) {
      campi.maiuscoli_[i] = valore.toString().toUpper();
      valore = campi.maiuscoli_[i];
    }
    if (c->senza_spazi) valore = valore.trimmed();
    campi.campi_[i] = valore;
  }
  // COM-302 and Gong tell the direction by a letter: "E" (COM-302) and "I" (Gong) are entries,
  // written "0" as the SOMEtime layout writes an entry; anything else an exit, "1".
  if (codice == Rilevatore_COM302)
    campi.campi_[3] = campi.campi_[3] == u"E" ? QStringView(u"0") : QStringView(u"1");
  if (codice == Rilevatore_Gong)
    campi.campi_[3] = campi.campi_[3] == u"I" ? QStringView(u"0") : QStringView(u"1");
  return true;
}

std::optional<Campi_Riga> Leggi_Riga_Timbratura(const QString& riga, int codice) {
  Campi_Vista viste;
  if (!Taglia_Riga_Timbratura(riga, codice, viste)) return std::nullopt;
  Campi_Riga campi;
  for (std::size_t i = 0; i < campi.size(); ++i) campi[i] = viste[i].toString();
  return campi;
}

std::optional<QString> Tipo_Della_Direzione(QStringView direzione, int tracciato) {
  if (direzione.size() != 1) return std::nullopt;
  switch (direzione.front().unicode()) {
    case u'0': return tracciato == Rilevatore_Zucchetti ? QStringLiteral("0") : QStringLiteral("1");
    case u'1': return tracciato == Rilevatore_Zucchetti ? QStringLiteral("1") : QStringLiteral("0");
    case u'2': return QStringLiteral("2");
    case u'3': return QStringLiteral("3");
    case u'4': return QStringLiteral("4");
    default: return std::nullopt;
  }
}

namespace {

// The number of the `quante` digits of `testo` from `da` (0-based), already known to be digits.
int valoreCifre(QStringView testo, qsizetype da, qsizetype quante) {
  const char16_t* c = testo.utf16() + da;
  int n = 0;
  for (qsizetype i = 0; i < quante; ++i) n = n * 10 + (c[i] - u'0');
  return n;
}

}  // namespace

// Read digit by digit: a file of millions of punches is not read through the parser of the date
// formats, which gives the same day at many times the cost.
std::optional<QDate> Data_Del_Campo(QStringView campo) {
  if (!cifre(campo, 8)) return std::nullopt;
  const int anno = valoreCifre(campo, 0, 4);
  // The calendar has no year 0: that one is left to the parser, as it always was.
  const QDate giorno = anno == 0 ? QDate::fromString(campo.toString(), QStringLiteral("yyyyMMdd"))
                                 : QDate(anno, valoreCifre(campo, 4, 2), valoreCifre(campo, 6, 2));
  if (!giorno.isValid()) return std::nullopt;
  return giorno;
}

std::optional<QTime> Ora_Del_Campo(QStringView campo) {
  if (!cifre(campo, 6)) return std::nullopt;
  const int ore = valoreCifre(campo, 0, 2);
  const int minuti = valoreCifre(campo, 2, 2);
  const int secondi = valoreCifre(campo, 4, 2);
  if (ore > 23 || minuti > 59 || secondi > 59) return std::nullopt;
  return QTime(ore, minuti, secondi);
}

bool Data_Leggibile(QStringView campo) {
  return Data_Del_Campo(campo).has_value();
}

bool Ora_Leggibile(QStringView campo) {
  return Ora_Del_Campo(campo).has_value();
}

}  // namespace attendance::gestione
