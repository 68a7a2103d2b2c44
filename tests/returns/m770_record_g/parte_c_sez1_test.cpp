// Part C section 1 of record G: the INPS positions, their rectification, the split of the taxable
// pay by the withholding rows and the INPS dialog.

#include "returns/m770/parte_c_sez1.h"

#include "platform/forms/host.h"
#include "record_prova.h"
#include "returns/m770/inps_x770.h"

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using namespace returns::m770;
using prova770::RecordProva;

class ParteCSez1 : public RecordProva {
 protected:
  void SetUp() override {
    RecordProva::SetUp();
    // The first position stands in when the CUD has no company number; the second is the one that
    // accessory pay is written under.
    s.Parametri.Posizioni_Inps_770[0][0] = QStringLiteral("7000000001");
    s.Parametri.Posizioni_Inps_770[1][0] = QStringLiteral("7000000002");
    // Withholding rows with liquidation "001" count as principal pay, those with "099", which is
    // not listed here, as accessory pay.
    s.Parametri.Codici_Liq_770[0] = QStringLiteral("001");
    s.Parametri.Codici_Liq_770[1] = QStringLiteral("013");
    // "0" means that the dialog is not proposed; tests that want it proposed set "1".
    s.Parametri.Codici_Liq_770[15] = QStringLiteral("0");
    s.Parametri.Par_Gen_770[2] = QStringLiteral("0801");
    anagrafica(QStringLiteral("990001"), QStringLiteral("ROSSI"), QStringLiteral("RSSMRA60C15H501X"));
    s.Cud.Nuovo_Dipendente(QStringLiteral("990001"), QStringLiteral("ROSSI"), QStringLiteral("MARIO"));
  }
  // The INPS fields of the CUD: 1 company number, 2 and 3 the pension bodies, 4 the taxable pay,
  // 5 IVS, 6 the worker's share, 7 all months; the month flags one a month.
  void inpsCud(const char* matricola, const char* ente1, const char* ente2, const char* imponibile,
               const char* ivs = "0", const char* carico = "0", const char* tuttiMesi = "",
               const char* mesi = "111111000000") {
    const auto f = [this](const char* id, const char* v) {
      // An empty argument stores no row, so the field is missing rather than stored empty.
      if (*v) inps(QString::fromLatin1(id), QStringLiteral("0001"), QString::fromLatin1(v));
    };
    f("0005", matricola);
    f("0157", ente1);
    f("0158", ente2);
    f("0159", imponibile);
    f("0054", ivs);
    f("0053", carico);
    f("0015", tuttiMesi);
    // Reads twelve characters of mesi, so a shorter text must not be passed. The first goes to
    // sub-field "0001", the last to "0012".
    for (int m = 0; m < 12; ++m)
      inps(QStringLiteral("0016"), QStringLiteral("%1").arg(m + 1, 4, 10, QLatin1Char('0')),
           QString(QLatin1Char(mesi[m])));
  }
  // A withholding row of 2013 for the INPS contributions code.
  void ritenuta(const char* mese, const char* liquidazione, double imponibile, double contributo,
                const char* codice = "0801") {
    ambiente().connessione().execute(
        QStringLiteral(
            "INSERT INTO tb_sti_rsp_irit (fs_rpir_dip_id, fs_rpir_anno, fs_rpir_mese, fs_rpir_ist_liq, "
            "fs_rpir_strl_id, fs_rpir_rit_id, fs_rpir_liq_id, fdc_rpir_impo, fdc_rpir_con_dat, "
            "fdc_rpir_rit_dat) VALUES ('990001', '2013', ?, '9901', '0001', ?, ?, ?, ?, 0)"),
        {QString::fromLatin1(mese), QString::fromLatin1(codice), QString::fromLatin1(liquidazione),
         imponibile, contributo});
  }
  // Part A runs first on the same riga and is cut off again, so the result holds what section 1
  // added. fine carries the outcome: 0 to go on, 2 when the job was abandoned in the dialog.
  QString costruisci(int& fine) {
    QString riga;
    Prepara_Record_G_Parte_A(ambiente(), s, riga);
    const qsizetype parteA = riga.size();
    Prepara_Record_G_Parte_C_Sez1(ambiente(), s, riga, fine);
    return riga.mid(parteA);
  }
  // For builds that must go through; the -1 shows up if fine is never set.
  QStringList costruisci() {
    int fine = -1;
    const QString r = costruisci(fine);
    EXPECT_EQ(fine, 0);
    return campi(r);
  }
  // The dialog closes with "&Ok", leaving the boxes as they came.
  void okAlDialogo() {
    // To be called before costruisci, since the dialog opens inside it.
    host().onModal<InpsX770>(QStringLiteral("InpsX770"), [](InpsX770& d) { d.CmdOK.click(); });
  }
  static QString intestazione() {
    return QStringLiteral(
        "|QUADRO <DATI PREV.LI E ASS.LI INPS>  : DIPENDENTE RSSMRA60C15H501X ROSSI            "
        "MARIO           ");
  }
  // The message is padded or cut to exactly 80 characters after the bar, so a text that is too
  // long loses its end.
  static QString riga80(const QString& m) {
    return QStringLiteral("|") + m.leftJustified(80, QLatin1Char(' '), true);
  }
};

TEST_F(ParteCSez1, ThePrincipalPositionAsTheCudHasIt) {
  // The company number has eleven digits and the record takes the first ten. The "0" of the first
  // pension body and the zero amounts 5 and 6 give no field.
  inpsCud("12345678901", "0", "1", "1.234,50", "0", "0", "", "111111000000");
  EXPECT_EQ(costruisci(), (QStringList{n("DC001001", "1234567890"), n("DC001003", "1"),
                                       n("DC001004", "1234,50"), n("DC001008", "111111000000")}));
  EXPECT_TRUE(stampate.isEmpty());
  EXPECT_TRUE(host().modalsShown().isEmpty());
}

TEST_F(ParteCSez1, MonthFlagsAndNumbersReadTheItalianWay) {
  struct Caso {
    const char* nome;
    const char* imponibile;
    const char* mesi;
    // The company number "5" is filled with zeros to ten digits in each written case. Twelve zero
    // flags give no DC001008, as the first case shows.
    QStringList attesi;
  } casi[] = {
      {"grouped thousands", "1.234", "000000000000", {n("DC001001", "0000000005"), n("DC001004", "1234,00")}},
      {"a fraction of one",
       "0,50",
       "101010101010",
       {n("DC001001", "0000000005"), n("DC001004", "0,50"), n("DC001008", "101010101010")}},
      {"zero taxable pay: nothing", "0", "111111111111", {}},
  };
  int k = 0;
  for (const Caso& c : casi) {
    const QString dip = QStringLiteral("97%1").arg(++k, 4, 10, QLatin1Char('0'));
    anagrafica(dip, QStringLiteral("ROSSI"), QStringLiteral("RSSMRA60C15H501X"));
    const auto f = [&](const char* id, const QString& v) {
      campo(QStringLiteral("0002"), QString::fromLatin1(id), QStringLiteral("0001"), v, dip);
    };
    f("0005", QStringLiteral("5"));
    f("0159", QString::fromLatin1(c.imponibile));
    f("0054", QStringLiteral("1"));  // makes the section count even when field 4 is 0
    for (int m = 0; m < 12; ++m)
      campo(QStringLiteral("0002"), QStringLiteral("0016"),
            QStringLiteral("%1").arg(m + 1, 4, 10, QLatin1Char('0')), QString(QLatin1Char(c.mesi[m])), dip);
    s.Cud.Nuovo_Dipendente(dip, QStringLiteral("ROSSI"), QStringLiteral("MARIO"));
    QStringList attesi = c.attesi;
    // Each case stores IVS 1, so DC001005 belongs in every list that is not empty, at index 2,
    // behind the company number and field 4. With field 4 at 0 even that IVS amount is not
    // written.
    if (!attesi.isEmpty()) attesi.insert(2, n("DC001005", "1,00"));  // after field 4
    EXPECT_EQ(costruisci(), attesi) << c.nome;
  }
}

TEST_F(ParteCSez1, TheRectificationsOfTheMandatoryFields) {
  // Each argument triggers a correction or a warning: no company number, the two pension bodies
  // the wrong way round, and amounts in fields 5 and 6.
  inpsCud("", "1", "0", "1200", "150", "30,5");
  s.Segnala_Err = true;
  // The number comes from the first position of the parameters, and the pension body moves from
  // field 2 to field 3. The 150 and 30,5 are reported on the print and do not appear in the
  // record.
  EXPECT_EQ(costruisci(), (QStringList{n("DC001001", "7000000001"), n("DC001003", "1"),
                                       n("DC001004", "1200,00"), n("DC001008", "111111000000")}));
  EXPECT_EQ(
      stampate,
      (QStringList{
          intestazione(),
          riga80(QStringLiteral("Il campo 01 (Matricola Azienda) è stato impostato a <7000000001>")),
          riga80(QStringLiteral("Il campo 2 (Ente Pens.  Inps) è stato impostato a <No>")),
          riga80(QStringLiteral("Il campo 3 (Ente Pens. Altro) è stato impostato a <Si>")),
          riga80(QStringLiteral("Controllare il campo 5 (Imponibile ai fini IVS) deve essere = a <0>")),
          riga80(QStringLiteral("Controllare il campo 6 (Contrib. a Carico del Lav.) deve essere = a <0>")),
          s.Riga_Chiusura}));
}

// Field 4 of the CUD, 1200, stays the total. Principal pay of 1000 leaves 1200 - 1000 = 200 for
// the accessory position, whatever its own rows say, and 700 leaves 500. Principal pay of 1300 is
// capped at 1200 and leaves no second position; without principal pay there is no split and no
// message.
TEST_F(ParteCSez1, TheTaxablePayIsSplitBetweenPrincipalAndAccessoryPay) {
  struct Caso {
    const char* nome;
    double a1, a2;
    QStringList attesi;
    const char* messaggio;
  } casi[] = {
      {"more than field 4",
       1000,
       500,
       {n("DC001001", "1234567890"), n("DC001003", "1"), n("DC001004", "1000,00"),
        n("DC001008", "111111000000"), n("DC002001", "7000000002"), n("DC002003", "1"),
        n("DC002004", "200,00"), n("DC002008", "110101111111")},
       "Imponibile Inps Ricalcolato (1500) Maggiori del campo 4 del cud(1200).Controllare."},
      {"accessory pay beyond field 4",
       1300,
       100,
       {n("DC001001", "1234567890"), n("DC001003", "1"), n("DC001004", "1200,00"),
        n("DC001008", "111111000000")},
       "Imponibile Inps Ricalcolato (1400) Maggiori del campo 4 del cud(1200).Controllare."},
      {"less than field 4",
       700,
       300.5,
       {n("DC001001", "1234567890"), n("DC001003", "1"), n("DC001004", "700,00"),
        n("DC001008", "111111000000"), n("DC002001", "7000000002"), n("DC002003", "1"),
        n("DC002004", "500,00"), n("DC002008", "110101111111")},
       "Imponibile Inps Ricalcolato (1000,5) Minore del campo 4 del cud(1200).Controllare."},
      {"accessory pay only",
       0,
       500,
       {n("DC001001", "1234567890"), n("DC001003", "1"), n("DC001004", "1200,00"),
        n("DC001008", "111111000000")},
       nullptr},
  };
  s.Integra_Inps = true;
  s.Segnala_Err = true;
  s.Parametri.Codici_Liq_770[15] = QStringLiteral("1");
  inpsCud("1234567890", "0", "1", "1200");
  for (const Caso& c : casi) {
    // The cases share one person, so the rows of the case before would add to the sums.
    ambiente().connessione().execute(QStringLiteral("DELETE FROM tb_sti_rsp_irit"));
    if (c.a1 > 0) ritenuta("01", "001", c.a1, 100);
    // Accessory pay is stored in two halves, 250 and 250 for 500, so the expected sums hold only
    // if the rows of different months are added up.
    ritenuta("03", "099", c.a2 / 2, 30);
    ritenuta("05", "099", c.a2 / 2, 20);
    ritenuta("07", "099", 999, 0);           // no contributions: not counted
    ritenuta("08", "099", 999, 10, "0802");  // another withholding
    stampate.clear();
    okAlDialogo();
    EXPECT_EQ(costruisci(), c.attesi) << c.nome;
    if (c.messaggio) {
      // Heading, message and closing line; the message is the middle one.
      ASSERT_EQ(stampate.size(), 3) << c.nome;
      EXPECT_EQ(stampate[1], riga80(QString::fromUtf8(c.messaggio))) << c.nome;
    } else {
      EXPECT_TRUE(stampate.isEmpty()) << c.nome;
    }
    EXPECT_EQ(s.Valore_Lista, QStringLiteral("ROSSI MARIO"));
  }
  // The dialog came up once in each case, also where nothing was split.
  EXPECT_EQ(host().modalsShown().size(), 4);
}

TEST_F(ParteCSez1, FineInTheDialogStopsTheJobAndWritesNothing) {
  // The dialog is not proposed by the parameters here. It comes up because the CUD has company
  // number 1234567890 while the accessory pay belongs to position 7000000002.
  inpsCud("1234567890", "0", "1", "1200");
  ritenuta("03", "099", 300, 30);
  s.Integra_Inps = true;
  s.Segnala_Err = true;
  host().onModal<InpsX770>(QStringLiteral("InpsX770"), [](InpsX770& d) { d.Cmd_Fine.click(); });
  host().answerMessage(mb::Yes, QStringLiteral("Confermi l'abbandono del Lavoro ?"));
  int fine = 0;
  EXPECT_EQ(costruisci(fine), QString());
  // The dialog leaves 99 in Modo_Chiamata; the section turns it into fine = 2 and sets the mode
  // back to 0, so that the next person does not start with it. Nothing is printed although
  // Segnala_Err is on.
  EXPECT_EQ(fine, 2);
  EXPECT_EQ(s.Modo_Chiamata, 0);
  EXPECT_TRUE(stampate.isEmpty());
}

TEST_F(ParteCSez1, TheDialogComesOnlyWhenAskedAndNeeded) {
  inpsCud("7000000002", "0", "1", "1200");
  ritenuta("03", "099", 300, 30);
  // The accessory-pay position is the CUD's own and the dialog is not proposed: no dialog.
  s.Integra_Inps = true;
  // Four fields are the principal position alone: DC001001, DC001003, DC001004 and DC001008. The
  // accessory pay of 300 opens no second position.
  EXPECT_EQ(costruisci().size(), 4);
  // Proposed, but the job does not complete the INPS data: no dialog, no withholding read.
  s.Integra_Inps = false;
  s.Parametri.Codici_Liq_770[15] = QStringLiteral("1");
  EXPECT_EQ(costruisci().size(), 4);
  EXPECT_TRUE(host().modalsShown().isEmpty());
}

TEST_F(ParteCSez1, NothingWhenTheSectionAddsUpToZero) {
  // Company number, pension body and month flags are stored, but they do not count towards the sum
  // that decides. With fields 4, 5 and 6 at 0 the section is skipped before any correction could
  // be printed.
  inpsCud("1234567890", "0", "1", "0");
  s.Segnala_Err = true;
  EXPECT_TRUE(costruisci().isEmpty());
  EXPECT_TRUE(stampate.isEmpty());
}

}  // namespace
