// The monthly summary and the carry-over of the balances from the window: the rows to the preview,
// the opening-balance entries and the new start of the period written together at the end, the
// refusals, the question on a date already carried over, a failure that writes nothing.

#include "attendance/prints/qvorstfp.h"

#include "../finestre/prova_finestre.h"

#include <algorithm>
#include <map>

namespace {

using attendance::prints::QVORSTFP;
namespace mb = platform::mb;

// Drives the carry-over through the real window. Each test queues its answers on the host before
// clicking CmdOk, because the questions come up during that click, and then compares the preview,
// the database and the window's state.
class RipresaSaldi : public prova_presenze::ProvaFinestre {
 protected:
  QVORSTFP& apriRipresa() {
    // The start of the period is set before the window opens, so that ticking Rip_Saldo proposes
    // the date one year later, 01/09/2024, on which the tests rely.
    db().execute(QStringLiteral("UPDATE tb_peo_parm SET fd_parm_ini_per = '2023-09-01 00:00:00'"));
    QVORSTFP& f = apri<QVORSTFP>();
    EXPECT_TRUE(f.Sce_St(1).click());
    EXPECT_TRUE(f.dstampa(1).click());
    EXPECT_TRUE(f.Rip_Saldo.tick());
    EXPECT_EQ(f.Data_Stampa.text(), QStringLiteral("01/09/2024"));
    return f;
  }
  // Minutes of the balance column of each summary row, by the last four characters of the id.
  static std::map<QString, long> saldiStampati(const QStringList& righe) {
    // Rules, headings and rows without an id are skipped; the length test comes first because
    // at(44) needs a row that long. The key is four characters, so two employees sharing them
    // would overwrite each other.
    std::map<QString, long> saldi;
    for (const QString& r : righe) {
      if (r.size() < 55 || !r.startsWith(QLatin1Char('|')) || r.at(44) == QLatin1Char('-') ||
          r.mid(28, 4).trimmed().isEmpty() || r.mid(28, 4) == QLatin1String("Id. ") ||
          r.mid(28, 4) == QLatin1String("Dip."))
        continue;
      const int gg = r.mid(44, 3).trimmed().toInt();
      const int hh = r.mid(47, 3).trimmed().toInt();
      const int mm = r.mid(50, 4).trimmed().toInt();
      // Each part carries its own sign and a day is worth 360 minutes, so "-1", "0" and "-50" give
      // -360 + 0 - 50 = -410.
      saldi[r.mid(28, 4)] = gg * 360L + hh * 60L + mm;
    }
    return saldi;
  }
};

TEST_F(RipresaSaldi, LeScrittureEIlNuovoInizioInsieme) {
  QVORSTFP& f = apriRipresa();
  host().answerMessage(mb::Yes, QStringLiteral("Con la scelta <Ripresa Saldi>"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().title, QStringLiteral("Ripresa Saldi"));
  const QStringList righe = chiudiVideo();
  const std::map<QString, long> saldi = saldiStampati(righe);
  ASSERT_FALSE(saldi.empty());
  // The new start must appear both in the window's state and in the table, since the two are held
  // separately.
  EXPECT_EQ(f.Stato.m.Data_In_Lett, QStringLiteral("20240901"));
  EXPECT_EQ(valore(QStringLiteral("SELECT fd_parm_ini_per FROM tb_peo_parm")).toDate(), QDate(2024, 9, 1));
  // Independent check: the entries written, summed per employee, are the printed balances.
  std::map<QString, long> scritte;
  platform::db::Recordset rs = db().query(
      QStringLiteral(
          "SELECT fs_assbdip_dip_id, ft_assbdip_durata, fs_assbdip_tp, fs_assbdip_codass, ft_assbdip_h_ini "
          "FROM tb_peo_assbdip WHERE fs_assbdip_desc = 'Saldo Iniziale' AND fd_assbdip_data = ?"),
      {QDate(2024, 9, 1)});
  for (; !rs.eof(); rs.moveNext()) {
    const QTime durata = rs.value(1).toDateTime().time();
    const long minuti = durata.hour() * 60L + durata.minute();
    const bool credito = rs.text(QStringLiteral("fs_assbdip_tp")) == QLatin1String("T");
    EXPECT_EQ(rs.text(QStringLiteral("fs_assbdip_codass")),
              credito ? QStringLiteral("SICL") : QStringLiteral("SIDL"));
    EXPECT_EQ(rs.value(4).toDateTime().time(), QTime(0, 1));
    // Large balances are stored as several entries, so they are added up: two debits of 23:00 and
    // 02:00 come back as -1500.
    scritte[rs.text(QStringLiteral("fs_assbdip_dip_id")).right(4)] += credito ? minuti : -minuti;
  }
  // Without one balance other than zero, the comparison below could pass with nothing written at
  // all.
  EXPECT_TRUE(std::any_of(saldi.begin(), saldi.end(), [](const auto& v) { return v.second != 0; }));
  // An employee with a zero balance has no entry, and the map lookup then gives 0, which matches.
  // The second loop looks the other way, for entries of someone who is not on the print.
  for (const auto& [id, saldo] : saldi) EXPECT_EQ(scritte[id], saldo) << id.toStdString();
  for (const auto& [id, saldo] : scritte) EXPECT_TRUE(saldi.count(id)) << id.toStdString();

  // The same date again: asked first; No writes nothing more.
  const int prima = conta(QStringLiteral("SELECT COUNT(*) FROM tb_peo_assbdip"));
  // The first run left the box ticked and moved the start to 01/09/2024. The box is cleared and
  // the start put back in table and state before ticking again; otherwise the date would be
  // refused as not later than the start, and the question on existing entries would never be
  // reached.
  f.Rip_Saldo.click();
  db().execute(QStringLiteral("UPDATE tb_peo_parm SET fd_parm_ini_per = '2023-09-01 00:00:00'"));
  f.Stato.m.Data_In_Lett = QStringLiteral("20230901");
  f.Rip_Saldo.tick();
  host().answerMessage(mb::Yes, QStringLiteral("Con la scelta <Ripresa Saldi>"));
  host().answerMessage(
      mb::No,
      QStringLiteral("Alla data del <01/09/2024> esistono già scritture di <Saldo Iniziale> per n. < "));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM tb_peo_assbdip")), prima);
  EXPECT_TRUE(f.Rip_Saldo.hasFocus());
}

TEST_F(RipresaSaldi, UnaDataNonSuccessivaSiRifiuta) {
  QVORSTFP& f = apriRipresa();
  // Changed only after the tick, so that the proposed 01/09/2024 stays in the box and equals the
  // start. An equal date is refused too: it must be strictly later.
  f.Stato.m.Data_In_Lett = QStringLiteral("20240901");
  host().answerMessage(
      mb::Ok, QStringLiteral("La Data Ripresa Saldi deve essere successiva alla data di inizio lettura delle "
                             "scritture (01/09/2024)."));
  ASSERT_TRUE(f.CmdOk.click());
  // A single message shows that the refusal comes before the confirmation question.
  EXPECT_EQ(host().messages().size(), 1u);
  EXPECT_TRUE(f.Rip_Saldo.hasFocus());
  EXPECT_EQ(
      conta(QStringLiteral("SELECT COUNT(*) FROM tb_peo_assbdip WHERE fs_assbdip_desc = 'Saldo Iniziale'")),
      0);
}

TEST_F(RipresaSaldi, UnErroreNonLasciaNullaDiScritto) {
  QVORSTFP& f = apriRipresa();
  // The trigger lets the first opening entry in and stops the second, so there is something to
  // undo. In SQLite, ABORT cancels just the failing statement and keeps the transaction open, so
  // the first entry disappears only if the caller rolls back.
  eseguiDiretto(
      QStringLiteral("CREATE TRIGGER no_saldi BEFORE INSERT ON tb_peo_assbdip WHEN (SELECT COUNT(*) FROM "
                     "tb_peo_assbdip WHERE fs_assbdip_desc = 'Saldo Iniziale') >= 1 BEGIN SELECT "
                     "RAISE(ABORT, 'disco pieno'); END"));
  host().answerMessage(mb::Yes, QStringLiteral("Con la scelta <Ripresa Saldi>"));
  host().answerMessage(mb::Ok);  // the entry writer tells its own failure
  host().answerMessage(mb::Ok, QStringLiteral("La Ripresa Saldi non è stata registrata: "));
  ASSERT_TRUE(f.CmdOk.click());
  // The preview is shown even though the recording failed, and has to be closed here as well.
  chiudiVideo();
  EXPECT_EQ(
      conta(QStringLiteral("SELECT COUNT(*) FROM tb_peo_assbdip WHERE fs_assbdip_desc = 'Saldo Iniziale'")),
      0);
  EXPECT_EQ(valore(QStringLiteral("SELECT fd_parm_ini_per FROM tb_peo_parm")).toDate(), QDate(2023, 9, 1));
  // The state in memory must stay on the old start along with the table, or the window would go on
  // from a period that was never saved.
  EXPECT_EQ(f.Stato.m.Data_In_Lett, QStringLiteral("20230901"));
}

}  // namespace
