#include "output/memo_letture.h"

#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/text/value.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using output::Memo_Letture;
namespace codici = platform::codici;

class MemoLetture : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    esegui(QStringLiteral(
        "CREATE TABLE prova_codici (id varchar(4) NOT NULL, descr varchar(20), PRIMARY KEY (id))"));
    esegui(QStringLiteral("INSERT INTO prova_codici (id, descr) VALUES ('A1', 'Primo')"));
    esegui(QStringLiteral("CREATE TABLE prova_persone (id varchar(4) NOT NULL, PRIMARY KEY (id))"));
    esegui(
        QStringLiteral("CREATE TABLE prova_righe (persona varchar(4) NOT NULL, progr integer NOT NULL, "
                       "valore varchar(10), PRIMARY KEY (persona, progr))"));
    for (const char* p : {"P1", "P2", "P3"})
      esegui(QStringLiteral("INSERT INTO prova_persone (id) VALUES (?)"), {QString::fromLatin1(p)});
    const struct {
      const char* persona;
      int progr;
      const char* valore;
    } righe[] = {{"P1", 2, "b"}, {"P1", 1, "a"}, {"P3", 1, nullptr}, {"PX", 1, "orfana"}};
    for (const auto& r : righe)
      esegui(QStringLiteral("INSERT INTO prova_righe (persona, progr, valore) VALUES (?, ?, ?)"),
             {QString::fromLatin1(r.persona), r.progr,
              r.valore ? QVariant(QString::fromLatin1(r.valore)) : QVariant()});
  }
  void esegui(const QString& sql, const QVariantList& valori = {}) {
    ambiente().connessione().execute(sql, valori);
  }
  QString descrizione(const QString& id, bool codice = true) {
    return memo
        .leggi(ambiente().connessione(), QStringLiteral("prova_codici"), {QStringLiteral("id")}, {id},
               {QStringLiteral("descr")}, codice)
        .testo(0);
  }
  static QStringList valori(platform::db::Recordset rs) {
    QStringList v;
    for (; !rs.eof(); rs.moveNext())
      v << rs.text(QStringLiteral("progr")) + QLatin1Char('=') + rs.text(QStringLiteral("valore"));
    return v;
  }

  // Every person with his rows, in the order of their numbers; the mark takes those with a value.
  const QString kRighe = QStringLiteral(
      "SELECT p.id, CASE WHEN r.valore IS NOT NULL THEN 1 ELSE 0 END, r.* FROM prova_persone p "
      "LEFT JOIN prova_righe r ON r.persona = p.id ORDER BY p.id, r.progr");
  Memo_Letture& memo = output::memo_letture(ambiente());
};

TEST_F(MemoLetture, InsideARunAFoundCodeIsReadOnceAndAMissingOneEveryTime) {
  {
    const Memo_Letture::Corsa corsa(ambiente());
    EXPECT_TRUE(memo.attivo());
    const int prima = memo.queryEseguite();
    EXPECT_EQ(descrizione(QStringLiteral("A1")), QStringLiteral("Primo"));
    esegui(QStringLiteral("UPDATE prova_codici SET descr = 'Cambiato'"));
    EXPECT_EQ(descrizione(QStringLiteral("A1")), QStringLiteral("Primo"));
    EXPECT_EQ(memo.queryEseguite() - prima, 1);

    // A code not found is not kept: found as soon as it is there, and its error comes each time.
    for (int volta = 0; volta < 2; ++volta) {
      try {
        descrizione(QStringLiteral("B2"));
        ADD_FAILURE() << "nessun errore";
      } catch (const platform::Errore& e) {
        EXPECT_EQ(e.numero(), codici::NessunRecordCorrente);
      }
    }
    esegui(QStringLiteral("INSERT INTO prova_codici (id, descr) VALUES ('B2', 'Secondo')"));
    EXPECT_EQ(descrizione(QStringLiteral("B2")), QStringLiteral("Secondo"));
    EXPECT_EQ(memo.queryEseguite() - prima, 4);

    // A table the run may write is read every time.
    EXPECT_EQ(descrizione(QStringLiteral("A1"), false), QStringLiteral("Cambiato"));
    {
      // A run inside another shares it and does not empty it at its end.
      const Memo_Letture::Corsa interna(ambiente());
    }
    EXPECT_TRUE(memo.attivo());
    EXPECT_EQ(descrizione(QStringLiteral("A1")), QStringLiteral("Primo"));
  }
  // Outside a run nothing is kept, and the next run starts empty.
  EXPECT_FALSE(memo.attivo());
  EXPECT_EQ(descrizione(QStringLiteral("A1")), QStringLiteral("Cambiato"));
  esegui(QStringLiteral("UPDATE prova_codici SET descr = 'Ancora'"));
  EXPECT_EQ(descrizione(QStringLiteral("A1")), QStringLiteral("Ancora"));
  const Memo_Letture::Corsa corsa(ambiente());
  EXPECT_EQ(descrizione(QStringLiteral("A1")), QStringLiteral("Ancora"));
}

// A lookup that tells nothing of a missing row keeps its not-found answer for the run as well; the
// next run reads again.
TEST_F(MemoLetture, ASilentLookupKeepsAlsoWhatItDidNotFind) {
  const auto silenziosa = [this](const QString& id) {
    return memo.leggi(ambiente().connessione(), QStringLiteral("prova_codici"), {QStringLiteral("id")}, {id},
                      {QStringLiteral("descr")}, true, true);
  };
  {
    const Memo_Letture::Corsa corsa(ambiente());
    const int prima = memo.queryEseguite();
    for (int volta = 0; volta < 3; ++volta)
      EXPECT_EQ(silenziosa(QStringLiteral("B2")).numeroErrore(0), codici::NessunRecordCorrente);
    EXPECT_EQ(memo.queryEseguite() - prima, 1);
  }
  esegui(QStringLiteral("INSERT INTO prova_codici (id, descr) VALUES ('B2', 'Secondo')"));
  const Memo_Letture::Corsa corsa(ambiente());
  EXPECT_EQ(silenziosa(QStringLiteral("B2")).testo(0), QStringLiteral("Secondo"));
}

TEST_F(MemoLetture, ARunReadNarrowedByItsParametersIsOneReadForEachSetOfThem) {
  const QString sql =
      QStringLiteral("SELECT persona, * FROM prova_righe WHERE progr = ? ORDER BY persona, progr");
  const auto righe = [&](const char* persona, const QVariant& progr) {
    return output::Righe_Della_Corsa(ambiente(), sql, QStringLiteral("prova_righe"), {"persona"},
                                     {QString::fromLatin1(persona)}, {progr});
  };
  EXPECT_FALSE(righe("P1", 1).has_value());

  const Memo_Letture::Corsa corsa(ambiente());
  const int queryPrima = memo.queryEseguite();
  // Each owner's rows of the read of those parameters, as his own read with them finds them; an
  // owner with none there has none.
  const struct {
    const char* persona;
    int progr;
    QStringList attese;
  } casi[] = {{"P1", 1, {"1=a"}}, {"P1", 2, {"2=b"}}, {"P3", 1, {"1="}}, {"P2", 1, {}}, {"P3", 2, {}}};
  for (const auto& c : casi) {
    std::optional<platform::db::Recordset> rs = righe(c.persona, c.progr);
    ASSERT_TRUE(rs.has_value()) << c.persona << ' ' << c.progr;
    EXPECT_EQ(valori(std::move(*rs)), c.attese) << c.persona << ' ' << c.progr;
  }
  EXPECT_EQ(memo.queryEseguite() - queryPrima, 2);
  // A Null parameter is not told from "" by the memory: the owner is left to his own read.
  EXPECT_FALSE(righe("P1", QVariant()).has_value());
}

TEST_F(MemoLetture, TheRowsOfEveryOwnerComeFromOneQueryPerRun) {
  EXPECT_EQ(memo.righe(ambiente().connessione(), kRighe, {}, 1), nullptr);

  const Memo_Letture::Corsa corsa(ambiente());
  const int queryPrima = memo.queryEseguite();
  const output::Righe_Per_Chiave* righe = memo.righe(ambiente().connessione(), kRighe, {}, 1);
  ASSERT_NE(righe, nullptr);
  EXPECT_EQ(memo.righe(ambiente().connessione(), kRighe, {}, 1), righe);
  EXPECT_EQ(memo.queryEseguite() - queryPrima, 1);

  // Each owner's rows, all or those marked, with the table's fields only; an owner without rows is
  // known and has none. The fields of his first row by place, the same without a recordset.
  const struct {
    const char* chiave;
    bool conosciuta;
    QStringList tutte;
    QStringList segnate;
    const char* prima;
  } casi[] = {{"P1", true, {"1=a", "2=b"}, {"1=a", "2=b"}, "P1 1=a"},
              {"P2", true, {}, {}, nullptr},
              {"P3", true, {"1="}, {}, "P3 1="},
              {"PX", false, {}, {}, nullptr},
              {"", false, {}, {}, nullptr}};
  for (const auto& c : casi) {
    const QString chiave = QString::fromLatin1(c.chiave);
    EXPECT_EQ(righe->conosce(chiave), c.conosciuta) << c.chiave;
    const std::optional<output::Lettura_Codice> prima = righe->primaRiga(chiave);
    EXPECT_EQ(prima.has_value(), c.prima != nullptr) << c.chiave;
    if (prima && c.prima) {
      EXPECT_EQ(prima->testo(0) + QLatin1Char(' ') + prima->testo(1) + QLatin1Char('=') + prima->testo(2),
                QString::fromLatin1(c.prima));
      EXPECT_TRUE(prima->completa());
      EXPECT_EQ(prima->numeroErrore(2), 0);
      EXPECT_EQ(prima->valore(2).isNull(), chiave == QLatin1String("P3"));
      // As a keyed read: a Null is an error only when taken as text that may not be Null, and a
      // column past the table's is not there.
      EXPECT_EQ(prima->numeroErrore(3), codici::ElementoNonTrovato);
      EXPECT_EQ(prima->numeroErrore(-1), codici::ElementoNonTrovato);
      try {
        prima->testoNonNullo(2);
        EXPECT_NE(chiave, QLatin1String("P3"));
      } catch (const platform::Errore& e) {
        EXPECT_EQ(e.numero(), codici::UsoNonValidoNull);
      }
      try {
        prima->valore(3);
        ADD_FAILURE() << "nessun errore";
      } catch (const platform::Errore& e) {
        EXPECT_EQ(e.numero(), codici::ElementoNonTrovato);
      }
    }
    platform::db::Recordset rs = righe->righe(chiave);
    EXPECT_EQ(rs.fieldCount(), 3) << c.chiave;
    EXPECT_FALSE(rs.hasField(QStringLiteral("id"))) << c.chiave;
    EXPECT_EQ(valori(std::move(rs)), c.tutte) << c.chiave;
    EXPECT_EQ(valori(righe->righe(chiave, 0)), c.segnate) << c.chiave;
  }
  // The first row as a keyed read gives it: 3021 for each column when there is none.
  EXPECT_EQ(righe->prima(QStringLiteral("P1"), {QStringLiteral("valore")}).testo(0), QStringLiteral("a"));
  const output::Lettura_Codice nessuna =
      righe->prima(QStringLiteral("P2"), {QStringLiteral("valore"), QStringLiteral("assente")});
  EXPECT_EQ(nessuna.numeroErrore(0), codici::NessunRecordCorrente);
  EXPECT_EQ(nessuna.numeroErrore(1), codici::ElementoNonTrovato);

  // A change made during the run is not seen by it.
  esegui(QStringLiteral("DELETE FROM prova_righe"));
  EXPECT_EQ(valori(memo.righe(ambiente().connessione(), kRighe, {}, 1)->righe(QStringLiteral("P1"))),
            QStringList({"1=a", "2=b"}));
}

TEST_F(MemoLetture, AnOwnerNamedBySeveralFieldsIsFoundByTheirValues) {
  const Memo_Letture::Corsa corsa(ambiente());
  // Each row of a person under his person and number: P1 has two, P2 none.
  const output::Righe_Per_Chiave* righe = memo.righe(
      ambiente().connessione(),
      QStringLiteral(
          "SELECT k.persona, k.progr, r.* FROM (SELECT p.id AS persona, n.progr FROM prova_persone p, "
          "(SELECT 1 AS progr UNION SELECT 2) n) k LEFT JOIN prova_righe r ON r.persona = k.persona "
          "AND r.progr = k.progr ORDER BY k.persona, k.progr"),
      {}, 0, 2);
  ASSERT_NE(righe, nullptr);
  EXPECT_FALSE(righe->divise());
  const auto chiave = [](const char* persona, const QVariant& progr) {
    return output::Righe_Per_Chiave::Chiave({QString::fromLatin1(persona), progr});
  };
  EXPECT_EQ(valori(righe->righe(chiave("P1", 2))), QStringList({"2=b"}));
  EXPECT_EQ(valori(righe->righe(chiave("P1", 1))), QStringList({"1=a"}));
  EXPECT_TRUE(righe->conosce(chiave("P2", 1)));
  EXPECT_TRUE(righe->righe(chiave("P2", 1)).eof());
  EXPECT_EQ(righe->righe(chiave("P1", 1)).fieldCount(), 3);
  // Neither the first field alone nor the fields run together name an owner.
  EXPECT_FALSE(righe->conosce(QStringLiteral("P1")));
  EXPECT_FALSE(righe->conosce(QStringLiteral("P11")));
  EXPECT_FALSE(righe->conosce(chiave("P1", 3)));
  // The same query with a key of one field is another read.
  const int prima = memo.queryEseguite();
  EXPECT_NE(memo.righe(ambiente().connessione(), QStringLiteral("SELECT persona, r.* FROM prova_righe r"), {},
                       0, 1),
            nullptr);
  EXPECT_NE(memo.righe(ambiente().connessione(), QStringLiteral("SELECT persona, r.* FROM prova_righe r"), {},
                       0, 2),
            nullptr);
  EXPECT_EQ(memo.queryEseguite() - prima, 2);
}

TEST_F(MemoLetture, EachRunHasItsOwnNumber) {
  const int prima = memo.corsa();
  {
    const Memo_Letture::Corsa corsa(ambiente());
    EXPECT_EQ(memo.corsa(), prima + 1);
    const Memo_Letture::Corsa interna(ambiente());
    EXPECT_EQ(memo.corsa(), prima + 1);
  }
  EXPECT_EQ(memo.corsa(), prima + 1);
  const Memo_Letture::Corsa corsa(ambiente());
  EXPECT_EQ(memo.corsa(), prima + 2);
}

TEST_F(MemoLetture, AQueryThatFailsLeavesTheOwnersToTheirOwnReads) {
  const Memo_Letture::Corsa corsa(ambiente());
  const QString sbagliata =
      QStringLiteral("SELECT p.id, r.* FROM prova_persone p JOIN tabella_assente r ON 1 = 1");
  const int prima = memo.queryEseguite();
  EXPECT_EQ(memo.righe(ambiente().connessione(), sbagliata), nullptr);
  EXPECT_EQ(memo.righe(ambiente().connessione(), sbagliata), nullptr);
  EXPECT_EQ(memo.queryEseguite() - prima, 1);
  // With a key alone there are no rows to give.
  EXPECT_EQ(memo.righe(ambiente().connessione(), QStringLiteral("SELECT id FROM prova_persone")), nullptr);
}

TEST_F(MemoLetture, AnOwnerWhoseRowsComeApartIsLeftToHisOwnRead) {
  const Memo_Letture::Corsa corsa(ambiente());
  const output::Righe_Per_Chiave* righe =
      memo.righe(ambiente().connessione(),
                 QStringLiteral("SELECT persona, valore FROM prova_righe ORDER BY progr, valore"));
  ASSERT_NE(righe, nullptr);
  // P3 (Null), P1 "a", PX "orfana", then P1 "b" again.
  EXPECT_TRUE(righe->divise());
  EXPECT_FALSE(righe->conosce(QStringLiteral("P1")));
  EXPECT_TRUE(righe->conosce(QStringLiteral("PX")));
  EXPECT_EQ(righe->righe(QStringLiteral("PX")).text(QStringLiteral("valore")), QStringLiteral("orfana"));
  // A Null first field names an owner without rows.
  EXPECT_TRUE(righe->conosce(QStringLiteral("P3")));
  EXPECT_TRUE(righe->righe(QStringLiteral("P3")).eof());
}

// A read whose key compares without case groups an owner's rows by the folded key, whatever case
// each row writes it in; an owner whose rows come apart, in any case, is left to his own read.
TEST_F(MemoLetture, AFoldedKeyGroupsTheRowsOfEachCaseOfTheOwner) {
  esegui(QStringLiteral("CREATE TABLE prova_piega (k text COLLATE NOCASE, n integer)"));
  const struct {
    const char* k;
    int n;
  } righe[] = {{"ab", 1}, {"ab", 2}, {"AB", 3}, {"aB", 4}, {"aB", 5},
               {"cd", 1}, {"Gh", 1}, {"ef", 1}, {"gh", 2}};
  for (const auto& r : righe)
    esegui(QStringLiteral("INSERT INTO prova_piega (k, n) VALUES (?, ?)"), {QString::fromLatin1(r.k), r.n});
  const Memo_Letture::Corsa corsa(ambiente());
  const output::Righe_Per_Chiave* lette =
      memo.righe(ambiente().connessione(), QStringLiteral("SELECT k, n FROM prova_piega ORDER BY rowid"), {},
                 0, 1, true);
  ASSERT_NE(lette, nullptr);
  const auto numeri = [&](const char* chiave) {
    QStringList v;
    for (platform::db::Recordset rs = lette->righe(QString::fromLatin1(chiave)); !rs.eof(); rs.moveNext())
      v << rs.text(QStringLiteral("n"));
    return v;
  };
  EXPECT_EQ(numeri("ab"), (QStringList{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(numeri("cd"), QStringList{"1"});
  EXPECT_EQ(numeri("ef"), QStringList{"1"});
  EXPECT_TRUE(lette->divise());
  EXPECT_FALSE(lette->conosce(QStringLiteral("gh")));
}

// Every read of a run is its own: two queries, or one query with other values, never answer for
// each other, whatever characters their texts and values hold.
TEST_F(MemoLetture, TwoDifferentReadsNeverShareAnEntry) {
  const Memo_Letture::Corsa corsa(ambiente());
  const QString una = QStringLiteral("SELECT persona, valore FROM prova_righe WHERE persona <> ?");
  // Two values, and a comment to the end of the text.
  const QString due = una + QStringLiteral(" AND persona <> ? --");
  const QChar us(0x1f);
  const struct {
    QString sql;
    QVariantList valori;
    QString esclusa;  // the owner the query leaves out
  } casi[] = {
      {una, {QStringLiteral("P1")}, QStringLiteral("P1")},
      {una, {QStringLiteral("PX")}, QStringLiteral("PX")},
      {due, {QStringLiteral("P3"), QStringLiteral("x")}, QStringLiteral("P3")},
      // The same texts run together another way.
      {due + us + QStringLiteral("P1"), {QStringLiteral("P3"), QStringLiteral("x")}, QStringLiteral("P3")},
      {due, {QStringLiteral("P1"), QStringLiteral("P3") + us + QStringLiteral("x")}, QStringLiteral("P1")},
  };
  std::vector<const output::Righe_Per_Chiave*> letti;
  for (const auto& c : casi) {
    const output::Righe_Per_Chiave* righe = memo.righe(ambiente().connessione(), c.sql, c.valori);
    ASSERT_NE(righe, nullptr) << qPrintable(c.sql);
    EXPECT_FALSE(righe->conosce(c.esclusa)) << qPrintable(c.sql);
    for (const output::Righe_Per_Chiave* altro : letti) EXPECT_NE(righe, altro) << qPrintable(c.sql);
    letti.push_back(righe);
  }
  // Asked again, each gives its own rows without a query.
  const int prima = memo.queryEseguite();
  for (std::size_t i = 0; i < std::size(casi); ++i)
    EXPECT_EQ(memo.righe(ambiente().connessione(), casi[i].sql, casi[i].valori), letti[i]) << i;
  EXPECT_EQ(memo.queryEseguite(), prima);
}

// A read tells the error its value would throw without raising it: the same number, none when the
// column was read (a Null value too), 3265 for a column not asked.
TEST_F(MemoLetture, AReadTellsTheErrorItsValueWouldThrow) {
  esegui(QStringLiteral("INSERT INTO prova_codici (id, descr) VALUES ('N1', NULL)"));
  const auto leggi = [this](const QString& id, const QStringList& colonne) {
    return memo.leggi(ambiente().connessione(), QStringLiteral("prova_codici"), {QStringLiteral("id")}, {id},
                      colonne);
  };
  const QStringList descr{QStringLiteral("descr")};
  const struct {
    const char* id;
    QStringList colonne;
    int colonna;
  } casi[] = {{"A1", descr, 0}, {"N1", descr, 0}, {"B2", descr, 0}, {"A1", {QStringLiteral("assente")}, 0},
              {"A1", descr, 1}, {"A1", descr, -1}};
  for (const auto& c : casi) {
    const output::Lettura_Codice lettura = leggi(QString::fromLatin1(c.id), c.colonne);
    long gettato = 0;
    QString descrizione;
    try {
      lettura.valore(c.colonna);
    } catch (const platform::Errore& e) {
      gettato = e.numero();
      descrizione = e.descrizione();
    }
    const std::optional<platform::Errore> errore = lettura.errore(c.colonna);
    EXPECT_EQ(errore ? errore->numero() : 0, gettato) << c.id << ' ' << c.colonna;
    EXPECT_EQ(errore ? errore->descrizione() : QString(), descrizione) << c.id << ' ' << c.colonna;
    // A copy kept after the read is gone tells the same.
    const output::Lettura_Codice copia = output::Lettura_Codice(lettura);
    EXPECT_EQ(copia.numeroErrore(c.colonna), gettato) << c.id << ' ' << c.colonna;
    EXPECT_EQ(lettura.numeroErrore(c.colonna), gettato) << c.id << ' ' << c.colonna;
  }
  EXPECT_FALSE(leggi(QStringLiteral("A1"), descr).errore(0).has_value());
  EXPECT_EQ(leggi(QStringLiteral("B2"), descr).errore(0)->numero(), codici::NessunRecordCorrente);
  EXPECT_EQ(leggi(QStringLiteral("A1"), descr).errore(1)->numero(), codici::ElementoNonTrovato);
}

// A run's own objects: one per type, the same one for every ask of the run, none outside a run, and
// each run starts them empty.
TEST_F(MemoLetture, EachRunHasOneObjectOfEachType) {
  struct Conta {
    int n = 0;
  };
  struct Altro {
    int n = 0;
  };
  EXPECT_EQ(memo.dellaCorsa<Conta>(), nullptr);
  {
    Memo_Letture::Corsa corsa(ambiente());
    Conta* c = memo.dellaCorsa<Conta>();
    ASSERT_NE(c, nullptr);
    c->n = 5;
    Altro* a = memo.dellaCorsa<Altro>();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(static_cast<void*>(a), static_cast<void*>(c));
    a->n = 7;
    EXPECT_EQ(memo.dellaCorsa<Conta>(), c);
    EXPECT_EQ(memo.dellaCorsa<Conta>()->n, 5);
    EXPECT_EQ(memo.dellaCorsa<Altro>()->n, 7);
  }
  EXPECT_EQ(memo.dellaCorsa<Conta>(), nullptr);
  Memo_Letture::Corsa corsa(ambiente());
  EXPECT_EQ(memo.dellaCorsa<Conta>()->n, 0);
  EXPECT_EQ(memo.dellaCorsa<Altro>()->n, 0);
}

// A code column is taken as found by its folded text only where SQLite compares it so: a text
// column without case (as our tables are made); not a column compared by its characters, one that
// keeps numbers, one of no type, a column or table that is not there. The same inside a run, where
// the answer is kept, and outside.
TEST_F(MemoLetture, ACodeFoundByItsFoldedTextOnlyWhereTheColumnComparesWithoutCase) {
  esegui(QStringLiteral(
      "CREATE TABLE prova_collazioni (a varchar(6) NOT NULL, b varchar(6) COLLATE BINARY, c integer, "
      "d COLLATE NOCASE, e text COLLATE NOCASE, f int COLLATE NOCASE)"));
  const struct {
    const char* tabella;
    const char* colonna;
    bool attesa;
  } casi[] = {{"prova_collazioni", "a", true},  {"PROVA_COLLAZIONI", "A", true},
              {"prova_collazioni", "b", false}, {"prova_collazioni", "c", false},
              {"prova_collazioni", "d", false}, {"prova_collazioni", "e", true},
              {"prova_collazioni", "f", false}, {"prova_collazioni", "z", false},
              {"prova_assente", "a", false},    {"prova_codici", "id", true}};
  for (int giro = 0; giro < 3; ++giro) {
    std::optional<Memo_Letture::Corsa> corsa;
    if (giro > 0) corsa.emplace(ambiente());
    for (const auto& c : casi)
      EXPECT_EQ(output::Codici_Senza_Maiuscole(ambiente(), QString::fromLatin1(c.tabella), c.colonna),
                c.attesa)
          << c.tabella << "." << c.colonna << " giro " << giro;
  }
}

// A key of several columns is found by one read of the table only where every column compares as
// the others do: numbers, and texts all by their characters or all without case. A second key of
// the same table inside a run gets its own answer, not the first one's.
TEST_F(MemoLetture, AKeyOfSeveralColumnsComparesAsItsColumnsDo) {
  esegui(
      QStringLiteral("CREATE TABLE prova_chiavi (n integer, m int, t varchar(6), u text COLLATE BINARY, "
                     "r text COLLATE RTRIM, x real)"));
  using output::Confronto_Chiave;
  const struct {
    std::initializer_list<const char*> colonne;
    Confronto_Chiave attesa;
    quint64 intere;
  } casi[] = {
      {{"t"}, Confronto_Chiave::Piegato, 0},      {{"u"}, Confronto_Chiave::Esatto, 0},
      {{"n", "t"}, Confronto_Chiave::Piegato, 1}, {{"t", "m"}, Confronto_Chiave::Piegato, 2},
      {{"n", "m"}, Confronto_Chiave::Esatto, 3},  {{"u", "n"}, Confronto_Chiave::Esatto, 2},
      {{"t", "u"}, Confronto_Chiave::Nessuno, 0}, {{"n", "r"}, Confronto_Chiave::Nessuno, 0},
      {{"t", "x"}, Confronto_Chiave::Nessuno, 0}, {{"n", "assente"}, Confronto_Chiave::Nessuno, 0},
  };
  for (int giro = 0; giro < 3; ++giro) {
    std::optional<Memo_Letture::Corsa> corsa;
    if (giro > 0) corsa.emplace(ambiente());
    for (const auto& c : casi) {
      const output::Confronto_Colonne r =
          output::Confronto_Delle_Chiavi(ambiente(), QStringLiteral("prova_chiavi"), c.colonne);
      EXPECT_EQ(r.confronto, c.attesa) << *c.colonne.begin() << " giro " << giro;
      if (c.attesa != Confronto_Chiave::Nessuno) {
        EXPECT_EQ(r.intere, c.intere) << *c.colonne.begin();
      }
    }
  }
}

// A table made anew between two runs gets the answer of its new statement, inside a run and
// outside: another collation, another type, and the first one again.
TEST_F(MemoLetture, ATableMadeAnewBetweenRunsGetsTheAnswerOfItsNewStatement) {
  using output::Confronto_Chiave;
  const struct {
    const char* colonna;
    Confronto_Chiave attesa;
  } casi[] = {{"codice text COLLATE NOCASE", Confronto_Chiave::Piegato},
              {"codice text COLLATE BINARY", Confronto_Chiave::Esatto},
              {"codice text COLLATE RTRIM", Confronto_Chiave::Nessuno},
              {"codice integer", Confronto_Chiave::Esatto},
              {"codice text COLLATE NOCASE", Confronto_Chiave::Piegato}};
  for (const auto& c : casi) {
    esegui(QStringLiteral("DROP TABLE IF EXISTS prova_rifatta"));
    esegui(
        QStringLiteral("CREATE TABLE prova_rifatta (%1, descr varchar(20))").arg(QLatin1String(c.colonna)));
    for (int giro = 0; giro < 2; ++giro) {
      std::optional<Memo_Letture::Corsa> corsa;
      if (giro > 0) corsa.emplace(ambiente());
      EXPECT_EQ(
          output::Confronto_Delle_Chiavi(ambiente(), QStringLiteral("prova_rifatta"), {"codice"}).confronto,
          c.attesa)
          << c.colonna << " giro " << giro;
    }
  }
}

}  // namespace
