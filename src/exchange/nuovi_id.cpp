/*
 * Finds the next free ids from what the database already holds. For a place, the search starts
 * above the largest of the counter, the ids in use and the number the caller passes, and tries
 * each number up to 9999. It writes and reserves nothing, so a caller planning several places must
 * pass its highest planned number back, and must raise the counter itself with Alza_Contatore.
 * Id_Progressivo instead reads the ids of its table once and then counts in memory on the digits
 * as text, so the numbers are not bound to the size of an integer.
 */
#include "exchange/nuovi_id.h"

#include "platform/db/connessione.h"
#include "platform/text/value.h"
#include "shell/messaggi.h"

#include <algorithm>

namespace exchange {

namespace {

// Only the ASCII digits count, and an empty text is refused, so what passes can be measured and
// compared by length.
bool soloCifreId(const QString& t) {
  if (t.isEmpty()) return false;
  for (QChar c : t)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

// The last digit is always kept: "0042" gives "42" and "0000" gives "0", not an empty text.
QString senzaZeriId(const QString& cifre) {
  qsizetype i = 0;
  while (i + 1 < cifre.size() && cifre[i] == QLatin1Char('0')) ++i;
  return cifre.mid(i);
}

// Compares two numbers written in digits without leading zeros.
int confrontaCifreId(const QString& a, const QString& b) {
  // Without leading zeros the longer number is the larger: "100" comes after "99", which a plain
  // text comparison would reverse.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return QString::compare(a, b);
}

long long numeroContatore(const QString& valore) {
  const QString t = valore.trimmed();
  // Eighteen digits always fit a long long; a longer number, a sign or a stray letter makes the
  // counter count as 0 instead of failing.
  if (!soloCifreId(t) || senzaZeriId(t).size() > 18) return 0;
  return t.toLongLong();
}

Id_Luogo nuovoIdLuogo(platform::db::Connessione& connessione, const QString& tabella, const QString& colonna,
                      long long dopo) {
  Id_Luogo nuovo;
  const std::optional<long long> contatore = Leggi_Contatore(connessione, QStringLiteral("tb_usr_seq"), tabella);
  nuovo.contatoreMancante = !contatore;
  // A missing counter enters as 0, so the ids in the table and `dopo` still decide the start; the
  // caller learns of it from contatoreMancante.
  long long base = std::max(contatore.value_or(0), dopo);
  platform::db::Recordset rs = connessione.query(QStringLiteral("SELECT %1 FROM %2").arg(colonna, tabella));
  for (; !rs.eof(); rs.moveNext()) {
    const QString id = platform::text::valueToText(rs.value(0));
    // Ids above four significant digits are passed over: one "12345" would lift the base past 9999
    // and leave no number to try. "00123" still counts, as 123.
    if (soloCifreId(id) && senzaZeriId(id).size() <= 4) base = std::max(base, id.toLongLong());
  }
  rs.close();
  // A base of 12 tries "0013" first; a base of 9999 or more skips the loop.
  for (long long n = base + 1; n <= 9999; ++n) {
    const QString id = QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
    platform::db::Recordset usato =
        connessione.query(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(colonna, tabella), {id});
    const bool libero = usato.eof();
    usato.close();
    if (libero) {
      nuovo.id = id;
      nuovo.numero = n;
      return nuovo;
    }
  }
  // The id stays empty, which is what esauriti() tests.
  nuovo.numero = 10000;
  return nuovo;
}

}  // namespace

std::optional<long long> Leggi_Contatore(platform::db::Connessione& connessione, const QString& tabella,
                                         const QString& nome) {
  platform::db::Recordset rs =
      connessione.query(QStringLiteral("SELECT fs_seq_next FROM %1 WHERE fs_seq_id = ?").arg(tabella), {nome});
  if (rs.eof()) return std::nullopt;
  const long long valore = numeroContatore(platform::text::valueToText(rs.value(0)));
  rs.close();
  return valore;
}

bool Alza_Contatore(platform::db::Connessione& connessione, const QString& tabella, const QString& nome,
                    long long valore) {
  // The row is locked before it is read: otherwise another connection could raise the counter
  // between the comparison and the UPDATE, which would then lower it.
  connessione.lockForUpdate(tabella, QStringLiteral("fs_seq_next"), QStringLiteral("fs_seq_id = ?"), {nome});
  const std::optional<long long> ora = Leggi_Contatore(connessione, tabella, nome);
  if (!ora) return false;
  // A counter already at or above `valore` is a success too, with nothing written.
  if (*ora >= valore) return true;
  connessione.execute(QStringLiteral("UPDATE %1 SET fs_seq_next = ? WHERE fs_seq_id = ?").arg(tabella),
                      {QString::number(valore), nome});
  return true;
}

Id_Luogo Nuovo_Id_Comune(platform::db::Connessione& connessione, long long dopo) {
  return nuovoIdLuogo(connessione, QStringLiteral("tb_usr_comuni"), QStringLiteral("fs_comuni_id"), dopo);
}

Id_Luogo Nuovo_Id_Frazione(platform::db::Connessione& connessione, long long dopo) {
  return nuovoIdLuogo(connessione, QStringLiteral("tb_usr_fraz"), QStringLiteral("fs_fraz_id"), dopo);
}

QString Testo_Contatore_Mancante(const QString& contatore, const QString& valore) {
  return QStringLiteral("Manca il contatore <") + contatore + QStringLiteral("> in tb_usr_seq: il luogo <") + valore +
         QStringLiteral("> non è stato creato.");
}

QString Testo_Contatore_Non_Aggiornato(const QString& contatore, const QString& tabella) {
  return QStringLiteral("Manca il contatore <") + contatore + QStringLiteral("> in ") + tabella +
         QStringLiteral(": il contatore non è stato aggiornato.");
}

QString Testo_Codici_Luogo_Esauriti(const QString& valore, const QString& persona, bool frazione) {
  return QStringLiteral("Attenzione!!, il codice <") + valore + QStringLiteral("> associato come <") +
         (frazione ? QStringLiteral("Frazione") : QStringLiteral("Comune")) +
         QStringLiteral("> alla Anagrafica di <") + persona +
         QStringLiteral("> Non Esiste e non è stato possibile caricarlo: i codici dei ") +
         (frazione ? QStringLiteral("Frazioni") : QStringLiteral("Comuni")) +
         QStringLiteral(" sono esauriti. Verificarlo in <File, Archivi Comuni, ") +
         (frazione ? QStringLiteral("Frazioni") : QStringLiteral("Comuni")) + QLatin1Char('>');
}

// Adds one from the right, carrying over the nines: "199" becomes "200", and an empty text counts
// as 0 and gives "1".
QString Numero_Successivo(const QString& cifre) {
  QString n = cifre.isEmpty() ? QStringLiteral("0") : cifre;
  qsizetype i = n.size() - 1;
  for (; i >= 0; --i) {
    if (n[i] == QLatin1Char('9')) {
      n[i] = QLatin1Char('0');
    } else {
      n[i] = QChar(n[i].unicode() + 1);
      break;
    }
  }
  // The loop runs off the left end only when every digit was a nine: "99" has become "00" and
  // takes a 1 in front.
  if (i < 0) n.prepend(QLatin1Char('1'));
  return n;
}

Id_Progressivo::Id_Progressivo(platform::db::Connessione& connessione, const QString& tabella,
                               const QString& colonna)
    : tabella_(tabella) {
  QStringList ids;
  platform::db::Recordset rs = connessione.query(QStringLiteral("SELECT %1 FROM %2").arg(colonna, tabella));
  for (; !rs.eof(); rs.moveNext()) ids << platform::text::valueToText(rs.value(0));
  rs.close();
  leggi(ids);
}

Id_Progressivo::Id_Progressivo(const QStringList& ids, const QString& tabella) : tabella_(tabella) {
  leggi(ids);
}

// Keeps the highest number and the width it is written in. From "0099", "100" and "00100" the
// number is 100 and the width 5, so prossimo() gives "00101".
void Id_Progressivo::leggi(const QStringList& ids) {
  for (const QString& id : ids) {
    if (!soloCifreId(id)) continue;
    const QString numero = senzaZeriId(id);
    // The first id made of digits is taken whatever its number; otherwise a table holding just
    // "0000" would tie with the starting "0" and depend on the length test alone.
    const int c = ultimoId_.isEmpty() ? 1 : confrontaCifreId(numero, ultimo_);
    // Of two ids of one number the longer gives the width.
    if (c > 0 || (c == 0 && id.size() > ultimoId_.size())) {
      ultimo_ = numero;
      ultimoId_ = id;
    }
  }
  larghezza_ = ultimoId_.isEmpty() ? 8 : static_cast<int>(ultimoId_.size());
}

// At width 4, 9999 leads to "10000", which is refused; ultimo_ stays at 9999, so a further call
// refuses the same number again.
std::optional<QString> Id_Progressivo::prossimo() {
  const QString n = Numero_Successivo(ultimo_);
  if (n.size() > larghezza_) {
    rifiutato_ = n;
    return std::nullopt;
  }
  ultimo_ = n;
  return QString(larghezza_ - n.size(), QLatin1Char('0')) + n;
}

QString Id_Progressivo::rifiuto() const {
  // The number as every number of a message is written; one past what a 64-bit integer holds keeps
  // its digits, with the same leading blank.
  bool intero = false;
  const long long numero = rifiutato_.toLongLong(&intero);
  const QString testo = intero ? shell::Str(numero) : QLatin1Char(' ') + rifiutato_;
  return QStringLiteral("Il numero <") + testo + QStringLiteral("> non entra nel codice di ") +
         shell::Str(larghezza_) + QStringLiteral(" cifre della tabella <") + tabella_ +
         QStringLiteral(">. Impossibile proseguire");
}

}  // namespace exchange
