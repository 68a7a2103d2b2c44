// The liquidation area of the demo: the SIDI liquidation types, the register of the SIDI files of
// the institute, the SIDI municipalities of the staff's fiscal municipalities, union withholdings
// and a few employees whose pay summaries show every case of the liquidation prospect.

#include "platform/db/connessione.h"
#include "voved/ambiente_demo.h"
#include "voved/demo_aree.h"
#include "voved/demo_persone.h"

#include <cmath>

namespace voved::demo {

namespace {

// Rounds to two decimals, with halves going away from zero as std::round does: 84.687 becomes
// 8468.7, then 8469, then 84.69. The amounts below are rounded at each step, and the next step
// starts from the rounded value, so a tax matches the taxable amount stored beside it.
double centLiquidazioni(double v) {
  return std::round(v * 100.0) / 100.0;
}

}  // namespace

// Declared ahead because generaLiquidazioni calls it as its last step, while its body stands
// further down. It has to stay outside the unnamed namespace, as the definition does, or the call
// would refer to another function.
void generaTrascodificheLiquidazioni(Contesto& c);

}  // namespace voved::demo

namespace voved {

// The position in this list is the key of the type: generaLiquidazioni stores index + 1 as
// PRG_TPO_LIQ, so "COMPENSO ESAMI" at index 3 becomes type 4. An entry put in the middle would
// renumber those after it, and generaTrascodificheLiquidazioni points at types 1 and 3 by literal
// number. New types therefore go at the end, where 14 is already taken by the extra row inserted
// below.
QStringList tipiLiquidazioneSidi() {
  return {QStringLiteral("STIPENDIO + TREDICESIMA + FERIE + ARRETRATI"),
          QStringLiteral("COMPENSI NON DA FONDO D'ISTITUTO"),
          QStringLiteral("COMPENSO FONDO ISTITUTO"),
          QStringLiteral("COMPENSO ESAMI"),
          QStringLiteral("COMPENSO CORSI DI RECUPERO"),
          QStringLiteral("CONSULENZA"),
          QStringLiteral("COMPENSO REVISORE DEI CONTI"),
          QStringLiteral("VIAGGI"),
          QStringLiteral("INDENNITA DI MISSIONE"),
          QStringLiteral("COMPENSO DOCENTI CORSI AGGIORNAMENTO"),
          QStringLiteral("ESBORSO DA CONTENZIOSO"),
          QStringLiteral("COMPENSO COLLABORAZ. COORD. CONTINUATIVA")};
}

}  // namespace voved

namespace voved::demo {

// Writes its tables in the order in which later steps read them: staff first, then the
// municipalities taken from the staff, then pay summaries, then the withholding catalogue, and
// last the transcodings, which read the summaries and the catalogue back. It expects tb_usr_user,
// tb_sti_liq and the base rows of tb_sti_des_rit to be filled already, since it only reads,
// updates or deletes there or adds to them.
void generaLiquidazioni(Contesto& c) {
  // With the option off nothing of this area is written, the transcodings included, because their
  // only call here is at the end of this function.
  if (!c.opzioni.areeSuccessive) return;
  // One generator serves the whole function: the twenty outside staff draw first, then each pay
  // summary draws once. A draw added or removed in between moves the amounts of the rows that
  // follow.
  Casuale x = c.flusso(530);
  // An invalid QVariant, which is bound as Null. It is a named QVariant so that both branches of
  // the conditional expressions below have the same type.
  const QVariant nulla;
  const int anno = c.opzioni.annoScolastico;

  // The SIDI types: the twelve of the ministry and one beyond a gap (14 without 13).
  const QStringList tipi = tipiLiquidazioneSidi();
  // PRG_TPO_LIQ counts from 1, so the twelve names take 1 to 12.
  for (int i = 0; i < tipi.size(); ++i)
    c.inserisci(QStringLiteral("tb_sti_liq_sidi"),
                {{QStringLiteral("PRG_TPO_LIQ"), i + 1}, {QStringLiteral("DES_DEN"), tipi[i]}});
  c.inserisci(
      QStringLiteral("tb_sti_liq_sidi"),
      {{QStringLiteral("PRG_TPO_LIQ"), 14}, {QStringLiteral("DES_DEN"), QStringLiteral("COMPENSI PON")}});
  // There is no WHERE clause, so the update touches each settlement code present: '0001' gets 'F'
  // and any other gets 'A'. Codes inserted after this point would not be classified.
  c.connessione.execute(
      QStringLiteral("UPDATE tb_sti_liq SET fs_liq_tip_liq = CASE fs_liq_id WHEN '0001' THEN 'F' "
                     "ELSE 'A' END"));

  // The selected school's register: January with files 1 and 2, February with 1, 2 and 5, April full.
  QStringList codici;
  // Stays empty when no user row has the id Scuola_Demo_Selezionata; the first school code then
  // takes its place.
  QString selezionata;
  {
    // The enclosing block ends the life of this recordset before the inserts begin. The ORDER BY
    // also matters later, because the pay summaries pick their paying school by its position in
    // codici.
    platform::db::Recordset rs = c.connessione.query(
        QStringLiteral("SELECT fs_user_id, fs_user_cod_mec FROM tb_usr_user ORDER BY fs_user_id"));
    for (; !rs.eof(); rs.moveNext()) {
      codici << rs.text(QStringLiteral("fs_user_cod_mec"));
      if (rs.text(QStringLiteral("fs_user_id")) == Scuola_Demo_Selezionata) selezionata = codici.last();
    }
  }
  // Without schools the function stops here, with the SIDI types already written but no staff,
  // summaries or transcodings. Going on would call first() on an empty list and later take a
  // remainder by a size of zero.
  if (codici.isEmpty()) return;
  // The register and the outside staff belong to the school the demo's work area selects.
  if (selezionata.isEmpty()) selezionata = codici.first();
  // Month and file number pairs. The jump from 2 to 5 in February leaves 3 and 4 unused, and 999
  // is the largest number that fits the three digits of the file name.
  const QList<QPair<QString, int>> invii = {{QStringLiteral("01"), 1}, {QStringLiteral("01"), 2},
                                            {QStringLiteral("02"), 1}, {QStringLiteral("02"), 2},
                                            {QStringLiteral("02"), 5}, {QStringLiteral("04"), 999}};
  // The file name joins school, year, month and the number padded to three digits: for a school S,
  // year 2024, month "02" and number 5 it is BL_S_202402_005. The production date is the 10th of
  // the same month, 2024-02-10, which needs the month text to keep its two digits.
  for (const auto& [mese, progressivo] : invii)
    c.inserisci(QStringLiteral("tb_sti_reg_ced"),
                {{QStringLiteral("fs_ced_cod_flusso"), QStringLiteral("BL")},
                 {QStringLiteral("fs_ced_cod_mec"), selezionata},
                 {QStringLiteral("fs_ced_anno"), QString::number(anno)},
                 {QStringLiteral("fs_ced_mese"), mese},
                 {QStringLiteral("fi_ced_prog"), progressivo},
                 {QStringLiteral("fs_ced_nom_file"), QStringLiteral("BL_%1_%2%3_%4")
                                                         .arg(selezionata)
                                                         .arg(anno)
                                                         .arg(mese)
                                                         .arg(progressivo, 3, 10, QLatin1Char('0'))},
                 {QStringLiteral("fd_ced_data_prod"), QStringLiteral("%1-%2-10").arg(anno).arg(mese)}});

  // Employees whose surnames try the range, with every staff kind (Null and empty too); one without
  // a fiscal municipality.
  struct Persona {
    // The ids 005001 to 005005 are matched later by the pattern '00500_' and compared one by one
    // in generaTrascodificheLiquidazioni, so changing one here changes which settlements and
    // withholdings are generated.
    const char* id;
    const char* cognome;
    const char* nome;
    char sesso;
    QDate nascita;
    const char* docAta;    // nullptr: Null
    const char* estraneo;  // nullptr: Null
    const char* comune;    // nullptr: Null
  };
  static const Persona persone[] = {
      {"005001", "ROSSI", "MARIO", 'M', QDate(1968, 4, 12), "D", "N", "0007"},
      {"005002", "ROSSINI", "ANNA", 'F', QDate(1972, 9, 3), "A", "N", "0008"},
      {"005003", "ROMANO", "LUCA", 'M', QDate(1980, 1, 25), "D", "S", "0010"},
      {"005004", "RIZZO", "PAOLA", 'F', QDate(1975, 6, 30), "A", "", nullptr},
      {"005005", "RUSSO", "GINO", 'M', QDate(1963, 11, 18), nullptr, nullptr, "0013"}};
  // Keeps Null apart from text. QString::fromLatin1 on nullptr would give a null string inside a
  // valid QVariant, whereas the default QVariant is the one that stands for a missing value.
  const auto testoONullo = [](const char* t) {
    return t == nullptr ? QVariant() : QVariant(QString::fromLatin1(t));
  };
  // The position in persone counts as well as the id: the pay summaries use it as i to choose
  // gross, category, group and paying school. Reordering the array changes those values.
  for (const Persona& p : persone) {
    // The local struct Persona hides the one of the namespace, hence the qualified name.
    // personaFissa is given a municipality in any case: "0001" stands in for 005004, whose
    // fs_dip_com_fis still stays Null in the row below.
    const demo::Persona chi =
        personaFissa(QString::fromLatin1(p.cognome), QString::fromLatin1(p.nome), QLatin1Char(p.sesso),
                     p.nascita, comuneDemo(p.comune != nullptr ? p.comune : "0001"));
    // The list type is spelled out because a bare braced list cannot be the left operand of +,
    // which appends the columns of anagraficaDipendente. Those columns must not repeat one named
    // here.
    c.inserisci(QStringLiteral("tb_cnl_dip"),
                QList<QPair<QString, QVariant>>{{QStringLiteral("fs_dip_id"), QString::fromLatin1(p.id)},
                                                {QStringLiteral("fs_dip_cogn"), chi.cognome},
                                                {QStringLiteral("fs_dip_nome"), chi.nome},
                                                {QStringLiteral("fs_dip_doc_ata"), testoONullo(p.docAta)},
                                                {QStringLiteral("fs_dip_estr_amm"), testoONullo(p.estraneo)},
                                                {QStringLiteral("fs_dip_com_fis"), testoONullo(p.comune)}} +
                    anagraficaDipendente(chi));
  }

  // Outside staff paid once in March, each from a fiscal municipality of its own, so that the F24
  // break-down meets more municipalities and regions than a page holds.
  static const char* const esterni[] = {"AMATO",   "BARBIERI", "CASTELLI",   "DONATI",  "FERRARA",
                                        "GALLI",   "GRECO",    "LOMBARDI",   "MANCINI", "MARINI",
                                        "MORETTI", "NERI",     "PELLEGRINI", "RICCI",   "SALA",
                                        "SANNA",   "SERRA",    "TESTA",      "VITALE",  "ZANETTI"};
  for (int i = 0; i < 20; ++i) {
    // Gives 005010 to 005029. These ids fall outside the pattern '00500_', so the outside staff
    // get a pay summary but no settlement or withholding rows in generaTrascodificheLiquidazioni.
    const QString id = QStringLiteral("%1").arg(5010 + i, 6, 10, QLatin1Char('0'));
    // Takes the entries 4 to 23, so the list of municipalities needs at least 24 of them; at()
    // does not tolerate an index beyond the end.
    const dati::Comune& comune = dati::comuni().at(4 + i);
    // The birth dates stay valid for all twenty values of i, because the day goes no further than
    // 20: i = 19 gives 20 August 1979.
    const demo::Persona chi = personaFissa(QString::fromLatin1(esterni[i]), QStringLiteral("ESPERTO"),
                                           QLatin1Char('M'), QDate(1960 + i, 1 + i % 12, 1 + i), comune);
    c.inserisci(
        QStringLiteral("tb_cnl_dip"),
        QList<QPair<QString, QVariant>>{{QStringLiteral("fs_dip_id"), id},
                                        {QStringLiteral("fs_dip_cogn"), chi.cognome},
                                        {QStringLiteral("fs_dip_nome"), chi.nome},
                                        {QStringLiteral("fs_dip_doc_ata"), QStringLiteral("D")},
                                        {QStringLiteral("fs_dip_estr_amm"), QStringLiteral("S")},
                                        {QStringLiteral("fs_dip_com_fis"), QString::fromLatin1(comune.id)}} +
            anagraficaDipendente(chi));
    // The gross is 300 plus a drawn number of cents, and the tax is a flat 20 % of it. A draw of
    // 12345 gives a gross of 423.45, a tax of 84.69 and a net of 338.76.
    const double lordo = centLiquidazioni(300.0 + x.intero(0, 40000) / 100.0);
    const double imposta = centLiquidazioni(lordo * 0.2);
    // The whole gross is taxable here, so gross, fdc_rst_il_ir_s and fdc_rst_i_irp_s hold the same
    // amount, and the rate column must agree with the 0.2 used for the tax.
    c.inserisci(QStringLiteral("tb_sti_rst_mas"),
                {{QStringLiteral("fs_rst_dip_id"), id},
                 {QStringLiteral("fs_rst_anno"), QString::number(anno)},
                 {QStringLiteral("fs_rst_mese"), QStringLiteral("03")},
                 {QStringLiteral("fs_rst_istl_id"), selezionata},
                 {QStringLiteral("fs_rst_strl_id"), QStringLiteral("4")},
                 {QStringLiteral("fs_rst_cat"), QStringLiteral("N10")},
                 {QStringLiteral("fs_rst_cod_liq"), QStringLiteral("05")},
                 {QStringLiteral("fdc_rst_lordo"), lordo},
                 {QStringLiteral("fdc_rst_il_ir_s"), lordo},
                 {QStringLiteral("fdc_rst_i_irp_s"), lordo},
                 {QStringLiteral("fdc_rst_p_irp_s"), 20.0},
                 {QStringLiteral("fdc_rst_l_irp_s"), imposta},
                 {QStringLiteral("fdc_rst_n_irp_s"), imposta},
                 {QStringLiteral("fdc_rst_n_irp_x"), 0.0},
                 {QStringLiteral("fdc_rst_n_irp_m"), 0.0},
                 {QStringLiteral("fdc_rst_netto"), centLiquidazioni(lordo - imposta)}});
  }

  // SIDI's municipalities for the staff's fiscal municipalities: more than 10 regions and 20
  // municipalities, in the order of their codes.
  {
    QStringList comuni;
    // The query covers the whole staff table, so it must run after both groups above are inserted
    // or their municipalities would be missing. DISTINCT gives one row for each municipality,
    // however many employees share it.
    platform::db::Recordset rs =
        c.connessione.query(QStringLiteral("SELECT DISTINCT fs_dip_com_fis FROM tb_cnl_dip WHERE "
                                           "fs_dip_com_fis IS NOT NULL ORDER BY fs_dip_com_fis"));
    for (; !rs.eof(); rs.moveNext()) comuni << rs.text(QStringLiteral("fs_dip_com_fis"));
    int n = 0;
    for (const QString& comune : comuni) {
      // The regions go round from 1 to 14: the first municipality is in region 01, the fourteenth
      // in 14, and the fifteenth in 01 again. Some regions thus hold several municipalities.
      const int regione = n % 14 + 1;
      c.inserisci(QStringLiteral("tb_usr_comuni_Sidi"),
                  {{QStringLiteral("COD_COM"), comune},
                   {QStringLiteral("Des_Com"), QStringLiteral("COMUNE ") + comune},
                   {QStringLiteral("COD_REG"), QStringLiteral("%1").arg(regione, 2, 10, QLatin1Char('0'))},
                   {QStringLiteral("DES_REG"), QStringLiteral("REGIONE %1").arg(regione)}});
      ++n;
    }
  }

  // Their pay summaries in every month of the year, by several paying schools, under two
  // structures, appointment types and groups, with Null tax parts and a Null in each summed column.
  static const char* const categorie[] = {"R01", "N01", "N03", "N10"};
  // One group for each employee, indexed by i, so it needs as many entries as persone. The
  // categories instead rotate with the month, (i + mese) % 4, and change from one month to the
  // next.
  static const char* const gruppi[] = {"01", "02", "03", "04", "05"};
  for (int i = 0; i < 5; ++i) {
    const Persona& p = persone[i];
    for (int mese = 1; mese <= 12; ++mese) {
      const QString meseTesto = QStringLiteral("%1").arg(mese, 2, 10, QLatin1Char('0'));
      // The paying school moves on by one each month. With three schools, employee 0 is paid in
      // January by the one at index 1, in February by index 2 and in March by index 0.
      const QString scuola = codici.at((i + mese) % codici.size());
      for (const QString& struttura : {QStringLiteral("1"), QStringLiteral("4")}) {
        // Structure "1" has a row in each month, structure "4" in every third one: months 3, 6, 9
        // and 12 for employee 0, months 2, 5, 8 and 11 for employee 1. Each employee ends up with
        // 16 rows. A skipped row draws nothing from x.
        if (struttura == QLatin1String("4") && (mese + i) % 3 != 0) continue;
        // For employee 0 a draw of 10000 gives a gross of 1300.00, a taxable amount of 1170.00, a
        // tax of 269.10 and, after 9 % of withholdings (117.00), a net of 913.90.
        const double lordo = centLiquidazioni(1200.0 + 100.0 * i + x.intero(0, 50000) / 100.0);
        const double imponibile = centLiquidazioni(lordo * 0.9);
        const double imposta = centLiquidazioni(imponibile * 0.23);
        // The two conditions never meet in one row: that would need mese + i to be a multiple of
        // 20, and it reaches 16 at most. A summary lacks either its "x" part or its "m" part, or
        // neither.
        const bool nullaX = (mese + i) % 4 == 0;
        const bool nullaM = (mese + i) % 5 == 0;
        // A fifth of the tax goes to the "x" part and the remaining 0.8 to fdc_rst_n_irp_s: 269.10
        // splits into 53.82 and 215.28. When nullaX holds, all the "x" columns of the row are Null
        // together, so no rate is left beside a missing amount.
        const QVariant parteX = nullaX ? nulla : QVariant(centLiquidazioni(imposta * 0.2));
        const QVariant parteM = nullaM ? nulla : QVariant(0.0);
        const double netto = centLiquidazioni(lordo - imposta - lordo * 0.09);
        c.inserisci(
            QStringLiteral("tb_sti_rst_mas"),
            {{QStringLiteral("fs_rst_dip_id"), QString::fromLatin1(p.id)},
             {QStringLiteral("fs_rst_anno"), QString::number(anno)},
             {QStringLiteral("fs_rst_mese"), meseTesto},
             {QStringLiteral("fs_rst_istl_id"), scuola},
             {QStringLiteral("fs_rst_strl_id"), struttura},
             {QStringLiteral("fs_rst_cat"), QString::fromLatin1(categorie[(i + mese) % 4])},
             {QStringLiteral("fs_rst_cod_liq"), QString::fromLatin1(gruppi[i])},
             {QStringLiteral("fs_rst_comfis"), testoONullo(p.comune)},
             {QStringLiteral("fs_rst_qual_id"), QStringLiteral("K1")},
             {QStringLiteral("fi_rst_g_det"), 30},
             {QStringLiteral("fi_rst_g_inps"), 26},
             {QStringLiteral("fi_rst_chiuso_rap"), mese == 12 ? 1 : 0},
             {QStringLiteral("fdc_rst_lordo"), lordo},
             {QStringLiteral("fdc_rst_rd_tot"), centLiquidazioni(lordo * 0.09)},
             {QStringLiteral("fdc_rst_il_ir_s"), imponibile},
             {QStringLiteral("fdc_rst_il_ir_x"), nullaX ? nulla : QVariant(0.0)},
             {QStringLiteral("fdc_rst_il_ir_m"), parteM},
             {QStringLiteral("fdc_rst_i_irp_s"), imponibile},
             {QStringLiteral("fdc_rst_i_irp_x"), nullaX ? nulla : QVariant(0.0)},
             {QStringLiteral("fdc_rst_i_irp_m"), parteM},
             {QStringLiteral("fdc_rst_p_irp_s"), 23.0},
             {QStringLiteral("fdc_rst_p_irp_x"), nullaX ? nulla : QVariant(25.0)},
             {QStringLiteral("fdc_rst_l_irp_s"), imposta},
             {QStringLiteral("fdc_rst_l_irp_x"), parteX},
             {QStringLiteral("fdc_rst_n_irp_s"), centLiquidazioni(imposta * 0.8)},
             {QStringLiteral("fdc_rst_n_irp_x"), parteX},
             {QStringLiteral("fdc_rst_n_irp_m"), parteM},
             {QStringLiteral("fdc_rst_de_ts"), 0.0},
             {QStringLiteral("fdc_rst_de_tx"), parteX},
             {QStringLiteral("fdc_rst_arr"), mese % 2 == 0 ? nulla : QVariant(0.5)},
             {QStringLiteral("fdc_rst_netto"), netto},
             {QStringLiteral("fdc_rst_rs_tot"), centLiquidazioni(lordo * 0.33)},
             {QStringLiteral("fs_rst_note"), mese == 3 ? QVariant(QStringLiteral("NOTA DI MARZO")) : nulla}});
        // Only the first two employees have union withholdings, one row for each summary and so
        // for each structure: 16 rows of 12.50, or 200.00 in the year for each of them.
        if (i < 2)
          c.inserisci(QStringLiteral("tb_sti_rst_sind"),
                      {{QStringLiteral("fs_rtsi_dip_id"), QString::fromLatin1(p.id)},
                       {QStringLiteral("fs_rtsi_anno"), QString::number(anno)},
                       {QStringLiteral("fs_rtsi_mese"), meseTesto},
                       {QStringLiteral("fs_rtsi_strl_id"), struttura},
                       {QStringLiteral("fdc_rtsi_imp"), 12.5}});
      }
    }
  }

  // The withholdings the prospect's SIDI and F24 summaries classify, under VOVED's own codes. The
  // catalogue is keyed on the code alone, so "0009" is the regional surtax here (a tax), no longer
  // the maternity contribution of the payroll area. The prospect's list holds 15 social-security
  // withholdings: the family allowance and the additional contribution, which no pay row carries,
  // give their places to INAIL, INPDAP TFR and ESPERO.
  c.connessione.execute(QStringLiteral("DELETE FROM tb_sti_des_rit WHERE fs_des_rit_id IN ('0007', '0011')"));
  // The type set to '1' decides how generaTrascodificheLiquidazioni treats the code: it gets one
  // code under "ER" instead of two under "RD" and "RI". The update has an effect only if '0009' is
  // already in the catalogue.
  c.connessione.execute(
      QStringLiteral("UPDATE tb_sti_des_rit SET fs_des_rit_Tip = '1', fs_des_rit_des = ? WHERE "
                     "fs_des_rit_id = '0009'"),
      {QStringLiteral("ADDIZIONALE REGIONALE IRPEF")});
  struct Ritenuta {
    const char* id;
    // "1" for a tax; any other value is treated as a contribution with an employee and an employer
    // share.
    const char* tipo;
    const char* descrizione;
  };
  static const Ritenuta classificate[] = {{"0015", "1", "ADDIZIONALE COMUNALE IRPEF"},
                                          {"0016", "0", "FONDO PERSEO"},
                                          {"0018", "0", "PREMIO INAIL"},
                                          {"0022", "0", "INPDAP TFR"},
                                          {"0023", "0", "FONDO ESPERO C/AMMINISTRAZIONE"}};
  for (const Ritenuta& r : classificate)
    c.inserisci(QStringLiteral("tb_sti_des_rit"),
                {{QStringLiteral("fs_des_rit_id"), QString::fromLatin1(r.id)},
                 {QStringLiteral("fs_des_rit_Tip"), QString::fromLatin1(r.tipo)},
                 {QStringLiteral("fs_des_rit_des"), QString::fromLatin1(r.descrizione)}});

  // Has to stay last, since it reads back the pay summaries and the finished withholding
  // catalogue.
  generaTrascodificheLiquidazioni(c);
}

// Works from what the tables hold rather than from values passed in: it gives SIDI codes to the
// settlement codes and withholdings it finds, then walks the pay summaries of 005001 to 005005 and
// derives their settlement and withholding rows from them.
void generaTrascodificheLiquidazioni(Contesto& c) {
  Casuale x = c.flusso(531);
  const int anno = c.opzioni.annoScolastico;
  // The SIDI types of the settlement codes: all but the last one, which the prospect asks about.
  QStringList liquidazioni;
  for (platform::db::Recordset rs =
           c.connessione.query(QStringLiteral("SELECT fs_liq_id FROM tb_sti_liq ORDER BY fs_liq_id"));
       !rs.eof(); rs.moveNext())
    liquidazioni << rs.text(QStringLiteral("fs_liq_id"));
  // The condition i + 1 < size leaves out the last code and inserts nothing for an empty list or a
  // single code. With four codes the first maps to type 1, the second and third to type 3, and the
  // fourth to none.
  for (qsizetype i = 0; i + 1 < liquidazioni.size(); ++i)
    c.inserisci(QStringLiteral("tb_sti_trasc_liq"), {{QStringLiteral("FS_LIQ_ID_VOV"), liquidazioni[i]},
                                                     {QStringLiteral("PRG_TPO_LIQ_SID"), QString::number(i == 0 ? 1 : 3)}});
  // The SIDI codes of the amounts: the totals of the summary and every withholding of both shares
  // but one ("0006", outside the default layout, so that it warns only in a layout that shows it).
  const auto codiceSidi = [&c](const QString& gruppo, const QString& id, const QString& sidi) {
    c.inserisci(QStringLiteral("tb_sti_trasc_rit"), {{QStringLiteral("FS_RIT_TPO_VOV"), gruppo},
                                                     {QStringLiteral("FS_RIT_ID_VOV"), id},
                                                     {QStringLiteral("Prg_Rit_Sid"), sidi}});
  };
  codiceSidi(QStringLiteral("LD"), QStringLiteral("0000"), QStringLiteral("1001"));
  codiceSidi(QStringLiteral("NT"), QStringLiteral("0000"), QStringLiteral("1002"));
  codiceSidi(QStringLiteral("ER"), QStringLiteral("0004"), QStringLiteral("1003"));
  codiceSidi(QStringLiteral("SI"), QStringLiteral("0000"), QStringLiteral("1004"));
  for (platform::db::Recordset rs = c.connessione.query(
           QStringLiteral("SELECT fs_des_rit_id, fs_des_rit_Tip FROM tb_sti_des_rit ORDER BY fs_des_rit_id"));
       !rs.eof(); rs.moveNext()) {
    const QString id = rs.text(QStringLiteral("fs_des_rit_id"));
    // Skipped before the type is looked at, so the code is missing under whichever group it would
    // belong to. The employees still get rows for it below.
    if (id == QLatin1String("0006")) continue;
    if (rs.text(QStringLiteral("fs_des_rit_Tip")) == QLatin1String("1")) {
      // The first digit tells the group and the last three repeat the withholding: "0015" becomes
      // "3015" here, while "0016" becomes "2016" for the employee and "4016" for the employer. Two
      // withholdings equal in their last three digits would share a code.
      codiceSidi(QStringLiteral("ER"), id, QStringLiteral("3") + id.right(3));
    } else {
      codiceSidi(QStringLiteral("RD"), id, QStringLiteral("2") + id.right(3));
      codiceSidi(QStringLiteral("RI"), id, QStringLiteral("4") + id.right(3));
    }
  }

  // The settlements and withholding rows of the area's pay summaries: most have a settlement,
  // July of 005005 none, February of 005001 two; the last settlement code (not transcoded) pays
  // 005004 in May. The withholdings carry negative adjustments in some months and DM10 amounts
  // with and without cents above 50.
  int progressivo = 0;
  {
    // MAX over an empty table still returns one row, holding Null, which toInt turns into 0, so
    // the numbering then starts at 1. If the highest id is 57, the first settlement here takes 58.
    platform::db::Recordset rs = c.connessione.query(QStringLiteral("SELECT MAX(fi_rsp_id) FROM tb_sti_rsp_mas"));
    if (!rs.eof()) progressivo = rs.value(0).toInt();
  }
  // In LIKE the underscore stands for exactly one character, which keeps the outside staff from
  // 005010 on out. The ORDER BY fixes which settlement gets which number and which summary gets
  // which draw.
  platform::db::Recordset rs = c.connessione.query(
      QStringLiteral(
          "SELECT fs_rst_dip_id, fs_rst_anno, fs_rst_mese, fs_rst_istl_id, fs_rst_strl_id, fdc_rst_lordo "
          "FROM tb_sti_rst_mas WHERE fs_rst_dip_id LIKE '00500_' AND fs_rst_anno = ? ORDER BY "
          "fs_rst_dip_id, fs_rst_mese, fs_rst_strl_id"),
      {QString::number(anno)});
  for (; !rs.eof(); rs.moveNext()) {
    const QString dip = rs.text(QStringLiteral("fs_rst_dip_id"));
    const QString mese = rs.text(QStringLiteral("fs_rst_mese"));
    const QString istl = rs.text(QStringLiteral("fs_rst_istl_id"));
    const QString struttura = rs.text(QStringLiteral("fs_rst_strl_id"));
    const double lordo = rs.value(QStringLiteral("fdc_rst_lordo")).toDouble();
    // Takes its data from the current summary by reference and advances progressivo before using
    // it. Each settlement carries the full gross of the summary, so the two of 005001 in February
    // both repeat it.
    const auto settlement = [&](const QString& liquidazione) {
      c.inserisci(QStringLiteral("tb_sti_rsp_mas"), {{QStringLiteral("fi_rsp_id"), ++progressivo},
                                                     {QStringLiteral("fs_rsp_dip_id"), dip},
                                                     {QStringLiteral("fs_rsp_anno"), QString::number(anno)},
                                                     {QStringLiteral("fs_rsp_mese"), mese},
                                                     {QStringLiteral("fs_rsp_istl_id"), istl},
                                                     {QStringLiteral("fs_rsp_strl_id"), struttura},
                                                     {QStringLiteral("fs_rsp_liq_id"), liquidazione},
                                                     {QStringLiteral("fdc_rsp_lordo"), lordo}});
    };
    // The check for an empty list also protects the calls to last() and first() below, which need
    // at least one element.
    if (!(dip == QLatin1String("005005") && mese == QLatin1String("07")) && !liquidazioni.isEmpty()) {
      const bool nonTrascodificata = dip == QLatin1String("005004") && mese == QLatin1String("05");
      // The last code is the one left without a SIDI type above. Otherwise structure "1" takes the
      // first code and structure "4" the second, falling back to the first when there is only one.
      settlement(nonTrascodificata ? liquidazioni.last()
                                   : liquidazioni.value(struttura == QLatin1String("1") ? 0 : 1, liquidazioni.first()));
      if (dip == QLatin1String("005001") && mese == QLatin1String("02")) settlement(liquidazioni.value(1));
    }
    // 005004 and 005005 stop here with settlements at most, so their summaries have no withholding
    // rows.
    if (dip != QLatin1String("005001") && dip != QLatin1String("005002") && dip != QLatin1String("005003"))
      continue;
    const int m = mese.toInt();
    // Mind the order of the amounts: employee withholding, employee adjustment, then employer
    // withholding. The percentages 8.8 and 24.2 are written for each code, whatever amounts are
    // passed, and the employer adjustment is fixed at 0.
    const auto ritenuta = [&](const char* id, double ritDip, double conDip, double ritDat) {
      c.inserisci(QStringLiteral("tb_sti_rst_irit"),
                  {{QStringLiteral("fs_rtir_dip_id"), dip},
                   {QStringLiteral("fs_rtir_anno"), QString::number(anno)},
                   {QStringLiteral("fs_rtir_mese"), mese},
                   {QStringLiteral("fs_rtir_ist_liq"), istl},
                   {QStringLiteral("fs_rtir_strl_id"), struttura},
                   {QStringLiteral("fs_rtir_rit_id"), QString::fromLatin1(id)},
                   {QStringLiteral("fdc_rtir_impo"), lordo},
                   {QStringLiteral("fdc_rtir_per_dip"), 8.8},
                   {QStringLiteral("fdc_rtir_per_dat"), 24.2},
                   {QStringLiteral("fdc_rtir_rit_dip"), ritDip},
                   {QStringLiteral("fdc_rtir_rit_dat"), ritDat},
                   {QStringLiteral("fdc_rtir_con_dip"), conDip},
                   {QStringLiteral("fdc_rtir_con_dat"), 0.0},
                   {QStringLiteral("fs_rtir_anno_rif"), QString::number(anno)}});
    };
    // Drawn once for each summary and used only for "0101", where it adds up to 99 cents.
    const double variabile = x.intero(0, 99) / 100.0;
    // On a gross of 1300.00 the employee pays 114.40 and the employer 314.60; in April, August and
    // December the adjustment is -2.00.
    ritenuta("0001", centLiquidazioni(lordo * 0.088), m % 4 == 0 ? -2.0 : 0.0, centLiquidazioni(lordo * 0.242));
    // DM10: 56 cents in odd months, 49 in even ones.
    ritenuta("0002", 0.0, 0.0, m % 2 == 1 ? 12.56 : 12.49);
    ritenuta("0003", 0.0, 0.0, centLiquidazioni(lordo * 0.085));
    // With a gross of 1300.00 and a draw of 37 this is 260.37, with an adjustment of -5.00 in
    // March, June, September and December.
    ritenuta("0101", centLiquidazioni(lordo * 0.2 + variabile), m % 3 == 0 ? -5.0 : 0.0, 0.0);
    ritenuta("0014", 3.0, 0.0, 0.0);
    // This code has amounts for both shares but was given no SIDI code above, which is what makes
    // the missing code show up.
    ritenuta("0006", 2.0, 0.0, 1.0);
    // The other classified codes of the catalogue, one of them with a negative adjustment: the two
    // surtaxes, charged to the employee only, and the contributions of both shares.
    ritenuta("0009", 1.5, 0.0, 0.0);
    ritenuta("0015", 0.8, 0.0, 0.0);
    // Both shares are 1 % of the gross, 13.00 on 1300.00, and the employee's is adjusted by -1.00
    // in June and December.
    ritenuta("0016", centLiquidazioni(lordo * 0.01), m % 6 == 0 ? -1.0 : 0.0, centLiquidazioni(lordo * 0.01));
    ritenuta("0018", 0.4, 0.0, 2.6);
    ritenuta("0022", centLiquidazioni(lordo * 0.025), 0.0, centLiquidazioni(lordo * 0.036));
    ritenuta("0023", centLiquidazioni(lordo * 0.01), 0.0, centLiquidazioni(lordo * 0.01));
  }
}

}  // namespace voved::demo
