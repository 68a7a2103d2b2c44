/*
 * Checks the five functions that append a student's data to a print line, one function per data
 * area, and then a whole run that joins three of those areas. The window carries the input:
 * `Campi_In_Stampa` holds each area's field codes, two digits apiece, and the `Lunghezze` arrays
 * hold the column widths. A test opens the window, moves `Alu` to a known student, sets codes and
 * widths, and only then calls the function. Results come back in the string passed by reference
 * and, for sex, disability and school flags, in `Contatori_Totali`, which belongs to the window
 * and adds up across calls.
 */
#include "prova_stampa.h"

#include <QRegularExpression>

#include <array>

namespace prova_stampa {

namespace {

using Contatori = std::array<int, 11>;

// Builds the expected counters from the indices that must have gone up: `{0, 8}` gives 1 in places
// 0 and 8 and 0 elsewhere, and an index given twice would give 2. Indices must lie between 0 and
// 10, since the array access does not check them.
Contatori contatori(std::initializer_list<int> indici) {
  Contatori c{};
  for (int i : indici) ++c[std::size_t(i)];
  return c;
}

}  // namespace

using prints::students::RigaDiStampa_da_Anagrafe;
using prints::students::RigaDiStampa_da_Curricol;
using prints::students::RigaDiStampa_da_Familiar;
using prints::students::RigaDiStampa_da_Iscrizio;
using prints::students::RigaDiStampa_Da_Varie_Al;

// Adds nothing of its own: the inherited `SetUp` empties and refills the student tables before
// each test, so a test may change its rows freely.
class RigheAlunni : public ProvaStampa {};

TEST_F(RigheAlunni, CognomeENomeNelleLoroLarghezzeSeguitiDalSeparatore) {
  QVALSTAL& f = finestra();
  posiziona(f, QStringLiteral("00000001"));
  // Codes 03 and 04, surname and first name. The widths below are indexed by the same numbers, so
  // code 03 reads place 3.
  f.Arrays.Campi_In_Stampa[0] = QStringLiteral("0304");
  f.Lunghezze.Lunghezze_Area_1[3] = 30;
  f.Lunghezze.Lunghezze_Area_1[4] = 20;
  // The record loop starts the line with the separator on the printer and with nothing elsewhere.
  for (const QString& inizio : {QStringLiteral("|"), QString()}) {
    QString riga = inizio;
    RigaDiStampa_da_Anagrafe(f, riga);
    EXPECT_EQ(riga, inizio + cella(QStringLiteral("ROSSI"), 30) + cella(QStringLiteral("MARIO"), 20));
  }
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(RigheAlunni, IlSeparatoreEQuelloDellaFinestra) {
  QVALSTAL& f = finestra();
  posiziona(f, QStringLiteral("00000001"));
  f.Br = QStringLiteral(";");
  // Code 04 comes before 02 on purpose: the cells follow the order of the list, not that of the
  // code numbers. "MARIO" in 8 places gets three blanks and "M001" in 5 gets one.
  f.Arrays.Campi_In_Stampa[0] = QStringLiteral("0402");
  f.Lunghezze.Lunghezze_Area_1[4] = 8;
  f.Lunghezze.Lunghezze_Area_1[2] = 5;
  QString riga;
  RigaDiStampa_da_Anagrafe(f, riga);
  EXPECT_EQ(riga, QStringLiteral("MARIO   ;M001 ;"));
}

TEST_F(RigheAlunni, IlProgressivoEAllineatoADestra) {
  QVALSTAL& f = finestra();
  posiziona(f, QStringLiteral("00000002"));
  // Code 00 prints this running number and not a column of the student, so the expected cell is
  // three blanks, "5" and the separator.
  f.PrRiga = 5;
  f.Arrays.Campi_In_Stampa[0] = QStringLiteral("00");
  f.Lunghezze.Lunghezze_Area_1[0] = 4;
  QString riga;
  RigaDiStampa_da_Anagrafe(f, riga);
  EXPECT_EQ(riga, cellaDestra(QStringLiteral("5"), 4));
}

// Sex in counter 0 or 1 always; the disability in 8 to 10 only with "Stampa totali".
TEST_F(RigheAlunni, ContaSessoEDisabilita) {
  struct Caso {
    const char* alunno;
    bool totali;
    Contatori attesi;
  };
  const Caso casi[] = {
      {"00000001", true, contatori({0, 8})},   // "M", "CH"
      {"00000001", false, contatori({0})},     // the disability needs the totals
      {"00000002", true, contatori({1, 9})},   // "F", "DH"
      {"00000003", true, contatori({1})},      // empty sex counts as female; "XX" counts nothing
      {"00000004", true, contatori({0, 10})},  // "m" is male; "EH"
  };
  for (const Caso& caso : casi) {
    QVALSTAL& f = finestra();
    posiziona(f, QString::fromLatin1(caso.alunno));
    f.St_Totali.setValue(caso.totali ? 1 : 0);
    // Starting from zero makes the comparison show what this one call counted.
    f.Arrays.Contatori_Totali.fill(0);
    // Only the surname is printed, so the counts cannot depend on sex or disability being among
    // the chosen fields.
    f.Arrays.Campi_In_Stampa[0] = QStringLiteral("03");
    QString riga;
    RigaDiStampa_da_Anagrafe(f, riga);
    EXPECT_EQ(f.Arrays.Contatori_Totali, caso.attesi) << caso.alunno << " totali " << caso.totali;
    host().closeForm(f);
  }
}

TEST_F(RigheAlunni, CodiceSidiAssenteDaCelleVuoteNellaLarghezzaDellaMatricola) {
  QVALSTAL& f = finestra();
  f.St_Totali.setValue(1);
  f.Arrays.Campi_In_Stampa[0] = QStringLiteral("3003");
  // Code 30 takes its width from place 2, the one for the registration number of code 02. The 3
  // put in place 30 would cut "1234567" if it were used.
  f.Lunghezze.Lunghezze_Area_1[2] = 10;
  f.Lunghezze.Lunghezze_Area_1[3] = 12;
  f.Lunghezze.Lunghezze_Area_1[30] = 3;  // not the width of code 30
  posiziona(f, QStringLiteral("00000002"));
  QString riga;
  RigaDiStampa_da_Anagrafe(f, riga);
  EXPECT_EQ(riga, cella(QString(), 10) + cella(QStringLiteral("BIANCHI"), 12));
  posiziona(f, QStringLiteral("00000001"));
  // The builder appends, so the line of the previous student has to be cleared first.
  riga.clear();
  RigaDiStampa_da_Anagrafe(f, riga);
  EXPECT_EQ(riga, cella(QStringLiteral("1234567"), 10) + cella(QStringLiteral("ROSSI"), 12));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(RigheAlunni, FamiliariPadreEMadreNeiDueGruppiDiColonne) {
  QVALSTAL& f = finestra();
  // Codes 01 and 02 are the father's surname and first name, and 25 is the mother's surname,
  // placed between them so that the builder has to go from father to mother and back.
  f.Arrays.Campi_In_Stampa[1] = QStringLiteral("012502");
  f.Lunghezze.Lunghezze_Area_2[1] = 12;
  f.Lunghezze.Lunghezze_Area_2[2] = 10;
  f.Lunghezze.Lunghezze_Area_2[25] = 3;  // code 25 takes the width of code 01
  struct Caso {
    const char* alunno;
    QString attesa;
  };
  const Caso casi[] = {
      {"00000001", cella("ROSSI", 12) + cella("ESPOSITO", 12) + cella("GIUSEPPE", 10)},
      {"00000002", cella("BIANCHI", 12) + cella("", 12) + cella("CARLO", 10)},  // no mother: blanks
      {"00000003", cella("", 12) + cella("", 12) + cella("", 10)},              // no family
  };
  for (const Caso& caso : casi) {
    posiziona(f, QString::fromLatin1(caso.alunno));
    f.Familiari_Alunno.fill(QString());
    prints::students::Contesto_Alunno c = f.contesto();
    // The family ids are read for the current student before the line is built; the builder itself
    // is handed only the window, the line and the slot.
    prints::students::Leggi_Id_Familiari(c, QString::fromLatin1(caso.alunno), f.Familiari_Alunno);
    QString riga;
    // No slot is numbered -1, so the 0 found after the call must have been written by the builder.
    int membro = -1;
    RigaDiStampa_da_Familiar(f, riga, membro);
    EXPECT_EQ(riga, caso.attesa) << caso.alunno;
    EXPECT_EQ(membro, 0);  // the slot of the last code read
    EXPECT_FALSE(f.Tut.isOpen());
  }
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(RigheAlunni, ConTuttiIFamiliariSoloIlPrimoGruppoPerIlMembroDato) {
  QVALSTAL& f = finestra();
  posiziona(f, QStringLiteral("00000001"));
  f.Stampa_Tutti_Familiari = 1;
  // Code 26 belongs to the mother's group, which is left out when each member has a line of their
  // own; only the cell of code 02 is expected.
  f.Arrays.Campi_In_Stampa[1] = QStringLiteral("0226");
  f.Lunghezze.Lunghezze_Area_2[2] = 10;
  prints::students::Contesto_Alunno c = f.contesto();
  prints::students::Leggi_Id_Familiari(c, QStringLiteral("00000001"), f.Familiari_Alunno);
  // The slot is the degree of kinship stored with the family member: 0 father, 1 mother, 3
  // grandfather. This student has nobody in slot 2.
  const std::pair<int, const char*> membri[] = {{0, "GIUSEPPE"}, {1, "MARIA"}, {3, "PIETRO"}};
  for (auto [membro, nome] : membri) {
    QString riga;
    // The builder takes the slot by reference, so it gets a copy that can be compared with the
    // original afterwards.
    int slot = membro;
    RigaDiStampa_da_Familiar(f, riga, slot);
    EXPECT_EQ(riga, cella(QString::fromLatin1(nome), 10));
    EXPECT_EQ(slot, membro);
  }
}

TEST_F(RigheAlunni, CurricoloStampaICampiEContaIFlag) {
  struct Caso {
    const char* alunno;
    QString attesa;
    Contatori attesi;
  };
  // Counters 2, 4 and 6 cover first enrolment, insurance and canteen; 3 is for repeating and 5 for
  // the sports group. A flag counts only when it is "1", which is why "S" adds nothing.
  const Caso casi[] = {
      // First enrolment, insured ("1"), canteen; sports group "0" and private "0" count nothing.
      {"00000001", cella("A", 4) + cella("1", 2), contatori({2, 4, 6})},
      // Repeating, sports group; an insured flag without value and a canteen flag "S" count nothing.
      {"00000003", cella("C", 4) + cella("2", 2), contatori({3, 5})},
  };
  for (const Caso& caso : casi) {
    QVALSTAL& f = finestra();
    posiziona(f, QString::fromLatin1(caso.alunno));
    f.Arrays.Campi_In_Stampa[2] = QStringLiteral("2021");
    f.Lunghezze.Lunghezze_Area_3[20] = 4;
    f.Lunghezze.Lunghezze_Area_3[21] = 2;
    f.Arrays.Contatori_Totali.fill(0);
    QString riga = QStringLiteral("|");
    RigaDiStampa_da_Curricol(f, riga);
    EXPECT_EQ(riga, QStringLiteral("|") + caso.attesa) << caso.alunno;
    EXPECT_EQ(f.Arrays.Contatori_Totali, caso.attesi) << caso.alunno;
    EXPECT_FALSE(f.Sit.isOpen());
    host().closeForm(f);
  }
  EXPECT_TRUE(host().messages().empty());
}

// No school situation of the year and state: one cell of 100 characters for the whole area, and no
// flag counted.
TEST_F(RigheAlunni, CurricoloNonInserito) {
  struct Caso {
    const char* alunno;
    const char* stato;
  };
  // Three ways to find nothing: a student with no situation at all, a transferred one sought among
  // those attending, and an attending one sought among the transferred.
  for (const Caso& caso : {Caso{"00000002", "1"}, Caso{"00000004", "1"}, Caso{"00000001", "0"}}) {
    QVALSTAL& f = finestra();
    posiziona(f, QString::fromLatin1(caso.alunno));
    f.Stato_Selezionato = QString::fromLatin1(caso.stato);
    // No widths are set for these codes, because the notice has a fixed width of its own and
    // replaces both cells.
    f.Arrays.Campi_In_Stampa[2] = QStringLiteral("2021");
    f.Arrays.Contatori_Totali.fill(0);
    QString riga = QStringLiteral("X|");
    RigaDiStampa_da_Curricol(f, riga);
    EXPECT_EQ(riga, QStringLiteral("X|") + cella(QStringLiteral("Curricolo non inserito"), 100))
        << caso.alunno;
    EXPECT_EQ(f.Arrays.Contatori_Totali, Contatori{}) << caso.alunno;
    EXPECT_FALSE(f.Sit.isOpen());
    host().closeForm(f);
  }
  // The transferred student is found among the transferred.
  QVALSTAL& f = finestra();
  posiziona(f, QStringLiteral("00000004"));
  f.Stato_Selezionato = QStringLiteral("0");
  f.Arrays.Campi_In_Stampa[2] = QStringLiteral("20");
  f.Lunghezze.Lunghezze_Area_3[20] = 4;
  QString riga;
  RigaDiStampa_da_Curricol(f, riga);
  EXPECT_EQ(riga, cella(QStringLiteral("A"), 4));
  // First enrolment plus the four flags at "1" make five counters, 7 being the private one. The
  // counters are not zeroed here, so this also relies on a newly opened window starting from zero.
  EXPECT_EQ(f.Arrays.Contatori_Totali, contatori({2, 4, 5, 6, 7}));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(RigheAlunni, IscrizioneDellAnnoOInesistente) {
  QVALSTAL& f = finestra();
  // Code 08 is the section, aligned left, and 07 the year, aligned right: "B  | 2|".
  f.Arrays.Campi_In_Stampa[3] = QStringLiteral("0807");
  f.Lunghezze.Lunghezze_Area_4[8] = 3;
  f.Lunghezze.Lunghezze_Area_4[7] = 2;
  posiziona(f, QStringLiteral("00000001"));
  QString riga;
  RigaDiStampa_da_Iscrizio(f, riga);
  EXPECT_EQ(riga, cella(QStringLiteral("B"), 3) + cellaDestra(QStringLiteral("2"), 2));

  posiziona(f, QStringLiteral("00000002"));
  riga = QStringLiteral("|");
  RigaDiStampa_da_Iscrizio(f, riga);
  EXPECT_EQ(riga, QStringLiteral("|") + cella(QStringLiteral("Iscrizione inesistente"), 100));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(RigheAlunni, VarieRileggonoIFamiliariEChiudonoLaSituazione) {
  QVALSTAL& f = finestra();
  posiziona(f, QStringLiteral("00000001"));
  f.Arrays.Campi_In_Stampa[4] = QStringLiteral("02");
  f.Lunghezze.Lunghezze_Area_5[2] = 12;
  // A value that is no id, put in every slot, shows that the builder reads the family again: slots
  // with a member are overwritten and slot 2, which has none, is emptied.
  f.Familiari_Alunno.fill(QStringLiteral("altro"));
  QString riga;
  RigaDiStampa_Da_Varie_Al(f, riga);
  EXPECT_EQ(riga, cella(QStringLiteral("DR. NERI"), 12));
  // Each entry is the eight-character id followed by the degree of kinship: "T0000001" and 0 give
  // "T00000010".
  EXPECT_EQ(f.Familiari_Alunno[0], QStringLiteral("T00000010"));
  EXPECT_EQ(f.Familiari_Alunno[1], QStringLiteral("T00000021"));
  EXPECT_EQ(f.Familiari_Alunno[3], QStringLiteral("T00000033"));
  EXPECT_TRUE(f.Familiari_Alunno[2].isEmpty());
  EXPECT_FALSE(f.Sit.isOpen());

  posiziona(f, QStringLiteral("00000002"));
  riga.clear();
  RigaDiStampa_Da_Varie_Al(f, riga);
  EXPECT_EQ(riga, cella(QString(), 12));
  EXPECT_TRUE(host().messages().empty());
}

// A school situation that cannot be read: its message names the builder, and the area adds nothing.
TEST_F(RigheAlunni, ErroreDelCurricoloFermaLArea) {
  QVALSTAL& f = finestra();
  posiziona(f, QStringLiteral("00000001"));
  esegui(QStringLiteral("DROP TABLE tb_alu_sit"));
  f.Arrays.Campi_In_Stampa[2] = QStringLiteral("2021");
  f.Arrays.Contatori_Totali.fill(0);
  // The answer has to be set before the call, because the message appears while the builder is
  // running.
  host().answerMessage(mb::Ok, QStringLiteral("RigaDiStampa_da_Curricol"));
  QString riga = QStringLiteral("|");
  RigaDiStampa_da_Curricol(f, riga);
  EXPECT_EQ(riga, QStringLiteral("|"));
  EXPECT_EQ(f.Arrays.Contatori_Totali, Contatori{});
  ASSERT_EQ(host().messages().size(), 1u);
  // Only the beginning is compared; whatever follows the fixed text is left open.
  EXPECT_TRUE(host().messages().at(0).text.startsWith(QStringLiteral(
      "Si è verificato un errore sul campo  0 della Sub RigaDiStampa_da_Curricol.L'elaboraz.ne "
      "riprende dal campo successivo:\n\r")));
  EXPECT_EQ(host().messages().at(0).style, mb::Critical);
}

// Every family member on a line of his own, through the window's run: the personal data and their
// counters once per student, the curriculum and its counters once per line; a student without a
// family member in the first slots gets no line.
TEST_F(RigheAlunni, TuttiIFamiliariNellaStampa) {
  prints::students::Estensioni_QVALSTAL e = prints::students::Estensioni_Predefinite();
  // Replaces the selection filter with one that sets `Salta` to 0 for any student, so the
  // personal-data selections play no part in which lines appear.
  e.FiltraSelezioni = [](QVALSTAL&, int& Salta, QString&, int&) { Salta = 0; };
  QVALSTAL& f = apri(QStringLiteral("E"), std::move(e));
  f.Anno_Sc1.setText(QStringLiteral("2024"));
  f.Arrays.Campi_In_Stampa[0] = QStringLiteral("03");
  f.Arrays.Campi_In_Stampa[1] = QStringLiteral("0125");
  f.Arrays.Campi_In_Stampa[2] = QStringLiteral("20");
  f.Stampa_Tutti_Familiari = 1;
  // Without the totals the disability counters, 8 to 10, would stay at zero.
  ASSERT_TRUE(f.St_Totali.tick());
  f.Lunghezze.Lunghezze_Area_1[3] = 10;
  f.Lunghezze.Lunghezze_Area_2[1] = 10;
  f.Lunghezze.Lunghezze_Area_3[20] = 3;
  QStringList righe = stampaVideo(f);
  EXPECT_EQ(host().messageTexts(), QStringList());
  const qsizetype primo = righe.indexOf(QRegularExpression(QStringLiteral("^BIANCHI.*")));
  ASSERT_GE(primo, 0) << righe.join(QLatin1Char('\n')).toStdString();
  const QString vuoto(10, ' ');
  // Pads a line to 131 characters and closes it with the separator, 132 in all. BIANCHI's cells
  // take 11 + 11 + 101 = 123, so 8 blanks follow.
  const auto riga = [](const QString& testo) {
    return (testo + QString(132, ' ')).left(131) + QStringLiteral("|");
  };
  // ROSSI's relatives come out in slot order, 0, 1 and 3, although they were inserted in the
  // opposite order, and the empty slot 2 leaves no gap. The second and third lines keep a blank
  // surname cell so that the columns stay aligned.
  EXPECT_EQ(
      righe.mid(primo, 4),
      QStringList({riga(cella("BIANCHI", 10) + cella("BIANCHI", 10) + cella("Curricolo non inserito", 100)),
                   riga(cella("ROSSI", 10) + cella("ROSSI", 10) + cella("A", 3)),
                   riga(vuoto + QStringLiteral("|") + cella("ESPOSITO", 10) + cella("A", 3)),
                   riga(vuoto + QStringLiteral("|") + cella("ROSSI", 10) + cella("A", 3))}));
  // Males: ROSSI and NERI ("m"); females: BIANCHI and VERDI (no sex); three lines of ROSSI's
  // curriculum: first enrolment, insured, canteen; the disabilities of all four.
  EXPECT_EQ(f.Arrays.Contatori_Totali, (Contatori{2, 2, 3, 0, 3, 0, 3, 0, 1, 1, 1}));
}

}  // namespace prova_stampa
