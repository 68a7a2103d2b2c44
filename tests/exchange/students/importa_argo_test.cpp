// The tutors-only import from the other vendor's export, on the demo database with its tutors
// replaced by a few made for the test.

#include "exchange/registro_segnalazioni.h"
#include "exchange/students/importa_argo.h"
#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "support/ambiente_prova.h"
#include "support/mutazioni.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using namespace exchange::students;

// The tests never work on this folder directly: they remove and damage the files, so each one uses
// its own copy.
const QString Cartella_Fixture_Argo = QStringLiteral(BRONDAL_TEST_DATA "/scambio_alunni/argo");
const QString Titolo_Argo = QStringLiteral("IMPORT/EXPORT ALUNNI DA VOVED");

// Calls the import without the window. Each test gets its own temporary folder, choices and log,
// and a tutor table with two known rows, so ids and counts can be written out in full.
class ImportaArgo : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    esegui(QStringLiteral("DELETE FROM tb_alu_tut"));
    esegui(QStringLiteral("DELETE FROM tb_alu_seq WHERE fs_seq_id = 'tb_alu_tut'"));
    // The counter holds the last number given, not the next one: it starts at 125, the highest id
    // below, and after three new tutors it is 128.
    esegui(QStringLiteral("INSERT INTO tb_alu_seq (fs_seq_id, fs_seq_next) VALUES ('tb_alu_tut', '125')"));
    // Typed in VOVED with the apostrophe; and a mother whose line has no date, found by her code.
    tutore("00000125", "D'ANGELO", "MARIA", "1975-03-12", "");
    tutore("00000007", "BIANCHI", "ANNA", "", "BNCNNA80A41G478C");
    for (const char* nome : {"Ana_Gen.txt", "COMUNI.TXT"})
      ASSERT_TRUE(QFile::copy(Cartella_Fixture_Argo + QLatin1Char('/') + QString::fromLatin1(nome),
                              dir.filePath(QString::fromLatin1(nome))));
    s.cartella = dir.path();
    s.titolo = Titolo_Argo;
  }
  void esegui(const QString& sql, const QVariantList& valori = {}) { ambiente().connessione().execute(sql, valori); }
  // An empty birth date or fiscal code is stored as Null, not as an empty text. Columns not named
  // in the insert stay Null as well and show as "<null>" in the expected rows.
  void tutore(const char* id, const char* cognome, const char* nome, const char* nascita, const char* cf) {
    esegui(QStringLiteral("INSERT INTO tb_alu_tut (fs_tut_cod_id, fs_tut_cogn, fs_tut_nome, fd_tut_dtn, fs_tut_cf) "
                          "VALUES (?, ?, ?, ?, ?)"),
           {QString::fromLatin1(id), QString::fromLatin1(cognome), QString::fromLatin1(nome),
            *nascita ? QVariant(QDate::fromString(QString::fromLatin1(nascita), Qt::ISODate)) : QVariant(),
            *cf ? QVariant(QString::fromLatin1(cf)) : QVariant()});
  }
  // Turns each row into one string with "|" between the fields. Null is written as "<null>", so it
  // cannot be mistaken for an empty text.
  QStringList righe(const QString& sql) {
    QStringList out;
    platform::db::Recordset rs = ambiente().connessione().query(sql);
    for (; !rs.eof(); rs.moveNext()) {
      QStringList campi;
      for (int i = 0; i < rs.fieldCount(); ++i)
        campi << (rs.isNull(rs.fieldName(i)) ? QStringLiteral("<null>") : rs.text(rs.fieldName(i)));
      out << campi.join(QLatin1Char('|'));
    }
    return out;
  }
  // Gives "<manca>" when the row itself is missing, which differs from a counter that exists with
  // an unexpected value.
  QString contatore() {
    const QStringList r =
        righe(QStringLiteral("SELECT fs_seq_next FROM tb_alu_seq WHERE fs_seq_id = 'tb_alu_tut'"));
    return r.isEmpty() ? QStringLiteral("<manca>") : r.first();
  }
  // The order of the columns here is the key to reading the expected rows. Sorted by id, the two
  // tutors made in SetUp come first, so mid(2) gives just the imported ones.
  QStringList tutori() {
    return righe(QStringLiteral(
        "SELECT fs_tut_cod_id, fs_tut_cf, fs_tut_cogn, fs_tut_nome, fs_tut_sex, fs_tut_cn_id, fd_tut_dtn, "
        "fs_tut_cap, fs_tut_stato_id, fs_tut_citt_id, fs_tut_com_id, fs_tut_indi, fs_tut_tel, fi_tut_flg_dp, "
        "fs_tut_viv FROM tb_alu_tut ORDER BY fs_tut_cod_id"));
  }
  void scriviFile(const char* nome, const QByteArray& dati) {
    QFile f(dir.filePath(QString::fromLatin1(nome)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(dati);
  }
  // Uses the log of the fixture, which keeps its lines from one run to the next within a test.
  // Where a count must start from zero, the test passes a log of its own.
  Esito_Argo importa() { return Importa_Files_Argo(ambiente(), s, registro); }

  QTemporaryDir dir;
  Scelte_Argo s;
  exchange::Registro_Segnalazioni registro;
};

TEST_F(ImportaArgo, NuoviTutoriConILuoghiDiCOMUNI) {
  QStringList pannello;
  // The callback receives a name for each tutor to be added, in the order of the file. The two
  // already known are not announced.
  s.pannello = [&](const QString& t) { pannello << t; };
  const Esito_Argo esito = importa();
  EXPECT_EQ(esito.stato, Esito_Argo::Stato::Eseguita);
  EXPECT_EQ(esito.nuovi, 3);
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(registro.okErrori(), 0);
  EXPECT_EQ(pannello, (QStringList{"D ALL'ORTO LUCA", "ROSSI PAOLO", "VERDI GINO"}));
  // D'ANGELO MARIA is found though typed with the apostrophe, BIANCHI ANNA by her fiscal code.
  const QStringList attesi = {
      "00000007|BNCNNA80A41G478C|BIANCHI|ANNA|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|"
      "<null>",
      "00000125|<null>|D'ANGELO|MARIA|<null>|<null>|12/03/1975|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>",
      // CORCIANO's cadastral code is not a municipality here: birth and residence stay unset.
      "00000126|DLLLCU70A01C990B|D ALL'ORTO|LUCA|M|<null>|01/01/1970|06073|<null>|<null>|<null>|VIA TEVERE 1|075222|1|0",
      // No date; born and living in Perugia (the first line of 06121 wins).
      "00000127|<null>|ROSSI|PAOLO|M|0001|<null>|06121|100|100|0001|<null>|<null>|1|0",
      "00000128|<null>|VERDI|GINO|M|0001|05/05/1965|06121|100|100|0001|<null>|<null>|1|0",
  };
  EXPECT_EQ(tutori().join(QLatin1Char('\n')).toStdString(), attesi.join(QLatin1Char('\n')).toStdString());
  // Three tutors numbered from 126 to 128 bring the counter from 125 to 128.
  EXPECT_EQ(contatore(), QStringLiteral("128"));
  // Again: everybody is there now.
  EXPECT_EQ(importa().nuovi, 0);
  EXPECT_EQ(tutori().size(), 5);
}

TEST_F(ImportaArgo, StessoGenitoreDueVolteEDateNonValide) {
  // Six lines make three tutors: the first three lines are one person, the fourth has another
  // birth date, the fifth is new, and the sixth is the fifth again. Lines that stop after the date
  // are accepted and their absent fields stay Null.
  scriviFile("Ana_Gen.txt",
             "1\tNERI\tUGO\tM\t02/02/1970\t\t\t\t\t\t\t\t\tNRIGUO70B02G478Z\t\r\n"
             "1\tNERI\tUGO\tM\t02/02/1970\t\t\t\t\t\t\t\t\tNRIGUO70B02G478Z\t\r\n"
             // The same name and date without a fiscal code: still the same parent.
             "2\tNERI\tUGO\tM\t02/02/1970\t\r\n"
             "3\tNERI\tUGO\tM\t03/03/1971\t\r\n"
             "4\tGIALLI\tEVA\tF\t31/02/1980\t\r\n"
             "5\tGIALLI\tEVA\tF\t\t\r\n");
  const Esito_Argo esito = importa();
  EXPECT_EQ(esito.nuovi, 3);
  EXPECT_EQ(tutori().mid(2).join(QLatin1Char('\n')).toStdString(),
            (QStringList{"00000126|NRIGUO70B02G478Z|NERI|UGO|M|<null>|02/02/1970|<null>|<null>|<null>|<null>|<null>|"
                         "<null>|1|0",
                         "00000127|<null>|NERI|UGO|M|<null>|03/03/1971|<null>|<null>|<null>|<null>|<null>|<null>|1|0",
                         // Not a date: no birth date, and the next line matches her on the names alone.
                         "00000128|<null>|GIALLI|EVA|F|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|1|0"})
                .join(QLatin1Char('\n'))
                .toStdString());
}

TEST_F(ImportaArgo, SenzaComuniUnAvvisoEILuoghiNonImpostati) {
  ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("COMUNI.TXT"))));
  const QString avviso = QStringLiteral(
      "Il file <COMUNI.TXT> non è presente: i luoghi di nascita e residenza dei tutori non vengono impostati.");
  host().answerMessage(mb::Ok, avviso);
  EXPECT_EQ(importa().nuovi, 3);
  EXPECT_EQ(host().messages().back().style, mb::Information);
  EXPECT_EQ(host().messages().back().title, Titolo_Argo);
  EXPECT_EQ(registro.righe(), QStringList{QStringLiteral("- ") + avviso});
  EXPECT_EQ(registro.okErrori(), 1);
  // The field after the sex is the municipality of birth. With COMUNI.TXT present two of these
  // three tutors have 0001 there, so Null shows that the places were skipped while the people were
  // still imported.
  for (const QString& t : tutori().mid(2)) EXPECT_TRUE(t.contains(QStringLiteral("|M|<null>|"))) << t.toStdString();
  // Quiet: logged only.
  exchange::Registro_Segnalazioni quieto;
  s.silente = true;
  const std::size_t mostrati = host().messages().size();
  Importa_Files_Argo(ambiente(), s, quieto);
  EXPECT_EQ(host().messages().size(), mostrati);
  EXPECT_EQ(quieto.okErrori(), 1);
}

TEST_F(ImportaArgo, ContatoreMaiAbbassatoEMaiCreato) {
  // The counter is ahead of the ids in the table. Three new tutors must not pull it back to their
  // own numbers.
  esegui(QStringLiteral("UPDATE tb_alu_seq SET fs_seq_next = '900' WHERE fs_seq_id = 'tb_alu_tut'"));
  EXPECT_EQ(importa().nuovi, 3);
  EXPECT_EQ(contatore(), QStringLiteral("900"));
  // Ids are text padded with zeros to eight digits, so comparing them as text gives the same order
  // as comparing numbers.
  esegui(QStringLiteral("DELETE FROM tb_alu_tut WHERE fs_tut_cod_id > '00000125'"));
  // Without its row in the sequence table the import still goes through, and it must not add the
  // row itself.
  esegui(QStringLiteral("DELETE FROM tb_alu_seq WHERE fs_seq_id = 'tb_alu_tut'"));
  EXPECT_EQ(importa().nuovi, 3);
  EXPECT_EQ(contatore(), QStringLiteral("<manca>"));
}

TEST_F(ImportaArgo, RifiutiPrimaDiScrivere) {
  const QStringList prima = tutori();
  // A number beyond the width of the ids.
  tutore("99999999", "ULTIMO", "ID", "", "");
  const QStringList conUltimo = tutori();
  const QString oltre = QStringLiteral(
      "Il numero < 100000000> non entra nel codice di  8 cifre della tabella <tb_alu_tut>. Impossibile "
      "proseguire");
  host().answerMessage(mb::Ok, oltre);
  // Rifiutata means stopped before any writing, while Annullata, in the next test, means that the
  // writing was begun or checked and then given up as a whole.
  EXPECT_EQ(importa().stato, Esito_Argo::Stato::Rifiutata);
  EXPECT_EQ(host().messages().back().style, mb::Exclamation);
  EXPECT_EQ(tutori(), conUltimo);
  EXPECT_EQ(contatore(), QStringLiteral("125"));
  // Taken away so that the next refusal can only be due to the missing file.
  esegui(QStringLiteral("DELETE FROM tb_alu_tut WHERE fs_tut_cod_id = '99999999'"));
  // The tutor file missing is named as such.
  ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("Ana_Gen.txt"))));
  host().answerMessage(mb::Ok, QStringLiteral("Non è presente il file <Ana_Gen.txt> necessario per gestire "
                                              "l'importazione. Impossibile proseguire"));
  EXPECT_EQ(importa().stato, Esito_Argo::Stato::Rifiutata);
  EXPECT_EQ(tutori(), prima);
  // Both refusals are shown to the person but leave no line in the log.
  EXPECT_TRUE(registro.righe().isEmpty());
}

TEST_F(ImportaArgo, UnaScritturaRifiutataAnnullaTutto) {
  const QStringList prima = tutori();
  // The third new tutor is refused by the database: the first two are not kept either.
  QSqlQuery q(ambiente().connessione().database());
  // The trigger lets the first two inserts through and aborts on VERDI, the last in the file, so
  // there are already rows to take back when the failure comes.
  ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER rifiuta_verdi BEFORE INSERT ON tb_alu_tut WHEN NEW.fs_tut_cogn = "
                                    "'VERDI' BEGIN SELECT RAISE(ABORT, 'tutore rifiutato'); END")))
      << q.lastError().text().toStdString();
  host().answerMessage(mb::Ok, QStringLiteral("Il Data Base di Voved è stato modificato o ha rifiutato una scrittura"));
  Esito_Argo esito = importa();
  EXPECT_EQ(esito.stato, Esito_Argo::Stato::Annullata);
  EXPECT_EQ(esito.nuovi, 0);
  EXPECT_EQ(host().messages().back().style, mb::Critical);
  EXPECT_TRUE(host().messages().back().text.endsWith(
      QStringLiteral("Nessun dato è stato caricato. Ripetere l'operazione.")));
  // Unlike a refusal, a cancelled run is logged too, with the same text that was shown.
  EXPECT_EQ(registro.righe(), QStringList{QStringLiteral("- ") + host().messages().back().text});
  EXPECT_EQ(tutori(), prima);
  EXPECT_EQ(contatore(), QStringLiteral("125"));
  // Dropped so that the two cases below fail for their own reason.
  esegui(QStringLiteral("DROP TRIGGER rifiuta_verdi"));

  // The counter moved while the tutors were being decided: nothing is written.
  s.pannello = [this](const QString&) {
    esegui(QStringLiteral("UPDATE tb_alu_seq SET fs_seq_next = '126' WHERE fs_seq_id = 'tb_alu_tut'"));
  };
  host().answerMessage(mb::Ok, QStringLiteral("è stato modificato nel frattempo"));
  EXPECT_EQ(importa().stato, Esito_Argo::Stato::Annullata);
  EXPECT_EQ(tutori(), prima);
  // A planned id taken meanwhile.
  s.pannello = [this](const QString& t) {
    // Acts at the last name only, when 126 has already been assigned to the first new tutor, and
    // takes that id away.
    if (t == QLatin1String("VERDI GINO")) tutore("00000126", "ALTRO", "TUTORE", "", "");
  };
  host().answerMessage(mb::Ok, QStringLiteral("il codice tutore 00000126 è già in uso"));
  EXPECT_EQ(importa().stato, Esito_Argo::Stato::Annullata);
  // The one extra row is the tutor inserted by the callback; none of the three planned tutors was
  // kept.
  EXPECT_EQ(tutori().size(), prima.size() + 1);
}

// Both files damaged a few hundred ways: every run either completes or is refused naming the file,
// and a refused run leaves the tutors and the counter as they were.
TEST_F(ImportaArgo, FileDanneggiati) {
  host().answerAnyMessage([](const support::ScriptedHost::Message&) { return mb::Ok; });
  // One file is damaged at a time while the other stays intact, so each outcome belongs to a
  // single damaged file.
  for (const char* nome : {"Ana_Gen.txt", "COMUNI.TXT"}) {
    QFile f(Cartella_Fixture_Argo + QLatin1Char('/') + QString::fromLatin1(nome));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const support::Mutatore mutatore(f.readAll());
    support::Per_Ogni_Danno(mutatore, 150, [&](const support::Mutazione& m) {
      // A run that completes adds tutors and moves the counter, so both are put back before the
      // next damage. The two tutors from SetUp remain, as their ids are not above 125.
      esegui(QStringLiteral("DELETE FROM tb_alu_tut WHERE fs_tut_cod_id > '00000125'"));
      esegui(QStringLiteral("UPDATE tb_alu_seq SET fs_seq_next = '125' WHERE fs_seq_id = 'tb_alu_tut'"));
      scriviFile(nome, m.dati);
      const QStringList prima = tutori();
      const std::size_t mostrati = host().messages().size();
      exchange::Registro_Segnalazioni r;
      const Esito_Argo esito = Importa_Files_Argo(ambiente(), s, r);
      if (esito.stato == Esito_Argo::Stato::Eseguita) {
        // A damaged file may give fewer or different tutors, so no fixed number is expected: the
        // rows added must only agree with the count returned. The return leaves the lambda, and
        // the next damage follows.
        EXPECT_EQ(tutori().size(), prima.size() + esito.nuovi);
        return;
      }
      EXPECT_EQ(tutori(), prima);
      EXPECT_EQ(contatore(), QStringLiteral("125"));
      // A run that does not complete must say so: a new message has to appear, and its text is
      // examined next.
      ASSERT_GT(host().messages().size(), mostrati);
      EXPECT_TRUE(host().messages().back().text.contains(QStringLiteral("Ana_Gen.txt")) ||
                  host().messages().back().text.contains(QStringLiteral("tb_alu_tut")))
          << host().messages().back().text.toStdString();
    });
    // Puts the good copy back before the other file is damaged. The removal is needed because
    // QFile::copy does not replace an existing file.
    QFile::remove(dir.filePath(QString::fromLatin1(nome)));
    ASSERT_TRUE(QFile::copy(Cartella_Fixture_Argo + QLatin1Char('/') + QString::fromLatin1(nome),
                            dir.filePath(QString::fromLatin1(nome))));
  }
}

}  // namespace
