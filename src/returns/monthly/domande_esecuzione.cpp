/*
 * Puts the questions of a run to the operator as Yes/No boxes and gives each answer back as a
 * bool. The boxes all pass through one helper, so the wording and the conditions for asking are
 * what differ between the functions. The confirmations change nothing themselves and leave the
 * caller to act on the answer; the offer to correct the INPS hours also starts the corrections
 * once accepted. No answer is kept here between calls.
 */
#include "returns/monthly/domande_esecuzione.h"

#include "platform/ambiente/ambiente.h"
#include "platform/forms/host.h"
#include "returns/monthly/correzioni_ore.h"
#include "returns/monthly/qvstdm10.h"
#include "shell/messaggi.h"

namespace returns::monthly {

namespace {

const QString Attenzione = QStringLiteral("Attenzione");

// Any result other than Yes counts as a refusal.
bool Si(platform::Ambiente& ambiente, const QString& testo, const QString& titolo) {
  return ambiente.host().messageBox(testo, platform::mb::YesNo, titolo) == platform::mb::Yes;
}

}  // namespace

QString Testo_Aggiorna_Cud(int Tipo_Rilevazione, const QString& Anno_Sel, bool Da_Log) {
  QString t = QStringLiteral("Attenzione,") + shell::ACapo +
              QStringLiteral("La scelta <Aggiorna CUD> consente di aggiornare la <PARTE C> ");
  // Both EMENS jobs share the INPS text, where Da_Log has no effect; every other job value falls
  // to the INPDAP text.
  if (Tipo_Rilevazione == Lavoro_Emens || Tipo_Rilevazione == Lavoro_UniEmens) {
    t += QStringLiteral("<DATI PREVIDENZIALI E ASSISTENZIALI INPS") + shell::ACapo +
         QStringLiteral("- SEZIONE 1 e SEZIONE 2> dell'anno ") + Anno_Sel + QStringLiteral(".");
  } else {
    // Both alternatives end in "anno " and the year added after the parentheses completes either
    // one. With year "2010" the text reads "dell'anno 2010. L'aggiornamento ... anno 2010".
    // Without the parentheses the whole concatenation would become the condition of the ?:
    // operator.
    t += QStringLiteral("<DATI PREVIDENZIALI E ASSISTENZIALI INPDAP>") + shell::ACapo + QStringLiteral("dell'anno ") +
         Anno_Sel + QStringLiteral(". ") +
         (Da_Log ? QStringLiteral("L'aggiornamento verrà eseguito dalla lettura delle DMA eseguite nell'anno ")
                 : QStringLiteral(
                       "L'aggiornamento verrà eseguito dalla lettura del registro degli Stipendi di Voved dell'anno ")) +
         Anno_Sel;
  }
  return t + shell::ACapo + QStringLiteral("Confermi ?");
}

bool Conferma_Aggiorna_Cud(platform::Ambiente& ambiente, int Tipo_Rilevazione, const QString& Anno_Sel, bool Da_Log) {
  return Si(ambiente, Testo_Aggiorna_Cud(Tipo_Rilevazione, Anno_Sel, Da_Log), Attenzione);
}

bool Conferma_Servizi_Utente(platform::Ambiente& ambiente, int Tipo_Rilevazione) {
  // True without a box, so the caller cannot tell this case from a Yes.
  if (Tipo_Rilevazione == Lavoro_DM10) return true;
  return Si(ambiente,
            QStringLiteral("Attenzione,") + shell::ACapo +
                QStringLiteral("La scelta <Servizi da Utente> consente di esaminare anche i servizi caricati in "
                               "<Gestione TFR> dall'utente,") +
                shell::ACapo +
                QStringLiteral("diversi da quelli generati in automatico dalle retribuzioni.") + shell::ACapo +
                QStringLiteral("E' compito dell'operatore verificare che questi coincidano con i periodi "
                               "effettivamente liquidati.") +
                shell::ACapo + QStringLiteral("Confermi ?"),
            Attenzione);
}

bool Conferma_Elimina_Denuncia(platform::Ambiente& ambiente) {
  return Si(ambiente,
            QStringLiteral("La selezione <ELIMINA DENUNCIA> identifica la richiesta di eliminazione di una denuncia "
                           "precedentemente inviata, nell'ambito dello stesso mese di trasmissione.") +
                QStringLiteral(" Confermi ?"),
            Attenzione);
}

bool Offri_Correzioni_Ore_Inps(platform::Ambiente& ambiente, const QList<Correzione_Ore_Inps>& correzioni,
                               const QString& Titolo) {
  // False stands both for an empty list, where no box appears, and for a refusal below.
  if (correzioni.isEmpty()) return false;
  if (!Si(ambiente,
          QStringLiteral("Ci sono degli errori nelle Ore Inps calcolate(Vedi Colonna Ore Ri). Vuoi correggere le "
                         "scritture sul registro degli stipendi?"),
          QStringLiteral("Attenzione!")))
    return false;
  // The whole list is handed over in one call, before the caller learns that the run ends.
  Applica_Correzioni_Ore_Inps(ambiente, correzioni, Titolo);
  return true;
}

}  // namespace returns::monthly
