// The page headers of the DMA listing's three sheets against golden files, with their widths, the
// title line and the column list the line builders walk.

#include "prova_stampa.h"

#include "platform/forms/host.h"
#include "returns/dma/stampa_dma.h"

namespace {

using prova_elenco::TestElenco;

// One header to prepare and what it must contain. nome serves both as the golden file's name and
// as the test's name, so it must be unique and keep to letters, digits and underscores. campi
// lists the printed fields as two-digit codes run together, and riga4 is compared only when the
// device is not the file.
struct CasoIntestazione {
  const char* nome;
  int foglio;
  int dispositivo;
  bool riepilogo;
  bool da_log;
  bool selezioni;
  int larghezza;
  const char* campi;
  const char* riga4;
};

// The parameterised cases and one plain TEST_F share this fixture. The plain test has no
// parameter, so it must not call GetParam().
class IntestazioniDma : public TestElenco, public ::testing::WithParamInterface<CasoIntestazione> {};

TEST_P(IntestazioniDma, LeRigheDellIntestazione) {
  const CasoIntestazione& c = GetParam();
  scelte.Tipo_Rilevazione = returns::Rilevazione_Dma1;
  scelte.Riepilogo = c.riepilogo;
  if (c.selezioni) {
    // The title takes this selection apart and puts it together in another order: the code at the
    // end comes first, then the short type, then the name in capitals, giving PGIC81200X-IC
    // ISTITUTO COMPRENSIVO PERUGIA 12.
    scelte.Scuola_Sel = QStringLiteral("9901 - IC - Istituto Comprensivo Perugia 12 - PGIC81200X");
    scelte.Struttura_Sel = QStringLiteral("9001 - SUPPLENTI BREVI");
    scelte.Tipo_Nomina_Sel = QStringLiteral("N01 - TEMPO INDETERMINATO");
    scelte.Cod_In = QStringLiteral("BI");
    scelte.Cod_Fi = QStringLiteral("ROSSI");
  }
  const QString out = cartella(QStringLiteral("out")) + QStringLiteral("Stampa_DMA.txt");
  // The device must be open before the header is prepared, because the header depends on it: for a
  // text file the title lines and the closing line of asterisks stay empty.
  apri(c.dispositivo, out);
  returns::dma::Prepara_Intestazione_DMA(ambiente(), scelte, stato, c.foglio, c.da_log);
  const output::Righe_Intestazione& r = stato.Righe_Intestazione;
  prova_stampa::confrontaOro(QString::fromLatin1(c.nome) + QStringLiteral(".txt"), prova_stampa::righe(r));

  // The width follows from this list. Counter and name take 22 characters with their bars, and
  // each further column of these two sheets takes 9: E0-V1 has 19 more, 22 + 171 = 193, and E1 has
  // 18 more, 22 + 162 = 184.
  EXPECT_EQ(stato.Campi_In_Stampa[0], QString::fromLatin1(c.campi));
  // These four lines carry the columns and are filled for each device, so they must all have the
  // same width for the bars to line up.
  for (const std::size_t i : {5, 6, 7, 8}) EXPECT_EQ(r[i].size(), c.larghezza) << "riga " << i;
  EXPECT_TRUE(r[0].isEmpty());
  EXPECT_TRUE(r[9].isEmpty());
  if (c.dispositivo == output::Dispositivo_File) {
    for (const std::size_t i : {1, 2, 3, 4, 10}) EXPECT_TRUE(r[i].isEmpty()) << "riga " << i;
  } else {
    EXPECT_EQ(r[1], QString(c.larghezza, QLatin1Char('=')));
    EXPECT_EQ(r[3], r[1]);
    EXPECT_EQ(r[10], QString(c.larghezza, QLatin1Char('*')));
    EXPECT_EQ(r[2].size(), c.larghezza);
    EXPECT_TRUE(r[2].endsWith(QStringLiteral("Foglio n. 0000 ===")));
    // Four characters are dropped in front and the 18 of the page number text at the end, hence
    // the 22. What is left between them is the school's heading, padded with blanks.
    EXPECT_EQ(r[2].mid(4).left(c.larghezza - 22).trimmed(),
              c.selezioni ? QStringLiteral("PGIC81200X-IC ISTITUTO COMPRENSIVO PERUGIA 12")
                          : QStringLiteral("PGIC81100B - Cod.Fisc.94012340549"));
    EXPECT_EQ(r[4], QString::fromUtf8(c.riga4));
  }
  EXPECT_TRUE(host().messages().empty());
}

// The cases vary sheet, device, whole-year summary, log as source and selections. The Z2 width of
// 172 comes from twelve columns of 8, one of 28 and two of 16, each with its bar, plus the opening
// bar.
INSTANTIATE_TEST_SUITE_P(
    Casi, IntestazioniDma,
    ::testing::Values(
        CasoIntestazione{"e0v1_mese", 0, output::Dispositivo_Video, false, false, false, 193,
                         "0001020309102627282931323337383940424344",
                         "Denuncia DMA INPDAP Quadri E0-V1 Anno: 2024 Mese di: MARZO"},
        CasoIntestazione{
            "e0v1_anno_registro", 0, output::Dispositivo_Video, true, false, false, 193,
            "0001020309102627282931323337383940424344",
            "Denuncia DMA INPDAP Quadri E0-V1 Anno: 2024 Riepilogo Intero Anno da Registro Stipendi"},
        CasoIntestazione{
            "e0v1_anno_log_selezioni", 0, output::Dispositivo_Video, true, true, true, 193,
            "0001020309102627282931323337383940424344",
            "Denuncia DMA INPDAP Quadri E0-V1 Anno: 2024 Da: BI A: ROSSI Struttura Retrib.:9001 - "
            "SUPPLENTI BREVI Tipo Nomina:N01 - TEMPO INDETERMINATO Riepilogo Intero Anno  da File di Log"},
        CasoIntestazione{"e0v1_file", 0, output::Dispositivo_File, false, false, false, 193,
                         "0001020309102627282931323337383940424344", ""},
        CasoIntestazione{"e1_mese", 1, output::Dispositivo_Video, false, false, false, 184,
                         "00010304050607080911121415161718192021",
                         "Denuncia DMA INPDAP Quadro E1 Anno: 2024 Mese di: MARZO"},
        CasoIntestazione{"z2_mese", 2, output::Dispositivo_Stampante, false, false, true, 172,
                         "010203040506070817182627282930",
                         "Denuncia DMA INPDAP Quadro Z2 Anno: 2024 Mese di: MARZO Da: BI A: ROSSI Struttura "
                         "Retrib.:9001 - SUPPLENTI BREVI Tipo Nomina:N01 - TEMPO INDETERMINATO"}),
    [](const ::testing::TestParamInfo<CasoIntestazione>& caso) { return std::string(caso.param.nome); });

TEST_F(IntestazioniDma, TitoliENumeriDelleColonne) {
  apri(output::Dispositivo_Video);
  returns::dma::Prepara_Intestazione_DMA(ambiente(), scelte, stato, returns::dma::Foglio_E0_V1);
  // r refers to the state's own lines, so it shows the new header after each of the later calls.
  const output::Righe_Intestazione& r = stato.Righe_Intestazione;
  EXPECT_TRUE(
      r[6].startsWith(QStringLiteral("|Pro|Cognome e nome  |Dt Iniz.|Dt Fine |Casse P.|Qualif. |Ce.Ts.Gg|")));
  EXPECT_TRUE(
      r[7].startsWith(QStringLiteral("|         00         |   01   |   02   |03-04-05|   09   |10-12-15|")));
  EXPECT_TRUE(r[6].endsWith(QStringLiteral("|Imp.13^M|Re.T.Tfr|Re.U.Tfr|")));

  scelte.Riepilogo = true;
  returns::dma::Prepara_Intestazione_DMA(ambiente(), scelte, stato, returns::dma::Foglio_E0_V1);
  EXPECT_TRUE(r[8].startsWith(QStringLiteral("|Codifica da CU  2024|        |        |12-14-  |")));
  EXPECT_EQ(r[8].size(), r[5].size());

  // Captions longer than their column are cut.
  returns::dma::Prepara_Intestazione_DMA(ambiente(), scelte, stato, returns::dma::Foglio_Z2);
  EXPECT_EQ(r[6], QStringLiteral(
                      "|Cassa   |Periodo |Tipo    |Data Ve.|Mod.Ver |Numero Conto o Iban         |Rif. "
                      "Versamento |INPDAP  |TFR     |F.do Cre|Numero Ruolo    |Ver.No.I|Sanzioni|Eccedenz|"
                      "Anticipi|"));
  EXPECT_TRUE(r[7].startsWith(QStringLiteral(
      "|   01   |   02   |   03   |   04   |   05   |             06             |       07       |")));
}

}  // namespace
