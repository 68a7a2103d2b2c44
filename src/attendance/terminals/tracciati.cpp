/*
 * Builds the fixed-width records and the bar-separated lines of the terminal files as plain
 * strings, without touching database or disk. Texts are reduced to Windows-1252 and fitted to
 * their columns. An employee's record starts in clear from Record_Dipendente; Riga_Listato cuts it
 * by position and so needs it before Record_Scritto scrambles the beginning.
 */
#include "attendance/terminals/tracciati.h"

#include "platform/text/codec.h"
#include "shell/cripta.h"

namespace attendance::terminali {

namespace {

// The final `true` also cuts a longer text, so the result has exactly `larghezza` characters:
// "Rossi" gives "Ros" at 3 and "Rossi" with two blanks at 7.
QString campo(const QString& testo, int larghezza) {
  return testo.leftJustified(larghezza, QLatin1Char(' '), true);
}

QString testoDi(const QVariant& valore) {
  return valore.isValid() && !valore.isNull() ? valore.toString() : QString();
}

// The number is formatted before it is padded; the other way round, the first padding blank of a
// number without blanks would become "-".
QString numero(const QString& telefono) {
  return telefono.isEmpty() ? QString(15, QLatin1Char(' ')) : campo(Formatta_Telefono(telefono), 15);
}

}  // namespace

QString Testo_Ansi(const QString& testo) {
  return platform::text::fromWindows1252(platform::text::toWindows1252(testo));
}

QString Maiuscolo(const QString& testo) {
  QString risultato = testo;
  for (QChar& c : risultato) {
    const QChar grande = c.toUpper();
    // The encoder answers "?" for a character it cannot hold, and that answer is the test. "µ"
    // stays as it is because its capital is a Greek letter outside Windows-1252.
    if (grande != c && platform::text::toWindows1252(QStringView(&grande, 1)) != QByteArrayLiteral("?")) c = grande;
  }
  return risultato;
}

QString Record_Testata(const QString& versione, const QString& data_versione, const QString& descrizione_sede,
                       const QString& anno_scolastico) {
  // The fields before the school year take 7 + 6 + 15 + 30 + 1 = 59 characters, so the year starts
  // at index 59.
  const QString record = QStringLiteral("Release") + campo(Testo_Ansi(versione), 6) +
                         campo(Testo_Ansi(data_versione), 15) + campo(Testo_Ansi(descrizione_sede), 30) +
                         QLatin1Char(' ') + Testo_Ansi(anno_scolastico);
  return campo(record, Lunghezza_Record);
}

QString Record_Dipendente(const QString& cognome, const QString& nome, const QString& badge, QChar ruolo) {
  const QString nominativo = campo(Testo_Ansi(cognome.trimmed() + QLatin1Char(' ') + nome.trimmed()), 40);
  // Badge "123" becomes "0000000123", while "12345678901" loses its first digit and becomes
  // "2345678901".
  const QString numero = (QString(10, QLatin1Char('0')) + Testo_Ansi(badge.trimmed())).right(10);
  // 40 + 10 + 1 = 51 characters carry data, the same count as Caratteri_Cifrati: a change to these
  // widths must be carried there and into Riga_Listato.
  return campo(nominativo + numero + ruolo, Lunghezza_Record);
}

QString Record_Scritto(const QString& record) {
  const QString ansi = Testo_Ansi(record);
  // The 256 blanks leave enough to cut 254 characters from, even when the record is short or
  // empty.
  const QString scritto = shell::Cripta_Decripta(QStringLiteral("C"), ansi.left(Caratteri_Cifrati)) +
                          ansi.mid(Caratteri_Cifrati) + QString(256, QLatin1Char(' '));
  return scritto.left(Lunghezza_Record);
}

QString Intestazione_Listato(const QString& terminale, const QString& descrizione_sede, const QDate& oggi) {
  return Testo_Ansi(QStringLiteral("Lista Personale su Sede ") + terminale + QLatin1Char('-') + descrizione_sede +
                    QStringLiteral(" Data:") + oggi.toString(QStringLiteral("dd/MM/yyyy")));
}

QString Riga_Listato(const QString& record) {
  return record.left(40) + QLatin1Char('|') + record.mid(40, 10) + QLatin1Char('|') + record.mid(50, 1) +
         QLatin1Char('|');
}

QString Riga_Modulo(const QVariant& modulo, const QVariant& descrizione) {
  // Blanks inside the number go too: "1 2" becomes "12", then is filled to three places; a longer
  // number keeps its first three.
  const QString codice = testoDi(modulo).remove(QLatin1Char(' '));
  return Testo_Ansi((codice + QStringLiteral("   ")).left(3) + QLatin1Char('|') +
                    (testoDi(descrizione) + QString(30, QLatin1Char(' '))).left(38) + QLatin1Char('|'));
}

QString Riga_Giustificativo(const QVariant& codice, const QVariant& descrizione, const QVariant& nota) {
  return Testo_Ansi((testoDi(codice) + QStringLiteral("   ")).left(3) + QLatin1Char('|') +
                    (testoDi(descrizione) + QString(30, QLatin1Char(' '))).left(38) + QLatin1Char('|') +
                    testoDi(nota) + QLatin1Char('|'));
}

QString Formatta_Telefono(const QString& numero) {
  QString risultato = numero;
  const qsizetype spazio = risultato.indexOf(QLatin1Char(' '));
  // Only the first blank changes: "06 123 456" becomes "06-123 456".
  if (spazio >= 0) risultato[spazio] = QLatin1Char('-');
  return risultato;
}

QString Riga_Rubrica(const QString& nome, const QString& numero1, const QString& numero2) {
  return Testo_Ansi(campo(nome, 25) + QLatin1Char('|') + numero(numero1) + QLatin1Char('|') + numero(numero2) +
                    QLatin1Char('|'));
}

}  // namespace attendance::terminali
