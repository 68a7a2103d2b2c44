// The import of a staff set: the round trip into a database without staff, the questions and
// warnings against the same database, the ids and counters, the records created, the refusals of
// bad files and the rollback of a write that no longer holds.

#include "exchange/staff/esportazione.h"
#include "exchange/staff/import_personale.h"
#include "exchange/staff/lettura.h"
#include "platform/forms/host.h"
#include "prova_personale.h"
#include "support/mutazioni.h"

#include <QDate>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using namespace exchange::staff;
using namespace prova_personale;

// The exported set in dir is the starting point of every test here, which then changes the files,
// the database or both before importing. The map and the decisions are members so that a test can
// look at them after importa(), and so that a second importa() in the same test starts from the
// map the first one left.
class ImportPersonale : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    mettiPersonale(db());
    // The staff must be stored before the export, or there would be nothing to write; 2 is the
    // number of employees exported. A failure here is fatal, and the test body is then not run.
    ASSERT_EQ(Esporta_Personale(ambiente(), "IMPORT", dir.path(), sel), 2);
  }
  platform::db::Connessione& db() { return ambiente().connessione(); }
  QString file(int f) const { return QDir(dir.path()).filePath(Nome_File_Personale(f)); }
  // Empties only the three staff tables. The counters, municipalities, schools and absence types
  // stay, so new ids still go on from the stored counter.
  void svuotaPersonale() {
    for (const char* t : {"tb_cnl_dip", "tb_per_scol", "tb_per_assdip"})
      db().execute(QStringLiteral("DELETE FROM ") + t);
  }
  // Check, decide and write; the text of the refusal or of the rollback, empty on success.
  QString importa() {
    // A refused set returns before anything is decided: no question is asked, nothing is written,
    // and deciso keeps what it held from an earlier call.
    const Set_Personale set = Leggi_Set_Personale(dir.path());
    if (!set.rifiuto.isEmpty()) return set.rifiuto;
    // All the questions are asked in this step, and the writing comes after the last answer. The
    // writing also adds to deciso, which is why the tests read the counts and the log from it only
    // after importa() has returned.
    deciso = Decidi_Import_Personale(ambiente(), "IMPORT", set, sel, mappa);
    return Scrivi_Import_Personale(ambiente(), deciso, mappa).value_or(QString());
  }
  QString uno(const QString& sql) {
    const QStringList r = righeTabella(db(), sql);
    // The marker tells a query without rows from a row whose column is empty.
    return r.isEmpty() ? QStringLiteral("<nessuna>") : r.first();
  }
  QTemporaryDir dir;
  Selezione_Personale sel;
  // From a municipality code found in the file to the id that stands for it in this database. It
  // outlives a single import, as it does in the window.
  Mappa_Comuni_Personale mappa;
  Import_Deciso deciso;
};

TEST_F(ImportPersonale, AndataERitornoInUnDatabaseSenzaPersonale) {
  // An employee without IBAN comes back with the three parts empty.
  db().execute(
      "UPDATE tb_cnl_dip SET fs_dip_ib_copa = '', fs_dip_ib_c1 = '', fs_dip_ib_c2 = '' WHERE fs_dip_ib_copa "
      "IS NULL");
  // The tables are read before they are emptied, in a fixed order, so that the rows that come back
  // can be compared one by one.
  const QStringList dip = righeTabella(db(), "SELECT * FROM tb_cnl_dip ORDER BY fs_dip_id");
  const QStringList ser =
      righeTabella(db(), "SELECT * FROM tb_per_scol ORDER BY fs_scol_dip_id, fs_scol_prog");
  const QStringList ass =
      righeTabella(db(), "SELECT * FROM tb_per_assdip ORDER BY fs_assdip_dip_id, fd_assdip_dt_ini");
  svuotaPersonale();
  ASSERT_EQ(importa(), QString());
  EXPECT_EQ(deciso.nuovi, 2);
  // The counter held 412: the new ids count on from it.
  const auto rinumera = [](QStringList righe) {
    // The two replacements cannot chain: 000411 becomes 000413, which the second one does not
    // touch, and 000412 becomes 000414.
    for (QString& r : righe) r.replace("000411", "000413").replace("000412", "000414");
    return righe;
  };
  EXPECT_EQ(righeTabella(db(), "SELECT * FROM tb_cnl_dip ORDER BY fs_dip_id"), rinumera(dip));
  // The columns are spelled out with their expected values. The second service has no end date and
  // must come back with a null, not with an empty or invented date.
  EXPECT_EQ(righeTabella(
                db(),
                "SELECT fs_scol_dip_id, fs_scol_prog, fd_scol_ini, fd_scol_end, fn_scol_ore_cont, "
                "fs_scol_anno1, fs_scol_anno2, fs_scol_note, fn_scol_stip_l, fs_scol_settc, fi_scol_scatti "
                "FROM tb_per_scol ORDER BY fs_scol_dip_id, fs_scol_prog"),
            (QStringList{"000413|000001|01/09/2010|30/06/2011|18,5|2010|2011|ORE / RIDOTTE|0|0|0",
                         "000413|000002|01/09/2011|<null>|18,5|2010||NOTA, CON VIRGOLA|24000,25|0|0"}));
  Q_UNUSED(ser);
  QStringList attese = rinumera(ass);
  EXPECT_EQ(righeTabella(db(), "SELECT * FROM tb_per_assdip ORDER BY fs_assdip_dip_id, fd_assdip_dt_ini"),
            attese);
  // Despite its name the column holds the last id given: from 412 the two employees get 000413 and
  // 000414, and it ends at 414, stored without leading zeros.
  EXPECT_EQ(uno("SELECT fs_seq_next FROM tb_cnl_seq WHERE fs_seq_id = 'tb_cnl_dip'"), QStringLiteral("414"));
  // Employees unknown to the database with codes that all exist raise no question and no warning,
  // so the log stays empty as well.
  EXPECT_TRUE(deciso.registro.righe().isEmpty());
  EXPECT_TRUE(host().messages().empty());
}

// Importing over the rows the set came from: each record is already there, and the three kinds of
// question treat their answers differently. For the employee Yes overwrites, for a service Yes
// adds it again, and for an absence the answer only decides whether to go on.
TEST_F(ImportPersonale, NelloStessoDatabaseOgniDipendenteChiede) {
  const QStringList prima = fotografia(db());
  // Two changes with opposite outcomes: the address is filled in the file and must be overwritten,
  // while the e-mail is empty there and must survive the overwrite.
  db().execute(
      "UPDATE tb_cnl_dip SET fs_dip_res_via = 'ALTRA VIA', fs_cnl_email_coll = 'tenuta@x.it' WHERE fs_dip_id "
      "= '000411'");
  const QString sovr = QStringLiteral(
      "Il Dipendente <BIANCHI ANNA> è già presente nella anagrafica.\n\rVuoi Sovrascrivere la ANAGRAFICA ?");
  host().answerMessage(mb::Yes, sovr);
  host().answerMessage(mb::Yes,
                       "Il servizio di <BIANCHI ANNA> dal <2010-09-01> al <2011-06-30> sulla sede "
                       "<PGIC81200X> è già presente");
  // No leaves this service out and puts nothing in the log, unlike the Yes just before it.
  host().answerMessage(mb::No, "Il servizio di <BIANCHI ANNA> dal <2011-09-01> al <>");
  host().answerMessage(mb::Yes,
                       "La assenza di <BIANCHI ANNA> dal <2004-03-05> al <2004-03-07> è già presente");
  host().answerMessage(mb::No, "La assenza di <BIANCHI ANNA> dal <2005-01-10> al <2005-01-10>");
  ASSERT_EQ(importa(), QString());
  EXPECT_EQ(deciso.nuovi, 0);
  // The answered employee holds the file's record again; the empty field 8 kept the stored value.
  EXPECT_EQ(uno("SELECT fs_dip_res_via, fs_cnl_email_coll FROM tb_cnl_dip WHERE fs_dip_id = '000411'"),
            QStringLiteral("VIA ROMA 1|tenuta@x.it"));
  // Two services were stored and one was confirmed, so 2 + 1 = 3. The confirmed one is a new row
  // with the next progressive number, 000003, and does not replace the row it matches.
  EXPECT_EQ(uno("SELECT COUNT(*) FROM tb_per_scol WHERE fs_scol_dip_id = '000411'"), QStringLiteral("3"));
  EXPECT_EQ(
      uno("SELECT fs_scol_prog FROM tb_per_scol WHERE fs_scol_dip_id = '000411' ORDER BY fs_scol_prog DESC"),
      QStringLiteral("000003"));
  // The answer is written after the question only for the overwrite and for the service. An
  // absence is logged without it, because it is left out either way.
  EXPECT_EQ(
      deciso.registro.righe(),
      (QStringList{
          "- " + sovr + " Si",
          "- Il servizio di <BIANCHI ANNA> dal <2010-09-01> al <2011-06-30> sulla sede <PGIC81200X> è già "
          "presente nella scheda dei servizi.\n\rConfermi L'importazione ? Si",
          "- La assenza di <BIANCHI ANNA> dal <2004-03-05> al <2004-03-07> è già presente nella lista "
          "delle assenze e pertanto verrà scartata.\n\rProsegui Nella Ricerca delle altre assenze ?",
          "- La assenza di <BIANCHI ANNA> dal <2005-01-10> al <2005-01-10> è già presente nella lista "
          "delle assenze e pertanto verrà scartata.\n\rProsegui Nella Ricerca delle altre assenze ?"}));
  // No at the absence question ended the deciding: VERDI was never asked about.
  EXPECT_EQ(host().messages().size(), 5u);
  Q_UNUSED(prima);
}

// A tax code twice in the file, into a database without staff: the second line is the employee the
// first created, and each of his services and absences is one already taken by the first (a service
// without an end as well), asked about and left out; the writing stores them once.
TEST_F(ImportPersonale, UnCodiceFiscaleDueVolteTrovaQuelloCheHaGiaPreso) {
  svuotaPersonale();
  QByteArray ana = leggiFile(file(File_Anagrafe));
  // Copies the first line together with its line break and puts it after the last one, so the file
  // now holds first employee, second employee, first employee.
  ana += ana.left(ana.indexOf('\n') + 1);
  scriviFile(file(File_Anagrafe), ana);
  // Refusing the overwrite does not skip the employee: his services and absences are still gone
  // through, each with its own question.
  host().answerMessage(mb::No, "Il Dipendente <BIANCHI ANNA> è già presente");
  host().answerMessage(mb::No,
                       "Il servizio di <BIANCHI ANNA> dal <2010-09-01> al <2011-06-30> sulla sede "
                       "<PGIC81200X> è già presente");
  host().answerMessage(
      mb::No, "Il servizio di <BIANCHI ANNA> dal <2011-09-01> al <> sulla sede <PGIC81200X> è già presente");
  // Yes is needed to reach the second absence; with No the deciding would end here and the last
  // answer would find no question.
  host().answerMessage(mb::Yes,
                       "La assenza di <BIANCHI ANNA> dal <2004-03-05> al <2004-03-07> è già presente");
  host().answerMessage(mb::Yes,
                       "La assenza di <BIANCHI ANNA> dal <2005-01-10> al <2005-01-10> è già presente");
  ASSERT_EQ(importa(), QString());
  // The staff tables are empty while the questions are asked, since nothing is written yet. All
  // five matches are therefore found among the decisions already taken, not among stored rows.
  EXPECT_EQ(host().messages().size(), 5u);
  ASSERT_EQ(deciso.dipendenti.size(), 3);
  // The repeated line keeps an entry of its own, but with the id given to the first one, so three
  // lines of the file make only two new employees.
  EXPECT_EQ(deciso.dipendenti.at(2).id, deciso.dipendenti.at(0).id);
  EXPECT_TRUE(deciso.dipendenti.at(2).servizi.isEmpty());
  EXPECT_TRUE(deciso.dipendenti.at(2).assenze.isEmpty());
  EXPECT_EQ(deciso.nuovi, 2);
  EXPECT_EQ(uno("SELECT COUNT(*) FROM tb_per_scol"), QStringLiteral("2"));
  // Two absences of the first employee and one of the second; the repeated line adds none.
  EXPECT_EQ(uno("SELECT COUNT(*) FROM tb_per_assdip"), QStringLiteral("3"));
}

// The service already stored is asked about with No as the answer Enter, Escape and closing give:
// No passes the line over and the deciding goes on with the next one.
TEST_F(ImportPersonale, AllaDomandaSulServizioNoEIlPredefinitoESaltaLaRiga) {
  host().answerMessage(mb::No, "Il Dipendente <BIANCHI ANNA>");
  host().answerMessage(mb::No, "Il servizio di <BIANCHI ANNA> dal <2010-09-01>");
  host().answerMessage(mb::No, "Il servizio di <BIANCHI ANNA> dal <2011-09-01>");
  host().answerMessage(mb::Yes, "La assenza di <BIANCHI ANNA> dal <2004-03-05>");
  host().answerMessage(mb::No, "La assenza di <BIANCHI ANNA> dal <2005-01-10>");
  // Taken before the import and compared after it: with each record refused or already there, the
  // run must not change a single row.
  const QStringList prima = fotografia(db());
  ASSERT_EQ(importa(), QString());
  EXPECT_EQ(fotografia(db()), prima);
  ASSERT_EQ(host().messages().size(), 5u);
  // Message 0 is the question on the employee, 1 and 2 are the two services, 3 and 4 the absences.
  for (const std::size_t i : {1u, 2u}) {
    EXPECT_EQ(host().messages()[i].title, QStringLiteral("Controllo sul Servizio"));
    // In a Yes/No box the second button is No, so this style is what makes No the default.
    EXPECT_EQ(host().messages()[i].style, mb::YesNo | mb::DefaultButton2);
  }
  // The No at the second absence ended the deciding, so the second employee never gets an entry.
  ASSERT_EQ(deciso.dipendenti.size(), 1);
  EXPECT_TRUE(deciso.dipendenti.first().servizi.isEmpty());
  // An entry in dipendenti is not a written employee: this one was refused in everything, so the
  // count stays at 0 and the end message says that nobody was imported.
  EXPECT_EQ(deciso.scritte.dipendenti, 0);
  EXPECT_EQ(Testo_Fine_Import_Personale(deciso), QStringLiteral("Non Sono stati importati Dipendenti."));
}

// The end message: the texts of the new records and of a run that wrote nothing, and the count of
// what was written for employees already there.
TEST_F(ImportPersonale, IlMessaggioFinaleDiceCosaEStatoScritto) {
  struct Caso {
    int nuovi;
    // In the order the cases below fill them: employees written, how many of them were already
    // there, personal records, services, absences.
    Scritte_Personale scritte;
    const char* testo;
  };
  const Caso casi[] = {
      {0, {}, "Non Sono stati importati Dipendenti."},
      {2, {2, 0, 2, 3, 1}, "Sono stati importati n.  2 Nuove Anagrafiche."},
      {0,
       {1, 1, 1, 0, 0},
       "Sono state importate le scritture di n.  1 Dipendenti: n.  1 Anagrafiche, n.  0 Servizi e n.  0 "
       "Assenze."},
      {0,
       {2, 2, 0, 3, 12},
       "Sono state importate le scritture di n.  2 Dipendenti: n.  0 Anagrafiche, n.  3 Servizi e n.  12 "
       "Assenze."},
      {1,
       {3, 2, 2, 1, 0},
       "Sono stati importati n.  1 Nuove Anagrafiche.\n\rSono state importate le scritture di n.  3 "
       "Dipendenti: "
       "n.  2 Anagrafiche, n.  1 Servizi e n.  0 Assenze."},
  };
  // The sentence on new records appears when nuovi is above 0, the one on written data when some
  // of the employees were already there. In the last case nuovi is 1 and 3 employees were written,
  // 2 of them existing, so both sentences appear, joined by a line break, and the second counts
  // all 3. The two blanks before a number are fixed text and stay before a 12 as well.
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.testo);
    Import_Deciso d;
    d.nuovi = c.nuovi;
    d.scritte = c.scritte;
    EXPECT_EQ(Testo_Fine_Import_Personale(d), QString::fromUtf8(c.testo));
  }
}

// Counted from the rows written: an employee overwritten, a service and an absence written again,
// the rest passed over.
TEST_F(ImportPersonale, LeScritteSonoContateDalleRighe) {
  host().answerMessage(mb::Yes, "Il Dipendente <BIANCHI ANNA>");
  host().answerMessage(mb::Yes, "Il servizio di <BIANCHI ANNA> dal <2010-09-01>");
  host().answerMessage(mb::No, "Il servizio di <BIANCHI ANNA> dal <2011-09-01>");
  // An absence stored is always passed over: one is deleted to be written again.
  db().execute("DELETE FROM tb_per_assdip WHERE fs_assdip_dip_id = '000411' AND fd_assdip_dt_ini = ?",
               {QDate(2004, 3, 5)});
  // The only absence question of this run: the one deleted above no longer matches and is taken
  // without asking. No then ends the deciding before the second employee, so the counts below
  // belong to the first alone.
  host().answerMessage(mb::No, "La assenza di <BIANCHI ANNA> dal <2005-01-10>");
  ASSERT_EQ(importa(), QString());
  EXPECT_EQ(deciso.nuovi, 0);
  EXPECT_EQ(deciso.scritte.dipendenti, 1);
  EXPECT_EQ(deciso.scritte.esistenti, 1);
  EXPECT_EQ(deciso.scritte.anagrafiche, 1);
  EXPECT_EQ(deciso.scritte.servizi, 1);
  EXPECT_EQ(deciso.scritte.assenze, 1);
  // One absence was never touched and one was deleted and written again, which makes 2 in the
  // table although only 1 was counted as written.
  EXPECT_EQ(uno("SELECT COUNT(*) FROM tb_per_assdip WHERE fs_assdip_dip_id = '000411'"), QStringLiteral("2"));
}

// Covers what happens when both the employees and their municipality are unknown: how the ids are
// chosen, what is created and how often, and what a later run finds. The employee counter is put
// at 100, below the highest stored id 000412, so the new ids must follow the table and start at
// 000413.
TEST_F(ImportPersonale, NuoviIdContatoriEComuniCreati) {
  // Three new tax codes after 000412; the counter is only raised.
  for (const char* s : {"UPDATE tb_cnl_dip SET fs_dip_cod_fisc = 'ALTRO' || fs_dip_id",
                        "UPDATE tb_usr_seq SET fs_seq_next = '57' WHERE fs_seq_id = 'tb_usr_comuni'",
                        "DELETE FROM tb_usr_comuni WHERE fs_comuni_id >= '0058'",
                        "UPDATE tb_cnl_seq SET fs_seq_next = '100'"})
    db().execute(QString::fromLatin1(s));
  QByteArray ana = leggiFile(file(File_Anagrafe));
  ana.replace("|0001||05/03/1970|1|0001|", "|Z999||05/03/1970|1|Z999|");  // birth and residence of both
  // Split after the replacement, so the line copied below carries Z999 too. Cutting at the line
  // feed leaves the carriage return at the end of each piece, and chopped(1) takes it off before
  // the full line end is added again.
  const QList<QByteArray> righe = ana.split('\n');
  ana +=
      righe.at(0).chopped(1).replace("BNCNNA70C45G478X", "NUOVOCF000000001").replace("|000411|", "|000999|") +
      "\r\n";
  // The third employee has the id 000999 in the file, but that id only ties the three files
  // together: in the database he becomes 000415, the next free one.
  scriviFile(file(File_Anagrafe), ana);
  host().answerAnyMessage([](const support::ScriptedHost::Message&) { return mb::Ok; });
  ASSERT_EQ(importa(), QString());
  EXPECT_EQ(deciso.nuovi, 3);
  EXPECT_EQ(righeTabella(db(),
                         "SELECT fs_dip_id, fs_dip_cnasc_id, fs_dip_res_comune FROM tb_cnl_dip WHERE "
                         "fs_dip_id > '000412' ORDER BY fs_dip_id"),
            (QStringList{"000413|0058|0058", "000414|0058|0058", "000415|0058|0058"}));
  EXPECT_EQ(uno("SELECT fs_seq_next FROM tb_cnl_seq"), QStringLiteral("415"));
  // The counter held 57, so the municipality gets 58, padded to four digits as 0058. The flag 1
  // marks a row made by an import, which lets the next check count such rows.
  EXPECT_EQ(
      uno("SELECT fs_comuni_id, fs_comuni_desc, fs_flag FROM tb_usr_comuni WHERE fs_comuni_id = '0058'"),
      QStringLiteral("0058|Comune caricato da Import ex-<Z999>|1"));
  // Six fields use the unknown code, yet it is created once; the other five find it in the map.
  // The warning is still logged for each use.
  EXPECT_EQ(uno("SELECT COUNT(*) FROM tb_usr_comuni WHERE fs_flag = '1'"), QStringLiteral("1"));
  EXPECT_EQ(uno("SELECT fs_seq_next FROM tb_usr_seq WHERE fs_seq_id = 'tb_usr_comuni'"),
            QStringLiteral("58"));
  const QString avviso = QStringLiteral(
      "Attenzione!!, il codice <Z999> associato come <Comune> alla Anagrafica di "
      "<BIANCHI ANNA> Non Esiste ed è stato caricato parzialmente su codice <0058> . "
      "Verificarlo in <File, Archivi Comuni, Comuni>");
  ASSERT_GE(host().messages().size(), 1u);
  EXPECT_EQ(host().messages().front().text, avviso);
  EXPECT_EQ(host().messages().front().title, QStringLiteral("IMPORT"));
  EXPECT_EQ(deciso.registro.righe().value(0), "- " + avviso);
  EXPECT_EQ(deciso.registro.okErrori(), 6);  // two columns of three employees
  // The window keeps the map: the next run gives the same id and creates nothing.
  EXPECT_EQ(mappa.value("Z999"), QStringLiteral("0058"));

  // Reopened window (empty map): the municipality made before stands for the id again.
  mappa.clear();
  // The tax codes are changed once more, so the same file gives three employees that are new
  // again, with ids above 000415. Only the municipality is expected to be recognised.
  db().execute("UPDATE tb_cnl_dip SET fs_dip_cod_fisc = 'ANCORA' || fs_dip_id");
  ASSERT_EQ(importa(), QString());
  EXPECT_EQ(uno("SELECT COUNT(*) FROM tb_usr_comuni WHERE fs_flag = '1'"), QStringLiteral("1"));
  EXPECT_EQ(righeTabella(db(), "SELECT fs_dip_cnasc_id FROM tb_cnl_dip WHERE fs_dip_id > '000415'"),
            (QStringList{"0058", "0058", "0058"}));
}

// Without a counter row and without employees the numbering starts from 000001. The import still
// succeeds and does not create the counter; it only leaves an entry in the log.
TEST_F(ImportPersonale, ContatoreMancanteETabellaVuota) {
  svuotaPersonale();
  db().execute("DELETE FROM tb_cnl_seq");
  ASSERT_EQ(importa(), QString());
  EXPECT_EQ(righeTabella(db(), "SELECT fs_dip_id FROM tb_cnl_dip ORDER BY fs_dip_id"),
            (QStringList{"000001", "000002"}));
  EXPECT_EQ(righeTabella(db(), "SELECT * FROM tb_cnl_seq"), QStringList());
  EXPECT_EQ(
      deciso.registro.righe(),
      QStringList{"- Manca il contatore <tb_cnl_dip> in tb_cnl_seq: il contatore non è stato aggiornato."});
}

// A school or an absence type the database lacks is created with a provisional description, and
// the person is told to complete it.
TEST_F(ImportPersonale, ScuolaETipoAssenzaCreati) {
  QByteArray ser = leggiFile(file(File_Servizi));
  ser.replace("PGIC81200X", "ZZEE00001A");
  scriviFile(file(File_Servizi), ser);
  QByteArray ass = leggiFile(file(File_Assenze));
  ass.replace("|TST1|", "|NUOVO|");
  scriviFile(file(File_Assenze), ass);
  // Emptied after the files are changed, so that no question about existing employees comes
  // between the two warnings.
  svuotaPersonale();
  const QString scuola = QStringLiteral(
      "Attenzione!!, il codice Scuola <ZZEE00001A> sul servizio di <BIANCHI ANNA> dal "
      "<2010-09-01> al <2011-06-30> Non Esiste ed è stato caricato parzialmente . "
      "Verificarlo in <File, Archivi Comuni, Istituzioni Scolastiche>");
  const QString tipo = QStringLiteral(
      "Attenzione!!, il codice <NUOVO> sulla assenza di <BIANCHI ANNA> dal <2004-03-05> al "
      "<2004-03-07> Non Esiste. E' stata Caricata in <File, Tabelle, Tipologie Assenze>, "
      "Controllare");
  // One answer for each unknown code is enough: both services use the same school and all three
  // absences the same type, and only the first use of each gives a warning.
  host().answerMessage(mb::Ok, scuola);
  host().answerMessage(mb::Ok, tipo);
  ASSERT_EQ(importa(), QString());
  // The code itself fills the id, the school code and the description. The order EE agrees with
  // the third and fourth letters of ZZEE00001A, and the address stays empty.
  EXPECT_EQ(uno("SELECT fs_scuole_id, fs_scuole_desc, fs_scuole_ordine, fs_scuole_cod_mec, fs_scuole_sc_id, "
                "fs_scuole_indi "
                "FROM tb_usr_scuole WHERE fs_scuole_id = 'ZZEE00001A'"),
            QStringLiteral("ZZEE00001A|Scuola Statale con Cod.ZZEE00001A|EE|ZZEE00001A|ZZEE00001A|"));
  EXPECT_EQ(uno("SELECT fs_assen_desc, fs_assen_c_tot FROM tb_per_assen WHERE fs_assen_cod = 'NUOVO'"),
            QStringLiteral("Caricata da Importazione|T1"));
  EXPECT_EQ(uno("SELECT COUNT(*) FROM tb_per_assdip WHERE fs_assdip_assen = 'NUOVO'"), QStringLiteral("3"));
  EXPECT_EQ(deciso.registro.righe(), (QStringList{"- " + scuola, "- " + tipo}));
}

TEST_F(ImportPersonale, UnaScritturaCheNonTienePiuAnnullaTutto) {
  svuotaPersonale();
  const QStringList prima = fotografia(db());
  // The steps of importa() are taken one at a time here, because the change to the database has to
  // fall between the deciding and the writing.
  const Set_Personale set = Leggi_Set_Personale(dir.path());
  deciso = Decidi_Import_Personale(ambiente(), "IMPORT", set, sel, mappa);
  // Meanwhile VOVED stores an employee with the second tax code.
  inserisciRiga(db(), "tb_cnl_dip", dipendente("000900", "VRZNTN21T16I576Z", "VERDI", "LUCA"));
  // Taken after the other employee was stored. The rollback must bring the database back to this
  // state, with that row in it, and not to the state before the import was decided.
  const QStringList conAltro = fotografia(db());
  // The writing looks at the tax codes again and does not rely on what was true while deciding.
  // One clash undoes the whole import, the first employee included, although nothing was wrong
  // with him.
  const std::optional<QString> errore = Scrivi_Import_Personale(ambiente(), deciso, mappa);
  ASSERT_TRUE(errore.has_value());
  EXPECT_TRUE(
      errore->startsWith("Il Data Base di Voved è stato modificato o ha rifiutato una scrittura durante "
                         "l'importazione (errore-2147217873-il codice fiscale <VRZNTN21T16I576Z> è stato "
                         "inserito nel frattempo)."))
      << errore->toStdString();
  EXPECT_EQ(fotografia(db()), conAltro);
  // The log belongs to deciso and not to the database, so the entry on the failure outlives the
  // rollback.
  EXPECT_EQ(deciso.registro.righe().last(), "- " + *errore);
  Q_UNUSED(prima);
}

// Each case damages one value in the first line of one file and expects a refusal naming file,
// line and field, with fields counted from 0. A single bad value refuses all three files together.
TEST_F(ImportPersonale, RigheCattiveRifiutanoIlSetSenzaToccareNulla) {
  const QString coda =
      QStringLiteral(".\n\rL'importazione non è stata eseguita: nessun dato è stato caricato.");
  // The cases show the rules of reading. Dropping a separator joins two fields, so 40 are found
  // and field 40 is the one lacking; that is reported before the joined date is looked at. A blank
  // tax code counts as absent. The surname repeated six times has 42 characters against 40.
  // Services write decimals with a point and refuse 18,5, absences refuse 10.0, and each half of
  // 2010/20112 may have 4 characters.
  struct Caso {
    int file;
    QByteArray da, a;  // the first line of the file changed
    QString rifiuto;
  } casi[] = {
      {File_Anagrafe, "05/03/1970|", "05/03/1970",
       "Errore nel file <Ana_Dip.txt> alla riga 1, campo 40: mancano dei campi (trovati 40 su 41)"},
      {File_Anagrafe, "05/03/1970", "31/02/1970",
       "Errore nel file <Ana_Dip.txt> alla riga 1, campo 9: data non valida <31/02/1970>"},
      {File_Anagrafe, "BNCNNA70C45G478X", " ",
       "Errore nel file <Ana_Dip.txt> alla riga 1, campo 0: codice fiscale mancante"},
      {File_Anagrafe, "BIANCHI", "BIANCHIBIANCHIBIANCHIBIANCHIBIANCHIBIANCHI",
       "Errore nel file <Ana_Dip.txt> alla riga 1, campo 2: testo più lungo di 40 caratteri"},
      {File_Servizi, "18.5", "18,5",
       "Errore nel file <Ser_Dip.txt> alla riga 1, campo 5: numero non valido <18,5>"},
      {File_Servizi, "01/09/2010", "",
       "Errore nel file <Ser_Dip.txt> alla riga 1, campo 1: data non valida <>"},
      {File_Assenze, "|3|100|", "|3x|100|",
       "Errore nel file <Ass_Dip.txt> alla riga 1, campo 4: numero non valido <3x>"},
      {File_Assenze, "|3|100|", "|3|10.0|",
       "Errore nel file <Ass_Dip.txt> alla riga 1, campo 5: numero non valido <10.0>"},
      {File_Servizi, "2010/2011", "2010/20112",
       "Errore nel file <Ser_Dip.txt> alla riga 1, campo 20: testo più lungo di 4 caratteri"},
  };
  const QStringList prima = fotografia(db());
  for (const Caso& c : casi) {
    // The intact bytes are kept and put back at the end of each round, so that damages do not add
    // up and each refusal has a single cause.
    const QByteArray sano = leggiFile(file(c.file));
    QList<QByteArray> righe = sano.split('\n');
    righe[0].replace(c.da, c.a);
    scriviFile(file(c.file), righe.join('\n'));
    // The cases name the file alone, while the refusal gives its full path, so the folder is put
    // in before comparing. importa() returns here without asking anything, as the empty message
    // list at the end confirms.
    EXPECT_EQ(importa(), nelPercorso(c.rifiuto, dir.path()) + coda) << c.rifiuto.toStdString();
    scriviFile(file(c.file), sano);
  }
  EXPECT_EQ(fotografia(db()), prima);
  scriviFile(file(File_Anagrafe), "");
  // An empty file of personal records is not a reading error: it is reported by its own flag,
  // which the caller has to look at apart from rifiuto.
  EXPECT_TRUE(Leggi_Set_Personale(dir.path()).senzaAnagrafe);
  EXPECT_TRUE(host().messages().empty());
}

// Each file is damaged in many ways, with the other two intact. There is no list of expected
// results, only a rule: a damaged set is refused at reading, rolled back at writing, or imported
// whole, and nothing in between is accepted.
TEST_F(ImportPersonale, FileDanneggiatiRifiutatiOImportatiInteri) {
  svuotaPersonale();
  // Kept so that the reset can put the counter back to the value of the test data, since a damaged
  // municipality code may make an import raise it.
  const QString comuni = uno("SELECT fs_seq_next FROM tb_usr_seq WHERE fs_seq_id = 'tb_usr_comuni'");
  for (int f = File_Anagrafe; f <= File_Assenze; ++f) {
    const QByteArray sano = leggiFile(file(f));
    support::Per_Ogni_Danno(support::Mutatore(sano), 120, [&](const support::Mutazione& m) {
      scriviFile(file(f), m.dati);
      // Taken anew for each damaged copy; it matches the starting state only because the reset
      // below undoes what the copy before it created.
      const QStringList vuoto = fotografia(db());
      host().answerAnyMessage([](const support::ScriptedHost::Message& msg) {
        // The low three bits of the style hold the set of buttons; icon and default button lie
        // above them and are masked away. Questions get Yes, so that as much as possible is
        // written, and plain notices get Ok.
        return (msg.style & 7) == mb::YesNoCancel || (msg.style & 7) == mb::YesNo ? mb::Yes : mb::Ok;
      });
      const Set_Personale set = Leggi_Set_Personale(dir.path());
      if (!set.rifiuto.isEmpty()) {
        // The two other files are intact, so the refusal has to name the damaged one and a line in
        // it.
        EXPECT_TRUE(
            set.rifiuto.startsWith("Errore nel file <" + QDir::toNativeSeparators(file(f)) + "> alla riga "))
            << set.rifiuto.toStdString();
        EXPECT_EQ(fotografia(db()), vuoto);
        // Leaving here skips the reset, which is not needed: nothing was decided or written, so
        // the tables, the counters and the map are as they were.
        return;
      }
      deciso = Decidi_Import_Personale(ambiente(), "IMPORT", set, sel, mappa);
      const std::optional<QString> errore = Scrivi_Import_Personale(ambiente(), deciso, mappa);
      if (errore) {
        EXPECT_EQ(fotografia(db()), vuoto) << errore->toStdString();
      } else {
        // A whole import: every employee decided is there.
        EXPECT_EQ(righeTabella(db(), "SELECT COUNT(*) FROM tb_cnl_dip").value(0).toInt(), deciso.nuovi);
      }
      // Back to the state before for the next copy.
      svuotaPersonale();
      db().execute("DELETE FROM tb_usr_comuni WHERE fs_flag = '1'");
      db().execute("DELETE FROM tb_usr_scuole WHERE fs_scuole_desc LIKE 'Scuola Statale con Cod.%'");
      db().execute("DELETE FROM tb_per_assen WHERE fs_assen_desc = 'Caricata da Importazione'");
      db().execute("UPDATE tb_cnl_seq SET fs_seq_next = '412'");
      db().execute("UPDATE tb_usr_seq SET fs_seq_next = ? WHERE fs_seq_id = 'tb_usr_comuni'", {comuni});
      // Without this the map would still lead from a code to a municipality just deleted, and the
      // next copy would store an id that no longer exists.
      mappa.clear();
    });
    // The next round damages another file and needs this one intact again.
    scriviFile(file(f), sano);
  }
}

TEST(SetPersonale, IlBloccoDiUnDipendenteComeLaRicercaRigaPerRiga) {
  // The first group of consecutive lines of each id; a later group of the same id is not his.
  Set_Personale set;
  // The ids are chosen for their groups: 7 stands at 0 and 1 and again at 3, 3 at 2 and again at 7
  // and 8, and two lines have an empty id.
  const QStringList ids{"7", "7", "3", "7", "", "", "5", "3", "3"};
  for (const QString& id : ids) {
    Riga_Personale r;
    // Only the first field matters for finding the group; the x is there to give the line a second
    // one.
    r.byte = (id + QStringLiteral("|x|")).toLatin1();
    set.servizi << r;
  }
  // Starts from the third line, so the positions differ from those of the services: 3 now stands
  // at 0. A lookup that mixed up the two files would show.
  set.assenze = set.servizi.mid(2);
  // Both ways of finding the group must agree for repeated ids, for the empty id, for a single
  // line and for 9, which occurs nowhere.
  for (const QString& id : QStringList{"7", "3", "", "5", "9"}) {
    EXPECT_EQ(set.blocco(File_Servizi, id), Blocco_Del_Dipendente(set.servizi, id)) << qPrintable(id);
    EXPECT_EQ(set.blocco(File_Assenze, id), Blocco_Del_Dipendente(set.assenze, id)) << qPrintable(id);
  }
  // The 7 at position 3 is left out, because another id stands between it and the first group.
  EXPECT_EQ(set.blocco(File_Servizi, "7"), (QList<int>{0, 1}));
  EXPECT_EQ(set.blocco(File_Assenze, "3"), (QList<int>{0}));
  EXPECT_TRUE(set.blocco(File_Servizi, "9").isEmpty());
}

}  // namespace

namespace {

// A line of `file` with the given fields (the others empty), each followed by the separator.
Riga_Personale rigaDi(int file, const QMap<int, QString>& campi) {
  // As many fields as the layout has, so the positions given in campi must lie below that number.
  QStringList f(Tracciato_Del_File(file).campi.size());
  for (auto it = campi.cbegin(); it != campi.cend(); ++it) f[it.key()] = it.value();
  Riga_Personale r;
  r.numero = 1;
  r.file = file;
  // The last field gets its separator too, as in the exported files. toLatin1 cannot hold
  // characters beyond Latin-1, so a test that needs one has to put its byte in afterwards.
  r.byte = (f.join(Br) + Br).toLatin1();
  return r;
}

// The value of one column, read from the fields of that column alone, is the one the whole line's
// values give it: for every column of each layout, over lines with optional fields empty and given,
// a column carried twice, blanks around the fields, and decimals as QString::toDouble reads them.
TEST(RigaPersonale, IlValoreDiUnaColonnaEQuelloDiTuttiIValori) {
  // Each layout has one line with many fields given and one with few. In the services the fields
  // 10 and 28 both feed fs_scol_cat, so the two service lines show it with both filled and with
  // the first alone. Services write decimals with a point, absences with a comma.
  const QList<Riga_Personale> righe{
      rigaDi(File_Anagrafe, {{0, "BNCNNA70C45G478X"},
                             {1, "7"},
                             {2, " BIANCHI "},
                             {9, "05/03/1970"},
                             {35, "IT-60-X0542811101000000123456"}}),
      rigaDi(File_Anagrafe, {{0, "VRZNTN21T16I576Z"}, {8, "luca@example.it"}, {14, "0003"}}),
      rigaDi(File_Servizi, {{0, "7"},
                            {1, "01/09/2010"},
                            {5, "18.5"},
                            {6, "-0.125"},
                            {7, "12"},
                            {9, "PGIC81200X"},
                            {10, "N01"},
                            {12, "01"},
                            {20, "2010/2011"},
                            {23, "123456789012345.123456"},
                            {24, "0.1"},
                            {27, "3 mesi"},
                            {28, "N02"},
                            {36, "02"}}),
      rigaDi(File_Servizi,
             {{0, "7"}, {1, "01/09/2011"}, {2, "30/06/2012"}, {10, "N01"}, {20, "2011"}, {24, "7"}}),
      rigaDi(File_Assenze, {{0, "7"},
                            {1, "01/10/2010"},
                            {2, "03/10/2010"},
                            {3, "TST1"},
                            {4, "3"},
                            {5, "12,5"},
                            {7, "-0,000001"},
                            {10, "4"},
                            {20, "T1"}}),
      rigaDi(File_Assenze, {{0, "7"}, {1, "01/11/2010"}}),
  };
  for (const Riga_Personale& r : righe) {
    const QList<Valore_Colonna> valori = r.valori();
    QStringList colonne = Colonne_Del_Tracciato(Tracciato_Del_File(r.file));
    // The three parts of the IBAN and the two years are each cut out of a single field, so they
    // are added to the list by hand. They are asked of all the lines, also where the layout lacks
    // them, and both ways must then give the same answer.
    for (int k = 0; k < 3; ++k) colonne << Colonna_Iban(k);
    for (int k = 0; k < 2; ++k) colonne << Colonna_Anni(k);
    for (const QString& c : colonne) {
      const QVariant atteso = Valore_Di(valori, c);
      const QVariant letto = r.valore(c);
      EXPECT_EQ(letto, atteso) << qPrintable(r.testo()) << " " << qPrintable(c);
      // Equal values are not enough: two QVariants can compare equal with different numeric types,
      // and a null can pass for an empty or zero value. A database write would tell them apart, so
      // type and null are compared separately.
      EXPECT_EQ(letto.metaType(), atteso.metaType()) << qPrintable(c);
      EXPECT_EQ(letto.isNull(), atteso.isNull()) << qPrintable(c);
    }
  }
  const QList<Valore_Colonna> servizio = righe.at(2).valori();
  for (const auto& [colonna, testo] :
       QList<QPair<QString, QString>>{{"fn_scol_ore_cont", "18.5"},
                                      {"fn_scol_ore_comp", "-0.125"},
                                      {"fn_scol_stip_l", "123456789012345.123456"},
                                      {"fn_scol_iis_l", "0.1"}})
    EXPECT_EQ(Valore_Di(servizio, colonna).toDouble(), testo.toDouble()) << qPrintable(colonna);
  EXPECT_EQ(Valore_Di(righe.at(4).valori(), "fn_assdip_perc2").toDouble(), -0.000001);
  // When both fields are filled the later one wins, N02 from field 28 over N01 from field 10. In
  // the next check field 28 is empty and does not wipe out the N01 already found.
  EXPECT_EQ(Valore_Di(servizio, "fs_scol_cat"), QVariant(QStringLiteral("N02")));
  EXPECT_EQ(Valore_Di(righe.at(3).valori(), "fs_scol_cat"), QVariant(QStringLiteral("N01")));
}

// A line is kept as the file's Windows-1252 bytes: its text, its fields and its values are those
// of the text the file holds, a character beyond Latin-1 ("€", 0x80) and a letter ("À") included.
TEST(RigaPersonale, IByteDelFileDannoIlTestoEIValoriDelTesto) {
  Riga_Personale r = rigaDi(File_Anagrafe, {{0, "BNCNNA70C45G478X"}, {2, "@"}, {9, "05/03/1970"}});
  // The two bytes go in after the line is built, because the euro sign would be lost in toLatin1.
  // In Windows-1252 the byte 0x80 is the euro sign, while in Latin-1 it is a control character, so
  // reading the line as Latin-1 would fail here.
  r.byte.replace("@", " DELL'\xC0 \x80 ");
  const QString testo = QStringLiteral("BNCNNA70C45G478X||") + QStringLiteral(" DELL'À € |");
  ASSERT_TRUE(r.testo().startsWith(testo)) << qPrintable(r.testo());
  // testo() keeps the blanks around the field, as checked above, while campo() takes them off.
  EXPECT_EQ(r.campo(2), QStringLiteral("DELL'À €"));
  EXPECT_EQ(r.campo(0), QStringLiteral("BNCNNA70C45G478X"));
  // A position beyond the end of the line gives a null string instead of reading past the fields.
  EXPECT_TRUE(r.campo(80).isNull());
  const Tracciato_Personale& t = Tracciato_Del_File(File_Anagrafe);
  const QStringList& colonne = Colonne_Del_Tracciato(t);
  // The list of columns runs parallel to the fields of the layout, so the same k serves both. The
  // loop finds the columns fed by position 2 without naming them and checks the single read and
  // the full list alike.
  for (qsizetype k = 0; k < t.campi.size(); ++k) {
    if (t.campi.at(k).posizione != 2) continue;
    EXPECT_EQ(r.valore(colonne.at(k)), QVariant(QStringLiteral("DELL'À €")));
    EXPECT_EQ(Valore_Di(r.valori(), colonne.at(k)), QVariant(QStringLiteral("DELL'À €")));
  }
}

}  // namespace
