/*
 * Exercises the curriculum and enrolment readers by writing rows for one student, putting Alu on
 * that student, calling the reader and checking what comes back. The results travel through the
 * by-reference ok, Id_Corso and Flag_Att, and through the report window's Sit, Isc and
 * Credito_Sco_Triennio, beside the messages shown to the user. In the answers, ok is 0 when a
 * fitting row was found and 1 when none was. The year, school, class year and section come from
 * the window's own fields, so a test sets those before it calls a reader. A last fixture keeps a
 * single run open over several readings and changes the choices in between.
 */
#include "prova_filtro.h"

#include "output/memo_letture.h"
#include "prints/students/letture_curricolo.h"
#include "prints/students/righe_alunni.h"

#include <optional>

namespace prova_alunni {

namespace {

using prints::students::Leggi_Curricolo_Alunni;
using prints::students::Leggi_Iscrizioni_Alunni;

// Each case once outside a run and once inside one, where the situations of every student come from
// one read: the answers are the same.
class LettureCurricolo : public ProvaFiltro, public ::testing::WithParamInterface<bool> {
 protected:
  // The curriculum reader on the student, from Flag_Att.
  void curricolo(const QString& alunno, int flag) {
    posiziona(alunno);
    // Neither expected answer is -1, so a reader that left ok alone would fail the checks.
    ok = -1;
    Flag_Att = flag;
    // The run lasts until this helper returns, so two calls in one test use two runs and the
    // second reads the rows as they are by then.
    std::optional<output::Memo_Letture::Corsa> corsa;
    if (GetParam()) corsa.emplace(ambiente());
    Leggi_Curricolo_Alunni(*f, ok, Id_Corso, Flag_Att);
  }
  // Opens no run whatever the parameter is. Like the helper above it leaves Id_Corso alone, so a
  // test that reads twice must put it back itself if it checks for an untouched course.
  void iscrizioni(const QString& alunno, int flag) {
    posiziona(alunno);
    ok = -1;
    Flag_Att = flag;
    Leggi_Iscrizioni_Alunni(*f, ok, Id_Corso, Flag_Att);
  }

  int ok = -1;
  int Flag_Att = 0;
  // No row in these tests has this course, so finding it afterwards means the reader did not write
  // one.
  QString Id_Corso = QStringLiteral("PRIMA");
};

TEST_P(LettureCurricolo, SenzaSituazioniNienteEUnSitChiuso) {
  // A total left over from an earlier student: the reader has to clear it even when it finds no
  // situation.
  f->Credito_Sco_Triennio = 9;
  curricolo(Rossi, 0);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(Flag_Att, 0);
  EXPECT_FALSE(f->Sit.isOpen());
  EXPECT_EQ(f->Credito_Sco_Triennio, 0);
  EXPECT_EQ(Id_Corso, QStringLiteral("PRIMA"));
  EXPECT_TRUE(host().messages().empty());
}

TEST_P(LettureCurricolo, LAnnoScelto) {
  // The credits of the year and of the two before it; the later row is never reached.
  for (const auto& [anno, credito, attivo] : std::vector<std::tuple<const char*, int, const char*>>{
           {"2021", 1, "1"}, {"2022", 2, "1"}, {"2023", 3, "1"}, {"2024", 4, "0"}, {"2025", 5, "1"}})
    situazione(Rossi, {{"fs_sit_as", anno},
                       {"fi_sit_cr_sco", credito},
                       {"fs_sit_flg_act", attivo},
                       {"fs_sit_cso_id", QStringLiteral("C") + QString::fromLatin1(anno)}});
  curricolo(Rossi, 0);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(Flag_Att, 0);
  // The course and the flag come from the 2024 row, the year set by the fixture. It is the one row
  // with flag 0, so a flag taken from any other year would show as 1.
  EXPECT_EQ(Id_Corso, QStringLiteral("C2024"));
  // 2021 is too early and 2025 too late: their credits 1 and 5 would make the total 10, 14 or 15
  // instead of 9.
  EXPECT_EQ(f->Credito_Sco_Triennio, 2 + 3 + 4);
  ASSERT_TRUE(f->Sit.isOpen());
  EXPECT_EQ(f->Sit.text(QStringLiteral("fs_sit_as")), QStringLiteral("2024"));
}

TEST_P(LettureCurricolo, SenzaLAnnoSceltoRestanoICreditiDeiDuePrima) {
  situazione(Rossi, {{"fs_sit_as", "2022"}, {"fi_sit_cr_sco", 5}});
  situazione(Rossi, {{"fs_sit_as", "2023"}, {"fi_sit_cr_sco", 6}});
  // Enters with 1 to show that the flag is brought back to 0 when the selected year has no row,
  // although both earlier rows are active. The credits 5 + 6 are kept even though ok is 1.
  curricolo(Rossi, 1);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(Flag_Att, 0);
  EXPECT_FALSE(f->Sit.isOpen());
  EXPECT_EQ(f->Credito_Sco_Triennio, 11);
}

TEST_P(LettureCurricolo, QualunqueSituazioneSiFermaAllaPrima) {
  situazione(Rossi, {{"fs_sit_as", "2024"}, {"fi_sit_cr_sco", 7}});
  situazione(Rossi, {{"fs_sit_as", "2023"}, {"fi_sit_cr_sco", 6}, {"fs_sit_cso_id", "MM01"}});
  // With -1 the year does not matter and the first situation ends the reading. The 2023 row comes
  // first although it was inserted second, so the total is 6 and not 13. Its course MM01 is not
  // handed over: Id_Corso keeps its value.
  curricolo(Rossi, -1);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(Flag_Att, 0);
  EXPECT_EQ(Id_Corso, QStringLiteral("PRIMA"));
  ASSERT_TRUE(f->Sit.isOpen());
  EXPECT_EQ(f->Sit.text(QStringLiteral("fs_sit_as")), QStringLiteral("2023"));
  EXPECT_EQ(f->Credito_Sco_Triennio, 6);
}

TEST_P(LettureCurricolo, LaScuolaSceltaLimitaLeSituazioni) {
  situazione(Rossi, {{"fs_sit_sc_id", "0005"}, {"fs_sit_cso_id", "EE01"}});
  curricolo(Rossi, 0);
  EXPECT_EQ(ok, 1);
  // Choosing the empty item lifts the limit on the school, so the same row at 0005 now answers.
  f->Scuola_Sel.setListIndex(f->Scuola_Sel.listCount() - 1);  // the empty item
  curricolo(Rossi, 0);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(Id_Corso, QStringLiteral("EE01"));
}

TEST_P(LettureCurricolo, UnFlagEUnCorsoMancantiLascianoIValoriDiPrima) {
  // Naming the column, even with a null value, keeps situazione from filling in its default "1";
  // the update then makes it NULL in the table.
  situazione(Rossi, {{"fs_sit_flg_act", QVariant()}});
  esegui(QStringLiteral("UPDATE tb_alu_sit SET fs_sit_flg_act = NULL"));
  // The flag 3 is in no row, so reading 3 back shows that a NULL flag is skipped and not turned
  // into 0.
  curricolo(Rossi, 3);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(Flag_Att, 3);
  EXPECT_EQ(Id_Corso, QStringLiteral("PRIMA"));
  EXPECT_TRUE(host().messages().empty());
}

TEST_P(LettureCurricolo, UnFlagNonNumericoLoDiceEProsegue) {
  situazione(Rossi, {{"fs_sit_flg_act", "S"}, {"fs_sit_cso_id", "MM01"}});
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Curricolo_Alunni"));
  curricolo(Rossi, 0);
  // The bad flag costs only the flag: the row is still accepted and its course is still read after
  // the message.
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(Flag_Att, 0);
  EXPECT_EQ(Id_Corso, QStringLiteral("MM01"));
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(
      host().messages().front().text,
      QStringLiteral("Si è verificato il seguente errore nella Sub Leggi_Curricolo_Alunni :\n\r 13-Tipo non "
                     "corrispondente"));
}

TEST_P(LettureCurricolo, LIscrizione) {
  // One enrolment and the choices it is read with. An empty anno or sezione sets no limit, and
  // scuola false picks the empty school item; ok is the expected answer.
  struct Caso {
    const char* nome;
    QVariantMap iscrizione;
    int flag;
    const char* anno;
    const char* sezione;
    bool scuola;
    int ok;
  };
  // Flag 0 asks for an enrolment of the selected year that is not attending, and -1 drops both
  // conditions. A missing attendance counts as not attending, but a missing class year or section
  // does not fit once one is chosen. Sections match whatever their case: "b" fits "B".
  const std::vector<Caso> casi = {
      {"non frequentante dell'anno", {{"fs_iscr_cso_id", "MM01"}}, 0, "", "", true, 0},
      {"gia frequentante", {{"fs_iscr_freq", "1"}}, 0, "", "", true, 1},
      {"frequenza mancante", {{"fs_iscr_freq", QVariant()}}, 0, "", "", true, 0},
      {"di un altro anno", {{"fs_iscr_as", "2023"}}, 0, "", "", true, 1},
      {"qualunque, di un altro anno", {{"fs_iscr_as", "2023"}, {"fs_iscr_freq", "1"}}, -1, "", "", true, 0},
      {"anno di corso giusto", {{"fi_iscr_anno", 2}}, 0, "2", "", true, 0},
      {"anno di corso diverso", {{"fi_iscr_anno", 3}}, 0, "2", "", true, 1},
      {"anno di corso mancante", {}, 0, "2", "", true, 1},
      {"sezione in minuscolo", {{"fs_iscr_sez", "b"}}, 0, "", "B", true, 0},
      {"sezione diversa", {{"fs_iscr_sez", "A"}}, 0, "", "B", true, 1},
      {"sezione mancante", {}, 0, "", "B", true, 1},
      {"senza scuola, dell'anno", {{"fs_iscr_sc_id", "0005"}}, 0, "", "", false, 0},
      {"con scuola, di un'altra", {{"fs_iscr_sc_id", "0005"}}, 0, "", "", true, 1},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // Without this the enrolment of an earlier case could answer for the present one.
    svuota();
    iscrizione(Rossi, c.iscrizione);
    // Columns given as null are set to NULL after the insert, so the case does not depend on how a
    // null value is bound.
    for (auto it = c.iscrizione.begin(); it != c.iscrizione.end(); ++it)
      if (it.value().isNull())
        esegui(QStringLiteral("UPDATE tb_alu_iscr SET ") + it.key() + QStringLiteral(" = NULL"));
    // The window is shared by all the cases, so the three choices are set again each time,
    // including the empty ones.
    f->Anno.setText(QString::fromLatin1(c.anno));
    f->Sez.setText(QString::fromLatin1(c.sezione));
    f->Scuola_Sel.setListIndex(c.scuola ? 0 : f->Scuola_Sel.listCount() - 1);
    Id_Corso = QStringLiteral("PRIMA");
    iscrizioni(Rossi, c.flag);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(Flag_Att, c.flag);
    // Isc is closed on return whether or not an enrolment fitted, unlike Sit, which stays open on
    // the row found.
    EXPECT_FALSE(f->Isc.isOpen());
  }
  EXPECT_TRUE(host().messages().empty());
}

// A class year that is no number is told with the reader's name; the enrolment then does not fit.
TEST_P(LettureCurricolo, UnAnnoDiCorsoNonNumericoLoDiceENonSiAdatta) {
  iscrizione(Rossi, {{"fi_iscr_anno", "X"}, {"fs_iscr_cso_id", "MM01"}});
  f->Anno.setText(QStringLiteral("2"));
  Id_Corso = QStringLiteral("PRIMA");
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Iscrizioni_Alunni"));
  iscrizioni(Rossi, 0);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(Flag_Att, 0);
  EXPECT_EQ(Id_Corso, QStringLiteral("PRIMA"));
  EXPECT_FALSE(f->Isc.isOpen());
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(
      host().messages().front().text,
      QStringLiteral("Si è verificato il seguente errore nella Sub Leggi_Iscrizioni_Alunni :\n\r 13-Tipo non "
                     "corrispondente"));
}

TEST_P(LettureCurricolo, LIscrizioneDaIlCorso) {
  iscrizione(Rossi, {{"fs_iscr_cso_id", "MM01"}});
  iscrizioni(Rossi, 0);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(Id_Corso, QStringLiteral("MM01"));
  svuota();
  // An empty course still gives ok 0 but does not overwrite the course the caller had.
  iscrizione(Rossi, {{"fs_iscr_cso_id", ""}});
  Id_Corso = QStringLiteral("PRIMA");
  iscrizioni(Rossi, 0);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(Id_Corso, QStringLiteral("PRIMA"));
  svuota();
  // Even the widest request answers 1 when the student has no enrolment at all.
  iscrizioni(Rossi, -1);
  EXPECT_EQ(ok, 1);
}

// A year of the three without a credit adds nothing and says nothing; a credit that is no number
// is told, and the others still count.
TEST_P(LettureCurricolo, UnCreditoMancanteNonContaUnoNonNumericoLoDice) {
  situazione(Rossi, {{"fs_sit_as", "2022"}, {"fi_sit_cr_sco", QVariant()}});
  situazione(Rossi, {{"fs_sit_as", "2023"}, {"fi_sit_cr_sco", 6}});
  situazione(Rossi, {{"fs_sit_as", "2024"}, {"fi_sit_cr_sco", 7}, {"fs_sit_cso_id", "MM01"}});
  esegui(QStringLiteral("UPDATE tb_alu_sit SET fi_sit_cr_sco = NULL WHERE fs_sit_as = '2022'"));
  curricolo(Rossi, 0);
  EXPECT_EQ(ok, 0);
  // 2022 is NULL and adds nothing: 6 + 7 = 13.
  EXPECT_EQ(f->Credito_Sco_Triennio, 13);
  EXPECT_EQ(Id_Corso, QStringLiteral("MM01"));
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();

  esegui(QStringLiteral("UPDATE tb_alu_sit SET fi_sit_cr_sco = 'X' WHERE fs_sit_as = '2023'"));
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Curricolo_Alunni"));
  curricolo(Rossi, 0);
  // Only the 7 of 2024 is left, since 2023 is now "X" and 2022 is still NULL. The total starts
  // again at each call; otherwise it would be 20.
  EXPECT_EQ(f->Credito_Sco_Triennio, 7);
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_TRUE(host().messages().front().text.contains(QStringLiteral("13-Tipo non corrispondente")));
}

// Two situations of the selected year at the school: the reader stops on the first by number, and
// Sit then holds that row whole, every column as the table's own read gives it (a date as a date),
// for the filters that follow; the year before still adds its credit.
TEST_P(LettureCurricolo, LAnnoSceltoDaLaSuaRigaIntera) {
  situazione(Rossi, {{"fs_sit_as", "2023"}, {"fi_sit_cr_sco", 5}, {"fs_sit_progr", "0001"}});
  // Number 0003 is inserted before 0002, so the order of insertion cannot give the expected row.
  situazione(Rossi, {{"fs_sit_progr", "0003"}, {"fs_sit_cla_id", "3B"}, {"fs_sit_cso_id", "MM03"}});
  situazione(Rossi, {{"fs_sit_progr", "0002"},
                     {"fs_sit_cla_id", "2A"},
                     {"fs_sit_cso_id", "MM02"},
                     {"fi_sit_cr_sco", 4},
                     {"fd_sit_dt_iscr", QDate(2024, 2, 3)},
                     {"fs_sit_note", "àèé"}});
  curricolo(Rossi, 0);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(Id_Corso, QStringLiteral("MM02"));
  // 5 from 2023 plus 4 from row 0002.
  EXPECT_EQ(f->Credito_Sco_Triennio, 9);
  ASSERT_TRUE(f->Sit.isOpen());
  platform::db::Recordset propria = ambiente().connessione().query(
      QStringLiteral("SELECT * FROM tb_alu_sit WHERE fs_sit_alu_id = ? AND fs_sit_progr = '0002'"), {Rossi});
  ASSERT_FALSE(propria.eof());
  ASSERT_EQ(f->Sit.fieldCount(), propria.fieldCount());
  for (int i = 0; i < propria.fieldCount(); ++i) {
    EXPECT_EQ(f->Sit.fieldName(i), propria.fieldName(i));
    EXPECT_EQ(f->Sit.value(i), propria.value(i)) << propria.fieldName(i).toStdString();
    // QVariant can find two numbers of different types equal, so the type is compared as well as
    // the value.
    EXPECT_EQ(f->Sit.value(i).typeId(), propria.value(i).typeId()) << propria.fieldName(i).toStdString();
  }
  // The date was written as a QDate but is read back as a date and time; filters that use the
  // column get that type.
  EXPECT_EQ(f->Sit.value(QStringLiteral("fd_sit_dt_iscr")).typeId(), QMetaType::QDateTime);
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
}

// false reads outside a run, true inside one.
INSTANTIATE_TEST_SUITE_P(FuoriEDentroUnaCorsa, LettureCurricolo, ::testing::Bool());

}  // namespace

}  // namespace prova_alunni

namespace prova_alunni {

namespace {

class LettureCurricoloInUnaCorsa : public ProvaFiltro {};

// Inside one run the school, the year and the attendance state the readers answer for are those
// chosen when they are asked: a choice changed between two students is read as a run that starts
// with it would read it.
TEST_F(LettureCurricoloInUnaCorsa, LeScelteCambiateSonoQuelleLette) {
  situazione(Rossi, {{"fs_sit_sc_id", "0005"}, {"fs_sit_cso_id", "EE24"}});
  situazione(Rossi, {{"fs_sit_sc_id", "0005"}, {"fs_sit_as", "2023"}, {"fs_sit_cso_id", "EE23"}});
  // Opened once the rows are written and kept to the end of the test: from here on only the
  // choices change, not the tables.
  output::Memo_Letture::Corsa corsa(ambiente());
  int ok = -1;
  QString Id_Corso;
  // Resets ok, the flag and the course before each reading, so an answer left by the previous one
  // cannot pass for a new one.
  const auto leggi = [&] {
    posiziona(Rossi);
    ok = -1;
    int Flag_Att = 0;
    Id_Corso = QStringLiteral("PRIMA");
    Leggi_Curricolo_Alunni(*f, ok, Id_Corso, Flag_Att);
  };
  leggi();
  EXPECT_EQ(ok, 1);  // another school is chosen
  f->Scuola_Sel.setListIndex(f->Scuola_Sel.listCount() - 1);
  leggi();
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(Id_Corso, QStringLiteral("EE24"));
  // The school stays on the empty item, so only the year differs from the reading before: EE23 in
  // place of EE24.
  f->Anno_Sc1.setText(QStringLiteral("2023"));
  leggi();
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(Id_Corso, QStringLiteral("EE23"));

  // The line builders' rows of the year, by the attendance state chosen.
  f->Stato_Selezionato = QStringLiteral("1");
  prints::students::Apri_Situazione_Alunno(*f);
  ASSERT_FALSE(f->Sit.eof());
  EXPECT_EQ(f->Sit.text(QStringLiteral("fs_sit_cso_id")), QStringLiteral("EE23"));
  // Both rows have the default active flag "1", so asking for "0" leaves Sit open with no row.
  f->Stato_Selezionato = QStringLiteral("0");
  prints::students::Apri_Situazione_Alunno(*f);
  EXPECT_TRUE(f->Sit.eof());
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
}

}  // namespace

}  // namespace prova_alunni
