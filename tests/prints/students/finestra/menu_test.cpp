/*
 * Drives the student print entries of the main menu up to the open window: a test builds the menu,
 * registers a form for it, logs in through the shared globals, then finds entries by caption and
 * executes them. The first test uses the application's own registration and accepts the documents
 * extension being there or not. The second registers the window itself for modes "E" and "D" and
 * checks which form each entry opens.
 */
#include "../prova_alunni.h"

#include "app/feature_forms.h"
#include "prints/students/estensioni_alunni.h"
#include "shell/login.h"
#include "shell/menu.h"

namespace prova_alunni {

class MenuAlunni : public ProvaAlunni {
 protected:
  // The caption must match exactly, ampersand included: a renamed entry throws here and fails the
  // test.
  const shell::Voce_Menu& voce(const QString& caption) {
    for (const shell::Voce_Menu& v : shell::Tabella_Menu())
      if (v.caption == caption) return v;
    throw std::runtime_error("voce mancante");
  }

  void accedi() {
    shell::Globali& g = shell::globali(ambiente());
    g.Stato_Login = 1;
    g.Utente = QStringLiteral("SEGRETERIA");
    g.Diritti_Utente = shell::Diritti_Completi();
  }
};

TEST_F(MenuAlunni, IDocumentiScolasticiSiApronoSoloQuandoLaLoroEsecuzioneCE) {
  shell::Menu_Principale menu(ambiente());
  app::registerFeatureForms(menu);
  accedi();
  const shell::Voce_Menu& elenchi = voce(QStringLiteral("&Stampe Parametriche Area Alunni"));
  const shell::Voce_Menu& documenti = voce(QStringLiteral("Stampa &Documenti Scolastici"));
  // The default extensions decide whether documents can be printed, so the expected state follows
  // the hook instead of being fixed.
  const bool documentiPronti = bool(prints::students::Estensioni_Predefinite().Documento_Alunno);
  EXPECT_TRUE(menu.Abilitata(elenchi));
  EXPECT_EQ(menu.Abilitata(documenti), documentiPronti);

  menu.Esegui(elenchi);
  ASSERT_EQ(host().openForms().size(), 1u);
  EXPECT_EQ(dynamic_cast<QVALSTAL&>(*host().openForms().front()).Modo_Esecuzione, QStringLiteral("E"));
  if (!documentiPronti) {
    // A window that could not print its documents is not offered.
    menu.Esegui(documenti);
    EXPECT_EQ(host().openForms().size(), 1u);
  }
}

TEST_F(MenuAlunni, OgniVoceServitaApreLaFinestraNelSuoModo) {
  shell::Menu_Principale menu(ambiente());
  // One factory serves both modes, since the menu passes it the mode of the entry being executed.
  menu.Registra_Form(
      QStringLiteral("QVALSTAL"), {QStringLiteral("E"), QStringLiteral("D")},
      [](platform::Ambiente& a, const QString& modo) { return std::make_unique<QVALSTAL>(a, modo); });
  accedi();

  const shell::Voce_Menu& elenchi = voce(QStringLiteral("&Stampe Parametriche Area Alunni"));
  const shell::Voce_Menu& documenti = voce(QStringLiteral("Stampa &Documenti Scolastici"));
  EXPECT_TRUE(menu.Abilitata(elenchi));
  EXPECT_TRUE(menu.Abilitata(documenti));

  // The documents ask for their settings until they are complete.
  preparaDocumenti();
  platform::ini::writeString(prova.localIni(), QStringLiteral("AMBIENTE"), QStringLiteral("Editor_Rtf"),
                             QStringLiteral("editor"));
  menu.Esegui(elenchi);
  menu.Esegui(documenti);
  EXPECT_TRUE(host().messages().empty());
  // The forms are expected in the order of execution: first "E", then "D".
  const std::vector<platform::Form*> aperti = host().openForms();
  ASSERT_EQ(aperti.size(), 2u);
  auto* primo = dynamic_cast<QVALSTAL*>(aperti[0]);
  auto* secondo = dynamic_cast<QVALSTAL*>(aperti[1]);
  ASSERT_NE(primo, nullptr);
  ASSERT_NE(secondo, nullptr);
  EXPECT_EQ(primo->Modo_Esecuzione, QStringLiteral("E"));
  EXPECT_EQ(primo->caption(), QStringLiteral("STAMPE PARAMETRICHE ALUNNI-TUTORI-CURRICOLO-ISCRIZIONI"));
  EXPECT_EQ(secondo->Modo_Esecuzione, QStringLiteral("D"));
  EXPECT_EQ(secondo->caption(), QStringLiteral("STAMPE PARAMETRICHE DOCUMENTI SCOLASTICI"));

  // The entry of a window already open brings it to the front.
  menu.Esegui(elenchi);
  EXPECT_EQ(host().openForms().size(), 2u);
}

}  // namespace prova_alunni
