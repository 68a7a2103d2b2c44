// What the account change on liquidation rows gives the rest of the window: the load's defaults
// (months, year, pay structures) and the description of a budget account.

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/text/italian.h"
#include "shell/globali.h"
#include "shell/messaggi.h"
#include "tools/sql_commands/qvcmdsql.h"

namespace tools::sql_commands {

void QVCMDSQL::Leggi_Mesi() {
  try {
    Mesi = QStringList{QStringLiteral("GENNAIO"),   QStringLiteral("FEBBRAIO"), QStringLiteral("MARZO"),
                       QStringLiteral("APRILE"),    QStringLiteral("MAGGIO"),   QStringLiteral("GIUGNO"),
                       QStringLiteral("LUGLIO"),    QStringLiteral("AGOSTO"),   QStringLiteral("SETTEMBRE"),
                       QStringLiteral("OTTOBRE"),   QStringLiteral("NOVEMBRE"), QStringLiteral("DICEMBRE")};
    const QString oggi = platform::text::formatDate(ambiente_.oggi());
    const QString anno = shell::globali(ambiente_).Anno_Selezionato;
    Anno_Sel = anno.isEmpty() ? oggi.mid(6, 4) : anno;
    Anno_Rev.setText(Anno_Sel);
    const int mese = oggi.mid(3, 2).toInt();
    Mese_Scelto = mese - 2 < 0 ? 0 : mese - 2;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Mesi"), e);
  }
}

void QVCMDSQL::Leggi_Strutture_Retributive() {
  Strutture.clear();
  Struttura_Scelta = -1;
  try {
    auto rs = ambiente_.connessione().query(
        QStringLiteral("SELECT fs_strl_id, fs_strl_des FROM tb_sti_stru_liq ORDER BY fs_strl_id"));
    if (rs.eof()) return;
    Strutture << QString();
    for (; !rs.eof(); rs.moveNext())
      Strutture << rs.text(QStringLiteral("fs_strl_id")) + QStringLiteral(" - ") + rs.text(QStringLiteral("fs_strl_des"));
    Struttura_Scelta = 1;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Strutture_Retributive"), e);
  }
}

void QVCMDSQL::Leggi_Id_Conto(const QString& anno, int aggr, int voce, int svoce, const QString& tipo,
                              QString& testo) {
  try {
    const QString sql = QStringLiteral(
        "SELECT fs_pcon_desc FROM tb_cnt_pcon WHERE fs_pcon_anno = ? AND fs_pcon_sc = ? AND fs_pcon_eu = ? AND "
        "fi_pcon_aggr = ? AND fi_pcon_voce = ? AND fi_pcon_svoce = ?");
    const QString scuola = shell::globali(ambiente_).Scuola_Selezionata;
    auto rs = ambiente_.connessione().query(sql, {anno, scuola, tipo, aggr, voce, 0});
    if (rs.eof()) return;
    testo = rs.text(QStringLiteral("fs_pcon_desc")).trimmed() + QLatin1Char('-');
    if (svoce == 0) return;
    auto sotto = ambiente_.connessione().query(sql, {anno, scuola, tipo, aggr, voce, svoce});
    if (sotto.eof()) return;
    testo = testo + QLatin1Char('-') + sotto.text(QStringLiteral("fs_pcon_desc"));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Conto"), e);
  }
}

}  // namespace tools::sql_commands
