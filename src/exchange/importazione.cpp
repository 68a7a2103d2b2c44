/*
 * Builds the Italian texts that refuse or end an import, and makes values fit to stand in one
 * field of a delimited export. The texts are made in layers: a Motivo_ function words the reason,
 * and Errore_Riga or Errore_Cella sets it into the whole refusal with its place in the file. On
 * the export side Primi_Puliti finds the first character to change, and Pulisci_Valore and
 * Copia_Pulita both start from there. Nothing is kept between calls: the count of changed values
 * belongs to the caller.
 */
#include "exchange/importazione.h"

#include "shell/messaggi.h"

#include <QDir>

#include <algorithm>
#include <initializer_list>

namespace exchange {

namespace {

QString motivoTraParentesi(const QString& testa, const QString& testo) {
  return testa + QStringLiteral(" <") + testo + QLatin1Char('>');
}

QString motivoConteggio(const QString& testa, int trovati, int attesi) {
  // The literals end without a blank before each number: the blank in the finished text has to
  // come from shell::Str.
  return testa + QStringLiteral(" (trovati") + shell::Str(trovati) + QStringLiteral(" su") +
         shell::Str(attesi) + QLatin1Char(')');
}

}  // namespace

QString Motivo_Numero(const QString& testo) {
  return motivoTraParentesi(QStringLiteral("numero non valido"), testo);
}

QString Motivo_Importo(const QString& testo) {
  return motivoTraParentesi(QStringLiteral("importo non valido"), testo);
}

QString Motivo_Data(const QString& testo) {
  return motivoTraParentesi(QStringLiteral("data non valida"), testo);
}

QString Motivo_Campi_Mancanti(int trovati, int attesi) {
  return motivoConteggio(QStringLiteral("mancano dei campi"), trovati, attesi);
}

QString Motivo_Campi_In_Eccesso(int trovati, int attesi) {
  return motivoConteggio(QStringLiteral("campi in eccesso"), trovati, attesi);
}

QString Motivo_Codice_Fiscale_Mancante() {
  return QStringLiteral("codice fiscale mancante");
}

QString Motivo_Riga_Corta() {
  return QStringLiteral("riga troppo corta");
}

QString Errore_Riga(const QString& file, long riga, int campo, const QString& motivo) {
  // The full stop is added here, so `motivo` comes without one, as the Motivo_ functions give it.
  return QStringLiteral("Errore nel file <") + file + QStringLiteral("> alla riga") + shell::Str(riga) +
         QStringLiteral(", campo") + shell::Str(campo) + QStringLiteral(": ") + motivo + QLatin1Char('.') +
         shell::ACapo + QStringLiteral("L'importazione non è stata eseguita: nessun dato è stato caricato.");
}

QString Errore_File(const QString& percorso) {
  return shell::Motivo_File_Illeggibile(percorso) + shell::ACapo +
         QStringLiteral("L'importazione non è stata eseguita: nessun dato è stato caricato.");
}

QString Errore_File_Vuoto(const QString& percorso) {
  return QStringLiteral("Il file <") + QDir::toNativeSeparators(percorso) + QStringLiteral("> è vuoto.") +
         shell::ACapo + QStringLiteral("L'importazione non è stata eseguita: nessun dato è stato caricato.");
}

QString Motivo_Testo_Lungo(int larghezza) {
  return QStringLiteral("testo più lungo di") + shell::Str(larghezza) + QStringLiteral(" caratteri");
}

QString Lettere_Colonna(int colonna) {
  QString lettere;
  // Letters count from 1 and have no zero, hence the n - 1 in both places. 28 gives 27 % 26 = 1,
  // "B", then n = 27 / 26 = 1, "A": "AB". 52 gives "Z", then "A": "AZ". Zero or less gives an
  // empty text.
  for (int n = colonna; n > 0; n = (n - 1) / 26) lettere.prepend(QLatin1Char(char('A' + (n - 1) % 26)));
  return lettere;
}

QString Errore_Cella(const QString& file, const QString& foglio, long riga, int colonna,
                     const QString& intestazione, const QString& motivo) {
  return QStringLiteral("Errore nel file <") + file + QStringLiteral(">, foglio <") + foglio +
         QStringLiteral("> alla riga") + shell::Str(riga) + QStringLiteral(", colonna ") +
         Lettere_Colonna(colonna) + QStringLiteral(" (") + intestazione + QStringLiteral("): ") + motivo +
         QLatin1Char('.') + shell::ACapo +
         QStringLiteral("L'importazione non è stata eseguita: nessun dato è stato caricato.");
}

QString Testo_Import_Annullato(long numero, const QString& descrizione) {
  return QStringLiteral(
             "Il Data Base di Voved è stato modificato o ha rifiutato una scrittura durante "
             "l'importazione (errore") +
         shell::Str(numero) + QLatin1Char('-') + descrizione + QStringLiteral(").") + shell::ACapo +
         QStringLiteral("Nessun dato è stato caricato. Ripetere l'operazione.");
}

QString Testo_Import_Interrotto() {
  return QStringLiteral("Importazione interrotta: nessun dato è stato importato.");
}

namespace {

// The characters from `testo` to `testo + quanti` made as Pulisci_Valore makes them, where they
// stand.
void pulisciInPosto(QChar* testo, qsizetype quanti, QChar separatore) {
  for (QChar* c = testo; c != testo + quanti; ++c) {
    if (*c == separatore)
      *c = QLatin1Char('/');
    else if (*c == QLatin1Char('\r') || *c == QLatin1Char('\n'))
      *c = QLatin1Char(' ');
  }
}

}  // namespace

QString Pulisci_Valore(const QString& valore, QChar separatore, int& sostituiti) {
  // Most values hold none of the three: they are given back as they are, without a copy.
  const qsizetype primo = Primi_Puliti(valore, separatore);
  if (primo == valore.size()) return valore;
  QString pulito = valore;
  // data() detaches `pulito` from `valore`, so the caller's text stays as it was. With ";" as
  // separator, "a;b;c" becomes "a/b/c" and `sostituiti` grows by one, not by two.
  pulisciInPosto(pulito.data() + primo, pulito.size() - primo, separatore);
  ++sostituiti;
  return pulito;
}

void Copia_Pulita(QChar* fuori, QStringView valore, qsizetype quanti, QChar separatore, int& sostituiti) {
  // `fuori` needs room for this many characters at most; no end mark is written after them.
  quanti = std::min(quanti, valore.size());
  std::copy_n(valore.data(), quanti, fuori);
  // The search covers the whole value, not just the part copied. For "abcd;e" with `quanti` 3,
  // "abc" is copied, `primo` is 4 and nothing copied changes, yet the value still counts as
  // changed.
  const qsizetype primo = Primi_Puliti(valore, separatore);
  if (primo == valore.size()) return;
  if (primo < quanti) pulisciInPosto(fuori + primo, quanti - primo, separatore);
  ++sostituiti;
}

qsizetype Primi_Puliti(QStringView valore, QChar separatore) {
  // Three searches of the library, each over what comes before the first found so far: a long
  // export looks through every character of every value, and a loop of our own over them costs
  // several times the line it writes.
  qsizetype primo = valore.size();
  for (const QChar c : {separatore, QChar(QLatin1Char('\r')), QChar(QLatin1Char('\n'))}) {
    if (primo == 0) break;
    // With ";" as separator, "ab\rc;d" gives 4 for the separator, then 2 for the carriage return
    // within the first four characters; the line feed is sought only in "ab", so the result is 2.
    const qsizetype k = valore.left(primo).indexOf(c);
    if (k >= 0) primo = k;
  }
  return primo;
}

}  // namespace exchange
