/*
 * Turns the year's parameters and the window's choices into either a refusal to show or permission
 * to go on. The Controlla_ functions return an empty optional when the run may continue; otherwise
 * they return the text, icon, title and focus of the first check that failed, and show nothing
 * themselves. Verifica_Esistenza_Path_Archivi differs: it creates the output folder, shows its own
 * message and answers with a number. The last functions check nothing and only map the chosen job
 * to a file name, to its passes and to a denuncia type.
 */
#include "returns/monthly/controlli_esecuzione.h"

#include "platform/ambiente/ambiente.h"
#include "platform/forms/host.h"
#include "returns/letture_invii.h"
#include "returns/monthly/qualifiche_inpdap.h"
#include "returns/monthly/scelte_elenco.h"
#include "shell/numeri.h"

#include <QDir>

namespace returns::monthly {

namespace {

// Tests the number read from the code and not its emptiness, so a code of zeros is refused like a
// blank one.
bool manca(const QString& codice) {
  return shell::Valore_Iniziale(codice) == 0;
}

// Most parameter checks send the focus to the same control, hence the default; the INPDAP check
// passes its own.
Rifiuto_Esecuzione critico(const QString& testo, const char* focus = "Altre_Sel4") {
  return {testo, platform::mb::Critical, Titolo_Applicazione, QString::fromLatin1(focus)};
}

// `selettore` picks the datum: here 2 is the fiscal code, 5 the telephone and 8 the C.A.P. The
// result starts empty, so a read that leaves it untouched looks like a blank value and is refused
// by the caller.
QString istituto(platform::Ambiente& ambiente, const QString& codice, int selettore) {
  QString d;
  Leggi_Id_Scuola_Istituto(ambiente, codice, d, selettore);
  return d.trimmed();
}

// The reader can answer with the text "ERRORE" in place of a fiscal code. It becomes an empty
// string, which then fails the caller's test for 16 characters.
QString cfDipendente(platform::Ambiente& ambiente, const QString& codice) {
  QString id = codice;
  QString d;
  Leggi_Id_Dipendente(ambiente, id, d, 1);
  return d == QLatin1String("ERRORE") ? QString() : d.trimmed();
}

}  // namespace

// Only as many characters of the end as the start has are compared, so a longer surname with the
// same beginning is accepted: "ROSSI" to "ROSSINI" compares "ROSSI" with "ROSSI" and passes.
// "ROSSI" to "RO" compares "RO" with "ROSSI" and is refused, because the shorter text sorts first.
std::optional<Rifiuto_Esecuzione> Controlla_Cognomi(const QString& Cod_In, QString& Cod_Fi, const QString& Titolo) {
  // The caller's variable changes here, so a start given alone selects just the surnames from it
  // to itself.
  if (Cod_Fi.isEmpty() && !Cod_In.isEmpty()) Cod_Fi = Cod_In;
  // After the line above, both are empty only when no limit was given. An empty start with an end
  // also passes, since it compares two empty strings.
  if ((Cod_In + Cod_Fi).isEmpty()) return std::nullopt;
  if (Cod_Fi.left(Cod_In.size()) < Cod_In)
    return Rifiuto_Esecuzione{QStringLiteral("Il Cognome Finale deve essere maggiore del Cognome Iniziale"),
                              platform::mb::Information, Titolo, QStringLiteral("Cod_In")};
  return std::nullopt;
}

// Looks only at the text of the parameter; whether the folder can exist on disk is settled by
// Verifica_Esistenza_Path_Archivi.
std::optional<Rifiuto_Esecuzione> Controlla_Cartella_Uscita(const Variabili_Anno& v, const QString& Titolo) {
  if (!v.Codici_Generali[4].trimmed().isEmpty()) return std::nullopt;
  return Rifiuto_Esecuzione{QStringLiteral("Il percorso indicato in parametri <PATH FILE GENERATI> non è corretto o "
                                           "non esiste. Impossibile continuare."),
                            platform::mb::Information, Titolo, QStringLiteral("Altre_Sel4")};
}

// The order matters: the first failure ends the checks, and later reads use codes already tested.
// The institute's code, for instance, is checked before it is used to read the fiscal code,
// C.A.P., telephone and INPDAP code.
std::optional<Rifiuto_Esecuzione> Controlla_Parametri(platform::Ambiente& ambiente, const Variabili_Anno& v,
                                                      const QString& Codice_Ateco, int Tipo_Rilevazione,
                                                      const QString& Titolo) {
  const QString& ist = v.Codici_Generali[0];
  if (manca(ist))
    return critico(QStringLiteral(
        "Attenzione, non esiste il codice dell'ambiente di Lavoro Principale. Impossibile Continuare."));
  // Only the length is tested, 11 characters after trimming; the control character is not
  // verified.
  const QString cf = istituto(ambiente, ist, 2);
  if (cf.isEmpty() || cf.size() != 11)
    return critico(QStringLiteral("Attenzione, non esiste il codice fiscale sull'ambiente di Lavoro <") + ist +
                   QStringLiteral(">. Impossibile Continuare."));
  if (istituto(ambiente, ist, 8).isEmpty())
    return critico(QStringLiteral("Attenzione, non esiste il C.A.P. del Comune sull'ambiente di Lavoro <") + ist +
                   QStringLiteral(">. Impossibile Continuare."));
  if (istituto(ambiente, ist, 5).isEmpty())
    return critico(QStringLiteral("Attenzione, non esiste il Telefono sull'ambiente di Lavoro <") + ist +
                   QStringLiteral(">. Impossibile Continuare."));
  if (Codice_Ateco.trimmed().isEmpty() || manca(Codice_Ateco))
    return critico(QStringLiteral("Attenzione, non esiste il codice Ateco in Parametri. Impossibile Continuare."));
  const QString& capo = v.Codici_Generali[1];
  if (manca(capo))
    return critico(
        QStringLiteral("Attenzione, non esiste il codice del Capo di Istituto in Parametri. Impossibile Continuare."));
  // A person's fiscal code has 16 characters; an empty result, from a failed read or a blank
  // field, is refused by the same size test.
  const QString cfCapo = cfDipendente(ambiente, capo);
  if (cfCapo.size() != 16)
    return critico(QStringLiteral("Attenzione, non esiste il codice fiscale del Rappresentante Firmatario che "
                                  "sottoscrive le Denunce <") +
                   capo + QStringLiteral(">. Impossibile Continuare."));
  const QString& mittente = v.Codici_Generali[3];
  if (manca(mittente))
    return critico(QStringLiteral("Attenzione, non esiste il codice del del Soggetto Abilitato alla trasmissione "
                                  "delle denunce UniEmensInd in Parametri. Impossibile Continuare."));
  const QString cfMittente = cfDipendente(ambiente, mittente);
  if (cfMittente.size() != 16)
    return critico(QStringLiteral("Attenzione, non esiste il codice fiscale del Soggetto Abilitato alla trasmissione "
                                  "è errato <") +
                   mittente + QStringLiteral(">. Impossibile Continuare."));
  if (manca(v.Codici_Generali[2]))
    return critico(
        QStringLiteral("Attenzione, non esiste il codice della ritenuta INPS in Parametri. Impossibile Continuare."));
  QString inpdap;
  Leggi_Parametri_Stipendi(ambiente, ist, inpdap, 2);
  // A blank or non-numeric code reads "00000": refused as well.
  if (inpdap.trimmed().size() < 5 || manca(inpdap))
    return critico(QStringLiteral("Attenzione, il codice Inpdap non esiste o è errato.(da Area Retribuzioni di Voved, "
                                  "Menu File, Tabelle, Parametri di istituto). Impossibile Continuare."),
                   "CmdExit");
  // Only the pure DMA job skips the INPS position. "UniEMens-Dma2" needs it because one of its
  // passes is UniEmens.
  if (Tipo_Rilevazione != Rilevazione_Dma1) {
    if (manca(v.Posizioni_Inps[0][0]))
      return Rifiuto_Esecuzione{QStringLiteral("La matricola Inps è mancante o è errata. Impossibile proseguire"),
                                platform::mb::Information, Titolo, QStringLiteral("Tp_st(1)")};
    if (manca(v.Posizioni_Inps[0][1]))
      return Rifiuto_Esecuzione{
          QStringLiteral("Il codice della sede competente Inps è mancante o è errato. Impossibile proseguire"),
          platform::mb::Information, Titolo, QStringLiteral("Altre_Sel4")};
  }
  return std::nullopt;
}

// mkpath also succeeds when the folder is already there, so repeated runs pass. A blank path is
// stopped first and never reaches mkpath.
int Verifica_Esistenza_Path_Archivi(platform::Ambiente& ambiente, const QString& Path_Files, int Tipo_Rilevazione,
                                    const QString& Titolo, const std::function<int()>& Resto_DMA) {
  const QString cartella = ambiente.percorsi().toNative(Path_Files);
  if (cartella.trimmed().isEmpty() || !QDir().mkpath(cartella)) {
    ambiente.host().messageBox(QStringLiteral("Il percorso indicato in parametri <PATH FILE GENERATI> non è corretto o "
                                              "non esiste. Impossibile continuare."),
                               platform::mb::Information, Titolo);
    return 1;
  }
  if (Tipo_Rilevazione != Rilevazione_Dma1 && Tipo_Rilevazione != Rilevazione_UniEmens_Dma2) return 0;
  // An empty std::function would throw if called, so without a DMA step the result is 0.
  return Resto_DMA ? Resto_DMA() : 0;
}

std::optional<Rifiuto_Esecuzione> Controlla_Cf_Brondal(const QString& Cf_Brondal, int Tipo_Rilevazione) {
  if (Tipo_Rilevazione != Rilevazione_Emens && Tipo_Rilevazione != Rilevazione_UniEmens_Dma2 &&
      Tipo_Rilevazione != Rilevazione_UniEmens)
    return std::nullopt;
  // 11 characters fit a company's code and 16 a person's; the content is not examined.
  const qsizetype n = Cf_Brondal.trimmed().size();
  if (n == 11 || n == 16) return std::nullopt;
  return critico(QStringLiteral("Attenzione, non esiste il codice fiscale del produttore del software (Cf_Brondal in "
                                "AMBIENTE di BrondalReport.ini). Impossibile Continuare."));
}

// `UniEmens_Ind` counts only in the default branch, which serves UniEmens and any job number
// without a case of its own.
QString Nome_File_Elenco(int Tipo_Rilevazione, bool UniEmens_Ind) {
  switch (Tipo_Rilevazione) {
    case Rilevazione_DM10: return QStringLiteral("Stampa_DM10_INPS.txt");
    case Rilevazione_Emens: return QStringLiteral("Stampa_Emens_INPS.txt");
    case Rilevazione_Dma1: return QStringLiteral("Stampa_DMA_INPDAP.txt");
    case Rilevazione_UniEmens_Dma2: return QStringLiteral("Stampa_UniEmensInd_DmaInpdap.txt");
    default: return UniEmens_Ind ? QStringLiteral("Stampa_UniEMensInd.txt") : QStringLiteral("Stampa_UniEMens.txt");
  }
}

// The DMA pass keeps number 2 even when it runs alone for earlier periods, which tells it from a
// plain DMA run, numbered 0. In the double run UniEmens comes first in the list.
QList<Passata> Passate_Esecuzione(int Tipo_Rilevazione, bool Dma_Pregresse) {
  if (Tipo_Rilevazione != Rilevazione_UniEmens_Dma2) return {{Tipo_Rilevazione, 0, QStringLiteral("?")}};
  const Passata dma{Rilevazione_Dma1, 2, QStringLiteral("DMA ?")};
  if (Dma_Pregresse) return {dma};
  return {{Rilevazione_UniEmens, 1, QStringLiteral("UniemensInd ?")}, dma};
}

// An index outside 0-2, such as the -1 of an empty selection, keeps the current value.
QString Tipo_Denuncia_Scelto(int indice, const QString& attuale) {
  switch (indice) {
    case 0: return QStringLiteral("CP");
    case 1: return QStringLiteral("FP");
    case 2: return QStringLiteral("FC");
    default: return attuale;
  }
}

}  // namespace returns::monthly
