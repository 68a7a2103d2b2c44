// The rows an import builds from the lines of the own file set.

#include "exchange/luoghi.h"
#include "exchange/registro_segnalazioni.h"
#include "exchange/students/lettori.h"
#include "exchange/students/lettura_set.h"
#include "exchange/students/testata.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/text/value.h"
#include "support/ambiente_prova.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

using namespace exchange::students;
using exchange::Luoghi;
using exchange::Mappa_Luoghi;
using exchange::Registro_Segnalazioni;

// Gives the tests the good set already read, plus one log and two maps of places. The tests build
// rows from single lines of the set without running a whole import.
class LettoriImport : public support::TestConAmbiente {
 protected:
  // A failed assertion here keeps the test body from running, so the tests can index the lists of
  // the set without checking them again. The id of the municipality is looked up by its cadastral
  // code, which spares the tests from fixing an id of the demo data.
  void SetUp() override {
    set = Leggi_Set_Scambio(Esamina_Cartella(QStringLiteral(BRONDAL_TEST_DATA "/scambio_alunni/buono")));
    ASSERT_TRUE(set.rifiuto.isEmpty());
    platform::db::Recordset rs =
        ambiente().connessione().query(QStringLiteral("SELECT fs_comuni_id FROM tb_usr_comuni WHERE fs_comuni_codcat = 'G478'"));
    ASSERT_FALSE(rs.eof());
    perugia = platform::text::valueToText(rs.value(0));
  }
  // The object works on the fixture's log, which is why a test can read in registro the warnings
  // raised while a row was being built.
  Luoghi luoghi() { return Luoghi(ambiente(), registro, QStringLiteral("T"), true, comuni, frazioni); }

  Set_Letto set;
  QString perugia;
  Registro_Segnalazioni registro;
  Mappa_Luoghi comuni;
  Mappa_Luoghi frazioni;
};

// Building a row for a student not yet in the database: the id and school come from the caller,
// the personal data from the line, and the places through the lookup in Luoghi.
TEST_F(LettoriImport, StudenteNuovo) {
  Luoghi l = luoghi();
  QString nome;
  // The null pointer stands for "no existing row" and selects the insertion case; the overwriting
  // test passes a row instead.
  const Colonne_Riga c = Colonne_Alunno(set.alunni.at(1), nullptr, QStringLiteral("00000042"), QStringLiteral("0002"), l, nome);
  EXPECT_EQ(nome, QStringLiteral("FERRANTE GIUSEPPE"));
  EXPECT_EQ(c.valore(QStringLiteral("fs_alu_id")), QStringLiteral("00000042")) << "never the file's id";
  EXPECT_EQ(c.valore(QStringLiteral("fs_alu_sc_id")), QStringLiteral("0002"));
  EXPECT_EQ(c.valore(QStringLiteral("fs_alu_cf")), QStringLiteral("FRNGPP13D10G478T"));
  EXPECT_EQ(c.valore(QStringLiteral("fd_alu_dtn")).toDate(), QDate(2013, 4, 10));
  EXPECT_EQ(c.valore(QStringLiteral("fs_alu_no_comp")), QStringLiteral("0"));
  EXPECT_EQ(c.valore(QStringLiteral("fs_alu_cn_id")), perugia) << "found by its cadastral code";
  // The residence is missing here by code and by name: planned as a partial municipality.
  ASSERT_EQ(l.pianificati().size(), 1);
  // A planned municipality already has its id before it is written, so the student's row can refer
  // to it. Whoever stores the student must also store the planned places.
  EXPECT_EQ(c.valore(QStringLiteral("fs_alu_com_id")), l.pianificati().at(0).id);
  EXPECT_EQ(l.pianificati().at(0).nome, QStringLiteral("CITTÀ NUOVA"));
  EXPECT_EQ(registro.okErrori(), 1);
  EXPECT_TRUE(registro.righe().at(0).contains(QStringLiteral("<Z999> associato come <Comune> alla Anagrafica di <FERRANTE GIUSEPPE>")));
  EXPECT_FALSE(c.contiene(QStringLiteral("fs_alu_email"))) << "empty and read only when present";
  EXPECT_EQ(c.valore(QStringLiteral("fs_alu_tel")), QStringLiteral("075 5000000"));
}

// Overwriting depends on which columns are present in the result: a column present with an empty
// value clears the stored one, while an absent column leaves it as it was.
TEST_F(LettoriImport, SovrascritturaDiUnoStudente) {
  Luoghi l = luoghi();
  Riga_Letta riga = set.alunni.at(0);
  QStringList campi = riga.tuttiCampi(), scritti = riga.tuttiScritti();
  // A line gives its fields in two forms, trimmed and as written. Both are emptied, so the result
  // does not depend on which form a column is taken from.
  for (QStringList* lista : {&campi, &scritti}) {
    (*lista)[15] = QString();  // no postal code: always written, so cleared
    (*lista)[20] = QString();  // no telephone: read only when present, so kept
    (*lista)[6] = QString();   // no birth municipality: the row's own goes through the check
  }
  riga.campi = campi;
  riga.scritti = scritti;
  // Stands in for the row read from the database, with just the columns this test needs. The
  // telephone "111" must survive, which shows as its column being absent from the result.
  const QHash<QString, QVariant> esistente{{QStringLiteral("fs_alu_id"), QStringLiteral("00000007")},
                                           {QStringLiteral("fs_alu_cn_id"), QStringLiteral("0900")},
                                           {QStringLiteral("fs_alu_tel"), QStringLiteral("111")},
                                           {QStringLiteral("fs_alu_cogn"), QStringLiteral("VECCHIO")}};
  QString nome;
  const Colonne_Riga c = Colonne_Alunno(riga, &esistente, QStringLiteral("00000007"), QStringLiteral("0001"), l, nome);
  // The key selects the row to update, so it is not among the columns to change.
  EXPECT_FALSE(c.contiene(QStringLiteral("fs_alu_id")));
  EXPECT_EQ(c.valore(QStringLiteral("fs_alu_sc_id")), QStringLiteral("0001")) << "the student moves to the import school";
  EXPECT_EQ(c.valore(QStringLiteral("fs_alu_cap")), QString());
  // The empty value alone would not tell whether the column is part of the update, so its presence
  // is checked too.
  EXPECT_TRUE(c.contiene(QStringLiteral("fs_alu_cap")));
  EXPECT_FALSE(c.contiene(QStringLiteral("fs_alu_tel")));
  EXPECT_EQ(nome, QStringLiteral("BIANCHI LAURA"));
  // The row's own birth place, with the file's empty code and name: found by neither, so planned.
  EXPECT_FALSE(c.valore(QStringLiteral("fs_alu_cn_id")).toString().isEmpty());
}

// A tutor's row and the link to the student are built separately: the line gives the tutor's data,
// and its field 22 packs the details of the link into one short text.
TEST_F(LettoriImport, TutoreNuovoESuoLegame) {
  Luoghi l = luoghi();
  QString nome;
  const Colonne_Riga t = Colonne_Tutore(set.tutori.at(4), QStringLiteral("00000301"), l, nome);
  EXPECT_EQ(nome, QStringLiteral("D'ANGELO LUCIA"));
  EXPECT_EQ(t.valore(QStringLiteral("fs_tut_cod_id")), QStringLiteral("00000301"));
  EXPECT_EQ(t.valore(QStringLiteral("fs_tut_cogn")), QStringLiteral("D'ANGELO"));
  EXPECT_EQ(t.valore(QStringLiteral("fd_tut_dtn")).toDate(), QDate(1950, 5, 10));
  EXPECT_EQ(t.valore(QStringLiteral("fs_tut_cn_id")), perugia);
  EXPECT_EQ(t.valore(QStringLiteral("fs_tut_viv")), QStringLiteral("0"));
  EXPECT_EQ(set.tutori.at(4).campo(22), QStringLiteral("9000"));

  struct Caso {
    QString dati;
    QVariant parentela;
    QString pp, dom, com;
  };
  // The text is read one character per column. "9000" gives kinship 9 and three flags at 0; "01"
  // gives kinship 0 and the first flag at 1, with the other two empty; in "21109" the fifth
  // character is ignored.
  const Caso casi[] = {
      {QStringLiteral("9000"), 9, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")},
      {QStringLiteral("0110"), 0, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0")},
      {QStringLiteral("01"), 0, QStringLiteral("1"), QString(), QString()},
      {QStringLiteral("21109"), 2, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0")},
      {QString(), QVariant(), QString(), QString(), QString()},
  };
  for (const Caso& c : casi) {
    const Colonne_Riga f = Colonne_Legame(QStringLiteral("00000042"), QStringLiteral("00000301"), c.dati);
    EXPECT_EQ(f.valore(QStringLiteral("fs_fam_alu_id")), QStringLiteral("00000042"));
    EXPECT_EQ(f.valore(QStringLiteral("fs_fam_tut_id")), QStringLiteral("00000301"));
    // The empty text must give a null kinship and not 0, because 0 is a value of its own, as the
    // "0110" case shows.
    EXPECT_EQ(f.valore(QStringLiteral("fi_fam_gr_par")), c.parentela) << c.dati.toStdString();
    EXPECT_EQ(f.valore(QStringLiteral("fs_fam_flg_pp")), c.pp) << c.dati.toStdString();
    EXPECT_EQ(f.valore(QStringLiteral("fs_fam_flg_dom")), c.dom) << c.dati.toStdString();
    EXPECT_EQ(f.valore(QStringLiteral("fs_fam_com")), c.com) << c.dati.toStdString();
  }
}

}  // namespace

namespace {

// Takes the built columns to the database: insert, change one column, then the two failures that
// must raise an error instead of passing silently.
TEST_F(LettoriImport, ScritturaDelleRighe) {
  Luoghi l = luoghi();
  QString nome;
  platform::db::Connessione& db = ambiente().connessione();
  const Colonne_Riga nuovo =
      Colonne_Alunno(set.alunni.at(2), nullptr, QStringLiteral("00000999"), QStringLiteral("0001"), l, nome);
  Inserisci_Riga(db, QStringLiteral("tb_alu_alunni"), nuovo);
  platform::db::Recordset rs = db.query(QStringLiteral("SELECT fs_alu_cogn, fs_alu_sc_id, fs_alu_no_comp FROM "
                                                       "tb_alu_alunni WHERE fs_alu_id = '00000999'"));
  ASSERT_FALSE(rs.eof());
  EXPECT_EQ(platform::text::valueToText(rs.value(0)), QStringLiteral("VERDI"));
  EXPECT_EQ(platform::text::valueToText(rs.value(2)), QStringLiteral("0"));
  // The recordset is closed before the same table is written again.
  rs.close();
  // Holds a single column, so the update touches the surname and nothing else.
  Colonne_Riga modifica;
  modifica.metti(QStringLiteral("fs_alu_cogn"), QStringLiteral("VERDI BIS"));
  Aggiorna_Riga(db, QStringLiteral("tb_alu_alunni"), modifica, QStringLiteral("fs_alu_id"), QStringLiteral("00000999"));
  EXPECT_EQ(platform::text::valueToText(
                db.query(QStringLiteral("SELECT fs_alu_cogn FROM tb_alu_alunni WHERE fs_alu_id = '00000999'")).value(0)),
            QStringLiteral("VERDI BIS"));
  // No row has the id 00000998, and an update that finds no row is an error. Without it a change
  // could be lost with nobody noticing.
  EXPECT_THROW(Aggiorna_Riga(db, QStringLiteral("tb_alu_alunni"), modifica, QStringLiteral("fs_alu_id"),
                             QStringLiteral("00000998")),
               platform::Errore);
  // The insert does not replace an existing row: the same columns written a second time hit the
  // key and throw.
  EXPECT_THROW(Inserisci_Riga(db, QStringLiteral("tb_alu_alunni"), nuovo), platform::Errore) << "the key is taken";
}

}  // namespace
