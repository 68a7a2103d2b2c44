// The places of imported records: found by cadastral code or name, planned as partial places with
// a warning, written in the import's transaction, remembered once committed.

#include "exchange/luoghi.h"
#include "exchange/registro_segnalazioni.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/value.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using exchange::Esito_Luogo;
using exchange::Luoghi;
using exchange::Mappa_Luoghi;
using exchange::Registro_Segnalazioni;
using A = Esito_Luogo::Azione;

// Given to Luoghi as the title of its messages and compared with the message box shown when the
// warnings are not silent.
const QString Titolo_Luoghi = QStringLiteral("IMPORT/EXPORT ALUNNI DA VOVED");

// A place goes through three stages. Verifica_Comune and Verifica_Frazione look it up and, if it
// is missing, plan a new one in memory and log a warning; scrivi() inserts the planned places
// inside the caller's transaction; conferma() then records which code of the file led to which id.
// Those records live in comuni and frazioni, which belong to the fixture and outlast a single
// Luoghi, so a later run finds what an earlier one created.
class LuoghiImport : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    db().execute(QStringLiteral("DELETE FROM tb_usr_comuni"));
    db().execute(QStringLiteral("DELETE FROM tb_usr_fraz"));
    db().execute(QStringLiteral("INSERT INTO tb_usr_comuni (fs_comuni_id, fs_comuni_desc, fs_comuni_codcat) VALUES "
                                "('0005', 'PERUGIA', 'G478')"));
    db().execute(QStringLiteral("INSERT INTO tb_usr_comuni (fs_comuni_id, fs_comuni_desc) VALUES ('0041', 'CORCIANO')"));
    db().execute(QStringLiteral("INSERT INTO tb_usr_fraz (fs_fraz_id, fs_fraz_desc) VALUES ('0001', 'SAN SISTO')"));
    // Both counters equal the highest id of their table, so the next ids are known: 0042 for a
    // comune and 0002 for a frazione.
    contatore("tb_usr_comuni", "41");
    contatore("tb_usr_fraz", "1");
  }
  platform::db::Connessione& db() { return ambiente().connessione(); }
  // Only updates: if the counter's row has been deleted, this call does not bring it back.
  void contatore(const char* nome, const char* valore) {
    db().execute(QStringLiteral("UPDATE tb_usr_seq SET fs_seq_next = ? WHERE fs_seq_id = ?"),
                 {QString::fromLatin1(valore), QString::fromLatin1(nome)});
  }
  // Gives the first column as text, so numbers and names are compared alike. The marker for no row
  // cannot be mistaken for an empty value.
  QString valore(const QString& sql) {
    platform::db::Recordset rs = db().query(sql);
    return rs.eof() ? QStringLiteral("<nessuna>") : platform::text::valueToText(rs.value(0));
  }
  // Writes what was planned and commits, as the import's write pass does.
  void scriviEConferma(Luoghi& l) {
    {
      // The inner block ends the transaction before conferma() runs. If scrivi() throws, neither
      // the commit nor conferma() is reached, so the maps do not remember places that were not
      // stored.
      platform::db::TransactionScope t(db());
      l.scrivi(db());
      t.commit();
    }
    l.conferma();
  }

  Registro_Segnalazioni registro;
  Mappa_Luoghi comuni;
  Mappa_Luoghi frazioni;
};

TEST_F(LuoghiImport, ComuneTrovatoOCreatoParziale) {
  // With true the warnings go to the register without a message box; the next test passes false
  // and has to answer one.
  Luoghi l(ambiente(), registro, Titolo_Luoghi, true, comuni, frazioni);
  // By cadastral code: this database's own id, whatever the file's.
  Esito_Luogo e = l.Verifica_Comune(QStringLiteral("G478"), QStringLiteral("ROSSI MARIO"), QStringLiteral("PERUGIA"));
  // The action tells the caller what to do with the field: Metti puts in the returned id, Tiene
  // leaves the record as it is, Svuota comes back when the place could not be created.
  EXPECT_EQ(e.azione, A::Metti);
  EXPECT_EQ(e.id, QStringLiteral("0005"));
  // By name, also for a municipality created partially elsewhere (no cadastral code).
  e = l.Verifica_Comune(QStringLiteral("C990"), QStringLiteral("ROSSI MARIO"), QStringLiteral("CORCIANO"));
  // C990 is not in the table, so the name decides. CORCIANO has no cadastral code and could not be
  // found otherwise.
  EXPECT_EQ(e.id, QStringLiteral("0041"));
  e = l.Verifica_Comune(QString(), QStringLiteral("ROSSI MARIO"), QStringLiteral("CORCIANO"));
  EXPECT_EQ(e.id, QStringLiteral("0041"));
  // A place that is found, by code or by name, leaves no warning.
  EXPECT_EQ(registro.okErrori(), 0);
  // Neither: "0042", planned; the same code again gets it again, with a second warning.
  e = l.Verifica_Comune(QStringLiteral("X"), QStringLiteral("ROSSI MARIO"), QStringLiteral("NUOVO COMUNE"));
  // The counter and the highest id are both 41, so the first new id is 42. Code X then gets the
  // same one for another person, and Y gets 43 because the planned 42 already counts, although it
  // is not in the table yet.
  EXPECT_EQ(e.id, QStringLiteral("0042"));
  e = l.Verifica_Comune(QStringLiteral("X"), QStringLiteral("BIANCHI ANNA"), QStringLiteral("NUOVO COMUNE"));
  EXPECT_EQ(e.id, QStringLiteral("0042"));
  e = l.Verifica_Comune(QStringLiteral("Y"), QStringLiteral("BIANCHI ANNA"), QStringLiteral("ALTRO"));
  EXPECT_EQ(e.id, QStringLiteral("0043"));
  // Three warnings for two planned places: one for each person whose record used the code, so the
  // user can check both.
  EXPECT_EQ(registro.righe(),
            (QStringList{QStringLiteral("- Attenzione!!, il codice <X> associato come <Comune> alla Anagrafica di <ROSSI "
                                        "MARIO> Non Esiste ed è stato caricato parzialmente su codice <0042> . "
                                        "Verificarlo in <File, Archivi Comuni, Comuni>"),
                         QStringLiteral("- Attenzione!!, il codice <X> associato come <Comune> alla Anagrafica di "
                                        "<BIANCHI ANNA> Non Esiste ed è stato caricato parzialmente su codice <0042> . "
                                        "Verificarlo in <File, Archivi Comuni, Comuni>"),
                         QStringLiteral("- Attenzione!!, il codice <Y> associato come <Comune> alla Anagrafica di "
                                        "<BIANCHI ANNA> Non Esiste ed è stato caricato parzialmente su codice <0043> . "
                                        "Verificarlo in <File, Archivi Comuni, Comuni>")}));
  // Nothing written while deciding.
  EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM tb_usr_comuni")), QStringLiteral("2"));
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_seq_next FROM tb_usr_seq WHERE fs_seq_id = 'tb_usr_comuni'")),
            QStringLiteral("41"));
  scriviEConferma(l);
  // The code X from the file is not stored as a cadastral code, which stays null. COALESCE is
  // needed because joining a null with || would make the whole text null.
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_flag || '-' || fs_comuni_desc || '-' || COALESCE(fs_comuni_codcat, 'null') "
                                  "FROM tb_usr_comuni WHERE fs_comuni_id = '0042'")),
            QStringLiteral("1-NUOVO COMUNE-null"));
  // The counter holds the last number given out, 43, not the next free one.
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_seq_next FROM tb_usr_seq WHERE fs_seq_id = 'tb_usr_comuni'")),
            QStringLiteral("43"));
  EXPECT_EQ(comuni.value(QStringLiteral("X")), QStringLiteral("0042"));

  // A later run of the same window: the created municipality by its code, warned, nothing new.
  Registro_Segnalazioni secondo;
  // Same maps, new register: X is answered from comuni, so no second place is planned, but the
  // warning is given again.
  Luoghi dopo(ambiente(), secondo, Titolo_Luoghi, true, comuni, frazioni);
  EXPECT_EQ(dopo.Verifica_Comune(QStringLiteral("X"), QStringLiteral("VERDI PIO"), QStringLiteral("NUOVO COMUNE")).id,
            QStringLiteral("0042"));
  EXPECT_EQ(secondo.okErrori(), 1);
  EXPECT_TRUE(dopo.pianificati().isEmpty());
}

TEST_F(LuoghiImport, AvvisiMostratiSenzaOpzioneSilenziosa) {
  Luoghi l(ambiente(), registro, Titolo_Luoghi, false, comuni, frazioni);
  // Only a part of the warning is given; it is enough to match the message. The place is planned
  // from its code alone, since the name is empty.
  host().answerMessage(mb::Ok, QStringLiteral("caricato parzialmente su codice <0042>"));
  l.Verifica_Comune(QStringLiteral("X"), QStringLiteral("ROSSI MARIO"), QString());
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages().at(0).style, mb::Information);
  EXPECT_EQ(host().messages().at(0).title, Titolo_Luoghi);
  // Showing the warning does not replace the register: the line is logged as well.
  EXPECT_EQ(registro.okErrori(), 1);
  // Empty code and name: nothing to look for.
  EXPECT_EQ(l.Verifica_Comune(QString(), QStringLiteral("ROSSI MARIO"), QString()).azione, A::Tiene);
}

TEST_F(LuoghiImport, ContatoreMancanteOCodiciEsauriti) {
  db().execute(QStringLiteral("DELETE FROM tb_usr_seq WHERE fs_seq_id = 'tb_usr_comuni'"));
  Luoghi l(ambiente(), registro, Titolo_Luoghi, true, comuni, frazioni);
  Esito_Luogo e = l.Verifica_Comune(QStringLiteral("X"), QStringLiteral("ROSSI MARIO"), QStringLiteral("NUOVO"));
  // Without its counter row no comune is created, even though the table itself still shows 0041 as
  // the highest id. The field is to be emptied and nothing is left for scrivi().
  EXPECT_EQ(e.azione, A::Svuota);
  EXPECT_EQ(registro.righe().value(0),
            QStringLiteral("- Manca il contatore <tb_usr_comuni> in tb_usr_seq: il luogo <X> non è stato creato."));
  EXPECT_TRUE(l.pianificati().isEmpty());

  // Ids have four digits, so after 9999 there is no next one. The result is again Svuota, with a
  // different text as the second line of the register.
  contatore("tb_usr_fraz", "9999");
  e = l.Verifica_Frazione(QStringLiteral("0077"), QStringLiteral("ROSSI MARIO"), QStringLiteral("NUOVA"));
  EXPECT_EQ(e.azione, A::Svuota);
  EXPECT_EQ(registro.righe().value(1),
            QStringLiteral("- Attenzione!!, il codice <0077> associato come <Frazione> alla Anagrafica di <ROSSI MARIO> "
                           "Non Esiste e non è stato possibile caricarlo: i codici dei Frazioni sono esauriti. "
                           "Verificarlo in <File, Archivi Comuni, Frazioni>"));
}

TEST_F(LuoghiImport, FrazioniPerCodiceENome) {
  Luoghi l(ambiente(), registro, Titolo_Luoghi, true, comuni, frazioni);
  // The same id and name: the record keeps its id.
  EXPECT_EQ(l.Verifica_Frazione(QStringLiteral("0001"), QStringLiteral("P"), QStringLiteral("SAN SISTO")).azione, A::Tiene);
  // The id names another hamlet here: the name decides.
  Esito_Luogo e = l.Verifica_Frazione(QStringLiteral("0009"), QStringLiteral("P"), QStringLiteral("SAN SISTO"));
  // 0009 does not exist in this database, but the name does, so its own id 0001 is returned
  // without a warning.
  EXPECT_EQ(e.id, QStringLiteral("0001"));
  e = l.Verifica_Frazione(QStringLiteral("0001"), QStringLiteral("ROSSI MARIO"), QStringLiteral("PONTE D'ODDI"));
  // The id 0001 exists here as SAN SISTO, so id and name disagree and a new hamlet is planned: the
  // counter is 1, hence 0002.
  EXPECT_EQ(e.id, QStringLiteral("0002"));
  EXPECT_EQ(registro.righe().value(0),
            QStringLiteral("- Attenzione!!, il codice <0001> associato come <Frazione> alla Anagrafica di <ROSSI MARIO> "
                           "Non Esiste ed è stato caricato parzialmente con il codice <0002> . Verificarlo in <File, "
                           "Archivi Comuni, Frazioni>"));
  // The same code again: the planned hamlet, without a warning.
  EXPECT_EQ(l.Verifica_Frazione(QStringLiteral("0001"), QStringLiteral("X"), QStringLiteral("PONTE D'ODDI")).id,
            QStringLiteral("0002"));
  // Unlike a comune, a planned frazione asked for again adds no second line.
  EXPECT_EQ(registro.okErrori(), 1);
  scriviEConferma(l);
  // The apostrophe in the name must reach the table unchanged.
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_fraz_desc FROM tb_usr_fraz WHERE fs_fraz_id = '0002'")),
            QStringLiteral("PONTE D'ODDI"));
  // The key is the code as the file gave it. Here 0001 leads to 0002 although 0001 is also a
  // hamlet of this database, so the map must not be read as a list of local ids.
  EXPECT_EQ(frazioni.value(QStringLiteral("0001")), QStringLiteral("0002"));
}

TEST_F(LuoghiImport, LaScritturaControllaCheNullaSiaCambiato) {
  Luoghi l(ambiente(), registro, Titolo_Luoghi, true, comuni, frazioni);
  l.Verifica_Comune(QStringLiteral("X"), QStringLiteral("ROSSI MARIO"), QStringLiteral("NUOVO"));
  // Meanwhile VOVED gives 0042 itself and raises its counter beyond the run's.
  db().execute(QStringLiteral("INSERT INTO tb_usr_comuni (fs_comuni_id, fs_comuni_desc) VALUES ('0042', 'ALTRO')"));
  {
    platform::db::TransactionScope t(db());
    // The id was chosen before the transaction, so scrivi() has to find out that 0042 has been
    // taken since. It throws, and the scope is left without a commit.
    EXPECT_THROW(l.scrivi(db()), platform::Errore);
  }
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_comuni_desc FROM tb_usr_comuni WHERE fs_comuni_id = '0042'")),
            QStringLiteral("ALTRO"));
  // With the conflicting row gone the same Luoghi writes again: the failed attempt has not lost
  // its plan.
  db().execute(QStringLiteral("DELETE FROM tb_usr_comuni WHERE fs_comuni_id = '0042'"));
  contatore("tb_usr_comuni", "60");
  scriviEConferma(l);
  // The plan ends at 42 while the counter already stands at 60; lowering it would hand out numbers
  // that were already used.
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_seq_next FROM tb_usr_seq WHERE fs_seq_id = 'tb_usr_comuni'")),
            QStringLiteral("60"))
      << "a counter never goes down";
}

}  // namespace
