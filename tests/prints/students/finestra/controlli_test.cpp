/*
 * Works the window's controls as a user would and checks the state their handlers leave: the
 * fields to print and their order, the separator, the years, the search type and the model name.
 * Much of this happens when a control loses focus, so a test edits or chooses first and then moves
 * the focus to Intesta_Stampa before it looks. School, class and course form a chain in which a
 * change to one refills the next. Where an entry will be refused, the answer to the message is
 * queued before the focus moves.
 */
#include "../prova_alunni.h"

namespace prova_alunni {

class ControlliAlunni : public ProvaAlunni {
 protected:
  // Focus on the box, then away (onto the description), so that its LostFocus runs.
  static void lascia(platform::Control& c, QVALSTAL& f) {
    ASSERT_TRUE(c.focus());
    ASSERT_TRUE(f.Intesta_Stampa.focus());
  }
};

TEST_F(ControlliAlunni, ICampiAnagraficiSeguonoLOrdineDiSpunta) {
  QVALSTAL& f = apri();
  // This is a reference to the window's own string, so each check below sees its current content.
  QString& campi = f.Arrays.Campi_In_Stampa[0];
  ASSERT_TRUE(f.Da_Anagrafico(3).tick());
  ASSERT_TRUE(f.Da_Anagrafico(4).tick());
  // Codes are two digits each, appended in the order of ticking: 03, then 04. Unticking takes a
  // code out, and ticking again puts it at the end, which gives "0403" further down.
  EXPECT_EQ(campi, QStringLiteral("0304"));
  EXPECT_EQ(f.statusText(), QStringLiteral("04 - Selezioni Correnti:03-04-"));
  ASSERT_TRUE(f.Da_Anagrafico(3).tick(false));
  EXPECT_EQ(campi, QStringLiteral("04"));
  ASSERT_TRUE(f.Da_Anagrafico(3).tick());
  EXPECT_EQ(campi, QStringLiteral("0403"));

  // Leaving a ticked box moves its code to the end; its hint stays in the panel.
  ASSERT_TRUE(f.Da_Anagrafico(4).focus());
  EXPECT_EQ(f.statusText(), QStringLiteral("04 - selezionare per stampa"));
  ASSERT_TRUE(f.Da_Anagrafico(5).focus());
  // Leaving box 04 takes its code out of "0403" and appends it, giving "0304". Merely passing the
  // focus over a ticked box therefore changes the print order. Box 05 is focused but not ticked,
  // so it adds nothing.
  EXPECT_EQ(campi, QStringLiteral("0304"));
  EXPECT_EQ(f.statusText(), QStringLiteral("05 - selezionare per stampa"));
}

TEST_F(ControlliAlunni, LeIntestazioniLiberePrendonoVitaConLaLoroCasella) {
  QVALSTAL& f = apri();
  ASSERT_TRUE(f.Da_Anagrafico(25).tick());
  EXPECT_TRUE(f.LR(1).enabled());
  ASSERT_TRUE(f.LR(1).edit(QStringLiteral("Bus")));
  // Unticking box 25 turns its heading off and also clears it. Ticking again does not bring "Bus"
  // back.
  ASSERT_TRUE(f.Da_Anagrafico(25).tick(false));
  EXPECT_FALSE(f.LR(1).enabled());
  EXPECT_TRUE(f.LR(1).text().isEmpty());
  ASSERT_TRUE(f.Da_Anagrafico(25).tick());
  EXPECT_TRUE(f.LR(1).enabled());
  EXPECT_TRUE(f.LR(1).text().isEmpty());
}

struct CasoCognome {
  const char* casella;
  QString scritto;
  QString atteso;
};

TEST_F(ControlliAlunni, IlCognomeInizialeEFinaleLasciati) {
  QVALSTAL& f = apri();
  // Both boxes trim and turn to upper case, but only Cod_In pads a number: "123" becomes eight
  // digits, "123456789" keeps its last eight, and a plain "0" is left alone. Cod_Fi keeps "123" as
  // typed.
  const CasoCognome casi[] = {
      {"Cod_In", QStringLiteral("rossi "), QStringLiteral("ROSSI")},
      {"Cod_In", QStringLiteral("123"), QStringLiteral("00000123")},
      {"Cod_In", QStringLiteral("123456789"), QStringLiteral("23456789")},
      {"Cod_In", QStringLiteral("0"), QStringLiteral("0")},
      {"Cod_Fi", QStringLiteral("123"), QStringLiteral("123")},
      {"Cod_Fi", QStringLiteral("bianchi  "), QStringLiteral("BIANCHI")},
  };
  for (const CasoCognome& c : casi) {
    SCOPED_TRACE(c.scritto.toStdString());
    auto& casella = f.control<platform::TextBox>(QString::fromLatin1(c.casella));
    ASSERT_TRUE(casella.edit(c.scritto));
    lascia(casella, f);
    EXPECT_EQ(casella.text(), c.atteso);
  }
}

// What the box shows and which separator is in force are kept apart: after a refusal the box still
// holds the bad text, while br is the last accepted character.
struct CasoSeparatore {
  QString scritto;
  QString testo;
  QString br;
  bool rifiutato;
};

TEST_F(ControlliAlunni, IlSeparatoreDeiCampi) {
  QVALSTAL& f = apri();
  // This output sets the separator to code 9, the tab.
  ASSERT_TRUE(f.dstampa(2).click());
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("9"));
  EXPECT_EQ(f.Br, QStringLiteral("\t"));
  EXPECT_TRUE(f.scegli.enabled());  // the print settings, whatever the output
  // The cases run in order on one window, so a refused row expects the separator of the last
  // accepted one, here the ";" of code 59. Moving rows changes what they should expect. An empty
  // box goes back to 124.
  const CasoSeparatore casi[] = {
      {QString(), QStringLiteral("124"), QStringLiteral("|"), false},
      {QStringLiteral("59"), QStringLiteral("59"), QStringLiteral(";"), false},
      {QStringLiteral("256"), QStringLiteral("256"), QStringLiteral(";"), true},
      {QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral(";"), true},
      // A NUL or a line end would break every record of the file.
      {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral(";"), true},
      {QStringLiteral("10"), QStringLiteral("10"), QStringLiteral(";"), true},
      {QStringLiteral("13"), QStringLiteral("13"), QStringLiteral(";"), true},
      {QStringLiteral("abc"), QStringLiteral("abc"), QStringLiteral(";"), true},
      {QStringLiteral("255"), QStringLiteral("255"), QString(QChar(0xFF)), false},
      {QStringLiteral("59"), QStringLiteral("59"), QStringLiteral(";"), false},
      {QStringLiteral("9"), QStringLiteral("9"), QStringLiteral("\t"), false},
      // Codes above 127 are bytes of the Windows code page: 128 is the euro sign.
      {QStringLiteral("128"), QStringLiteral("128"), QString(QChar(0x20AC)), false},
  };
  for (const CasoSeparatore& c : casi) {
    SCOPED_TRACE(c.scritto.toStdString());
    ASSERT_TRUE(f.Sep_Campo.edit(c.scritto));
    if (c.rifiutato) host().answerMessage(mb::Ok, QStringLiteral("Valore non ammesso."));
    // The result is not asserted, because a refused entry takes the focus back to the separator
    // box.
    f.Intesta_Stampa.focus();
    EXPECT_EQ(f.Sep_Campo.text(), c.testo);
    EXPECT_EQ(f.Br, c.br);
    if (c.rifiutato) {
      EXPECT_EQ(host().messages().back().title, QStringLiteral("Errore"));
      EXPECT_EQ(host().messages().back().style, mb::Exclamation);
      EXPECT_EQ(f.focused(), &f.Sep_Campo);
    }
  }
  // Choosing another output discards the typed separator: the box goes back to 124 and is turned
  // off.
  ASSERT_TRUE(f.dstampa(1).click());
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("124"));
  EXPECT_FALSE(f.Sep_Campo.enabled());
  EXPECT_TRUE(f.scegli.enabled());
  ASSERT_TRUE(f.dstampa(0).click());
  EXPECT_TRUE(f.scegli.enabled());
  EXPECT_EQ(f.Br, QStringLiteral("|"));
}

TEST_F(ControlliAlunni, GliAnniScolastici) {
  QVALSTAL& f = apri();
  ASSERT_TRUE(f.Anno_Sc1.edit(QStringLiteral("2008")));
  lascia(f.Anno_Sc1, f);
  EXPECT_EQ(f.Anno_Sc2.text(), QStringLiteral("2009"));
  // The test data has no time fractions for 2008, so leaving the year box empties the list.
  EXPECT_EQ(f.Lista_Fraz_Temp.listCount(), 0);
  ASSERT_TRUE(f.Anno_Sc1.focus());
  EXPECT_TRUE(f.Anno_Sc1.isAllSelected());
  // A year that is no number keeps the window running.
  ASSERT_TRUE(f.Anno_Sc1.edit(QStringLiteral(",")));
  lascia(f.Anno_Sc1, f);
  // A lone comma counts as 0, so the second year becomes 1.
  EXPECT_EQ(f.Anno_Sc2.text(), QStringLiteral("1"));
  ASSERT_TRUE(f.Anno_Sc1.edit(QStringLiteral("2008")));
  lascia(f.Anno_Sc1, f);

  // The year of the training debts, shown in mode "D" and enabled by its box.
  f.Altre_Sel.setVisible(true);
  f.Anno_Deb1.setEnabled(true);
  // Taking the focus fills the box with the year before Anno_Sc1, 2008 giving 2007; leaving it
  // sets Anno_Deb2 to the year after. That is why Anno_Sc1 is first put back to 2008.
  ASSERT_TRUE(f.Anno_Deb1.focus());
  EXPECT_EQ(f.Anno_Deb1.text(), QStringLiteral("2007"));
  ASSERT_TRUE(f.Intesta_Stampa.focus());
  EXPECT_EQ(f.Anno_Deb2.text(), QStringLiteral("2008"));

  // The keys of a year box.
  EXPECT_EQ(f.Anno_Sc1.pressKey('.'), ',');
  // A result of 0 means the key is dropped. The dot was turned into a comma instead, which is how
  // the lone comma tried above can be typed.
  EXPECT_EQ(f.Anno_Sc1.pressKey('a'), 0);
}

TEST_F(ControlliAlunni, IlTipoDiAlunniCercati) {
  QVALSTAL& f = apri();
  // Type 3 searches without class, year, section or course, so all four boxes are off and the
  // class list is emptied.
  ASSERT_TRUE(f.Opz_I_F(3).click());
  EXPECT_EQ(f.Tipo_Ricerca_Alunni, QStringLiteral("3"));
  EXPECT_EQ(f.Stato_Selezionato, QStringLiteral("3"));
  EXPECT_EQ(f.Classe_Sel.listCount(), 0);
  for (platform::Control* c :
       std::initializer_list<platform::Control*>{&f.Classe_Sel, &f.Anno, &f.Sez, &f.Corso_Sel})
    EXPECT_FALSE(c->enabled()) << c->name().toStdString();
  EXPECT_EQ(f.Corso_Sel.listIndex(), -1);

  ASSERT_TRUE(f.Opz_I_F(2).click());
  EXPECT_EQ(f.Tipo_Ricerca_Alunni, QStringLiteral("2"));
  EXPECT_FALSE(f.Classe_Sel.enabled());
  for (platform::Control* c : std::initializer_list<platform::Control*>{&f.Anno, &f.Sez, &f.Corso_Sel})
    EXPECT_TRUE(c->enabled()) << c->name().toStdString();
  // Two courses and the blank entry: without a class to decide it, all the courses are on offer,
  // with none chosen yet.
  EXPECT_EQ(f.Corso_Sel.listCount(), 3);
  EXPECT_EQ(f.Corso_Sel.listIndex(), -1);

  ASSERT_TRUE(f.Opz_I_F(1).click());
  // The code is not always the button's index: button 1 gives "0" and button 0, chosen when the
  // window opens, gives "1", while 2 and 3 give their own number. Code that compares the type must
  // use the code.
  EXPECT_EQ(f.Tipo_Ricerca_Alunni, QStringLiteral("0"));
  EXPECT_TRUE(f.Classe_Sel.enabled());
  EXPECT_EQ(f.Classe_Sel.listCount(), 4);
  // The first class is chosen again, and a chosen class fixes the year of course, so this box goes
  // off.
  EXPECT_FALSE(f.Anno.enabled());
}

TEST_F(ControlliAlunni, LaClasseSceltaDecideIlCorso) {
  QVALSTAL& f = apri();
  // Entry 2 is class 3B, whose course is EE01, not the MM01 of the class chosen at opening.
  ASSERT_TRUE(f.Classe_Sel.choose(2));
  lascia(f.Classe_Sel, f);
  EXPECT_EQ(voci(f.Corso_Sel),
            QStringList({QStringLiteral("EE01 - PRIMARIA - LICENZA ELEMENTARE"), QString()}));
  EXPECT_FALSE(f.Corso_Sel.enabled());
  EXPECT_FALSE(f.Anno.enabled());

  // The empty class lets the year of course, the section and the course be chosen.
  ASSERT_TRUE(f.Classe_Sel.choose(3));
  lascia(f.Classe_Sel, f);
  EXPECT_TRUE(f.Anno.enabled());
  EXPECT_TRUE(f.Sez.enabled());
  EXPECT_TRUE(f.Corso_Sel.enabled());
  EXPECT_TRUE(f.Corso_Sel.text().isEmpty());

  // Leaving the school rereads its classes and time fractions; with "Persi" it only empties the
  // classes.
  ASSERT_TRUE(f.Scuola_Sel.choose(4));
  host().answerMessage(mb::Ok, QStringLiteral("non esistono classi associate alla Scuola 0005"));
  lascia(f.Scuola_Sel, f);
  EXPECT_EQ(voci(f.Classe_Sel), QStringList({QString()}));
  EXPECT_EQ(voci(f.Lista_Fraz_Temp), QStringList({QStringLiteral("T - TRIMESTRE")}));
  // The loading flag is raised while the option changes, so that the emptied class list below can
  // be put down to leaving the school.
  f.Arrays.Caricamento_In_Corso = 1;
  f.Opz_I_F(3).setValue(true);
  f.Arrays.Caricamento_In_Corso = 0;
  lascia(f.Scuola_Sel, f);
  EXPECT_EQ(f.Classe_Sel.listCount(), 0);
  // Still the one message from before: with this option the school's missing classes are not
  // reported again.
  EXPECT_EQ(host().messages().size(), 1u);
}

TEST_F(ControlliAlunni, UnAltraScuolaPortaICorsiDelleSueClassi) {
  // Gives school 0002 a class on a different course from the first class of school 0001, so a
  // course left over from the old school would show.
  esegui(QStringLiteral(
      "INSERT INTO tb_alu_classi (fs_classi_sc_id, fs_classi_as, fs_classi_id, fi_classi_a_cso, "
      "fs_classi_Sez, fs_classi_cso_id) VALUES ('0002', '2024', 'C11', 4, 'C', 'EE01')"));
  QVALSTAL& f = apri();
  const QStringList media{QStringLiteral("MM01 - SECONDARIA I GRADO - LICENZA MEDIA"), QString()};
  const QStringList primaria{QStringLiteral("EE01 - PRIMARIA - LICENZA ELEMENTARE"), QString()};
  ASSERT_EQ(voci(f.Corso_Sel), media);
  // The school is looked up by its code, so the test does not depend on its place in the list; -1
  // stands for not found.
  int seconda = -1;
  for (int i = 0; i < f.Scuola_Sel.listCount(); ++i)
    if (f.Scuola_Sel.list(i).startsWith(QLatin1String("0002"))) seconda = i;
  ASSERT_GE(seconda, 0);
  ASSERT_TRUE(f.Scuola_Sel.choose(seconda));
  lascia(f.Scuola_Sel, f);
  // The new school's class is chosen, and with it its course: none of the first school stays.
  EXPECT_TRUE(f.Classe_Sel.text().startsWith(QLatin1String("4C + EE01")))
      << f.Classe_Sel.text().toStdString();
  EXPECT_EQ(voci(f.Corso_Sel), primaria);
  EXPECT_EQ(f.Corso_Sel.text(), primaria.at(0));
  // And back.
  ASSERT_TRUE(f.Scuola_Sel.choose(0));
  lascia(f.Scuola_Sel, f);
  EXPECT_EQ(voci(f.Corso_Sel), media);
}

TEST_F(ControlliAlunni, LaDataDiStampa) {
  QVALSTAL& f = apri();
  ASSERT_TRUE(f.Data_Stampa.focus());
  f.Data_Stampa.pressKey('d');
  EXPECT_EQ(f.Data_Stampa.text(), QStringLiteral("15/01/2025"));
  // Only the difference is checked, since earlier beeps stay in the count. A refused key returns 0
  // and sounds once.
  const int beep = host().beeps();
  EXPECT_EQ(f.Data_Stampa.pressKey('x'), 0);
  EXPECT_EQ(host().beeps(), beep + 1);
}

// messaggio is null for an accepted name; for a refused one it is both the answer queued and the
// text expected.
struct CasoModello {
  QString nome;
  const char* messaggio;
  bool accettato;
};

TEST_F(ControlliAlunni, IlNomeDelModello) {
  preparaDocumenti();
  Estensioni_QVALSTAL e = sostituti();
  // An empty handler is enough: the edit button can be enabled only when some handler is present.
  e.Cmd_Edit = [](QVALSTAL&) {};
  QVALSTAL& f = apri(QStringLiteral("D"), e);
  // "a.rtf" has exactly the five characters required and shows that lower case is accepted; ".RTF"
  // has a valid extension but only four. Blanks around a name are removed before the checks.
  const CasoModello casi[] = {
      {QStringLiteral("a.rtf"), nullptr, true},
      {QStringLiteral(" LICENZA.TXT "), nullptr, true},
      {QStringLiteral("x.doc"), "Il nome del file deve avere la estensione <.TXT> o <.RTF>", false},
      {QStringLiteral(".RTF"), "Il nome del file deve essere almeno di 5 caratteri", false},
  };
  for (const CasoModello& c : casi) {
    SCOPED_TRACE(c.nome.toStdString());
    // A known value is put back for each case, so a refused name can be seen to leave it
    // unchanged.
    f.Arrays.Campi_In_Stampa[0] = QStringLiteral("prima");
    ASSERT_TRUE(f.Nome_Testo.edit(c.nome));
    if (c.messaggio != nullptr) host().answerMessage(mb::Ok, QString::fromUtf8(c.messaggio));
    f.Intesta_Stampa.focus();
    if (c.accettato) {
      EXPECT_EQ(f.Arrays.Campi_In_Stampa[0], c.nome.trimmed());
      EXPECT_TRUE(f.Cmd_Edit.enabled());
    } else {
      EXPECT_EQ(host().messages().back().text, QString::fromUtf8(c.messaggio));
      EXPECT_EQ(f.Arrays.Campi_In_Stampa[0], QStringLiteral("prima"));
      EXPECT_EQ(f.focused(), &f.Nome_Testo);
    }
  }
  // A name of blanks alone is not refused: no message is queued for it, and the edit button simply
  // goes off.
  ASSERT_TRUE(f.Nome_Testo.edit(QStringLiteral("   ")));
  f.Intesta_Stampa.focus();
  EXPECT_FALSE(f.Cmd_Edit.enabled());
  // "|" separates the fields of a saved print definition, and the box drops it as it is typed.
  EXPECT_EQ(f.Nome_Testo.pressKey('|'), 0);
}

TEST_F(ControlliAlunni, SenzaLaModificaDeiModelliIlPulsanteRestaSpento) {
  preparaDocumenti();
  QVALSTAL& f = apri(QStringLiteral("D"));
  ASSERT_TRUE(f.Nome_Testo.edit(QStringLiteral("Pagella.rtf")));
  f.Intesta_Stampa.focus();
  // The name is accepted and stored all the same; only the button depends on the handler.
  EXPECT_FALSE(f.Cmd_Edit.enabled());
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[0], QStringLiteral("Pagella.rtf"));
}

TEST_F(ControlliAlunni, IlManualeDellaModalita) {
  QVALSTAL& f = apri();
  // The message names the file that was looked for, which is how the test sees that each mode has
  // its own manual: QVALSTAL.PDF here, QVALSTDO.PDF in mode "D".
  host().answerMessage(mb::Ok, QStringLiteral("il manuale <QVALSTAL.PDF> non è stato trovato"));
  ASSERT_TRUE(f.Help.click());
  preparaDocumenti();
  QVALSTAL& g = apri(QStringLiteral("D"));
  host().answerMessage(mb::Ok, QStringLiteral("il manuale <QVALSTDO.PDF> non è stato trovato"));
  ASSERT_TRUE(g.Help.click());
}

}  // namespace prova_alunni
