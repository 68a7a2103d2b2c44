// The review of an employee's corrections and notes in "Vista_Ret.log".

#include "attendance/punches/qvorgelb.h"
#include "attendance/punches/revisione.h"
#include "platform/ini/ini.h"

#include "prova_timbrature.h"

namespace prova_timbrature {

using namespace attendance::gestione;

// Gives both tests one employee with five rows in tb_peo_note_brondal, picked so that a November
// listing keeps three: the row with flag 4 and the December row must drop out.
class Revisione : public ProvaTimbrature {
 protected:
  void SetUp() override {
    // The window test expects a log path ending in /C/PRESENZE/Vista_Ret.log, so this key and the
    // folder prepared below have to agree with it.
    platform::ini::writeString(prova.localIni(), QStringLiteral("AMBIENTE"), QStringLiteral("Unita_C"),
                               cartella(QStringLiteral("C")));
    cartella(QStringLiteral("C/PRESENZE"));
    dipendente(QStringLiteral("900001"), QStringLiteral("ROSSI"), QStringLiteral("MARIO"), QStringLiteral("00001"));
    // Columns are date, time, fs_ora_flg2, fs_ora_vist and note. The 5 November row comes first
    // and 08:00 precedes 07:00, so insertion order cannot pass for sorted output; the blanks
    // around the first note check trimming.
    const char* righe[][5] = {
        {"2024-11-05", "09:00:00.000", "2", "1", "  Rettifica vista  "},
        {"2024-11-04", "08:00:00.000", "3", "0", "Nota non vista"},
        {"2024-11-04", "07:00:00.000", "2", "X", "Rettifica con un segno ignoto"},
        {"2024-11-04", "10:00:00.000", "4", "0", "Telefonata"},
        {"2024-12-01", "10:00:00.000", "2", "0", "Fuori periodo"},
    };
    for (const auto& r : righe)
      db().execute(QStringLiteral("INSERT INTO tb_peo_note_brondal (fs_ora_dip_id, fs_ora_data, fs_ora_ora, fs_ora_flg2, "
                                  "fs_ora_vist, fs_ora_nota) VALUES ('900001', ?, ?, ?, ?, ?)"),
                   {QString::fromLatin1(r[0]), QString::fromLatin1(r[1]), QString::fromLatin1(r[2]),
                    QString::fromLatin1(r[3]), QString::fromLatin1(r[4])});
  }
};

TEST_F(Revisione, IlRegistroDelleRettifiche) {
  int elencate = 0;
  // The two booleans leave kinds out: false, false lists corrections (flag 2, shown as R) and
  // notes (flag 3, shown as N), while true, true further down lists nothing.
  const QStringList righe = Righe_Vista_Rettifiche(ambiente(), QStringLiteral("900001"), QStringLiteral("2024-11-01"),
                                                   QStringLiteral("2024-11-30"), false, false, elencate);
  EXPECT_EQ(elencate, 3);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(righe.at(i).size(), 127) << i;
  // Skips the four header lines and compares the whole remainder, so an extra row would fail too.
  // The name is padded to 20 characters, the time loses its ".000", and the seen mark "X" prints
  // blank like "0"; only "1" gives V.
  EXPECT_EQ(righe.mid(4), (QStringList{
                              QStringLiteral("|R| |ROSSI MARIO         |2024-11-04|07:00:00|Rettifica con un segno ignoto"),
                              QStringLiteral("|N| |ROSSI MARIO         |2024-11-04|08:00:00|Nota non vista"),
                              QStringLiteral("|R|V|ROSSI MARIO         |2024-11-05|09:00:00|Rettifica vista"),
                          }));
  // elencate still holds 3 here, so the 0 expected next proves that the call sets the count
  // instead of adding to it.
  Righe_Vista_Rettifiche(ambiente(), QStringLiteral("900001"), QStringLiteral("2024-11-01"), QStringLiteral("2024-11-30"),
                         true, true, elencate);
  EXPECT_EQ(elencate, 0);
}

TEST_F(Revisione, VisualizzaRettificheDallaFinestra) {
  auto form = std::make_unique<QVORGELB>(ambiente());
  // Taken before the move, because form is null once the host owns the window.
  QVORGELB& f = *form;
  host().showForm(std::move(form));
  f.Cod_In.setText(QStringLiteral("ROSSI M"));
  ASSERT_TRUE(f.Ricerca.click());
  f.Dt(1).setText(QStringLiteral("01/11/2024"));
  f.Dt(2).setText(QStringLiteral("30/11/2024"));
  // The period is held twice, as shown text and as yyyyMMdd; 01/11/2024 and 20241101 must name the
  // same day.
  f.Dt_In_R = QStringLiteral("20241101");
  f.Dt_Fi_R = QStringLiteral("20241130");
  f.Lista_Dip.setListIndex(-1);
  ASSERT_TRUE(f.Lista_Dip.choose(0));
  // "Note" ticked by the work: the two corrections.
  ASSERT_TRUE(f.Cmd_Ret.click());
  // Fatal on failure, since first() below needs a non-empty list.
  ASSERT_EQ(host().documentsOpened().size(), 1);
  const QString log = host().documentsOpened().first();
  EXPECT_TRUE(log.endsWith(QStringLiteral("/C/PRESENZE/Vista_Ret.log"))) << log.toStdString();
  QFile file(log);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray tutto = file.readAll();
  // A log the person reads, opened for them: UTF-8 with its mark.
  ASSERT_TRUE(tutto.startsWith("\xEF\xBB\xBF"));
  const QByteArray testo = tutto.mid(3);
  const QList<QByteArray> righe = testo.split('\n');
  EXPECT_EQ(righe.size(), 7);  // six lines and the empty piece after the last CR LF
  for (qsizetype i = 0; i + 1 < righe.size(); ++i) EXPECT_TRUE(righe.at(i).endsWith('\r')) << i;
  // The 127 characters of a header line plus the CR that splitting on LF leaves behind.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(righe.at(i).size(), 128) << i;
  EXPECT_EQ(righe.at(4), QByteArray("|R| |ROSSI MARIO         |2024-11-04|07:00:00|Rettifica con un segno ignoto\r"));
  // Nothing to list: the log holds the header only and is not opened.
  f.Escludi_Rett.setValue(1);
  ASSERT_TRUE(f.Cmd_Ret.click());
  // Still the one document from the first click: with the notes already left out, excluding the
  // corrections empties the list.
  EXPECT_EQ(host().documentsOpened().size(), 1);
}

}  // namespace prova_timbrature
