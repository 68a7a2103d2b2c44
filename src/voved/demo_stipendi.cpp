#include "voved/demo_aree.h"

#include "platform/db/connessione.h"

#include <cmath>

namespace voved::demo {

namespace {

double cent(double valore) {
  return std::round(valore * 100.0) / 100.0;
}

// One monthly pay summary of `d`.
void riepilogoMensile(Contesto& c, Casuale& x, const Dipendente& d, int anno, int mese, const QString& scuola,
                      const QString& struttura, double lordo) {
  const bool supplente = !d.diRuolo;
  const QString categoria = d.estraneo  ? QStringLiteral("N10")
                            : d.diRuolo ? QStringLiteral("R01")
                                        : (mese % 2 == 0 ? QStringLiteral("N01") : QStringLiteral("N03"));
  const double ritenute = cent(lordo * 0.0915);
  const double imponibile = cent(lordo - ritenute);
  // The three tax brackets; the third is Null for the lower pays.
  const double s = std::min(imponibile, 1250.0);
  const double xx = std::min(std::max(imponibile - 1250.0, 0.0), 1083.33);
  const double m = std::max(imponibile - s - xx, 0.0);
  const bool senzaTerza = m == 0.0 && x.probabilita(0.5);
  const double deduzioni = supplente ? 0.0 : cent(x.intero(0, 3000) / 100.0);
  const double ls = cent(s * 0.23), lx = cent(xx * 0.25), lm = cent(m * 0.35);
  const double detrazioni = cent(x.intero(5000, 16000) / 100.0);
  const double ds = std::min(detrazioni, ls);
  const double dx = std::min(detrazioni - ds, lx);
  const double dm = std::min(detrazioni - ds - dx, lm);
  const double ns = cent(ls - ds), nx = cent(lx - dx), nm = cent(lm - dm);
  const double arrotondamento = cent(x.intero(0, 99) / 100.0);
  const double altre = x.probabilita(0.3) ? cent(x.intero(1000, 9000) / 100.0) : 0.0;
  const double netto = cent(lordo - ritenute - ns - nx - nm - arrotondamento - altre);
  const bool chiuso = supplente && mese == 6 && x.probabilita(0.5);
  const QVariant nulla;
  c.inserisci(
      QStringLiteral("tb_sti_rst_mas"),
      {{"fs_rst_dip_id", d.id},
       {"fs_rst_anno", QString::number(anno)},
       {"fs_rst_mese", QStringLiteral("%1").arg(mese, 2, 10, QLatin1Char('0'))},
       {"fs_rst_istl_id", scuola},
       {"fs_rst_strl_id", struttura},
       {"fs_rst_cat", categoria},
       {"fs_rst_cod_liq", d.estraneo  ? QStringLiteral("05")
                          : d.diRuolo ? (d.docente ? QStringLiteral("01") : QStringLiteral("02"))
                                      : (mese % 2 == 0 ? QStringLiteral("03") : QStringLiteral("04"))},
       {"fs_rst_comfis", QStringLiteral("G478")},
       {"fs_rst_qual_id",
        d.docente ? QStringLiteral("K%1").arg(x.intero(4, 7)) : QStringLiteral("K%1").arg(x.intero(1, 2))},
       {"fi_rst_g_det", supplente ? x.intero(10, 30) : 30},
       {"fi_rst_g_inps", 26},
       {"fi_rst_s_inps", 4},
       {"fdc_rst_ore_inps", d.estraneo ? QVariant(double(x.intero(5, 40))) : QVariant(0.0)},
       {"fi_rst_g_alt", 0},
       {"fdc_rst_gg_fgod", double(x.intero(0, 3))},
       {"fi_rst_chiuso_rap", chiuso ? 1 : 0},
       {"fdc_rst_lordo", lordo},
       {"fdc_rst_rd_tot", ritenute},
       {"fdc_rst_il_ir_s", s},
       {"fdc_rst_il_ir_x", xx},
       {"fdc_rst_il_ir_m", senzaTerza ? nulla : QVariant(cent(m))},
       {"fdc_rst_d_ir_s", deduzioni},
       {"fdc_rst_d_ir_x", 0.0},
       {"fdc_rst_d_ir_m", senzaTerza ? nulla : QVariant(0.0)},
       {"fdc_rst_i_irp_s", cent(s - deduzioni)},
       {"fdc_rst_i_irp_x", xx},
       {"fdc_rst_i_irp_m", senzaTerza ? nulla : QVariant(cent(m))},
       {"fdc_rst_p_irp_s", 23.0},
       {"fdc_rst_p_irp_x", xx > 0 ? 25.0 : 0.0},
       {"fdc_rst_p_irp_m", senzaTerza ? nulla : QVariant(m > 0 ? 35.0 : 0.0)},
       {"fdc_rst_l_irp_s", ls},
       {"fdc_rst_l_irp_x", lx},
       {"fdc_rst_l_irp_m", senzaTerza ? nulla : QVariant(lm)},
       {"fdc_rst_n_irp_s", ns},
       {"fdc_rst_n_irp_x", nx},
       {"fdc_rst_n_irp_m", senzaTerza ? nulla : QVariant(nm)},
       {"fdc_rst_de_ts", cent(ds)},
       {"fdc_rst_de_tx", cent(dx)},
       {"fdc_rst_de_tm", senzaTerza ? nulla : QVariant(cent(dm))},
       {"fdc_rst_arr", arrotondamento},
       {"fdc_rst_netto", netto},
       {"fdc_rst_rs_tot", cent(lordo * 0.3238)},
       {"fs_rst_cat_con", d.estraneo ? QStringLiteral("02") : QStringLiteral("01")},
       {"fs_rst_note", x.probabilita(0.05) ? QVariant(QStringLiteral("CONGUAGLIO FISCALE")) : nulla}});
}

}  // namespace

void generaStipendi(Contesto& c) {
  // Pay structures.
  static const std::pair<const char*, const char*> strutture[] = {{"1", "STIPENDIO TEMPO INDETERMINATO"},
                                                                  {"2", "STIPENDIO SUPPLENTI ANNUALI"},
                                                                  {"3", "SUPPLENZE BREVI E SALTUARIE"},
                                                                  {"4", "COMPENSI ACCESSORI"},
                                                                  {"5", "ARRETRATI ANNI PRECEDENTI"}};
  for (const auto& [id, descrizione] : strutture)
    c.inserisci(QStringLiteral("tb_sti_stru_liq"),
                {{QStringLiteral("fs_strl_id"), QString::fromLatin1(id)},
                 {QStringLiteral("fs_strl_des"), QString::fromUtf8(descrizione)}});

  // The withholding catalogue: fourteen social-security withholdings, seven taxes and three others,
  // numbered 0 to 13, 15 to 21 and 25 to 27 by the payroll print.
  struct Ritenuta {
    const char* id;
    const char* tipo;
    const char* descrizione;
  };
  static const Ritenuta ritenute[] = {{"0001", "0", "FONDO PENSIONE C/TESORO"},
                                      {"0002", "0", "CONTRIBUTO INPS C/AMMINISTRAZIONE"},
                                      {"0003", "0", "IRAP"},
                                      {"0004", "0", "CONTRIBUTO DISOCCUPAZIONE"},
                                      {"0005", "0", "FONDO CREDITO"},
                                      {"0006", "0", "CONTRIBUTO MALATTIA"},
                                      {"0007", "0", "ASSEGNI FAMILIARI"},
                                      {"0008", "0", "TRATTAMENTO FINE RAPPORTO"},
                                      {"0009", "0", "CONTRIBUTO MATERNITA'"},
                                      {"0010", "0", "FONDO ESPERO"},
                                      {"0011", "0", "CONTRIBUTO AGGIUNTIVO"},
                                      {"0012", "0", "INAIL"},
                                      {"0013", "0", "RISCATTO PERIODI"},
                                      {"0014", "0", "OPERA DI PREVIDENZA"},
                                      {"0101", "1", "IRPEF"},
                                      {"0102", "1", "ADDIZIONALE REGIONALE"},
                                      {"0103", "1", "ACCONTO ADDIZIONALE COMUNALE"},
                                      {"0104", "1", "IRPEF CONGUAGLIO"},
                                      {"0105", "1", "ADD. REGIONALE ANNO PRECEDENTE"},
                                      {"0106", "1", "CONTRIBUTO DI SOLIDARIETA'"},
                                      {"0107", "1", "ADDIZIONALE COMUNALE"},
                                      {"0201", "2", "QUOTA SINDACALE"},
                                      {"0202", "2", "CESSIONE DEL QUINTO"},
                                      {"0203", "3", "PIGNORAMENTO"}};
  for (const Ritenuta& r : ritenute)
    c.inserisci(QStringLiteral("tb_sti_des_rit"),
                {{QStringLiteral("fs_des_rit_id"), QString::fromLatin1(r.id)},
                 {QStringLiteral("fs_des_rit_Tip"), QString::fromLatin1(r.tipo)},
                 {QStringLiteral("fs_des_rit_des"), QString::fromUtf8(r.descrizione)}});

  // Monthly pay summaries of the demo's year and the year before, paid by the institute's schools:
  // every fifth employee has none; some are paid in a month by a second school or under a second
  // structure.
  QStringList scuole;
  {
    platform::db::Recordset rs =
        c.connessione.query(QStringLiteral("SELECT fs_user_cod_mec FROM tb_usr_user ORDER BY fs_user_id"));
    for (; !rs.eof(); rs.moveNext()) scuole << rs.text(QStringLiteral("fs_user_cod_mec"));
  }
  if (scuole.isEmpty()) return;
  Casuale x = c.flusso(401);
  const int annoDemo = c.opzioni.annoScolastico;
  for (qsizetype i = 0; i < c.personale.size(); ++i) {
    if (i % 5 == 4) continue;
    const Dipendente& d = c.personale.at(i);
    const QString scuola = scuole.at((i / 4) % scuole.size());
    const double base = d.estraneo ? 600.0 : d.docente ? 2100.0 : 1650.0;
    const QString struttura = d.estraneo  ? QStringLiteral("4")
                              : d.diRuolo ? QStringLiteral("1")
                                          : QStringLiteral("2");
    for (const int anno : {annoDemo - 1, annoDemo}) {
      for (int mese = 1; mese <= 12; ++mese) {
        // Temporary staff are not paid in the summer.
        if (!d.diRuolo && !d.estraneo && (mese == 7 || mese == 8)) continue;
        const double lordo = cent(base + x.intero(0, 40000) / 100.0);
        riepilogoMensile(c, x, d, anno, mese, scuola, struttura, lordo);
        if (scuole.size() > 1 && i % 7 == 1 && mese % 3 == 0)
          riepilogoMensile(c, x, d, anno, mese, scuole.at((i / 4 + 1) % scuole.size()), struttura,
                           cent(150.0 + x.intero(0, 20000) / 100.0));
        if (i % 6 == 2 && (mese == 12 || mese == 6))
          riepilogoMensile(c, x, d, anno, mese, scuola, QStringLiteral("5"),
                           cent(80.0 + x.intero(0, 30000) / 100.0));
      }
    }
  }
}

}  // namespace voved::demo
