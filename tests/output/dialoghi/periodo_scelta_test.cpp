#include "output/periodo_scelta.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

namespace {

using platform::mb::Ok;

// A dialog with nothing but a period and a field to leave it for.
class DialogoPeriodo : public platform::Form {
 public:
  DialogoPeriodo(platform::Ambiente& ambiente, output::Periodo_Scelta::Opzioni opzioni)
      : Form(ambiente.host(), QStringLiteral("Periodo"), QStringLiteral("Periodo di prova")),
        periodo(ambiente, *this, Da_Data, A_Data, std::move(opzioni)) {
    periodo.Collega();
  }

  platform::DateBox& Da_Data = add<platform::DateBox>({.name = QStringLiteral("Da_Data")});
  platform::DateBox& A_Data = add<platform::DateBox>({.name = QStringLiteral("A_Data")});
  platform::TextBox& Altro = add<platform::TextBox>({.name = QStringLiteral("Altro")});
  output::Periodo_Scelta periodo;
};

class PeriodoSceltaTest : public support::TestConAmbiente {};

// The start box left with what a saved selection showed in it: the bound it gives, and whether
// it was refused.
TEST_F(PeriodoSceltaTest, LimiteDaUnaSelezioneSalvata) {
  struct Caso {
    const char* nome;
    bool rifiuta;
    bool vuota;
    const char* selezione;
    const char* limite;
    bool rifiutata;
  };
  const Caso casi[] = {
      {"data", true, true, "2024022900000000", "20240229", false},
      {"nessuna data", false, false, "0000000000000000", "00000000", false},
      {"nessuna data, limite vuoto", true, true, "0000000000000000", "", false},
      {"impossibile, senza opzione", false, false, "2024023100000000", "20240231", false},
      {"impossibile", true, false, "2024023100000000", "", true},
      {"impossibile, limite vuoto", true, true, "2024139900000000", "", true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    DialogoPeriodo d(ambiente(), {.messaggioOrdine = QStringLiteral("Ordine"),
                                  .rifiutaDataImpossibile = c.rifiuta,
                                  .nessunaDataVuota = c.vuota});
    d.periodo.Svuota();
    d.periodo.Mostra(QString::fromLatin1(c.selezione));
    ASSERT_TRUE(d.Da_Data.focus());
    const std::size_t prima = host().messages().size();
    if (c.rifiutata) host().answerMessage(Ok, platform::DateBox::kInvalidMessage);
    d.Altro.focus();
    EXPECT_EQ(d.periodo.Data_Iniziale, QString::fromLatin1(c.limite));
    EXPECT_EQ(d.focused(), c.rifiutata ? static_cast<platform::Control*>(&d.Da_Data) : &d.Altro);
    ASSERT_EQ(host().messages().size(), prima + (c.rifiutata ? 1 : 0));
    if (c.rifiutata) {
      EXPECT_EQ(host().messages().back().style, platform::mb::Exclamation);
      EXPECT_EQ(host().messages().back().title, d.caption());
    }
  }
}

// A typed impossible date never reaches the period: the box keeps the focus and the bound what
// it had; a typed date with blanks is written out in full.
TEST_F(PeriodoSceltaTest, DataDigitata) {
  DialogoPeriodo d(ambiente(), {.messaggioOrdine = QStringLiteral("Ordine"), .nessunaDataVuota = true});
  d.periodo.Svuota();
  ASSERT_TRUE(d.A_Data.focus());
  ASSERT_TRUE(d.A_Data.type(QStringLiteral("31022024")));
  host().answerMessage(Ok, platform::DateBox::kInvalidMessage);
  EXPECT_FALSE(d.Altro.focus());
  EXPECT_TRUE(d.periodo.Data_Finale.isEmpty());
  EXPECT_TRUE(d.A_Data.type(QStringLiteral("1/3/24")));
  EXPECT_TRUE(d.Altro.focus());
  EXPECT_EQ(d.A_Data.text(), QStringLiteral("01/03/2024"));
  EXPECT_EQ(d.periodo.Data_Finale, QStringLiteral("20240301"));
  EXPECT_EQ(d.periodo.Testo(), QStringLiteral("0000000020240301"));
}

}  // namespace
