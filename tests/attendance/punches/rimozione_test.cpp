// The removal of a period's punches and notes, of every kind or of one.

#include "attendance/punches/qvorgelb.h"
#include "attendance/punches/rimozione.h"

#include "prova_timbrature.h"

#include <QSqlError>
#include <QSqlQuery>

namespace prova_timbrature {

using namespace attendance::gestione;

// Sets up two employees with the same surname and identical data: four punches and two notes on
// each of 3, 4 and 5 November, so 12 punches and 6 notes apiece. The second shows whether a
// removal spills over to someone else.
class Rimozione : public ProvaTimbrature {
 protected:
  void SetUp() override {
    for (const char* id : {"900001", "900002"}) {
      const QString dip = QString::fromLatin1(id);
      dipendente(dip, QStringLiteral("ZZROSSI"), dip, QString());
      for (const int g : {3, 4, 5}) {
        const QDate d(2024, 11, g);
        timbratura(dip, d, ora(QStringLiteral("08:00")), QStringLiteral("1"));
        timbratura(dip, d, ora(QStringLiteral("09:00")), QStringLiteral("0*"));
        timbratura(dip, d, ora(QStringLiteral("10:00")), QStringLiteral("2"));
        timbratura(dip, d, ora(QStringLiteral("11:00")), QStringLiteral("4"));
        // Only the punches of kind 2 and 4 have a note. It shares their time, written with ".000",
        // and repeats the kind in fs_ora_flg2, so a removal by kind can be counted in both tables.
        for (const auto& [orario, tipo] : {std::pair{"10:00:00.000", "2"}, std::pair{"11:00:00.000", "4"}})
          db().execute(QStringLiteral("INSERT INTO tb_peo_note_brondal (fs_ora_dip_id, fs_ora_data, fs_ora_ora, "
                                      "fs_ora_nota, fs_ora_flg2) VALUES (?, ?, ?, 'testo', ?)"),
                       {dip, d.toString(QStringLiteral("yyyy-MM-dd")), QString::fromLatin1(orario), QString::fromLatin1(tipo)});
      }
    }
  }
  int punches(const char* dip) {
    return conta(QStringLiteral("SELECT COUNT(*) FROM tb_peo_bdgdef WHERE fs_bdgdef_dip = ?"), {QString::fromLatin1(dip)});
  }
  int notes(const char* dip) {
    return conta(QStringLiteral("SELECT COUNT(*) FROM tb_peo_note_brondal WHERE fs_ora_dip_id = ?"),
                 {QString::fromLatin1(dip)});
  }
};

TEST_F(Rimozione, TabellaDeiTipi) {
  struct Caso {
    const char* tipo;
    const char* dal;
    const char* al;
    int punches, notes;  // left to the employee
  };
  // The cases run on the same data, so their order matters. Kind 4 over the month takes one punch
  // and one note a day: 12 to 9 and 6 to 3. Kind 2 on the 4th takes one of each: 8 and 2. An empty
  // kind means every kind, and on the 5th three punches and one note are left to go: 5 and 1. The
  // last case clears the rest.
  for (const Caso& c : {Caso{"4", "20241101", "20241130", 9, 3}, Caso{"2", "20241104", "20241104", 8, 2},
                        Caso{"", "20241105", "20241105", 5, 1}, Caso{"", "20241101", "20241130", 0, 0}}) {
    EXPECT_TRUE(Rimozione_Scritture(ambiente(), QStringLiteral("900001"), QString::fromLatin1(c.dal),
                                    QString::fromLatin1(c.al), QString::fromLatin1(c.tipo)));
    EXPECT_EQ(punches("900001"), c.punches) << c.tipo << c.dal;
    EXPECT_EQ(notes("900001"), c.notes) << c.tipo << c.dal;
  }
  EXPECT_EQ(punches("900002"), 12);
  EXPECT_EQ(notes("900002"), 6);
}

TEST_F(Rimozione, DallaFinestraConFallimentoERisposte) {
  auto form = std::make_unique<QVORGELB>(ambiente());
  QVORGELB& f = *form;
  host().showForm(std::move(form));
  ASSERT_TRUE(f.Tp_Lav(3).click());
  // The shared surname brings both employees into the selection.
  f.Cod_In.setText(QStringLiteral("ZZROSSI"));
  f.Tp_st(2).click();
  f.Dt(1).setText(QStringLiteral("04/11/2024"));
  f.Dt(2).setText(QStringLiteral("04/11/2024"));
  f.Dt_In_R = QStringLiteral("20241104");
  f.Dt_Fi_R = QStringLiteral("20241104");
  // No: nothing removed, the focus to the acquisition.
  host().answerMessage(mb::No, QStringLiteral("La Funzione scelta consente di rimuovere le Timbrature dal 04/11/2024 al "
                                              "04/11/2024 per i dipendenti selezionati."));
  ASSERT_TRUE(f.Ricerca.click());
  EXPECT_EQ(punches("900001"), 12);
  EXPECT_TRUE(f.Tp_Lav(1).hasFocus());
  // The second employee's notes cannot go: his day stays whole, the first's goes.
  QSqlQuery q(db().database());
  // The trigger aborts the deletion of notes for 900002 alone. His punches must then survive too,
  // so the two deletions have to succeed or fail together for each employee.
  ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER blocca BEFORE DELETE ON tb_peo_note_brondal WHEN "
                                    "OLD.fs_ora_dip_id = '900002' BEGIN SELECT RAISE(ABORT, 'bloccata'); END")))
      << q.lastError().text().toStdString();
  // One answer for each message this click raises: the confirmation, the error naming
  // Rimozione_Scritture for the blocked employee, and the closing count of failures.
  host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
  host().answerMessage(mb::Ok, QStringLiteral("Rimozione_Scritture"));
  host().answerMessage(mb::Ok, QStringLiteral("La rimozione non è riuscita per n. < 1> dipendenti: le loro timbrature "
                                              "sono rimaste in archivio."));
  ASSERT_TRUE(f.Ricerca.click());
  // 12 less the four punches of 4 November; the failure of one employee does not undo the other's
  // removal.
  EXPECT_EQ(punches("900001"), 8);
  EXPECT_EQ(punches("900002"), 12);
  EXPECT_EQ(notes("900002"), 6);
  // With the obstacle gone the same click is repeated. The first employee has nothing left on that
  // day, which must not count as a failure: the closing message reports success.
  ASSERT_TRUE(q.exec(QStringLiteral("DROP TRIGGER blocca")));
  host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
  host().answerMessage(mb::Ok, QStringLiteral("La rimozione è avvenuta regolarmente"));
  ASSERT_TRUE(f.Ricerca.click());
  EXPECT_EQ(punches("900002"), 8);
  EXPECT_EQ(host().messages().back().title, QStringLiteral("GESTIONE TIMBRATURE"));
}

}  // namespace prova_timbrature
