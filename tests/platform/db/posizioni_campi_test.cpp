#include "db_fixture.h"

#include "platform/db/posizioni_campi.h"

#include <QByteArray>
#include <QStringList>

#include <cstddef>
#include <cstring>
#include <vector>

using platform::db::Posizioni_Campi;
using platform::db::Recordset;

namespace dbtest {
namespace {

class PosizioniCampiTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    if (HasFatalFailure()) return;
    db_.execute(QStringLiteral("CREATE TABLE righe (fa integer, fb integer, fc integer, fd integer)"));
    db_.execute(QStringLiteral("INSERT INTO righe VALUES (1, 2, 3, 4)"));
  }
};

// Names asked in any order, again and again, on one set of fields and on another set in between,
// give each set's own field, as fieldIndex does.
TEST_P(PosizioniCampiTest, OgniOrdineDeiNomiDaIlCampoDelSuoInsieme) {
  const Recordset prima = db_.query(QStringLiteral("SELECT * FROM righe"));
  const Recordset altra = db_.query(QStringLiteral("SELECT fd, fc, fb, fa FROM righe"));
  const QString fa = QStringLiteral("fa"), fb = QStringLiteral("fb"), fc = QStringLiteral("fc"),
                fd = QStringLiteral("fd"), fx = QStringLiteral("fx");
  struct Caso {
    const char* nome;
    std::vector<const QString*> nomi;
  };
  const Caso casi[] = {
      {"in the loop's order", {&fa, &fb, &fc, &fd, &fa, &fb, &fc, &fd}},
      {"backwards", {&fd, &fc, &fb, &fa, &fd, &fc}},
      {"skipping and repeating", {&fa, &fc, &fa, &fa, &fd, &fb, &fc, &fb}},
      {"an unknown name in between", {&fa, &fx, &fb, &fx, &fx, &fc}},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.nome);
    Posizioni_Campi posizioni;
    for (int giro = 0; giro < 2; ++giro)
      for (const QString* nome : caso.nomi) {
        EXPECT_EQ(posizioni.posizione(prima, *nome), prima.fieldIndex(*nome)) << nome->toStdString();
        EXPECT_EQ(posizioni.posizione(altra, *nome), altra.fieldIndex(*nome)) << nome->toStdString();
        EXPECT_EQ(posizioni.posizione(prima, nome->toLatin1().constData()), prima.fieldIndex(*nome));
      }
  }
}

// A name given later at the address of one known, with another text, is looked up again, whether it
// is the name expected next or not.
TEST_P(PosizioniCampiTest, UnNomeNuovoAllIndirizzoDiUnoNotoECercatoDiNuovo) {
  const Recordset rs = db_.query(QStringLiteral("SELECT * FROM righe"));
  Posizioni_Campi posizioni;
  QString nome;
  nome.reserve(8);
  nome += QLatin1StringView("fa");
  const QChar* indirizzo = nome.constData();
  char latino[8] = "fa";
  const QString fb = QStringLiteral("fb");
  EXPECT_EQ(posizioni.posizione(rs, nome), 0);
  EXPECT_EQ(posizioni.posizione(rs, latino), 0);
  EXPECT_EQ(posizioni.posizione(rs, fb), 1);
  // The name after "fa" is "fb": the changed text at the address of "fa" is not taken for it.
  nome[1] = QLatin1Char('c');
  std::strcpy(latino, "fc");
  ASSERT_EQ(nome.constData(), indirizzo);
  EXPECT_EQ(posizioni.posizione(rs, nome), 2);
  EXPECT_EQ(posizioni.posizione(rs, latino), 2);
  EXPECT_EQ(posizioni.posizione(rs, fb), 1);
  nome[1] = QLatin1Char('d');
  std::strcpy(latino, "fd");
  EXPECT_EQ(posizioni.posizione(rs, nome), 3);
  EXPECT_EQ(posizioni.posizione(rs, latino), 3);
}

// A loop naming more fields than the slots first made (the builders of a print name some eighty)
// finds every one of them, each time, after the slots have grown.
TEST_P(PosizioniCampiTest, OttantaNomiSonoTuttiTrovatiDopoCheIPostiCrescono) {
  QStringList colonne;
  for (int i = 0; i < 80; ++i) colonne << QStringLiteral("c%1 integer").arg(i);
  db_.execute(QStringLiteral("CREATE TABLE larga (") + colonne.join(QStringLiteral(", ")) + QLatin1Char(')'));
  db_.execute(QStringLiteral("INSERT INTO larga (c0) VALUES (1)"));
  const Recordset rs = db_.query(QStringLiteral("SELECT * FROM larga"));
  std::vector<QByteArray> latini;
  std::vector<QString> testi;
  for (int i = 79; i >= 0; --i) {
    latini.push_back("c" + QByteArray::number(i));
    testi.push_back(QStringLiteral("c%1").arg(i));
  }
  latini.push_back("cx");
  testi.push_back(QStringLiteral("cx"));
  Posizioni_Campi posizioni;
  for (int giro = 0; giro < 3; ++giro)
    for (std::size_t k = 0; k < latini.size(); ++k) {
      const int atteso = rs.fieldIndex(testi[k]);
      ASSERT_EQ(posizioni.posizione(rs, latini[k].constData()), atteso) << latini[k].constData();
      ASSERT_EQ(posizioni.posizione(rs, testi[k]), atteso) << latini[k].constData();
    }
}

BRONDAL_DB_BACKENDS(PosizioniCampiTest);

}  // namespace
}  // namespace dbtest
