// The closing parts of the DMA listing: the totals lines of the E0-V1 and E1 sheets, the E1 sheet
// read back from the month's log and the Z2 sheet of the payment slips.

#include "prova_stampa.h"

#include "platform/forms/host.h"
#include "platform/text/codec.h"
#include "returns/dma/fogli_dma.h"
#include "returns/dma/log_dma.h"
#include "returns/dma/progressivi.h"
#include "returns/dma/stampa_dma.h"

#include <memory>

namespace {

namespace mb = platform::mb;
using prova_elenco::TestElenco;
using prova_stampa::stringa;
using namespace returns::dma;

// Fixture for the closing parts of the listing. SetUp seeds one town and two employees and fixes
// the run to March 2024. The tests then fill totali or write a log, call one sheet function
// through contesto(), and look at the returned line or at the text file read back by chiudi(). The
// context refers to the fixture's own scelte, stato and totali, so a change made on either side
// after contesto() is seen by the other.
class FogliDma : public TestElenco {
 protected:
  void SetUp() override {
    TestElenco::SetUp();
    scelte.Tipo_Rilevazione = returns::Rilevazione_Dma1;
    esegui(QStringLiteral(
        "INSERT INTO tb_usr_comuni (fs_comuni_id, fs_comuni_desc, fs_comuni_pr, fs_comuni_codcat) VALUES "
        "('T00002', 'ROMA', 'RM', 'H501')"));
    esegui(QStringLiteral(
        "INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_cod_fisc, fd_dip_dnasc, "
        "fs_dip_cnasc_id) VALUES ('012345', 'BIANCHI', 'LAURA', 'BNCLRA75C41H501K', '1975-03-01', 'T00002'), "
        "('012346', 'NERI', 'LUCA', 'NRILCU82T10G478O', '1982-12-10', 'T00002')"));
    Parametri_DMA p;
    p.Istituto = QStringLiteral("9901");
    p.Anno = QStringLiteral("2024");
    // The month index counts from zero: 2 is March, which is why log() names the file
    // DMA_03_2024.LOG. The two must change together.
    p.Mese_Indice = 2;
    corsa = std::make_unique<Corsa_DMA>(ambiente(), p);
    Path_Files = prova.cartella() + QStringLiteral("/export/");
    // Opening a file for writing does not create missing folders, so the log's folder must exist
    // before scriviLog() runs.
    QDir().mkpath(Path_Files + QStringLiteral("DMA/TMP"));
  }
  Contesto_DMA contesto() {
    // corsa is dereferenced here, so a context can only be made after SetUp has created the run.
    Contesto_DMA c{ambiente(), *corsa, scelte, stato, totali};
    c.Path_Files = Path_Files;
    return c;
  }
  QString log() const { return Path_Files + QStringLiteral("DMA/TMP/DMA_03_2024.LOG"); }
  // Writes the records back to back in the given order, with no separator added between them,
  // replacing any earlier log. The same employee id may appear more than once, and each pair stays
  // a record of its own.
  void scriviLog(const std::vector<std::pair<QString, QString>>& righe) {
    QByteArray byte;
    for (const auto& [id, rdma] : righe)
      byte += platform::text::toWindows1252(
          Record_Log_DMA(Chiave_Log_DMA({}, id, QStringLiteral("0045"), QStringLiteral("E0"), {}), rdma));
    QFile f(log());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(byte);
  }
  // The lines the listing wrote to its text file.
  QStringList chiudi(const QString& out) {
    // The closing message is expected only when rows were printed, and its answer must be queued
    // before the device is closed. The file is read after closing, and blank lines are dropped, so
    // the tests count only lines with text.
    if (stato.PrRiga > 0) host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
    returns::Chiudi_dispositivo(ambiente(), scelte, stato);
    return QString::fromUtf8(leggiFile(out)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  }
  std::unique_ptr<Corsa_DMA> corsa;
  returns::monthly::Totali_Elenco totali;
  QString Path_Files;
};

TEST_F(FogliDma, RigaTotaliE0V1) {
  Prepara_Intestazione_DMA(ambiente(), scelte, stato, Foglio_E0_V1);
  auto& T = totali.Totali_DM10;
  // The three amounts share the second index and end up in one cell: 1000 + 400 + 100 gives
  // 1.500,00.
  T[0][1] = 1000, T[1][1] = 400, T[3][1] = 100;  // Imp.Pens over the four columns
  T[0][2] = 132;
  T[0][3] = 999;  // what field 37 sums is not shown
  T[0][4] = 25, T[0][5] = 300, T[2][6] = 3.5;
  T[4][1] = 7777;  // the pension-fund columns are not summed
  Contesto_DMA c = contesto();
  // Six cells of eight characters, each with its bar, plus the opening bar make 55 characters. The
  // value 132 fills two neighbouring cells, while the 999 appears in none.
  const QString coda = QStringLiteral("|1.500,00|  132,00|  132,00|   25,00|  300,00|    3,50|");
  struct Caso {
    QString id;
    QString primo;
  };
  // An empty id (the return rebuilt from an existing log) reads no employee and tells nothing.
  for (const Caso& k : {Caso{QString(), QStringLiteral("|TOTALI|")},
                        Caso{QStringLiteral("12345"), QStringLiteral("|TOTALI|CF:BNCLRA75C41H501K")}}) {
    // Each case starts again from scelte.Br, so the second line is not built on top of the first
    // one's result.
    QString riga = scelte.Br;
    Prepara_Riga_Totali_da_DMA(c, k.id, riga);
    EXPECT_EQ(riga.size(), 166);
    // The id 12345 lacks the leading zero of the stored 012345 and must still find that employee's
    // tax code. The label area takes positions 1 to 110 and the amounts start at 111, which gives
    // 111 + 55 = 166 characters.
    EXPECT_TRUE(riga.mid(1, 110).startsWith(k.primo)) << riga.toStdString();
    EXPECT_EQ(riga.mid(111), coda);
  }
  EXPECT_TRUE(host().messages().empty());
}

// In a whole-year summary the totals line also writes the employee's CUD section, when asked.
TEST_F(FogliDma, RigaTotaliDelRiepilogoAggiornaIlCud) {
  // One row already stands for the employee, so the counts below start from 1 and not from 0.
  esegui(
      QStringLiteral("INSERT INTO tb_sti_st_mod VALUES ('012345', '9901', '2024', '2024', '12', '9999', "
                     "'0001', '0002', '0001', "
                     "'0000', '0016', 'DATI PREVIDENZIALI ED ASSISTENZIALI INPDAP')"));
  // The query runs again at each call, so the count can be compared before and after the section
  // is written.
  const auto righeCud = [&] {
    const platform::db::Recordset rs = ambiente().connessione().query(
        QStringLiteral("SELECT COUNT(*) AS n FROM tb_sti_st_mod WHERE fs_stm_dip_id = '012345'"));
    return rs.text(QStringLiteral("n")).toInt();
  };
  scelte.Riepilogo = true;
  Prepara_Intestazione_DMA(ambiente(), scelte, stato, Foglio_E0_V1);
  totali.Totali_DM10[0][1] = 1000;
  totali.Totali_DM10[0][2] = 88;
  Contesto_DMA c = contesto();
  c.Cud.Anno_Sel = QStringLiteral("2024");
  c.Cud.Parametri_Generali = QStringLiteral("9901      000123    0002      000456    ");
  c.Cud.Titolo = prova_elenco::kTitolo;
  c.Mese_Cud = QStringLiteral("13");
  QString riga = scelte.Br;
  // Ok_Cud has not been set yet: the summary alone must leave the table with its single row.
  Prepara_Riga_Totali_da_DMA(c, QStringLiteral("012345"), riga);
  EXPECT_EQ(righeCud(), 1);
  // The same context is used again with only this flag changed, so the added rows can come from
  // nothing else.
  c.Cud.Ok_Cud = true;
  riga = scelte.Br;
  Prepara_Riga_Totali_da_DMA(c, QStringLiteral("012345"), riga);
  EXPECT_GT(righeCud(), 1);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(FogliDma, RigaTotaliE1) {
  Prepara_Intestazione_DMA(ambiente(), scelte, stato, Foglio_E1);
  // Field 017 ("Reintegr") is not summed: its cell stays zero.
  Somma_Su_Progressivi(host(),
                       stringa({{"E0001001", "01032024"},
                                {"E1001001", "777"},
                                {"E1001012", "1000,00"},
                                {"E1001014", "10,00"},
                                {"E1001017", "55,00"},
                                {"E1001021", "7,25"}}),
                       0, totali.Totali_DM10);
  Contesto_DMA c = contesto();
  QString riga = scelte.Br;
  Prepara_Riga_Totali_da_Espero(c, riga);
  EXPECT_EQ(riga.size(), 184);
  // The line opens with a bar, so celle[0] is empty and celle[n] is the nth printed column.
  const QStringList celle = riga.split(QLatin1Char('|'));
  EXPECT_EQ(celle[1], QStringLiteral("   "));
  EXPECT_EQ(celle[2], QStringLiteral("          TOTALI"));
  // Columns 01 to 11 blank (cells 3 to 11), then 12, 14 ... 21 the amounts.
  for (int i = 3; i <= 11; ++i) EXPECT_EQ(celle[i], QString(8, QLatin1Char(' '))) << i;
  // The sheet has no columns 02, 10 and 13. Field 12 therefore falls in cell 12, but from field 14
  // on the cell is one less than the field: 14 is in cell 13, 17 in cell 16 and 21 in cell 20.
  EXPECT_EQ(celle[12], QStringLiteral("1.000,00"));
  EXPECT_EQ(celle[13], QStringLiteral("   10,00"));
  EXPECT_EQ(celle[16], QStringLiteral("    0,00"));  // 17
  EXPECT_EQ(celle[20], QStringLiteral("    7,25"));  // 21
}

TEST_F(FogliDma, FoglioE1DalLog) {
  const QString out = cartella(QStringLiteral("out")) + QStringLiteral("Stampa_DMA.txt");
  apri(output::Dispositivo_File, out);
  Prepara_Intestazione_DMA(ambiente(), scelte, stato, Foglio_E1);
  const QString e1 =
      stringa({{"E1001001", "777"}, {"E1001012", "1000"}, {"E1002001", "777"}, {"E1002012", "800.5"}});
  // The second record has no E1 field: it prints nothing and uses up no number. The third repeats
  // the first employee but is numbered separately, because numbering goes by record and not by
  // person.
  scriviLog({{QStringLiteral("012345"), stringa({{"E0001001", "01032024"}}) + e1},
             {QStringLiteral("012346"), stringa({{"E0001001", "01032024"}})},
             {QStringLiteral("012345"), stringa({{"E1001001", "888"}})}});
  Contesto_DMA c = contesto();
  // A count left over from an earlier sheet must not carry on: the sheet starts again from 1. It
  // ends at 2, the records with E1 rows, although three rows are printed.
  stato.PrRiga = 9;
  Stampa_Righe_Fondo_Pensione(c);
  EXPECT_EQ(stato.PrRiga, 2);
  const QStringList righe = chiudi(out);
  // The column titles, then the two rows of the first record and the row of the third.
  ASSERT_EQ(righe.size(), 4) << righe.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(righe[1].startsWith(QStringLiteral("|  1|BIANCHI LAURA   |777     |")))
      << righe[1].toStdString();
  // Only the first row of a record shows number and name; its further rows leave both cells blank.
  EXPECT_TRUE(righe[2].startsWith(QStringLiteral("|   |                |777     |")))
      << righe[2].toStdString();
  EXPECT_TRUE(righe[3].startsWith(QStringLiteral("|  2|BIANCHI LAURA   |888     |")))
      << righe[3].toStdString();
  for (const QString& r : righe) EXPECT_EQ(r.count(QLatin1Char('|')), righe[0].count(QLatin1Char('|')));
}

TEST_F(FogliDma, FoglioE1SenzaLogDettoUnaVolta) {
  const QString out = cartella(QStringLiteral("out")) + QStringLiteral("Stampa_DMA.txt");
  apri(output::Dispositivo_File, out);
  Prepara_Intestazione_DMA(ambiente(), scelte, stato, Foglio_E1);
  // Where the log should be stands a folder: it cannot be read.
  QDir().mkpath(log());
  host().answerMessage(mb::Ok, QStringLiteral("Stampa_Righe_Fondo_Pensione"));
  Contesto_DMA c = contesto();
  Stampa_Righe_Fondo_Pensione(c);
  // The failure must be told once and leave no row counted.
  EXPECT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(stato.PrRiga, 0);
}

TEST_F(FogliDma, FoglioZ2FinoAllaPrimaDistintaMancante) {
  const QString out = cartella(QStringLiteral("out")) + QStringLiteral("Stampa_DMA.txt");
  apri(output::Dispositivo_File, out);
  // Slips 001 and 002 are there, 003 is missing and 004 is present: printing stops at the gap, so
  // the 9 of slip 004 must not appear.
  const QString z2 = stringa(
      {{"Z2001001", "1"}, {"Z2001008", "100"}, {"Z2002001", "7"}, {"Z2002A17", "25"}, {"Z2004001", "9"}});
  Contesto_DMA c = contesto();
  // The test prepares no Z2 header itself; the 172-character title line checked below comes out of
  // this call.
  Stampa_Righe_Distinte_Z2(c, z2);
  EXPECT_EQ(stato.PrRiga, 2);
  const QStringList righe = chiudi(out);
  // Titles, slips 001 and 002, the closing rule.
  ASSERT_EQ(righe.size(), 4) << righe.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(righe[0].size(), 172);
  EXPECT_TRUE(righe[1].startsWith(QStringLiteral("|1       |")));
  EXPECT_TRUE(righe[2].startsWith(QStringLiteral("|7       |")));
  EXPECT_TRUE(righe[3].startsWith(QStringLiteral("|--------|")));
  // No slip 001: nothing.
  c.stato.PrRiga = 0;
  Stampa_Righe_Distinte_Z2(c, QString());
  EXPECT_EQ(stato.PrRiga, 0);
  // The whole-year summary prints neither sheet.
  scelte.Riepilogo = true;
  // The context was made before Riepilogo was switched on and still sees it, since it refers to
  // the fixture's scelte.
  Stampa_Righe_Distinte_Z2(c, z2);
  Stampa_Righe_Fondo_Pensione(c);
  EXPECT_EQ(stato.PrRiga, 0);
}

}  // namespace
