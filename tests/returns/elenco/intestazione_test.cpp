// The header lines of the control listing against golden files, with the positions the listing's
// lines rely on checked on their own.

#include "prova_elenco.h"

#include "platform/forms/host.h"

namespace {

using prova_elenco::TestElenco;
using returns::Scelte_Elenco;

// Column n (from 1) of a line.
QChar colonna(const QString& riga, int n) {
  // QString::at counts from 0 and needs an index inside the line, so n must lie between 1 and the
  // line's length: column 140 is index 139.
  return riga.at(n - 1);
}

// `nome` is both the golden file's name and the suffix of the test's name, so it must be unique
// and hold only letters, digits and underscores, as GoogleTest requires.
struct CasoIntestazione {
  const char* nome;
  int tipo;
  bool individuale;
  bool riepilogo;
  bool selezioni;
  int fase;
  const char* riga4;
};

// Each case is a test of its own, with a new fixture: the selections set for one do not reach the
// next.
class Intestazioni : public TestElenco, public ::testing::WithParamInterface<CasoIntestazione> {};

TEST_P(Intestazioni, LeRigheDellIntestazione) {
  const CasoIntestazione& c = GetParam();
  scelte.Tipo_Rilevazione = c.tipo;
  scelte.UniEmens_Ind = c.individuale;
  scelte.Riepilogo = c.riepilogo;
  scelte.Fase_UniEmens_Dma2 = c.fase;
  if (c.riepilogo) scelte.Mese_Ril = QStringLiteral("13");
  if (c.selezioni) {
    scelte.Scuola_Sel = QStringLiteral("9901 - IC - Istituto Comprensivo Perugia 12 - PGIC81200X");
    scelte.Struttura_Sel = QStringLiteral("9001 - SUPPLENTI BREVI");
    scelte.Tipo_Nomina_Sel = QStringLiteral("N01 - TEMPO INDETERMINATO");
    scelte.Cod_In = QStringLiteral("BI");
    scelte.Cod_Fi = QStringLiteral("ROSSI");
  }
  apri(output::Dispositivo_Video);
  returns::PreparaIntestazione(ambiente(), scelte, stato);
  const output::Righe_Intestazione& r = stato.Righe_Intestazione;
  // The golden file covers whole lines. The checks that follow do not depend on it, so they still
  // hold the layout when the file is rewritten.
  prova_elenco::confrontaOro(QString::fromLatin1(c.nome), r);

  EXPECT_EQ(r[4], QString::fromUtf8(c.riga4));
  for (const std::size_t i : {1, 2, 3, 5, 6, 7, 8}) EXPECT_EQ(r[i].size(), 140) << "riga " << i;
  EXPECT_EQ(r[1], QString(140, QLatin1Char('=')));
  // Preparing the header leaves the page number at 0000; StampaIntestazione puts in the real one
  // as it prints each page.
  EXPECT_TRUE(r[2].endsWith(QStringLiteral("Foglio n. 0000 ===")));
  // A chosen school replaces the run's own institute: its type and name come from tb_usr_user, in
  // capitals. Without a choice the line shows the code and the tax code held in `scelte`.
  EXPECT_EQ(r[2].mid(4, 110).trimmed(), c.selezioni ? QStringLiteral("PGIC81200X-IC ISTITUTO COMPRENSIVO PERUGIA 12")
                                                     : QStringLiteral("PGIC81100B - Cod.Fisc.94012340549"));
  // The separators of the layout, the same on the rule, the titles and the blank lines; the days,
  // weeks and hours columns hold five characters, as their totals need.
  for (const int n : {1, 6, 37, 39, 56, 62, 68, 74, 77, 88, 95, 103, 113, 118, 124, 130, 133, 140})
    for (const std::size_t i : {5, 6, 7, 8}) EXPECT_EQ(colonna(r[i], n), QLatin1Char('|')) << i << " " << n;
  // mid() counts from 0, so offset 56 is column 57, just after the separator at 56. Three pieces
  // of six characters end on the separators at 62, 68 and 74.
  EXPECT_EQ(r[6].mid(56, 18), QStringLiteral("GGI  |Set  |Ore  |"));
  EXPECT_EQ(r[6].mid(74, 3), QStringLiteral("Cr|"));
  EXPECT_EQ(r[6].mid(77, 11), QStringLiteral("Imponibile|"));
  EXPECT_EQ(r[6].mid(118, 6), QStringLiteral("GG.  |"));
  EXPECT_EQ(r[6].mid(133, 7), QStringLiteral("Ore Ri|"));
  // The withholding's description over the first five columns of the taxable pay.
  EXPECT_EQ(r[7].mid(77, 5), QStringLiteral("INPS "));
  // "Mese" takes columns 33 to 36, just before the separator at 37, and only in the whole-year
  // summary.
  EXPECT_EQ(r[7].mid(32, 4), c.riepilogo ? QStringLiteral("Mese") : QStringLiteral("    "));
  EXPECT_TRUE(host().messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Intestazioni,
    ::testing::Values(
        CasoIntestazione{"dm10", 0, false, false, false, 0, "Denuncia DM10/M INPS  Anno: 2024 Mese di: MARZO"},
        CasoIntestazione{"emens", 1, false, false, false, 0, "Denuncia Emens INPS  Anno: 2024 Mese di: MARZO"},
        CasoIntestazione{"uniemens", 4, false, false, false, 0,
                         "Denuncia UniEMens INPS  Anno: 2024 Mese di: MARZO"},
        CasoIntestazione{"uniemens_individuale", 4, true, false, false, 0,
                         "Denuncia UniEMens INPS Individuale  Anno: 2024 Mese di: MARZO"},
        CasoIntestazione{"riepilogo_anno", 1, false, true, false, 0,
                         "Denuncia Emens INPS  Anno: 2024 Riepilogo Intero Anno "},
        CasoIntestazione{"selezioni", 0, false, false, true, 0,
                         "Denuncia DM10/M INPS  Anno: 2024 Mese di: MARZO Da: BI A: ROSSI Struttura "
                         "Retrib.:9001 - SUPPLENTI BREVI Tipo Nomina:N01 - TEMPO INDETERMINATO"},
        // The UniEmens pass of a UniEMens-Dma2 run chooses no appointment type.
        CasoIntestazione{"selezioni_passo_uniemens", 4, false, false, true, 1,
                         "Denuncia UniEMens INPS  Anno: 2024 Mese di: MARZO Da: BI A: ROSSI Struttura "
                         "Retrib.:9001 - SUPPLENTI BREVI"}),
    [](const ::testing::TestParamInfo<CasoIntestazione>& caso) { return std::string(caso.param.nome); });

TEST_F(TestElenco, SuFileSoloLeRigheDelleColonne) {
  apri(output::Dispositivo_File, cartella(QStringLiteral("out")) + QStringLiteral("Stampa_DM10_INPS.txt"));
  returns::PreparaIntestazione(ambiente(), scelte, stato);
  const output::Righe_Intestazione& r = stato.Righe_Intestazione;
  prova_elenco::confrontaOro(QStringLiteral("file"), r);
  // The page lines stay empty on a file, whose text is not divided into pages; the column lines
  // keep their full width.
  for (const std::size_t i : {1, 2, 3, 4}) EXPECT_TRUE(r[i].isEmpty()) << i;
  for (const std::size_t i : {5, 6, 7, 8}) EXPECT_EQ(r[i].size(), 140) << i;
}

TEST_F(TestElenco, UnaRitenutaCheNonCeLoDiceUnaVoltaELaRiga7RestaVuota) {
  // A description read by an earlier run does not stay in the header.
  stato.Rit_Id = QStringLiteral("R999ALTRA RITENUTA");
  // The fixture stores only R071, so reading R000 fails and shows the error message.
  scelte.Codice_Ritenuta_Inps = QStringLiteral("R000");
  scelte.Riepilogo = true;
  apri(output::Dispositivo_Video);
  host().answerMessage(platform::mb::Ok, QStringLiteral("Si è verificato il seguente errore nella Sub Leggi_Id_Ritenuta :"));
  returns::PreparaIntestazione(ambiente(), scelte, stato);
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_TRUE(host().messages().back().text.contains(QStringLiteral("3021")));
  // The mask keeps the icon bits of the style and drops the buttons.
  EXPECT_EQ(host().messages().back().style & 0xF0, platform::mb::Critical);
  QString attesa = stato.Righe_Intestazione[8];
  attesa.replace(32, 4, QStringLiteral("Mese"));
  EXPECT_EQ(stato.Righe_Intestazione[7], attesa);
}

TEST_F(TestElenco, LaRitenutaLetta) {
  QString rit;
  // The code and the description come back joined without a separator, the code in the first four
  // characters.
  returns::Leggi_Id_Ritenuta(ambiente(), QStringLiteral("R071"), rit);
  EXPECT_EQ(rit, QStringLiteral("R071INPS CONTRIBUTI"));
}

// The individual UniEmens listing: one column a day, the last separator at 132 whatever the month.
class IntestazioneIndividuale : public TestElenco, public ::testing::WithParamInterface<int> {};

TEST_P(IntestazioneIndividuale, UnaColonnaPerGiorno) {
  const int giorni = GetParam();
  scelte.Tipo_Rilevazione = returns::Rilevazione_UniEmens;
  scelte.UniEmens_Ind = true;
  scelte.Giorni_Mese = giorni;
  const QString mese = giorni == 31 ? QStringLiteral("MARZO") : giorni == 30 ? QStringLiteral("APRILE")
                                                                              : QStringLiteral("FEBBRAIO");
  // February needs both years: 2023 gives 28 days and 2024 gives 29.
  scelte.Anno_Sel = giorni == 28 ? QStringLiteral("2023") : QStringLiteral("2024");
  scelte.Mese_Sel = mese;
  scelte.Cod_Fi = QStringLiteral("ROSSI");
  apri(output::Dispositivo_Video);
  returns::PreparaIntestazione_UniemensInd(ambiente(), scelte, stato);
  const output::Righe_Intestazione& r = stato.Righe_Intestazione;
  prova_elenco::confrontaOro(QStringLiteral("individuale_%1").arg(giorni), r);
  for (const std::size_t i : {1, 2, 3, 5, 6, 8}) EXPECT_EQ(r[i].size(), 132) << i;
  EXPECT_TRUE(r[7].isEmpty());
  EXPECT_EQ(r[4], QStringLiteral("Denuncia UniEMens INPS Individuale  Anno: ") + scelte.Anno_Sel +
                      QStringLiteral(" Mese di: ") + mese + QStringLiteral(" A: ROSSI"));
  // The fixed part is 48 characters: 5 for "|Pro|", 29 for the name and 14 for the rest. The days
  // start at offset 48.
  EXPECT_EQ(r[6].left(48), QStringLiteral("|Pro|") + QStringLiteral("Cognome e Nome").leftJustified(29) +
                               QStringLiteral("|A|Qu|LMMGVSD|"));
  QString giorniAttesi;
  for (int g = 1; g <= giorni; ++g) giorniAttesi += QString::number(g) + QLatin1Char('|');
  // Days 1 to 9 take two characters each and the later ones three. 28 days make 18 + 57 = 75,
  // padded to 83; 31 days make 84, so the last separator is cut off and then added back. Either
  // way 48 + 83 + 1 = 132.
  EXPECT_EQ(r[6].mid(48), giorniAttesi.leftJustified(83).left(83) + QLatin1Char('|')) << r[6].toStdString();
  EXPECT_EQ(r[5].mid(48), QString(83, QLatin1Char('-')) + QLatin1Char('|'));
  EXPECT_TRUE(host().messages().empty());
}

// The four lengths a month can have, from the most padding to the one that overruns by a
// character.
INSTANTIATE_TEST_SUITE_P(Mesi, IntestazioneIndividuale, ::testing::Values(28, 29, 30, 31));

TEST(LarghezzeElenco, LeLarghezzeIncorporate) {
  const Scelte_Elenco s;
  // The first two widths agree with the header's separators: 4 characters after column 1 lead to
  // the one at 6, and 30 more to the one at 37.
  EXPECT_EQ(s.Lunghezze_Area_1[0], 4);
  EXPECT_EQ(s.Lunghezze_Area_1[1], 30);
  EXPECT_EQ(s.Lunghezze_Area_1[12], 2);
  EXPECT_EQ(s.Lunghezze_Area_1[38], 16);
  EXPECT_EQ(s.Lunghezze_Area_1[39], 0);
  EXPECT_EQ(s.Lunghezze_Area_2[6], 9);
  EXPECT_EQ(s.Lunghezze_Area_4[3], 6);
}

}  // namespace
