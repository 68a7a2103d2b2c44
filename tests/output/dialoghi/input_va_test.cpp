/*
 * Drives one dialog through its modes, taken from a global: typing a value into a prompt (D),
 * confirming a folder (C) and choosing a row for services (DS), absences (DA) or a maternity
 * allowance in two steps (DAI). Texts and rows go in through the print arrays, and the result
 * comes back in slot 0 of Parametri_Form, which held the prompt on the way in. In mode DAI the
 * global Valore_Lista also marks the step reached and finally carries the chosen row. A test fills
 * the arrays, plays the person in a callback and checks the slots once the dialog is gone.
 */
#include "output/input_va.h"
#include "output/array_stampa.h"
#include "platform/forms/keys.h"
#include "shell/globali.h"
#include "stampa_testo.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using output::Input_Va;

class InputVaTest : public support::TestConAmbiente {
 protected:
  shell::Globali& g() { return shell::globali(ambiente()); }
  // A reference, so what a test writes is what the dialog reads, and the dialog's results show
  // here.
  std::array<QString, 11>& pf() { return array.Parametri_Form; }

  // Shows the dialog in `modo` and plays the person with `gesto`.
  void mostra(const QString& modo, const std::function<void(Input_Va&)>& gesto) {
    // The mode and the arrays must be ready before the dialog is built. The gesture is registered
    // before showModal, which runs it while the dialog is open.
    g().Modo_Esecuzione = modo;
    Input_Va dialogo(ambiente(), array);
    // The dialog is destroyed when mostra() returns, so its controls can be examined only inside
    // the gesture.
    host().onModal<Input_Va>(QStringLiteral("Input_Va"), gesto);
    host().showModal(dialogo);
  }

  // A field of width 6 with code 85 after "Nome: ", for the student ROSSI MARIO.
  void preparaCampo() {
    // The field begins after the six characters of "Nome: " and is six wide: "85" followed by four
    // "#". Slot 2 carries the state of the Modifica box both ways, "1" for ticked.
    pf()[0] = QStringLiteral("Nome: 85####");
    pf()[1] = QStringLiteral("6");
    pf()[2] = QStringLiteral("1");
    pf()[3] = QStringLiteral("ROSSI MARIO");
    pf()[4] = QStringLiteral("6");
  }

  output::Array_Stampa array;
};

TEST_F(InputVaTest, ValoreDigitatoSulCampoDellaRiga) {
  g().Cod_Area = QStringLiteral("ALU");
  preparaCampo();
  mostra(QStringLiteral("D"), [](Input_Va& f) {
    EXPECT_EQ(f.caption(), QStringLiteral("Sostituzione Parametri Alunno ROSSI MARIO"));
    EXPECT_EQ(f.Testo_Pre1.caption(), QStringLiteral("Nome: 85####"));
    EXPECT_EQ(f.Testo_Input.text(), QString());
    EXPECT_EQ(f.Testo_Input.maxLength(), 6);
    EXPECT_TRUE(f.Modifica.isTicked());
    EXPECT_TRUE(f.Modifica.isAvailable());
    EXPECT_FALSE(f.Lista_Righe.isAvailable());
    f.Testo_Input.focus();
    f.Testo_Input.type(QStringLiteral("AB"));
    // The first key replaces the whole field, code included: "85####" becomes "AB####". Deleting a
    // character puts back a "#", not the code.
    EXPECT_EQ(f.Testo_Pre1.caption(), QStringLiteral("Nome: AB####"));
    f.Testo_Input.typeKey(QChar(platform::keys::Backspace));
    EXPECT_EQ(f.Testo_Pre1.caption(), QStringLiteral("Nome: A#####"));
    // "A" is already there and the limit is six, so "CDEFG" fits and "HI" is dropped.
    f.Testo_Input.type(QStringLiteral("CDEFGHI"));
    EXPECT_EQ(f.Testo_Input.text(), QStringLiteral("ACDEFG"));
    EXPECT_EQ(f.Testo_Pre1.caption(), QStringLiteral("Nome: ACDEFG"));
    f.Modifica.tick(false);
    f.CmdOk.click();
  });
  EXPECT_EQ(pf()[0], QStringLiteral("ACDEFG"));
  EXPECT_EQ(pf()[2], QStringLiteral("0"));
}

TEST_F(InputVaTest, ValoreCortoRiempitoConSpaziAllaLarghezza) {
  preparaCampo();
  // Starts unticked, so the click below must bring back "1".
  pf()[2] = QStringLiteral("0");
  mostra(QStringLiteral("D"), [](Input_Va& f) {
    EXPECT_FALSE(f.Modifica.isTicked());
    f.Testo_Input.focus();
    f.Testo_Input.type(QStringLiteral("AB"));
    // This click does two things: it takes the focus from the text box, which pads the value, and
    // it ticks Modifica.
    f.Modifica.click();
    // Leaving the box completes the value; the label keeps the field's "#".
    EXPECT_EQ(f.Testo_Input.text(), QStringLiteral("AB    "));
    EXPECT_EQ(f.Testo_Pre1.caption(), QStringLiteral("Nome: AB####"));
    f.Testo_Input.focus();
    f.Testo_Input.typeKey(QChar(platform::keys::Backspace));
    EXPECT_EQ(f.Testo_Input.text(), QStringLiteral("AB   "));
    f.Testo_Input.typeKey(QChar(platform::keys::Backspace));
    // Two of the padding blanks have been deleted and the focus is still in the box, so confirming
    // with Enter has to pad again to give six characters.
    f.pressEnter();
  });
  EXPECT_EQ(pf()[0], QStringLiteral("AB    "));
  EXPECT_EQ(pf()[2], QStringLiteral("1"));
}

// An empty value is not padded, so the caller can tell "nothing typed" from a value of blanks.
TEST_F(InputVaTest, ValoreVuotoRestaVuoto) {
  preparaCampo();
  mostra(QStringLiteral("D"), [](Input_Va& f) { f.CmdOk.click(); });
  EXPECT_EQ(pf()[0], QString());
  EXPECT_EQ(pf()[2], QStringLiteral("1"));
}

TEST_F(InputVaTest, TitoloDelValoreSecondoLArea) {
  const struct {
    const char* area;
    const char* modo;
    QString titolo;
  } casi[] = {
      {"ALU", "D", QStringLiteral("Sostituzione Parametri Alunno ROSSI MARIO")},
      {"PER", "D", QStringLiteral("Sostituzione Parametri Dipendente ROSSI MARIO")},
      {"CNT", "D", QStringLiteral("Sostituzione Parametri Variabili")},
      {"CNT", "M", QStringLiteral("Sostituzione Parametri Variabili")},
      {"MAG", "D", QStringLiteral("Sostituzione Parametri ")},
  };
  // Two areas name the kind of person and then the person, CNT shows a fixed title in both modes,
  // and MAG gets the common beginning alone, without the name in slot 3.
  for (const auto& caso : casi) {
    g().Cod_Area = QString::fromLatin1(caso.area);
    // Needed on every pass, because the previous dialog replaced the prompt in slot 0 with its
    // result.
    preparaCampo();
    QString titolo;
    // The title is copied out because the dialog no longer exists when it is compared.
    mostra(QString::fromLatin1(caso.modo), [&titolo](Input_Va& f) {
      titolo = f.caption();
      f.CmdOk.click();
    });
    EXPECT_EQ(titolo, caso.titolo) << caso.area << " " << caso.modo;
  }
}

// Closed without "&Ok", the value dialog never leaves the prompt as the value.
TEST_F(InputVaTest, ValoreChiusoSenzaOkRestituisceVuoto) {
  preparaCampo();
  mostra(QStringLiteral("D"), [](Input_Va& f) {
    f.Testo_Input.focus();
    f.Testo_Input.type(QStringLiteral("XY"));
    f.clickCloseBox();
  });
  EXPECT_EQ(pf()[0], QString());
  EXPECT_EQ(pf()[2], QStringLiteral("1"));
}

TEST_F(InputVaTest, CartellaDiDestinazione) {
  pf()[0] = QStringLiteral(
      "Il nome della classe non è accettato come nome di una cartella valida.\n\r"
      "Indicare un nome diverso.");
  // In this mode slot 1 holds the proposed text for the box, not a number as in the value mode.
  pf()[1] = QStringLiteral("3A+MUSICALE\\");
  mostra(QStringLiteral("C"), [this](Input_Va& f) {
    EXPECT_EQ(f.caption(), QStringLiteral("Cartella Destinazione Documenti Alunni"));
    EXPECT_EQ(f.Testo_Pre1.caption(), pf()[0]);
    EXPECT_EQ(f.Testo_Input.text(), QStringLiteral("3A+MUSICALE\\"));
    EXPECT_EQ(f.Testo_Input.hint(), QStringLiteral("Indicare un nome di percorso valido"));
    EXPECT_FALSE(f.Modifica.isAvailable());
    f.Testo_Input.edit(QStringLiteral("3A_MUSICALE"));
    f.CmdOk.click();
  });
  EXPECT_EQ(pf()[0], QStringLiteral("3A_MUSICALE"));
  // Modifica is not available in this mode, and slot 2, empty at the start, comes back as "0".
  EXPECT_EQ(pf()[2], QStringLiteral("0"));
}

TEST_F(InputVaTest, CartellaChiusaSenzaOkRestituisceVuoto) {
  pf()[0] = QStringLiteral("Messaggio");
  pf()[1] = QStringLiteral("C:\\DOC\\");
  mostra(QStringLiteral("C"), [](Input_Va& f) { f.clickCloseBox(); });
  // Closing gives neither the message nor the proposed folder, so an empty slot 0 means no folder
  // was confirmed.
  EXPECT_EQ(pf()[0], QString());
}

// A row of Elenco_Righe: columns of ten characters.
QString riga(const QStringList& colonne) {
  // Longer texts are cut to ten characters as well as shorter ones padded, so the columns after
  // them stay at fixed positions.
  QString testo;
  for (const QString& c : colonne) testo += c.leftJustified(10, QLatin1Char(' '), true);
  return testo;
}

const QString Servizio1 = riga({"1", "0003", "01/09/2024", "30/06/2025", "6", "DOCENTE"});
// Leading blanks in two columns and a last column cut to "ATA" show that the dialog trims the
// columns and pads them again to ten.
const QString Servizio2 = riga({"  2", " 0005", "01/09/2023", "31/08/2024", "5", "ATA"}).chopped(7);

TEST_F(InputVaTest, SceltaDelServizio) {
  pf()[3] = QStringLiteral("BIANCHI LUCIA");
  // Element 0 holds the number of rows as text and the rows start at 1. The third row is beyond
  // that number and must not be listed.
  array.Elenco_Righe[0][0] = QStringLiteral("2");
  array.Elenco_Righe[0][1] = Servizio1;
  array.Elenco_Righe[0][2] = Servizio2;
  array.Elenco_Righe[0][3] = QStringLiteral("riga oltre il numero");
  mostra(QStringLiteral("DS"), [](Input_Va& f) {
    EXPECT_EQ(f.caption(), QStringLiteral("Scelta Servizio da Trattare di BIANCHI LUCIA"));
    EXPECT_EQ(f.Testo_Pre1.caption(), QStringLiteral("Servizio"));
    EXPECT_EQ(f.Intestazione.caption(),
              QStringLiteral("|Progress. |Sede Serv.|Data Iniz.|Data Fine |Livel.Sti.|Categoria |"));
    EXPECT_FALSE(f.Testo_Input.isAvailable());
    EXPECT_FALSE(f.Modifica.isAvailable());
    ASSERT_EQ(f.Lista_Righe.listCount(), 2);
    EXPECT_EQ(f.Lista_Righe.list(0),
              QStringLiteral("|1         |0003      |01/09/2024|30/06/2025|6         |DOCENTE   |"));
    EXPECT_EQ(f.Lista_Righe.list(1),
              QStringLiteral("|2         |0005      |01/09/2023|31/08/2024|5         |ATA       |"));
    EXPECT_EQ(f.Lista_Righe.listIndex(), 0);
    f.Lista_Righe.choose(1);
    f.CmdOk.click();
  });
  // The result is the position in the list counted from 0, so the second row gives "1" although it
  // is element 2 of the array.
  EXPECT_EQ(pf()[0], QStringLiteral("1"));
}

// Unlike the value and folder modes, closing a list still returns the selected position, here the
// first row, which is selected on opening. A caller cannot tell this from a confirmed choice.
TEST_F(InputVaTest, SceltaChiusaSenzaOkRestituisceLaVoceSelezionata) {
  array.Elenco_Righe[0][0] = QStringLiteral("2");
  array.Elenco_Righe[0][1] = Servizio1;
  array.Elenco_Righe[0][2] = Servizio2;
  pf()[0] = QStringLiteral("residuo");
  mostra(QStringLiteral("DS"), [](Input_Va& f) { f.clickCloseBox(); });
  EXPECT_EQ(pf()[0], QStringLiteral("0"));
}

// An absence row: dates, code, the three pay shares, then the protocol number and date.
const QString Assenza1 =
    riga({"01/10/2024", "31/10/2024", "MAO", "100", "100", "100", "PR-1234", "05/10/2024"});
// This row ends after the pay shares, without a protocol, so its list entry is shorter.
const QString Assenza2 = riga({"01/11/2024", "30/11/2024", "CP", "30", "30", "30"});
const QString VoceAssenza1 = QStringLiteral(
    "|01/10/2024|31/10/2024|MAO       |100       |100       |100       |PR-1234   |05/10/2024|");
const QString VoceAssenza2 =
    QStringLiteral("|01/11/2024|30/11/2024|CP        |30        |30        |30        |");

TEST_F(InputVaTest, SceltaDellAssenzaConTutteLeColonne) {
  pf()[3] = QStringLiteral("NERI ANNA");
  // Absences are read from the second set of rows, index 1, while services use index 0.
  array.Elenco_Righe[1][0] = QStringLiteral("2");
  array.Elenco_Righe[1][1] = Assenza1;
  array.Elenco_Righe[1][2] = Assenza2;
  mostra(QStringLiteral("DA"), [](Input_Va& f) {
    EXPECT_EQ(f.caption(), QStringLiteral("Scelta Assenza da Trattare di NERI ANNA"));
    EXPECT_EQ(f.Testo_Pre1.caption(), QStringLiteral("Assenza"));
    EXPECT_EQ(f.Intestazione.caption(),
              QStringLiteral("|Data Iniz.|Data Fine |Codice Ass|1°Pe.%Stip|2°Pe.%Stip|3°Pe.%Stip|"));
    EXPECT_EQ(f.Lista_Righe.list(0), VoceAssenza1);
    // With a leading bar and eleven characters for a column and its bar, the seventh column starts
    // at 1 + 6 * 11 = 67 and the eighth at 78. The entry carries them although the heading stops
    // at the sixth.
    EXPECT_EQ(f.Lista_Righe.list(0).mid(67, 10), QStringLiteral("PR-1234   "));
    EXPECT_EQ(f.Lista_Righe.list(0).mid(78, 10), QStringLiteral("05/10/2024"));
    EXPECT_EQ(f.Lista_Righe.list(1), VoceAssenza2);
    f.CmdOk.click();
  });
  EXPECT_EQ(pf()[0], QStringLiteral("0"));
}

class InputVaIndennitaTest : public InputVaTest {
 protected:
  void SetUp() override {
    pf()[3] = QStringLiteral("NERI ANNA");
    array.Elenco_Righe[1][0] = QStringLiteral("2");
    array.Elenco_Righe[1][1] = Assenza1;
    array.Elenco_Righe[1][2] = Assenza2;
    // An empty value makes the dialog start from the first step; "99" left by another test would
    // make it start from the second.
    g().Valore_Lista.clear();
  }
};

// The first Ok stores position 0 in slot 0, puts "99" in Valore_Lista and keeps the dialog open
// for the second choice. The second Ok on the same row is refused with a message and a beep. After
// the other row is chosen, its text replaces the "99" and slot 0 still holds the first choice.
TEST_F(InputVaIndennitaTest, DuePassi) {
  host().answerMessage(platform::mb::Ok, QStringLiteral("non può coincidere"));
  mostra(QStringLiteral("DAI"), [this](Input_Va& f) {
    EXPECT_FALSE(f.Avviso.visible());
    f.CmdOk.click();
    EXPECT_TRUE(f.isLoaded());
    EXPECT_EQ(pf()[0], QStringLiteral("0"));
    // The mark replaces the empty value and stands until the second choice is accepted or the
    // dialog is closed.
    EXPECT_EQ(g().Valore_Lista, QStringLiteral("99"));
    EXPECT_TRUE(f.Avviso.visible());
    EXPECT_EQ(
        f.Avviso.caption(),
        QStringLiteral("Attenzione!!!. Selezionare esclusivamente il periodo, successivo alla astenzione "
                       "obbligatoria, coperto da Indennità di Maternità fuori nomina"));
    // The same period again is refused.
    f.CmdOk.click();
    EXPECT_TRUE(f.isLoaded());
    f.Lista_Righe.choose(1);
    f.CmdOk.click();
  });
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages()[0].text,
            QStringLiteral("Il periodo di ind. di maternità non può coincidere con il periodo di astensione "
                           "obbligatoria"));
  EXPECT_EQ(host().messages()[0].style, platform::mb::Information);
  EXPECT_EQ(host().messages()[0].title, QStringLiteral("Scelta Assenza da Trattare di NERI ANNA"));
  EXPECT_EQ(host().beeps(), 1);
  EXPECT_EQ(pf()[0], QStringLiteral("0"));
  EXPECT_EQ(g().Valore_Lista, VoceAssenza2);
}

TEST_F(InputVaIndennitaTest, ValoreGiaPienoValeComeSecondoPasso) {
  // With the mark already set, slot 0 is taken as the first choice, position 1. The row selected
  // on opening is position 0, which differs, so a single Ok completes the choice.
  g().Valore_Lista = QStringLiteral("99");
  pf()[0] = QStringLiteral("1");
  mostra(QStringLiteral("DAI"), [](Input_Va& f) { f.CmdOk.click(); });
  EXPECT_EQ(g().Valore_Lista, VoceAssenza1);
}

TEST_F(InputVaIndennitaTest, ChiusaDopoIlPrimoPassoTieneLaPrimaScelta) {
  mostra(QStringLiteral("DAI"), [](Input_Va& f) {
    f.Lista_Righe.choose(1);
    f.CmdOk.click();
    // Moving the selection after the first step does not change the stored first choice: slot 0
    // stays "1".
    f.Lista_Righe.choose(0);
    f.clickCloseBox();
  });
  EXPECT_EQ(pf()[0], QStringLiteral("1"));
  // The mark is removed on closing, so an empty Valore_Lista tells the caller that no second
  // period was chosen.
  EXPECT_EQ(g().Valore_Lista, QString());
}

// Closing before the first Ok still returns the selected position, as in the other lists, and
// leaves Valore_Lista empty.
TEST_F(InputVaIndennitaTest, ChiusaSubitoRestituisceLaVoceSelezionata) {
  mostra(QStringLiteral("DAI"), [](Input_Va& f) { f.clickCloseBox(); });
  EXPECT_EQ(pf()[0], QStringLiteral("0"));
  EXPECT_EQ(g().Valore_Lista, QString());
}

}  // namespace
