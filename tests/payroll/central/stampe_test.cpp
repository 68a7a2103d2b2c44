/*
 * Drives a payroll print form end to end and compares what it prints with stored texts or exact
 * figures. The form is opened in one of two modes, "A" or "S", on a simulated host; a job number
 * picks the list table (2), the listing per employee (3) or the summary of lists (4), and the
 * destination is the preview, a file or the printer. Job 2 prints the rows placed on the form,
 * while jobs 3 and 4 print lists saved beforehand in the test database. Answers to messages and
 * save dialogs are given to the host before the click that raises them. A finished run can clear
 * fields, so the tests choose the job and fill the fields again before the next print.
 */
#include "payroll/central/estensioni_cu.h"
#include "payroll/central/pagine_cu.h"
#include "payroll/central/riga_lista_cu.h"
#include "payroll/central/stampe_cu.h"

#include "output/list_rec.h"
#include "prova_stampe_cu.h"
#include "support/cartella_openpyxl.h"
#include "support/oro_prova.h"
#include "support/video_prova.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

namespace cu = payroll::cedolino_unico;
namespace mb = platform::mb;
namespace R = cu::Riga_Lista_CU;
using prova_cedolino::Cartella_Oro_Stampe_CU;
using prova_cedolino::Nota_Periodo;

// The helpers here build the input and collect the output. The form, host and database come from
// the base fixture, so a test can open a second form and still see the same saved lists.
class StampeCU : public prova_cedolino::ProvaStampeCedolino {
 protected:
  // The reference is taken before ownership passes to the host. Moving the unique_ptr leaves the
  // form at the same address, so the reference is good for as long as the host keeps the form
  // alive.
  cu::QVSTGECU& apriStampe(const QString& modo) {
    auto form = std::make_unique<cu::QVSTGECU>(ambiente(), modo, cu::Estensioni_Predefinite_QVSTGECU());
    cu::QVSTGECU& f = *form;
    host().showForm(std::move(form));
    return f;
  }

  // Rows go through R::Componi, so the tests give values by name and don't depend on how a list
  // row is laid out as text. The quantities are taken by value and moved into the record.
  static QString riga(const QString& numero, const QString& nome, std::array<QString, 8> q, const QString& importo,
                      const QString& codice, const QString& nota) {
    R::Valori v;
    v.numero = numero;
    v.nome = nome;
    v.quantita = std::move(q);
    v.importo = importo;
    v.codice = codice;
    v.nota = nota;
    return R::Componi(v);
  }

  // An accessory-pay list of March 2024 on screen, as a search brings it back for "Stampa Tabella".
  void listaAccessori(cu::QVSTGECU& f) {
    // The job is chosen before the fields are filled, the same order the tests use for the other
    // jobs.
    f.Scegli_Lavoro(2);
    f.T_Sel0.setText(QStringLiteral("2024"));
    f.T_Sel1.setText(QStringLiteral("03"));
    f.T_Sel2.setText(QStringLiteral("2155"));
    f.T_Sel3.setText(QStringLiteral("05"));
    f.T_Sel4.setText(QStringLiteral("A006"));
    f.T_Lb4.setCaption(QStringLiteral("Fondo dell'istituzione scolastica"));
    f.T_Sel27.setText(QStringLiteral("S001"));
    f.T_Lb5.setCaption(QStringLiteral("Attività aggiuntive"));
    f.T_Sel5.setText(QStringLiteral("Fis_03_2024.xml"));
    f.T_Sel28.setText(QStringLiteral("Progetti di marzo"));
    f.T_Sel6.setText(QStringLiteral("Ore agg."));
    f.T_Sel7.setText(QStringLiteral("Forfettario lungo"));
    // With 17,5 here and 100 in T_Sel15, each live row's amount follows from its first two
    // quantities: 10 x 17,5 + 1 x 100 = 275, 50 x 17,5 = 875, and 5 x 17,5 + 2 x 100 = 287,5.
    // Change a rate and the amounts below must change too.
    f.T_Sel14.setText(QStringLiteral("17,5"));
    f.T_Sel15.setText(QStringLiteral("100"));
    f.T_Sel25.setText(QStringLiteral("7"));
    // The sum of the three live rows, 275 + 875 + 287,5 = 1437,5. The 9 of the deleted row is left
    // out.
    f.T_Sel22.setText(QStringLiteral("1.437,50"));
    f.Id_Lista = 7;
    f.Dt0.setText(QStringLiteral("01/03/2024"));
    f.Dt1.setText(QStringLiteral("31/03/2024"));
    f.List_Comp.addItem(riga(QStringLiteral("1"), QStringLiteral("ROSSI MARIO"),
                             {QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"),
                              QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")},
                             QStringLiteral("275"), QStringLiteral("0007"), QStringLiteral("Progetto lettura")));
    // A beneficiary without an employee code: the name and code are the fixed placeholders, and
    // the real name travels in the note.
    f.List_Comp.addItem(riga(QStringLiteral("2"), R::Nome_Non_Codificato,
                             {QStringLiteral("50"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                              QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")},
                             QStringLiteral("875"), R::Codice_Non_Codificato, QStringLiteral("Verdi Luigi esperto")));
    // A deleted line: neither printed nor numbered.
    f.List_Comp.addItem(R::Cancella(riga(QStringLiteral("3"), QStringLiteral("X"), {}, QStringLiteral("9"),
                                         QStringLiteral("0012"), QString())));
    // It follows the deleted row, so a print that counted deleted rows would give it a different
    // number.
    f.List_Comp.addItem(riga(QStringLiteral("4"), QStringLiteral("BIANCHI ANNA"),
                             {QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0"),
                              QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")},
                             QStringLiteral("287,5"), QStringLiteral("0012"), QString()));
  }

  // A supply-teacher list: two periods of one teacher, column 7 the compensation "0692".
  void listaStipendi(cu::QVSTGECU& f) {
    f.Scegli_Lavoro(2);
    f.T_Sel0.setText(QStringLiteral("2024"));
    f.T_Sel1.setText(QStringLiteral("03"));
    f.T_Sel2.setText(QStringLiteral("2154"));
    f.T_Sel3.setText(QStringLiteral("07"));
    f.T_Sel4.setText(QStringLiteral("S001"));
    f.T_Sel27.setText(QStringLiteral("80"));
    f.T_Sel5.setText(QStringLiteral("Sti_03_2024.xml"));
    f.T_Sel12.setText(QStringLiteral("0692"));
    f.T_Sel20.setText(QStringLiteral("1"));
    f.T_Lb4.setCaption(QStringLiteral("ORE ECCEDENTI  "));
    f.T_Sel25.setText(QStringLiteral("8"));
    f.Dt0.setText(QStringLiteral("01/03/2024"));
    f.Dt1.setText(QStringLiteral("31/03/2024"));
    // The eight quantities add up to the amount: 800,12 + 120 + 7,5 + 77,3 + 0 + 12,4 + 3 + 0 =
    // 1020,32. In this mode the note is not free text but is composed by Nota_Periodo.
    f.List_Comp.addItem(riga(QStringLiteral("1"), QStringLiteral("ROSSI MARIO"),
                             {QStringLiteral("800,12"), QStringLiteral("120"), QStringLiteral("7,5"), QStringLiteral("77,3"),
                              QStringLiteral("0"), QStringLiteral("12,4"), QStringLiteral("3"), QStringLiteral("0")},
                             QStringLiteral("1020,32"), QStringLiteral("0007"),
                             Nota_Periodo(QStringLiteral("123"), QStringLiteral("28/02/2024"), QStringLiteral("K5"),
                                          QStringLiteral("01/03/2024"), QStringLiteral("15/03/2024"), QStringLiteral("15"),
                                          QStringLiteral("0"), QStringLiteral("18"), QStringLiteral("1,25"))));
    // Same name and code as the row above, with the second half of March: 700 + 100 + 6 + 67 =
    // 873. The two rows together make 1893,32, the total that saved list 4 carries. The last part
    // of the note is empty here, while the first row has 1,25.
    f.List_Comp.addItem(riga(QStringLiteral("2"), QStringLiteral("ROSSI MARIO"),
                             {QStringLiteral("700"), QStringLiteral("100"), QStringLiteral("6"), QStringLiteral("67"),
                              QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")},
                             QStringLiteral("873"), QStringLiteral("0007"),
                             Nota_Periodo(QStringLiteral("124"), QStringLiteral("14/03/2024"), QStringLiteral("K5"),
                                          QStringLiteral("16/03/2024"), QStringLiteral("31/03/2024"), QStringLiteral("15"),
                                          QStringLiteral("2"), QStringLiteral("18"), QString())));
  }

  // Saved lists of both modes for the listing per employee and the summary.
  void listeSalvate() {
    // The area separates the modes: lists 1 to 3 have "0" and appear under "A", list 4 has "1" and
    // appears under "S". Fields not named here keep the defaults of the header structure.
    testataSalvata({.numero = 1, .anno = QStringLiteral("2024"), .mese = QStringLiteral("03"), .area = QStringLiteral("0"),
                    .totale = QStringLiteral("1437,5"), .oggetto = QStringLiteral("Progetti di marzo")});
    testataSalvata({.numero = 2, .anno = QStringLiteral("2024"), .mese = QStringLiteral("04"), .area = QStringLiteral("0"),
                    .capitolo = QStringLiteral("21550"), .piano = QStringLiteral("06"), .compenso = QStringLiteral("A008"),
                    .totale = QStringLiteral("300")});
    // The only list of 2023, so it shows whether the year filter works. Its header total is not
    // the sum of its single row, 99999,99, which tells figures taken from the header apart from
    // figures taken from the rows.
    testataSalvata({.numero = 3, .anno = QStringLiteral("2023"), .mese = QStringLiteral("12"), .area = QStringLiteral("0"),
                    .totale = QStringLiteral("123456789,5")});
    testataSalvata({.numero = 4, .anno = QStringLiteral("2024"), .mese = QStringLiteral("03"), .area = QStringLiteral("1"),
                    .capitolo = QStringLiteral("2154"), .piano = QStringLiteral("07"), .compenso = QStringLiteral("S001"),
                    .totale = QStringLiteral("1893,32"), .oggetto = QStringLiteral("Supplenze brevi marzo 2024")});
    // The rows of list 1 add up to its header: 275 + 875 + 287,5 = 1437,5. They are the same three
    // live rows that listaAccessori puts on screen.
    rigaSalvata(1, 1, QStringLiteral("0007"), QStringLiteral("Progetto lettura"), QStringLiteral("275"));
    // Code 99999 marks a beneficiary who is not a coded employee; the name is found in the note,
    // which is what the search by name in job 3 relies on.
    rigaSalvata(1, 2, QStringLiteral("99999"), QStringLiteral("Verdi Luigi esperto"), QStringLiteral("875"));
    // An empty QVariant stores a missing note, a case the listing has to print as well.
    rigaSalvata(1, 3, QStringLiteral("0012"), QVariant(), QStringLiteral("287,5"));
    rigaSalvata(2, 1, QStringLiteral("0007"), QStringLiteral("Recupero"), QStringLiteral("300"));
    rigaSalvata(2, 2, QStringLiteral("99999"), QStringLiteral("Abate Carla"), QStringLiteral("0"));
    rigaSalvata(3, 1, QStringLiteral("0012"), QStringLiteral("Anno prima"), QStringLiteral("99999,99"));
    rigaSalvata(4, 1, QStringLiteral("0007"),
                Nota_Periodo(QStringLiteral("123"), QStringLiteral("28/02/2024"), QStringLiteral("K5"),
                             QStringLiteral("01/03/2024"), QStringLiteral("15/03/2024"), QStringLiteral("15"),
                             QStringLiteral("0"), QStringLiteral("18"), QStringLiteral("1,25")),
                QStringLiteral("1020,32"));
    rigaSalvata(4, 2, QStringLiteral("0007"),
                Nota_Periodo(QStringLiteral("124"), QStringLiteral("14/03/2024"), QStringLiteral("K5"),
                             QStringLiteral("16/03/2024"), QStringLiteral("31/03/2024"), QStringLiteral("15"),
                             QStringLiteral("2"), QStringLiteral("18"), QString()),
                QStringLiteral("873"));
  }

  // Collects the preview's lines and closes it, so a later look for an open preview sees only what
  // a later print opened. Lines are joined with newlines and one more ends the text, to compare
  // with the stored files.
  QByteArray video() { return support::chiudiVideo(host()).join(QLatin1Char('\n')).toUtf8() + '\n'; }

  // The print on the preview, the decree question answered No.
  QByteArray anteprima(cu::QVSTGECU& f, bool domanda) {
    f.dstampa(1).setValue(true);
    // The question comes up during the click, so its answer must be waiting by then. Only job 2
    // asks it, hence the flag: callers pass false for jobs 3 and 4.
    if (domanda) host().answerMessage(mb::No, cu::Domanda_Decreto);
    EXPECT_TRUE(f.Stampa.click());
    return video();
  }
};

TEST_F(StampeCU, LaTabellaDeiCompensiAccessoriInAnteprima) {
  cu::QVSTGECU& f = apriStampe(QStringLiteral("A"));
  listaAccessori(f);
  support::confrontaOroRighe(Cartella_Oro_Stampe_CU, QStringLiteral("tabella_A.txt"), anteprima(f, true));
  // One message means that the decree question was the only one. This must stay ahead of the later
  // prints, which add messages of their own.
  EXPECT_TRUE(host().messages().size() == 1) << host().messageTexts().join(QStringLiteral(" / ")).toStdString();
  // The run ends with the list and the fields cleared, the year kept.
  EXPECT_EQ(f.List_Comp.listCount(), 0);
  EXPECT_TRUE(f.T_Sel1.text().isEmpty());
  EXPECT_EQ(f.T_Sel0.text(), QStringLiteral("2024"));
  // With the tax code: the column fills; without it the layout loses the column and the note widens.
  listaAccessori(f);
  f.Stampa_CF_Dip.setValue(1);
  const QString con = QString::fromUtf8(anteprima(f, true));
  // The row on the form carries no tax code, so the print has to find it from the employee. The
  // three columns are 26, 16 and 21 characters wide.
  EXPECT_TRUE(con.contains(QStringLiteral("ROSSI MARIO               |RSSMRA70A01H501U|Progetto lettura     |")))
      << con.toStdString();
  // For an uncoded row the print takes the name from the note, puts a fixed text in the note
  // column and leaves 16 blanks for the tax code.
  EXPECT_TRUE(con.contains(QStringLiteral("Verdi Luigi esperto       |                |Dip. non codificato  |")));
  listaAccessori(f);
  f.Stampa_CF_Dip.setValue(0);
  // The string is a series of two-digit column numbers in print order. Here 03 is absent, leaving
  // twelve columns. Entry 0 belongs to job 2, and it has already changed when the box is cleared,
  // before any print.
  EXPECT_EQ(f.Array.Campi_In_Stampa[0], QStringLiteral("010204050607080910111213"));
  support::confrontaOroRighe(Cartella_Oro_Stampe_CU, QStringLiteral("tabella_A_senza_cf.txt"), anteprima(f, true));
}

TEST_F(StampeCU, LaTabellaDegliStipendiConLaLegendaDelleColonne) {
  cu::QVSTGECU& f = apriStampe(QStringLiteral("S"));
  listaStipendi(f);
  // The box changes nothing in this mode.
  f.Stampa_CF_Dip.setValue(1);
  // On and off again, so a change made by either step would show in the layout below. All thirteen
  // columns are there and column 04 comes last, unlike in mode "A".
  f.Stampa_CF_Dip.setValue(0);
  EXPECT_EQ(f.Array.Campi_In_Stampa[0], QStringLiteral("01020305060708091011121304"));
  support::confrontaOroRighe(Cartella_Oro_Stampe_CU, QStringLiteral("tabella_S.txt"), anteprima(f, true));
}

TEST_F(StampeCU, UnaTabellaVuotaNonApreIlDispositivo) {
  cu::QVSTGECU& f = apriStampe(QStringLiteral("A"));
  f.Scegli_Lavoro(2);
  f.dstampa(1).setValue(true);
  // With no rows at all the print stops at this message, moves the focus to the search button and
  // opens no preview.
  host().answerMessage(mb::Ok, cu::Messaggio_Tabella_Da_Stampare);
  f.Stampa.click();
  EXPECT_TRUE(f.Ricerca.hasFocus());
  EXPECT_EQ(host().findOpenForm(QStringLiteral("FrmVideo")), nullptr);
  // A list of deleted lines only: the rules and the total, nothing found, the decree question all the same.
  f.List_Comp.addItem(R::Cancella(riga(QStringLiteral("1"), QStringLiteral("X"), {}, QStringLiteral("9"),
                                       QStringLiteral("0012"), QString())));
  // A deleted row still counts as an entry in the list, so the first refusal no longer applies and
  // the print runs through. The preview stays selected from the first attempt.
  host().answerMessage(mb::Ok, cu::Pagine_CU::Messaggio_Nessun_Dato);
  host().answerMessage(mb::No, cu::Domanda_Decreto);
  f.Stampa.click();
  // The total line is printed once even though no row was.
  const QStringList righe = support::chiudiVideo(host());
  EXPECT_EQ(righe.filter(QStringLiteral("TOTALE ELENCO")).size(), 1);
}

TEST_F(StampeCU, LeLiquidazioniPerDipendente) {
  listeSalvate();
  cu::QVSTGECU& f = apriStampe(QStringLiteral("A"));
  // Every employee in surname order, then the uncoded beneficiaries on a page of their own.
  f.Scegli_Lavoro(3);
  f.T_Sel0.setText(QStringLiteral("2024"));
  support::confrontaOroRighe(Cartella_Oro_Stampe_CU, QStringLiteral("dipendente_A.txt"), anteprima(f, false));
  // Unlike job 2, this job asks nothing when it finds data.
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QStringLiteral(" / ")).toStdString();
  // Only the uncoded beneficiaries, every year.
  f.Scegli_Lavoro(3);
  // The year 9999 stands for every year, so lists of 2023 and 2024 can both be found.
  f.T_Sel0.setText(QStringLiteral("9999"));
  f.T_Sel23.setText(QStringLiteral("99999"));
  f.T_Sel24.setText(QStringLiteral("99999"));
  support::confrontaOroRighe(Cartella_Oro_Stampe_CU, QStringLiteral("dipendente_A_non_codificati.txt"),
                             anteprima(f, false));
  // One of them by name, whatever the case of the note.
  f.Scegli_Lavoro(3);
  f.T_Sel0.setText(QStringLiteral("9999"));
  // A name right after 99999 narrows the search to uncoded beneficiaries whose note starts with
  // it. "VERDI" finds "Verdi Luigi esperto", and the heading shows the name without the code.
  f.T_Sel23.setText(QStringLiteral("99999VERDI"));
  f.T_Sel24.setText(QStringLiteral("99999VERDI"));
  const QStringList verdi = QString::fromUtf8(anteprima(f, false)).split(QLatin1Char('\n'));
  EXPECT_EQ(verdi.filter(QStringLiteral("Verdi Luigi")).size(), 1);
  EXPECT_EQ(verdi.filter(QStringLiteral("Abate")).size(), 0);
  EXPECT_EQ(verdi.filter(QStringLiteral(" Dip.: Beneficiari non Codificati da:VERDI a VERDI")).size(), 1);
  // A range of names, one page each: no uncoded beneficiaries.
  f.Scegli_Lavoro(3);
  f.T_Sel0.setText(QStringLiteral("9999"));
  f.T_Sel23.setText(QStringLiteral("BIANCHI"));
  f.T_Sel24.setText(QStringLiteral("ROSSI"));
  f.Una_Pag_x_Dip.setValue(1);
  support::confrontaOroRighe(Cartella_Oro_Stampe_CU, QStringLiteral("dipendente_A_pagine.txt"), anteprima(f, false));
  // The supply-teacher lists.
  cu::QVSTGECU& s = apriStampe(QStringLiteral("S"));
  s.Scegli_Lavoro(3);
  s.T_Sel0.setText(QStringLiteral("2024"));
  support::confrontaOroRighe(Cartella_Oro_Stampe_CU, QStringLiteral("dipendente_S.txt"), anteprima(s, false));
}

TEST_F(StampeCU, IlCognomeFinaleNonPuoPrecedereQuelloIniziale) {
  cu::QVSTGECU& f = apriStampe(QStringLiteral("A"));
  // da and a are the first and last surname typed, rifiutato says whether the print must refuse
  // them, and a_dopo is what the last surname must still hold after a refusal.
  struct Caso {
    const char* da;
    const char* a;
    bool rifiutato;
    const char* a_dopo;
  } casi[] = {{"ROSSI", "", false, "ROSSI"}, {"ROSSI", "RO", true, "RO"}, {"ROSSI", "ROSSIX", false, "ROSSIX"},
              {"ROSSI", "BIANCHI", true, "BIANCHI"}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.a);
    f.Scegli_Lavoro(3);
    f.T_Sel0.setText(QStringLiteral("2031"));
    f.T_Sel23.setText(QString::fromLatin1(c.da));
    f.T_Sel24.setText(QString::fromLatin1(c.a));
    f.dstampa(1).setValue(true);
    // Each case ends in exactly one of two messages. An accepted range still finds nothing,
    // because no lists are saved in this test.
    host().answerMessage(mb::Ok, c.rifiutato ? cu::Messaggio_Cognome_Finale : cu::Pagine_CU::Messaggio_Nessun_Dato);
    f.Stampa.click();
    if (c.rifiutato) {
      // After a refusal the focus goes to the first surname and the last one is left as typed.
      EXPECT_TRUE(f.T_Sel23.hasFocus());
      EXPECT_EQ(f.T_Sel24.text(), QString::fromLatin1(c.a_dopo));
      EXPECT_EQ(host().findOpenForm(QStringLiteral("FrmVideo")), nullptr);
    } else {
      // Nothing of 2031: the page header and the foot, and the message.
      EXPECT_EQ(support::chiudiVideo(host()).filter(QStringLiteral("Data di Stampa:")).size(), 1);
    }
  }
}

TEST_F(StampeCU, IlRiepilogoDelleListe) {
  listeSalvate();
  cu::QVSTGECU& f = apriStampe(QStringLiteral("A"));
  f.Scegli_Lavoro(4);
  f.T_Sel0.setText(QStringLiteral("9999"));
  support::confrontaOroRighe(Cartella_Oro_Stampe_CU, QStringLiteral("riepilogo_A_tutti.txt"), anteprima(f, false));
  f.Scegli_Lavoro(4);
  f.T_Sel0.setText(QStringLiteral("2024"));
  f.T_Sel1.setText(QStringLiteral("03"));
  f.T_Sel2.setText(QStringLiteral("2155"));
  support::confrontaOroRighe(Cartella_Oro_Stampe_CU, QStringLiteral("riepilogo_A_mese.txt"), anteprima(f, false));
  // The year 2012 or before names the host's pay structure; none here: the column is blank.
  f.Scegli_Lavoro(4);
  f.T_Sel0.setText(QStringLiteral("2012"));
  // Queued apart from the helper, which prepares an answer for the decree question alone.
  host().answerMessage(mb::Ok, cu::Pagine_CU::Messaggio_Nessun_Dato);
  EXPECT_EQ(QString::fromUtf8(anteprima(f, false)).count(QStringLiteral("T O T A L E")), 0);
  // Lists adding up to 0: rows, no total line.
  db().execute(QStringLiteral("UPDATE tb_sti_cu_tes_brondal SET fdc_tes_val_Tot = '0'"));
  f.Scegli_Lavoro(4);
  f.T_Sel0.setText(QStringLiteral("2024"));
  const QString zero = QString::fromUtf8(anteprima(f, false));
  // Lists 1 and 2, the two of 2024 in this mode. A zero sum drops the total line but keeps the
  // rows.
  EXPECT_EQ(zero.count(QStringLiteral("|No |")), 2);
  EXPECT_EQ(zero.count(QStringLiteral("T O T A L E")), 0);
  cu::QVSTGECU& s = apriStampe(QStringLiteral("S"));
  s.Scegli_Lavoro(4);
  s.T_Sel0.setText(QStringLiteral("2024"));
  const QString stipendi = QString::fromUtf8(anteprima(s, false));
  // Its total is zero by now as well, yet list 4 is still printed, with its subject joined to its
  // file name.
  EXPECT_EQ(stipendi.count(QStringLiteral("|Stipendi su NoiPa   |Supplenze brevi marzo 2024-Lista_4.xml")), 1);
}

TEST_F(StampeCU, IlTitoloLungoDelRiepilogoPassaSullaTerzaRiga) {
  listeSalvate();
  cu::QVSTGECU& f = apriStampe(QStringLiteral("A"));
  f.Scegli_Lavoro(4);
  f.T_Sel0.setText(QStringLiteral("2024"));
  f.T_Sel1.setText(QStringLiteral("03"));
  f.T_Sel2.setText(QStringLiteral("2155"));
  f.T_Sel3.setText(QStringLiteral("05"));
  // A layout narrower than the title.
  f.Array.Campi_In_Stampa[2] = QStringLiteral("010210");
  f.Array.Lunghezze_Campi_Aree[2] = QStringLiteral("040420");
  const QStringList righe = QString::fromUtf8(anteprima(f, false)).split(QLatin1Char('\n'));
  const QString titolo = QStringLiteral("Riepilogo Liquidazioni su Ced.Unico: Anno: 2024 Mese: 03 Cap.: 2155/05");
  // Stops the test here if the preview is too short, since the lines below are read by index.
  ASSERT_GT(righe.size(), 5);
  EXPECT_EQ(righe[0], QString(31, QLatin1Char('=')));
  // The 70-character title is cut at exactly 31, in the middle of a word after "Ced.U". The other
  // 39 go whole to the next line, though that is wider than the table.
  EXPECT_EQ(righe[2], titolo.left(31));
  EXPECT_EQ(righe[3], titolo.mid(31));
  EXPECT_EQ(righe[4], QStringLiteral("----|----|--------------------|"));
}

TEST_F(StampeCU, IFileDelleStampe) {
  listeSalvate();
  cu::QVSTGECU& f = apriStampe(QStringLiteral("A"));
  const QString data = QStringLiteral("20240331");
  // With "|" the text file of the list: the captions once, the rows, the rules, the total, the foot.
  listaAccessori(f);
  f.Data_Stampa.setText(QStringLiteral("31/03/2024"));
  f.dstampa(2).setValue(true);
  // 124 is the character code of "|", and the form turns it into the separator held in Br.
  scrivi(f.Sep_Campo, QStringLiteral("124"), f.T_Sel0);
  ASSERT_EQ(f.Br, QStringLiteral("|"));
  const QString testo = prova.cartella() + QStringLiteral("/tabella.txt");
  host().answerSaveFile(testo);
  // This run raises two messages, the end-of-print notice and the decree question, so both answers
  // are prepared.
  host().answerMessage(mb::Ok, cu::Pagine_CU::Messaggio_Fine);
  host().answerMessage(mb::No, cu::Domanda_Decreto);
  f.Stampa.click();
  ASSERT_FALSE(host().saveDialogs().empty());
  // The name proposed carries the print date.
  EXPECT_EQ(QFileInfo(host().saveDialogs().back().fileName).fileName(), QStringLiteral("Stampa_CU_") + data +
                                                                            QStringLiteral(".txt"));
  QFile file(testo);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  support::confrontaOroRighe(Cartella_Oro_Stampe_CU, QStringLiteral("tabella_A_file.txt"), file.readAll());
  // With TAB the workbook of the listing per employee.
  f.Scegli_Lavoro(3);
  f.T_Sel0.setText(QStringLiteral("2024"));
  // The file choice is still on, so selecting the preview first makes the next line a real change.
  // Choosing the file again brings the separator back to TAB, and with it the workbook in place of
  // the text file.
  f.dstampa(1).setValue(true);
  f.dstampa(2).setValue(true);
  ASSERT_EQ(f.Br, QStringLiteral("\t"));
  const QString cartella = prova.cartella() + QStringLiteral("/");
  const QString lavoro = cartella + QStringLiteral("Stampa_CU_") + data + QStringLiteral(".xlsx");
  host().answerSaveFile(lavoro);
  host().answerMessage(mb::Ok, cu::Pagine_CU::Messaggio_Fine);
  f.Data_Stampa.setText(QStringLiteral("31/03/2024"));
  f.Stampa.click();
  EXPECT_EQ(QFileInfo(host().saveDialogs().back().fileName).fileName(), QFileInfo(lavoro).fileName());
  ASSERT_TRUE(QFileInfo::exists(lavoro)) << QDir(cartella).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString();
  // A workbook is a zip archive; unzip -p writes one of its parts to standard output. The unzip
  // program must be installed, or the wait fails and the text comes back empty.
  const auto parte = [&](const QString& nome) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), lavoro, nome});
    EXPECT_TRUE(unzip.waitForFinished());
    return QString::fromUtf8(unzip.readAllStandardOutput());
  };
  const QString foglio = parte(QStringLiteral("xl/worksheets/sheet1.xml"));
  // The caption row once; BIANCHI's row and total; ROSSI's sub-heading block (sub-heading and
  // captions), rows and total; the uncoded ones' block, rows and total; the foot. Never a rule.
  EXPECT_EQ(foglio.count(QStringLiteral("<row ")), 1 + 2 + 2 + 3 + 2 + 3 + 1);
  EXPECT_FALSE(foglio.contains(QLatin1String("-----")));
  // As a spreadsheet opens it: the titles, each column's width, one kind per column.
  {
    QString errore;
    // Needs Python with openpyxl. The result is empty if the workbook can't be read, and the
    // reason is then in errore.
    const std::optional<support::Foglio_Openpyxl> letto = support::leggiConOpenpyxl(lavoro, &errore);
    ASSERT_TRUE(letto) << "python3-openpyxl: " << errore.toStdString();
    EXPECT_EQ(support::problemiColonne(*letto), QStringList());
  }
}

TEST_F(StampeCU, SullaStampanteLeRigheDiColonnaInizianoColSeparatore) {
  // One standing rule answers all three prints. The decree question is tested first so that it
  // gets No; other messages get Ok when the low three bits of their style are zero and Yes
  // otherwise.
  host().answerAnyMessage([](const auto& m) {
    if (m.text == cu::Domanda_Decreto) return mb::No;
    return (m.style & 0x7) == 0 ? mb::Ok : mb::Yes;
  });
  listeSalvate();
  cu::QVSTGECU& f = apriStampe(QStringLiteral("A"));
  // Chosen once: the printer stays selected through the three jobs.
  f.dstampa(0).setValue(true);
  listaAccessori(f);
  f.Stampa.click();
  f.Scegli_Lavoro(3);
  f.T_Sel0.setText(QStringLiteral("2024"));
  f.Una_Pag_x_Dip.setValue(1);
  f.Stampa.click();
  f.Scegli_Lavoro(4);
  f.T_Sel0.setText(QStringLiteral("2024"));
  f.Stampa.click();
  EXPECT_EQ(host().messageTexts().filter(cu::Pagine_CU::Messaggio_Fine).size(), 3);
  const auto& documenti = host().recordingPrinter().documents();
  // One document per print, in the order printed. The indexes in the table below depend on it.
  ASSERT_EQ(documenti.size(), 3u);
  struct Caso {
    int documento;
    int larghezza;
    int pagine;
  } casi[] = {{0, 162, 1}, {1, 132, 3}, {2, 124, 1}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.documento);
    QStringList fogli;
    int colonne = 0;
    for (int p = 1; p <= c.pagine; ++p) {
      const QStringList testi = documenti[static_cast<size_t>(c.documento)].texts(p);
      // Pages count from 1, and each must show its own number. The fixed "000" in front suits page
      // numbers of a single digit.
      fogli << testi.filter(QStringLiteral("Foglio n. 000") + QString::number(p) + QStringLiteral(" ==="));
      for (const QString& t : testi)
        if (t.startsWith(QLatin1Char('|'))) {
          ++colonne;
          EXPECT_EQ(t.size(), c.larghezza) << t.toStdString();
        }
    }
    EXPECT_EQ(fogli.size(), c.pagine);
    // Without a minimum, the width comparison would pass on a document that has no column lines at
    // all.
    EXPECT_GE(colonne, 6);
  }
}

}  // namespace
