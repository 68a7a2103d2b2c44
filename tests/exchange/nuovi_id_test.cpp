// The counters, the ids of created places and the progressive ids of students, tutors and classes,
// and the school rows, on the demo database.

#include "exchange/nuovi_id.h"
#include "exchange/scuole.h"
#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "platform/text/value.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using namespace exchange;

// New ids come from two sources that may disagree, the counter in tb_usr_seq and the ids already
// in the table, and the tests set both to see which one wins. Nuovo_Id_Comune and
// Nuovo_Id_Frazione read without changing anything; Alza_Contatore is the step that moves a
// counter. Id_Progressivo needs no counter: it takes the highest number from a list or a table
// column and counts on in memory. The helpers put the tables of the demo database into a known
// state.
class NuoviId : public support::TestConAmbiente {
 protected:
  platform::db::Connessione& db() { return ambiente().connessione(); }
  // The marker for a missing row differs from an empty counter, which is a case of its own below.
  QString contatore(const QString& nome) {
    platform::db::Recordset rs =
        db().query(QStringLiteral("SELECT fs_seq_next FROM tb_usr_seq WHERE fs_seq_id = ?"), {nome});
    return rs.eof() ? QStringLiteral("<manca>") : platform::text::valueToText(rs.value(0));
  }
  // Replaces the whole table, so the highest id is the one given by the case and not one of the
  // demo data.
  void soloComuni(const QStringList& ids) {
    db().execute(QStringLiteral("DELETE FROM tb_usr_comuni"));
    for (const QString& id : ids)
      db().execute(QStringLiteral("INSERT INTO tb_usr_comuni (fs_comuni_id, fs_comuni_desc) VALUES (?, ?)"),
                   {id, QStringLiteral("C") + id});
  }
  void impostaContatore(const QString& nome, const QString& valore) {
    db().execute(QStringLiteral("UPDATE tb_usr_seq SET fs_seq_next = ? WHERE fs_seq_id = ?"), {valore, nome});
  }
};

TEST_F(NuoviId, ContatoriDellaDemo) {
  // IdDellaFrazioneNuova rests on this value: a counter of 3 leads to 0004.
  EXPECT_EQ(contatore(QStringLiteral("tb_usr_fraz")), QStringLiteral("3"));
  EXPECT_NE(contatore(QStringLiteral("tb_usr_comuni")), QStringLiteral("<manca>"));
  platform::db::Recordset rs = db().query(QStringLiteral("SELECT fs_flag FROM tb_usr_comuni"));
  EXPECT_FALSE(rs.eof());
}

struct CasoLuogo {
  QString contatore;  // "<manca>": no row
  QStringList ids;
  // The highest number the current run has already planned but not yet written; 0 when there is
  // none.
  long long dopo;
  QString atteso;  // "" when no id can be made
  bool manca;
};

TEST_F(NuoviId, IdDelComuneNuovo) {
  // The highest of the counter, the numeric ids and dopo, plus one, is padded to four digits: 41,
  // 0041 and 43 give 0044. An id such as D421 is not a number and is passed over. A counter that
  // is empty or "abc" counts as zero, so the table decides, and 9999 in either place leaves no id.
  const CasoLuogo casi[] = {
      {QStringLiteral("41"), {QStringLiteral("0001"), QStringLiteral("0041")}, 0, QStringLiteral("0042"), false},
      // A counter behind the table: the highest numeric id wins (ids of other widths count by number).
      {QStringLiteral("5"), {QStringLiteral("0001"), QStringLiteral("77"), QStringLiteral("D421")}, 0,
       QStringLiteral("0078"), false},
      {QStringLiteral("120"), {QStringLiteral("0001")}, 0, QStringLiteral("0121"), false},
      {QString(), {}, 0, QStringLiteral("0001"), false},
      {QStringLiteral("abc"), {QStringLiteral("0009")}, 0, QStringLiteral("0010"), false},
      // Places this run has already planned come first.
      {QStringLiteral("41"), {QStringLiteral("0041")}, 43, QStringLiteral("0044"), false},
      {QStringLiteral("<manca>"), {QStringLiteral("0007")}, 0, QStringLiteral("0008"), true},
      {QStringLiteral("9998"), {}, 0, QStringLiteral("9999"), false},
      {QStringLiteral("9999"), {}, 0, QString(), false},
      {QStringLiteral("1"), {QStringLiteral("9999")}, 0, QString(), false},
  };
  for (const CasoLuogo& c : casi) {
    soloComuni(c.ids);
    // The row is deleted and inserted again instead of updated, because after the "<manca>" case
    // there would be no row to update.
    db().execute(QStringLiteral("DELETE FROM tb_usr_seq WHERE fs_seq_id = 'tb_usr_comuni'"));
    if (c.contatore != QStringLiteral("<manca>"))
      db().execute(QStringLiteral("INSERT INTO tb_usr_seq (fs_seq_id, fs_seq_next) VALUES ('tb_usr_comuni', ?)"),
                   {c.contatore});
    const Id_Luogo id = Nuovo_Id_Comune(db(), c.dopo);
    EXPECT_EQ(id.id, c.atteso) << c.contatore.toStdString();
    EXPECT_EQ(id.esauriti(), c.atteso.isEmpty());
    // The number is compared only when there is an id; for an exhausted range the text is empty
    // and has no number to match.
    if (!c.atteso.isEmpty()) {
      EXPECT_EQ(id.numero, c.atteso.toLongLong());
    }
    // A missing counter is reported beside the id, not instead of it: with 0007 in the table the
    // id is still 0008. Whether to use it is up to the caller, so the flag has to be looked at.
    EXPECT_EQ(id.contatoreMancante, c.manca) << c.contatore.toStdString();
    // Reading never writes.
    if (c.contatore != QStringLiteral("<manca>")) {
      EXPECT_EQ(contatore(QStringLiteral("tb_usr_comuni")), c.contatore);
    }
  }
}

TEST_F(NuoviId, IdDellaFrazioneNuova) {
  EXPECT_EQ(Nuovo_Id_Frazione(db()).id, QStringLiteral("0004"));
  impostaContatore(QStringLiteral("tb_usr_fraz"), QStringLiteral("1"));
  // Lowering the counter to 1 changes nothing, because the ids already in the table lead to the
  // same number.
  EXPECT_EQ(Nuovo_Id_Frazione(db()).id, QStringLiteral("0004"));
  db().execute(QStringLiteral("DELETE FROM tb_usr_seq WHERE fs_seq_id = 'tb_usr_fraz'"));
  const Id_Luogo id = Nuovo_Id_Frazione(db());
  EXPECT_TRUE(id.contatoreMancante);
  EXPECT_EQ(id.id, QStringLiteral("0004"));
}

TEST_F(NuoviId, UnContatoreNonScendeENonNasce) {
  impostaContatore(QStringLiteral("tb_usr_fraz"), QStringLiteral("50"));
  // The result says whether the counter exists, not whether it moved: asking for 42 when it stands
  // at 50 gives true and leaves 50.
  EXPECT_TRUE(Alza_Contatore(db(), QStringLiteral("tb_usr_seq"), QStringLiteral("tb_usr_fraz"), 42));
  EXPECT_EQ(contatore(QStringLiteral("tb_usr_fraz")), QStringLiteral("50"));
  EXPECT_TRUE(Alza_Contatore(db(), QStringLiteral("tb_usr_seq"), QStringLiteral("tb_usr_fraz"), 124));
  EXPECT_EQ(contatore(QStringLiteral("tb_usr_fraz")), QStringLiteral("124"));
  EXPECT_EQ(Leggi_Contatore(db(), QStringLiteral("tb_usr_seq"), QStringLiteral("tb_usr_fraz")), 124);
  // A counter without a row is not created; false is how the caller learns of it.
  EXPECT_FALSE(Alza_Contatore(db(), QStringLiteral("tb_usr_seq"), QStringLiteral("tb_nessuna"), 7));
  EXPECT_EQ(contatore(QStringLiteral("tb_nessuna")), QStringLiteral("<manca>"));
  EXPECT_FALSE(Leggi_Contatore(db(), QStringLiteral("tb_usr_seq"), QStringLiteral("tb_nessuna")).has_value());
}

TEST(TestiLuoghi, ContatoreMancanteECodiciEsauriti) {
  EXPECT_EQ(Testo_Contatore_Mancante(QStringLiteral("tb_usr_comuni"), QStringLiteral("X")),
            QStringLiteral("Manca il contatore <tb_usr_comuni> in tb_usr_seq: il luogo <X> non è stato creato."));
  // The last argument chooses the wording: false speaks of a Comune, true of a Frazione, in the
  // name of the archive as well.
  EXPECT_EQ(Testo_Codici_Luogo_Esauriti(QStringLiteral("H501"), QStringLiteral("ROSSI MARIO"), false),
            QStringLiteral("Attenzione!!, il codice <H501> associato come <Comune> alla Anagrafica di <ROSSI MARIO> Non "
                           "Esiste e non è stato possibile caricarlo: i codici dei Comuni sono esauriti. Verificarlo in "
                           "<File, Archivi Comuni, Comuni>"));
  EXPECT_EQ(Testo_Codici_Luogo_Esauriti(QStringLiteral("0007"), QStringLiteral("BIANCHI ANNA"), true),
            QStringLiteral("Attenzione!!, il codice <0007> associato come <Frazione> alla Anagrafica di <BIANCHI ANNA> "
                           "Non Esiste e non è stato possibile caricarlo: i codici dei Frazioni sono esauriti. "
                           "Verificarlo in <File, Archivi Comuni, Frazioni>"));
}

// One starting list and the ids expected from successive calls on the same object. The width is
// the one expected before the first call.
struct CasoProgressivo {
  QStringList ids;
  QStringList attesi;  // the next ones; "" where the number does not fit
  int larghezza;
};

TEST(IdProgressivo, MassimoNumericoELarghezza) {
  // The width is the length of the highest numeric id, or 8 when no id is numeric: "0003" gives
  // 0004, while "ALU1" and "X" give 00000001. After 9999 the calls go on returning nothing; the
  // code does not widen and does not start again.
  const CasoProgressivo casi[] = {
      {{}, {QStringLiteral("00000001"), QStringLiteral("00000002")}, 8},
      {{QStringLiteral("00001234"), QStringLiteral("00000007")}, {QStringLiteral("00001235")}, 8},
      {{QStringLiteral("00000041")}, {QStringLiteral("00000042"), QStringLiteral("00000043")}, 8},
      // The last in text order ("99") is not the highest: the number decides, its length the width.
      {{QStringLiteral("99"), QStringLiteral("00000100"), QStringLiteral("A1"), QString()}, {QStringLiteral("00000101")}, 8},
      {{QStringLiteral("0001"), QStringLiteral("0003")}, {QStringLiteral("0004")}, 4},
      {{QStringLiteral("9998")}, {QStringLiteral("9999"), QString(), QString()}, 4},
      {{QStringLiteral("ALU1"), QStringLiteral("X")}, {QStringLiteral("00000001")}, 8},
      {{QStringLiteral("99999999")}, {QString()}, 8},
  };
  for (const CasoProgressivo& c : casi) {
    Id_Progressivo p(c.ids, QStringLiteral("tb_alu_alunni"));
    EXPECT_EQ(p.larghezza(), c.larghezza) << c.ids.join(',').toStdString();
    for (const QString& atteso : c.attesi) {
      const std::optional<QString> id = p.prossimo();
      EXPECT_EQ(id.value_or(QString()), atteso) << c.ids.join(',').toStdString();
    }
  }
  // The refused number and the width are written as numbers in messages are, with their blank.
  const struct {
    // The second number has 19 digits and is too large for a signed 64-bit integer, so it shows
    // that counting does not depend on that type.
    const char* ultimo;
    const char* rifiuto;
  } pieni[] = {
      {"9999",
       "Il numero < 10000> non entra nel codice di  4 cifre della tabella <tb_alu_tut>. "
       "Impossibile proseguire"},
      {"9999999999999999999",
       "Il numero < 10000000000000000000> non entra nel codice di  19 cifre della tabella "
       "<tb_alu_tut>. Impossibile proseguire"},
  };
  for (const auto& c : pieni) {
    Id_Progressivo pieno({QString::fromLatin1(c.ultimo)}, QStringLiteral("tb_alu_tut"));
    EXPECT_FALSE(pieno.prossimo().has_value());
    EXPECT_EQ(pieno.rifiuto(), QString::fromLatin1(c.rifiuto));
    // A refusal does not move the current number, which stays at the last one that fitted.
    EXPECT_EQ(pieno.numeroCorrente(), QString::fromLatin1(c.ultimo));
  }
  EXPECT_EQ(Numero_Successivo(QStringLiteral("1299")), QStringLiteral("1300"));
  // The carry runs through all 21 digits and adds one, beyond what a 64-bit number can hold.
  EXPECT_EQ(Numero_Successivo(QStringLiteral("999999999999999999999")), QStringLiteral("1000000000000000000000"));
}

TEST_F(NuoviId, ProgressivoDallaTabella) {
  db().execute(QStringLiteral("DELETE FROM tb_usr_fraz"));
  for (const char* id : {"0009", "12", "ABCD"})
    db().execute(QStringLiteral("INSERT INTO tb_usr_fraz (fs_fraz_id, fs_fraz_desc) VALUES (?, 'x')"),
                 {QString::fromLatin1(id)});
  Id_Progressivo p(db(), QStringLiteral("tb_usr_fraz"), QStringLiteral("fs_fraz_id"));
  // 12 is higher than 0009 although it comes later in neither length nor zeros, and ABCD is passed
  // over. The width follows the winner, two digits, so the next id is 13 and not 0013.
  EXPECT_EQ(p.ultimoId(), QStringLiteral("12"));
  EXPECT_EQ(p.prossimo().value_or(QString()), QStringLiteral("13"));
}

TEST_F(NuoviId, RigaDellaScuola) {
  const std::optional<Scuola> s = Leggi_Scuola(ambiente(), QStringLiteral("0001"));
  // Ends the test if the school is missing from the demo data, because the lines below dereference
  // the result.
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->id, QStringLiteral("0001"));
  EXPECT_EQ(s->tipo, QStringLiteral("ISTITUTO COMPRENSIVO"));
  EXPECT_EQ(s->ordine, QStringLiteral("IC"));
  EXPECT_EQ(s->codMec, QStringLiteral("PGIC81200X"));

  // A school that does not exist gives no value and also a message to the user, so the answer must
  // be queued before the call.
  host().answerMessage(mb::Ok, QStringLiteral("Si è verificato il seguente errore nella Sub Leggi_Id_Scuola_Istituto :"));
  EXPECT_FALSE(Leggi_Scuola(ambiente(), QStringLiteral("9999")).has_value());
  EXPECT_TRUE(host().messages().at(0).text.contains(QStringLiteral("3021-")));
}

}  // namespace
