#include "output/riprova_disco.h"

#include "platform/errors/errore.h"
#include "platform/text/textfile.h"
#include "support/disco_pieno.h"
#include "support/scripted_host.h"

#include "../../platform/common/qt_print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

namespace mb = platform::mb;
namespace codici = platform::codici;

const QString kTitolo = QStringLiteral("Export");
const QString kPieno = QStringLiteral("Disco Pieno, inserire un nuovo disco nell' unità A");
const QString kProtetto = QStringLiteral("Il disco è protetto da scrittura. Rimuovere la protezione");
const QString kManca = QStringLiteral("Inserire il disco per l'export nell' unità A");

TEST(RimedioDisco, SoloIGuastiCheLaPersonaPuoRimediare) {
  const std::pair<long, QString> casi[] = {
      {codici::DiscoPieno, kPieno},
      {codici::PermessoNegato, kProtetto},
      {codici::ErroreAccessoPercorso, kProtetto},
      {codici::PercorsoNonTrovato, kManca},
      {codici::FileNonTrovato, {}},
      {codici::NomeFileErrato, {}},
      {codici::VincoloViolato, {}},
  };
  for (const auto& [numero, testo] : casi) EXPECT_EQ(output::Rimedio_Disco(numero), testo) << numero;
  // A caller that asks the person to mend a refused name gives its own text for it.
  output::Testi_Disco testi;
  testi.nome = QStringLiteral("Inserire il disco nell' unità <A>");
  EXPECT_EQ(output::Rimedio_Disco(codici::NomeFileErrato, testi), testi.nome);
  EXPECT_EQ(output::Rimedio_Disco(codici::FileNonTrovato, testi), QString());
}

class ScriviConRiprova : public ::testing::Test {
 protected:
  QString file() const { return dir_.filePath(QStringLiteral("ANADIP.TXT")); }
  QStringList contenuto() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::NoDotAndDotDot); }

  // A file of 200 records of 50 characters and their line ends.
  void scriviFile() const {
    ++tentativi_;
    platform::text::TextFileWriter w(file(), platform::text::TextFileWriter::Mode::Create);
    for (int i = 0; i < 200; ++i) w.writeLine(QString(50, QLatin1Char('A' + i % 26)));
    w.close();
  }

  bool scrivi() {
    return output::Scrivi_Con_Riprova(
        host_, kTitolo, {file()}, [this] { scriviFile(); }, [this] { ++ripristini_; });
  }

  QTemporaryDir dir_;
  support::ScriptedHost host_;
  mutable int tentativi_ = 0;
  int ripristini_ = 0;
};

// The disk fills up part way: the person is asked, and after a new disk the whole file is written.
TEST_F(ScriviConRiprova, DiscoPienoPoiNuovoDisco) {
  support::DiscoPieno disco(4000);
  host_.answerMessage(mb::Retry, kPieno, [&] {
    EXPECT_EQ(ripristini_, 1);
    disco.libera();
  });
  EXPECT_TRUE(scrivi());
  ASSERT_EQ(host_.messages().size(), 1U);
  EXPECT_EQ(host_.messages()[0].style, mb::RetryCancel | mb::Information);
  EXPECT_EQ(host_.messages()[0].title, kTitolo);
  EXPECT_EQ(tentativi_, 2);
  EXPECT_EQ(QFileInfo(file()).size(), 200 * 52);
}

// Given up: the half-written file is not left behind to pass for a whole one.
TEST_F(ScriviConRiprova, AnnullaRimuoveIlFileAMeta) {
  support::DiscoPieno disco(4000);
  host_.answerMessage(mb::Retry, kPieno, [&] { EXPECT_EQ(QFileInfo(file()).size(), 4000); });
  host_.answerMessage(mb::Cancel, kPieno);
  EXPECT_FALSE(scrivi());
  EXPECT_EQ(tentativi_, 2);
  EXPECT_EQ(ripristini_, 2);
  EXPECT_TRUE(contenuto().isEmpty());
}

// A folder where the file should go stands for a protected disk; a missing folder for a missing disk.
TEST_F(ScriviConRiprova, DiscoProtettoOAssente) {
  ASSERT_TRUE(QDir().mkpath(file()));
  host_.answerMessage(mb::Retry, kProtetto, [&] { ASSERT_TRUE(QDir(file()).removeRecursively()); });
  EXPECT_TRUE(scrivi());
  EXPECT_EQ(QFileInfo(file()).size(), 200 * 52);

  host_.answerMessage(mb::Cancel, kManca);
  int tentativi = 0;
  EXPECT_FALSE(output::Scrivi_Con_Riprova(host_, kTitolo, {}, [&] {
    ++tentativi;
    throw platform::Errore(codici::PercorsoNonTrovato);
  }));
  EXPECT_EQ(tentativi, 1);
}

// Any other failure is not the person's to put right: it passes on at once, after the clean-up.
TEST_F(ScriviConRiprova, AltriErroriPassanoOltre) {
  const auto prova = [&](auto eccezione) {
    ripristini_ = 0;
    EXPECT_THROW(output::Scrivi_Con_Riprova(
                     host_, kTitolo, {file()}, [&] { throw eccezione; }, [this] { ++ripristini_; }),
                 decltype(eccezione));
    EXPECT_EQ(ripristini_, 1);
  };
  prova(platform::Errore(codici::VincoloViolato));
  prova(std::runtime_error("guasto"));
  EXPECT_TRUE(host_.messages().empty());
}

}  // namespace
