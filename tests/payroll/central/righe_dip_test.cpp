/*
 * Checks the walk over one employee's stored rows across lists, and the holiday recount built on
 * it. The fixture saves four lists that differ in month, year, chapter or area, and adds rows in
 * mixed order. The window's fields, read through Selezione_Liste_CU, decide which lists count, and
 * a callback receives each matching row with its running number. The recount uses the same kind of
 * callback but adds a map of the month's days, shared between the rows, and warns about periods
 * already paid.
 */
#include "payroll/central/righe_dip_cu.h"

#include "prova_stampe_cu.h"

namespace {

namespace cu = payroll::cedolino_unico;
using prova_cedolino::Nota_Periodo;

class RigheDipCU : public prova_cedolino::ProvaStampeCedolino {
 protected:
  void SetUp() override {
    ProvaStampeCedolino::SetUp();
    // Each list differs from list 1 in one or two respects: list 2 in month and chapter, list 3 in
    // area, list 4 in year. A filter that is ignored therefore lets in a known extra row.
    testataSalvata({.numero = 1, .anno = QStringLiteral("2024"), .mese = QStringLiteral("03"), .area = QStringLiteral("1")});
    testataSalvata({.numero = 2, .anno = QStringLiteral("2024"), .mese = QStringLiteral("05"), .area = QStringLiteral("1"),
                    .capitolo = QStringLiteral("2154")});
    testataSalvata({.numero = 3, .anno = QStringLiteral("2024"), .mese = QStringLiteral("03"), .area = QStringLiteral("0")});
    testataSalvata({.numero = 4, .anno = QStringLiteral("2023"), .mese = QStringLiteral("03"), .area = QStringLiteral("1")});
    const QString marzo1 = Nota_Periodo(QStringLiteral("12"), QStringLiteral("01/03/2024"), QStringLiteral("K5"),
                                        QStringLiteral("01/03/2024"), QStringLiteral("10/03/2024"), QStringLiteral("10"),
                                        QStringLiteral("0"), QStringLiteral("18"), QStringLiteral("0,83"));
    // The two March notes cover 1 to 10 and 11 to 20 March, so they do not overlap, and both
    // belong to list 1.
    const QString marzo2 = Nota_Periodo(QStringLiteral("13"), QStringLiteral("11/03/2024"), QStringLiteral("K5"),
                                        QStringLiteral("11/03/2024"), QStringLiteral("20/03/2024"), QStringLiteral("10"),
                                        QStringLiteral("0"), QStringLiteral("18"), QStringLiteral("0,83"));
    // Out of order on purpose: the walk goes by list number.
    rigaSalvata(2, 1, QStringLiteral("0007"), QStringLiteral("senza date"), QStringLiteral("10"));
    rigaSalvata(1, 2, QStringLiteral("0007"), marzo2, QStringLiteral("200"));
    rigaSalvata(1, 1, QStringLiteral("0007"), marzo1, QStringLiteral("100"));
    rigaSalvata(3, 1, QStringLiteral("0007"), QStringLiteral("accessorio"), QStringLiteral("30"));
    rigaSalvata(4, 1, QStringLiteral("0007"), marzo1, QStringLiteral("40"));
    rigaSalvata(9, 1, QStringLiteral("0007"), marzo1, QStringLiteral("90"));  // its list is gone
    // This row belongs to another employee and must not appear for 0007.
    rigaSalvata(1, 3, QStringLiteral("0012"), marzo1, QStringLiteral("50"));
    // A null note, unlike the text without dates on row 1 of the same list; the recount has to
    // pass over both.
    rigaSalvata(2, 2, QStringLiteral("0007"), QVariant(), QStringLiteral("5"));
    // This column comes back as ferie_pagate: "12,5" on row 1 of list 1, and Null on row 2, where
    // it was not set.
    db().execute(QStringLiteral("UPDATE tb_sti_cu_rig_brondal SET fdc_rig_num_col6 = '12,5' WHERE prg_movimento = 1 AND "
                                "prg_riga = 1"));
  }

  // Turns each visit into "running number:list:amount", so that one comparison checks the order,
  // the count and the choice of rows. The selection is read from the window at each call, after
  // the test has filled its fields.
  QStringList cerca(cu::QVSTGECU& f, int solo_anno, const QString& codice) {
    QStringList visti;
    cu::Cerca_Righe_CU_del_Dip(f, cu::Selezione_Liste_CU::Da_Finestra(f), solo_anno, codice,
                               [&](const cu::Riga_Salvata_CU& r, int n) {
                                 visti << QStringLiteral("%1:%2:%3").arg(n).arg(r.numero).arg(r.importo);
                               });
    return visti;
  }
};

TEST_F(RigheDipCU, LeRigheDelDipendenteSecondoLaSelezione) {
  cu::QVSTGECU& f = apri(QStringLiteral("S"));
  struct Caso {
    const char* anno;
    const char* mese;
    const char* capitolo;
    // With 1 the month and the chapter are ignored: the case 2024/03/2154 gives the same four rows
    // as 2024 alone, while with 0 no list would satisfy both.
    int solo_anno;
    QStringList attese;
  } casi[] = {
      {"2024", "", "", 0, {"1:1:100", "2:1:200", "3:2:10", "4:2:5"}},
      {"2024", "03", "", 0, {"1:1:100", "2:1:200"}},
      {"2024", "", "2154", 0, {"1:2:10", "2:2:5"}},
      // Only the year and the run mode with the first argument set.
      {"2024", "03", "2154", 1, {"1:1:100", "2:1:200", "3:2:10", "4:2:5"}},
      {"9999", "03", "", 0, {"1:1:100", "2:1:200", "3:4:40"}},
      // Only "9999" stands for every year.
      {"", "", "", 0, {}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::string(c.anno) + "/" + c.mese + "/" + c.capitolo);
    // One window serves all the cases, so each of its selection fields is written again every
    // time; otherwise a value from the previous case would still filter.
    f.T_Sel0.setText(QString::fromLatin1(c.anno));
    f.T_Sel1.setText(QString::fromLatin1(c.mese));
    f.T_Sel2.setText(QString::fromLatin1(c.capitolo));
    f.T_Sel3.setText(QString());
    f.T_Sel4.setText(QString());
    EXPECT_EQ(cerca(f, c.solo_anno, QStringLiteral("0007")), c.attese);
  }
  // The accessory-pay mode takes only its own list.
  cu::QVSTGECU& a = apri(QStringLiteral("A"));
  a.T_Sel0.setText(QStringLiteral("2024"));
  // Of the same employee's rows only those of list 3, saved with area "0", are seen in this mode;
  // the "S" window above skipped them.
  EXPECT_EQ(cerca(a, 0, QStringLiteral("0007")), QStringList{QStringLiteral("1:3:30")});
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QStringLiteral(" / ")).toStdString();
}

TEST_F(RigheDipCU, IlFiltroDeiNomiNonCodificati) {
  cu::Selezione_Liste_CU s;
  s.da_nome = QStringLiteral("99999ROSSI");
  s.a_nome = QStringLiteral("99999ROSSI");
  // The name is compared with what follows "99999" in the bounds, regardless of case: "Rossi
  // Maria" is cut to "Rossi" and matches, as "Rossini" does, while "Bianchi" falls outside.
  EXPECT_FALSE(cu::Fuori_Nomi_Non_Codificati(s, QStringLiteral("Rossi Maria")));
  EXPECT_TRUE(cu::Fuori_Nomi_Non_Codificati(s, QStringLiteral("Bianchi")));
  // The bounds compare on as many characters as they have.
  EXPECT_FALSE(cu::Fuori_Nomi_Non_Codificati(s, QStringLiteral("Rossini")));
  s.a_nome = QStringLiteral("99999");
  s.da_nome = QStringLiteral("99999");
  // "99999" alone: every uncoded beneficiary.
  EXPECT_FALSE(cu::Fuori_Nomi_Non_Codificati(s, QStringLiteral("Zeta")));
}

TEST_F(RigheDipCU, IlRicalcoloFerieCondivideLaMappaDelMeseEAvvisaDeiMesiSuccessivi) {
  cu::QVSTGECU& f = apri(QStringLiteral("S"));
  f.T_Sel0.setText(QStringLiteral("2024"));
  f.T_Sel1.setText(QStringLiteral("04"));
  // The employee's name in the warning comes from this label, which the message check further down
  // relies on.
  f.Des_Dip.setCaption(QStringLiteral("ROSSI MARIO"));
  // List 2 is of May, after the month computed: its dated row is told; its rows without dates are passed over.
  QStringList visti;
  // With April as the month, both March periods reach the callback without a warning. Neither row
  // of list 2 has dates to read, so neither is visited.
  const short salta = cu::Ricalcola_Ferie_Righe_Dip(
      f, QStringLiteral("0007"), [&](short&, int n, const cu::Riga_Salvata_CU& r, QString& mappa) {
        // The third number counts the days already marked when the row arrives: 0 for the first
        // period, 10 for the second. A map made anew for each row would give 0 twice.
        visti << QStringLiteral("%1:%2:%3:%4")
                     .arg(n)
                     .arg(r.numero)
                     .arg(mappa.count(QLatin1Char('1')))
                     .arg(r.ferie_pagate.isNull() ? QStringLiteral("Null") : r.ferie_pagate.toString());
        // The recount marks the first ten days of the month.
        for (int g = 0; g < 10; ++g) mappa[g] = QLatin1Char('1');
      });
  // The callback leaves its first argument alone, so nothing asks for a skip and 0 comes back.
  EXPECT_EQ(salta, 0);
  // The second period of March finds the days the first one marked.
  EXPECT_EQ(visti, (QStringList{QStringLiteral("1:1:0:12,5"), QStringLiteral("2:1:10:Null")}));
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QStringLiteral(" / ")).toStdString();
  // The month computed is March: both periods of March are told, and counted.
  f.T_Sel1.setText(QStringLiteral("03"));
  for (int i = 0; i < 2; ++i)
    host().answerMessage(platform::mb::Ok, QStringLiteral("verrà conteggiato anche il periodo seguente già liquidato:"));
  // The list of visits is emptied so that the second run is judged by itself. The warnings do not
  // stop the count: both periods must still reach the callback.
  visti.clear();
  cu::Ricalcola_Ferie_Righe_Dip(f, QStringLiteral("0007"), [&](short&, int n, const cu::Riga_Salvata_CU& r, QString&) {
    visti << QStringLiteral("%1:%2").arg(n).arg(r.numero);
  });
  EXPECT_EQ(visti, (QStringList{QStringLiteral("1:1"), QStringLiteral("2:1")}));
  // The first run left no messages, so these two are the warnings of the second, one for each
  // period and in the order of the rows.
  ASSERT_EQ(host().messages().size(), 2u);
  EXPECT_EQ(host().messages()[0].text,
            cu::Messaggio_Periodo_Gia_Liquidato(QStringLiteral("ROSSI MARIO"),
                                                Nota_Periodo(QStringLiteral("12"), QStringLiteral("01/03/2024"),
                                                             QStringLiteral("K5"), QStringLiteral("01/03/2024"),
                                                             QStringLiteral("10/03/2024"), QStringLiteral("10"),
                                                             QStringLiteral("0"), QStringLiteral("18"),
                                                             QStringLiteral("0,83"))));
  // The warning quotes the note from "K5" up to the field after "18"; the holiday figure "0,83"
  // and the amounts are left out. "18" stands left-aligned in five characters and "0"
  // right-aligned in two.
  EXPECT_TRUE(host().messages()[0].text.endsWith(QStringLiteral("K5|01/03/2024|10/03/2024|10| 0|18   |0|")));
}

}  // namespace
