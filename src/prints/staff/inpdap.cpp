/*
 * Translates a host absence type into its TFR code with one parameterised query, handing the
 * result back through the Codice argument.
 */
#include "prints/staff/inpdap.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "prints/staff/qvdistdi.h"
#include "shell/messaggi.h"

namespace prints::staff {

void Leggi_Assenza_Inpdap(QVDISTDI& form, const QString& Tipo, QString& Codice) {
  platform::db::Recordset codici;
  try {
    codici = form.ambiente().connessione().query(
        QStringLiteral("SELECT fs_tass_id_tfr FROM tb_sti_tfr_ass WHERE fs_tass_id_wa = ?"), {Tipo});
    if (codici.eof()) {
      // A type the table does not know goes out under the generic code.
      Codice = QStringLiteral("13");
    } else {
      // A row without a code is an error, unlike a missing row: it is thrown here and ends in the
      // handler below, which empties the code.
      if (codici.isNull(QStringLiteral("fs_tass_id_tfr")))
        throw platform::Errore(platform::codici::UsoNonValidoNull);
      Codice = codici.text(QStringLiteral("fs_tass_id_tfr"));
    }
  } catch (const std::exception& e) {
    Codice.clear();
    shell::Mostra_Errore_Sub(form.ambiente(), QStringLiteral("Leggi_Assenza_Inpdap"), e);
  }
  // Reached after success and failure alike; the recordset is not open if the query itself threw.
  if (codici.isOpen()) codici.close();
}

}  // namespace prints::staff
