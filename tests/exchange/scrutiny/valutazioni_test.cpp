/*
 * Checks reading and writing of subject marks and of the pupil's judgement row through
 * Tabelle_Valutazioni, whose marks table depends on the school order. The fixture empties three
 * tables, then rows enter by plain SQL or by the class under test, and the outcome is compared as
 * whole rows joined with |, where ~ marks a column without a value. The Scrive methods take a
 * mode, 0 to insert and 1 to change, while the Registra methods settle between the two on their
 * own. The tests share one pupil key, so a table must be emptied before a second insert for that
 * key.
 */
#include "exchange/scrutiny/valutazioni.h"

#include "platform/db/transaction_scope.h"
#include "prova_scrutini.h"

#include <gtest/gtest.h>

namespace {

using namespace exchange::scrutiny;

// The parts run school, year, pupil, period, subject. The same literals are written out in riga()
// and in the expected rows, so a change here must be repeated there or the lookups find nothing.
const Chiave_Materia kMateria{"0001", "2024", "00000011", "Q2", "ITA"};
const Chiave_Alunno kAlunno{"0001", "2024", "00000011", "Q2"};

class Valutazioni : public prova_scrutini::ProvaScrutini {
 protected:
  // leggi() and vam() select without a WHERE, so a row left in these tables by the prepared
  // database would break the comparisons.
  void SetUp() override {
    for (const char* t : {"tb_alu_vad", "tb_sce_vad", "tb_alu_vam"}) esegui(QStringLiteral("DELETE FROM ") + t);
  }
  // voti must hold exactly four values, Nulls included, because ore and testo are appended after
  // them to fill six placeholders. The progressive is fixed at 3 and the key is that of kMateria.
  // Without testo the text column is Null.
  void riga(const QString& tabella, const QVariantList& voti, const QVariant& ore, const QVariant& testo = {}) {
    esegui(QStringLiteral("INSERT INTO %1 (fs_vad_sc_id, fs_vad_as, fs_vad_alu_id, fs_vad_ft_id, fs_vad_mat_id, "
                          "fs_vad_vt_1_id, fs_vad_vt_2_id, fs_vad_vt_3_id, fs_vad_vt_4_id, fi_vad_ass_h, "
                          "fi_vad_prog, fs_vad_testo) VALUES ('0001', '2024', '00000011', 'Q2', 'ITA', ?, ?, ?, ?, ?, "
                          "3, ?)")
               .arg(tabella),
           voti + QVariantList{ore, testo});
  }
  // Reads the whole table, so an unwanted extra row fails a test just as a wrong column does.
  // There is no ORDER BY: an expectation with several rows could not rely on their order.
  QStringList leggi(const QString& tabella) {
    return righe(QStringLiteral("SELECT fs_vad_sc_id, fs_vad_as, fs_vad_alu_id, fs_vad_ft_id, fs_vad_mat_id, "
                                "fs_vad_vt_1_id, fs_vad_vt_2_id, fs_vad_vt_3_id, fs_vad_vt_4_id, fi_vad_ass_h, "
                                "fi_vad_prog, fs_vad_testo FROM %1")
                     .arg(tabella));
  }
  QStringList vam() {
    return righe(QStringLiteral("SELECT fs_vam_sc_id, fs_vam_as, fs_vam_alu_id, fs_vam_ft_id, fs_vam_stato, "
                                "fs_vam_testo, fs_vam_vt_idon, fd_vam_ult_agg FROM tb_alu_vam"));
  }
};

// The match is exact and case sensitive: "EE" alone selects tb_alu_vad, while "ee" and the empty
// order fall to tb_sce_vad with the rest.
TEST(TabellaVoti, PerOrdine) {
  EXPECT_EQ(Tabella_Voti(QStringLiteral("EE")), QStringLiteral("tb_alu_vad"));
  for (const char* o : {"MM", "SS", "AA", "", "ee"}) EXPECT_EQ(Tabella_Voti(QString::fromLatin1(o)), QStringLiteral("tb_sce_vad")) << o;
}

// Both tables get a row for the same key with different marks and hours, so the values that come
// back tell which table was read.
TEST_F(Valutazioni, LetturaDellaRigaPerOrdineEModo) {
  riga(QStringLiteral("tb_sce_vad"), {QVariant(), "SUFF", QVariant(), "8"}, 7);
  riga(QStringLiteral("tb_alu_vad"), {"6", QVariant(), QVariant(), QVariant()}, 1234);
  struct Caso {
    const char* ordine;
    int modo;
    const char* voti;
    const char* ore;
  };
  // Marks come back as four fields of four characters, padded on the right: Null, SUFF, Null, 8
  // gives 16 characters with SUFF at the fifth. Hours have three digits, so 7 becomes 007 and 1234
  // keeps its last three, 234. Mode 2 blanks the marks but still finds the row and reads its
  // hours.
  const Caso casi[] = {{"SS", 1, "    SUFF    8   ", "007"}, {"MM", 1, "    SUFF    8   ", "007"},
                       {"AA", 1, "    SUFF    8   ", "007"}, {"SS", 2, "                ", "007"},
                       {"EE", 1, "6               ", "234"}, {"EE", 2, "                ", "234"}};
  for (const Caso& c : casi) {
    const Lettura_Materia l =
        Tabelle_Valutazioni(ambiente(), QString::fromLatin1(c.ordine)).Legge_Id_Materia_Su_Tb_Sce_Vad(c.modo, kMateria);
    EXPECT_EQ(l.Esito, 0) << c.ordine << c.modo;
    EXPECT_EQ(l.Voti_Letti, QString::fromLatin1(c.voti)) << c.ordine << c.modo;
    EXPECT_EQ(l.Ore_Assenza, QString::fromLatin1(c.ore)) << c.ordine << c.modo;
  }
  // Null hours must read as zeros, the same as no absence, and not as blanks.
  esegui(QStringLiteral("UPDATE tb_sce_vad SET fi_vad_ass_h = NULL"));
  EXPECT_EQ(Tabelle_Valutazioni(ambiente(), QStringLiteral("SS")).Legge_Id_Materia_Su_Tb_Sce_Vad(1, kMateria).Ore_Assenza,
            QStringLiteral("000"));
}

// Esito is 1 when the key has no row and 0 when it has one. The strings keep their full width even
// without a row, 16 blanks and 000, so a caller can cut them by position in both cases.
TEST_F(Valutazioni, ChiaveSenzaRiga) {
  const Tabelle_Valutazioni t(ambiente(), QStringLiteral("SS"));
  const Lettura_Materia l = t.Legge_Id_Materia_Su_Tb_Sce_Vad(1, kMateria);
  EXPECT_EQ(l.Esito, 1);
  EXPECT_EQ(l.Voti_Letti, QString(16, QLatin1Char(' ')));
  EXPECT_EQ(l.Ore_Assenza, QStringLiteral("000"));
  EXPECT_EQ(t.Legge_Id_Materia_Su_Tb_Alu_Vad(kMateria), 1);
  EXPECT_EQ(t.Legge_Id_Su_Tb_Alu_Vam(kAlunno), 1);
  // t is built for SS, whose marks live in tb_sce_vad, yet this row in tb_alu_vad must be found:
  // the Tb_Alu_Vad lookup does not follow the order.
  riga(QStringLiteral("tb_alu_vad"), {"6", QVariant(), QVariant(), QVariant()}, 0);
  esegui(QStringLiteral("INSERT INTO tb_alu_vam (fs_vam_sc_id, fs_vam_as, fs_vam_alu_id, fs_vam_ft_id) VALUES "
                        "('0001', '2024', '00000011', 'Q2')"));
  EXPECT_EQ(t.Legge_Id_Materia_Su_Tb_Alu_Vad(kMateria), 0);
  EXPECT_EQ(t.Legge_Id_Su_Tb_Alu_Vam(kAlunno), 0);
  // Another school, year or fraction is another key.
  EXPECT_EQ(t.Legge_Id_Materia_Su_Tb_Alu_Vad({"0002", "2024", "00000011", "Q2", "ITA"}), 1);
  EXPECT_EQ(t.Legge_Id_Su_Tb_Alu_Vam({"0001", "2024", "00000011", "Q1"}), 1);
}

TEST_F(Valutazioni, ScritturaPerOrdine) {
  const Voti_Materia voti{{"", "", "", "8"}, "4", "2", "Giudizio"};
  // Mode 0 inserts. Empty marks are stored as Null, and for SS the text is dropped: the row ends
  // in ~ although voti carries one.
  Tabelle_Valutazioni(ambiente(), QStringLiteral("SS")).Scrive_Voti_Su_Tb_Sce_Vad(0, kMateria, voti);
  EXPECT_EQ(leggi(QStringLiteral("tb_sce_vad")), QStringList{"0001|2024|00000011|Q2|ITA|~|~|~|8|4|2|~"});
  EXPECT_TRUE(leggi(QStringLiteral("tb_alu_vad")).isEmpty());
  // The same method with EE writes to tb_alu_vad instead, and there the text is kept.
  Tabelle_Valutazioni(ambiente(), QStringLiteral("EE")).Scrive_Voti_Su_Tb_Sce_Vad(0, kMateria, voti);
  EXPECT_EQ(leggi(QStringLiteral("tb_alu_vad")), QStringList{"0001|2024|00000011|Q2|ITA|~|~|~|8|4|2|Giudizio"});
  // The copy in tb_alu_vad always takes the text.
  esegui(QStringLiteral("DELETE FROM tb_alu_vad"));
  Tabelle_Valutazioni(ambiente(), QStringLiteral("MM")).Scrive_Voti_Su_Tb_alu_Vad(0, kMateria, voti);
  EXPECT_EQ(leggi(QStringLiteral("tb_alu_vad")), QStringList{"0001|2024|00000011|Q2|ITA|~|~|~|8|4|2|Giudizio"});
}

TEST_F(Valutazioni, CambioConVotiVuoti) {
  riga(QStringLiteral("tb_alu_vad"), {"6", "7", "SUFF", "8"}, 9, "Vecchio");
  const Tabelle_Valutazioni t(ambiente(), QStringLiteral("EE"));
  // Empty votes and text keep the stored ones; hours and progressive are always rewritten.
  t.Scrive_Voti_Su_Tb_Sce_Vad(1, kMateria, Voti_Materia{});
  // The row began with 9 hours and progressive 3. A default Voti_Materia turns both into 0, while
  // the marks and the text stay.
  EXPECT_EQ(leggi(QStringLiteral("tb_alu_vad")), QStringList{"0001|2024|00000011|Q2|ITA|6|7|SUFF|8|0|0|Vecchio"});
  // One mark is given, so just the second changes, from 7 to 9. Hours are read up to the first
  // character that is not a digit: "12abc" is stored as 12.
  t.Scrive_Voti_Su_Tb_Sce_Vad(1, kMateria, Voti_Materia{{"", "9", "", ""}, "12abc", "5", "Nuovo"});
  EXPECT_EQ(leggi(QStringLiteral("tb_alu_vad")), QStringList{"0001|2024|00000011|Q2|ITA|6|9|SUFF|8|12|5|Nuovo"});
}

// A change in mode 1 that meets no row is silent: nothing is written and no message is shown, so
// the caller learns nothing of it.
TEST_F(Valutazioni, CambioDiUnaRigaSparita) {
  const Tabelle_Valutazioni t(ambiente(), QStringLiteral("SS"));
  t.Scrive_Voti_Su_Tb_Sce_Vad(1, kMateria, Voti_Materia{{"6", "", "", ""}, "1", "1", ""});
  t.Scrive_Su_Tb_alu_Vam(1, kAlunno, QStringLiteral("C"), QStringLiteral("Testo"), QStringLiteral("2025-01-15"));
  EXPECT_TRUE(leggi(QStringLiteral("tb_sce_vad")).isEmpty());
  EXPECT_TRUE(vam().isEmpty());
  EXPECT_TRUE(host().messageTexts().isEmpty());
  // The same step as one upsert adds the row that is not there.
  t.Registra_Voti_Su_Tb_Sce_Vad(kMateria, Voti_Materia{{"6", "", "", ""}, "1", "1", ""});
  t.Registra_Su_Tb_Alu_Vam(kAlunno, QStringLiteral("C"), QStringLiteral("Testo"), QStringLiteral("2025-01-15"));
  EXPECT_EQ(leggi(QStringLiteral("tb_sce_vad")), QStringList{"0001|2024|00000011|Q2|ITA|6|~|~|~|1|1|~"});
  EXPECT_EQ(vam(), QStringList{"0001|2024|00000011|Q2|C|Testo|~|2025-01-15"});
}

// Registering the same values twice must leave one row in each table. The text x reaches
// tb_alu_vad but not tb_sce_vad, as with the Scrive methods.
TEST_F(Valutazioni, DueVolteNonAggiungeRighe) {
  const Tabelle_Valutazioni t(ambiente(), QStringLiteral("MM"), QStringLiteral("2A"), 1);
  for (int volta = 0; volta < 2; ++volta) {
    t.Registra_Voti_Su_Tb_Sce_Vad(kMateria, Voti_Materia{{"6", "", "", "7"}, "2", "1", "x"});
    t.Registra_Voti_Su_Tb_Alu_Vad(kMateria, Voti_Materia{{"6", "", "", "7"}, "2", "1", "x"});
    t.Registra_Su_Tb_Alu_Vam(kAlunno, QStringLiteral("N"), QStringLiteral("Testo"), QStringLiteral("2025-01-15"));
  }
  EXPECT_EQ(leggi(QStringLiteral("tb_sce_vad")), QStringList{"0001|2024|00000011|Q2|ITA|6|~|~|7|2|1|~"});
  EXPECT_EQ(leggi(QStringLiteral("tb_alu_vad")), QStringList{"0001|2024|00000011|Q2|ITA|6|~|~|7|2|1|x"});
  EXPECT_EQ(vam(), QStringList{"0001|2024|00000011|Q2|N|Testo|~|2025-01-15"});
}

TEST_F(Valutazioni, GiudizioDiIdoneita) {
  struct Caso {
    const char* ordine;
    const char* classe;
    int conEsito;
    const char* atteso;
  };
  // The value 8 goes to fs_vam_vt_idon, leaving the stored text alone, when the order is MM, the
  // class is 000033 and conEsito is 1. The next three cases break one of these conditions each,
  // and the value then replaces the text. State and date are written either way.
  const Caso casi[] = {
      {"MM", "000033", 1, "0001|2024|00000011|Q2|C|Vecchio|8|2025-01-15"},
      {"MM", "000033", 0, "0001|2024|00000011|Q2|C|8|~|2025-01-15"},
      {"MM", "3A", 1, "0001|2024|00000011|Q2|C|8|~|2025-01-15"},
      {"EE", "000033", 1, "0001|2024|00000011|Q2|C|8|~|2025-01-15"},
      {"SS", "3", 1, "0001|2024|00000011|Q2|C|8|~|2025-01-15"},
  };
  for (const Caso& c : casi) {
    // The previous case has changed the row, so each case starts again from state N and text
    // Vecchio.
    esegui(QStringLiteral("DELETE FROM tb_alu_vam"));
    esegui(QStringLiteral("INSERT INTO tb_alu_vam (fs_vam_sc_id, fs_vam_as, fs_vam_alu_id, fs_vam_ft_id, "
                          "fs_vam_stato, fs_vam_testo) VALUES ('0001', '2024', '00000011', 'Q2', 'N', 'Vecchio')"));
    Tabelle_Valutazioni(ambiente(), QString::fromLatin1(c.ordine), QString::fromLatin1(c.classe), c.conEsito)
        .Scrive_Su_Tb_alu_Vam(1, kAlunno, QStringLiteral("C"), QStringLiteral("8"), QStringLiteral("2025-01-15"));
    EXPECT_EQ(vam(), QStringList{QString::fromLatin1(c.atteso)}) << c.ordine << c.classe << c.conEsito;
  }
  // A change with an empty text keeps the stored one and still writes the state and the date.
  Tabelle_Valutazioni(ambiente(), QStringLiteral("EE"))
      .Scrive_Su_Tb_alu_Vam(1, kAlunno, QStringLiteral("N"), QString(), QStringLiteral("2025-01-16"));
  // The 8 kept here is the text left by the last case of casi. If the first case were moved to the
  // end, the stored text would be Vecchio and this line would fail.
  EXPECT_EQ(vam(), QStringList{"0001|2024|00000011|Q2|N|8|~|2025-01-16"});
}

// The first write is valid and goes through before the second one throws. commit() is then never
// reached, and leaving the scope must undo the first row too, which works because both writes use
// the connection the scope was opened on.
TEST_F(Valutazioni, UnRifiutoNellaTransazioneNonLasciaRighe) {
  const Tabelle_Valutazioni t(ambiente(), QStringLiteral("SS"));
  EXPECT_THROW(
      {
        platform::db::TransactionScope scope(ambiente().connessione());
        t.Registra_Voti_Su_Tb_Sce_Vad(kMateria, Voti_Materia{{"6", "", "", ""}, "1", "1", ""});
        // A key column the database refuses: Null school.
        t.Registra_Voti_Su_Tb_Sce_Vad({QString(), "2024", "00000012", "Q2", "ITA"},
                                      Voti_Materia{{"6", "", "", ""}, "1", "1", ""});
        scope.commit();
      },
      platform::Errore);
  EXPECT_TRUE(leggi(QStringLiteral("tb_sce_vad")).isEmpty());
}

}  // namespace
