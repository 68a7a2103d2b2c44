// The value layer of the monthly returns over the program's demo database: every reader finds rows
// of its own there, without a message, and the CUD sections are both written and reported.

#include "returns/monthly/calendario_mese.h"
#include "returns/monthly/campi_modello.h"
#include "returns/monthly/cud_inpdap.h"
#include "returns/monthly/giorni_pensione.h"
#include "returns/monthly/letture_cedolino.h"
#include "returns/monthly/note_cedolino.h"
#include "returns/monthly/qualifiche_inpdap.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "support/ambiente_prova.h"

#include <QSet>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

namespace mb = platform::mb;
using namespace returns::monthly;

voved::OpzioniDemo opzioniDemo() {
  voved::OpzioniDemo o;
  o.denunceMensili = true;
  return o;
}

class ValoriDemo : public support::TestConAmbiente {
 protected:
  ValoriDemo() : support::TestConAmbiente(opzioniDemo()) {}

  platform::db::Connessione& db() { return ambiente().connessione(); }
  QStringList colonna(const QString& sql, const QVariantList& p = {}) {
    QStringList valori;
    platform::db::Recordset rs = db().query(sql, p);
    for (; !rs.eof(); rs.moveNext()) valori << rs.value(0).toString();
    return valori;
  }
  int conta(const QString& sql, const QVariantList& p = {}) { return colonna(sql, p).value(0).toInt(); }

  const int anno = opzioniDemo().annoScolastico;
  const QString annoPrima = QString::number(anno - 1);
};

// One pass of the readers over every payroll row of the two years, as a DMA run of each row's own
// month: every place of the row's amounts is reached by some row, and nothing is told.
TEST_F(ValoriDemo, ILettoriTrovanoOgniImportoSenzaMessaggi) {
  // An employee paid in a month by two schools under one structure: the periods of both payroll
  // rows count for each of them (the periods are read by employee, year, month and structure), and
  // more than 30 days are told.
  QSet<QString> gemelle;
  for (const QString& k : colonna(QStringLiteral(
           "SELECT fs_rst_dip_id || '|' || fs_rst_anno || '|' || fs_rst_mese || '|' || fs_rst_strl_id FROM "
           "tb_sti_rst_mas GROUP BY 1 HAVING COUNT(*) > 1")))
    gemelle.insert(k);
  std::set<int> pro, note;
  std::set<QString> liquidazioni;
  int sostituiti = 0, dueSupplenze = 0, esperoSenzaQuote = 0, righe = 0;
  platform::db::Recordset rs = db().query(
      QStringLiteral(
          "SELECT * FROM tb_sti_rst_mas WHERE fs_rst_anno IN (?, ?) ORDER BY fs_rst_dip_id, fs_rst_anno, "
          "fs_rst_mese, fs_rst_istl_id, fs_rst_strl_id"),
      {annoPrima, QString::number(anno)});
  for (; !rs.eof(); rs.moveNext()) {
    ++righe;
    Riga_Cedolino r{rs.text(QStringLiteral("fs_rst_dip_id")),  rs.text(QStringLiteral("fs_rst_anno")),
                    rs.text(QStringLiteral("fs_rst_mese")),    rs.text(QStringLiteral("fs_rst_istl_id")),
                    rs.text(QStringLiteral("fs_rst_strl_id")), rs.text(QStringLiteral("fs_rst_qual_id"))};
    r.Categoria = rs.text(QStringLiteral("fs_rst_cat"));
    r.Categoria_Contributiva = rs.text(QStringLiteral("fs_rst_cat_con"));
    Stato_Letture stato;
    stato.Dma1 = true;
    stato.Anno_Ril = r.Anno;
    stato.Mese_Ril = r.Mese;
    stato.Anno_Sel = r.Anno;
    stato.Codici_Ritenute_Espero = {QStringLiteral("0023"), QStringLiteral("0024"), QStringLiteral("0025")};
    Importi_Riga p{};
    Importi_Riga n{};
    QString liq;
    Leggi_Ritenute(ambiente(), stato, r, p, liq);
    if (!liq.isEmpty()) liquidazioni.insert(liq);
    if (p[32] != 0 && p[33] == 0 && p[34] == 0) ++esperoSenzaQuote;
    Leggi_Retribuzione_Da_Voci(ambiente(), stato, r, p);
    Leggi_Retribuzione_Da_Note(ambiente(), r, p, n);
    int det = 0;
    QString serv, mesePr;
    Scambio_Cococo scambio;
    int dialoghi = 0;
    const QString chiave =
        r.Dipendente + QLatin1Char('|') + r.Anno + QLatin1Char('|') + r.Mese + QLatin1Char('|') + r.Struttura;
    if (gemelle.contains(chiave) &&
        conta(QStringLiteral(
                  "SELECT SUM(fi_rtpe_gg) FROM tb_sti_rst_per WHERE fs_rtpe_dip_id = ? AND fs_rtpe_anno = ? "
                  "AND fs_rtpe_mese = ? AND fs_rtpe_strl_id = ? AND fs_rtpe_ass_id IS NOT '9999'"),
              {r.Dipendente, r.Anno, r.Mese, r.Struttura}) > 30)
      host().answerMessage(mb::Ok, QStringLiteral("I giorni retribuiti al dipendente <"));
    Leggi_Giorni_Fini_Pensione(ambiente(), stato, r, det, p, serv, mesePr, scambio,
                               [&](int modo, Scambio_Cococo& s) {
                                 EXPECT_EQ(modo, 2);
                                 EXPECT_TRUE(s.Titolo.startsWith(r.Dipendente + QLatin1Char('-')));
                                 ++dialoghi;
                               });
    if (det == 1) ++sostituiti;
    if (dialoghi == 2) {
      ++dueSupplenze;
      EXPECT_EQ(serv.size(), 78) << r.Dipendente.toStdString();
    }
    EXPECT_LE(p[0], 30);
    for (int i = 0; i < 47; ++i) {
      if (p[std::size_t(i)] != 0) pro.insert(i);
      if (n[std::size_t(i)] != 0) note.insert(i);
    }
  }
  EXPECT_GT(righe, 0);
  for (int i : {0,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                18, 19, 29, 31, 32, 33, 34, 35, 37, 38, 41, 42, 43, 44, 45, 46})
    EXPECT_TRUE(pro.count(i)) << "Pro(" << i << ")";
  // The notes' pay of every counted group, and the withholdings worked out on them.
  for (int i : {2, 4, 6, 7, 8, 13, 14, 15, 16, 17, 31}) EXPECT_TRUE(note.count(i)) << "P_n(" << i << ")";
  EXPECT_EQ(liquidazioni,
            (std::set<QString>{QStringLiteral("0001"), QStringLiteral("0005"), QStringLiteral("0009")}));
  EXPECT_GT(sostituiti, 0);
  EXPECT_GT(dueSupplenze, 0);
  EXPECT_GT(esperoSenzaQuote, 0);
}

// The codes the Notes ask for are there: withholdings with both shares 0, supply periods in months
// with fixed pay, two liquidations of one withholding, notes of a type with no item, rates of
// January only in one year and of January and July in the other.
TEST_F(ValoriDemo, IlDemoHaOgniCasoDeiLettori) {
  for (const char* id : {"0001", "0002", "0003", "0005", "0006", "0010", "0016", "0017", "0019", "0020",
                         "0022", "0023", "0024", "0025"})
    EXPECT_GT(conta(QStringLiteral("SELECT COUNT(*) FROM tb_sti_rst_irit WHERE fs_rtir_rit_id = ?"),
                    {QString::fromLatin1(id)}),
              0)
        << id;
  EXPECT_GT(
      conta(QStringLiteral("SELECT COUNT(*) FROM tb_sti_rst_irit WHERE fs_rtir_rit_id IN ('0016', '0017', "
                           "'0019') AND fdc_rtir_rit_dip = 0 AND fdc_rtir_rit_dat = 0")),
      0);
  for (const char* voce : {"0001", "0002", "0005", "0015", "0016", "0035", "0038", "0040"})
    EXPECT_GT(conta(QStringLiteral("SELECT COUNT(*) FROM tb_sti_rsp_voci WHERE fs_rpvo_voce_id = ?"),
                    {QString::fromLatin1(voce)}),
              0)
        << voce;
  EXPECT_GT(conta(QStringLiteral("SELECT COUNT(*) FROM tb_sti_rsp_voci WHERE fdc_rpvo_imp_rid > 0 AND "
                                 "fs_rpvo_voce_id IN ('0015', '0035', '0038', '0040')")),
            0);
  EXPECT_GT(
      conta(QStringLiteral(
          "SELECT COUNT(*) FROM tb_sti_rst_per p WHERE fs_rtpe_ass_id = '9999' AND EXISTS (SELECT 1 FROM "
          "tb_sti_rsp_voci v WHERE v.fs_rpvo_dip_id = p.fs_rtpe_dip_id AND v.fs_rpvo_anno = p.fs_rtpe_anno "
          "AND v.fs_rpvo_mese = p.fs_rtpe_mese AND v.fs_rpvo_strl_id = p.fs_rtpe_strl_id AND "
          "v.fs_rpvo_voce_id = '0001')")),
      0);
  EXPECT_GT(
      conta(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM tb_sti_rsp_irit GROUP BY fs_rpir_dip_id, "
                           "fs_rpir_anno, fs_rpir_mese, fs_rpir_ist_liq, fs_rpir_strl_id, fs_rpir_rit_id "
                           "HAVING COUNT(*) = 2)")),
      0);
  EXPECT_GT(conta(QStringLiteral("SELECT COUNT(*) FROM tb_sti_rsp_note n JOIN tb_sti_note t ON t.fs_not_id = "
                                 "n.fs_rpno_nota_id WHERE t.fs_not_rit_idv IS NULL")),
            0);
  EXPECT_EQ(
      colonna(QStringLiteral("SELECT DISTINCT fs_r_per_mese FROM tb_sti_rit_perc WHERE fs_r_per_anno = ? "
                             "ORDER BY 1"),
              {annoPrima}),
      QStringList{QStringLiteral("01")});
  EXPECT_EQ(
      colonna(QStringLiteral("SELECT DISTINCT fs_r_per_mese FROM tb_sti_rit_perc WHERE fs_r_per_anno = ? "
                             "ORDER BY 1"),
              {QString::number(anno)}),
      (QStringList{QStringLiteral("01"), QStringLiteral("07")}));
}

// A note of July of the later year takes July's rates; one of the earlier year takes January's.
TEST_F(ValoriDemo, LeRitenuteSulleNoteSonoQuelleDelMese) {
  const auto ritenuta = [&](const QString& anno, const char* mese) {
    Riga_Cedolino r{QStringLiteral("999"), anno, QString::fromLatin1(mese), {}, QStringLiteral("1"), {}};
    r.Categoria = QStringLiteral("R01");
    r.Categoria_Contributiva = QStringLiteral("01");
    Importi_Riga n{};
    Calcola_Ritenute_su_Note_Retribuzione(ambiente(), r, QStringLiteral("0005"), n, 1000.0);
    return std::make_pair(n[7], n[8]);
  };
  EXPECT_EQ(ritenuta(annoPrima, "07"), std::make_pair(1000.0, 330.0));
  EXPECT_EQ(ritenuta(QString::number(anno), "03"), std::make_pair(1000.0, 330.0));
  EXPECT_EQ(ritenuta(QString::number(anno), "07"), std::make_pair(1000.0, 333.5));
  EXPECT_TRUE(host().messages().empty());
}

// Every month has a holiday, stored with two digits; the institute has its INPDAP code; every
// qualification paid has its INPDAP codes, its weekly hours in every school order and its
// theoretical pay; every school of service has its order.
TEST_F(ValoriDemo, CalendarioIstitutoEQualifiche) {
  QList<Festivo> festivi;
  Leggi_Giorni_Festivi(ambiente(), festivi);
  for (int m = 1; m <= 12; ++m) {
    int giorni = 0;
    Imposta_Giorni_Mese(m, QString::number(anno), giorni);
    QString settimana, feste;
    Calcola_Giorni_Lavorativi_nel_Mese(ambiente(), m, QString::number(anno), giorni, festivi, settimana,
                                       feste);
    EXPECT_TRUE(feste.contains(QLatin1Char('1'))) << m;
  }
  EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM tb_usr_holiday WHERE length(fs_hday_giorno) <> 2 OR "
                                 "length(fs_hday_mese) <> 2")),
            0);

  QString inpdap;
  Leggi_Parametri_Stipendi(ambiente(), QStringLiteral("0001"), inpdap, 2);
  EXPECT_EQ(inpdap.size(), 5);
  EXPECT_NE(inpdap, QStringLiteral("00000"));

  const QStringList ordini =
      colonna(QStringLiteral("SELECT DISTINCT fs_scuole_ordine FROM tb_usr_scuole ORDER BY 1"));
  EXPECT_FALSE(ordini.contains(QString()));
  for (const QString& scuola : colonna(QStringLiteral("SELECT DISTINCT fs_rtpe_sc_id FROM tb_sti_rst_per"))) {
    QString ordine;
    Leggi_Id_Scuola_Servizio(ambiente(), scuola, ordine);
    EXPECT_FALSE(ordine.isEmpty()) << scuola.toStdString();
  }
  std::set<QString> gruppi;
  for (const QString& q : colonna(QStringLiteral("SELECT DISTINCT fs_rst_qual_id FROM tb_sti_rst_mas"))) {
    for (const QString& o : ordini) {
      double ore = 0;
      Leggi_Id_Ore_Servizio(ambiente(), q, o, ore);
      EXPECT_GT(ore, 0) << q.toStdString() << " " << o.toStdString();
      QString codici, gruppo;
      Leggi_Id_Qualifica(ambiente(), q, int(ore), codici, gruppo,
                         {QStringLiteral("0001"), QStringLiteral("0001")});
      EXPECT_EQ(codici.size(), 18) << q.toStdString();
      gruppi.insert(gruppo);
    }
    Stato_Letture stato;
    stato.Anno_Sel = QString::number(anno);
    double iis = 0, stipendio = 0, prima = 0;
    Leggi_IIS_Teorica(ambiente(), stato, q, iis);
    Leggi_Sti_Teorico(ambiente(), stato, QStringLiteral("06"), q, stipendio);
    stato.Anno_Sel = annoPrima;
    Leggi_Sti_Teorico(ambiente(), stato, QStringLiteral("06"), q, prima);
    EXPECT_GT(iis, 0) << q.toStdString();
    EXPECT_GT(stipendio, prima) << q.toStdString();
    EXPECT_GT(prima, 0) << q.toStdString();
  }
  EXPECT_GE(gruppi.size(), 4u);
  // Every level of the INPDAP groups has its weekly hours.
  for (const char* livello : {"K1", "K2", "K3", "K4", "K5", "K6", "K7", "K9", "KA", "KB", "KC", "KD"})
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM tb_sti_oreserv WHERE fs_oreserv_liv_id = ?"),
                    {QString::fromLatin1(livello)}),
              ordini.size())
        << livello;
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
}

// Last year's CUDs: the INPDAP section of an employee with the title row is written; one without
// is reported and gets no row.
TEST_F(ValoriDemo, LeSezioniDelCudSiScrivonoOSiSegnalano) {
  const QStringList pagati = colonna(
      QStringLiteral("SELECT DISTINCT fs_rst_dip_id FROM tb_sti_rst_mas WHERE fs_rst_anno = ? ORDER BY 1"),
      {annoPrima});
  const QStringList conTitolo = colonna(
      QStringLiteral(
          "SELECT fs_stm_dip_id FROM tb_sti_st_mod WHERE fs_stm_anno = ? AND fs_stm_key = '0001' AND "
          "fs_stm_mese = '12' AND fs_stm_gru = '0001' AND fs_stm_stbcam_id = '0000' AND fs_stm_scam = '0016' "
          "ORDER BY 1"),
      {annoPrima});
  QStringList senza;
  for (const QString& d : pagati)
    if (!conTitolo.contains(d)) senza << d;
  ASSERT_FALSE(senza.isEmpty());
  EXPECT_GT(conTitolo.size(), 3 * senza.size());
  for (const char* titolo : {"INPS - Sezione 1", "INPS - Sezione 2", "INPDAP"})
    EXPECT_GT(conta(QStringLiteral("SELECT COUNT(*) FROM tb_sti_st_mod WHERE fs_stm_cam_s LIKE ?"),
                    {QStringLiteral("%") + QString::fromLatin1(titolo)}),
              0)
        << titolo;

  Contesto_Cud contesto;
  contesto.Ok_Cud = true;
  contesto.Anno_Sel = annoPrima;
  contesto.Parametri_Generali = QStringLiteral("0001      0001      0002      0002");
  contesto.Titolo = QStringLiteral("GENERAZIONE RILEVAZIONI MENSILI UniEmens - DMA - DM10");
  const auto sezione = [&](const QString& dip) {
    Tabella_Totali_DM10 totali{};
    totali[1][1] = 24000;
    totali[1][2] = 2112;
    QString mese = QStringLiteral("13");
    Aggiorna_Cud_Da_DMA(ambiente(), contesto, mese, dip, totali);
    return conta(
        QStringLiteral("SELECT COUNT(*) FROM tb_sti_st_mod WHERE fs_stm_dip_id = ? AND fs_stm_gru = '0002'"),
        {dip});
  };
  EXPECT_GT(sezione(conTitolo.first()), 0);
  host().answerMessage(mb::Ok, QStringLiteral("Non esiste il Cud ") + annoPrima);
  EXPECT_EQ(sezione(senza.first()), 0);
}

}  // namespace
