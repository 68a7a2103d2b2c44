// The pay summaries of 2004, 2005 and 2007 of some of the staff, with their withholdings, salary
// items, settlements and service periods: the months the arrears of the 2002-2005 contract are
// worked out on (increments from January 2004, and from February 2005) and the year whose tax
// fields the 2007 correction rewrites. From a stream of their own, only when the options ask for
// them (OpzioniDemo::stipendiStorici).

#include "platform/db/connessione.h"
#include "voved/demo_aree.h"

#include <QDate>

#include <cmath>

namespace voved::demo {

// Without the option, or with no user in the database, it returns before taking any random number.
// Otherwise it picks the staff, reads the highest ids in use, and then for each employee, year and
// month has riepilogoMensile make the summary and adds the items, periods, withholdings and
// settlement that go with it. The update and the later select look the summary up by employee,
// year, month and structure, so they have to come after that call.
void generaStipendiStorici(Contesto& c) {
  if (!c.opzioni.stipendiStorici) return;
  // The school of the user with the lowest id; all the rows written here carry it.
  QString scuola;
  {
    platform::db::Recordset rs =
        c.connessione.query(QStringLiteral("SELECT fs_user_cod_mec FROM tb_usr_user ORDER BY fs_user_id"));
    if (rs.eof()) return;
    scuola = rs.text(QStringLiteral("fs_user_cod_mec"));
  }
  // All the draws below, and those of riepilogoMensile, share this one stream, so adding, dropping
  // or moving a draw changes every value drawn after it.
  Casuale x = c.flusso(406);

  // Five permanent teachers and five permanent administrative staff, each with a level of the
  // built-in arrears parameters that stays the same over the years, and two temporary teachers; the
  // first woman among the permanent ones has a maternity leave in the spring of 2005.
  static const char* const livelliDocenti[] = {"K4", "K5", "K6", "K7", "K6"};
  // The counters docenti and amministrativi index these two tables, so the limit of 5 in the loop
  // below has to match their length.
  static const char* const livelliAta[] = {"K1", "K2", "KC", "KD", "KB"};
  QList<Dipendente> scelti;
  // Runs parallel to scelti: the level at index k belongs to the employee at index k, so the two
  // lists must grow together.
  QStringList livelli;
  int docenti = 0;
  int amministrativi = 0;
  int temporanei = 0;
  for (qsizetype i = 0; i < c.personale.size(); ++i) {
    const Dipendente& d = c.personale.at(i);
    if (d.estraneo) continue;
    const char* livello = nullptr;
    if (!d.diRuolo) {
      // The counter is raised after the comparison, so the first temporary teacher gets K5 and the
      // second K4. Temporary staff who do not teach keep a null level.
      if (d.docente && temporanei < 2) livello = temporanei++ == 0 ? "K5" : "K4";
    } else if (d.docente) {
      if (docenti < 5) livello = livelliDocenti[docenti++];
    } else if (amministrativi < 5) {
      livello = livelliAta[amministrativi++];
    }
    // A null level means the employee's group is full or has no place here, and leaves the
    // employee out of both lists.
    if (livello == nullptr) continue;
    scelti << d;
    livelli << QString::fromLatin1(livello);
  }
  QString maternita;
  // Searches the chosen staff, not the whole personnel, so the leave falls to someone whose months
  // are generated below.
  for (const Dipendente& d : scelti)
    if (d.diRuolo && d.sesso == QLatin1Char('F')) {
      maternita = d.id;
      break;
    }
  // The ids continue from the highest ones stored and are raised before use: after a maximum of
  // 120 the first new row gets 121.
  int voce = 0;
  int periodo = 0;
  int liquidazione = 0;
  {
    platform::db::Recordset rs =
        c.connessione.query(QStringLiteral("SELECT MAX(fi_rpvo_id) FROM tb_sti_rsp_voci"));
    if (!rs.eof()) voce = rs.value(0).toInt();
    rs = c.connessione.query(QStringLiteral("SELECT MAX(fs_rtpe_per_id) FROM tb_sti_rst_per"));
    if (!rs.eof()) periodo = rs.value(0).toInt();
    rs = c.connessione.query(QStringLiteral("SELECT MAX(fi_rsp_id) FROM tb_sti_rsp_mas"));
    if (!rs.eof()) liquidazione = rs.value(0).toInt();
  }
  for (qsizetype k = 0; k < scelti.size(); ++k) {
    const Dipendente& d = scelti.at(k);
    const QString& qualifica = livelli.at(k);
    // The structure is part of the key of the monthly summary, so the same value goes into every
    // related row and into the lookups.
    const QString struttura = d.diRuolo ? QStringLiteral("1") : QStringLiteral("2");
    // The full weekly hours of the post, against which each service period is measured.
    const double ore = d.docente ? 18.0 : 36.0;
    for (const int anno : {2004, 2005, 2007}) {
      for (int mese = 1; mese <= 12; ++mese) {
        // Temporary teachers are not paid in the summer.
        if (!d.diRuolo && (mese == 7 || mese == 8)) continue;
        // A base by role, 25 more for each year after 2004, and up to 150.00 at random. A teacher
        // in 2007 with a draw of 4210 gets 1850 + 75 + 42.10 = 1967.10.
        const double lordo =
            centesimi((d.docente ? 1850.0 : 1420.0) + 25.0 * (anno - 2004) + x.intero(0, 15000) / 100.0);
        riepilogoMensile(c, x, d, anno, mese, scuola, struttura, lordo);
        const QString a = QString::number(anno);
        const QString m = dueCifre(mese);
        // riepilogoMensile is not given the level, so it is set here on the finished row.
        c.connessione.execute(
            QStringLiteral("UPDATE tb_sti_rst_mas SET fs_rst_qual_id = ? WHERE fs_rst_dip_id = ? AND "
                           "fs_rst_anno = ? AND fs_rst_mese = ? AND fs_rst_strl_id = ?"),
            {qualifica, d.id, a, m, struttura});
        // Column name endings shared by the detail tables; conPrefisso completes them, so
        // "fs_rpvo_" and "dip_id" give "fs_rpvo_dip_id".
        const QList<QPair<QString, QVariant>> chiave = {
            {QStringLiteral("dip_id"), d.id}, {QStringLiteral("anno"), a}, {QStringLiteral("mese"), m}};
        // The school column is passed with its whole name because its ending differs between
        // tables: ist_liq in two of them, istl_id in the settlements.
        const auto conPrefisso = [&](const char* prefisso, const char* scuolaColonna) {
          QList<QPair<QString, QVariant>> v;
          for (const auto& [colonna, valore] : chiave)
            v << qMakePair(QString::fromLatin1(prefisso) + colonna, valore);
          v << qMakePair(QString::fromLatin1(scuolaColonna), QVariant(scuola));
          return v;
        };

        // Salary items: the basic pay, the thirteenth month in June and December, extra and
        // substitute hours now and then, unused leave of temporary teachers in June, the
        // maternity pay of the leave.
        const bool inMaternita = d.id == maternita && anno == 2005 && (mese == 3 || mese == 4);
        // The id is added separately because its column starts with fi_ and not with the fs_
        // prefix of the others. Each call uses up one value of voce.
        const auto aggiungiVoce = [&](const char* id, double importo, double giorniOre) {
          auto v = conPrefisso("fs_rpvo_", "fs_rpvo_ist_liq");
          v.prepend(qMakePair(QStringLiteral("fi_rpvo_id"), QVariant(++voce)));
          v << qMakePair(QStringLiteral("fs_rpvo_strl_id"), QVariant(struttura))
            << qMakePair(QStringLiteral("fs_rpvo_voce_id"), QVariant(QString::fromLatin1(id)))
            << qMakePair(QStringLiteral("fdc_rpvo_imp"), QVariant(importo))
            << qMakePair(QStringLiteral("fdc_rpvo_gg_ore"), QVariant(giorniOre))
            << qMakePair(QStringLiteral("fdc_rpvo_imp_rid"), QVariant(0.0))
            << qMakePair(QStringLiteral("fs_rpvo_scad"), QVariant());
          c.inserisci(QStringLiteral("tb_sti_rsp_voci"), v);
        };
        // The second item is what is left of the gross, not a rounded 18%, so the two always add
        // up to it: 1967.10 gives 1613.02 and 354.08.
        const double base = centesimi(lordo * 0.82);
        aggiungiVoce(inMaternita ? "0038" : "0001", base, 30.0);
        aggiungiVoce("0003", centesimi(lordo - base), 30.0);
        if (mese == 6 || mese == 12) aggiungiVoce("0035", centesimi(base / 2.0), 0.0);
        // The role is tested first, so administrative staff take no number from the stream here.
        if (d.docente && x.probabilita(0.25)) {
          const int oreEccedenti = x.intero(1, 6);
          // The amount covers four times the hours drawn, while the quantity column keeps the
          // hours themselves: 3 hours give 258.00 with quantity 3. In December a twelfth of that,
          // 21.50, is added as a separate item.
          aggiungiVoce("0005", centesimi(oreEccedenti * 4 * 21.5), double(oreEccedenti));
          if (mese == 12) aggiungiVoce("0037", centesimi(oreEccedenti * 4 * 21.5 / 12.0), 0.0);
        }
        if (d.docente && x.probabilita(0.15)) {
          const int supplenze = x.intero(2, 10);
          aggiungiVoce("0006", centesimi(supplenze * 28.4), double(supplenze));
        }
        // June is the last month before the summer gap of temporary teachers, so the item appears
        // once a year, at 30% of the base.
        if (!d.diRuolo && mese == 6) aggiungiVoce("0015", centesimi(base * 0.3), 0.0);

        // Service periods: a whole month, or part time and a sick leave at half pay, or more hours
        // than the post's, or the maternity leave.
        const auto servizio = [&](int giorni, double oreServizio, const char* cattedra,
                                  const QVariant& assenza) {
          c.inserisci(
              QStringLiteral("tb_sti_rst_per"),
              {{QStringLiteral("fs_rtpe_per_id"), ++periodo},
               {QStringLiteral("fs_rtpe_dip_id"), d.id},
               {QStringLiteral("fs_rtpe_anno"), a},
               {QStringLiteral("fs_rtpe_mese"), m},
               {QStringLiteral("fs_rtpe_ist_liq"), scuola},
               {QStringLiteral("fs_rtpe_strl_id"), struttura},
               {QStringLiteral("fi_rtpe_gg"), giorni},
               {QStringLiteral("fdc_rtpe_ore"), oreServizio},
               {QStringLiteral("fdc_rtpe_su_ore"), ore},
               {QStringLiteral("fs_rtpe_cat"), QString::fromLatin1(cattedra)},
               {QStringLiteral("fs_rtpe_ass_id"), assenza},
               {QStringLiteral("fs_rtpe_nota"), QVariant()},
               {QStringLiteral("fs_rtpe_liv_id"), qualifica.isEmpty() ? QVariant() : QVariant(qualifica)},
               {QStringLiteral("fs_rtpe_sc_id"), scuola}});
        };
        // Drawn in maternity months too, where it is ignored. Otherwise 0 to 5 give a full month,
        // 6 and 7 a split one, 8 and 9 extra hours for teachers and a full month for the others.
        const int tipo = x.intero(0, 9);
        if (inMaternita) {
          servizio(30, ore, "S", QStringLiteral("9999"));
        } else if (tipo <= 5) {
          servizio(30, ore, "S", QVariant());
        } else if (tipo <= 7) {
          // The two periods always make 30 days. With 18 drawn, a teacher has 18 days at 12 hours
          // out of 18, then 12 days at full hours with the absence code.
          const int prima = x.intero(12, 22);
          servizio(prima, ore * 2.0 / 3.0, "N", QVariant());
          servizio(30 - prima, ore, "S", QStringLiteral("A050"));
        } else {
          servizio(30, d.docente ? ore + double(x.intero(1, 6)) : ore, "S", QVariant());
        }

        // The INPDAP pension withholding, the income tax, the ordinary settlement.
        const auto ritenuta = [&](const char* id, double impo, double dip, double dat) {
          auto v = conPrefisso("fs_rtir_", "fs_rtir_ist_liq");
          v << qMakePair(QStringLiteral("fs_rtir_strl_id"), QVariant(struttura))
            << qMakePair(QStringLiteral("fs_rtir_rit_id"), QVariant(QString::fromLatin1(id)))
            << qMakePair(QStringLiteral("fdc_rtir_impo"), QVariant(impo))
            << qMakePair(QStringLiteral("fdc_rtir_per_dip"), QVariant(0.0))
            << qMakePair(QStringLiteral("fdc_rtir_per_dat"), QVariant(0.0))
            << qMakePair(QStringLiteral("fdc_rtir_rit_dip"), QVariant(dip))
            << qMakePair(QStringLiteral("fdc_rtir_rit_dat"), QVariant(dat))
            << qMakePair(QStringLiteral("fdc_rtir_con_dip"), QVariant(0.0))
            << qMakePair(QStringLiteral("fdc_rtir_con_dat"), QVariant(0.0))
            << qMakePair(QStringLiteral("fs_rtir_anno_rif"), QVariant(a));
          c.inserisci(QStringLiteral("tb_sti_rst_irit"), v);
        };
        // On a gross of 1967.10 the employee's share is 173.10 and the administration's 476.04.
        ritenuta("0001", lordo, centesimi(lordo * 0.088), centesimi(lordo * 0.242));
        {
          // Taxable income, tax and net pay are read back from the summary and not worked out
          // again, so the withholding and the settlement agree with it. IFNULL is needed because a
          // single null term would make the whole sum null.
          platform::db::Recordset rs = c.connessione.query(
              QStringLiteral(
                  "SELECT fdc_rst_il_ir_s + fdc_rst_il_ir_x + IFNULL(fdc_rst_il_ir_m, 0), "
                  "fdc_rst_n_irp_s + fdc_rst_n_irp_x + IFNULL(fdc_rst_n_irp_m, 0), fdc_rst_netto, "
                  "fdc_rst_arr FROM tb_sti_rst_mas WHERE fs_rst_dip_id = ? AND fs_rst_anno = ? AND "
                  "fs_rst_mese = ? AND fs_rst_strl_id = ?"),
              {d.id, a, m, struttura});
          const double imponibile = rs.value(0).toDouble();
          const double imposta = rs.value(1).toDouble();
          const double netto = rs.value(2).toDouble();
          const double arrotondamento = rs.value(3).toDouble();
          // The four values are already copied into local variables, so the recordset can be
          // closed before the inserts use the same connection.
          rs.close();
          ritenuta("0101", centesimi(imponibile), centesimi(imposta), 0.0);
          auto v = conPrefisso("fs_rsp_", "fs_rsp_istl_id");
          v.prepend(qMakePair(QStringLiteral("fi_rsp_id"), QVariant(++liquidazione)));
          v << qMakePair(QStringLiteral("fs_rsp_strl_id"), QVariant(struttura))
            << qMakePair(QStringLiteral("fs_rsp_liq_id"), QVariant(QStringLiteral("0001")))
            << qMakePair(QStringLiteral("fdc_rsp_lordo"), QVariant(lordo))
            << qMakePair(QStringLiteral("fdc_rsp_arr"), QVariant(arrotondamento))
            << qMakePair(QStringLiteral("fdc_rsp_netto"), QVariant(netto))
            << qMakePair(QStringLiteral("fdc_rsp_il_irp"), QVariant(centesimi(imponibile)))
            << qMakePair(QStringLiteral("fdc_rsp_i_irp"), QVariant(centesimi(imponibile)))
            << qMakePair(QStringLiteral("fdc_rsp_n_irp"), QVariant(centesimi(imposta)))
            << qMakePair(QStringLiteral("fs_rsp_anno_inps"), QVariant(a));
          c.inserisci(QStringLiteral("tb_sti_rsp_mas"), v);
        }
      }
    }
  }
}

}  // namespace voved::demo
