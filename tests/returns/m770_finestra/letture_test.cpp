// The 770's lookups in VOVED's tables and the phone filter.

#include "returns/m770/letture_770.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using namespace returns::m770;

// Checks the lookups that read an institute, an employee or a town by key, with a number choosing
// which datum comes back, against rows inserted before each test; the digit filter and the month
// names are tested without a database. The result text starts with a word of its own, so a lookup
// that leaves it alone can be told from one that empties it. Null columns must give an empty text
// in silence, while a missing institute or town gives a message, so the silent cases run first and
// the answer is queued only after them.
class Letture770 : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    // The town goes in first because the institute and the employee both refer to its code C770.
    auto& db = ambiente().connessione();
    db.execute(QStringLiteral(
        "INSERT INTO tb_usr_comuni (fs_comuni_id, fs_comuni_desc, fs_comuni_pr, fs_comuni_cap, "
        "fs_comuni_codcat) VALUES ('C770', 'PERUGIA', 'PG', '06100', 'G478')"));
    db.execute(QStringLiteral(
        "INSERT INTO tb_usr_user (fs_user_id, fs_user_tipo, fs_user_nome, fs_user_cod_fis, fs_user_tel, "
        "fs_user_indi, fs_user_cap, fs_user_com_id) VALUES ('0770', 'ISTITUTO', 'PROVA', '94152430547', "
        "' 075/123.456', 'VIA ROMA 1', '06100', 'C770')"));
    // The blanks around the tax code, surname, name and sex are there to be trimmed: ' ROSSI ' has
    // to come back as ROSSI.
    db.execute(QStringLiteral(
        "INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cod_fisc, fs_dip_cogn, fs_dip_nome, fs_dip_sex, "
        "fd_dip_dnasc, "
        "fs_dip_cnasc_id, fs_dip_res_tel) VALUES ('770002', ' RSSMRA80A01G478X ', ' ROSSI ', 'MARIO ', 'M ', "
        "'1980-01-01', 'C770', '06/1234-567')"));
  }
};

TEST_F(Letture770, Istituto) {
  struct Caso {
    int tipo;
    QString atteso;
  };
  // Kind 0 joins two columns, ISTITUTO and PROVA, with a blank. The telephone keeps its leading
  // blank, and 8 and 9 both give the town's code. A kind out of range such as -1 empties the text
  // instead of leaving it.
  const Caso casi[] = {
      {0, QStringLiteral("ISTITUTO PROVA")},
      {2, QStringLiteral("94152430547")},
      {3, QStringLiteral(" 075/123.456")},
      {4, QString()},  // null fax: empty, no message
      {5, QString()},
      {6, QStringLiteral("VIA ROMA 1")},
      {7, QStringLiteral("06100")},
      {8, QStringLiteral("C770")},
      {9, QStringLiteral("C770")},
      {10, QString()},
      {11, QString()},
      {-1, QString()},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.tipo);
    QString r = QStringLiteral("prima");
    Leggi_Id_Scuola_Istituto(ambiente(), QStringLiteral("0770"), r, c.tipo);
    EXPECT_EQ(r, c.atteso);
  }
  // Checked before the missing institute is tried, because that call does raise a message.
  EXPECT_TRUE(host().messages().empty());
  // A missing institute: the procedure's message and an empty text.
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Id_Scuola_Istituto"));
  QString r = QStringLiteral("prima");
  Leggi_Id_Scuola_Istituto(ambiente(), QStringLiteral("9999"), r, 2);
  EXPECT_TRUE(r.isEmpty());
}

TEST_F(Letture770, Dipendente) {
  struct Caso {
    int tipo;
    QString atteso;
  };
  // The date stored as 1980-01-01 comes back as day, month and year, 01/01/1980.
  const Caso casi[] = {
      {0, QStringLiteral("RSSMRA80A01G478X")},
      {1, QStringLiteral("ROSSI")},
      {2, QStringLiteral("MARIO")},
      {3, QStringLiteral("M")},
      {4, QStringLiteral("01/01/1980")},
      {5, QStringLiteral("C770")},
      {10, QString()},  // null street: empty without a message, the run's check fires
      {11, QStringLiteral("06/1234-567")},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.tipo);
    QString r = QStringLiteral("prima");
    Leggi_Id_Dipendente(ambiente(), QStringLiteral("770002"), r, c.tipo);
    EXPECT_EQ(r, c.atteso);
  }
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Letture770, Comune) {
  struct Caso {
    QString codice;
    int tipo;
    QString atteso;
  };
  // Kind 4 puts the province in brackets after the name. The unknown kind 9 leaves the text as it
  // was, unlike the institute's lookup, and a blank code empties it without any message.
  const Caso casi[] = {
      {QStringLiteral("C770"), 1, QStringLiteral("PERUGIA")},
      {QStringLiteral("C770"), 2, QStringLiteral("PG")},
      {QStringLiteral("C770"), 4, QStringLiteral("PERUGIA (PG)")},
      {QStringLiteral("C770"), 5, QStringLiteral("G478")},
      {QStringLiteral("C770"), 9, QStringLiteral("prima")},
      {QStringLiteral("  "), 1, QString()},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.tipo);
    QString r = QStringLiteral("prima");
    Leggi_Id_Comune(ambiente(), c.codice, c.tipo, r);
    EXPECT_EQ(r, c.atteso);
  }
  EXPECT_TRUE(host().messages().empty());
  // Queued without a text, so the wording is checked in full below.
  host().answerMessage(mb::Ok);
  QString r = QStringLiteral("prima");
  Leggi_Id_Comune(ambiente(), QStringLiteral("X999"), 1, r);
  EXPECT_TRUE(r.isEmpty());
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages().back().text,
            QStringLiteral(
                "Attenzione il codice <X999> indicato sulla Scuola non esiste nella tabella dei Comuni"));
  EXPECT_EQ(host().messages().back().style, mb::Critical);
}

TEST(EliminaCarNoNum, SoloCifre) {
  // Everything but the digits goes, wherever it stands: 075.12 34 becomes 0751234, and a text
  // without digits becomes empty.
  const std::pair<QString, QString> casi[] = {
      {QStringLiteral(" 06/1234-567"), QStringLiteral("061234567")},
      {QStringLiteral("075.12 34"), QStringLiteral("0751234")},
      {QStringLiteral("nessuna"), QString()},
      {QString(), QString()},
  };
  for (const auto& [testo, atteso] : casi) {
    // A copy, because the filter changes its argument in place and the table is const.
    QString t = testo;
    Elimina_Car_No_Num(t);
    EXPECT_EQ(t, atteso) << testo.toStdString();
  }
}

TEST(LeggiMesi, NomiEVoceTutti) {
  struct Caso {
    int id;
    QString atteso;
  };
  // 13 is the entry for all the months; 14 is beyond the list and leaves the text untouched.
  const Caso casi[] = {{1, QStringLiteral("GENNAIO")},
                       {12, QStringLiteral("DICEMBRE")},
                       {13, QStringLiteral("Tutti i mesi")},
                       {14, QStringLiteral("come era")}};
  for (const Caso& c : casi) {
    // c is const, so the function gets a variable of its own; the failure message prints c.id,
    // which the call cannot alter.
    int id = c.id;
    QString t = QStringLiteral("come era");
    Leggi_Mesi(nullptr, id, t);
    EXPECT_EQ(t, c.atteso) << c.id;
  }
}

}  // namespace
