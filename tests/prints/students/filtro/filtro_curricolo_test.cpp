/*
 * Runs the student filter mostly on one student, Rossi, and checks its answer to the curriculum
 * and miscellaneous selections. The tables of cases go through verifica(), which writes his school
 * situation, sets both selection blocks and the replacement switch, calls filtra() and compares
 * the verdict with the outputs left in id and Vlc. Verdict 0 lets the student pass, 1 leaves him
 * out and 99 asks for a field to be replaced. The last two tests call filtra() directly, because
 * they follow Sit and the selections from one call to the next.
 */
#include "prova_filtro.h"

namespace prova_alunni {

namespace {

using Parti = std::vector<std::pair<int, QString>>;

// Inputs come first, then the expected outcome. A pair in Parti is a position in the selection and
// the text placed there, padded to its width: in {{28, "< "}, {30, "7   "}} the sign takes two
// characters from 28 and the mark four from 30.
struct Caso {
  const char* nome;
  Parti curricolo;  // element 1
  Parti varie;      // element 2
  QVariantMap situazione;
  bool sostituzione;
  int salta;
  // With verdict 0 or 1 the filter must leave both outputs alone, so these defaults repeat the
  // values verifica() stores before the call. Rows with salta 99 give the number of the field to
  // replace here and the text to write in vlc.
  int id = -1;
  const char* vlc = "<invariato>";
};

class FiltroCurricolo : public ProvaFiltro {
 protected:
  // Cases are independent: the tables are emptied, and the row, both selection blocks and the
  // replacement switch are set again for each one. A new input added to Caso has to be reset here
  // too, or it would leak into the following case.
  void verifica(const std::vector<Caso>& casi) {
    for (const Caso& c : casi) {
      SCOPED_TRACE(c.nome);
      svuota();
      situazione(Rossi, c.situazione);
      // Null columns are set by a separate UPDATE, so that they hold a database NULL whatever the
      // insert made of an empty QVariant. The statement has no WHERE clause and relies on the case
      // having written a single row.
      for (auto it = c.situazione.begin(); it != c.situazione.end(); ++it)
        if (it.value().isNull())
          esegui(QStringLiteral("UPDATE tb_alu_sit SET ") + it.key() + QStringLiteral(" = NULL"));
      curricolo(c.curricolo);
      varie(c.varie);
      f->Sost_Campi.setValue(c.sostituzione ? 1 : 0);
      // Both outputs get a marker before the call. Without it, a value left by an earlier 99 could
      // not be told from one written now.
      Vlc = QStringLiteral("<invariato>");
      id = -1;
      EXPECT_EQ(filtra(Rossi), c.salta);
      EXPECT_EQ(id, c.id);
      EXPECT_EQ(Vlc, QString::fromUtf8(c.vlc));
      // Left out: Sit closed; substituted: open on the row to write.
      if (c.salta == 1) {
        // Verdict 0 has no check of Sit here, because its state then depends on which selection
        // block ran last; CosaRestaApertoInSit covers that.
        EXPECT_FALSE(f->Sit.isOpen());
      }
      if (c.salta == 99) {
        EXPECT_TRUE(f->Sit.isOpen());
      }
    }
    // Messages are checked once for the whole table, outside the trace, so a failure here does not
    // name the case that raised one.
    EXPECT_TRUE(host().messages().empty());
  }
};

// The code of the school of origin is tested in three ways: its first two characters as the
// province, the next two as the school order, and the whole code. MIMM012345 therefore passes for
// "MI" at 3 and "MM" at 5, while MIMM01234, one character short, fails the full comparison at 7.
TEST_F(FiltroCurricolo, IscrizioniPrivatistiEScuolaDiProvenienza) {
  const QVariant nullo;
  // A missing value does not have one meaning: a null number of enrolments or private student flag
  // passes, a null school of origin leaves the student out. The province case with replacement on
  // still expects 1, since a mismatch there gives nothing to write.
  verifica({
      {"volte iscritto uguale", {{1, "2"}}, {}, {{"fi_sit_vltiscr", 2}}, false, 0},
      {"volte iscritto diverso", {{1, "2"}}, {}, {{"fi_sit_vltiscr", 1}}, false, 1},
      {"volte iscritto mancante", {{1, "2"}}, {}, {{"fi_sit_vltiscr", nullo}}, false, 0},
      // Any selection of the dialog without its box leaves the private students out.
      {"privatista senza la casella",
       {{1, "2"}},
       {},
       {{"fi_sit_vltiscr", 2}, {"fs_sit_flg_Priv", "1"}},
       false,
       1},
      {"solo privatisti, privatista", {{2, "1"}}, {}, {{"fs_sit_flg_Priv", "1"}}, false, 0},
      {"solo privatisti, interno", {{2, "1"}}, {}, {{"fs_sit_flg_Priv", "0"}}, false, 1},
      {"solo privatisti, mancante", {{2, "1"}}, {}, {{"fs_sit_flg_Priv", nullo}}, false, 0},
      {"provincia", {{3, "MI"}}, {}, {{"fs_sit_prov_id", "MIMM012345"}}, false, 0},
      {"provincia diversa", {{3, "MI"}}, {}, {{"fs_sit_prov_id", "TOMM012345"}}, false, 1},
      {"provincia mancante", {{3, "MI"}}, {}, {{"fs_sit_prov_id", nullo}}, false, 1},
      {"provincia diversa, in sostituzione", {{3, "MI"}}, {}, {{"fs_sit_prov_id", "TOMM012345"}}, true, 1},
      {"ordine di scuola", {{5, "MM"}}, {}, {{"fs_sit_prov_id", "MIMM012345"}}, false, 0},
      {"ordine di scuola diverso", {{5, "EE"}}, {}, {{"fs_sit_prov_id", "MIMM012345"}}, false, 1},
      {"scuola di provenienza", {{7, "MIMM012345"}}, {}, {{"fs_sit_prov_id", "MIMM012345"}}, false, 0},
      {"scuola di provenienza diversa", {{7, "MIMM012345"}}, {}, {{"fs_sit_prov_id", "MIMM01234"}}, false, 1},
  });
}

// Blanks around the stored value are ignored here: " 0002 " matches 0002 and " 7 " equals the mark
// 7. A null value leaves the student out in the cases of this table, even when the sign of the
// mark is blank.
TEST_F(FiltroCurricolo, FornitoDiPianoDiStudiEsitoEVoto) {
  const QVariant nullo;
  // A blank sign accepts a mark without comparing it, so "5" passes with 7 selected. A sign with a
  // blank mark does compare, against empty text: "7" is not equal to it and is left out with "=",
  // but it is greater and passes with ">".
  verifica({
      {"fornito di", {{17, "0002"}}, {}, {{"fs_sit_fdi_id", " 0002 "}}, false, 0},
      {"fornito di diverso", {{17, "0002"}}, {}, {{"fs_sit_fdi_id", "0003"}}, false, 1},
      {"fornito di mancante", {{17, "0002"}}, {}, {{"fs_sit_fdi_id", nullo}}, false, 1},
      {"piano di studi", {{21, "0004"}}, {}, {{"fs_sit_pstd_id", "0004"}}, false, 0},
      {"piano di studi diverso", {{21, "0004"}}, {}, {{"fs_sit_pstd_id", "0001"}}, false, 1},
      {"esito", {{25, "AMM"}}, {}, {{"fs_sit_esfin_id", "AMM"}}, false, 0},
      {"esito mancante", {{25, "AMM"}}, {}, {{"fs_sit_esfin_id", nullo}}, false, 1},
      // Marks compare as text: "10" comes before "7".
      {"voto minore come testo", {{28, "< "}, {30, "7   "}}, {}, {{"fs_sit_giud_id", "10"}}, false, 0},
      {"voto non minore", {{28, "< "}, {30, "7   "}}, {}, {{"fs_sit_giud_id", "8"}}, false, 1},
      {"voto uguale", {{28, "= "}, {30, "7   "}}, {}, {{"fs_sit_giud_id", " 7 "}}, false, 0},
      {"voto diverso da", {{28, "<>"}, {30, "7   "}}, {}, {{"fs_sit_giud_id", "7"}}, false, 1},
      {"voto almeno", {{28, ">="}, {30, "7   "}}, {}, {{"fs_sit_giud_id", "7"}}, false, 0},
      {"voto al massimo", {{28, "<="}, {30, "7   "}}, {}, {{"fs_sit_giud_id", "8"}}, false, 1},
      {"voto maggiore", {{28, "> "}, {30, "7   "}}, {}, {{"fs_sit_giud_id", "8"}}, false, 0},
      {"voto mancante", {{28, "> "}, {30, "7   "}}, {}, {{"fs_sit_giud_id", nullo}}, false, 1},
      {"voto senza segno", {{28, "  "}, {30, "7   "}}, {}, {{"fs_sit_giud_id", "5"}}, false, 0},
      {"voto senza segno, mancante", {{28, "  "}, {30, "7   "}}, {}, {{"fs_sit_giud_id", nullo}}, false, 1},
      {"segno uguale senza voto", {{28, "= "}, {30, "    "}}, {}, {{"fs_sit_giud_id", "7"}}, false, 1},
      {"segno maggiore senza voto", {{28, "> "}, {30, "    "}}, {}, {{"fs_sit_giud_id", "7"}}, false, 0},
  });
}

// These are the fields that can be replaced. With replacement on, a mismatch turns from 1 into 99,
// id tells which field to write and Vlc carries the selected text without its padding: "  12" at
// 47 gives field 8 and "12".
TEST_F(FiltroCurricolo, AltriFiltriESostituzione) {
  const QVariant nullo;
  // The group's padding is removed from the selection but not from the row: "A  " matches a stored
  // "A" and not "A ". The timetable selection T3030 accepts a stored T30, yet the text to write on
  // a mismatch is the full T3030. A null insurance flag passes even with replacement on, while a
  // null frazione asks for field 19.
  verifica({
      {"assicurato", {{34, "1"}}, {}, {{"fs_sit_flg_ass", "1"}}, false, 0},
      {"non assicurato", {{34, "1"}}, {}, {{"fs_sit_flg_ass", "0"}}, false, 1},
      {"assicurazione mancante", {{34, "1"}}, {}, {{"fs_sit_flg_ass", nullo}}, false, 0},
      {"non assicurato, in sostituzione", {{34, "1"}}, {}, {{"fs_sit_flg_ass", "0"}}, true, 99, 1, "1"},
      {"assicurazione mancante, in sostituzione", {{34, "1"}}, {}, {{"fs_sit_flg_ass", nullo}}, true, 0},
      {"gruppo sportivo, in sostituzione", {{35, "1"}}, {}, {{"fs_sit_flg_gs", "0"}}, true, 99, 2, "1"},
      {"mensa", {{36, "1"}}, {}, {{"fs_sit_flg_me", "0"}}, true, 99, 3, "1"},
      {"dopo mensa", {{37, "1"}}, {}, {{"fs_sit_flg_dme", "0"}}, false, 1},
      {"dopo mensa, in sostituzione", {{37, "1"}}, {}, {{"fs_sit_flg_dme", "0"}}, true, 99, 4, "1"},
      {"pre scuola", {{38, "1"}}, {}, {{"fs_sit_pre_scu", "0"}}, true, 99, 5, "1"},
      {"post scuola", {{39, "1"}}, {}, {{"fs_sit_post_scu", "0"}}, true, 99, 6, "1"},
      {"gruppo", {{44, "A  "}}, {}, {{"fs_sit_gruppo", "A"}}, false, 0},
      {"gruppo con un blank", {{44, "A  "}}, {}, {{"fs_sit_gruppo", "A "}}, false, 1},
      {"gruppo mancante", {{44, "A  "}}, {}, {{"fs_sit_gruppo", nullo}}, false, 1},
      {"gruppo diverso, in sostituzione", {{44, "A  "}}, {}, {{"fs_sit_gruppo", "B"}}, true, 99, 7, "A"},
      {"trasporto", {{47, "  12"}}, {}, {{"fs_sit_mtra1_id", "12"}}, false, 0},
      {"trasporto diverso, in sostituzione",
       {{47, "  12"}},
       {},
       {{"fs_sit_mtra1_id", "13"}},
       true,
       99,
       8,
       "12"},
      {"orario", {{61, "T3030"}}, {}, {{"fs_sit_ose_id", "T30"}}, false, 0},
      {"orario diverso", {{61, "T3030"}}, {}, {{"fs_sit_ose_id", "T27"}}, false, 1},
      {"orario diverso, in sostituzione",
       {{61, "T3030"}},
       {},
       {{"fs_sit_ose_id", "T27"}},
       true,
       99,
       17,
       "T3030"},
      {"inizio frequenza", {{66, "01/09/2005"}}, {}, {{"fd_sit_dt_in_fr", QDate(2005, 9, 1)}}, false, 0},
      {"inizio frequenza mancante", {{66, "01/09/2005"}}, {}, {{"fd_sit_dt_in_fr", nullo}}, false, 1},
      {"inizio frequenza diverso, in sostituzione",
       {{66, "01/09/2005"}},
       {},
       {{"fd_sit_dt_in_fr", QDate(2005, 9, 2)}},
       true,
       99,
       18,
       "01/09/2005"},
      {"frazione", {{76, "Q1 "}}, {}, {{"fs_sit_ft_id", "Q1"}}, false, 0},
      {"frazione diversa", {{76, "Q1 "}}, {}, {{"fs_sit_ft_id", "Q2"}}, false, 1},
      {"frazione mancante, in sostituzione",
       {{76, "Q1 "}},
       {},
       {{"fs_sit_ft_id", nullo}},
       true,
       99,
       19,
       "Q1"},
      // The first failing field decides; block 2 is not looked at.
      {"il primo campo diverso",
       {{35, "1"}, {44, "A  "}},
       {{20, "01"}},
       {{"fs_sit_flg_gs", "0"}, {"fs_sit_gruppo", "B"}},
       true,
       99,
       2,
       "1"},
      {"tutto uguale, in sostituzione", {{35, "1"}}, {}, {{"fs_sit_flg_gs", "1"}}, true, 0},
  });
}

// An activity may sit in one of eight slots, and the field number for a replacement is 8 plus the
// slot: slot 2 gives 10, slot 5 gives 13. The numbers 9 to 16 therefore belong to the slots, which
// is why the timetable is 17.
TEST_F(FiltroCurricolo, LeAttivitaOpzionali) {
  const QVariantMap piene = {
      {"fs_sit_att1", "MUS"}, {"fs_sit_att2", "ART"}, {"fs_sit_att3", "TEA"}, {"fs_sit_att4", "SPO"}};
  QVariantMap quinta = piene;
  quinta.insert(QStringLiteral("fs_sit_att5"), "INF");
  // Slot 2 is emptied while INF stays in slot 5. A plain search goes past the gap and finds it;
  // with replacement on the search stops at the gap and asks for field 10, although the activity
  // is already there.
  QVariantMap buco = quinta;
  buco.insert(QStringLiteral("fs_sit_att2"), QVariant());
  QVariantMap tutte = piene;
  // Slots 5 to 8 receive X5 to X8, so that no slot is free and none holds INF.
  for (int k = 5; k <= 8; ++k) tutte.insert(QStringLiteral("fs_sit_att%1").arg(k), "X" + QString::number(k));
  const Parti informatica = {{51, "INF       "}};
  verifica({
      {"nella quinta", informatica, {}, quinta, false, 0},
      {"nella quinta, in sostituzione", informatica, {}, quinta, true, 0},
      {"dopo uno vuoto", informatica, {}, buco, false, 0},
      // With the replacement the slots end at the first empty one, which takes the activity.
      {"dopo uno vuoto, in sostituzione", informatica, {}, buco, true, 99, 10, "INF"},
      {"assente", informatica, {}, piene, false, 1},
      {"assente, in sostituzione", informatica, {}, piene, true, 99, 13, "INF"},
      // No free slot: nothing to write, the student is left out.
      {"assente e nessun posto libero, in sostituzione", informatica, {}, tutte, true, 1},
  });
}

// Exemptions and alternative activities are looked for in more than their first slot: REL is found
// in the second, ALT in the third. As with the group, blanks stored in the row count, so "REL  "
// does not match the padded selection.
TEST_F(FiltroCurricolo, LeAltreSelezioni) {
  const QVariant nullo;
  // A null insurance flag passes the selection of the uninsured at 5, just as it passes that of
  // the insured at 34 in the curriculum block.
  verifica({
      {"non assicurati, assicurato", {}, {{5, "1"}}, {{"fs_sit_flg_ass", "1"}}, false, 1},
      {"non assicurati, non assicurato", {}, {{5, "1"}}, {{"fs_sit_flg_ass", "0"}}, false, 0},
      {"non assicurati, mancante", {}, {{5, "1"}}, {{"fs_sit_flg_ass", nullo}}, false, 0},
      {"esonero nel secondo posto", {}, {{8, "REL   "}}, {{"fs_sit_eso_02_id", "REL"}}, false, 0},
      {"esonero con blanchi", {}, {{8, "REL   "}}, {{"fs_sit_eso_01_id", "REL  "}}, false, 1},
      {"attivita alternativa", {}, {{14, "ALT   "}}, {{"fs_sit_malt_3", "ALT"}}, false, 0},
      {"attivita alternativa assente", {}, {{14, "ALT   "}}, {}, false, 1},
      {"obbligo formativo", {}, {{20, "01"}}, {{"fs_sit_ofmt_id", "01"}}, false, 0},
      {"obbligo formativo mancante", {}, {{20, "01"}}, {{"fs_sit_ofmt_id", nullo}}, false, 1},
      {"situazione tasse", {}, {{22, "0001"}}, {{"fs_sit_stax_id", "0002"}}, false, 1},
      {"esenzione tasse", {}, {{26, "0002"}}, {{"fs_sit_etax_id", "0002"}}, false, 0},
      {"trasferimento", {}, {{30, "1"}}, {{"fs_sit_flg_trasf", "1"}}, false, 0},
      {"proscioglimento", {}, {{30, "1"}}, {{"fs_sit_flg_trasf", "2"}}, false, 1},
      {"cessazione mancante", {}, {{30, "1"}}, {{"fs_sit_flg_trasf", nullo}}, false, 1},
      {"scuola di destinazione", {}, {{31, "RMMM000001"}}, {{"fs_sit_sc_trasf", "RMMM000001"}}, false, 0},
      {"scuola di destinazione diversa",
       {},
       {{31, "RMMM000001"}},
       {{"fs_sit_sc_trasf", "RMMM000002"}},
       false,
       1},
      // Only the "Altri Filtri" of the curriculum are replaced.
      {"obbligo formativo diverso, in sostituzione", {}, {{20, "01"}}, {{"fs_sit_ofmt_id", "02"}}, true, 1},
  });
}

TEST_F(FiltroCurricolo, CosaRestaApertoInSit) {
  // The row satisfies both selections used below, so the three calls return 0 and differ only in
  // what they leave in Sit.
  situazione(Rossi, {{"fs_sit_flg_gs", "1"}, {"fs_sit_ofmt_id", "01"}});
  // No selection: the row of the attendance test stays.
  EXPECT_EQ(filtra(Rossi), 0);
  EXPECT_TRUE(f->Sit.isOpen());
  // The curriculum block passed: closed.
  curricolo({{35, "1"}});
  EXPECT_EQ(filtra(Rossi), 0);
  EXPECT_FALSE(f->Sit.isOpen());
  // The miscellaneous block passed: open on the row.
  varie({{20, "01"}});
  // The curriculum selection set above is still in force. Both blocks run, and the second one
  // leaves Sit open again after the first has closed it.
  EXPECT_EQ(filtra(Rossi), 0);
  ASSERT_TRUE(f->Sit.isOpen());
  EXPECT_EQ(f->Sit.text(QStringLiteral("fs_sit_alu_id")), Rossi);
}

// Students in states 2 and 3 pass without a school situation, so a selection that reads one cannot
// be met. Even 34 and 5, which accept a null flag in an existing row, leave them out.
TEST_F(FiltroCurricolo, IscrittiEPersiConSelezioniDelCurricoloSonoEsclusiSenzaDomande) {
  iscrizione(Rossi);
  f->Stato_Selezionato = QStringLiteral("2");
  EXPECT_EQ(filtra(Rossi), 0);
  curricolo({{34, "1"}});
  EXPECT_EQ(filtra(Rossi), 1);
  // The curriculum block is cleared first, so that the next exclusion can come only from the
  // miscellaneous one.
  curricolo({});
  varie({{5, "1"}});
  EXPECT_EQ(filtra(Rossi), 1);
  f->Stato_Selezionato = QStringLiteral("3");
  // Bianchi has neither an enrolment nor a situation, as state 3 requires. He is left out by the
  // selection still set in varie(), and passes once it is cleared.
  EXPECT_EQ(filtra(Bianchi), 1);
  varie({});
  EXPECT_EQ(filtra(Bianchi), 0);
  EXPECT_TRUE(host().messages().empty());
}

}  // namespace

}  // namespace prova_alunni
