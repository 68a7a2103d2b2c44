// The payroll filter of the monthly returns on rows of tb_sti_rst_mas: a table of cases over the
// selections, the surname limits, the structures left out of the DMA and the appointment type.

#include "prova_elenco.h"

#include "platform/forms/host.h"
#include "returns/monthly/filtro_cedolini.h"

namespace {

using prova_elenco::TestElenco;
using returns::Scelte_Elenco;

// Runs one payroll row at a time through returns::FiltraSelezioni. The employees are stored once
// per test, while salta replaces the row under test at each call, so cases cannot see each other's
// rows.
class FiltroCedolini : public TestElenco {
 protected:
  // The base SetUp goes first: it fills `scelte` with March 2024 and institute PGIC81100B, the
  // selections each case starts from.
  void SetUp() override {
    TestElenco::SetUp();
    // In alphabetical order the surnames are Berti, Bianchi, Rossini, Russo, so they fall on both
    // sides of the limits BI and ROSSI. They are stored in mixed case while the limits are
    // capitals: the expected answers hold only if case does not count.
    esegui(QStringLiteral(
        "INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome) VALUES ('990001', 'Rossini', 'Paolo'), "
        "('990002', 'Russo', 'Anna'), ('990003', 'Bianchi', 'Maria'), ('990004', 'Berti', 'Luca')"));
  }
  // The answer for one row of tb_sti_rst_mas, read back through the scan's recordset.
  int salta(const Scelte_Elenco& s, const char* dip, const char* anno, const char* mese, const char* istituto,
            const char* struttura, const char* nomina) {
    // The row of an earlier case can carry the same employee id, and the SELECT below would then
    // return it too.
    esegui(QStringLiteral("DELETE FROM tb_sti_rst_mas WHERE fs_rst_dip_id LIKE '99%'"));
    ambiente().connessione().execute(
        QStringLiteral("INSERT INTO tb_sti_rst_mas (fs_rst_dip_id, fs_rst_anno, fs_rst_mese, fs_rst_istl_id, "
                       "fs_rst_strl_id, fs_rst_cat) VALUES (?, ?, ?, ?, ?, ?)"),
        {QString::fromLatin1(dip), QString::fromLatin1(anno), QString::fromLatin1(mese),
         QString::fromLatin1(istituto), QString::fromLatin1(struttura), QString::fromLatin1(nomina)});
    // Only the employee id narrows the query. A row of another year, month or institute still
    // reaches the filter, which has to reject it itself.
    const platform::db::Recordset Gen = ambiente().connessione().query(
        QStringLiteral("SELECT * FROM tb_sti_rst_mas WHERE fs_rst_dip_id = ?"), {QString::fromLatin1(dip)});
    // -1 is neither of the two answers, so a filter that leaves the result unset fails the case.
    int esito = -1;
    returns::FiltraSelezioni(ambiente(), s, Gen, esito);
    return esito;
  }
};

// `scelte` alters a copy of the fixture's selections, the six strings from `dip` to `nomina` make
// the row, and `salta` is the answer expected: 1 to skip the row, 0 to keep it.
struct CasoFiltro {
  const char* nome;
  std::function<void(Scelte_Elenco&)> scelte;
  const char* dip;
  const char* anno;
  const char* mese;
  const char* istituto;
  const char* struttura;
  const char* nomina;
  int salta;
};

TEST_F(FiltroCedolini, TabellaDeiCasi) {
  const auto nessuna = [](Scelte_Elenco&) {};
  const auto dma1 = [](Scelte_Elenco& s) {
    // The list is read as places of four characters. Ten times 9001 fills places 1 to 10, 9005 is
    // place 11 (offset 40) and 9301 place 16 (offset 60). Since 9001 stands only in the first ten
    // places, a row with that structure must be kept.
    s.Tipo_Rilevazione = returns::Rilevazione_Dma1;
    // Places 11 to 20: 9005 and 9301 left out of the DMA, the others free ("0000").
    s.Str_Su_V1 = QStringLiteral("9001").repeated(10) + QStringLiteral("9005") + QStringLiteral("0000").repeated(4) +
                  QStringLiteral("9301") + QStringLiteral("0000").repeated(4);
  };
  // Month 13 stands for the whole year, so a row of month 07 is kept. The same row has structure
  // 9005, which a monthly Dma1 run skips: the summary does not apply the exclusion list.
  const auto riepilogoDma1 = [dma1](Scelte_Elenco& s) {
    dma1(s);
    s.Riepilogo = true;
    s.Mese_Ril = QStringLiteral("13");
  };
  // The institute code is the last piece of the text, after a description that has separators of
  // its own.
  const auto scuola = [](Scelte_Elenco& s) {
    s.Scuola_Sel = QStringLiteral("9901 - IC - Istituto Comprensivo Perugia 12 - PGIC81200X");
  };
  const auto struttura = [](Scelte_Elenco& s) { s.Struttura_Sel = QStringLiteral(" 9003 - SUPPLENZE BREVI"); };
  const auto nomina = [](Scelte_Elenco& s) { s.Tipo_Nomina_Sel = QStringLiteral("N01 - TEMPO INDETERMINATO"); };
  // The limit is captured as a bare pointer, which outlives this call because the callers pass
  // string literals. The upper limit takes in the names that begin with it: ROSSINI is kept for
  // ROSSI although the whole name sorts after it, while RUSSO is skipped.
  const auto fino = [](const char* limite) {
    return [limite](Scelte_Elenco& s) { s.Cod_Fi = QString::fromLatin1(limite); };
  };
  const auto da = [](const char* limite) {
    return [limite](Scelte_Elenco& s) { s.Cod_In = QString::fromLatin1(limite); };
  };
  // The appointment type N01 is chosen in both steps, but only step 2 applies it: a row with N02
  // is kept in step 1 and skipped in step 2.
  const auto fase = [nomina](int f, int tipo) {
    return [nomina, f, tipo](Scelte_Elenco& s) {
      nomina(s);
      s.Fase_UniEmens_Dma2 = f;
      s.Tipo_Rilevazione = tipo;
    };
  };
  const CasoFiltro casi[] = {
      {"nessuna selezione", nessuna, "990001", "2024", "03", "PGIC81100B", "9001", "N02", 0},
      {"altro anno", nessuna, "990001", "2023", "03", "PGIC81100B", "9001", "N02", 1},
      {"altro mese", nessuna, "990001", "2024", "02", "PGIC81100B", "9001", "N02", 1},
      {"intero anno: ogni mese", riepilogoDma1, "990001", "2024", "07", "PGIC81100B", "9005", "N02", 0},
      {"intero anno: altro anno", riepilogoDma1, "990001", "2023", "07", "PGIC81100B", "9005", "N02", 1},
      {"istituto scelto", scuola, "990001", "2024", "03", "PGIC81200X", "9001", "N02", 0},
      {"altro istituto", scuola, "990001", "2024", "03", "PGIC81100B", "9001", "N02", 1},
      {"struttura scelta", struttura, "990001", "2024", "03", "PGIC81100B", "9003", "N02", 0},
      {"altra struttura", struttura, "990001", "2024", "03", "PGIC81100B", "9001", "N02", 1},
      {"fino a ROSSI: ROSSINI", fino("ROSSI"), "990001", "2024", "03", "PGIC81100B", "9001", "N02", 0},
      {"fino a ROSSI: RUSSO", fino("ROSSI"), "990002", "2024", "03", "PGIC81100B", "9001", "N02", 1},
      {"fino a ROSSI: BERTI", fino("ROSSI"), "990004", "2024", "03", "PGIC81100B", "9001", "N02", 0},
      {"da BI: BIANCHI", da("BI"), "990003", "2024", "03", "PGIC81100B", "9001", "N02", 0},
      {"da BI: BERTI", da("BI"), "990004", "2024", "03", "PGIC81100B", "9001", "N02", 1},
      {"da BI: RUSSO", da("BI"), "990002", "2024", "03", "PGIC81100B", "9001", "N02", 0},
      {"Dma1: struttura esclusa", dma1, "990001", "2024", "03", "PGIC81100B", "9005", "N02", 1},
      {"Dma1: seconda struttura esclusa", dma1, "990001", "2024", "03", "PGIC81100B", "9301", "N02", 1},
      {"Dma1: struttura del V1 non esclusa", dma1, "990001", "2024", "03", "PGIC81100B", "9001", "N02", 0},
      {"Dma1: 0000 esclude solo 0000", dma1, "990001", "2024", "03", "PGIC81100B", "0000", "N02", 1},
      {"Dma1: struttura qualsiasi", dma1, "990001", "2024", "03", "PGIC81100B", "9002", "N02", 0},
      {"EMENS: lista non applicata", nessuna, "990001", "2024", "03", "PGIC81100B", "9005", "N02", 0},
      {"tipo nomina scelto", nomina, "990001", "2024", "03", "PGIC81100B", "9001", "N01", 0},
      {"altro tipo nomina", nomina, "990001", "2024", "03", "PGIC81100B", "9001", "N02", 1},
      {"passo UniEmens: tipo nomina no", fase(1, returns::Rilevazione_UniEmens), "990001", "2024", "03",
       "PGIC81100B", "9001", "N02", 0},
      {"passo DMA: tipo nomina si", fase(2, returns::Rilevazione_Dma1), "990001", "2024", "03", "PGIC81100B",
       "9001", "N02", 1},
      {"passo DMA: stesso tipo", fase(2, returns::Rilevazione_Dma1), "990001", "2024", "03", "PGIC81100B",
       "9001", "N01", 0},
  };
  for (const CasoFiltro& c : casi) {
    SCOPED_TRACE(c.nome);
    // A fresh copy for each case, otherwise a limit or a school set by one case would also filter
    // the next ones.
    Scelte_Elenco s = scelte;
    c.scelte(s);
    EXPECT_EQ(salta(s, c.dip, c.anno, c.mese, c.istituto, c.struttura, c.nomina), c.salta);
  }
  // Every employee in the table exists, so no lookup has a reason to show a message.
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(FiltroCedolini, UnDipendenteCheNonCeHaIlNomeVuoto) {
  // The empty name comes before any lower limit and after no upper limit.
  Scelte_Elenco s = scelte;
  s.Cod_Fi = QStringLiteral("ROSSI");
  // Employee 990099 is not in tb_cnl_dip, so the lookup of the name shows a message. Its answer
  // has to be ready before the call, and again before the second one.
  host().answerMessage(platform::mb::Ok, QStringLiteral("Non esiste"));
  EXPECT_EQ(salta(s, "990099", "2024", "03", "PGIC81100B", "9001", "N02"), 0);
  // The upper limit ROSSI is still set, and the first call has shown that it lets the empty name
  // through. The skip can therefore only come from the lower limit.
  s.Cod_In = QStringLiteral("A");
  host().answerMessage(platform::mb::Ok, QStringLiteral("Non esiste"));
  EXPECT_EQ(salta(s, "990099", "2024", "03", "PGIC81100B", "9001", "N02"), 1);
}

TEST_F(FiltroCedolini, SenzaRigaCorrenteSiSaltaInSilenzio) {
  // No row has this id, so the recordset is empty and has no current row to read.
  const platform::db::Recordset Gen = ambiente().connessione().query(
      QStringLiteral("SELECT * FROM tb_sti_rst_mas WHERE fs_rst_dip_id = ?"), {QStringLiteral("nessuno")});
  // Starts from "keep", so that the 1 below proves the filter wrote its answer.
  int esito = 0;
  returns::FiltraSelezioni(ambiente(), scelte, Gen, esito);
  EXPECT_EQ(esito, 1);
  EXPECT_TRUE(host().messages().empty());
}

TEST(StrutturaScelta, IlCodicePrimaDelTrattino) {
  Scelte_Elenco s;
  // The blank in front is dropped and the text is cut at the first hyphen; the second one belongs
  // to the description.
  s.Struttura_Sel = QStringLiteral(" 9003 - SUPPLENZE - BREVI");
  EXPECT_EQ(returns::Codice_Struttura_Scelta(s), QStringLiteral("9003"));
  // Without a hyphen the whole text is the code.
  s.Struttura_Sel = QStringLiteral("9004");
  EXPECT_EQ(returns::Codice_Struttura_Scelta(s), QStringLiteral("9004"));
}

}  // namespace
