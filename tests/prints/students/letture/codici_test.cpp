/*
 * Checks the lookups that turn stored codes into descriptions, over tables that SetUp empties and
 * fills with a few chosen rows. Most tests call a lookup inside messaggiDi, which takes the
 * expected number of messages and returns the ones shown, so that result and messages are checked
 * together. The result string usually starts as "prima", which tells a result left alone from one
 * set to empty. The tests that open a Memo_Letture run also check which answers are kept until the
 * run ends.
 */
#include "platform/db/connessione.h"
#include "prova_letture.h"
#include "students/letture_codici.h"

#include <optional>

namespace {

using namespace ::students;
using prova_letture::ProvaLetture;

// The rows of SetUp are shared by the tests below, and several cases depend on what is absent from
// them, such as the disability code "09" or the municipality "Q999". Adding such a row would turn
// an expected message into a found description.
class CodiciAlunni : public ProvaLetture {
 protected:
  void SetUp() override {
    svuota({"tb_alu_cso", "tb_usr_comuni", "tb_usr_stati", "tb_alu_shd", "tb_alu_hd", "tb_alu_pstd",
            "tb_alu_fdi"});
    // The two trailing blanks let the course test see that a description comes back as stored, not
    // trimmed.
    esegui(QStringLiteral(
        "INSERT INTO tb_alu_cso (fs_cso_id, fs_cso_desc) VALUES ('MM01', 'SECONDARIA I GRADO  ')"));
    // A row that exists without a description, which is reported differently from a code that has
    // no row.
    esegui(QStringLiteral("INSERT INTO tb_alu_cso (fs_cso_id, fs_cso_desc) VALUES ('XX01', NULL)"));
    const QString comune = QStringLiteral(
        "INSERT INTO tb_usr_comuni (fs_comuni_id, fs_comuni_desc, fs_comuni_pr, fs_comuni_cap) VALUES (?, ?, "
        "?, ?)");
    esegui(comune, {"H501", "Roma", "RM", "00100"});
    esegui(comune, {"Z001", "Senza Provincia", QVariant(), QVariant()});
    const QString stato = QStringLiteral(
        "INSERT INTO tb_usr_stati (fs_stati_id, fs_stati_desc, fs_stati_citt_desc, fs_stati_cee) VALUES (?, "
        "?, ?, ?)");
    // The states cover the combinations of flag, name and citizenship: Italy has no flag, "0003"
    // has a "0" and no citizenship, "0006" has neither name nor citizenship.
    esegui(stato, {"0001", "Italia", "Italiana", QVariant()});
    esegui(stato, {"0002", "Francia", "Francese", "1"});
    esegui(stato, {"0003", "Svizzera", QVariant(), "0"});
    esegui(stato, {"0004", "Albania", "Albanese", QVariant()});
    // Shares Italy's citizenship but not its code or name. Kind 3 still answers "2" for it, so the
    // citizenship alone does not make a country count as Italy.
    esegui(stato, {"0005", "Italia bis", "Italiana", "0"});
    esegui(stato, {"0006", QVariant(), QVariant(), "1"});
    const QString hd = QStringLiteral("INSERT INTO tb_alu_hd (fs_hd_id, fs_hd_desc) VALUES (?, ?)");
    esegui(hd, {"01", "Motorio"});
    esegui(hd, {"02", "Visivo"});
    const QString shd =
        QStringLiteral("INSERT INTO tb_alu_shd (fs_shd_alu_id, fs_shd_hd_id, fs_shd_grd) VALUES (?, ?, ?)");
    esegui(shd, {"00000010", "01", "G1"});
    // Code "09" is not in tb_alu_hd, so this student has a code that can be read but not
    // described.
    esegui(shd, {"00000020", "09", QVariant()});
    // A disability whose student is not among the students.
    esegui(shd, {"00000030", "02", "G2"});
    // "00000099" gets no disability row, while "00000030" has one and is left out here: the two
    // tables disagree in both directions.
    for (const char* alunno : {"00000010", "00000020", "00000099"})
      esegui(QStringLiteral("INSERT INTO tb_alu_alunni (fs_alu_id, fs_alu_cogn) VALUES (?, 'PROVA')"),
             {QString::fromLatin1(alunno)});
    esegui(QStringLiteral("INSERT INTO tb_alu_pstd (fs_pstd_id, fs_pstd_desc) VALUES ('P001', 'ORDINARIO')"));
    esegui(QStringLiteral("INSERT INTO tb_alu_fdi (fs_fdi_id, fs_fdi_desc) VALUES ('F001', 'LIBRI')"));
  }
};

TEST_F(CodiciAlunni, CorsoTrovatoComeRegistratoNonTrovatoInvariatoConUnMessaggio) {
  QString descr = QStringLiteral("prima");
  EXPECT_TRUE(messaggiDi(0, [&] { Leggi_Id_Corso(ambiente(), QStringLiteral("MM01"), descr); }).isEmpty());
  EXPECT_EQ(descr, QStringLiteral("SECONDARIA I GRADO  "));

  descr = QStringLiteral("prima");
  EXPECT_EQ(messaggiDi(1, [&] { Leggi_Id_Corso(ambiente(), QStringLiteral("ZZ99"), descr); }),
            QStringList{nonTrovato(QStringLiteral("Leggi_Id_Corso"))});
  EXPECT_EQ(descr, QStringLiteral("prima"));

  // An empty code is looked up like any other and found nowhere.
  EXPECT_EQ(messaggiDi(1, [&] { Leggi_Id_Corso(ambiente(), QString(), descr); }),
            QStringList{nonTrovato(QStringLiteral("Leggi_Id_Corso"))});
  // A description that is missing is reported too, and the result kept.
  EXPECT_EQ(messaggiDi(1, [&] { Leggi_Id_Corso(ambiente(), QStringLiteral("XX01"), descr); }),
            QStringList{nullo(QStringLiteral("Leggi_Id_Corso"))});
  EXPECT_EQ(descr, QStringLiteral("prima"));
}

TEST_F(CodiciAlunni, LeTabelleDiCodiciConIlNomeDelMessaggio) {
  const struct {
    void (*lettura)(platform::Ambiente&, const QString&, QString&);
    const char* codice;
    const char* atteso;
    // The name expected in the message. It has to be written out because it can differ from the
    // function's in capitals: Leggi_Id_Piano_studi reports as Leggi_Id_Piano_Studi.
    const char* nomeSub;
    // The row the case adds to its table (key column, description column), none when SetUp has it.
    const char* tabella = nullptr;
    const char* chiave = nullptr;
    const char* colonna = nullptr;
  } casi[] = {
      {Leggi_Id_Piano_studi, "P001", "ORDINARIO", "Leggi_Id_Piano_Studi"},
      {Leggi_Id_Fornito_Di, "F001", "LIBRI", "Leggi_Id_Fornito_di"},
      {Leggi_Id_Handicap, "02", "Visivo", "Leggi_Id_Handicap"},
      {Leggi_Id_Frazioni, "Q7", "BORGO NUOVO", "Leggi_Id_Frazioni", "tb_usr_fraz", "fs_fraz_id",
       "fs_fraz_desc"},
      {Leggi_Id_Titoli_Stu, "Q7", "DIPLOMA", "Leggi_Id_Titoli_Stu", "tb_alu_titstd", "fs_titstd_id",
       "fs_titstd_desc"},
      {Leggi_Id_Prof_ni, "Q7", "OPERAIO", "Leggi_Id_Prof_ni", "tb_alu_prof", "fs_prof_id", "fs_prof_desc"},
      {Leggi_Id_Esito_Scol, "Q7", "NON AMMESSO", "Leggi_Id_Esito_Scol", "tb_alu_esiti", "fs_esiti_id",
       "fs_esiti_desc"},
      {Leggi_Id_Esenzione_Tasse, "Q7", "MERITO", "Leggi_Id_Esenzione_Tasse", "tb_alu_etax", "fs_etax_id",
       "fs_etax_desc"},
      {Leggi_Id_Situazione_Tasse, "Q7", "PAGATO", "Leggi_Id_Situazione_Tasse", "tb_alu_stax", "fs_stax_id",
       "fs_stax_desc"},
      {Leggi_Id_Obbligo_Formativo, "Q7", "IN CORSO", "Leggi_Id_Obbligo_Formativo", "tb_alu_ofmt",
       "fs_ofmt_id", "fs_ofmt_desc"},
      {Leggi_Id_Nomade, "Q7", "CIRCENSE", "Leggi_Id_Nomade", "tb_alu_gn", "fs_gn_id", "fs_gn_desc"},
      {Leggi_Id_Asl, "Q7", "ASL ROMA 2", "Leggi_Id_Asl", "tb_per_usl", "fs_usl_id", "fs_usl_desc"},
      {Leggi_Id_Trasporto, "Q7", "NAVETTA", "Leggi_Id_Trasporto", "tb_alu_mtra", "fs_mtra_id",
       "fs_mtra_desc"},
  };
  for (const auto& caso : casi) {
    // Table and column names cannot be bound as query parameters, so they are put into the text;
    // the code and the description are bound.
    if (caso.tabella != nullptr)
      esegui(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                 .arg(QLatin1String(caso.tabella), QLatin1String(caso.chiave), QLatin1String(caso.colonna)),
             {QString::fromLatin1(caso.codice), QString::fromUtf8(caso.atteso)});
    QString descr = QStringLiteral("prima");
    EXPECT_TRUE(
        messaggiDi(0, [&] { caso.lettura(ambiente(), QString::fromLatin1(caso.codice), descr); }).isEmpty());
    EXPECT_EQ(descr, QString::fromUtf8(caso.atteso)) << caso.nomeSub;
    // Not found: reported under the lookup's name, the result kept (the disability's emptied first).
    EXPECT_EQ(messaggiDi(1, [&] { caso.lettura(ambiente(), QStringLiteral("#Z"), descr); }),
              QStringList{nonTrovato(QString::fromLatin1(caso.nomeSub))});
    // descr is not reset after the successful lookup, so a kept result is the description just
    // found: "ORDINARIO" stays after "#Z", while "Visivo" becomes empty.
    EXPECT_EQ(descr, caso.lettura == Leggi_Id_Handicap ? QString() : QString::fromUtf8(caso.atteso))
        << caso.nomeSub;
  }
}

TEST_F(CodiciAlunni, ComunePerTipo) {
  const struct {
    const char* id;
    // Kind 1 gives the name, 2 the province, 3 the postal code and 4 the name with the province in
    // brackets. Kind 5 leaves the result alone and reports nothing, even for a municipality that
    // does not exist.
    int tipo;
    const char* atteso;
    int messaggi;
  } casi[] = {
      {"H501", 1, "Roma", 0},
      {"H501", 2, "RM", 0},
      {"H501", 3, "00100", 0},
      {"H501", 4, "Roma (RM)", 0},
      {"H501", 5, "prima", 0},
      // A missing province or postal code gives "" without a message; kind 4 counts it as empty.
      {"Z001", 2, "", 0},
      {"Z001", 3, "", 0},
      {"Z001", 4, "Senza Provincia ()", 0},
      // A municipality the table does not hold: "" and one message.
      {"Q999", 1, "", 1},
      {"Q999", 4, "", 1},
      {"Q999", 5, "prima", 0},
  };
  for (const auto& caso : casi) {
    QString descr = QStringLiteral("prima");
    const QStringList mostrati = messaggiDi(
        caso.messaggi, [&] { Leggi_Id_Comune(ambiente(), QString::fromLatin1(caso.id), caso.tipo, descr); });
    EXPECT_EQ(descr, QString::fromUtf8(caso.atteso)) << caso.id << " " << caso.tipo;
    if (caso.messaggi == 1) {
      EXPECT_EQ(mostrati, QStringList{nonTrovato(QStringLiteral("Leggi_Id_Comune"))});
    }
  }
}

TEST_F(CodiciAlunni, StatoNomeCittadinanzaEAreaCee) {
  const struct {
    const char* id;
    // Kind 1 gives the country's name, 2 the citizenship and 3 the flag of the area; a kind
    // outside these, such as 7, leaves the result as it was.
    int tipo;
    const char* atteso;
    int messaggi;
  } casi[] = {
      {"0002", 1, "Francia", 0},
      {"0002", 2, "Francese", 0},
      // Without a citizenship, the country's name.
      {"0003", 2, "Svizzera", 0},
      {"0002", 3, "1", 0},
      // A stored "0" for another country than Italy counts as outside the area.
      {"0003", 3, "2", 0},
      {"0005", 3, "2", 0},
      // No flag: "2", or "0" for Italy.
      {"0004", 3, "2", 0},
      {"0001", 3, "0", 0},
      {"0002", 7, "prima", 0},
      // A missing country name is reported with kind 1 and the result kept.
      {"0006", 1, "prima", 1},
      // An unknown country: the flag and the test of it are reported, and it counts as outside.
      {"0099", 3, "2", 2},
      {"0099", 1, "prima", 1},
  };
  for (const auto& caso : casi) {
    QString descr = QStringLiteral("prima");
    const QStringList mostrati = messaggiDi(
        caso.messaggi, [&] { Leggi_Id_Stato(ambiente(), QString::fromLatin1(caso.id), caso.tipo, descr); });
    EXPECT_EQ(descr, QString::fromUtf8(caso.atteso)) << caso.id << " " << caso.tipo;
    // Only the lookup's name is compared, because the table of cases does not say which error each
    // message carries.
    for (const QString& m : mostrati)
      EXPECT_TRUE(m.contains(QStringLiteral("Leggi_Id_Stato"))) << m.toStdString();
  }
}

TEST_F(CodiciAlunni, StatoSenzaCittadinanzaNeNomeLasciaLErroreAlChiamante) {
  QString descr;
  try {
    // Kind 2 falls back from the citizenship to the name. Here both are Null, and the error is
    // thrown to the caller, whereas kind 1 on the same row shows a message and returns.
    Leggi_Id_Stato(ambiente(), QStringLiteral("0006"), 2, descr);
    // Without this line a call that returned normally would pass the test.
    FAIL() << "the error should reach the caller";
  } catch (const platform::Errore& e) {
    EXPECT_EQ(e.numero(), platform::codici::UsoNonValidoNull);
  }
}

TEST_F(CodiciAlunni, HandicapDellAlunno) {
  const struct {
    const char* alunno;
    // Kind 0 gives the description, 1 the grade, 2 the code, and 3 an empty text. Only kind 0
    // needs tb_alu_hd: for "00000020", kind 2 returns "09" silently, while kind 0 looks "09" up
    // and reports it missing.
    int ncr;
    const char* atteso;
    int messaggi;
  } casi[] = {
      {"00000010", 0, "Motorio", 0},
      {"00000010", 1, "G1", 0},
      {"00000010", 2, "01", 0},
      {"00000010", 3, "", 0},
      // A student without a disability: "" and no message whatever the kind.
      {"00000099", 0, "", 0},
      {"00000099", 1, "", 0},
      {"00000099", 2, "", 0},
      // A missing grade reads as empty, silently; a code that the table of disabilities lacks is
      // reported by it.
      {"00000020", 1, "", 0},
      {"00000020", 2, "09", 0},
      {"00000020", 0, "", 1},
      {"00000030", 2, "02", 0},
  };
  // The same answers from the student's own read and, inside a run, from the run's read of all.
  for (const bool inCorsa : {false, true}) {
    // Left empty on the first pass, so the reads happen outside a run. On the second pass the run
    // covers all the cases and ends with the loop body.
    std::optional<output::Memo_Letture::Corsa> corsa;
    if (inCorsa) corsa.emplace(ambiente());
    for (const auto& caso : casi) {
      QString descr = QStringLiteral("prima");
      const QStringList mostrati = messaggiDi(caso.messaggi, [&] {
        Leggi_id_Alunno_Handicap(ambiente(), QString::fromLatin1(caso.alunno), descr, caso.ncr);
      });
      EXPECT_EQ(descr, QString::fromUtf8(caso.atteso)) << caso.alunno << " " << caso.ncr << " " << inCorsa;
      // The message names Leggi_Id_Handicap, not the student lookup that was called, because the
      // code is found and its description is not.
      if (caso.messaggi == 1 && caso.ncr == 0) {
        EXPECT_EQ(mostrati, QStringList{nonTrovato(QStringLiteral("Leggi_Id_Handicap"))});
      }
    }
  }
}

TEST_F(CodiciAlunni, HandicapConPiuRigheDaLaPrima) {
  // Joins the SetUp row of the same student, which holds "01" and "G1". The different grades show
  // which of the two rows was used.
  esegui(
      QStringLiteral("INSERT INTO tb_alu_shd (fs_shd_alu_id, fs_shd_hd_id, fs_shd_grd) VALUES ('00000010', "
                     "'02', 'G3')"));
  for (const bool inCorsa : {false, true}) {
    std::optional<output::Memo_Letture::Corsa> corsa;
    if (inCorsa) corsa.emplace(ambiente());
    QString descr;
    Leggi_id_Alunno_Handicap(ambiente(), QStringLiteral("00000010"), descr, 1);
    EXPECT_EQ(descr, QStringLiteral("G1")) << inCorsa;
  }
}

TEST_F(CodiciAlunni, UnaQueryCheNonSiApreRiportaAncheLetturaEChiusura) {
  // With the table gone the query cannot open. The lookup still goes on to read and close, and
  // each step reports its own error, hence three messages for one call.
  esegui(QStringLiteral("DROP TABLE tb_alu_pstd"));
  QString descr = QStringLiteral("prima");
  const QStringList mostrati =
      messaggiDi(3, [&] { Leggi_Id_Piano_studi(ambiente(), QStringLiteral("P001"), descr); });
  EXPECT_EQ(descr, QStringLiteral("prima"));
  for (const QString& m : mostrati)
    EXPECT_TRUE(m.contains(QStringLiteral("Leggi_Id_Piano_Studi"))) << m.toStdString();
}

TEST_F(CodiciAlunni, TutoreLasciaAperteLaRiga) {
  // Removes any row already stored under this code, so that the surname read back can only come
  // from the insert below.
  esegui(QStringLiteral("DELETE FROM tb_alu_tut WHERE fs_tut_cod_id = 'T0000001'"));
  esegui(QStringLiteral("INSERT INTO tb_alu_tut (fs_tut_cod_id, fs_tut_cogn) VALUES ('T0000001', 'ROSSI')"));
  // This lookup returns no text: it hands back the recordset open on the tutor's row, and the
  // caller reads the columns it needs.
  platform::db::Recordset Tut;
  Leggi_Id_Tutore(ambiente(), QStringLiteral("T0000001"), Tut);
  ASSERT_TRUE(Tut.isOpen());
  EXPECT_EQ(Tut.text(QStringLiteral("fs_tut_cogn")), QStringLiteral("ROSSI"));
}

// These lists are fixed in code, so the test needs neither the fixture nor a database.
TEST(ListeFisse, CodiciETesti) {
  using Lettura = void (*)(const QString&, QString&);
  // Leggi_Stato_Civile also takes the sex, so these wrappers fix it to fit the two-argument
  // signature. They must capture nothing, or they would not convert to the function pointer in the
  // table.
  const auto statoCivileM = [](const QString& id, QString& d) {
    Leggi_Stato_Civile(id, QStringLiteral("M"), d);
  };
  const auto statoCivileF = [](const QString& id, QString& d) {
    Leggi_Stato_Civile(id, QStringLiteral("F"), d);
  };
  // Only a capital "M" gives the masculine form: a small "m" and an empty sex both give
  // "Coniugata" for code "1".
  const auto statoCivilem = [](const QString& id, QString& d) {
    Leggi_Stato_Civile(id, QStringLiteral("m"), d);
  };
  const auto statoCivileVuoto = [](const QString& id, QString& d) { Leggi_Stato_Civile(id, QString(), d); };
  const struct {
    Lettura lettura;
    // Codes are compared as text, not as numbers: "1" is "Si", but "01" and " 1" match nothing.
    const char* codice;
    // "prima" marks an unknown code that leaves the result alone. Leggi_Grado_Parentela differs:
    // what it does not recognise, even an empty code, becomes "Altro". An empty text here means
    // that the result is cleared, as for exemption reason "0".
    const char* atteso;
  } casi[] = {
      {statoCivileM, "0", "Celibe"},
      {statoCivileF, "0", "Nubile"},
      {statoCivileM, "1", "Coniugato"},
      {statoCivileF, "1", "Coniugata"},
      {statoCivilem, "1", "Coniugata"},
      {statoCivileVuoto, "1", "Coniugata"},
      {statoCivileM, "4", "Vedovo"},
      {statoCivileF, "3", "Divorziata"},
      {statoCivileM, "5", "prima"},
      {statoCivileM, "2", "Separato"},
      {statoCivileF, "2", "Separata"},
      {statoCivileM, "3", "Divorziato"},
      {statoCivileF, "4", "Vedova"},
      {statoCivileF, "01", "prima"},
      {Leggi_Motivo_Esonero, "0", ""},
      {Leggi_Motivo_Esonero, "1", "Uscita autorizzata"},
      {Leggi_Motivo_Esonero, "2", "Studio Individuale"},
      {Leggi_Motivo_Esonero, "3", "Studio con Docente"},
      {Leggi_Motivo_Esonero, "4", "Materia Alternativa"},
      {Leggi_Motivo_Esonero, "5", "prima"},
      {Leggi_Grado_Parentela, "0", "Padre"},
      {Leggi_Grado_Parentela, "1", "Madre"},
      {Leggi_Grado_Parentela, "2", "Tutore"},
      {Leggi_Grado_Parentela, "3", "Nonno/a"},
      {Leggi_Grado_Parentela, "4", "Zio/a"},
      {Leggi_Grado_Parentela, "5", "Cugino/a"},
      {Leggi_Grado_Parentela, "6", "Fratello/Sor"},
      {Leggi_Grado_Parentela, "00", "Altro"},
      {Leggi_Grado_Parentela, "7", "Altro"},
      {Leggi_Grado_Parentela, "9", "Altro"},
      {Leggi_Grado_Parentela, "", "Altro"},
      {Leggi_Stato_Tutore, "0", "Vivente"},
      {Leggi_Stato_Tutore, "1", "Non Vivente"},
      {Leggi_Stato_Tutore, "2", "Scomparso"},
      {Leggi_Stato_Tutore, "7", "prima"},
      {Leggi_Si_No, "0", "No"},
      {Leggi_Si_No, "1", "Si"},
      {Leggi_Si_No, "01", "prima"},
      {Leggi_Si_No, " 1", "prima"},
      {Leggi_Si_No, "", "prima"},
      {Leggi_Motivo_Cessazione, "0", ""},
      {Leggi_Motivo_Cessazione, "1", "Trasferimento"},
      {Leggi_Motivo_Cessazione, "2", "Proscioglimento"},
      {Leggi_Motivo_Cessazione, "3", "Interruzione formale con atto ufficiale"},
      {Leggi_Motivo_Cessazione, "4", "Interruzione non giustificata o motivata"},
      {Leggi_Motivo_Cessazione, "5", "prima"},
  };
  for (const auto& caso : casi) {
    QString descr = QStringLiteral("prima");
    caso.lettura(QString::fromLatin1(caso.codice), descr);
    EXPECT_EQ(descr, QString::fromUtf8(caso.atteso)) << "codice \"" << caso.codice << "\"";
  }
}

TEST_F(CodiciAlunni, InUnaCorsaOgniCodiceSiLeggeUnaVoltaEIMessaggiSiRipetono) {
  output::Memo_Letture& memo = output::memo_letture(ambiente());
  QString descr;
  {
    // The run lasts as long as this object, so the inner block decides where it ends; the last
    // lookup of the test has to stay outside it.
    const output::Memo_Letture::Corsa corsa(ambiente());
    // Queries are counted as a difference from here, so earlier reads do not matter.
    const int prima = memo.queryEseguite();
    Leggi_Id_Corso(ambiente(), QStringLiteral("MM01"), descr);
    // A change made during the run is not seen by it: the answers are those of its first read.
    esegui(QStringLiteral("UPDATE tb_alu_cso SET fs_cso_desc = 'CAMBIATO' WHERE fs_cso_id = 'MM01'"));
    Leggi_Id_Corso(ambiente(), QStringLiteral("MM01"), descr);
    EXPECT_EQ(descr, QStringLiteral("SECONDARIA I GRADO  "));
    // A code not found is not kept: read and reported every time, as without the memory.
    descr = QStringLiteral("prima");
    EXPECT_EQ(messaggiDi(2,
                         [&] {
                           Leggi_Id_Corso(ambiente(), QStringLiteral("ZZ99"), descr);
                           Leggi_Id_Corso(ambiente(), QStringLiteral("ZZ99"), descr);
                         }),
              QStringList(2, nonTrovato(QStringLiteral("Leggi_Id_Corso"))));
    EXPECT_EQ(descr, QStringLiteral("prima"));
    // The students' disabilities come from one read for the whole run, and a change made during
    // it is not seen.
    Leggi_id_Alunno_Handicap(ambiente(), QStringLiteral("00000010"), descr, 2);
    esegui(QStringLiteral("DELETE FROM tb_alu_shd"));
    // Asks for a different student than the first call did. The answer "09" after the delete shows
    // that the first call had loaded the rows of all students, not just its own.
    Leggi_id_Alunno_Handicap(ambiente(), QStringLiteral("00000020"), descr, 2);
    EXPECT_EQ(descr, QStringLiteral("09"));
    // The four queries are one for "MM01", whose second lookup came from memory, two for "ZZ99",
    // read again each time, and one for all the disabilities.
    EXPECT_EQ(memo.queryEseguite() - prima, 4);
  }
  // The next run, and any read outside a run, sees the table as it is.
  Leggi_Id_Corso(ambiente(), QStringLiteral("MM01"), descr);
  EXPECT_EQ(descr, QStringLiteral("CAMBIATO"));
}

// The run's read of the disabilities is its own: the next run reads the table again, and a student
// whose rows went in between has none.
TEST_F(CodiciAlunni, LeDisabilitaDiUnaCorsaNonPassanoAllaSeguente) {
  output::Memo_Letture& memo = output::memo_letture(ambiente());
  // The first pass finds the rows and deletes them at its end; the second opens a new run on the
  // emptied table.
  for (const bool tolte : {false, true}) {
    const output::Memo_Letture::Corsa corsa(ambiente());
    const int prima = memo.queryEseguite();
    // The second round repeats both lookups, so four calls must cost one query. This holds on the
    // second pass too: a read that found no rows is kept like any other.
    for (int volta = 0; volta < 2; ++volta) {
      QString descr = QStringLiteral("prima");
      Leggi_id_Alunno_Handicap(ambiente(), QStringLiteral("00000020"), descr, 2);
      EXPECT_EQ(descr, tolte ? QString() : QStringLiteral("09")) << tolte;
      Leggi_id_Alunno_Handicap(ambiente(), QStringLiteral("00000010"), descr, 1);
      EXPECT_EQ(descr, tolte ? QString() : QStringLiteral("G1")) << tolte;
    }
    EXPECT_EQ(memo.queryEseguite() - prima, 1) << tolte;
    // Comes after the checks, while the run is still open, so that only the next run can notice
    // the change.
    esegui(QStringLiteral("DELETE FROM tb_alu_shd"));
  }
}

}  // namespace
