// The texts every import of the suite shares, and the rule for values written into a delimited export.

#include "exchange/importazione.h"

#include <gtest/gtest.h>

namespace {

using namespace exchange;

// Checks the shared messages as exact strings, and the cleaning of values as exact text and
// counts. Rejection reasons are compared alone first and then inside the row error that carries
// them, so a failure shows which of the two changed. The value tables go through Pulisci_Valore,
// which gives the cleaned text and adds to a counter, and Primi_Puliti, which gives the length of
// the leading part that needs no change.
struct CasoRifiuto {
  QString motivo;
  QString atteso;
};

TEST(Importazione, RifiutoDellaRigaConOgniMotivo) {
  // The full stop belongs to the tail, so no reason ends with one of its own. The break is LF
  // followed by CR, and the comparison fails if the two are swapped.
  const QString coda =
      QStringLiteral(".\n\rL'importazione non è stata eseguita: nessun dato è stato caricato.");
  const QString testa =
      QStringLiteral("Errore nel file <C:\\VOVED\\Documenti\\Inv_01.TXT> alla riga 3, campo 2: ");
  const CasoRifiuto casi[] = {
      {Motivo_Numero(QStringLiteral("12a")), QStringLiteral("numero non valido <12a>")},
      {Motivo_Numero(QString()), QStringLiteral("numero non valido <>")},
      {Motivo_Importo(QStringLiteral("1.234,5x")), QStringLiteral("importo non valido <1.234,5x>")},
      {Motivo_Data(QStringLiteral("31/02/2020")), QStringLiteral("data non valida <31/02/2020>")},
      {Motivo_Campi_Mancanti(12, 30), QStringLiteral("mancano dei campi (trovati 12 su 30)")},
      {Motivo_Campi_In_Eccesso(31, 30), QStringLiteral("campi in eccesso (trovati 31 su 30)")},
      {Motivo_Riga_Corta(), QStringLiteral("riga troppo corta")},
  };
  for (const CasoRifiuto& c : casi) {
    EXPECT_EQ(c.motivo, c.atteso);
    EXPECT_EQ(Errore_Riga(QStringLiteral("C:\\VOVED\\Documenti\\Inv_01.TXT"), 3, 2, c.motivo),
              testa + c.atteso + coda);
  }
  // A large row number must come out as plain digits, 1234567, with no grouping mark.
  EXPECT_EQ(Errore_Riga(QStringLiteral("a.txt"), 1234567, 24, Motivo_Riga_Corta()),
            QStringLiteral("Errore nel file <a.txt> alla riga 1234567, campo 24: riga troppo corta") + coda);
}

TEST(Importazione, TestoDellAnnullamento) {
  EXPECT_EQ(
      Testo_Import_Annullato(-2147467259, QStringLiteral("UNIQUE constraint failed: tb_mag_inv.fn_inv_num")),
      QStringLiteral("Il Data Base di Voved è stato modificato o ha rifiutato una scrittura durante "
                     "l'importazione (errore-2147467259-UNIQUE constraint failed: tb_mag_inv.fn_inv_num).\n\r"
                     "Nessun dato è stato caricato. Ripetere l'operazione."));
  // A positive number has a space before it, while the minus of a negative one takes that place:
  // "errore 3022-" against "errore-2147467259-". An empty description leaves nothing after the
  // closing hyphen.
  EXPECT_EQ(Testo_Import_Annullato(3022, QString()),
            QStringLiteral(
                "Il Data Base di Voved è stato modificato o ha rifiutato una scrittura durante "
                "l'importazione (errore 3022-).\n\rNessun dato è stato caricato. Ripetere l'operazione."));
}

struct CasoValore {
  QString valore;
  QChar separatore;
  QString atteso;
  int cambiati;
};

TEST(Importazione, ValoriDiUnEsportazione) {
  const CasoValore casi[] = {
      {QStringLiteral("Sedia"), QLatin1Char('|'), QStringLiteral("Sedia"), 0},
      {QString(), QLatin1Char('|'), QString(), 0},
      {QStringLiteral("Banco|doppio"), QLatin1Char('|'), QStringLiteral("Banco/doppio"), 1},
      {QStringLiteral("||"), QLatin1Char('|'), QStringLiteral("//"), 1},
      {QStringLiteral("riga1\r\nriga2\n"), QLatin1Char('|'), QStringLiteral("riga1  riga2 "), 1},
      {QStringLiteral("a|b\rc"), QLatin1Char('|'), QStringLiteral("a/b c"), 1},
      {QStringLiteral("d'Aula; 1/2"), QLatin1Char('|'), QStringLiteral("d'Aula; 1/2"), 0},
      {QStringLiteral("uno;due|tre"), QLatin1Char(';'), QStringLiteral("uno/due|tre"), 1},
      {QStringLiteral("\t"), QLatin1Char('\t'), QStringLiteral("/"), 1},
      {QStringLiteral("città"), QLatin1Char('|'), QStringLiteral("città"), 0},
      // The first of the three to change, whichever it is, starts the cleaning.
      {QStringLiteral("a\nb|c"), QLatin1Char('|'), QStringLiteral("a b/c"), 1},
      {QStringLiteral("a|b\nc\r"), QLatin1Char('|'), QStringLiteral("a/b c "), 1},
      {QStringLiteral("a\rb\nc;"), QLatin1Char(';'), QStringLiteral("a b c/"), 1},
  };
  for (const CasoValore& c : casi) {
    // Starting from 5 instead of 0 shows that the function adds to the caller's counter and does
    // not reset it. It adds one for each changed value, not for each character: "||" becomes "//"
    // and takes the counter from 5 to 6.
    int sostituiti = 5;
    EXPECT_EQ(Pulisci_Valore(c.valore, c.separatore, sostituiti), c.atteso) << c.valore.toStdString();
    EXPECT_EQ(sostituiti, 5 + c.cambiati) << c.valore.toStdString();
  }
}

// The result is the index of the first separator, CR or LF, whichever comes first, or the whole
// length when there is none. In "ab\ncd|e" the LF at index 2 comes before the separator at 5, so
// the answer is 2.
TEST(Importazione, PrimiCaratteriPulitiDiUnValore) {
  struct Caso {
    QString valore;
    QChar separatore;
    qsizetype primi;
  };
  const Caso casi[] = {
      {QStringLiteral("Sedia"), QLatin1Char('|'), 5},     {QString(), QLatin1Char('|'), 0},
      {QStringLiteral("|"), QLatin1Char('|'), 0},         {QStringLiteral("ab\ncd|e"), QLatin1Char('|'), 2},
      {QStringLiteral("ab|c\rd\n"), QLatin1Char('|'), 2}, {QStringLiteral("abc\r\n|"), QLatin1Char('|'), 3},
      {QStringLiteral("abcd\n\r"), QLatin1Char('|'), 4},  {QStringLiteral("a;b|c"), QLatin1Char('|'), 3},
  };
  for (const Caso& c : casi)
    EXPECT_EQ(Primi_Puliti(c.valore, c.separatore), c.primi) << c.valore.toStdString();
}

}  // namespace
