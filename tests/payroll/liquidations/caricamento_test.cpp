/*
 * Opens the QVSTEXLI window in its modes X, P and M and checks what the load leaves in its
 * controls and arrays, then how the window reacts to a few changes. Column widths and the output
 * folder come from the shared settings file and the payment types from a database table, so tests
 * that vary them write there before calling apri. A change of device sets the separator, and the
 * widths dialog writes back both to the window and to the settings.
 */
#include "prova_liquidazioni.h"

#include "output/dispositivo.h"
#include "output/lunghezze.h"

namespace prova_liquidazioni {

// Adds nothing to the base fixture; it just gives these tests a group name of their own.
class CaricamentoLiquidazioni : public ProvaLiquidazioni {};

// The state of the window after its load, in each mode.
TEST_F(CaricamentoLiquidazioni, StatoDellaFinestraPerModo) {
  // The rows below fill these fields by position, so a new field has to be added at the same place
  // in all three rows. With ten flags in sequence, a swapped pair would still compile.
  const struct {
    const char* modo;
    const char* titolo;
    const char* cmdOk;
    const char* daMese;
    const char* etichettaMese;
    int tipoDip;
    bool variazioni, fileXml, simulazione, tipoCompenso, tipoCompensoSpunta, escludi, escludiSpunta, rileva,
        ritTfr, parametri;
    // Lists of two-digit field codes: "000113232125" reads as 00, 01, 13, 23, 21, 25, the order in
    // which the fields are printed.
    const char* generale;
    const char* ritenute;
    const char* colonne;
    const char* totali;
  } casi[] = {
      {"X",
       "STAMPA PROSPETTO LIQUIDAZIONI E RITENUTE",
       " Stampa Elenco Compensi e Ritenute",
       "GENNAIO",
       "Mese di Liquid.",
       0,
       true,
       true,
       true,
       true,
       true,
       false,
       false,
       true,
       true,
       true,
       "000113232125",
       "000704121316210201260827",
       "0204",
       "Stampa il Riepilogo delle Ritenute"},
      {"P",
       "GENERAZIONE FILE COMPETENZE ACCESSORIE FUORI SISTEMA",
       " Stampa Elenco Compensi e Ritenute",
       "GENNAIO",
       "Da Mese di Liquid.",
       4,
       false,
       true,
       false,
       false,
       false,
       true,
       true,
       false,
       false,
       true,
       "0001382928131721",
       "00040201",
       "000204",
       "Stampa il Riepilogo delle Ritenute"},
      {"M",
       "STAMPA MODELLO M PER CONSUNTIVO",
       "&Stampa",
       "GENNAIO",
       "Da Mese Liq.",
       0,
       false,
       false,
       false,
       false,
       false,
       false,
       false,
       true,
       true,
       false,
       "000113232125",
       "000704121316210201260827",
       "0204",
       "Stampa Totali"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.modo);
    // The window is closed at the end of each pass, so the next mode starts from a fresh load.
    QVSTEXLI& f = apri(QString::fromLatin1(c.modo));
    EXPECT_TRUE(host().messages().empty());
    EXPECT_EQ(f.caption(), QString::fromUtf8(c.titolo));
    EXPECT_EQ(f.CmdOk.caption(), QString::fromUtf8(c.cmdOk));
    EXPECT_EQ(f.Da_Mese_Sel.text(), QString::fromUtf8(c.daMese));
    EXPECT_EQ(f.Lb_Da_Mese.caption(), QString::fromUtf8(c.etichettaMese));
    // Mode X works on a single month and hides the closing one; the other modes start with the
    // whole year, January to December.
    EXPECT_EQ(f.A_Mese_Sel.visible(), QLatin1String(c.modo) != QLatin1String("X"));
    if (QLatin1String(c.modo) != QLatin1String("X")) {
      EXPECT_EQ(f.A_Mese_Sel.text(), QStringLiteral("DICEMBRE"));
    }
    EXPECT_TRUE(f.Tipo_dip(c.tipoDip).value());
    EXPECT_EQ(f.Scelta_Tipo_Dip, c.tipoDip);
    EXPECT_EQ(f.Frm_Var.visible(), c.variazioni);
    EXPECT_EQ(f.File_XML.visible(), c.fileXml);
    EXPECT_EQ(f.Lb_Nm_File.visible(), c.fileXml);
    // Even in the modes that show it, the file name box starts disabled and empty.
    EXPECT_FALSE(f.File_XML.enabled());
    EXPECT_TRUE(f.File_XML.text().isEmpty());
    EXPECT_EQ(f.Simulazione.visible(), c.simulazione);
    // Ticks are checked apart from visibility: in modes P and M this box is hidden and ticked all
    // the same.
    EXPECT_TRUE(f.Simulazione.isTicked());
    EXPECT_EQ(f.St_Riga_TpCo.visible(), c.tipoCompenso);
    EXPECT_EQ(f.St_Riga_TpCo.isTicked(), c.tipoCompensoSpunta);
    EXPECT_EQ(f.Escludi_Stipendi.visible(), c.escludi);
    EXPECT_EQ(f.Escludi_Stipendi.isTicked(), c.escludiSpunta);
    EXPECT_EQ(f.Rileva_Altre_Rit.visible(), c.rileva);
    EXPECT_TRUE(f.Rileva_Altre_Rit.isTicked());
    EXPECT_EQ(f.Rit_Tfr_Su_Stato.visible(), c.ritTfr);
    EXPECT_TRUE(f.Rit_Tfr_Su_Stato.isTicked());
    EXPECT_EQ(f.Altre_Sel4.visible(), c.parametri);
    EXPECT_EQ(f.St_Totali.caption(), QString::fromUtf8(c.totali));
    EXPECT_TRUE(f.St_Totali.isTicked());
    EXPECT_FALSE(f.Pilota.isTicked());
    EXPECT_FALSE(f.Riga_Sep.isTicked());
    EXPECT_FALSE(f.Solo_su_Mesi.visible());
    EXPECT_EQ(f.Arrays.Campi_In_Stampa[0], QString::fromLatin1(c.generale));
    EXPECT_EQ(f.Arrays.Campi_In_Stampa[1], QString::fromLatin1(c.ritenute));
    EXPECT_EQ(f.Arrays.Campi_In_Stampa[2], QString::fromLatin1(c.colonne));
    // The load fills the first three lists; the other three stay empty.
    for (std::size_t k = 3; k < 6; ++k) EXPECT_TRUE(f.Arrays.Campi_In_Stampa[k].isEmpty());
    EXPECT_TRUE(f.dstampa(0).value());
    // The box holds the character code of the separator in decimal: 124 is the vertical bar.
    EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("124"));
    EXPECT_FALSE(f.Sep_Campo.enabled());
    EXPECT_EQ(f.Data_Stampa.text(), QStringLiteral("15/01/2025"));
    EXPECT_EQ(f.Anno_Sel.text(), shell::globali(ambiente()).Anno_Selezionato);
    EXPECT_TRUE(f.Struttura_Sel.text().isEmpty());
    EXPECT_TRUE(f.Lista_Liq_Sidi.text().isEmpty());
    EXPECT_TRUE(f.Lista_Liq_FI.text().isEmpty());
    // The last entry of the school list is a blank one, while the selection stays on the current
    // school.
    EXPECT_TRUE(f.Scuola_Sel.list(f.Scuola_Sel.listCount() - 1).isEmpty());
    EXPECT_TRUE(f.Scuola_Sel.text().startsWith(shell::globali(ambiente()).Scuola_Selezionata +
                                               QStringLiteral(" - ")));
    EXPECT_FALSE(f.Stato.Cod_Mec_Istituto.isEmpty());
    // Mode M alone replaces the widths of the first area with its own.
    EXPECT_EQ(f.Arrays.Lunghezze_Campi_Aree[0],
              QLatin1String(c.modo) == QLatin1String("M")
                  ? payroll::liquidations::Larghezze_Mod_M
                  : payroll::liquidations::Larghezze_Predefinite_Liquidazioni()[0]);
    EXPECT_EQ(f.Arrays.Parametri_Form[4], QStringLiteral("C:\\EXPORT\\"));
    EXPECT_FALSE(f.Nome_Stampante.caption().isEmpty());
    host().closeForm(f);
  }
}

// The settings are read while the window loads, so each change to the file is followed by a new
// apri.
TEST_F(CaricamentoLiquidazioni, LarghezzeDalleImpostazioniOPredefinite) {
  const QString sezione = output::Sezione_Lunghezze(QStringLiteral("RETRIBUZIONI"));
  // Without the section: the five defaults.
  {
    QVSTEXLI& f = apri();
    for (std::size_t k = 0; k < 5; ++k)
      EXPECT_EQ(f.Arrays.Lunghezze_Campi_Aree[k],
                payroll::liquidations::Larghezze_Predefinite_Liquidazioni()[k]);
    // The width texts are also split into numbers, two digits per field, and the element index is
    // the field code.
    EXPECT_EQ(f.Arrays.Lunghezze.Lunghezze_Area_1[1], 30);
    EXPECT_EQ(f.Arrays.Lunghezze.Lunghezze_Area_5[0], 2);
    host().closeForm(f);
  }
  // Some keys: they hold; a missing or empty one takes its default.
  platform::ini::writeString(fileIniCondiviso(), sezione, QStringLiteral("Ritenute__"), QStringLiteral("05"));
  // A key that is present but empty counts as missing, so its area must come out with the default
  // widths.
  platform::ini::writeString(fileIniCondiviso(), sezione, QStringLiteral("Periodi___"), QString());
  // The section name ends with the selected year. The blanks around the path are there to be
  // trimmed: the window must hold "D:\USCITA\".
  platform::ini::writeString(
      fileIniCondiviso(),
      QStringLiteral("PARAMETRI PROCEDURA DM10/M GLA ") + shell::globali(ambiente()).Anno_Selezionato,
      QStringLiteral("Path_Files"), QStringLiteral("  D:\\USCITA\\  "));
  QVSTEXLI& f = apri();
  EXPECT_EQ(f.Arrays.Lunghezze_Campi_Aree[1], QStringLiteral("05"));
  // "05" covers one field, so the first width is 5 and the next, beyond the end of the text, is 0.
  EXPECT_EQ(f.Arrays.Lunghezze.Lunghezze_Area_2[0], 5);
  EXPECT_EQ(f.Arrays.Lunghezze.Lunghezze_Area_2[1], 0);
  EXPECT_EQ(f.Arrays.Lunghezze_Campi_Aree[3], payroll::liquidations::Larghezze_Predefinite_Liquidazioni()[3]);
  EXPECT_EQ(f.Arrays.Parametri_Form[4], QStringLiteral("D:\\USCITA\\"));
  host().closeForm(f);
  // A blank root is the default one.
  platform::ini::writeString(
      fileIniCondiviso(),
      QStringLiteral("PARAMETRI PROCEDURA DM10/M GLA ") + shell::globali(ambiente()).Anno_Selezionato,
      QStringLiteral("Path_Files"), QStringLiteral("   "));
  QVSTEXLI& g = apri(QStringLiteral("M"));
  EXPECT_EQ(g.Arrays.Parametri_Form[4], QStringLiteral("C:\\EXPORT\\"));
  EXPECT_EQ(g.Arrays.Lunghezze_Campi_Aree[0], payroll::liquidations::Larghezze_Mod_M);
}

// Clearing the box in mode X takes the last code, 25, off the first list, and ticking it puts the
// code back. In P and M the same change must leave the list alone.
TEST_F(CaricamentoLiquidazioni, RilevaAltreRitenuteCambiaIlTracciatoSoloInModoX) {
  QVSTEXLI& f = apri();
  f.Rileva_Altre_Rit.setValue(0);
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[0], QStringLiteral("0001132321"));
  f.Rileva_Altre_Rit.setValue(1);
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[0], QStringLiteral("000113232125"));
  for (const char* modo : {"P", "M"}) {
    QVSTEXLI& g = apri(QString::fromLatin1(modo));
    const QString prima = g.Arrays.Campi_In_Stampa[0];
    g.Rileva_Altre_Rit.setValue(0);
    EXPECT_EQ(g.Arrays.Campi_In_Stampa[0], prima) << modo;
  }
}

// The box for single months appears when Pilota is ticked in mode M with the range January to
// December, which is what the load sets.
TEST_F(CaricamentoLiquidazioni, PilotaMostraISoliMesiInModoMSuTuttoLAnno) {
  QVSTEXLI& f = apri(QStringLiteral("M"));
  f.Pilota.setValue(1);
  EXPECT_TRUE(f.Solo_su_Mesi.visible());
  EXPECT_TRUE(f.Lb_su_Mesi.visible());
  f.Solo_su_Mesi.setText(QStringLiteral("0312"));
  // Unticking also empties the box, so that no month choice stays behind in a hidden control.
  f.Pilota.setValue(0);
  EXPECT_FALSE(f.Solo_su_Mesi.visible());
  EXPECT_TRUE(f.Solo_su_Mesi.text().isEmpty());
  // Other months, or another mode: nothing changes.
  f.A_Mese_Sel.setListIndex(5);
  // List index 5 is no longer December, so the range is not the whole year and the box stays
  // hidden.
  f.Pilota.setValue(1);
  EXPECT_FALSE(f.Solo_su_Mesi.visible());
  QVSTEXLI& g = apri(QStringLiteral("P"));
  g.Pilota.setValue(1);
  EXPECT_FALSE(g.Solo_su_Mesi.visible());
}

// Device 2 sets code 9, a tab, and opens the separator box; devices 1 and 0 are back to 124 and a
// closed box. Br holds the character itself and has to follow the code. The scegli button is off
// for device 2 and on for device 0.
TEST_F(CaricamentoLiquidazioni, DispositivoESeparatore) {
  QVSTEXLI& f = apri();
  f.dstampa(2).setValue(true);
  EXPECT_TRUE(f.Sep_Campo.enabled());
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("9"));
  EXPECT_EQ(f.Br, QStringLiteral("\t"));
  EXPECT_FALSE(f.scegli.enabled());
  f.dstampa(1).setValue(true);
  EXPECT_FALSE(f.Sep_Campo.enabled());
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("124"));
  EXPECT_EQ(f.Br, QStringLiteral("|"));
  f.dstampa(0).setValue(true);
  EXPECT_TRUE(f.scegli.enabled());
}

// Leaves number 13 out of the table, so from there on position and number differ, and a lookup by
// position would show up.
TEST_F(CaricamentoLiquidazioni, TipiSidiConUnBuco) {
  esegui(QStringLiteral("DELETE FROM tb_sti_liq_sidi"));
  for (int n = 1; n <= 14; ++n)
    if (n != 13)
      esegui(QStringLiteral("INSERT INTO tb_sti_liq_sidi (PRG_TPO_LIQ, DES_DEN) VALUES (?, ?)"),
             {n, QStringLiteral("TIPO %1").arg(n)});
  QVSTEXLI& f = apri();
  const QStringList sidi = voci(f.Lista_Liq_Sidi);
  // Thirteen rows plus the entry at index 0 make 14. Types 1 to 12 sit at their own index, and
  // type 14 at index 13.
  ASSERT_EQ(sidi.size(), 14);
  EXPECT_EQ(sidi.at(13), QStringLiteral("14-TIPO 14"));
  const QStringList fi = voci(f.Lista_Liq_FI);
  // The same 14 entries followed by four fund entries, numbered by their index in this list, 14 to
  // 17.
  ASSERT_EQ(fi.size(), 18);
  EXPECT_EQ(fi.at(14), QStringLiteral("14-Compenso Fondo Istituto2"));
  EXPECT_EQ(fi.at(17), QStringLiteral("17-Compenso Fondo Istituto5"));
  // The description is read by the type's own number, never by its position.
  EXPECT_EQ(f.Descrizione_Tipo_Sidi(QStringLiteral("14")), QStringLiteral("TIPO 14"));
  EXPECT_EQ(f.Descrizione_Tipo_Sidi(QStringLiteral("12")), QStringLiteral("TIPO 12"));
  // A number with no row gives an empty description, not that of a neighbour.
  EXPECT_EQ(f.Descrizione_Tipo_Sidi(QStringLiteral("13")), QString());
  EXPECT_EQ(f.Descrizione_Tipo_Sidi(QStringLiteral("16")), QStringLiteral("Compenso Fondo Istituto4"));
}

// With no rows in the table the load shows a message and goes on with the built-in types, so the
// window stays usable.
TEST_F(CaricamentoLiquidazioni, TabellaTipiSidiVuotaDaITipiIncorporati) {
  esegui(QStringLiteral("DELETE FROM tb_sti_liq_sidi"));
  // Prepared before apri because the message appears during the load.
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Tb_Sti_Liq_Sidi"));
  QVSTEXLI& f = apri();
  const QStringList fi = voci(f.Lista_Liq_FI);
  // Twelve built-in types plus the entry at index 0 make 13, and the four fund entries follow as
  // 13 to 16.
  ASSERT_EQ(fi.size(), 17);
  EXPECT_EQ(fi.at(1), QStringLiteral("01-STIPENDIO + TREDICESIMA + FERIE + ARRETRATI"));
  EXPECT_EQ(fi.at(13), QStringLiteral("13-Compenso Fondo Istituto2"));
  EXPECT_EQ(fi.at(16), QStringLiteral("16-Compenso Fondo Istituto5"));
  EXPECT_EQ(voci(f.Lista_Liq_Sidi).size(), 13);
}

}  // namespace prova_liquidazioni

#include "payroll/par_st_st.h"

namespace prova_liquidazioni {

// The widths dialog over the window: the widths confirmed serve the next run and the settings.
TEST_F(CaricamentoLiquidazioni, LarghezzeDalDialogoDeiParametri) {
  // The script is registered before the click, since the dialog opens and closes inside it.
  QVSTEXLI& f = apri();
  host().onModal<payroll::ParStSt>(QStringLiteral("ParStSt"), [](payroll::ParStSt& d) {
    EXPECT_EQ(d.Lc_A(1).text(), QStringLiteral("30"));
    ASSERT_TRUE(d.Lc_A(1).focus());
    // Nothing is selected first, yet the width ends up as 12 and not 3012: typing after the focus
    // replaces the old text.
    d.Lc_A(1).type(QStringLiteral("12"));
    ASSERT_TRUE(d.CmdOK.click());
  });
  ASSERT_TRUE(f.Altre_Sel4.click());
  EXPECT_EQ(f.Arrays.Lunghezze.Lunghezze_Area_1[1], 12);
  // The settings get the widths as two digits each, so "0412" is 4 for field 00 and the new 12 for
  // field 01.
  EXPECT_TRUE(platform::ini::readString(fileIniCondiviso(),
                                        output::Sezione_Lunghezze(QStringLiteral("RETRIBUZIONI")),
                                        QStringLiteral("Principale"))
                  .startsWith(QStringLiteral("0412")));
  output::dispositivo(ambiente()).Tipo_Dispositivo = output::Dispositivo_Video;
  // Printing field 01 alone makes its title the start of the header line: cut to 12 characters it
  // is "Cognome e No", followed by the separator.
  f.Arrays.Campi_In_Stampa[0] = QStringLiteral("01");
  f.PreparaIntestazione();
  EXPECT_TRUE(f.Stato.Righe_Intestazione[6].startsWith(QStringLiteral("Cognome e No|")));
}

// The separator box refuses the codes that would break every record, and keeps the focus.
TEST_F(CaricamentoLiquidazioni, SeparatoreNonAmmesso) {
  QVSTEXLI& f = apri();
  // Device 2 opens the box and sets the tab, the value that has to survive the refusals below.
  ASSERT_TRUE(f.dstampa(2).click());
  // 0 is the null character, 10 and 13 are the line breaks that end a record, and 256 is the first
  // code beyond one byte.
  for (const char* codice : {"0", "10", "13", "256"}) {
    ASSERT_TRUE(f.Sep_Campo.edit(QString::fromLatin1(codice)));
    host().answerMessage(mb::Ok, QStringLiteral("Valore non ammesso."));
    // The check runs when the box loses the focus, so the answer to its message has to be ready
    // before this move.
    f.Anno_Sel.focus();
    EXPECT_EQ(host().messages().back().title, QStringLiteral("Errore"));
    EXPECT_EQ(f.focused(), &f.Sep_Campo) << codice;
    // A refused code leaves the last accepted separator in force, here still the tab.
    EXPECT_EQ(f.Br, QStringLiteral("\t")) << codice;
  }
  // An empty box is not refused: it falls back to 124, the bar, and not to the tab that device 2
  // had set.
  ASSERT_TRUE(f.Sep_Campo.edit(QString()));
  f.Anno_Sel.focus();
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("124"));
  EXPECT_EQ(f.Br, QStringLiteral("|"));
}

}  // namespace prova_liquidazioni
