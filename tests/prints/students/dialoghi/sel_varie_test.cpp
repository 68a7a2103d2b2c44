/*
 * Drives the Sel_Vari dialog through its controls and checks the string that OK leaves in
 * Selezioni_Stampa[2]. Each test hands apriDialogo an array and a function that plays the person
 * at the window; the controls are checked inside that function, the stored result mostly after the
 * window has closed. The array outlives the dialog, so a test that opens it twice starts the
 * second time with what the first run stored. The result has forty characters at fixed positions,
 * so a field of another width would shift those after it.
 */
#include "prova_dialoghi.h"

#include "prints/students/sel_varie.h"

namespace prova_alunni {

using prints::students::Sel_Vari;

class SelVari : public ProvaDialoghi {
 protected:
  // The person's actions are registered before showModal, since they must run while the window is
  // up. The dialog is a local, so each call gets a new window and only `a` carries over.
  void apriDialogo(output::Array_Stampa& a, const std::function<void(Sel_Vari&)>& persona) {
    Sel_Vari dialogo(ambiente(), a);
    host().onModal<Sel_Vari>(QStringLiteral("Sel_Vari"), persona);
    host().showModal(dialogo);
  }

  // The record with nothing chosen. Tests cut pieces from it, as mid(5) or left(29), for the
  // fields they leave alone.
  const QString vuota = QString(40, QLatin1Char('0'));
};

TEST_F(SelVari, LeListeEIlTestoSenzaScelte) {
  output::Array_Stampa a = arrays();
  // An old value, so that the check after closing proves that OK replaces it even when nothing was
  // chosen.
  a.Selezioni_Stampa[2] = QStringLiteral("precedente");
  apriDialogo(a, [](Sel_Vari& d) {
    EXPECT_EQ(d.caption(), QStringLiteral("Altre Selezioni"));
    // Entry 0 is the blank one, so index 0 means no choice. The codes are padded to six
    // characters, the width they take in the record.
    const QStringList materie(
        {"", "LAB-TEATRO (Opz) - TEA1  ", "MUSICA (Opz) - MUS   ", "RELIGIONE - REL   "});
    EXPECT_EQ(voci(d.Esonero_Sel), materie);
    EXPECT_EQ(voci(d.Attivita_Alt_Sel), materie);
    EXPECT_EQ(voci(d.Obbligo_Form_Sel), QStringList({"", "ASSOLTO - 01", "IN CORSO - 02"}));
    EXPECT_EQ(voci(d.Contrib_Sit_Sel), QStringList({"", "PAGATO - PAG"}));
    // The position is not the code: MERITO with ES02 comes first, so choose(2) gives ES01.
    EXPECT_EQ(voci(d.Contrib_Ese_Sel), QStringList({"", "MERITO - ES02", "REDDITO - ES01"}));
    EXPECT_EQ(voci(d.Causa_Cess_Sel),
              QStringList({"", "Trasferimento", "Proscioglimento", "Interruzione formale con atto ufficiale",
                           "Interruzione non giustificata o motivata"}));
    EXPECT_FALSE(d.Scuola_Dest_Sel.enabled());
    EXPECT_TRUE(d.Gruppo_Sel.hasFocus());
    EXPECT_EQ(d.statusText(), QStringLiteral("Gruppo di appartenenza dell'alunni"));
    EXPECT_TRUE(d.CmdOk.click());
  });
  EXPECT_EQ(a.Selezioni_Stampa[2], vuota);
  EXPECT_EQ(vuota, prints::students::Selezione_Varie_Vuota());
}

TEST_F(SelVari, OgniSceltaAlSuoPosto) {
  output::Array_Stampa a = arrays();
  apriDialogo(a, [](Sel_Vari& d) {
    ASSERT_TRUE(d.Gruppo_Sel.type(QStringLiteral(" A")));
    ASSERT_TRUE(d.No_Assicur_Sel.tick());
    // Moving on to the check box has trimmed " A" and filled it to four characters with blanks.
    EXPECT_EQ(d.Gruppo_Sel.text(), QStringLiteral("A   "));
    EXPECT_TRUE(d.statusText().isEmpty());
    ASSERT_TRUE(d.Serv_Mensa_Sel.tick());
    // The same subject as exemption and as alternative activity.
    ASSERT_TRUE(d.Esonero_Sel.choose(3));
    ASSERT_TRUE(d.Attivita_Alt_Sel.choose(3));
    ASSERT_TRUE(d.Obbligo_Form_Sel.choose(2));
    ASSERT_TRUE(d.Contrib_Sit_Sel.choose(1));
    ASSERT_TRUE(d.Contrib_Ese_Sel.choose(2));
    ASSERT_TRUE(d.Causa_Cess_Sel.choose(QStringLiteral("Trasferimento")));
    EXPECT_TRUE(d.Scuola_Dest_Sel.enabled());
    ASSERT_TRUE(d.Scuola_Dest_Sel.type(QStringLiteral("rmee00100a")));
    EXPECT_EQ(d.statusText(), QStringLiteral("codice meccanografico della Scuola di destinazione"));
    ASSERT_TRUE(d.CmdOk.click());
  });
  // By position: 0-3 group, 4-6 the check boxes (the middle one left unticked), 7-12 exemption,
  // 13-18 alternative activity, 19-21 "02 ", 22-24 "PAG", 25-28 "ES01", 29 the cause, 30-39 the
  // destination, typed in small letters and stored in capitals.
  EXPECT_EQ(a.Selezioni_Stampa[2], QStringLiteral("A   101REL   REL   02 PAGES011RMEE00100A"));
}

TEST_F(SelVari, GruppoConfermatoConInvioPrimaDiLasciarlo) {
  output::Array_Stampa a = arrays();
  apriDialogo(a, [](Sel_Vari& d) {
    ASSERT_TRUE(d.Gruppo_Sel.type(QStringLiteral("B")));
    EXPECT_TRUE(d.pressEnter());
  });
  // Enter confirms while the group still has the focus, so the blanks of a normal exit are not
  // added: "B000", not "B   ".
  EXPECT_EQ(a.Selezioni_Stampa[2], QStringLiteral("B") + vuota.mid(1));
}

TEST_F(SelVari, CausaEScuolaDiDestinazione) {
  output::Array_Stampa a = arrays();
  apriDialogo(a, [](Sel_Vari& d) {
    ASSERT_TRUE(d.Causa_Cess_Sel.choose(1));
    ASSERT_TRUE(d.tab());
    ASSERT_TRUE(d.Scuola_Dest_Sel.type(QStringLiteral("BAEE0030")));
    // Another cause empties the destination and disables it.
    ASSERT_TRUE(d.Causa_Cess_Sel.choose(2));
    ASSERT_TRUE(d.Gruppo_Sel.focus());
    EXPECT_TRUE(d.Scuola_Dest_Sel.text().isEmpty());
    EXPECT_FALSE(d.Scuola_Dest_Sel.enabled());
    EXPECT_TRUE(d.pressEnter());
  });
  // Position 29 holds the index of the cause, here 2, and the ten zeros after it show that the
  // emptied destination left nothing behind.
  EXPECT_EQ(a.Selezioni_Stampa[2].mid(29), QStringLiteral("20000000000"));

  apriDialogo(a, [](Sel_Vari& d) {
    ASSERT_TRUE(d.Causa_Cess_Sel.choose(1));
    ASSERT_TRUE(d.tab());
    ASSERT_TRUE(d.Scuola_Dest_Sel.type(QStringLiteral("BAEE0030")));
    EXPECT_TRUE(d.CmdOk.click());
  });
  // A code of eight characters is filled with zeros on the right up to ten.
  EXPECT_EQ(a.Selezioni_Stampa[2].mid(29), QStringLiteral("1BAEE003000"));

  // Text typed without choosing a cause.
  apriDialogo(a, [](Sel_Vari& d) {
    ASSERT_TRUE(d.Causa_Cess_Sel.focus());
    ASSERT_TRUE(d.Causa_Cess_Sel.edit(QStringLiteral("Altro")));
    EXPECT_TRUE(d.CmdOk.click());
  });
  // Typed text that is no entry of the list puts "-" in the place of the cause, distinct from the
  // "0" of no choice.
  EXPECT_EQ(a.Selezioni_Stampa[2], vuota.left(29) + QStringLiteral("-0000000000"));
}

// The destination box follows the cause as soon as it is chosen or typed, without leaving the list.
TEST_F(SelVari, LaDestinazioneSegueLaCausaSubito) {
  struct Caso {
    const char* nome;
    std::function<bool(Sel_Vari&)> causa;
    bool abilitata;
  };
  // The last case types the beginning of "Trasferimento": a partial match does not count as
  // choosing it, so the destination stays disabled.
  const Caso casi[] = {
      {"trasferimento", [](Sel_Vari& d) { return d.Causa_Cess_Sel.choose(1); }, true},
      {"altra causa", [](Sel_Vari& d) { return d.Causa_Cess_Sel.choose(2); }, false},
      {"trasferimento, poi nessuna",
       [](Sel_Vari& d) { return d.Causa_Cess_Sel.choose(1) && d.Causa_Cess_Sel.choose(0); }, false},
      {"digitata",
       [](Sel_Vari& d) { return d.Causa_Cess_Sel.focus() && d.Causa_Cess_Sel.edit(QStringLiteral("Tras")); },
       false},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.nome);
    output::Array_Stampa a = arrays();
    apriDialogo(a, [&caso](Sel_Vari& d) {
      EXPECT_FALSE(d.Scuola_Dest_Sel.enabled());
      ASSERT_TRUE(caso.causa(d));
      // The focus is still on the list, which proves that the destination changed without waiting
      // for an exit.
      EXPECT_TRUE(d.Causa_Cess_Sel.hasFocus());
      EXPECT_EQ(d.Scuola_Dest_Sel.enabled(), caso.abilitata);
      // Straight from the list into the destination, as a click puts the person there.
      EXPECT_EQ(d.Scuola_Dest_Sel.type(QStringLiteral("RMEE00100A")), caso.abilitata);
      EXPECT_TRUE(d.clickCloseBox());
    });
  }
}

TEST_F(SelVari, AnnullaAzzeraChiusoNonScrive) {
  output::Array_Stampa a = arrays();
  apriDialogo(a, [](Sel_Vari& d) { EXPECT_TRUE(d.No_Assicur_Sel.tick() && d.CmdOk.click()); });
  const QString scelta = a.Selezioni_Stampa[2];
  EXPECT_EQ(scelta, QStringLiteral("00001") + vuota.mid(5));
  apriDialogo(a, [&](Sel_Vari& d) {
    // The box ticked in the first run is clear: a new window does not read the stored string back.
    EXPECT_FALSE(d.No_Assicur_Sel.isTicked());
    ASSERT_TRUE(d.Gruppo_Sel.type(QStringLiteral("G")));
    ASSERT_TRUE(d.Gruppo_Sport_Sel.tick());
    ASSERT_TRUE(d.Esonero_Sel.choose(1));
    ASSERT_TRUE(d.Causa_Cess_Sel.choose(1));
    ASSERT_TRUE(d.tab());
    ASSERT_TRUE(d.Scuola_Dest_Sel.type(QStringLiteral("X")));
    // Escape clears the controls but keeps the window open and the stored string as it was.
    EXPECT_TRUE(d.pressEscape());
    EXPECT_TRUE(d.isLoaded());
    EXPECT_EQ(a.Selezioni_Stampa[2], scelta);
    EXPECT_TRUE(d.Gruppo_Sel.text().isEmpty());
    EXPECT_FALSE(d.Gruppo_Sport_Sel.isTicked());
    EXPECT_EQ(d.Esonero_Sel.listIndex(), 0);
    EXPECT_EQ(d.Causa_Cess_Sel.listIndex(), 0);
    EXPECT_TRUE(d.Scuola_Dest_Sel.text().isEmpty());
    // No cause, no destination.
    EXPECT_FALSE(d.Scuola_Dest_Sel.enabled());
    // A fresh change after the reset, so that the close box has something to discard.
    ASSERT_TRUE(d.Gruppo_Sport_Sel.tick());
    EXPECT_TRUE(d.clickCloseBox());
  });
  EXPECT_EQ(a.Selezioni_Stampa[2], scelta);
}

TEST_F(SelVari, LaSecondaListaDeiContributiNonSiLeggeDopoUnErrore) {
  esegui(QStringLiteral("DROP TABLE tb_alu_stax"));
  // The answer is queued before the dialog opens, because the error message comes up while its
  // lists are being filled.
  host().answerMessage(mb::Ok, erroreSub(QStringLiteral("Leggi_Sit_contrib_Esoneri")));
  output::Array_Stampa a = arrays();
  apriDialogo(a, [](Sel_Vari& d) {
    // Both contribution lists lack even the blank entry, while the causes still have their five,
    // blank included.
    EXPECT_EQ(d.Contrib_Sit_Sel.listCount(), 0);
    EXPECT_EQ(d.Contrib_Ese_Sel.listCount(), 0);
    EXPECT_EQ(d.Causa_Cess_Sel.listCount(), 5);
    EXPECT_TRUE(d.CmdOk.click());
  });
  EXPECT_EQ(host().messages().front().style, mb::Critical);
  EXPECT_EQ(a.Selezioni_Stampa[2], vuota);
}

}  // namespace prova_alunni
