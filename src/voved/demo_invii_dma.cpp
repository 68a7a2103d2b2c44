// The cases of the DMA file in the month before the demo's day and in the same month of the year
// before (OpzioniDemo::casiDma), each on an employee of its own whose pay summary, withholdings, pay
// items, service periods and TFR details agree with one another:
//  - pension, TFR and credit-fund withholdings under codes 1, 5 and 6 and under 10, 22 and 20, with
//    the INPS one and its liquidation code;
//  - the pension fund's withholdings with their rates, and for another member only other data due
//    in the month (the question of the modules typed in Int_Qua);
//  - a row with only a credit-fund amount, and an accessory row with no contribution at all;
//  - supply periods in a month without fixed pay: one row the year before, three this year, the
//    first a supply that began in the month before (dated so when the periods are confirmed);
//  - TFR details of one, three (with an absence, their days past the paid days) and five rows
//    part time at 18 of 36 hours (quadri that need a continuation record);
//  - pay paid through pay notes; the maternity allowance with other pay and alone;
//  - a structure among the quadro V1 ones and one in each arrears list of "Strutture_Su_V1";
//  - an employee whose id has a zero in front; the qualifications of every INPDAP group.
// The month's log of an earlier run is a file: see fileLogDmaDemo.

#include "voved/demo.h"
#include "voved/demo_aree.h"
#include "voved/demo_persone.h"

#include "platform/db/connessione.h"

#include <QDate>

#include <cmath>

namespace voved::demo {

namespace {

int massimoDma(Contesto& c, const QString& sql) {
  platform::db::Recordset rs = c.connessione.query(sql);
  return rs.eof() ? 0 : rs.value(0).toInt();
}

bool esiste(Contesto& c, const QString& sql, const QVariantList& parametri) {
  platform::db::Recordset rs = c.connessione.query(sql, parametri);
  return !rs.eof();
}

enum class Tipo_Dma {
  Completo,        // codes 1, 5, 6, 2 and the pension fund with its rates, one TFR detail
  Altri_Dati,      // codes 10, 22, 20, 2; the pension fund only on other data; three TFR details
  Part_Time,       // five TFR details at 18 of 36 hours
  Supplente,       // supply periods, no fixed pay
  Maternita,       // the maternity allowance with the salary
  Sola_Maternita,  // the maternity allowance alone
  Credito,         // only the credit fund; and an accessory row without contributions
  Note,            // pay notes
  Struttura_V1,    // a quadro V1 structure
  Arretrati,       // the two arrears structures
  Zeri,            // an id with a zero in front
};

struct Caso_Dma {
  const char* id;
  Tipo_Dma tipo;
  const char* qualifica;
  bool docente;
  bool donna;
};

const Caso_Dma kCasi[] = {
    {kDemoDmaCompleto, Tipo_Dma::Completo, "K5", true, false},
    {kDemoDmaAltriDati, Tipo_Dma::Altri_Dati, "K2", false, false},
    {kDemoDmaPartTime, Tipo_Dma::Part_Time, "K6", true, false},
    {kDemoDmaSupplente, Tipo_Dma::Supplente, "K4", true, false},
    {kDemoDmaMaternita, Tipo_Dma::Maternita, "K1", false, true},
    {kDemoDmaSolaMaternita, Tipo_Dma::Sola_Maternita, "K3", false, true},
    {kDemoDmaCredito, Tipo_Dma::Credito, "KC", false, false},
    {kDemoDmaNote, Tipo_Dma::Note, "K7", true, false},
    {kDemoDmaPregresso, Tipo_Dma::Struttura_V1, "K9", false, false},
    {kDemoDmaArretrati, Tipo_Dma::Arretrati, "KD", false, false},
    {kDemoDmaZeri, Tipo_Dma::Zeri, "K5", true, false},
};

class Casi {
 public:
  Casi(Contesto& c, Casuale& x, QString scuola) : c_(c), x_(x), scuola_(std::move(scuola)) {
    periodo_ = massimoDma(c, QStringLiteral("SELECT MAX(fs_rtpe_per_id) FROM tb_sti_rst_per"));
    tfr_ = massimoDma(c, QStringLiteral("SELECT MAX(fi_triv_id) FROM tb_sti_tfr_triv"));
    voce_ = massimoDma(c, QStringLiteral("SELECT MAX(fi_rpvo_id) FROM tb_sti_rsp_voci"));
    nota_ = massimoDma(c, QStringLiteral("SELECT MAX(fi_rpno_id) FROM tb_sti_rsp_note"));
    dip_ = massimoDma(c, QStringLiteral("SELECT MAX(fi_vard_id) FROM tb_sti_vara_rdip"));
    dat_ = massimoDma(c, QStringLiteral("SELECT MAX(fi_vars_id) FROM tb_sti_vara_rdat"));
  }

  // One pay summary of `d` under `struttura`, with qualification `qualifica` and category
  // `categoria`; its gross pay is `lordo`.
  void riepilogo(const Dipendente& d, const QDate& mese, const QString& struttura, const QString& qualifica,
                 const QString& categoria, double lordo) {
    anno_ = QString::number(mese.year());
    mese_ = dueCifre(mese.month());
    dipendente_ = d.id;
    struttura_ = struttura;
    qualifica_ = qualifica;
    categoria_ = categoria;
    riepilogoMensile(c_, x_, d, mese.year(), mese.month(), scuola_, struttura, lordo);
    c_.connessione.execute(
        QStringLiteral(
            "UPDATE tb_sti_rst_mas SET fs_rst_qual_id = ?, fs_rst_cat = ? WHERE fs_rst_dip_id = ? "
            "AND fs_rst_anno = ? AND fs_rst_mese = ? AND fs_rst_istl_id = ? AND fs_rst_strl_id = ?"),
        {qualifica, categoria, d.id, anno_, mese_, scuola_, struttura});
  }

  // A withholding by its rates on `impo`.
  void ritenuta(const char* id, double impo, double perDip, double perDat) {
    ritenutaImporti(id, impo, perDip, perDat, centesimi(impo * perDip / 100.0),
                    centesimi(impo * perDat / 100.0));
  }

  void ritenutaImporti(const char* id, double impo, double perDip, double perDat, double ritDip,
                       double ritDat) {
    const Riga_Paga r{dipendente_, anno_, mese_, scuola_, struttura_};
    ritenutaRiepilogo(c_, r, QString::fromLatin1(id), impo, perDip, perDat, ritDip, ritDat);
    if (QLatin1String(id) == QLatin1String("0002")) liquidazioneInps(c_, r, QStringLiteral("0001"));
  }

  void voce(const char* id, double importo) {
    c_.inserisci(QStringLiteral("tb_sti_rsp_voci"),
                 {{QStringLiteral("fi_rpvo_id"), ++voce_},
                  {QStringLiteral("fs_rpvo_dip_id"), dipendente_},
                  {QStringLiteral("fs_rpvo_anno"), anno_},
                  {QStringLiteral("fs_rpvo_mese"), mese_},
                  {QStringLiteral("fs_rpvo_ist_liq"), scuola_},
                  {QStringLiteral("fs_rpvo_strl_id"), struttura_},
                  {QStringLiteral("fs_rpvo_voce_id"), QString::fromLatin1(id)},
                  {QStringLiteral("fdc_rpvo_imp"), importo},
                  {QStringLiteral("fdc_rpvo_gg_ore"), 0.0},
                  {QStringLiteral("fdc_rpvo_imp_rid"), 0.0},
                  {QStringLiteral("fs_rpvo_scad"), QVariant()}});
  }

  // A service period of the pay summary: `assenza` "9999" for a supply period.
  void periodo(int giorni, double ore, double suOre, const QVariant& assenza, const QString& nota) {
    c_.inserisci(QStringLiteral("tb_sti_rst_per"),
                 {{QStringLiteral("fs_rtpe_per_id"), ++periodo_},
                  {QStringLiteral("fs_rtpe_dip_id"), dipendente_},
                  {QStringLiteral("fs_rtpe_anno"), anno_},
                  {QStringLiteral("fs_rtpe_mese"), mese_},
                  {QStringLiteral("fs_rtpe_ist_liq"), scuola_},
                  {QStringLiteral("fs_rtpe_strl_id"), struttura_},
                  {QStringLiteral("fi_rtpe_gg"), giorni},
                  {QStringLiteral("fdc_rtpe_ore"), ore},
                  {QStringLiteral("fdc_rtpe_su_ore"), suOre},
                  {QStringLiteral("fs_rtpe_cat"), ore < suOre ? QStringLiteral("N") : QStringLiteral("S")},
                  {QStringLiteral("fs_rtpe_ass_id"), assenza},
                  {QStringLiteral("fs_rtpe_nota"), nota.isEmpty() ? QVariant() : QVariant(nota)},
                  {QStringLiteral("fs_rtpe_liv_id"), qualifica_},
                  {QStringLiteral("fs_rtpe_sc_id"), scuola_}});
  }

  // A TFR detail of the payroll from day `da` to day `a` of the month; `assenza` the staff absence
  // and the payroll one, or none.
  void dettaglio(const QDate& mese, int da, int a, double ore, double suOre, const char* assenzaPersonale,
                 const char* assenzaStipendi, double stipendio) {
    const bool conAssenza = assenzaPersonale != nullptr;
    c_.inserisci(QStringLiteral("tb_sti_tfr_triv"),
                 {{QStringLiteral("fi_triv_id"), ++tfr_},
                  {QStringLiteral("fs_triv_cnl_idk"), dipendente_},
                  {QStringLiteral("fs_triv_annok"), anno_},
                  {QStringLiteral("fs_triv_mesek"), mese_},
                  {QStringLiteral("fs_triv_istl_k"), scuola_},
                  {QStringLiteral("fs_triv_strl"), struttura_},
                  {QStringLiteral("fs_triv_liq"), QStringLiteral("0001")},
                  {QStringLiteral("fs_triv_row_i"), QStringLiteral("R")},
                  {QStringLiteral("fd_triv_ini"), QDate(mese.year(), mese.month(), da)},
                  {QStringLiteral("fd_triv_end"), QDate(mese.year(), mese.month(), a)},
                  {QStringLiteral("fi_triv_gg"), a - da + 1},
                  {QStringLiteral("fi_triv_sgg"), a - da + 1},
                  {QStringLiteral("fdc_triv_ore"), ore},
                  {QStringLiteral("fdc_triv_sore"), suOre},
                  {QStringLiteral("fs_triv_ass"),
                   conAssenza ? QVariant(QString::fromLatin1(assenzaStipendi)) : QVariant()},
                  {QStringLiteral("fs_triv_ASS_WA"),
                   conAssenza ? QVariant(QString::fromLatin1(assenzaPersonale)) : QVariant()},
                  {QStringLiteral("fs_triv_anno"), conAssenza ? QVariant(anno_) : QVariant()},
                  {QStringLiteral("fs_triv_mese"), conAssenza ? QVariant(mese_) : QVariant()},
                  {QStringLiteral("fs_triv_liv_id"), qualifica_},
                  {QStringLiteral("fs_triv_sc_id"), scuola_},
                  {QStringLiteral("fdc_triv_sti"), stipendio},
                  {QStringLiteral("fdc_triv_iis"), centesimi(stipendio * 0.3)},
                  {QStringLiteral("fdc_triv_t_sti"), centesimi(stipendio / 12.0)},
                  {QStringLiteral("fdc_triv_t_iis"), centesimi(stipendio * 0.3 / 12.0)},
                  {QStringLiteral("fdc_triv_altro"), 0.0},
                  {QStringLiteral("fs_triv_ser_utl"), QStringLiteral("S")},
                  {QStringLiteral("fs_triv_inter"), QStringLiteral("N")}});
  }

  void nota(const char* tipo, double importo) {
    c_.inserisci(QStringLiteral("tb_sti_rsp_note"),
                 {{QStringLiteral("fi_rpno_id"), ++nota_},
                  {QStringLiteral("fs_rpno_dip_id"), dipendente_},
                  {QStringLiteral("fs_rpno_anno"), anno_},
                  {QStringLiteral("fs_rpno_mese"), mese_},
                  {QStringLiteral("fs_rpno_strl_id"), struttura_},
                  {QStringLiteral("fs_rpno_nota_id"), QString::fromLatin1(tipo)},
                  {QStringLiteral("fdc_rpno_imp"), importo}});
  }

  // The pension fund's other data of the employee and of the employer, due on the 16th of the month.
  void altriDati(const QDate& mese, double fissa, double variabile, double datore) {
    const QDate scadenza(mese.year(), mese.month(), 16);
    for (const auto& [rit, imp] : {std::pair{"0023", fissa}, std::pair{"0024", variabile}})
      c_.inserisci(QStringLiteral("tb_sti_vara_rdip"),
                   {{QStringLiteral("fi_vard_id"), ++dip_},
                    {QStringLiteral("fs_vard_dip_id"), dipendente_},
                    {QStringLiteral("fs_vard_rit_id"), QString::fromLatin1(rit)},
                    {QStringLiteral("fd_vard_scad"), scadenza},
                    {QStringLiteral("fdc_vard_imp"), imp}});
    c_.inserisci(QStringLiteral("tb_sti_vara_rdat"),
                 {{QStringLiteral("fi_vars_id"), ++dat_},
                  {QStringLiteral("fs_vars_dip_id"), dipendente_},
                  {QStringLiteral("fs_vars_rit_id"), QStringLiteral("0023")},
                  {QStringLiteral("fd_vars_scad"), scadenza},
                  {QStringLiteral("fdc_vars_imp"), datore}});
  }

 private:
  Contesto& c_;
  Casuale& x_;
  QString scuola_;
  QString anno_, mese_, dipendente_, struttura_, qualifica_, categoria_;
  int periodo_ = 0, tfr_ = 0, voce_ = 0, nota_ = 0, dip_ = 0, dat_ = 0;
};

// The rates of the pay notes' withholdings in January of `anno` for category `categoria`, when the
// payroll notes of that year have none (the demo's year may be past the ones described).
void aliquoteNote(Contesto& c, const QString& anno, const QString& categoria) {
  if (esiste(c,
             QStringLiteral("SELECT 1 FROM tb_sti_ivr WHERE fs_ivr_id = '0005' AND fs_ivr_anno = ? AND "
                            "fs_ivr_mese = '01' AND fs_ivr_cat = ?"),
             {anno, categoria}))
    return;
  struct Aliquota {
    const char* id;
    double dip, dat;
  };
  static const Aliquota aliquote[] = {{"0001", 8.80, 24.20}, {"0002", 0.0, 2.50}};
  for (const Aliquota& a : aliquote) {
    c.inserisci(QStringLiteral("tb_sti_ivr"), {{QStringLiteral("fs_ivr_id"), QStringLiteral("0005")},
                                               {QStringLiteral("fs_ivr_anno"), anno},
                                               {QStringLiteral("fs_ivr_mese"), QStringLiteral("01")},
                                               {QStringLiteral("fs_ivr_cat"), categoria},
                                               {QStringLiteral("fs_ivr_cod_rit"), QString::fromLatin1(a.id)},
                                               {QStringLiteral("fdc_ivr_perc_imp"), 100.0}});
    c.inserisci(QStringLiteral("tb_sti_rit_perc"),
                {{QStringLiteral("fs_r_per_id"), QString::fromLatin1(a.id)},
                 {QStringLiteral("fs_r_per_anno"), anno},
                 {QStringLiteral("fs_r_per_mese"), QStringLiteral("01")},
                 {QStringLiteral("fs_r_per_cat"), categoria},
                 {QStringLiteral("fs_r_per_cat_con"), QStringLiteral("01")},
                 {QStringLiteral("fdc_r_per_imp_da"), 0.0},
                 {QStringLiteral("fdc_r_per_pe_dip"), a.dip},
                 {QStringLiteral("fdc_r_per_pe_dat"), a.dat},
                 {QStringLiteral("fdc_r_per_pe_imp"), 100.0}});
  }
}

}  // namespace

void generaCasiDma(Contesto& c) {
  if (!c.opzioni.denunceMensili || !c.opzioni.casiDma) return;
  Casuale x = c.flusso(433);
  const QDate mese = meseDenunce(c.opzioni);

  QString scuola;
  {
    platform::db::Recordset rs =
        c.connessione.query(QStringLiteral("SELECT fs_user_cod_mec FROM tb_usr_user ORDER BY fs_user_id"));
    if (!rs.eof()) scuola = rs.text(QStringLiteral("fs_user_cod_mec"));
  }
  if (scuola.isEmpty()) return;
  // The institute's own tax code with its right check digit.
  c.connessione.execute(
      QStringLiteral("UPDATE tb_usr_user SET fs_user_cod_fis = ? WHERE fs_user_id = '0001'"),
      {QString::fromLatin1(kDemoDmaCodiceFiscaleIstituto)});

  static const std::pair<const char*, const char*> strutture[] = {
      {kDemoDmaStrutturaV1, "PERIODI PREGRESSI SU QUADRO V1"},
      {kDemoDmaStrutturaArretratiAnnoPrima, "ARRETRATI ANNO PRECEDENTE"},
      {kDemoDmaStrutturaArretratiDueAnni, "ARRETRATI DI DUE ANNI PRIMA"}};
  for (const auto& [id, descrizione] : strutture)
    c.inserisci(QStringLiteral("tb_sti_stru_liq"),
                {{QStringLiteral("fs_strl_id"), QString::fromLatin1(id)},
                 {QStringLiteral("fs_strl_des"), QString::fromLatin1(descrizione)}});

  Casi casi(c, x, scuola);
  for (const Caso_Dma& k : kCasi) {
    Persona p = nuovaPersona(x, QDate(mese.year() - 60, 1, 1), QDate(mese.year() - 28, 12, 31));
    while ((p.sesso == QLatin1Char('F')) != k.donna)
      p = nuovaPersona(x, QDate(mese.year() - 60, 1, 1), QDate(mese.year() - 28, 12, 31));
    const bool supplente = k.tipo == Tipo_Dma::Supplente;
    inserisciDipendente(c, QString::fromLatin1(k.id), p, k.docente);
    const Dipendente d{QString::fromLatin1(k.id), k.docente, false, !supplente, p.sesso, p.nascita};
    const QString qualifica = QString::fromLatin1(k.qualifica);
    if (k.tipo == Tipo_Dma::Completo || k.tipo == Tipo_Dma::Altri_Dati)
      c.inserisci(QStringLiteral("tb_per_isc_fon"),
                  {{QStringLiteral("fs_scol_dip_id"), d.id},
                   {QStringLiteral("fi_fondo_id"), k.tipo == Tipo_Dma::Completo ? 1 : 2},
                   {QStringLiteral("fd_data_adesione"), QDate(mese.year() - 3, 1, 1)},
                   {QStringLiteral("fi_perc_var_dip"), k.tipo == Tipo_Dma::Completo ? 0.5 : 0.0}});

    for (const QDate& m : {mese.addYears(-1), mese}) {
      const bool questAnno = m == mese;
      const int fineMese = m.daysInMonth();
      const QString anno = QString::number(m.year());
      const double lordo = centesimi(1500.0 + x.intero(0, 120000) / 100.0);
      const double stipendio = centesimi(lordo * 0.7);
      const double iis = centesimi(lordo - stipendio);
      switch (k.tipo) {
        case Tipo_Dma::Completo:
        case Tipo_Dma::Zeri: {
          casi.riepilogo(d, m, QStringLiteral("1"), qualifica, QStringLiteral("R01"), lordo);
          casi.voce("0001", stipendio);
          casi.voce("0003", iis);
          casi.ritenuta("0001", lordo, 8.80, 24.20);
          casi.ritenuta("0005", lordo, 0.0, 7.10);
          casi.ritenuta("0006", lordo, 0.35, 0.0);
          casi.ritenuta("0002", lordo, 0.0, 2.50);
          if (k.tipo == Tipo_Dma::Completo) {
            const double base = centesimi(lordo * 0.8);
            casi.ritenuta("0023", base, 1.0, 1.0);
            casi.ritenutaImporti("0024", base, 0.5, 0.0, centesimi(base * 0.005), 0.0);
          }
          casi.periodo(30, 18.0, 18.0, QVariant(), {});
          casi.dettaglio(m, 1, fineMese, 18.0, 18.0, nullptr, nullptr, stipendio);
          break;
        }
        case Tipo_Dma::Altri_Dati: {
          casi.riepilogo(d, m, QStringLiteral("1"), qualifica, QStringLiteral("R01"), lordo);
          casi.voce("0001", stipendio);
          casi.voce("0003", iis);
          casi.ritenuta("0010", lordo, 8.80, 24.20);
          casi.ritenuta("0022", lordo, 0.0, 7.10);
          casi.ritenuta("0020", lordo, 0.35, 0.0);
          casi.ritenuta("0002", lordo, 0.0, 2.50);
          casi.altriDati(m, centesimi(x.intero(2000, 6000) / 100.0), centesimi(x.intero(500, 3000) / 100.0),
                         centesimi(x.intero(2000, 6000) / 100.0));
          // Three days of unpaid leave: the details pass the days paid.
          casi.periodo(27, 36.0, 36.0, QVariant(), {});
          const double terzo = centesimi(stipendio / 3.0);
          casi.dettaglio(m, 1, 10, 36.0, 36.0, nullptr, nullptr, terzo);
          casi.dettaglio(m, 11, 20, 36.0, 36.0, "ASTFPP1", "0008", terzo);
          casi.dettaglio(m, 21, fineMese, 36.0, 36.0, nullptr, nullptr, centesimi(stipendio - 2 * terzo));
          break;
        }
        case Tipo_Dma::Part_Time: {
          casi.riepilogo(d, m, QStringLiteral("1"), qualifica, QStringLiteral("R01"), lordo);
          casi.voce("0001", stipendio);
          casi.voce("0003", iis);
          casi.ritenuta("0001", lordo, 8.80, 24.20);
          casi.ritenuta("0005", lordo, 0.0, 7.10);
          casi.ritenuta("0002", lordo, 0.0, 2.50);
          casi.periodo(30, 18.0, 36.0, QVariant(), QStringLiteral("PART-TIME"));
          // Two kinds of absence between three stretches: five rows that do not join.
          const double quinto = centesimi(stipendio / 5.0);
          casi.dettaglio(m, 1, 6, 18.0, 36.0, nullptr, nullptr, quinto);
          casi.dettaglio(m, 7, 9, 18.0, 36.0, "ASTFMB1", "0006", quinto);
          casi.dettaglio(m, 10, 18, 18.0, 36.0, nullptr, nullptr, quinto);
          casi.dettaglio(m, 19, 22, 18.0, 36.0, "ASTFMB2", "0006", quinto);
          casi.dettaglio(m, 23, fineMese, 18.0, 36.0, nullptr, nullptr, centesimi(stipendio - 4 * quinto));
          break;
        }
        case Tipo_Dma::Supplente: {
          // Short supplies paid under their own structure, with no fixed pay.
          const double paga = centesimi(lordo * 0.5);
          casi.riepilogo(d, m, QStringLiteral("3"), qualifica, QStringLiteral("N01"), paga);
          casi.voce("0006", paga);
          casi.ritenuta("0001", paga, 8.80, 24.20);
          casi.ritenuta("0002", paga, 0.0, 2.50);
          if (!questAnno) {
            casi.periodo(12, 24.0, 24.0, QStringLiteral("9999"), QStringLiteral("SUPPLENZA BREVE"));
          } else {
            const QDate prima = m.addDays(-6);
            casi.periodo(6, 24.0, 24.0, QStringLiteral("9999"),
                         QStringLiteral("SUPPLENZA DAL ") + prima.toString(QStringLiteral("dd/MM/yyyy")));
            casi.periodo(8, 24.0, 24.0, QStringLiteral("9999"), QStringLiteral("SUPPLENZA BREVE"));
            casi.periodo(5, 12.0, 24.0, QStringLiteral("9999"), QStringLiteral("SUPPLENZA BREVE"));
          }
          break;
        }
        case Tipo_Dma::Maternita: {
          const double indennita = centesimi(lordo * 0.3);
          casi.riepilogo(d, m, QStringLiteral("1"), qualifica, QStringLiteral("R01"), lordo);
          casi.voce("0001", centesimi(stipendio - indennita));
          casi.voce("0003", iis);
          casi.voce("0038", indennita);
          casi.ritenuta("0001", lordo, 8.80, 24.20);
          casi.ritenuta("0002", lordo, 0.0, 2.50);
          casi.periodo(30, 36.0, 36.0, QVariant(), {});
          break;
        }
        case Tipo_Dma::Sola_Maternita: {
          const double indennita = centesimi(lordo * 0.8);
          casi.riepilogo(d, m, QStringLiteral("1"), qualifica, QStringLiteral("R01"), indennita);
          casi.voce("0038", indennita);
          // Out of post the allowance bears the employer's share only.
          casi.ritenuta("0001", indennita, 0.0, 24.20);
          casi.ritenuta("0002", indennita, 0.0, 2.50);
          casi.periodo(30, 36.0, 36.0, QVariant(), QStringLiteral("MATERNITA' FUORI NOMINA"));
          break;
        }
        case Tipo_Dma::Credito: {
          casi.riepilogo(d, m, QStringLiteral("1"), qualifica, QStringLiteral("R01"), lordo);
          casi.voce("0001", stipendio);
          casi.voce("0003", iis);
          casi.ritenuta("0006", lordo, 0.35, 0.0);
          casi.periodo(30, 36.0, 36.0, QVariant(), {});
          // An accessory row without contributions: IRAP only.
          const double accessorio = centesimi(x.intero(5000, 30000) / 100.0);
          casi.riepilogo(d, m, QStringLiteral("4"), qualifica, QStringLiteral("R01"), accessorio);
          casi.voce("0040", accessorio);
          casi.ritenuta("0003", accessorio, 0.0, 8.50);
          break;
        }
        case Tipo_Dma::Note: {
          casi.riepilogo(d, m, QStringLiteral("1"), qualifica, QStringLiteral("R01"), lordo);
          casi.voce("0001", stipendio);
          casi.voce("0003", iis);
          casi.ritenuta("0001", lordo, 8.80, 24.20);
          casi.ritenuta("0002", lordo, 0.0, 2.50);
          casi.periodo(30, 18.0, 18.0, QVariant(), {});
          casi.dettaglio(m, 1, fineMese, 18.0, 18.0, nullptr, nullptr, stipendio);
          aliquoteNote(c, anno, QStringLiteral("R01"));
          casi.nota("0001", centesimi(x.intero(10000, 40000) / 100.0));
          break;
        }
        case Tipo_Dma::Struttura_V1: {
          const double arretrato = centesimi(lordo * 0.4);
          casi.riepilogo(d, m, QString::fromLatin1(kDemoDmaStrutturaV1), qualifica, QStringLiteral("R01"),
                         arretrato);
          casi.voce("0001", arretrato);
          casi.ritenuta("0001", arretrato, 8.80, 24.20);
          casi.ritenuta("0002", arretrato, 0.0, 2.50);
          break;
        }
        case Tipo_Dma::Arretrati: {
          for (const char* struttura :
               {kDemoDmaStrutturaArretratiAnnoPrima, kDemoDmaStrutturaArretratiDueAnni}) {
            const double arretrato = centesimi(200.0 + x.intero(0, 40000) / 100.0);
            casi.riepilogo(d, m, QString::fromLatin1(struttura), qualifica, QStringLiteral("R01"), arretrato);
            casi.voce("0001", arretrato);
            casi.ritenuta("0001", arretrato, 8.80, 24.20);
            casi.ritenuta("0002", arretrato, 0.0, 2.50);
          }
          break;
        }
      }
    }
  }
}

}  // namespace voved::demo
