/*
 * Exercises the default rows, the reading and the writing of the attendance parameters, which are
 * spread over two tables, against the database of the test environment. Each test starts with both
 * tables empty, inserts the default rows where it needs them, calls the functions under test and
 * then looks at the raw columns with its own SQL. The two rows count as one record: a write must
 * reach both or neither. Where a failed write is expected to show a message, its answer is queued
 * before the call. The last test concerns a setting kept in the shared ini file, not in the
 * tables.
 */
#include "attendance/parametri_presenze.h"

#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

using attendance::Campi_Parametri;
using attendance::Esito_Scrittura;
using support::TestConAmbiente;

// The helpers work on the row with id '0001' in either table, the one the default insertion
// creates.
class Parametri : public TestConAmbiente {
 protected:
  // Only the rows are removed, the tables stay. With no rows left, the default insertion has both
  // to create, and the record counts in the tests start from zero.
  void SetUp() override {
    db().execute(QStringLiteral("DELETE FROM tb_peo_parm"));
    db().execute(QStringLiteral("DELETE FROM tb_peo_parm_brondal"));
  }
  platform::db::Connessione& db() { return ambiente().connessione(); }

  // Gives a null QVariant both for a Null column and for a missing row, so isNull() proves
  // something about the column only when the row is known to exist. Table and column names are
  // joined into the SQL because identifiers cannot be bound as parameters; pass literals only.
  QVariant valore(const QString& tabella, const QString& colonna) {
    platform::db::Recordset rs = db().query(QStringLiteral("SELECT ") + colonna + QStringLiteral(" FROM ") + tabella +
                                            QStringLiteral(" WHERE fs_parm_id = '0001'"));
    return rs.eof() ? QVariant() : rs.value(0);
  }
  // An UPDATE, so without row '0001' it changes nothing and raises no error: insert the default
  // rows first. The value is bound, and a null QVariant stores Null.
  void imposta(const QString& tabella, const QString& colonna, const QVariant& v) {
    db().execute(QStringLiteral("UPDATE ") + tabella + QStringLiteral(" SET ") + colonna +
                     QStringLiteral(" = ? WHERE fs_parm_id = '0001'"),
                 {v});
  }

  // A filled record for the round trip and the failure tests. The texts within each list differ
  // from one another, so two columns exchanged between writing and reading would show.
  static Campi_Parametri tuttiICampi() {
    Campi_Parametri c;
    c.mm_Comporto = QStringLiteral("7");
    // The entries are known by position only: index 5 goes to fs_parm_est_file and index 8 comes
    // from fs_parm_lib_2, as ModelloSchemaEModuloNotturno checks. A change of order here must
    // match the reader and the writer.
    c.Cod = {QStringLiteral("SICL"), QStringLiteral("SIDL"), QStringLiteral("OSP"), QStringLiteral("RC"),
             QStringLiteral("C:\\PRESENZE\\"), QStringLiteral("*.0??"), QStringLiteral("123"), QStringLiteral("0001"),
             QStringLiteral("12")};
    c.Ore_Rc = QStringLiteral("432");
    c.DT = {QStringLiteral("01/09/2024"), QStringLiteral("15/01/2025")};
    c.Note = {QStringLiteral("Nota uno"), QStringLiteral("Nota due"), QStringLiteral("Nota tre"), QStringLiteral("Nota quattro")};
    c.Tp_Ril = 3;
    c.Att_Lettore = true;
    c.Attiva_Comp_su_Or_Fless = true;
    return c;
  }
};

TEST_F(Parametri, LeRighePredefiniteSoloQuelleMancanti) {
  attendance::Inserisci_Parametri_Presenze_Default(ambiente());
  EXPECT_EQ(valore(QStringLiteral("tb_peo_parm"), QStringLiteral("fs_parm_cod_scgg")), QVariant(QString()));
  // The empty text has to be a stored value, unlike fd_parm_ini_per below, which starts as Null.
  EXPECT_FALSE(valore(QStringLiteral("tb_peo_parm"), QStringLiteral("fs_parm_cod_scgg")).isNull());
  EXPECT_EQ(valore(QStringLiteral("tb_peo_parm"), QStringLiteral("fi_parm_h_scgg")).toInt(), 0);
  EXPECT_TRUE(valore(QStringLiteral("tb_peo_parm"), QStringLiteral("fd_parm_ini_per")).isNull());
  EXPECT_EQ(valore(QStringLiteral("tb_peo_parm_brondal"), QStringLiteral("fs_parm_cod_sc")), QVariant(QStringLiteral("0001")));
  EXPECT_EQ(valore(QStringLiteral("tb_peo_parm_brondal"), QStringLiteral("fs_parm_att_lt")), QVariant(QStringLiteral("1")));
  EXPECT_EQ(valore(QStringLiteral("tb_peo_parm_brondal"), QStringLiteral("fs_parm_tp_Ril")), QVariant(QStringLiteral("0")));
  EXPECT_TRUE(valore(QStringLiteral("tb_peo_parm_brondal"), QStringLiteral("fs_parm_lib_2")).isNull());

  // One missing: only that one is inserted; the other keeps its values.
  imposta(QStringLiteral("tb_peo_parm"), QStringLiteral("fs_parm_cod_rcgg"), QStringLiteral("RC"));
  db().execute(QStringLiteral("DELETE FROM tb_peo_parm_brondal"));
  attendance::Inserisci_Parametri_Presenze_Default(ambiente());
  EXPECT_EQ(valore(QStringLiteral("tb_peo_parm"), QStringLiteral("fs_parm_cod_rcgg")), QVariant(QStringLiteral("RC")));
  EXPECT_EQ(valore(QStringLiteral("tb_peo_parm_brondal"), QStringLiteral("fs_parm_cod_sc")), QVariant(QStringLiteral("0001")));

  // Both there: nothing changes.
  imposta(QStringLiteral("tb_peo_parm_brondal"), QStringLiteral("fs_parm_cod_sc"), QStringLiteral("0003"));
  attendance::Inserisci_Parametri_Presenze_Default(ambiente());
  EXPECT_EQ(valore(QStringLiteral("tb_peo_parm_brondal"), QStringLiteral("fs_parm_cod_sc")), QVariant(QStringLiteral("0003")));
  // Three calls in all have left a single row, so the insertion can be repeated without making
  // duplicates.
  EXPECT_EQ(db().query(QStringLiteral("SELECT * FROM tb_peo_parm")).recordCount(), 1);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Parametri, UnSecondoInserimentoFallitoNonLasciaNessunaRiga) {
  // The suite's table in an old shape, without one of the columns the default row names.
  db().execute(QStringLiteral("DROP TABLE tb_peo_parm_brondal"));
  db().execute(QStringLiteral("CREATE TABLE tb_peo_parm_brondal (fs_parm_id varchar(10) NOT NULL PRIMARY KEY)"));
  // The row for tb_peo_parm could be inserted on its own, but the one for tb_peo_parm_brondal
  // cannot. Both tables must be empty afterwards, since half a pair would count as a missing row
  // for the reader and the writer. The error reaches the caller as an exception here, whereas
  // Scrivi_Parametri_Orario turns it into a result code.
  EXPECT_THROW(attendance::Inserisci_Parametri_Presenze_Default(ambiente()), platform::Errore);
  EXPECT_EQ(db().query(QStringLiteral("SELECT * FROM tb_peo_parm")).recordCount(), 0);
  EXPECT_EQ(db().query(QStringLiteral("SELECT * FROM tb_peo_parm_brondal")).recordCount(), 0);
}

TEST_F(Parametri, OgniCampoFaIlGiroCompleto) {
  attendance::Inserisci_Parametri_Presenze_Default(ambiente());
  const Campi_Parametri scritti = tuttiICampi();
  EXPECT_EQ(attendance::Scrivi_Parametri_Orario(ambiente(), scritti), Esito_Scrittura::Scritto);
  Campi_Parametri letti;
  EXPECT_EQ(attendance::Leggi_Parametri_Orario(ambiente(), letti), 0);
  // The text changes on the way: "7" is written, stored as 00:07 on 1 January 1900 and read back
  // with two digits as "07". This is why it is not compared with scritti like the other fields.
  EXPECT_EQ(letti.mm_Comporto, QStringLiteral("07"));
  EXPECT_EQ(letti.Cod, scritti.Cod);
  EXPECT_EQ(letti.Ore_Rc, scritti.Ore_Rc);
  EXPECT_EQ(letti.DT, scritti.DT);
  EXPECT_EQ(letti.Note, scritti.Note);
  EXPECT_EQ(letti.Tp_Ril, 3);
  EXPECT_TRUE(letti.Att_Lettore);
  EXPECT_TRUE(letti.Attiva_Comp_su_Or_Fless);
  EXPECT_EQ(valore(QStringLiteral("tb_peo_parm"), QStringLiteral("ft_parm_min_addp")).toDateTime(),
            QDateTime(QDate(1900, 1, 1), QTime(0, 7)));
  EXPECT_EQ(valore(QStringLiteral("tb_peo_parm_brondal"), QStringLiteral("fs_parm_tp_Ril")), QVariant(QStringLiteral("3")));

  // Unticked boxes and empty fields: "0" and empty text, never Null.
  Campi_Parametri vuoti;
  // Written over the filled record, so a field that was skipped instead of cleared would still
  // show its old content. Only the two dates are expected to keep theirs.
  EXPECT_EQ(attendance::Scrivi_Parametri_Orario(ambiente(), vuoti), Esito_Scrittura::Scritto);
  EXPECT_EQ(valore(QStringLiteral("tb_peo_parm_brondal"), QStringLiteral("fs_parm_att_lt")), QVariant(QStringLiteral("0")));
  EXPECT_EQ(valore(QStringLiteral("tb_peo_parm_brondal"), QStringLiteral("fs_parm_lib_1")), QVariant(QStringLiteral("0")));
  EXPECT_FALSE(valore(QStringLiteral("tb_peo_parm_brondal"), QStringLiteral("fs_parm_Nota_1")).isNull());
  EXPECT_FALSE(valore(QStringLiteral("tb_peo_parm"), QStringLiteral("fs_parm_cod_rcgg")).isNull());
  // An empty tolerance is stored as midnight, not as Null. Reading gives the empty text again,
  // because midnight counts as no time.
  EXPECT_EQ(valore(QStringLiteral("tb_peo_parm"), QStringLiteral("ft_parm_min_addp")).toDateTime(),
            QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
  // An empty date leaves the stored one.
  EXPECT_EQ(valore(QStringLiteral("tb_peo_parm"), QStringLiteral("fd_parm_ini_per")).toDateTime().date(), QDate(2024, 9, 1));
  EXPECT_EQ(valore(QStringLiteral("tb_peo_parm_brondal"), QStringLiteral("fs_parm_ult_dt")).toDateTime().date(),
            QDate(2025, 1, 15));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Parametri, LeFormeDelComportoMemorizzato) {
  attendance::Inserisci_Parametri_Presenze_Default(ambiente());
  struct Caso {
    const char* nome;
    QVariant memorizzato;
    const char* atteso;
  };
  // The values go straight into the column, past the writer, so that shapes it does not produce
  // are read as well. The day must not matter: 00:07 gives "07" on either date, while Null and
  // midnight both give an empty field.
  const Caso casi[] = {
      {"data zero alle 00:07", QDateTime(QDate(1899, 12, 30), QTime(0, 7)), "07"},
      {"1/1/1900 alle 00:07", QDateTime(QDate(1900, 1, 1), QTime(0, 7)), "07"},
      {"Null", QVariant(), ""},
      {"mezzanotte", QDateTime(QDate(1900, 1, 1), QTime(0, 0)), ""},
  };
  for (const Caso& c : casi) {
    imposta(QStringLiteral("tb_peo_parm"), QStringLiteral("ft_parm_min_addp"), c.memorizzato);
    // A new record for each case, so that a field the reader left untouched cannot pass with the
    // value of the case before.
    Campi_Parametri letti;
    attendance::Leggi_Parametri_Orario(ambiente(), letti);
    EXPECT_EQ(letti.mm_Comporto, QString::fromLatin1(c.atteso)) << c.nome;
  }
}

// A tolerance kept as a text by another program or by SQLite's own time values: read in each of its
// forms, and saved back with the same time.
TEST_F(Parametri, IlComportoMemorizzatoComeTestoSiLeggeESiRiscrive) {
  attendance::Inserisci_Parametri_Presenze_Default(ambiente());
  // ("00.07" is no text here: SQLite keeps it as the number 0.07.)
  for (const char* testo : {"00:07", "0:07", "00:07:00", "00.07.00", "00:07:00.000", "1899-12-30 00:07:00",
                            "2024-03-01T00:07"}) {
    // Names the stored text in each failure of this round, as the checks below are the same for
    // all the forms.
    SCOPED_TRACE(testo);
    imposta(QStringLiteral("tb_peo_parm"), QStringLiteral("ft_parm_min_addp"), QString::fromLatin1(testo));
    Campi_Parametri letti;
    attendance::Leggi_Parametri_Orario(ambiente(), letti);
    EXPECT_EQ(letti.mm_Comporto, QStringLiteral("07"));
    // ASSERT leaves the test at the first failed write; reading back after it would only show the
    // old text again.
    ASSERT_EQ(attendance::Scrivi_Parametri_Orario(ambiente(), letti), Esito_Scrittura::Scritto);
    // Only the time is compared, since the texts carry different dates or none at all.
    EXPECT_EQ(valore(QStringLiteral("tb_peo_parm"), QStringLiteral("ft_parm_min_addp")).toDateTime().time(),
              QTime(0, 7));
    Campi_Parametri riletti;
    attendance::Leggi_Parametri_Orario(ambiente(), riletti);
    EXPECT_EQ(riletti.mm_Comporto, QStringLiteral("07"));
  }
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Parametri, ModelloSchemaEModuloNotturno) {
  attendance::Inserisci_Parametri_Presenze_Default(ambiente());
  // The trailing blanks, as a fixed-width column returns them, must be gone after reading: "12"
  // followed by eight blanks becomes "12".
  imposta(QStringLiteral("tb_peo_parm_brondal"), QStringLiteral("fs_parm_lib_2"), QStringLiteral("12        "));
  imposta(QStringLiteral("tb_peo_parm_brondal"), QStringLiteral("fs_parm_tp_Ril"), QVariant());
  Campi_Parametri letti;
  // Set to 2 beforehand, so that the 0 expected below can come only from the reader's handling of
  // the Null and not from the record's initial value.
  letti.Tp_Ril = 2;
  EXPECT_EQ(attendance::Leggi_Parametri_Orario(ambiente(), letti), 0);
  EXPECT_EQ(letti.Cod[8], QStringLiteral("12"));
  // Nothing in this test sets the pattern: "*.*" is what a record has after the default insertion,
  // and the save below must put the same text in the column.
  EXPECT_EQ(letti.Cod[5], QStringLiteral("*.*"));
  EXPECT_EQ(letti.Tp_Ril, 0);
  EXPECT_EQ(attendance::Scrivi_Parametri_Orario(ambiente(), letti), Esito_Scrittura::Scritto);
  EXPECT_EQ(valore(QStringLiteral("tb_peo_parm_brondal"), QStringLiteral("fs_parm_est_file")), QVariant(QStringLiteral("*.*")));
  EXPECT_EQ(valore(QStringLiteral("tb_peo_parm_brondal"), QStringLiteral("fs_parm_tp_Ril")), QVariant(QStringLiteral("0")));
}

TEST_F(Parametri, ConUnaRigaMancanteNonSiScriveNulla) {
  attendance::Inserisci_Parametri_Presenze_Default(ambiente());
  db().execute(QStringLiteral("DELETE FROM tb_peo_parm_brondal"));
  Campi_Parametri letti;
  EXPECT_EQ(attendance::Leggi_Parametri_Orario(ambiente(), letti), 1);
  // The row of tb_peo_parm is still there and could be updated alone. It must not be: its
  // fd_parm_ini_per stays Null instead of taking a date from the record. The result code alone
  // reports the missing row, with no message.
  EXPECT_EQ(attendance::Scrivi_Parametri_Orario(ambiente(), tuttiICampi()), Esito_Scrittura::Riga_Mancante);
  EXPECT_TRUE(valore(QStringLiteral("tb_peo_parm"), QStringLiteral("fd_parm_ini_per")).isNull());
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Parametri, SeLaSecondaRigaFallisceEntrambeRestanoComErano) {
  attendance::Inserisci_Parametri_Presenze_Default(ambiente());
  // A referent column the writer names is missing from an old shape of the suite's table.
  db().execute(QStringLiteral("DROP TABLE tb_peo_parm_brondal"));
  db().execute(QStringLiteral("CREATE TABLE tb_peo_parm_brondal (fs_parm_id varchar(10) NOT NULL PRIMARY KEY, "
                              "fs_parm_cod_cre varchar(10))"));
  // The row has to exist, otherwise the writer would stop with Riga_Mancante and never reach the
  // failing column.
  db().execute(QStringLiteral("INSERT INTO tb_peo_parm_brondal VALUES ('0001', 'X')"));
  host().answerMessage(platform::mb::Ok, QStringLiteral("Scrivi_Parametri_Orario"));
  EXPECT_EQ(attendance::Scrivi_Parametri_Orario(ambiente(), tuttiICampi()), Esito_Scrittura::Errore);
  // Both columns are Null in the default row, so finding them Null again shows that the write to
  // the first table did not outlive the failure on the second.
  EXPECT_TRUE(valore(QStringLiteral("tb_peo_parm"), QStringLiteral("fd_parm_ini_per")).isNull());
  EXPECT_TRUE(valore(QStringLiteral("tb_peo_parm"), QStringLiteral("fs_parm_cod_rcgg")).isNull());

  // Inside a caller's transaction only the record's own writes are undone.
  {
    // The 'Z' is written before the failing call and committed after it. It survives only if the
    // writer goes back to the state at its own start and leaves the outer transaction open and
    // usable.
    platform::db::TransactionScope esterna(db());
    db().execute(QStringLiteral("UPDATE tb_peo_parm SET fs_parm_cod_sost = 'Z'"));
    host().answerMessage(platform::mb::Ok, QStringLiteral("Scrivi_Parametri_Orario"));
    EXPECT_EQ(attendance::Scrivi_Parametri_Orario(ambiente(), tuttiICampi()), Esito_Scrittura::Errore);
    esterna.commit();
  }
  EXPECT_EQ(valore(QStringLiteral("tb_peo_parm"), QStringLiteral("fs_parm_cod_sost")), QVariant(QStringLiteral("Z")));
  EXPECT_TRUE(valore(QStringLiteral("tb_peo_parm"), QStringLiteral("fd_parm_ini_per")).isNull());
}

TEST_F(Parametri, ProponiAtaDocentiFraZeroEDue) {
  // File, section and key must be those the function reads. With another path the rows that expect
  // 0 would pass without testing anything; only "1" and "2" would reveal it.
  const QString file = shell::File_Ini_Condiviso(ambiente());
  const QString sezione = QStringLiteral("PARAMETRI STAMPA FOGLI PRESENZA");
  EXPECT_EQ(attendance::Leggi_Proponi_Ata_Docenti(ambiente()), 0);
  // A value out of range falls back to 0 and is not brought to the nearest limit: "3" gives 0, not
  // 2. As "3" comes right after "2", a result kept from the previous reading would show as well.
  const std::pair<const char*, int> casi[] = {{"1", 1}, {"2", 2}, {"3", 0}, {"-1", 0}, {"x", 0}, {"0", 0}};
  for (const auto& [testo, atteso] : casi) {
    platform::ini::writeString(file, sezione, QStringLiteral("Proponi_Ata_Docenti"), QString::fromLatin1(testo));
    EXPECT_EQ(attendance::Leggi_Proponi_Ata_Docenti(ambiente()), atteso) << testo;
  }
}

}  // namespace
