/*
 * Runs the two funding entries of the main menu and checks the mode and title of the window each
 * one opens. SetUp registers the forms on the fixture's menu and fills the shared session state,
 * both before an entry runs. The host's list of open windows then shows what each run did.
 */
#include "app/feature_forms.h"
#include "output/stampante.h"
#include "payroll/central/qvstficu.h"
#include "platform/ini/ini.h"
#include "shell/globali.h"
#include "shell/login.h"
#include "shell/menu.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using payroll::cedolino_unico::QVSTFICU;

// The funding ledger as its two menu entries open it.
class FondiDalMenu : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    app::registerFeatureForms(menu);
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
    shell::Globali& g = shell::globali(ambiente());
    g.Stato_Login = 1;
    g.Utente = shell::Utente_Amministratore;
    g.Diritti_Utente = shell::Diritti_Completi();
  }

  // The caption must match exactly, access-key "&" included; an absent one throws, so the test
  // fails there.
  const shell::Voce_Menu& voceFondi(const QString& caption) {
    for (const shell::Voce_Menu& v : shell::Tabella_Menu())
      if (v.caption == caption) return v;
    throw std::runtime_error("voce assente");
  }

  shell::Menu_Principale menu{ambiente()};
};

TEST_F(FondiDalMenu, OgniVoceApreLaSuaGestioneUnaVolta) {
  const struct {
    const char* voce;
    int area;
    QString titolo;
  } casi[] = {{"Gestione &Finanziamenti dei Compensi Accessori su Cedolino Unico", 0, QVSTFICU::Titolo_Accessori},
              {"Gestione Finanziamenti degli Sti&pendi su Cedolino Unico", 1, QVSTFICU::Titolo_Stipendi}};
  std::vector<platform::Form*> aperte;
  for (const auto& c : casi) {
    SCOPED_TRACE(c.voce);
    menu.Esegui(voceFondi(QString::fromUtf8(c.voce)));
    // Windows stay open between cases, so the count goes from 0 to 1, then from 1 to 2; stopping
    // here keeps back() off an empty list.
    ASSERT_EQ(host().openForms().size(), aperte.size() + 1);
    auto* fondi = dynamic_cast<QVSTFICU*>(host().openForms().back());
    ASSERT_NE(fondi, nullptr);
    EXPECT_EQ(fondi->Tp_Opz, c.area);
    EXPECT_EQ(fondi->caption(), c.titolo);
    // Recorded before the second run, so that the size compared below already counts this window.
    aperte.push_back(fondi);
    // The same entry again brings back the window already open.
    menu.Esegui(voceFondi(QString::fromUtf8(c.voce)));
    EXPECT_EQ(host().openForms().size(), aperte.size());
  }
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QStringLiteral(" / ")).toStdString();
}

}  // namespace
