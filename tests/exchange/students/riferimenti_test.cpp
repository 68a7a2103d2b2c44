// What a curriculum row refers to: codes supplied or left out, schools of provenance, classes with
// their progressive and course, the row's progressive; and the student lookup with the full name.

#include "exchange/registro_segnalazioni.h"
#include "exchange/students/identita_alunno.h"
#include "exchange/students/riferimenti.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/text/value.h"
#include "support/ambiente_prova.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

using namespace exchange::students;
using exchange::Registro_Segnalazioni;

// The tests share one pattern: ask a Riferimenti_Curricolo about codes, schools or classes, which
// plans what is missing in memory, then call scrivi and look at the tables. Warnings go to the
// shared registro.
class RiferimentiImport : public support::TestConAmbiente {
 protected:
  // Each call returns a new object with nothing planned yet. A test must keep the same object from
  // the lookups to scrivi, or the plan is lost.
  Riferimenti_Curricolo riferimenti() {
    return Riferimenti_Curricolo(ambiente(), registro, QStringLiteral("T"), true, QStringLiteral("IC"));
  }
  void esegui(const QString& sql, const QVariantList& valori = {}) { ambiente().connessione().execute(sql, valori); }
  // No row gives "<nessuna>", which keeps it apart from a row whose value is null. An aggregate
  // such as group_concat returns one row even when nothing matches, so it gives empty text and not
  // "<nessuna>".
  QString valore(const QString& sql, const QVariantList& valori = {}) {
    platform::db::Recordset rs = ambiente().connessione().query(sql, valori);
    return rs.eof() ? QStringLiteral("<nessuna>") : platform::text::valueToText(rs.value(0));
  }
  void scrivi(const Riferimenti_Curricolo& r) { r.scrivi(ambiente().connessione()); }

  Registro_Segnalazioni registro;
};

// The tables fall into two groups. A missing code of the first four is supplied with a placeholder
// description, so the curriculum can keep it; a missing outcome or subject is not created, and the
// false result tells the caller to leave the column out.
TEST_F(RiferimentiImport, CodiciFornitiOLasciatiFuori) {
  struct Caso {
    Codici_Curricolo tabella;
    const char* sql;  // the rows of the code afterwards
    bool tenuto;
    QString dopo;
  };
  // For the supplied codes the query joins the descriptions and does not count them, so one check
  // covers both the number of rows and their text: a code planned twice would read "NON
  // DEFINITO,NON DEFINITO".
  const Caso casi[] = {
      {Codici_Curricolo::Fornito_Di, "SELECT group_concat(fs_fdi_desc) FROM tb_alu_fdi WHERE fs_fdi_id = 'Q9'", true,
       QStringLiteral("NON DEFINITO")},
      {Codici_Curricolo::Es_Tasse, "SELECT group_concat(fs_etax_desc) FROM tb_alu_etax WHERE fs_etax_id = 'Q9'", true,
       QStringLiteral("NON DEFINITO")},
      {Codici_Curricolo::Obbligo, "SELECT group_concat(fs_ofmt_desc) FROM tb_alu_ofmt WHERE fs_ofmt_id = 'Q9'", true,
       QStringLiteral("NON DEFINITO")},
      {Codici_Curricolo::In_Regola, "SELECT group_concat(fs_stax_desc) FROM tb_alu_stax WHERE fs_stax_id = 'Q9'", true,
       QStringLiteral("NON DEFINITO")},
      {Codici_Curricolo::Esiti, "SELECT count(*) FROM tb_alu_esiti WHERE fs_esiti_id = 'Q9'", false, QStringLiteral("0")},
      {Codici_Curricolo::Materie, "SELECT count(*) FROM tb_alu_mat WHERE fs_mat_id = 'Q9'", false, QStringLiteral("0")},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.sql);
    // Nothing commits this scope, so the row written for one case is gone before the next one.
    platform::db::TransactionScope prova(ambiente().connessione());
    Riferimenti_Curricolo r = riferimenti();
    // Looked up twice: planned once.
    EXPECT_EQ(r.Codice(c.tabella, QStringLiteral("Q9")), c.tenuto);
    EXPECT_EQ(r.Codice(c.tabella, QStringLiteral("Q9")), c.tenuto);
    // Before scrivi nothing may be in the table. The joined descriptions are then null and read as
    // empty text, while a count reads "0".
    EXPECT_EQ(valore(QString::fromLatin1(c.sql)), c.tenuto ? QString() : QStringLiteral("0")) << "nothing written yet";
    scrivi(r);
    EXPECT_EQ(valore(QString::fromLatin1(c.sql)), c.dopo);
  }
  // Shows that the false result above comes from the code being unknown: a known outcome is kept.
  Riferimenti_Curricolo r = riferimenti();
  EXPECT_TRUE(r.Codice(Codici_Curricolo::Esiti, QStringLiteral("AMM"))) << "a code there";
}

// The school is looked for by id and by mechanographic code, and what comes back is the id to
// store. A code found in neither way becomes the id of a planned school.
TEST_F(RiferimentiImport, ScuolaDiProvenienza) {
  // The id and the mechanographic code differ on purpose: with equal values the test could not
  // tell which of the two matched.
  esegui(QStringLiteral("INSERT INTO tb_usr_scuole (fs_scuole_id, fs_scuole_desc, fs_scuole_cod_mec) VALUES ('S1', "
                        "'UNA SCUOLA', 'PGMM000001')"));
  Riferimenti_Curricolo r = riferimenti();
  EXPECT_EQ(r.Scuola_Provenienza(QStringLiteral("PGAA80801X"), QStringLiteral("ROSSI MARIO"), QStringLiteral("2023")),
            QStringLiteral("PGAA80801X"));
  EXPECT_EQ(r.Scuola_Provenienza(QStringLiteral("PGMM000001"), QStringLiteral("ROSSI MARIO"), QStringLiteral("2023")),
            QStringLiteral("S1")) << "by its mechanographic code";
  // Schools that are found leave no warning, so the warning checked below can come only from the
  // unknown code.
  EXPECT_EQ(registro.okErrori(), 0);
  EXPECT_EQ(r.Scuola_Provenienza(QStringLiteral("PGZZ999999"), QStringLiteral("ROSSI MARIO"), QStringLiteral("2023")),
            QStringLiteral("PGZZ999999"));
  // The same code on another year returns the planned school. The warning stays the one of the
  // first request, which is why the expected text has 2023 and not 2024.
  EXPECT_EQ(r.Scuola_Provenienza(QStringLiteral("PGZZ999999"), QStringLiteral("ROSSI MARIO"), QStringLiteral("2024")),
            QStringLiteral("PGZZ999999"));
  ASSERT_EQ(registro.righe().size(), 1) << "one warning for the school planned";
  EXPECT_EQ(registro.righe().at(0),
            QStringLiteral("- Attenzione!!, il codice della Scuola di Provenienza <PGZZ999999> sul curricolo di <ROSSI "
                           "MARIO> per l'a.s. <2023> Non Esiste ed è stato caricato parzialmente . Verificarlo in <File, "
                           "Archivi Comuni, Istituzioni Scolastiche>"));
  scrivi(r);
  // Joining with || gives null as soon as one part is null. The expected text thus also proves
  // that address and postal code are stored as empty text, not as null.
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_scuole_desc || '|' || fs_scuole_indi || '|' || fs_scuole_cap || '|' || "
                                  "fs_scuole_cod_mec || '|' || fs_scuole_sc_id FROM tb_usr_scuole WHERE fs_scuole_id = "
                                  "'PGZZ999999'")),
            QStringLiteral("Scuola Statale con Cod.PGZZ999999|||PGZZ999999|PGZZ999999"));
}

// Planned classes get consecutive progressives, a missing course is created along with its first
// class, and the sequence row is brought into line when the plan is written.
TEST_F(RiferimentiImport, ClassiCorsiEProgressivi) {
  // Set far below the highest progressive in use, 123, to show that numbering starts from the
  // classes and not from this row: continuing from 7 would give numbers already passed.
  esegui(QStringLiteral("INSERT INTO tb_alu_seq (fs_seq_id, fs_seq_next) VALUES ('tb_alu_classi', '7')"));
  // The highest progressive, whatever the school and year of its class.
  esegui(QStringLiteral("UPDATE tb_alu_classi SET fs_classi_prog = '00000123' WHERE fs_classi_sc_id = '0005' AND "
                        "fs_classi_as = '2022' AND fs_classi_id = '000001'"));
  Riferimenti_Curricolo r = riferimenti();
  EXPECT_TRUE(r.Classe_Presente(QStringLiteral("0005"), QStringLiteral("2022"), QStringLiteral("000001")));
  EXPECT_FALSE(r.Classe_Presente(QStringLiteral("0001"), QStringLiteral("2024"), QStringLiteral("ZA1")));
  // Finds a class without knowing its code, from the course and the two values that follow it. The
  // answer is the code of the class at that school and year.
  EXPECT_EQ(r.Cerca_Classe(QStringLiteral("0005"), QStringLiteral("2022"), QStringLiteral("MM01"), QStringLiteral("1"),
                           QStringLiteral("B")),
            QStringLiteral("000002"));
  // Three classes over two courses: the first two share the new course Z1, the third belongs to
  // MM01, which exists. The description is empty for the first class and filled for the second, so
  // the result shows which of them names the course.
  r.Pianifica_Classe(QStringLiteral("0001"), QStringLiteral("2024"), QStringLiteral("ZA1"), QStringLiteral("Z1"),
                     QStringLiteral("1"), QStringLiteral("A"), QString(), QStringLiteral("ROSSI MARIO"));
  r.Pianifica_Classe(QStringLiteral("0001"), QStringLiteral("2024"), QStringLiteral("ZA2"), QStringLiteral("Z1"),
                     QStringLiteral("2"), QStringLiteral("A"), QStringLiteral("ALTRO"), QStringLiteral("ROSSI MARIO"));
  r.Pianifica_Classe(QStringLiteral("0001"), QStringLiteral("2024"), QStringLiteral("MA1"), QStringLiteral("MM01"),
                     QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("NON USATA"), QStringLiteral("ROSSI MARIO"));
  EXPECT_TRUE(r.Classe_Presente(QStringLiteral("0001"), QStringLiteral("2024"), QStringLiteral("ZA1"))) << "planned";
  // The warning writes the school year in full, 2024/2025, although the class was planned with
  // 2024.
  EXPECT_EQ(registro.righe().at(0),
            QStringLiteral("- Attenzione!!, il codice della Classe <ZA1> sul curricolo di <ROSSI MARIO> per l'a.s. "
                           "<2024/2025> Non Esiste ed è stato caricato parzialmente . Verificare in <File, Tabelle, "
                           "Didattica, Classi>"));
  scrivi(r);
  // 123 is the highest, so the three classes get 124, 125 and 126 in the order of planning. The
  // progressives are padded to eight digits, so sorting them as text also sorts them as numbers.
  EXPECT_EQ(valore(QStringLiteral("SELECT group_concat(fs_classi_id || ':' || fs_classi_prog, ',') FROM (SELECT * FROM "
                                  "tb_alu_classi WHERE fs_classi_sc_id = '0001' ORDER BY fs_classi_prog)")),
            QStringLiteral("ZA1:00000124,ZA2:00000125,MA1:00000126"));
  // After writing, the row holds the last progressive given out, 126, without padding, and not the
  // one that would come next.
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_seq_next FROM tb_alu_seq WHERE fs_seq_id = 'tb_alu_classi'")),
            QStringLiteral("126"));
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_cso_desc FROM tb_alu_cso WHERE fs_cso_id = 'Z1'")),
            QStringLiteral("Caricato da Import")) << "a course is made once, with its first class";
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_cso_desc FROM tb_alu_cso WHERE fs_cso_id = 'MM01'")),
            QStringLiteral("SECONDARIA DI I GRADO")) << "a course there is left alone";
}

// Progressives have eight digits. After 99999999 comes 100000000, which has nine, so the class is
// refused.
TEST_F(RiferimentiImport, UnProgressivoDiClasseOltreLaLarghezza) {
  esegui(QStringLiteral("UPDATE tb_alu_classi SET fs_classi_prog = '99999999' WHERE fs_classi_sc_id = '0005' AND "
                        "fs_classi_as = '2022' AND fs_classi_id = '000001'"));
  Riferimenti_Curricolo r = riferimenti();
  // The exception is caught by hand because its text is checked too. It comes out of the planning
  // call, before anything is written, and the spaces before the numbers belong to the message.
  try {
    r.Pianifica_Classe(QStringLiteral("0001"), QStringLiteral("2024"), QStringLiteral("ZA1"), QStringLiteral("Z1"),
                       QStringLiteral("1"), QStringLiteral("A"), QString(), QStringLiteral("ROSSI MARIO"));
    FAIL() << "refused";
  } catch (const Rifiuto_Import& e) {
    EXPECT_EQ(e.testo, QStringLiteral("Il numero < 100000000> non entra nel codice di  8 cifre della tabella "
                                      "<tb_alu_classi>. Impossibile proseguire"));
  }
}

// The progressive counts the curriculum rows of one student at one school. A number handed out
// counts as taken at once, even before its row is stored.
TEST_F(RiferimentiImport, ProgressivoDelCurricolo) {
  // The 0009 at school 0002 is there to be ignored: counting it would make the next progressive
  // 0010 instead of 0004.
  esegui(QStringLiteral("INSERT INTO tb_alu_sit (fs_sit_alu_id, fs_sit_progr, fs_sit_sc_id, fs_sit_as) VALUES "
                        "('X0000001', '0001', '0001', '2021'), ('X0000001', '0003', '0001', '2022'), "
                        "('X0000001', '0009', '0002', '2022')"));
  Riferimenti_Curricolo r = riferimenti();
  EXPECT_TRUE(r.Anno_Presente(QStringLiteral("X0000001"), QStringLiteral("0001"), QStringLiteral("2022")));
  EXPECT_FALSE(r.Anno_Presente(QStringLiteral("X0000001"), QStringLiteral("0001"), QStringLiteral("2023")));
  EXPECT_EQ(r.Nuovo_Progressivo(QStringLiteral("X0000001"), QStringLiteral("0001"), QStringLiteral("2023")),
            QStringLiteral("0004")) << "after the highest at that school";
  // The year was absent two checks above and is present now, although no row was inserted: asking
  // for the progressive records the year. The order of these calls is therefore part of the test.
  EXPECT_TRUE(r.Anno_Presente(QStringLiteral("X0000001"), QStringLiteral("0001"), QStringLiteral("2023")));
  EXPECT_EQ(r.Nuovo_Progressivo(QStringLiteral("X0000001"), QStringLiteral("0001"), QStringLiteral("2024")),
            QStringLiteral("0005"));
  // A student without rows starts from 0001.
  EXPECT_EQ(r.Nuovo_Progressivo(QStringLiteral("X0000002"), QStringLiteral("0001"), QStringLiteral("2024")),
            QStringLiteral("0001"));
}

// Builds a whole curriculum row from one line of 50 fields. It shows the three results a field can
// have: a value, a null in a column that is present, and a column left out.
TEST_F(RiferimentiImport, UnaRigaDiCurricolo) {
  // Positions 14 to 20 filled, a subject known and one not; an outcome unknown; codes to supply.
  QStringList campi(50);
  campi[0] = QStringLiteral("00000999");
  campi[1] = QStringLiteral("2024");
  campi[2] = QStringLiteral("2");
  campi[3] = QStringLiteral("A");
  campi[4] = QString();
  campi[5] = QStringLiteral("15/09/2024");
  campi[6] = QStringLiteral("Q1");
  campi[8] = QStringLiteral("MM01");
  campi[9] = QStringLiteral("ZZZ");
  // The known subject is taken from the table itself, so the test does not depend on a particular
  // code of the demo.
  campi[14] = valore(QStringLiteral("SELECT min(fs_mat_id) FROM tb_alu_mat"));
  campi[15] = QStringLiteral("S");
  campi[16] = QStringLiteral("NOMAT");
  campi[21] = QStringLiteral("000005");
  campi[25] = QStringLiteral("1");
  campi[28] = QStringLiteral("Q2");
  campi[49] = QStringLiteral("SECONDARIA");
  Riferimenti_Curricolo r = riferimenti();
  // The starting value cannot be mistaken for a result. The call must set it to 50, one past the
  // last position, 49.
  int posizione = -1;
  // With a default Spostamento_Classe the class stays the one given by the line, as the check on
  // fs_sit_cla_id confirms.
  const Colonne_Riga c = Colonne_Curricolo(Riga_Letta{1, campi}, QStringLiteral("00000042"), QStringLiteral("0005"),
                                           Spostamento_Classe{}, r, QStringLiteral("ROSSI MARIO"), posizione);
  EXPECT_EQ(posizione, 50);
  EXPECT_EQ(c.valore(QStringLiteral("fs_sit_alu_id")), QStringLiteral("00000042")) << "never the file's id";
  EXPECT_EQ(c.valore(QStringLiteral("fs_sit_sc_id")), QStringLiteral("0005"));
  EXPECT_EQ(c.valore(QStringLiteral("fi_sit_cso_anno")).toLongLong(), 2);
  EXPECT_TRUE(c.contiene(QStringLiteral("fi_sit_vltiscr")));
  EXPECT_TRUE(c.valore(QStringLiteral("fi_sit_vltiscr")).isNull()) << "an empty number stores no value";
  EXPECT_EQ(c.valore(QStringLiteral("fd_sit_dt_iscr")).toDate(), QDate(2024, 9, 15));
  EXPECT_EQ(c.valore(QStringLiteral("fs_sit_fdi_id")), QStringLiteral("Q1"));
  // The unknown outcome ZZZ is left out as a column, unlike the empty number above, which is
  // present with a null.
  EXPECT_FALSE(c.contiene(QStringLiteral("fs_sit_esfin_id")));
  EXPECT_EQ(c.valore(QStringLiteral("fs_sit_eso_01_id")), campi[14]);
  EXPECT_EQ(c.valore(QStringLiteral("fs_sit_teso1")), QStringLiteral("S"));
  // NOMAT is not in the subject table, so its column is missing, while the known subject next to
  // it is kept.
  EXPECT_FALSE(c.contiene(QStringLiteral("fs_sit_malt_1")));
  EXPECT_FALSE(c.contiene(QStringLiteral("fs_sit_gruppo"))) << "read only when given";
  EXPECT_EQ(c.valore(QStringLiteral("fs_sit_stax_id")), QStringLiteral("Q2"));
  EXPECT_EQ(c.valore(QStringLiteral("fs_sit_cla_id")), QStringLiteral("000005"));
  EXPECT_EQ(c.valore(QStringLiteral("fs_sit_progr")), QStringLiteral("0001"));
  EXPECT_TRUE(r.classi().isEmpty()) << "the class is there";
  // Supplying a code or leaving one out raises no warning here, unlike a missing school or class.
  EXPECT_EQ(registro.okErrori(), 0);
}

// The lookup reports through its output arguments: ok is 0 when a student is found and 1 when not,
// and the id, school and full name follow.
TEST_F(RiferimentiImport, LoStudentePerCodiceFiscaleConIlNome) {
  const QString cf = valore(QStringLiteral("SELECT fs_alu_cf FROM tb_alu_alunni WHERE fs_alu_id = '10000005'"));
  const QString nome = valore(
      QStringLiteral("SELECT fs_alu_cogn || ' ' || fs_alu_nome FROM tb_alu_alunni WHERE fs_alu_id = '10000005'"));
  int ok = -1;
  QString id, scuola, completo;
  Leggi_CF_Alunno(ambiente(), ok, 0, cf, id, scuola, completo);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(id, QStringLiteral("10000005"));
  EXPECT_EQ(completo, nome);
  EXPECT_FALSE(scuola.isEmpty());

  // Filled beforehand so that a lookup without a result can be seen to leave them untouched. A
  // caller must check ok before using them, since they may still hold the values of an earlier
  // student.
  QString id2 = QStringLiteral("prima"), scuola2 = QStringLiteral("prima"), nome2 = QStringLiteral("prima");
  Leggi_CF_Alunno(ambiente(), ok, 0, QStringLiteral("NESSUNO"), id2, scuola2, nome2);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(id2 + scuola2 + nome2, QStringLiteral("primaprimaprima")) << "kept when nobody is found";

  // With 1 as the third argument the fiscal code plays no part, and is empty here: the student
  // with the highest id is returned.
  Leggi_CF_Alunno(ambiente(), ok, 1, QString(), id, scuola, completo);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(id, QStringLiteral("10000300")) << "the highest id";
  EXPECT_EQ(completo, valore(QStringLiteral(
                          "SELECT fs_alu_cogn || ' ' || fs_alu_nome FROM tb_alu_alunni WHERE fs_alu_id = '10000300'")));
}

}  // namespace
