// The payment slips of quadro Z2 in tb_sti_st_mod_t, the month's deletion, the code lists and the
// default accounts per fund.

#include "returns/dma/distinte_z2.h"
#include "returns/dma/conti_predefiniti.h"

#include "../dma_modello/tabelle_prova.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/ini/ini.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"
#include "support/python_sistema.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace returns::dma;

// The key is cut by position: institute 0001, year 2012 and month 03 fill the first ten
// characters, then three right-aligned amounts of ten characters each give the month's totals,
// 1500, 300 and 20.
const Mese_Z2 kMarzo = Mese_Z2::Da_Chiave(QStringLiteral("0001201203      1500       300        20"));

// Builds a slip from pairs of position and text. Positions not named keep the empty value of a
// fresh slip, so a test lists just the fields it cares about. The texts are read as UTF-8 because
// one of them holds a typographic apostrophe.
Distinta_Z2 distinta(std::initializer_list<std::pair<int, const char*>> campi) {
  Distinta_Z2 d{};
  for (const auto& [p, v] : campi) d[std::size_t(p)] = QString::fromUtf8(v);
  return d;
}

class DistinteZ2 : public support::TestConAmbiente {
 protected:
  // The rows of the slip table as texts, their columns joined by semicolons, in the form that riga
  // builds.
  QStringList righe() { return dma_prova::righe(ambiente(), QStringLiteral("t")); }
  // One expected row. Only the month, the slip number, the group, the field code and the value
  // vary; institute and years are fixed to those of kMarzo. For example riga("03", "0001", "0014",
  // "0010", "1") ends in ";03;0001;0001;0010;0014;0001;0010;1". The same text split at its
  // semicolons gives the columns for a direct insert, so a value used that way must hold no
  // semicolon.
  static QString riga(const char* mese, const char* numero, const char* gruppo, const char* campo,
                      const char* valore) {
    return QStringLiteral("0001;0001;2005;2012;") + QString::fromLatin1(mese) + QStringLiteral(";0001;") +
           QString::fromLatin1(numero) + QStringLiteral(";0010;") + QString::fromLatin1(gruppo) +
           QStringLiteral(";0001;") + QString::fromLatin1(campo) + QLatin1Char(';') +
           QString::fromUtf8(valore);
  }
};

// Follows one slip into the table and back. The values chosen are the ones that change on the way:
// a period, a date, an account with outer blanks, a reference with apostrophes and an amount with
// a final zero.
TEST_F(DistinteZ2, ASlipIsStoredFieldByFieldAndReadBackAsEntered) {
  // Stops here if the key was cut wrongly, since every row expected below depends on it.
  ASSERT_EQ(kMarzo.Istituto, QStringLiteral("0001"));
  Scrivi_Distinta_Z2(ambiente(), kMarzo, QStringLiteral("0001"),
                     distinta({{z2::Cassa, "1"},
                               {z2::Periodo, "052013"},
                               {z2::Tipo, "31"},
                               {z2::Data, "07062013"},
                               {z2::Modo, "3"},
                               {z2::Conto, " IT60X0542811101000000123456 "},
                               {z2::Inpdap, "1234,50"},
                               {11, "0"},
                               {z2::Riferimento, "Q’77 d'uff"}}));
  // The rows stand in the order of their field codes, not in that of the list above: the
  // reference, 0070, comes before the amount, 0080. The month column is 03, from the key, although
  // the period typed is May 2013. The period is stored as the first day of its month, the account
  // loses its outer blanks and both kinds of apostrophe become blanks. A "0" counts as a value and
  // gets its row, 0270.
  EXPECT_EQ(
      righe(),
      (QStringList{riga("03", "0001", "0014", "0010", "1"), riga("03", "0001", "0014", "0020", "01/05/2013"),
                   riga("03", "0001", "0014", "0030", "31"), riga("03", "0001", "0014", "0040", "07/06/2013"),
                   riga("03", "0001", "0014", "0050", "3"),
                   riga("03", "0001", "0014", "0060", "IT60X0542811101000000123456"),
                   riga("03", "0001", "0014", "0070", "Q 77 d uff"),
                   riga("03", "0001", "0014", "0080", "1234,50"), riga("03", "0001", "0014", "0270", "0")}));
  // Reading turns the stored dates back into digits alone: 01/05/2013 becomes 052013 for the
  // period and 07/06/2013 becomes 07062013.
  const std::optional<Distinta_Letta> letta = Leggi_Distinta_Z2(ambiente(), kMarzo, QStringLiteral("0001"));
  ASSERT_TRUE(letta.has_value());
  EXPECT_EQ((*letta)[z2::Periodo], QStringLiteral("052013"));
  EXPECT_EQ((*letta)[z2::Data], QStringLiteral("07062013"));
  // The amount comes back as a number would be written, without its final zero, so it differs from
  // the stored text 1234,50.
  EXPECT_EQ((*letta)[z2::Inpdap], QStringLiteral("1234,5"));
  EXPECT_EQ((*letta)[11], QStringLiteral("0"));
  EXPECT_EQ((*letta)[z2::Riferimento], QStringLiteral("Q 77 d uff"));
  // A field without a row is read as no value at all, which differs from the "0" of position 11.
  EXPECT_FALSE((*letta)[z2::Tfr].has_value());
  EXPECT_FALSE((*letta)[z2::Ruolo].has_value());
  EXPECT_FALSE(Leggi_Distinta_Z2(ambiente(), kMarzo, QStringLiteral("0002")).has_value());
  EXPECT_TRUE(host().messages().empty());
}

// The row of field 0010, the fund, decides whether a slip exists. Here only a period row, 0020, is
// stored, so the reading must give nothing instead of a slip half filled.
TEST_F(DistinteZ2, ASlipWithoutItsFundRowDoesNotExist) {
  dma_prova::inserisci(ambiente(), QStringLiteral("t"),
                       riga("03", "0001", "0014", "0020", "01/03/2012").split(QLatin1Char(';')));
  EXPECT_FALSE(Leggi_Distinta_Z2(ambiente(), kMarzo, QStringLiteral("0001")).has_value());
}

// A second save replaces the whole slip and does not merge with the first. The first leaves rows
// 0070 and 0080; the second moves to fund 7 and fills neither of them, so both must be gone and
// 0170 takes the amount.
TEST_F(DistinteZ2, SavingAgainLeavesNoRowOfAnEmptiedFieldOrOfTheFormerFund) {
  Scrivi_Distinta_Z2(ambiente(), kMarzo, QStringLiteral("0001"),
                     distinta({{z2::Cassa, "1"},
                               {z2::Periodo, "032012"},
                               {z2::Tipo, "31"},
                               {z2::Data, "16042012"},
                               {z2::Modo, "1"},
                               {z2::Conto, "12345"},
                               {z2::Riferimento, "Q-77"},
                               {z2::Inpdap, "100"}}));
  Scrivi_Distinta_Z2(ambiente(), kMarzo, QStringLiteral("0001"),
                     distinta({{z2::Cassa, "7"},
                               {z2::Periodo, "032012"},
                               {z2::Tipo, "31"},
                               {z2::Data, "16042012"},
                               {z2::Modo, "2"},
                               {z2::Conto, "12345"},
                               {z2::Tfr, "80"}}));
  EXPECT_EQ(
      righe(),
      (QStringList{riga("03", "0001", "0014", "0010", "7"), riga("03", "0001", "0014", "0020", "01/03/2012"),
                   riga("03", "0001", "0014", "0030", "31"), riga("03", "0001", "0014", "0040", "16/04/2012"),
                   riga("03", "0001", "0014", "0050", "2"), riga("03", "0001", "0014", "0060", "12345"),
                   riga("03", "0001", "0014", "0170", "80")}));
}

// A save is all or nothing. The second save changes the amount from 100 to 200 and adds a roll
// number, whose row the database refuses; the old 100 must still be there afterwards.
TEST_F(DistinteZ2, AFailedSaveChangesNothingOfTheSlip) {
  const Distinta_Z2 prima = distinta({{z2::Cassa, "1"},
                                      {z2::Periodo, "032012"},
                                      {z2::Tipo, "31"},
                                      {z2::Data, "16042012"},
                                      {z2::Modo, "2"},
                                      {z2::Conto, "12345"},
                                      {z2::Inpdap, "100"}});
  Scrivi_Distinta_Z2(ambiente(), kMarzo, QStringLiteral("0001"), prima);
  const QStringList salvate = righe();
  // The trigger refuses just the inserts of field 0260, the roll number. It is set after the first
  // save, and its creation is asserted because without it the second save would go through.
  ASSERT_TRUE(dma_prova::trigger(ambiente(), QStringLiteral("no_ruolo"), QStringLiteral("BEFORE INSERT"),
                                 QStringLiteral("tb_sti_st_mod_t"),
                                 QStringLiteral("NEW.fs_stt_scam = '0260'")));
  Distinta_Z2 dopo = prima;
  dopo[z2::Inpdap] = QStringLiteral("200");
  dopo[z2::Ruolo] = QStringLiteral("42");
  EXPECT_THROW(Scrivi_Distinta_Z2(ambiente(), kMarzo, QStringLiteral("0001"), dopo), platform::Errore);
  EXPECT_EQ(righe(), salvate);
}

// The deletion is bound to the month and to group 0014. Two slips of March go, while the same slip
// stored under April stays.
TEST_F(DistinteZ2, DeletingTheMonthsSlipsLeavesEverythingElse) {
  const Distinta_Z2 d = distinta({{z2::Cassa, "9"}, {z2::Credito, "20"}});
  Scrivi_Distinta_Z2(ambiente(), kMarzo, QStringLiteral("0001"), d);
  Scrivi_Distinta_Z2(ambiente(), kMarzo, QStringLiteral("0002"), d);
  Scrivi_Distinta_Z2(ambiente(),
                     Mese_Z2{QStringLiteral("0001"), QStringLiteral("2012"), QStringLiteral("04")},
                     QStringLiteral("0001"), d);
  // A row with the same institute, month and slip number but of group 0013: it would be lost if
  // the deletion looked at the month alone.
  dma_prova::inserisci(ambiente(), QStringLiteral("t"),
                       riga("03", "0001", "0013", "0001", "Z1 di marzo").split(QLatin1Char(';')));
  Cancella_Distinte_Mese(ambiente(), kMarzo);
  EXPECT_EQ(righe(),
            (QStringList{riga("03", "0001", "0013", "0001", "Z1 di marzo"),
                         riga("04", "0001", "0014", "0010", "9"), riga("04", "0001", "0014", "0185", "20")}));
}

// Position and code are tied: position p holds code p + 16, so position 0 is 16, 15 is 31 and 34
// is 50. An entry added or removed in the middle would shift the codes after it.
TEST(ListeZ2, PaymentTypesAndModes) {
  const QStringList& tipi = Tipi_Versamento();
  ASSERT_EQ(tipi.size(), 35);
  for (int p = 0; p < 35; ++p) EXPECT_EQ(tipi[p].left(2).toInt(), p + 16) << p;
  EXPECT_EQ(tipi[15], QStringLiteral("31-Versamenti da Z1"));
  EXPECT_EQ(tipi[0], QStringLiteral("16-Sistemazioni Contributive"));
  EXPECT_EQ(tipi[34], QStringLiteral("50-Conguagli Mod.770 1996-2004"));
  // The blanks at the end belong to the text and differ between entries, so these comparisons are
  // exact.
  EXPECT_EQ(tipi[16], QStringLiteral("32-Libero      "));
  EXPECT_EQ(tipi[14], QStringLiteral("30-Libero           "));
  EXPECT_EQ(tipi[18], QStringLiteral("34-Libero           "));
  // The refused positions are 12, 13, 14 and 16, the codes 28, 29, 30 and 32. Position 18 is
  // usable although its text also says "Libero", so the text cannot decide it.
  for (int p = 0; p < 35; ++p)
    EXPECT_EQ(Tipo_Utilizzabile(p), p != 12 && p != 13 && p != 14 && p != 16) << tipi[p].toStdString();
  EXPECT_EQ(Modalita_Pagamento(),
            (QStringList{QStringLiteral("1-Tesoreria"), QStringLiteral("2-Ccp"), QStringLiteral("3-Banca")}));
}

class ContiPredefiniti : public support::TestConAmbiente {};

// Each fund's accounts are kept as one text of fixed columns. The three funds cover a treasury
// account with an IBAN, a postal account alone, and texts longer than their columns.
TEST_F(ContiPredefiniti, RoundTripThroughTheSharedSettings) {
  const QString iban = QStringLiteral("IT60X0542811101000000123456");
  EXPECT_EQ(Leggi_Conti_Predefiniti(ambiente())[1].Iban, QString());  // no key: empty accounts
  Conti_Predefiniti conti{};
  conti[0] = {QStringLiteral("T-100"), QString(), iban};
  conti[1] = {QString(), QStringLiteral("1234567"), QString()};
  // Twelve digits for a column of ten and thirty characters for one of 27: without the cut the
  // columns after them would shift.
  conti[2] = {QStringLiteral("123456789012"), QStringLiteral("C"), iban + QStringLiteral("XYZ")};
  Scrivi_Conti_Predefiniti(ambiente(), conti);
  const QString file = shell::File_Ini_Condiviso(ambiente());
  const QString inpdap =
      platform::ini::readString(file, Sezione_Conti_Predefiniti, QStringLiteral("Contr_INPDAP"));
  // The bars keep the outer blanks in the text: 1 + 10 + 10 + 27 + 1 makes 49 characters.
  ASSERT_EQ(inpdap.size(), 49);
  EXPECT_EQ(inpdap, QStringLiteral("|T-100") + QString(15, QLatin1Char(' ')) + iban + QLatin1Char('|'));
  EXPECT_EQ(inpdap.mid(21, 27), iban);  // positions 22-48
  const Conti_Predefiniti letti = Leggi_Conti_Predefiniti(ambiente());
  EXPECT_EQ(letti[0].Tesoreria, QStringLiteral("T-100"));
  EXPECT_EQ(letti[0].Ccp, QString());
  EXPECT_EQ(letti[0].Iban, iban);
  EXPECT_EQ(letti[1].Ccp, QStringLiteral("1234567"));
  EXPECT_EQ(letti[2].Tesoreria, QStringLiteral("1234567890"));  // cut to 10
  EXPECT_EQ(letti[2].Iban, iban);                               // cut to 27

  // An outside check of the IBAN kept.
  EXPECT_EQ(support::stdnum(QStringLiteral("iban"), {letti[0].Iban}), QStringList{QStringLiteral("True")});
}

}  // namespace
