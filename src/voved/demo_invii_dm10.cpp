// The cases of the DM10/M listing in the month before the demo's day, under a pay structure of their
// own: three part-time employees, each paid for 30 days at 18 of 36 weekly hours (78 INPS hours),
// whose payroll holds 78 INPS hours (right), 75 (wrong by more than 2) and 0; a pay summary without
// the INPS withholding; one whose INPS withholding amounts are all 0. From a stream of its own.

#include "voved/demo.h"
#include "voved/demo_aree.h"

#include "platform/db/connessione.h"

#include <QDate>

#include <cmath>

namespace voved::demo {

void generaDenunceDm10(Contesto& c) {
  if (!c.opzioni.denunceMensili || !c.opzioni.denunceDm10) return;
  Casuale x = c.flusso(413);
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

  const QString struttura = QString::fromLatin1(kDemoStrutturaDm10);
  c.inserisci(QStringLiteral("tb_sti_stru_liq"),
              {{QStringLiteral("fs_strl_id"), struttura},
               {QStringLiteral("fs_strl_des"), QStringLiteral("INTEGRAZIONE PART-TIME")}});

  // Five permanent members of the staff, from the end of the list (the accessory pay takes its own
  // from the start).
  QList<Dipendente> scelti;
  for (qsizetype i = c.personale.size() - 1; i >= 0 && scelti.size() < 5; --i) {
    const Dipendente& d = c.personale.at(i);
    if (d.diRuolo && !d.estraneo) scelti.append(d);
  }
  int periodo = 0;
  {
    platform::db::Recordset rs = c.connessione.query(QStringLiteral("SELECT MAX(fs_rtpe_per_id) FROM tb_sti_rst_per"));
    if (!rs.eof()) periodo = rs.value(0).toInt();
  }
  // INPS hours of the payroll; the last two rows are the withholding cases.
  static const double ore[] = {78, 75, 0, 78, 78};
  for (qsizetype k = 0; k < scelti.size(); ++k) {
    const Dipendente& d = scelti.at(k);
    const double lordo = centesimi(700.0 + x.intero(0, 40000) / 100.0);
    riepilogoMensile(c, x, d, mese.year(), mese.month(), scuola, struttura, lordo);
    c.connessione.execute(
        QStringLiteral("UPDATE tb_sti_rst_mas SET fi_rst_g_inps = 26, fi_rst_s_inps = 4, fdc_rst_ore_inps = ? "
                       "WHERE fs_rst_dip_id = ? AND fs_rst_anno = ? AND fs_rst_mese = ? AND fs_rst_istl_id = ? "
                       "AND fs_rst_strl_id = ?"),
        {ore[k], d.id, anno, meseTesto, scuola, struttura});
    // The pension withholding always; the INPS one but for the fourth, all zeros for the fifth.
    QList<std::pair<const char*, std::pair<double, double>>> ritenute = {{"0001", {8.80, 24.20}}};
    if (k != 3) ritenute.append({"0002", {k == 4 ? 0.0 : 9.19, k == 4 ? 0.0 : 24.20}});
    for (const auto& [ritenuta, aliquote] : ritenute)
      ritenutaRiepilogo(c, {d.id, anno, meseTesto, scuola, struttura}, QString::fromLatin1(ritenuta),
                        k == 4 && QLatin1String(ritenuta) == QLatin1String("0002") ? 0.0 : lordo,
                        aliquote.first, aliquote.second, centesimi(lordo * aliquote.first / 100.0),
                        centesimi(lordo * aliquote.second / 100.0));
    // The part-time period: 30 days at 18 of 36 weekly hours.
    c.inserisci(QStringLiteral("tb_sti_rst_per"), {{QStringLiteral("fs_rtpe_per_id"), ++periodo},
                                                   {QStringLiteral("fs_rtpe_dip_id"), d.id},
                                                   {QStringLiteral("fs_rtpe_anno"), anno},
                                                   {QStringLiteral("fs_rtpe_mese"), meseTesto},
                                                   {QStringLiteral("fs_rtpe_ist_liq"), scuola},
                                                   {QStringLiteral("fs_rtpe_strl_id"), struttura},
                                                   {QStringLiteral("fi_rtpe_gg"), 30},
                                                   {QStringLiteral("fdc_rtpe_ore"), 18.0},
                                                   {QStringLiteral("fdc_rtpe_su_ore"), 36.0},
                                                   {QStringLiteral("fs_rtpe_cat"), QStringLiteral("N")},
                                                   {QStringLiteral("fs_rtpe_ass_id"), QStringLiteral("9999")},
                                                   {QStringLiteral("fs_rtpe_nota"), QStringLiteral("PART-TIME")},
                                                   {QStringLiteral("fs_rtpe_sc_id"), scuola}});
  }
}

}  // namespace voved::demo
