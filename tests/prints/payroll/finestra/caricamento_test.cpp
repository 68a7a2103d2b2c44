/*
 * Opens the payroll print window with apri() and checks the state its loading leaves: control
 * defaults, lists, built-in definitions and column widths. The later tests then click, type and
 * move the focus, and read how the window's fields respond. A test that needs other data changes
 * the database, an ini file or the globals before apri(), because the loading reads them then. The
 * answer to an expected message is likewise scripted before the step that raises it.
 */
#include "../prova_stipendi.h"

#include "shell/fine_programma.h"

namespace prova_stipendi {

class CaricamentoStipendi : public ProvaStipendi {};

TEST_F(CaricamentoStipendi, LaFinestraPreparaControlliEListe) {
  QVSTSTST& f = apri();
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(f.caption(), QStringLiteral("STAMPE PARAMETRICHE DA AREA RETRIBUZIONI"));
  const shell::Globali& g = shell::globali(ambiente());
  EXPECT_EQ(g.Cod_Area, QStringLiteral("RET"));
  EXPECT_EQ(g.Cod_Programma, QStringLiteral("401"));

  EXPECT_TRUE(f.St_Totali.isTicked());
  EXPECT_TRUE(f.dstampa(0).value());
  EXPECT_TRUE(f.scegli.enabled());
  EXPECT_TRUE(f.Tipo_Reg(0).value());
  EXPECT_EQ(f.Data_Stampa.text(), QStringLiteral("15/01/2025"));
  // Sep_Campo holds the separator as a decimal character code and Br the character itself: 124 is
  // "|", 9 is the tab, 59 is ";". The two must change together.
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("124"));
  EXPECT_FALSE(f.Sep_Campo.enabled());
  EXPECT_EQ(f.Br, QStringLiteral("|"));
  EXPECT_EQ(f.Anno_Sel.text(), g.Anno_Selezionato);
  EXPECT_FALSE(f.Anno_Sel.text().isEmpty());
  for (const int i : f.Vis_Sel.indexes()) EXPECT_FALSE(f.Vis_Sel(i).enabled());
  for (const int i : f.LR.indexes()) EXPECT_FALSE(f.LR(i).enabled());
  EXPECT_EQ(f.Arrays.Parametri_Form[0], QString(180, QLatin1Char('0')));
  EXPECT_EQ(f.Arrays.Parametri_Form[1], QString(180, QLatin1Char('0')));
  // Each code takes a cell of four characters, padded with blanks, so nine codes make 36
  // characters. The trailing blanks belong to the value.
  EXPECT_EQ(f.Arrays.Parametri_Form[3], QStringLiteral("K1  KC  K2  KD  KB  K4  K5  K6  K7  "));
  EXPECT_FALSE(f.Nome_Stampante.caption().isEmpty());

  // Months: the clock's month in both lists for a liquidation table.
  EXPECT_EQ(voci(f.Da_Mese_Sel), prints::payroll::Nomi_Mesi());
  EXPECT_EQ(f.Da_Mese_Sel.text(), QStringLiteral("GENNAIO"));
  EXPECT_EQ(f.A_Mese_Sel.text(), QStringLiteral("GENNAIO"));

  // Schools: the selected one chosen, then an empty entry for every paying school.
  ASSERT_GE(f.Scuola_Sel.listCount(), 2);
  EXPECT_TRUE(f.Scuola_Sel.list(0).startsWith(QLatin1String("0001 - ")));
  EXPECT_TRUE(f.Scuola_Sel.list(f.Scuola_Sel.listCount() - 1).isEmpty());
  EXPECT_TRUE(f.Scuola_Sel.text().startsWith(g.Scuola_Selezionata + QStringLiteral(" - ")));
  EXPECT_FALSE(f.Cod_Mec_Scuola.isEmpty());

  // Structures: an empty entry, then four-digit codes.
  for (const platform::ComboBox* lista : {&f.Struttura_Sel, &f.Struttura_Se2}) {
    const QStringList v = voci(*lista);
    // Checked with ASSERT because at(1) below must not be reached on a shorter list.
    ASSERT_GE(v.size(), 3);
    EXPECT_TRUE(v.at(0).isEmpty());
    EXPECT_EQ(v.at(1), QStringLiteral("0001 - STIPENDIO TEMPO INDETERMINATO"));
    EXPECT_EQ(lista->listIndex(), 0);
  }
  EXPECT_TRUE(f.Nomina_Sel.list(0).isEmpty());
  EXPECT_EQ(f.Nomina_Sel.listIndex(), 0);
  EXPECT_TRUE(voci(f.Nomina_Sel).contains(QStringLiteral("R01 - Contratto a tempo indeterminato")));

  // The demo catalogue fills the numbers 0 to 13, 15 to 21 and 25 to 27.
  for (int n = 0; n < payroll::Slot_Ritenute; ++n) {
    const bool piena = (n <= 13) || (n >= 15 && n <= 21) || (n >= 25 && n <= 27);
    // The slot number printed on failure tells which of the positions differs; slots 14, 22 to 24
    // and those from 28 on must stay empty.
    EXPECT_EQ(!f.Lista_Ritenute[std::size_t(n)].isEmpty(), piena) << n;
  }
  // A filled slot is the four-digit code followed directly by the description, with no separator
  // between them.
  EXPECT_EQ(f.Lista_Ritenute[15], QStringLiteral("0101IRPEF"));

  // The 17 built-in definitions, written and listed; the first applied.
  ASSERT_EQ(f.Stampa_Sel.listCount(), 17);
  EXPECT_EQ(f.Stampa_Sel.list(0), QStringLiteral("001 - TABELLA DI LIQUIDAZIONE PARTE GENERALE "));
  EXPECT_EQ(f.Stampa_Sel.list(16).left(6), QStringLiteral("017 - "));
  EXPECT_EQ(f.Stampa_Sel.listIndex(), 0);
  // The ini keys count from 000 and the listed numbers from 001, so the seventeenth definition is
  // stored under Selezione016 and shown as "017 - ".
  EXPECT_EQ(platform::ini::readString(fileIniCondiviso(), sezioneSelezioni(), QStringLiteral("Selezione016")),
            payroll::Stampe_Predefinite_Stipendi().at(16));
  // The field list is a run of two-digit numbers, 16 pairs here: 00, 01, 06 and so on. It ends
  // with 25 then 23, an order that the ticks compared below, listed by ascending index, do not
  // show.
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[0], QStringLiteral("00010607080911121314161718212523"));
  EXPECT_EQ(spuntati(f), QList<int>({0, 1, 6, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18, 21, 23, 25}));
  // The heading is the definition's description without its "001 - " prefix; the blank at its end
  // is kept.
  EXPECT_EQ(f.Intesta_Stampa.text(), QStringLiteral("TABELLA DI LIQUIDAZIONE PARTE GENERALE "));
  EXPECT_TRUE(f.Riga_Sep.isTicked());
  for (const int i : f.Vis_Sel.indexes()) EXPECT_EQ(f.Vis_Sel(i).text(), QStringLiteral("No"));

  // The widths: built-in strings turned into numbers.
  EXPECT_EQ(f.Arrays.Lunghezze.Lunghezze_Area_1[1], 30);
  EXPECT_EQ(f.Arrays.Lunghezze.Lunghezze_Area_2[0], 10);
  EXPECT_EQ(f.Arrays.Lunghezze.Lunghezze_Area_5[1], 10);
}

// With the switch at 1 the window starts on dstampa(1) instead of dstampa(0), and leaving through
// CmdExit writes the switch back as 0.
TEST_F(CaricamentoStipendi, ConLInterruttore2007SiApreSulVideoEFineLoSpegne) {
  platform::ini::writeString(fileIniCondiviso(), QStringLiteral("AMBIENTE"), payroll::Chiave_Aggiorna_2007,
                             QStringLiteral("1"));
  QVSTSTST& f = apri();
  EXPECT_EQ(f.Aggiorna, 1);
  EXPECT_TRUE(f.dstampa(1).value());
  // The description of the applied definition is there: the exit offers nothing for an unchanged one.
  ASSERT_TRUE(f.CmdExit.click());
  EXPECT_EQ(platform::ini::readString(fileIniCondiviso(), QStringLiteral("AMBIENTE"),
                                      payroll::Chiave_Aggiorna_2007),
            QStringLiteral("0"));
  EXPECT_EQ(host().findOpenForm(QStringLiteral("QVSTSTST")), nullptr);
}

// Only the way of closing differs from the test above: the close box does not write the switch, so
// it is still 1 in the ini file afterwards.
TEST_F(CaricamentoStipendi, LaChiusuraConLaCrocettaLasciaAccesoLInterruttore) {
  platform::ini::writeString(fileIniCondiviso(), QStringLiteral("AMBIENTE"), payroll::Chiave_Aggiorna_2007,
                             QStringLiteral("1"));
  QVSTSTST& f = apri();
  ASSERT_TRUE(f.clickCloseBox());
  EXPECT_EQ(platform::ini::readString(fileIniCondiviso(), QStringLiteral("AMBIENTE"),
                                      payroll::Chiave_Aggiorna_2007),
            QStringLiteral("1"));
}

// Two lists show the structures, yet an empty table gives one message, not one per list. Each list
// still keeps its initial empty entry.
TEST_F(CaricamentoStipendi, SenzaStruttureUnSoloMessaggioELeListeVuote) {
  esegui(QStringLiteral("DELETE FROM tb_sti_stru_liq"));
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Strutture_Retributive :"));
  QVSTSTST& f = apri();
  EXPECT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(voci(f.Struttura_Sel), QStringList({QString()}));
  EXPECT_EQ(voci(f.Struttura_Se2), QStringList({QString()}));
}

// With the global emptied and RET.INI naming a school that matches no entry, the list falls back
// to its first entry instead of staying without a selection.
TEST_F(CaricamentoStipendi, UnaScuolaSelezionataAssenteSceglieLaPrima) {
  shell::globali(ambiente()).Scuola_Selezionata.clear();
  platform::ini::writeString(QDir(prova.cartellaVoved()).filePath(QStringLiteral("RET.INI")),
                             QStringLiteral("Application"), QStringLiteral("AppSelSc"),
                             QStringLiteral("9999"));
  QVSTSTST& f = apri();
  EXPECT_EQ(f.Scuola_Sel.listIndex(), 0);
  EXPECT_FALSE(f.Scuola_Sel.text().isEmpty());
}

// The demo data leaves slots 28 and 29 free for this type, so of the four rows added 0900 and 0901
// find a place, while 0902 and 0903 are left out and named together in a single message.
TEST_F(CaricamentoStipendi, LeRitenuteOltreIlLoroTipoSonoNominateUnaVolta) {
  for (int i = 0; i < 4; ++i)
    esegui(
        QStringLiteral(
            "INSERT INTO tb_sti_des_rit (fs_des_rit_id, fs_des_rit_Tip, fs_des_rit_des) VALUES (?, '2', ?)"),
        {QStringLiteral("090%1").arg(i), QStringLiteral("ALTRA %1").arg(i)});
  host().answerMessage(mb::Ok,
                       QStringLiteral("superato il numero massimo previsto per il loro tipo: 0902, 0903"));
  QVSTSTST& f = apri();
  // The count must stop the test here, since front() on an empty list is undefined.
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages().front().style, mb::Information);
  EXPECT_EQ(host().messages().front().title, f.caption());
  EXPECT_EQ(f.Lista_Ritenute[28], QStringLiteral("0900ALTRA 0"));
  EXPECT_EQ(f.Lista_Ritenute[29], QStringLiteral("0901ALTRA 1"));
}

TEST_F(CaricamentoStipendi, IlTipoDiRegistroImpostaIMesi) {
  QVSTSTST& f = apri();
  ASSERT_TRUE(f.Tipo_Reg(1).click());
  EXPECT_EQ(f.Da_Mese_Sel.text(), QStringLiteral("GENNAIO"));
  EXPECT_EQ(f.A_Mese_Sel.text(), QStringLiteral("DICEMBRE"));
  // Moves the start month away from January; otherwise the check after the return to type 0 would
  // hold even if nothing had been reset.
  ASSERT_TRUE(f.Da_Mese_Sel.choose(3));
  ASSERT_TRUE(f.Tipo_Reg(0).click());
  EXPECT_EQ(f.Da_Mese_Sel.text(), QStringLiteral("GENNAIO"));
  EXPECT_EQ(f.A_Mese_Sel.text(), QStringLiteral("GENNAIO"));
}

// Direction 2 proposes the tab and opens the separator to editing, while it disables scegli. Going
// back to direction 1 restores "|" and locks the field again.
TEST_F(CaricamentoStipendi, LaDirezioneDiStampaImpostaIlSeparatore) {
  QVSTSTST& f = apri();
  ASSERT_TRUE(f.dstampa(2).click());
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("9"));
  EXPECT_TRUE(f.Sep_Campo.enabled());
  EXPECT_FALSE(f.scegli.enabled());
  EXPECT_EQ(f.Br, QStringLiteral("\t"));
  ASSERT_TRUE(f.dstampa(1).click());
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("124"));
  EXPECT_FALSE(f.Sep_Campo.enabled());
  EXPECT_EQ(f.Br, QStringLiteral("|"));
}

TEST_F(CaricamentoStipendi, UnSeparatoreNonAmmessoTieneIlFuoco) {
  QVSTSTST& f = apri();
  ASSERT_TRUE(f.dstampa(2).click());
  ASSERT_TRUE(f.Sep_Campo.focus());
  ASSERT_TRUE(f.Sep_Campo.edit(QStringLiteral("300")));
  host().answerMessage(mb::Ok, QStringLiteral("Valore non ammesso."));
  // Leaving the field starts the check of its value. The result of focus() is not asserted because
  // the move is expected to fail: the focus stays on Sep_Campo and Br keeps the last accepted
  // separator.
  f.Intesta_Stampa.focus();
  EXPECT_TRUE(f.Sep_Campo.hasFocus());
  EXPECT_EQ(f.Br, QStringLiteral("\t"));
  ASSERT_TRUE(f.Sep_Campo.edit(QStringLiteral("59")));
  ASSERT_TRUE(f.Intesta_Stampa.focus());
  EXPECT_EQ(f.Br, QStringLiteral(";"));
}

TEST_F(CaricamentoStipendi, ITastiDeiCampi) {
  QVSTSTST& f = apri();
  ASSERT_TRUE(f.Intesta_Stampa.focus());
  // The heading of the applied definition is already in the field, so it is cleared before typing.
  ASSERT_TRUE(f.Intesta_Stampa.edit(QString()));
  // The "|" is dropped while typing and the characters around it are kept.
  f.Intesta_Stampa.type(QStringLiteral("A|B"));
  EXPECT_EQ(f.Intesta_Stampa.text(), QStringLiteral("AB"));
  ASSERT_TRUE(f.Cod_In.focus());
  f.Cod_In.type(QStringLiteral("rossi  "));
  // The code is compared only after the focus has moved on; by then it is in capitals and without
  // its trailing blanks.
  ASSERT_TRUE(f.Cod_Fi.focus());
  EXPECT_EQ(f.Cod_In.text(), QStringLiteral("ROSSI"));
  EXPECT_EQ(f.statusText(), QStringLiteral("Cognome Finale del Dipendente"));
  ASSERT_TRUE(f.Anno_Sel.focus());
  EXPECT_EQ(f.statusText(), QStringLiteral("Anno fiscale di riferimento per le retribuzioni liquidate"));
  // The letter is refused and the digits are kept; the typed text replaces the year loaded at
  // opening.
  f.Anno_Sel.type(QStringLiteral("20a3"));
  EXPECT_EQ(f.Anno_Sel.text(), QStringLiteral("203"));
  ASSERT_TRUE(f.Data_Stampa.focus());
  // The letter is not added to the text: the field reads the same date as at opening.
  f.Data_Stampa.pressKey('d');
  EXPECT_EQ(f.Data_Stampa.text(), QStringLiteral("15/01/2025"));
}

TEST_F(CaricamentoStipendi, IlMeseInLettere) {
  QVSTSTST& f = apri();
  // The starting text shows that Leggi_Mesi overwrites its argument. Numbers 1 to 12 stand for
  // months, as 3 for MARZO, while 13 and 14 both give the text for all months.
  QString testo = QStringLiteral("x");
  f.Leggi_Mesi(3, testo);
  EXPECT_EQ(testo, QStringLiteral("MARZO"));
  f.Leggi_Mesi(13, testo);
  EXPECT_EQ(testo, QStringLiteral("Tutti i mesi"));
  f.Leggi_Mesi(14, testo);
  EXPECT_EQ(testo, QStringLiteral("Tutti i mesi"));
}

}  // namespace prova_stipendi
