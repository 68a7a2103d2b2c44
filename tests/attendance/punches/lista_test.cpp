// The punch list of one employee: its lines, the day separators, and the coherence check's stop at
// a day with an odd number of entries and exits.

#include "attendance/punches/lista_timbrature.h"
#include "attendance/punches/qvorgelb.h"

#include "prova_timbrature.h"

namespace prova_timbrature {

using namespace attendance::gestione;

// One employee with three days of punches, each day with a purpose: Monday has two entries and two
// exits, Tuesday one entry among rows of other kinds, Wednesday the exit that closes Tuesday's
// night. The stored code decides the letter in the list: "1" is E, "0" is U, "2" is R and "3" is
// N, while a row with "4" is not listed.
class ListaTimbrature : public ProvaTimbrature {
 protected:
  void SetUp() override {
    dipendente(QStringLiteral("900001"), QStringLiteral("ROSSI"), QStringLiteral("MARIO"), QStringLiteral("00001"));
    const QDate lun(2024, 11, 4);
    const QDate mar(2024, 11, 5);
    timbratura(QStringLiteral("900001"), lun, ora(QStringLiteral("08:00:00")), QStringLiteral("1"), QStringLiteral("0002"));
    timbratura(QStringLiteral("900001"), lun, ora(QStringLiteral("10:00:00")), QStringLiteral("0"), QStringLiteral("STR"));
    // The date inside the time column differs from that of the other rows, and the code carries an
    // asterisk. The list must show 10:30:00 all the same, with the asterisk kept beside the E.
    timbratura(QStringLiteral("900001"), lun, ora(QStringLiteral("10:30:00"), QDate(1899, 12, 30)), QStringLiteral("1*"));
    timbratura(QStringLiteral("900001"), lun, ora(QStringLiteral("14:00:00")), QStringLiteral("0"));
    // Midnight: no time.
    timbratura(QStringLiteral("900001"), mar, QDateTime(QDate(1899, 12, 30), QTime(0, 0)), QStringLiteral("2"),
               QStringLiteral("0000"));
    timbratura(QStringLiteral("900001"), mar, ora(QStringLiteral("09:00:00")), QStringLiteral("3"));
    timbratura(QStringLiteral("900001"), mar, ora(QStringLiteral("09:05:00")), QStringLiteral("4"));
    // The entry that makes Tuesday odd: its exit falls on the next day, and the check counts day
    // by day.
    timbratura(QStringLiteral("900001"), mar, ora(QStringLiteral("21:15:00")), QStringLiteral("1"), QStringLiteral("0001"));
    timbratura(QStringLiteral("900001"), QDate(2024, 11, 6), ora(QStringLiteral("06:10:00")), QStringLiteral("0"));
    // Same employee, date and time as the STR punch, whose description is therefore expected with
    // "(#)" in front.
    db().execute(QStringLiteral("INSERT INTO tb_peo_note_brondal (fs_ora_dip_id, fs_ora_data, fs_ora_ora, fs_ora_nota, "
                                "fs_ora_flg2) VALUES ('900001', '2024-11-04', '10:00:00.000', 'Straordinario', '0')"));
  }
  // The site under which the module descriptions are looked up; the expected texts below are read
  // with the same "0001".
  const Chiavi_Lista chiavi{QStringLiteral("0001")};
};

TEST_F(ListaTimbrature, RigheDelCaricamentoDallaPiuRecente) {
  const Lista_Operazioni l = Leggi_Lista_Operazioni(ambiente(), QStringLiteral("900001"), QStringLiteral("20241101"),
                                                    QStringLiteral("20241130"), false, false, false, chiavi);
  // The descriptions are read from the demo tables, so the expected lines follow the data instead
  // of copying its wording.
  const QString str = valore(QStringLiteral("SELECT fs_assb_desc FROM tb_peo_assb WHERE fs_assb_id = 'STR'")).toString();
  const QString modulo2 = valore(QStringLiteral("SELECT fs_orariom_desc FROM tb_peo_orariom WHERE fs_orariom_sc = '0001' "
                                                "AND fi_orariom_id = 2")).toString();
  const QString modulo1 = valore(QStringLiteral("SELECT fs_orariom_desc FROM tb_peo_orariom WHERE fs_orariom_sc = '0001' "
                                                "AND fi_orariom_id = 1")).toString();
  // Each line is 52 characters: date 10, time 8, direction 3, description 22 and code 4, with five
  // bars. left(22) cuts without padding, so the module descriptions of the demo must fill the
  // column, while STR's is also padded. The 09:05 row with code "4" has no line here.
  const QStringList attese = {
      QStringLiteral("|06/11/2024|06:10:00|U  |                      |0000"),
      Separatore_Lista_Timbrature(),
      QStringLiteral("|05/11/2024|21:15:00|E  |") + modulo1.left(22) + QStringLiteral("|0001"),
      QStringLiteral("|05/11/2024|09:00:00|N  |(#)Nota su timbratura |0000"),
      QStringLiteral("|05/11/2024|00:00:00|R  |(#)Rett.su timbratura |0000"),
      Separatore_Lista_Timbrature(),
      QStringLiteral("|04/11/2024|14:00:00|U  |                      |0000"),
      QStringLiteral("|04/11/2024|10:30:00|E *|                      |0000"),
      QStringLiteral("|04/11/2024|10:00:00|U  |") + (QStringLiteral("(#)") + str).leftJustified(22, QLatin1Char(' '), true) +
          QStringLiteral("|STR "),
      QStringLiteral("|04/11/2024|08:00:00|E  |") + modulo2.left(22) + QStringLiteral("|0002"),
  };
  EXPECT_EQ(l.righe, attese);
  for (const QString& r : l.righe) EXPECT_EQ(r.size(), 52) << r.toStdString();
  EXPECT_EQ(Separatore_Lista_Timbrature().size(), 52);
  EXPECT_EQ(l.Fine_R, 0);
  // Corrections and notes left out when asked.
  const Lista_Operazioni senza = Leggi_Lista_Operazioni(ambiente(), QStringLiteral("900001"), QStringLiteral("20241101"),
                                                        QStringLiteral("20241130"), false, true, true, chiavi);
  // The correction and the note of Tuesday go, 8 lines out of 10. Both separators stay, because
  // the 21:15 entry still stands between them.
  EXPECT_EQ(senza.righe.size(), attese.size() - 2);
}

// With the check on, the punches are read from the oldest. Monday's four make an even day and
// pass; Tuesday counts one, since its correction and its note are neither entries nor exits. The
// oddness is known once Wednesday's punch arrives, and the list stops there.
TEST_F(ListaTimbrature, LaVerificaSiFermaAlGiornoDispari) {
  const Lista_Operazioni l = Leggi_Lista_Operazioni(ambiente(), QStringLiteral("900001"), QStringLiteral("20241101"),
                                                    QStringLiteral("20241130"), true, false, false, chiavi);
  EXPECT_EQ(l.Fine_R, 1);
  // The odd day itself, not the day of the punch that revealed it.
  EXPECT_EQ(l.giorno_dispari, QStringLiteral("20241105"));
  // The punch after the odd day, its time, the time of the odd day's last punch, the last entry's code.
  EXPECT_EQ(l.Dati_Incoerenza, QStringLiteral("06/11/202406.10.0021.15.000001"));
  EXPECT_EQ(l.righe.size(), 6);  // four of Monday, the separator, Tuesday's entry
  // The odd day at the end of the period: the stop without the data of a later punch.
  const Lista_Operazioni fine = Leggi_Lista_Operazioni(ambiente(), QStringLiteral("900001"), QStringLiteral("20241101"),
                                                       QStringLiteral("20241105"), true, false, false, chiavi);
  EXPECT_EQ(fine.Fine_R, 1);
  EXPECT_EQ(fine.Dati_Incoerenza, QString());
}

// Follows one employee from the search to the list and on to the entry fields, then back to an
// empty form with Nuovo. The line numbers chosen below depend on the nine lines loaded with the
// notes left out.
TEST_F(ListaTimbrature, LaFinestraMostraLeTimbratureDelDipendente) {
  auto form = std::make_unique<QVORGELB>(ambiente());
  QVORGELB& f = *form;
  host().showForm(std::move(form));
  f.Cod_In.setText(QStringLiteral("ROSSI M"));
  ASSERT_TRUE(f.Ricerca.click());
  ASSERT_EQ(f.Id_Lista_Dip, QStringList{QStringLiteral("900001")});
  // Text set from code does not pass through the field's exit, where a typed date is checked and
  // copied. The yyyymmdd pair is therefore set by hand along with the two boxes.
  f.Dt(1).setText(QStringLiteral("01/11/2024"));
  f.Dt(2).setText(QStringLiteral("30/11/2024"));
  f.Dt_In_R = QStringLiteral("20241101");
  f.Dt_Fi_R = QStringLiteral("20241130");
  f.Lista_Dip.setListIndex(-1);
  ASSERT_TRUE(f.Lista_Dip.choose(0));
  EXPECT_EQ(f.Cod_Dip, QStringLiteral("900001"));
  EXPECT_EQ(f.Nome_Dip.caption(), QStringLiteral("ROSSI MARIO"));
  EXPECT_TRUE(f.Lista_Scr.enabled());
  // "Note" is ticked by the work: the note is not listed; no phone call ever.
  EXPECT_EQ(f.List_Cred.listCount(), 9);
  // A separator does nothing; a punch goes into the fields.
  ASSERT_TRUE(f.List_Cred.choose(1));
  EXPECT_EQ(f.Ora(0).text(), QString());
  ASSERT_TRUE(f.List_Cred.choose(7));
  EXPECT_EQ(f.Dt(0).text(), QStringLiteral("04/11/2024"));
  EXPECT_EQ(f.Ora(0).text(), QStringLiteral("10:00:00"));
  EXPECT_EQ(f.Ora(1).text(), QStringLiteral("U"));
  EXPECT_EQ(f.Id_Op.text(), QStringLiteral("STR"));
  EXPECT_TRUE(f.Des_Op.caption().startsWith(QStringLiteral("(#)")));
  // A punch taken from the list is being changed, not added: its date is locked and the focus goes
  // to the direction.
  EXPECT_EQ(f.In_Variazione, 1);
  EXPECT_FALSE(f.Dt(0).enabled());
  EXPECT_TRUE(f.Ora(1).hasFocus());
  // Leaves the change and gives the date back, empty and ready for a new punch.
  ASSERT_TRUE(f.Nuovo.click());
  EXPECT_EQ(f.In_Variazione, 0);
  EXPECT_TRUE(f.Dt(0).isEmpty());
  EXPECT_TRUE(f.Dt(0).hasFocus());
}

}  // namespace prova_timbrature
