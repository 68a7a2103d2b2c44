/*
 * Checks the weekly time modules from the calculation of their totals to their storage, deletion
 * and first creation for a site. The first tests work in memory: they fill a week, let Calcola_Ore
 * work out the totals and compare the coded description. The others save and read modules in the
 * database, where a module is one row in tb_peo_orariom plus seven day rows in tb_peo_orario.
 * Triggers make chosen insertions fail, to show that a module is stored whole or not at all. The
 * last group checks the standard modules and codes that Verifica_Tab_Orario gives to a site.
 */
#include "attendance/moduli_orari.h"
#include "attendance/moduli_standard.h"
#include "attendance/giustificativi.h"

#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "support/ambiente_prova.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

using attendance::Settimana_Modulo;
using support::TestConAmbiente;

// A week typed as the editor holds it: per weekday d the four times.
Settimana_Modulo settimana(std::initializer_list<std::pair<int, std::array<const char*, 4>>> giorni) {
  Settimana_Modulo s;
  s.azzera();
  // Time i of weekday d goes to cell d + 7 * i: for Monday (2) these are cells 2, 9, 16 and 23.
  for (const auto& [d, t] : giorni)
    for (size_t i = 0; i < 4; ++i) s.Ora[static_cast<size_t>(d) + 7 * i] = QString::fromLatin1(t[i]);
  // All seven days are worked out, the empty ones too, so that T_Ore agrees with the times.
  for (int d = 1; d <= 7; ++d) attendance::Calcola_Ore(s, d);
  return s;
}

// In these constants 00:00 stands for a time not filled in.
constexpr std::array<const char*, 4> Mattina{"08:00", "14:00", "00:00", "00:00"};
constexpr std::array<const char*, 4> Rientro{"08:00", "14:00", "15:00", "18:00"};
constexpr std::array<const char*, 4> Pomeriggio{"00:00", "00:00", "15:00", "18:00"};

TEST(Moduli, DescrizioneCodificataETotaliDeiCasiTipici) {
  struct Caso {
    const char* nome;
    Settimana_Modulo s;
    // Expected weekly total of the first pairs of times, kept in T_Ore[15].
    const char* t15;
    // Expected weekly total of the second pairs, kept in T_Ore[0].
    const char* t0;
    // The last twelve characters of the coded description: the flexible digit, one letter for each
    // weekday from Sunday, and four digits of minutes.
    const char* coda;
  };
  // In the first case six mornings of 6 hours make 36:00, or 2160 minutes. In the second the 2160
  // is split: five mornings give 30:00 and two afternoons of 3 hours give 06:00.
  Caso casi[] = {
      {"lun-sab 08-14", settimana({{2, Mattina}, {3, Mattina}, {4, Mattina}, {5, Mattina}, {6, Mattina}, {7, Mattina}}),
       "36:00", "00:00", "0nssssss2160"},
      {"mattine con due rientri",
       settimana({{2, Rientro}, {3, Mattina}, {4, Mattina}, {5, Mattina}, {6, Rientro}}), "30:00", "06:00",
       "0nsssssn2160"},
      {"sei mattine e un pomeriggio",
       settimana({{1, Pomeriggio}, {2, Mattina}, {3, Mattina}, {4, Mattina}, {5, Mattina}, {6, Mattina}, {7, Mattina}}),
       "36:00", "03:00", "0sssssss2160"},
      {"00:15-00:45", settimana({{2, {"00:15", "00:45", "00:00", "00:00"}}}), "00:30", "00:00", "0nnnnnnn0030"},
  };
  for (Caso& c : casi) {
    EXPECT_EQ(c.s.T_Ore[15], QString::fromLatin1(c.t15)) << c.nome;
    EXPECT_EQ(c.s.T_Ore[0], QString::fromLatin1(c.t0)) << c.nome;
    const QString codificata = attendance::Descrizione_Codificata(c.s, QStringLiteral("Prova"));
    // The length is fixed: 36 characters of description, 2 digits for the entry and exit blocks
    // and 12 for the rest. Code that cuts this text by position depends on it.
    EXPECT_EQ(codificata.size(), 50) << c.nome;
    EXPECT_EQ(codificata.left(38), QStringLiteral("Prova").leftJustified(36) + QStringLiteral("00")) << c.nome;
    EXPECT_EQ(codificata.mid(38), QString::fromLatin1(c.coda)) << c.nome;
  }
  // The day of 00:15-00:45: its total shows, its hours add up to 0.
  Settimana_Modulo notte = settimana({{2, {"00:15", "00:45", "00:00", "00:00"}}});
  EXPECT_EQ(notte.T_Ore[9], QStringLiteral("00:30"));
}

TEST(Moduli, ModuloFlessibileSenzaOrari) {
  Settimana_Modulo s = settimana({});
  // With no times the letters cannot come from the hours: a flexible module gets n for Sunday and
  // s for the other six days, and its minutes come from Ora[0].
  s.Flessibile = true;
  s.Ora[0] = QStringLiteral("1800");
  EXPECT_EQ(attendance::Descrizione_Codificata(s, QStringLiteral("Flessibile")).mid(38), QStringLiteral("1nssssss1800"));
  // Empty weekly minutes still fill their four digits, as 0000.
  s.Ora[0] = QString();
  EXPECT_EQ(attendance::Descrizione_Codificata(s, QStringLiteral("Flessibile")).mid(38), QStringLiteral("1nssssss0000"));
}

TEST(Moduli, ITotaliNonTaglianoLeOreEUnTotaleNegativoSiMostra) {
  EXPECT_EQ(attendance::Testo_Minuti(100 * 60 + 5), QStringLiteral("100:05"));
  EXPECT_EQ(attendance::Minuti_Di(QStringLiteral("100:05")), 6005);
  // The hours are rounded down and the minutes stay positive: -30 is -1 hour plus 30 minutes,
  // hence -1:30. Minuti_Di reads it by the same rule, -60 + 30, so the two functions have to
  // change together.
  EXPECT_EQ(attendance::Testo_Minuti(-30), QStringLiteral("-1:30"));
  EXPECT_EQ(attendance::Minuti_Di(QStringLiteral("-1:30")), -30);
  // Seven long days: more than 99 hours, coded with their real minutes.
  const std::array<const char*, 4> lungo{"06:00", "21:00", "00:00", "00:00"};
  // 15 hours a day for 7 days are 105 hours, or 6300 minutes.
  Settimana_Modulo s = settimana({{1, lungo}, {2, lungo}, {3, lungo}, {4, lungo}, {5, lungo}, {6, lungo}, {7, lungo}});
  EXPECT_EQ(s.T_Ore[15], QStringLiteral("105:00"));
  EXPECT_EQ(attendance::Minuti_Settimanali(s), 6300);
}

TEST(Moduli, TrattaOra) {
  // Dots become colons and the seconds are dropped.
  EXPECT_EQ(attendance::Tratta_Ora(QStringLiteral("08.30.00")), QStringLiteral("08:30"));
  EXPECT_EQ(attendance::Tratta_Ora(QStringLiteral("14:05:00")), QStringLiteral("14:05"));
}

class ModuliArchivio : public TestConAmbiente {
 protected:
  platform::db::Connessione& db() { return ambiente().connessione(); }
  // Number of rows the query returns; the values in v take the place of its question marks in
  // order.
  int conta(const QString& sql, const QVariantList& v = {}) { return db().query(sql, v).recordCount(); }
  // A statement straight to the engine (a trigger that stands for a refusing database).
  void esegui(const QString& sql) {
    // ASSERT_TRUE can be used only in a function returning void, and a failure leaves this helper
    // without stopping the test that called it.
    QSqlQuery q(db().database());
    ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
  }
};

TEST_F(ModuliArchivio, SalvaERileggeUnModuloConDueTurni) {
  Settimana_Modulo s = settimana({{2, Rientro}, {3, Mattina}, {4, Mattina}, {5, Mattina}, {6, Rientro}});
  s.Blocco_Entrata = true;
  ASSERT_TRUE(attendance::Scrivi_Modulo(ambiente(), QStringLiteral("0001"), 40, QStringLiteral("Due rientri"), s));
  // A row is written for each of the seven weekdays, also for those without times.
  EXPECT_EQ(conta(QStringLiteral("SELECT * FROM tb_peo_orario WHERE fs_orario_sc = '0001' AND fi_orario_id = 40")), 7);
  // Sunday's empty times are Null; Monday's written on 1 January 1900.
  platform::db::Recordset rs = db().query(QStringLiteral(
      "SELECT * FROM tb_peo_orario WHERE fs_orario_sc = '0001' AND fi_orario_id = 40 ORDER BY fi_orario_day"));
  EXPECT_TRUE(rs.isNull(QStringLiteral("ft_orario_e")));
  rs.moveNext();
  // Day 1 is Sunday, so the second row is Monday, whose second exit is 18:00.
  EXPECT_EQ(rs.value(QStringLiteral("ft_orario_ur")).toDateTime(), QDateTime(QDate(1900, 1, 1), QTime(18, 0)));

  Settimana_Modulo letto = settimana({{7, {"09:00", "13:00", "00:00", "00:00"}}});  // a foreign module on screen
  QString descrizione;
  ASSERT_TRUE(attendance::Leggi_Modulo(ambiente(), QStringLiteral("0001"), 40, letto, &descrizione));
  EXPECT_EQ(descrizione, QStringLiteral("Due rientri"));
  EXPECT_EQ(letto.Ora, s.Ora);
  // The totals have to match as well, so reading a module leaves them already worked out.
  EXPECT_EQ(letto.T_Ore, s.T_Ore);
  EXPECT_TRUE(letto.Blocco_Entrata);
  EXPECT_FALSE(letto.Blocco_Uscita);
  EXPECT_EQ(letto.Ora[7], QStringLiteral("00:00"));  // nothing of the foreign Saturday is left

  // Changed and saved again: updated in place; a missing day row is inserted again.
  db().execute(QStringLiteral("DELETE FROM tb_peo_orario WHERE fs_orario_sc = '0001' AND fi_orario_id = 40 AND fi_orario_day = 4"));
  // The changed day is the one whose row was just deleted, so finding 07:30 again proves that the
  // row was inserted.
  letto.Ora[4] = QStringLiteral("07:30");
  ASSERT_TRUE(attendance::Scrivi_Modulo(ambiente(), QStringLiteral("0001"), 40, QStringLiteral("Due rientri"), letto));
  Settimana_Modulo riletto;
  ASSERT_TRUE(attendance::Leggi_Modulo(ambiente(), QStringLiteral("0001"), 40, riletto));
  EXPECT_EQ(riletto.Ora[4], QStringLiteral("07:30"));
  // Saving twice must not add a second heading row.
  EXPECT_EQ(conta(QStringLiteral("SELECT * FROM tb_peo_orariom WHERE fs_orariom_sc = '0001' AND fi_orariom_id = 40")), 1);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(ModuliArchivio, UnaRigaDelGiornoCheFallisceNonLasciaNulla) {
  // A day row that the table refuses: its key is taken by a row the check below puts in the way.
  esegui(QStringLiteral("CREATE TRIGGER rifiuta BEFORE INSERT ON tb_peo_orario WHEN NEW.fi_orario_day = 5 "
                              "BEGIN SELECT RAISE(ABORT, 'rifiutata'); END"));
  Settimana_Modulo s = settimana({{2, Mattina}});
  host().answerMessage(platform::mb::Ok, QStringLiteral("Scrive_su_tb_peo_orario"));
  EXPECT_FALSE(attendance::Scrivi_Modulo(ambiente(), QStringLiteral("0001"), 41, QStringLiteral("Prova"), s));
  // Neither the heading nor any day row may remain: the whole module is written in one
  // transaction.
  EXPECT_EQ(conta(QStringLiteral("SELECT * FROM tb_peo_orariom WHERE fi_orariom_id = 41")), 0);
  EXPECT_EQ(conta(QStringLiteral("SELECT * FROM tb_peo_orario WHERE fi_orario_id = 41")), 0);
  EXPECT_EQ(s.Ora[2], QStringLiteral("08:00"));  // still on screen
}

TEST_F(ModuliArchivio, UnModuloAssegnatoNonSiCancellaUnoLiberoSi) {
  Settimana_Modulo s = settimana({{2, Mattina}});
  ASSERT_TRUE(attendance::Scrivi_Modulo(ambiente(), QStringLiteral("0001"), 42, QStringLiteral("Assegnato"), s));
  ASSERT_TRUE(attendance::Scrivi_Modulo(ambiente(), QStringLiteral("0001"), 43, QStringLiteral("Libero"), s));
  // Only module 42 is assigned to an employee; 43 has the same times and differs just in being
  // free.
  db().execute(QStringLiteral("INSERT INTO tb_peo_dipor (fs_dipor_dip, fs_dipor_sc, fi_dipor_id, fi_dipor_prog) "
                              "VALUES ('000123', '0001', 42, 1)"));
  host().answerMessage(platform::mb::Ok);
  EXPECT_EQ(attendance::Cancella_Modulo(ambiente(), QStringLiteral("0001"), 42),
            attendance::Esito_Cancellazione::Collegato);
  ASSERT_EQ(host().messages().size(), 1u);
  // The number appears with a blank in front of it, inside the angle brackets.
  EXPECT_EQ(host().messages()[0].text,
            QStringLiteral("Il Record < 42> non può essere cancellato perchè collegato ad altre tabelle:\n\r"
                           "-Modulo assegnato ai dipendenti (tb_peo_dipor)"));
  // The style combines several flags, so only the Critical part is compared.
  EXPECT_EQ(host().messages()[0].style & platform::mb::Critical, platform::mb::Critical);
  // A refused deletion leaves all seven day rows.
  EXPECT_EQ(conta(QStringLiteral("SELECT * FROM tb_peo_orario WHERE fi_orario_id = 42")), 7);

  EXPECT_EQ(attendance::Cancella_Modulo(ambiente(), QStringLiteral("0001"), 43),
            attendance::Esito_Cancellazione::Cancellato);
  // Deleting a module has to remove its day rows as well as its heading.
  EXPECT_EQ(conta(QStringLiteral("SELECT * FROM tb_peo_orario WHERE fi_orario_id = 43")), 0);
  EXPECT_EQ(conta(QStringLiteral("SELECT * FROM tb_peo_orariom WHERE fi_orariom_id = 43")), 0);
}

class Seeding : public ModuliArchivio {
 protected:
  int moduli(const QString& sede) {
    return conta(QStringLiteral("SELECT * FROM tb_peo_orariom WHERE fs_orariom_sc = ?"), {sede});
  }
  int giorni(const QString& sede) {
    return conta(QStringLiteral("SELECT * FROM tb_peo_orario WHERE fs_orario_sc = ?"), {sede});
  }
  // Counts only the codes of category '1' with 'SS', the values that a newly written code also
  // receives.
  int codici() { return conta(QStringLiteral("SELECT * FROM tb_peo_assb WHERE fs_assb_doc_ata = '1' AND fs_assb_os = 'SS'")); }
};

TEST_F(Seeding, UnaSedeNuovaRiceveDueModuliQuattordiciGiorniEICodici) {
  // Emptied first, so that the 11 codes counted below come from the seeding alone.
  db().execute(QStringLiteral("DELETE FROM tb_peo_assb"));
  ASSERT_TRUE(attendance::Verifica_Tab_Orario(ambiente(), QStringLiteral("0005")));
  EXPECT_EQ(moduli(QStringLiteral("0005")), 2);
  // Two modules of seven days each.
  EXPECT_EQ(giorni(QStringLiteral("0005")), 14);
  EXPECT_EQ(codici(), 11);
  platform::db::Recordset rs = db().query(QStringLiteral(
      "SELECT fs_orariom_desc FROM tb_peo_orariom WHERE fs_orariom_sc = '0005' ORDER BY fi_orariom_id"));
  EXPECT_EQ(rs.text(QStringLiteral("fs_orariom_desc")), QStringLiteral("Servizio 36 h su 6 gg.              001nssssss2160"));
  rs.moveNext();
  EXPECT_EQ(rs.text(QStringLiteral("fs_orariom_desc")), QStringLiteral("Servizio 36 h su 5 gg.              001nsssssn2160"));
  const attendance::Riga_Memorizzata sidl = attendance::Leggi_Riga_Giustificativo(ambiente(), QStringLiteral("SIDL"));
  EXPECT_EQ(sidl.valore(QStringLiteral("fs_assb_desc")).toString(), QStringLiteral("Saldo Iniziale Debiti  di Lavoro"));
  EXPECT_EQ(attendance::Leggi_Riga_Giustificativo(ambiente(), QStringLiteral("2")).valore(QStringLiteral("fs_assb_desc")),
            QVariant(QStringLiteral("Serv. Banca-Posta ")));
  // Module 2 as the editor shows it.
  Settimana_Modulo s;
  ASSERT_TRUE(attendance::Leggi_Modulo(ambiente(), QStringLiteral("0005"), 2, s));
  // Five mornings of 6 hours give 30:00 and the afternoons 06:00: together the 36 hours of the
  // description, or 2160 minutes.
  EXPECT_EQ(s.T_Ore[15], QStringLiteral("30:00"));
  EXPECT_EQ(s.T_Ore[0], QStringLiteral("06:00"));
  EXPECT_EQ(s.Ora[1], QStringLiteral("00:00"));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Seeding, UnaSedeConIlSoloModulo2RiceveIlModulo1Intero) {
  Settimana_Modulo s = settimana({{2, Mattina}});
  // The site already has a module 2 of its own, with a single working day.
  ASSERT_TRUE(attendance::Scrivi_Modulo(ambiente(), QStringLiteral("0006"), 2, QStringLiteral("Proprio"), s));
  ASSERT_TRUE(attendance::Verifica_Tab_Orario(ambiente(), QStringLiteral("0006")));
  EXPECT_EQ(moduli(QStringLiteral("0006")), 2);
  // Seven days of the site's own module and seven of the added module 1.
  EXPECT_EQ(giorni(QStringLiteral("0006")), 14);
  QString descrizione;
  attendance::Leggi_Modulo(ambiente(), QStringLiteral("0006"), 2, s, &descrizione);
  // The description is unchanged, so the seeding adds what is absent and does not overwrite.
  EXPECT_EQ(descrizione, QStringLiteral("Proprio"));
}

TEST_F(Seeding, UnaSecondaSedeHaIModuliAncheSeICodiciCiSono) {
  ASSERT_TRUE(attendance::Verifica_Tab_Orario(ambiente(), QStringLiteral("0005")));
  // The codes are common to all the sites, so seeding a second one must not add them again, and
  // finding them present must not stop its modules from being created.
  const int codiciPrima = codici();
  ASSERT_TRUE(attendance::Verifica_Tab_Orario(ambiente(), QStringLiteral("0007")));
  EXPECT_EQ(moduli(QStringLiteral("0007")), 2);
  EXPECT_EQ(codici(), codiciPrima);
}

TEST_F(Seeding, UnInserimentoFallitoAnnullaIlSuoModuloEFerma) {
  // The failure hits module 2 on day 6, when module 1 has to be already complete.
  esegui(QStringLiteral("CREATE TRIGGER rifiuta BEFORE INSERT ON tb_peo_orario WHEN NEW.fi_orario_id = 2 AND "
                              "NEW.fi_orario_day = 6 BEGIN SELECT RAISE(ABORT, 'rifiutata'); END"));
  // With no codes at the start, a count of 0 at the end shows that the seeding stopped before
  // adding them.
  db().execute(QStringLiteral("DELETE FROM tb_peo_assb"));
  host().answerMessage(platform::mb::Ok, QStringLiteral("Verifica_Tab_Orario"));
  EXPECT_FALSE(attendance::Verifica_Tab_Orario(ambiente(), QStringLiteral("0005")));
  // Module 1 stays with its seven days and nothing of module 2 is left: each module has its own
  // transaction, so a failure undoes only the one in progress.
  EXPECT_EQ(moduli(QStringLiteral("0005")), 1);
  EXPECT_EQ(giorni(QStringLiteral("0005")), 7);
  EXPECT_EQ(codici(), 0);
}

}  // namespace
