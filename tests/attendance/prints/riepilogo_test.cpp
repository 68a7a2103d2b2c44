// The monthly summary of credits and debits: the row of an employee with its running figures, the
// rule after each row under the page heading, the progressives carried to the next month, and the
// opening-balance entries of the carry-over.

#include "attendance/prints/riepilogo.h"
#include "attendance/engine/calendario.h"
#include "attendance/engine/conteggio.h"
#include "attendance/prints/intestazioni.h"

#include "platform/db/connessione.h"
#include "platform/text/codec.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {
namespace riepilogo_test {

using namespace attendance::prints;
namespace engine = attendance::engine;

// Stands in for the output device by keeping the rows in a list, so a test can address a page by
// row index. A page change is stored as a row of its own and would shift the indexes after it,
// while Carattere leaves no trace.
class Righe_Registrate : public Uscita_Stampa {
 public:
  QStringList righe;
  void Riga(const QString& riga) override { righe << riga; }
  void Nuova_Pagina() override { righe << QStringLiteral("<<PAGINA>>"); }
  void Carattere(const QString&) override {}
  bool Stampante() const override { return false; }
  int Righe_Pagina() const override { return 66; }
  std::array<int, 2> Margini() const override { return {0, 0}; }
};

// Holds one print state and one recorder for each test. SetUp prepares the timetable, the January
// 2025 calendar and the heading; a test then calls dipendente, fills in the day figures and
// prints. Rows pile up in u across calls, so a second employee continues the page of the first.
class Riepilogo : public support::TestConAmbiente {
 protected:
  Stato_Stampa s;
  Righe_Registrate u;
  platform::db::Connessione& db() { return ambiente().connessione(); }

  void SetUp() override {
    db().execute(QStringLiteral("INSERT INTO tb_peo_orariom VALUES ('T001', 1, ?)"),
                 {QStringLiteral("Fisso sei ore").leftJustified(36) + QStringLiteral("000nssssss2160")});
    // Six weekday rows of 08:00-14:00 make each working day 360 minutes, the length that the day
    // column and a rest day are measured by in the expected figures.
    for (int g = 2; g <= 7; ++g)
      db().execute(
          QStringLiteral("INSERT INTO tb_peo_orario VALUES ('T001', 1, ?, ?, ?, NULL, NULL)"),
          {g, QDateTime(QDate(1900, 1, 1), QTime(8, 0)), QDateTime(QDate(1900, 1, 1), QTime(14, 0))});
    shell::globali(ambiente()).Cod_Mec_Scuola = QStringLiteral("RMIC00100A - IC");
    engine::Stato_QVORSTFP& m = s.m;
    m.Cod_Sede_Orari = QStringLiteral("T001");
    m.Cod_Rip_Com = QStringLiteral("TRIP");
    m.Cod_Saldo_Crediti = QStringLiteral("SICL");
    m.Cod_Saldo_Debiti = QStringLiteral("SIDL");
    m.Anno_Sel = QStringLiteral("2025");
    // Months count from zero, so 0 is January. Year and month must be set before the calendar
    // calls below, which work on this same state.
    m.Mese_Sel = 0;
    engine::Crea_Tot_Giorni_Mesi(m);
    engine::Leggi_Giorni_Festivi(ambiente(), m);
    engine::Crea_Giorni_Mese(ambiente(), m);
    s.Fine_gg_Stampa = 31;
    Selezioni_Intestazione sel;
    sel.Sce_St = Riepilogo_Mensile;
    sel.Mese = QStringLiteral("GENNAIO");
    sel.Anno = QStringLiteral("2025");
    Premessa_Intestazione(ambiente(), s, sel, QString());
  }
  // Starts an employee from cleared tables, so figures must be set after this call, not before.
  // Days are indexed from 1, and slot 0 is left alone. Flags such as Rip_Saldo are not touched by
  // the assignments here.
  void dipendente(const char* id, const char* cogn, const char* badge) {
    engine::Azzera_Tabelle_Dipendente(s.m);
    for (int g = 1; g <= 31; ++g) s.m.Modulo_Giorno[size_t(g)] = 1;
    s.m.fs_dip_id = QString::fromLatin1(id);
    s.m.fs_dip_cogn = QString::fromLatin1(cogn);
    s.m.fs_dip_nome = QStringLiteral("ANNA");
    s.m.fs_dip_cod_st = QString::fromLatin1(badge);
  }
  // Compares the rows byte for byte with a stored file, as Windows-1252 text with CRLF endings.
  // The files are opened without text translation, so the line endings count too. A failed ASSERT
  // leaves only this helper, and the calling test goes on.
  static void confrontaOro(const QString& nome, const QStringList& righe) {
    QByteArray ottenuto;
    for (const QString& r : righe) ottenuto += platform::text::toWindows1252(r) + "\r\n";
    const QString percorso = QStringLiteral(BRONDAL_TEST_DATA "/attendance/fogli/") + nome;
    // With the variable set the expected file is rewritten from the present output and nothing is
    // compared, so such a run proves nothing about the page.
    if (qEnvironmentVariableIsSet("BRONDAL_AGGIORNA_ORO")) {
      QFile out(percorso);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
      out.write(ottenuto);
      return;
    }
    QFile in(percorso);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << percorso.toStdString();
    EXPECT_EQ(in.readAll().toStdString(), ottenuto.toStdString());
  }
};

TEST_F(Riepilogo, LeScrittureDelSaldo) {
  // One entry holds at most 23:00, so a larger balance is split: -1500 minutes gives 23:00 and
  // 02:00 (1380 + 120). The cases 1380 and 2760 sit on the limit and must not leave an empty extra
  // entry; zero gives no entry. The durations carry no sign: type and code tell credit from debit.
  const struct {
    long long saldo;
    std::vector<const char*> durate;
    const char* tipo;
  } casi[] = {{-1500, {"23:00", "02:00"}, "P"}, {75, {"01:15"}, "T"}, {2760, {"23:00", "23:00"}, "T"},
              {1380, {"23:00"}, "T"},           {0, {}, ""},          {-59, {"00:59"}, "P"}};
  for (const auto& c : casi) {
    const std::vector<Scrittura_Saldo> r =
        Scritture_Saldo(c.saldo, QStringLiteral("SICL"), QStringLiteral("SIDL"));
    // The sizes must agree before the loop, which indexes the expected durations by the position
    // of the actual ones.
    ASSERT_EQ(r.size(), c.durate.size()) << c.saldo;
    long long somma = 0;
    for (size_t i = 0; i < r.size(); ++i) {
      EXPECT_EQ(r[i].durata, QString::fromLatin1(c.durate[i])) << c.saldo;
      EXPECT_EQ(r[i].tipo, QString::fromLatin1(c.tipo));
      EXPECT_EQ(r[i].codice, c.saldo > 0 ? QStringLiteral("SICL") : QStringLiteral("SIDL"));
      somma += r[i].durata.left(2).toInt() * 60 + r[i].durata.mid(3, 2).toInt();
    }
    // Independent check: the entries hold the whole balance.
    EXPECT_EQ(somma, std::llabs(c.saldo)) << c.saldo;
  }
}

TEST_F(Riepilogo, LaPaginaConDueDipendenti) {
  dipendente("930001", "BIANCHI", "0042");
  // The 410 minutes already in the month count against the employee and the 60 in column 4 count
  // for her: 60 - 410 = -350. The 90 minutes in column 9 leave the balance as it is.
  s.m.Progressivi_Mese[2] = 410;
  s.m.Minuti_Giorno[7][4] = 60;
  s.m.Minuti_Giorno[8][9] = 90;
  Esito_Riepilogo e = Stampa_Riepilogo(ambiente(), s, u);
  EXPECT_EQ(e.saldo, -350);
  // Neither Ok_Da_Contatori nor Rip_Saldo is set in this test, and a balance other than zero still
  // yields no entries.
  EXPECT_TRUE(e.scritture.empty());
  dipendente("930002", "VERDI", "");
  // Column 2 is a debit: 50 minutes here and the 360 of the rest day make -410. Nothing of the
  // first employee's -350 may leak in.
  s.m.Minuti_Giorno[9][2] = 50;
  s.m.Assenza_Giorno[10] = QStringLiteral("TRIP");  // a Friday: six hours of rest
  e = Stampa_Riepilogo(ambiente(), s, u);
  EXPECT_EQ(e.saldo, -410);
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('|')).toStdString();
  confrontaOro(QStringLiteral("riepilogo.txt"), u.righe);
  // Eight heading rows are printed once, then a figure row and a rule for each employee. The fixed
  // indexes below depend on this count.
  ASSERT_EQ(u.righe.size(), 8 + 4);
  EXPECT_TRUE(u.righe[1].endsWith(QLatin1String("Foglio n. 0001 ===")));
  for (qsizetype i = 0; i < u.righe.size(); ++i) {
    if (i != 3) {
      EXPECT_EQ(u.righe[i].size(), 132) << u.righe[i].toStdString();
    }
  }
  // -350: 0 days, -5 hours, -50 minutes; -410: -1 day (six hours), 0 hours, -50 minutes.
  EXPECT_EQ(u.righe[8].mid(44, 11), QStringLiteral("  0 -5 -50|"));
  // The name fills 26 characters, the id shows only its last four digits and the badge takes 10,
  // which puts the balance at offset 44.
  EXPECT_EQ(u.righe[8].left(44), QStringLiteral("|BIANCHI ANNA              |0001|0042      |"));
  EXPECT_EQ(u.righe[9], s.Righe_Intestazione[5]);
  EXPECT_EQ(u.righe[10].mid(44, 11), QStringLiteral(" -1  0 -50|"));
  // An empty badge must still fill its ten characters, or the columns to its right would move.
  EXPECT_EQ(u.righe[10].mid(33, 10), QString(10, QLatin1Char(' ')));
  EXPECT_EQ(u.righe[11], s.Righe_Intestazione[5]);
}

// Two months are run on the same state: January ends at 100 minutes, and February adds 20 to reach
// 120. The tables are cleared in between by dipendente, so the 100 can come only from what the
// January run stored.
TEST_F(Riepilogo, IProgressiviSalvatiPassanoAlMeseDopoELaRipresaNonScriveNulla) {
  s.m.Ok_Da_Contatori = true;
  s.m.Rip_Saldo = true;
  dipendente("930001", "BIANCHI", "0042");
  s.m.Minuti_Giorno[7][4] = 100;
  Esito_Riepilogo e = Stampa_Riepilogo(ambiente(), s, u);
  EXPECT_EQ(e.saldo, 100);
  ASSERT_EQ(e.scritture.size(), 1u);
  EXPECT_EQ(e.scritture[0].durata, QStringLiteral("01:40"));
  // February from January's stored totals.
  s.m.Mese_Sel = 1;
  engine::Crea_Giorni_Mese(ambiente(), s.m);
  dipendente("930001", "BIANCHI", "0042");
  s.m.Minuti_Giorno[3][4] = 20;
  e = Stampa_Riepilogo(ambiente(), s, u);
  EXPECT_EQ(e.saldo, 120);
  EXPECT_EQ(e.scritture[0].durata, QStringLiteral("02:00"));
  // The entries are handed to the run: none is written here.
  platform::db::Recordset rs =
      db().query(QStringLiteral("SELECT COUNT(*) FROM tb_peo_assbdip WHERE fs_assbdip_dip_id = '930001'"));
  EXPECT_EQ(rs.value(0).toInt(), 0);
}

}  // namespace riepilogo_test
}  // namespace
