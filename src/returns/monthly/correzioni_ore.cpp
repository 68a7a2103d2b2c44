/*
 * Runs one parameterised UPDATE for each correction inside a single transaction, then reports the
 * outcome in a message box. The transaction scope lives only in the try block, so it has ended
 * before either message opens and no waiting dialog holds it.
 */
#include "returns/monthly/correzioni_ore.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "shell/messaggi.h"

namespace returns::monthly {

bool Applica_Correzioni_Ore_Inps(platform::Ambiente& ambiente, const QList<Correzione_Ore_Inps>& correzioni,
                                 const QString& Titolo) {
  try {
    platform::db::TransactionScope scope(ambiente.connessione());
    // Entries past the limit are left out without a message. An empty list commits an empty
    // transaction and still ends with the success message.
    for (qsizetype i = 0; i < correzioni.size() && i < Massimo_Correzioni_Ore_Inps; ++i) {
      const Correzione_Ore_Inps& c = correzioni[i];
      ambiente.connessione().execute(
          QStringLiteral("UPDATE tb_sti_rst_mas SET fdc_rst_ore_inps = ? WHERE fs_rst_dip_id = ? AND fs_rst_anno = ? "
                         "AND fs_rst_mese = ? AND fs_rst_istl_id = ? AND fs_rst_strl_id = ?"),
          {c.Ore, c.Dipendente, c.Anno, c.Mese, c.Istituto, c.Struttura});
    }
    // Kept inside the try, so that a commit that fails is also told and returns false; the success
    // message is reached only past this line.
    scope.commit();
  } catch (const platform::Errore& e) {
    ambiente.host().messageBox(QStringLiteral("Si è verificato il seguente errore nella Sub ") +
                                   QStringLiteral("Tasto_CmdOk") + QStringLiteral(" :") + shell::ACapo +
                                   shell::Str(e.numero()) + QStringLiteral("-") + e.descrizione(),
                               platform::mb::Critical);
    return false;
  }
  ambiente.host().messageBox(QStringLiteral("Eseguite le Correzione alle ore Inps. Ripetere l'elaborazione per "
                                            "acquisire le variazioni sulla denuncia UniEmens"),
                             platform::mb::Information, Titolo);
  return true;
}

}  // namespace returns::monthly
