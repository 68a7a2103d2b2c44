/*
 * Tests the password table, the users stored in it and the hashing of their passwords. The table
 * tests create the table or lay down an older form of it, then read the result back through the
 * same connection. The hash tests need no environment and work on strings alone. The last test
 * runs the preparation of the administrator from end to end, then searches the table, the files on
 * disk and the messages for readable passwords. Order counts there: the rows are read first,
 * because the connection is closed before the files are opened.
 */
#include "login_prova.h"

#include "platform/db/connessione.h"
#include "shell/messaggi.h"

#include <QFile>

#include <gtest/gtest.h>

namespace prova_login {
namespace {

using support::TestConAmbiente;

// The condition 1 = 0 holds for no row, so the query yields the column names without data. Lower
// case and sorting make the comparison independent of the letter case and column order of the
// database.
QStringList colonne(platform::Ambiente& ambiente) {
  platform::db::Recordset rs =
      ambiente.connessione().query(QStringLiteral("SELECT * FROM tb_usr_pw_cardolite WHERE 1 = 0"));
  QStringList nomi;
  for (int i = 0; i < rs.fieldCount(); ++i) nomi << rs.fieldName(i).toLower();
  nomi.sort();
  return nomi;
}

// In name order.
const QStringList tutteLeColonne{QStringLiteral("fd_pw_modifica"), QStringLiteral("fd_pw_scadenza"),
                                 QStringLiteral("fs_pw_diritti"), QStringLiteral("fs_pw_hash"),
                                 QStringLiteral("fs_pw_utente")};

class TabellaPassword : public TestConAmbiente {};

TEST_F(TabellaPassword, CreataQuandoMancaESecondaVoltaNessunMessaggio) {
  shell::Crea_Tabella_Password(ambiente());
  EXPECT_EQ(colonne(ambiente()), tutteLeColonne);
  // The second start finds it: "already exists" is passed over without a word.
  shell::Crea_Tabella_Password(ambiente());
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(colonne(ambiente()), tutteLeColonne);
}

TEST_F(TabellaPassword, LUtenteEInMaiuscoloEUnDoppioneERifiutato) {
  shell::Crea_Tabella_Password(ambiente());
  shell::Utente_Password riga;
  // The blanks and the lower case are deliberate: " mario " must be listed as "MARIO", which is
  // what makes the second insertion a duplicate.
  riga.utente = QStringLiteral(" mario ");
  riga.diritti = QStringLiteral("1");
  shell::Aggiungi_Utente(ambiente(), riga);
  EXPECT_EQ(shell::Elenco_Utenti(ambiente()), QStringList{QStringLiteral("MARIO")});
  try {
    riga.utente = QStringLiteral("MARIO");
    shell::Aggiungi_Utente(ambiente(), riga);
    // FAIL() returns from the test instead of throwing, so the catch below cannot take it for the
    // expected error.
    FAIL() << "a second MARIO was stored";
  } catch (const platform::Errore& e) {
    EXPECT_EQ(e.numero(), platform::codici::VincoloViolato);
  }
}

TEST_F(TabellaPassword, UnaTabellaVecchiaRiceveLeColonneMancantiESerbaLeRighe) {
  // An older table with two of the five columns. The hash and the two dates have to be added
  // without touching the ADMIN row.
  ambiente().connessione().execute(QStringLiteral(
      "CREATE TABLE tb_usr_pw_cardolite (fs_pw_utente varchar(30) NOT NULL PRIMARY KEY, fs_pw_diritti "
      "varchar(100))"));
  ambiente().connessione().execute(
      QStringLiteral("INSERT INTO tb_usr_pw_cardolite (fs_pw_utente, fs_pw_diritti) VALUES (?, ?)"),
      {QStringLiteral("ADMIN"), QStringLiteral("111")});

  shell::Crea_Tabella_Password(ambiente());

  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(colonne(ambiente()), tutteLeColonne);
  const auto admin = shell::Leggi_Utente_Password(ambiente(), QStringLiteral("admin"));
  ASSERT_TRUE(admin.has_value());
  EXPECT_EQ(admin->diritti, QStringLiteral("111"));
  // The row was there before these columns, so they hold nothing: the hash reads as empty and the
  // expiry as an invalid date.
  EXPECT_TRUE(admin->hash.isEmpty());
  EXPECT_FALSE(admin->scadenza.isValid());
}

TEST_F(TabellaPassword, UnAltroErroreEMostratoColMessaggioComune) {
  // With the connection closed the creation fails for a reason other than "already exists", so the
  // error must be shown.
  ambiente().connessione().close();
  host().answerMessage(platform::mb::Ok);
  shell::Crea_Tabella_Password(ambiente());
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_TRUE(host().messages()[0].text.startsWith(
      QStringLiteral("Si è verificato il seguente errore nella Sub Crea_Tabella_Password :") + shell::ACapo +
      QStringLiteral(" 3709-")));
  EXPECT_EQ(host().messages()[0].style, platform::mb::Critical);
}

// The salt makes two hashes of one password differ, yet each must verify it. A change of case in
// the first letter, an empty password, an empty hash and a malformed one all give false, with no
// exception.
TEST(HashPassword, VerificaSoloLaPasswordGiustaEOgniHashESalato) {
  const auto limiti = shell::LimitiHash::minimi();
  const QString password = QStringLiteral("Segreta è 2025!");
  const QString primo = shell::Calcola_Hash_Password(password, limiti);
  const QString secondo = shell::Calcola_Hash_Password(password, limiti);
  EXPECT_TRUE(primo.startsWith(QStringLiteral("$argon2id$")));
  EXPECT_NE(primo, secondo);
  EXPECT_LE(primo.size(), 128);
  EXPECT_TRUE(shell::Verifica_Password(primo, password));
  EXPECT_TRUE(shell::Verifica_Password(secondo, password));
  EXPECT_FALSE(shell::Verifica_Password(primo, QStringLiteral("segreta è 2025!")));
  EXPECT_FALSE(shell::Verifica_Password(primo, QString()));
  EXPECT_FALSE(shell::Verifica_Password(QString(), password));
  EXPECT_FALSE(shell::Verifica_Password(QStringLiteral("non è un hash"), password));
}

TEST(HashPassword, ILimitiPredefinitiSonoQuelliInterattivi) {
  const shell::LimitiHash predefiniti;
  const shell::LimitiHash minimi = shell::LimitiHash::minimi();
  EXPECT_GT(predefiniti.operazioni, minimi.operazioni);
  EXPECT_GT(predefiniti.memoria, minimi.memoria);
  EXPECT_EQ(predefiniti.memoria, 64u * 1024u * 1024u);
}

class PasswordInChiaro : public TestLogin {};

TEST_F(PasswordInChiaro, NessunaTracciaNellaTabellaNelDatabaseNeNeiMessaggi) {
  const QString iniziale = QStringLiteral("Iniziale#2025");
  const QString nuova = QStringLiteral("Nuova-Password-77");
  scriviIni(shell::Chiave_Password_Iniziale, iniziale);
  alProssimoCambio(nuova);
  shell::Prepara_Amministratore(ambiente());

  platform::db::Recordset rs =
      ambiente().connessione().query(QStringLiteral("SELECT * FROM tb_usr_pw_cardolite"));
  // An ASSERT, because with no row the loop below would check nothing and still pass.
  ASSERT_EQ(rs.recordCount(), 1);
  for (; !rs.eof(); rs.moveNext())
    for (int i = 0; i < rs.fieldCount(); ++i) {
      const QString valore = rs.text(rs.fieldName(i));
      EXPECT_FALSE(valore.contains(iniziale)) << rs.fieldName(i).toStdString();
      EXPECT_FALSE(valore.contains(nuova)) << rs.fieldName(i).toStdString();
    }
  ambiente().connessione().close();
  for (const QString& file :
       {prova.fileDatabase(), prova.fileDatabase() + QStringLiteral("-wal"), iniLocale()}) {
    QFile f(file);
    // The "-wal" file may be absent: SQLite normally removes it when the last connection closes.
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QByteArray contenuto = f.readAll();
    EXPECT_FALSE(contenuto.contains(iniziale.toUtf8())) << file.toStdString();
    EXPECT_FALSE(contenuto.contains(nuova.toUtf8())) << file.toStdString();
  }
  for (const auto& m : host().messages()) EXPECT_FALSE(m.text.contains(nuova));
}

}  // namespace
}  // namespace prova_login
