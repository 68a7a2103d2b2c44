// Part B of record G: the fiscal data, and the check of the deductions on the control print.

#include "returns/m770/parte_b.h"

#include "record_prova.h"

#include <gtest/gtest.h>

namespace {

using namespace returns::m770;
using prova770::RecordProva;

class ParteB : public RecordProva {
 protected:
  void SetUp() override {
    RecordProva::SetUp();
    anagrafica(QStringLiteral("990001"), QStringLiteral("ROSSI"), QStringLiteral("RSSMRA60C15H501X"));
    // The amounts are chosen so that both checks of Part B fail: the deductions 800 + 200 do not
    // give the 900 of field 44, and 6000 less the deductions is not the 4900 withheld.
    const auto f = [this](const char* id, const char* sub, const char* v) {
      fiscale(QString::fromLatin1(id), QString::fromLatin1(sub), QString::fromUtf8(v));
    };
    f("0001", "0001", "25.000,5");      // DB001001, thousands grouped
    f("0005", "0001", "0");             // DB001003, a day count: its 0 is written
    f("0005", "0002", "365");           // DB001004
    f("0010", "0001", "4900");          // DB001005, the withholding
    f("0011", "0001", "300,25");        // DB001006 and DB001008
    f("0022", "0004", "6000");          // DB001101, the gross tax
    f("0030", "0001", "800");           // DB001102
    f("0042", "0001", "0,00");          // DB001103: zero, not written
    f("0035", "0002", "200");           // DB001107
    f("0044", "0001", "900");           // DB001113, not the sum of the deductions
    f("0003", "0001", "SI");            // DB001134: no check value, nothing written
    f("0035", "0001", "1");             // DB001135
    f("0067", "0001", "CODICE TESTO");  // DB001136: a text, written as it is
  }
  // Part B appends to the text that Part A began, so both run in that order on the same riga. The
  // length after Part A is kept and that much cut off, which leaves the fields of Part B alone.
  QString costruisci() {
    QString riga;
    Prepara_Record_G_Parte_A(ambiente(), s, riga);
    const qsizetype parteA = riga.size();
    Prepara_Record_G_Parte_B(ambiente(), s, riga);
    return riga.mid(parteA);
  }
  // DB001113 is the one field the check may change, hence the parameter. Amounts carry two
  // decimals, while day counts and flags are whole: "000", "365", "1". A zero amount such as
  // DB001103 has no entry, unlike the zero day count.
  static QStringList attesi(const char* totale113) {
    return {n("DB001001", "25000,50"), n("DB001003", "000"),    n("DB001004", "365"),
            n("DB001005", "4900,00"),  n("DB001006", "300,25"), n("DB001008", "300,25"),
            n("DB001101", "6000,00"),  n("DB001102", "800,00"), n("DB001107", "200,00"),
            n("DB001113", totale113),  n("DB001135", "1"),      t("DB001136", "CODICE TESTO")};
  }
  QString intestazione() const {
    return QStringLiteral(
        "|<PARTE B DATI FISCALI>:                DIPENDENTE RSSMRA60C15H501X ROSSI            "
        "MARIO           ");
  }
};

TEST_F(ParteB, WithoutTheCheckTheFieldsAreWrittenAsTheCudHasThem) {
  // Segnala_Err is not set here, so the 900 of the CUD stands although the deductions add up to
  // 1000, and nothing is printed.
  EXPECT_EQ(campi(costruisci()), attesi("900,00"));
  EXPECT_TRUE(stampate.isEmpty());
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(ParteB, TheCheckForcesTheTotalOfTheDeductionsAndReportsTheDeviation) {
  s.Segnala_Err = true;
  // The deductions 800 + 200 replace the 900 of the CUD. The tax is then compared with the new
  // total: 6000 - 1000 = 5000, not the 4900 withheld, so the second message follows.
  EXPECT_EQ(campi(costruisci()), attesi("1000,00"));
  // Both messages share one heading and one closing line, and the forced total comes before the
  // deviation.
  EXPECT_EQ(
      stampate,
      (QStringList{
          intestazione(),
          QStringLiteral("|Il campo 113(Tot.Detrazioni) è stato forzato a <1000> Euro.").leftJustified(81),
          QStringLiteral("|Il campo 101(Imp.Lorda)-(Tot.Detr) è diverso dal campo 5(Rit.Irpef). Controllare"),
          s.Riga_Chiusura}));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(ParteB, TheCheckCases) {
  struct Caso {
    const char* nome;
    std::vector<std::pair<const char*, const char*>> campi;  // id/sub "0030/0001" -> value
    const char* db113;                                       // DB001113 written, "" none
    bool forzato;
    bool deviazione;
  } casi[] = {
      {"no deductions: 113 as the CUD has it",
       {{"0010/0001", "100"}, {"0044/0001", "55"}},
       "55,00",
       false,
       true},
      {"no 113 in the CUD: the sum", {{"0030/0001", "100,25"}, {"0032/0001", "50"}}, "150,25", true, true},
      {"equal once rounded",
       {{"0030/0001", "100,004"}, {"0044/0001", "100"}, {"0022/0004", "100"}},
       "100,00",
       false,
       false},
      {"tax agrees",
       {{"0010/0001", "700"}, {"0022/0004", "1000"}, {"0024/0001", "300"}, {"0044/0001", "300"}},
       "300,00",
       false,
       false},
  };
  s.Segnala_Err = true;
  int k = 0;
  for (const Caso& c : casi) {
    // A new person for each case; the rows that SetUp stores for 990001 would otherwise enter the
    // sums.
    const QString dip = QStringLiteral("98%1").arg(++k, 4, 10, QLatin1Char('0'));
    anagrafica(dip, QStringLiteral("VERDI"), QStringLiteral("VRDLGU70A01H501Z"));
    for (const auto& [chiave, valore] : c.campi) {
      const QStringList parti = QString::fromLatin1(chiave).split(QLatin1Char('/'));
      campo(QStringLiteral("0001"), parti[0], parti[1], QString::fromLatin1(valore), dip);
    }
    s.Cud.Nuovo_Dipendente(dip, {}, {});
    // Lines printed for the case before would make the searches for "forzato" and "diverso"
    // succeed wrongly.
    stampate.clear();
    const QStringList scritti = campi(costruisci());
    QString db113;
    // The field name takes the first eight characters and the padded value the rest. When the
    // field is not written, db113 stays empty.
    for (const QString& f : scritti)
      if (f.startsWith(QLatin1String("DB001113"))) db113 = f.mid(8).trimmed();
    EXPECT_EQ(db113, QString::fromLatin1(c.db113)) << c.nome;
    const QString righe = stampate.join(QLatin1Char('\n'));
    EXPECT_EQ(righe.contains(QStringLiteral("forzato")), c.forzato) << c.nome;
    EXPECT_EQ(righe.contains(QStringLiteral("diverso")), c.deviazione) << c.nome;
    if (!stampate.isEmpty()) {
      EXPECT_EQ(stampate.last(), s.Riga_Chiusura) << c.nome;
    }
  }
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(ParteB, NothingWithoutFiscalData) {
  anagrafica(QStringLiteral("990002"), QStringLiteral("BIANCHI"), QStringLiteral("BNCNNA70A41H501Y"));
  inps(QStringLiteral("0159"), QStringLiteral("0001"), QStringLiteral("1000"));
  // Moves away from 990001, who has fiscal data from SetUp. The new person has an INPS amount
  // alone, which does not make Part B count, so even with the check on there is no heading on the
  // print.
  s.Cud.Nuovo_Dipendente(QStringLiteral("990002"), {}, {});
  s.Segnala_Err = true;
  EXPECT_EQ(costruisci(), QString());
  EXPECT_TRUE(stampate.isEmpty());
}

}  // namespace
