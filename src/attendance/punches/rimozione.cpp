/*
 * Two DELETE statements are built side by side, one for the punches and one for the notes, each
 * with its own list of bound values, and both run under one transaction scope. The commit comes
 * after the second, so an exception from either skips it.
 */
#include "attendance/punches/rimozione.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "shell/messaggi.h"

#include <QDate>

namespace attendance::gestione {

bool Rimozione_Scritture(platform::Ambiente& ambiente, const QString& dipendente, const QString& dt_in_r,
                         const QString& dt_fi_r, const QString& tipo) {
  platform::db::Connessione& db = ambiente.connessione();
  const QDate inizio = QDate::fromString(dt_in_r, QStringLiteral("yyyyMMdd"));
  const QDate fine = QDate::fromString(dt_fi_r, QStringLiteral("yyyyMMdd"));
  try {
    platform::db::TransactionScope transazione(db);
    QString timbrature = QStringLiteral(
        "DELETE FROM tb_peo_bdgdef WHERE fs_bdgdef_dip = ? AND fd_bdgdef_day >= ? AND fd_bdgdef_day <= ?");
    QVariantList valori{dipendente, inizio, fine};
    QString note = QStringLiteral(
        "DELETE FROM tb_peo_note_brondal WHERE fs_ora_dip_id = ? AND fs_ora_data >= ? AND fs_ora_data <= ?");
    // The note day is bound as yyyy-MM-dd text, whose alphabetical order is also date order; the
    // punches take the QDate itself.
    QVariantList valoriNote{dipendente, inizio.toString(QStringLiteral("yyyy-MM-dd")),
                            fine.toString(QStringLiteral("yyyy-MM-dd"))};
    if (!tipo.isEmpty()) {
      timbrature += QStringLiteral(" AND fs_bdgdef_eu LIKE ?");
      // Punch kinds match by prefix, so "2" also takes any longer code beginning with 2, while the
      // notes need the exact kind.
      valori << tipo + QLatin1Char('%');
      note += QStringLiteral(" AND fs_ora_flg2 = ?");
      valoriNote << tipo;
    }
    db.execute(timbrature, valori);
    db.execute(note, valoriNote);
    transazione.commit();
    return true;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Rimozione_Scritture"), e);
    return false;
  }
}

}  // namespace attendance::gestione
