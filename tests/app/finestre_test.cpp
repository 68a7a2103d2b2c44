#include "app/feature_forms.h"
#include "attendance/credits/qvorgecd.h"
#include "output/stampante.h"
#include "payroll/liquidations/qvstexli.h"
#include "platform/ini/ini.h"
#include "prints/budget/qvbistma.h"
#include "prints/payroll/qvststst.h"
#include "prints/staff/qvdistdi.h"
#include "returns/accessori/qvst_dma.h"
#include "returns/m770/qvstm770.h"
#include "returns/monthly/qvstdm10.h"
#include "returns/par_dm10.h"
#include "returns/parametri_anno.h"
#include "shell/globali.h"
#include "shell/login.h"
#include "shell/menu.h"
#include "support/ambiente_prova.h"

#include <QDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The windows of the suite as the main menu opens them, on the demo database.
class FinestreDalMenu : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    app::registerFeatureForms(menu);
    // The printer and the preview folder in the settings, so that no window asks for them.
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
    const QString temp = prova.cartella() + QStringLiteral("/temp");
    QDir().mkpath(temp);
    platform::ini::writeString(shell::File_Ini_Condiviso(ambiente()), QStringLiteral("AMBIENTE"),
                               QStringLiteral("PATH_FILE_TEMP"), temp);
    shell::Globali& g = shell::globali(ambiente());
    g.Stato_Login = 1;
    g.Utente = shell::Utente_Amministratore;
    g.Diritti_Utente = shell::Diritti_Completi();
  }

  const shell::Voce_Menu& voce(const QString& caption) {
    for (const shell::Voce_Menu& v : shell::Tabella_Menu())
      if (v.caption == caption) return v;
    throw std::runtime_error("voce assente");
  }

  shell::Menu_Principale menu{ambiente()};
};

TEST_F(FinestreDalMenu, UnaFinestraCheNonSiCaricaNonSiApreELAltraContinuaIlSuoLavoro) {
  menu.Esegui(voce(QStringLiteral("&Stampe Parametriche da Personale")));
  ASSERT_EQ(host().openForms().size(), 1u);
  auto* personale = dynamic_cast<prints::staff::QVDISTDI*>(host().openForms().front());
  ASSERT_NE(personale, nullptr);
  personale->Intesta_Stampa.edit(QStringLiteral("Elenco in corso"));
  shell::Globali& g = shell::globali(ambiente());
  const shell::Globali prima = g;

  // The work-area settings are gone when the student window loads.
  const QString mancante = prova.cartella() + QStringLiteral("/voved_mancante");
  platform::ini::writeString(prova.localIni(), QStringLiteral("AMBIENTE"), QStringLiteral("Path_Voved"),
                             mancante);
  host().answerMessage(platform::mb::Ok);
  menu.Esegui(voce(QStringLiteral("&Stampe Parametriche Area Alunni")));

  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages().front().text, QStringLiteral("L'area di lavoro <ALU> della procedura <") +
                                                mancante +
                                                QStringLiteral("> non è installata su questo Computer. "
                                                               "Impossibile Proseguire"));
  EXPECT_EQ(host().openForms(), std::vector<platform::Form*>{personale});
  EXPECT_EQ(personale->Intesta_Stampa.text(), QStringLiteral("Elenco in corso"));
  EXPECT_EQ(g.Cod_Area, prima.Cod_Area);
  EXPECT_EQ(g.Cod_Programma, prima.Cod_Programma);
  EXPECT_EQ(g.Scuola_Selezionata, prima.Scuola_Selezionata);
  EXPECT_EQ(g.Anno_Scol_Selezionato, prima.Anno_Scol_Selezionato);
  EXPECT_EQ(g.Modo_Esecuzione, prima.Modo_Esecuzione);
}

// The payroll window opens from its entry once: the entry brings the open one to the front.
TEST_F(FinestreDalMenu, LaStampaRetribuzioniSiApreUnaVoltaSola) {
  const shell::Voce_Menu& stipendi = voce(QStringLiteral("&Stampe Parametriche Area Retribuzioni"));
  EXPECT_TRUE(menu.Abilitata(stipendi));
  menu.Esegui(stipendi);
  ASSERT_EQ(host().openForms().size(), 1u);
  auto* finestra = dynamic_cast<prints::payroll::QVSTSTST*>(host().openForms().front());
  ASSERT_NE(finestra, nullptr);
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(shell::globali(ambiente()).Cod_Programma, QStringLiteral("401"));
  menu.Esegui(stipendi);
  EXPECT_EQ(host().openForms().size(), 1u);
}

// The monthly returns window opens from its entry once, on the parameters of the year selected in
// the host, with every job ready to run; without them it tells so and stays closed.
TEST_F(FinestreDalMenu, LeDenunceMensiliSiApronoUnaVoltaSola) {
  const shell::Voce_Menu& denunce =
      voce(QStringLiteral("&Generazione Denunce Mensili UniEmens INPS e DMA INPDAP"));
  EXPECT_TRUE(menu.Abilitata(denunce));
  // The year has no parameters: the dialog proposes the year before's; closed without "&Ok", the
  // window does not open.
  host().onModal<returns::ParDm10>(QStringLiteral("ParDm10"), [](returns::ParDm10& d) {
    EXPECT_EQ(d.caption(), QStringLiteral("PARAMETRI PER INVII TELEMATICI ANNO 2024"));
    EXPECT_EQ(d.Par_Gen(0).text(), QStringLiteral("0001"));
    EXPECT_TRUE(d.clickCloseBox());
  });
  host().answerMessage(platform::mb::Ok,
                       QStringLiteral("I parametri dell'anno 2024 non sono stati impostati"));
  menu.Esegui(denunce);
  EXPECT_TRUE(host().openForms().empty());

  platform::ini::writeString(shell::File_Ini_Condiviso(ambiente()), returns::Sezione_Dm10(2024),
                             returns::Chiave_Parametri,
                             QStringLiteral("0001      000123    0002      000456"));
  menu.Esegui(denunce);
  ASSERT_EQ(host().openForms().size(), 1u);
  auto* finestra = dynamic_cast<returns::monthly::QVSTDM10*>(host().openForms().front());
  ASSERT_NE(finestra, nullptr);
  EXPECT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(shell::globali(ambiente()).Cod_Programma, QStringLiteral("403"));
  // Every job has its run, the DMA jobs included.
  for (const int lavoro :
       {returns::monthly::Lavoro_UniEmens_Dma2, returns::monthly::Lavoro_DM10, returns::monthly::Lavoro_Emens,
        returns::monthly::Lavoro_Dma1, returns::monthly::Lavoro_UniEmens}) {
    ASSERT_TRUE(finestra->Tp_st(lavoro).click());
    EXPECT_TRUE(finestra->CmdOk.enabled()) << lavoro;
  }
  menu.Esegui(denunce);
  EXPECT_EQ(host().openForms().size(), 1u);
  ASSERT_TRUE(finestra->CmdExit.click());
  EXPECT_TRUE(host().openForms().empty());
}

// The accessory-pay return opens from its entry once the year has its parameters, and only once.
TEST_F(FinestreDalMenu, LaDmaDeiCompensiAccessoriSiApreUnaVoltaSola) {
  const shell::Voce_Menu& dma = voce(QStringLiteral("Generazione DMA &Compensi Accessori"));
  EXPECT_TRUE(menu.Abilitata(dma));
  platform::ini::writeString(shell::File_Ini_Condiviso(ambiente()), returns::Sezione_Dm10(2024),
                             returns::Chiave_Parametri,
                             QStringLiteral("0001      000123    0002      000456"));
  menu.Esegui(dma);
  ASSERT_EQ(host().openForms().size(), 1u);
  auto* finestra = dynamic_cast<returns::accessori::QVST_DMA*>(host().openForms().front());
  ASSERT_NE(finestra, nullptr);
  EXPECT_EQ(shell::globali(ambiente()).Cod_Programma, QStringLiteral("403"));
  EXPECT_TRUE(finestra->CmdOk.enabled());
  menu.Esegui(dma);
  EXPECT_EQ(host().openForms().size(), 1u);
  ASSERT_TRUE(finestra->CmdExit.click());
  EXPECT_TRUE(host().openForms().empty());
}

// The yearly withholding-tax return opens from its payroll entry once, with every job ready to run.
TEST_F(FinestreDalMenu, Il770SiApreUnaVoltaSolaConTuttiISuoiLavori) {
  const shell::Voce_Menu& m770 = voce(QStringLiteral("Gestione Modello &770 Semplificato"));
  EXPECT_TRUE(menu.Abilitata(m770));
  menu.Esegui(m770);
  ASSERT_EQ(host().openForms().size(), 1u);
  auto* finestra = dynamic_cast<returns::m770::QVSTM770*>(host().openForms().front());
  ASSERT_NE(finestra, nullptr);
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(finestra->caption(), QStringLiteral("Gestione Mod. 770 Semplificato Anno 2013"));
  for (const int lavoro : {returns::m770::Lavoro_Dipendenti, returns::m770::Lavoro_Autonomi,
                           returns::m770::Lavoro_File, returns::m770::Lavoro_Brogliaccio}) {
    ASSERT_TRUE(finestra->Tipo_Lav(lavoro).click());
    EXPECT_TRUE(finestra->CmdOk.enabled()) << lavoro;
  }
  menu.Esegui(m770);
  EXPECT_EQ(host().openForms().size(), 1u);
  ASSERT_TRUE(finestra->CmdExit.click());
  EXPECT_TRUE(host().openForms().empty());
}

// The budget window serves the control prints of the income and expense side and the two kinds
// of budget documents, each entry opening its own window in its own mode.
TEST_F(FinestreDalMenu, IlBilancioApreLeStampeDiEntrateEUsciteEIDocumenti) {
  struct Caso {
    const char* voce;
    const char* modo;  // nullptr: the entry stays disabled
    const char* titolo;
  };
  const Caso casi[] = {
      {"Stampe Parametriche da &Entrate di Bilancio", "E", "STAMPE DI CONTROLLO SU ENTRATE DI BILANCIO"},
      {"Stampe Parametriche da &Uscite di Bilancio", "U", "STAMPE DI CONTROLLO SU USCITE DI BILANCIO"},
      {"Stampa &Documenti da Bilancio", "D", "STAMPE PARAMETRICHE DA AREA NUOVO BILANCIO"},
      {"Stampa Distinte di &versamento e altri Documenti", "M", "STAMPE PARAMETRICHE DA MANDATI DI PAGAMENTO"},
  };
  // The document settings, so that the document windows do not ask for them.
  const QString condiviso = shell::File_Ini_Condiviso(ambiente());
  for (const char* chiave : {"Path_Img_Bil", "Path_File_Bil"}) {
    const QString cartella =
        prova.cartella() + QLatin1Char('/') + QString::fromLatin1(chiave) + QLatin1Char('/');
    QDir().mkpath(cartella);
    platform::ini::writeString(condiviso, QStringLiteral("AMBIENTE"), QString::fromLatin1(chiave), cartella);
  }
  platform::ini::writeString(prova.localIni(), QStringLiteral("AMBIENTE"), QStringLiteral("Editor_Rtf"),
                             QStringLiteral("lowriter"));
  std::size_t aperte = 0;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.voce);
    const shell::Voce_Menu& v = voce(QString::fromUtf8(c.voce));
    EXPECT_EQ(menu.Abilitata(v), c.modo != nullptr);
    if (c.modo == nullptr) continue;
    menu.Esegui(v);
    ASSERT_EQ(host().openForms().size(), ++aperte);
    auto* bilancio = dynamic_cast<prints::budget::QVBISTMA*>(host().openForms().back());
    ASSERT_NE(bilancio, nullptr);
    EXPECT_EQ(bilancio->Test_E_U, QString::fromLatin1(c.modo));
    EXPECT_EQ(bilancio->caption(), QString::fromUtf8(c.titolo));
  }
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
}

// The register of credits and debits opens from its entry once, whatever the number of clicks,
// and "&Fine Lavoro" closes it.
TEST_F(FinestreDalMenu, IlRegistroDeiCreditiSiApreDallaSuaVoceUnaVolta) {
  const shell::Voce_Menu& v = voce(QStringLiteral("Gestione &Permessi e Lavoro Straordinario"));
  EXPECT_TRUE(menu.Abilitata(v));
  menu.Esegui(v);
  menu.Esegui(v);
  ASSERT_EQ(host().openForms().size(), 1u);
  auto* registro = dynamic_cast<attendance::crediti::QVORGECD*>(host().openForms().front());
  ASSERT_NE(registro, nullptr);
  EXPECT_EQ(registro->caption(), QStringLiteral("GESTIONE DEBITI/CREDITI DI LAVORO"));
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
  ASSERT_TRUE(registro->CmdExit.click());
  EXPECT_TRUE(host().openForms().empty());
}

}  // namespace

namespace {

// The liquidation window opens from each of its three entries in the entry's own mode; an entry of a
// mode already open brings that window to the front.
TEST_F(FinestreDalMenu, LeLiquidazioniSiApronoNeiTreModi) {
  const std::pair<const char*, const char*> voci[] = {
      {"Stampa Prospetto Liquidazioni e &Ritenute (ex Espor Liquidazioni Sidi bilancio)",
       "STAMPA PROSPETTO LIQUIDAZIONI E RITENUTE"},
      {"&Esportazione Competenze Accessorie verso SPT (ex PRE1996)",
       "GENERAZIONE FILE COMPETENZE ACCESSORIE FUORI SISTEMA"},
      {"Stampa Modello M per C&onsuntivo", "STAMPA MODELLO M PER CONSUNTIVO"}};
  // This demo has no SIDI liquidation types: each load says so and takes the built-in ones.
  host().answerAnyMessage([](const support::ScriptedHost::Message&) { return platform::mb::Ok; });
  std::size_t aperte = 0;
  for (const auto& [testo, titolo] : voci) {
    const shell::Voce_Menu& v = voce(QString::fromUtf8(testo));
    EXPECT_TRUE(menu.Abilitata(v)) << testo;
    menu.Esegui(v);
    ++aperte;
    ASSERT_EQ(host().openForms().size(), aperte) << testo;
    auto* finestra = dynamic_cast<payroll::liquidations::QVSTEXLI*>(host().openForms().back());
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(finestra->caption(), QString::fromUtf8(titolo));
    menu.Esegui(v);
    EXPECT_EQ(host().openForms().size(), aperte) << testo;
  }
  for (const auto& m : host().messages())
    EXPECT_TRUE(m.text.contains(QStringLiteral("Leggi_Tb_Sti_Liq_Sidi")));
}

}  // namespace
