#include "file_video.h"
#include "output/dispositivo.h"
#include "output/frm_video.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <optional>

namespace {

using output::FrmVideo;

// A run of the preview device as the report windows make it: inside long work, line by line.
class AnteprimaInCorsaTest : public provavideo::CorsaVideoTest {
 protected:
  // The records from..to (from 1) of provavideo::records, written as report lines.
  void scrivi(int da, int a) {
    const QStringList righe = provavideo::records(a);
    for (int i = da; i <= a; ++i)
      output::Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), righe.at(i - 1));
  }
  std::vector<FrmVideo*> anteprime() {
    std::vector<FrmVideo*> aperte;
    for (platform::Form* f : host().openForms())
      if (auto* v = dynamic_cast<FrmVideo*>(f)) aperte.push_back(v);
    return aperte;
  }
  FrmVideo* unica() {
    const auto aperte = anteprime();
    return aperte.size() == 1 ? aperte.front() : nullptr;
  }
};

TEST_F(AnteprimaInCorsaTest, SiApreColPrimoFoglioCresceEStampaSoloAFineCorsa) {
  const QStringList righe = provavideo::records(150);
  std::optional<platform::WorkScope> lavoro(std::in_place, host(), QStringLiteral("Stampa"));
  avvia();
  scrivi(1, 65);
  EXPECT_TRUE(anteprime().empty());

  // The 66th record completes the first page: the preview is there while the run goes on.
  scrivi(66, 66);
  FrmVideo* video = unica();
  ASSERT_NE(video, nullptr);
  EXPECT_TRUE(video->In_Corsa());
  EXPECT_TRUE(QFile::exists(fileVideo()));
  EXPECT_EQ(video->Testo_Video.text(), righe.mid(0, 66).join(QStringLiteral("\r\n")));

  struct Passo {
    int finoA;        // records written so far
    int pagine;       // pages shown
    bool successiva;  // "Successiva" enabled on page 1
  };
  const std::vector<Passo> passi = {{66, 1, false}, {100, 1, false}, {132, 2, true}, {150, 2, true}};
  int scritti = 66;
  for (const Passo& p : passi) {
    SCOPED_TRACE(p.finoA);
    scrivi(scritti + 1, p.finoA);
    scritti = p.finoA;
    EXPECT_TRUE(video->In_Corsa());
    EXPECT_EQ(video->Numero_Pagine(), p.pagine);
    EXPECT_EQ(video->Pagina_Video.caption(), QStringLiteral("Pagina 1 di %1").arg(p.pagine));
    EXPECT_EQ(video->CmdSuccessiva.enabled(), p.successiva);
    EXPECT_EQ(video->CmdUltima.enabled(), p.successiva);
    EXPECT_FALSE(video->CmdStampaPagina.enabled());
    EXPECT_FALSE(video->CmdStampaTutto.enabled());
  }
  // Navigation follows the run; printing waits for its end.
  EXPECT_TRUE(video->CmdSuccessiva.click());
  EXPECT_EQ(video->Testo_Video.text(), righe.mid(66, 66).join(QStringLiteral("\r\n")));
  EXPECT_FALSE(video->CmdStampaPagina.click());

  // A wider line widens every record written before it, on the page shown as well.
  const QString larga = QStringLiteral("LARGA ") + QString(140, QLatin1Char('x')) + QStringLiteral("à");
  output::Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), larga);
  EXPECT_EQ(video->Righe_Pagina(2).first(), righe.at(66).leftJustified(147));
  EXPECT_TRUE(video->Testo_Video.text().startsWith(righe.at(66).leftJustified(147) + QStringLiteral("\r\n")));

  ASSERT_TRUE(output::Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|")));
  lavoro.reset();
  // The same window, now the whole file: read, removed, printable.
  ASSERT_EQ(unica(), video);
  EXPECT_FALSE(video->In_Corsa());
  EXPECT_FALSE(QFile::exists(fileVideo()));
  EXPECT_EQ(video->Numero_Pagine(), 3);
  EXPECT_EQ(video->Pagina_Corrente(), 2);
  EXPECT_EQ(video->Pagina_Video.caption(), "Pagina 2 di 3");
  EXPECT_TRUE(video->CmdStampaPagina.enabled());
  EXPECT_TRUE(video->CmdStampaTutto.enabled());
  QStringList attese;
  for (const QString& r : righe) attese << r.leftJustified(147);
  attese << larga;
  EXPECT_EQ(video->Righe_Pagina(1), attese.mid(0, 66));
  EXPECT_EQ(video->Righe_Pagina(2), attese.mid(66, 66));
  EXPECT_EQ(video->Righe_Pagina(3), attese.mid(132));
}

// How a run ends that stops midway, its preview open: as if no preview had come before the end.
TEST_F(AnteprimaInCorsaTest, UnaCorsaFermataAMetaNonLasciaLaSuaAnteprima) {
  struct Caso {
    const char* nome;
    bool chiusuraDopo;  // the window closes the device after its work has ended
  };
  for (const Caso& c : {Caso{"senza chiusura", false}, Caso{"chiusura dopo il lavoro", true}}) {
    SCOPED_TRACE(c.nome);
    {
      const platform::WorkScope lavoro(host(), QStringLiteral("Stampa"));
      avvia();
      scrivi(1, 80);
      ASSERT_NE(unica(), nullptr);
      // ... an error here: the window has shown it and leaves its work.
    }
    EXPECT_TRUE(anteprime().empty());
    if (c.chiusuraDopo) {
      // A close that comes all the same shows the file, as every preview at the close.
      ASSERT_TRUE(output::Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|")));
      FrmVideo* video = unica();
      ASSERT_NE(video, nullptr);
      EXPECT_FALSE(video->In_Corsa());
      EXPECT_EQ(video->Numero_Pagine(), 2);
      EXPECT_EQ(video->Righe_Pagina(2), provavideo::records(80).mid(66));
      EXPECT_TRUE(video->CmdStampaTutto.enabled());
      EXPECT_TRUE(video->CmdExit.click());
    } else {
      // The next run starts over; the file of the stopped one is no longer used.
      avvia();
      scrivi(1, 3);
      ASSERT_TRUE(output::Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|")));
      FrmVideo* video = unica();
      ASSERT_NE(video, nullptr);
      EXPECT_EQ(video->Righe_Pagina(1), provavideo::records(3));
      EXPECT_TRUE(video->CmdExit.click());
    }
    EXPECT_FALSE(QFile::exists(fileVideo()));
    EXPECT_TRUE(host().openForms().empty());
  }
}

TEST_F(AnteprimaInCorsaTest, FuoriDalLavoroOInUnaCorsaBreveVieneAllaChiusura) {
  struct Caso {
    const char* nome;
    bool lavoro;
    int records;
  };
  for (const Caso& c : {Caso{"fuori dal lavoro", false, 140}, Caso{"meno di un foglio", true, 65}}) {
    SCOPED_TRACE(c.nome);
    const auto corsa = [&] {
      avvia();
      scrivi(1, c.records);
      EXPECT_TRUE(anteprime().empty());
      ASSERT_TRUE(output::Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|")));
    };
    if (c.lavoro) {
      const platform::WorkScope lavoro(host(), QStringLiteral("Stampa"));
      corsa();
    } else {
      corsa();
    }
    FrmVideo* video = unica();
    ASSERT_NE(video, nullptr);
    EXPECT_FALSE(video->In_Corsa());
    EXPECT_EQ(video->Righe_Pagina(1), provavideo::records(c.records).mid(0, 66));
    EXPECT_TRUE(video->CmdStampaPagina.enabled());
    EXPECT_FALSE(QFile::exists(fileVideo()));
    EXPECT_TRUE(video->CmdExit.click());
  }
}

TEST_F(AnteprimaInCorsaTest, LAnteprimaDiPrimaRestaAccantoAQuellaCheCresce) {
  {
    const platform::WorkScope lavoro(host(), QStringLiteral("Stampa"));
    avvia();
    scrivi(1, 70);
    ASSERT_TRUE(output::Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|")));
  }
  ASSERT_EQ(anteprime().size(), 1u);
  FrmVideo* prima = anteprime().front();
  {
    const platform::WorkScope lavoro(host(), QStringLiteral("Stampa"));
    avvia();
    scrivi(1, 66);
    ASSERT_EQ(anteprime().size(), 2u);
    EXPECT_FALSE(prima->In_Corsa());
    EXPECT_TRUE(anteprime().back()->In_Corsa());
    ASSERT_TRUE(output::Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|")));
  }
  ASSERT_EQ(anteprime().size(), 2u);
  EXPECT_EQ(prima->Numero_Pagine(), 2);
  EXPECT_EQ(prima->Righe_Pagina(2), provavideo::records(70).mid(66));
  EXPECT_EQ(anteprime().back()->Numero_Pagine(), 1);
  EXPECT_EQ(anteprime().back()->Righe_Pagina(1), provavideo::records(66));
}

// A preview the program closes while its run goes on: the run ends well and its file is shown at
// the close, as every preview.
TEST_F(AnteprimaInCorsaTest, UnaAnteprimaChiusaDuranteLaCorsaNonFermaLaCorsa) {
  const platform::WorkScope lavoro(host(), QStringLiteral("Stampa"));
  avvia();
  scrivi(1, 70);
  FrmVideo* video = unica();
  ASSERT_NE(video, nullptr);
  EXPECT_TRUE(video->CmdExit.click());
  EXPECT_TRUE(anteprime().empty());
  scrivi(71, 140);
  ASSERT_TRUE(output::Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|")));
  video = unica();
  ASSERT_NE(video, nullptr);
  EXPECT_FALSE(video->In_Corsa());
  EXPECT_EQ(video->Numero_Pagine(), 3);
  EXPECT_FALSE(QFile::exists(fileVideo()));
}

// The file cannot be read back at the close: the error is shown and nothing of the run stays on
// screen, as when a preview cannot open at the close; the close reports the failure.
// At the close the window shows the file as read, whatever it kept while the run went on: a file
// grown or cut since its records came gives its own.
TEST_F(AnteprimaInCorsaTest, AllaChiusuraMostraIlFileComeLoRilegge) {
  struct Caso {
    const char* nome;
    int records;  // in the file at the close, of the 70 written and kept
  };
  for (const Caso& c : {Caso{"tagliato", 40}, Caso{"cresciuto", 140}, Caso{"uguale", 70}}) {
    SCOPED_TRACE(c.nome);
    std::optional<platform::WorkScope> lavoro(std::in_place, host(), QStringLiteral("Stampa"));
    avvia();
    scrivi(1, 70);
    FrmVideo* video = unica();
    ASSERT_NE(video, nullptr);
    // The file changes behind the device after its last record has gone in.
    output::Scrive_Video_In_Attesa(ambiente());
    const QStringList righe = provavideo::records(c.records);
    provavideo::scrivi(fileVideo(), righe);
    ASSERT_TRUE(output::Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|")));
    lavoro.reset();
    ASSERT_EQ(unica(), video);
    EXPECT_FALSE(video->In_Corsa());
    EXPECT_FALSE(QFile::exists(fileVideo()));
    QStringList mostrate;
    for (int p = 1; p <= video->Numero_Pagine(); ++p) mostrate << video->Righe_Pagina(p);
    EXPECT_EQ(mostrate, righe);
    host().closeForm(*video);
  }
}

TEST_F(AnteprimaInCorsaTest, SeIlFileNonSiRileggeAllaChiusuraLErroreEMostratoELAnteprimaTolta) {
  const platform::WorkScope lavoro(host(), QStringLiteral("Stampa"));
  avvia();
  scrivi(1, 70);
  ASSERT_NE(unica(), nullptr);
  ASSERT_TRUE(QFile::remove(fileVideo()));
  host().answerMessage(platform::mb::Ok, QStringLiteral("Chiudi_Disp_Stampa"));
  EXPECT_FALSE(output::Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|")));
  EXPECT_TRUE(anteprime().empty());
}

}  // namespace
