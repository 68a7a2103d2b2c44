/*
 * Writes small log files for employees (type G) and self-employed payees (type H), runs
 * Esegui_Brogliaccio on them and checks the draft it prints. The choice in scelte.St selects the
 * layout, and the device number sends it to the printer (0), the preview (1) or a delimited file
 * (2). Most layouts are compared with golden files, while separate tests work out totals, row
 * numbers and filters from the sample records. Answers to the host's dialogs have to be queued
 * before the run that raises them.
 */
#include "prova_stampe.h"

#include "platform/text/codec.h"
#include "returns/m770/archivi_log.h"
#include "returns/m770/brogliaccio_770.h"
#include "returns/m770/stampa_770.h"
#include "support/recording_printer.h"

#include <QDir>

namespace {

using namespace prova_m770;
namespace m770 = returns::m770;

// Pads on the right and then cuts, so the value part is 16 characters whatever its length; with an
// 8-character code the field is 24 long, the step at which records are divided.
QString campo(const QString& codice, const QString& valore) {
  return codice + (valore + QString(16, QLatin1Char(' '))).left(16);
}
// Pads on the left but does not cut: a value longer than 16 would stretch the field and shift
// those after it. "    011111111111" is already 16 long and goes in unchanged.
QString importo(const QString& codice, const QString& valore) {
  return codice + valore.rightJustified(16);
}

// Three employees and two self-employed payees as their jobs store them.
const QList<std::pair<QString, QString>> kDipendenti = {
    {QStringLiteral("000101"),
     campo(QStringLiteral("DA001001"), QStringLiteral("RSSMRA80A01H501U")) +
         campo(QStringLiteral("DA001002"), QStringLiteral("ROSSI")) +
         campo(QStringLiteral("DA001003"), QStringLiteral("MARIO")) +
         importo(QStringLiteral("DB001001"), "24000,00") + importo(QStringLiteral("DB001003"), "365") +
         importo(QStringLiteral("DB001005"), "5200,50") + importo(QStringLiteral("DB001006"), "410,00") +
         importo(QStringLiteral("DB001101"), "6000,00") +
         campo(QStringLiteral("DB001601"), QStringLiteral("CODICE AA")) +
         campo(QStringLiteral("DC001001"), QStringLiteral("1234567890")) +
         importo(QStringLiteral("DC001002"), "1") + importo(QStringLiteral("DC001004"), "20000,00") +
         importo(QStringLiteral("DC001005"), "20000,00") + importo(QStringLiteral("DC001006"), "1838,00") +
         importo(QStringLiteral("DC001007"), "1") +
         campo(QStringLiteral("DC002001"), QStringLiteral("9876543210")) +
         importo(QStringLiteral("DC002002"), "1") + importo(QStringLiteral("DC002004"), "4000,00") +
         importo(QStringLiteral("DC002005"), "4000,00") + importo(QStringLiteral("DC002006"), "367,60") +
         importo(QStringLiteral("DC002008"), "    011111111111") +
         importo(QStringLiteral("DC001009"), "3000,00") + importo(QStringLiteral("DC001010"), "800,00") +
         importo(QStringLiteral("DC001013"), "1")},
    // Only annotations in part B: no line in the fiscal draft.
    {QStringLiteral("000102"),
     campo(QStringLiteral("DA001001"), QStringLiteral("BNCNNA75B41F205X")) +
         campo(QStringLiteral("DA001002"), QStringLiteral("BIANCHI")) +
         campo(QStringLiteral("DA001003"), QStringLiteral("ANNA")) +
         campo(QStringLiteral("DB001601"), QStringLiteral("CODICE BB")) +
         campo(QStringLiteral("DC001015"), QStringLiteral("80078750587")) +
         importo(QStringLiteral("DC001A19"), "7") + importo(QStringLiteral("DC001B19"), "1") +
         importo(QStringLiteral("DC001022"), "2013") + importo(QStringLiteral("DC001023"), "30000,00") +
         importo(QStringLiteral("DC001024"), "2640,00") +
         campo(QStringLiteral("DC002015"), QStringLiteral("80078750587")) +
         importo(QStringLiteral("DC002A19"), "7") + importo(QStringLiteral("DC002B19"), "2") +
         importo(QStringLiteral("DC002022"), "2012") + importo(QStringLiteral("DC002023"), "1200,50") +
         importo(QStringLiteral("DC002024"), "105,64")},
    {QStringLiteral("000103"),
     campo(QStringLiteral("DA001001"), QStringLiteral("DNTMRA60C10H501Z")) +
         campo(QStringLiteral("DA001002"), QStringLiteral("DONATI")) +
         campo(QStringLiteral("DA001003"), QStringLiteral("MARIO")) +
         importo(QStringLiteral("DB001001"), "18000,00") + importo(QStringLiteral("DB001005"), "3100,00") +
         campo(QStringLiteral("DC001001"), QStringLiteral("1234567890")) +
         importo(QStringLiteral("DC001004"), "15000,00") + importo(QStringLiteral("DC001005"), "15000,00") +
         importo(QStringLiteral("DC001006"), "1378,50") + importo(QStringLiteral("DC001022"), "2013")},
};
// The two payees fill different columns on purpose: the first has AU001026 and AU001027, the
// second AU001024 and AU001025, so each row of the draft also shows empty cells.
const QList<std::pair<QString, QString>> kAutonomi = {
    {QStringLiteral("000201"),
     campo(QStringLiteral("AU001001"), QStringLiteral("VRDLGU70C12H501Z")) +
         campo(QStringLiteral("AU001002"), QStringLiteral("VERDI")) +
         campo(QStringLiteral("AU001003"), QStringLiteral("LUIGI")) +
         campo(QStringLiteral("AU001019"), QStringLiteral("A")) +
         importo(QStringLiteral("AU001022"), "1000,00") + importo(QStringLiteral("AU001026"), "1000,00") +
         importo(QStringLiteral("AU001027"), "200,00") + importo(QStringLiteral("AU001038"), "60,00") +
         importo(QStringLiteral("AU001039"), "30,00")},
    {QStringLiteral("000202"), campo(QStringLiteral("AU001001"), QStringLiteral("GLLPLA55E20L219K")) +
                                   campo(QStringLiteral("AU001002"), QStringLiteral("GALLI")) +
                                   campo(QStringLiteral("AU001003"), QStringLiteral("PAOLO")) +
                                   campo(QStringLiteral("AU001019"), QStringLiteral("A")) +
                                   importo(QStringLiteral("AU001022"), "800,00") +
                                   importo(QStringLiteral("AU001024"), "3") +
                                   importo(QStringLiteral("AU001025"), "800,00")},
};

// Holds everything a run needs, so a test changes only the choices it is about. The same stampa,
// colonne and totali are handed to each run within a test, and a second run therefore starts from
// what the first left in them.
class Brogliaccio : public ProvaStampe {
 protected:
  // Built together with the fixture, before SetUp runs; ambiente() can be called here because the
  // base class is already constructed.
  m770::Stampa_770 stampa{ambiente()};
  m770::Scelte_Brogliaccio scelte;
  m770::Colonne_Brogliaccio colonne;
  m770::Totali_770 totali{};

  void SetUp() override {
    ProvaStampe::SetUp();
    stampa.Titolo = kTitolo;
    scelte.Anno_Sel = QStringLiteral("2013");
    scelte.Data_Stampa = QStringLiteral("18/03/2014");
    scelte.Testo_Scuola = QStringLiteral("ISTITUTO COMPRENSIVO VIA ROMA");
    // A Windows path, as a user would enter it; scriviLog turns it into a real one through
    // percorsi().toNative, and the draft must arrive at the same file.
    scelte.Path_Files = QStringLiteral("C:\\EXPORT\\");
    // These two numbers are the ones in DC001001 and DC002001 of the sample employees; the
    // social-security draft gives a total line for each of them.
    scelte.Matricola_Ordinaria = QStringLiteral("1234567890");
    scelte.Matricola_Accessoria = QStringLiteral("9876543210");
  }

  // Truncates the file, so a second call with the same type replaces the earlier records. The
  // people are written in list order, each under a key made of type, month 12 and id, and encoded
  // as Windows-1252.
  void scriviLog(const QString& tipo, const QList<std::pair<QString, QString>>& persone) {
    const QString nome =
        ambiente().percorsi().toNative(m770::Nome_File_Log(scelte.Path_Files, tipo, QStringLiteral("2013")));
    // Opening a QFile for writing does not create missing folders, so they are made first.
    QDir().mkpath(QFileInfo(nome).path());
    QFile f(nome);
    // A failed ASSERT leaves only this helper, not the test that called it, and needs a function
    // returning void.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const auto& [id, testo] : persone)
      f.write(platform::text::toWindows1252(
          m770::Record_Log(m770::Chiave_Record_Log(tipo, QStringLiteral("12"), id), testo)));
  }
  void scriviTutto() {
    scriviLog(QStringLiteral("G"), kDipendenti);
    scriviLog(QStringLiteral("H"), kAutonomi);
  }

  // Runs one choice on the preview device and returns its pages, each a list of lines. A run that
  // prints nothing gives an empty list.
  QList<QStringList> video(int st) {
    scelte.St = st;
    m770::Esegui_Brogliaccio(ambiente(), stampa, scelte, 1, colonne, totali);
    return chiudiVideo();
  }
};

TEST_F(Brogliaccio, OgniSceltaInAnteprima) {
  scriviTutto();
  struct Caso {
    int st;
    const char* oro;
    int larghezza;
  };
  // Each choice with its golden file and line width. Choice 4 prints nothing and has a test of its
  // own.
  const Caso casi[] = {{0, "brogliaccio_0_video.txt", 172},
                       {1, "brogliaccio_1_video.txt", 132},
                       {2, "brogliaccio_2_video.txt", 132},
                       {3, "brogliaccio_3_video.txt", 176},
                       {5, "brogliaccio_5_video.txt", 132}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.oro);
    // The runs follow one another on the same objects, with widths going from 172 to 132, to 176
    // and back to 132, so a heading left over from the previous choice would fail the width checks
    // below.
    const QList<QStringList> pagine = video(c.st);
    ASSERT_EQ(pagine.size(), 1);
    confrontaOro(QString::fromLatin1(c.oro), unisci(pagine));
    EXPECT_EQ(stampa.Righe_Intestazione[5].size(), c.larghezza);
    EXPECT_EQ(pagine[0].value(0).size(), c.larghezza);
    EXPECT_EQ(stampa.PrRiga, 0);
  }
  EXPECT_TRUE(host().messages().empty());
}

// The fiscal draft leaves out the record with annotations only, without a gap in the numbers; the
// totals are those of the amount columns.
TEST_F(Brogliaccio, FiscaleTotaliELegenda) {
  scriviTutto();
  const QStringList p = video(0).value(0);
  QStringList corpo;
  // Row numbers are right-aligned in four places, so numbers below 10 leave three blanks after the
  // bar; the total line, with no number, matches as well. The filter would miss rows from 10
  // onwards.
  for (const QString& r : p)
    if (r.startsWith(QStringLiteral("|   "))) corpo << r;
  // Two employees and the total line. Employee 000102 has no amounts in part B, so 000103 takes
  // number 2.
  ASSERT_EQ(corpo.size(), 3);
  EXPECT_TRUE(corpo[0].startsWith(QStringLiteral("|   1|00101|RSSMRA80A01H501U|ROSSI")));
  EXPECT_TRUE(corpo[1].startsWith(QStringLiteral("|   2|00103|DNTMRA60C10H501Z|DONATI")));
  // 24000,00 and 18000,00 make 42000. In the next check 5200,50 and 3100,00 make 8300,5, with the
  // closing zero dropped, and 410 comes from the first employee alone.
  EXPECT_TRUE(corpo[2].startsWith(
      QStringLiteral("|    |     |                |                |     T O T A L I|    42000|")));
  EXPECT_TRUE(corpo[2].contains(QStringLiteral("|   |   8300,5|     410|")));
  // The legend goes through the page control: filled out to the width of the draft and closed by
  // the separator.
  const qsizetype larghezza = p.value(0).size();
  // Makes sure the draft is wider than 132 characters, so the legend check below proves padding to
  // this draft's own width: 171 characters and the closing bar when the width is 172.
  ASSERT_GT(larghezza, 132);
  EXPECT_TRUE(p.contains(
      QStringLiteral(
          "RUBRICA DESCRIZIONE CAMPI (Le Ultime 3 cifre di ciascuna colonna corrispondono alle voci del CUD)")
          .leftJustified(larghezza - 1) +
      QLatin1Char('|')))
      << p.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Brogliaccio, InpsTotaliPerPosizione) {
  scriviTutto();
  const QStringList p = video(1).value(0);
  QStringList totaliRighe;
  for (const QString& r : p)
    if (r.contains(QStringLiteral("T O T A L I")))
      totaliRighe << r.section(QStringLiteral("T O T A L I|"), 1);
  // The general line is the sum of the two positions: 35000 and 4000 make 39000, and 3216,5 and
  // 367,6 make 3584,1. The first position joins both employees, 1838,00 and 1378,50, while the
  // second has only the DC002 fields of 000101.
  EXPECT_EQ(
      totaliRighe,
      (QStringList{QStringLiteral("  GENERALI|  |  |    39000|   39000|  3584,1|  |            |       |"),
                   QStringLiteral("1234567890|  |  |    35000|   35000|  3216,5|  |            |       |"),
                   QStringLiteral("9876543210|  |  |     4000|    4000|   367,6|  |            |       |")}));
  // The second row of an employee continues without the identity.
  bool continuazione = false;
  for (const QString& r : p)
    if (r.startsWith(
            QStringLiteral("|    |     |                |                |                |9876543210|")))
      continuazione = true;
  EXPECT_TRUE(continuazione);
}

TEST_F(Brogliaccio, InpdapDiUnSoloAnno) {
  scriviTutto();
  // Both settings go together here: Anno_St names the year and P_Anno set to 2 narrows the draft
  // to it, as the heading line checked at the end confirms.
  scelte.Anno_St = QStringLiteral("2012");
  scelte.P_Anno = 2;
  const QStringList p = video(3).value(0);
  QStringList corpo;
  for (const QString& r : p)
    if (r.startsWith(QStringLiteral("|   "))) corpo << r;
  ASSERT_EQ(corpo.size(), 2);
  // This person's first row is of 2013 and drops out, leaving the DC002 row of 2012. It must still
  // show number and identity, being the first row printed for her.
  EXPECT_TRUE(corpo[0].startsWith(QStringLiteral("|   1|00102|BNCNNA75B41F205X|BIANCHI")));
  EXPECT_TRUE(corpo[0].contains(QStringLiteral("|  7|  2|   |2012|  1200,50|")));
  EXPECT_TRUE(p.value(3).endsWith(QStringLiteral(" Solo anno:2012")));
}

TEST_F(Brogliaccio, FileDelimitatoConRigaSeparatrice) {
  scriviTutto();
  scelte.St = 5;
  scelte.Riga_Sep = true;
  const QString percorso = prova.cartella() + QStringLiteral("/brogliaccio.txt");
  // Device 2 asks where to save and reports when it has finished, so both answers are queued
  // before the run.
  host().answerSaveFile(percorso);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  m770::Esegui_Brogliaccio(ambiente(), stampa, scelte, 2, colonne, totali);
  const QByteArray byte = leggiByte(percorso);
  confrontaOro(QStringLiteral("brogliaccio_5_file.txt"), byte);
  const QList<QByteArray> righe = byte.split('\n');
  EXPECT_TRUE(
      righe.value(0).startsWith("|N.ro|Dip. |AU001001 Cod.Fis|AU001002 Cognome|AU001003 Nome   |19|"));
  EXPECT_EQ(righe.value(2), righe.value(4));
  EXPECT_TRUE(righe.value(2).startsWith("|----------|----------------|"));
  // The delimited file carries no page heading, so no sheet number may appear in it.
  EXPECT_FALSE(byte.contains("Foglio n."));
}

// "Filler ex 4 non utilizzato" prints nothing.
TEST_F(Brogliaccio, SceltaQuattroNonStampaNulla) {
  // Both logs are present, so the message about nothing to print comes from the choice itself and
  // not from a lack of records.
  scriviTutto();
  host().answerMessage(mb::Ok, QStringLiteral("Non ci sono elementi da stampare per questa selezione."));
  EXPECT_TRUE(video(4).isEmpty());
  EXPECT_EQ(host().messages().back().style, mb::Critical);
}

// The fiscal draft is 172 characters wide: the printer offers the landscape sheet.
TEST_F(Brogliaccio, StampanteOrizzontale) {
  scriviTutto();
  // Set directly because video() is tied to the preview, while this run goes to device 0.
  scelte.St = 0;
  // Answering Yes to the width notice is what leads to the landscape sheet checked below.
  host().answerMessage(mb::Yes, QStringLiteral("La Riga di Stampa è superiore a 132 caratteri."));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  m770::Esegui_Brogliaccio(ambiente(), stampa, scelte, 0, colonne, totali);
  auto& stampante = static_cast<support::RecordingPrinter&>(host().printer());
  // Must stop the test here, since last() may not be called on an empty list.
  ASSERT_FALSE(stampante.documents().isEmpty());
  const auto& doc = stampante.documents().last();
  EXPECT_EQ(doc.orientation, platform::Orientation::Landscape);
  EXPECT_TRUE(doc.texts(1).contains(stampa.Righe_Intestazione[6]));
}

TEST_F(Brogliaccio, SenzaFileLog) {
  // Writes only the employees' log. Choice 5 reads the self-employed one, so two messages are
  // expected, first that those certificates do not exist and then that there is nothing to print,
  // and no page comes out.
  scriviLog(QStringLiteral("G"), kDipendenti);
  host().answerMessage(mb::Ok,
                       QStringLiteral("Non esistono <Certificazioni relativo ai Lavoratori Autonomi> "));
  host().answerMessage(mb::Ok, QStringLiteral("Non ci sono elementi da stampare per questa selezione."));
  EXPECT_TRUE(video(5).isEmpty());
}

}  // namespace
