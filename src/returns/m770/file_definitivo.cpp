/*
 * Builds the final file for electronic filing from the two log files that hold the G and H
 * records. Genera_File_Definitivo writes record A, a first record B, the declarations of employees
 * and then of the self-employed, and closes with records J and Z. Each record goes to a numbered
 * place, and the running counts of G and H records give that number, so the order of the steps
 * matters. The finished file is put in place only at the end; a run that stops earlier discards
 * what it wrote.
 */
#include "returns/m770/file_definitivo.h"

#include "returns/m770/archivi_log.h"
#include "returns/m770/parte_posizionale.h"
#include "returns/record_telematico.h"

#include "output/riprova_disco.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/fileerror.h"
#include "platform/text/textfile.h"
#include "shell/messaggi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace returns::m770 {

namespace {

namespace mb = platform::mb;
using platform::Errore;

// Goes into the texts for replacing or removing the final file, not into those for writing the
// records.
const QString Testo_Bloccato =
    QStringLiteral("Il file è bloccato da altra procedura. Se è aperto Entratel chiuderlo prima di proseguire.");

// The run stops: what has been told is told, the final file is not made.
struct Interrotto {};

}  // namespace

QString Nome_File_Definitivo(const QString& Path_Files, const QString& Anno_Sel) {
  return Cartella_770(Path_Files) + QStringLiteral("Mod_770_") + Anno_Sel + QStringLiteral(".TXT");
}

// The kind is read from the last 14 characters of the name: "G", nine characters and ".LOG" mean
// the employees' log, and any other ending means the self-employed. The number passed in plays no
// part.
void Messaggio_File_Mancante(platform::Host& host, const QString& Titolo, int, const QString& Nome_File) {
  const QString coda = Nome_File.right(14);
  const bool dipendenti = coda.startsWith(QLatin1Char('G')) && coda.toUpper().endsWith(QStringLiteral(".LOG"));
  host.messageBox(QStringLiteral("Non esistono <Certificazioni ") +
                      (dipendenti ? QStringLiteral("relative ai Lavoratori Dipendenti> ")
                                  : QStringLiteral("relativo ai Lavoratori Autonomi> ")),
                  mb::Information, Titolo);
}

// Fine is written only when the log gives nothing, so the caller must set it to 0 first. Tp_ver 0
// answers 1, any other value answers 2.
void Verifica_Esistenza_file(platform::Host& host, const QString& Titolo, int Tp_ver, const QString& Nome_File,
                             int& Fine) {
  bool vuoto = !QFileInfo(Nome_File).isFile();
  if (!vuoto) {
    QFile f(Nome_File);
    if (!f.open(QIODevice::ReadOnly)) throw platform::text::openFailure(Nome_File, false);
    const QByteArray prima = f.readLine();
    // A log that holds just one line break counts as empty. The atEnd test matters: a blank first
    // line with records after it is still a log to work through.
    vuoto = (prima.isEmpty() || prima == "\n" || prima == "\r\n" || prima == "\r") && f.atEnd();
  }
  if (!vuoto) return;
  Messaggio_File_Mancante(host, Titolo, Tp_ver, Nome_File);
  Fine = Tp_ver == 0 ? 1 : 2;
}

Esito_File_Definitivo Genera_File_Definitivo(platform::Ambiente& ambiente, const Contesto_File_Definitivo& c) {
  platform::Host& host = ambiente.host();
  const auto nativo = [&](const QString& p) { return ambiente.percorsi().toNative(p); };
  Esito_File_Definitivo esito;
  const QString finale = nativo(Nome_File_Definitivo(c.Path_Files, c.Anno_Sel));
  const QString logG = nativo(Nome_File_Log(c.Path_Files, QStringLiteral("G"), c.Anno_Sel));
  const QString logH = nativo(Nome_File_Log(c.Path_Files, QStringLiteral("H"), c.Anno_Sel));
  File_Record_Telematici::Testi testi;
  testi.scrittura = Testi_Disco_Invii();
  testi.sostituzione = Testi_Disco_Invii();
  // Writing and replacing start from the same texts, but the replacement step gets its own message
  // for a locked file.
  testi.sostituzione.protetto = Testo_Bloccato;
  File_Record_Telematici file(host, c.Titolo, QStringLiteral("Rw_Record_770"), finale, testi);
  const auto scrivi = [&](int numero, const QString& record) {
    // A refused write becomes an exception so that it can leave the nested lambdas at once; the
    // handler for it is silent, and the closing message follows after it.
    if (!file.scrivi(numero, record)) throw Interrotto{};
  };
  try {
    int fine = 0;
    Verifica_Esistenza_file(host, c.Titolo, 1, logG, fine);
    // Kept in a variable of its own because fine is used again for the second log, and the two
    // answers are needed together there.
    const bool soloAutonomi = fine == 2;

    // The folder of the final file, when the scans have not made it.
    const QString cartella = QFileInfo(finale).absolutePath();
    if (!output::Scrivi_Con_Riprova(host, c.Titolo, testi.scrittura, QStringList(), [&] {
          if (!QDir().mkpath(cartella))
            throw platform::text::fileError(platform::codici::PercorsoNonTrovato, cartella);
        }))
      throw Interrotto{};

    // The codes every person's records carry; the window has made sure the institute has one.
    const Codici_Posizionali codici{c.Letture.Istituto(2), c.Dati.Cod_Fis_Brondal};
    scrivi(1, Genera_Record_A(ambiente, c.Letture));
    QString recordB = Genera_Record_B(ambiente, c.Letture, c.Dati);
    // Record B holds the number of declarations, which is not known yet. It is written now to take
    // place 2 and written again once both logs have been read.
    scrivi(2, recordB);

    const auto dichiarazioni = [&](const QString& log, QChar tipo, const auto& prendi) {
      for (const QString& riga : Record_File_Log(log)) {
        // Lines that do not begin with the letter of the record are passed over and count for
        // nothing.
        if (!riga.startsWith(tipo)) continue;
        prendi(Dati_Record_Log(riga));
      }
    };
    const auto troppiCampi = [&](const QString& dati) {
      host.messageBox(QStringLiteral("Attenzione, la dichiarazione di <") + dati.mid(8, 16).trimmed() +
                          QStringLiteral("> supera i 150 campi che due record possono contenere. Il file non è "
                                         "stato generato."),
                      mb::Critical, c.Titolo);
      throw Interrotto{};
    };

    // Records A and B take places 1 and 2, so the first G record goes to 3. If the first person
    // needs a continuation it takes 4 and the second person starts at 5. That person's declaration
    // number is 3 G records less 1 continuation, so 2: continuations move the place but not the
    // number.
    if (!soloAutonomi) {
      dichiarazioni(logG, QLatin1Char('G'), [&](const QString& dati) {
        Somma_su_Totali_X_Record_J(ambiente, QStringLiteral("DB"), dati, esito.Totali);
        ++esito.Tot_Rec_G;
        QString record = dati, seguito;
        if (Prepara_Record_Campi_Posizionali(host, record, seguito, QStringLiteral("G"),
                                             esito.Tot_Rec_G - esito.Tot_Rec_G_Bis,
                                             codici) == Esito_Record::Troppi_Campi)
          troppiCampi(dati);
        scrivi(esito.Tot_Rec_G + 2, record);
        if (!seguito.isEmpty()) {
          ++esito.Tot_Rec_G;
          ++esito.Tot_Rec_G_Bis;
          scrivi(esito.Tot_Rec_G + 2, seguito);
        }
      });
    }

    // The first check may have left a 2 here, and the second check does not touch the value when
    // the log has records.
    fine = 0;
    Verifica_Esistenza_file(host, c.Titolo, 0, logH, fine);
    // A missing H log stops the run only when the G log was missing too. With employees present
    // the file is made without H records.
    if (fine == 1 && soloAutonomi) {
      // Neither file gives declarations: no final file remains, an older one included.
      file.scarta();
      host.beep();
      host.messageBox(QStringLiteral("Non è stato generato il file per mancanza di Dichiarazioni da elaborare."),
                      mb::Information, c.Titolo);
      output::Scrivi_Con_Riprova(host, c.Titolo, testi.sostituzione, QStringList(), [&] {
        if (QFileInfo::exists(finale) && !QFile::remove(finale))
          throw platform::text::fileError(platform::codici::PermessoNegato, finale);
      });
      // Leaves here with Generato false but past the general message of an interrupted run, since
      // the reason has just been told.
      return esito;
    }
    if (fine != 1) {
      dichiarazioni(logH, QLatin1Char('H'), [&](const QString& dati) {
        Somma_su_Totali_X_Record_J(ambiente, QStringLiteral("AU"), dati, esito.Totali);
        ++esito.Tot_Rec_H;
        QString record = dati, seguito;
        if (Prepara_Record_Campi_Posizionali(host, record, seguito, QStringLiteral("H"), esito.Tot_Rec_H, codici) ==
            Esito_Record::Troppi_Campi)
          troppiCampi(dati);
        // A self-employed person's declaration is never continued.
        scrivi(esito.Tot_Rec_G + 2 + esito.Tot_Rec_H, record);
      });
    }

    // With 5 G records, 1 of them a continuation, and 2 H records, record B gets the counts 4 and
    // 2. The G records stand at 3 to 7 and the H records at 8 and 9, so J goes to 10 and Z to 11.
    // Record Z is given all 5 G records, continuations included.
    Scrivi_Conteggi_Record_B(ambiente, recordB, esito.Tot_Rec_G - esito.Tot_Rec_G_Bis, esito.Tot_Rec_H);
    scrivi(2, recordB);
    scrivi(esito.Tot_Rec_G + esito.Tot_Rec_H + 3, Genera_Record_J(ambiente, esito.Totali, codici));
    scrivi(esito.Tot_Rec_G + esito.Tot_Rec_H + 4, Genera_Record_Z(ambiente, esito.Tot_Rec_G, esito.Tot_Rec_H));
    if (!file.metti_a_posto()) throw Interrotto{};
    // Set only after the file is in place. Any exit before this line therefore reaches the discard
    // below.
    esito.Generato = true;
  } catch (const Interrotto&) {
  } catch (const Errore& e) {
    // This handler stands before the general one so that the error number is shown as well.
    host.beep();
    host.messageBox(QStringLiteral("Si è verificato l'errore ") + shell::Str(e.numero()) + QLatin1Char(' ') +
                        e.descrizione(),
                    mb::Critical, c.Titolo);
  } catch (const std::exception& e) {
    host.beep();
    host.messageBox(QStringLiteral("Si è verificato l'errore ") + QString::fromUtf8(e.what()), mb::Critical,
                    c.Titolo);
  }
  // All stopped runs meet here, whether the reason was a refused write, too many fields or an
  // error already shown.
  if (!esito.Generato) {
    file.scarta();
    host.messageBox(QStringLiteral("Elaborazione interrotta. Il file per l'invio telematico non è stato generato."),
                    mb::Critical, c.Titolo);
    return esito;
  }
  host.beep();
  host.messageBox(
      QStringLiteral("Elaborazione Terminata con Successo. Il file per l'invio telematico è stato "
                     "generato in ") +
          QDir::toNativeSeparators(finale) + QStringLiteral("\r\n") +
          QStringLiteral("Procedere con il controllo da Entratel, Documenti, Controlla, Singolo File."),
      mb::Information, c.Titolo);
  return esito;
}

}  // namespace returns::m770
