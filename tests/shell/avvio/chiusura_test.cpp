/*
 * Checks how the program closes: the open forms are unloaded first and the database connection is
 * shut only after them. A form that refuses stops the closing and leaves the connection open for
 * further work, while a form that fails with an error is reported and the closing goes on.
 */
#include "platform/errors/errore.h"
#include "shell/avvio.h"
#include "support/ambiente_prova.h"
#include "support/sample_form.h"

#include <gtest/gtest.h>

namespace {

// A form whose unload fails.
class FormCheFallisce : public platform::Form {
 public:
  explicit FormCheFallisce(platform::Host& host)
      : Form(host, QStringLiteral("Fallisce"), QStringLiteral("F")) {}

 protected:
  // The code thrown here is the number 70 that the closing message must quote.
  void onUnload() override { throw platform::Errore(platform::codici::PermessoNegato); }
};

using ChiusuraTest = support::TestConAmbiente;

TEST_F(ChiusuraTest, ChiudeIFormApertiEPoiLaConnessione) {
  host().showForm(std::make_unique<support::SampleForm>(host()));
  host().showForm(std::make_unique<support::SampleForm>(host()));
  auto* primo = dynamic_cast<support::SampleForm*>(host().openForms().front());

  EXPECT_TRUE(shell::Chiudi_Form_Principale(ambiente()));
  EXPECT_TRUE(host().openForms().empty());
  EXPECT_EQ(primo->lastUnloadMode, platform::UnloadMode::MdiForm);
  EXPECT_FALSE(ambiente().connessione().isOpen());
}

TEST_F(ChiusuraTest, UnFormCheRifiutaTieneApertoIlProgramma) {
  auto form = std::make_unique<support::SampleForm>(host());
  // The refusal has to reach the caller as false, with the form still listed and the connection
  // usable.
  form->refuseClose = true;
  host().showForm(std::move(form));
  EXPECT_FALSE(shell::Chiudi_Form_Principale(ambiente()));
  EXPECT_EQ(host().openForms().size(), 1u);
  EXPECT_TRUE(ambiente().connessione().isOpen());
}

TEST_F(ChiusuraTest, UnErroreSiDiceELaChiusuraProsegue) {
  // The failing form is opened before the ordinary one, so a closing that stopped at the first
  // error would leave the second form open.
  host().showForm(std::make_unique<FormCheFallisce>(host()));
  host().showForm(std::make_unique<support::SampleForm>(host()));
  host().answerMessage(platform::mb::Ok);

  EXPECT_TRUE(shell::Chiudi_Form_Principale(ambiente()));
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages().front().text,
            QStringLiteral("Si è verificato l'errore 70 nella chiusura del Form principale"));
  // Plain OK style: the user is informed but gets no choice to stop the closing.
  EXPECT_EQ(host().messages().front().style, platform::mb::OkOnly);
  EXPECT_EQ(host().findOpenForm(QStringLiteral("QVPROVA")), nullptr);
  EXPECT_FALSE(ambiente().connessione().isOpen());
}

}  // namespace
