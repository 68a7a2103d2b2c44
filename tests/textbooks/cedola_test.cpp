// The layout of one pupil's voucher: the fit of the copies on the sheet, the lines and their
// widths, the signatures, the copy digit and the coupon captions.

#include "textbooks/cedola.h"
#include "platform/errors/errore.h"
#include "textbooks/libri_classe.h"

#include <gtest/gtest.h>

namespace {

using namespace textbooks;

// Builds a table of `libri` numbered books under real heading lines, so the tests can compare
// voucher rows with `Vuota` and with each book's `Riga`. Books are numbered from 1 but stored from
// 0: book 2 is `Libri[1]`.
Tabella_Libri tabella(int libri, const QString& religione = {}) {
  Tabella_Libri t;
  Prepara_Intestazione_Libri(t, QStringLiteral("|"));
  for (int k = 1; k <= libri; ++k) {
    Tabella_Libri::Libro l;
    // The row is padded well past its width, cut at 130 and closed with a bar, so it is 131
    // characters whatever `k` is, the same width as the heading lines.
    l.Riga = (QStringLiteral("|%1|LIBRO ").arg(k, 2) + QString(131, QLatin1Char(' '))).left(130) +
             QStringLiteral("|");
    // Only the first book can carry a religion code, so an exemption can blank that row and no
    // other.
    if (k == 1) l.Materia_Religione = religione;
    t.Libri << l;
  }
  return t;
}

// Settings shared by the tests; each test then changes just the fields it is about.
Impostazioni_Cedola impostazioni(int copie) {
  Impostazioni_Cedola i;
  i.Copie = copie;
  i.Comune = QStringLiteral("PERUGIA");
  // Each digit picks one of the four signatures, and the order of the digits is the order across
  // the page.
  i.Firme = QStringLiteral("1234");
  i.Data_Stampa = QStringLiteral("15/09/2024");
  i.Anno_1 = QStringLiteral("2024");
  i.Anno_2 = QStringLiteral("2025");
  i.Scuola = QStringLiteral("SCUOLA SECONDARIA I GRADO - SECONDARIA I GRADO \"A. FOGAZZARO\"");
  i.Classe_Des = QStringLiteral("1^ A");
  return i;
}

Alunno_Cedola alunno() {
  Alunno_Cedola a;
  a.Sesso = QStringLiteral("M");
  a.Cognome = QStringLiteral("ROSSI");
  a.Nome = QStringLiteral("LUCA");
  a.Data_Nascita = QStringLiteral("03/04/2012");
  a.Comune_Nascita = QStringLiteral("PERUGIA");
  a.Provincia_Nascita = QStringLiteral("PG");
  a.Comune_Residenza = QStringLiteral("CORCIANO");
  a.Indirizzo = QStringLiteral("VIA ROMA 1");
  return a;
}

// Copies share a sheet of 66 lines, in thirds, halves or whole, depending on how many are asked
// for and how many books each must list.
TEST(Cedola, LeCopieSiAdattanoAlFoglio) {
  struct Caso {
    int copie;
    int libri;
    bool fogli;
    int righe;       // lines per copy
    int correttivo;  // copies on the further sheet
  };
  // Without head spacing a copy needs 17 lines besides its books: 22 lines hold 5 books and 33
  // hold 16. Four copies of 5 books go three to the sheet with 1 left over; with 6 books only two
  // fit, so three copies also leave 1. At 17 books each copy takes all 66 lines. With
  // `Fogli_Distinti` a copy gets the full 66 even when three would fit, and `Correttivo` stays 0.
  const Caso casi[] = {{1, 5, false, 66, 0},  {2, 5, false, 33, 0},  {3, 5, false, 22, 0},
                       {4, 5, false, 22, 1},  {5, 5, false, 22, 2},  {3, 6, false, 33, 1},
                       {3, 17, false, 66, 2}, {2, 16, false, 33, 0}, {2, 17, false, 66, 1},
                       {3, 5, true, 66, 0},   {1, 20, false, 66, 0}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << c.copie << " copie, " << c.libri << " libri");
    Impostazioni_Cedola i = impostazioni(c.copie);
    i.Fogli_Distinti = c.fogli;
    const Cedola ced = Prepara_Cedola(i, alunno(), tabella(c.libri), QStringLiteral("13"));
    EXPECT_EQ(ced.Righe.size(), c.righe);
    EXPECT_EQ(ced.Correttivo, c.correttivo);
    // With 22 lines this is 21 which, counted from 1, is the line where the next test finds the
    // coupon caption (index 20).
    EXPECT_EQ(ced.Punt_r_ta, c.righe - 1);
  }
}

TEST(Cedola, LeRigheDellaCedola) {
  Cedola c = Prepara_Cedola(impostazioni(3), alunno(), tabella(5), QStringLiteral("13"));
  const QStringList& r = c.Righe;
  EXPECT_EQ(r[0], QStringLiteral("COMUNE DI: PERUGIA"));
  EXPECT_EQ(r[1], QStringLiteral("SCUOLA SECONDARIA I GRADO - SECONDARIA I GRADO \"A. FOGAZZARO\""));
  // The number is filled to four digits, and the closing blank holds the place of the copy digit
  // that `Stampa_Cedola` writes.
  EXPECT_EQ(r[2],
            QStringLiteral("ANNO SCOLASTICO 2024/2025                          CEDOLA LIBRARIA N. 0013/ "));
  EXPECT_EQ(c.Punt_Pr_Ced, 3);
  EXPECT_EQ(r[3], QString());
  EXPECT_EQ(r[4], QStringLiteral("     Si dichiara che l'alunno ROSSI LUCA nato a PERUGIA(PG)"));
  EXPECT_EQ(r[5], QStringLiteral("il 03/04/2012, iscritto alla classe 1^ A"));
  EXPECT_EQ(r[6], QStringLiteral("della SCUOLA SECONDARIA I GRADO - SECONDARIA I GRADO \"A. FOGAZZARO\""));
  EXPECT_EQ(r[7], QStringLiteral("deve ritirare i seguenti testi:"));
  EXPECT_EQ(c.Punt_Libri, 9);
  // The same rule line stands above and below the column titles, so the five books start at index
  // 11.
  EXPECT_EQ(r[8], r[10]);
  for (int k = 11; k < 16; ++k) EXPECT_EQ(r[k].size(), 131);
  EXPECT_EQ(r[16], QString());
  EXPECT_EQ(r[17], QStringLiteral("PERUGIA li, 15/09/2024"));
  // Four signature fields of 32 characters each, 128 in all.
  EXPECT_EQ(r[18].size(), Larghezza_Firme_Cedola);
  EXPECT_EQ(r[18], QStringLiteral("          L'INSEGNANTE                  IL DIRIGENTE SC.            IL "
                                  "GENITORE DELL'ALUNNO           "
                                  "FIRMA DEL LIBRAIO         "));
  EXPECT_EQ(r[19], QStringLiteral("  ____________________________  ").repeated(4));
  EXPECT_EQ(r[21], QString(130, QLatin1Char('_')));

  const QStringList prima = Stampa_Cedola(c, 1);
  EXPECT_TRUE(prima[2].endsWith(QStringLiteral("0013/1")));
  EXPECT_EQ(prima[20], QStringLiteral("Tagliando per il Comune (tramite il libraio)."));
  EXPECT_EQ(Stampa_Cedola(c, 2)[20],
            QStringLiteral("Tagliando da conservare presso la segreteria della Scuola."));
  const QStringList terza = Stampa_Cedola(c, 3);
  EXPECT_EQ(
      terza[20],
      QStringLiteral("Tagliando da restituire alla scuola,timbrato dal libraio,il primo giorno di scuola."));
  // Copies after the third keep the third caption; only the digit changes.
  const QStringList quarta = Stampa_Cedola(c, 4);
  EXPECT_EQ(quarta[20], terza[20]);
  EXPECT_TRUE(quarta[2].endsWith(QStringLiteral("0013/4")));
  // There is room for one digit only, so copy 12 shows just its 1.
  EXPECT_TRUE(Stampa_Cedola(c, 12)[2].endsWith(QStringLiteral("0013/1")));
}

// Two head lines push everything down by two. The residence takes the line after the birth date
// and the class joins the school's line, so the text grows no longer and the first book lands at
// 11 + 2 = 13.
TEST(Cedola, AlunnaSenzaComuneResidenzaEsonero) {
  Impostazioni_Cedola i = impostazioni(1);
  i.Dati_Residenza = true;
  i.Comune_Residenza = true;
  i.Fogli_Distinti = true;
  i.Interlinee_Testa = 2;
  Alunno_Cedola a = alunno();
  a.Sesso = QStringLiteral("F");
  a.Comune_Nascita.clear();
  a.Provincia_Nascita.clear();
  a.Esoneri[1] = QStringLiteral("MMREL");
  const Tabella_Libri t = tabella(3, QStringLiteral("MMREL"));
  const Cedola c = Prepara_Cedola(i, a, t, QStringLiteral("9999"));
  const QStringList& r = c.Righe;
  EXPECT_EQ(r[0], QString());
  EXPECT_EQ(r[1], QString());
  EXPECT_EQ(r[2], QStringLiteral("COMUNE DI RESIDENZA: CORCIANO"));
  EXPECT_TRUE(r[4].endsWith(QStringLiteral("CEDOLA LIBRARIA N. 9999/ ")));
  EXPECT_EQ(r[6], QStringLiteral("     Si dichiara che l'alunna ROSSI LUCA nata a ()"));
  EXPECT_EQ(r[7], QStringLiteral("il 03/04/2012, residente a CORCIANO in VIA ROMA 1,"));
  EXPECT_EQ(
      r[8],
      QStringLiteral(
          "iscritto alla classe 1^ A della SCUOLA SECONDARIA I GRADO - SECONDARIA I GRADO \"A. FOGAZZARO\""));
  // An exempted book leaves an empty row instead of being dropped, so the next book keeps its
  // place.
  EXPECT_EQ(r[13], t.Vuota);
  EXPECT_EQ(r[14], t.Libri[1].Riga);
  // Always the town obliged to supply, also with the residence town on the first line.
  EXPECT_EQ(r[61], QStringLiteral("PERUGIA li, 15/09/2024"));

  // The same table without the exemption prints the book again.
  a.Esoneri = {};
  EXPECT_EQ(Prepara_Cedola(i, a, t, QStringLiteral("1")).Righe[13], t.Libri[0].Riga);
}

TEST(Cedola, LeFirmeNellOrdineScelto) {
  Impostazioni_Cedola i = impostazioni(1);
  i.Firme = QStringLiteral("31");
  Cedola c = Prepara_Cedola(i, alunno(), tabella(1), QStringLiteral("1"));
  // Two signatures fill the two right-hand fields, 3 before 1, after 64 blanks. The signature
  // lines stay at the foot of the copy: index 62 of 66 here, 18 of 22 above.
  EXPECT_EQ(c.Righe[62], QString(64, QLatin1Char(' ')) + QStringLiteral("    IL GENITORE DELL'ALUNNO     ") +
                             QStringLiteral("          L'INSEGNANTE          "));
  EXPECT_EQ(c.Righe[63],
            QString(64, QLatin1Char(' ')) + QStringLiteral("  ____________________________  ").repeated(2));
  i.Firme.clear();
  c = Prepara_Cedola(i, alunno(), tabella(1), QStringLiteral("1"));
  // With no signatures chosen both lines remain, blank at full width, so the lines below do not
  // move.
  EXPECT_EQ(c.Righe[62], QString(128, QLatin1Char(' ')));
  EXPECT_EQ(c.Righe[63], QString(128, QLatin1Char(' ')));
}

TEST(Cedola, ZeroCopieOTroppeRigheNonSiImpaginano) {
  EXPECT_THROW(Prepara_Cedola(impostazioni(0), alunno(), tabella(5), QStringLiteral("1")), platform::Errore);
  Impostazioni_Cedola i = impostazioni(1);
  i.Fogli_Distinti = true;
  i.Interlinee_Testa = 30;
  // 11 fixed lines, 20 books and 30 head lines make 61; the 6 lines at the foot would bring the
  // copy to 67, one more than the sheet holds.
  EXPECT_EQ(Righe_Testo_Cedola(i, 20), 61);
  EXPECT_THROW(Prepara_Cedola(i, alunno(), tabella(20), QStringLiteral("1")), platform::Errore);
  // One head line less gives exactly 66, the largest layout accepted.
  i.Interlinee_Testa = 29;
  EXPECT_EQ(Prepara_Cedola(i, alunno(), tabella(20), QStringLiteral("1")).Righe.size(), 66);
}

TEST(Cedola, LIntestazioneDellaTabella) {
  Tabella_Libri t;
  Prepara_Intestazione_Libri(t, QStringLiteral("|"));
  EXPECT_EQ(t.Regola.size(), 131);
  EXPECT_EQ(t.Titoli.size(), 131);
  EXPECT_EQ(t.Vuota.size(), 131);
  EXPECT_TRUE(
      t.Regola.startsWith(QStringLiteral("|--|") + QString(50, QLatin1Char('-')) + QStringLiteral("|")));
  EXPECT_TRUE(t.Titoli.startsWith(QStringLiteral("|Nr|Titolo del libro ")));
  EXPECT_TRUE(t.Titoli.endsWith(QStringLiteral("|Prezzo    |")));
  // Seven bars enclose six columns; the blank row must keep them so that an exempted book leaves
  // the table's frame whole.
  EXPECT_EQ(QString(t.Vuota).remove(QLatin1Char(' ')), QStringLiteral("|||||||"));
}

}  // namespace
