// The listing's line printer on a device that no run has opened: it returns, writing nothing, or
// with each line's error told as the device gives it.

#include "prova_elenco.h"

#include "platform/forms/host.h"
#include "support/entro_tempo.h"

namespace {

using prova_elenco::TestElenco;

struct CasoSenzaDispositivo {
  const char* nome;
  int tipo;
  int righe;
  // The messages shown ("52-", a file not open, for each line written) and the pages started.
  int messaggi;
  int pagine;
};

class SenzaDispositivo : public TestElenco, public ::testing::WithParamInterface<CasoSenzaDispositivo> {};

TEST_P(SenzaDispositivo, LaStampaDelleRigheFinisce) {
  const CasoSenzaDispositivo& c = GetParam();
  dispositivo().Tipo_Dispositivo = c.tipo;
  returns::PreparaIntestazione(ambiente(), scelte, stato);
  for (int i = 0; i < c.messaggi; ++i) host().answerMessage(platform::mb::Ok, QStringLiteral("52-"));
  support::Entro(
      std::chrono::seconds(10),
      [&] {
        for (int n = 1; n <= c.righe; ++n) {
          QString riga = QStringLiteral("|%1|").arg(n);
          returns::Stampa_Riga(ambiente(), scelte, stato, riga);
        }
      },
      c.nome);
  EXPECT_EQ(int(host().messages().size()), c.messaggi);
  for (const auto& m : host().messages())
    EXPECT_TRUE(m.text.contains(QStringLiteral("Sub Output_Riga"))) << m.text.toStdString();
  EXPECT_EQ(stato.npag, c.pagine);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, SenzaDispositivo,
    ::testing::Values(
        // No device chosen: the pages run as on the preview (55 lines each), and nothing goes out.
        CasoSenzaDispositivo{"nessuno", 0, 120, 0, 3},
        // The file device never opened: the column titles and each line are told, the run goes on.
        CasoSenzaDispositivo{"file_chiuso", output::Dispositivo_File, 3, 4, 0}),
    [](const auto& caso) { return std::string(caso.param.nome); });

}  // namespace
