// The year's parameters as the window reads them, and their working values.

#include "prova_finestra.h"

#include "returns/monthly/variabili_anno.h"

#include <QFile>

namespace prova_finestra {

using returns::monthly::Passa_Par_A_Variabili;
using returns::monthly::Variabili_Anno;

// Writes keys to the shared ini file, opens the window and compares its fields with what was
// stored, defaulted or cut into pieces. The window tests go through the file, while the
// PassaParAVariabili tests call the cutting function directly on texts in memory. Keys must be in
// place before the window opens, since the tests look at what opening it has read.
class ParametriFinestra : public ProvaFinestra {
 protected:
  // The section for 2024, the year apriConParametri uses by default; a test on another year has to
  // change both.
  QString dm10() { return returns::Sezione_Dm10(2024); }
};

TEST_F(ParametriFinestra, ChiaviMancantiScritteEValoriPredefiniti) {
  QVSTDM10& f = apriConParametri();
  // "71" and "1" are written back; the Espero codes are defaulted without being written.
  EXPECT_EQ(f.Tipo_Contribuzione, QStringLiteral("71"));
  // Reads the file again instead of the window. A missing key would come back as "<assente>", so
  // this shows the default was really stored.
  EXPECT_EQ(leggi(dm10(), returns::Chiave_Tipo_Contribuzione), QStringLiteral("71"));
  EXPECT_EQ(f.Si_Ret_Per, 1);
  EXPECT_EQ(leggi(dm10(), returns::Chiave_Si_Ret_Eff), QStringLiteral("1"));
  EXPECT_EQ(f.Codici_Ritenute_Espero,
            (std::array<QString, 3>{QStringLiteral("0023"), QStringLiteral("0024"), QStringLiteral("0025")}));
  EXPECT_EQ(leggi(dm10(), returns::Chiave_Ritenute_Espero), QStringLiteral("<assente>"));
  EXPECT_EQ(leggi(QStringLiteral("AMBIENTE"), QStringLiteral("Path_Img_Sti")),
            QStringLiteral("C:\\PROGRAMMI\\CARDOLITE\\IMG\\"));
  EXPECT_EQ(f.Str_Su_V1, QString(80, QLatin1Char('0')));
  EXPECT_EQ(f.Strutture_Arretrati[0], QString(40, QLatin1Char('0')));
  EXPECT_EQ(f.No_Ril_Con, 0);
  EXPECT_EQ(f.Ord_x_Stru, 0);
  EXPECT_TRUE(f.Dt_Rif_Esterna.isEmpty());
  EXPECT_EQ(f.Par_Dialogo, 2024);
  EXPECT_EQ(f.Variabili.Cf_Dicast, QStringLiteral("80185250588"));
  EXPECT_EQ(f.Variabili.Cf_Amm_ne, QStringLiteral("00000000000"));
}

TEST_F(ParametriFinestra, ValoriMemorizzati) {
  // These keys can be written before apriConParametri because that helper writes only the general
  // codes, the ordinary positions, the export folder and the 770 codes.
  scrivi(dm10(), returns::Chiave_Tipo_Contribuzione, QStringLiteral("72"));
  scrivi(dm10(), returns::Chiave_Si_Ret_Eff, QStringLiteral("0"));
  scrivi(dm10(), returns::Chiave_No_Ril_Con, QStringLiteral("1"));
  // A text that is not a number counts as 0.
  scrivi(dm10(), returns::Chiave_Ord_x_Stru, QStringLiteral("x"));
  scrivi(dm10(), returns::Chiave_Codice_Ateco, QStringLiteral(" 853100 "));
  // Cut every four characters: 0111, 0112, 0113.
  scrivi(dm10(), returns::Chiave_Ritenute_Espero, QStringLiteral("011101120113"));
  scrivi(dm10(), QStringLiteral("Data_Rif_X_Retr_Teorica"), QStringLiteral("01/09/2024"));
  scrivi(dm10(), QStringLiteral("Voci_Acces"), QStringLiteral(" 0101 0102 "));
  scrivi(QStringLiteral("AMBIENTE"), QStringLiteral("Cf_Brondal"), QStringLiteral("01234567897"));
  scrivi(QStringLiteral("AMBIENTE"), QStringLiteral("Pi_Brondal"), QStringLiteral("01234567897"));
  scrivi(QStringLiteral("AMBIENTE"), QStringLiteral("Path_Img_Sti"), QStringLiteral("D:\\IMG\\"));
  QVSTDM10& f = apriConParametri();
  EXPECT_EQ(f.Tipo_Contribuzione, QStringLiteral("72"));
  EXPECT_EQ(f.Si_Ret_Per, 0);
  EXPECT_EQ(leggi(dm10(), returns::Chiave_Si_Ret_Eff), QStringLiteral("0"));
  EXPECT_EQ(f.No_Ril_Con, 1);
  EXPECT_EQ(f.Ord_x_Stru, 0);
  EXPECT_EQ(f.Codice_Ateco, QStringLiteral("853100"));
  EXPECT_EQ(f.Codici_Ritenute_Espero,
            (std::array<QString, 3>{QStringLiteral("0111"), QStringLiteral("0112"), QStringLiteral("0113")}));
  // The stored day/month/year text is held as year, month, day: 01/09/2024 becomes 20240901.
  EXPECT_EQ(f.Dt_Rif_Esterna, QStringLiteral("20240901"));
  EXPECT_EQ(f.Voci_Acces, QStringLiteral("0101 0102"));
  EXPECT_EQ(f.Cf_Brondal, QStringLiteral("01234567897"));
  EXPECT_EQ(f.Pi_Brondal, QStringLiteral("01234567897"));
  EXPECT_EQ(leggi(QStringLiteral("AMBIENTE"), QStringLiteral("Path_Img_Sti")), QStringLiteral("D:\\IMG\\"));
}

TEST_F(ParametriFinestra, StruttureSuV1) {
  struct Caso {
    QString memorizzato;
    QString v1;
    QString arretrati0;
    QString arretrati1;
  };
  const QString a = QStringLiteral("9001900290030000000000000000000000000000");
  const QString b = QStringLiteral("9301930200000000000000000000000000000000");
  const QString c = QStringLiteral("9005000000000000000000000000000000000000");
  const QString d = QStringLiteral("9307000000000000000000000000000000000000");
  const QString zeri(40, QLatin1Char('0'));
  // The stored value is read as four blocks of 40 that do not land in order: the first and third
  // make up Str_Su_V1, the second and fourth go to Strutture_Arretrati. With a + b stored, V1 is a
  // plus 40 zeros, the first arrears entry is b and the second is all zeros.
  const Caso casi[] = {
      {a, a + zeri, zeri, zeri},                              // one block: the rest "0"
      {a + b, a + zeri, b, zeri},                             // two blocks
      {a + b + c + d, a + c, b, d},                           // the whole value
      {a + b + c + d + QStringLiteral("9999"), a + c, b, d},  // longer: cut to 160
  };
  for (const Caso& k : casi) {
    scriviParametri(2024);
    scrivi(dm10(), returns::Chiave_Strutture_Su_V1, k.memorizzato);
    QVSTDM10& f = apri();
    EXPECT_EQ(f.Str_Su_V1, k.v1) << k.memorizzato.size();
    EXPECT_EQ(f.Strutture_Arretrati[0], k.arretrati0) << k.memorizzato.size();
    EXPECT_EQ(f.Strutture_Arretrati[1], k.arretrati1) << k.memorizzato.size();
    // Each pass opens a new window, so the old one is closed before the next value is written.
    host().closeForm(f);
  }
}

TEST_F(ParametriFinestra, Codici770) {
  struct Caso {
    QString memorizzato;
    QStringList codici;  // the first pieces
    QString cfDicast;
    int pezzi;  // pieces filled
  };
  // 166 + 11 + 11 + 11 + 3 = 202 characters, which would round to 18 pieces, two more than the
  // array holds.
  const QString lungo = k770 + QStringLiteral("12345678901") + QStringLiteral("ABCDEFGHIJK") +
                        QStringLiteral("LMNOPQRSTUV") + QStringLiteral("XYZ");
  const Caso casi[] = {
      {k770,
       {QStringLiteral("0001"), QStringLiteral("0005"), QStringLiteral("0009")},
       QStringLiteral("80185250588"),
       15},
      {QString(), {}, QString(), 0},
      // Longer than 166: the 16 pieces the array holds, the rest dropped without an error.
      {lungo, {QStringLiteral("0001")}, QStringLiteral("80185250588"), 16},
  };
  for (const Caso& k : casi) {
    scriviParametri(2024);
    // Must come after scriviParametri, which writes this same key with k770. For the same reason
    // the window is opened with apri(): apriConParametri would put k770 back.
    scrivi(returns::Sezione_770(2024), returns::Chiave_Codici_770, k.memorizzato);
    QVSTDM10& f = apri();
    EXPECT_TRUE(host().messages().empty());
    for (int i = 0; i < k.codici.size(); ++i)
      EXPECT_EQ(f.Variabili.Codici_Liquidazione_Ordinari[std::size_t(i)], k.codici.at(i));
    // Counts the pieces that are not empty; the "0000" ones count as filled. For k770, (166 - 1) /
    // 11 gives 15, and its last character belongs to no piece.
    int pieni = 0;
    for (const QString& c : f.Variabili.Codici_Liquidazione_Ordinari) pieni += c.isEmpty() ? 0 : 1;
    EXPECT_EQ(pieni, k.pezzi) << k.memorizzato.size();
    EXPECT_EQ(f.Variabili.Cf_Dicast, k.cfDicast);
    host().closeForm(f);
  }
}

TEST_F(ParametriFinestra, ValoriConSpaziInizialiTraVirgoletteRestanoAlLoroPosto) {
  // No institute code and no matricola: the values begin with blanks and are stored between quotes.
  scriviParametri(2024);
  // Ten characters per code: the first ten are blank, then 000123 fills the second slot and 000456
  // the fourth. If the leading blanks were lost, 000123 would move into the first slot.
  scrivi(dm10(), returns::Chiave_Parametri, QStringLiteral("\"          000123    0002      000456    \""));
  scrivi(dm10(), returns::Chiave_Comp_Ordin,
         QStringLiteral("\"          ABCD12345CA00000000000001FT01PT02\""));
  // Eleven blanks replace the first piece, so 0005 and the tax code must stay at their usual
  // positions.
  scrivi(returns::Sezione_770(2024), returns::Chiave_Codici_770,
         QStringLiteral("\"           ") + k770.mid(11) + QStringLiteral("\""));
  QVSTDM10& f = apri();
  EXPECT_TRUE(f.Variabili.Codici_Generali[0].isEmpty());
  EXPECT_EQ(f.Variabili.Codici_Generali[1], QStringLiteral("000123"));
  EXPECT_EQ(f.Variabili.Codici_Generali[3], QStringLiteral("000456"));
  // Unlike the general codes, this piece is not trimmed: ten blanks stay ten blanks.
  EXPECT_EQ(f.Variabili.Posizioni_Inps[0][0], QString(10, QLatin1Char(' ')));
  EXPECT_EQ(f.Variabili.Posizioni_Inps[0][1], QStringLiteral("ABCD"));
  EXPECT_EQ(f.Variabili.Posizioni_Inps[0][5], QStringLiteral("PT02"));
  EXPECT_TRUE(f.Variabili.Codici_Liquidazione_Ordinari[0].isEmpty());
  EXPECT_EQ(f.Variabili.Codici_Liquidazione_Ordinari[1], QStringLiteral("0005"));
  EXPECT_EQ(f.Variabili.Cf_Dicast, QStringLiteral("80185250588"));
  EXPECT_EQ(f.Parametri_Form[0].size(), 40);
}

TEST_F(ParametriFinestra, DataDiRiferimentoNonValidaNonApre) {
  scriviParametri(2024);
  // The text has the form of a date, but February has no 31st.
  scrivi(dm10(), QStringLiteral("Data_Rif_X_Retr_Teorica"), QStringLiteral("31/02/2024"));
  // Queued first, because the message appears while the window is still opening.
  host().answerMessage(mb::Ok);
  EXPECT_ANY_THROW(apri());
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages().at(0).text,
            QStringLiteral("Si è verificato l'errore 13 in leggi_Parametri_Area"));
}

TEST(PassaParAVariabili, TagliaIParametriNelleVariabili) {
  returns::Parametri_Form pf{QStringLiteral("0001      000123"), QStringLiteral("1234567890ABCD"), QString(),
                             QStringLiteral(" C:\\EXPORT\\ "), QString()};
  Variabili_Anno v;
  // Old values are planted here and in the second row of positions, to show that the call clears
  // what the new texts do not fill.
  v.Codici_Liquidazione_Ordinari[10] = QStringLiteral("VECCHIO");
  v.Posizioni_Inps[1][0] = QStringLiteral("VECCHIO");
  Passa_Par_A_Variabili(pf, v);
  // The call also changes its input: short texts are padded to fixed widths, 40 for the general
  // codes and 43 for the positions, while an empty one stays empty.
  EXPECT_EQ(pf[0], QStringLiteral("0001      000123").leftJustified(40));
  EXPECT_EQ(pf[1], QStringLiteral("1234567890ABCD").leftJustified(43));
  EXPECT_TRUE(pf[2].isEmpty());
  EXPECT_EQ(v.Codici_Generali,
            (std::array<QString, 5>{QStringLiteral("0001"), QStringLiteral("000123"), QString(), QString(),
                                    QStringLiteral("C:\\EXPORT\\")}));
  EXPECT_EQ(v.Posizioni_Inps[0][0], QStringLiteral("1234567890"));
  EXPECT_EQ(v.Posizioni_Inps[0][1], QStringLiteral("ABCD"));
  // A short position text yields blanks for its missing part: characters 15 to 19 come from the
  // padding.
  EXPECT_EQ(v.Posizioni_Inps[0][2], QStringLiteral("     "));
  EXPECT_TRUE(v.Posizioni_Inps[1][0].isEmpty());
  // Another year's codes do not survive.
  EXPECT_TRUE(v.Codici_Liquidazione_Ordinari[10].isEmpty());

  // A blank first text leaves the codes empty but still gives the folder.
  returns::Parametri_Form vuoti{QStringLiteral("   "), QString(), QString(), QStringLiteral("D:\\OUT\\"),
                                QString()};
  Passa_Par_A_Variabili(vuoti, v);
  EXPECT_TRUE(v.Codici_Generali[0].isEmpty());
  EXPECT_EQ(v.Codici_Generali[4], QStringLiteral("D:\\OUT\\"));
  // A text of blanks alone is left as it was, not padded to 40.
  EXPECT_EQ(vuoti[0], QStringLiteral("   "));

  // A longer first text is cut to its 40 characters.
  returns::Parametri_Form lungo{QString(50, QLatin1Char('9')), QString(), QString(), QString(), QString()};
  Passa_Par_A_Variabili(lungo, v);
  EXPECT_EQ(lungo[0].size(), 40);
  // The fourth code is characters 31 to 40, the last ten that survive the cut.
  EXPECT_EQ(v.Codici_Generali[3], QStringLiteral("9999999999"));
}

// Lengths 17 and 18 sit on either side of a half: 16 / 11 = 1.45 gives one piece and 17 / 11 =
// 1.55 gives two, the second only seven characters long. No whole length falls exactly on a half.
TEST(PassaParAVariabili, PezziDelle770ArrotondatiAlPari) {
  struct Caso {
    int lunghezza;
    int pezzi;
  };
  // (length - 1) / 11 to the nearest whole number; at most 16.
  const Caso casi[] = {{166, 15}, {12, 1}, {17, 1}, {18, 2}, {39, 3}, {40, 4}, {200, 16}, {1000, 16}};
  for (const Caso& c : casi) {
    QString testo;
    // The letter changes every 11 characters and no blanks are used, so every piece that is cut
    // counts as filled.
    for (int i = 0; i < c.lunghezza; ++i) testo += QLatin1Char('A' + (i / 11) % 26);
    returns::Parametri_Form pf{QString(), QString(), QString(), QString(), testo};
    // A new object for each length, so no piece from the previous row can be counted.
    Variabili_Anno v;
    Passa_Par_A_Variabili(pf, v);
    int pieni = 0;
    for (const QString& p : v.Codici_Liquidazione_Ordinari) pieni += p.isEmpty() ? 0 : 1;
    EXPECT_EQ(pieni, c.pezzi) << c.lunghezza;
  }
}

}  // namespace prova_finestra
