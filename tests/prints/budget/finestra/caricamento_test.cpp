/*
 * Checks the state of the budget print window right after it opens, in modes "U" and "E", and the
 * lists its load fills. Most tests open the window through the fixture's apri() and then compare
 * captions, control values and the arrays behind them, without a click. The test on saved
 * selections builds a separate environment for each case, because the load can write to the shared
 * ini file and one case would otherwise feed the next. Ini entries therefore have to be in place
 * before the window is created, while the account list can be read again later through
 * Leggi_Piano_Conti().
 */
#include "../prova_bilancio.h"

#include "platform/forms/form.h"
#include "shell/globali.h"

namespace prova_bilancio {

namespace {

using prints::budget::Didascalia_Colonna;
using prints::budget::Sezione_Selezioni_Bilancio;

// Section of the shared ini file where mode "U" keeps its selections. It has to match the window's
// own section name exactly, otherwise the entries written below would not be found and the load
// would see an empty section.
const QString kSpese = QStringLiteral("SELEZIONI SU STAMPE BILANCIO SPESE");

}  // namespace

class CaricamentoBilancio : public ProvaBilancio {};

TEST_F(CaricamentoBilancio, InModoUsciteLaFinestraPreparaIControlliELaPrimaSelezione) {
  QVBISTMA& f = apri(QStringLiteral("U"));
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(f.caption(), QStringLiteral("STAMPE DI CONTROLLO SU USCITE DI BILANCIO"));
  const shell::Globali& g = shell::globali(ambiente());
  EXPECT_EQ(g.Cod_Area, QStringLiteral("CNT"));
  EXPECT_EQ(g.Cod_Programma, QStringLiteral("301"));
  EXPECT_EQ(f.Test_E_U, QStringLiteral("U"));

  EXPECT_EQ(f.St_Totali.value(), 1);
  EXPECT_EQ(f.Ordina.value(), 1);
  EXPECT_TRUE(f.dstampa(0).value());
  EXPECT_EQ(f.Filtro_su.listIndex(), 0);
  EXPECT_EQ(f.Data_Stampa.text(), QStringLiteral("15/01/2025"));
  // The box holds a character code in decimal digits, while Br holds the character itself: code
  // 124 is "|".
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("124"));
  EXPECT_FALSE(f.Sep_Campo.enabled());
  EXPECT_EQ(f.Br, QStringLiteral("|"));
  EXPECT_EQ(f.Anno_Sel.text(), g.Anno_Selezionato);
  EXPECT_FALSE(f.Vis_Sel(0).enabled());
  EXPECT_FALSE(f.Vis_Sel(1).enabled());
  EXPECT_FALSE(f.Altre_Sel4.visible());
  // "00/00/0000" in a date box means no bound, so DtIn() and DtFi() return an empty text rather
  // than eight zeros.
  EXPECT_EQ(f.Da_Data.text(), QStringLiteral("00/00/0000"));
  EXPECT_EQ(f.A_Data.text(), QStringLiteral("00/00/0000"));
  EXPECT_TRUE(f.DtIn().isEmpty());
  EXPECT_TRUE(f.DtFi().isEmpty());
  EXPECT_EQ(f.Arrays.Parametri_Form[0], QString(180, QLatin1Char('0')));

  // The built-ins are written into the empty section and the first one is on the window.
  EXPECT_EQ(voci(f.Stampa_Sel),
            QStringList({QStringLiteral("001 - ELENCO IMPEGNI"),
                         QStringLiteral("002 - ELENCO IMPEGNI CON ESTREMI ORGANI DELIBERANTI"),
                         QStringLiteral("003 - ELENCO IMPEGNI & MANDATI"),
                         QStringLiteral("004 - ELENCO VARIAZIONI DI BILANCIO SU PROGETTI/ATTIVITA'")}));
  EXPECT_EQ(f.Stampa_Sel.listIndex(), 0);
  EXPECT_EQ(f.Intesta_Stampa.text(), QStringLiteral("ELENCO IMPEGNI"));
  // Two digits per column, in print order: 00, 01, 12, 13, 02 and so on, twelve columns in all.
  // Box 0 appears in the text and is ticked; box 4 does not and stays clear.
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[0], QStringLiteral("000112130203080715101109"));
  EXPECT_EQ(f.Stampa1(0).value(), 1);
  EXPECT_EQ(f.Stampa1(4).value(), 0);
  EXPECT_TRUE(f.C_R(0).value());
  EXPECT_EQ(f.Vis_Sel(0).text(), QStringLiteral("No"));

  // The default widths, in the boxes and in force.
  EXPECT_EQ(f.Lc_A(2).text(), QStringLiteral("38"));
  EXPECT_EQ(f.Lc_A(17).text(), QStringLiteral("30"));
  // The boxes show widths as text and these arrays hold them as numbers, so box 17 and element 17
  // have to agree on 30.
  EXPECT_EQ(f.Arrays.Lunghezze.Lunghezze_Area_1[17], 30);
  EXPECT_EQ(f.Arrays.Lunghezze.Lunghezze_Area_2[20], 30);
  EXPECT_EQ(f.Arrays.Lunghezze.Lunghezze_Area_3[0], 6);
  EXPECT_FALSE(f.Nome_Stampante.caption().isEmpty());
}

TEST_F(CaricamentoBilancio, InModoEntrateCambianoTitoloDidascalieELarghezze) {
  QVBISTMA& f = apri(QStringLiteral("E"));
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(f.caption(), QStringLiteral("STAMPE DI CONTROLLO SU ENTRATE DI BILANCIO"));
  EXPECT_EQ(f.Altri_Dati1.caption(), QStringLiteral("Reversali"));
  EXPECT_EQ(f.Lb_Tp.caption(), QStringLiteral("Aggr/Voce/Sott."));
  EXPECT_EQ(f.Frm_T_I.caption(), QStringLiteral("Tipo Accertamento"));
  EXPECT_EQ(f.Frm_Campi.caption(), QStringLiteral("Dati in stampa da Accertamenti"));
  EXPECT_FALSE(f.Progetto_Sel.visible());
  EXPECT_FALSE(f.Lb_Progetto.visible());
  // Boxes 4, 5, 6, 8 and 9 keep their captions; every other one is relabelled.
  for (int n = 0; n < prints::budget::Colonne_Area; ++n) {
    const bool uguale = n == 4 || n == 5 || n == 6 || n == 8 || n == 9;
    // Compares two truth values, so the check works in both directions: captions listed in uguale
    // must match between the modes, and the others must differ. Column 4 fails if its captions
    // differ, column 3 fails if they are the same.
    EXPECT_EQ(Didascalia_Colonna(n, QStringLiteral("E")) == Didascalia_Colonna(n, QStringLiteral("U")),
              uguale)
        << n;
    EXPECT_EQ(f.Stampa1(n).caption(), Didascalia_Colonna(n, QStringLiteral("E"))) << n;
  }
  EXPECT_EQ(f.Stampa1(3).caption(), QStringLiteral("codice Debitore"));
  // Width box 17 starts at 10 in this mode, against 30 in mode "U"; the width in force has to
  // follow the box.
  EXPECT_EQ(f.Lc_A(17).text(), QStringLiteral("10"));
  EXPECT_EQ(f.Arrays.Lunghezze.Lunghezze_Area_2[14], 10);
  EXPECT_EQ(f.Intesta_Stampa.text(), QStringLiteral("ELENCO ACCERTAMENTI"));
  EXPECT_EQ(f.Stampa_Sel.listCount(), 4);
}

TEST_F(CaricamentoBilancio, LaSezioneSalvataRiceveLePredefiniteSoloVuotaOConTreSelezioni) {
  struct Caso {
    // How many selections are written to the section before the window opens.
    int salvate;
    QStringList attese;  // descriptions of the list after the load
  };
  const QString mia = QStringLiteral("|MIA %1|0001|||||0|0|");
  const QStringList predefinite = prints::budget::Selezioni_Predefinite(QStringLiteral("U"));
  // A record begins with a bar, so field 0 is empty and the description is field 1: "|MIA
  // 2|0001|||||0|0|" gives "MIA 2".
  const auto descrizione = [](const QString& s) { return s.section(QLatin1Char('|'), 1, 1); };
  // An empty section gets the four built-ins. Three saved entries are kept and gain the fourth
  // built-in at the end. Two or four entries stay as they are, which shows that the load does not
  // simply top up short lists to four.
  const std::vector<Caso> casi = {
      {0,
       {descrizione(predefinite[0]), descrizione(predefinite[1]), descrizione(predefinite[2]),
        descrizione(predefinite[3])}},
      {2, {QStringLiteral("MIA 0"), QStringLiteral("MIA 1")}},
      {3,
       {QStringLiteral("MIA 0"), QStringLiteral("MIA 1"), QStringLiteral("MIA 2"),
        descrizione(predefinite[3])}},
      {4,
       {QStringLiteral("MIA 0"), QStringLiteral("MIA 1"), QStringLiteral("MIA 2"), QStringLiteral("MIA 3")}},
  };
  for (const Caso& c : casi) {
    // Both ini files belong to this environment, so what the load writes for one case is gone
    // before the next begins.
    support::AmbienteProva altra;
    platform::ini::writeString(altra.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(altra.host().printer().current()));
    const QString file = shell::File_Ini_Condiviso(altra.ambiente());
    // Keys run from index 0 without gaps, and a count of 0 writes nothing, which gives the
    // empty-section case.
    for (int i = 0; i < c.salvate; ++i)
      platform::ini::writeString(file, kSpese, output::Chiave_Selezione(i), mia.arg(i));
    auto form = std::make_unique<QVBISTMA>(altra.ambiente(), QStringLiteral("U"),
                                           prints::budget::Estensioni_QVBISTMA{});
    // Taken before the pointer is moved into the host: the window object stays where it is, but
    // form can no longer be used to reach it.
    QVBISTMA& f = *form;
    altra.host().showForm(std::move(form));
    // Unused slots of the array are empty texts, so they are skipped before the comparison with
    // the expected descriptions.
    QStringList lette;
    for (const QString& s : f.Arrays.Stampe_Salvate)
      if (!s.isEmpty()) lette << descrizione(s);
    EXPECT_EQ(lette, c.attese) << c.salvate;
    EXPECT_EQ(f.Stampa_Sel.listCount(), c.attese.size()) << c.salvate;
  }
}

TEST_F(CaricamentoBilancio, LeListeDiScuoleContiEProgetti) {
  // Removes whatever accounts the database already holds, so that the exact list expected below
  // depends on the rows inserted here.
  esegui(QStringLiteral("DELETE FROM tb_cnt_pcon"));
  const QString conto = QStringLiteral(
      "INSERT INTO tb_cnt_pcon (fs_pcon_anno, fs_pcon_sc, fs_pcon_eu, fi_pcon_aggr, fi_pcon_voce, "
      "fi_pcon_svoce, "
      "fs_pcon_desc) VALUES (?, ?, ?, ?, ?, ?, ?)");
  // The selected year can still be empty before a window has been opened, so a fixed one stands in
  // for it. The same value goes into the rows and later into Anno_Sel, which keeps the two in
  // step.
  const QString anno = shell::globali(ambiente()).Anno_Selezionato.isEmpty()
                           ? QStringLiteral("2024")
                           : shell::globali(ambiente()).Anno_Selezionato;
  // The rows cover the cases of the list: an aggregate heading with item 0, an item, a sub-item of
  // it, a sub-item whose item has no row, an account of the other mode and one of another year.
  esegui(conto, {anno, "0001", "U", 1, 0, 0, "AGGREGATO"});
  esegui(conto, {anno, "0001", "U", 1, 2, 0, "VOCE DUE"});
  esegui(conto, {anno, "0001", "U", 1, 2, 3, "SOTTOVOCE TRE"});
  esegui(conto, {anno, "0001", "U", 4, 5, 6, "ORFANA"});
  esegui(conto, {anno, "0001", "E", 2, 1, 0, "ENTRATA"});
  esegui(conto, {"1999", "0001", "U", 9, 9, 0, "ALTRO ANNO"});
  QVBISTMA& f = apri(QStringLiteral("U"));
  ASSERT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
  // The window may have opened with a different year, so the year of the inserted rows is set and
  // the list is read again.
  f.Anno_Sel.setText(anno);
  f.Leggi_Piano_Conti();
  // The heading row, the "E" row and the 1999 row are left out. Codes are padded to two, two and
  // three digits, and a sub-item adds its item's description after its own: 1, 2, 3 becomes "01 02
  // 003 - SOTTOVOCE TRE - VOCE DUE". The orphan has no item to quote and shows its own text alone.
  EXPECT_EQ(voci(f.Aggregato_Sel), QStringList({QString(), QStringLiteral("01 02 000 - VOCE DUE"),
                                                QStringLiteral("01 02 003 - SOTTOVOCE TRE - VOCE DUE"),
                                                QStringLiteral("04 05 006 - ORFANA")}));
  EXPECT_EQ(f.Aggregato_Sel.listIndex(), 0);

  // The schools: one entry each, then an empty one.
  const QStringList scuole = voci(f.Scuola_Sel);
  // Stops here with fewer than two entries, since first() and last() would then not be a school
  // and the blank entry.
  ASSERT_GE(scuole.size(), 2);
  EXPECT_TRUE(scuole.last().isEmpty());
  // Four separators mean five parts in a school's entry.
  EXPECT_EQ(scuole.first().count(QStringLiteral(" - ")), 4);
  EXPECT_EQ(f.Scuola_Scelta(), shell::globali(ambiente()).Scuola_Selezionata);

  // A year without accounts leaves only the empty entry, without a word.
  f.Anno_Sel.setText(QStringLiteral("1800"));
  f.Leggi_Piano_Conti();
  EXPECT_EQ(voci(f.Aggregato_Sel), QStringList({QString()}));
  EXPECT_TRUE(host().messages().empty());
}

}  // namespace prova_bilancio
