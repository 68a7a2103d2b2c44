/*
 * Checks how two-character vote codes, vote ids and vote words are turned into one another. The
 * plain tests run tables of cases through lookups that take all their input as arguments. The
 * fixture tests then work on the rows of tb_alu_vt, where Converte_Voti takes a string of four
 * codes, looks up each in the list of the chosen column, checks the resulting id against the table
 * and hands its warnings to a callback. The list avvisi carries those warnings from converti to
 * the test and is emptied at each call, so it has to be checked before the next conversion.
 */
#include "exchange/scrutiny/codici_voto.h"

#include "output/memo_letture.h"
#include "prova_scrutini.h"

#include <gtest/gtest.h>

namespace {

using namespace exchange::scrutiny;

TEST(CodiciVoto, CodiciDeiDueFile) {
  // A null pointer and an empty string mean different things here. "00" is listed in both columns
  // and yields an empty id, that is, a slot without a vote, while "0/" yields that empty id for
  // Registro and no value at all for Scrutinio.
  struct Caso {
    const char* codice;
    const char* scrutinio;  // nullptr: not listed
    const char* registro;
  };
  // The word votes have a different code in each column: BUON is "BU" for Scrutinio and "0B" for
  // Registro, and each code is unlisted in the other column. Case counts, so "bu" is not found.
  const Caso casi[] = {
      {"00", "", ""},         {"0/", nullptr, ""},      {"07", "7", "7"},       {"10", "10", "10"},
      {"6*", "6*", "6*"},     {"1*", "1*", "1*"},       {"7*", nullptr, nullptr}, {"BU", "BUON", nullptr},
      {"0B", nullptr, "BUON"}, {"DI", "DIST", nullptr}, {"0D", nullptr, "DIST"}, {"IN", "INSU", nullptr},
      {"0I", nullptr, "INSU"}, {"ML", "ML", nullptr},    {"MT", "MT", nullptr},  {"OT", "OTTI", nullptr},
      {"0O", nullptr, "OTTI"}, {"SC", "SC", nullptr},    {"SU", "SUFF", nullptr}, {"0S", nullptr, "SUFF"},
      {"NC", "NC", "NC"},     {"NA", "NA", "NA"},       {"bu", nullptr, nullptr}, {"", nullptr, nullptr},
      {" 7", nullptr, nullptr}, {"11", nullptr, nullptr},
  };
  for (const Caso& c : casi) {
    const auto s = Id_Da_Codice(Colonna_Codici::Scrutinio, QString::fromLatin1(c.codice));
    const auto r = Id_Da_Codice(Colonna_Codici::Registro, QString::fromLatin1(c.codice));
    EXPECT_EQ(s.has_value(), c.scrutinio != nullptr) << c.codice;
    EXPECT_EQ(r.has_value(), c.registro != nullptr) << c.codice;
    // EXPECT_EQ carries on after a mismatch, so this guard keeps a wrong result from dereferencing
    // an empty optional or building a string from a null pointer.
    if (s && c.scrutinio) {
      EXPECT_EQ(*s, QString::fromLatin1(c.scrutinio)) << c.codice;
    }
    if (r && c.registro) {
      EXPECT_EQ(*r, QString::fromLatin1(c.registro)) << c.codice;
    }
  }
  // A code is trimmed before it is compared: " 7" is the one-character code "7".
  EXPECT_EQ(Id_Da_Codice(Colonna_Codici::Scrutinio, QStringLiteral(" BU ")), QStringLiteral("BUON"));
}

TEST(CodiciVoto, CodiceDellaParola) {
  // A member given as {} is a null QVariant, which stands for a database field without a value.
  struct Caso {
    const char* parola;
    QVariant numero;
    QVariant esito;
    const char* codice;
  };
  // The star comes from the outcome and not from the word: "SEI" with outcome 0 gives "6*", "SEI*"
  // with outcome 1 gives "6", and a null outcome adds no star. "NC" stays bare even with outcome
  // 0. A word that is not recognised gives "00", and the word is not trimmed, so "SEI " with its
  // final blank ends there too.
  const Caso casi[] = {
      {"SEI", 6, 1, "6"},          {"SEI", 6, 0, "6*"},           {"SEI*", 6, 1, "6"},
      {"SETTE", 7, 0, "7*"},       {"DIECI", 10, 1, "10"},        {"sex con debito formativo", 6, 1, "6"},
      {"SEI", 6.0, QVariant(), "6"}, {"Buono", QVariant(), 1, "BU"}, {"DISTINTO", QVariant(), 1, "DI"},
      {"INSUFFICIENTE", {}, {}, "IN"}, {"MOLTO", {}, {}, "ML"},   {"MOLTISSIMO", {}, {}, "MT"},
      {"OTTIMO", {}, {}, "OT"},    {"SCARSO", {}, {}, "SC"},      {"SUFFICIENTE", {}, {}, "SU"},
      {"NON CLASSIFICATO", {}, 0, "NC"}, {"N.C.", {}, {}, "NC"},  {"NON AVVALERSI", {}, {}, "NA"},
      {"NON.AVV", {}, {}, "NA"},   {"NON AVVALERSI INSEGNAMENTO", {}, {}, "NA"},
      {"SEI ", 6, 1, "00"},        {"", {}, {}, "00"},            {"SEIS", 6, 1, "00"},
  };
  for (const Caso& c : casi)
    EXPECT_EQ(Codice_Da_Parola(QString::fromLatin1(c.parola), c.numero, c.esito), QString::fromLatin1(c.codice))
        << c.parola;
}

// The id has to match exactly, from "0" to "10". Anything else, even the empty id, "06", " 6" or
// the starred "6*", falls to ESONERO, so a caller can't tell an unknown id from an exemption by
// the word alone.
TEST(CodiciVoto, VotoInLettere) {
  const std::pair<const char*, const char*> casi[] = {
      {"0", "NON CLASSIFICATO"}, {"1", "UNO"},      {"2", "DUE"},      {"3", "TRE"},     {"4", "QUATTRO"},
      {"5", "CINQUE"},           {"6", "SEI"},      {"7", "SETTE"},    {"8", "OTTO"},    {"9", "NOVE"},
      {"10", "DIECI"},           {"", "ESONERO"},   {"06", "ESONERO"}, {"6*", "ESONERO"}, {"BUON", "ESONERO"},
      {"NC", "ESONERO"},         {"11", "ESONERO"}, {" 6", "ESONERO"},
  };
  for (const auto& [id, parola] : casi) EXPECT_EQ(Voto_In_Lettere(QString::fromLatin1(id)), QString::fromUtf8(parola)) << id;
}

class CodiciVotoSuVoved : public prova_scrutini::ProvaScrutini {
 protected:
  // Runs ahead of each test, because the reads and conversions below depend on the vote rows being
  // in place.
  void SetUp() override { votiDiProva(); }

  // The warnings of a conversion, in order.
  QStringList avvisi;
  // The student code is fixed because it appears in the warning about a missing vote, whose full
  // text the tests compare.
  std::array<QString, 4> converti(Colonna_Codici colonna, const QString& voti) {
    avvisi.clear();
    return Converte_Voti(ambiente(), colonna, QStringLiteral("00000011"), voti,
                         [this](const QString& a) { avvisi << a; });
  }
};

TEST_F(CodiciVotoSuVoved, LetturaDelVoto) {
  // The result is 0 when the row is found and 1 when it is not. Mode 2 with "6" returns 0 yet
  // leaves the code at "00", so in that mode the return value alone tells that the row exists.
  struct Caso {
    int modo;
    const char* id;
    int esito;
    const char* codice;
  };
  const Caso casi[] = {{1, "6", 0, "6"},    {1, "6*", 0, "6*"},   {1, "BUON", 0, "BU"}, {1, "NC", 0, "NC"},
                       {1, "XX", 1, "00"},  {2, "XX", 1, "00"},   {2, "6", 0, "00"},    {1, "", 1, "00"}};
  for (const Caso& c : casi) {
    // Starts from a value no case expects, which proves that the code is overwritten even when the
    // read fails.
    QString codice = QStringLiteral("prima");
    EXPECT_EQ(Legge_Id_Voto_Su_Tb_Alu_Vt(ambiente(), c.modo, QString::fromLatin1(c.id), codice), c.esito) << c.id;
    EXPECT_EQ(codice, QString::fromLatin1(c.codice)) << c.id;
  }
  // Outside a run every read goes to the database: a changed row is seen at once.
  esegui(QStringLiteral("UPDATE tb_alu_vt SET fi_vt_esito = 0 WHERE fs_vt_id = '7'"));
  QString codice;
  Legge_Id_Voto_Su_Tb_Alu_Vt(ambiente(), 1, QStringLiteral("7"), codice);
  // The id is still "7"; the star is derived from the outcome stored in the row, now 0.
  EXPECT_EQ(codice, QStringLiteral("7*"));
}

TEST_F(CodiciVotoSuVoved, ConversioneDelFileScrutinio) {
  // The string is cut every two characters: 00, 07, BU, 10. The first slot becomes an empty id,
  // which is not looked up and so raises no warning.
  EXPECT_EQ(converti(Colonna_Codici::Scrutinio, QStringLiteral("0007BU10")),
            (std::array<QString, 4>{"", "7", "BUON", "10"}));
  EXPECT_TRUE(avvisi.isEmpty());
  // "8" is no vote of this VOVED: reported and kept, as the code is listed.
  EXPECT_EQ(converti(Colonna_Codici::Scrutinio, QStringLiteral("08000000")), (std::array<QString, 4>{"8", "", "", ""}));
  EXPECT_EQ(avvisi, QStringList{QStringLiteral("Attenzione!! il voto <8> sullo studente <00000011> non esiste su "
                                               "Voved. Controllare")});

  EXPECT_EQ(converti(Colonna_Codici::Scrutinio, QStringLiteral("06ML6*SU")),
            (std::array<QString, 4>{"6", "ML", "6*", "SUFF"}));
  EXPECT_TRUE(avvisi.isEmpty());
}

// A slot is emptied when both checks fail. Passing one is enough to keep it: "08" above is listed
// but has no row, "6" below is unlisted but has one.
TEST_F(CodiciVotoSuVoved, CodiceNonPrevisto) {
  // "bu" is unlisted and no id: both warnings, and the slot is emptied so the stored vote stays.
  EXPECT_EQ(converti(Colonna_Codici::Scrutinio, QStringLiteral("bu000000")), (std::array<QString, 4>{"", "", "", ""}));
  // The list is checked before the table, and the warnings keep that order. The two texts also
  // differ in their blanks, and the comparison is exact.
  EXPECT_EQ(avvisi, (QStringList{QStringLiteral("Attenzione!! il  voto <bu> indicata su file non esiste su "
                                                "Voved.Controllare."),
                                 QStringLiteral("Attenzione!! il voto <bu> sullo studente <00000011> non esiste su "
                                                "Voved. Controllare")}));
  // Seven characters: slot 4 holds the one-character code "6", unlisted but an id: kept.
  EXPECT_EQ(converti(Colonna_Codici::Scrutinio, QStringLiteral("0000006")), (std::array<QString, 4>{"", "", "", "6"}));
  EXPECT_EQ(avvisi, QStringList{QStringLiteral("Attenzione!! il  voto <6> indicata su file non esiste su "
                                               "Voved.Controllare.")});
  // Six characters: slot 4 is the empty code, reported as unlisted and not looked up.
  EXPECT_EQ(converti(Colonna_Codici::Scrutinio, QStringLiteral("000000")), (std::array<QString, 4>{"", "", "", ""}));
  EXPECT_EQ(avvisi, QStringList{QStringLiteral("Attenzione!! il  voto <> indicata su file non esiste su "
                                               "Voved.Controllare.")});
}

TEST_F(CodiciVotoSuVoved, ConversioneDelRegistro) {
  EXPECT_EQ(converti(Colonna_Codici::Registro, QStringLiteral("000000NC")), (std::array<QString, 4>{"", "", "", "NC"}));
  EXPECT_TRUE(avvisi.isEmpty());
  // "0/" is listed for the register as an empty vote, so it passes without a warning, whereas the
  // Scrutinio column would report it.
  EXPECT_EQ(converti(Colonna_Codici::Registro, QStringLiteral("0/00000B")),
            (std::array<QString, 4>{"", "", "", "BUON"}));
  EXPECT_TRUE(avvisi.isEmpty());
  // "BU" is no register code and no id: two warnings, slot emptied.
  EXPECT_EQ(converti(Colonna_Codici::Registro, QStringLiteral("000000BU")), (std::array<QString, 4>{"", "", "", ""}));
  EXPECT_EQ(avvisi.size(), 2);
  // "ML" is no register code but an id of tb_alu_vt: one warning, and it is written.
  EXPECT_EQ(converti(Colonna_Codici::Registro, QStringLiteral("000000ML")), (std::array<QString, 4>{"", "", "", "ML"}));
  EXPECT_EQ(avvisi, QStringList{QStringLiteral("Attenzione!! il  voto <ML> indicata su file non esiste su "
                                               "Voved.Controllare.")});
}

}  // namespace
