/*
 * Opens the print window and clicks the buttons that lead to the selection dialogs, then checks
 * what the window shows afterwards. Each test registers with host().onModal what the person does,
 * and the click on the button runs it while the dialog is up, so the registration has to come
 * before the click. A confirmed selection dialog leaves its choices in Selezioni_Stampa as a text
 * of fixed positions, and the window sums that text up as "N" or "S" in the Vis_Filtri of the same
 * index.
 */
#include "prova_dialoghi.h"

#include "prints/students/scelta_varie.h"
#include "prints/students/sel_anagrafica.h"
#include "prints/students/sel_curriculum.h"
#include "prints/students/sel_varie.h"

namespace prova_alunni {

using prints::students::Sel_Anag;
using prints::students::Sel_Curr;
using prints::students::Sel_Vari;
using prints::students::Varie;

// The window's selection buttons and its miscellaneous fields button, on the real dialogs.
class PulsantiSelezioni : public ProvaDialoghi {
 protected:
  // Takes the base fixture's substitutes and replaces their Varie entry with the real
  // Mostra_Varie, so that a click on Altri_Dati4 opens the true dialog. The entry has to be set
  // before apri, which receives the extensions.
  QVALSTAL& apriFinestra() {
    Estensioni_QVALSTAL e = sostituti();
    e.Varie = prints::students::Mostra_Varie;
    return apri(QStringLiteral("E"), e);
  }
};

TEST_F(PulsantiSelezioni, AnagraficoConfermatoSenzaScelteRisultaAttivo) {
  QVALSTAL& f = apriFinestra();
  EXPECT_EQ(f.Vis_Filtri(0).caption(), QStringLiteral("N"));
  // Counted once the window is open, so that the growth seen inside the dialog comes from the
  // dialog's own loading.
  const std::size_t lavori = host().work().size();
  host().onModal<Sel_Anag>(QStringLiteral("Sel_Anag"), [this, lavori](Sel_Anag& d) {
    // The lists were read under the hourglass, which is gone once the dialog has loaded.
    EXPECT_GT(host().work().size(), lavori);
    EXPECT_EQ(host().workDepth(), 0);
    EXPECT_TRUE(d.CmdOK.click());
  });
  ASSERT_TRUE(f.Altre_Sel1.click());
  // Its nothing-chosen text ends in "*".
  EXPECT_EQ(f.Arrays.Selezioni_Stampa[0], prints::students::Selezione_Anagrafica_Vuota());
  EXPECT_EQ(f.Vis_Filtri(0).caption(), QStringLiteral("S"));
}

TEST_F(PulsantiSelezioni, CurricoloAttivoAbilitaLaSostituzione) {
  QVALSTAL& f = apriFinestra();
  EXPECT_FALSE(f.Sost_Campi.enabled());
  host().onModal<Sel_Curr>(QStringLiteral("Sel_Curr"), [&f](Sel_Curr& d) {
    // The window's time fractions, after an empty item.
    EXPECT_EQ(d.Lista_Fraz_Temp.listCount(), f.Lista_Fraz_Temp.listCount() + 1);
    EXPECT_EQ(d.Lista_Fraz_Temp.list(1), f.Lista_Fraz_Temp.list(0));
    // Item 0 is the empty one, so index 2 is the entry "2", which becomes the first character of
    // the text.
    ASSERT_TRUE(d.N_Volta_Sel.choose(2));
    EXPECT_TRUE(d.CmdOk.click());
  });
  ASSERT_TRUE(f.Altre_sel2.click());
  EXPECT_EQ(f.Arrays.Selezioni_Stampa[1].left(1), QStringLiteral("2"));
  EXPECT_EQ(f.Vis_Filtri(1).caption(), QStringLiteral("S"));
  EXPECT_TRUE(f.Sost_Campi.enabled());

  // Confirmed again with nothing chosen: "N", and the replacement stays enabled.
  host().onModal<Sel_Curr>(QStringLiteral("Sel_Curr"), [](Sel_Curr& d) { EXPECT_TRUE(d.CmdOk.click()); });
  ASSERT_TRUE(f.Altre_sel2.click());
  EXPECT_EQ(f.Arrays.Selezioni_Stampa[1], prints::students::Selezione_Curricolo_Vuota());
  EXPECT_EQ(f.Vis_Filtri(1).caption(), QStringLiteral("N"));
  EXPECT_TRUE(f.Sost_Campi.enabled());
}

TEST_F(PulsantiSelezioni, VarieChiusoSenzaOkTieneLaSelezione) {
  QVALSTAL& f = apriFinestra();
  host().onModal<Sel_Vari>(QStringLiteral("Sel_Vari"), [](Sel_Vari& d) {
    ASSERT_TRUE(d.Serv_Mensa_Sel.tick());
    EXPECT_TRUE(d.CmdOk.click());
  });
  ASSERT_TRUE(f.Altre_Sel3.click());
  const QString scelta = f.Arrays.Selezioni_Stampa[2];
  // The tick of Serv_Mensa_Sel is the seventh of 40 positions: six zeros, the 1, then 33 zeros.
  EXPECT_EQ(scelta, QStringLiteral("0000001") + QString(33, QLatin1Char('0')));
  EXPECT_EQ(f.Vis_Filtri(2).caption(), QStringLiteral("S"));
  host().onModal<Sel_Vari>(QStringLiteral("Sel_Vari"), [](Sel_Vari& d) {
    // The dialog opens blank even though the window still holds the earlier choice, so leaving by
    // the close box must not write this blank state back.
    EXPECT_FALSE(d.Serv_Mensa_Sel.isTicked());
    EXPECT_TRUE(d.clickCloseBox());
  });
  ASSERT_TRUE(f.Altre_Sel3.click());
  EXPECT_EQ(f.Arrays.Selezioni_Stampa[2], scelta);
  EXPECT_EQ(f.Vis_Filtri(2).caption(), QStringLiteral("S"));
  // Enter confirms as OK does, and confirming the blank dialog replaces the earlier choice with an
  // empty one.
  host().onModal<Sel_Vari>(QStringLiteral("Sel_Vari"), [](Sel_Vari& d) { EXPECT_TRUE(d.pressEnter()); });
  ASSERT_TRUE(f.Altre_Sel3.click());
  EXPECT_EQ(f.Vis_Filtri(2).caption(), QStringLiteral("N"));
  EXPECT_EQ(f.Vis_Filtri(0).caption(), QStringLiteral("N"));
}

TEST_F(PulsantiSelezioni, CampiVarieDiconoSeLAreaHaCampi) {
  QVALSTAL& f = apriFinestra();
  host().onModal<Varie>(QStringLiteral("Varie"), [](Varie& d) {
    ASSERT_TRUE(d.VarieInSt(5).tick());
    ASSERT_TRUE(d.VarieInSt(2).tick());
    EXPECT_TRUE(d.CmdOk.click());
  });
  ASSERT_TRUE(f.Altri_Dati4.click());
  // Each field is a two-digit code and the codes follow the order of the ticks: 5 and then 2 give
  // "0502".
  EXPECT_EQ(f.Arrays.Campi_Selezionati[4], QStringLiteral("0502"));
  EXPECT_EQ(f.Vis_Sel(3).text(), QStringLiteral("Si"));

  // Reopened, it shows the confirmed fields; emptied and confirmed, the area reads "No".
  host().onModal<Varie>(QStringLiteral("Varie"), [](Varie& d) {
    EXPECT_TRUE(d.VarieInSt(5).isTicked());
    EXPECT_TRUE(d.VarieInSt(2).isTicked());
    ASSERT_TRUE(d.CmdExit.click());
    EXPECT_TRUE(d.CmdOk.click());
  });
  ASSERT_TRUE(f.Altri_Dati4.click());
  EXPECT_TRUE(f.Arrays.Campi_Selezionati[4].isEmpty());
  EXPECT_EQ(f.Vis_Sel(3).text(), QStringLiteral("No"));
}

// One row of the indicator table. `dialogo` picks the dialog's name, the button and the Vis_Filtri
// together, so the three must stay in the same order. `persona` takes the base Form so that one
// table can serve different dialog classes.
struct CasoIndicatore {
  const char* caso;
  int dialogo;  // 0 personal data, 1 curriculum, 2 miscellaneous
  std::function<void(platform::Form&)> persona;
  const char* indicatore;
  bool sostituzione;  // whether the replacement box is enabled afterwards
};

// The indicator stays "N" while the text holds nothing but zeros and blanks, and one other
// character at any tested place turns it to "S".
TEST_F(PulsantiSelezioni, UnSoloCarattereAttivoInQualunquePosto) {
  // Only one field chosen, far from the start of its text; then nothing chosen.
  const CasoIndicatore casi[] = {
      {"frazione temporale, in fondo", 1,
       [](platform::Form& d) {
         // The cast is to a reference, so a dialog of another class would throw std::bad_cast
         // instead of going on with the wrong controls.
         ASSERT_TRUE(dynamic_cast<Sel_Curr&>(d).Lista_Fraz_Temp.choose(1));
         EXPECT_TRUE(dynamic_cast<Sel_Curr&>(d).CmdOk.click());
       },
       "S", true},
      {"gruppo, fra gli spazi", 1,
       [](platform::Form& d) {
         auto& c = dynamic_cast<Sel_Curr&>(d);
         ASSERT_TRUE(c.Gruppo.focus());
         ASSERT_TRUE(c.Gruppo.type(QStringLiteral("G")));
         EXPECT_TRUE(c.CmdOk.click());
       },
       "S", true},
      {"curricolo senza scelte", 1, [](platform::Form& d) { EXPECT_TRUE(d.pressEnter()); }, "N", false},
      {"causa digitata senza sceglierla", 2,
       [](platform::Form& d) {
         auto& v = dynamic_cast<Sel_Vari&>(d);
         ASSERT_TRUE(v.Causa_Cess_Sel.focus());
         // Text typed into this list counts as a choice although no item is selected.
         ASSERT_TRUE(v.Causa_Cess_Sel.edit(QStringLiteral("Altro")));
         EXPECT_TRUE(v.CmdOk.click());
       },
       "S", false},
      {"varie senza scelte", 2, [](platform::Form& d) { EXPECT_TRUE(d.pressEnter()); }, "N", false},
  };
  const char* const nomi[] = {"Sel_Anag", "Sel_Curr", "Sel_Vari"};
  for (const CasoIndicatore& caso : casi) {
    SCOPED_TRACE(caso.caso);
    // A new window for each row: the replacement box, once enabled, stays so, and would spoil the
    // rows that expect it disabled.
    QVALSTAL& f = apriFinestra();
    platform::Button* pulsanti[] = {&f.Altre_Sel1, &f.Altre_sel2, &f.Altre_Sel3};
    const std::size_t lavori = host().work().size();
    host().onModal(QString::fromLatin1(nomi[caso.dialogo]), [&](platform::Form& d) {
      // Shown under the hourglass, gone once the dialog has loaded.
      EXPECT_GT(host().work().size(), lavori);
      EXPECT_EQ(host().workDepth(), 0);
      caso.persona(d);
    });
    ASSERT_TRUE(pulsanti[caso.dialogo]->click());
    EXPECT_EQ(f.Vis_Filtri(caso.dialogo).caption(), QString::fromLatin1(caso.indicatore));
    EXPECT_EQ(f.Sost_Campi.enabled(), caso.sostituzione);
    f.unload();
  }
}

}  // namespace prova_alunni
