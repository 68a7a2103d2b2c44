// The list window in both run modes: its load, the header fields, the row editor and the
// availability on the chapter.

#include "prova_cedolino.h"

#include "output/list_rec.h"
#include "payroll/central/frm_par_cu.h"
#include "payroll/central/riga_lista_cu.h"

#include "shell/fine_programma.h"

#include <QDir>

namespace {

using namespace prova_cedolino;
using payroll::cedolino_unico::FrmParCU;
namespace R = payroll::cedolino_unico::Riga_Lista_CU;

class FinestraCU : public ProvaCedolino {};

// Opens both modes side by side on one database and checks what each window shows before anything
// is typed. What differs between them comes from the letter given at creation.
TEST_F(FinestraCU, LeDueModalitaSiAprono) {
  QVSTGECU& a = apri(QStringLiteral("A"));
  QVSTGECU& s = apri(QStringLiteral("S"));
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QStringLiteral(" / ")).toStdString();
  EXPECT_EQ(a.caption(), QVSTGECU::Titolo_Accessori);
  EXPECT_EQ(s.caption(), QVSTGECU::Titolo_Stipendi);
  EXPECT_EQ(a.Tp_Opz, 0);
  EXPECT_EQ(s.Tp_Opz, 1);
  // Accessory pay: the design state.
  EXPECT_FALSE(a.Stampa.enabled());
  EXPECT_EQ(a.Stampa.caption(), QStringLiteral("&Stampa"));
  EXPECT_TRUE(a.Ricerca.enabled());
  EXPECT_FALSE(a.Rimuovi_Lista.enabled());
  EXPECT_FALSE(a.Autorizzato.enabled());
  EXPECT_TRUE(a.Tp_Lav(0).value());
  EXPECT_TRUE(a.dstampa(0).value());
  EXPECT_EQ(a.Ins_Riga.caption(), QStringLiteral("&Ins.  Riga"));
  EXPECT_TRUE(a.T_Sel4.visible());
  EXPECT_FALSE(a.T_Sel30.visible());
  EXPECT_FALSE(a.Calcola_Ferie.visible());
  EXPECT_EQ(a.Sep_Campo.text(), QStringLiteral("124"));
  EXPECT_EQ(a.Br, QStringLiteral("|"));
  // The date comes from the fixed clock of the test environment, so the expected text does not
  // depend on the day of the run.
  EXPECT_EQ(a.Data_Stampa.text(),
            support::AmbienteProva::adessoFisso().date().toString(QStringLiteral("dd/MM/yyyy")));
  EXPECT_EQ(a.T_Sel22.text(), QStringLiteral("0"));
  EXPECT_EQ(a.Parametri[6], Stringa_Stipendi);
  EXPECT_EQ(a.Stipendi.Contatori_Ferie[1], QStringLiteral("COAP"));
  // Supply-teacher salaries: reshaped.
  EXPECT_TRUE(s.Stampa.enabled());
  EXPECT_EQ(s.Stampa.caption(), QStringLiteral("Carica Lista"));
  EXPECT_FALSE(s.Ricerca.enabled());
  EXPECT_EQ(s.Ins_Riga.caption(), QStringLiteral("Calcola Stip."));
  EXPECT_FALSE(s.T_Sel4.visible());
  EXPECT_TRUE(s.T_Sel30.visible());
  EXPECT_TRUE(s.R_Com11.visible());
  EXPECT_FALSE(s.R_Com10.enabled());
  EXPECT_FALSE(s.Dt0.enabled());
  EXPECT_FALSE(s.T_Sel6.enabled());
  EXPECT_TRUE(s.T_Sel12.enabled());
  EXPECT_EQ(s.T_Sel27.text(), QStringLiteral("100"));
  EXPECT_EQ(s.T_Sel6.text(), QStringLiteral("Stipendio"));
  // Unit value T_Sel14 governs quantity R_Com2, T_Sel15 governs R_Com3, and so on up to T_Sel21
  // and R_Com9. A value of 1 opens the first quantity.
  EXPECT_EQ(s.T_Sel14.text(), QStringLiteral("1"));
  EXPECT_TRUE(s.R_Com2.enabled());
  EXPECT_FALSE(s.R_Com9.enabled());
  // Salary string with holiday pay off: the holiday boxes stay hidden.
  EXPECT_FALSE(s.Calcola_Ferie.visible());
  // The same box accepts 20 characters in this mode and 256 in the accessory one, as checked at
  // the end of the test.
  EXPECT_EQ(s.T_Sel5.maxLength(), 20);
  EXPECT_EQ(a.Array.Campi_In_Stampa[0], QStringLiteral("01020304050607080910111213"));
  EXPECT_EQ(s.Array.Lunghezze_Campi_Aree[0], QStringLiteral("03201609090909090909091054"));
  EXPECT_EQ(s.Array.Campi_In_Stampa[1], QStringLiteral("01020304061007"));
  EXPECT_EQ(a.Array.Lunghezze_Campi_Aree[2], QStringLiteral("0404020820600314"));
  EXPECT_EQ(a.T_Sel5.maxLength(), 256);
}

TEST_F(FinestraCU, IlRecordDeiParametriMancanteMostraIlDialogoEAnnullandoLaFinestraNonSiApre) {
  db().execute(QStringLiteral("DELETE FROM tb_sti_cu_par_brondal"));
  // The answers are prepared before the window is shown: the dialog and the message appear while
  // showForm() is still running.
  host().onModal(QStringLiteral("FrmParCU"), [](platform::Form& f) {
    EXPECT_EQ(f.caption(), FrmParCU::Titolo);
    f.clickCloseBox();
  });
  host().answerMessage(mb::Ok, QVSTGECU::Messaggio_Senza_Parametri);
  auto form = std::make_unique<QVSTGECU>(ambiente(), QStringLiteral("A"));
  // Closing the dialog without a record ends the program through this exception, which comes out
  // of showForm() and leaves no window open.
  EXPECT_THROW(host().showForm(std::move(form)), shell::Fine_Programma);
  EXPECT_EQ(host().findOpenForm(QStringLiteral("QVSTGECU")), nullptr);
  // A dialog closed without OK must not leave even an empty record behind.
  EXPECT_EQ(db().query(QStringLiteral("SELECT * FROM tb_sti_cu_par_brondal")).recordCount(), 0);
  // Fatal, because back() on an empty list is undefined.
  ASSERT_FALSE(host().messages().empty());
  EXPECT_EQ(host().messages().back().style, mb::Information);
  EXPECT_EQ(host().messages().back().title, QVSTGECU::Titolo_Accessori);
}

TEST_F(FinestraCU, IlPrimoOkDeiParametriApreLaFinestra) {
  db().execute(QStringLiteral("DELETE FROM tb_sti_cu_par_brondal"));
  // The folders as a Windows workstation writes them, on the drive folder of this machine.
  ASSERT_TRUE(QDir().mkpath(ambiente().percorsi().toNative(QStringLiteral("C:\\"))));
  const QString cartella = QStringLiteral("C:\\PROVA_CU");
  host().onModal<FrmParCU>(QStringLiteral("FrmParCU"), [&](FrmParCU& d) {
    EXPECT_FALSE(d.Frm_Par_Sti.visible());
    // With no record to read, the dialog proposes its own defaults.
    EXPECT_EQ(d.Tx_Cu(0).text(), QStringLiteral("0022"));
    EXPECT_EQ(d.Tx_Cu(3).text(), QStringLiteral("C:\\BRONDAL\\CU\\IMG\\"));
    d.Tx_Cu(1).edit(QStringLiteral("RM"));
    d.Tx_Cu(2).edit(QStringLiteral("A1B2"));
    d.Tx_Cu(3).edit(cartella);
    d.Tx_Cu(5).edit(cartella);
    ASSERT_TRUE(d.CmdOK.click());
  });
  QVSTGECU& f = apri();
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QStringLiteral(" / ")).toStdString();
  EXPECT_NE(host().findOpenForm(QStringLiteral("QVSTGECU")), nullptr);
  // The salary string after a first OK, with nothing chosen: blank date of 10, 20 flags at 0,
  // second blank date of 10, 30 blanks for the counters. The total is 70 characters.
  EXPECT_EQ(f.Parametri[6], QStringLiteral("  /  /    ") + QString(20, QLatin1Char('0')) +
                                QStringLiteral("  /  /    ") + QString(30, QLatin1Char(' ')));
  // The folder was typed without a final separator and is stored with one.
  EXPECT_EQ(f.Parametri[3], cartella + QStringLiteral("\\"));
  EXPECT_TRUE(QFileInfo(ambiente().percorsi().toNative(cartella)).isDir());
}

TEST_F(FinestraCU, IlDialogoControllaICampi) {
  // The stored string stops after 30 characters, the date and the flags. The second date and the
  // counters are therefore missing, and the dialog fills them with its defaults.
  db().execute(QStringLiteral("UPDATE tb_sti_cu_par_brondal SET fs_par_flg_vari = ?"),
               {QStringLiteral("15/03/2022") + QString(20, QLatin1Char('0'))});
  QVSTGECU& f = apri(QStringLiteral("S"));
  ASSERT_TRUE(QDir().mkpath(ambiente().percorsi().toNative(QStringLiteral("C:\\"))));
  const QString base = QStringLiteral("C:\\");
  // One dialog goes through its checks in turn. Each refused OK leaves it open, so a field is
  // corrected and OK pressed again. Each expected answer is given before the click that raises its
  // message.
  host().onModal<FrmParCU>(QStringLiteral("FrmParCU"), [&](FrmParCU& d) {
    EXPECT_TRUE(d.Frm_Par_Sti.visible());
    EXPECT_EQ(d.Dt_Ass(0).text(), QStringLiteral("15/03/2022"));
    EXPECT_EQ(d.Dt_Ass(1).text(), QStringLiteral("01/07/2010"));
    EXPECT_EQ(d.Tx_Cu(6).text(), QStringLiteral("CO"));
    EXPECT_EQ(d.Tx_Cu(7).text(), QStringLiteral("COAP"));
    d.Tx_Cu(0).edit(QString());
    host().answerMessage(mb::Ok, FrmParCU::Messaggi_Vuoti[0]);
    d.CmdOK.click();
    EXPECT_TRUE(d.Tx_Cu(0).hasFocus());
    d.Tx_Cu(0).edit(QStringLiteral("0022"));
    // Two folder levels are missing here, and the path is refused. In the previous test one
    // missing level was created.
    d.Tx_Cu(3).edit(base + QStringLiteral("MANCA\\ANCORA"));
    // One click raises two messages, first that of the path check and then the dialog's own, so
    // two answers are needed in this order.
    host().answerMessage(mb::Ok, QStringLiteral("Verifica_Path"));
    host().answerMessage(mb::Ok, FrmParCU::Messaggio_Percorso);
    d.CmdOK.click();
    // The final separator is added even when the path is then refused.
    EXPECT_EQ(d.Tx_Cu(3).text(), base + QStringLiteral("MANCA\\ANCORA\\"));
    d.Tx_Cu(3).edit(base);
    d.Tx_Cu(4).edit(QStringLiteral("DECRETO.DOC"));
    host().answerMessage(mb::Ok, FrmParCU::Messaggio_Rtf);
    d.CmdOK.click();
    // The extension is accepted in capitals.
    d.Tx_Cu(4).edit(QStringLiteral("DECRETO.RTF"));
    d.Tx_Cu(5).edit(base);
    // Only the protocol switch: not one computation chosen.
    d.Par_St_Voci(6).tick();
    host().answerMessage(mb::Ok, FrmParCU::Messaggio_Voci);
    d.CmdOK.click();
    EXPECT_EQ(host().messages().back().title, FrmParCU::Titolo);
    d.Par_St_Voci(0).tick();
    d.Par_St_Voci(5).tick();
    ASSERT_TRUE(d.CmdOK.click());
  });
  ASSERT_TRUE(f.Altre_Sel4.click());
  const QString s = f.Parametri[6];
  EXPECT_EQ(s.size(), 70);
  EXPECT_EQ(s.left(10), QStringLiteral("15/03/2022"));
  // The flags follow the date, one character for each box. Boxes 0, 5 and 6 are ticked, so the
  // seven characters from position 10 read 1000011.
  EXPECT_EQ(s.mid(10, 7), QStringLiteral("1000011"));
  EXPECT_EQ(s.mid(30, 10), QStringLiteral("01/07/2010"));
  // A counter is padded with blanks to 10 characters, which keeps the parts after it in their
  // places.
  EXPECT_EQ(s.mid(40, 10), QStringLiteral("CO        "));
  // Holiday pay now chosen: the two boxes are shown, the first ticked.
  EXPECT_TRUE(f.Calcola_Ferie.visible());
  EXPECT_TRUE(f.Calcola_Ferie.isTicked());
  EXPECT_TRUE(f.Ricalcola_Ferie.visible());
  // The window's working data follow the new string at once, with the date turned to year, month,
  // day: 15/03/2022 becomes 20220315.
  EXPECT_EQ(f.Stipendi.Data_Ultimo_Contratto, QStringLiteral("20220315"));
}

// Leaves the dialog in both ways that cancel, after an edit each time. The window's parameters and
// the table must keep the old values.
TEST_F(FinestraCU, IlDialogoChiusoSenzaOkNonScriveNulla) {
  QVSTGECU& f = apri();
  host().onModal<FrmParCU>(QStringLiteral("FrmParCU"), [](FrmParCU& d) {
    d.Tx_Cu(0).edit(QStringLiteral("9999"));
    d.clickCloseBox();
  });
  ASSERT_TRUE(f.Altre_Sel4.click());
  EXPECT_EQ(f.Parametri[0], QStringLiteral("0022"));
  // Escape is a cancel too.
  host().onModal<FrmParCU>(QStringLiteral("FrmParCU"), [](FrmParCU& d) {
    ASSERT_TRUE(d.Tx_Cu(1).focus());
    d.Tx_Cu(1).edit(QStringLiteral("XX"));
    // 27 is the key code of Escape.
    d.Tx_Cu(1).pressKeyDown(27);
    EXPECT_FALSE(d.isLoaded());
  });
  ASSERT_TRUE(f.Altre_Sel4.click());
  EXPECT_EQ(f.Parametri[1], QStringLiteral("RM"));
  // Read from the table too, since unchanged values in the window alone would not prove that
  // nothing was written.
  EXPECT_EQ(db().query(QStringLiteral("SELECT fs_par_cod_ente FROM tb_sti_cu_par_brondal"))
                .text(QStringLiteral("fs_par_cod_ente")),
            QStringLiteral("0022"));
}

// Follows the header of accessory pay field by field. Leaving a field completes, corrects or
// empties its text, and some fields also fill others, so the order of the steps matters.
TEST_F(FinestraCU, CampiDellaTestata) {
  QVSTGECU& f = apri();
  scrivi(f.T_Sel0, QStringLiteral("2024"), f.T_Sel1);
  EXPECT_EQ(f.T_Sel31.text(), QStringLiteral("2024"));
  // The month is padded to two digits and opens the period from its first to its last day.
  // February 2024 is in a leap year, hence the 29th.
  scrivi(f.T_Sel1, QStringLiteral("2"), f.T_Sel2);
  EXPECT_EQ(f.T_Sel1.text(), QStringLiteral("02"));
  EXPECT_EQ(f.Dt0.text(), QStringLiteral("01/02/2024"));
  EXPECT_EQ(f.Dt1.text(), QStringLiteral("29/02/2024"));
  EXPECT_EQ(f.T_Sel30.text(), QStringLiteral("02"));
  // A start date already there is kept.
  scrivi(f.T_Sel1, QStringLiteral("4"), f.T_Sel2);
  EXPECT_EQ(f.Dt1.text(), QStringLiteral("29/02/2024"));
  // Not a month, so the field is emptied without a message.
  scrivi(f.T_Sel1, QStringLiteral("13"), f.T_Sel2);
  EXPECT_TRUE(f.T_Sel1.text().isEmpty());
  // The year field takes digits only.
  scrivi(f.T_Sel2, QStringLiteral("21+,55"), f.T_Sel3);
  EXPECT_EQ(f.T_Sel2.text(), QStringLiteral("2155"));
  scrivi(f.T_Sel3, QStringLiteral("5"), f.T_Sel4);
  EXPECT_EQ(f.T_Sel3.text(), QStringLiteral("05"));
  scrivi(f.T_Sel4, QStringLiteral("1"), f.T_Sel27);
  EXPECT_EQ(f.T_Sel4.text(), QStringLiteral("1"));
  EXPECT_EQ(f.T_Lb4.caption(), QStringLiteral("MIGLIORAMENTO OFFERTA FORMATIVA"));
  // An unknown code empties the field and the description beside it, so no old description
  // remains.
  scrivi(f.T_Sel4, QStringLiteral("ZZ99"), f.T_Sel27);
  EXPECT_TRUE(f.T_Sel4.text().isEmpty());
  EXPECT_TRUE(f.T_Lb4.caption().isEmpty());
  // The subcode is looked up under the compensation in T_Sel4, which the step above has emptied.
  // There is nothing to check it against until AA01 is entered below.
  scrivi(f.T_Sel27, QStringLiteral("0001"), f.T_Sel29);
  EXPECT_EQ(f.T_Sel27.text(), QStringLiteral("0001"));  // no compensation: kept as typed
  scrivi(f.T_Sel4, QStringLiteral("AA01"), f.T_Sel27);
  scrivi(f.T_Sel27, QStringLiteral("ST02"), f.T_Sel29);
  EXPECT_EQ(f.T_Lb5.caption(), QStringLiteral("STRAORDIN. NOTTURNO O FESTIVO "));
  scrivi(f.T_Sel27, QStringLiteral("XX"), f.T_Sel29);
  EXPECT_TRUE(f.T_Sel27.text().isEmpty());
  // Small letters are raised to capitals. A text outside the accepted codes, like the "x" below,
  // falls back to TC.
  scrivi(f.T_Sel29, QStringLiteral("ts"), f.T_Sel28);
  EXPECT_EQ(f.T_Sel29.text(), QStringLiteral("TS"));
  scrivi(f.T_Sel29, QStringLiteral("x"), f.T_Sel28);
  EXPECT_EQ(f.T_Sel29.text(), QStringLiteral("TC"));
  // In this mode an empty description stays empty. In the salary mode the same step writes a
  // proposed text.
  scrivi(f.T_Sel28, QString(), f.T_Sel5);
  EXPECT_TRUE(f.T_Sel28.text().isEmpty());
  // The extension is added when it is missing.
  scrivi(f.T_Sel5, QStringLiteral("lista_marzo"), f.T_Sel6);
  EXPECT_EQ(f.T_Sel5.text(), QStringLiteral("lista_marzo.xml"));
  scrivi(f.T_Sel6, QStringLiteral("Ore"), f.T_Sel7);
  EXPECT_TRUE(f.Intestazione.caption().contains(QStringLiteral("Ore")));
  // Unit values: "0" closes the column, 0,00 opens it, a text that is not a number is refused.
  scrivi(f.T_Sel14, QStringLiteral("0"), f.T_Sel15);
  EXPECT_FALSE(f.R_Com2.enabled());
  scrivi(f.T_Sel14, QStringLiteral("0,00"), f.T_Sel15);
  EXPECT_TRUE(f.R_Com2.enabled());
  host().answerMessage(mb::Ok, QVSTGECU::Messaggio_Valore);
  ASSERT_TRUE(f.T_Sel15.focus());
  // The wrong number is entered step by step because the focus is expected to come back: the move
  // to T_Sel16 is refused and its result is not checked.
  f.T_Sel15.selectAll();
  f.T_Sel15.type(QStringLiteral("1,,5"));
  f.T_Sel16.focus();
  EXPECT_TRUE(f.T_Sel15.hasFocus());
  EXPECT_EQ(host().messages().back().style, mb::Exclamation);
}

// The same header in salary mode, where empty fields receive proposals built from year and month,
// and the codes of the last two columns drive their unit values.
TEST_F(FinestraCU, CampiDellaTestataStipendi) {
  QVSTGECU& f = apri(QStringLiteral("S"));
  scrivi(f.T_Sel0, QStringLiteral("2015"), f.T_Sel1);
  scrivi(f.T_Sel1, QStringLiteral("3"), f.T_Sel2);
  EXPECT_EQ(f.Dt0.text(), QStringLiteral("01/03/2015"));
  scrivi(f.T_Sel28, QString(), f.T_Sel29);
  // Built from the month and the year typed above, 3 having already become 03.
  EXPECT_EQ(f.T_Sel28.text(), QStringLiteral("Stipendi Supplenti Temporanei mese di 03/2015"));
  // Emptied by the person (passed without typing, the box would let the person on to T_Sel12).
  svuotaELascia(f.T_Sel5, f.T_Sel12);
  EXPECT_EQ(f.T_Sel5.text(), QStringLiteral("Sti_03_2015.xml"));
  // Leaving the file name ends the header in this mode: the focus goes to the row editor, not to
  // the field that was asked for.
  EXPECT_TRUE(f.R_Com0.hasFocus());
  // T_Sel27 is a percentage here, not a subcode. A zero is replaced by 100, while 50 is kept.
  scrivi(f.T_Sel27, QStringLiteral("0"), f.T_Sel12);
  EXPECT_EQ(f.T_Sel27.text(), QStringLiteral("100"));
  scrivi(f.T_Sel27, QStringLiteral("50"), f.T_Sel12);
  EXPECT_EQ(f.T_Sel27.text(), QStringLiteral("50"));
  // Choosing a code for this column sets its unit value to 1, which in turn opens the quantity
  // R_Com8.
  scrivi(f.T_Sel12, QStringLiteral("0692"), f.T_Sel13);
  EXPECT_EQ(f.T_Sel20.text(), QStringLiteral("1"));
  EXPECT_TRUE(f.R_Com8.enabled());
  host().answerMessage(mb::Ok, QVSTGECU::Messaggio_Compensi_Uguali);
  // The same code in both columns is refused: the field is emptied, its unit value drops to 0 and
  // the quantity closes.
  scrivi(f.T_Sel13, QStringLiteral("0692"), f.T_Sel12);
  EXPECT_TRUE(f.T_Sel13.text().isEmpty());
  EXPECT_EQ(f.T_Sel21.text(), QStringLiteral("0"));
  EXPECT_FALSE(f.R_Com9.enabled());
  // F6 on column 8: the supply-teacher codes, a cancel puts its unit value at 0.
  host().onModal(QStringLiteral("List_Rec"), [](platform::Form& lista) {
    auto& l = static_cast<output::List_Rec&>(lista);
    EXPECT_EQ(l.Lista.listCount(), 3);
    EXPECT_TRUE(l.Lista.list(0).startsWith(QStringLiteral("0692")));
    ASSERT_TRUE(l.Lista.choose(1));
    l.CmdOk.click();
  });
  ASSERT_TRUE(f.T_Sel13.focus());
  // 117 is the key code of F6, which opens the list of codes.
  f.T_Sel13.pressKeyDown(117);
  EXPECT_EQ(f.T_Sel13.text(), QStringLiteral("0792"));
  EXPECT_EQ(f.T_Sel21.text(), QStringLiteral("1"));
  EXPECT_EQ(f.T_Lb5.caption(), QStringLiteral("ORE ECCEDENTI ISTITUZIONALI   "));
}

// Takes rows through insertion, change and blanking, with the total and the availability followed
// at each step. The first two unit values are 10 and 100, as the amounts show: 2 * 10 + 3,5 * 100
// = 370.
TEST_F(FinestraCU, RigheImportiTotaleEDisponibilita) {
  QVSTGECU& f = apri();
  testata(f);
  riga(f, QStringLiteral("7"), QStringLiteral("2"), QStringLiteral("3,5"));
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QStringLiteral(" / ")).toStdString();
  ASSERT_EQ(f.List_Comp.listCount(), 1);
  const QString prima = f.List_Comp.list(0);
  EXPECT_EQ(prima.mid(4, 26).trimmed(), QStringLiteral("ROSSI MARIO"));
  // The amount is right-aligned in the 8 characters from position 95.
  EXPECT_EQ(prima.mid(95, 8), QStringLiteral("  370,00"));
  EXPECT_EQ(prima.mid(104, 16).trimmed(), QStringLiteral("0007"));
  EXPECT_EQ(f.List_Comp.listIndex(), 0);
  EXPECT_TRUE(f.R_Com0.text().isEmpty());
  EXPECT_EQ(f.R_Com10.text(), QStringLiteral("0"));
  EXPECT_EQ(f.T_Sel22.text(), QStringLiteral("      370,00"));
  // What is left on the chapter is 25.000 less this list's 370.
  EXPECT_EQ(f.T_Sel26.text(), QStringLiteral("   24.630,00"));
  EXPECT_DOUBLE_EQ(f.Totale_Lista, 370);

  // A beneficiary without a code, with a typed amount.
  scrivi(f.R_Com0, QStringLiteral("99999"), f.R_Com2);
  EXPECT_EQ(f.Des_Dip.caption(), QStringLiteral("Dip. non codificato "));
  scrivi(f.R_Com10, QStringLiteral("250"), f.R_Com1);
  ASSERT_TRUE(f.Ins_Riga.click());
  // A typed amount enters the line as written, without decimals being added. The total still
  // counts it: 370 + 250 = 620.
  EXPECT_EQ(f.List_Comp.list(1).mid(95, 8), QStringLiteral("     250"));
  EXPECT_EQ(f.T_Sel22.text(), QStringLiteral("      620,00"));

  // An unknown code is emptied.
  scrivi(f.R_Com0, QStringLiteral("88"), f.R_Com2);
  EXPECT_TRUE(f.R_Com0.text().isEmpty());
  host().answerMessage(mb::Ok, QVSTGECU::Messaggio_Riga_Obbligatoria);
  ASSERT_TRUE(f.Ins_Riga.click());
  EXPECT_EQ(f.List_Comp.listCount(), 2);

  // Varying the first row.
  ASSERT_TRUE(f.List_Comp.choose(0));
  EXPECT_EQ(f.R_Com0.text(), QStringLiteral("0007"));
  EXPECT_EQ(f.R_Com3.text(), QStringLiteral("3,5"));
  scrivi(f.R_Com3, QStringLiteral("1"), f.R_Com10);
  // Recomputed from the quantities as soon as one is left: 2 * 10 + 1 * 100 = 120.
  EXPECT_EQ(f.R_Com10.text(), QStringLiteral("120,00"));
  ASSERT_TRUE(f.Var_Riga.click());
  EXPECT_EQ(f.List_Comp.list(0).left(3), QStringLiteral("1  "));
  EXPECT_EQ(f.List_Comp.list(0).mid(95, 8), QStringLiteral("  120,00"));
  // The changed row replaces its old amount in the total: 120 + 250 = 370.
  EXPECT_EQ(f.T_Sel22.text(), QStringLiteral("      370,00"));

  // Blanking the second row, after its question; the first "No" changes nothing.
  ASSERT_TRUE(f.List_Comp.choose(1));
  EXPECT_EQ(QVSTGECU::Domanda_Cancellazione(2), QStringLiteral("Confermi la cancellazione della riga < 2>"));
  host().answerMessage(mb::No, QVSTGECU::Domanda_Cancellazione(2));
  ASSERT_TRUE(f.Canc_Riga.click());
  EXPECT_FALSE(R::Vuota(f.List_Comp.list(1)));
  // The row is chosen again, as the earlier selection is not relied upon after the "No".
  ASSERT_TRUE(f.List_Comp.choose(1));
  host().answerMessage(mb::Yes, QVSTGECU::Domanda_Cancellazione(2));
  ASSERT_TRUE(f.Canc_Riga.click());
  // Cancelling blanks the line and leaves it in its place. The count stays at 2 and the other rows
  // keep their numbers.
  EXPECT_TRUE(R::Vuota(f.List_Comp.list(1)));
  EXPECT_EQ(f.List_Comp.listCount(), 2);
  EXPECT_EQ(f.T_Sel22.text(), QStringLiteral("      120,00"));
  // After the cancellation no row is selected, so another click only tells the person to choose
  // one.
  host().answerMessage(mb::Ok, QVSTGECU::Messaggio_Riga_Da_Cancellare);
  ASSERT_TRUE(f.Canc_Riga.click());
}

// Chapter plan 06 has 1.500 available. The first row takes 100 * 10 = 1000 and leaves 500. The
// second takes 10 * 10 + 10 * 100 = 1100 and brings it to -600. The row is inserted all the same,
// with a notice.
TEST_F(FinestraCU, LaDisponibilitaSuperataAvvisaSenzaBloccare) {
  QVSTGECU& f = apri();
  testata(f, QStringLiteral("06"));
  riga(f, QStringLiteral("7"), QStringLiteral("100"), QStringLiteral("0"));
  EXPECT_EQ(f.T_Sel26.text(), QStringLiteral("      500,00"));
  host().answerMessage(mb::Ok, QVSTGECU::Messaggio_Disponibilita);
  riga(f, QStringLiteral("12"), QStringLiteral("10"), QStringLiteral("10"));
  EXPECT_EQ(f.List_Comp.listCount(), 2);
  EXPECT_EQ(f.T_Sel26.text(), QStringLiteral("     -600,00"));
  EXPECT_EQ(host().messages().back().style, mb::Information);
  EXPECT_EQ(host().messages().back().title, QVSTGECU::Titolo_Accessori);
}

// The limit is the width of the amount in the line, 8 characters. 12,3457 * 1000 gives "12345,70",
// which just fits, while 100 * 1000 gives "100000,00", one character too many.
TEST_F(FinestraCU, ImportoTroppoLargoRifiutato) {
  QVSTGECU& f = apri();
  testata(f);
  scrivi(f.T_Sel14, QStringLiteral("1000"), f.T_Sel15);
  riga(f, QStringLiteral("7"), QStringLiteral("12,3457"), QStringLiteral("0"));
  ASSERT_EQ(f.List_Comp.listCount(), 1);
  EXPECT_EQ(f.List_Comp.list(0).mid(95, 8), QStringLiteral("12345,70"));
  EXPECT_EQ(f.T_Sel22.text(), QStringLiteral("   12.345,70"));
  scrivi(f.R_Com0, QStringLiteral("7"), f.R_Com2);
  scrivi(f.R_Com2, QStringLiteral("100"), f.R_Com10);
  EXPECT_EQ(f.R_Com10.text(), QStringLiteral("100000,00"));
  // The refused amount stays in the editor with the focus on it, so the person can correct it.
  // Nothing is added to the list.
  host().answerMessage(mb::Ok, QVSTGECU::Messaggio_Importo_Massimo);
  ASSERT_TRUE(f.Ins_Riga.click());
  EXPECT_EQ(f.List_Comp.listCount(), 1);
  EXPECT_TRUE(f.R_Com10.hasFocus());
}

TEST_F(FinestraCU, CapitoloECompensoDallaLista) {
  QVSTGECU& f = apri();
  // The year comes first because the chapters offered below are those of the year typed here.
  scrivi(f.T_Sel0, QStringLiteral("2024"), f.T_Sel1);
  host().onModal(QStringLiteral("List_Rec"), [](platform::Form& lista) {
    auto& l = static_cast<output::List_Rec&>(lista);
    ASSERT_EQ(l.Lista.listCount(), 2);  // the chapters of accessory pay of 2024
    EXPECT_EQ(l.Lista.list(0), QStringLiteral("2024|2155|05|Fondo istituto"));
    ASSERT_TRUE(l.Lista.choose(1));
    l.CmdOk.click();
  });
  // Clicking the label opens the same kind of list as the key does for other fields. One choice
  // fills both chapter and plan and computes the availability.
  ASSERT_TRUE(f.T_Sel2.clickLabel());
  EXPECT_EQ(f.T_Sel2.text(), QStringLiteral("2155"));
  EXPECT_EQ(f.T_Sel3.text(), QStringLiteral("06"));
  EXPECT_EQ(f.T_Sel26.text(), QStringLiteral("    1.500,00"));

  host().onModal(QStringLiteral("List_Rec"), [](platform::Form& lista) {
    auto& l = static_cast<output::List_Rec&>(lista);
    EXPECT_EQ(l.Lista.listCount(), 14);
    ASSERT_TRUE(l.Lista.choose(3));
    l.CmdOk.click();
  });
  ASSERT_TRUE(f.T_Sel4.focus());
  f.T_Sel4.pressKeyDown(117);
  EXPECT_EQ(f.T_Sel4.text(), QStringLiteral("AA01"));
  // A successful pick moves on to the subcode, so the key below is pressed there without setting
  // the focus.
  EXPECT_TRUE(f.T_Sel27.hasFocus());
  host().onModal(QStringLiteral("List_Rec"), [](platform::Form& lista) {
    auto& l = static_cast<output::List_Rec&>(lista);
    EXPECT_EQ(l.Lista.listCount(), 3);  // without the placeholders
    ASSERT_TRUE(l.Lista.choose(1));
    l.CmdOk.click();
  });
  f.T_Sel27.pressKeyDown(117);
  EXPECT_EQ(f.T_Sel27.text(), QStringLiteral("ST02"));
  EXPECT_EQ(f.T_Lb5.caption(), QStringLiteral("STRAORDIN. NOTTURNO O FESTIVO "));
  // A cancelled pick leaves the field empty.
  host().onModal(QStringLiteral("List_Rec"), [](platform::Form& lista) { lista.clickCloseBox(); });
  ASSERT_TRUE(f.T_Sel4.focus());
  f.T_Sel4.pressKeyDown(117);
  EXPECT_TRUE(f.T_Sel4.text().isEmpty());
}

// Goes through the four kinds of work in one window. Each change empties the list in progress and
// sets again which controls can be used, whatever state the previous kind left.
TEST_F(FinestraCU, ICambiDiLavoroAzzeranoEAbilitano) {
  QVSTGECU& f = apri();
  testata(f);
  riga(f, QStringLiteral("7"), QStringLiteral("2"), QStringLiteral("0"));
  ASSERT_TRUE(f.Tp_Lav(1).click());
  EXPECT_EQ(f.List_Comp.listCount(), 0);
  // The chapter is cleared together with the rows, while the year is kept.
  EXPECT_TRUE(f.T_Sel2.text().isEmpty());
  EXPECT_EQ(f.T_Sel0.text(), QStringLiteral("2024"));
  EXPECT_TRUE(f.Rimuovi_Lista.enabled());
  EXPECT_FALSE(f.Frm_Righe.enabled());
  EXPECT_TRUE(f.Autorizzato.enabled());
  ASSERT_TRUE(f.Autorizzato.click());
  // Ticking the authorisation locks the list: it can be neither removed nor given new rows.
  EXPECT_FALSE(f.Rimuovi_Lista.enabled());
  EXPECT_FALSE(f.Ins_Riga.enabled());
  ASSERT_TRUE(f.Tp_Lav(2).click());
  // The tick does not survive the change of kind, so the lock is not carried over to another list.
  EXPECT_FALSE(f.Autorizzato.isTicked());
  EXPECT_FALSE(f.Rimuovi_Lista.enabled());
  EXPECT_EQ(f.Stampa.caption(), QStringLiteral("Stampa Lista"));
  EXPECT_TRUE(f.Stampa_CF_Dip.enabled());
  ASSERT_TRUE(f.Tp_Lav(3).click());
  EXPECT_TRUE(f.T_Sel23.enabled());
  EXPECT_TRUE(f.Una_Pag_x_Dip.enabled());
  EXPECT_EQ(f.Stampa.caption(), QStringLiteral("Stampa"));
  ASSERT_TRUE(f.Tp_Lav(0).click());
  EXPECT_FALSE(f.Stampa.enabled());
  // The caption differs from the design one seen when the window first opens, because a return to
  // this kind sets it explicitly.
  EXPECT_EQ(f.Stampa.caption(), QStringLiteral("Carica Lista"));
  EXPECT_TRUE(f.Ricerca.enabled());
  EXPECT_TRUE(f.Ins_Riga.enabled());
  EXPECT_FALSE(f.T_Sel23.enabled());
}

// Replaces the salary computation with a small one, so that only the window's part is tested: when
// it calls the extension, with which code, and how it turns the result into a row.
TEST_F(FinestraCU, ICodiciDegliStipendiEIlCalcolo) {
  int chiamate = 0;
  payroll::cedolino_unico::Estensioni_QVSTGECU e;
  e.Calcoli_X_Stipendi = [&](QVSTGECU& f, short& salta, const QString& codice) {
    ++chiamate;
    EXPECT_EQ(codice, QStringLiteral("0012"));
    // The first element is not a period line, as in the real computation. The second is one period
    // of 129 blanks.
    f.Righe_Periodi = {QStringLiteral("1"), QString(129, QLatin1Char(' '))};
    f.R_Com2.setText(QStringLiteral("1.000,00"));
    f.R_Com3.setText(QStringLiteral("200"));
    // The amount must be computed before the row is inserted, since the insertion takes it from
    // the editor.
    f.Calcola_Importo_Riga();
    f.Ins_Riga_Su_Lista(1);
    salta = 0;
  };
  // The extensions are moved into the window, but the lambda keeps counting in the local variable,
  // which lives until the end of the test.
  auto form = std::make_unique<QVSTGECU>(ambiente(), QStringLiteral("S"), std::move(e));
  QVSTGECU& f = *form;
  host().showForm(std::move(form));
  host().answerMessage(mb::Ok, QVSTGECU::Messaggio_Scegli_Dipendente);
  // With no teacher chosen the click only gives the message, and the counter proves that the
  // computation was not reached.
  ASSERT_TRUE(f.Ins_Riga.click());
  EXPECT_EQ(chiamate, 0);
  // "99999" is looked up like any code in this mode.
  scrivi(f.R_Com0, QStringLiteral("99999"), f.R_Com2);
  EXPECT_TRUE(f.R_Com0.text().isEmpty());
  scrivi(f.T_Sel27, QStringLiteral("50"), f.T_Sel12);
  // The code is completed to 0012 on leaving, the form the extension receives. The focus then goes
  // to the button, as the quantities are not typed in this mode.
  scriviELascia(f.R_Com0, QStringLiteral("12"), f.R_Com2);
  EXPECT_EQ(f.Des_Dip.caption(), QStringLiteral("BIANCHI ANNA"));
  EXPECT_TRUE(f.Ins_Riga.hasFocus());
  ASSERT_TRUE(f.Ins_Riga.click());
  EXPECT_EQ(chiamate, 1);
  ASSERT_EQ(f.List_Comp.listCount(), 1);
  const QString r = f.List_Comp.list(0);
  EXPECT_EQ(r.size(), 250);
  // The 50 % typed above is applied to each quantity: 1.000,00 becomes 500, 200 becomes 100, and
  // the amount of the row is 600.
  EXPECT_EQ(r.mid(31, 7).trimmed(), QStringLiteral("500"));
  EXPECT_EQ(r.mid(39, 7).trimmed(), QStringLiteral("100"));
  EXPECT_EQ(r.mid(95, 8).trimmed(), QStringLiteral("600"));
  EXPECT_FALSE(f.Stampa.enabled());
}

}  // namespace
