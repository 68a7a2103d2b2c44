/*
 * Exports the employee list for a terminal, with a readable listing beside it, then the timetable
 * modules, the justifications and the phone books. Esporta_Dipendenti asks the questions, builds
 * the lines and records the outcome in one Esito_Esportazione, whose list of written files later
 * decides much of the summary. Its files go through Scrivi_File_Intero, which builds each one
 * under a temporary name and renames it into place. A file that cannot be read or written is
 * reported and the next one is tried, while a cancelled overwrite question ends the run.
 */
#include "attendance/terminals/esportazione.h"

#include "attendance/terminals/letture.h"
#include "attendance/terminals/tracciati.h"
#include "output/riprova_disco.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/codec.h"
#include "platform/text/fileerror.h"
#include "platform/text/textfile.h"
#include "shell/messaggi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace attendance::terminali {

namespace mb = platform::mb;

namespace {

const QString Sub = QStringLiteral("Esporta_Dipendenti");
const QString Lista_Ora = QStringLiteral("Lista_Ora.txt");
const QString Lista_Per = QStringLiteral("Lista_Per.txt");
const QString Rubri_Dip = QStringLiteral("Rubri_Dip.txt");
const QString Rubri_For = QStringLiteral("Rubri_For.txt");
const QString CrLf = QStringLiteral("\r\n");

// The suffix keeps the temporary file in the same folder as the final one, so the rename does not
// have to cross file systems.
QString temporaneo(const QString& percorso) {
  return percorso + QStringLiteral(".tmp");
}

// One attempt: the whole file under its temporary name, then put in place of the earlier one.
void scriviUnaVolta(const QString& percorso, const QStringList& righe, bool accoda,
                    platform::text::TextFileWriter::Encoding codifica) {
  platform::text::checkFileName(percorso);
  const QString provvisorio = temporaneo(percorso);
  // Appending does not touch the existing file: its text is read, written first into the temporary
  // file and followed by the new lines. An append that fails halfway therefore leaves the earlier
  // file whole.
  QString prima;
  if (accoda && QFileInfo::exists(percorso)) prima = platform::text::readText(percorso);
  platform::text::TextFileWriter file(provvisorio, platform::text::TextFileWriter::Mode::Create, codifica);
  // The earlier bytes come back unchanged through the code page.
  if (!prima.isEmpty()) file.write(prima);
  for (const QString& riga : righe) file.writeLine(riga);
  // Closing comes before the rename so that buffered text is in the file when it takes its final
  // name.
  file.close();
  if (std::rename(QFile::encodeName(provvisorio).constData(), QFile::encodeName(percorso).constData()) != 0) {
    // A failed rename would otherwise leave the temporary file behind. The error names the final
    // path, the one the user knows.
    QFile::remove(provvisorio);
    throw platform::text::fileError(platform::codici::ErroreAccessoPercorso, percorso);
  }
}

}  // namespace

// Hands one complete attempt to Scrivi_Con_Riprova, together with the temporary path and a cleanup
// that removes it. On false, errore receives the text of the last failed attempt; on success it is
// left untouched, and it may be null. Exceptions that the retry helper lets through reach the
// caller.
bool Scrivi_File_Intero(platform::Host& host, const QString& titolo, const QString& percorso,
                        const QStringList& righe, bool accoda, QString* errore,
                        platform::text::TextFileWriter::Encoding codifica) {
  QString ultimo;
  const QString provvisorio = temporaneo(percorso);
  const bool scritto = output::Scrivi_Con_Riprova(host, titolo, {provvisorio}, [&] {
    try {
      scriviUnaVolta(percorso, righe, accoda, codifica);
    } catch (const platform::Errore& e) {
      // Each failed attempt replaces the text of the one before. The exception is then thrown
      // again because the retry helper has to see the failure too.
      ultimo = shell::Testo_Errore_Sub(Sub, e.numero(), e.descrizione() + QStringLiteral(" <") +
                                                             QFileInfo(percorso).fileName() + QLatin1Char('>'));
      throw;
    }
  }, [&] { QFile::remove(provvisorio); });
  if (!scritto && errore != nullptr) *errore = ultimo;
  return scritto;
}

// Here the terminal code is the file extension: "07" gives "Lista_Dip.07", while the listing for
// the same terminal is "Lista_Dip_07.log".
QString Nome_Lista(const QString& terminale) {
  return QStringLiteral("Lista_Dip.") + terminale;
}

QString Nome_Listato(const QString& terminale) {
  return QStringLiteral("Lista_Dip_") + terminale + QStringLiteral(".log");
}

Esito_Esportazione Esporta_Dipendenti(platform::Ambiente& ambiente, const QString& titolo,
                                      const Dati_Esportazione& dati, const std::function<void(int)>& seleziona) {
  platform::Host& host = ambiente.host();
  Esito_Esportazione esito;
  QDir().mkpath(dati.cartella);

  // Writes one file; a failure is told and the run goes on with the next file.
  const auto scrivi = [&](const QString& nome, const QStringList& righe, bool accoda,
                          platform::text::TextFileWriter::Encoding codifica =
                              platform::text::TextFileWriter::Encoding::Windows1252) {
    // A failure can arrive in two ways, as false with its text in errore or as an exception, and
    // both end in one message box and false. The name is added to esito.scritti only after a
    // successful write.
    QString errore;
    try {
      if (Scrivi_File_Intero(host, titolo, dati.cartella + nome, righe, accoda, &errore, codifica)) {
        esito.scritti << nome;
        return true;
      }
      host.messageBox(errore, mb::Critical);
    } catch (const platform::Errore& e) {
      host.messageBox(shell::Testo_Errore_Sub(Sub, e.numero(), e.descrizione() + QStringLiteral(" <") + nome +
                                                                   QLatin1Char('>')),
                      mb::Critical);
    }
    return false;
  };
  // The lines of a file from the host; a failing query is told and the file is not written.
  const auto leggi = [&](const std::function<QStringList()>& lettura, bool& letto) {
    // The flag tells a failed query from one that found nothing: both give an empty list, but only
    // the second leads to a file being written. Exceptions other than platform::Errore pass
    // through.
    letto = true;
    try {
      return lettura();
    } catch (const platform::Errore& e) {
      shell::Mostra_Errore_Sub(ambiente, Sub, e);
      letto = false;
      return QStringList();
    }
  };
  // Shared by the question on the employee list and the one on the phone books, so Yes means
  // overwrite and No means append in both.
  const QString domanda_coda = CrLf + QStringLiteral("<SI> Se si vuole Sovrascrivere") + CrLf +
                               QStringLiteral("<NO> Se si vuole Accodare le nuove informazioni") + CrLf +
                               QStringLiteral("<Annulla> Se si vuole Abbandonare il lavoro");

  // The employee list.
  const QString lista = Nome_Lista(dati.terminale);
  if (QFileInfo::exists(dati.cartella + lista)) {
    const int risposta = host.messageBox(QStringLiteral("La Lista dei Dipendenti <") + lista +
                                             QStringLiteral("> già esiste. Confermare con:") + domanda_coda,
                                         mb::YesNoCancel, QStringLiteral("Esportazione Anagrafe"));
    // At this point no file has been written, so cancelling leaves the earlier exports as they
    // were.
    if (risposta == mb::Cancel) {
      esito.fine = Fine_Esportazione::Annullata;
      return esito;
    }
    esito.accoda = risposta == mb::No;
  }
  QStringList listato{Intestazione_Listato(dati.terminale, dati.descrizione_sede, dati.oggi),
                      Intestazione_Listato_Colonne};
  // The header record is added only when the list starts afresh; in append mode a second one would
  // land in the middle of the file.
  QStringList record;
  if (!esito.accoda)
    record << Record_Scritto(
        Record_Testata(dati.versione, dati.data_versione, dati.descrizione_sede, dati.anno_scolastico));
  for (std::size_t i = 0; i < dati.dipendenti.size(); ++i) {
    const Dipendente_Lista& d = dati.dipendenti[i];
    // Called before the badge test, so the caller also sees the employees that are then skipped.
    // The callback may be empty.
    if (seleziona) seleziona(static_cast<int>(i));
    if (d.badge.trimmed().isEmpty()) continue;
    // 'N' marks an ordinary employee and '1' to '3' the position among the referents: a match at r
    // = 1 gives '2'. The search stops at the first match, so someone named twice gets the lower
    // digit and is counted once.
    QChar ruolo = QLatin1Char('N');
    for (int r = 0; r < 3; ++r) {
      if (d.id == dati.referenti[static_cast<std::size_t>(r)]) {
        ruolo = QChar(u'1' + r);
        ++esito.referenti;
        break;
      }
    }
    const QString riga = Record_Dipendente(d.cognome, d.nome, d.badge, ruolo);
    // With dati.tutti set no question is asked and this Yes stands for every employee.
    int risposta = mb::Yes;
    if (!dati.tutti)
      risposta = host.messageBox(QStringLiteral("Confermi la esportazione di ") + riga.left(40).trimmed(),
                                 mb::YesNoCancel, QStringLiteral("Esportazione anagrafe Dipendenti"));
    // Cancel ends the selection, not the export: the employees already confirmed are still written
    // and the later files follow. No skips just this employee.
    if (risposta == mb::Cancel) break;
    if (risposta != mb::Yes) continue;
    ++esito.dipendenti;
    record << Record_Scritto(riga);
    // Built from the same record as the terminal's line, so the two files list the same people.
    // The listing is rewritten on each run, so after an append it shows only the employees added
    // this time.
    listato << Riga_Listato(riga);
  }
  // The listing is for the person, who sees it opened at the end; the terminal loads the list.
  if (scrivi(Nome_Listato(dati.terminale), listato, false,
             platform::text::TextFileWriter::Encoding::Utf8WithBom))
    esito.listato = dati.cartella + Nome_Listato(dati.terminale);
  const bool lista_scritta = scrivi(lista, record, esito.accoda);
  // A new list without employees ends the run here, after the listing and a list with just its
  // header have been written. In append mode the existing list may already hold employees, so the
  // remaining files are still exported.
  if (esito.dipendenti == 0 && !esito.accoda) {
    esito.fine = Fine_Esportazione::Nessun_Dipendente;
    return esito;
  }

  // The modules and the justifications.
  bool letto = false;
  QStringList righe = leggi([&] { return Righe_Lista_Ora(ambiente, dati.sede_moduli); }, letto);
  if (letto) scrivi(Lista_Ora, righe, false);
  righe = leggi([&] { return Righe_Lista_Per(ambiente); }, letto);
  if (letto) scrivi(Lista_Per, righe, false);

  // The phone books.
  righe = leggi(
      [&] {
        // The scope covers the query alone: it closes before the file is written and before leggi
        // shows an error message.
        platform::WorkScope lavoro(host, QStringLiteral("Rubrica del personale"));
        return Righe_Rubrica_Personale(ambiente);
      },
      letto);
  if (letto) scrivi(Rubri_Dip, righe, false);
  righe = leggi([&] { return Righe_Rubrica_Fornitori(ambiente); }, letto);
  if (letto) scrivi(Rubri_For, righe, false);
  const QString studenti = QStringLiteral("Rubri_Stu.") + dati.terminale;
  const QString tutori = QStringLiteral("Rubri_Tut.") + dati.terminale;
  // Without a school code, both phone books are left out and their counts are not set.
  if (!dati.scuola_rubriche.isEmpty()) {
    bool accoda_rubriche = true;
    // The tutors' file alone decides whether to ask, and the answer holds for both books. When it
    // is missing, accoda_rubriche stays true: a students' file already there is extended, and a
    // missing one is simply created.
    if (QFileInfo::exists(dati.cartella + tutori)) {
      const int risposta = host.messageBox(QStringLiteral("La rubrica dei Tutori <") + tutori +
                                               QStringLiteral("> e degli Studenti <") + studenti +
                                               QStringLiteral("> già esiste. Confermare con:") + domanda_coda,
                                           mb::YesNoCancel, QStringLiteral("Esportazione Anagrafe"));
      // The files written so far stay in place, but the function returns before the summary is
      // built.
      if (risposta == mb::Cancel) {
        esito.fine = Fine_Esportazione::Annullate_Rubriche;
        return esito;
      }
      accoda_rubriche = risposta == mb::No;
    }
    Rubriche_Scuola rubriche;
    bool lette = true;
    try {
      platform::WorkScope lavoro(host, QStringLiteral("Rubriche degli studenti e dei tutori"));
      rubriche = Leggi_Rubriche_Scuola(ambiente, dati.scuola_rubriche, dati.anno_curricoli);
    } catch (const platform::Errore& e) {
      shell::Mostra_Errore_Sub(ambiente, Sub, e);
      lette = false;
    }
    if (lette) {
      // The counts are set only after a successful write and cover the lines of this run, not
      // those already in an extended file.
      if (scrivi(tutori, rubriche.tutori, accoda_rubriche)) esito.tutori = static_cast<int>(rubriche.tutori.size());
      if (scrivi(studenti, rubriche.studenti, accoda_rubriche))
        esito.studenti = static_cast<int>(rubriche.studenti.size());
    }
  }

  // The summary names the files written.
  const QString a_capo = shell::ACapo;
  QString testo = QStringLiteral("Sono Stati Esportati in ") + QDir::toNativeSeparators(dati.cartella) +
                  QLatin1Char(':') + a_capo;
  if (lista_scritta)
    testo += QStringLiteral("- n.") + shell::Str(esito.dipendenti) + QStringLiteral(" Dipendenti in <") + lista +
             QStringLiteral(">.") + a_capo;
  // Asks which files were written rather than which queries succeeded, so a file that was read but
  // could not be saved is not announced.
  if (esito.scritti.contains(Lista_Per))
    testo += QStringLiteral("- La lista dei Giustificativi in <") + Lista_Per + QStringLiteral(">.") + a_capo;
  if (esito.scritti.contains(Lista_Ora))
    testo += QStringLiteral("- La lista dei Moduli Orario in <") + Lista_Ora + a_capo;
  if (esito.scritti.contains(Rubri_Dip))
    testo += QStringLiteral("- La Rubrica Telefonica del Personale attivo <") + Rubri_Dip + QStringLiteral(">.") + a_capo;
  if (esito.scritti.contains(Rubri_For))
    testo += QStringLiteral("- La Rubrica Telefonica dei Fornitori <") + Rubri_For + QStringLiteral(">.") + a_capo;
  // A count above zero already implies that the students' file was written. The tutors' line is
  // nested here, so it appears only together with the students' one.
  if (esito.studenti > 0) {
    testo += QStringLiteral("- La Rubrica Telefonica di n.") + shell::Str(esito.studenti) +
             QStringLiteral(" Studenti dell'a.s.") + dati.anno_scolastico + QStringLiteral(" <") + studenti +
             QStringLiteral(">.") + a_capo;
    if (esito.scritti.contains(tutori))
      testo += QStringLiteral("- La Rubrica Telefonica di n.") + shell::Str(esito.tutori) + QStringLiteral(" Tutori <") +
               tutori + QStringLiteral(">.") + a_capo;
  }
  esito.riepilogo = testo;
  return esito;
}

}  // namespace attendance::terminali
