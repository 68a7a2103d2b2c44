#include "prova_campi.h"

#include "prints/students/definizioni_alunni.h"

namespace prova_alunni {

using prints::students::ParamSt;

namespace {

const QString kSezione = QStringLiteral("LUNGHEZZA CAMPI SU STAMPE ALUNNI");
const QStringList kChiavi = {QStringLiteral("Anagrafico"), QStringLiteral("Familiari_"),
                             QStringLiteral("Curriculum"), QStringLiteral("Iscrizioni"),
                             QStringLiteral("Varie_____")};
const QString kCurricoloDefault = QStringLiteral(
    "090210201020303020040202992020202020202020200202020204991020301030100202022005102020202020202020");

}  // namespace

class Larghezze : public ProvaCampi {
 protected:
  // Replaces the text of a box as the person does, and leaves it for `poi`.
  static void scrivi(platform::TextBox& casella, const QString& testo, platform::TextBox& poi) {
    ASSERT_TRUE(casella.focus());
    ASSERT_TRUE(casella.edit(testo));
    ASSERT_TRUE(poi.focus());
  }
};

// OK right after the load writes back the strings the window's widths give: the start-up defaults.
TEST_F(Larghezze, OkSubitoScriveLeLarghezzeDellaFinestra) {
  QVALSTAL& f = apriConMiei();
  const auto predefinite = prints::students::Lunghezze_Predefinite();
  quando<ParamSt>(QStringLiteral("ParamSt"), [](ParamSt& d) {
    EXPECT_EQ(d.caption(), QStringLiteral("Parametri definizione stampe"));
    EXPECT_EQ(d.Lc_A.size(), 30);
    EXPECT_EQ(d.Lc_F.size(), 24);
    EXPECT_EQ(d.Lc_C.size(), 48);
    EXPECT_EQ(d.Lc_I.size(), 30);
    EXPECT_EQ(d.Lc_V.size(), 40);
    EXPECT_EQ(d.Lc_A(0).text(), QStringLiteral("04"));
    EXPECT_EQ(d.Lc_C(20).text(), QStringLiteral("03"));
    EXPECT_EQ(d.Lc_V(1).text(), QStringLiteral("99"));
    EXPECT_TRUE(d.CmdOk.click());
  });
  ASSERT_TRUE(f.Altre_Sel4.click());
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(f.Arrays.Lunghezze_Campi_Aree[std::size_t(k)], predefinite[std::size_t(k)]) << k;
    EXPECT_EQ(ini(kSezione, kChiavi.at(k)), predefinite[std::size_t(k)]) << k;
  }
}

// "Default" of the curriculum with OK: 20 for section and course year; entries past the boxes keep
// their widths.
TEST_F(Larghezze, DefaultDelCurricoloPoiOk) {
  QVALSTAL& f = apriConMiei();
  f.Lunghezze.Lunghezze_Area_3.fill(7);
  quando<ParamSt>(QStringLiteral("ParamSt"), [&f](ParamSt& d) {
    EXPECT_EQ(d.Lc_C(0).text(), QStringLiteral("07"));
    ASSERT_TRUE(d.Def_C.click());
    EXPECT_EQ(d.Lc_C(20).text(), QStringLiteral("20"));
    EXPECT_EQ(f.Lunghezze.Lunghezze_Area_3[0], 9);
    // The string waits for OK.
    EXPECT_EQ(f.Arrays.Lunghezze_Campi_Aree[2], prints::students::Lunghezze_Predefinite()[2]);
    EXPECT_TRUE(d.CmdOk.click());
  });
  ASSERT_TRUE(f.Altre_Sel4.click());
  EXPECT_EQ(f.Arrays.Lunghezze_Campi_Aree[2], kCurricoloDefault);
  EXPECT_EQ(ini(kSezione, QStringLiteral("Curriculum")), kCurricoloDefault);
  const std::vector<int> inizio = {9, 2, 10, 20};
  for (std::size_t i = 0; i < inizio.size(); ++i) EXPECT_EQ(f.Lunghezze.Lunghezze_Area_3[i], inizio[i]);
  EXPECT_EQ(f.Lunghezze.Lunghezze_Area_3[21], 20);
  for (const std::size_t i : {48, 49, 50}) EXPECT_EQ(f.Lunghezze.Lunghezze_Area_3[i], 7);
}

// The close box stores nothing; a "Default" pressed before it has changed the widths already.
TEST_F(Larghezze, LaCroceNonScriveNulla) {
  QVALSTAL& f = apriConMiei();
  f.Lunghezze.Lunghezze_Area_5.fill(3);
  quando<ParamSt>(QStringLiteral("ParamSt"), [](ParamSt& d) {
    scrivi(d.Lc_A(3), QStringLiteral("45"), d.Lc_A(4));
    ASSERT_TRUE(d.Def_V.click());
    EXPECT_TRUE(d.clickCloseBox());
  });
  ASSERT_TRUE(f.Altre_Sel4.click());
  EXPECT_EQ(ini(kSezione, QStringLiteral("Anagrafico")), QStringLiteral("<nessuna>"));
  EXPECT_EQ(f.Lunghezze.Lunghezze_Area_1[3], 30);
  EXPECT_EQ(f.Lunghezze.Lunghezze_Area_5[0], 20);
  EXPECT_EQ(f.Arrays.Lunghezze_Campi_Aree[4], prints::students::Lunghezze_Predefinite()[4]);
}

// Two characters a width; a family box serves both members; a pasted width keeps its digits alone.
TEST_F(Larghezze, TestiDelleCaselleEOk) {
  QVALSTAL& f = apriConMiei();
  quando<ParamSt>(QStringLiteral("ParamSt"), [](ParamSt& d) {
    scrivi(d.Lc_F(5), QStringLiteral("7"), d.Lc_F(6));
    EXPECT_EQ(d.Lc_F(5).text(), QStringLiteral("07"));
    scrivi(d.Lc_F(6), QString(), d.Lc_F(7));
    EXPECT_EQ(d.Lc_F(6).text(), QStringLiteral("00"));
    scrivi(d.Lc_F(7), QStringLiteral("12"), d.Lc_V(0));
    EXPECT_EQ(d.Lc_F(7).text(), QStringLiteral("12"));
    EXPECT_FALSE(d.Lc_V(0).type(QStringLiteral("ab")));
    ASSERT_TRUE(d.Lc_V(0).edit(QStringLiteral("+5")));
    scrivi(d.Lc_I(0), QStringLiteral("1,"), d.Lc_V(1));
    EXPECT_EQ(d.Lc_I(0).text(), QStringLiteral("01"));
    ASSERT_TRUE(d.Lc_V(1).edit(QStringLiteral("ab")));
    EXPECT_TRUE(d.CmdOk.click());
  });
  ASSERT_TRUE(f.Altre_Sel4.click());
  EXPECT_EQ(f.Arrays.Lunghezze_Campi_Aree[1].mid(10, 6), QStringLiteral("070012"));
  EXPECT_EQ(f.Lunghezze.Lunghezze_Area_2[5], 7);
  EXPECT_EQ(f.Arrays.Lunghezze_Campi_Aree[3].left(2), QStringLiteral("01"));
  EXPECT_EQ(f.Lunghezze.Lunghezze_Area_4[0], 1);
  EXPECT_EQ(f.Arrays.Lunghezze_Campi_Aree[4].left(4), QStringLiteral("0500"));
  EXPECT_EQ(f.Arrays.Lunghezze_Campi_Aree[4].size(), 80);
  EXPECT_EQ(f.Lunghezze.Lunghezze_Area_5[0], 5);
  EXPECT_EQ(f.Lunghezze.Lunghezze_Area_5[1], 0);
  EXPECT_EQ(ini(kSezione, QStringLiteral("Varie_____")).left(4), QStringLiteral("0500"));

  // The family width is the one the print uses for the second member's field as well.
  f.Arrays.Campi_In_Stampa[1] = QStringLiteral("0529");
  f.PreparaIntestazione();
  EXPECT_TRUE(f.Righe_Intestazione[5].startsWith(QStringLiteral("-------|-------|")))
      << f.Righe_Intestazione[5].toStdString();
}

TEST_F(Larghezze, TastiEPannello) {
  QVALSTAL& f = apriConMiei();
  quando<ParamSt>(QStringLiteral("ParamSt"), [](ParamSt& d) {
    struct Caso {
      platform::TextBox* casella;
      int tasto;
      int atteso;
    };
    // Digits only, in every frame.
    const Caso casi[] = {{&d.Lc_A(0), 'a', 0}, {&d.Lc_A(0), '7', '7'}, {&d.Lc_F(0), '.', 0},
                         {&d.Lc_C(0), '+', 0}, {&d.Lc_C(0), ',', 0},   {&d.Lc_C(0), '-', 0},
                         {&d.Lc_I(0), 'a', 0}, {&d.Lc_V(0), 'x', 0},   {&d.Lc_V(0), '4', '4'}};
    for (const Caso& c : casi) {
      ASSERT_TRUE(c.casella->focus());
      EXPECT_EQ(c.casella->pressKey(c.tasto), c.atteso) << c.casella->displayName().toStdString();
    }
    struct Pannello {
      platform::TextBox* casella;
      QString testo;
    };
    const Pannello pannelli[] = {
        {&d.Lc_A(8), QStringLiteral("Descrizione del Comune di Nscita")},
        {&d.Lc_A(26), QStringLiteral("Campo Libero 3 <0>=Lunghezza campo descrittivo")},
        {&d.Lc_F(23), QStringLiteral("Campo Libero 2 ")},
        {&d.Lc_C(44), QStringLiteral("Attività Opzionali e Facoltative")},
        {&d.Lc_I(29), QStringLiteral("Libero 7")},
        {&d.Lc_V(9), QStringLiteral("Fattore Rh")},
        {&d.Lc_V(10), QStringLiteral("Campo Aggiuntivo  1 su anagrafe Alunni")},
        {&d.Lc_V(29), QStringLiteral("Campo Aggiuntivo  10 su Anagrafe Tutori")},
        {&d.Lc_V(35), QStringLiteral("Campo Aggiuntivo  6 su Curricolo Alunni")},
    };
    for (const Pannello& p : pannelli) {
      ASSERT_TRUE(p.casella->focus());
      EXPECT_EQ(d.statusText(), p.testo) << p.casella->displayName().toStdString();
      EXPECT_TRUE(p.casella->isAllSelected());
      EXPECT_TRUE(p.casella->highlightsFocus());
    }
    EXPECT_TRUE(d.clickCloseBox());
  });
  ASSERT_TRUE(f.Altre_Sel4.click());
}

// The help button opens the manual of the running print.
TEST_F(Larghezze, AiutoApreIlManuale) {
  QVALSTAL& f = apriConMiei();
  quando<ParamSt>(QStringLiteral("ParamSt"), [](ParamSt& d) {
    EXPECT_TRUE(d.Help.click());
    EXPECT_TRUE(d.clickCloseBox());
  });
  host().answerMessage(mb::Ok, QStringLiteral("il manuale <QVALSTAL.PDF> non è stato trovato"));
  ASSERT_TRUE(f.Altre_Sel4.click());
  EXPECT_EQ(host().messages().size(), 1U);
}

}  // namespace prova_alunni
