/*
 * Drives the dialog of miscellaneous and additional fields directly, without the print window. The
 * dialog works on two lists of two-digit codes in the fixture's Array_Stampa: ticks and focus
 * change the working list, and OK copies it to the confirmed one. A test fills the labels and the
 * two lists first, then calls apriDialogo, and reads the confirmed list once the dialog has
 * closed.
 */
#include "prova_dialoghi.h"

#include "prints/students/scelta_varie.h"

namespace prova_alunni {

using prints::students::Etichette_Campi_Liberi;
using prints::students::Varie;

class SceltaVarie : public ProvaDialoghi {
 protected:
  // Builds a new dialog on the fixture's `a` and `etichette`, so both must be filled before the
  // call. `persona` is registered before showModal, which runs it with the dialog up.
  void apriDialogo(const std::function<void(Varie&)>& persona) {
    Varie dialogo(ambiente(), a, etichette);
    host().onModal<Varie>(QStringLiteral("Varie"), persona);
    host().showModal(dialogo);
  }

  // The list being edited, which changes at every tick while the dialog is open.
  QString& lavoro() { return a.Campi_In_Stampa[4]; }
  // The list the last OK left. It shares index 4 with the working list, and a test that starts
  // from an earlier choice sets both to the same codes.
  QString& confermati() { return a.Campi_Selezionati[4]; }

  output::Array_Stampa a = arrays();
  Etichette_Campi_Liberi etichette;
};

// The second index is the area: 0 students, 1 tutors, 2 curricula, whose boxes start at 10, 20 and
// 30. The number ending the column's name is added to that start, so fs_caalu_0003 labels box 13.
// A box without a label reads "Libero" and its place counted from 1.
TEST_F(SceltaVarie, DidascalieDaiCampiAggiuntivi) {
  // Students: the column numbered 3 and the one numbered 0; curricula: a name that reads no number
  // (box 30) and one beyond the ten boxes, passed over; tutors: no labelled column.
  etichette.Nomi[1][0] = QStringLiteral("fs_caalu_0003");
  etichette.Etichette[1][0] = QStringLiteral("Numero di scarpe della divisa");
  etichette.Nomi[2][0] = QStringLiteral("fs_caalu_0000");
  etichette.Etichette[2][0] = QStringLiteral("Codice");
  etichette.Nomi[1][2] = QStringLiteral("fs_casit_ABCD");
  etichette.Etichette[1][2] = QStringLiteral("Borsa di studio");
  etichette.Nomi[2][2] = QStringLiteral("fs_casit_0012");
  etichette.Etichette[2][2] = QStringLiteral("Oltre");
  apriDialogo([](Varie& d) {
    EXPECT_EQ(d.caption(), QStringLiteral("Dati in stampa da Varie Alunni e Campi Aggiuntivi"));
    const QStringList fisse = {"Nomade",        "Annotazioni",          "Medico",
                               "Tel. Medico",   "Intolleranze Alimen.", "Allergie",
                               "A.S.L. Codice", "A.S.L. descrizione",   "Gruppo Sangue",
                               "Fattore Rh"};
    for (int n = 0; n < 10; ++n) {
      EXPECT_EQ(d.VarieInSt(n).caption(), fisse.at(n));
      EXPECT_EQ(d.VarieInSt(n).frame(), &d.Frm_Varie);
      EXPECT_EQ(d.VarieInSt(20 + n).caption(), QStringLiteral("Libero %1").arg(n + 1));
      EXPECT_EQ(d.VarieInSt(20 + n).frame(), &d.Frm_Tutori);
    }
    EXPECT_EQ(d.Frm_Alunni.caption(), QStringLiteral("Da Campi Aggiuntivi Alunni"));
    // The caption keeps the first 22 characters of the label, so the last word is dropped.
    EXPECT_EQ(d.VarieInSt(13).caption(), QStringLiteral("Numero di scarpe della"));
    EXPECT_EQ(d.VarieInSt(10).caption(), QStringLiteral("Codice"));
    EXPECT_EQ(d.VarieInSt(11).caption(), QStringLiteral("Libero 2"));
    EXPECT_EQ(d.VarieInSt(30).caption(), QStringLiteral("Borsa di studio"));
    EXPECT_EQ(d.VarieInSt(32).caption(), QStringLiteral("Libero 3"));
    EXPECT_EQ(d.VarieInSt(39).caption(), QStringLiteral("Libero 10"));
    EXPECT_TRUE(d.CmdOk.click());
  });
}

TEST_F(SceltaVarie, LOrdineEQuelloDeiSegni) {
  apriDialogo([this](Varie& d) {
    ASSERT_TRUE(d.VarieInSt(5).tick());
    ASSERT_TRUE(d.VarieInSt(2).tick());
    EXPECT_EQ(lavoro(), QStringLiteral("0502"));
    EXPECT_EQ(d.statusText(), QStringLiteral("02 - Selezioni Correnti:05-02-"));
    // Unticked, a code leaves the list; ticked again, it goes to the end.
    ASSERT_TRUE(d.VarieInSt(5).tick(false));
    ASSERT_TRUE(d.VarieInSt(35).tick());
    ASSERT_TRUE(d.VarieInSt(5).tick());
    // From "0502", clearing 5 leaves "02", then 35 and 5 are appended in turn.
    EXPECT_EQ(lavoro(), QStringLiteral("023505"));
    EXPECT_TRUE(confermati().isEmpty());
    EXPECT_TRUE(d.CmdOk.click());
  });
  EXPECT_EQ(confermati(), QStringLiteral("023505"));
}

// Focus on a ticked box moves its code to the end, so opening the dialog already turns "0005" into
// "0500".
TEST_F(SceltaVarie, IlFuocoSullaCasellaSpostaIlCodiceInCoda) {
  confermati() = QStringLiteral("0005");
  lavoro() = confermati();
  apriDialogo([this](Varie& d) {
    EXPECT_TRUE(d.VarieInSt(0).isTicked());
    EXPECT_TRUE(d.VarieInSt(5).isTicked());
    // The focus landed on "Nomade", the first box, before any click.
    EXPECT_TRUE(d.VarieInSt(0).hasFocus());
    EXPECT_EQ(lavoro(), QStringLiteral("0500"));
    EXPECT_TRUE(d.statusText().isEmpty());
    // An unticked box that gets the focus changes nothing.
    ASSERT_TRUE(d.VarieInSt(7).focus());
    EXPECT_EQ(lavoro(), QStringLiteral("0500"));
    ASSERT_TRUE(d.VarieInSt(5).focus());
    EXPECT_EQ(lavoro(), QStringLiteral("0005"));
    EXPECT_TRUE(d.CmdOk.click());
  });
  // The same text as at the start, but reached by two moves: 00 to the end on opening, then 05 to
  // the end.
  EXPECT_EQ(confermati(), QStringLiteral("0005"));
}

TEST_F(SceltaVarie, AnnullaSvuotaEOkSenzaCampi) {
  confermati() = QStringLiteral("0310");
  lavoro() = confermati();
  apriDialogo([this](Varie& d) {
    ASSERT_TRUE(d.CmdExit.click());
    EXPECT_TRUE(d.isLoaded());
    // The button empties both lists at once, before any OK, and leaves the dialog open.
    EXPECT_TRUE(lavoro().isEmpty());
    EXPECT_TRUE(confermati().isEmpty());
    EXPECT_FALSE(d.VarieInSt(3).isTicked());
    EXPECT_FALSE(d.VarieInSt(10).isTicked());
    EXPECT_TRUE(d.pressEnter());
  });
  EXPECT_TRUE(confermati().isEmpty());
}

TEST_F(SceltaVarie, ChiusoSenzaOkTieneLaSceltaConfermata) {
  confermati() = QStringLiteral("01");
  lavoro() = confermati();
  apriDialogo([](Varie& d) {
    ASSERT_TRUE(d.VarieInSt(8).tick());
    EXPECT_TRUE(d.clickCloseBox());
  });
  // The tick on 8 had reached the working list only, and closing without OK puts that list back to
  // the confirmed "01".
  EXPECT_EQ(confermati(), QStringLiteral("01"));
  EXPECT_EQ(lavoro(), QStringLiteral("01"));
}

TEST_F(SceltaVarie, CaricatoDalCodiceSoloLeDidascalie) {
  etichette.Nomi[1][1] = QStringLiteral("fs_catut_0001");
  etichette.Etichette[1][1] = QStringLiteral("Lavoro");
  confermati() = QStringLiteral("05");
  // With this flag set the load fills in the captions but does not tick the boxes of the confirmed
  // codes, so box 5 stays clear.
  a.Caricamento_In_Corso = 1;
  apriDialogo([](Varie& d) {
    EXPECT_EQ(d.VarieInSt(21).caption(), QStringLiteral("Lavoro"));
    EXPECT_FALSE(d.VarieInSt(5).isTicked());
    // The dialog does not close by itself in this mode, so the handler has to unload it for
    // showModal to end.
    d.unload();
  });
}

}  // namespace prova_alunni
