/*
 * Builds the demo's payroll in two passes linked through the database. generaStipendi writes the
 * pay structures, the withholding catalogue and monthly summaries for most employees, whose
 * figures riepilogoMensile works out from a gross amount. generaDettagliStipendi reads those
 * summaries back from tb_sti_rst_mas and breaks them into withholdings, salary items and
 * settlements, so it must run after the first. Both passes draw at random in a fixed order, which
 * makes the order of statements and columns part of the result. Apart from these, three small
 * functions give a reporting month and write single rows for a Riga_Paga.
 */
#include "voved/demo_aree.h"

#include "platform/db/connessione.h"

#include <cmath>

namespace voved::demo {

// Gives the first day of the month before the creation date: 10 March 2008 gives 1 February 2008.
// Without a valid creation date it starts from 15 January after the school year begins, so school
// year 2007 gives 1 December 2007.
QDate meseDenunce(const OpzioniDemo& o) {
  const QDate giorno = o.giornoCreazione.isValid() ? o.giornoCreazione : QDate(o.annoScolastico + 1, 1, 15);
  return QDate(giorno.year(), giorno.month(), 1).addMonths(-1);
}

// Writes the figures as given, without checking amounts against rates, so the caller must pass
// values that already agree. The year of reference is the year of the pay itself.
void ritenutaRiepilogo(Contesto& c, const Riga_Paga& r, const QString& ritenuta, double imponibile,
                       double perDip, double perDat, double ritDip, double ritDat) {
  c.inserisci(QStringLiteral("tb_sti_rst_irit"), {{QStringLiteral("fs_rtir_dip_id"), r.dip},
                                                  {QStringLiteral("fs_rtir_anno"), r.anno},
                                                  {QStringLiteral("fs_rtir_mese"), r.mese},
                                                  {QStringLiteral("fs_rtir_ist_liq"), r.istituto},
                                                  {QStringLiteral("fs_rtir_strl_id"), r.struttura},
                                                  {QStringLiteral("fs_rtir_rit_id"), ritenuta},
                                                  {QStringLiteral("fdc_rtir_impo"), imponibile},
                                                  {QStringLiteral("fdc_rtir_per_dip"), perDip},
                                                  {QStringLiteral("fdc_rtir_per_dat"), perDat},
                                                  {QStringLiteral("fdc_rtir_rit_dip"), ritDip},
                                                  {QStringLiteral("fdc_rtir_rit_dat"), ritDat},
                                                  {QStringLiteral("fdc_rtir_con_dip"), 0.0},
                                                  {QStringLiteral("fdc_rtir_con_dat"), 0.0},
                                                  {QStringLiteral("fs_rtir_anno_rif"), r.anno}});
}

// Ties withholding 0002, and no other, to a settlement. Person, year, month, school and structure
// together point to the monthly summary, so they must all come from the same pay row.
void liquidazioneInps(Contesto& c, const Riga_Paga& r, const QString& liquidazione) {
  c.inserisci(QStringLiteral("tb_sti_rsp_irit"), {{QStringLiteral("fs_rpir_dip_id"), r.dip},
                                                  {QStringLiteral("fs_rpir_anno"), r.anno},
                                                  {QStringLiteral("fs_rpir_mese"), r.mese},
                                                  {QStringLiteral("fs_rpir_ist_liq"), r.istituto},
                                                  {QStringLiteral("fs_rpir_strl_id"), r.struttura},
                                                  {QStringLiteral("fs_rpir_rit_id"), QStringLiteral("0002")},
                                                  {QStringLiteral("fs_rpir_liq_id"), liquidazione}});
}

// Works from gross to net and stores one summary row. The steps depend on each other in order:
// withholdings, taxable amount, brackets, tax, credits, net. The caller must not repeat the same
// person, year, month, school and structure, since these five values are what the detail rows
// later use to refer to the summary.
void riepilogoMensile(Contesto& c, Casuale& x, const Dipendente& d, int anno, int mese, const QString& scuola,
                      const QString& struttura, double lordo) {
  const bool supplente = !d.diRuolo;
  // An outsider is N10 whatever diRuolo says, because that test comes first. Temporary staff
  // alternate between two categories by month, and the settlement code below follows the same even
  // and odd rule.
  const QString categoria = d.estraneo  ? QStringLiteral("N10")
                            : d.diRuolo ? QStringLiteral("R01")
                                        : (mese % 2 == 0 ? QStringLiteral("N01") : QStringLiteral("N03"));
  // A gross of 2500.00 gives withholdings of 228.75 and a taxable amount of 2271.25.
  const double ritenute = centesimi(lordo * 0.0915);
  const double imponibile = centesimi(lordo - ritenute);
  // The three tax brackets; the third is Null for the lower pays.
  const double s = std::min(imponibile, 1250.0);
  // The second bracket holds what lies between 1250.00 and 2333.33: for a taxable amount of
  // 2271.25 that is 1021.25, and nothing is left for the third. With 2543.80 the three parts are
  // 1250.00, 1083.33 and 210.47.
  const double xx = std::min(std::max(imponibile - 1250.0, 0.0), 1083.33);
  const double m = std::max(imponibile - s - xx, 0.0);
  // The comparison with zero can be exact, because m is either clamped to 0.0 or comes from
  // subtracting the very values it is made of. The draw takes place only for an empty third
  // bracket, and it decides whether all its columns become null together or hold zeros.
  const bool senzaTerza = m == 0.0 && x.probabilita(0.5);
  // Temporary staff have no deductions and take no draw here.
  const double deduzioni = supplente ? 0.0 : centesimi(x.intero(0, 3000) / 100.0);
  // Each bracket is taxed and rounded by itself. A taxable amount of 2271.25 gives 287.50 in the
  // first and 255.31 in the second.
  const double ls = centesimi(s * 0.23), lx = centesimi(xx * 0.25), lm = centesimi(m * 0.35);
  const double detrazioni = centesimi(x.intero(5000, 16000) / 100.0);
  // Tax credits are used up bracket by bracket, and never beyond the tax of each, so no net tax
  // falls below zero. With 545.10 taxable the tax is 125.37: a credit of 150.00 cancels it, and
  // the remaining 24.63 is lost because the higher brackets have no tax.
  const double ds = std::min(detrazioni, ls);
  const double dx = std::min(detrazioni - ds, lx);
  const double dm = std::min(detrazioni - ds - dx, lm);
  const double ns = centesimi(ls - ds), nx = centesimi(lx - dx), nm = centesimi(lm - dm);
  const double arrotondamento = centesimi(x.intero(0, 99) / 100.0);
  // These other withholdings lower the net but have no column of their own, so in about three rows
  // out of ten the net cannot be rebuilt from the stored figures alone.
  const double altre = x.probabilita(0.3) ? centesimi(x.intero(1000, 9000) / 100.0) : 0.0;
  // Going on with a gross of 2500.00, credits of 100.00, a rounding of 0.50 and no other
  // withholdings: 2500.00 - 228.75 - 187.50 - 255.31 - 0.50 = 1827.94.
  const double netto = centesimi(lordo - ritenute - ns - nx - nm - arrotondamento - altre);
  // Only June can close an employment, and only for someone not on the permanent staff; in other
  // cases no draw is made.
  const bool chiuso = supplente && mese == 6 && x.probabilita(0.5);
  const QVariant nulla;
  // The values are evaluated in the order written, so the draws for qualification, days, hours and
  // note follow the order of the columns. Moving a column that draws changes the demo data.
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
       {"fs_rst_comfis", QStringLiteral("0001")},  // Perugia, where the school stands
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
       {"fdc_rst_il_ir_m", senzaTerza ? nulla : QVariant(centesimi(m))},
       {"fdc_rst_d_ir_s", deduzioni},
       {"fdc_rst_d_ir_x", 0.0},
       {"fdc_rst_d_ir_m", senzaTerza ? nulla : QVariant(0.0)},
       {"fdc_rst_i_irp_s", centesimi(s - deduzioni)},
       {"fdc_rst_i_irp_x", xx},
       {"fdc_rst_i_irp_m", senzaTerza ? nulla : QVariant(centesimi(m))},
       {"fdc_rst_p_irp_s", 23.0},
       {"fdc_rst_p_irp_x", xx > 0 ? 25.0 : 0.0},
       {"fdc_rst_p_irp_m", senzaTerza ? nulla : QVariant(m > 0 ? 35.0 : 0.0)},
       {"fdc_rst_l_irp_s", ls},
       {"fdc_rst_l_irp_x", lx},
       {"fdc_rst_l_irp_m", senzaTerza ? nulla : QVariant(lm)},
       {"fdc_rst_n_irp_s", ns},
       {"fdc_rst_n_irp_x", nx},
       {"fdc_rst_n_irp_m", senzaTerza ? nulla : QVariant(nm)},
       {"fdc_rst_de_ts", centesimi(ds)},
       {"fdc_rst_de_tx", centesimi(dx)},
       {"fdc_rst_de_tm", senzaTerza ? nulla : QVariant(centesimi(dm))},
       {"fdc_rst_arr", arrotondamento},
       {"fdc_rst_netto", netto},
       {"fdc_rst_rs_tot", centesimi(lordo * 0.3238)},
       {"fs_rst_cat_con", d.estraneo ? QStringLiteral("02") : QStringLiteral("01")},
       {"fs_rst_note", x.probabilita(0.05) ? QVariant(QStringLiteral("CONGUAGLIO FISCALE")) : nulla}});
}

// Writes both catalogues before anything else, so they exist even when no school is found and the
// summaries are left out. The structure ids here are the ones used for the summaries further down,
// 3 being the one that no summary takes.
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
  // generaDettagliStipendi and liquidazioneInps refer to these ids by literal value, so an id
  // changed here must be changed there too.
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
    // The inner block ends the recordset's life before the inserts below begin. The ordering
    // matters as well: employees are matched to schools by position in this list.
    platform::db::Recordset rs =
        c.connessione.query(QStringLiteral("SELECT fs_user_cod_mec FROM tb_usr_user ORDER BY fs_user_id"));
    for (; !rs.eof(); rs.moveNext()) scuole << rs.text(QStringLiteral("fs_user_cod_mec"));
  }
  // Also protects the remainder operations below from dividing by zero.
  if (scuole.isEmpty()) return;
  Casuale x = c.flusso(401);
  const int annoDemo = c.opzioni.annoScolastico;
  for (qsizetype i = 0; i < c.personale.size(); ++i) {
    // Leaves out positions 4, 9, 14 and so on, by place in c.personale and not by chance.
    if (i % 5 == 4) continue;
    const Dipendente& d = c.personale.at(i);
    // Four employees in a row share a school, then the next school follows. With three schools,
    // positions 0 to 3 get the first, 4 to 7 the second, and 12 starts again at the first.
    const QString scuola = scuole.at((i / 4) % scuole.size());
    const double base = d.estraneo ? 600.0 : d.docente ? 2100.0 : 1650.0;
    // Outsiders are tested first here too, so they get structure 4 even if they are marked as
    // permanent.
    const QString struttura = d.estraneo  ? QStringLiteral("4")
                              : d.diRuolo ? QStringLiteral("1")
                                          : QStringLiteral("2");
    for (const int anno : {annoDemo - 1, annoDemo}) {
      for (int mese = 1; mese <= 12; ++mese) {
        // Temporary staff are not paid in the summer.
        if (!d.diRuolo && !d.estraneo && (mese == 7 || mese == 8)) continue;
        // Adds up to 400.00 to the base, so the highest monthly gross is 2500.00 for a teacher.
        // Its taxable amount stays below the third tax bracket.
        const double lordo = centesimi(base + x.intero(0, 40000) / 100.0);
        riepilogoMensile(c, x, d, anno, mese, scuola, struttura, lordo);
        // In March, June, September and December some employees are also paid by the next school
        // in the list. At least two schools are needed, as with a single one the index would come
        // back to the same school and repeat the key of the main summary.
        if (scuole.size() > 1 && i % 7 == 1 && mese % 3 == 0)
          riepilogoMensile(c, x, d, anno, mese, scuole.at((i / 4 + 1) % scuole.size()), struttura,
                           centesimi(150.0 + x.intero(0, 20000) / 100.0));
        // Arrears differ from the main summary only in structure 5, which keeps the key distinct.
        // The employee at position 8 meets both conditions, so with two or more schools there are
        // three summaries in June.
        if (i % 6 == 2 && (mese == 12 || mese == 6))
          riepilogoMensile(c, x, d, anno, mese, scuola, QStringLiteral("5"),
                           centesimi(80.0 + x.intero(0, 30000) / 100.0));
      }
    }
  }
}

// Reads all the summaries into memory, then writes their details one summary at a time. It finds
// nothing to break down unless generaStipendi has already filled tb_sti_rst_mas, though its own
// two catalogues are written in either case.
void generaDettagliStipendi(Contesto& c) {
  // The salary-item and settlement catalogues.
  static const std::pair<const char*, const char*> voci[] = {{"0001", "STIPENDIO TABELLARE"},
                                                             {"0002", "RETRIBUZIONE INDIVIDUALE ANZIANITA'"},
                                                             {"0003", "INDENNITA' INTEGRATIVA SPECIALE"},
                                                             {"0004", "TREDICESIMA MENSILITA'"},
                                                             {"0005", "ORE ECCEDENTI"},
                                                             {"0006", "COMPENSO ACCESSORIO"},
                                                             {"0007", "ASSEGNO NUCLEO FAMILIARE"}};
  for (const auto& [id, descrizione] : voci)
    c.inserisci(QStringLiteral("tb_sti_voci_retr"), {{QStringLiteral("fs_vret_id"), QString::fromLatin1(id)},
                                                     {QStringLiteral("fs_vret_des"), QString::fromUtf8(descrizione)}});
  static const std::pair<const char*, const char*> liquidazioni[] = {
      {"0001", "RATA ORDINARIA"}, {"0002", "RATA SUPPLEMENTARE"}, {"0003", "CONGUAGLIO FISCALE"}};
  for (const auto& [id, descrizione] : liquidazioni)
    c.inserisci(QStringLiteral("tb_sti_liq"), {{QStringLiteral("fs_liq_id"), QString::fromLatin1(id)},
                                               {QStringLiteral("fs_liq_des"), QString::fromUtf8(descrizione)}});

  // For every pay summary: its withholding rows (none for about one in ten), its salary items and
  // its settlements.
  struct Riepilogo {
    // These five texts identify the summary and are copied into each of its detail rows.
    QString dip, anno, mese, scuola, struttura;
    double lordo = 0.0, netto = 0.0, imponibile = 0.0, imposta = 0.0, arrotondamento = 0.0;
  };
  QList<Riepilogo> riepiloghi;
  {
    // Sorting by the full key gives the summaries a fixed order, and with it the sequence of draws
    // and the numbers given to the detail rows. The recordset goes out of scope before the first
    // detail is inserted.
    platform::db::Recordset rs = c.connessione.query(QStringLiteral(
        "SELECT * FROM tb_sti_rst_mas ORDER BY fs_rst_dip_id, fs_rst_anno, fs_rst_mese, fs_rst_istl_id, "
        "fs_rst_strl_id"));
    for (; !rs.eof(); rs.moveNext()) {
      Riepilogo r;
      r.dip = rs.text(QStringLiteral("fs_rst_dip_id"));
      r.anno = rs.text(QStringLiteral("fs_rst_anno"));
      r.mese = rs.text(QStringLiteral("fs_rst_mese"));
      r.scuola = rs.text(QStringLiteral("fs_rst_istl_id"));
      r.struttura = rs.text(QStringLiteral("fs_rst_strl_id"));
      r.lordo = rs.value(QStringLiteral("fdc_rst_lordo")).toDouble();
      r.netto = rs.value(QStringLiteral("fdc_rst_netto")).toDouble();
      // Adds the brackets back into the whole taxable amount, for example 1250.00 + 1021.25 =
      // 2271.25. A third bracket stored as null counts as zero.
      r.imponibile = rs.value(QStringLiteral("fdc_rst_il_ir_s")).toDouble() +
                     rs.value(QStringLiteral("fdc_rst_il_ir_x")).toDouble() +
                     rs.value(QStringLiteral("fdc_rst_il_ir_m")).toDouble();
      // This is the tax after credits: 187.50 and 255.31 give 442.81.
      r.imposta = rs.value(QStringLiteral("fdc_rst_n_irp_s")).toDouble() +
                  rs.value(QStringLiteral("fdc_rst_n_irp_x")).toDouble() +
                  rs.value(QStringLiteral("fdc_rst_n_irp_m")).toDouble();
      r.arrotondamento = rs.value(QStringLiteral("fdc_rst_arr")).toDouble();
      riepiloghi << r;
    }
  }
  // Withholding code, employee rate, employer rate (0: no share).
  struct Quota {
    const char* id;
    double dipendente;
    double datore;
  };
  // Rates are percentages, hence the division by 100 further down. A share of 0 does not suppress
  // the row: 0012 is written with both amounts at zero.
  static const Quota previdenziali[] = {{"0001", 8.80, 24.20}, {"0002", 0.0, 2.50},  {"0003", 0.0, 8.50},
                                        {"0004", 0.30, 0.0},   {"0005", 0.35, 0.0},  {"0008", 2.50, 3.60},
                                        {"0010", 1.00, 1.00},  {"0012", 0.0, 0.0},   {"0013", 1.20, 0.0}};
  Casuale x = c.flusso(402);
  const QVariant nulla;
  // Both counters run on across all summaries and supply the row ids of their tables, so they must
  // not be reset inside the loop.
  int progressivoVoce = 0;
  int progressivoLiq = 0;
  for (const Riepilogo& r : riepiloghi) {
    // The detail tables name their key columns alike except for the prefix: "fs_rtir_" gives
    // fs_rtir_dip_id, fs_rtir_anno and fs_rtir_mese. School and structure are added by hand,
    // because their column names do not follow one pattern.
    const auto chiave = [&r](const char* prefisso) {
      const QString p = QString::fromLatin1(prefisso);
      return QList<QPair<QString, QVariant>>{{p + QStringLiteral("dip_id"), r.dip},
                                             {p + QStringLiteral("anno"), r.anno},
                                             {p + QStringLiteral("mese"), r.mese}};
    };
    // Governs social-security rows and taxes together. A summary left out here still gets its
    // salary items and settlements.
    if (!x.probabilita(0.1)) {
      for (const Quota& q : previdenziali) {
        // Each withholding is dropped on its own, so two summaries seldom show the same set.
        if (x.probabilita(0.15)) continue;
        // The base is the full gross, or half of it about once in ten. At 2500.00 withholding 0001
        // takes 220.00 from the employee and 605.00 from the employer; at half the base, 110.00
        // and 302.50.
        const double impo = centesimi(r.lordo * (x.probabilita(0.9) ? 1.0 : 0.5));
        QList<QPair<QString, QVariant>> v = chiave("fs_rtir_");
        v << QPair<QString, QVariant>{QStringLiteral("fs_rtir_ist_liq"), r.scuola}
          << QPair<QString, QVariant>{QStringLiteral("fs_rtir_strl_id"), r.struttura}
          << QPair<QString, QVariant>{QStringLiteral("fs_rtir_rit_id"), QString::fromLatin1(q.id)}
          << QPair<QString, QVariant>{QStringLiteral("fdc_rtir_impo"), impo}
          << QPair<QString, QVariant>{QStringLiteral("fdc_rtir_per_dip"), q.dipendente}
          << QPair<QString, QVariant>{QStringLiteral("fdc_rtir_per_dat"), q.datore}
          << QPair<QString, QVariant>{QStringLiteral("fdc_rtir_rit_dip"),
                                      centesimi(impo * q.dipendente / 100.0)}
          << QPair<QString, QVariant>{QStringLiteral("fdc_rtir_rit_dat"), centesimi(impo * q.datore / 100.0)}
          << QPair<QString, QVariant>{QStringLiteral("fdc_rtir_con_dip"),
                                      x.probabilita(0.1) ? QVariant(centesimi(x.intero(100, 2000) / 100.0))
                                                         : QVariant(0.0)}
          << QPair<QString, QVariant>{QStringLiteral("fdc_rtir_con_dat"),
                                      x.probabilita(0.05) ? QVariant(centesimi(x.intero(100, 900) / 100.0))
                                                          : QVariant(0.0)}
          << QPair<QString, QVariant>{QStringLiteral("fs_rtir_anno_rif"), r.anno};
        c.inserisci(QStringLiteral("tb_sti_rst_irit"), v);
      }
      // IRPEF, the regional and the municipal surtax; a solidarity contribution now and then; a
      // union fee for some.
      QList<std::pair<const char*, double>> erariali = {{"0101", r.imposta},
                                                        {"0102", centesimi(r.imponibile * 0.0123)},
                                                        {"0107", centesimi(r.imponibile * 0.008)}};
      if (x.probabilita(0.1)) erariali << std::pair<const char*, double>{"0106", centesimi(r.lordo * 0.003)};
      // The December adjustment lies between -50.00 and 50.00, so readers of this table must
      // accept a negative withholding.
      if (r.mese == QLatin1String("12"))
        erariali << std::pair<const char*, double>{"0104", centesimi(x.intero(-5000, 5000) / 100.0)};
      if (x.probabilita(0.3)) erariali << std::pair<const char*, double>{"0201", centesimi(r.lordo * 0.005)};
      // Here the amount is already known, so both rates stay at 0 and cannot be used to recompute
      // it. The employer has no share, and the year of reference is null in about one row out of
      // ten.
      for (const auto& [id, importo] : erariali) {
        QList<QPair<QString, QVariant>> v = chiave("fs_rtir_");
        v << QPair<QString, QVariant>{QStringLiteral("fs_rtir_ist_liq"), r.scuola}
          << QPair<QString, QVariant>{QStringLiteral("fs_rtir_strl_id"), r.struttura}
          << QPair<QString, QVariant>{QStringLiteral("fs_rtir_rit_id"), QString::fromLatin1(id)}
          << QPair<QString, QVariant>{QStringLiteral("fdc_rtir_impo"), centesimi(r.imponibile)}
          << QPair<QString, QVariant>{QStringLiteral("fdc_rtir_per_dip"), 0.0}
          << QPair<QString, QVariant>{QStringLiteral("fdc_rtir_per_dat"), 0.0}
          << QPair<QString, QVariant>{QStringLiteral("fdc_rtir_rit_dip"), importo}
          << QPair<QString, QVariant>{QStringLiteral("fdc_rtir_rit_dat"), 0.0}
          << QPair<QString, QVariant>{QStringLiteral("fdc_rtir_con_dip"),
                                      x.probabilita(0.1) ? QVariant(centesimi(x.intero(100, 3000) / 100.0))
                                                         : QVariant(0.0)}
          << QPair<QString, QVariant>{QStringLiteral("fdc_rtir_con_dat"), 0.0}
          << QPair<QString, QVariant>{QStringLiteral("fs_rtir_anno_rif"),
                                      x.probabilita(0.1) ? nulla : QVariant(r.anno)};
        c.inserisci(QStringLiteral("tb_sti_rst_irit"), v);
      }
    }

    // Salary items: the basic pay split in three, the thirteenth month in December, now and then
    // overtime (some of it with no amount at all) or an allowance with a reduction.
    const auto voce = [&](const char* id, double importo, double giorni, double riduzione, const QVariant& scadenza) {
      // Takes a new id on every call, so each call must lead to exactly one insert for the
      // numbering to stay without gaps.
      QList<QPair<QString, QVariant>> v = {{QStringLiteral("fi_rpvo_id"), ++progressivoVoce}};
      v << chiave("fs_rpvo_")
        << QPair<QString, QVariant>{QStringLiteral("fs_rpvo_ist_liq"), r.scuola}
        << QPair<QString, QVariant>{QStringLiteral("fs_rpvo_strl_id"), r.struttura}
        << QPair<QString, QVariant>{QStringLiteral("fs_rpvo_voce_id"), QString::fromLatin1(id)}
        << QPair<QString, QVariant>{QStringLiteral("fdc_rpvo_imp"), importo}
        << QPair<QString, QVariant>{QStringLiteral("fdc_rpvo_gg_ore"), giorni}
        << QPair<QString, QVariant>{QStringLiteral("fdc_rpvo_imp_rid"), riduzione}
        << QPair<QString, QVariant>{QStringLiteral("fs_rpvo_scad"), scadenza};
      c.inserisci(QStringLiteral("tb_sti_rsp_voci"), v);
    };
    // Base and seniority are rounded shares, and the third item is whatever remains, so the three
    // add up to the gross to the cent: 1723.45 splits into 1344.29, 68.94 and 310.22. Rounding
    // three separate percentages could miss by a cent.
    const double base = centesimi(r.lordo * 0.78);
    const double anzianita = centesimi(r.lordo * 0.04);
    {
      const double riduzione = x.probabilita(0.1) ? centesimi(x.intero(1000, 9000) / 100.0) : 0.0;
      // The deadline is stored as text, day first, such as 31/12/2007.
      const QVariant scadenza = x.probabilita(0.2) ? QVariant(QStringLiteral("31/12/") + r.anno) : nulla;
      voce("0001", base, 30.0, riduzione, scadenza);
    }
    voce("0002", anzianita, 30.0, 0.0, nulla);
    voce("0003", centesimi(r.lordo - base - anzianita), 30.0, 0.0, nulla);
    // The thirteenth month repeats the base pay on top of the three items, so in December the
    // items add up to more than the gross. It has no days.
    if (r.mese == QLatin1String("12")) voce("0004", base, 0.0, 0.0, nulla);
    if (x.probabilita(0.2)) {
      // Half of the overtime items have hours but an amount of zero, so hours greater than zero do
      // not imply pay.
      const double importo = x.probabilita(0.5) ? 0.0 : centesimi(x.intero(2000, 20000) / 100.0);
      const double ore = double(x.intero(1, 12));
      voce("0005", importo, ore, 0.0, nulla);
    }
    if (x.probabilita(0.1)) {
      const double importo = centesimi(x.intero(5000, 30000) / 100.0);
      const double riduzione = centesimi(x.intero(500, 3000) / 100.0);
      voce("0006", importo, 0.0, riduzione, QVariant(QStringLiteral("30/06/") + r.anno));
    }

    // Settlements: the ordinary one, a supplementary one now and then (some with nothing paid and
    // no tax), and its gross or taxable gross sometimes not stored.
    const auto liquidazione = [&](const char* id, double lordo, double netto, double imposta, bool lordoNullo) {
      // Whichever settlement is written, the rounding, taxable amounts and year come from the
      // summary r; only the code, gross, net and tax are the caller's. The taxable gross is drawn
      // as null on its own, independently of lordoNullo.
      QList<QPair<QString, QVariant>> v = {{QStringLiteral("fi_rsp_id"), ++progressivoLiq}};
      v << chiave("fs_rsp_") << QPair<QString, QVariant>{QStringLiteral("fs_rsp_istl_id"), r.scuola}
        << QPair<QString, QVariant>{QStringLiteral("fs_rsp_strl_id"), r.struttura}
        << QPair<QString, QVariant>{QStringLiteral("fs_rsp_liq_id"), QString::fromLatin1(id)}
        << QPair<QString, QVariant>{QStringLiteral("fdc_rsp_lordo"), lordoNullo ? nulla : QVariant(lordo)}
        << QPair<QString, QVariant>{QStringLiteral("fdc_rsp_arr"), r.arrotondamento}
        << QPair<QString, QVariant>{QStringLiteral("fdc_rsp_netto"), netto}
        << QPair<QString, QVariant>{QStringLiteral("fdc_rsp_il_irp"),
                                    x.probabilita(0.05) ? nulla : QVariant(centesimi(r.imponibile))}
        << QPair<QString, QVariant>{QStringLiteral("fdc_rsp_i_irp"), centesimi(r.imponibile)}
        << QPair<QString, QVariant>{QStringLiteral("fdc_rsp_n_irp"), imposta}
        << QPair<QString, QVariant>{QStringLiteral("fs_rsp_anno_inps"), r.anno};
      c.inserisci(QStringLiteral("tb_sti_rsp_mas"), v);
    };
    // Drawn before the call, so it comes ahead of the draw made inside liquidazione.
    const bool lordoNullo = x.probabilita(0.05);
    // The tax is a sum of three rounded numbers and is rounded again to remove any binary
    // remainder.
    liquidazione("0001", r.lordo, r.netto, centesimi(r.imposta), lordoNullo);
    if (x.probabilita(0.15)) {
      // An empty supplementary settlement keeps its gross and has zero net and tax. Otherwise a
      // gross of 100.00 gives 70.00 net and 23.00 tax.
      const bool vuota = x.probabilita(0.4);
      const double lordo = centesimi(x.intero(1000, 20000) / 100.0);
      liquidazione("0002", lordo, vuota ? 0.0 : centesimi(lordo * 0.7), vuota ? 0.0 : centesimi(lordo * 0.23),
                   false);
    }
  }
}

}  // namespace voved::demo
