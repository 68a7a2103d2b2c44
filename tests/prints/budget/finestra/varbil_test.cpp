/*
 * Drives the variations dialog of the budget window through a simulated host. A handler registered
 * with the host acts inside the modal dialog when the window's button opens it; after that click
 * the test reads the results from the window. Two results are compared throughout: code lists,
 * which keep the ticking order, and flag strings, which hold one digit per box by position. The
 * shared ini file is the other place checked, for column widths and for saved selections.
 */
#include "../prova_bilancio.h"

#include "prints/budget/estensioni_bilancio.h"
#include "prints/budget/selezioni_bilancio.h"
#include "prints/budget/varbil.h"

namespace prova_bilancio {

namespace {

using prints::budget::VarBil;

// Shared by the tests below: one helper opens the window with the default extensions, the other
// reads back the stored widths.
class DialogoVariazioni : public ProvaBilancio {
 protected:
  QVBISTMA& apriConVariazioni(const QString& modo) {
    return apri(modo, prints::budget::Estensioni_Predefinite());
  }

  // The fallback "assente" tells a key that was never written from one written with an empty
  // value, so a test can prove that nothing was saved.
  QString larghezzeSalvate() {
    return platform::ini::readString(fileIniCondiviso(), prints::budget::Sezione_Lunghezze_Bilancio(),
                                     QStringLiteral("Variazioni"), QStringLiteral("assente"));
  }
};

}  // namespace

// Mode "E": the headers and the rows of the annual programme; "&Ok" keeps one flag per box (the hidden
// expense boxes too), the dialog opened again shows the same ticks, the window says "Si".
TEST_F(DialogoVariazioni, InEntrateLeTestateELeRigheDelProgramma) {
  QVBISTMA& f = apriConVariazioni(QStringLiteral("E"));
  scegliColonne(f, {});
  ASSERT_TRUE(f.Altri_Dati2.enabled());
  // The handler has to be registered before the click on Altri_Dati2, because that click opens the
  // dialog and the handler is what operates and closes it.
  host().onModal<VarBil>(QStringLiteral("VarBil"), [](VarBil& d) {
    EXPECT_EQ(d.caption(), QStringLiteral("Variazioni di Bilancio"));
    EXPECT_TRUE(d.Frm_Testate.visible());
    EXPECT_TRUE(d.Frm_Programma.visible());
    EXPECT_FALSE(d.Frm_Entrate.visible());
    EXPECT_FALSE(d.Frm_Uscite.visible());
    for (const int n : {6, 7, 8}) ASSERT_TRUE(d.Stampa1(n).click());
    // Ticked in reverse on purpose: 1 and then 0 must give the list "0100", while the flags
    // "110000" cannot show the order.
    ASSERT_TRUE(d.Stampa2(1).click());
    ASSERT_TRUE(d.Stampa2(0).click());
    EXPECT_EQ(d.statusText(), QStringLiteral("00 - Selezioni Correnti:01-00-"));
    ASSERT_TRUE(d.CmdOk.click());
  });
  ASSERT_TRUE(f.Altri_Dati2.click());
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[2], QStringLiteral("060708"));
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[3], QStringLiteral("0100"));
  // Nine digits, one per header box from 0 to 8; boxes 6, 7 and 8 set the last three.
  EXPECT_EQ(f.Arrays.Campi_Selezionati[2], QStringLiteral("000000111"));
  EXPECT_EQ(f.Arrays.Campi_Selezionati[3], QStringLiteral("110000"));
  // The expense frame is not visible in this mode, yet its six flags are still written as zeros
  // rather than left as an empty string.
  EXPECT_EQ(f.Arrays.Campi_Selezionati[4], QStringLiteral("000000"));
  EXPECT_EQ(f.Vis_Sel(1).text(), QStringLiteral("Si"));
  EXPECT_EQ(f.Vis_Sel(1).foreColor(), std::optional<unsigned>(0x00FF00u));
  EXPECT_TRUE(f.Livello.visible());
  EXPECT_TRUE(f.Vis_Sel(2).visible());
  EXPECT_FALSE(f.Vis_Sel(3).visible());
  // Nothing changed in the widths: nothing written.
  EXPECT_EQ(larghezzeSalvate(), QStringLiteral("assente"));

  // Second opening: the ticks must come back from what the first "&Ok" stored, so boxes 6 to 8 and
  // 0 to 1 are expected on.
  host().onModal<VarBil>(QStringLiteral("VarBil"), [](VarBil& d) {
    for (int n = 0; n < 9; ++n) EXPECT_EQ(d.Stampa1(n).value(), n >= 6 ? 1 : 0) << n;
    for (int n = 0; n < 6; ++n) EXPECT_EQ(d.Stampa2(n).value(), n <= 1 ? 1 : 0) << n;
    // "&Annulla" empties everything and keeps the dialog open; "&Ok" then stores only "0".
    ASSERT_TRUE(d.CmdExit.click());
    // Box 7 was on when the dialog opened, so a value of 0 here proves that the click cleared it.
    // The dialog still answers, and the next click can confirm the empty state.
    EXPECT_EQ(d.Stampa1(7).value(), 0);
    EXPECT_TRUE(d.statusText().isEmpty());
    ASSERT_TRUE(d.CmdOk.click());
  });
  ASSERT_TRUE(f.Altri_Dati2.click());
  // With no box ticked the code lists become empty strings, whereas the flag strings keep their
  // full length of nine or six zeros.
  for (const int area : {2, 3, 4}) EXPECT_TRUE(f.Arrays.Campi_In_Stampa[std::size_t(area)].isEmpty()) << area;
  EXPECT_EQ(f.Arrays.Campi_Selezionati[2], QStringLiteral("000000000"));
  EXPECT_EQ(f.Arrays.Campi_Selezionati[3], QStringLiteral("000000"));
  EXPECT_EQ(f.Arrays.Campi_Selezionati[4], QStringLiteral("000000"));
  EXPECT_EQ(f.Vis_Sel(1).text(), QStringLiteral("No"));
  EXPECT_EQ(f.Vis_Sel(1).foreColor(), std::optional<unsigned>(0xFF0000u));
  EXPECT_FALSE(f.Livello.visible());
}

// Mode "U": the income and expense rows of the projects; the print order is the ticking order.
TEST_F(DialogoVariazioni, InUsciteLeRigheDeiProgettiNelLoroOrdine) {
  QVBISTMA& f = apriConVariazioni(QStringLiteral("U"));
  scegliColonne(f, {});
  host().onModal<VarBil>(QStringLiteral("VarBil"), [](VarBil& d) {
    EXPECT_FALSE(d.Frm_Programma.visible());
    EXPECT_TRUE(d.Frm_Entrate.visible());
    EXPECT_TRUE(d.Frm_Uscite.visible());
    EXPECT_EQ(d.Stampa3(3).caption(), QStringLiteral("Progetto/Attività"));
    // Box 3 comes before box 0, so the list must read "0300" and the flags "100100": the same two
    // boxes, once by order and once by position.
    ASSERT_TRUE(d.Stampa3(3).click());
    ASSERT_TRUE(d.Stampa3(0).click());
    EXPECT_EQ(d.statusText(), QStringLiteral("00 - Selezioni Correnti:03-00-"));
    ASSERT_TRUE(d.Stampa4(1).click());
    ASSERT_TRUE(d.CmdOk.click());
  });
  ASSERT_TRUE(f.Altri_Dati2.click());
  // No header box was ticked, so area 2 stays empty while areas 3 and 4 are filled independently
  // of it.
  EXPECT_TRUE(f.Arrays.Campi_In_Stampa[2].isEmpty());
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[3], QStringLiteral("0300"));
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[4], QStringLiteral("01"));
  EXPECT_EQ(f.Arrays.Campi_Selezionati[3], QStringLiteral("100100"));
  EXPECT_EQ(f.Arrays.Campi_Selezionati[4], QStringLiteral("010000"));
  EXPECT_TRUE(f.Vis_Sel(2).visible());
  EXPECT_TRUE(f.Vis_Sel(3).visible());

  // Closed through its window: the print keeps the columns it had, as the indicator shows them.
  host().onModal<VarBil>(QStringLiteral("VarBil"), [](VarBil& d) {
    // This tick must be lost: unloading without "&Ok" may add neither "05" to the list nor a sixth
    // flag, so both still describe box 1 alone.
    ASSERT_TRUE(d.Stampa4(5).click());
    d.unload();
  });
  ASSERT_TRUE(f.Altri_Dati2.click());
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[4], QStringLiteral("01"));
  EXPECT_EQ(f.Arrays.Campi_Selezionati[4], QStringLiteral("010000"));
}

// The built-in 004, recalled: its code lists tick the boxes when the dialog opens.
TEST_F(DialogoVariazioni, UnaSelezioneRichiamataSpuntaLeSueColonne) {
  // The number in entrate also serves as the mode switch in the checks: 3 means the project rows
  // of "U", 2 the programme rows of "E".
  struct Caso {
    const char* modo;
    int entrate;  // the income group of the mode
  };
  for (const Caso c : {Caso{"U", 3}, Caso{"E", 2}}) {
    QVBISTMA& f = apriConVariazioni(QString::fromLatin1(c.modo));
    // The list index counts from 0, so index 3 is the fourth selection, 004. Setting the index is
    // followed by an explicit click, and the lists are checked after it.
    f.Stampa_Sel.setListIndex(3);
    ASSERT_TRUE(f.Stampa_Sel.click());
    EXPECT_EQ(f.Arrays.Campi_In_Stampa[2], QStringLiteral("00010203040506"));
    EXPECT_EQ(f.Vis_Sel(1).text(), QStringLiteral("Si"));
    host().onModal<VarBil>(QStringLiteral("VarBil"), [&c](VarBil& d) {
      for (int n = 0; n < 9; ++n) EXPECT_EQ(d.Stampa1(n).value(), n <= 6 ? 1 : 0) << n;
      // The same six checks run on whichever income group belongs to the mode. Box 3 is expected
      // on just for "U", whose recalled list is "030001".
      auto& entrate = c.entrate == 3 ? d.Stampa3 : d.Stampa2;
      for (int n = 0; n < 6; ++n)
        EXPECT_EQ(entrate(n).value(), n == 0 || n == 1 || (c.entrate == 3 && n == 3) ? 1 : 0) << n;
      // In mode "E" all six expense boxes must be off; in mode "U" they follow the same pattern as
      // the income boxes.
      for (int n = 0; n < 6; ++n)
        EXPECT_EQ(d.Stampa4(n).value(), c.entrate == 3 && (n == 0 || n == 1 || n == 3) ? 1 : 0) << n;
      ASSERT_TRUE(d.CmdOk.click());
    });
    ASSERT_TRUE(f.Altri_Dati2.click());
    // Codes 00 to 06 are seven boxes, hence seven ones and two zeros. Pressing "&Ok" without
    // touching a box must rebuild these flags without rearranging the recalled lists.
    EXPECT_EQ(f.Arrays.Campi_Selezionati[2], QStringLiteral("111111100"));
    EXPECT_EQ(f.Arrays.Campi_Selezionati[3],
              c.entrate == 3 ? QStringLiteral("110100") : QStringLiteral("110000"));
    // The print order stays the recalled one.
    EXPECT_EQ(f.Arrays.Campi_In_Stampa[3],
              c.entrate == 3 ? QStringLiteral("030001") : QStringLiteral("0001"));
    // Each round opens its own window, so this one is closed before the next mode starts.
    host().closeForm(f);
  }
}

// "Default", a typed width and an emptied box: "&Ok" writes the key "Variazioni" with its 54 digits.
TEST_F(DialogoVariazioni, LeLarghezzeDelleVariazioni) {
  QVBISTMA& f = apriConVariazioni(QStringLiteral("U"));
  scegliColonne(f, {});
  host().onModal<VarBil>(QStringLiteral("VarBil"), [](VarBil& d) {
    EXPECT_EQ(d.Lc_A(1).text(), QStringLiteral("60"));
    // The typed digit is completed when the focus leaves the box: "7" becomes "07" once box 2
    // takes the focus. The emptied box 2 becomes "00" in the same way, so each width keeps two
    // digits.
    ASSERT_TRUE(d.Lc_A(1).focus());
    ASSERT_TRUE(d.Lc_A(1).type(QStringLiteral("7")));
    ASSERT_TRUE(d.Lc_A(2).focus());
    EXPECT_EQ(d.Lc_A(1).text(), QStringLiteral("07"));
    ASSERT_TRUE(d.Lc_A(2).edit(QString()));
    ASSERT_TRUE(d.Lc_A(3).focus());
    EXPECT_EQ(d.Lc_A(2).text(), QStringLiteral("00"));
    ASSERT_TRUE(d.CmdOk.click());
  });
  ASSERT_TRUE(f.Altri_Dati2.click());
  // Two digits per box for 27 boxes: nine headers, then three groups of six row columns. Box 1 is
  // the second pair ("07") and box 2 the third ("00"); a box left with one digit would shift the
  // pairs after it.
  EXPECT_EQ(larghezzeSalvate(), QStringLiteral("060700100610020202071030020202071030040202071030040202"));
  // The same widths are also held as numbers at the index of their box, and they must agree with
  // the stored string.
  EXPECT_EQ(f.Arrays.Lunghezze.Lunghezze_Area_3[1], 7);
  EXPECT_EQ(f.Arrays.Lunghezze.Lunghezze_Area_3[2], 0);

  host().onModal<VarBil>(QStringLiteral("VarBil"), [](VarBil& d) {
    EXPECT_EQ(d.Lc_A(1).text(), QStringLiteral("07"));
    ASSERT_TRUE(d.Lc_A_Ok.click());
    // Boxes 11, 17 and 23 are the third column of each row group: the groups start at 9, 15 and
    // 21, and each adds 2.
    for (const int n : {11, 17, 23}) EXPECT_EQ(d.Lc_A(n).text(), QStringLiteral("30")) << n;
    EXPECT_EQ(d.Lc_A(1).text(), QStringLiteral("60"));
    ASSERT_TRUE(d.CmdOk.click());
  });
  ASSERT_TRUE(f.Altri_Dati2.click());
  const QString salvate = larghezzeSalvate();
  EXPECT_EQ(salvate.size(), 54);
  // After the defaults are confirmed, the stored string must equal the default one in full, so no
  // digit of the earlier edits may survive.
  EXPECT_EQ(salvate,
            prints::budget::Lunghezze_Predefinite(prints::budget::Area_Testate, QStringLiteral("U")));
  EXPECT_EQ(f.Arrays.Lunghezze.Lunghezze_Area_3[1], 60);
  EXPECT_EQ(f.Arrays.Lunghezze.Lunghezze_Area_3[23], 30);
}

// A new selection made in the dialog is saved with its three lists, and recalled it ticks the dialog
// and prints.
TEST_F(DialogoVariazioni, UnaNuovaSelezioneSiSalvaESiRichiama) {
  QVBISTMA& f = apriConVariazioni(QStringLiteral("E"));
  scegliColonne(f, {});
  host().onModal<VarBil>(QStringLiteral("VarBil"), [](VarBil& d) {
    ASSERT_TRUE(d.Stampa1(1).click());
    ASSERT_TRUE(d.Stampa1(0).click());
    ASSERT_TRUE(d.Stampa2(1).click());
    ASSERT_TRUE(d.CmdOk.click());
  });
  ASSERT_TRUE(f.Altri_Dati2.click());
  ASSERT_TRUE(f.Intesta_Stampa.edit(QStringLiteral("VARIAZIONI BREVI")));
  // The answer is queued before the click that raises the question. The title alone has been
  // edited since the columns were chosen.
  host().answerMessage(mb::Yes, QStringLiteral("E' stata impostata una nuova struttura. Vuoi Salvarla ?"));
  ASSERT_TRUE(f.Salva_Stampa.click());
  const QString sezione = prints::budget::Sezione_Selezioni_Bilancio(QStringLiteral("E"));
  // The key counts from 0 and the printed number from 1: the fifth entry is stored as
  // "Selezione004" and printed as "005". The three lists stand side by side as "0100", "01" and an
  // empty field for the expenses.
  EXPECT_EQ(platform::ini::readString(fileIniCondiviso(), sezione, QStringLiteral("Selezione004")),
            QStringLiteral("|VARIAZIONI BREVI|||0100|01||0|0|"));
  ASSERT_EQ(f.Stampa_Sel.listCount(), 5);

  // Choosing another entry first empties the lists; without this step the checks after choose(4)
  // could pass on values left from the dialog.
  ASSERT_TRUE(f.Stampa_Sel.choose(0));
  EXPECT_TRUE(f.Arrays.Campi_In_Stampa[2].isEmpty());
  ASSERT_TRUE(f.Stampa_Sel.choose(4));
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[2], QStringLiteral("0100"));
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[3], QStringLiteral("01"));
  EXPECT_EQ(f.Vis_Sel(1).text(), QStringLiteral("Si"));
  host().onModal<VarBil>(QStringLiteral("VarBil"), [](VarBil& d) {
    for (int n = 0; n < 9; ++n) EXPECT_EQ(d.Stampa1(n).value(), n <= 1 ? 1 : 0) << n;
    for (int n = 0; n < 6; ++n) EXPECT_EQ(d.Stampa2(n).value(), n == 1 ? 1 : 0) << n;
    ASSERT_TRUE(d.CmdOk.click());
  });
  ASSERT_TRUE(f.Altri_Dati2.click());
  EXPECT_EQ(f.Arrays.Campi_Selezionati[2], QStringLiteral("110000000"));
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[2], QStringLiteral("0100"));
  // The print is the last proof that the recalled lists are usable: its heading names the
  // variations, and its selection line carries the number and title just saved.
  const QStringList righe = stampaVideo(f);
  EXPECT_FALSE(righe.filter(QStringLiteral("Variazioni Programma Annuale")).isEmpty());
  EXPECT_FALSE(righe.filter(QStringLiteral("Tipo Stampa: 005 - VARIAZIONI BREVI")).isEmpty())
      << righe.join(QLatin1Char('\n')).toStdString();
}

}  // namespace prova_bilancio
