// The demo rows that the EMENS and UniEmens files read beyond the pay summaries: a few employees of
// their own (full time, horizontal, vertical and mixed part time) with the TFR details of the month before the demo's day (and of its whole year for one
// of them), their staff absences, a substitute paid without TFR periods, an employee with no INPS
// days, two outside collaborators and past services of the V1 structures. From a stream of their own.

#include "voved/demo_aree.h"
#include "voved/demo_persone.h"

#include "platform/db/connessione.h"

#include <QDate>

#include <cmath>

namespace voved::demo {

namespace {

using Campo = QPair<QString, QVariant>;

void dipendente(Contesto& c, Casuale& x, const QString& id, const char* docAta, bool estraneo,
                const QVariant& codiceInps) {
  const int anno = c.opzioni.annoScolastico;
  const Persona p = nuovaPersona(x, QDate(anno - 60, 1, 1), QDate(anno - 25, 12, 31));
  c.inserisci(QStringLiteral("tb_cnl_dip"),
              {{QStringLiteral("fs_dip_id"), id},
               {QStringLiteral("fs_dip_cogn"), p.cognome},
               {QStringLiteral("fs_dip_nome"), p.nome},
               {QStringLiteral("fs_dip_sex"), QString(p.sesso)},
               {QStringLiteral("fd_dip_dnasc"), p.nascita},
               {QStringLiteral("fs_dip_cnasc_id"), QString::fromLatin1(p.comuneNascita->id)},
               {QStringLiteral("fs_dip_cod_fisc"), p.codiceFiscale},
               {QStringLiteral("fs_dip_doc_ata"), QString::fromLatin1(docAta)},
               {QStringLiteral("fs_dip_estr_amm"), estraneo ? QStringLiteral("S") : QStringLiteral("N")},
               {QStringLiteral("fs_dip_sosp"), QStringLiteral("0")},
               {QStringLiteral("fs_dip_res_via"), p.indirizzo},
               {QStringLiteral("fs_dip_res_comune"), QString::fromLatin1(p.comuneResidenza->id)},
               {QStringLiteral("fs_dip_res_cap"), QString::fromLatin1(p.comuneResidenza->cap)},
               {QStringLiteral("fs_dip_cod_inps"), codiceInps},
               {QStringLiteral("fs_dip_cod_liq"), QStringLiteral("02")},
               {QStringLiteral("fs_dip_com_fis"), QString::fromLatin1(p.comuneResidenza->id)},
               {QStringLiteral("fs_dip_qual_assic"), QStringLiteral("1")}});
  c.riepilogo.dipendenti += 1;
}

}  // namespace

void generaInviiXml(Contesto& c) {
  Casuale x = c.flusso(407);
  const QDate mese = meseDenunce(c.opzioni);
  const QString annoTesto = QString::number(mese.year());
  const auto dueCifre = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
  const QVariant nulla;

  QString scuola;
  {
    platform::db::Recordset rs = c.connessione.query(
        QStringLiteral("SELECT fs_user_cod_mec FROM tb_usr_user ORDER BY fs_user_id"));
    if (!rs.eof()) scuola = rs.text(QStringLiteral("fs_user_cod_mec"));
  }
  const QString altraScuola = QStringLiteral("PGEE00200B");

  dipendente(c, x, QString::fromLatin1(kDemoXmlPieno), "D", false, QStringLiteral("5%1").arg(x.intero(100000000, 999999999)));
  dipendente(c, x, QString::fromLatin1(kDemoXmlOrizzontale), "A", false, QStringLiteral("5%1").arg(x.intero(100000000, 999999999)));
  dipendente(c, x, QString::fromLatin1(kDemoXmlVerticale), "D", false, QStringLiteral("5%1").arg(x.intero(100000000, 999999999)));
  dipendente(c, x, QString::fromLatin1(kDemoXmlSupplente), "D", false, QStringLiteral("5%1").arg(x.intero(100000000, 999999999)));
  dipendente(c, x, QString::fromLatin1(kDemoXmlSenzaGiorni), "A", false, QStringLiteral("5%1").arg(x.intero(100000000, 999999999)));
  dipendente(c, x, QString::fromLatin1(kDemoXmlCollaboratore), "A", true, QString::number(x.intero(1000000, 9999999)));
  dipendente(c, x, QString::fromLatin1(kDemoXmlCollaboratoreSenzaInps), "A", true, nulla);
  dipendente(c, x, QString::fromLatin1(kDemoXmlMisto), "D", false, QStringLiteral("5%1").arg(x.intero(100000000, 999999999)));

  // TFR detail rows: user rows ("U") of another liquidation, and rows with the absence codes that
  // give the services "09", "14" and "10".
  int id = 4070000;
  const auto tfr = [&](const QString& dip, const QDate& m, int da, int a, double ore, const char* inserita,
                       const char* liquidazione, const QString& sede, const char* assenzaWa, const char* assenzaTfr,
                       const char* livello) {
    const double stipendio = double(x.intero(120000, 190000)) / 100.0;
    c.inserisci(QStringLiteral("tb_sti_tfr_triv"),
                {{QStringLiteral("fi_triv_id"), ++id},
                 {QStringLiteral("fs_triv_cnl_idk"), dip},
                 {QStringLiteral("fs_triv_annok"), QString::number(m.year())},
                 {QStringLiteral("fs_triv_mesek"), dueCifre(m.month())},
                 {QStringLiteral("fs_triv_istl_k"), sede},
                 {QStringLiteral("fs_triv_strl"), QStringLiteral("0001")},
                 {QStringLiteral("fs_triv_liq"), QString::fromLatin1(liquidazione)},
                 {QStringLiteral("fs_triv_row_i"), QString::fromLatin1(inserita)},
                 {QStringLiteral("fd_triv_ini"), QDate(m.year(), m.month(), da)},
                 {QStringLiteral("fd_triv_end"), QDate(m.year(), m.month(), a)},
                 {QStringLiteral("fi_triv_gg"), a - da + 1},
                 {QStringLiteral("fi_triv_sgg"), a - da + 1},
                 {QStringLiteral("fdc_triv_ore"), ore},
                 {QStringLiteral("fdc_triv_sore"), 18.0},
                 {QStringLiteral("fs_triv_ass"), assenzaTfr != nullptr ? QVariant(QString::fromLatin1(assenzaTfr)) : nulla},
                 {QStringLiteral("fs_triv_ASS_WA"), assenzaWa != nullptr ? QVariant(QString::fromLatin1(assenzaWa)) : nulla},
                 {QStringLiteral("fs_triv_ass_tfr"), nulla},
                 {QStringLiteral("fs_triv_anno"), nulla},
                 {QStringLiteral("fs_triv_mese"), nulla},
                 {QStringLiteral("fs_triv_liv_id"), QString::fromLatin1(livello)},
                 {QStringLiteral("fs_triv_sc_id"), sede},
                 {QStringLiteral("fdc_triv_sti"), stipendio},
                 {QStringLiteral("fdc_triv_iis"), 45.0},
                 {QStringLiteral("fdc_triv_t_sti"), std::round(stipendio / 12.0 * 100.0) / 100.0},
                 {QStringLiteral("fdc_triv_t_iis"), 3.75},
                 {QStringLiteral("fdc_triv_altro"), 0.0},
                 {QStringLiteral("fs_triv_ser_utl"), QStringLiteral("S")},
                 {QStringLiteral("fs_triv_inter"), QStringLiteral("N")}});
  };
  const int fine = mese.daysInMonth();
  // Full time, every month of the year: two rows that continue each other in the month before the
  // demo's day, and a row that a user added for a school outside the installation.
  for (int m = 1; m <= 12; ++m) {
    const QDate d(mese.year(), m, 1);
    if (m == mese.month()) {
      tfr(QString::fromLatin1(kDemoXmlPieno), d, 1, 15, 18.0, "R", "0001", scuola, nullptr, nullptr, "D1");
      tfr(QString::fromLatin1(kDemoXmlPieno), d, 16, fine, 18.0, "R", "0001", scuola, nullptr, nullptr, "D1");
      tfr(QString::fromLatin1(kDemoXmlPieno), d, 20, 22, 18.0, "U", "0009", altraScuola, nullptr, nullptr, "D1");
    } else {
      tfr(QString::fromLatin1(kDemoXmlPieno), d, 1, d.daysInMonth(), 18.0, "R", "0001", scuola, nullptr, nullptr, "D1");
    }
  }
  // Horizontal part time (hours under the reference hours), two rows that do not continue each
  // other, the second with the absence that gives the service "09".
  tfr(QString::fromLatin1(kDemoXmlOrizzontale), mese, 1, 10, 12.0, "R", "0001", scuola, nullptr, nullptr, "A1");
  tfr(QString::fromLatin1(kDemoXmlOrizzontale), mese, 14, fine, 12.0, "R", "0001", scuola, "ASTFPP1", "0008", "A1");
  // Vertical part time: the rows with the absences that give the services "14" and "10".
  tfr(QString::fromLatin1(kDemoXmlVerticale), mese, 1, 12, 9.0, "R", "0001", scuola, "ASTFMB1", "0006", "D1");
  tfr(QString::fromLatin1(kDemoXmlVerticale), mese, 13, 20, 9.0, "R", "0001", scuola, "ASTFMB2", "0006", "D1");
  tfr(QString::fromLatin1(kDemoXmlVerticale), mese, 21, fine, 12.0, "R", "0001", scuola, nullptr, nullptr, "D1");
  // Mixed part time: the hours change in the middle of the month, the days go on.
  tfr(QString::fromLatin1(kDemoXmlMisto), mese, 1, 15, 12.0, "R", "0001", scuola, nullptr, nullptr, "D1");
  tfr(QString::fromLatin1(kDemoXmlMisto), mese, 16, fine, 9.0, "R", "0001", scuola, nullptr, nullptr, "D1");
  // The employee with no INPS days in the month's figures: a month of service all the same.
  tfr(QString::fromLatin1(kDemoXmlSenzaGiorni), mese, 1, fine, 18.0, "R", "0001", scuola, nullptr, nullptr, "A1");

  // Staff absences: kinds that keep the days worked, marking kinds, and one crossing the start of
  // the month.
  const auto assenza = [&](const char* dip, const QDate& da, const QDate& a, const char* tipo) {
    c.inserisci(QStringLiteral("tb_per_assdip"), {{QStringLiteral("fs_assdip_dip_id"), QString::fromLatin1(dip)},
                                                  {QStringLiteral("fd_assdip_dt_ini"), da},
                                                  {QStringLiteral("fd_assdip_dt_end"), a},
                                                  {QStringLiteral("fs_assdip_assen"), QString::fromLatin1(tipo)},
                                                  {QStringLiteral("fs_assdip_tot_ass"), QString::fromLatin1(tipo)}});
  };
  assenza(kDemoXmlPieno, mese.addDays(-3), mese.addDays(1), "MAL");
  assenza(kDemoXmlPieno, mese.addDays(8), mese.addDays(8), "RFS");
  assenza(kDemoXmlOrizzontale, mese.addDays(4), mese.addDays(5), "CO");
  assenza(kDemoXmlOrizzontale, mese.addDays(16), mese.addDays(16), "COAP");
  assenza(kDemoXmlVerticale, mese.addDays(2), mese.addDays(2), "CRCO");
  assenza(kDemoXmlVerticale, mese.addDays(22), mese.addDays(23), "PERM");

  // The collaborators' withholdings of the month: "0016", "0017" and "0019".
  for (const char* dip : {kDemoXmlCollaboratore, kDemoXmlCollaboratoreSenzaInps})
    for (const char* ritenuta : {"0016", "0017", "0019"}) {
      const double imponibile = double(x.intero(50000, 150000)) / 100.0;
      ritenutaRiepilogo(
          c, {QString::fromLatin1(dip), annoTesto, dueCifre(mese.month()), scuola, QStringLiteral("0001")},
          QString::fromLatin1(ritenuta), imponibile, 8.0, 16.0, std::round(imponibile * 8.0) / 100.0,
          std::round(imponibile * 16.0) / 100.0);
    }

  // Past services of the V1 structures, in the institute's school and in another one; one still
  // running.
  int prog = 0;
  const auto servizio = [&](const char* dip, const char* categoria, const QString& sede, const QDate& da,
                            const QVariant& a) {
    c.inserisci(QStringLiteral("tb_per_scol"), {{QStringLiteral("fs_scol_dip_id"), QString::fromLatin1(dip)},
                                                {QStringLiteral("fs_scol_prog"), QString::number(++prog)},
                                                {QStringLiteral("fs_scol_anno1"), QString::number(da.year())},
                                                {QStringLiteral("fs_scol_anno2"), QString::number(da.year() + 1)},
                                                {QStringLiteral("fd_scol_ini"), da},
                                                {QStringLiteral("fd_scol_end"), a},
                                                {QStringLiteral("fs_scol_sc_serv"), sede},
                                                {QStringLiteral("fs_scol_cat"), QString::fromLatin1(categoria)}});
  };
  servizio(kDemoXmlPieno, "001", scuola, QDate(mese.year() - 3, 9, 1), QDate(mese.year() - 2, 6, 30));
  servizio(kDemoXmlPieno, "001", altraScuola, QDate(mese.year() - 2, 9, 1), QDate(mese.year() - 1, 6, 30));
  servizio(kDemoXmlPieno, "001", scuola, QDate(mese.year() - 1, 9, 1), QDate(mese.year(), 6, 30));
  servizio(kDemoXmlSupplente, "009", scuola, mese.addDays(2), mese.addDays(11));
}

}  // namespace voved::demo
