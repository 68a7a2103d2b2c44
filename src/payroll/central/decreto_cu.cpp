/*
 * Merges the list on screen into an RTF template, line by line, and opens the result. The printing
 * function checks the folders, supplies a shipped template if needed, reads the template whole and
 * then writes each merged line to the output. For every field found in a line the merge calls back
 * with a code and a width, and the value comes from the window's controls or from the signatories
 * table. Failures in a single field or line are told and the decree goes on; those of the template
 * or the output end it.
 */
#include "payroll/central/decreto_cu.h"

#include "documents/documento_rtf.h"
#include "documents/fusione.h"
#include "documents/modelli.h"
#include "output/dispositivo.h"
#include "output/documenti_form.h"
#include "output/formatta.h"
#include "output/memo_letture.h"
#include "payroll/central/capitoli_cu.h"
#include "payroll/central/parametri_cu.h"
#include "payroll/central/qvstgecu.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"
#include "shell/parametri.h"

#include <QDir>
#include <QFileInfo>

namespace payroll::cedolino_unico {

namespace {

// The signatory of a field of codes 30 to 35, blank when the table has no row for it: told once
// per run.
QString firmaDecreto(QVSTGECU& f, int codice) {
  // Codes go in pairs, the even one for the description and the odd one for the name: 30 and 31
  // give "0001", 32 and 33 "0002", 35 gives (35 - 30) / 2 + 1 = 3 and so "0003".
  const QString id = QStringLiteral("000") + QString::number((codice - 30) / 2 + 1);
  const bool nome = codice % 2 == 1;
  platform::Ambiente& ambiente = f.ambiente();
  output::Memo_Letture& memo = output::memo_letture(ambiente);
  const output::Lettura_Codice l =
      memo.leggi(ambiente.connessione(), QStringLiteral("tb_sti_firme"), {QStringLiteral("fs_firme_id")}, {id},
                 {QStringLiteral("fs_firme_desc"), QStringLiteral("fs_firme_nome")});
  if (!l.completa()) {
    // The key holds the signatory and not the column, so a row that fails for both title and name
    // is told once and not twice.
    if (memo.primaVolta(QStringLiteral("tb_sti_firme|") + id))
      shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Firme"),
                               platform::Errore(l.numeroErrore(nome ? 1 : 0)));
    return QString();
  }
  return l.testo(nome ? 1 : 0);
}

// Values are taken from the window at the moment of the call, so the controls must still show the
// list being printed.
QString valoreDecreto(QVSTGECU& f, int codice) {
  switch (codice) {
    case 30: case 31: case 32: case 33: case 34: case 35: return firmaDecreto(f, codice);
    case 46: return f.Data_Stampa.text();
    case 71: return f.T_Sel5.text().left(70);
    case 72: return f.T_Sel28.text().left(70);
    case 73: return QStringLiteral("dal ") + f.Dt0.text() + QStringLiteral(" al ") + f.Dt1.text();
    // A text that is not a number converts to 0, which has no month, and the field is left blank.
    case 74: return Leggi_Mese(f.T_Sel1.text().trimmed().toInt());
    case 75: return f.T_Sel0.text();
    case 76: return f.T_Sel2.text() + QLatin1Char('/') + f.T_Sel3.text();
    case 77: return f.T_Sel22.text();
    case 78: return shell::Converte_Importo_In_Lettere(Numero_Da_Testo(f.T_Sel22.text().trimmed()));
    case 79: return QString::number(f.Id_Lista);
    default: return QString();
  }
}

}  // namespace

QString Messaggio_Decreto_Mancante(const QString& cartella, const QString& nome) {
  return QStringLiteral("Il testo richiamato in stampa nel percorso ") + cartella + nome +
         QStringLiteral(" non esiste. Impossibile proseguire");
}

QString Leggi_Mese(int mese) {
  static const char* const mesi[] = {"GENNAIO", "FEBBRAIO", "MARZO",     "APRILE",  "MAGGIO",   "GIUGNO",
                                     "LUGLIO",  "AGOSTO",   "SETTEMBRE", "OTTOBRE", "NOVEMBRE", "DICEMBRE"};
  // The range is tested before the array is read: 1 takes index 0, 12 takes index 11.
  return mese >= 1 && mese <= 12 ? QString::fromLatin1(mesi[mese - 1]) : QString();
}

QString Prepara_Riga_Documenti(QVSTGECU& f, int codice, int larghezza) {
  const bool conosciuto = (codice >= 30 && codice <= 35) || codice == 46 || (codice >= 71 && codice <= 79);
  // An unknown code returns a text of no length, while a known code without a value still fills
  // its whole width with blanks.
  if (!conosciuto) return QString();
  QString valore;
  try {
    valore = valoreDecreto(f, codice);
  } catch (const std::exception& e) {
    // `valore` is still empty after a failure, so the field comes out as blanks and the rest of
    // the line keeps its place.
    shell::Mostra_Errore_Sub(f.ambiente(), QStringLiteral("Prepara_Riga_Documenti"), e);
  }
  // The last justification fixes the length whatever the formatting returned: in a field of 10, a
  // text of 5 characters gets 5 blanks and one of 12 is cut.
  return output::FormattaStringa(f.ambiente(), valore, output::Tipi_FormattaStringa::Testo_Sinistra, larghezza)
      .leftJustified(larghezza, QLatin1Char(' '), true);
}

void Stampa_Decreto(QVSTGECU& f) {
  platform::Ambiente& ambiente = f.ambiente();
  // Folder and name are joined with nothing between them, so the folder parameters must end with
  // their own separator.
  const QString cartella = f.Parametri[Par_Path_Matrice];
  const QString nome = f.Parametri[Par_Nome_Matrice];
  const QString cartella_uscita = f.Parametri[Par_Path_Destinazione];
  const QString locale_modelli = Percorso_Locale(ambiente, cartella);
  const QString modello = Percorso_Locale(ambiente, cartella + nome);
  const QString uscita = Percorso_Locale(ambiente, cartella_uscita + nome);
  const auto fuoco = [&f] {
    if (f.Ricerca.isAvailable()) f.Ricerca.setFocus();
  };
  // Written in the template's own folder, the decree would replace the text it is made from.
  if (!nome.trimmed().isEmpty() && documents::Stesso_File(uscita, modello)) {
    f.host().messageBox(Messaggio_Cartelle_Decreto_Coincidenti, platform::mb::Information, f.caption());
    fuoco();
    return;
  }
  // The template the suite ships goes where the school has none of its name yet.
  try {
    const QString origine = ambiente.cartelle().dataDir + QStringLiteral("/modelli/cedolino");
    // This comes before the test for a missing template, so that a copy made now passes it. A
    // failed copy is told but does not stop the print: the test below decides.
    if (QDir(origine).exists() && !cartella.trimmed().isEmpty())
      documents::Copia_Modelli_Mancanti(origine, locale_modelli);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Stampa_Decreto"), e);
  }
  if (nome.trimmed().isEmpty() || !QFileInfo(Percorso_Locale(ambiente, cartella + nome)).isFile()) {
    f.host().beep();
    f.host().messageBox(Messaggio_Decreto_Mancante(shell::Percorso_Nativo(ambiente, cartella), nome),
                        platform::mb::Information, f.caption());
    fuoco();
    return;
  }
  const QString testo_modello = Percorso_Locale(ambiente, cartella + nome);
  QString scritto;
  {
    // The signatories are read once for the decree.
    output::Memo_Letture::Corsa corsa(ambiente);
    const std::optional<QStringList> letto =
        output::Documenti_Form(f.host(), f.caption()).Leggi_Modello(testo_modello);
    // The output has not been opened yet, so leaving here creates no document.
    if (!letto) return;
    try {
      const QStringList& righe = *letto;
      documents::Documento_Rtf documento(uscita, testo_modello);
      const auto errore = [&ambiente](const QString& messaggio) {
        ambiente.host().messageBox(messaggio, platform::mb::Critical);
      };
      for (const QString& riga : righe) {
        // The line starts as a copy of the template's own: if its merge throws, it is written
        // unmerged and the loop goes on.
        QString fusa = riga;
        try {
          fusa = documents::Toglie_Cancelletti(
              riga, [&f](int codice, int larghezza, const QString&) { return Prepara_Riga_Documenti(f, codice, larghezza); },
              documents::Modello::Rtf, errore);
        } catch (const std::exception& e) {
          shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Tratta_Riga_Documento"), e);
        }
        documento.scrivi_riga(fusa);
      }
      documento.chiudi();
      // The path is taken once the document is closed; an exception before this point returns
      // without opening anything.
      scritto = documento.percorso();
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Stampa_Decreto"), e);
      return;
    }
  }
  output::Apri_File_Salvato(ambiente, scritto, f.caption());
}

}  // namespace payroll::cedolino_unico
