// The lines of the DMA listing's sheets: the cells of one row of quadro E0/V1, E1 and Z2 built from
// a record string, and the rows of an employee printed through the listing's frame.

#include "prova_stampa.h"

#include "output/dispositivo.h"
#include "platform/forms/host.h"
#include "returns/dma/stampa_dma.h"
#include "support/entro_tempo.h"

namespace {

using prova_elenco::TestElenco;
using prova_stampa::campo;
using prova_stampa::stringa;

// Fixture for the line builders. A test prepares a sheet's header, which sets the column list the
// builders follow, then builds a line from a record string of coded fields and compares its cells.
// celle() does this for E0-V1 and leaves the found flag and the unsplit line in trovata and
// ultima.
class RigheDma : public TestElenco {
 protected:
  void SetUp() override {
    TestElenco::SetUp();
    scelte.Tipo_Rilevazione = returns::Rilevazione_Dma1;
  }
  void intestazione(int foglio) { returns::dma::Prepara_Intestazione_DMA(ambiente(), scelte, stato, foglio); }
  // The E0-V1 line of row `nr`, split at the separators (cell 1 is the counter, 2 the name).
  QStringList celle(const QString& s, int nr, const char* quadro = "E0", const QString& anno = {}) {
    QString riga;
    // Starting from -1, a value neither 0 nor 1, shows whether the builder really sets the flag in
    // both outcomes.
    trovata = -1;
    returns::dma::Crea_Riga_Di_Stampa_da_DMA(ambiente(), scelte, stato, s, riga, nr,
                                             QString::fromLatin1(quadro), anno, trovata);
    // The whole line is kept because its width cannot be checked once it has been split.
    ultima = riga;
    return riga.split(QLatin1Char('|'));
  }
  int trovata = -1;
  QString ultima;
};

// The name fields that the E0-V1 builder reads from the record string itself. They go in front of
// the row fields in most tests.
const QString kNome = stringa({{"D0001002", "ROSSI"}, {"D0001003", "MARIO"}});

// One cell to check: the fields to add after the name, the position of the cell and its exact
// text, padding included.
struct CasoCella {
  const char* nome;
  prova_stampa::Campi campi;
  int colonna;  // index after splitting at "|"
  const char* cella;
};

TEST_F(RigheDma, LeCelleDelQuadroE0) {
  intestazione(returns::dma::Foglio_E0_V1);
  // Every case carries E0001001, because without field 01 the row does not exist. Some cells join
  // several fields. Fields 03, 04 and 05 keep fixed places, so a missing 04 leaves a gap: 1   3.
  // In cell 7 only the last three digits of field 15 are shown, so 0000000000000031 becomes 031. A
  // missing amount leaves its cell blank, while one that cannot be read prints 0,00.
  const CasoCella casi[] = {
      {"date a destra", {{"E0001001", "01032024"}, {"E0001002", "31032024"}}, 3, "01032024"},
      {"casse tutte",
       {{"E0001001", "1"}, {"E0001003", "1"}, {"E0001004", "2"}, {"E0001005", "3"}},
       5,
       "1 2 3   "},
      {"cassa 04 assente", {{"E0001001", "1"}, {"E0001003", "1"}, {"E0001005", "3"}}, 5, "1   3   "},
      {"qualifica a destra", {{"E0001001", "1"}, {"E0001009", "123"}}, 6, "     123"},
      {"centro tipo giorni",
       {{"E0001001", "1"}, {"E0001010", "A"}, {"E0001012", "B"}, {"E0001015", "0000000000000031"}},
       7,
       "A  B031 "},
      {"centro assente",
       {{"E0001001", "1"}, {"E0001012", "B"}, {"E0001015", "0000000000000031"}},
       7,
       "    B031"},
      {"solo giorni a destra", {{"E0001001", "1"}, {"E0001015", "0000000000000031"}}, 7, "     031"},
      {"importo", {{"E0001001", "1"}, {"E0001026", "1234.5"}}, 8, "1.234,50"},
      {"importo assente in bianco", {{"E0001001", "1"}}, 8, "        "},
      {"carico lavoratore A37", {{"E0001001", "1"}, {"E0001A37", "12.3"}}, 15, "   12,30"},
      {"tfr A38", {{"E0001001", "1"}, {"E0001A38", "7"}}, 16, "    7,00"},
      {"campo 37 senza A non letto", {{"E0001001", "1"}, {"E0001037", "12.3"}}, 15, "        "},
      {"importo illeggibile vale zero", {{"E0001001", "1"}, {"E0001044", "abc"}}, 21, "    0,00"},
  };
  for (const CasoCella& c : casi) {
    SCOPED_TRACE(c.nome);
    const QStringList parti = celle(kNome + stringa(c.campi), 1);
    EXPECT_EQ(trovata, 1);
    // Twenty-one cells lie between the bars, and the split adds an empty part before the first bar
    // and one after the last, which makes 23.
    ASSERT_EQ(parti.size(), 23);
    EXPECT_EQ(parti[c.colonna], QString::fromLatin1(c.cella));
    EXPECT_EQ(ultima.size(), 193);
  }
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(RigheDma, LaColonnaDelNome) {
  intestazione(returns::dma::Foglio_E0_V1);
  const QString s = kNome + campo("E0001001", "1") + campo("E0002001", "2");
  // The counter cell is three characters wide: 7 is aligned to the right, and 1234 keeps only its
  // last three digits, 234, so the columns after it do not move.
  stato.PrRiga = 7;
  QStringList p = celle(s, 1);
  EXPECT_EQ(p[1], QStringLiteral("  7"));
  EXPECT_EQ(p[2], QStringLiteral("ROSSI MARIO     "));
  stato.PrRiga = 1234;
  p = celle(s, 1);
  EXPECT_EQ(p[1], QStringLiteral("234"));
  // The second row of the same employee leaves counter and name blank, even though the record
  // string still holds the name.
  p = celle(s, 2);
  EXPECT_EQ(p[1], QStringLiteral("   "));
  EXPECT_EQ(p[2], QString(16, QLatin1Char(' ')));
  // No name fields: the blank between surname and name stays.
  p = celle(campo("E0001001", "1"), 1);
  EXPECT_EQ(p[2], QString(16, QLatin1Char(' ')));
}

TEST_F(RigheDma, UnaRigaSenzaCampo01NonEsiste) {
  intestazione(returns::dma::Foglio_E0_V1);
  // Field 01 alone decides whether a row exists: an end date and an amount are not enough.
  celle(kNome + campo("E0001002", "31032024") + campo("E0001026", "10"), 1);
  EXPECT_EQ(trovata, 0);
  // The test for field 01 looks at the requested quadro, so an E0 row does not make a V1 row
  // exist.
  celle(kNome + campo("E0001001", "01032024"), 1, "V1");
  EXPECT_EQ(trovata, 0);
}

TEST_F(RigheDma, IlV1DelRiepilogoAnnualeMostraAnno) {
  intestazione(returns::dma::Foglio_E0_V1);
  // Both fields hold only slashes. The row still counts as found, because field 01 is present
  // whatever its value.
  const QString s = kNome + campo("V1001001", "/ /") + campo("V1001002", "/ /");
  for (const bool riepilogo : {false, true}) {
    SCOPED_TRACE(riepilogo);
    scelte.Riepilogo = riepilogo;
    const QStringList p = celle(s, 1, "V1", QStringLiteral("2019"));
    EXPECT_EQ(trovata, 1);
    // In the whole-year summary the two date cells give way to the V1-Anno label and the year
    // passed by the caller. In a single month the same cells show the field values, aligned to the
    // right.
    EXPECT_EQ(p[3], riepilogo ? QStringLiteral(" V1-Anno") : QStringLiteral("     / /"));
    EXPECT_EQ(p[4], riepilogo ? QStringLiteral("    2019") : QStringLiteral("     / /"));
  }
  // The E0 rows are never rewritten.
  const QStringList p = celle(kNome + campo("E0001001", "/ /"), 1, "E0", QStringLiteral("2019"));
  EXPECT_EQ(p[3], QStringLiteral("     / /"));
}

TEST_F(RigheDma, LaRigaDelQuadroE1) {
  // The E1 record string below carries no name, so the builder must read it from this table
  // through the employee id.
  esegui(
      QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome) VALUES "
                     "('00001234', 'BIANCHI', 'ANNA MARIA LUISA')"));
  intestazione(returns::dma::Foglio_E1);
  stato.PrRiga = 3;
  const QString s = stringa({{"E1001001", "FONDO1"},
                             {"E1001003", "01012020"},
                             {"E1001006", "1.5"},
                             {"E1001012", "2500"},
                             {"E1002001", "FONDO2"}});
  // A marker text: it must be replaced when the row exists and, in the last call, left as it is
  // when it does not.
  QString riga = QStringLiteral("invariata");
  int trovata = -1;
  returns::dma::Crea_Riga_Di_Stampa_da_FP(ambiente(), scelte, stato, QStringLiteral("00001234"), s, riga, 1,
                                          trovata);
  EXPECT_EQ(trovata, 1);
  EXPECT_EQ(riga.size(), 184);
  // Surname and names are joined and cut at 16 characters, which gives BIANCHI ANNA MAR. On this
  // sheet the missing amounts 07 and 08 print 0,00, unlike on E0, while the missing fields 04 and
  // 05 stay blank.
  EXPECT_TRUE(
      riga.startsWith(QStringLiteral("|  3|BIANCHI ANNA MAR|FONDO1  |01012020|        |        |    1,50|"
                                     "    0,00|    0,00|        |        |2.500,00|")))
      << riga.toStdString();
  // riga still holds the first row here, and the builder must replace it entirely, name included.
  returns::dma::Crea_Riga_Di_Stampa_da_FP(ambiente(), scelte, stato, QStringLiteral("00001234"), s, riga, 2,
                                          trovata);
  EXPECT_EQ(trovata, 1);
  EXPECT_TRUE(riga.startsWith(QStringLiteral("|   |                |FONDO2  |")));
  riga = QStringLiteral("invariata");
  returns::dma::Crea_Riga_Di_Stampa_da_FP(ambiente(), scelte, stato, QStringLiteral("00001234"), s, riga, 3,
                                          trovata);
  EXPECT_EQ(trovata, 0);
  // For a missing row the text is not cleared, so a caller must look at trovata before printing
  // riga.
  EXPECT_EQ(riga, QStringLiteral("invariata"));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(RigheDma, LaRigaDelQuadroZ2) {
  intestazione(returns::dma::Foglio_Z2);
  // Field 06 occurs twice because the account number is longer than one 16-character value. The
  // first part has 17 characters and campo() cuts it to 16; the second loses its plus sign and
  // adds 10, so the cell shows 26 characters in its 28. The field of slip 002 must not reach the
  // line of slip 001.
  const QString s = stringa({{"Z2001001", "2"},
                             {"Z2001002", "032024"},
                             {"Z2001006", "IT60X054281110100"},
                             {"Z2001006", "+0000123456"},
                             {"Z2001008", "1500.25"},
                             {"Z2001A17", "300"},
                             {"Z2002001", "3"}});
  QString riga;
  // The slip is asked for as the three-digit text found in the field codes, not as a number, and
  // no found flag is returned.
  returns::dma::Crea_Riga_Di_Stampa_da_Z2(ambiente(), scelte, stato, s, riga, QStringLiteral("001"));
  EXPECT_EQ(riga,
            QStringLiteral("|2       |032024  |        |        |        |IT60X054281110100000123456  |"
                           "                |1.500,25|  300,00|    0,00|                |    0,00|    0,00|"
                           "    0,00|    0,00|"));
  EXPECT_TRUE(host().messages().empty());
}

// Two employees through Stampa_Righe_DMA, on the preview and on a "|" text file.
class FoglioE0 : public RigheDma, public ::testing::WithParamInterface<int> {};

TEST_P(FoglioE0, IlFoglioStampato) {
  const int tipo = GetParam();
  scelte.Riga_Sep = true;
  const QString out = cartella(QStringLiteral("out")) + QStringLiteral("Stampa_DMA.txt");
  apri(tipo, out);
  intestazione(returns::dma::Foglio_E0_V1);
  const QString primo = kNome + stringa({{"E0001001", "01032024"},
                                         {"E0001002", "31032024"},
                                         {"E0001003", "1"},
                                         {"E0001004", "2"},
                                         {"E0001005", "1"},
                                         {"E0001009", "334455"},
                                         {"E0001010", "1"},
                                         {"E0001012", "3"},
                                         {"E0001015", "0000000000000031"},
                                         {"E0001026", "1800"},
                                         {"E0001032", "1800"},
                                         {"E0001033", "158.4"},
                                         {"E0002001", "01032024"},
                                         {"E0002002", "15032024"},
                                         {"E0002027", "120.75"},
                                         // Row 3 has no field 01: row 4 is never printed.
                                         {"E0003002", "31032024"},
                                         {"E0004001", "01032024"}});
  // This record holds V1 rows only, so asking it for E0 rows must print nothing.
  const QString secondo = stringa({{"D0001002", "VERDI"},
                                   {"D0001003", "LUCIA"},
                                   {"V1001001", "01012023"},
                                   {"V1001002", "31122023"},
                                   {"V1001A38", "55.5"}});
  // The caller advances the counter once per employee before printing. The second employee is
  // printed in two calls, V1 and then E0, with no step in between, so both would carry the same
  // number.
  ++stato.PrRiga;
  returns::dma::Stampa_Righe_DMA(ambiente(), scelte, stato, QStringLiteral("00000001"), primo, 0, {});
  ++stato.PrRiga;
  returns::dma::Stampa_Righe_DMA(ambiente(), scelte, stato, QStringLiteral("00000002"), secondo, 1,
                                 QStringLiteral("2023"));
  returns::dma::Stampa_Righe_DMA(ambiente(), scelte, stato, QStringLiteral("00000002"), secondo, 0, {});
  if (tipo == output::Dispositivo_File) {
    // The answer to the closing message must be ready before the device is closed, and the file is
    // compared only after that.
    host().answerMessage(platform::mb::Ok, QStringLiteral("Elaborazione terminata"));
    returns::Chiudi_dispositivo(ambiente(), scelte, stato);
    prova_stampa::confrontaOro(QStringLiteral("foglio_e0v1_file.txt"), leggiFile(out));
  } else {
    // Lines may still be waiting in memory, so they are written out before the preview's file is
    // read.
    output::Scrive_Video_In_Attesa(ambiente());
    const QString byte = output::Decodifica_Video(
        leggiFile(cartella(QStringLiteral("temp")) + QStringLiteral("videotmp.txt")));
    // The preview's records, as wide as the device made them for the widest line.
    const int larghezza = dispositivo().Lunghezza_Record;
    // This check must come first: a width of zero would make the remainder below a division by
    // zero.
    ASSERT_GT(larghezza, 0);
    ASSERT_EQ(byte.size() % larghezza, 0);
    QString testo;
    // The preview's records follow one another without line ends. They are cut at the fixed width,
    // and a line end is added to each so that the golden file can be read line by line.
    for (qsizetype i = 0; i < byte.size(); i += larghezza)
      testo += (byte.mid(i, larghezza)) + QLatin1Char('\n');
    prova_stampa::confrontaOro(QStringLiteral("foglio_e0v1_video.txt"), testo.toUtf8());
  }
}

// Both devices print the same two employees, but each is compared with a golden file of its own.
INSTANTIATE_TEST_SUITE_P(Dispositivi, FoglioE0,
                         ::testing::Values(output::Dispositivo_Video, output::Dispositivo_File));

// The rows of an employee end at the first row without field 01 also when the column list does not
// show that field: before the sheet's header is prepared the list is empty. Here no device is open
// either: the file device tells each line it cannot write, the column titles first.
class SenzaCampo01 : public RigheDma, public ::testing::WithParamInterface<const char*> {};

TEST_P(SenzaCampo01, LeRigheFinisconoAllaPrimaMancante) {
  // The column list is set by hand in place of a prepared header: once empty, once with only the
  // name column 00 and field 02, so that field 01 is not among the columns.
  stato.Campi_In_Stampa[0] = QString::fromLatin1(GetParam());
  // Only the type is set and no file is opened, so each line sent to the device ends in a message
  // that can be counted.
  dispositivo().Tipo_Dispositivo = output::Dispositivo_File;
  const QString righe = kNome + stringa({{"E0001001", "01032024"},
                                         {"E0001002", "31032024"},
                                         {"E0002001", "01032024"},
                                         {"E0003002", "31032024"}});
  // One answer each for the column titles, row 1 and row 2. Row 3 has no field 01, so printing
  // must stop before a fourth line.
  for (int i = 0; i < 3; ++i) host().answerMessage(platform::mb::Ok, QStringLiteral("Sub Output_Riga"));
  // If the end of the rows depended on field 01 being among the columns, the loop would never
  // finish. The time limit turns that into a failed test instead of a hang.
  support::Entro(
      std::chrono::seconds(10),
      [&] {
        returns::dma::Stampa_Righe_DMA(ambiente(), scelte, stato, QStringLiteral("00000001"), righe, 0, {});
      },
      "Stampa_Righe_DMA");
  EXPECT_EQ(host().messages().size(), 3U);
  // The builder, called directly with the same column list, must also find row 2 and not row 3.
  celle(righe, 3);
  EXPECT_EQ(trovata, 0);
  celle(righe, 2);
  EXPECT_EQ(trovata, 1);
}

// A test name cannot be empty, so the empty list needs a name of its own. The first character
// tells the two cases apart: in an empty string it is the terminating zero.
INSTANTIATE_TEST_SUITE_P(Elenchi, SenzaCampo01, ::testing::Values("", "0002"), [](const auto& caso) {
  return std::string(*caso.param == 0 ? "vuoto" : "senza_01");
});

}  // namespace
