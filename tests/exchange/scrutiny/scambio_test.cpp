// The scrutiny exchange window driven as a person does: its three modes at load, the class export
// to one file per study plan, the import of a returned file and of an electronic register's file.

#include "exchange/scrutiny/file_scrutinio.h"
#include "prova_finestra_scrutini.h"

#include <QFileInfo>

namespace {

using namespace prova_scrutini;
namespace sc = exchange::scrutiny;

// The counter at the end of the name does not follow the plan codes: here file 1 holds plan ZP2
// and file 2 plan ZP1, as BIANCHI, the first student by name, is on ZP2.
const QString kFile1 = QStringLiteral("Scuola_0005_Classe_3Z_FT_Q2_1.scr");
const QString kFile2 = QStringLiteral("Scuola_0005_Classe_3Z_FT_Q2_2.scr");

class Scambio : public ProvaFinestra {};

TEST_F(Scambio, EachModeShowsItsOwnOptionAndList) {
  scrivi(QStringLiteral("a.scr"), "x");
  scrivi(QStringLiteral("B.SCR"), "x");
  scrivi(QStringLiteral("c.txt"), "x");
  QVALIEVO& e = apri(QStringLiteral("E"));
  EXPECT_TRUE(e.Opz(1).visible());
  EXPECT_FALSE(e.Opz(0).visible());
  EXPECT_FALSE(e.Imp_Prova.visible());
  EXPECT_EQ(e.Lb_Cla.caption(), QStringLiteral("Classe"));
  host().closeForm(e);
  QVALIEVO& i = apri(QStringLiteral("I"));
  EXPECT_TRUE(i.Opz(0).value());
  EXPECT_EQ(i.Lb_Cla.caption(), QStringLiteral("File"));
  QStringList nomi;
  for (int k = 0; k < i.Classe_Sel.listCount(); ++k) nomi << i.Classe_Sel.list(k);
  // Sorted because the test does not fix the order in which the folder is listed; the sort
  // compares character codes, so "B.SCR" comes before "a.scr".
  nomi.sort();
  EXPECT_EQ(nomi, (QStringList{QStringLiteral("B.SCR"), QStringLiteral("a.scr")}));
  EXPECT_EQ(i.Classe_Sel.listIndex(), 0);
  host().closeForm(i);
  QVALIEVO& s = apri(QString());  // an empty mode is the register's
  EXPECT_TRUE(s.Opz(2).value());
  // The register's mode works without a school: the box is empty and disabled, and the terms are
  // two periods numbered from 0 instead of codes such as Q2.
  EXPECT_FALSE(s.Scuola_Sel.enabled());
  EXPECT_EQ(s.Scuola_Sel.listCount(), 0);
  ASSERT_EQ(s.Lista_Fraz_Temp.listCount(), 2);
  EXPECT_EQ(s.Lista_Fraz_Temp.list(0), QStringLiteral("0 - 1° Periodo"));
  EXPECT_EQ(s.Lista_Fraz_Temp.list(1), QStringLiteral("1 - 2° Periodo"));
  EXPECT_EQ(s.Lista_Fraz_Temp.listIndex(), 0);
  EXPECT_TRUE(s.Imp_Prova.visible());
  EXPECT_TRUE(s.Imp_Silente.visible());
  ASSERT_EQ(s.Classe_Sel.listCount(), 1);
  EXPECT_EQ(s.Classe_Sel.list(0), QStringLiteral("c.txt"));
}

// An exchange folder without files is told once while the window opens, not again when the school
// box is left; a folder set again with "Parametri" is told again.
TEST_F(Scambio, AnEmptyFolderIsToldOnce) {
  for (const char* modo : {"I", "S"}) {
    SCOPED_TRACE(modo);
    const std::size_t prima = host().messages().size();
    host().answerMessage(mb::Ok, QStringLiteral("Non ci sono file da importare nella cartella "));
    QVALIEVO& f = apri(QString::fromLatin1(modo));
    EXPECT_EQ(f.Classe_Sel.listCount(), 0);
    if (f.Scuola_Sel.enabled()) {
      scegli(f.Scuola_Sel, QStringLiteral("0005"));
      EXPECT_TRUE(f.Anno_Sc1.focus());
      scegli(f.Scuola_Sel, QStringLiteral("0005"));
      EXPECT_TRUE(f.Cod_In.focus());
    }
    ASSERT_EQ(host().messages().size(), prima + 1)
        << host().messageTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(host().messages().back().style & 0xF0, mb::Critical);
    // The handler has to be in place before the click that opens the dialog. It closes the dialog
    // without changing anything, so the empty folder is reported again even when it stays the
    // same.
    host().onModal(QStringLiteral("ParStDoc"), [](platform::Form& dialogo) { dialogo.unload(); });
    host().answerMessage(mb::Ok, QStringLiteral("Non ci sono file da importare nella cartella "));
    EXPECT_TRUE(f.Altre_Sel4.click());
    EXPECT_EQ(host().messages().size(), prima + 2);
    host().closeForm(f);
  }
}

// Leaving a box is what tidies its text, so each check comes after the focus has moved to another
// one. A number in Cod_In is padded to eight digits ("123" gives "00000123"), Cod_Fi is trimmed
// and put in capitals, and Anno_Sc2 becomes Anno_Sc1 plus one.
TEST_F(Scambio, FieldsOfTheSelection) {
  QVALIEVO& f = apri(QStringLiteral("E"));
  EXPECT_TRUE(f.Cod_In.focus());
  f.Cod_In.setText(QStringLiteral("123"));
  EXPECT_TRUE(f.Cod_Fi.focus());
  EXPECT_EQ(f.Cod_In.text(), QStringLiteral("00000123"));
  f.Cod_Fi.setText(QStringLiteral("rossi  "));
  EXPECT_TRUE(f.Anno_Sc1.focus());
  EXPECT_EQ(f.Cod_Fi.text(), QStringLiteral("ROSSI"));
  f.Anno_Sc1.setText(QStringLiteral("2023"));
  EXPECT_TRUE(f.Cod_In.focus());
  EXPECT_EQ(f.Anno_Sc2.text(), QStringLiteral("2024"));
  // A year box left without a number gives the previous year back, with a beep.
  EXPECT_TRUE(f.Anno_Sc1.focus());
  f.Anno_Sc1.setText(QString());
  EXPECT_TRUE(f.Cod_In.focus());
  EXPECT_EQ(f.Anno_Sc1.text(), QStringLiteral("2023"));
  EXPECT_EQ(f.Anno_Sc2.text(), QStringLiteral("2024"));
  // The program's selected school stays what it was when the person picks another one here.
  const QString selezionata = shell::globali(ambiente()).Scuola_Selezionata;
  scegli(f.Scuola_Sel, QStringLiteral("0005"));
  EXPECT_TRUE(f.Anno_Sc1.focus());
  EXPECT_EQ(f.Scuola_Selezionata, QStringLiteral("0005"));
  EXPECT_EQ(shell::globali(ambiente()).Scuola_Selezionata, selezionata);
}

// Three students on two plans: 00009002 on ZP2, 00009001 and 00009003 on ZP1. PrRiga counts the
// students of both files together. The answers are queued before the click, the confirmation first
// and the summary last.
TEST_F(Scambio, ExportWritesOneFilePerStudyPlan) {
  QVALIEVO& f = apri(QStringLiteral("E"));
  prepara(f);
  host().answerMessage(mb::Yes, QStringLiteral("Scrutini della Fraz.Temp. <Q2 - 1SECONDO QUADRIMESTRE> della classe "
                                               "SCR3A per l'a.s. 2024/2025.\n\rProsegui ?"));
  host().answerMessage(mb::Ok, QStringLiteral("Sono state Esportate le scritture di n.  3 Studenti della classe 3Z + "
                                              "MM01 - SECONDARIA DI I GRADO & SCR3A\n\rSu n. 2 file per la presenza di "
                                              "piani di studio diversi"));
  f.CmdOk.click();
  EXPECT_EQ(f.PrRiga, 3);
  const QString primo = leggiTesto(kFile1);
  const QString secondo = leggiTesto(kFile2);
  // Student lines have fixed columns without separators: the name takes 30, then each subject
  // takes 21, its code padded to 10 and 11 characters of votes. A piece of another width would
  // shift whatever follows it.
  const QString nome = [](const char* n) { return QString::fromLatin1(n).leftJustified(30); }("AAABIANCHI ANNA");
  const QStringList righe1 = primo.split(QStringLiteral("\r\n"));
  ASSERT_GE(righe1.size(), 11) << primo.toStdString();
  EXPECT_EQ(righe1.at(0), QStringLiteral("[STUDENTI]"));
  EXPECT_EQ(righe1.at(1), QStringLiteral("Stu_00009002=") + nome + QStringLiteral("ZITA      00000000000") +
                              QStringLiteral("ZING      00000000000"));
  EXPECT_EQ(righe1.at(3), QStringLiteral("[CLASSI E PIANI STUDIO]"));
  EXPECT_TRUE(righe1.at(4).startsWith(QStringLiteral("Release_Programma=")));
  EXPECT_EQ(righe1.at(5), QStringLiteral("Anno_Scolastico=2024/2025"));
  EXPECT_TRUE(righe1.at(6).startsWith(QStringLiteral("Codice_Scuola=0005 - ")));
  EXPECT_EQ(righe1.at(7), QStringLiteral("Ordine_Scuola=MM"));
  EXPECT_EQ(righe1.at(8), QStringLiteral("Frazione_Temporale=Q2 - 1SECONDO QUADRIMESTRE"));
  // The class code is padded to 10 and the description cut at 30, which is why "GRADO" ends at
  // "GR". A block of 12 follows for each student, the plan padded to 4 and the code of 8; with two
  // students, as in file 2, the blocks simply run on: "ZP1 00009001ZP1 00009003".
  EXPECT_EQ(righe1.at(9), QStringLiteral("Classe=SCR3A     3Z + MM01 - SECONDARIA DI I GRZP2 00009002"));
  EXPECT_EQ(righe1.at(10), QStringLiteral("Materie_ZP2=ZITA      SO") + QStringLiteral("ITALIANO").leftJustified(30) +
                               QStringLiteral("0SZING      ") + QStringLiteral("INGLESE").leftJustified(30) +
                               QStringLiteral("0S"));
  // Plan ZP1: the stored votes of the first subject, the others without a row.
  EXPECT_TRUE(secondo.contains(QStringLiteral("Stu_00009001=") + QStringLiteral("AAAROSSI MARIO").leftJustified(30) +
                               QStringLiteral("ZITA      07006*00012ZMAT      00000000000ZCOM      00000000000\r\n")))
      << secondo.toStdString();
  EXPECT_TRUE(secondo.contains(QStringLiteral("Classe=SCR3A     3Z + MM01 - SECONDARIA DI I GRZP1 00009001ZP1 00009003\r\n")));
  EXPECT_FALSE(QFileInfo::exists(nelloScambio(QStringLiteral("Scuola_0005_Classe_3Z_FT_Q2_3.scr"))));
  EXPECT_FALSE(QFileInfo::exists(nelloScambio(kFile1 + QStringLiteral(".tmp"))));
}

TEST_F(Scambio, AnOldSecondFileAsksBeforeAnythingIsWrittenAndNoKeepsIt) {
  scrivi(kFile2, "[STUDENTI]\r\nStu_00000077=VECCHIO\r\n");
  QVALIEVO& f = apri(QStringLiteral("E"));
  prepara(f);
  host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
  // The question names the run's first file, though the second is the one there.
  host().answerMessage(mb::No,
                       QStringLiteral("Il file ") + kFile1 + QStringLiteral(" già esiste nella cartella <"));
  f.CmdOk.click();
  // The old file is unchanged to the byte and the first file has not been created: the question
  // stands for the whole run and comes ahead of any writing.
  EXPECT_EQ(leggi(kFile2), QByteArray("[STUDENTI]\r\nStu_00000077=VECCHIO\r\n"));
  EXPECT_FALSE(QFileInfo::exists(nelloScambio(kFile1)));
  // Yes deletes it, and the new file holds no key of the old one.
  host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
  host().answerMessage(mb::Yes, QStringLiteral("Vuoi Sovrascriverlo ?"));
  host().answerMessage(mb::Ok, QStringLiteral("Sono state Esportate"));
  f.CmdOk.click();
  EXPECT_FALSE(leggiTesto(kFile2).contains(QStringLiteral("00000077")));
}

TEST_F(Scambio, NoAtAStudentWithoutAPlanEndsTheExportWithTheFilesSoFar) {
  // 00009001 still has ZP1, so there are still two files. VERDI comes last by name, after BIANCHI
  // and ROSSI, hence the count of 2; No ends the run, yet the second file is completed with the
  // one student it has.
  esegui(QStringLiteral("UPDATE tb_alu_sit SET fs_sit_pstd_id = NULL WHERE fs_sit_alu_id = '00009003'"));
  QVALIEVO& f = apri(QStringLiteral("E"));
  prepara(f);
  host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
  host().answerMessage(mb::No, QStringLiteral("Attenzione AAAVERDI LUCA non ha il piano di studio sul curricolo e "
                                              "pertanto verrà scartato. Prosegui con l'elaborazione dello studente "
                                              "successivo ?"));
  host().answerMessage(mb::Ok, QStringLiteral("di n.  2 Studenti"));
  f.CmdOk.click();
  EXPECT_TRUE(leggiTesto(kFile2).contains(QStringLiteral("Classe=SCR3A     3Z + MM01 - SECONDARIA DI I GRZP1 00009001\r\n")));
}

TEST_F(Scambio, NoStudentWrittenSaysSo) {
  QVALIEVO& f = apri(QStringLiteral("E"));
  prepara(f);
  // This starting value lies beyond the names of the three students, which begin with AAA, so the
  // confirmed run finds nobody and must not create a file.
  f.Cod_In.setText(QStringLiteral("ZZZZ"));
  host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
  host().answerMessage(mb::Ok, QStringLiteral("Non Sono stati Esportati Dipendenti."));
  f.CmdOk.click();
  EXPECT_EQ(f.PrRiga, 0);
  EXPECT_FALSE(QFileInfo::exists(nelloScambio(kFile1)));
}

TEST_F(Scambio, NoClassChosenIsRefused) {
  QVALIEVO& f = apri(QStringLiteral("E"));
  prepara(f);
  // This takes the place of the class set by prepara. The refusal is the one message answered
  // here: it comes instead of the confirmation, and the focus goes to the list that needs a
  // choice.
  f.Classe_Sel.choose(f.Classe_Sel.listCount() - 1);  // the blank entry
  host().answerMessage(mb::Ok, QStringLiteral("Occorre scegliere la classe da scrutinare. Impossibile proseguire"));
  f.CmdOk.click();
  EXPECT_TRUE(f.Classe_Sel.hasFocus());
}

}  // namespace
