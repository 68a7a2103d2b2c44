/*
 * Checks the lookup that turns a school id and a data number into one text, taken from the
 * school's row or, through its municipality code, from the municipalities table. The fixture sets
 * up a complete school, one with NULL columns and one whose municipality code has no row. The
 * tests then compare both the text returned and the error messages shown, since an empty text may
 * be a silent result or a reported one.
 */
#include "prints/students/letture_scuola.h"
#include "prova_letture.h"

namespace {

using namespace prints::students;
using prova_letture::ProvaLetture;

class Scuola : public ProvaLetture {
 protected:
  void SetUp() override {
    svuota({"tb_usr_user"});
    // Removing H501 first avoids a duplicate with the demo data, and removing Q999 makes sure that
    // the code of school 0003 stays unknown.
    esegui(QStringLiteral("DELETE FROM tb_usr_comuni WHERE fs_comuni_id IN ('H501', 'Q999')"));
    esegui(QStringLiteral(
        "INSERT INTO tb_usr_comuni (fs_comuni_id, fs_comuni_desc, fs_comuni_pr, fs_comuni_cap) "
        "VALUES ('H501', 'Roma', 'RM', '00100')"));
    const QString scuola = QStringLiteral(
        "INSERT INTO tb_usr_user (fs_user_id, fs_user_tipo, fs_user_nome, fs_user_indi, fs_user_com_id, "
        "fs_user_cod_fis, fs_user_tel, fs_user_fax, fs_user_cod_mec, fs_user_email, fs_user_sito) VALUES (?, "
        "?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?)");
    esegui(scuola, {"0001", "Scuola Media", "Villa Verde", "Via Roma 1", "H501", "80000000001", "06 123",
                    "06 124", "RMMM000000", "info@villaverde.it", "www.villaverde.it"});
    esegui(scuola, {"0002", "Liceo", "Nessuno", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                    QVariant(), QVariant(), QVariant()});
    // Empty strings here, against the NULLs of 0002: this school does have a municipality code, so
    // its lookup gets as far as searching for Q999.
    esegui(scuola, {"0003", "Istituto", "Lontano", "", "Q999", "", "", "", "RMIS000000", "", ""});
  }
  QString leggi(const char* scuola, int nc, int messaggi = 0, QStringList* mostrati = nullptr) {
    // The starting text shows that the lookup really clears the result: if it left descr alone,
    // "prima" would come back instead of an empty text.
    QString descr = QStringLiteral("prima");
    const QStringList m = messaggiDi(
        messaggi, [&] { Leggi_Id_Scuola_Istituto(ambiente(), QString::fromLatin1(scuola), descr, nc); });
    if (mostrati) *mostrati = m;
    return descr;
  }
};

TEST_F(Scuola, OgniDatoPerNumero) {
  const struct {
    int nc;
    const char* atteso;
  } casi[] = {
      {10, "Scuola Media"},
      {11, "Villa Verde"},
      {12, "Via Roma 1"},
      {13, "Roma"},
      {14, "RM"},
      {15, "00100"},
      {16, "80000000001"},
      {17, "06 123"},
      {18, "06 124"},
      {19, "RMMM000000"},
      {20, "info@villaverde.it"},
      {21, "www.villaverde.it"},
      {99, "Scuola Media - Villa Verde - Roma (RM) - Cod.Mec.:RMMM000000"},
      {9, ""},
      {22, ""},
      {98, ""},
  };
  // Numbers 13 to 15 come from the municipality row of H501, and 99 joins several data in one
  // line. Numbers outside the known ones, such as 9, 22 and 98, give an empty text and no message.
  for (const auto& caso : casi) EXPECT_EQ(leggi("0001", caso.nc), QString::fromUtf8(caso.atteso)) << caso.nc;
}

TEST_F(Scuola, DatiMancanti) {
  // Telephone, fax, address, e-mail and site may be missing; the rest is reported.
  for (const int nc : {12, 17, 18, 20, 21}) EXPECT_EQ(leggi("0002", nc), QString()) << nc;
  QStringList mostrati;
  for (const int nc : {16, 19}) {
    EXPECT_EQ(leggi("0002", nc, 1, &mostrati), QString()) << nc;
    EXPECT_EQ(mostrati, QStringList{nullo(QStringLiteral("Leggi_Id_Scuola_Istituto"))});
  }
  // Without a municipality code none of its data can be read.
  for (const int nc : {13, 14, 15}) {
    EXPECT_EQ(leggi("0002", nc, 1, &mostrati), QString()) << nc;
    EXPECT_EQ(mostrati, QStringList{nullo(QStringLiteral("Leggi_Id_Scuola_Istituto"))});
  }
  // Nor can a missing type or name.
  esegui(QStringLiteral("INSERT INTO tb_usr_user (fs_user_id, fs_user_com_id) VALUES ('0004', 'H501')"));
  for (const int nc : {10, 11}) {
    EXPECT_EQ(leggi("0004", nc, 1, &mostrati), QString()) << nc;
    EXPECT_EQ(mostrati, QStringList{nullo(QStringLiteral("Leggi_Id_Scuola_Istituto"))});
  }
  // Number 99 accepts the NULL type and name that 10 and 11 report: they become empty text around
  // the separators, and no message is expected because H501 is found.
  EXPECT_EQ(leggi("0004", 99), QStringLiteral(" -  - Roma (RM) - Cod.Mec.:"));
  // The line still comes, with an empty municipality and the missing code as empty text.
  EXPECT_EQ(leggi("0002", 99, 1, &mostrati), QStringLiteral("Liceo - Nessuno -  - Cod.Mec.:"));
  // Both the municipality code and the school code are NULL, yet only one message comes.
  EXPECT_EQ(mostrati, QStringList{nullo(QStringLiteral("Leggi_Id_Scuola_Istituto"))});
}

TEST_F(Scuola, ComuneSconosciutoRiportatoDallaSuaLettura) {
  QStringList mostrati;
  EXPECT_EQ(leggi("0003", 99, 1, &mostrati), QStringLiteral("Istituto - Lontano -  - Cod.Mec.:RMIS000000"));
  // The message carries the name of the municipality lookup, not of the school one, and the line
  // loses the province in brackets along with the name.
  EXPECT_EQ(mostrati, QStringList{nonTrovato(QStringLiteral("Leggi_Id_Comune"))});
  EXPECT_EQ(leggi("0003", 14, 1, &mostrati), QString());
  EXPECT_EQ(mostrati, QStringList{nonTrovato(QStringLiteral("Leggi_Id_Comune"))});
}

TEST_F(Scuola, ScuolaSconosciuta) {
  // Number 17 is silent when the telephone is NULL, but a school without a row is reported
  // whatever the number asked for.
  for (const int nc : {11, 17, 99}) {
    QStringList mostrati;
    EXPECT_EQ(leggi("0099", nc, 1, &mostrati), QString()) << nc;
    EXPECT_EQ(mostrati, QStringList{nonTrovato(QStringLiteral("Leggi_Id_Scuola_Istituto"))});
  }
}

}  // namespace
