// The coherence check: the night-shift offer, the split written whole, the renumbering of entries
// and exits with its log, and a failing employee undone alone.

#include "attendance/punches/coerenza.h"
#include "attendance/punches/qvorgelb.h"
#include "platform/ini/ini.h"

#include "prova_timbrature.h"

#include <QSqlError>
#include <QSqlQuery>

namespace prova_timbrature {

using namespace attendance::gestione;

// The night shift is offered when the last punch of a day is late, the next one falls early on the
// following day and the module is the night one.
TEST(TurnoNotturno, TabellaDellaParte) {
  struct Caso {
    const char* ultima;
    const char* prossima;
    bool offerta;
  };
  // The rows sit on the edges. For the last punch 17.00.59 is refused and 17.01.00 taken; for the
  // next one 08.30.00 is taken and 08.31.00 refused.
  for (const Caso& c : {Caso{"17.00.00", "00.30.00", false}, Caso{"17.01.00", "00.30.00", true},
                        Caso{"21.15.00", "08.30.00", true}, Caso{"21.15.00", "08.31.00", false},
                        Caso{"17.00.59", "00.59.59", false}, Caso{"20.00.00", "01.00.00", true}}) {
    // The data is one fixed-width string: date of the next punch (10 characters), its time (8),
    // time of the last punch (8), module (4). The next time comes before the last one, so swapping
    // them would still give a string of the right length.
    const QString dati = QStringLiteral("06/11/2024") + QString::fromLatin1(c.prossima) + QString::fromLatin1(c.ultima) +
                         QStringLiteral("0012");
    // The module is passed as "12" and stored as "0012": the leading zeros must not count.
    EXPECT_EQ(Turno_Notturno(dati, QStringLiteral("05/11/2024"), QStringLiteral("12")), c.offerta)
        << c.ultima << " " << c.prossima;
  }
  // These data would be accepted, 22.00 followed by 06.00 on the next day. Each line below spoils
  // one condition: no module, a day that is not the one before, no data.
  const QString dati = QStringLiteral("06/11/202406.00.0022.00.000012");
  EXPECT_FALSE(Turno_Notturno(dati, QStringLiteral("05/11/2024"), QString()));
  EXPECT_FALSE(Turno_Notturno(dati, QStringLiteral("04/11/2024"), QStringLiteral("12")));
  EXPECT_FALSE(Turno_Notturno(QString(), QStringLiteral("05/11/2024"), QStringLiteral("12")));
}

// The demo's staff is deleted and two employees put in, so the messages each test queues can come
// from these two alone.
class Coerenza : public ProvaTimbrature {
 protected:
  void SetUp() override {
    // The log folder in the parameters is a path on "C:", so that drive too is turned into a
    // folder of the test.
    platform::ini::writeString(prova.localIni(), QStringLiteral("AMBIENTE"), QStringLiteral("Unita_C"),
                               cartella(QStringLiteral("C")));
    cartella(QStringLiteral("C/PRESENZE"));
    db().execute(QStringLiteral("DELETE FROM tb_cnl_dip"));
    dipendente(QStringLiteral("900001"), QStringLiteral("ROSSI"), QStringLiteral("MARIO"), QStringLiteral("00001"));
    dipendente(QStringLiteral("900002"), QStringLiteral("VERDI"), QStringLiteral("ANNA"), QStringLiteral("00002"));
  }
  QVORGELB& apri() {
    auto form = std::make_unique<QVORGELB>(ambiente());
    // The reference is taken before the move: afterwards the host owns the form and the local
    // pointer is null.
    QVORGELB& f = *form;
    host().showForm(std::move(form));
    EXPECT_TRUE(f.Tp_Lav(2).click());
    f.Dt(1).setText(QStringLiteral("01/11/2024"));
    f.Dt(2).setText(QStringLiteral("30/11/2024"));
    // The period is set twice, as the text shown and as yyyymmdd. Setting the text does not stand
    // in for a user leaving the field, so keep the two in step when changing the dates.
    f.Dt_In_R = QStringLiteral("20241101");
    f.Dt_Fi_R = QStringLiteral("20241130");
    return f;
  }
  // Gives the employee's punches in time order as kind/code, joined by blanks. Kind 1 is an entry
  // and 0 an exit; "1/0012 0/0000" is an entry with module 0012 and then a plain exit.
  QString tipi(const char* dip) {
    QStringList t;
    platform::db::Recordset rs = db().query(
        QStringLiteral("SELECT fs_bdgdef_eu, fs_bdgdef_fn FROM tb_peo_bdgdef WHERE fs_bdgdef_dip = ? ORDER BY "
                       "fd_bdgdef_day, ft_bdgdef_hour"),
        {QString::fromLatin1(dip)});
    for (; !rs.eof(); rs.moveNext()) t << rs.text(QStringLiteral("fs_bdgdef_eu")) + QLatin1Char('/') + rs.text(QStringLiteral("fs_bdgdef_fn"));
    return t.join(QLatin1Char(' '));
  }
};

TEST_F(Coerenza, TurnoNotturnoAccettatoERinumerazioneConIlRegistro) {
  // ROSSI: an entry at 22:00 on the 5th and an exit at 06:00 on the 6th; the night module is "12".
  timbratura(QStringLiteral("900001"), QDate(2024, 11, 5), ora(QStringLiteral("22:00")), QStringLiteral("1"), QStringLiteral("0012"));
  timbratura(QStringLiteral("900001"), QDate(2024, 11, 6), ora(QStringLiteral("06:00")), QStringLiteral("0"));
  // VERDI: entry, entry, exit, exit; the second entry with the keypad number 20 (STR), the first
  // exit with a code kept.
  timbratura(QStringLiteral("900002"), QDate(2024, 11, 4), ora(QStringLiteral("08:00")), QStringLiteral("1"));
  timbratura(QStringLiteral("900002"), QDate(2024, 11, 4), ora(QStringLiteral("10:00")), QStringLiteral("1"), QStringLiteral("20"));
  timbratura(QStringLiteral("900002"), QDate(2024, 11, 4), ora(QStringLiteral("11:00")), QStringLiteral("0*"), QStringLiteral("PE08"));
  timbratura(QStringLiteral("900002"), QDate(2024, 11, 4), ora(QStringLiteral("14:00")), QStringLiteral("0"));
  QVORGELB& f = apri();
  // One punch on the 5th is an odd count, which is what makes a day incoherent. The messages are
  // queued in the order the search raises them.
  host().answerMessage(mb::Ok, QStringLiteral("Il numero di timbrature del giorno <05/11/2024> di <ROSSI MARIO> è incoerente."));
  host().answerMessage(mb::Yes, QStringLiteral("Vuoi creare l'uscita alle ore <23,59> del giorno <05/11/2024> e l'entrata "
                                               "alle ore <00,01> del giorno <06/11/2024> ?"));
  // The same text serves twice, as the message expected on screen and as a line of the log.
  const char* riga1 = "La timbratura del Dipendente VERDI ANNA del giorno 04/11/2024 ora 10:00:00 è stata trasformata in "
                      "<Uscita>. il Codice Operazione <20> è stato trasformato in <STR>; controllare la timbratura.";
  const char* riga2 = "La timbratura del Dipendente VERDI ANNA del giorno 04/11/2024 ora 11:00:00 è stata trasformata in "
                      "<Entrata>. Controllare il Codice Operazione <PE08> associato alla timbratura.";
  host().answerMessage(mb::Ok, QString::fromUtf8(riga1));
  host().answerMessage(mb::Ok, QString::fromUtf8(riga2));
  host().answerMessage(mb::Ok, QStringLiteral("Controllare le incoerenze nella maschera che segue"));
  ASSERT_TRUE(f.Ricerca.click());
  // The split evens both days: 22:00 and 23:59 on the 5th, 00:01 and 06:00 on the 6th. The new
  // rows carry a star, and the new entry takes over the night module 0012.
  EXPECT_EQ(tipi("900001"), QStringLiteral("1/0012 0*/0000 1*/0012 0/0000"));
  // Four punches are an even count, so only their order is mended: 1 1 0* 0 becomes 1 0 1* 0. The
  // star survives the change of kind.
  EXPECT_EQ(tipi("900002"), QStringLiteral("1/0000 0/STR 1*/PE08 0/0000"));
  ASSERT_EQ(host().documentsOpened().size(), 1);
  QFile log(host().documentsOpened().first());
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  // A log the person reads, opened for them: UTF-8 with its mark, so "è stata" shows as written.
  const QByteArray atteso = QByteArray("\xEF\xBB\xBF") + riga1 + "\r\n" + QByteArray(riga2) + "\r\n";
  EXPECT_EQ(log.readAll(), atteso);
}

TEST_F(Coerenza, SenzaModuloNotturnoSiFermaEUnaSalvataRiparte) {
  db().execute(QStringLiteral("UPDATE tb_peo_parm_brondal SET fs_parm_lib_2 = NULL"));
  // The check finds four blanks here, and a module of blanks has to count as none. The search then
  // stops at the odd day without offering the split.
  db().execute(QStringLiteral("UPDATE tb_peo_parm_brondal SET fs_parm_lib_2 = '    '"));
  timbratura(QStringLiteral("900001"), QDate(2024, 11, 5), ora(QStringLiteral("22:00")), QStringLiteral("1"));
  timbratura(QStringLiteral("900001"), QDate(2024, 11, 6), ora(QStringLiteral("06:00")), QStringLiteral("0"));
  QVORGELB& f = apri();
  host().answerMessage(mb::Ok, QStringLiteral("Il numero di timbrature del giorno <05/11/2024> di <ROSSI MARIO> è incoerente."));
  ASSERT_TRUE(f.Ricerca.click());
  // The search leaves the odd day and its employee in the typing fields, with the focus on the
  // date, ready for the missing punch.
  EXPECT_EQ(f.Dt(0).text(), QStringLiteral("05/11/2024"));
  EXPECT_TRUE(f.Dt(0).hasFocus());
  EXPECT_EQ(f.Cod_Dip, QStringLiteral("900001"));
  // The missing exit typed at 23:00; the next day now odd too, then mended; no log line.
  f.Ora(0).setText(QStringLiteral("23:00"));
  // The typed exit evens the 5th, but the 6th still has only its 06:00 exit. Saving starts the
  // check again, so the next message is queued before the click.
  f.Ora(1).setText(QStringLiteral("U"));
  host().answerMessage(mb::Ok, QStringLiteral("Il numero di timbrature del giorno <06/11/2024> di <ROSSI MARIO> è incoerente."));
  ASSERT_TRUE(f.Salva.click());
  // An entry at 00:01 pairs with the 06:00 exit. Now all the counts are even and the kinds
  // alternate, so nothing is renumbered.
  f.Ora(0).setText(QStringLiteral("00:01"));
  f.Ora(1).setText(QStringLiteral("E"));
  host().answerMessage(mb::Ok, QStringLiteral("Non Ci Sono Incorenze nel numero delle Timbrature del periodo dal 01/11/2024 "
                                              "al 30/11/2024"));
  ASSERT_TRUE(f.Salva.click());
  EXPECT_EQ(tipi("900001"), QStringLiteral("1/0000 0*/0000 1*/0000 0/0000"));
  EXPECT_TRUE(f.Tp_Lav(0).value());
}

TEST_F(Coerenza, UnDipendenteCheFallisceTornaIndietroDaSolo) {
  for (const char* dip : {"900001", "900002"}) {
    // Both employees have an exit before an entry: the count is even, but both rows must change
    // kind.
    timbratura(QString::fromLatin1(dip), QDate(2024, 11, 4), ora(QStringLiteral("08:00")), QStringLiteral("0"), QStringLiteral("20"));
    timbratura(QString::fromLatin1(dip), QDate(2024, 11, 4), ora(QStringLiteral("14:00")), QStringLiteral("1"), QStringLiteral("0001"));
  }
  QSqlQuery q(db().database());
  // The trigger stops only ROSSI's second update, from 1 to 0. The first, from 0 to 1, has already
  // gone through, so there is something to undo.
  ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER blocca BEFORE UPDATE ON tb_peo_bdgdef WHEN NEW.fs_bdgdef_dip = '900001' "
                                    "AND NEW.ft_bdgdef_hour = OLD.ft_bdgdef_hour AND OLD.fs_bdgdef_eu = '1' BEGIN SELECT "
                                    "RAISE(ABORT, 'bloccata'); END")))
      << q.lastError().text().toStdString();
  QVORGELB& f = apri();
  // ROSSI's failure is reported and the run goes on to VERDI, whose messages follow.
  host().answerMessage(mb::Ok, QStringLiteral("Verifica_Test_EU"));
  host().answerMessage(mb::Ok, QStringLiteral("VERDI ANNA del giorno 04/11/2024 ora 08:00:00"));
  host().answerMessage(mb::Ok, QStringLiteral("VERDI ANNA del giorno 04/11/2024 ora 14:00:00 è stata trasformata in "
                                              "<Uscita>. il Codice Operazione <0001> è stato trasformato in <1>"));
  host().answerMessage(mb::Ok, QStringLiteral("Controllare le incoerenze nella maschera che segue"));
  ASSERT_TRUE(f.Ricerca.click());
  // The first row is an exit again although its update had succeeded: the employee's changes stand
  // or fall together.
  EXPECT_EQ(tipi("900001"), QStringLiteral("0/20 1/0001"));
  // The entry become an exit carried the keypad number 1, which the demo's code "1" has.
  EXPECT_EQ(tipi("900002"), QStringLiteral("1/20 0/1"));
}

TEST_F(Coerenza, SenzaRegistroNienteRinumerazione) {
  timbratura(QStringLiteral("900002"), QDate(2024, 11, 4), ora(QStringLiteral("08:00")), QStringLiteral("0"), QStringLiteral("20"));
  timbratura(QStringLiteral("900002"), QDate(2024, 11, 4), ora(QStringLiteral("14:00")), QStringLiteral("1"));
  // The folder does not exist, so the log cannot be opened.
  db().execute(QStringLiteral("UPDATE tb_peo_parm_brondal SET fs_parm_path_file = 'C:\\MANCA\\'"));
  QVORGELB& f = apri();
  // The review of each employee cannot write its log either.
  host().answerMessage(mb::Ok, QStringLiteral("Esamina_Rettifiche"));
  // One refusal for each of the two employees; the third, below, comes from the renumbering
  // itself.
  host().answerMessage(mb::Ok, QStringLiteral("Esamina_Rettifiche"));
  host().answerMessage(mb::Ok, QStringLiteral("Esamina_x_T_EU"));
  ASSERT_TRUE(f.Ricerca.click());
  // The order is still wrong: without its log the renumbering changes no row.
  EXPECT_EQ(tipi("900002"), QStringLiteral("0/20 1/0000"));
}

}  // namespace prova_timbrature
