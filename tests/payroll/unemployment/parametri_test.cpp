/*
 * Checks how the year's parameters move between three forms: the dialog's boxes, five fixed-width
 * texts, and the variables the declarations read. Valori_Da_Testi and Testi_Da_Valori convert
 * between boxes and texts, Scrivi_Valori_Dialogo and Leggi_Valori_Dialogo take the boxes to and
 * from the settings file, and Leggi_Parametri_Anno with Passa_Par_A_Variabili cuts the texts into
 * variables. A field is known only by its position, so blanks and padding must survive every step.
 * The tests with a file use a temporary folder of their own.
 */
#include "payroll/unemployment/parametri_disoccupazione.h"

#include "platform/errors/errore.h"
#include "platform/ini/ini.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace payroll::unemployment {
namespace {

QString spazi(int n) { return QString(n, QLatin1Char(' ')); }

// The absence codes are 27 fields of 10 characters, the suspension periods 9 of 10, the pay items
// 11 of 4. Short texts are filled up to full length and long ones cut before the fields are taken.
TEST(ParametriDisoccupazione, TaglioDeiCampi) {
  Parametri_Disoccupazione p;
  // ASM fills field 0 and GRP field 1, 30 blanks cover fields 2 to 4, and CO starts at position
  // 50, which is field 5. The X run starts at 60 and would end at 360, well past the limit.
  p.Valori[0] = QStringLiteral("ASM       GRP       ") + spazi(30) + QStringLiteral("CO") + spazi(8) +
                QString(300, QLatin1Char('X'));
  p.Valori[2] = QStringLiteral("23/1206/01");
  p.Valori[3] = QStringLiteral("0035");
  p.Valori[4] = QStringLiteral("0005");
  Passa_Par_A_Variabili(p);
  EXPECT_EQ(p.Codici_Assenze[0], "ASM");
  EXPECT_EQ(p.Codici_Assenze[1], "GRP");
  EXPECT_EQ(p.Codici_Assenze[5], "CO");
  // Past 270 characters nothing is read.
  EXPECT_EQ(p.Valori[0].size(), 270);
  // The last field, characters 260 to 269, is still filled by the X run.
  EXPECT_EQ(p.Codici_Assenze[26], "XXXXXXXXXX");
  EXPECT_EQ(p.Periodi_Sospensione[0], "23/1206/01");
  for (int i = 1; i < 9; ++i) EXPECT_EQ(p.Periodi_Sospensione[i], "");
  EXPECT_EQ(p.Codici_Voci[0], "0035");
  // A pay-item text that is present but short is filled with zeros, so the missing codes read
  // 0000, not empty.
  for (int i = 1; i < 11; ++i) EXPECT_EQ(p.Codici_Voci[i], "0000");
  EXPECT_EQ(p.Codice_Ist, "0005");
  for (const QString& s : p.Strutture_Escluse) EXPECT_EQ(s, "0000");
  for (const QString& d : p.Dati_Sede_Inps) EXPECT_EQ(d, "");
  EXPECT_EQ(p.Valori[3], "0035" + QString(40, QLatin1Char('0')));
}

// An empty institute text leaves the institute and the excluded structures as they were, so values
// from an earlier reading stay in the object.
TEST(ParametriDisoccupazione, CodiceIstitutoVuotoLasciaIValoriPrecedenti) {
  Parametri_Disoccupazione p;
  p.Codice_Ist = QStringLiteral("0002");
  p.Strutture_Escluse[3] = QStringLiteral("0007");
  p.Codici_Voci[2] = QStringLiteral("0099");
  Passa_Par_A_Variabili(p);
  EXPECT_EQ(p.Codice_Ist, "0002");
  EXPECT_EQ(p.Strutture_Escluse[3], "0007");
  // The pay items do not follow that rule: with no text at all they are emptied, and not set to
  // 0000 as after a short text.
  EXPECT_EQ(p.Codici_Voci[2], "");
}

// Each test gets its own empty folder, so the settings file does not exist until the test writes
// it.
class FileParametri : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString file() const { return dir.filePath(QStringLiteral("BrondalReport.ini")); }
};

// A new year: the built-in codes, "0001", the empty boxes; closing writes the fourteen keys at
// their full lengths, and the reading finds every field where it was put.
TEST_F(FileParametri, AnnoNuovoConValoriProposti) {
  // The empty last argument stands for a year without codes, and there is no year before to fall
  // back on, so the built-in codes are proposed.
  const Valori_Dialogo v = Leggi_Valori_Dialogo(file(), QStringLiteral("2024"), {});
  EXPECT_EQ(v.Tot_Ass[0], "ASM");
  EXPECT_EQ(v.Tot_Ass[5], "RFS");
  EXPECT_EQ(v.Tot_Ass[24], "PMA");
  // The built-in codes leave gaps: a box without one stays empty between filled ones.
  EXPECT_EQ(v.Tot_Ass[2], "");
  EXPECT_EQ(v.Cod_Comp[10], "0003");
  EXPECT_EQ(v.Cod_Ist, "0001");
  EXPECT_EQ(v.Cod_Str[0], "");
  const auto scritti = Scrivi_Valori_Dialogo(file(), QStringLiteral("2024"), v);
  EXPECT_EQ(scritti[1], spazi(80));
  EXPECT_EQ(scritti[2], spazi(90));
  // Four characters for the institute and 13 structures of four give 56; the empty structure boxes
  // are written as zeros.
  EXPECT_EQ(scritti[4], "0001" + QString(52, QLatin1Char('0')));
  const QString sezione = Sezione_Anno(QStringLiteral("2024"));
  QStringList chiavi = platform::ini::keys(file(), sezione);
  EXPECT_EQ(chiavi.size(), 14);
  // Read back without the enclosing quotes, every value has its full length.
  const std::array<int, 5> lunghezze{270, 80, 90, 44, 56};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(platform::ini::readString(file(), sezione, QLatin1String(Chiavi_Parametri[i])).size(), lunghezze[i])
        << Chiavi_Parametri[i];
  Parametri_Disoccupazione p;
  // The result is true only when the year has its codes; the test of the copied year shows the
  // false case.
  ASSERT_TRUE(Leggi_Parametri_Anno(file(), QStringLiteral("2024"), p));
  EXPECT_EQ(p.Codici_Assenze[3], "CO");
  EXPECT_EQ(p.Codici_Voci[8], "0016");
  EXPECT_EQ(p.Codice_Tesoro(), "0003");
  EXPECT_EQ(p.Codice_Ist, "0001");
}

// A value whose first field is blank keeps its fields in place through the file.
TEST_F(FileParametri, ValoreConBlanchiInizialiRestaAlSuoPosto) {
  Valori_Dialogo v = Valori_Da_Testi({}, {});
  // Emptying the first box makes the stored text begin with ten blanks, which an unquoted ini
  // value would lose, moving GRP into field 0.
  v.Tot_Ass[0].clear();
  v.Tot_Ass[1] = QStringLiteral("GRP");
  v.Dati_INPS[1] = QStringLiteral("30101");
  v.So_Dt_F[0] = QStringLiteral("06/01");
  v.Mef.Cod_Fis_Mef = QStringLiteral("80415740580");
  Scrivi_Valori_Dialogo(file(), QStringLiteral("2025"), v);
  QFile f(file());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray testo = f.readAll();
  EXPECT_TRUE(testo.contains("Cod_Assenz=\"          GRP"));
  EXPECT_TRUE(testo.contains("\r\n"));
  Parametri_Disoccupazione p;
  ASSERT_TRUE(Leggi_Parametri_Anno(file(), QStringLiteral("2025"), p));
  EXPECT_EQ(p.Codici_Assenze[0], "");
  EXPECT_EQ(p.Codici_Assenze[1], "GRP");
  EXPECT_EQ(p.Dati_Sede_Inps[0], "");
  EXPECT_EQ(p.Dati_Sede_Inps[1], "30101");
  // Only the end date was given, and here the period is trimmed to 06/01, so this variable no
  // longer tells which half it came from.
  EXPECT_EQ(p.Periodi_Sospensione[0], "06/01");
  EXPECT_EQ(p.Mef.Cod_Fis_Mef, "80415740580");
  EXPECT_EQ(p.Mef.Posizione_Inps_Mef, "");
  // The dialog shows them where they were.
  const Valori_Dialogo letti = Leggi_Valori_Dialogo(file(), QStringLiteral("2025"), p.Valori[0]);
  // The boxes are cut by position, so the dialog still puts the lone date in the end box and
  // leaves the start box empty.
  EXPECT_EQ(letti.Tot_Ass[1], "GRP");
  EXPECT_EQ(letti.So_Dt_I[0], "");
  EXPECT_EQ(letti.So_Dt_F[0], "06/01");
}

// A year without codes shows the year before, and closing copies it, notes included, leaving the
// year before as it was.
TEST_F(FileParametri, AnnoPrecedenteCopiato) {
  Valori_Dialogo v = Valori_Da_Testi({}, {});
  v.Tot_Ass[26] = QStringLiteral("RCO");
  v.Note_Disocc[2] = QStringLiteral("Nota del 2023");
  Scrivi_Valori_Dialogo(file(), QStringLiteral("2023"), v);
  Parametri_Disoccupazione p;
  // The year 2024 is not in the file yet, so p.Valori[0] holds no codes; passing it on is what
  // makes the dialog show 2023.
  EXPECT_FALSE(Leggi_Parametri_Anno(file(), QStringLiteral("2024"), p));
  const Valori_Dialogo copia = Leggi_Valori_Dialogo(file(), QStringLiteral("2024"), p.Valori[0]);
  EXPECT_EQ(copia.Tot_Ass[26], "RCO");
  EXPECT_EQ(copia.Note_Disocc[2], "Nota del 2023");
  Scrivi_Valori_Dialogo(file(), QStringLiteral("2024"), copia);
  ASSERT_TRUE(Leggi_Parametri_Anno(file(), QStringLiteral("2024"), p));
  EXPECT_EQ(p.Codici_Assenze[26], "RCO");
  EXPECT_EQ(p.Note_Disocc[2], "Nota del 2023");
  EXPECT_EQ(Anno_Da_Mostrare(QStringLiteral("2024"), QStringLiteral("ASM")), "2024");
  // Codes made only of blanks count as none, just like an empty text.
  EXPECT_EQ(Anno_Da_Mostrare(QStringLiteral("2024"), QStringLiteral("   ")), "2023");
}

// Codes in other rows but none first in its row: the built-in codes go over their fields only.
TEST(ParametriDisoccupazione, CodiciPropostiSoloSuiLoroCampi) {
  // The 27 boxes stand in rows of three, so the first boxes are fields 0, 3, 6 and so on. A code
  // in one of these keeps the built-in codes away; a code elsewhere does not.
  QString assenze = spazi(270);
  assenze.replace(10, 10, QStringLiteral("XYZ       "));
  assenze.replace(180, 10, QStringLiteral("CIG       ").left(10));  // row 6, first box
  // Cutting at 180 drops CIG and leaves only XYZ in field 1, the second box of its row, so GRP is
  // written over it.
  const Valori_Dialogo senzaPrimo = Valori_Da_Testi({assenze.left(180) + spazi(90), {}, {}, {}, {}}, {});
  EXPECT_EQ(senzaPrimo.Tot_Ass[0], "ASM");
  EXPECT_EQ(senzaPrimo.Tot_Ass[1], "GRP");
  // CIG at position 180 is field 18, the first box of row 6, so the text is taken as it is and
  // field 0 stays empty.
  const Valori_Dialogo conPrimo = Valori_Da_Testi({assenze, {}, {}, {}, {}}, {});
  EXPECT_EQ(conPrimo.Tot_Ass[0], "");
  EXPECT_EQ(conPrimo.Tot_Ass[1], "XYZ");
  EXPECT_EQ(conPrimo.Tot_Ass[18], "CIG");
}

// Pay items all zero bring back the built-in codes; past the eleventh nothing is kept.
TEST(ParametriDisoccupazione, VociECodiceIstituto) {
  // Eleven codes of 0000 count as no codes at all.
  const Valori_Dialogo zeri = Valori_Da_Testi(std::array<QString, 5>{QString(), QString(), QString(), QString(44, QLatin1Char('0')), QString()}, {});
  EXPECT_EQ(zeri.Cod_Comp[0], "0035");
  // The pay items run to 44 characters and the institute text to 56; the 9999 and the 7777 lie
  // just beyond and must not come back when the boxes are turned into texts again.
  const Valori_Dialogo lunghi =
      Valori_Da_Testi(std::array<QString, 5>{QString(), QString(), QString(), QString(44, QLatin1Char('1')) + "9999",
                                             "0005" + QString(52, QLatin1Char('0')) + "7777"},
                      {});
  EXPECT_EQ(lunghi.Cod_Comp[10], "1111");
  EXPECT_EQ(lunghi.Cod_Ist, "0005");
  EXPECT_EQ(lunghi.Cod_Str[12], "0000");
  EXPECT_EQ(Testi_Da_Valori(lunghi)[3], QString(44, QLatin1Char('1')));
  EXPECT_EQ(Testi_Da_Valori(lunghi)[4], "0005" + QString(52, QLatin1Char('0')));
  EXPECT_EQ(Codice_Quattro(QStringLiteral("35")), "0035");
  EXPECT_EQ(Codice_Quattro(QString()), "0000");
  EXPECT_EQ(Codice_Quattro(QStringLiteral("0")), "0000");
}

TEST(ParametriDisoccupazione, DateDeiPeriodi) {
  struct Caso {
    const char* testo;
    const char* inizio;
    const char* atteso;  // nullptr: refused
  };
  // A single-digit day is filled up, and a text without the slash is refused. The day goes up to
  // 31 whatever the month, so 31/02 passes. With a start given, an earlier date is refused: 06/01
  // against 23/12.
  const Caso casi[] = {
      {"1/09", "", "01/09"}, {"109", "", nullptr},      {"31/02", "", "31/02"}, {"32/01", "", nullptr},
      {"10/13", "", nullptr}, {"06/01", "23/12", nullptr}, {"06/01", "", "06/01"}, {"30/06", "01/06", "30/06"},
      {"", "", ""},
  };
  for (const Caso& c : casi) {
    const QString r = Data_Sospensione(QLatin1String(c.testo), QLatin1String(c.inizio));
    // A refusal is a null string, while an empty box is accepted and gives an empty text; QString
    // compares the two as equal, so refusals are tested with isNull().
    if (c.atteso)
      EXPECT_EQ(r, QLatin1String(c.atteso)) << c.testo;
    else
      EXPECT_TRUE(r.isNull()) << c.testo;
  }
}

// A write that cannot be made throws and leaves nothing half written.
TEST_F(FileParametri, ScritturaFallita) {
  // A folder where the file should be: nothing can be written there.
  const QString f = dir.filePath(QStringLiteral("BrondalReport.ini"));
  // mkpath creates a folder under the file's own name, so opening it for writing fails.
  QDir().mkpath(f);
  EXPECT_THROW(Scrivi_Valori_Dialogo(f, QStringLiteral("2024"), Valori_Da_Testi({}, {})), platform::Errore);
  EXPECT_TRUE(QFileInfo(f).isDir());
}

}  // namespace
}  // namespace payroll::unemployment
