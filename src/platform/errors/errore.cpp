/*
 * Builds the numbered error that is thrown and supplies its Italian text. A caller that gives only
 * a number gets the description looked up here; a caller with more to say passes its own text and
 * origin. Both routes end in the same constructor, which prepares the bytes that what() later
 * returns.
 */
#include "platform/errors/errore.h"

namespace platform {

QString descrizioneErrore(long numero) {
  // Each case needs a distinct number, since two constants with the same value would not compile.
  // A number without a case, such as 1000, gets the general text at the end, so the description is
  // never empty.
  switch (numero) {
    case codici::ArgomentoNonValido: return QStringLiteral("Chiamata di routine o argomento non validi");
    case codici::Overflow: return QStringLiteral("Overflow");
    case codici::IndiceFuoriIntervallo: return QStringLiteral("Indice non compreso nell'intervallo");
    case codici::TipoNonCorrispondente: return QStringLiteral("Tipo non corrispondente");
    case codici::NomeFileErrato: return QStringLiteral("Nome o numero di file non valido");
    case codici::FileNonTrovato: return QStringLiteral("Impossibile trovare il file");
    case codici::FileGiaAperto: return QStringLiteral("File già aperto");
    case codici::DiscoPieno: return QStringLiteral("Disco pieno");
    case codici::PermessoNegato: return QStringLiteral("Autorizzazione negata");
    case codici::ErroreAccessoPercorso: return QStringLiteral("Errore di accesso al percorso/file");
    case codici::PercorsoNonTrovato: return QStringLiteral("Impossibile trovare il percorso");
    case codici::UsoNonValidoNull: return QStringLiteral("Utilizzo non valido di Null");
    case codici::FormatoFileNonValido: return QStringLiteral("Formato di file non valido");
    case codici::ElementoMatriceControlliInesistente:
      return QStringLiteral("L'elemento della matrice di controlli non esiste");
    case codici::ValoreProprietaNonValido: return QStringLiteral("Valore di proprietà non valido");
    case codici::IndiceProprietaNonValido:
      return QStringLiteral("Indice della matrice di proprietà non valido");
    case codici::ErroreStampante: return QStringLiteral("Errore della stampante");
    case codici::StampanteNonDisponibile: return QStringLiteral("La stampante non è disponibile");
    case codici::NessunRecordCorrente:
      // Adjacent literals are joined into one string, so each piece but the last must end with its
      // own space.
      return QStringLiteral(
          "BOF o EOF è True oppure il record corrente è stato eliminato. "
          "L'operazione richiesta richiede un record corrente.");
    case codici::ElementoNonTrovato:
      return QStringLiteral(
          "Impossibile trovare l'elemento nell'insieme corrispondente al nome o al numero "
          "ordinale richiesto.");
    case codici::OperazioneNonConsentita:
      return QStringLiteral("Operazione non consentita in questo contesto.");
    case codici::OggettoNonAperto: return QStringLiteral("Operazione non consentita se l'oggetto è chiuso.");
    case codici::OggettoChiuso:
      return QStringLiteral(
          "Impossibile utilizzare la connessione per eseguire l'operazione. La connessione è "
          "chiusa o non è valida in questo contesto.");
    case codici::ErroreGenerico: return QStringLiteral("Errore non specificato");
    case codici::ErroriNelComando: return QStringLiteral("Errore di sintassi o di accesso nel comando");
    case codici::ErroriPiuPassaggi: return QStringLiteral("Errori nell'operazione OLE DB a più passaggi.");
    case codici::RigaNonTrovata:
      return QStringLiteral(
          "Impossibile trovare la riga da aggiornare. Alcuni valori potrebbero essere stati "
          "modificati dall'ultima lettura.");
    case codici::VincoloViolato: return QStringLiteral("Violazione di un vincolo di integrità dei dati");
    default: return QStringLiteral("Errore definito dall'applicazione o dall'oggetto");
  }
}

// Delegates to the full constructor, so the text for what() is composed in one place. The origin
// stays empty.
Errore::Errore(long numero) : Errore(numero, descrizioneErrore(numero)) {}

// The strings are taken by value and moved into the members, so a temporary passed in need not be
// copied.
Errore::Errore(long numero, QString descrizione, QString origine)
    : numero_(numero), descrizione_(std::move(descrizione)), origine_(std::move(origine)) {
  // Reads descrizione_ and not the parameter, which has already been moved from. Number 6 gives
  // "6-Overflow"; the origin is left out. Building the bytes now means that what(), which is
  // noexcept, only returns a pointer; that pointer is good as long as this object lives and is not
  // assigned to.
  utf8_ = (QString::number(numero_) + QLatin1Char('-') + descrizione_).toUtf8();
}

}  // namespace platform
