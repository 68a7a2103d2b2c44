/*
 * Checks how a saved selection, one string of fields separated by bars, becomes the state of the
 * selection window, and how some of its controls drive each other. The fixture opens the window
 * with the real loading and event functions in place of two substitutes. Most tests put a string
 * in Arrays.Stampe_Salvate, call Passa_A_Form_La_Selezione with its index and read the controls
 * back; one goes through the ini file and the list instead. Loads in the same test share one
 * window, so each also shows what the previous one leaves behind.
 */
#include "../prova_alunni.h"

#include "prints/students/eventi_alunni.h"

namespace prova_alunni {

namespace {

using prints::students::Passa_A_Form_La_Selezione;

class EventiAlunni : public ProvaAlunni {
 protected:
  // Starts from the substitutes of the base fixture and overwrites two hooks with the production
  // functions; the other hooks stay as sostituti() returns them.
  Estensioni_QVALSTAL conEventi() {
    Estensioni_QVALSTAL e = sostituti();
    e.Passa_A_Form_La_Selezione = Passa_A_Form_La_Selezione;
    e.Collega_Eventi = prints::students::Collega_Eventi;
    return e;
  }
  QVALSTAL& apriConEventi(const QString& modo = QStringLiteral("E")) { return apri(modo, conEventi()); }

  // Codes come back without zero padding, so the saved pair "02" is compared as "2".
  static QStringList spuntati(const QVALSTAL& f) {
    QStringList codici;
    for (const int i : f.Da_Anagrafico.indexes())
      if (f.Da_Anagrafico(i).isTicked()) codici << QString::number(i);
    return codici;
  }
  static QStringList visSel(const QVALSTAL& f) {
    QStringList testi;
    for (const int i : f.Vis_Sel.indexes()) testi << f.Vis_Sel(i).text();
    return testi;
  }
};

TEST_F(EventiAlunni, UnaStampaSalvataVaSullaFinestra) {
  QVALSTAL& f = apriConEventi();
  // Box 7 is not in the saved list, so its absence from the result below shows that loading clears
  // earlier ticks.
  ASSERT_TRUE(f.Da_Anagrafico(7).tick());
  // Split on the bars, field 1 is the description, field 2 the codes in pairs (0203 gives 2 and
  // 3), fields 3 to 6 further lists and field 7 the flag for Riga_Sep. Here 05 is field 5, so it
  // lands in Campi_Selezionati[3] and turns the third Vis_Sel label to "Si": label i follows list
  // i + 1.
  f.Arrays.Stampe_Salvate[1] = QStringLiteral("|Elenco di prova|0203|||05||1|");
  Passa_A_Form_La_Selezione(f, 1);
  EXPECT_EQ(f.Intesta_Stampa.text(), QStringLiteral("Elenco di prova"));
  EXPECT_EQ(spuntati(f), QStringList({"2", "3"}));
  EXPECT_EQ(visSel(f), QStringList({"No", "No", "Si", "No"}));
  EXPECT_TRUE(f.Riga_Sep.isTicked());
  const std::array<QString, 6> attesi{"0203", "", "", "05", "", ""};
  EXPECT_EQ(f.Arrays.Campi_Selezionati, attesi);
  EXPECT_EQ(f.Arrays.Campi_In_Stampa, attesi);
  // The loading marker has to be back to 0 once the call returns; the malformed strings further
  // down are held to the same rule.
  EXPECT_EQ(f.Arrays.Caricamento_In_Corso, 0);
  EXPECT_TRUE(host().messages().empty());

  // Another one: the flag off, the lists trimmed.
  f.Arrays.Stampe_Salvate[0] = QStringLiteral("|Altro| 04 |0102||||0|");
  Passa_A_Form_La_Selezione(f, 0);
  EXPECT_EQ(spuntati(f), QStringList({"4"}));
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[0], QStringLiteral("04"));
  EXPECT_EQ(visSel(f), QStringList({"Si", "No", "No", "No"}));
  EXPECT_FALSE(f.Riga_Sep.isTicked());
}

TEST_F(EventiAlunni, LeColonneLibereSonoAbilitateENonSvuotate) {
  QVALSTAL& f = apriConEventi();
  // The text is set while the control is still disabled, so the last check can tell enabling it
  // from resetting it.
  f.LR(1).setText(QStringLiteral("Titolo"));
  ASSERT_FALSE(f.LR(1).enabled());
  f.Arrays.Stampe_Salvate[0] = QStringLiteral("|Libere|0325|||||0|");
  Passa_A_Form_La_Selezione(f, 0);
  EXPECT_TRUE(f.LR(1).enabled());
  EXPECT_FALSE(f.LR(0).enabled());
  EXPECT_EQ(f.LR(1).text(), QStringLiteral("Titolo"));
}

TEST_F(EventiAlunni, NessunaSceltaNonCambiaNulla) {
  QVALSTAL& f = apriConEventi();
  ASSERT_TRUE(f.Da_Anagrafico(7).tick());
  f.Intesta_Stampa.setText(QStringLiteral("Mia"));
  // Slot 0 holds a full definition on purpose: if -1 were taken as 0, the title, box 4 and
  // Riga_Sep would all change.
  f.Arrays.Stampe_Salvate[0] = QStringLiteral("|Altro|04|||||1|");
  Passa_A_Form_La_Selezione(f, -1);
  EXPECT_EQ(spuntati(f), QStringList({"7"}));
  EXPECT_EQ(f.Intesta_Stampa.text(), QStringLiteral("Mia"));
  EXPECT_FALSE(f.Riga_Sep.isTicked());
}

TEST_F(EventiAlunni, UnaStampaMalformataCaricaQuelloCheSiLegge) {
  QVALSTAL& f = apriConEventi();
  struct Caso {
    const char* definizione;
    const char* descrizione;
    QStringList spuntati;
    const char* anagrafico;
  };
  // The cases run in order on one window. "Corta" has too few fields for its 05 to be taken, yet
  // it clears the tick left by "Strana"; the empty string has no description field, so the title
  // stays "Corta" from the case before.
  const std::vector<Caso> casi = {
      {"|Solo descrizione", "Solo descrizione", {}, ""},
      // A code without a box stays in the list but ticks nothing.
      {"|Strana|0399|||||1|", "Strana", {"3"}, "0399"},
      {"|Corta|05", "Corta", {}, ""},
      {"", "Corta", {}, ""},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.definizione);
    f.Arrays.Stampe_Salvate[0] = QString::fromUtf8(c.definizione);
    Passa_A_Form_La_Selezione(f, 0);
    EXPECT_EQ(f.Intesta_Stampa.text(), QString::fromUtf8(c.descrizione));
    EXPECT_EQ(spuntati(f), c.spuntati);
    EXPECT_EQ(f.Arrays.Campi_Selezionati[0], QString::fromLatin1(c.anagrafico));
    EXPECT_EQ(f.Arrays.Caricamento_In_Corso, 0);
  }
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(EventiAlunni, AllaAperturaEDallaListaSiCaricaLaStampaScelta) {
  // The definitions are written before the window opens, because the first one is expected on it
  // with no explicit load.
  for (const auto& [i, definizione] :
       std::vector<std::pair<int, const char*>>{{0, "|Prima|03|||||0|"}, {1, "|Seconda|04||01|||1|"}})
    platform::ini::writeString(fileIniCondiviso(), prints::students::Sezione_Selezioni_Alunni,
                               output::Chiave_Selezione(i), QString::fromLatin1(definizione));
  QVALSTAL& f = apriConEventi();
  EXPECT_EQ(f.Intesta_Stampa.text(), QStringLiteral("Prima"));
  EXPECT_EQ(spuntati(f), QStringList({"3"}));
  // Choosing a row is enough to load it: row 1 brings in definition 1 through the connected
  // events.
  ASSERT_TRUE(f.Stampa_Sel.choose(1));
  EXPECT_EQ(f.Intesta_Stampa.text(), QStringLiteral("Seconda"));
  EXPECT_EQ(spuntati(f), QStringList({"4"}));
  EXPECT_EQ(visSel(f), QStringList({"No", "Si", "No", "No"}));
  EXPECT_TRUE(f.Riga_Sep.isTicked());
}

TEST_F(EventiAlunni, NeiDocumentiSiSceglieIlModello) {
  preparaDocumenti({QStringLiteral("DIPLOMAM.TXT"), QStringLiteral("Pagella.rtf")});
  QVALSTAL& f = apriConEventi(QStringLiteral("D"));
  // In mode "D" field 2 is a template name, not a list of codes. It is matched without regard to
  // case: Lista_Img and Campi_In_Stampa take the spelling of the file, Nome_Testo keeps that of
  // the definition.
  f.Arrays.Stampe_Salvate[0] = QStringLiteral("|Pagelle|PAGELLA.RTF|||||");
  f.Arrays.Stampe_Salvate[1] = QStringLiteral("|Diplomi|diplomam.txt|||||");
  f.Arrays.Stampe_Salvate[2] = QStringLiteral("|Altro|ALTRO.TXT|||||");
  Passa_A_Form_La_Selezione(f, 0);
  EXPECT_EQ(f.Lista_Img.text(), QStringLiteral("Pagella.rtf"));
  EXPECT_EQ(f.Nome_Testo.text(), QStringLiteral("PAGELLA.RTF"));
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[0], QStringLiteral("Pagella.rtf"));
  EXPECT_EQ(f.Intesta_Stampa.text(), QStringLiteral("Pagelle"));
  EXPECT_FALSE(f.Frm_Direzione.visible());
  EXPECT_FALSE(f.Frm_Stampante.visible());
  // Not in the list: the choice and the frames stay.
  Passa_A_Form_La_Selezione(f, 2);
  EXPECT_EQ(f.Lista_Img.text(), QStringLiteral("Pagella.rtf"));
  EXPECT_FALSE(f.Frm_Direzione.visible());
  // The text template shows the two frames that the RTF one hid.
  Passa_A_Form_La_Selezione(f, 1);
  EXPECT_EQ(f.Lista_Img.text(), QStringLiteral("DIPLOMAM.TXT"));
  EXPECT_EQ(f.Nome_Testo.text(), QStringLiteral("diplomam.txt"));
  EXPECT_TRUE(f.Frm_Direzione.visible());
  EXPECT_TRUE(f.Frm_Stampante.visible());
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(EventiAlunni, LaSezione) {
  QVALSTAL& f = apriConEventi();
  f.Sez.setEnabled(true);
  ASSERT_TRUE(f.Sez.focus());
  EXPECT_EQ(f.statusText(), QStringLiteral("Sezione del corso frequentato dall'allievo"));
  // Key code 1 is swallowed, returning 0, while backspace, code 8, passes through.
  EXPECT_EQ(f.Sez.pressKey(1), 0);
  EXPECT_EQ(f.Sez.pressKey(8), 8);
  ASSERT_TRUE(f.Sez.type(QStringLiteral(" b ")));
  // Leaving the field is what trims and capitalises it, " b " becoming "B", and replaces its
  // status text.
  ASSERT_TRUE(f.Cod_In.focus());
  EXPECT_EQ(f.Sez.text(), QStringLiteral("B"));
  EXPECT_NE(f.statusText(), QStringLiteral("Sezione del corso frequentato dall'allievo"));
}

TEST_F(EventiAlunni, LeCaselleCollegate) {
  QVALSTAL& f = apriConEventi();
  f.Solo_Materie_Con_Debito.setValue(1);
  EXPECT_TRUE(f.Anno_Deb1.enabled());
  f.Anno_Deb1.setText(QStringLiteral("2023"));
  f.Anno_Deb2.setText(QStringLiteral("2024"));
  // Switching the box off empties both years as well as disabling the first, so no old year stays
  // behind in a disabled field.
  f.Solo_Materie_Con_Debito.setValue(0);
  EXPECT_TRUE(f.Anno_Deb1.text().isEmpty());
  EXPECT_TRUE(f.Anno_Deb2.text().isEmpty());
  EXPECT_FALSE(f.Anno_Deb1.enabled());

  f.Sost_Campi.setValue(1);
  EXPECT_TRUE(f.Pilota.isTicked());
  f.Sost_Campi.setValue(0);
  EXPECT_FALSE(f.Pilota.isTicked());

  ASSERT_FALSE(f.Altri_Dati5.enabled());
  ASSERT_TRUE(f.St_Note.tick());
  EXPECT_TRUE(f.Altri_Dati5.enabled());
  ASSERT_TRUE(f.St_Note.tick(false));
  EXPECT_FALSE(f.Altri_Dati5.enabled());
}

}  // namespace

}  // namespace prova_alunni
