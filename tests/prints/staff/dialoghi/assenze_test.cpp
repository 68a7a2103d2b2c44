/*
 * These tests drive the absence picker of the staff print and check what it leaves in slot 2 of
 * the shared arrays. Ticks build a list of two-digit field codes in Campi_In_Stampa, and an
 * accepted OK confirms it in Campi_Selezionati. Dates, the two list filters and three option
 * digits go into Selezioni_Stampa as one fixed-width text of 35 characters. Expected message boxes
 * are answered in advance, and the dialog is worked from inside the callback given to mostra; the
 * arrays are checked again after it returns.
 */
#include "prova_dialoghi.h"

#include "prints/staff/assenze_dlg.h"

namespace prova_dialoghi {

using prints::staff::Dialogo_Assenze;

namespace {

// Shown when OK is refused because an absence code or an option was chosen without a field to
// print.
const QString kAlmenoUnCampo =
    QStringLiteral("Occorre selezionare almeno un campo dalla sezione <dati in stampa>");
// Sixteen blanks stand for both filters left empty: eight for the absence code and eight for the
// type.
const QString kNessunFiltro = QString(16, QLatin1Char(' '));

}  // namespace

// Adds a way to start from an earlier confirmed choice, so that reopening can be tested without
// running the dialog twice.
class AssenzeDialogo : public ProvaDialoghi {
 protected:
  // Fills the working list and the confirmed one alike, the state an accepted OK leaves behind.
  void conferma(const QString& campi, const QString& selezione) {
    arrays.Campi_Selezionati[2] = campi;
    arrays.Campi_In_Stampa[2] = campi;
    arrays.Selezioni_Stampa[2] = selezione;
  }
};

// The lists: entry 0 empty, then one entry per absence code in code order.
TEST_F(AssenzeDialogo, ListeDeiTipiDiAssenza) {
  Dialogo_Assenze d(ambiente(), arrays);
  mostra<Dialogo_Assenze>(d, [](Dialogo_Assenze& a) {
    EXPECT_EQ(a.caption(), QStringLiteral("Dati in Stampa da Assenze"));
    // Twelve absence codes plus the empty entry at index 0.
    ASSERT_EQ(a.Assenza_Sel.listCount(), 13);
    ASSERT_EQ(a.Tot_Sel.listCount(), 13);
    EXPECT_EQ(a.Assenza_Sel.listIndex(), 0);
    EXPECT_EQ(a.Tot_Sel.listIndex(), 0);
    EXPECT_EQ(a.Assenza_Sel.list(0), QString());
    // The first list shows code, description and type; the second shows type and description, so
    // its entries begin with the type that is stored.
    EXPECT_EQ(a.Assenza_Sel.list(1), QStringLiteral("AS - Aspettativa senza assegni - AS"));
    EXPECT_EQ(a.Tot_Sel.list(1), QStringLiteral("AS - Aspettativa senza assegni"));
    // A type shared by two codes shows twice, each with its own description.
    EXPECT_EQ(a.Tot_Sel.list(3), QStringLiteral("FE - Ferie"));
    EXPECT_EQ(a.Tot_Sel.list(4), QStringLiteral("FE - Festività soppresse"));
    EXPECT_EQ(a.Assenza_Sel.list(7), QStringLiteral("MAO - Astensione obbligatoria per maternità - MT"));
    EXPECT_TRUE(a.CmdOk.click());
  });
  EXPECT_TRUE(host().messages().empty());
}

// One run of the dialog: what is ticked and chosen, whether OK is refused, and the filters and
// digits expected. Refused cases leave selezione empty because the test returns before comparing
// it.
struct CasoOkAssenze {
  std::vector<int> spunte;
  int codice;  // entry of Assenza_Sel, 0 none
  int tipo;    // entry of Tot_Sel
  bool rifiutato;
  const char* selezione;  // positions 17 to 35
};

// Joins the dialog fixture to the parameter interface, so each case runs with a fixture of its
// own.
class AssenzeOk : public AssenzeDialogo, public ::testing::WithParamInterface<CasoOkAssenze> {};

TEST_P(AssenzeOk, ControlloESelezione) {
  const CasoOkAssenze& c = GetParam();
  // The answer has to be queued before the dialog runs, since OK raises the message inside the
  // callback.
  if (c.rifiutato) host().answerMessage(mb::Ok, kAlmenoUnCampo);
  Dialogo_Assenze d(ambiente(), arrays);
  mostra<Dialogo_Assenze>(d, [&](Dialogo_Assenze& a) {
    for (const int n : c.spunte) ASSERT_TRUE(a.Assenze(n).tick());
    // Entry 0 is selected at load, so a case without a filter leaves the list alone.
    if (c.codice > 0) {
      ASSERT_TRUE(a.Assenza_Sel.choose(c.codice));
    }
    if (c.tipo > 0) {
      ASSERT_TRUE(a.Tot_Sel.choose(c.tipo));
    }
    ASSERT_TRUE(a.CmdOk.click());
    // An accepted OK ends the dialog's work; the checks below concern a refused one, which stays
    // open with the focus on the first box.
    if (!c.rifiutato) return;
    ASSERT_TRUE(a.isLoaded());
    EXPECT_EQ(a.focused(), &a.Assenze(0));
    EXPECT_TRUE(a.clickCloseBox());
  });
  if (c.rifiutato) {
    ASSERT_EQ(host().messages().size(), 1U);
    EXPECT_EQ(ultimoMessaggio().style, mb::Information);
    EXPECT_EQ(ultimoMessaggio().title, QStringLiteral("Dati in Stampa da Assenze"));
    // The refused choice is not confirmed, and closing the window does not let it reach the print.
    EXPECT_TRUE(arrays.Campi_Selezionati[2].isEmpty());
    EXPECT_TRUE(arrays.Campi_In_Stampa[2].isEmpty());
    // Even the case that chose absence code 2, or ticked option 20 or 21, ends with blank filters
    // and zero digits.
    EXPECT_EQ(arrays.Selezioni_Stampa[2].mid(16), QStringLiteral("                000"));
    return;
  }
  EXPECT_TRUE(host().messages().empty());
  const QString& sel = arrays.Selezioni_Stampa[2];
  // Two dates of eight digits, two filters of eight characters and three option digits make 35.
  ASSERT_EQ(sel.size(), 35);
  // Dates left untouched are stored as zeros, not blanks.
  EXPECT_EQ(sel.left(16), QStringLiteral("0000000000000000"));
  EXPECT_EQ(sel.mid(16), QString::fromUtf8(c.selezione));
}

// The last case reads as PL104 padded to eight, MA padded to eight, then 101. Its ticks 20, 19 and
// 22 are given out of numeric order, which does not affect the digits.
INSTANTIATE_TEST_SUITE_P(Casi, AssenzeOk,
                         ::testing::Values(
                             // An absence code needs a field; an absence type alone, or nothing, passes.
                             CasoOkAssenze{{}, 2, 0, true, ""},
                             CasoOkAssenze{{}, 0, 3, false, "        FE      000"},
                             CasoOkAssenze{{}, 0, 0, false, "                000"},
                             // An option alone is refused, whatever option it is.
                             CasoOkAssenze{{20}, 0, 0, true, ""}, CasoOkAssenze{{21}, 0, 0, true, ""},
                             // A three-character code, left-aligned and blank-padded.
                             CasoOkAssenze{{0, 1}, 7, 0, false, "MAO             000"},
                             // Reduced pay only, the page per employee and the working days.
                             CasoOkAssenze{{0, 21}, 0, 0, false, "                010"},
                             CasoOkAssenze{{0, 20, 19, 22}, 8, 5, false, "PL104   MA      101"}));

TEST_F(AssenzeDialogo, ElencoInOrdineDiSpunta) {
  Dialogo_Assenze d(ambiente(), arrays);
  mostra<Dialogo_Assenze>(d, [this](Dialogo_Assenze& a) {
    // The order matters: the list follows the ticks, not the box numbers, and the status text
    // opens with the box ticked last.
    spunta(a.Assenze, {2, 0, 1, 21});
    EXPECT_EQ(a.statusText(), QStringLiteral("21 - Selezioni Correnti:02-00-01-21-"));
    ASSERT_TRUE(a.Da_Data.focus());
    ASSERT_TRUE(a.Da_Data.edit(QStringLiteral("01/09/2023")));
    ASSERT_TRUE(a.A_Data.focus());
    ASSERT_TRUE(a.A_Data.edit(QStringLiteral("31/08/2024")));
    EXPECT_TRUE(a.CmdOk.click());
  });
  // Box 21 appears twice in the result: as the final code of this list and as the middle digit of
  // the 010 that ends the selection text.
  EXPECT_EQ(arrays.Campi_Selezionati[2], QStringLiteral("02000121"));
  // The dates turn from day/month/year into year, month, day: 01/09/2023 becomes 20230901.
  EXPECT_EQ(arrays.Selezioni_Stampa[2],
            QStringLiteral("2023090120240831") + kNessunFiltro + QStringLiteral("010"));
}

// Reopening selects the entries of the saved filters again; a type shared by two codes selects
// the first of them, a code the lists no longer hold selects nothing.
TEST_F(AssenzeDialogo, RiaperturaRiselezionaIFiltri) {
  struct Caso {
    const char* codice;
    const char* tipo;
    int voceCodice;
    int voceTipo;
  };
  // FE belongs to entries 3 and 4, and the first wins; ZZ matches no entry, so its list stays on
  // the empty one while MA is still found at 5.
  for (const Caso& c : {Caso{"MAO     ", "FE      ", 7, 3}, Caso{"ZZ      ", "MA      ", 0, 5}}) {
    // The saved filters must keep their padding to eight characters, or the parts after them would
    // shift.
    conferma(QStringLiteral("0001"), QStringLiteral("2023090120240831") + QString::fromLatin1(c.codice) +
                                         QString::fromLatin1(c.tipo) + QStringLiteral("100"));
    Dialogo_Assenze d(ambiente(), arrays);
    mostra<Dialogo_Assenze>(d, [&](Dialogo_Assenze& a) {
      EXPECT_EQ(a.Assenza_Sel.listIndex(), c.voceCodice) << c.codice;
      EXPECT_EQ(a.Tot_Sel.listIndex(), c.voceTipo) << c.tipo;
      EXPECT_EQ(a.Da_Data.text(), QStringLiteral("01/09/2023"));
      EXPECT_EQ(a.A_Data.text(), QStringLiteral("31/08/2024"));
      EXPECT_TRUE(a.Assenze(0).isTicked());
      // Ticks are restored from the field list 0001, so box 20 stays clear whatever the option
      // digits say.
      EXPECT_FALSE(a.Assenze(20).isTicked());
      EXPECT_TRUE(a.CmdOk.click());
    });
    // The code that no entry holds is not stored again.
    EXPECT_EQ(arrays.Selezioni_Stampa[2].mid(16, 8),
              c.voceCodice > 0 ? QString::fromLatin1(c.codice) : QString(8, QLatin1Char(' ')));
  }
}

TEST_F(AssenzeDialogo, GiorniDiCalendarioAbilitaLeGiornateLavorative) {
  Dialogo_Assenze d(ambiente(), arrays);
  mostra<Dialogo_Assenze>(d, [this](Dialogo_Assenze& a) {
    platform::CheckBox& lavorative = a.Assenze(22);
    // At load it is enabled whatever box 19 says.
    EXPECT_TRUE(lavorative.enabled());
    spunta(a.Assenze, {19, 22});
    EXPECT_TRUE(lavorative.enabled());
    // Clearing box 19 also clears box 22 and disables it, and both codes leave the working list,
    // which becomes empty.
    ASSERT_TRUE(a.Assenze(19).tick(false));
    EXPECT_FALSE(lavorative.isTicked());
    EXPECT_FALSE(lavorative.enabled());
    EXPECT_EQ(arrays.Campi_In_Stampa[2], QString());
    // Ticking 19 again makes 22 available but does not bring its tick back, so the confirmed list
    // holds 19 alone.
    ASSERT_TRUE(a.Assenze(19).tick());
    EXPECT_TRUE(lavorative.enabled());
    EXPECT_FALSE(lavorative.isTicked());
    EXPECT_TRUE(a.CmdOk.click());
  });
  EXPECT_EQ(arrays.Campi_Selezionati[2], QStringLiteral("19"));
}

TEST_F(AssenzeDialogo, AnnullaSvuotaMaLeListeRestano) {
  host().answerMessage(mb::Ok, kAlmenoUnCampo);
  Dialogo_Assenze d(ambiente(), arrays);
  mostra<Dialogo_Assenze>(d, [this](Dialogo_Assenze& a) {
    spunta(a.Assenze, {19, 22, 3});
    ASSERT_TRUE(a.Assenza_Sel.choose(2));
    ASSERT_TRUE(a.Tot_Sel.choose(4));
    // Cancel keeps the dialog open. It clears the ticks and the stored texts, but the two lists
    // keep the entries they show.
    ASSERT_TRUE(a.CmdExit.click());
    EXPECT_TRUE(a.isLoaded());
    for (const int i : a.Assenze.indexes()) EXPECT_FALSE(a.Assenze(i).isTicked()) << i;
    // Box 22 depends on box 19, so clearing 19 disables it as well.
    EXPECT_FALSE(a.Assenze(22).enabled());
    EXPECT_TRUE(arrays.Campi_In_Stampa[2].isEmpty());
    EXPECT_TRUE(arrays.Campi_Selezionati[2].isEmpty());
    EXPECT_TRUE(arrays.Selezioni_Stampa[2].isEmpty());
    EXPECT_TRUE(a.Filtro_Codice_Assenza.isEmpty());
    EXPECT_EQ(a.Assenza_Sel.listIndex(), 2);
    EXPECT_EQ(a.Tot_Sel.listIndex(), 4);
    // The code still shown is stored again, and refuses the empty field list.
    ASSERT_TRUE(a.CmdOk.click());
    EXPECT_TRUE(a.isLoaded());
    // With the code back on the empty entry OK passes, since a type alone needs no field. Type
    // entry 4 was never reset, hence the FE in the final text.
    ASSERT_TRUE(a.Assenza_Sel.choose(0));
    ASSERT_TRUE(a.CmdOk.click());
  });
  EXPECT_TRUE(arrays.Campi_Selezionati[2].isEmpty());
  EXPECT_EQ(arrays.Selezioni_Stampa[2], QStringLiteral("00000000000000000000000000000000000").left(16) +
                                            QStringLiteral("        FE      000"));
}

// An empty table of absence types is reported by the list reader; the lists keep their empty entry.
TEST_F(AssenzeDialogo, TabellaVuotaSegnalata) {
  // The table is emptied before the dialog is built, so its lists find no rows to load.
  ambiente().connessione().execute(QStringLiteral("DELETE FROM tb_per_assen"));
  host().answerMessage(mb::Ok,
                       QStringLiteral("Si è verificato il seguente errore nella Sub Leggi_Tipi_Assenza"));
  Dialogo_Assenze d(ambiente(), arrays);
  mostra<Dialogo_Assenze>(d, [](Dialogo_Assenze& a) {
    EXPECT_EQ(a.Assenza_Sel.listCount(), 1);
    EXPECT_EQ(a.Tot_Sel.listCount(), 1);
    EXPECT_TRUE(a.CmdOk.click());
  });
  EXPECT_EQ(ultimoMessaggio().style, mb::Critical);
}

// Only the end box takes "d" for today; the start box takes what its mask takes.
TEST_F(AssenzeDialogo, SoloLaDataFinaleHaIlFiltroDeiTasti) {
  // Meant for the attempt to leave the end box, where 15/01/2025 comes before the start date
  // 01/02/2025.
  host().answerMessage(mb::Ok, QStringLiteral("La Data Finale deve essere superiore alla data Iniziale"));
  Dialogo_Assenze d(ambiente(), arrays);
  mostra<Dialogo_Assenze>(d, [this](Dialogo_Assenze& a) {
    ASSERT_TRUE(a.Da_Data.focus());
    a.Da_Data.typeKey(QLatin1Char('d'));
    // The refused letter leaves the empty date as it was, without a beep.
    EXPECT_EQ(a.Da_Data.text(), QStringLiteral("00/00/0000"));
    EXPECT_EQ(host().beeps(), 0);
    ASSERT_TRUE(a.Da_Data.edit(QStringLiteral("01/02/2025")));
    ASSERT_TRUE(a.A_Data.focus());
    // Here the key fills in the date the tests use as today, 15/01/2025.
    a.A_Data.typeKey(QLatin1Char('D'));
    EXPECT_EQ(a.A_Data.text(), QStringLiteral("15/01/2025"));
    // Focus cannot move on while the end date precedes the start, yet the close box still works.
    EXPECT_FALSE(a.Assenze(0).focus());
    EXPECT_TRUE(a.clickCloseBox());
  });
  EXPECT_EQ(host().beeps(), 1);
}

TEST_F(AssenzeDialogo, Codici) {
  EXPECT_EQ(prints::staff::Codice_Voce_Assenza(QStringLiteral("MAO - Astensione - MT")),
            QStringLiteral("MAO"));
  EXPECT_EQ(prints::staff::Codice_Voce_Assenza(QStringLiteral("FE - Festività soppresse")),
            QStringLiteral("FE"));
  // The code ends at the first hyphen with blanks around it, so the hyphen inside A-1 is kept.
  EXPECT_EQ(prints::staff::Codice_Voce_Assenza(QStringLiteral("A-1 - Con trattino - X")),
            QStringLiteral("A-1"));
  // Captions, hints and frames are read without showing the dialog: construction alone sets them.
  Dialogo_Assenze d(ambiente(), arrays);
  EXPECT_EQ(d.Assenze.size(), 23);
  EXPECT_EQ(d.Assenze(19).caption(), QStringLiteral("GG di Calendario"));
  EXPECT_EQ(d.Assenze(22).caption(), QStringLiteral("Conta solo le giornate lavorative"));
  EXPECT_EQ(d.Assenze(22).hint(),
            QStringLiteral("Vengono escluse dal conteggio le domeniche e i giorni festivi "
                           "indicati in File, Archivi Comuni, Calendario Festività"));
  // Box 20 sits in the period frame although it shares its numbering with the fields, such as 19,
  // in the data frame.
  EXPECT_EQ(d.Assenze(20).frame(), &d.Frm_Periodo);
  EXPECT_EQ(d.Assenze(19).frame(), &d.Frm_Dati);
  EXPECT_EQ(d.A_Data.label(), QStringLiteral("A  Data"));
}

}  // namespace prova_dialoghi
