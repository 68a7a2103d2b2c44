// The rows behind the amounts of the monthly returns: the withholdings the INPS and INPDAP returns
// count and their liquidation codes, the pension fund's contributions and other data, pay items of
// every group, payroll notes with the withholding tables they are worked out on, supply periods,
// the theoretical pay of the levels, the institute's parameters, the weekly hours of the levels,
// the holidays of the months that had none and the title rows of last year's CUDs.

#include "platform/db/connessione.h"
#include "voved/demo_aree.h"

#include <QDate>
#include <QSet>

#include <cmath>
#include <iterator>
#include <tuple>

namespace voved::demo {

namespace {

using Valori = QList<QPair<QString, QVariant>>;

struct Cedolino {
  QString dip, anno, mese, scuola, struttura, categoria, categoriaCon, qualifica;
  double lordo = 0.0;
};

QList<Cedolino> cedolini(Contesto& c, const QString& filtro = {}) {
  QList<Cedolino> elenco;
  platform::db::Recordset rs = c.connessione.query(
      QStringLiteral("SELECT * FROM tb_sti_rst_mas ") + filtro +
      QStringLiteral(" ORDER BY fs_rst_dip_id, fs_rst_anno, fs_rst_mese, fs_rst_istl_id, fs_rst_strl_id"));
  for (; !rs.eof(); rs.moveNext())
    elenco << Cedolino{rs.text(QStringLiteral("fs_rst_dip_id")),
                       rs.text(QStringLiteral("fs_rst_anno")),
                       rs.text(QStringLiteral("fs_rst_mese")),
                       rs.text(QStringLiteral("fs_rst_istl_id")),
                       rs.text(QStringLiteral("fs_rst_strl_id")),
                       rs.text(QStringLiteral("fs_rst_cat")),
                       rs.text(QStringLiteral("fs_rst_cat_con")),
                       rs.text(QStringLiteral("fs_rst_qual_id")),
                       rs.value(QStringLiteral("fdc_rst_lordo")).toDouble()};
  return elenco;
}

int massimoValori(Contesto& c, const QString& sql) {
  platform::db::Recordset rs = c.connessione.query(sql);
  return rs.eof() ? 0 : rs.value(0).toInt();
}

void ritenuta(Contesto& c, const Cedolino& r, const QString& id, double impo, double perDip, double perDat,
              double ritDip, double ritDat) {
  ritenutaRiepilogo(c, {r.dip, r.anno, r.mese, r.scuola, r.struttura}, id, impo, perDip, perDat, ritDip,
                    ritDat);
}

// A withholding by its rates: the taxable amount and the two shares worked out on it.
void ritenutaPerc(Contesto& c, const Cedolino& r, const char* id, double impo, double perDip, double perDat) {
  ritenuta(c, r, QString::fromLatin1(id), impo, perDip, perDat, centesimi(impo * perDip / 100.0),
           centesimi(impo * perDat / 100.0));
}

}  // namespace

void generaValoriInvii(Contesto& c, Casuale& x, const QString& scuola) {
  const int anno = c.opzioni.annoScolastico;
  const QStringList anni = {QString::number(anno - 1), QString::number(anno)};
  const QVariant nulla;

  // The pay items of the groups the catalogues lack: one the returns never count, one of the
  // accessory pay.
  static const std::pair<const char*, const char*> voci[] = {{"0016", "RIMBORSO SPESE DI MISSIONE"},
                                                             {"0040", "COMPENSO FONDO DI ISTITUTO"}};
  for (const auto& [id, descrizione] : voci)
    c.inserisci(QStringLiteral("tb_sti_voci_retr"),
                {{QStringLiteral("fs_vret_id"), QString::fromLatin1(id)},
                 {QStringLiteral("fs_vret_des"), QString::fromUtf8(descrizione)}});

  // The institute's payroll parameters: INPS registration number, activity code and INPDAP code.
  c.inserisci(QStringLiteral("tb_sti_par_ist"),
              {{QStringLiteral("fs_pist_user_id"), QStringLiteral("0001")},
               {QStringLiteral("fs_pist_matr_inps"), QStringLiteral("5400012345")},
               {QStringLiteral("fs_pist_cod_att"), QStringLiteral("853100")},
               {QStringLiteral("fs_pist_inpdap"), QStringLiteral("81245")}});

  // The order of every service school, and the weekly hours of each pay level in each order.
  for (const dati::ScuolaServizio& s : dati::scuoleDiServizio())
    c.connessione.execute(
        QStringLiteral("UPDATE tb_usr_scuole SET fs_scuole_ordine = ? WHERE fs_scuole_id = ?"),
        {QString::fromLatin1(s.ordine), QString::fromLatin1(s.codice)});
  QStringList livelli;
  {
    platform::db::Recordset rs = c.connessione.query(QStringLiteral(
        "SELECT fs_liv_id FROM tb_cnl_cod_liv WHERE length(fs_liv_id) = 2 ORDER BY fs_liv_id"));
    for (; !rs.eof(); rs.moveNext()) livelli << rs.text(QStringLiteral("fs_liv_id"));
  }
  static const char* const ordini[] = {"AA", "EE", "IC", "MM", "SS"};
  for (const QString& livello : livelli) {
    if (livello == QLatin1String("KE")) continue;  // paid by the hour: no weekly service
    for (const char* ordine : ordini) {
      const QString o = QString::fromLatin1(ordine);
      double ore = 36.0;
      if (livello == QLatin1String("K4"))
        ore = o == QLatin1String("AA") ? 25.0 : 24.0;
      else if (livello >= QLatin1String("K5") && livello <= QLatin1String("K8"))
        ore = 18.0;
      c.inserisci(QStringLiteral("tb_sti_oreserv"), {{QStringLiteral("fs_oreserv_liv_id"), livello},
                                                     {QStringLiteral("fs_oreserv_ots_id"), o},
                                                     {QStringLiteral("fdc_oreserv_ore"), ore}});
    }
  }

  // The special supplementary allowance of each level in the two years (a monthly amount, as every
  // reader takes it), and the yearly salary of positions 1 and 2 from the first of January of each.
  {
    int iis = 0;
    for (qsizetype i = 0; i < livelli.size(); ++i) {
      const double indennita = 500.0 + 15.0 * double(i);
      const double stipendio = 17500.0 + 1150.0 * double(i);
      for (int k = 0; k < 2; ++k) {
        c.inserisci(QStringLiteral("tb_sti_iis"),
                    {{QStringLiteral("fi_iis_id"), ++iis},
                     {QStringLiteral("fs_iis_liv_id"), livelli.at(i)},
                     {QStringLiteral("fs_iis_anno"), anni.at(k)},
                     {QStringLiteral("fdc_iis_att"), centesimi(indennita + 5.0 * k)}});
        for (int posizione : {1, 2})
          c.inserisci(QStringLiteral("tb_sti_stip"),
                      {{QStringLiteral("fs_stip_liv_id"), livelli.at(i)},
                       {QStringLiteral("fd_stip_dec"), QDate(anno - 1 + k, 1, 1)},
                       {QStringLiteral("fi_stip_pos"), posizione},
                       {QStringLiteral("fdc_stip_imp"),
                        centesimi((stipendio + 540.0 * k) * (posizione == 1 ? 1.0 : 1.085) +
                                  x.intero(0, 9999) / 100.0)}});
      }
    }
  }

  // The holidays of the months the calendar had none of, stored as VOVED keeps them.
  {
    int n = massimoValori(c, QStringLiteral("SELECT COUNT(*) FROM tb_usr_holiday"));
    static const std::tuple<int, int, const char*> festivi[] = {
        {16, 2, "Chiusura prefestiva - Carnevale"},
        {19, 3, "Chiusura deliberata dal Consiglio d'Istituto"},
        {31, 7, "Chiusura estiva deliberata dal Consiglio d'Istituto"},
        {14, 9, "Chiusura deliberata dal Consiglio d'Istituto"},
        {4, 10, "San Francesco d'Assisi, patrono d'Italia"}};
    for (const auto& [giorno, mese, descrizione] : festivi)
      c.inserisci(QStringLiteral("tb_usr_holiday"),
                  {{QStringLiteral("fs_hday_id"), QStringLiteral("%1").arg(++n, 4, 10, QLatin1Char('0'))},
                   {QStringLiteral("fs_hday_giorno"), dueCifre(giorno)},
                   {QStringLiteral("fs_hday_mese"), dueCifre(mese)},
                   {QStringLiteral("fs_hday_desc"), QString::fromUtf8(descrizione)}});
  }

  // Supply periods in months without fixed pay: short supplies of temporary staff and outsiders,
  // paid under their own structure with accessory pay only.
  {
    QList<Dipendente> supplenti;
    int temporanei = 0;
    int estranei = 0;
    for (qsizetype i = 0; i < c.personale.size(); ++i) {
      const Dipendente& d = c.personale.at(i);
      if (i % 5 == 4 || d.diRuolo) continue;  // staff without pay summaries, permanent staff
      if (d.estraneo ? estranei++ < 2 : temporanei++ < 3) supplenti << d;
    }
    int periodo = massimoValori(c, QStringLiteral("SELECT MAX(fs_rtpe_per_id) FROM tb_sti_rst_per"));
    int voce = massimoValori(c, QStringLiteral("SELECT MAX(fi_rpvo_id) FROM tb_sti_rsp_voci"));
    for (qsizetype k = 0; k < supplenti.size(); ++k) {
      const Dipendente& d = supplenti.at(k);
      for (const int a : {anno - 1, anno}) {
        for (const int mese : {3, 11}) {
          const double lordo = centesimi(250.0 + x.intero(0, 60000) / 100.0);
          riepilogoMensile(c, x, d, a, mese, scuola, QStringLiteral("3"), lordo);
          const Cedolino r =
              cedolini(c, QStringLiteral("WHERE fs_rst_dip_id = '%1' AND fs_rst_anno = '%2' AND "
                                         "fs_rst_mese = '%3' AND fs_rst_strl_id = '3'")
                              .arg(d.id, QString::number(a), dueCifre(mese)))
                  .value(0);
          c.inserisci(QStringLiteral("tb_sti_rsp_voci"),
                      {{QStringLiteral("fi_rpvo_id"), ++voce},
                       {QStringLiteral("fs_rpvo_dip_id"), r.dip},
                       {QStringLiteral("fs_rpvo_anno"), r.anno},
                       {QStringLiteral("fs_rpvo_mese"), r.mese},
                       {QStringLiteral("fs_rpvo_ist_liq"), r.scuola},
                       {QStringLiteral("fs_rpvo_strl_id"), r.struttura},
                       {QStringLiteral("fs_rpvo_voce_id"), QStringLiteral("0006")},
                       {QStringLiteral("fdc_rpvo_imp"), lordo},
                       {QStringLiteral("fdc_rpvo_gg_ore"), 0.0},
                       {QStringLiteral("fdc_rpvo_imp_rid"), 0.0},
                       {QStringLiteral("fs_rpvo_scad"), nulla}});
          ritenutaPerc(c, r, "0002", lordo, 0.0, 2.5);
          // One supply period, two now and then (each confirmed on its own).
          const int prima = x.intero(4, 18);
          const int seconda = (k + mese) % 2 == 0 ? x.intero(3, 8) : 0;
          for (const int giorni : {prima, seconda}) {
            if (giorni == 0) continue;
            c.inserisci(
                QStringLiteral("tb_sti_rst_per"),
                {{QStringLiteral("fs_rtpe_per_id"), ++periodo},
                 {QStringLiteral("fs_rtpe_dip_id"), r.dip},
                 {QStringLiteral("fs_rtpe_anno"), r.anno},
                 {QStringLiteral("fs_rtpe_mese"), r.mese},
                 {QStringLiteral("fs_rtpe_ist_liq"), r.scuola},
                 {QStringLiteral("fs_rtpe_strl_id"), r.struttura},
                 {QStringLiteral("fi_rtpe_gg"), giorni},
                 {QStringLiteral("fdc_rtpe_ore"), d.estraneo ? double(x.intero(4, 12)) : 18.0},
                 {QStringLiteral("fdc_rtpe_su_ore"), 18.0},
                 {QStringLiteral("fs_rtpe_cat"), QStringLiteral("N")},
                 {QStringLiteral("fs_rtpe_ass_id"), QStringLiteral("9999")},
                 {QStringLiteral("fs_rtpe_nota"), QStringLiteral("SUPPLENZA BREVE")},
                 {QStringLiteral("fs_rtpe_liv_id"), r.qualifica.isEmpty() ? nulla : QVariant(r.qualifica)},
                 {QStringLiteral("fs_rtpe_sc_id"), r.scuola}});
          }
        }
      }
    }
  }

  const QList<Cedolino> tutti =
      cedolini(c, QStringLiteral("WHERE fs_rst_anno IN ('%1', '%2')").arg(anni.at(0), anni.at(1)));

  // The withholdings the payroll area leaves out: sickness and separate-management contributions,
  // the credit fund of earlier years, three minor contributions (some with both shares 0).
  for (const Cedolino& r : tutti) {
    if (r.struttura == QLatin1String("3")) continue;
    const bool temporaneo = r.categoria.startsWith(QLatin1Char('N')) && r.categoria != QLatin1String("N10");
    if (temporaneo && x.probabilita(0.5)) ritenutaPerc(c, r, "0006", r.lordo, 0.0, 2.22);
    if (r.categoria == QLatin1String("N10") && x.probabilita(0.6))
      ritenutaPerc(c, r, "0020", r.lordo, 8.97, 17.95);
    if (!temporaneo && r.categoria != QLatin1String("N10") && x.probabilita(0.12))
      ritenutaPerc(c, r, "0022", r.lordo, 0.35, 0.0);
    for (const char* id : {"0016", "0017", "0019"}) {
      if (!x.probabilita(0.06)) continue;
      if (x.probabilita(0.3))
        ritenuta(c, r, QString::fromLatin1(id), r.lordo, 0.0, 0.0, 0.0, 0.0);
      else
        ritenutaPerc(c, r, id, r.lordo, 0.15 * x.intero(1, 4), 0.5 * x.intero(0, 2));
    }
  }

  // The pension fund: the fixed contribution of every month of the members, the variable one of
  // those who chose it, a one-off payment a year; some months with both shares 0 (the employee on
  // leave without pay). Their other data fall due in two months of each year.
  {
    QStringList iscritti;
    {
      platform::db::Recordset rs = c.connessione.query(
          QStringLiteral("SELECT fs_scol_dip_id FROM tb_per_isc_fon ORDER BY fs_scol_dip_id"));
      for (; !rs.eof(); rs.moveNext()) iscritti << rs.text(QStringLiteral("fs_scol_dip_id"));
    }
    for (const Cedolino& r : tutti) {
      if (!iscritti.contains(r.dip) || r.struttura != QLatin1String("1")) continue;
      const double base = centesimi(r.lordo * 0.8);
      if (x.probabilita(0.1))
        ritenuta(c, r, QStringLiteral("0023"), base, 1.0, 1.0, 0.0, 0.0);
      else
        ritenutaPerc(c, r, "0023", base, 1.0, 1.0);
      if (iscritti.indexOf(r.dip) % 2 == 0) {
        const double perc = 0.5 * double(1 + iscritti.indexOf(r.dip) % 3);
        ritenuta(c, r, QStringLiteral("0024"), base, perc, 0.0, centesimi(base * perc / 100.0), 0.0);
      }
      if (r.mese == QLatin1String("06"))
        ritenuta(c, r, QStringLiteral("0025"), 0.0, 0.0, 0.0, centesimi(x.intero(1000, 5000) / 100.0),
                 centesimi(x.intero(500, 2500) / 100.0));
    }
    int dip = 0;
    int dat = 0;
    for (const QString& id : iscritti) {
      for (const int a : {anno - 1, anno}) {
        const QDate scadenza(a, 1 + x.intero(0, 5), 16);
        c.inserisci(QStringLiteral("tb_sti_vara_rdip"),
                    {{QStringLiteral("fi_vard_id"), ++dip},
                     {QStringLiteral("fs_vard_dip_id"), id},
                     {QStringLiteral("fs_vard_rit_id"), QStringLiteral("0023")},
                     {QStringLiteral("fd_vard_scad"), scadenza},
                     {QStringLiteral("fdc_vard_imp"), centesimi(x.intero(1000, 6000) / 100.0)}});
        c.inserisci(QStringLiteral("tb_sti_vara_rdip"),
                    {{QStringLiteral("fi_vard_id"), ++dip},
                     {QStringLiteral("fs_vard_dip_id"), id},
                     {QStringLiteral("fs_vard_rit_id"), QStringLiteral("0024")},
                     {QStringLiteral("fd_vard_scad"), scadenza.addMonths(6)},
                     {QStringLiteral("fdc_vard_imp"), centesimi(x.intero(500, 3000) / 100.0)}});
        c.inserisci(QStringLiteral("tb_sti_vara_rdat"),
                    {{QStringLiteral("fi_vars_id"), ++dat},
                     {QStringLiteral("fs_vars_dip_id"), id},
                     {QStringLiteral("fs_vars_rit_id"), QStringLiteral("0023")},
                     {QStringLiteral("fd_vars_scad"), scadenza},
                     {QStringLiteral("fdc_vars_imp"), centesimi(x.intero(1000, 6000) / 100.0)}});
      }
    }
  }

  // The liquidation of every INPS withholding: the ordinary instalment, the arrears, the short
  // supplies; the December summaries of permanent staff carry the thirteenth month as a second one.
  {
    platform::db::Recordset rs = c.connessione.query(
        QStringLiteral(
            "SELECT fs_rtir_dip_id, fs_rtir_anno, fs_rtir_mese, fs_rtir_ist_liq, fs_rtir_strl_id "
            "FROM tb_sti_rst_irit WHERE fs_rtir_rit_id = '0002' AND fs_rtir_anno IN (?, ?) ORDER BY "
            "fs_rtir_dip_id, fs_rtir_anno, fs_rtir_mese, fs_rtir_ist_liq, fs_rtir_strl_id"),
        {anni.at(0), anni.at(1)});
    QList<Valori> righe;
    for (; !rs.eof(); rs.moveNext()) {
      const QString struttura = rs.text(QStringLiteral("fs_rtir_strl_id"));
      const QString mese = rs.text(QStringLiteral("fs_rtir_mese"));
      QStringList codici;
      codici << (struttura == QLatin1String("5")   ? QStringLiteral("0005")
                 : struttura == QLatin1String("3") ? QStringLiteral("0009")
                                                   : QStringLiteral("0001"));
      if (struttura == QLatin1String("1") && mese == QLatin1String("12")) codici << QStringLiteral("0010");
      for (const QString& codice : codici)
        righe << Valori{{QStringLiteral("fs_rpir_dip_id"), rs.value(QStringLiteral("fs_rtir_dip_id"))},
                        {QStringLiteral("fs_rpir_anno"), rs.value(QStringLiteral("fs_rtir_anno"))},
                        {QStringLiteral("fs_rpir_mese"), mese},
                        {QStringLiteral("fs_rpir_ist_liq"), rs.value(QStringLiteral("fs_rtir_ist_liq"))},
                        {QStringLiteral("fs_rpir_strl_id"), struttura},
                        {QStringLiteral("fs_rpir_rit_id"), QStringLiteral("0002")},
                        {QStringLiteral("fs_rpir_liq_id"), codice}};
    }
    rs.close();
    for (const Valori& v : righe) c.inserisci(QStringLiteral("tb_sti_rsp_irit"), v);
  }

  // Pay items of the groups the payroll area leaves out, some with a reduction of the pay: unused
  // leave of temporary staff in June, the thirteenth month in December, maternity pay, expenses
  // refunds and the institute's fund.
  {
    int voce = massimoValori(c, QStringLiteral("SELECT MAX(fi_rpvo_id) FROM tb_sti_rsp_voci"));
    const auto aggiungi = [&](const Cedolino& r, const char* id, double importo, double riduzione) {
      c.inserisci(QStringLiteral("tb_sti_rsp_voci"),
                  {{QStringLiteral("fi_rpvo_id"), ++voce},
                   {QStringLiteral("fs_rpvo_dip_id"), r.dip},
                   {QStringLiteral("fs_rpvo_anno"), r.anno},
                   {QStringLiteral("fs_rpvo_mese"), r.mese},
                   {QStringLiteral("fs_rpvo_ist_liq"), r.scuola},
                   {QStringLiteral("fs_rpvo_strl_id"), r.struttura},
                   {QStringLiteral("fs_rpvo_voce_id"), QString::fromLatin1(id)},
                   {QStringLiteral("fdc_rpvo_imp"), importo},
                   {QStringLiteral("fdc_rpvo_gg_ore"), 0.0},
                   {QStringLiteral("fdc_rpvo_imp_rid"), riduzione},
                   {QStringLiteral("fs_rpvo_scad"), nulla}});
    };
    QSet<QString> maternita;
    for (const Dipendente& d : c.personale)
      if (d.sesso == QLatin1Char('F') && d.diRuolo && !d.estraneo && maternita.size() < 2)
        maternita.insert(d.id);
    for (const Cedolino& r : tutti) {
      if (r.struttura == QLatin1String("3")) continue;
      const bool riduzione = x.probabilita(0.3);
      const auto ridotto = [&](double importo) { return riduzione ? centesimi(importo * 0.1) : 0.0; };
      if (r.categoria.startsWith(QLatin1Char('N')) && r.categoria != QLatin1String("N10") &&
          r.mese == QLatin1String("06")) {
        const double importo = centesimi(x.intero(20000, 90000) / 100.0);
        aggiungi(r, "0015", importo, ridotto(importo));
      }
      if (r.struttura == QLatin1String("1") && r.mese == QLatin1String("12")) {
        const double importo = centesimi(r.lordo * 0.08);
        aggiungi(r, "0035", importo, ridotto(importo));
      }
      if (maternita.contains(r.dip) && r.anno == anni.at(0) &&
          (r.mese == QLatin1String("04") || r.mese == QLatin1String("05"))) {
        const double importo = centesimi(r.lordo * 0.8);
        aggiungi(r, "0038", importo, centesimi(r.lordo * 0.2));
      }
      if (x.probabilita(0.04)) aggiungi(r, "0016", centesimi(x.intero(2000, 15000) / 100.0), 0.0);
      if ((r.mese == QLatin1String("06") || r.mese == QLatin1String("12")) && x.probabilita(0.25)) {
        const double importo = centesimi(x.intero(10000, 80000) / 100.0);
        aggiungi(r, "0040", importo, ridotto(importo));
      }
    }
  }

  // Payroll notes: their types, each with the pay item it stands for (one for no item), the
  // withholdings that apply to the items and their rates by category; the rates of the earlier
  // year stored for January only, those of the later year for January and, changed, for July.
  {
    static const std::pair<const char*, const char*> tipi[] = {{"0001", "0005"}, {"0002", "0006"},
                                                               {"0003", "0015"}, {"0004", "0035"},
                                                               {"0005", "0016"}, {"0006", nullptr}};
    static const char* const descrizioni[] = {"ORE ECCEDENTI SU NOTA",    "COMPENSO ACCESSORIO SU NOTA",
                                              "FERIE NON GODUTE SU NOTA", "TREDICESIMA SU NOTA",
                                              "RIMBORSO SPESE SU NOTA",   "RECUPERO SOMME NON DOVUTE"};
    for (std::size_t i = 0; i < std::size(tipi); ++i)
      c.inserisci(QStringLiteral("tb_sti_note"),
                  {{QStringLiteral("fs_not_id"), QString::fromLatin1(tipi[i].first)},
                   {QStringLiteral("fs_not_des"), QString::fromLatin1(descrizioni[i])},
                   {QStringLiteral("fs_not_rit_idv"),
                    tipi[i].second != nullptr ? QVariant(QString::fromLatin1(tipi[i].second)) : nulla}});
    static const char* const categorie[] = {"N01", "N03", "N10", "R01"};
    struct Aliquota {
      const char* id;
      double dip, dat;
    };
    static const Aliquota aliquote[] = {{"0001", 8.80, 24.20}, {"0002", 0.0, 2.50}, {"0003", 0.0, 8.50}};
    for (int k = 0; k < 2; ++k) {
      const QStringList mesi = k == 0 ? QStringList{QStringLiteral("01")}
                                      : QStringList{QStringLiteral("01"), QStringLiteral("07")};
      for (const QString& mese : mesi) {
        const bool luglio = mese == QLatin1String("07");
        for (const char* cat : categorie) {
          for (const char* voce : {"0005", "0006", "0015", "0035"})
            for (const Aliquota& a : aliquote)
              c.inserisci(QStringLiteral("tb_sti_ivr"),
                          {{QStringLiteral("fs_ivr_id"), QString::fromLatin1(voce)},
                           {QStringLiteral("fs_ivr_anno"), anni.at(k)},
                           {QStringLiteral("fs_ivr_mese"), mese},
                           {QStringLiteral("fs_ivr_cat"), QString::fromLatin1(cat)},
                           {QStringLiteral("fs_ivr_cod_rit"), QString::fromLatin1(a.id)},
                           {QStringLiteral("fdc_ivr_perc_imp"), 100.0}});
          for (const char* con : {"01", "02"})
            for (const Aliquota& a : aliquote) {
              const Valori chiave = {{QStringLiteral("fs_r_per_id"), QString::fromLatin1(a.id)},
                                     {QStringLiteral("fs_r_per_anno"), anni.at(k)},
                                     {QStringLiteral("fs_r_per_mese"), mese},
                                     {QStringLiteral("fs_r_per_cat"), QString::fromLatin1(cat)},
                                     {QStringLiteral("fs_r_per_cat_con"), QString::fromLatin1(con)}};
              // The band from 0, and a higher one that the returns do not use.
              for (const double da : {0.0, 47379.0}) {
                Valori v = chiave;
                const double dip =
                    a.dip + (luglio && a.dip != 0.0 ? 0.35 : 0.0) + (da != 0.0 && a.dip != 0.0 ? 1.0 : 0.0);
                v << QPair<QString, QVariant>{QStringLiteral("fdc_r_per_imp_da"), da}
                  << QPair<QString, QVariant>{QStringLiteral("fdc_r_per_pe_dip"), dip}
                  << QPair<QString, QVariant>{QStringLiteral("fdc_r_per_pe_dat"), a.dat}
                  << QPair<QString, QVariant>{QStringLiteral("fdc_r_per_pe_imp"), 100.0};
                c.inserisci(QStringLiteral("tb_sti_rit_perc"), v);
              }
            }
        }
      }
    }
    int nota = 0;
    for (const Cedolino& r : tutti) {
      if (r.struttura == QLatin1String("3") || !x.probabilita(0.08)) continue;
      const int quante = x.probabilita(0.25) ? 2 : 1;
      for (int n = 0; n < quante; ++n)
        c.inserisci(QStringLiteral("tb_sti_rsp_note"),
                    {{QStringLiteral("fi_rpno_id"), ++nota},
                     {QStringLiteral("fs_rpno_dip_id"), r.dip},
                     {QStringLiteral("fs_rpno_anno"), r.anno},
                     {QStringLiteral("fs_rpno_mese"), r.mese},
                     {QStringLiteral("fs_rpno_strl_id"), r.struttura},
                     {QStringLiteral("fs_rpno_nota_id"), QString::fromLatin1(tipi[x.intero(0, 5)].first)},
                     {QStringLiteral("fdc_rpno_imp"), centesimi(x.intero(5000, 60000) / 100.0)}});
    }
  }

  // The title rows of last year's CUDs, December's, for most of the paid staff: the INPS section
  // (its first or second form) or the INPDAP one; a few have none, so that a summary reports them.
  {
    QStringList dipendenti;
    {
      platform::db::Recordset rs = c.connessione.query(
          QStringLiteral("SELECT DISTINCT fs_rst_dip_id FROM tb_sti_rst_mas WHERE fs_rst_anno = ? ORDER BY "
                         "fs_rst_dip_id"),
          {anni.at(0)});
      for (; !rs.eof(); rs.moveNext()) dipendenti << rs.text(QStringLiteral("fs_rst_dip_id"));
    }
    static const char* const titoli[] = {"DATI PREVIDENZIALI ED ASSISTENZIALI INPS - Sezione 1",
                                         "DATI PREVIDENZIALI ED ASSISTENZIALI INPS - Sezione 2",
                                         "DATI PREVIDENZIALI ED ASSISTENZIALI INPDAP"};
    for (qsizetype i = 0; i < dipendenti.size(); ++i) {
      if (i % 6 == 5) continue;
      c.inserisci(QStringLiteral("tb_sti_st_mod"),
                  {{QStringLiteral("fs_stm_dip_id"), dipendenti.at(i)},
                   {QStringLiteral("fs_stm_key"), QStringLiteral("0001")},
                   {QStringLiteral("fs_stm_anno"), anni.at(0)},
                   {QStringLiteral("fs_stm_anno_sel"), anni.at(0)},
                   {QStringLiteral("fs_stm_mese"), QStringLiteral("12")},
                   {QStringLiteral("fs_stm_key1"), QStringLiteral("9999")},
                   {QStringLiteral("fs_stm_key2"), QStringLiteral("0001")},
                   {QStringLiteral("fs_stm_stbst_id"), QStringLiteral("0002")},
                   {QStringLiteral("fs_stm_gru"), QStringLiteral("0001")},
                   {QStringLiteral("fs_stm_stbcam_id"), QStringLiteral("0000")},
                   {QStringLiteral("fs_stm_scam"), QStringLiteral("0016")},
                   {QStringLiteral("fs_stm_cam_s"), QString::fromLatin1(titoli[i % 3])}});
    }
  }
}

}  // namespace voved::demo
