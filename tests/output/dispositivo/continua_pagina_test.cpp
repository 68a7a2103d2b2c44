// A run that asks for it goes on to a new sheet when its next line would pass the printable height;
// every other run keeps its lines where it put them.

#include "fixture.h"
#include "output/stampante.h"

#include <gtest/gtest.h>

namespace {

using namespace output;
using support::RecordingPrinter;

class ContinuaPagina : public prova::TestDispositivo {
 protected:
  RecordingPrinter& stampante() { return host().recordingPrinter(); }
  void apri(bool continua) {
    platform::ini::writeString(iniLocale(), QStringLiteral("STAMPANTE"), QStringLiteral("Printer"),
                               QStringLiteral("Segreteria,CUPS,Segreteria"));
    QString descrizione;
    Imposta_Stampante(ambiente(), descrizione);
    stato().Tipo_Dispositivo = Dispositivo_Stampante;
    int risposta = 0;
    ASSERT_EQ(Init_Dispositivo(ambiente(), 60, risposta,
                               {.Nome_File_Proposto = {},
                                .Titolo = QStringLiteral("Stampa di prova"),
                                .Continua_Su_Nuova_Pagina = continua}),
              0);
  }
  void scrivi(int da, int a) {
    for (int i = da; i <= a; ++i)
      Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), QStringLiteral("riga %1").arg(i));
  }
  // The texts and their heights in lines, page by page.
  QList<QStringList> pagine() {
    QList<QStringList> r;
    for (const auto& pagina : host().recordingPrinter().documents().last().pages) {
      QStringList righe;
      for (const auto& t : pagina) righe << QStringLiteral("%1:%2").arg(t.y * 6, 0, 'f', 0).arg(t.text);
      r << righe;
    }
    return r;
  }
  static QStringList attese(int daRiga, int da, int a) {
    QStringList r;
    for (int i = da; i <= a; ++i) r << QStringLiteral("%1:riga %2").arg(daRiga + i - da).arg(i);
    return r;
  }
};

TEST_F(ContinuaPagina, LaRigaCheNonEntraVaSulFoglioDopo) {
  apri(true);
  // A4 upright with 8 mm above and below holds 66 lines.
  EXPECT_EQ(Righe_Stampabili(stampante()), 66);
  scrivi(1, 70);
  // The report starts its own page: it is not doubled by the one the device began.
  Nuova_Pagina_Dispositivo(ambiente());
  scrivi(71, 72);
  Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|"));
  const QList<QStringList> p = pagine();
  ASSERT_EQ(p.size(), 3);
  EXPECT_EQ(p[0], attese(0, 1, 66));
  EXPECT_EQ(p[1], attese(0, 67, 70));
  EXPECT_EQ(p[2], attese(0, 71, 72));
}

TEST_F(ContinuaPagina, UnaPaginaGiustaNonLasciaFogliVuoti) {
  apri(true);
  scrivi(1, 66);
  Nuova_Pagina_Dispositivo(ambiente());
  scrivi(67, 67);
  Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|"));
  const QList<QStringList> p = pagine();
  ASSERT_EQ(p.size(), 2);
  EXPECT_EQ(p[0], attese(0, 1, 66));
  EXPECT_EQ(p[1], attese(0, 67, 67));
}

TEST_F(ContinuaPagina, InOrizzontaleIlFoglioTieneMenoRighe) {
  apri(true);
  stampante().setOrientation(platform::Orientation::Landscape);
  const int righe = Righe_Stampabili(stampante());
  EXPECT_EQ(righe, 45);
  scrivi(1, righe + 1);
  Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|"));
  const QList<QStringList> p = pagine();
  ASSERT_EQ(p.size(), 2);
  EXPECT_EQ(p[1], attese(0, righe + 1, righe + 1));
}

TEST_F(ContinuaPagina, SenzaLaRichiestaLeRigheRestanoDoveLeHaMesseIlReport) {
  apri(false);
  scrivi(1, 70);
  Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|"));
  const QList<QStringList> p = pagine();
  ASSERT_EQ(p.size(), 1);
  EXPECT_EQ(p[0], attese(0, 1, 70));
  // The request lasts one run.
  EXPECT_FALSE(stato().Finestra.Continua_Su_Nuova_Pagina);
}

}  // namespace
