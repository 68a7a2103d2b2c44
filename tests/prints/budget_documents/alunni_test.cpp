/*
 * Fills report templates with class and pupil counts taken from rows the tests insert into the
 * database. A template line goes through the # replacement, which asks the resolver for the text
 * of a three-digit code, and the pupil object has linked itself to that resolver's branches
 * beforehand. The counting runs when a line is first filled, so a test must insert its rows and
 * set the year before then; later lines reuse the figures. Warnings about pupils with two
 * curricula gather in the resolver's row list, and progress text goes to the test window.
 */
#include "documents/fusione.h"
#include "platform/ambiente/ambiente.h"
#include "prints/budget_documents/alunni_documenti.h"
#include "prova_documenti.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

namespace {

using namespace prints::budget_documents;
using prova_documenti::FinestraProva;
namespace mb = platform::mb;

class Alunni : public support::TestConAmbiente {
 protected:
  // Without this link the resolver would not reach the pupil codes, so it must come before a test
  // fills its first line.
  Alunni() { alunni.Collega(risolutore.rami()); }
  void esegui(const QString& sql, const QVariantList& v = {}) { ambiente().connessione().execute(sql, v); }
  void classe(const char* id, const QVariant& tf) {
    // School 0001 and year 2030 are fixed here and in curricolo, so rows from both helpers meet in
    // the same count; a null tf leaves the class without a time type.
    esegui(QStringLiteral("INSERT INTO tb_alu_classi (fs_classi_sc_id, fs_classi_as, fs_classi_id, fs_classi_Tf_id) "
                          "VALUES ('0001', '2030', ?, ?)"),
           {QString::fromLatin1(id), tf});
  }
  // The insert names no columns, so the arguments must keep the table's own order.
  void tempo(const char* ordine, const char* id, const char* descrizione) {
    esegui(QStringLiteral("INSERT INTO tb_alu_tf VALUES (?, ?, ?)"),
           {QString::fromLatin1(ordine), QString::fromLatin1(id), QString::fromLatin1(descrizione)});
  }
  // The default trasferito is an invalid QVariant, which is stored as NULL: a pupil with attivo
  // "0" and no date counts as enrolled but not present.
  void curricolo(const QString& alunno, const char* progr, const char* classe, const char* corso, const QVariant& anno,
                 const char* attivo, const QVariant& trasferito = {}) {
    esegui(QStringLiteral("INSERT INTO tb_alu_sit (fs_sit_alu_id, fs_sit_progr, fs_sit_sc_id, fs_sit_as, fs_sit_cla_id, "
                          "fs_sit_cso_id, fi_sit_cso_anno, fs_sit_flg_act, fd_sit_dt_trasf) VALUES (?, ?, '0001', "
                          "'2030', ?, ?, ?, ?, ?)"),
           {alunno, QString::fromLatin1(progr), QString::fromLatin1(classe), QString::fromLatin1(corso), anno,
            QString::fromLatin1(attivo), trasferito});
  }
  // Pads the number to seven digits, so id(2) gives T0000002, the form the expected warnings
  // contain.
  static QString id(int n) { return QStringLiteral("T%1").arg(n, 7, 10, QLatin1Char('0')); }
  QString fondi(const QString& riga) {
    // The digits of a code count towards its width together with the # signs: 120## is a field of
    // five characters, so a count of 1 comes out as four blanks and the 1.
    return documents::Toglie_Cancelletti(
        riga,
        [this](int codice, int larghezza, const QString& finora) {
          return risolutore.Prepara_Riga_Documenti(codice, larghezza, finora);
        },
        documents::Modello::Rtf, {});
  }

  QString data = QStringLiteral("01/09/2030");
  // The inserted rows hold 2030 without the trailing blank, so the tests that keep this default
  // also check that the blank does not stop the year from matching.
  QString anno = QStringLiteral("2030 ");
  FinestraProva finestra;
  Risolutore_Bilancio risolutore{ambiente(), finestra};
  // Declared last because it is built from the resolver, which in turn takes the window. The
  // lambdas read anno and data when they are called, so a test can still change the year after the
  // fixture is built.
  Alunni_Documenti alunni{ambiente(), risolutore, [this] { return anno; }, [this] { return data; }};
};

TEST_F(Alunni, AnEmptyYearGivesZerosBlanksAndZeroAverages) {
  anno = QStringLiteral("2099");
  EXPECT_EQ(fondi(QStringLiteral("<100###><103###><104###><109###><110###><111###><131###><224###><231#####><433###>")),
            QStringLiteral("<     0><     0><      ><      ><><  0,00><  0,00><     0><    0,00><  0,00>"));
  // These codes give no text at all, not even the padding that 104 and 109 keep above.
  EXPECT_EQ(fondi(QStringLiteral("<112###><119###><232###><312###><334###><419###>")), QStringLiteral("<><><><><><>"));
  // Two lines have been filled, yet the progress text appears once, which shows that the counting
  // is not repeated. With no pupils the row list stays empty, without even its heading.
  EXPECT_EQ(finestra.pannello, QStringList{QStringLiteral("Calcolo Totale Classi e Alunni in Corso. Attendere Prego")});
  EXPECT_TRUE(risolutore.Ord_Righe().isEmpty());
}

TEST_F(Alunni, PrimaryGradeOneWithTwoClassesTransfersAndASecondCurriculum) {
  const QDate r(2030, 9, 1);
  // The two letters that end the description choose the column, whatever their case and any
  // trailing blank: "of " counts as OF. The type id is matched the same way, since class EE1A
  // refers to T1 as t1.
  tempo("EE", "T1", "Tempo normale OB");
  tempo("EE", "T2", "tempo pieno of ");
  classe("EE1A", QStringLiteral("t1"));
  classe("EE1B", QStringLiteral("T2"));
  // 44 pupils attending, one left on the reference date (enrolled, not present), one the day
  // after (present), one left with no date (never present).
  for (int n = 1; n <= 44; ++n) curricolo(id(n), "1", n <= 22 ? "EE1A" : "EE1B", "EE01", 1, "1");
  // With the reference date at 1 September, EE1A has 22 present and EE1B 22 + 1 = 23. That makes
  // 45 present out of 47 enrolled, so 2 left, and the average over two classes is 45 / 2 = 22,50.
  curricolo(id(45), "1", "EE1A", "EE01", 1, "0", r);
  curricolo(id(46), "1", "EE1B", "EE01", 1, "0", r.addDays(1));
  curricolo(id(47), "1", "EE1B", "EE01", 1, "0");
  // Two pupils with a second curriculum; one of them has no personal data.
  esegui(QStringLiteral("INSERT INTO tb_alu_alunni (fs_alu_id, fs_alu_cogn, fs_alu_nome) VALUES (?, ' ROSSI ', 'MARIO')"),
         {id(2)});
  // EE2A has no row in tb_alu_classi but still counts as a class. The other second curriculum
  // names EE1B again and adds none, so the school has 3 classes and an average of 45 / 3 = 15,00.
  curricolo(id(2), "2", "EE2A", "EE01", 2, "1");
  curricolo(id(3), "2", "EE1B", "EE01", 1, "1");
  // A handicap record; a primary row with no course year is left out whole.
  esegui(QStringLiteral("INSERT INTO tb_alu_shd (fs_shd_alu_id, fs_shd_hd_id) VALUES (?, 'H1')"), {id(5)});
  curricolo(id(90), "1", "EE1C", "EE01", QVariant(), "1");

  // The answer has to be queued before the first fill, because the message comes up during the
  // counting, when the name of pupil 3 is looked up and no record is found.
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Id_Alunno"));
  // Grade 1: classes OB, OF, MD, all; enrolled; present OB, OF, MD; present; handicap; left; average.
  EXPECT_EQ(fondi(QStringLiteral("120## 121## 122## 123## 124## 125## 126## 127## 128## 129## 130## 131##")),
            QStringLiteral("    1     1     0     2    47    22    23          45     1     2 22,50"));
  // The second curriculum brings its class (grade 2) but no pupil.
  EXPECT_EQ(fondi(QStringLiteral("143## 144## 148## 223## 224## 228## 230## 231##")),
            QStringLiteral("    1                 3    47    45     2 15,00"));
  // The lines appear once although two templates were filled. Pupil 3 keeps its warning with an
  // empty name, so the failed lookup does not stop the count.
  EXPECT_EQ(risolutore.Ord_Righe(),
            (QStringList{QStringLiteral("AA###########DATI GENERALI DA CURRICOLO ALUNNI###########"),
                         QStringLiteral("AA-Alunno con doppio curricolo, conteggiato una sola volta:T0000002 ROSSI MARIO"),
                         QStringLiteral("AA-Alunno con doppio curricolo, conteggiato una sola volta:T0000003 ")}))
      << risolutore.Ord_Righe().join(QLatin1Char('\n')).toStdString();
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_TRUE(host().messages()[0].text.startsWith(
      QStringLiteral("Si è verificato il seguente errore nella Sub Leggi_Id_Alunno :\n\r 3021-")));
}

TEST_F(Alunni, InfantAndSecondaryClassTypes) {
  tempo("SS", "S1", "Corso serale cs");
  tempo("AA", "A1", "Orario ridotto OR");
  tempo("AA", "A2", "Orario XX");
  classe("SS1A", QStringLiteral("S1"));
  // A class with no time type falls in the CD column, as the counts of 1 for codes 320 and 326
  // show.
  classe("SS1B", QVariant());
  classe("AA01", QStringLiteral("A1"));
  classe("AA02", QStringLiteral("A2"));
  curricolo(id(1), "1", "SS1A", "SS01", 1, "1");
  // Inactive and undated, so CS has 2 enrolled and 1 present: code 332 gives 2 - 1 = 1 and the
  // average 333 is 1 / 1 = 1,00.
  curricolo(id(2), "1", "SS1A", "SS01", 1, "0");
  curricolo(id(3), "1", "SS1B", "SS01", 1, "1");
  // Infant rows count even with no course year, unlike primary ones, and a year of 3 makes no
  // difference. The XX ending of A2 is not OR, so AA02 goes under other with its 2 pupils.
  curricolo(id(4), "1", "AA01", "AA01", QVariant(), "1");
  curricolo(id(5), "1", "AA02", "AA01", QVariant(), "1");
  curricolo(id(6), "1", "AA02", "AA01", 3, "1");
  // Secondary grade 1: classes CD, CS, -, all; enrolled but CS; enrolled CS; present CD; present other;
  // present; -; left (enrolled - present CD); average CD; CS enrolled - present; average CS.
  EXPECT_EQ(fondi(QStringLiteral("320# 321# 323# 324# 325# 326# 327# 328# 330# 331## 332# 333##")),
            QStringLiteral("   1    1    2    1    2    1    1    2    0  1,00    1  1,00"));
  // Infant school: classes OR and other; enrolled; present OR and other.
  EXPECT_EQ(fondi(QStringLiteral("100# 101# 103# 104# 105# 106# 108#")),
            QStringLiteral("   1    1    2    3    1    2    3"));
}

}  // namespace
