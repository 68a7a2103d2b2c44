/*
 * Runs the ini reader and writer on real files in the test's folder and checks which path the
 * shared settings file gets. Most write tests go through the writer and read back through the
 * reader, and one also compares the raw bytes on disk. A failed write is reported through the test
 * host, so its answer is set before the failing call and the recorded messages are examined
 * afterwards. The shared path depends on a field of the globals belonging to the test's
 * environment.
 */
#include "shell/impostazioni.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString kAmbiente = QStringLiteral("AMBIENTE");

class Impostazioni : public support::TestConAmbiente {
 protected:
  QString file(const QString& nome) { return prova.cartella() + QLatin1Char('/') + nome; }

  // Turns each "\n" into "\r\n", so the text passed in must hold bare line feeds only. It works on
  // a copy because replace changes its object. The file closes when the function returns, which
  // puts the content on disk before the test reads it. A failed ASSERT leaves only this helper,
  // not the calling test.
  void scrivi(const QString& nome, const QByteArray& testo) {
    QFile f(file(nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(testo).replace("\n", "\r\n"));
  }
};

struct CasoLettura {
  // Becomes part of the test's name, so it must be unique in the table and hold only characters
  // GoogleTest accepts in names.
  const char* nome;
  const char* contenuto;  // nullptr: no file
  const char* sezione;
  const char* chiave;
  const char* atteso;  // with the default "<predefinito>"
};

// The fixture already brings GoogleTest's Test base, so the parameter comes from
// WithParamInterface; TestWithParam would add a second Test base.
class LeggiIni : public Impostazioni, public ::testing::WithParamInterface<CasoLettura> {};

TEST_P(LeggiIni, DaValoreOPredefinito) {
  const CasoLettura& caso = GetParam();
  if (caso.contenuto != nullptr) scrivi(QStringLiteral("prova.ini"), caso.contenuto);
  // The marked default shows which path was taken: a missing file, section or key gives it back,
  // an empty value does not.
  EXPECT_EQ(shell::Leggi_Ini(QString::fromUtf8(caso.chiave), QStringLiteral("<predefinito>"),
                             QString::fromUtf8(caso.sezione), file(QStringLiteral("prova.ini"))),
            QString::fromUtf8(caso.atteso));
}

INSTANTIATE_TEST_SUITE_P(
    Casi, LeggiIni,
    ::testing::Values(
        CasoLettura{"FileMancante", nullptr, "AMBIENTE", "Path_Testi", "<predefinito>"},
        CasoLettura{"SezioneMancante", "[ALTRO]\nPath_Testi=x\n", "AMBIENTE", "Path_Testi", "<predefinito>"},
        CasoLettura{"ChiaveMancante", "[AMBIENTE]\nAltra=x\n", "AMBIENTE", "Path_Testi", "<predefinito>"},
        CasoLettura{"MaiuscoleIndifferenti", "[Ambiente]\nPATH_TESTI=C:\\TESTI\\\n", "AMBIENTE", "path_testi",
                    "C:\\TESTI\\"},
        CasoLettura{"SpaziTolti", "[AMBIENTE]\nPath_Testi=  x  \n", "AMBIENTE", "Path_Testi", "x"},
        // Present but empty is not missing: "" and not the default.
        CasoLettura{"ChiaveVuota", "[AMBIENTE]\nPath_Testi=\n", "AMBIENTE", "Path_Testi", ""}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST_F(Impostazioni, UnValoreLungoNonVieneTroncato) {
  // The closing Z is the 3001st character, so losing even the last one would show.
  const QString lungo = QString(3000, QLatin1Char('a')) + QLatin1Char('Z');
  scrivi(QStringLiteral("lungo.ini"), "[AMBIENTE]\nLungo=" + lungo.toLatin1() + "\n");
  EXPECT_EQ(shell::Leggi_Ini(QStringLiteral("Lungo"), {}, kAmbiente, file(QStringLiteral("lungo.ini"))),
            lungo);
}

TEST_F(Impostazioni, ScriveCreandoFileESezioneESostituisceLaChiave) {
  const QString ini = file(QStringLiteral("scritto.ini"));
  ASSERT_TRUE(
      shell::Scrive_Ini(ambiente(), kAmbiente, QStringLiteral("Path_Testi"), QStringLiteral("C:\\T\\"), ini));
  ASSERT_TRUE(shell::Scrive_Ini(ambiente(), QStringLiteral("ALTRA"), QStringLiteral("Uno"),
                                QStringLiteral("1"), ini));
  // Section and key are matched without regard to case, so this replaces the first value instead
  // of adding a line. The bytes checked below show that the file keeps its first spelling,
  // "[AMBIENTE]" and "Path_Testi".
  ASSERT_TRUE(shell::Scrive_Ini(ambiente(), QStringLiteral("ambiente"), QStringLiteral("PATH_TESTI"),
                                QStringLiteral("D:\\T\\"), ini));
  EXPECT_EQ(shell::Leggi_Ini(QStringLiteral("Path_Testi"), {}, kAmbiente, ini), QStringLiteral("D:\\T\\"));
  EXPECT_EQ(shell::Leggi_Ini(QStringLiteral("Uno"), {}, QStringLiteral("ALTRA"), ini), QStringLiteral("1"));
  QFile f(ini);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // A new section goes at the end, after a blank line, as the profile functions write it.
  EXPECT_EQ(f.readAll(), QByteArray("[AMBIENTE]\r\nPath_Testi=D:\\T\\\r\n\r\n[ALTRA]\r\nUno=1\r\n"));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Impostazioni, UnaScritturaFallitaSiDiceUnaVoltaSola) {
  const QString ini = file(QStringLiteral("impostazioni.ini"));
  ASSERT_TRUE(
      shell::Scrive_Ini(ambiente(), kAmbiente, QStringLiteral("Chiave"), QStringLiteral("buono"), ini));
  // One answer serves two failing writes: the second, with another key in the same file, must
  // return false without a new message.
  host().answerMessage(platform::mb::Ok,
                       QStringLiteral("Impossibile salvare le impostazioni nel file <") + ini);
  // A line break would break the file: refused, and the file keeps its value.
  EXPECT_FALSE(
      shell::Scrive_Ini(ambiente(), kAmbiente, QStringLiteral("Chiave"), QStringLiteral("a\r\nb"), ini));
  EXPECT_FALSE(
      shell::Scrive_Ini(ambiente(), kAmbiente, QStringLiteral("Altra"), QStringLiteral("c\nd"), ini));
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages().front().style, platform::mb::Critical);
  EXPECT_EQ(shell::Leggi_Ini(QStringLiteral("Chiave"), {}, kAmbiente, ini), QStringLiteral("buono"));
  // The refused key must not appear at all, not even with an empty or cut value; the marked
  // default proves its absence.
  EXPECT_EQ(shell::Leggi_Ini(QStringLiteral("Altra"), QStringLiteral("<assente>"), kAmbiente, ini),
            QStringLiteral("<assente>"));
}

// The shared settings file: the local one while no shared folder is set or the shared folder is
// the local file's own.
TEST_F(Impostazioni, IlFileCondivisoSegueLaCartellaCondivisa) {
  // A reference to the environment's own globals, so each change below is seen by the next call.
  shell::Globali& g = shell::globali(ambiente());
  g.Path_Ini_Condiviso.clear();
  EXPECT_EQ(shell::File_Ini_Condiviso(ambiente()), prova.localIni());
  g.Path_Ini_Condiviso = prova.cartella() + QLatin1Char('/');
  EXPECT_EQ(shell::File_Ini_Condiviso(ambiente()), prova.localIni());
  // The folder ends with a slash and the file name is appended to it.
  g.Path_Ini_Condiviso = QStringLiteral("/srv/condivisa/");
  EXPECT_EQ(shell::File_Ini_Condiviso(ambiente()), QStringLiteral("/srv/condivisa/BrondalReport.ini"));
}

}  // namespace
