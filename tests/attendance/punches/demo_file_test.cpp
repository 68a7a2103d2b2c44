// The demo's time-clock files: the staff of the modules with five-digit badges, and the files of
// November acquired with the questions their special lines raise.

#include "attendance/punches/acquisizione.h"
#include "voved/demo_aree.h"

#include "prova_timbrature.h"

namespace prova_timbrature {

using namespace attendance::gestione;

namespace {

// The same options must build both the database and the files, because the files carry the badges
// of that staff.
voved::OpzioniDemo conTimbrature() {
  voved::OpzioniDemo o;
  o.timbrature = true;
  return o;
}

}  // namespace

// With the default options the demo has no five-digit badges and no files, so tests that do not
// ask for punches see the staff unchanged.
TEST(DemoFileTimbrature, ITestSenzaTimbratureNonCambianoIBadge) {
  support::AmbienteProva prova;
  platform::db::Recordset rs = prova.ambiente().connessione().query(
      QStringLiteral("SELECT COUNT(*) FROM tb_cnl_dip WHERE LENGTH(fs_dip_cod_st) = 5"));
  EXPECT_EQ(rs.value(0).toInt(), 0);
  EXPECT_TRUE(voved::demo::fileTimbratureDemo(prova.ambiente().connessione(), voved::OpzioniDemo{}).isEmpty());
}

TEST(DemoFileTimbrature, IFileDiNovembreSiAcquisisconoConLeLoroDomande) {
  support::AmbienteProva prova(conTimbrature());
  platform::Ambiente& ambiente = prova.ambiente();
  platform::db::Connessione& db = ambiente.connessione();
  // Counted with DISTINCT, so that an employee with several rows for the site counts once, as in
  // the count by badge below.
  const int assegnati = db.query(QStringLiteral("SELECT COUNT(DISTINCT fs_dipor_dip) FROM tb_peo_dipor WHERE "
                                                "fs_dipor_sc = '0001'"))
                            .value(0)
                            .toInt();
  // Without this floor the comparison below would also pass with zero on both sides.
  ASSERT_GT(assegnati, 2);
  EXPECT_EQ(db.query(QStringLiteral("SELECT COUNT(*) FROM tb_cnl_dip WHERE LENGTH(fs_dip_cod_st) = 5")).value(0).toInt(),
            assegnati);
  const auto file = voved::demo::fileTimbratureDemo(db, conTimbrature());
  ASSERT_EQ(file.size(), 3);
  EXPECT_EQ(file.at(0).first, QStringLiteral("2023-11/TIMB.001"));
  EXPECT_EQ(file.at(2).first, QStringLiteral("2023-11/TIMB.log"));
  const QString cartella = prova.cartella() + QStringLiteral("/novembre");
  QDir().mkpath(cartella);
  for (const auto& [nome, testo] : file) {
    // The names carry a month folder, as in "2023-11/TIMB.001"; only the last part is kept, so the
    // files land directly in "novembre".
    QFile f(cartella + QLatin1Char('/') + QFileInfo(nome).fileName());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file is closed when f goes out of scope at the end of each turn, so its content is on
    // disk before the import reads it.
    f.write(testo);
  }
  // November must start empty: the count at the end is compared with the rows acquired by this run
  // alone.
  EXPECT_EQ(db.query(QStringLiteral("SELECT COUNT(*) FROM tb_peo_bdgdef WHERE fd_bdgdef_day >= ? AND fd_bdgdef_day < ?"),
                     {QDate(2023, 11, 1), QDate(2023, 12, 1)})
                .value(0)
                .toInt(),
            0);

  Contesto_Acquisizione contesto;
  contesto.Dt_In_R = QStringLiteral("20231101");
  contesto.Dt_Fi_R = QStringLiteral("20231130");
  contesto.Cod_Sede_Orari = QStringLiteral("0001");
  contesto.Titolo = QStringLiteral("GESTIONE TIMBRATURE");
  // One run object serves all the imports, and its count N_Ril adds up over the files.
  Corsa_Acquisizione corsa;
  support::ScriptedHost& host = prova.host();
  // A stop first: nothing of the file is kept.
  host.answerMessage(mb::No, QStringLiteral("Il Codice Badge <99999>"));
  host.answerMessage(mb::Ok, QStringLiteral("Il file <TIMB.001> non è stato acquisito"));
  // A No to the unknown badge gives up the whole file, and the count stays at 0. The same file can
  // then be imported from the start.
  EXPECT_EQ(Importa_Timbrature(ambiente, contesto, cartella + QStringLiteral("/TIMB.001"), QStringLiteral("TIMB.001"), corsa),
            Esito_File::Non_Acquisito);
  EXPECT_EQ(corsa.N_Ril, 0);
  // Five questions, each answered Yes, in the order the import raises them. Only one is about a
  // punch already present: rows left by the stopped attempt would raise more.
  host.answerMessage(mb::Yes, QStringLiteral("Il Codice Badge <99999>"));
  host.answerMessage(mb::Yes, QStringLiteral("è già presente in archivio"));
  host.answerMessage(mb::Yes, QStringLiteral("Il Modulo Orario < 42>"));
  host.answerMessage(mb::Yes, QStringLiteral("La causale < 77>"));
  host.answerMessage(mb::Yes, QStringLiteral("non è una scrittura valida"));
  EXPECT_EQ(Importa_Timbrature(ambiente, contesto, cartella + QStringLiteral("/TIMB.001"), QStringLiteral("TIMB.001"), corsa),
            Esito_File::Acquisito);
  // No answer is queued for the second file, which is expected to raise no question.
  EXPECT_EQ(Importa_Timbrature(ambiente, contesto, cartella + QStringLiteral("/TIMB.002"), QStringLiteral("TIMB.002"), corsa),
            Esito_File::Acquisito);
  // The rows of November equal the total of both files, which also shows that the stopped attempt
  // left none behind.
  EXPECT_EQ(db.query(QStringLiteral("SELECT COUNT(*) FROM tb_peo_bdgdef WHERE fd_bdgdef_day >= ? AND fd_bdgdef_day < ?"),
                     {QDate(2023, 11, 1), QDate(2023, 12, 1)})
                .value(0)
                .toInt(),
            corsa.N_Ril);
  // The overtime exit, the keypad-99 pair and the note rows.
  EXPECT_EQ(db.query(QStringLiteral("SELECT COUNT(*) FROM tb_peo_bdgdef WHERE fs_bdgdef_fn = 'STR' AND fd_bdgdef_day = ?"),
                     {QDate(2023, 11, 6)})
                .value(0)
                .toInt(),
            1);
  // The keypad-99 pair ends as a single starred exit with code 104.
  EXPECT_EQ(db.query(QStringLiteral("SELECT COUNT(*) FROM tb_peo_bdgdef WHERE fs_bdgdef_eu = '0*' AND fs_bdgdef_fn = '104' "
                                    "AND fd_bdgdef_day = ?"),
                     {QDate(2023, 11, 7)})
                .value(0)
                .toInt(),
            1);
  EXPECT_EQ(db.query(QStringLiteral("SELECT COUNT(*) FROM tb_peo_note_brondal WHERE fs_ora_data = '2023-11-06'")).value(0).toInt(),
            3);
  // The last date reached is kept as yyyymmdd, here the final day of the period.
  EXPECT_EQ(corsa.Ult_Dt_R, QStringLiteral("20231130"));
}

}  // namespace prova_timbrature
