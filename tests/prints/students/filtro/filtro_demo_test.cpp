/*
 * Applies the filter to the whole student table of the demo database, one selection at a time, and
 * checks that it keeps some students but fewer than pass without it. SetUp() opens the form with
 * no class or course chosen, frequente() picks selection values that occur in the data, and
 * conta() walks the students and counts the verdicts. The test first measures the totals for the
 * states and years it needs, then uses them as upper bounds for its table of cases.
 */
#include "prova_filtro.h"

namespace prova_alunni {

namespace {

// The filter on the demo database as generated: every criterion keeps some of the students of the
// selected year and leaves others out.
class FiltroDemo : public ProvaFiltro {
 protected:
  // Set in the constructor because googletest runs it before SetUp(), so the flag already has its
  // value when the base class prepares the data.
  FiltroDemo() { datiPropri = false; }

  void SetUp() override {
    // Calls ProvaAlunni directly, so a SetUp() of ProvaFiltro's own does not run; the form and the
    // student recordset are prepared below instead.
    ProvaAlunni::SetUp();
    f = &apri();
    anno = f->Anno_Sc1.text();
    // Every school: the empty item closes the list.
    f->Scuola_Sel.setListIndex(f->Scuola_Sel.listCount() - 1);
    f->Classe_Sel.setListIndex(-1);
    f->Corso_Sel.setListIndex(-1);
    f->Alu =
        ambiente().connessione().query(QStringLiteral("SELECT * FROM tb_alu_alunni ORDER BY fs_alu_cogn"));
  }

  // How many students pass, and how many substitutions are asked.
  std::pair<int, int> conta() {
    int passano = 0;
    int sostituiti = 0;
    // The filter receives no student as an argument: the one it judges is the row on which f->Alu
    // stands. Going back to the first row lets conta() be called again on the same recordset.
    for (f->Alu.moveFirst(); !f->Alu.eof(); f->Alu.moveNext()) {
      // Starts from a value that is no verdict, so a call that left it untouched would be counted
      // neither as a pass nor as a replacement.
      int salta = -1;
      QString vlc;
      int campo = 0;
      prints::students::FiltraSelezioni(*f, salta, vlc, campo);
      // Verdict 2 means that processing was stopped from the filter's error message, and the
      // counts would then be meaningless.
      EXPECT_NE(salta, 2);
      if (salta == 0) ++passano;
      if (salta == 99) ++sostituiti;
    }
    return {passano, sostituiti};
  }

  // The most frequent value of a column among the school situations of the year (or the students).
  QString frequente(const QString& colonna, const QString& tabella = QStringLiteral("tb_alu_sit"),
                    const QString& annoScolastico = {}) {
    // Only the school situations are restricted to a year, so the condition and its bound value
    // are added together or not at all. Table and column names are joined into the text because
    // SQL parameters can stand only for values.
    const bool sit = tabella == QLatin1String("tb_alu_sit");
    platform::db::Recordset rs = ambiente().connessione().query(
        QStringLiteral("SELECT ") + colonna + QStringLiteral(" AS v, COUNT(*) AS n FROM ") + tabella +
            QStringLiteral(" WHERE ") + colonna + QStringLiteral(" IS NOT NULL") +
            (sit ? QStringLiteral(" AND fs_sit_as = ?") : QString()) + QStringLiteral(" GROUP BY ") +
            colonna + QStringLiteral(" ORDER BY COUNT(*) DESC"),
        sit ? QVariantList{annoScolastico.isEmpty() ? anno : annoScolastico} : QVariantList{});
    // A column without values fails the test here, but the function goes on and returns an empty
    // string instead of reading a row that does not exist.
    EXPECT_FALSE(rs.eof()) << colonna.toStdString();
    return rs.eof() ? QString() : rs.text(QStringLiteral("v"));
  }

  // Year shown by the form when it opens; frequente() falls back on it when no other year is
  // passed.
  QString anno;
};

TEST_F(FiltroDemo, OgniCriterioSceglie) {
  // The previous year is computed from this text, so it has to be a full four-digit year: 2024
  // gives 2023.
  ASSERT_EQ(anno.size(), 4);
  const int frequentanti = conta().first;
  ASSERT_GT(frequentanti, 20);
  // The outcomes and marks are those of a year already closed.
  const QString precedente = QString::number(anno.toInt() - 1);
  f->Anno_Sc1.setText(precedente);
  const int frequentantiPrecedente = conta().first;
  // The year is put back before the states are counted, because trasferiti must refer to the
  // selected year.
  f->Anno_Sc1.setText(anno);
  ASSERT_GT(frequentantiPrecedente, 20);
  int trasferiti = 0;
  for (const char* stato : {"0", "2", "3"}) {
    f->Stato_Selezionato = QString::fromLatin1(stato);
    const int n = conta().first;
    EXPECT_GT(n, 0) << stato;
    // State 0 is kept apart as the upper bound for the selections on students who left.
    if (*stato == '0') trasferiti = n;
  }
  f->Stato_Selezionato = QStringLiteral("1");

  const QString data = frequente(QStringLiteral("fd_sit_dt_in_fr")).left(10);
  const QString orario = frequente(QStringLiteral("fs_sit_ose_id"));
  // elemento chooses the block that receives parti: 0 personal data, 1 curriculum, 2
  // miscellaneous. annoPrecedente moves the case to the year before, where final outcomes and
  // marks exist.
  struct Caso {
    const char* nome;
    int elemento;
    std::vector<std::pair<int, QString>> parti;
    bool annoPrecedente = false;
  };
  const QString sit = QStringLiteral("tb_alu_sit");
  // Values taken from the data are cut or padded to the width of their selection. A school code
  // such as MIMM012345 gives "MI" with left(2) and "MM" with mid(2, 2), while the transport code
  // is padded on the left to four characters.
  const std::vector<Caso> casi = {
      {"sesso", 0, {{1, "F"}}},
      {"Cee", 0, {{2, "1"}}},
      {"Extra Cee", 0, {{2, "2"}}},
      {"Italia", 0, {{2, "3"}}},
      {"No Italia", 0, {{2, "4"}}},
      {"cittadinanza",
       0,
       {{3, frequente(QStringLiteral("fs_alu_citt_id"), QStringLiteral("tb_alu_alunni"))}}},
      {"comune di nascita",
       0,
       {{7, frequente(QStringLiteral("fs_alu_cn_id"), QStringLiteral("tb_alu_alunni")).left(4)}}},
      {"comune di residenza",
       0,
       {{11, frequente(QStringLiteral("fs_alu_com_id"), QStringLiteral("tb_alu_alunni")).left(4)}}},
      {"cap", 0, {{15, frequente(QStringLiteral("fs_alu_cap"), QStringLiteral("tb_alu_alunni"))}}},
      {"frazione",
       0,
       {{20, frequente(QStringLiteral("fs_alu_fraz_id"), QStringLiteral("tb_alu_alunni")).left(4)}}},
      {"nati da marzo a giugno", 0, {{24, "00000300"}, {32, "00000600"}}},
      {"handicap", 0, {{40, "1"}}},
      {"stato civile", 0, {{41, "1"}}},
      {"distretto",
       0,
       {{42, frequente(QStringLiteral("fs_alu_dis"), QStringLiteral("tb_alu_alunni")).leftJustified(4)}}},
      {"ripetenti", 1, {{1, "2"}}},
      {"privatisti", 1, {{2, "1"}}},
      {"provincia di provenienza", 1, {{3, frequente(QStringLiteral("fs_sit_prov_id")).left(2)}}},
      {"ordine di provenienza", 1, {{5, frequente(QStringLiteral("fs_sit_prov_id")).mid(2, 2)}}},
      {"scuola di provenienza", 1, {{7, frequente(QStringLiteral("fs_sit_prov_id"))}}},
      {"fornito di", 1, {{17, frequente(QStringLiteral("fs_sit_fdi_id"))}}},
      {"piano di studi", 1, {{21, frequente(QStringLiteral("fs_sit_pstd_id"))}}},
      {"esito", 1, {{25, frequente(QStringLiteral("fs_sit_esfin_id"), sit, precedente)}}, true},
      {"voto",
       1,
       {{28, "= "}, {30, frequente(QStringLiteral("fs_sit_giud_id"), sit, precedente).leftJustified(4)}},
       true},
      {"assicurati", 1, {{34, "1"}}},
      {"gruppo sportivo", 1, {{35, "1"}}},
      {"mensa", 1, {{36, "1"}}},
      {"dopo mensa", 1, {{37, "1"}}},
      {"pre scuola", 1, {{38, "1"}}},
      {"post scuola", 1, {{39, "1"}}},
      {"gruppo", 1, {{44, frequente(QStringLiteral("fs_sit_gruppo")).leftJustified(3)}}},
      {"trasporto", 1, {{47, frequente(QStringLiteral("fs_sit_mtra1_id")).rightJustified(4)}}},
      {"attivita", 1, {{51, frequente(QStringLiteral("fs_sit_att1")).leftJustified(10)}}},
      {"orario", 1, {{61, orario.leftJustified(5)}}},
      {"inizio frequenza", 1, {{66, data}}},
      {"frazione", 1, {{76, frequente(QStringLiteral("fs_sit_ft_id")).leftJustified(3)}}},
      {"non assicurati", 2, {{5, "1"}}},
      {"esonero", 2, {{8, frequente(QStringLiteral("fs_sit_eso_01_id")).leftJustified(6)}}},
      {"attivita alternativa", 2, {{14, frequente(QStringLiteral("fs_sit_malt_1")).leftJustified(6)}}},
      {"obbligo formativo", 2, {{20, frequente(QStringLiteral("fs_sit_ofmt_id"))}}},
      {"situazione tasse", 2, {{22, frequente(QStringLiteral("fs_sit_stax_id"))}}},
      {"esenzione tasse", 2, {{26, frequente(QStringLiteral("fs_sit_etax_id"))}}},
      {"cessazione", 2, {{30, "1"}}},
      {"scuola di destinazione", 2, {{31, frequente(QStringLiteral("fs_sit_sc_trasf"))}}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // Selections stay on the form from one case to the next, so the three blocks are emptied
    // before one is filled; otherwise the criteria would add up.
    anagrafica({});
    curricolo({});
    varie({});
    if (c.elemento == 0) anagrafica(c.parti);
    if (c.elemento == 1) curricolo(c.parti);
    if (c.elemento == 2) varie(c.parti);
    // The transferred students are the ones who left: the leaving selections are tried on them.
    const bool usciti = c.elemento == 2 && c.parti.front().first >= 30;
    f->Stato_Selezionato = usciti ? QStringLiteral("0") : QStringLiteral("1");
    f->Anno_Sc1.setText(c.annoPrecedente ? precedente : anno);
    const auto [passano, sostituiti] = conta();
    EXPECT_GT(passano, 0);
    // The bound is the total for the same state and year with no selection, and it must be
    // strictly greater: a criterion that let everybody through would fail here, as one that kept
    // nobody fails on the line above.
    EXPECT_LT(passano, usciti ? trasferiti : c.annoPrecedente ? frequentantiPrecedente : frequentanti);
    // No case here turns field replacement on, so verdict 99 is not expected.
    EXPECT_EQ(sostituiti, 0);
  }
  EXPECT_TRUE(host().messages().empty());
}

}  // namespace

}  // namespace prova_alunni
