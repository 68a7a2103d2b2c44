// A run may turn the printer's document to landscape from its next page: the pages before stay as they
// were, the page length becomes the landscape one, and the printer gets its own orientation back at
// the close. The preview and a file are not touched.

#include "fixture.h"
#include "output/stampante.h"

#include <gtest/gtest.h>

namespace {

using namespace output;
using platform::Orientation;
using support::RecordingPrinter;

constexpr Orientation V = Orientation::Portrait;
constexpr Orientation O = Orientation::Landscape;

class GirataOrizzontale : public prova::TestDispositivo {
 protected:
  RecordingPrinter& stampante() { return host().recordingPrinter(); }
  void apriStampante() {
    impostaStampante(QStringLiteral("Segreteria,CUPS,Segreteria"));
    QString descrizione;
    Imposta_Stampante(ambiente(), descrizione);
    apri(Dispositivo_Stampante);
  }
  void apri(int tipo) {
    stato().Tipo_Dispositivo = tipo;
    int risposta = 0;
    ASSERT_EQ(Init_Dispositivo(ambiente(), 132, risposta, {QStringLiteral("Prova.txt"), QStringLiteral("Prova")}),
              0);
  }
  void scrivi(const QString& testo) { Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), testo); }
  void pagina() { Nuova_Pagina_Dispositivo(ambiente()); }
  void gira() { Gira_Orizzontale_Dispositivo(ambiente()); }
  // The first text of each page of the last document, and the orientation of each page.
  QStringList primeRighe() {
    QStringList r;
    for (const auto& p : host().recordingPrinter().documents().last().pages)
      r << (p.isEmpty() ? QString() : p.first().text);
    return r;
  }
  QList<Orientation> orientamenti() { return host().recordingPrinter().documents().last().pageOrientations; }
};

// Where the report asks for the turn against the pages it has written: the pages that follow it are
// landscape, the ones before keep the sheet they began on, and a page begun and still empty is turned.
struct CasoGirata {
  const char* nome;
  QList<char> passi;  // 'r' a line, 'p' a new page, 'g' the turn
  QStringList prime;
  QList<Orientation> attesi;
};

class GirataNelDocumento : public GirataOrizzontale, public ::testing::WithParamInterface<CasoGirata> {};

TEST_P(GirataNelDocumento, ThePagesAfterTheTurnAreLandscape) {
  const CasoGirata& c = GetParam();
  apriStampante();
  EXPECT_EQ(stato().Righe_Pagina, 66);
  int n = 0;
  for (char passo : c.passi) {
    if (passo == 'r') scrivi(QStringLiteral("riga %1").arg(++n));
    if (passo == 'p') pagina();
    if (passo == 'g') gira();
  }
  EXPECT_EQ(stato().Righe_Pagina, 48);
  ASSERT_TRUE(Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|")));
  EXPECT_EQ(primeRighe(), c.prime);
  EXPECT_EQ(orientamenti(), c.attesi);
  EXPECT_TRUE(stampante().documents().last().ended);
  // The printer is back to the orientation of its settings for the next report.
  EXPECT_EQ(stampante().orientation(), V);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, GirataNelDocumento,
    ::testing::Values(
        CasoGirata{"AfterANewPage", {'r', 'r', 'p', 'g', 'r', 'p', 'r'},
                   {"riga 1", "riga 3", "riga 4"}, {V, O, O}},
        CasoGirata{"BeforeTheNewPage", {'r', 'g', 'p', 'r', 'r'}, {"riga 1", "riga 2"}, {V, O}},
        CasoGirata{"TwiceTurnsOnce", {'r', 'p', 'g', 'r', 'p', 'g', 'r'}, {"riga 1", "riga 2", "riga 3"},
                   {V, O, O}},
        CasoGirata{"BeforeAnyLine", {'g', 'r', 'p', 'r'}, {"riga 1", "riga 2"}, {O, O}}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST_F(GirataOrizzontale, TheLandscapeLengthComesFromTheSettings) {
  apriStampante();
  stato().Lunghezza_Pagina_O = 52;
  scrivi(QStringLiteral("riga"));
  gira();
  EXPECT_EQ(stato().Righe_Pagina, 52);
  Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|"));
}

TEST_F(GirataOrizzontale, ALandscapeSettingStaysLandscapeAfterTheClose) {
  impostaStampante(QStringLiteral("Segreteria,CUPS,Segreteria"));
  QString descrizione;
  Imposta_Stampante(ambiente(), descrizione);
  stato().Orientamento = QStringLiteral("2");
  // The question about a 132-column line on a landscape sheet: keep it landscape.
  host().answerMessage(platform::mb::No, QStringLiteral("orientamento verticale"));
  apri(Dispositivo_Stampante);
  scrivi(QStringLiteral("riga 1"));
  pagina();
  gira();
  scrivi(QStringLiteral("riga 2"));
  Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|"));
  EXPECT_EQ(orientamenti(), (QList<Orientation>{O, O}));
  EXPECT_EQ(stampante().orientation(), O);
}

TEST_F(GirataOrizzontale, AJobEndedAfterTheTurnLeavesTheNextJobLandscape) {
  apriStampante();
  scrivi(QStringLiteral("riga 1"));
  pagina();
  gira();
  scrivi(QStringLiteral("riga 2"));
  ASSERT_TRUE(Fine_Lavoro_Dispositivo(ambiente()));
  EXPECT_EQ(orientamenti(), (QList<Orientation>{V, O}));
  scrivi(QStringLiteral("riga 3"));
  pagina();
  scrivi(QStringLiteral("riga 4"));
  Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|"));
  ASSERT_EQ(stampante().documents().size(), 2);
  EXPECT_EQ(stampante().documents().last().orientation, O);
  EXPECT_EQ(orientamenti(), (QList<Orientation>{O, O}));
  EXPECT_EQ(stampante().orientation(), V);
}

TEST_F(GirataOrizzontale, TheNextRunBeginsUpright) {
  apriStampante();
  scrivi(QStringLiteral("riga 1"));
  pagina();
  gira();
  // The run stops without closing: the next run's opening drops it and starts upright.
  apriStampante();
  EXPECT_EQ(stato().Righe_Pagina, 66);
  scrivi(QStringLiteral("riga 2"));
  pagina();
  scrivi(QStringLiteral("riga 3"));
  Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|"));
  EXPECT_EQ(orientamenti(), (QList<Orientation>{V, V}));
}

// The preview and a file are the same bytes with and without the turn, and their pages keep 66 lines.
class GirataSuVideoEFile : public GirataOrizzontale, public ::testing::WithParamInterface<int> {};

TEST_P(GirataSuVideoEFile, NothingChanges) {
  const int tipo = GetParam();
  impostaTemp(creaCartella(QStringLiteral("temp")));
  const QString file = prova.cartella() + QStringLiteral("/elenco.txt");
  QByteArray scritti[2];
  for (int girata = 0; girata < 2; ++girata) {
    if (tipo == Dispositivo_File) host().answerSaveFile(file);
    apri(tipo);
    for (int i = 1; i <= 70; ++i) {
      if (i == 40) {
        pagina();
        if (girata) gira();
        EXPECT_EQ(stato().Righe_Pagina, 66);
      }
      scrivi(QStringLiteral("riga %1").arg(i));
    }
    const QString percorso = stato().Nome_File_Stampa;
    if (tipo == Dispositivo_Video) {
      Scrive_Video_In_Attesa(ambiente());
      scritti[girata] = leggiFile(percorso);
    }
    Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|"));
    if (tipo == Dispositivo_File) scritti[girata] = leggiFile(percorso);
  }
  EXPECT_FALSE(scritti[0].isEmpty());
  EXPECT_EQ(scritti[1], scritti[0]);
  EXPECT_TRUE(stampante().documents().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Dispositivi, GirataSuVideoEFile, ::testing::Values(Dispositivo_Video, Dispositivo_File));

}  // namespace
