// The pieces of the return that stand by themselves: names, amounts, qualifications, lines.

#include "returns/accessori/file_dma.h"

#include <gtest/gtest.h>

namespace {

using namespace returns::accessori;

// The month argument counts from 0, so 2 gives 03 and 11 gives 12. The last two arguments matter
// only when the flag is true: 6 adds the year and _07, while 12 adds the year alone.
TEST(NomeFileDma, MeseAnnoEPeriodoPregresso) {
  const QString base = QStringLiteral("C:\\EXPORT\\");
  EXPECT_EQ(Nome_File_Dma(base, 2, QStringLiteral("2012"), false, QStringLiteral("2011"), 6),
            QStringLiteral("C:\\EXPORT\\UniEMensInd\\UniEmensInd_CA_03_2012.xml"));
  EXPECT_EQ(Nome_File_Dma(base, 2, QStringLiteral("2012"), true, QStringLiteral("2011"), 6),
            QStringLiteral("C:\\EXPORT\\UniEMensInd\\UniEmensInd_CA_03_2012_2011_07.xml"));
  EXPECT_EQ(Nome_File_Dma(base, 2, QStringLiteral("2012"), true, QStringLiteral("2011"), 12),
            QStringLiteral("C:\\EXPORT\\UniEMensInd\\UniEmensInd_CA_03_2012_2011.xml"));
  EXPECT_EQ(Nome_File_Dma(base, 11, QStringLiteral("2012"), false, QString(), 12),
            QStringLiteral("C:\\EXPORT\\UniEMensInd\\UniEmensInd_CA_12_2012.xml"));
}

TEST(ImportoTesto, VirgolaDueDecimaliSenzaGruppi) {
  // The double nearest to 1.005 lies slightly below it, so rounding the raw binary value would
  // give 1,00; the expected 1,01 and -1,01 need halves rounded away from zero. An amount that
  // rounds to zero, such as -0.004, must lose its sign.
  const std::pair<double, const char*> casi[] = {
      {1000, "1000,00"}, {1234.5, "1234,50"}, {0.75, "0,75"},  {0, "0,00"},           {-12, "-12,00"},
      {-0.004, "0,00"},  {1.005, "1,01"},     {-1.005, "-1,01"}, {12345678.9, "12345678,90"}};
  for (const auto& [valore, atteso] : casi) EXPECT_EQ(Importo_Testo(valore), QString::fromLatin1(atteso)) << valore;
}

TEST(QualificheInpdap, GruppiENomine) {
  // Each result is three codes of six characters run together; Codice_Per_Nomina later picks one
  // of them.
  const std::pair<const char*, const char*> casi[] = {
      {"U2", "012613012118012117"}, {"T2", "012613012118012117"}, {"K3", "012613012118012117"},
      {"K2", "012613012118012117"}, {"K8", "016133016134016132"}, {"K9", "0000000000000D0158"},
      {"K4", "014153014152014154"}, {"L1", "011617011124011121"}, {"MC", "011619011123011122"},
      {"ND", "013160013160013159"}};
  for (const auto& [codice, terna] : casi) {
    // The starting text shows whether the call wrote to t: a hit must replace it, and a miss in
    // the loop below must leave it alone.
    QString t = QStringLiteral("invariata");
    EXPECT_TRUE(Leggi_Id_Qualifica(QString::fromLatin1(codice), t)) << codice;
    EXPECT_EQ(t, QString::fromLatin1(terna)) << codice;
  }
  // The match is exact: lower case, a trailing blank and an empty code all fail.
  for (const char* nessuno : {"V8", "L8", "k1", "K1 ", "P8", "U9", "UA", ""}) {
    QString t = QStringLiteral("invariata");
    EXPECT_FALSE(Leggi_Id_Qualifica(QString::fromLatin1(nessuno), t)) << nessuno;
    EXPECT_EQ(t, QStringLiteral("invariata")) << nessuno;
  }
  // Splits into 000000, 000000 and 0D0158. N01 takes the first code, N02 the second, R01 and N08
  // the third, so here only the last two give something other than zeros.
  const QString k9 = QStringLiteral("0000000000000D0158");
  EXPECT_EQ(Codice_Per_Nomina(k9, QStringLiteral("N01")), QStringLiteral("000000"));
  EXPECT_EQ(Codice_Per_Nomina(k9, QStringLiteral("R01")), QStringLiteral("0D0158"));
  EXPECT_EQ(Codice_Per_Nomina(k9, QStringLiteral("N08")), QStringLiteral("0D0158"));
  EXPECT_EQ(Codice_Per_Nomina(k9, QStringLiteral("N02")), QStringLiteral("000000"));
  const QString u2 = QStringLiteral("012613012118012117");
  EXPECT_EQ(Codice_Per_Nomina(u2, QStringLiteral("N01")), QStringLiteral("012613"));
  EXPECT_EQ(Codice_Per_Nomina(u2, QStringLiteral("N02")), QStringLiteral("012118"));
  EXPECT_EQ(Codice_Per_Nomina(u2, QStringLiteral("R01")), QStringLiteral("012117"));
}

TEST(RigaEmens, TipiDiTag) {
  returns::monthly::Vocabolario_Emens v;
  // The same code 001 goes into both tables under different names, so the tag shows which table
  // was read: 1 as second argument gives ListaPosPA, 0 gives Altro.
  v.Imposta(returns::monthly::Tabella_Dma, QStringLiteral("001"), QStringLiteral("ListaPosPA"));
  v.Imposta(returns::monthly::Tabella_Emens, QStringLiteral("001"), QStringLiteral("Altro"));
  QString r;
  // The fifth argument is the number of leading tabs. The line replaces what r held, so one
  // variable serves all the calls.
  returns::accessori::Crea_Riga_Emens(v, 1, QStringLiteral("001"), Tag_Tipo_Lista, 1, QStringLiteral("1"), r);
  EXPECT_EQ(r, QStringLiteral("\t<ListaPosPA TipoListaPosPA=\"1\">"));
  returns::accessori::Crea_Riga_Emens(v, 1, QStringLiteral("001"), 0, 0, {}, r);
  EXPECT_EQ(r, QStringLiteral("<ListaPosPA>"));
  // The value arrives already escaped and is written as it is; escaping it again would give
  // &amp;amp;.
  returns::accessori::Crea_Riga_Emens(v, 0, QStringLiteral("001"), 1, 4, QStringLiteral("A&amp;B"), r);
  EXPECT_EQ(r, QStringLiteral("\t\t\t\t<Altro>A&amp;B</Altro>"));
  returns::accessori::Crea_Riga_Emens(v, 1, QStringLiteral("001"), 7, 3, QStringLiteral("6"), r);
  EXPECT_EQ(r, QStringLiteral("\t\t\t<ListaPosPA CausaleVariazione=\"6\">"));
  // Kind 4 writes a fixed 1, so the "x" passed in does not appear.
  returns::accessori::Crea_Riga_Emens(v, 1, QStringLiteral("001"), 4, 1, QStringLiteral("x"), r);
  EXPECT_EQ(r, QStringLiteral("\t<ListaPosPA Tipo=\"1\">"));
  // A kind outside 0 to 8: the indentation alone; a code without a name: nothing.
  returns::accessori::Crea_Riga_Emens(v, 1, QStringLiteral("001"), 9, 2, {}, r);
  EXPECT_EQ(r, QStringLiteral("\t\t"));
  // r still holds two tabs from the call before, so an empty result proves that it was cleared.
  returns::accessori::Crea_Riga_Emens(v, 1, QStringLiteral("002"), 8, 2, QStringLiteral("1"), r);
  EXPECT_TRUE(r.isEmpty());
}

}  // namespace
