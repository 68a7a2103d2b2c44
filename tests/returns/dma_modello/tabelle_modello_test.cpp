// The field access to the DMA model tables.

#include "returns/dma/tabelle_modello.h"

#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "support/ambiente_prova.h"
#include "tabelle_prova.h"

#include <gtest/gtest.h>

namespace {

using namespace returns::dma;
using dma_prova::righe;

// Checks the single-field writers and the reader of the DMA model tables against a test database.
// The helpers fix the slip and the group, so a test varies little more than the field and its
// value, then compares the returned flag and the stored rows. A write cleans the text, updates the
// row if the field is stored and inserts it otherwise. A failed write throws and shows no message,
// whereas a read that meets a bad amount tells the host and still returns text. Writes made inside
// an open TransactionScope share its fate.
class TabelleModello : public support::TestConAmbiente {
 protected:
  // Field `campo` of a slip of March 2012 of institute "0001", group Z2.
  int scriviT(const QString& campo, QString& valore, const QString& key2 = QStringLiteral("0001")) {
    // Neither of the two answers, 1 for an inserted row and 0 for a stored one, so a writer that
    // left the flag alone would be noticed.
    int inserito = -1;
    Scrivi_Campo_Tb_sti_st_mod_t(ambiente(), inserito, QStringLiteral("0001"), QStringLiteral("2012"),
                                 QStringLiteral("03"), key2, Modello_Dma, gruppo::Quadro_Z2,
                                 QStringLiteral("0001"), campo, valore);
    return inserito;
  }
  // The value is taken by copy, so unlike scriviT this helper does not give the cleaned text back
  // to the test.
  int scriviDma(const QString& campo, QString valore) {
    int inserito = -1;
    Scrivi_Campo_Tb_sti_st_mod_dma(ambiente(), inserito, QStringLiteral("000123"), QStringLiteral("0001"),
                                   QStringLiteral("2012"), QStringLiteral("03"), QStringLiteral("0001"),
                                   Modello_Dma, gruppo::Record_C, QStringLiteral("0001"), campo, valore);
    return inserito;
  }
  QString leggiT(const QString& campo, int& nonTrovato) {
    // A starting text that no test stores: a missing field must come back empty, which shows that
    // the reader clears the variable.
    QString v = QStringLiteral("x");
    Leggi_Campo_Tb_sti_st_mod_t(ambiente(), nonTrovato, QStringLiteral("0001"), QStringLiteral("2012"),
                                QStringLiteral("03"), QStringLiteral("0001"), Modello_Dma, gruppo::Quadro_Z2,
                                QStringLiteral("0001"), campo, v);
    return v;
  }
  static QString rigaT(const char* campo, const char* valore) {
    // The model's year "2005" and the first record key "0001" are not arguments of scriviT: the
    // writer puts them in the row itself. The other columns follow the order of righe().
    return QStringLiteral("0001;0001;2005;2012;03;0001;0001;0010;0014;0001;") + QLatin1String(campo) +
           QLatin1Char(';') + QString::fromUtf8(valore);
  }
};

TEST_F(TabelleModello, EliminaApiciToglieICinqueCaratteri) {
  struct Caso {
    const char* prima;
    const char* dopo;
  };
  // Straight and curly apostrophes, grave and acute accents standing alone each become one space,
  // so the length does not change: the third case turns three marks into three spaces. Double
  // quotes and accented letters stay.
  for (const Caso& c : {Caso{"L'Aquila", "L Aquila"}, Caso{"d\u2019Annunzio", "d Annunzio"},
                        Caso{"\u2018a`b\u00B4c", " a b c"},
                        Caso{"\"virgolette\" e \u00E8", "\"virgolette\" e \u00E8"}, Caso{"", ""}}) {
    QString t = QString::fromUtf8(c.prima);
    Elimina_Apici(t);
    EXPECT_EQ(t, QString::fromUtf8(c.dopo)) << c.prima;
  }
}

TEST_F(TabelleModello, ScritturaPulisceInserisceEAggiorna) {
  QString aquila = QStringLiteral("L'Aquila");
  EXPECT_EQ(scriviT(QStringLiteral("0010"), aquila), 1);
  EXPECT_EQ(aquila, QStringLiteral("L Aquila"));  // the caller's text comes back cleaned
  QString annunzio = QString::fromUtf8("d\u2019Annunzio");
  EXPECT_EQ(scriviT(QStringLiteral("0020"), annunzio), 1);
  // A second value replaces the first; an empty one inserts a missing row and clears no stored one.
  QString nuovo = QStringLiteral("PESCARA");
  // The answer 0 tells a field already stored from a new one, even though its value has changed.
  EXPECT_EQ(scriviT(QStringLiteral("0020"), nuovo), 0);
  QString vuoto;
  EXPECT_EQ(scriviT(QStringLiteral("0010"), vuoto), 0);
  EXPECT_EQ(scriviT(QStringLiteral("0030"), vuoto), 1);
  EXPECT_EQ(righe(ambiente(), QStringLiteral("t")),
            (QStringList{rigaT("0010", "L Aquila"), rigaT("0020", "PESCARA"), rigaT("0030", "")}));

  EXPECT_EQ(scriviDma(QStringLiteral("0080"), QStringLiteral("VIA DELL'ORTO")), 1);
  // The rule of the other table holds here too: an empty value leaves the stored address in place.
  EXPECT_EQ(scriviDma(QStringLiteral("0080"), QString()), 0);
  EXPECT_EQ(
      righe(ambiente(), QStringLiteral("dma")),
      QStringList{QStringLiteral("000123;0001;2005;2012;03;0001;0001;0010;0003;0001;0080;VIA DELL ORTO")});
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(TabelleModello, CampoGiaMemorizzatoRiscrittoSenzaNuoveRighe) {
  // A stored field written again, with its own value or another, stays one row and is no insert;
  // each case starts from the value "ROMA".
  struct Caso {
    const char* valore;
    const char* memorizzato;
  };
  // Case and trailing blanks count as part of the value: "roma" and "ROMA " replace "ROMA" exactly
  // as given. Only the empty text leaves it.
  for (const Caso& c : {Caso{"ROMA", "ROMA"}, Caso{"roma", "roma"}, Caso{"ROMA ", "ROMA "}, Caso{"", "ROMA"},
                        Caso{"L'ORA", "L ORA"}}) {
    QString roma = QStringLiteral("ROMA");
    // Puts "ROMA" back before the case. The answer is not checked because it differs: the first
    // round inserts the row, the later ones update it.
    scriviT(QStringLiteral("0010"), roma);
    QString v = QString::fromUtf8(c.valore);
    EXPECT_EQ(scriviT(QStringLiteral("0010"), v), 0) << c.valore;
    // The same value once more. Taking an update that changes nothing for a missing row would
    // insert a duplicate and answer 1.
    EXPECT_EQ(scriviT(QStringLiteral("0010"), v), 0) << c.valore;
    EXPECT_EQ(righe(ambiente(), QStringLiteral("t")), QStringList{rigaT("0010", c.memorizzato)}) << c.valore;
  }
  EXPECT_EQ(scriviDma(QStringLiteral("0020"), QStringLiteral("X")), 1);
  EXPECT_EQ(scriviDma(QStringLiteral("0020"), QStringLiteral("X")), 0);
  EXPECT_EQ(righe(ambiente(), QStringLiteral("dma")),
            QStringList{QStringLiteral("000123;0001;2005;2012;03;0001;0001;0010;0003;0001;0020;X")});
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(TabelleModello, AggiornamentoCheFallisceLasciaIlValore) {
  QString a = QStringLiteral("A");
  scriviT(QStringLiteral("0010"), a);
  // Refuses updates only, so the value "B" can still enter the table through an insert, as the
  // last part of the test does.
  ASSERT_TRUE(dma_prova::trigger(ambiente(), QStringLiteral("no_b"), QStringLiteral("BEFORE UPDATE"),
                                 QStringLiteral("tb_sti_st_mod_t"),
                                 QStringLiteral("NEW.fs_stt_cam_s = 'B'")));
  QString b = QStringLiteral("B");
  EXPECT_THROW(scriviT(QStringLiteral("0010"), b), platform::Errore);
  // The writer's own transaction must be closed when the error leaves it; otherwise the next
  // writes would join it.
  EXPECT_FALSE(ambiente().connessione().inTransaction());
  // Neither the new value nor a second row of the field.
  EXPECT_EQ(righe(ambiente(), QStringLiteral("t")), QStringList{rigaT("0010", "A")});
  // A missing field is inserted as before: no stored row meets the update's refusal.
  EXPECT_EQ(scriviT(QStringLiteral("0020"), b), 1);
  EXPECT_EQ(righe(ambiente(), QStringLiteral("t")), (QStringList{rigaT("0010", "A"), rigaT("0020", "B")}));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(TabelleModello, LetturaDegliImportiDiDistinta) {
  struct Caso {
    const char* campo;
    const char* memorizzato;
    const char* letto;
  };
  // Amount fields lose the thousands point and the trailing zeros, and a lone zero before the
  // comma: "1.234,50" is read as "1234,5", "0,50" as ",5" and "-0,25" as "-,25". Zero stays "0"
  // and a blank text is left alone. Fields 0260 and 0010 are not treated as amounts and come back
  // as stored.
  const Caso casi[] = {
      {"0170", "1.234,50", "1234,5"},  {"0170", "1234,50", "1234,5"}, {"0080", "100,00", "100"},
      {"0185", "0,50", "\u002C5"},     {"0270", "-7,25", "-7,25"},    {"0280", "-0,25", "-,25"},
      {"0290", "0,00", "0"},           {"0300", "   ", "   "},        {"0260", "00012,30", "00012,30"},
      {"0010", "1.234,50", "1.234,50"}};
  for (const Caso& c : casi) {
    QString v = QString::fromUtf8(c.memorizzato);
    // The field 0170 comes twice, so its second case is an update of the first row.
    scriviT(QString::fromLatin1(c.campo), v);
    int nonTrovato = -1;
    EXPECT_EQ(leggiT(QString::fromLatin1(c.campo), nonTrovato), QString::fromUtf8(c.letto))
        << c.campo << c.memorizzato;
    EXPECT_EQ(nonTrovato, 0);
  }
  int nonTrovato = -1;
  // A field with no row gives an empty text and the flag 1, without a message.
  EXPECT_EQ(leggiT(QStringLiteral("0190"), nonTrovato), QString());
  EXPECT_EQ(nonTrovato, 1);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(TabelleModello, ImportoNonNumericoDetto) {
  QString v = QStringLiteral("12.5x");
  scriviT(QStringLiteral("0170"), v);
  host().answerMessage(platform::mb::Ok);
  int nonTrovato = -1;
  // The reading does not stop at the error: the text comes back with its point already turned into
  // a comma, and the caller still gets a value.
  EXPECT_EQ(leggiT(QStringLiteral("0170"), nonTrovato), QStringLiteral("12,5x"));
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_TRUE(host().messages().front().text.startsWith(
      QStringLiteral("Si è verificato il seguente errore nella Sub Leggi_Campo_Tb_sti_st_mod_t :\n\r 13-")));
  // The mask keeps the icon bits of the style and leaves out the buttons.
  EXPECT_EQ(host().messages().front().style & 0xF0, platform::mb::Critical);
}

TEST_F(TabelleModello, RigheDiAltroModelloOChiaveMaiToccate) {
  // A year of the model other than "2005", or a first record key other than "0001".
  dma_prova::inserisci(
      ambiente(), QStringLiteral("t"),
      {"0001", "0001", "2006", "2012", "03", "0001", "0001", "0010", "0014", "0001", "0010", "A"});
  dma_prova::inserisci(
      ambiente(), QStringLiteral("t"),
      {"0001", "0001", "2005", "2012", "03", "0002", "0001", "0010", "0014", "0001", "0010", "B"});
  int nonTrovato = -1;
  EXPECT_EQ(leggiT(QStringLiteral("0010"), nonTrovato), QString());
  EXPECT_EQ(nonTrovato, 1);
  QString v = QStringLiteral("C");
  // An insert, not an update: the two rows that differ only in the model's year or the first
  // record key do not count as the same field.
  EXPECT_EQ(scriviT(QStringLiteral("0010"), v), 1);
  // The model's year sorts before the first record key, so the row of 2006 comes last although it
  // was inserted first.
  EXPECT_EQ(righe(ambiente(), QStringLiteral("t")),
            (QStringList{rigaT("0010", "C"),
                         QStringLiteral("0001;0001;2005;2012;03;0002;0001;0010;0014;0001;0010;B"),
                         QStringLiteral("0001;0001;2006;2012;03;0001;0001;0010;0014;0001;0010;A")}));
}

TEST_F(TabelleModello, ScritturaDentroUnoScopoAperto) {
  platform::db::Connessione& c = ambiente().connessione();
  {
    // Joined to the caller's scope, it goes with it.
    platform::db::TransactionScope esterno(c);
    // The block ends without a commit, so the row written here must not be there afterwards.
    QString v = QStringLiteral("1");
    scriviT(QStringLiteral("0010"), v);
  }
  EXPECT_TRUE(righe(ambiente(), QStringLiteral("t")).isEmpty());
  {
    platform::db::TransactionScope esterno(c);
    QString a = QStringLiteral("1");
    scriviT(QStringLiteral("0010"), a);
    {
      // An inner scope rolled back takes away only its own writes.
      platform::db::TransactionScope interno(c);
      QString b = QStringLiteral("2");
      scriviT(QStringLiteral("0020"), b);
      QString a2 = QStringLiteral("9");
      // Overwrites a value of the outer scope. Rolling back the inner one must bring "1" back as
      // well as remove field 0020.
      scriviT(QStringLiteral("0010"), a2);
    }
    // Reached after the inner scope has closed; it makes lasting only what the outer one still
    // holds.
    esterno.commit();
  }
  EXPECT_EQ(righe(ambiente(), QStringLiteral("t")), QStringList{rigaT("0010", "1")});
}

TEST_F(TabelleModello, ScritturaCheFallisceNonLasciaNulla) {
  // Refuses the insert of one field, so a write of 0010 in the same scope succeeds and gives the
  // rollback something to take away.
  ASSERT_TRUE(dma_prova::trigger(ambiente(), QStringLiteral("no_0020"), QStringLiteral("BEFORE INSERT"),
                                 QStringLiteral("tb_sti_st_mod_t"),
                                 QStringLiteral("NEW.fs_stt_scam = '0020'")));
  QString v = QStringLiteral("X");
  EXPECT_THROW(scriviT(QStringLiteral("0020"), v), platform::Errore);
  // With no scope of the caller open, the failed write has to end its own transaction before the
  // error comes out.
  EXPECT_FALSE(ambiente().connessione().inTransaction());
  EXPECT_TRUE(righe(ambiente(), QStringLiteral("t")).isEmpty());
  {
    platform::db::TransactionScope scopo(ambiente().connessione());
    QString a = QStringLiteral("A");
    scriviT(QStringLiteral("0010"), a);
    // The macro catches the error inside the block, so the scope stays open until the closing
    // brace and is rolled back there, not by the exception passing through it.
    EXPECT_THROW(scriviT(QStringLiteral("0020"), v), platform::Errore);
    // The caller gives up: its scope takes the earlier field away too.
  }
  EXPECT_TRUE(righe(ambiente(), QStringLiteral("t")).isEmpty());
  EXPECT_TRUE(host().messages().empty());
}

}  // namespace
