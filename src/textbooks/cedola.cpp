/*
 * Lays out a pupil's schoolbook voucher as a list of text lines sized to share a printed sheet
 * between copies. Prepara_Cedola builds heading, book table and footer once and notes the 1-based
 * positions of the lines that differ between copies. Stampa_Cedola then patches those lines in the
 * same Cedola for each copy, so it needs a voucher already prepared.
 */
#include "textbooks/cedola.h"

#include "platform/errors/errore.h"
#include "textbooks/chiavi_libri.h"

namespace textbooks {

namespace {

// Right-aligns to exactly 128 characters. A signature caption is 32 wide, so four fill the line
// and a fifth would push the first off the left edge.
QString allineaFirme(const QString& testo) {
  return (QString(Larghezza_Firme_Cedola, QLatin1Char(' ')) + testo).right(Larghezza_Firme_Cedola);
}

bool esonerato(const Alunno_Cedola& alunno, const QString& materia) {
  for (const QString& e : alunno.Esoneri)
    if (!e.isEmpty() && e == materia) return true;
  return false;
}

}  // namespace

int Righe_Testo_Cedola(const Impostazioni_Cedola& imp, int libri) {
  return (imp.Fogli_Distinti ? imp.Interlinee_Testa : 0) + 11 + libri;
}

QString Didascalia_Tagliando(int copia) {
  if (copia == 1) return QStringLiteral("Tagliando per il Comune (tramite il libraio).");
  if (copia == 2) return QStringLiteral("Tagliando da conservare presso la segreteria della Scuola.");
  return QStringLiteral(
      "Tagliando da restituire alla scuola,timbrato dal libraio,il primo giorno di scuola.");
}

Cedola Prepara_Cedola(const Impostazioni_Cedola& imp, const Alunno_Cedola& alunno, const Tabella_Libri& libri,
                      const QString& numero) {
  // Checked before any layout, because the loop over the copies ends only if the text fits a whole
  // sheet. With separate sheets and 5 top lines, 60 - 11 - 5 leaves room for 44 books.
  if (imp.Copie < 1 || Righe_Testo_Cedola(imp, int(libri.Libri.size())) > Massimo_Righe_Testo_Cedola ||
      imp.Interlinee_Testa < 0)
    throw platform::Errore(platform::codici::IndiceFuoriIntervallo);
  Cedola c;
  QStringList& r = c.Righe;
  if (imp.Fogli_Distinti)
    for (int k = 0; k < imp.Interlinee_Testa; ++k) r << QString();
  const QString desinenza = alunno.Sesso == QLatin1String("F") ? QStringLiteral("a") : QStringLiteral("o");
  r << (imp.Comune_Residenza ? QStringLiteral("COMUNE DI RESIDENZA: ") + alunno.Comune_Residenza
                             : QStringLiteral("COMUNE DI: ") + imp.Comune);
  r << imp.Scuola;
  // The blank after the slash holds the place of the copy digit, which Stampa_Cedola overwrites.
  r << QStringLiteral("ANNO SCOLASTICO ") + imp.Anno_1 + QStringLiteral("/") + imp.Anno_2 +
           QString(26, QLatin1Char(' ')) + QStringLiteral("CEDOLA LIBRARIA N. ") + Numero_Cedola(numero) +
           QStringLiteral("/ ");
  c.Punt_Pr_Ced = int(r.size());
  r << QString();
  r << QStringLiteral("     Si dichiara che l'alunn") + desinenza + QStringLiteral(" ") + alunno.Cognome +
           QStringLiteral(" ") + alunno.Nome + QStringLiteral(" nat") + desinenza + QStringLiteral(" a ") +
           alunno.Comune_Nascita + QStringLiteral("(") + alunno.Provincia_Nascita + QStringLiteral(")");
  // Both branches add two lines, which keeps the 11 fixed lines that Righe_Testo_Cedola counts.
  if (imp.Dati_Residenza) {
    r << QStringLiteral("il ") + alunno.Data_Nascita + QStringLiteral(", residente a ") +
             alunno.Comune_Residenza + QStringLiteral(" in ") + alunno.Indirizzo + QStringLiteral(",");
    r << QStringLiteral("iscritto alla classe ") + imp.Classe_Des + QStringLiteral(" della ") + imp.Scuola;
  } else {
    r << QStringLiteral("il ") + alunno.Data_Nascita + QStringLiteral(", iscritto alla classe ") +
             imp.Classe_Des;
    r << QStringLiteral("della ") + imp.Scuola;
  }
  r << QStringLiteral("deve ritirare i seguenti testi:");
  r << libri.Regola;
  c.Punt_Libri = int(r.size());
  r << libri.Titoli << libri.Regola;
  // An exempted book still takes a row, so the line count does not depend on the pupil.
  for (const Tabella_Libri::Libro& libro : libri.Libri)
    r << (!libro.Materia_Religione.isEmpty() && esonerato(alunno, libro.Materia_Religione)
              ? libri.Vuota
              : libro.Riga.left(131));

  // The copies of a sheet: three of 22 lines, two of 33, or one of 66; those that do not fit go on
  // a further sheet.
  const int testo = int(r.size());
  int copie = imp.Copie;
  int perCopia = 0;
  // On shared sheets 12 books make 23 lines: three copies leave 22 - 6 = 16 each, too few, but two
  // leave 33 - 6 = 27, so one copy moves on and Correttivo is 1. Above three copies perCopia is
  // still 0, which fails the test until copie comes down to 3.
  for (;;) {
    if (imp.Fogli_Distinti || copie == 1)
      perCopia = Righe_Foglio_Cedola;
    else if (copie == 2)
      perCopia = 33;
    else if (copie == 3)
      perCopia = 22;
    if (testo <= perCopia - Righe_Piede_Cedola) break;
    ++c.Correttivo;
    --copie;
  }
  while (r.size() < perCopia - Righe_Piede_Cedola) r << QString();

  r << QString();
  r << imp.Comune + QStringLiteral(" li, ") + imp.Data_Stampa;
  QString didascalie;
  QString linee;
  for (const QChar ch : imp.Firme) {
    const char* testoFirma = nullptr;
    switch (ch.unicode()) {
      case '1': testoFirma = "          L'INSEGNANTE          "; break;
      case '2': testoFirma = "        IL DIRIGENTE SC.        "; break;
      case '3': testoFirma = "    IL GENITORE DELL'ALUNNO     "; break;
      case '4': testoFirma = "      FIRMA DEL LIBRAIO         "; break;
      default: break;
    }
    if (testoFirma == nullptr) continue;
    didascalie += QString::fromLatin1(testoFirma);
    linee += QStringLiteral("  ____________________________  ");
  }
  r << allineaFirme(didascalie) << allineaFirme(linee);
  r << QString();
  // Marks the blank line just added, where Stampa_Cedola puts the caption.
  c.Punt_r_ta = int(r.size());
  r << QString(Larghezza_Taglio_Cedola, QLatin1Char('_'));
  return c;
}

QStringList Stampa_Cedola(Cedola& cedola, int copia) {
  QString& numero = cedola.Righe[cedola.Punt_Pr_Ced - 1];
  // Replaces the last character instead of appending, so the line can be patched again for the
  // next copy. Only the first digit is kept: copy 12 prints 1.
  numero = numero.left(numero.size() - 1) + QString::number(copia).left(1);
  // From the fourth copy on, the caption already in the voucher stays.
  if (copia <= 3) cedola.Righe[cedola.Punt_r_ta - 1] = Didascalia_Tagliando(copia);
  return cedola.Righe;
}

}  // namespace textbooks
