/*
 * Finds numbered fields in template lines and replaces them with text supplied by a callback.
 * trova() locates one field at a time and campo() turns it into a code, layout and width;
 * Toglie_Cancelletti() and Campi_Riga() both loop over this pair, restarting where the last field
 * ended, so they see the same fields. Template files are loaded through Righe_Modello(), which
 * checks the braces of RTF ones before any line is handed out.
 */
#include "documents/fusione.h"

#include "platform/errors/errore.h"
#include "platform/text/textfile.h"

#include <QDir>

namespace documents {

namespace {

constexpr int CodiceMassimo = 32767;

bool isPicture(QChar c) {
  return c == QLatin1Char('#') || c == QLatin1Char('.') || c == QLatin1Char(',');
}

bool isDigit(QChar c) {
  return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// One field found in `riga` from `da` on.
struct Trovato {
  qsizetype inizio_testo = 0;  // where the text before the field starts
  qsizetype inizio_campo = 0;  // where the code digits start (the end of the text before)
  qsizetype fine = 0;          // just after the picture
  QString cifre;
  QString figura;
};

// Searches for the first "#" and widens from there: right over the picture, left over one "." or
// "," and then over the digits. In "Tot 12#,##" with `da` 0 the "#" is at 6, the picture "#,##"
// ends at 10 and the code "12" starts at 4. `t` is left untouched when nothing is found.
bool trova(const QString& riga, qsizetype da, Trovato& t) {
  const qsizetype cancelletto = riga.indexOf(QLatin1Char('#'), da);
  if (cancelletto < 0) return false;
  qsizetype inizio = cancelletto;
  // The bound `da` keeps the look back inside the current stretch, so neither a character before
  // the line nor one of the previous field is taken.
  if (inizio > da && (riga[inizio - 1] == QLatin1Char('.') || riga[inizio - 1] == QLatin1Char(','))) --inizio;
  qsizetype fine = cancelletto;
  while (fine < riga.size() && isPicture(riga[fine])) ++fine;
  qsizetype cifre = inizio;
  while (cifre > da && isDigit(riga[cifre - 1])) --cifre;
  t.inizio_testo = da;
  t.inizio_campo = cifre;
  t.fine = fine;
  t.cifre = riga.mid(cifre, inizio - cifre);
  t.figura = riga.mid(inizio, fine - inizio);
  return true;
}

// The code of `cifre`; above 32767 the value of its last three digits, with `overflow` set.
int codice(const QString& cifre, bool& overflow) {
  overflow = false;
  long valore = 0;
  for (const QChar c : cifre) {
    valore = valore * 10 + (c.unicode() - '0');
    // Stopping at the first value above the limit keeps `valore` small however many digits follow.
    // "40123" overflows on its last digit and gives 123.
    if (valore > CodiceMassimo) {
      overflow = true;
      break;
    }
  }
  if (!overflow) return static_cast<int>(valore);
  return cifre.right(3).toInt();
}

Campo campo(const Trovato& t, bool& overflow) {
  Campo c;
  c.codice = codice(t.cifre, overflow);
  // The code digits count towards the width: "12#,##" has the layout "###,##" and the width 6.
  c.layout = QString(t.cifre.size(), QLatin1Char('#')) + t.figura;
  c.larghezza = static_cast<int>(c.layout.size());
  return c;
}

}  // namespace

QString Testo_Rtf(const QString& valore) {
  QString testo;
  testo.reserve(valore.size());
  for (const QChar c : valore) {
    if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) testo.append(QLatin1Char('\\'));
    testo.append(c);
  }
  return testo;
}

QString Toglie_Cancelletti(const QString& riga, const Valore_Campo& valore, Modello tipo,
                           const Errore_Fusione& errore) {
  QString fusa;
  fusa.reserve(riga.size());
  qsizetype da = 0;
  Trovato t;
  while (trova(riga, da, t)) {
    bool overflow = false;
    const Campo c = campo(t, overflow);
    if (overflow && errore) {
      errore(QStringLiteral("La variabile ") + t.cifre.right(3) +
             QStringLiteral(" non è impostata correttamente\n\r") + QString::number(platform::codici::Overflow) +
             QLatin1Char('-') + platform::descrizioneErrore(platform::codici::Overflow));
    }
    // The preceding text goes in before `valore` is called, because the callback receives the
    // merged line up to its field.
    fusa.append(QStringView(riga).mid(t.inizio_testo, t.inizio_campo - t.inizio_testo));
    // A picture with no digits before it also has code 0, so a bare "##" comes out unchanged and
    // "0##" becomes "###".
    if (c.codice == 0) {
      fusa.append(c.layout);
    } else if (valore) {
      // Without a callback the field is simply removed. Only the supplied text is escaped; the
      // template's own RTF commands pass through as they are.
      const QString testo = valore(c.codice, c.larghezza, fusa);
      fusa.append(tipo == Modello::Rtf ? Testo_Rtf(testo) : testo);
    }
    // The end always lies past the "#" just found, so each turn advances and inserted text is
    // never searched for fields.
    da = t.fine;
  }
  fusa.append(QStringView(riga).mid(da));
  return fusa;
}

std::vector<Campo> Campi_Riga(const QString& riga) {
  std::vector<Campo> campi;
  qsizetype da = 0;
  Trovato t;
  while (trova(riga, da, t)) {
    bool overflow = false;
    // An overflow is not reported here, but the code is still reduced to its last three digits, as
    // in the merge.
    campi.push_back(campo(t, overflow));
    da = t.fine;
  }
  return campi;
}

namespace {

// A template that says it is RTF and is not whole (cut short, a line lost or doubled, a brace
// changed) would give documents that are not whole either: it is refused, naming the line where
// its braces stop making sense.
void verificaRtf(const QString& percorso, const QStringList& righe) {
  // Only a first line starting with "{\rtf" triggers the check; an empty or plain text template
  // passes unexamined. That opening brace also means the depth is 1 before any closing brace is
  // met.
  if (righe.isEmpty() || !righe.first().startsWith(QLatin1String("{\\rtf"))) return;
  const auto rifiuta = [&](const QString& perche, qsizetype riga) {
    throw platform::Errore(platform::codici::FormatoFileNonValido,
                           QStringLiteral("Il testo <%1> non è un documento RTF completo: %2 alla riga <%3>.")
                               .arg(QDir::toNativeSeparators(percorso), perche)
                               .arg(riga + 1),
                           percorso);
  };
  long graffe = 0;
  bool chiuso = false;
  for (qsizetype r = 0; r < righe.size(); ++r) {
    const QString& riga = righe.at(r);
    for (qsizetype i = 0; i < riga.size(); ++i) {
      const QChar c = riga.at(i);
      if (chiuso) {
        // After the final brace only white space and NUL characters are accepted.
        if (!c.isSpace() && c != QChar(0)) rifiuta(QStringLiteral("c'è del testo dopo la sua fine"), r);
        continue;
      }
      if (c == QLatin1Char('\\')) {
        ++i;  // "\{", "\}" and "\\" are text
      } else if (c == QLatin1Char('{')) {
        ++graffe;
      } else if (c == QLatin1Char('}')) {
        // The depth carries over from line to line. For "{\rtf1 {a}}" it runs 1, 2, 1, 0, and the
        // document is closed at 0.
        chiuso = --graffe == 0;
      }
    }
  }
  if (!chiuso) rifiuta(QStringLiteral("il testo finisce prima della sua chiusura"), righe.size() - 1);
}

}  // namespace

QStringList Righe_Modello(const QString& percorso) {
  QStringList righe = platform::text::readLines(percorso);
  verificaRtf(percorso, righe);
  return righe;
}

bool Ricerca_Car_Spec_Su_File(const QString& percorso, const QStringList& segni) {
  return Ricerca_Car_Spec(Righe_Modello(percorso), segni);
}

bool Ricerca_Car_Spec(const QStringList& righe, const QStringList& segni) {
  for (const QString& riga : righe) {
    for (const QString& segno : segni) {
      // QString::contains() is true for an empty string, so an empty mark would match every line
      // if it were not skipped.
      if (!segno.isEmpty() && riga.contains(segno)) return true;
    }
  }
  return false;
}

}  // namespace documents
