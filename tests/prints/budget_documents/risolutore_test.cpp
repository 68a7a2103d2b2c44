/*
 * Checks the table that assigns field codes to rows and the resolver that fills the "#" fields of
 * a template line. The resolver tests replace a row's value and source callbacks with lambdas,
 * merge a line through documents::Toglie_Cancelletti, and compare the text with what the scripted
 * window and host recorded. Counts and group flags stay in the resolver between merges, so the
 * order of the calls within a test matters until Azzera_Vettori_Documenti clears them.
 */
#include "documents/fusione.h"
#include "prints/budget_documents/codici_bilancio.h"
#include "prints/budget_documents/risolutore_bilancio.h"
#include "prova_documenti.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

namespace {

using namespace prints::budget_documents;
using prova_documenti::FinestraProva;

TEST(CodiciBilancio, EveryCodeReachesTheFirstRowThatHoldsIt) {
  struct Caso {
    int codice;
    int riga;  // 1 to 18, 0 for none
  };
  // The rows are not consecutive ranges of codes: 729 and 739 belong to row 14 although 700 and
  // 747 belong to row 16, and 748 and 749 belong to row 18 although 747 and 750 on either side are
  // row 16. These boundary cases catch a change that treats the rows as sorted intervals.
  const Caso casi[] = {
      {1, 1},    {9, 1},    {10, 2},   {35, 2},   {36, 3},   {39, 3},   {40, 4},   {41, 4},   {44, 4},
      {51, 4},   {52, 5},   {75, 5},   {76, 6},   {79, 6},   {80, 7},   {99, 7},   {100, 8},  {433, 8},
      {460, 9},  {493, 9},  {500, 10}, {508, 10}, {510, 11}, {520, 11}, {529, 12}, {530, 13}, {569, 13},
      {600, 14}, {613, 14}, {729, 14}, {739, 14}, {620, 15}, {626, 15}, {700, 16}, {747, 16}, {750, 16},
      {756, 16}, {790, 16}, {933, 16}, {760, 17}, {787, 17}, {748, 18}, {749, 18},
      // Codes that no row takes.
      {0, 0},    {42, 0},   {43, 0},   {434, 0},  {459, 0},  {494, 0},  {509, 0},  {521, 0},  {528, 0},
      {570, 0},  {599, 0},  {614, 0},  {619, 0},  {627, 0},  {699, 0},  {757, 0},  {759, 0},  {788, 0},
      {789, 0},  {934, 0},  {32767, 0}};
  for (const Caso& c : casi) {
    const int riga = Riga_Del_Codice(c.codice);
    // Riga_Del_Codice counts from 0 and gives -1 for no row, while the cases count from 1. Code 10
    // gives 1 + 1 = 2; code 42 gives -1 + 1 = 0.
    EXPECT_EQ(riga + 1, c.riga) << "codice " << c.codice;
    // Without this check, -1 cast to std::size_t would index far outside the table.
    if (riga >= 0) {
      EXPECT_EQ(Codici_Documento_Bilancio()[std::size_t(riga)].ordine, c.riga);
    }
  }
}

TEST(CodiciBilancio, GroupsFlagsTextsAndKinds) {
  const auto& t = Codici_Documento_Bilancio();
  // Indexed by row position; -1 marks a row without a group. The other numbers are also the
  // positions in Vet_Calcolati, so row 14, at index 13, uses flag 5.
  const int gruppi[] = {-1, -1, -1, -1, -1, -1, -1, 0, 1, 2, 3, -1, 4, 5, 6, 7, 8, 9};
  const int tipi[] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2};
  for (int i = 0; i < Righe_Codici; ++i) {
    EXPECT_EQ(t[std::size_t(i)].gruppo, gruppi[i]) << i;
    EXPECT_EQ(t[std::size_t(i)].tipo, tipi[i]) << i;
  }
  EXPECT_EQ(t[7].progresso, QStringLiteral("Calcolo Totale Classi e Alunni in Corso. Attendere Prego"));
  EXPECT_EQ(t[8].progresso, QStringLiteral("Calcolo Dati del Personale in Corso. Attendere Prego"));
  // Row 11 belongs to group 3 but has no text, so its sources run without anything reaching the
  // panel.
  EXPECT_TRUE(t[10].progresso.isEmpty());
  EXPECT_EQ(t[13].progresso, QStringLiteral("Calcolo Totale Pagamenti e Riscossioni in Corso. Attendere Prego"));
  EXPECT_EQ(t[17].progresso,
            QStringLiteral("Calcolo Pagamenti e Riscossioni in C/Residui in Corso. Attendere Prego"));
}

class Risolutore : public support::TestConAmbiente {
 protected:
  // Every row answers with its order number, a group's sources are counted.
  void rispondiConLaRiga() {
    for (int i = 0; i < Righe_Codici; ++i) {
      // The value ignores the code and gives the row number, so the merged text itself shows which
      // branch was chosen. The index is captured by value because the lambda outlives the loop
      // variable.
      risolutore.rami()[std::size_t(i)].valore = [i](int, int, const QString&) {
        return std::optional<Valore_Campo>(Valore_Campo{QString::number(i + 1), 0, true});
      };
      risolutore.rami()[std::size_t(i)].sorgenti = [this, i] { ++sorgenti[std::size_t(i)]; };
    }
  }
  // Merges one line as the resolver's caller would: every field found calls Prepara_Riga_Documenti
  // with its code and width. The Rtf model matters to the result, since values come out escaped
  // for RTF.
  QString fondi(const QString& riga) {
    return documents::Toglie_Cancelletti(
        riga,
        [this](int codice, int larghezza, const QString& finora) {
          return risolutore.Prepara_Riga_Documenti(codice, larghezza, finora);
        },
        documents::Modello::Rtf, {});
  }

  // Must stay declared before the resolver: members are built in declaration order and the
  // resolver is constructed with this window.
  FinestraProva finestra;
  Risolutore_Bilancio risolutore{ambiente(), finestra};
  std::array<int, Righe_Codici> sorgenti{};
};

TEST_F(Risolutore, ACodeOfEachRowReachesItsBranchFormattedToTheWidth) {
  rispondiConLaRiga();
  // The width of a field is its digits plus its "#" signs, and the value is padded on the right to
  // fill it: 10### has five places, so "2" is followed by four blanks.
  EXPECT_EQ(fondi(QStringLiteral("[1###][10###][36#][46#][52###][76#][80#]")),
            QStringLiteral("[1   ][2    ][3  ][4  ][5    ][6  ][7  ]"));
  EXPECT_EQ(fondi(QStringLiteral("[100###][460###][500###][510###][529###][530###]")),
            QStringLiteral("[8     ][9     ][10    ][11    ][12    ][13    ]"));
  EXPECT_EQ(fondi(QStringLiteral("[729###][620###][700###][760###][748###]")),
            QStringLiteral("[14    ][15    ][16    ][17    ][18    ]"));
}

TEST_F(Risolutore, AGroupRunsItsSourcesOnceAndShowsItsText) {
  rispondiConLaRiga();
  fondi(QStringLiteral("729### 600### 700### 700### 510### 529### 529###"));
  EXPECT_EQ(sorgenti[13], 1);  // 729 and 600: cash, once
  EXPECT_EQ(sorgenti[15], 1);  // 700 twice: once
  EXPECT_EQ(sorgenti[10], 1);
  EXPECT_EQ(sorgenti[11], 0);  // 529 has no group: its branch reads at every field
  EXPECT_EQ(finestra.pannello,
            (QStringList{QStringLiteral("Calcolo Totale Pagamenti e Riscossioni in Corso. Attendere Prego"),
                         QStringLiteral("Calcolo Programmazione Definitiva Entrate in Corso. Attendere Prego")}));
  // The index is the group, not the row: 5 is set by 729 and 600, 7 by 700 and 3 by 510. Group 0
  // stays clear because no field asked for it.
  EXPECT_EQ(risolutore.Vet_Calcolati[5], 1);
  EXPECT_EQ(risolutore.Vet_Calcolati[7], 1);
  EXPECT_EQ(risolutore.Vet_Calcolati[3], 1);
  EXPECT_EQ(risolutore.Vet_Calcolati[0], 0);
  // A new run computes the groups again.
  risolutore.Azzera_Vettori_Documenti();
  fondi(QStringLiteral("600###"));
  EXPECT_EQ(sorgenti[13], 2);
}

TEST_F(Risolutore, AGroupWhoseSourceFailsIsReportedAndStillFlagged) {
  rispondiConLaRiga();
  // The count rises before the throw, so a second attempt for code 101 would show up as 2.
  risolutore.rami()[7].sorgenti = [this] {
    ++sorgenti[7];
    throw platform::Errore(3704, QStringLiteral("Operazione non consentita se l'oggetto è chiuso."));
  };
  // The reply is queued before the merge because the error message appears while the line is being
  // filled.
  host().answerMessage(platform::mb::Ok, QStringLiteral("Prepara_Riga_Documenti"));
  EXPECT_EQ(fondi(QStringLiteral("a 100### b 101### c")), QStringLiteral("a 8      b 8      c"));
  EXPECT_EQ(sorgenti[7], 1);
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages()[0].text,
            QStringLiteral("Si è verificato il seguente errore nella Sub Prepara_Riga_Documenti :\n\r 3704-"
                           "Operazione non consentita se l'oggetto è chiuso."));
  EXPECT_EQ(host().messages()[0].style, platform::mb::Critical);
}

TEST_F(Risolutore, ARowNotYetBuiltAndAnUnknownCodeRemoveTheField) {
  // Only the school row answers: a figure of a later group gives nothing, as a code of no row.
  risolutore.rami()[1].valore = [](int, int, const QString&) {
    return std::optional<Valore_Campo>(Valore_Campo{QStringLiteral("SCUOLA"), 0, true});
  };
  // Fields 529, 2022 and 42 vanish with their whole width, including the ",##" decimals, leaving
  // only the blanks around them. Code 0 differs: its four places come back as "####".
  EXPECT_EQ(fondi(QStringLiteral("Scuola 11######## avanzo 529########,## fine 2022#### x 42### y 0###")),
            QStringLiteral("Scuola SCUOLA     avanzo  fine  x  y ####"));
  EXPECT_TRUE(finestra.pannello.isEmpty());
  // A group whose branch is missing still runs its sources.
  int corse = 0;
  risolutore.rami()[14].sorgenti = [&corse] { ++corse; };
  EXPECT_EQ(fondi(QStringLiteral("[620####]")), QStringLiteral("[]"));
  EXPECT_EQ(corse, 1);
  EXPECT_EQ(finestra.pannello, QStringList{QStringLiteral("Calcolo Totale Minute Spese in Corso. Attendere Prego")});
}

TEST_F(Risolutore, AValueIsEscapedForRtfAndAFailedValueRemovesTheField) {
  risolutore.rami()[1].valore = [](int codice, int, const QString&) -> std::optional<Valore_Campo> {
    if (codice == 12) throw platform::Errore(94, QStringLiteral("Utilizzo non valido di Null"));
    return Valore_Campo{QStringLiteral("{A}\\"), 0, true};
  };
  host().answerMessage(platform::mb::Ok, QStringLiteral("Prepara_Riga_Documenti"));
  // The width counts the characters before escaping: the value has four, the field 11##### seven,
  // so three blanks follow and the added backslashes take no room. Code 12 throws and leaves
  // nothing between its brackets.
  EXPECT_EQ(fondi(QStringLiteral("<11#####><12###>")), QStringLiteral("<\\{A\\}\\\\   ><>"));
}

TEST_F(Risolutore, TheRepeatStepHandsOutThePickedOrdersOneByOne) {
  risolutore.Mandati_Per_Documento = 2;
  finestra.ordini = {QStringLiteral("00003     120,00 Cancelleria"), QStringLiteral("    5      80,00 Toner")};
  QString corrente;
  // Stands in for the reading of an order: the value lambda below shows the number last read,
  // which proves that the order is made current before its value is asked for.
  finestra.leggi = [&corrente](const QString& n) { corrente = n; };
  risolutore.rami()[0].valore = [&corrente](int codice, int, const QString&) {
    return std::optional<Valore_Campo>(Valore_Campo{QString::number(codice) + QLatin1Char(':') + corrente, 0, true});
  };
  const QString riga = QStringLiteral("~1######## 2######## 8########");
  // Each code keeps its own count of uses, so 1, 2 and 8 on the same line all take the first
  // picked order, and the next merge moves all three to the second.
  EXPECT_EQ(fondi(riga), QStringLiteral("~1:00003   2:00003   8:00003  "));
  EXPECT_EQ(fondi(riga), QStringLiteral("~1:    5   2:    5   8:    5  "));
  // With both orders used up the fields are blanked at full width rather than removed.
  EXPECT_EQ(fondi(riga), QStringLiteral("~                             "));
  // The third use is counted although no order was left for it, while the reads stop at 6: three
  // fields on each of the first two lines.
  EXPECT_EQ(risolutore.Vet_Codici[1], QStringLiteral("3"));
  EXPECT_EQ(finestra.letti.size(), 6);
  // The school codes are no order codes: never counted.
  EXPECT_TRUE(risolutore.Vet_Codici[10].isEmpty());
}

// The picked entries of the window ("number|date|amount|description"): an order number of six
// digits, written whole in its entry, is read whole.
TEST_F(Risolutore, ThePickedOrderIsReadByItsWholeNumber) {
  EXPECT_EQ(Numero_Ordine_Scelto(QStringLiteral("123456|01/03/2024|    100,50|CARTA")), QStringLiteral("123456"));
  // Leading blanks are part of the number returned, and an entry without separators, such as
  // 1234567, comes back whole.
  EXPECT_EQ(Numero_Ordine_Scelto(QStringLiteral("    7|01/03/2024|     12,00|TONER")), QStringLiteral("    7"));
  EXPECT_EQ(Numero_Ordine_Scelto(QStringLiteral("00003     120,00 Cancelleria")), QStringLiteral("00003"));
  EXPECT_EQ(Numero_Ordine_Scelto(QStringLiteral("1234567")), QStringLiteral("1234567"));
  EXPECT_EQ(Numero_Ordine_Scelto(QString()), QString());
  risolutore.Mandati_Per_Documento = 2;
  finestra.ordini = {QStringLiteral("123456|01/03/2024|    100,50|CARTA"),
                     QStringLiteral("123457|02/03/2024|     80,00|TONER")};
  risolutore.rami()[0].valore = [](int, int, const QString&) {
    return std::optional<Valore_Campo>(Valore_Campo{QStringLiteral("X"), 0, true});
  };
  fondi(QStringLiteral("~1##"));
  fondi(QStringLiteral("~1##"));
  EXPECT_EQ(finestra.letti, (QStringList{QStringLiteral("123456"), QStringLiteral("123457")}));
}

TEST_F(Risolutore, WithoutTildeEveryOrderFieldShowsTheCurrentOrder) {
  risolutore.Mandati_Per_Documento = 0;
  finestra.ordini = {QStringLiteral("00003"), QStringLiteral("00005")};
  risolutore.rami()[0].valore = [](int, int, const QString&) {
    return std::optional<Valore_Campo>(Valore_Campo{QStringLiteral("X"), 0, true});
  };
  // Code 1 is used four times with only two orders picked, yet no field goes blank and no order is
  // read: without the tilde the picked list is not stepped through.
  EXPECT_EQ(fondi(QStringLiteral("1## 1## 1## 1##")), QStringLiteral("X   X   X   X  "));
  EXPECT_TRUE(finestra.letti.isEmpty());
}

TEST_F(Risolutore, TheLogKeepsItsRowsInTextOrder) {
  risolutore.Aggiungi_Riga_Log(QStringLiteral("31-Personale Ata:0002 BIANCHI"));
  risolutore.Aggiungi_Riga_Log(QStringLiteral("AA-Alunni con due curricoli"));
  risolutore.Aggiungi_Riga_Log(QStringLiteral("00-Personale in servizio"));
  risolutore.Aggiungi_Riga_Log(QStringLiteral("31-Personale Ata:0001 ROSSI"));
  // The comparison runs over the whole text, so digits come before letters and, under the same
  // heading, 0001 ROSSI precedes 0002 BIANCHI.
  EXPECT_EQ(risolutore.Ord_Righe(),
            (QStringList{QStringLiteral("00-Personale in servizio"), QStringLiteral("31-Personale Ata:0001 ROSSI"),
                         QStringLiteral("31-Personale Ata:0002 BIANCHI"), QStringLiteral("AA-Alunni con due curricoli")}));
  // The reset that clears the group flags empties the log as well, so its rows must be taken
  // before a new run starts.
  risolutore.Azzera_Vettori_Documenti();
  EXPECT_TRUE(risolutore.Ord_Righe().isEmpty());
}

}  // namespace
