/*
 * Checks the text that describes the active selections, first by calling Riepilogo_Selezione
 * directly and then through the window. A selection is a fixed-position string, and the helpers
 * build one by overwriting parts of the empty value used at load. The table of cases gives two
 * expected texts for each string, one with line breaks for the message box and one without for the
 * page header. The window tests then put selections straight into its array and read the message
 * shown by a button, or the header line of a print on video.
 */
#include "prova_campi.h"

#include "prints/students/definizioni_alunni.h"

#include <vector>

namespace prova_alunni {

using prints::students::Riepilogo_Selezione;

namespace {

// Passed as separator it also selects the message form of the summary; an empty separator selects
// the header form.
const QString kACapo = QStringLiteral("\r\n");

// An element of the selections: `base` with the texts put at their positions (from 1).
QString con(QString base, std::initializer_list<std::pair<int, const char*>> valori) {
  // Each text replaces as many characters as it has, so the length of the string and the later
  // positions do not change. For example "20050901" at 24 covers positions 24 to 31, and the next
  // date can start at 32.
  for (const auto& [posizione, testo] : valori) {
    // Decoded before its size is taken, so that the size counts characters of the QString and not
    // bytes of the literal.
    const QString t = QString::fromUtf8(testo);
    base.replace(posizione - 1, t.size(), t);
  }
  return base;
}

// Without arguments this is the value of the load, which stands for no selection made. The two
// functions below do the same for the other elements.
QString anagrafica(std::initializer_list<std::pair<int, const char*>> valori = {}) {
  return con(prints::students::Selezione_Anagrafica_Vuota(), valori);
}
QString curricolo(std::initializer_list<std::pair<int, const char*>> valori = {}) {
  return con(prints::students::Selezione_Curricolo_Vuota(), valori);
}
QString varie(std::initializer_list<std::pair<int, const char*>> valori = {}) {
  return con(prints::students::Selezione_Varie_Vuota(), valori);
}

// One row of the table: a selection string, the element it belongs to and the text expected in
// both forms.
struct CasoRiepilogo {
  // Becomes the last part of the test's name, so it has to be unique in the table and made of
  // letters and digits only.
  const char* nome;
  // Selects the layout used to read the string: 0 for anagrafica, 1 for curricolo, 2 for varie.
  // The same positions mean different things in each.
  int elemento;
  QString selezione;
  // With the line break as separator (the "S"/"N" buttons) and empty (the page header).
  QString aCapo;
  // Only what the call adds to the header, without the text that was there before. It has no
  // heading, and is empty when nothing is selected.
  QString intestazione;
};

// Opens the expected text of the message form in every case, even when no selection follows it.
const QString kTitolo = QStringLiteral("Selezioni Correnti:\r\n");

// The untouched values differ: varie gives "Nessuna" under the heading, while the other two give
// the heading alone. Setting a field that is not shown, as in VarieNonMostrate, removes "Nessuna"
// without adding a line. Dates are stored as year, month, day and shown turned round, so
// "20050901" becomes "01092005".
std::vector<CasoRiepilogo> casi() {
  // In CurricoloCompleto the text "11111" at position 35 sets five flags in a row, from the sports
  // group to the post-school service. Blanks are treated field by field: the group "G1 " keeps its
  // own, while transport "  T1", the activity and the time fraction "1  " are shown trimmed.
  // Spaces in the expected texts are therefore part of the check.
  return {
      {"VarieVuote", 2, varie(), kTitolo + QStringLiteral("Nessuna\r\n"), QString()},
      // The load's values hold blanks and "*": the heading alone.
      {"AnagraficaDelCaricamento", 0, anagrafica(), kTitolo, QString()},
      {"CurricoloDelCaricamento", 1, curricolo(), kTitolo, QString()},
      {"Iscrizione", 1, curricolo({{1, "2"}}), kTitolo + QStringLiteral(" Iscritti per la = 2^ Volta\r\n"),
       QStringLiteral(" Iscritti per la = 2^ Volta")},
      {"Italia", 0, anagrafica({{2, "3"}}), kTitolo + QStringLiteral(" Stato di provenienza = Italia\r\n"),
       QStringLiteral(" Stato di provenienza = Italia")},
      {"AreaZeroNonMostrata", 0, anagrafica({{2, "0"}}), kTitolo, QString()},
      {"AreaSenzaTesto", 0, anagrafica({{2, "7"}}), kTitolo + QStringLiteral(" Stato di provenienza = \r\n"),
       QStringLiteral(" Stato di provenienza = ")},
      {"DateDiNascita", 0, anagrafica({{24, "20050901"}, {32, "20060831"}}),
       kTitolo + QStringLiteral(" Nati da Data        = 01092005\r\n Nati fino a Data    = 31082006\r\n"),
       QStringLiteral(" Nati da Data        = 01092005 Nati fino a Data    = 31082006")},
      {"AnagraficaCompleta", 0,
       anagrafica({{1, "F"},
                   {2, "1"},
                   {3, "Z100"},
                   {7, "G478"},
                   {11, "H501"},
                   {15, "06100"},
                   {20, "F001"},
                   {40, "1"},
                   {41, "2"},
                   {42, "D1  "}}),
       kTitolo +
           QStringLiteral("Sesso = F\r\n Stato di provenienza = Paesi Cee\r\n Codice Cittadinanza = Z100\r\n"
                          " Codice Comune Nascita = G478\r\n Codice Comune Residenza = H501\r\n"
                          " C.A.P. Comune Residenza = 06100\r\n Codice Frazione Residenza = F001\r\n"
                          " Diversamente Abili \r\n Stato Civile        = 2\r\n"
                          " Distretto           = D1  \r\n"),
       QStringLiteral(
           "Sesso = F Stato di provenienza = Paesi Cee Codice Cittadinanza = Z100 Codice Comune "
           "Nascita = G478 Codice Comune Residenza = H501 C.A.P. Comune Residenza = 06100 Codice "
           "Frazione Residenza = F001 Diversamente Abili  Stato Civile        = 2 Distretto           "
           "= D1  ")},
      // The sign and the mark code as stored, blanks included.
      {"Voto", 1, curricolo({{28, "< "}, {30, "OT  "}}),
       kTitolo + QStringLiteral(" Alunni con voto   < OT  \r\n"),
       QStringLiteral(" Alunni con voto   < OT  ")},
      {"EsitoEAssicurati", 1, curricolo({{25, "AMM"}, {34, "1"}}),
       kTitolo + QStringLiteral(" Alunni con esito  =AMM\r\nAssicurati = SI\r\n"),
       QStringLiteral(" Alunni con esito  =AMMAssicurati = SI")},
      {"CurricoloCompleto", 1,
       curricolo({{2, "1"},
                  {3, "PG"},
                  {5, "MM"},
                  {7, "PGMM00100X"},
                  {17, "F001"},
                  {21, "P001"},
                  {35, "11111"},
                  {44, "G1 "},
                  {47, "  T1"},
                  {51, "MUSICA    "},
                  {61, "T3030"},
                  {66, "01/09/2024"},
                  {76, "1  "}}),
       kTitolo +
           QStringLiteral(" Alunni Privatisti = Si\r\n Provincia Scuola Provenienza =PG\r\n"
                          " Ordine Scuola Provenienza =MM\r\n Scuola di Provenienza =PGMM00100X\r\n"
                          " Alunni forniti di =F001\r\n Alunni con piano Studi =P001\r\n"
                          " Gruppo Sportivo = SI\r\n Servizio Mensa = SI\r\n Servizio DopoMensa = SI\r\n"
                          " Servizi PreScuola = SI\r\n Servizi PostScuola = SI\r\n"
                          " Appartenenti al Gruppo = G1 \r\n Mezzo Trasporto = T1\r\n"
                          " Attività Svolta = MUSICA\r\n Orario settim.= T3030\r\n"
                          " Data Iniz.Lez.= 01/09/2024\r\n Fraz.Temporale= 1\r\n"),
       QStringLiteral(
           " Alunni Privatisti = Si Provincia Scuola Provenienza =PG Ordine Scuola Provenienza =MM "
           "Scuola di Provenienza =PGMM00100X Alunni forniti di =F001 Alunni con piano Studi =P001 "
           "Gruppo Sportivo = SI Servizio Mensa = SI Servizio DopoMensa = SI Servizi PreScuola = SI "
           "Servizi PostScuola = SI Appartenenti al Gruppo = G1  Mezzo Trasporto = T1 Attività "
           "Svolta = MUSICA Orario settim.= T3030 Data Iniz.Lez.= 01/09/2024 Fraz.Temporale= 1")},
      // Group, sports group and canteen are not shown.
      {"VarieNonMostrate", 2, varie({{1, "G001"}, {6, "1"}, {7, "1"}}), kTitolo, QString()},
      {"VarieCompleta", 2,
       varie({{5, "1"},
              {8, "REL   "},
              {14, "ALT1  "},
              {20, "03"},
              {22, "C001"},
              {26, "E001"},
              {30, "2"},
              {31, "PGMM00200X"}}),
       kTitolo +
           QStringLiteral(" Non Assicurati   = SI\r\n Esonero = REL   \r\n Attività Alternativa = ALT1  \r\n"
                          " Assolvimento Obbligo Formativo = 03\r\n Situazione Contributi = C001\r\n"
                          " Situazione Esoneri = E001\r\n Causa Cessazione = 2\r\n"
                          " Scuola Destinazione = PGMM00200X\r\n"),
       QStringLiteral(" Non Assicurati   = SI Esonero = REL    Attività Alternativa = ALT1   Assolvimento "
                      "Obbligo Formativo = 03 Situazione Contributi = C001 Situazione Esoneri = E001 Causa "
                      "Cessazione = 2 Scuola Destinazione = PGMM00200X")},
  };
}

}  // namespace

class RiepilogoSelezioni : public ::testing::TestWithParam<CasoRiepilogo> {};

TEST_P(RiepilogoSelezioni, ConACapoEPerLIntestazione) {
  const CasoRiepilogo& c = GetParam();
  // Must disappear: with a line break as separator the function replaces whatever the text held.
  QString testo = QStringLiteral("da sostituire");
  Riepilogo_Selezione(c.elemento, c.selezione, kACapo, testo);
  EXPECT_EQ(testo, c.aCapo);
  // With an empty separator the function appends instead, so the school year has to stay in front
  // of the selections.
  QString intestazione = QStringLiteral("Anno Scolastico: 2024/2025");
  Riepilogo_Selezione(c.elemento, c.selezione, QString(), intestazione);
  EXPECT_EQ(intestazione, QStringLiteral("Anno Scolastico: 2024/2025") + c.intestazione);
}

// Runs the test once for each row of casi(), and the function below names the run after the row.
INSTANTIATE_TEST_SUITE_P(Casi, RiepilogoSelezioni, ::testing::ValuesIn(casi()),
                         [](const ::testing::TestParamInfo<CasoRiepilogo>& caso) {
                           return std::string(caso.param.nome);
                         });

// A string cut short names no selection where it ends.
TEST(RiepilogoSelezioniCorte, UnaSelezioneTroncataNonMostraIlResto) {
  // An empty string has no position to read, and for element 2 it gives the same result as the
  // value of the load.
  QString testo;
  Riepilogo_Selezione(2, QString(), kACapo, testo);
  EXPECT_EQ(testo, kTitolo + QStringLiteral("Nessuna\r\n"));
  // Needed because the next call appends: without it the text would still begin with the heading
  // of the first one.
  testo.clear();
  // Only position 1 exists here. It gives the enrolment number, and the positions past the end add
  // nothing.
  Riepilogo_Selezione(1, QStringLiteral("3"), QString(), testo);
  EXPECT_EQ(testo, QStringLiteral(" Iscritti per la = 3^ Volta"));
}

class RiepilogoFinestra : public ProvaCampi {};

TEST_F(RiepilogoFinestra, IlPulsanteMostraLeSelezioniDelSuoDialogo) {
  QVALSTAL& f = apriConMiei();
  // Written straight into the window's array, as if the selection dialog had already been
  // confirmed.
  f.Arrays.Selezioni_Stampa[1] = curricolo({{1, "2"}});
  // Queued before the click, since the message is shown and answered while the click is running.
  // The text given here is only part of the whole message.
  host().answerMessage(mb::Ok, QStringLiteral("Selezioni Correnti:"));
  ASSERT_TRUE(f.Vis_Filtri(1).click());
  ASSERT_EQ(host().messages().size(), 1U);
  EXPECT_EQ(host().messages().back().text, kTitolo + QStringLiteral(" Iscritti per la = 2^ Volta\r\n"));
  EXPECT_EQ(host().messages().back().style, mb::Information);
  EXPECT_EQ(host().messages().back().title, f.caption());

  // Element 2 was never changed, so button 2 has to report no selections even though element 1 has
  // one: each button reads its own element.
  host().answerMessage(mb::Ok, QStringLiteral("Nessuna"));
  ASSERT_TRUE(f.Vis_Filtri(2).click());
  EXPECT_EQ(host().messages().back().text, kTitolo + QStringLiteral("Nessuna\r\n"));
}

TEST_F(RiepilogoFinestra, LIntestazioneAggiungeLeSelezioniAttive) {
  QVALSTAL& f = apriConMiei();
  // Gives the report a field to print; the selections alone do not choose a column.
  ASSERT_TRUE(f.Da_Anagrafico(3).tick());
  f.Arrays.Selezioni_Stampa[0] = anagrafica({{1, "F"}});
  // Elements 0 and 2 are set and element 1 is left at its load value, to see that an inactive
  // element in the middle adds nothing to the header.
  f.Arrays.Selezioni_Stampa[2] = varie({{5, "1"}});
  const QStringList righe = stampaVideo(f);
  // Stops the test here if the print is too short, because at(3) requires the row to exist.
  ASSERT_GT(righe.size(), 3);
  EXPECT_TRUE(
      righe.at(3).startsWith(QStringLiteral("Anno Scolastico: 2024/2025 - Elenco Alunni in Frequenza")))
      << righe.at(3).toStdString();
  // The two summaries follow one another with no separator. The space between them is the one that
  // begins " Non Assicurati".
  EXPECT_TRUE(righe.at(3).endsWith(QStringLiteral("Sesso = F Non Assicurati   = SI")))
      << righe.at(3).toStdString();
}

}  // namespace prova_alunni
