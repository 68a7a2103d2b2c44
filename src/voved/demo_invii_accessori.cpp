// The accessory pay of the month before the demo's day, as the monthly returns meet it: pay
// summaries under the structure of accessory pay without INPS days, weeks or hours, with their INPS
// withholding and its liquidation. Most of it is liquidated under a code of accessory pay; some
// under a code that the returns count as ordinary pay; one employee is paid nothing else that
// month. From a stream of its own.

#include "voved/demo.h"
#include "voved/demo_aree.h"

#include "platform/db/connessione.h"

#include <QDate>

#include <cmath>

namespace voved::demo {

void generaCompetenzeAccessorie(Contesto& c) {
  if (!c.opzioni.denunceMensili || !c.opzioni.competenzeAccessorie) return;
  Casuale x = c.flusso(420);
  const QDate mese = meseDenunce(c.opzioni);
  const QString anno = QString::number(mese.year());
  const QString meseTesto = QStringLiteral("%1").arg(mese.month(), 2, 10, QLatin1Char('0'));

  QString scuola;
  {
    platform::db::Recordset rs = c.connessione.query(
        QStringLiteral("SELECT fs_user_cod_mec FROM tb_usr_user ORDER BY fs_user_id"));
    if (!rs.eof()) scuola = rs.text(QStringLiteral("fs_user_cod_mec"));
  }
  if (scuola.isEmpty()) return;

  // The liquidation of accessory pay; the arrears ("0005") are among the codes of ordinary pay.
  const QString accessoria = QString::fromLatin1(kDemoLiquidazioneAccessoria);
  c.inserisci(QStringLiteral("tb_sti_liq"), {{QStringLiteral("fs_liq_id"), accessoria},
                                             {QStringLiteral("fs_liq_des"), QStringLiteral("COMPENSI ACCESSORI")}});

  // Permanent staff: three whom the payroll pays every month (every fifth employee it does not
  // pay), and one of those it does not, paid only the accessory pay.
  QList<std::pair<Dipendente, QString>> scelti;  // the employee and his liquidation
  int pagati = 0;
  bool soloAccessoria = false;
  for (qsizetype i = 0; i < c.personale.size(); ++i) {
    const Dipendente& d = c.personale.at(i);
    if (!d.diRuolo || d.estraneo) continue;
    if (i % 5 == 4) {
      if (soloAccessoria) continue;
      soloAccessoria = true;
      scelti.append({d, accessoria});
    } else {
      if (pagati >= 3) continue;
      scelti.append({d, pagati == 2 ? QStringLiteral("0005") : accessoria});
      ++pagati;
    }
    if (pagati >= 3 && soloAccessoria) break;
  }

  int voce = 0;
  {
    platform::db::Recordset rs = c.connessione.query(QStringLiteral("SELECT MAX(fi_rpvo_id) FROM tb_sti_rsp_voci"));
    if (!rs.eof()) voce = rs.value(0).toInt();
  }
  const QString struttura = QStringLiteral("4");
  for (const auto& [d, liquidazione] : scelti) {
    const double lordo = centesimi(150.0 + x.intero(0, 45000) / 100.0);
    riepilogoMensile(c, x, d, mese.year(), mese.month(), scuola, struttura, lordo);
    // Accessory pay counts no INPS days, weeks or hours.
    c.connessione.execute(
        QStringLiteral("UPDATE tb_sti_rst_mas SET fi_rst_g_det = 0, fi_rst_g_inps = 0, fi_rst_s_inps = 0, "
                       "fdc_rst_ore_inps = 0 WHERE fs_rst_dip_id = ? AND fs_rst_anno = ? AND fs_rst_mese = ? "
                       "AND fs_rst_istl_id = ? AND fs_rst_strl_id = ?"),
        {d.id, anno, meseTesto, scuola, struttura});
    // The pension and INPS withholdings, the INPS one with its liquidation.
    const std::pair<const char*, std::pair<double, double>> ritenute[] = {{"0001", {8.80, 24.20}},
                                                                          {"0002", {0.0, 2.50}}};
    const Riga_Paga r{d.id, anno, meseTesto, scuola, struttura};
    for (const auto& [ritenuta, aliquote] : ritenute)
      ritenutaRiepilogo(c, r, QString::fromLatin1(ritenuta), lordo, aliquote.first, aliquote.second,
                        centesimi(lordo * aliquote.first / 100.0),
                        centesimi(lordo * aliquote.second / 100.0));
    liquidazioneInps(c, r, liquidazione);
    // The pay item: accessory pay, without days or hours.
    c.inserisci(QStringLiteral("tb_sti_rsp_voci"), {{QStringLiteral("fi_rpvo_id"), ++voce},
                                                    {QStringLiteral("fs_rpvo_dip_id"), d.id},
                                                    {QStringLiteral("fs_rpvo_anno"), anno},
                                                    {QStringLiteral("fs_rpvo_mese"), meseTesto},
                                                    {QStringLiteral("fs_rpvo_ist_liq"), scuola},
                                                    {QStringLiteral("fs_rpvo_strl_id"), struttura},
                                                    {QStringLiteral("fs_rpvo_voce_id"), QStringLiteral("0006")},
                                                    {QStringLiteral("fdc_rpvo_imp"), lordo},
                                                    {QStringLiteral("fdc_rpvo_gg_ore"), 0.0},
                                                    {QStringLiteral("fdc_rpvo_imp_rid"), 0.0}});
  }
}

}  // namespace voved::demo
