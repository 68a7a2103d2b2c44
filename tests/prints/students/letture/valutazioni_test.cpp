/*
 * Checks the lookups that turn codes into the texts printed for marks, subjects, a student's
 * evaluation and the third-area values. The first fixture refills the marks and subjects tables
 * before each test, and the evaluation cases replace a single row as they go. The second fixture
 * covers a table that may not exist, so each of its tests first creates or drops it. Expected
 * texts are compared character by character, because the evaluation and third-area results have
 * fixed columns.
 */
#include "prints/students/letture_valutazioni.h"
#include "prova_letture.h"

namespace {

using namespace prints::students;
using prova_letture::ProvaLetture;

class Valutazioni : public ProvaLetture {
 protected:
  void SetUp() override {
    svuota({"tb_alu_vt", "tb_alu_mat", "tb_alu_vad"});
    const QString voto = QStringLiteral(
        "INSERT INTO tb_alu_vt (fs_vt_id, fs_vt_val_lett, fi_vt_val_num, fi_vt_esito) VALUES (?, ?, ?, ?)");
    esegui(voto, {"4", "quattro", 4, 0});
    esegui(voto, {"7", "sette", 7, 1});
    // The outcome is NULL here, to tell it apart from the 0 of code 4, which adds the "*".
    esegui(voto, {"65", "sei e mezzo", 6.5, QVariant()});
    esegui(voto, {"NL", QVariant(), -1.25, 1});
    const QString materia = QStringLiteral(
        "INSERT INTO tb_alu_mat (fs_mat_id, fs_mat_desc, fs_mat_flg_ce, fs_mat_flg_tm) VALUES (?, ?, ?, ?)");
    esegui(materia, {"ITA", "ITALIANO", "S", "3"});
    esegui(materia, {"MAT", "MATEMATICA", "N", "2"});
    esegui(materia, {"REL", "RELIGIONE", QVariant(), QVariant()});
  }

  // Replaces the whole table with one row. The list must hold exactly four marks, since hours and
  // flag are appended after it to fill the six placeholders in order.
  void valutazione(const QVariantList& voti, const QVariant& ore, const QVariant& flag) {
    esegui(QStringLiteral("DELETE FROM tb_alu_vad"));
    esegui(QStringLiteral("INSERT INTO tb_alu_vad (fs_vad_sc_id, fs_vad_alu_id, fs_vad_as, fs_vad_ft_id, "
                          "fs_vad_mat_id, fs_vad_vt_1_id, fs_vad_vt_2_id, fs_vad_vt_3_id, fs_vad_vt_4_id, "
                          "fi_vad_ass_h, fs_vad_rec_dfmt) "
                          "VALUES ('0001', '00000010', '2024', '1', 'ITA', ?, ?, ?, ?, ?, ?)"),
           voti + QVariantList{ore, flag});
  }
  QString leggiValutazione() {
    QString descr = QStringLiteral("prima");
    Leggi_Id_Valutazione(ambiente(), QStringLiteral("00000010"), QStringLiteral("ITA"),
                         QStringLiteral("2024"), QStringLiteral("1"), descr);
    return descr;
  }
};

TEST_F(Valutazioni, VotiPerTipoConLAsterisco) {
  const struct {
    const char* codice;
    int tipo;
    const char* atteso;
  } casi[] = {
      {"4", 0, "4*"},
      {"4", 1, "quattro*"},
      {"4", 9, "4"},
      {"4", 2, "4*"},
      {"7", 0, "7"},
      {"7", 1, "sette"},
      {"65", 0, "6.5"},
      {"65", 1, "sei e mezzo"},
      {"NL", 0, "-1.25"},
      // A code the table does not hold comes back as it is, without "*"; an empty one as "".
      {"99", 0, "99"},
      {"99", 9, "99"},
      {"", 0, ""},
  };
  // With outcome 0, code 4 gets its "*" for types 0, 1 and 2, while type 9 gives the bare value.
  // Type 2 behaves like type 0. Code 65, whose outcome is NULL, has no "*".
  for (const auto& caso : casi) {
    QString descr = QStringLiteral("prima");
    Leggi_Id_Voti(ambiente(), QString::fromLatin1(caso.codice), descr, caso.tipo);
    EXPECT_EQ(descr, QString::fromUtf8(caso.atteso)) << caso.codice << " " << caso.tipo;
  }
}

TEST_F(Valutazioni, VotoSenzaValoreInLettereRiportatoEVuoto) {
  QString descr;
  // Type 1 needs the value in letters, which is NULL for NL; type 0 reads -1.25 from the same row
  // without any message.
  EXPECT_EQ(messaggiDi(1, [&] { Leggi_Id_Voti(ambiente(), QStringLiteral("NL"), descr, 1); }),
            QStringList{nullo(QStringLiteral("Leggi_Id_Voti"))});
  EXPECT_EQ(descr, QString());
}

TEST_F(Valutazioni, MateriePerTipo) {
  const struct {
    const char* codice;
    int tipo;
    const char* atteso;
  } casi[] = {
      {"ITA", 0, "ITALIANO"}, {"ITA", 9, "S"}, {"ITA", 3, "ITALIANO"},
      {"MAT", 3, ""},         {"REL", 3, ""},  {"MAT", 2, "MATEMATICA"},
  };
  // Type 9 gives the fs_mat_flg_ce flag. Type 3 gives the description for ITA, whose fs_mat_flg_tm
  // is "3", and an empty text for MAT with "2" and REL with NULL, in both cases without a message.
  for (const auto& caso : casi) {
    QString descr = QStringLiteral("prima");
    EXPECT_TRUE(messaggiDi(0, [&] {
                  Leggi_Id_Materie(ambiente(), QString::fromLatin1(caso.codice), descr, caso.tipo);
                }).isEmpty());
    EXPECT_EQ(descr, QString::fromUtf8(caso.atteso)) << caso.codice << " " << caso.tipo;
  }
  QString descr = QStringLiteral("prima");
  EXPECT_EQ(messaggiDi(1, [&] { Leggi_Id_Materie(ambiente(), QStringLiteral("XXX"), descr, 0); }),
            QStringList{nonTrovato(QStringLiteral("Leggi_Id_Materie"))});
  EXPECT_EQ(descr, QString());
}

// The 16 characters are four mark slots of three, at offsets 0, 3, 6 and 9, then three for the
// hours at offset 12 and one for the flag at 15. NULL marks and hours stay blank, while a NULL
// flag becomes "0".
TEST_F(Valutazioni, ValutazioneInSediciCaratteri) {
  const struct {
    QVariantList voti;
    QVariant ore;
    QVariant flag;
    const char* atteso;
  } casi[] = {
      {{"7", "8", QVariant(), QVariant()}, 12, QVariant(), "7  8        12 0"},
      {{"10", "9", "6*", "5"}, 3, "S", "10 9  6* 5  3  S"},
      {{QVariant(), QVariant(), QVariant(), QVariant()}, 1234, "1", "            1231"},
      // A code longer than its slot runs into the next one, where a later code overwrites it.
      {{"1234", QVariant(), "9", QVariant()}, QVariant(), QVariant(), "1234  9        0"},
      {{"1234", "5", QVariant(), QVariant()}, QVariant(), "R", "1235           R"},
  };
  // In the last case "1234" fills offsets 0 to 3, then "5" is written at offset 3 and gives
  // "1235". In the same way hours of 1234 keep only "123", because offset 15 holds the flag "1".
  for (const auto& caso : casi) {
    valutazione(caso.voti, caso.ore, caso.flag);
    EXPECT_EQ(leggiValutazione(), QString::fromUtf8(caso.atteso));
  }
  esegui(QStringLiteral("DELETE FROM tb_alu_vad"));
  // Without a row the flag position is blank too, unlike a row whose flag is NULL.
  EXPECT_EQ(leggiValutazione(), QString(16, QLatin1Char(' ')));
}

class TerzaArea : public ProvaLetture {
 protected:
  QString leggi(const QString& alunno = QStringLiteral("00000010")) {
    QString descr = QStringLiteral("prima");
    // School, year and time fraction are fixed to the values that riga() inserts, so only the
    // student decides whether a row is found.
    Leggi_Id_Val_3_Area(ambiente(), alunno, QStringLiteral("0001"), QStringLiteral("2024"),
                        QStringLiteral("1"), descr);
    return descr;
  }
  void creaTabella() {
    // Dropping first lets the creation work whether or not the database already has the table.
    esegui(QStringLiteral("DROP TABLE IF EXISTS tb_alu_vd3_brondal"));
    esegui(QStringLiteral(
        "CREATE TABLE tb_alu_vd3_brondal (fs_vd3_sc_id varchar(16) NOT NULL, fs_vd3_as varchar(4) NOT NULL, "
        "fs_vd3_alu_id varchar(16) NOT NULL, fs_vd3_ft_id varchar(4) NOT NULL, fs_vd3_mat_id varchar(8) "
        "NULL, "
        "fs_vd3_vt varchar(4) NULL, fs_vd3_ass_h varchar(4) NULL, fs_vd3_ore_lez varchar(5) NULL, "
        "fs_vd3_note varchar(256) NULL)"));
  }
  // Needs creaTabella() first. The arguments follow the order of the printed columns: lesson
  // hours, absences, mark.
  void riga(const QString& alunno, const QVariant& ore, const QVariant& assenze, const QVariant& voto) {
    esegui(QStringLiteral(
               "INSERT INTO tb_alu_vd3_brondal (fs_vd3_sc_id, fs_vd3_as, fs_vd3_alu_id, fs_vd3_ft_id, "
               "fs_vd3_ore_lez, fs_vd3_ass_h, fs_vd3_vt) VALUES ('0001', '2024', ?, '1', ?, ?, ?)"),
           {alunno, ore, assenze, voto});
  }
};

TEST_F(TerzaArea, ValoriAllineatiADestraNellaCornice) {
  creaTabella();
  riga(QStringLiteral("00000010"), "30", "2", "8");
  riga(QStringLiteral("00000011"), QVariant(), "12", QVariant());
  EXPECT_EQ(leggi(), QStringLiteral("|   30|   2|   8|"));
  // The columns are 5, 4 and 4 characters wide. A NULL fills its own column with dashes and leaves
  // the others alone, so "12" becomes "  12"; a student without a row gets dashes in all three.
  EXPECT_EQ(leggi(QStringLiteral("00000011")), QStringLiteral("|-----|  12|----|"));
  EXPECT_EQ(leggi(QStringLiteral("00000099")), QStringLiteral("|-----|----|----|"));
}

TEST_F(TerzaArea, TabellaMancanteUnAvvisoPerChiamata) {
  esegui(QStringLiteral("DROP TABLE IF EXISTS tb_alu_vd3_brondal"));
  // The second round shows that the warning is repeated at every call, and that the dashed frame
  // is still returned each time.
  for (int chiamata = 0; chiamata < 2; ++chiamata) {
    const QStringList mostrati =
        messaggiDi(1, [&] { EXPECT_EQ(leggi(), QStringLiteral("|-----|----|----|")); });
    ASSERT_EQ(mostrati.size(), 1);
    // Only the beginning is compared, so the text after the dash may vary.
    EXPECT_TRUE(
        mostrati[0].startsWith(QStringLiteral("Attenzione, la tabella <tb_alu_vd3_brondal> relativa alla "
                                              "valutazione della 3^ Area non esiste\n\r-")))
        << mostrati[0].toStdString();
    EXPECT_EQ(host().messages().back().style, platform::mb::Critical);
  }
}

}  // namespace
