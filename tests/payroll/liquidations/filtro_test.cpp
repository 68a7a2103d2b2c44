/*
 * Checks which pay summaries the window's selections let through. Two tests call FiltraSelezioni()
 * directly on one employee with one summary, both written anew for each case, and read the outcome
 * from its argument. The third runs the window in three modes over months stored in unusual forms
 * and gathers, from the questions the run asks, which summaries it reached. A window keeps its
 * selections from one passa() to the next, so each case depends on what the lines before it set or
 * put back.
 */
#include "prova_liquidazioni.h"

#include "output/memo_letture.h"

namespace prova_liquidazioni {

class FiltroLiquidazioni : public ProvaLiquidazioni {
 protected:
  // The defaults describe a summary that passes for March 2024 in mode "X"; a case names just the
  // fields it is about, as in {.mese = "04"}.
  struct Riga {
    const char* cognome = "ROSSI";
    const char* docAta = "D";
    const char* estraneo = "N";
    const char* anno = "2024";
    const char* mese = "03";
    const char* struttura = "12";
  };
  // Whether the summary of `r` passes the window's selections.
  bool passa(QVSTEXLI& f, const Riga& r) {
    // The id is the same at each call, so the rows of the previous call go first and the query
    // below finds one summary.
    esegui(QStringLiteral("DELETE FROM tb_sti_rst_mas WHERE fs_rst_dip_id = '005002'"));
    esegui(QStringLiteral("DELETE FROM tb_cnl_dip WHERE fs_dip_id = '005002'"));
    // An empty `estraneo` is bound as a null QString, which fromLatin1("") would not give.
    esegui(
        QStringLiteral(
            "INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_doc_ata, fs_dip_estr_amm) "
            "VALUES ('005002', ?, 'Mario', ?, ?)"),
        {QString::fromLatin1(r.cognome), QString::fromLatin1(r.docAta),
         *r.estraneo == 0 ? QVariant(QString()) : QVariant(QString::fromLatin1(r.estraneo))});
    esegui(
        QStringLiteral("INSERT INTO tb_sti_rst_mas (fs_rst_dip_id, fs_rst_anno, fs_rst_mese, fs_rst_istl_id, "
                       "fs_rst_strl_id) VALUES ('005002', ?, ?, 'XXXX000000', ?)"),
        {QString::fromLatin1(r.anno), QString::fromLatin1(r.mese), QString::fromLatin1(r.struttura)});
    // The employee has just changed under the same id: a reading remembered from the previous call
    // could still answer with the old surname or staff kind.
    output::memo_letture(ambiente()).svuota();
    f.Stato.Gen = ambiente().connessione().query(
        QStringLiteral("SELECT * FROM tb_sti_rst_mas WHERE fs_rst_dip_id = '005002'"));
    // The filter reports through this argument: left at 0 the summary passes, any other value
    // leaves it out.
    int salta = 0;
    f.FiltraSelezioni(salta);
    return salta == 0;
  }
};

TEST_F(FiltroLiquidazioni, CognomiStruttureMesiETipoDiPersonale) {
  // The rows are in place before the window opens. Their names begin with "AAA" to stand at the
  // head of the list, so that index 1 is structure 12 and index 2 is structure 34.
  esegui(
      QStringLiteral("INSERT INTO tb_sti_stru_liq (fs_strl_id, fs_strl_des) VALUES ('12', 'AAA DODICI'), "
                     "('34', 'AAA TRENTAQUATTRO')"));
  QVSTEXLI& f = apri();
  f.Anno_Sel.setText(QStringLiteral("2024"));
  f.Da_Mese_Sel.setListIndex(2);
  f.Scuola_Sel.setListIndex(f.Scuola_Sel.listCount() - 1);
  // The surname range compares the beginnings, in capitals.
  f.Cod_In.setText(QStringLiteral("RO"));
  f.Cod_Fi.setText(QStringLiteral("RO"));
  // With "RO" at both ends two letters count: "Rossini" gives "RO" and passes, "RIZZO" gives "RI"
  // and falls below, "RUSSO" gives "RU" and falls above. Comparing whole surnames would put
  // "ROSSI" after "RO" and leave it out.
  for (const char* c : {"ROSSI", "ROMANO", "Rossini"}) EXPECT_TRUE(passa(f, {.cognome = c})) << c;
  for (const char* c : {"RIZZO", "RUSSO"}) EXPECT_FALSE(passa(f, {.cognome = c})) << c;
  f.Cod_In.setText(QStringLiteral("ROSSI"));
  f.Cod_Fi.setText(QStringLiteral("ROSSI"));
  EXPECT_TRUE(passa(f, {.cognome = "Rossi"}));
  f.Cod_In.setText(QString());
  f.Cod_Fi.setText(QString());

  // Two structures: either passes.
  f.Struttura_Sel.setListIndex(1);
  f.Struttura_Se2.setListIndex(2);
  ASSERT_EQ(f.Struttura_Sel.text(), QStringLiteral("0012 - AAA DODICI"));
  EXPECT_TRUE(passa(f, {.struttura = "12"}));
  EXPECT_TRUE(passa(f, {.struttura = "34"}));
  EXPECT_FALSE(passa(f, {.struttura = "56"}));
  // Entry 0 chooses no structure: 34 passed through the second list alone and is now left out.
  f.Struttura_Se2.setListIndex(0);
  EXPECT_FALSE(passa(f, {.struttura = "34"}));
  f.Struttura_Sel.setListIndex(0);

  // Mode "X": the one month; another year is left out.
  EXPECT_TRUE(passa(f, {.mese = "03"}));
  EXPECT_FALSE(passa(f, {.mese = "04"}));
  EXPECT_FALSE(passa(f, {.anno = "2023"}));

  // Staff kinds with "S", "N" and empty.
  const struct {
    int scelta;
    const char* docAta;
    const char* estraneo;
    bool passa;
  } tipi[] = {{1, "D", "N", true},  {1, "D", "S", false}, {1, "A", "N", false}, {2, "A", "", true},
              {2, "A", "S", false}, {3, "D", "N", false}, {3, "D", "", true},   {3, "A", "S", true},
              {4, "D", "", true},   {4, "A", "S", false}, {0, "D", "S", true}};
  // The empty value is the edge case: choice 3 refuses "N" and choice 4 refuses "S", so an empty
  // one passes both. Choice 0 takes even the "S" that choices 1 and 2 refuse.
  for (const auto& t : tipi) {
    f.Tipo_dip(t.scelta).setValue(true);
    EXPECT_EQ(passa(f, {.docAta = t.docAta, .estraneo = t.estraneo}), t.passa)
        << t.scelta << " " << t.docAta << " " << t.estraneo;
  }
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(FiltroLiquidazioni, MesiDeiModiPEMEdEscludiStipendi) {
  int chiamate = 0;
  Estensioni_QVSTEXLI estensioni;
  // The hook returns true to have the summary left out; the counter shows whether it was asked at
  // all.
  estensioni.Prima_Liquidazione = [&chiamate](QVSTEXLI&) {
    ++chiamate;
    return true;
  };
  QVSTEXLI& f = apri(QStringLiteral("P"), estensioni);
  f.Scuola_Sel.setListIndex(f.Scuola_Sel.listCount() - 1);
  f.Anno_Sel.setText(QStringLiteral("2024"));
  f.Da_Mese_Sel.setListIndex(2);
  f.A_Mese_Sel.setListIndex(4);
  f.Escludi_Stipendi.setValue(0);
  f.Tipo_dip(0).setValue(true);
  for (const char* m : {"03", "04", "05"}) EXPECT_TRUE(passa(f, {.mese = m})) << m;
  // List indexes start at 0, so 2 and 4 are March and May, and both ends belong to the range.
  for (const char* m : {"02", "06"}) EXPECT_FALSE(passa(f, {.mese = m})) << m;
  EXPECT_EQ(chiamate, 0);
  // Excluding the salaries asks the hook, which leaves the summary out.
  f.Escludi_Stipendi.setValue(1);
  EXPECT_FALSE(passa(f, {.mese = "03"}));
  EXPECT_EQ(chiamate, 1);
  QVSTEXLI& m = apri(QStringLiteral("M"), estensioni);
  m.Scuola_Sel.setListIndex(m.Scuola_Sel.listCount() - 1);
  m.Anno_Sel.setText(QStringLiteral("2024"));
  m.Da_Mese_Sel.setListIndex(2);
  m.A_Mese_Sel.setListIndex(4);
  EXPECT_TRUE(passa(m, {.mese = "05"}));
  // Still 1: this window in mode "M", where Escludi_Stipendi was not touched, did not ask the
  // hook.
  EXPECT_EQ(chiamate, 1);
}

// The run reads the summaries of the chosen months only, yet a month stored otherwise than as its two
// digits is still taken or left as the month test takes its leading number: the run asks about
// (Pilota) exactly the summaries that pass, in mode "X" for March and in modes "P" and "M" for March
// to May.
TEST_F(FiltroLiquidazioni, LaCorsaPrendeIMesiComeIlFiltro) {
  const struct {
    const char* mese;
    bool marzo, daMarzoAMaggio;
    // -1 lets fromLatin1() stop at the terminator; 3 keeps the NUL that "05\0" has as its third
    // character.
    int lunghezza = -1;
  } mesi[] = {{"03", true, true},      {"3", true, true},    {" 3", true, true},   {"3.5", true, true},
              {"003", true, true},     {"04", false, true},  {"4", false, true},   {"5 ", false, true},
              {"05", false, true},     {"02", false, false}, {"06", false, false}, {"6", false, false},
              {"1", false, false},     {"12", false, false}, {"13", false, false}, {"30", false, false},
              {"05\0", false, true, 3}};
  // The leading number counts, not the first digit: "3.5" and "003" are March, while "30" is 30
  // and belongs to no month.
  int n = 0;
  for (const auto& m : mesi) {
    const QString id = QStringLiteral("ZZ%1").arg(++n, 4, 10, QLatin1Char('0'));
    // The stored month goes in brackets into the first name, so that the question about the
    // employee, such as "<ZZMESE [3.5]>", tells which row the run reached.
    esegui(QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_doc_ata, "
                          "fs_dip_estr_amm) VALUES (?, 'ZZMESE', ?, 'D', 'N')"),
           {id, QStringLiteral("[") + QString::fromLatin1(m.mese, m.lunghezza) + QStringLiteral("]")});
    esegui(
        QStringLiteral("INSERT INTO tb_sti_rst_mas (fs_rst_dip_id, fs_rst_anno, fs_rst_mese, fs_rst_istl_id, "
                       "fs_rst_strl_id) VALUES (?, '2024', ?, 'XXXX000000', '12')"),
        {id, QString::fromLatin1(m.mese, m.lunghezza)});
  }
  for (const char* modo : {"X", "P", "M"}) {
    SCOPED_TRACE(modo);
    const bool x = QLatin1String(modo) == QLatin1String("X");
    QStringList chiesti;
    host().answerAnyMessage([&chiesti](const auto& messaggio) {
      const qsizetype inizio = messaggio.text.indexOf(QStringLiteral("del Dipendente <ZZMESE ["));
      if (inizio < 0) return mb::Ok;
      // 24 is the length of the text searched for above; the two must change together.
      const qsizetype mese = inizio + 24;
      chiesti << messaggio.text.mid(mese, messaggio.text.indexOf(QStringLiteral("]>"), mese) - mese);
      // "No" passes over this summary and the run goes on to the next, so one run gathers them
      // all.
      return mb::No;
    });
    QVSTEXLI& f = apri(QString::fromLatin1(modo));
    f.dstampa(1).setValue(true);
    f.Anno_Sel.setText(QStringLiteral("2024"));
    f.Scuola_Sel.setListIndex(f.Scuola_Sel.listCount() - 1);
    f.Da_Mese_Sel.setListIndex(2);
    f.Sposta_Su_Mese.setListIndex(2);
    if (!x) f.A_Mese_Sel.setListIndex(4);
    f.Cod_In.setText(QStringLiteral("ZZMESE"));
    f.Cod_Fi.setText(QStringLiteral("ZZMESE"));
    f.Pilota.setValue(1);
    f.CmdOk.click();
    pagineVideo();
    QStringList attesi;
    for (const auto& m : mesi)
      if (x ? m.marzo : m.daMarzoAMaggio) attesi << QString::fromLatin1(m.mese, m.lunghezza);
    // Sorted because the run's order need not be the table's. Repeated entries stay, so a summary
    // asked about twice would still fail the comparison.
    chiesti.sort();
    attesi.sort();
    EXPECT_EQ(chiesti, attesi);
  }
}

}  // namespace prova_liquidazioni
