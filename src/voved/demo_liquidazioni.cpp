// The liquidation area of the demo: the SIDI liquidation types, the register of the SIDI files of
// the institute, the SIDI municipalities of the staff's fiscal municipalities, union withholdings
// and a few employees whose pay summaries show every case of the liquidation prospect.

#include "platform/db/connessione.h"
#include "voved/ambiente_demo.h"
#include "voved/demo_aree.h"

#include <cmath>

namespace voved::demo {

namespace {

double centLiquidazioni(double v) {
  return std::round(v * 100.0) / 100.0;
}

}  // namespace

void generaLiquidazioni(Contesto& c) {
  if (!c.opzioni.areeSuccessive) return;
  Casuale x = c.flusso(530);
  const QVariant nulla;
  const int anno = c.opzioni.annoScolastico;

  // The SIDI types: the twelve of the ministry and one beyond a gap (14 without 13).
  static const char* const tipi[] = {"STIPENDIO + TREDICESIMA + FERIE + ARRETRATI",
                                     "COMPENSI NON DA FONDO D'ISTITUTO",
                                     "COMPENSO FONDO ISTITUTO",
                                     "COMPENSO ESAMI",
                                     "COMPENSO CORSI DI RECUPERO",
                                     "CONSULENZA",
                                     "COMPENSO REVISORE DEI CONTI",
                                     "VIAGGI",
                                     "INDENNITA DI MISSIONE",
                                     "COMPENSO DOCENTI CORSI AGGIORNAMENTO",
                                     "ESBORSO DA CONTENZIOSO",
                                     "COMPENSO COLLABORAZ. COORD. CONTINUATIVA"};
  for (int i = 0; i < 12; ++i)
    c.inserisci(QStringLiteral("tb_sti_liq_sidi"), {{QStringLiteral("PRG_TPO_LIQ"), i + 1},
                                                    {QStringLiteral("DES_DEN"), QString::fromUtf8(tipi[i])}});
  c.inserisci(
      QStringLiteral("tb_sti_liq_sidi"),
      {{QStringLiteral("PRG_TPO_LIQ"), 14}, {QStringLiteral("DES_DEN"), QStringLiteral("COMPENSI PON")}});
  c.connessione.execute(
      QStringLiteral("UPDATE tb_sti_liq SET fs_liq_tip_liq = CASE fs_liq_id WHEN '0001' THEN 'F' "
                     "ELSE 'A' END"));

  // The selected school's register: January with files 1 and 2, February with 1, 2 and 5, April full.
  QStringList codici;
  QString selezionata;
  {
    platform::db::Recordset rs = c.connessione.query(
        QStringLiteral("SELECT fs_user_id, fs_user_cod_mec FROM tb_usr_user ORDER BY fs_user_id"));
    for (; !rs.eof(); rs.moveNext()) {
      codici << rs.text(QStringLiteral("fs_user_cod_mec"));
      if (rs.text(QStringLiteral("fs_user_id")) == Scuola_Demo_Selezionata) selezionata = codici.last();
    }
  }
  if (codici.isEmpty()) return;
  // The register and the outside staff belong to the school the demo's work area selects.
  if (selezionata.isEmpty()) selezionata = codici.first();
  const QList<QPair<QString, int>> invii = {{QStringLiteral("01"), 1}, {QStringLiteral("01"), 2},
                                            {QStringLiteral("02"), 1}, {QStringLiteral("02"), 2},
                                            {QStringLiteral("02"), 5}, {QStringLiteral("04"), 999}};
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
  // a fiscal municipality and one with a code that SIDI's table does not hold.
  struct Persona {
    const char* id;
    const char* cognome;
    const char* nome;
    const char* docAta;    // nullptr: Null
    const char* estraneo;  // nullptr: Null
    const char* comune;    // nullptr: Null
  };
  static const Persona persone[] = {{"LQ0001", "ROSSI", "MARIO", "D", "N", "H501"},
                                    {"LQ0002", "ROSSINI", "ANNA", "A", "N", "F205"},
                                    {"LQ0003", "ROMANO", "LUCA", "D", "S", "L219"},
                                    {"LQ0004", "RIZZO", "PAOLA", "A", "", nullptr},
                                    {"LQ0005", "RUSSO", "GINO", nullptr, nullptr, "Q999"}};
  const auto testoONullo = [](const char* t) {
    return t == nullptr ? QVariant() : QVariant(QString::fromLatin1(t));
  };
  for (const Persona& p : persone)
    c.inserisci(QStringLiteral("tb_cnl_dip"),
                {{QStringLiteral("fs_dip_id"), QString::fromLatin1(p.id)},
                 {QStringLiteral("fs_dip_cogn"), QString::fromLatin1(p.cognome)},
                 {QStringLiteral("fs_dip_nome"), QString::fromLatin1(p.nome)},
                 {QStringLiteral("fs_dip_doc_ata"), testoONullo(p.docAta)},
                 {QStringLiteral("fs_dip_estr_amm"), testoONullo(p.estraneo)},
                 {QStringLiteral("fs_dip_com_fis"), testoONullo(p.comune)},
                 {QStringLiteral("fs_dip_cod_fisc"),
                  QStringLiteral("%1%2XX").arg(QString::fromLatin1(p.cognome).left(3),
                                               QString::fromLatin1(p.nome).left(3))}});

  // Outside staff paid once in March, each from a fiscal municipality of its own, so that the F24
  // break-down meets more municipalities and regions than a page holds.
  static const char* const esterni[] = {"AMATO",   "BARBIERI", "CASTELLI",   "DONATI",  "FERRARA",
                                        "GALLI",   "GRECO",    "LOMBARDI",   "MANCINI", "MARINI",
                                        "MORETTI", "NERI",     "PELLEGRINI", "RICCI",   "SALA",
                                        "SANNA",   "SERRA",    "TESTA",      "VITALE",  "ZANETTI"};
  for (int i = 0; i < 20; ++i) {
    const QString id = QStringLiteral("LQ%1").arg(i + 10, 4, 10, QLatin1Char('0'));
    const QString comune = QStringLiteral("M%1").arg(i + 1, 3, 10, QLatin1Char('0'));
    c.inserisci(QStringLiteral("tb_cnl_dip"),
                {{QStringLiteral("fs_dip_id"), id},
                 {QStringLiteral("fs_dip_cogn"), QString::fromLatin1(esterni[i])},
                 {QStringLiteral("fs_dip_nome"), QStringLiteral("ESPERTO")},
                 {QStringLiteral("fs_dip_doc_ata"), QStringLiteral("D")},
                 {QStringLiteral("fs_dip_estr_amm"), QStringLiteral("S")},
                 {QStringLiteral("fs_dip_com_fis"), comune},
                 {QStringLiteral("fs_dip_cod_fisc"),
                  QStringLiteral("%1ESP").arg(QString::fromLatin1(esterni[i]).left(3))}});
    const double lordo = centLiquidazioni(300.0 + x.intero(0, 40000) / 100.0);
    const double imposta = centLiquidazioni(lordo * 0.2);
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
  // municipalities, in the order of their codes; "Q999" stays unknown.
  {
    QStringList comuni;
    platform::db::Recordset rs =
        c.connessione.query(QStringLiteral("SELECT DISTINCT fs_dip_com_fis FROM tb_cnl_dip WHERE "
                                           "fs_dip_com_fis IS NOT NULL ORDER BY fs_dip_com_fis"));
    for (; !rs.eof(); rs.moveNext()) comuni << rs.text(QStringLiteral("fs_dip_com_fis"));
    int n = 0;
    for (const QString& comune : comuni) {
      if (comune == QLatin1String("Q999")) continue;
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
  static const char* const gruppi[] = {"01", "02", "03", "04", "05"};
  for (int i = 0; i < 5; ++i) {
    const Persona& p = persone[i];
    for (int mese = 1; mese <= 12; ++mese) {
      const QString meseTesto = QStringLiteral("%1").arg(mese, 2, 10, QLatin1Char('0'));
      const QString scuola = codici.at((i + mese) % codici.size());
      for (const QString& struttura : {QStringLiteral("1"), QStringLiteral("4")}) {
        if (struttura == QLatin1String("4") && (mese + i) % 3 != 0) continue;
        const double lordo = centLiquidazioni(1200.0 + 100.0 * i + x.intero(0, 50000) / 100.0);
        const double imponibile = centLiquidazioni(lordo * 0.9);
        const double imposta = centLiquidazioni(imponibile * 0.23);
        const bool nullaX = (mese + i) % 4 == 0;
        const bool nullaM = (mese + i) % 5 == 0;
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
}

}  // namespace voved::demo
