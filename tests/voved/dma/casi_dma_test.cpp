// The demo's DMA cases as the DMA readers of the monthly returns see them: each case reaches its
// path in December 2024 and in December 2023; the tests' demo has none of them.

#include "platform/db/connessione.h"
#include "platform/ini/ini.h"
#include "returns/dma/completa_importi.h"
#include "returns/dma/log_dma.h"
#include "returns/dma/scrivi_record.h"
#include "returns/dma/tot_ore.h"
#include "returns/monthly/giorni_pensione.h"
#include "returns/monthly/note_cedolino.h"
#include "returns/monthly/periodi_tfr.h"
#include "returns/monthly/qualifiche_inpdap.h"
#include "support/ambiente_prova.h"
#include "voved/ambiente_demo.h"
#include "voved/codice_fiscale.h"
#include "voved/demo.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {

using returns::dma::Importi_Riga;
using returns::dma::Riga_Scansione;

// Two of these options are also set by the last test in the file, which finds no case rows, so
// casiDma alone accounts for the difference between the two demos.
voved::OpzioniDemo conCasi() {
  voved::OpzioniDemo o;
  o.denunceMensili = true;
  o.compensiAccessori = true;
  o.casiDma = true;
  return o;
}

// The order matters: the supply test pairs index 0 and 1 with its expected counts, and the
// continuation and log tests take kAnni[1] as 2024.
const QString kAnni[] = {QStringLiteral("2023"), QStringLiteral("2024")};
const QString kMese = QStringLiteral("12");

// Turns the demo's const char* identifiers into the QString that the queries and readers take.
QString q(const char* t) {
  return QString::fromLatin1(t);
}

// The check digit of an 11-digit tax code (institutes, the ministry).
bool codiceNumericoValido(const QString& cf) {
  // The length is tested first, because the loop indexes eleven characters without looking at the
  // size again.
  if (cf.size() != 11) return false;
  int somma = 0;
  for (int i = 0; i < 11; ++i) {
    if (!cf[i].isDigit()) return false;
    int v = cf[i].digitValue();
    // Every second digit is doubled and brought back to one digit by taking off 9: 6 gives 12,
    // then 3; 4 gives 8 and stays.
    if (i % 2 == 1) v = v * 2 > 9 ? v * 2 - 9 : v * 2;
    somma += v;
  }
  // The total must be a multiple of 10: 12345670017 sums to 23 from the plain digits and 17 from
  // the doubled ones, 40 in all, and passes. A code of zeros would also give a valid total, so
  // seven leading zeros are refused separately.
  return somma % 10 == 0 && cf.left(7) != QLatin1String("0000000");
}

// The check character of a 16-character personal tax code.
bool codicePersonaleValido(const QString& cf) {
  // Where a digit is expected, ten letters are accepted too, since the tax code standard replaces
  // digits with them when two people would share a code.
  static const QRegularExpression forma(
      QStringLiteral("^[A-Z]{6}[0-9LMNPQRSTUV]{2}[A-Z][0-9LMNPQRSTUV]{2}[A-Z]"
                     "[0-9LMNPQRSTUV]{3}[A-Z]$"));
  // Past this point the first 16 characters are capitals or digits, which keeps the table index
  // below within 0 to 25 and makes cf[15] readable.
  if (!forma.match(cf).hasMatch()) return false;
  // Values for the 1st, 3rd, 5th... characters, indexed by digit value or by letter counted from
  // A; 0 and A therefore share the first entry, 1 and B the second.
  static const int dispari[] = {1,  0,  5, 7, 9, 13, 15, 17, 19, 21, 2,  4,  18,
                                20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};
  int somma = 0;
  for (int i = 0; i < 15; ++i) {
    const QChar c = cf[i];
    const int v = c.isDigit() ? c.digitValue() : c.toLatin1() - 'A';
    // The index starts at 0, so the even ones are the odd places of the code. A C in first place
    // adds dispari[2], which is 5; in second place it adds its plain value, 2.
    somma += i % 2 == 0 ? dispari[v] : v;
  }
  // The remainder by 26 picks the letter: a sum of 53 leaves 1, so the last character must be B.
  return cf[15] == QLatin1Char(char('A' + somma % 26));
}

// Fixture on a demo that holds the DMA cases. The helpers build on each other: riga finds the
// payslip row, letta adds its withholdings, while letture and scelte prepare the readers and the
// choices that Completa_Importi_DMA takes beside the row.
class CasiDma : public support::TestConAmbiente {
 protected:
  CasiDma() : support::TestConAmbiente(conCasi()) {}

  platform::db::Connessione& db() { return ambiente().connessione(); }

  // The readers' state for December of the given year; Anno_Ril and Anno_Sel are the same year, so
  // a row is read within its own year.
  returns::monthly::Stato_Letture stato(const QString& anno) {
    returns::monthly::Stato_Letture s;
    s.Dma1 = true;
    s.Anno_Ril = anno;
    s.Mese_Ril = kMese;
    s.Anno_Sel = anno;
    s.Codici_Ritenute_Espero = {q("0023"), q("0024"), q("0025")};
    return s;
  }

  // Builds the scan row from the stored December payslip. The key fields come from the arguments,
  // the institute, qualification and categories from the table. A missing payslip fails the test
  // but still gives back an empty row.
  Riga_Scansione riga(const char* dip, const QString& anno, const QString& struttura = q("1")) {
    Riga_Scansione r;
    platform::db::Recordset rs = db().query(
        QStringLiteral("SELECT * FROM tb_sti_rst_mas WHERE fs_rst_dip_id = ? AND fs_rst_anno = ? AND "
                       "fs_rst_mese = ? AND fs_rst_strl_id = ?"),
        {q(dip), anno, kMese, struttura});
    EXPECT_FALSE(rs.eof()) << dip << " " << anno.toStdString() << " " << struttura.toStdString();
    // EXPECT_FALSE records the failure without leaving the function, so this second check is what
    // keeps the columns from being read past the end.
    if (rs.eof()) return r;
    r.riga.Dipendente = q(dip);
    r.riga.Anno = anno;
    r.riga.Mese = kMese;
    r.riga.Istituto = rs.text(QStringLiteral("fs_rst_istl_id"));
    r.riga.Struttura = struttura;
    r.riga.Qualifica = rs.text(QStringLiteral("fs_rst_qual_id"));
    r.riga.Categoria = rs.text(QStringLiteral("fs_rst_cat"));
    r.riga.Categoria_Contributiva = rs.text(QStringLiteral("fs_rst_cat_con"));
    r.Etichetta = q(dip);
    return r;
  }

  // The withholdings and the pay items of the row, as the scan reads them before the DMA point.
  Riga_Scansione letta(const char* dip, const QString& anno, const QString& struttura = q("1")) {
    Riga_Scansione r = riga(dip, anno, struttura);
    // Leggi_Ritenute fills Pro and Cod_Liq, which riga leaves at their initial values; tests that
    // look at amounts need letta, not riga.
    returns::monthly::Leggi_Ritenute(ambiente(), stato(anno), r.riga, r.Pro, r.Cod_Liq);
    return r;
  }

  // The set of readers bound to this environment and year. The callback is empty by default; the
  // supply test passes one to answer for the periods.
  returns::dma::Letture_Importi_DMA letture(const QString& anno,
                                            returns::monthly::Mostra_Cococo cococo = {}) {
    returns::monthly::Scelte_Periodi_Tfr p;
    p.Tipo_Lavoro = 2;
    p.Anno_Ril = anno;
    p.Mese_Ril = kMese;
    return returns::dma::Letture_Voved(ambiente(), stato(anno), p, std::move(cococo));
  }

  returns::dma::Scelte_Importi_DMA scelte() {
    returns::dma::Scelte_Importi_DMA s;
    // The setting is padded with zeros to 160 characters so that the four cuts of 40 below are
    // full even when the stored text is shorter.
    const QString v =
        platform::ini::readString(prova.localIni(), QStringLiteral("PARAMETRI PROCEDURA DM10/M GLA 2023"),
                                  QStringLiteral("Strutture_Su_V1"))
            .leftJustified(160, QLatin1Char('0'));
    // The first and third blocks of 40 are joined; the second and fourth are the two arrears
    // lists. With the tests' plain demo, 80 zeros and then 4103, the code would start the third
    // block, at position 40 of Str_Su_V1, and both arrears lists would be all zeros.
    s.Str_Su_V1 = v.mid(0, 40) + v.mid(80, 40);
    s.Strutture_Arretrati = {v.mid(40, 40), v.mid(120, 40)};
    s.Caption = QStringLiteral("DMA");
    return s;
  }
};

// Compares three employees: one with the fund's withholdings and rates, one with amounts only in
// 41 to 43, and one with the credit fund alone.
TEST_F(CasiDma, RitenuteDiOgniCodiceConLeAliquoteDelFondo) {
  for (const QString& anno : kAnni) {
    SCOPED_TRACE(anno.toStdString());
    const Riga_Scansione a = letta(voved::kDemoDmaCompleto, anno);
    const Riga_Scansione b = letta(voved::kDemoDmaAltriDati, anno);
    for (const Riga_Scansione* r : {&a, &b}) {
      for (int i : {7, 8, 9, 10, 11, 12, 14, 15}) EXPECT_NE(r->Pro[std::size_t(i)], 0.0) << i;
      EXPECT_EQ(r->Cod_Liq, QStringLiteral("0001"));
    }
    // The fund's withholdings of the first with their rates; the second's only on other data.
    EXPECT_NE(a.Pro[32], 0.0);
    EXPECT_NE(a.Pro[33], 0.0);
    EXPECT_EQ(a.Pro[44], 1.0);
    EXPECT_EQ(a.Pro[45], 0.5);
    EXPECT_EQ(a.Pro[46], 1.0);
    EXPECT_EQ(a.Pro[41] + a.Pro[42] + a.Pro[43], 0.0);
    EXPECT_EQ(b.Pro[32], 0.0);
    EXPECT_NE(b.Pro[41], 0.0);
    EXPECT_NE(b.Pro[42], 0.0);
    EXPECT_NE(b.Pro[43], 0.0);
    // Only the credit fund: kept on it; the accessory row without contributions is dropped.
    const Riga_Scansione credito = letta(voved::kDemoDmaCredito, anno);
    EXPECT_NE(credito.Pro[12], 0.0);
    EXPECT_EQ(credito.Pro[8] + credito.Pro[10] + credito.Pro[15], 0.0);
    EXPECT_TRUE(returns::dma::Con_Contributi(credito.Pro));
    // Same employee and month, but the row of structure 4: Con_Contributi judges each row by its
    // own amounts, so one is kept and the other is not.
    const Riga_Scansione accessorio = letta(voved::kDemoDmaCredito, anno, q("4"));
    EXPECT_FALSE(returns::dma::Con_Contributi(accessorio.Pro));
  }
}

// Dettagli_Tfr returns 0 when it has found details and 1 when there are none; both results are
// checked, along with the number and content of the rows.
TEST_F(CasiDma, DettagliTfrDiUnaTreECinqueRighe) {
  for (const QString& anno : kAnni) {
    SCOPED_TRACE(anno.toStdString());
    const auto dettagli = [&](const char* dip) {
      Riga_Scansione r = riga(dip, anno);
      returns::dma::Stato_Riga_DMA s;
      EXPECT_EQ(letture(anno).Dettagli_Tfr(r, s), 0) << dip;
      QStringList righe;
      // Details start at index 1 and end at the first empty slot, 20 at most. Slot 0 is left out:
      // the supply test reads service periods from it.
      for (int i = 1; i <= 20 && !s.Serv[i].isEmpty(); ++i) righe << s.Serv[i];
      return righe;
    };
    EXPECT_EQ(dettagli(voved::kDemoDmaCompleto).size(), 1);
    EXPECT_EQ(dettagli(voved::kDemoDmaZeri).size(), 1);
    const QStringList tre = dettagli(voved::kDemoDmaAltriDati);
    // An ASSERT, because tre[1] and copia[2] are indexed further on and a shorter list would be
    // read out of range.
    ASSERT_EQ(tre.size(), 3);
    EXPECT_EQ(tre[1].mid(37, 2), QStringLiteral("09"));  // the absence
    // Their days pass the 27 paid: the count cuts the last.
    Riga_Scansione r = riga(voved::kDemoDmaAltriDati, anno);
    returns::monthly::Scambio_Cococo scambio;
    int det = 0;
    Importi_Riga pro{};
    QString serv, pr;
    returns::monthly::Leggi_Giorni_Fini_Pensione(ambiente(), stato(anno), r.riga, det, pro, serv, pr, scambio,
                                                 {});
    // pro[0] holds the days paid and is the limit handed to Calcola_Tot_Ore below, so the expected
    // cut depends on this value.
    EXPECT_EQ(pro[0], 27.0);
    int gg = 0, n = 0;
    double ore = 0;
    // Calcola_Tot_Ore rewrites the text it is given, so it works on a copy. The counters are
    // declared outside the loop to run on from one row to the next.
    QStringList copia = tre;
    for (QString& t : copia) returns::dma::Calcola_Tot_Ore(t, n, gg, ore, pro[0]);
    EXPECT_EQ(copia[2].mid(20, 2), QStringLiteral("07"));
    const QStringList cinque = dettagli(voved::kDemoDmaPartTime);
    ASSERT_EQ(cinque.size(), 5);
    for (const QString& t : cinque) {
      // Two adjacent five-character fields, at 22 and 27: 18 over 36 is half time, the same 50
      // that the continuation test expects in the record of this employee.
      EXPECT_EQ(t.mid(22, 5), QStringLiteral("00018"));
      EXPECT_EQ(t.mid(27, 5), QStringLiteral("00036"));
    }
    // Without details the row is built on its service periods.
    Riga_Scansione m = riga(voved::kDemoDmaMaternita, anno);
    returns::dma::Stato_Riga_DMA s;
    EXPECT_EQ(letture(anno).Dettagli_Tfr(m, s), 1);
  }
}

// Calls the readers one by one instead of through Completa_Importi_DMA, to see the periods they
// leave in Stato_Riga_DMA.
TEST_F(CasiDma, PeriodiDiSupplenzaDiUnaETreRigheUnaDalMesePrima) {
  // Kept outside the year loop and captured by reference: the callback counts confirmations over
  // both years, so the second one belongs to 2024 and is the one it changes. The new text keeps
  // the first 7 characters and puts two 10-character dates after them.
  int confermati = 0;
  const auto cococo = [&](int modo, returns::monthly::Scambio_Cococo& sc) {
    EXPECT_EQ(modo, 2);
    // The person dates the first period of this year's month as the supply began: in November.
    if (++confermati == 2) sc.Periodo = sc.Periodo.left(7) + QStringLiteral("25/11/202430/11/2024");
  };
  const int righe[] = {1, 3};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(kAnni[k].toStdString());
    Riga_Scansione r = letta(voved::kDemoDmaSupplente, kAnni[k], q("3"));
    returns::dma::Stato_Riga_DMA s;
    const auto l = letture(kAnni[k], cococo);
    l.Voci_E_Note(r, s.P_n);
    EXPECT_EQ(r.Pro[2], 0.0);  // no fixed pay
    // The result is stored in s before Giorni_Pensione receives s; keep the three calls in this
    // order.
    s.Det_sn = l.Dettagli_Tfr(r, s);
    l.Giorni_Pensione(r, s);
    // Serv[0] is a run of 39-character periods, while a period of the month before stands apart in
    // Mese_Pr and counts as one more. In 2024 that makes two periods in Serv[0] plus one, three in
    // all.
    const int n = int(s.Serv[0].size() / 39) + (s.Mese_Pr.isEmpty() ? 0 : 1);
    EXPECT_EQ(n, righe[k]);
    EXPECT_EQ(s.Det_sn, 1);
    EXPECT_EQ(s.Mese_Pr.isEmpty(), k == 0);
    if (k == 1) {
      EXPECT_EQ(s.Mese_Pr.left(20), QStringLiteral("25/11/202430/11/2024"));
    }
  }
}

// Each block takes a fresh row and state through Completa_Importi_DMA, because the call fills
// both; only the readers are shared within a year.
TEST_F(CasiDma, MaternitaNoteEStruttureDelleDichiarazioniPregresse) {
  for (const QString& anno : kAnni) {
    SCOPED_TRACE(anno.toStdString());
    const auto l = letture(anno);
    // The maternity allowance with other pay is told; alone it is not.
    {
      Riga_Scansione r = letta(voved::kDemoDmaMaternita, anno);
      returns::dma::Stato_Riga_DMA s;
      // The answer has to be ready before the call that raises the message. The next block
      // prepares none, since the allowance alone raises no message.
      host().answerMessage(platform::mb::Ok, QStringLiteral("contestuale con altri compensi"));
      EXPECT_EQ(returns::dma::Completa_Importi_DMA(host(), scelte(), l, r, s),
                returns::dma::Esito_Importi_DMA::Prosegue);
      EXPECT_NE(r.Pro[4], 0.0);
    }
    {
      Riga_Scansione r = letta(voved::kDemoDmaSolaMaternita, anno);
      returns::dma::Stato_Riga_DMA s;
      EXPECT_EQ(returns::dma::Completa_Importi_DMA(host(), scelte(), l, r, s),
                returns::dma::Esito_Importi_DMA::Prosegue);
      EXPECT_NE(r.Pro[3], 0.0);
      EXPECT_EQ(r.Pro[4], 0.0);
    }
    // Pay notes: the question, and their withholdings.
    {
      Riga_Scansione r = letta(voved::kDemoDmaNote, anno);
      returns::dma::Stato_Riga_DMA s;
      // Answering Yes is what brings the notes in: Ril_Da_Note becomes 1 and their amounts arrive
      // in P_n, apart from the row's own Pro.
      host().answerMessage(platform::mb::Yes, QStringLiteral("NOTE RETRIBUTIVE"));
      EXPECT_EQ(returns::dma::Completa_Importi_DMA(host(), scelte(), l, r, s),
                returns::dma::Esito_Importi_DMA::Prosegue);
      EXPECT_EQ(s.Ril_Da_Note, 1);
      EXPECT_NE(s.P_n[4], 0.0);
      EXPECT_NE(s.P_n[8], 0.0);
    }
    // The quadro V1 structure goes whole on a quadro V1; the arrears ones are in the year's lists.
    {
      // This structure ends with Solo_V1_Da_Note instead of Prosegue, so a caller must not treat
      // every successful outcome as a row to carry on with.
      Riga_Scansione r = letta(voved::kDemoDmaPregresso, anno, q(voved::kDemoDmaStrutturaV1));
      returns::dma::Stato_Riga_DMA s;
      EXPECT_EQ(returns::dma::Completa_Importi_DMA(host(), scelte(), l, r, s),
                returns::dma::Esito_Importi_DMA::Solo_V1_Da_Note);
    }
    // A copy with Riepilogo set, under which Struttura_Su_V1 must also accept the structures of
    // the two arrears lists.
    returns::dma::Scelte_Importi_DMA riepilogo = scelte();
    riepilogo.Riepilogo = true;
    for (const char* st :
         {voved::kDemoDmaStrutturaArretratiAnnoPrima, voved::kDemoDmaStrutturaArretratiDueAnni}) {
      // Called only for its check that the payslip exists in this year; the row it returns is not
      // used.
      riga(voved::kDemoDmaArretrati, anno, q(st));
      EXPECT_TRUE(returns::dma::Struttura_Su_V1(riepilogo, q(st)));
    }
    EXPECT_EQ(riepilogo.Strutture_Arretrati[0].left(4), q(voved::kDemoDmaStrutturaArretratiAnnoPrima));
    EXPECT_EQ(riepilogo.Strutture_Arretrati[1].left(4), q(voved::kDemoDmaStrutturaArretratiDueAnni));
  }
}

TEST_F(CasiDma, QualificheDiOgniGruppoCodiciFiscaliEIdConLoZero) {
  QSet<QString> gruppi;
  platform::db::Recordset rs =
      db().query(QStringLiteral("SELECT DISTINCT fs_rst_dip_id, fs_rst_qual_id FROM tb_sti_rst_mas WHERE "
                                "fs_rst_dip_id LIKE '%433%' AND "
                                "fs_rst_mese = '12'"));
  int dipendenti = 0;
  for (; !rs.eof(); rs.moveNext()) {
    QString codici, gruppo;
    returns::monthly::Leggi_Id_Qualifica(ambiente(), rs.text(QStringLiteral("fs_rst_qual_id")), 36, codici,
                                         gruppo,
                                         {rs.text(QStringLiteral("fs_rst_dip_id")), QStringLiteral("0001")});
    gruppi.insert(gruppo);
    // Counts those pairs rather than people, which is why the check below asks for at least 11 and
    // not exactly 11.
    ++dipendenti;
  }
  rs.close();
  EXPECT_EQ(gruppi.size(), 10);
  // Without this check an empty group, from a qualification that was not found, could pass as one
  // of the ten.
  EXPECT_FALSE(gruppi.contains(QString()));
  EXPECT_GE(dipendenti, 11);
  platform::db::Recordset cf =
      db().query(QStringLiteral("SELECT fs_dip_cod_fisc FROM tb_cnl_dip WHERE fs_dip_id LIKE '%433%'"));
  for (; !cf.eof(); cf.moveNext())
    EXPECT_TRUE(codicePersonaleValido(cf.text(QStringLiteral("fs_dip_cod_fisc"))))
        << cf.text(QStringLiteral("fs_dip_cod_fisc")).toStdString();
  cf.close();
  // The id with a zero in front has five significant digits: the log keeps it.
  EXPECT_EQ(returns::dma::Id_Log_DMA(q(voved::kDemoDmaZeri)), q(voved::kDemoDmaZeri).mid(1));
  platform::db::Recordset is =
      db().query(QStringLiteral("SELECT fs_user_cod_fis FROM tb_usr_user WHERE fs_user_id = '0001'"));
  EXPECT_TRUE(codiceNumericoValido(is.text(QStringLiteral("fs_user_cod_fis"))));
  is.close();
  const QString codici770 = platform::ini::readString(
      prova.localIni(), QStringLiteral("PARAMETRI PROCEDURA MODELLO 770 2023"), QStringLiteral("Codici_770"));
  // Two 11-digit codes lie side by side at fixed positions, 143 to 153 and 154 to 164; anything
  // that shifts the setting's text by one character breaks both checks.
  EXPECT_TRUE(codiceNumericoValido(codici770.mid(143, 11)));
  EXPECT_TRUE(codiceNumericoValido(codici770.mid(154, 11)));
}

// Follows one employee with five detail rows from the reading to the finished record text, which
// is too long for a single record C.
TEST_F(CasiDma, UnDipendenteConRecordDiContinuazione) {
  const QString anno = kAnni[1];
  Riga_Scansione r = letta(voved::kDemoDmaPartTime, anno);
  returns::dma::Stato_Riga_DMA s;
  const auto l = letture(anno);
  // Scrivi_Record_DMA works on the r and s completed here, so the test stops if this step does not
  // end in Prosegue.
  ASSERT_EQ(returns::dma::Completa_Importi_DMA(host(), scelte(), l, r, s),
            returns::dma::Esito_Importi_DMA::Prosegue);
  QString record;
  // The callback keeps the record's text in a local string instead of writing it, and returns true
  // so that the writer goes on as after a successful write.
  auto u = returns::dma::Unita_Voved(
      ambiente(), stato(anno), returns::dma::Calcola_Tot_Ore,
      [&record](const QString&, const QString&, const QString& testo, const QString&, const QString&) {
        record = testo;
        return true;
      },
      {});
  returns::dma::Stato_Quadri quadri;
  quadri.Anno_Ril = anno;
  quadri.Mese_Ril = kMese;
  quadri.Anno_Sel = anno;
  quadri.Istituto_Principale = QStringLiteral("0001");
  // Set after Completa_Importi_DMA has run, so that Gen matches the row then given to the writer.
  quadri.Gen = r.riga;
  returns::dma::Scelte_Record_DMA sr;
  sr.Anno_Ril = anno;
  sr.Mese_Ril = kMese;
  int PrRiga = 0;
  ASSERT_TRUE(returns::dma::Scrivi_Record_DMA(host(), sr, u, quadri, r, s, PrRiga));
  // A field takes 24 characters, 8 of code and 16 of value, so 75 fields make 1800.
  EXPECT_GT(record.size(), 1800);                        // more than the 75 fields of one record C
  for (const char* modulo : {"E0001014", "E0005014"}) {  // part time at 50 % in the first and the last row
    // The digits after E0 number the module and then the field: E0005014 is field 014 of the fifth
    // module. The value starts 8 characters on. The ASSERT stops a code not found, -1, from being
    // used as a position.
    const qsizetype i = record.indexOf(q(modulo));
    ASSERT_GE(i, 0) << modulo;
    EXPECT_EQ(record.mid(i + 8, 16).trimmed(), QStringLiteral("50")) << modulo;
  }
  EXPECT_LE(record.size(), returns::dma::Massimo_Testo_Log_DMA);
}

// Reads the log that the demo leaves in place and checks its layout with the DMA log's own
// functions, as a later run would meet it.
TEST_F(CasiDma, IlLogDelMeseLasciatoDaUnaCorsaPrecedente) {
  QFile f(QDir(prova.cartella()).filePath(QStringLiteral("dati/C/EXPORT/DMA/TMP/DMA_12_2024.LOG")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray testo = f.readAll();
  // The exact size is required before the text is cut into records at offsets 0 and 10000.
  ASSERT_EQ(testo.size(), 2 * returns::dma::Lunghezza_Record_Log_DMA);
  returns::dma::Corsa_Log_DMA corsa;
  for (int i = 0; i < 2; ++i) {
    const QString riga = QString::fromLatin1(testo.mid(i * 10000, 10000));
    EXPECT_TRUE(riga.endsWith(QStringLiteral("\r\n")));
    const char* id = i == 0 ? voved::kDemoDmaCompleto : voved::kDemoDmaZeri;
    // The first 14 characters are the key; it is rebuilt from employee, structure, E0 and month
    // with the function the program uses, so the demo and the program must agree on it.
    EXPECT_EQ(riga.left(14), returns::dma::Chiave_Log_DMA(corsa, q(id), q("1"), q("E0"), kMese));
    const QString dati = returns::dma::Dati_Record_Log_DMA(riga);
    EXPECT_EQ(dati.size() % 24, 0);
    // The first field's value, after its 8-character code: 1 December 2024 written without
    // separators.
    EXPECT_EQ(dati.mid(8, 16).trimmed(), QStringLiteral("01122024"));
    EXPECT_EQ(returns::dma::Trova_Puntatore(dati, q("1"), false, kAnni[1], {}, {}).Nc, 0);
  }
}

// The program's demo, with every option it turns on, made on days whose month before falls in
// either calendar year of the school year: the cases are there and the pay notes find their rates.
class CasiDmaNelDemoDelProgramma : public ::testing::TestWithParam<QDate> {};

// The environment is built inside the test, not by a fixture, because the options depend on the
// day given as parameter.
TEST_P(CasiDmaNelDemoDelProgramma, OgniCasoTrovaLeSueRighe) {
  voved::OpzioniDemo o;
  o.annoScolastico = voved::annoScolasticoDi(GetParam());
  o.giornoCreazione = GetParam();
  o.personaleDocumenti = o.denunceMensili = o.competenzeAccessorie = o.denunceDm10 = o.compensiAccessori =
      true;
  o.documentiBilancio = o.cifreBilancio = o.documentiBilancioIstituto = o.documentiAlunni = true;
  o.stipendiStorici = o.rubricheTerminali = o.modelliDma = o.casiDma = true;
  support::AmbienteProva prova(o);
  platform::Ambiente& ambiente = prova.ambiente();
  // The cases sit in the month before the creation day: 5 February 2027 gives January 2027, 10
  // September 2026 gives August 2026. Each is then also looked for one year earlier.
  const QDate mese = QDate(GetParam().year(), GetParam().month(), 1).addMonths(-1);
  // Two digits with a leading zero, as the month is stored: January is 01.
  const QString mm = QStringLiteral("%1").arg(mese.month(), 2, 10, QLatin1Char('0'));
  for (const QDate& m : {mese.addYears(-1), mese}) {
    const QString anno = QString::number(m.year());
    SCOPED_TRACE(anno.toStdString());
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral(
            "SELECT COUNT(DISTINCT fs_rst_dip_id) FROM tb_sti_rst_mas WHERE fs_rst_dip_id LIKE '%433%' "
            "AND fs_rst_anno = ? AND fs_rst_mese = ?"),
        {anno, mm});
    EXPECT_EQ(rs.value(0).toInt(), 11);
    rs.close();
    // Only the fields that identify the pay are filled in by hand. The amounts in pn can come out
    // different from zero only if the notes find their rates for that year.
    returns::monthly::Riga_Cedolino r;
    r.Dipendente = q(voved::kDemoDmaNote);
    r.Anno = anno;
    r.Mese = mm;
    r.Struttura = q("1");
    r.Categoria = QStringLiteral("R01");
    r.Categoria_Contributiva = QStringLiteral("01");
    Importi_Riga pro{}, pn{};
    returns::monthly::Leggi_Retribuzione_Da_Note(ambiente, r, pro, pn);
    EXPECT_NE(pn[4], 0.0);
    EXPECT_NE(pn[8], 0.0);
  }
  EXPECT_TRUE(QFileInfo::exists(
      QDir(prova.cartella())
          .filePath(
              QStringLiteral("dati/C/EXPORT/DMA/TMP/DMA_%1_%2.LOG").arg(mm, QString::number(mese.year())))));
}

// One day after New Year and one at the start of the school year, so the month before falls once
// in 2027 and once in 2026.
INSTANTIATE_TEST_SUITE_P(Giorni, CasiDmaNelDemoDelProgramma,
                         ::testing::Values(QDate(2027, 2, 5), QDate(2026, 9, 10)));

// Guards the other tests that use the plain demo: without casiDma there must be no case employees,
// no structures starting with 95, no DMA folder, and the structures setting must keep its short
// form.
TEST(CasiDmaDemoDiProva, NonHaNessunCaso) {
  // The lambda is called on the spot, so the options are complete before the environment is built
  // from them.
  support::AmbienteProva prova{[] {
    voved::OpzioniDemo o;
    o.denunceMensili = true;
    o.compensiAccessori = true;
    return o;
  }()};
  platform::db::Connessione& db = prova.ambiente().connessione();
  EXPECT_TRUE(
      db.query(QStringLiteral("SELECT 1 FROM tb_sti_rst_mas WHERE fs_rst_dip_id LIKE '%433%'")).eof());
  EXPECT_TRUE(db.query(QStringLiteral("SELECT 1 FROM tb_sti_stru_liq WHERE fs_strl_id LIKE '95%'")).eof());
  EXPECT_FALSE(QDir(QDir(prova.cartella()).filePath(QStringLiteral("dati/C/EXPORT/DMA"))).exists());
  EXPECT_EQ(platform::ini::readString(prova.localIni(), QStringLiteral("PARAMETRI PROCEDURA DM10/M GLA 2023"),
                                      QStringLiteral("Strutture_Su_V1")),
            QString(80, QLatin1Char('0')) + QStringLiteral("4103"));
}

}  // namespace
