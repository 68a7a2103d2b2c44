// Pay from payroll notes with the withholdings worked out on it, and the service lookups, on rows
// of the test's own.

#include "returns/monthly/note_cedolino.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

#include <map>

namespace {

namespace mb = platform::mb;
using namespace returns::monthly;
using M = std::map<int, double>;

// Keeps only the slots that are not 0, so comparing the result with a map also demands 0 in every
// slot the map leaves out. The tests store notes, item rows and rate rows through the fixture,
// then leggi runs Leggi_Retribuzione_Da_Note for one month and fills two arrays: pro with the pay
// alone, pn with the same pay plus the withholdings worked out on it. Rows have to be stored
// before leggi, and they add up within a test, which is why tests move to another month to start
// afresh. The last test calls the school and service-hours lookups directly.
M pieni(const Importi_Riga& p) {
  M m;
  for (int i = 0; i < 47; ++i)
    if (p[std::size_t(i)] != 0) m[i] = p[std::size_t(i)];
  return m;
}

class NoteCedolino : public support::TestConAmbiente {
 protected:
  // A type's key is N plus its item code: N0001 leads to item 0001, and plain N is the type with
  // an empty code.
  void SetUp() override {
    // Note types: one per item code class, one without item code.
    for (const char* voce : {"0001", "0002", "0005", "0015", "0035", "0038", "0033", "0040", "XX", ""})
      esegui(QStringLiteral("INSERT INTO tb_sti_note VALUES (?, 'tipo', ?)"),
             {QStringLiteral("N") + QString::fromLatin1(voce), QString::fromLatin1(voce)});
  }
  void esegui(const QString& sql, const QVariantList& p = {}) { ambiente().connessione().execute(sql, p); }
  // The key grows with each call, so several notes of one type and month can stand side by side
  // and be summed.
  void nota(const char* mese, const char* tipo, double imp) {
    esegui(QStringLiteral("INSERT INTO tb_sti_rsp_note VALUES (?, '990001', '2024', ?, '0001', ?, ?)"),
           {++chiave, QString::fromLatin1(mese), QString::fromLatin1(tipo), imp});
  }
  // T1 here, and T1 with C1 in aliquota, repeat the categories set in riga; change them together.
  void ivr(const char* voce, const char* mese, const char* rit, double percImp) {
    esegui(QStringLiteral("INSERT INTO tb_sti_ivr VALUES (?, '2024', ?, 'T1', ?, ?)"),
           {QString::fromLatin1(voce), QString::fromLatin1(mese), QString::fromLatin1(rit), percImp});
  }
  void aliquota(const char* rit, const char* mese, double da, double dip, double dat, double imp) {
    esegui(QStringLiteral("INSERT INTO tb_sti_rit_perc VALUES (?, '2024', ?, 'T1', 'C1', ?, ?, ?, ?)"),
           {QString::fromLatin1(rit), QString::fromLatin1(mese), da, dip, dat, imp});
  }
  Riga_Cedolino riga(const char* mese) const {
    Riga_Cedolino r{QStringLiteral("990001"),     QStringLiteral("2024"), QString::fromLatin1(mese),
                    QStringLiteral("PGIC00100X"), QStringLiteral("0001"), QStringLiteral("K1")};
    r.Categoria = QStringLiteral("T1");
    r.Categoria_Contributiva = QStringLiteral("C1");
    return r;
  }
  // Both arrays start from 0 at each call, so a slot filled for an earlier month cannot show up in
  // the next check.
  void leggi(const char* mese) {
    pro = {};
    pn = {};
    Leggi_Retribuzione_Da_Note(ambiente(), riga(mese), pro, pn);
  }

  int chiave = 0;
  Importi_Riga pro{};
  Importi_Riga pn{};
};

TEST_F(NoteCedolino, ClassiDiVoce) {
  struct Caso {
    const char* tipo;
    M atteso;
  };
  const Caso casi[] = {
      {"N0005", {{2, 100}, {4, 100}}},
      {"N0001", {{2, 100}, {4, 100}, {31, 100}}},
      {"N0002", {{2, 100}, {5, 100}, {31, 100}}},
      {"N0035", {{13, 100}, {31, 100}}},
      {"N0015", {{6, 100}}},
      {"N0038", {{29, 100}}},
      {"N0033", {}},
      {"N0040", {{3, 100}}},
      {"NXX", {{3, 100}}},  // no digits: counts as 0
      {"N", {}},            // a type without item code
  };
  // One month per case, ten for ten: the notes of earlier cases stay in the table and would
  // otherwise add to the sum.
  const char* mesi[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10"};
  int i = 0;
  for (const Caso& c : casi) {
    nota(mesi[i], c.tipo, 100);
    // The index moves on only here, after the note was stored for the same month.
    leggi(mesi[i++]);
    EXPECT_EQ(pieni(pro), c.atteso) << c.tipo;
    EXPECT_EQ(pieni(pn), c.atteso) << c.tipo;  // no withholding rows: the pay alone
  }
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(NoteCedolino, RitenuteSoloInPn) {
  nota("03", "N0001", 1000);
  nota("03", "N0001", 500);
  ivr("0001", "01", "0001", 100);
  ivr("0001", "01", "0004", 100);  // code 4: passed over
  aliquota("0001", "01", 0, 8.80, 24.20, 100);
  aliquota("0001", "01", 50000, 99, 99, 100);  // another band: never used
  leggi("03");
  // 1000 + 500 from two notes of the same type; pro never shows the withholding.
  EXPECT_EQ(pieni(pro), (M{{2, 1500}, {4, 1500}, {31, 1500}}));
  // Slot 7 is the taxable amount, 100% of 1500, and slot 8 both shares together: 1500 x (8.80 +
  // 24.20) / 100 = 495. The March notes find their rows under January.
  EXPECT_EQ(pieni(pn), (M{{2, 1500}, {4, 1500}, {7, 1500}, {8, 495}, {31, 1500}}));
  // Code 0004 has no rate row, and a missing rate would raise messages; none here shows that its
  // rate is not even looked up.
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(NoteCedolino, AliquoteDelMeseOGennaio) {
  ivr("0002", "01", "0002", 100);
  aliquota("0002", "01", 0, 9, 0, 100);
  aliquota("0002", "07", 0, 10, 0, 50);
  // July has rates of its own; the item's rows only January's.
  nota("07", "N0002", 1000);
  leggi("07");
  // July's own rate row wins over January's: 50% of 1000 is taxable, and 10% of that gives 50. The
  // item row still comes from January, since the two fallbacks are independent.
  EXPECT_EQ(pn[14], 500);
  EXPECT_EQ(pn[15], 50);
  // A month with neither: January's.
  nota("12", "N0002", 1000);
  leggi("12");
  // January's figures for both: 1000 taxable in full, 9% withheld.
  EXPECT_EQ(pn[14], 1000);
  EXPECT_EQ(pn[15], 90);
  // The item with rows of its own month: those, not January's.
  ivr("0002", "12", "0003", 50);
  aliquota("0003", "01", 0, 1, 1, 100);
  leggi("12");
  // A single December row for the item shuts out all of its January rows, so code 0002 no longer
  // counts.
  EXPECT_EQ(pn[14], 0);
  // The item row's percentage cuts the taxable amount, 50% of 1000; the shares 1 + 1 then give 2%
  // of 500 = 10. The rates of 0003 still come from January.
  EXPECT_EQ(pn[16], 500);
  EXPECT_EQ(pn[17], 10);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(NoteCedolino, TipoSenzaRigaEAliquotaMancante) {
  nota("03", "N9999", 100);  // no such note type: told, passed over
  // The answer is queued before the call that raises the message.
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Id_Nota"));
  leggi("03");
  EXPECT_TRUE(pieni(pro).empty());
  ASSERT_EQ(host().messages().size(), 1u);
  // No rate row: both reads told, taxable and withheld 0.
  nota("04", "N0001", 100);
  ivr("0001", "04", "0010", 100);
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Perc_Ritenuta"));
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Perc_Ritenuta"));
  leggi("04");
  // One message from the unknown type plus two for the single missing rate.
  EXPECT_EQ(host().messages().size(), 3u);
  EXPECT_EQ(pn[7], 0);
  EXPECT_EQ(pn[8], 0);
  // The pay itself stays in pn although its withholding could not be worked out.
  EXPECT_EQ(pn[4], 100);
}

TEST_F(NoteCedolino, ScuolaEOreDiServizio) {
  esegui(
      QStringLiteral("INSERT INTO tb_usr_scuole (fs_scuole_id, fs_scuole_desc, fs_scuole_ordine) VALUES "
                     "('PGEE99901X', 'PRIMARIA', 'EE')"));
  esegui(QStringLiteral("INSERT INTO tb_sti_oreserv VALUES ('K4', 'MM', 18), ('K4', 'EE', 24)"));
  QString ordine = QStringLiteral("x");
  Leggi_Id_Scuola_Servizio(ambiente(), QStringLiteral("PGEE99901X"), ordine);
  EXPECT_EQ(ordine, QStringLiteral("EE"));
  // A value no row holds, so the 24 must come from the lookup; the MM row with 18 shows that the
  // school order takes part in the choice.
  double ore = -1;
  Leggi_Id_Ore_Servizio(ambiente(), QStringLiteral("K4"), QStringLiteral("EE"), ore);
  EXPECT_EQ(ore, 24);
  EXPECT_TRUE(host().messages().empty());

  host().answerMessage(mb::Ok);
  Leggi_Id_Scuola_Servizio(ambiente(), QStringLiteral("NESSUNA"), ordine);
  // The EE left by the lookup before is cleared, not kept.
  EXPECT_EQ(ordine, QString());
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(
      host().messages().back().text,
      QStringLiteral("Attenzione la Scuola di Servizio <NESSUNA> indicata sul dip.in esame non è presente "
                     "nella tabella <tb_ust_scuole> Si assume per convenzione Ordine Scuola = <MM>. "
                     "Controllare"));
  host().answerMessage(mb::Ok);
  Leggi_Id_Ore_Servizio(ambiente(), QStringLiteral("K4"), QStringLiteral("AA"), ore);
  // Likewise the 24 is overwritten with 0 when no row matches the order.
  EXPECT_EQ(ore, 0);
  ASSERT_EQ(host().messages().size(), 2u);
  // Only the beginning is compared; whatever follows the number and dash is left open.
  EXPECT_TRUE(host().messages().back().text.startsWith(QStringLiteral(
      "Per la qualifica <K4> del dipendente sotto indicato non è stato trovato l'orario settimanale "
      "per l'0rdine scuola <AA>. Controllare su Voved in File, Tabelle, Qualifiche Retributive/Ore "
      "Servizio.\n\rErrone nella sub Leggi_Id_Ore_Servizio 3021 - ")))
      << host().messages().back().text.toStdString();
}

}  // namespace
