/*
 * Checks how an amount is sorted into the running summaries and how a pay summary gets its
 * settlement type. The classification and the number parsing are tested as plain functions; the
 * other tests use a fixture that points a window at one pay summary, sets the employee's flags and
 * refills the transcoding table. The figures live in the window's Stato and add up from call to
 * call, so within a test the order of the calls matters and the expected values are cumulative.
 */
#include "payroll/liquidations/trascodifica_sidi.h"
#include "prova_liquidazioni.h"

namespace prova_liquidazioni {

using payroll::liquidations::Classe_Importo_Sidi;
using payroll::liquidations::Classifica_Importo_Sidi;
using payroll::liquidations::Esito_Riga;

// Every line of the classification, first match counting, and what lies outside it.
TEST(ClassificaImportoSidi, OgniRigaDellaTabella) {
  // riga is the summary row and slot the F24 entry the amount goes to. Row -1 marks a gross total
  // that enters no summary, row 0 an amount counted in the total alone, and slot 0 one without an
  // F24 entry of its own.
  struct Caso {
    const char* gruppo;
    const char* codice;
    bool estraneo;
    Classe_Importo_Sidi atteso;
  };
  // The group decides as much as the code: 0022 is row 2 under RD and row 7 under RI, both with
  // slot 10. An unlisted RD code such as 0077 still gets row 2, while an unlisted RI code gets row
  // 0.
  const Caso casi[] = {
      {"LD", "0000", false, {-1, 0}}, {"NT", "0000", false, {1, 0}},  {"RD", "0016", false, {2, 4}},
      {"RD", "0017", false, {2, 4}},  {"RD", "0019", false, {2, 4}},  {"RD", "0001", false, {2, 9}},
      {"RD", "0010", false, {2, 9}},  {"RD", "0006", false, {2, 11}}, {"RD", "0020", false, {2, 11}},
      {"RD", "0009", false, {2, 6}},  {"RD", "0022", false, {2, 10}}, {"RD", "0018", false, {2, 8}},
      {"RD", "0077", false, {2, 0}},  {"ER", "0009", true, {3, 6}},   {"ER", "0015", false, {3, 7}},
      {"ER", "0004", false, {3, 1}},  {"ER", "0004", true, {3, 2}},   {"EX", "0001", false, {4, 0}},
      {"SI", "0000", false, {5, 0}},  {"RI", "0003", false, {6, 5}},  {"RI", "0001", false, {7, 9}},
      {"RI", "0010", false, {7, 9}},  {"RI", "0022", false, {7, 10}}, {"RI", "0002", false, {8, 3}},
      {"RI", "0016", false, {8, 4}},  {"RI", "0017", false, {8, 4}},  {"RI", "0019", false, {8, 4}},
      {"RI", "0018", false, {9, 8}},  {"RI", "0023", false, {10, 0}}, {"RI", "0024", false, {10, 0}},
      {"RI", "0025", false, {10, 0}},
      // Outside the table: the total of the kind only.
      {"RI", "0099", false, {0, 0}},  {"ZZ", "0001", false, {0, 0}},
  };
  for (const Caso& c : casi) {
    const Classe_Importo_Sidi r =
        Classifica_Importo_Sidi(QString::fromLatin1(c.gruppo), QString::fromLatin1(c.codice), c.estraneo);
    // The group and code are printed with a failure, because all the cases share these two checks.
    EXPECT_EQ(r.riga, c.atteso.riga) << c.gruppo << ' ' << c.codice;
    EXPECT_EQ(r.slot, c.atteso.slot) << c.gruppo << ' ' << c.codice;
  }
}

TEST(ClassificaImportoSidi, NumeroDegliImporti) {
  using payroll::liquidations::Numero_Importo_Sidi;
  // Without a comma the dot is the decimal mark, so 1234.50 is 1234.5; with a comma the dots only
  // group thousands, so 1.234,56 is 1234.56. Empty or unreadable text gives 0.
  EXPECT_DOUBLE_EQ(Numero_Importo_Sidi(QStringLiteral("1234.50")), 1234.5);
  EXPECT_DOUBLE_EQ(Numero_Importo_Sidi(QStringLiteral("1.234,56")), 1234.56);
  EXPECT_DOUBLE_EQ(Numero_Importo_Sidi(QStringLiteral("-12,5")), -12.5);
  EXPECT_DOUBLE_EQ(Numero_Importo_Sidi(QString()), 0.0);
  EXPECT_DOUBLE_EQ(Numero_Importo_Sidi(QStringLiteral("abc")), 0.0);
}

class TrascodificaSidi : public ProvaLiquidazioni {
 protected:
  // The window positioned on one pay summary of the demo, whose employee takes the given flags and
  // no fiscal municipality.
  QVSTEXLI& suRiepilogo(const QString& docAta, const QString& estraneo) {
    QVSTEXLI& f = apri(QStringLiteral("X"), payroll::liquidations::Estensioni_Predefinite());
    f.Stato.Gen = ambiente().connessione().query(
        QStringLiteral("SELECT * FROM tb_sti_rst_mas ORDER BY fs_rst_dip_id, fs_rst_anno, fs_rst_mese"));
    // An EXPECT because ASSERT macros return void, which a function returning a reference cannot
    // do.
    EXPECT_FALSE(f.Stato.Gen.eof());
    dipendente = f.Stato.Gen.text(QStringLiteral("fs_rst_dip_id"));
    // The ordered query above lands on the same employee at every call, so a second call in one
    // test replaces the flags set by the first.
    esegui(QStringLiteral("UPDATE tb_cnl_dip SET fs_dip_doc_ata = ?, fs_dip_estr_amm = ?, fs_dip_com_fis = NULL "
                          "WHERE fs_dip_id = ?"),
           {docAta, estraneo, dipendente});
    esegui(QStringLiteral("DELETE FROM tb_sti_trasc_rit"));
    // Only these four pairs have a code; RD 0016 and RI 0099 stand for the pairs without one in
    // the tests below.
    for (const auto& [gruppo, codice, sidi] : {std::tuple{"LD", "0000", "L01"}, std::tuple{"ER", "0004", "E04"},
                                               std::tuple{"RD", "0022", "R22"}, std::tuple{"RI", "0024", "I24"}})
      esegui(QStringLiteral("INSERT INTO tb_sti_trasc_rit (FS_RIT_TPO_VOV, FS_RIT_ID_VOV, Prg_Rit_Sid) "
                            "VALUES (?, ?, ?)"),
             {QString::fromLatin1(gruppo), QString::fromLatin1(codice), QString::fromLatin1(sidi)});
    // The expected sums start from zero figures.
    f.Stato.Azzera_Figure();
    return f;
  }

  QString dipendente;
};

TEST_F(TrascodificaSidi, CodiciERiepiloghi) {
  using payroll::liquidations::Legge_Id_Ritenuta_Sidi;
  QVSTEXLI& f = suRiepilogo(QStringLiteral("D"), QStringLiteral("N"));
  auto& s = f.Stato;
  // Both outputs start with stale values, so the checks prove that the call writes them: 9 must
  // become 0 and the old text must be replaced.
  int salta = 9;
  QString codice = QStringLiteral("vecchio");

  // A gross total gets its code and changes no summary.
  Legge_Id_Ritenuta_Sidi(f, salta, QStringLiteral("LD"), QStringLiteral("0000"), QStringLiteral("1000.00"), codice);
  EXPECT_EQ(salta, 0);
  EXPECT_EQ(codice, QStringLiteral("L01"));
  for (const auto& riga : s.Progressivi_Mod_M)
    for (const double v : riga) EXPECT_EQ(v, 0.0);

  // The Irpef total of a teacher: 100E and row 3 of kind 1.
  Legge_Id_Ritenuta_Sidi(f, salta, QStringLiteral("ER"), QStringLiteral("0004"), QStringLiteral("200.00"), codice);
  EXPECT_EQ(codice, QStringLiteral("E04"));
  // Slot 0 is the total and slots 1 to 11 the single entries. The size is asserted first, since
  // indexing a shorter container would be undefined.
  ASSERT_EQ(s.Totali_F24.size(), 12u);
  EXPECT_DOUBLE_EQ(s.Totali_F24[1], 200.0);
  EXPECT_DOUBLE_EQ(s.Totali_F24[0], 200.0);
  // The first index is the staff kind, 1 for a teacher (flag D), and the second the row from the
  // classification. Row 0 of the same kind takes the amount as well, as its total.
  EXPECT_DOUBLE_EQ(s.Progressivi_Mod_M[1][3], 200.0);
  EXPECT_DOUBLE_EQ(s.Progressivi_Mod_M[1][0], 200.0);

  // Not transcoded: no code (not even the previous one), the summaries still grow.
  Legge_Id_Ritenuta_Sidi(f, salta, QStringLiteral("RD"), QStringLiteral("0016"), QStringLiteral("30.00"), codice);
  EXPECT_EQ(salta, 1);
  EXPECT_TRUE(codice.isEmpty());
  EXPECT_DOUBLE_EQ(s.Totali_F24[4], 30.0);
  EXPECT_DOUBLE_EQ(s.Progressivi_Mod_M[1][2], 30.0);

  // RD "0022": row 2 unticked, row 7 ticked, slot 10 both ways.
  f.Rit_Tfr_Su_Stato.setValue(0);
  Legge_Id_Ritenuta_Sidi(f, salta, QStringLiteral("RD"), QStringLiteral("0022"), QStringLiteral("5.00"), codice);
  EXPECT_DOUBLE_EQ(s.Progressivi_Mod_M[1][2], 35.0);
  f.Rit_Tfr_Su_Stato.setValue(1);
  Legge_Id_Ritenuta_Sidi(f, salta, QStringLiteral("RD"), QStringLiteral("0022"), QStringLiteral("7.00"), codice);
  EXPECT_DOUBLE_EQ(s.Progressivi_Mod_M[1][2], 35.0);
  EXPECT_DOUBLE_EQ(s.Progressivi_Mod_M[1][7], 7.0);
  EXPECT_DOUBLE_EQ(s.Totali_F24[10], 12.0);

  // RI "0024": row 10 and no F24 slot.
  const double primaF24 = s.Totali_F24[0];
  Legge_Id_Ritenuta_Sidi(f, salta, QStringLiteral("RI"), QStringLiteral("0024"), QStringLiteral("9.00"), codice);
  EXPECT_DOUBLE_EQ(s.Progressivi_Mod_M[1][10], 9.0);
  EXPECT_DOUBLE_EQ(s.Totali_F24[0], primaF24);

  // An RI code outside the table: row 0 once, no other row.
  const auto prima = s.Progressivi_Mod_M[1];
  Legge_Id_Ritenuta_Sidi(f, salta, QStringLiteral("RI"), QStringLiteral("0099"), QStringLiteral("4.00"), codice);
  for (std::size_t r = 1; r < prima.size(); ++r) EXPECT_EQ(s.Progressivi_Mod_M[1][r], prima[r]) << r;
  // Row 0 is both the row returned and the total of the kind, so the amount must not be added
  // twice: 251 + 4 is 255, not 259.
  EXPECT_DOUBLE_EQ(s.Progressivi_Mod_M[1][0], prima[0] + 4.0);

  // Row 0 holds every amount summarised once: 200 + 30 + 5 + 7 + 9 + 4.
  EXPECT_DOUBLE_EQ(s.Progressivi_Mod_M[1][0], 255.0);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(TrascodificaSidi, EstraneoENessunTipo) {
  using payroll::liquidations::Legge_Id_Ritenuta_Sidi;
  int salta = 0;
  QString codice;
  {
    // With the estraneo flag set, the same ER 0004 moves from F24 slot 1 to slot 2, and from kind
    // 1 to kind 3 even though the employee still has flag D.
    QVSTEXLI& f = suRiepilogo(QStringLiteral("D"), QStringLiteral("S"));
    Legge_Id_Ritenuta_Sidi(f, salta, QStringLiteral("ER"), QStringLiteral("0004"), QStringLiteral("50.00"), codice);
    EXPECT_DOUBLE_EQ(f.Stato.Totali_F24[2], 50.0);
    EXPECT_DOUBLE_EQ(f.Stato.Totali_F24[1], 0.0);
    EXPECT_DOUBLE_EQ(f.Stato.Progressivi_Mod_M[3][3], 50.0);
    EXPECT_DOUBLE_EQ(f.Stato.Progressivi_Mod_M[1][3], 0.0);
  }
  // No known staff kind: the F24 summary only.
  QVSTEXLI& g = suRiepilogo(QStringLiteral("X"), QStringLiteral("N"));
  Legge_Id_Ritenuta_Sidi(g, salta, QStringLiteral("ER"), QStringLiteral("0004"), QStringLiteral("50.00"), codice);
  EXPECT_DOUBLE_EQ(g.Stato.Totali_F24[1], 50.0);
  for (const auto& riga : g.Stato.Progressivi_Mod_M)
    for (const double v : riga) EXPECT_EQ(v, 0.0);
}

// The type of a summary comes from its first settlement (the lowest code); the "Variazioni" frame
// recodes one type; a settlement without transcoding is asked about.
TEST_F(TrascodificaSidi, TipoDellaLiquidazione) {
  QVSTEXLI& f = suRiepilogo(QStringLiteral("D"), QStringLiteral("N"));
  platform::db::Recordset& Gen = f.Stato.Gen;
  // These five values tie settlements to their summary. They serve as the parameters of the delete
  // and again as the middle of each inserted row, so their order must match both column lists.
  const QVariantList chiave = {Gen.value(QStringLiteral("fs_rst_dip_id")), Gen.value(QStringLiteral("fs_rst_anno")),
                               Gen.value(QStringLiteral("fs_rst_mese")), Gen.value(QStringLiteral("fs_rst_istl_id")),
                               Gen.value(QStringLiteral("fs_rst_strl_id"))};
  // The demo's own settlements go first, or one of them could be the lowest code instead of those
  // stored here.
  esegui(QStringLiteral("DELETE FROM tb_sti_rsp_mas WHERE fs_rsp_dip_id = ? AND fs_rsp_anno = ? AND fs_rsp_mese = ? "
                        "AND fs_rsp_istl_id = ? AND fs_rsp_strl_id = ?"),
         chiave);
  // Two settlements of the catalogue, the higher code stored first.
  QStringList codici;
  for (platform::db::Recordset rs =
           ambiente().connessione().query(QStringLiteral("SELECT fs_liq_id FROM tb_sti_liq ORDER BY fs_liq_id"));
       !rs.eof() && codici.size() < 2; rs.moveNext())
    codici.prepend(rs.text(QStringLiteral("fs_liq_id")));
  ASSERT_EQ(codici.size(), 2);
  // Prepending reversed the ascending query, so the lower code is the last of the two. It also
  // gets the higher id, 900002, so neither storage order nor id order would pick it by chance.
  const QString prima = codici[1];
  int id = 900000;
  for (const QString& liq : codici) {
    QVariantList v = {++id};
    // Streaming a list into a list appends its elements: one id, five key values and the code fill
    // the seven placeholders.
    v << chiave << liq;
    esegui(QStringLiteral("INSERT INTO tb_sti_rsp_mas (fi_rsp_id, fs_rsp_dip_id, fs_rsp_anno, fs_rsp_mese, "
                          "fs_rsp_istl_id, fs_rsp_strl_id, fs_rsp_liq_id) VALUES (?, ?, ?, ?, ?, ?, ?)"),
           v);
  }
  int salta = 1;
  QString liquidazione;
  payroll::liquidations::Legge_Id_Prima_Liquidazione(f, salta, liquidazione);
  EXPECT_EQ(salta, 0);
  EXPECT_EQ(liquidazione, prima);

  esegui(QStringLiteral("DELETE FROM tb_sti_trasc_liq"));
  // Only the lower code is transcoded, so finding a type at all also shows that the right
  // settlement was used.
  esegui(QStringLiteral("INSERT INTO tb_sti_trasc_liq (FS_LIQ_ID_VOV, PRG_TPO_LIQ_SID) VALUES (?, '3')"), {prima});
  // Entry 5 is selected further down, which needs at least six entries.
  ASSERT_GE(f.Lista_Liq_FI.listCount(), 6);
  // No recoding: the type and its description.
  EXPECT_EQ(payroll::liquidations::Tipo_Sidi_Liquidazione(f), Esito_Riga::Prendi);
  EXPECT_EQ(f.Stato.Tipo_Liq_Sidi, QStringLiteral("3"));
  EXPECT_EQ(f.Stato.Des_Liq_Sidi, f.Descrizione_Tipo_Sidi(QStringLiteral("3")));
  EXPECT_EQ(f.Stato.Scritture_Variate, 0);
  // 03 to 05: written "5", counted.
  f.Lista_Liq_Sidi.setListIndex(3);
  f.Lista_Liq_FI.setListIndex(5);
  ASSERT_TRUE(f.Lista_Liq_Sidi.list(3).startsWith(QStringLiteral("03")));
  EXPECT_EQ(payroll::liquidations::Tipo_Sidi_Liquidazione(f), Esito_Riga::Prendi);
  EXPECT_EQ(f.Stato.Tipo_Liq_Sidi, QStringLiteral("5"));
  EXPECT_EQ(f.Stato.Des_Liq_Sidi, f.Descrizione_Tipo_Sidi(QStringLiteral("5")));
  EXPECT_EQ(f.Stato.Scritture_Variate, 1);
  // Another type stays as it is.
  esegui(QStringLiteral("UPDATE tb_sti_trasc_liq SET PRG_TPO_LIQ_SID = '1'"));
  EXPECT_EQ(payroll::liquidations::Tipo_Sidi_Liquidazione(f), Esito_Riga::Prendi);
  EXPECT_EQ(f.Stato.Tipo_Liq_Sidi, QStringLiteral("1"));
  EXPECT_EQ(f.Stato.Scritture_Variate, 1);

  // Not transcoded: Yes drops the summary, No ends the loop.
  esegui(QStringLiteral("DELETE FROM tb_sti_trasc_liq"));
  // The answer has to be scripted before the call that asks the question.
  host().answerMessage(mb::Yes);
  EXPECT_EQ(payroll::liquidations::Tipo_Sidi_Liquidazione(f), Esito_Riga::Scarta);
  host().answerMessage(mb::No);
  EXPECT_EQ(payroll::liquidations::Tipo_Sidi_Liquidazione(f), Esito_Riga::Termina);
  ASSERT_EQ(host().messages().size(), 2u);
  EXPECT_TRUE(host().messages()[0].text.startsWith(QStringLiteral("Attenzione la liquidazione <") + prima + QLatin1Char('-')));
  EXPECT_TRUE(host().messages()[0].text.endsWith(
      QStringLiteral("non è trascodificata e pertanto verrà scartata. Vuoi proseguire con il Lavoro ?")));
  // The type 1 left by the earlier call must be gone, or the dropped settlement would seem to have
  // it.
  EXPECT_TRUE(f.Stato.Tipo_Liq_Sidi.isEmpty());

  // Without settlements the summary is dropped without a word.
  esegui(QStringLiteral("DELETE FROM tb_sti_rsp_mas WHERE fi_rsp_id > 900000"));
  EXPECT_EQ(payroll::liquidations::Tipo_Sidi_Liquidazione(f), Esito_Riga::Scarta);
  EXPECT_EQ(host().messages().size(), 2u);
}

}  // namespace prova_liquidazioni
