/*
 * Checks the lookups of justification codes, absence types, absence totals and holidays against
 * rows placed in the test database. Results come back through reference arguments, and each test
 * also checks the messages the host collected. The lookups differ in what a miss leaves behind: a
 * default text with ok at 1, the caller's own text untouched, or the flag "0". The last test
 * repeats the calls inside a print run and counts the queries, so it also fixes which answers are
 * remembered.
 */
#include "attendance/engine/codici.h"

#include "prova_motore.h"

#include "output/memo_letture.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

using namespace attendance::engine;
using prova_motore::Motore;

TEST_F(Motore, IlCodiceDiGiustificazioneNeiQuattroModi) {
  // The make-up flag and the duration come back joined in mode 0: "1" and "00.00" give "100.00",
  // while TN1 below gives "001.30".
  codice("TR1", "P", "1", "00.00", "Da recuperare");
  codice("TN1", "P", "0", "01.30", "Non da recuperare");
  // The same code for another staff kind is not seen.
  db().execute(
      QStringLiteral("INSERT INTO tb_peo_assb (fs_assb_id, fs_assb_doc_ata, fs_assb_os, fs_assb_tp_riga, "
                     "fs_assb_recupero) VALUES ('TX1', '2', 'SS', 'U', '1')"));
  // nc picks what descr receives: 0 the flag and duration, 1 the type letter, 2 the description, 3
  // an empty text. ok is 0 for a code found and 1 for a miss, where mode 0 still gives "00.00".
  // Trailing blanks in the code do not prevent a match.
  const struct {
    const char* id;
    int nc;
    int ok;
    const char* descr;
  } casi[] = {
      {"TR1", 0, 0, "100.00"}, {"TR1  ", 1, 0, "P"},    {"TR1", 2, 0, "Da recuperare"},
      {"TR1", 3, 0, ""},       {"TN1", 0, 0, "001.30"}, {"ZZZ", 0, 1, "00.00"},
      {"ZZZ", 1, 1, ""},       {"ZZZ", 2, 1, ""},       {"TX1", 1, 1, ""},
  };
  for (const auto& c : casi) {
    // Neither -1 nor "prima" is an expected result, so a call that left an output unwritten would
    // fail here.
    int ok = -1;
    QString descr = QStringLiteral("prima");
    Leggi_Id_Tipo_Reg(ambiente(), s, QString::fromLatin1(c.id), c.nc, ok, descr);
    EXPECT_EQ(ok, c.ok) << c.id << c.nc;
    EXPECT_EQ(descr, QString::fromLatin1(c.descr)) << c.id << c.nc;
  }
  // A code that is not found is told only through ok; it raises no message.
  EXPECT_TRUE(host().messages().empty());

  // A code without its make-up flag: reported, not found, the duration still given.
  codice("TN2", "P", nullptr, "02.00");
  host().answerMessage(platform::mb::Ok, QStringLiteral("Leggi_Id_Tipo_Reg"));
  int ok = -1;
  QString descr;
  Leggi_Id_Tipo_Reg(ambiente(), s, QStringLiteral("TN2"), 0, ok, descr);
  EXPECT_EQ(ok, 1);
  // With no flag to put in front, the text has five characters instead of the six of "100.00".
  EXPECT_EQ(descr, QStringLiteral("02.00"));
  EXPECT_EQ(host().messages().size(), 1u);
}

TEST_F(Motore, AssenzeFestiviETotaliMancantiSiSegnalanoUnaVolta) {
  db().execute(
      QStringLiteral("INSERT INTO tb_per_assen (fs_assen_cod, fs_assen_desc, fs_assen_c_tot) VALUES "
                     "('TAS1', 'Ferie di prova', 'CO')"));
  db().execute(QStringLiteral("INSERT INTO tb_usr_holiday VALUES ('0077', '02', '11', 'Commemorazione')"));
  QString descr = QStringLiteral("a"), tot = QStringLiteral("b");
  Leggi_Id_Tipo_Assenza(ambiente(), s, QStringLiteral("TAS1"), descr, tot);
  EXPECT_EQ(descr, QStringLiteral("Ferie di prova"));
  EXPECT_EQ(tot, QStringLiteral("CO"));
  Leggi_Id_Giorno_Festivo(ambiente(), s, QStringLiteral("0077"), descr);
  EXPECT_EQ(descr, QStringLiteral("Commemorazione"));
  EXPECT_TRUE(host().messages().empty());

  // The successful lookups overwrote both texts, so they are set again: a miss must leave them
  // exactly as the caller had them.
  descr = QStringLiteral("a");
  tot = QStringLiteral("b");
  host().answerMessage(platform::mb::Ok, QStringLiteral("Leggi_Id_Tipo_Assenza"));
  host().answerMessage(platform::mb::Ok, QStringLiteral("Leggi_Id_Giorno_Festivo"));
  // Ten failing lookups, five of each kind, must leave just two messages.
  for (int giorno = 0; giorno < 5; ++giorno) {
    Leggi_Id_Tipo_Assenza(ambiente(), s, QStringLiteral("NONC"), descr, tot);
    Leggi_Id_Giorno_Festivo(ambiente(), s, QStringLiteral("0078"), descr);
  }
  EXPECT_EQ(descr, QStringLiteral("a"));
  EXPECT_EQ(tot, QStringLiteral("b"));
  // This has to stop the test on failure, because the next check indexes the first message. The
  // absence type comes first in the loop, so its message is at index 0.
  ASSERT_EQ(host().messages().size(), 2u);
  EXPECT_TRUE(host().messages()[0].text.startsWith(
      QStringLiteral("Si è verificato il seguente errore nella Sub Leggi_Id_Tipo_Assenza :")));
}

TEST_F(Motore, IlFlagDeiTotaliAssenze) {
  db().execute(
      QStringLiteral("INSERT INTO tb_per_total (fs_total_cod, fs_total_desc, fs_total_id, fs_total_fest) "
                     "VALUES ('TTT1', 'Totale di prova', '10', '1')"));
  QString descr;
  Leggi_Id_Totali_Assenze(ambiente(), QStringLiteral("TTT1"), QStringLiteral("10"), descr);
  EXPECT_EQ(descr, QStringLiteral("1"));
  // Group and id must both match: TTT1 exists, but not with id "11". descr still holds "1" from
  // the call before, so "0" shows that a miss overwrites it, unlike the absence and holiday
  // lookups.
  Leggi_Id_Totali_Assenze(ambiente(), QStringLiteral("TTT1"), QStringLiteral("11"), descr);
  EXPECT_EQ(descr, QStringLiteral("0"));
  Leggi_Id_Totali_Assenze(ambiente(), QStringLiteral("NONE"), QStringLiteral("10"), descr);
  EXPECT_EQ(descr, QStringLiteral("0"));
  EXPECT_TRUE(host().messages().empty());
}

// The demo's own rows: every totals group has its row of id "10", and the holidays their names.
TEST_F(Motore, IlDemoDaIFlagDeiTotaliEINomiDeiFestivi) {
  QString descr;
  for (const auto& [gruppo, flag] : std::initializer_list<std::pair<const char*, const char*>>{
           {"FE", "1"}, {"PR", "1"}, {"RC", "1"}, {"MA", "0"}, {"SC", "0"}}) {
    Leggi_Id_Totali_Assenze(ambiente(), QString::fromLatin1(gruppo), QStringLiteral("10"), descr);
    EXPECT_EQ(descr, QString::fromLatin1(flag)) << gruppo;
  }
  Leggi_Id_Giorno_Festivo(ambiente(), s, QStringLiteral("0010"), descr);
  EXPECT_EQ(descr, QStringLiteral("Natale"));
  EXPECT_TRUE(host().messages().empty());
}

}  // namespace

namespace {

// Inside a print run the absence types, the totals flags and the holidays found are read once; a
// missing absence type is read again each time and still told once.
TEST_F(Motore, NellaCorsaTipiTotaliEFestiviSiLeggonoUnaVolta) {
  // The run lasts as long as this object, so it is declared before the first lookup and kept to
  // the end of the test.
  output::Memo_Letture::Corsa corsa(ambiente());
  const output::Memo_Letture& memo = output::memo_letture(ambiente());
  QString descr, tot;
  // Gives the queries made by one call as the difference of the running counter, so earlier
  // lookups do not disturb the count.
  const auto letture = [&](const std::function<void()>& f) {
    const int prima = memo.queryEseguite();
    f();
    return memo.queryEseguite() - prima;
  };
  EXPECT_EQ(letture([&] { Leggi_Id_Tipo_Assenza(ambiente(), s, QStringLiteral("MA"), descr, tot); }), 1);
  EXPECT_EQ(letture([&] { Leggi_Id_Tipo_Assenza(ambiente(), s, QStringLiteral("MA"), descr, tot); }), 0);
  // Checked after the call that made no query: the remembered answer must fill the outputs too.
  EXPECT_EQ(tot, QStringLiteral("MA"));
  EXPECT_EQ(letture([&] {
              Leggi_Id_Totali_Assenze(ambiente(), QStringLiteral("ZZ"), QStringLiteral("10"), descr);
            }),
            1);
  // A missing totals row is remembered as well: the second call makes no query and still answers
  // "0".
  EXPECT_EQ(letture([&] {
              Leggi_Id_Totali_Assenze(ambiente(), QStringLiteral("ZZ"), QStringLiteral("10"), descr);
            }),
            0);
  EXPECT_EQ(descr, QStringLiteral("0"));
  EXPECT_EQ(letture([&] { Leggi_Id_Giorno_Festivo(ambiente(), s, QStringLiteral("0010"), descr); }), 1);
  EXPECT_EQ(letture([&] { Leggi_Id_Giorno_Festivo(ambiente(), s, QStringLiteral("0010"), descr); }), 0);
  EXPECT_EQ(descr, QStringLiteral("Natale"));

  host().answerMessage(platform::mb::Ok, QStringLiteral("Leggi_Id_Tipo_Assenza"));
  EXPECT_EQ(letture([&] { Leggi_Id_Tipo_Assenza(ambiente(), s, QStringLiteral("NONC"), descr, tot); }), 1);
  // The absence type not found costs a query again, yet the message count below stays at one.
  EXPECT_EQ(letture([&] { Leggi_Id_Tipo_Assenza(ambiente(), s, QStringLiteral("NONC"), descr, tot); }), 1);
  EXPECT_EQ(host().messages().size(), 1u);
}

}  // namespace
