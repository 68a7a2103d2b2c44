// The run of a command file: its statements on the host's database (or, after the marker, on the
// outside database), its copies and its removal marker. The whole run is one transaction on each
// database, every statement in a nested scope of its own, and the person decides at the end
// whether the changes are kept.

#include "platform/ambiente/ambiente.h"
#include "platform/db/credenziali.h"
#include "platform/db/external_db.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/forms/long_work.h"
#include "platform/paths/paths.h"
#include "shell/globali.h"
#include "shell/login.h"
#include "shell/messaggi.h"
#include "shell/parametri.h"
#include "tools/sql_commands/file_comandi.h"
#include "tools/sql_commands/qvcmdsql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace tools::sql_commands {

namespace mb = platform::mb;

namespace {

const QString kACapoComandi = QStringLiteral("\n\r");
const QString kSegnoComando = QStringLiteral("brondal_comando");
// How often the run tells how far it is and looks whether the person asked to stop.
constexpr qsizetype kRigheAvanzamento = 500;

// A failure that ends the run where it happened (reading the file or taking a line apart).
struct Errore_Lettura_Comandi {
  long numero;
  QString descrizione;
};

long numeroDi(const std::exception& e) {
  if (const auto* errore = dynamic_cast<const platform::Errore*>(&e)) return errore->numero();
  return shell::Errore_Interno;
}

QString descrizioneDi(const std::exception& e) {
  if (const auto* errore = dynamic_cast<const platform::Errore*>(&e)) return errore->descrizione();
  return QString::fromUtf8(e.what());
}

}  // namespace

// What one run holds: the counters, the markers and the two transactions.
struct QVCMDSQL::Corsa {
  int riga = 0;
  int eseguiti = 0;
  int falliti = 0;
  int comandiInviati = 0;
  bool esterno = false;
  bool rimuovi = false;
  // The run stopped at once: its changes are undone already.
  bool interrotta = false;
  std::optional<platform::db::TransactionScope> voved;
};

void QVCMDSQL::Tasto_Esecuzione_Comando() {
  // The account change on liquidation rows is not offered.
  if (Scelta(1).value()) return;
  shell::Globali& g = shell::globali(ambiente_);
  if (!shell::Ha_Diritto(g.Diritti_Utente, 6, 4)) {
    host().messageBox(shell::Messaggio_Diritti_Negati, mb::Information, caption());
    return;
  }
  const QString file = fileComandiNativo();
  if (Nome_Testo.text().isEmpty() || !QFileInfo(file).isFile()) {
    host().beep();
    host().messageBox(QStringLiteral("Il file di comandi richiamato nel percorso ") +
                          shell::Percorso_Nativo(ambiente_, Path_File.text() + Nome_Testo.text()) +
                          QStringLiteral(" non esiste. Impossibile proseguire"),
                      mb::Information, caption());
    Nome_Testo.setFocus();
    return;
  }
  host().beep();
  if (host().messageBox(QStringLiteral("Prima di proseguire si raccomanda di fare le copie del Data Base di Voved.") +
                            kACapoComandi + QStringLiteral("Confermi l'Operazione ?") + kACapoComandi,
                        mb::YesNo, QStringLiteral("Attenzione!")) != mb::Yes)
    return;

  platform::WorkScope lavoro(host(), caption());
  Corsa corsa;
  bool completa = false;
  try {
    QFile comandi(file);
    if (!comandi.open(QIODevice::ReadOnly))
      throw Errore_Lettura_Comandi{platform::codici::FileNonTrovato, comandi.errorString()};
    QByteArray contenuto = comandi.readAll();
    if (comandi.error() != QFileDevice::NoError)
      throw Errore_Lettura_Comandi{platform::codici::ErroreAccessoPercorso, comandi.errorString()};
    comandi.close();
    const platform::text::TextLines righe = Righe_Comandi(std::move(contenuto));
    corsa.voved.emplace(ambiente_.connessione());
    eseguiRighe(corsa, righe);
    completa = !corsa.interrotta;
  } catch (const Errore_Lettura_Comandi& e) {
    host().messageBox(QStringLiteral("Si è verificato l'errore ") + shell::Str(e.numero) + QLatin1Char('-') +
                          platform::db::senzaCredenziali(e.descrizione) + kACapoComandi,
                      mb::Critical);
  } catch (const std::exception& e) {
    host().messageBox(QStringLiteral("Si è verificato l'errore ") + shell::Str(numeroDi(e)) + QLatin1Char('-') +
                          platform::db::senzaCredenziali(descrizioneDi(e)) + kACapoComandi,
                      mb::Critical);
  }
  setStatusText(QString());
  chiudiCorsa(corsa, completa);
}

void QVCMDSQL::eseguiRighe(Corsa& corsa, const platform::text::TextLines& righe) {
  for (qsizetype i = 0; i < righe.size(); ++i) {
    if (i % kRigheAvanzamento == 0) {
      host().progress(int(i), int(righe.size()), caption());
      if (platform::long_work::stopRequested(host())) {
        // Everything this run did is undone when it closes.
        corsa.interrotta = true;
        host().messageBox(
            QStringLiteral("Esecuzione interrotta alla riga") + shell::Str(long(i + 1)) +
                QStringLiteral(" del file <") + Nome_Testo.text() +
                QStringLiteral(">: tutte le modifiche di questa esecuzione sono state annullate."),
            mb::Information, caption());
        return;
      }
    }
    ++corsa.riga;
    const QString riga = Rifila_Spazi(righe.line(i));
    const Tipo_Riga tipo = Classifica_Riga(riga);
    if (tipo == Tipo_Riga::File_Esterno) {
      corsa.esterno = true;
      if (!Db_Esterno || !Db_Esterno->isOpen()) {
        int risultato = 0;
        Apre_File_Cong(shell::Percorso_Nativo(ambiente_, Nome_File_Esterno), risultato);
        if (risultato == 1) {
          corsa.esterno = false;
          return;
        }
        Db_Esterno->beginTrans();
      }
      continue;
    }
    if (tipo == Tipo_Riga::Rimuovi) {
      corsa.rimuovi = true;
      continue;
    }
    if (tipo == Tipo_Riga::Vuota_O_Commento) continue;

    // The window's own panel: a run of many lines does not look for it at every line.
    pannello.setCaption(QStringLiteral("Esecuzione comando riga") + shell::Str(corsa.riga) + riga);
    QString mostrato = riga;
    try {
      if (tipo == Tipo_Riga::Copia) {
        QString origine, destinazione;
        if (!Dividi_Copia(riga, mostrato, origine, destinazione))
          throw Errore_Lettura_Comandi{platform::codici::ArgomentoNonValido,
                                       QStringLiteral("Manca il file di destinazione della copia alla riga") +
                                           shell::Str(corsa.riga)};
        const QString da = platform::paths::findCaseInsensitive(ambiente_.percorsi().toNative(origine));
        const QString a = platform::paths::findCaseInsensitive(ambiente_.percorsi().toNative(destinazione));
        if (!QFileInfo(da).isFile())
          throw platform::Errore(
              platform::codici::FileNonTrovato,
              QStringLiteral("File non trovato: ") + shell::Percorso_Nativo(ambiente_, origine));
        if (QFileInfo::exists(a) && !QFile::remove(a))
          throw platform::Errore(
              platform::codici::PermessoNegato,
              QStringLiteral("Permesso negato: ") + shell::Percorso_Nativo(ambiente_, destinazione));
        QFile sorgente(da);
        if (!sorgente.copy(a))
          throw platform::Errore(platform::codici::ErroreAccessoPercorso,
                                 QStringLiteral("Errore di accesso al percorso/file: ") +
                                     shell::Percorso_Nativo(ambiente_, destinazione));
        ++corsa.eseguiti;
        continue;
      }
      ++corsa.comandiInviati;
      if (Comando_Di_Transazione(riga))
        throw platform::Errore(platform::codici::OperazioneNonConsentita,
                               QStringLiteral("i comandi di transazione sono gestiti dal programma"));
      if (corsa.esterno) {
        Db_Esterno->savepoint(kSegnoComando);
        try {
          Db_Esterno->execute(riga);
        } catch (...) {
          Db_Esterno->rollbackTo(kSegnoComando);
          throw;
        }
        Db_Esterno->release(kSegnoComando);
      } else {
        bool senzaSavepoint = false;
        {
          platform::db::TransactionScope comando(ambiente_.connessione());
          try {
            ambiente_.connessione().execute(riga);
            comando.commit();
          } catch (const std::exception&) {
            if (comando.isSavepoint()) throw;
            senzaSavepoint = true;
          }
        }
        if (senzaSavepoint) {
          // This database cannot undo one statement: the failure has undone the whole run.
          corsa.interrotta = true;
          host().messageBox(QStringLiteral("Il comando della riga") + shell::Str(corsa.riga) +
                                QStringLiteral(" non è riuscito e questo Data Base non permette di annullarlo "
                                               "da solo: tutte le modifiche di questa esecuzione sono state "
                                               "annullate."),
                            mb::Exclamation, caption());
          return;
        }
      }
      ++corsa.eseguiti;
    } catch (const Errore_Lettura_Comandi&) {
      throw;
    } catch (const std::exception& e) {
      ++corsa.falliti;
      host().messageBox(QStringLiteral("Si è verificato l'errore ") + shell::Str(numeroDi(e)) + QLatin1Char('-') +
                            platform::db::senzaCredenziali(descrizioneDi(e)) + kACapoComandi +
                            QStringLiteral("nella esecuzione del seguente comando della riga") +
                            shell::Str(corsa.riga) + QStringLiteral(" del file <") + Nome_Testo.text() +
                            QStringLiteral(">: ") + platform::db::senzaCredenziali(mostrato),
                        mb::Critical);
    }
  }
}

void QVCMDSQL::chiudiCorsa(Corsa& corsa, bool completa) {
  // Kept only when the run went to its end and the person says so.
  bool tenute = false;
  try {
    if (completa && corsa.comandiInviati > 0) {
      const int stile = mb::YesNo | mb::Question | (corsa.falliti > 0 ? mb::DefaultButton2 : 0);
      tenute = host().messageBox(QStringLiteral("Sono stati eseguiti n.") + shell::Str(corsa.eseguiti) +
                                     QStringLiteral(" comandi; non sono riusciti n.") + shell::Str(corsa.falliti) +
                                     QStringLiteral(" comandi.") + kACapoComandi +
                                     QStringLiteral("Vuoi rendere definitive le modifiche ?") + kACapoComandi +
                                     QStringLiteral("(No annulla tutte le modifiche di questa esecuzione)"),
                                 stile, QStringLiteral("Attenzione!")) == mb::Yes;
    } else if (completa) {
      tenute = true;
    }
    if (tenute) {
      if (Db_Esterno && Db_Esterno->inTransaction()) Db_Esterno->commitTrans();
      if (corsa.voved) corsa.voved->commit();
    }
  } catch (const std::exception& e) {
    tenute = false;
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_Esecuzione_Comando"), e);
  }
  if (Db_Esterno) Db_Esterno->close();
  try {
    corsa.voved.reset();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_Esecuzione_Comando"), e);
  }
  if (corsa.interrotta) return;
  if (!tenute && corsa.comandiInviati > 0) {
    // Undone: the run's end is this message, not one that says it ran.
    host().messageBox(QStringLiteral("Le modifiche sono state annullate."), mb::Information, caption());
    return;
  }
  if (!completa) return;
  const bool elimina = corsa.rimuovi && corsa.falliti == 0 && tenute;
  QString fine = QStringLiteral("L'esecuzione del comando è terminato.");
  if (corsa.falliti > 0)
    fine += kACapoComandi + QStringLiteral("Comandi non riusciti n.") + shell::Str(corsa.falliti) + QLatin1Char('.');
  if (elimina)
    fine += kACapoComandi + QStringLiteral(" Il file comandi <") + Nome_Testo.text() +
            QStringLiteral("> verrà eliminato dalla lista.");
  host().messageBox(fine, mb::Information, caption());
  if (elimina && !QFile::remove(fileComandiNativo()))
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_Esecuzione_Comando"),
                             platform::Errore(platform::codici::PermessoNegato,
                                              QStringLiteral("Impossibile eliminare il file ") + Nome_Testo.text()));
}

void QVCMDSQL::Apre_File_Cong(const QString& percorso, int& risultato) {
  const QString nativo =
      platform::paths::findCaseInsensitive(QDir::cleanPath(ambiente_.percorsi().toNative(percorso)));
  if (!Db_Esterno) Db_Esterno = std::make_unique<platform::db::ExternalDb>();
  for (int tentativo = 0; tentativo < 3; ++tentativo) {
    if (platform::db::ExternalDb::isAccessFile(nativo)) {
      host().messageBox(QStringLiteral("Il file ") + percorso +
                            QStringLiteral(" è un archivio Access (.mdb), che questo programma non può aprire: "
                                           "convertirlo in archivio SQLite. Impossibile Prosegure"),
                        mb::Exclamation, QStringLiteral("Attenzione"));
      risultato = 1;
      return;
    }
    try {
      Db_Esterno->open(nativo);
      return;
    } catch (const platform::Errore& e) {
      if (e.numero() == platform::db::ExternalDb::FileNonTrovato) {
        host().messageBox(QStringLiteral("Tabella ") + percorso +
                              QStringLiteral(" Inesistente (Errore 3024). Impossibile Prosegure"),
                          mb::Exclamation, QStringLiteral("Attenzione"));
        risultato = 1;
        return;
      }
      if (e.numero() == platform::db::ExternalDb::Danneggiato) {
        host().messageBox(
            QStringLiteral("Tabella ") + percorso +
                QStringLiteral(" Danneggiata (Errore 3049). Segue la riparazione del Data Base"),
            mb::Exclamation, QStringLiteral("Attenzione"));
        // A repair that fails is told and the open tried again; after the last try the file counts
        // as missing, so the lines before the marker still get the closing question.
        try {
          platform::db::ExternalDb::repair(nativo);
        } catch (const platform::Errore& riparazione) {
          shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Apre_File_Cong"),
                                   platform::Errore(riparazione.numero(), platform::db::senzaCredenziali(
                                                                              riparazione.descrizione())));
        }
        continue;
      }
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Apre_File_Cong"),
                               platform::Errore(e.numero(), platform::db::senzaCredenziali(e.descrizione())));
    }
  }
  risultato = 1;
}

}  // namespace tools::sql_commands
