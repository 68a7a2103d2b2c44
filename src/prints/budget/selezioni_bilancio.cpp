/*
 * Keeps the named print selections and column widths of the budget print form in the shared ini
 * file, and moves them between that file and the form's controls. The mode in Test_E_U picks the
 * ini section and keys, so reading and writing must run under the same mode. A selection travels
 * as one bar-separated string: leggi_Parametri_Area fills the list, Passa_A_Form_La_Selezione
 * splits an entry into Campi_Selezionati and then Campi_In_Stampa, and Definizione_Corrente
 * rebuilds the string from Campi_In_Stampa. The document modes share the list but store a template
 * name instead of column codes.
 */
#include "prints/budget/selezioni_bilancio.h"

#include "output/definizioni.h"
#include "output/lunghezze.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "prints/budget/qvbistma.h"
#include "prints/budget_documents/impostazioni_documenti.h"
#include "shell/codici_campo.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

namespace prints::budget {

namespace {

// Areas of a saved control-print selection: the main area, the orders, the three variation areas.
constexpr int kAree = 5;

// Reads Campi_Selezionati, so those must be filled first. Everything goes back to "No" and hidden
// before the tests, otherwise marks of the previously loaded selection would remain.
void segnaIndicatori(QVBISTMA& f) {
  f.Vis_Sel(0).setText(QStringLiteral("No"));
  f.Vis_Sel(1).setText(QStringLiteral("No"));
  f.Vis_Sel(2).setText(QStringLiteral("2"));
  f.Vis_Sel(2).setVisible(false);
  f.Vis_Sel(3).setText(QStringLiteral("3"));
  f.Vis_Sel(3).setVisible(false);
  f.Livello.setVisible(false);
  const auto& campi = f.Arrays.Campi_Selezionati;
  if (!campi[1].isEmpty()) f.Vis_Sel(0).setText(QStringLiteral("Si"));
  // Either of areas 2 and 3 is enough here, while area 4 has its own test below and leaves
  // Vis_Sel(1) alone. The built-in revenue variations fill 2 and 3 only, so Vis_Sel(3) stays
  // hidden; the spending ones fill all three.
  if (!campi[2].isEmpty() || !campi[3].isEmpty()) {
    f.Vis_Sel(1).setText(QStringLiteral("Si"));
    f.Vis_Sel(2).setVisible(true);
    f.Livello.setVisible(true);
  }
  if (!campi[4].isEmpty()) {
    f.Vis_Sel(3).setVisible(true);
    f.Livello.setVisible(true);
  }
}

}  // namespace

QString Sezione_Selezioni_Bilancio(const QString& modo) {
  // Document modes are tested first because the choice below treats whatever is not Modo_Uscite as
  // revenue.
  if (modo == Modo_Documenti_Bilancio || modo == Modo_Mandati)
    return budget_documents::Sezione_Selezioni(modo);
  return output::Sezione_Selezioni(modo == Modo_Uscite ? QStringLiteral("BILANCIO SPESE")
                                                       : QStringLiteral("BILANCIO ENTRATE"));
}

QString Sezione_Lunghezze_Bilancio() {
  return output::Sezione_Lunghezze(QStringLiteral("BILANCIO"));
}

// The order counts: Salva_Len_Campi writes the main area under entry 0. Both lists live in one
// section and both end with "Variazioni", so spending and revenue share the variation widths.
QStringList Chiavi_Lunghezze_Bilancio(const QString& modo) {
  if (modo == Modo_Uscite)
    return {QStringLiteral("Impegni___"), QStringLiteral("Mandati___"), QStringLiteral("Variazioni")};
  return {QStringLiteral("Accertamen"), QStringLiteral("Reversali_"), QStringLiteral("Variazioni")};
}

// The position in the list is the slot written in the ini file. leggi_Parametri_Area completes a
// list of three from index 3, so an entry moved or inserted before the last would change what gets
// added.
QStringList Selezioni_Predefinite(const QString& modo) {
  if (modo == Modo_Uscite)
    return {
        QStringLiteral("|ELENCO IMPEGNI|000112130203080715101109|||||0|0|"),
        QStringLiteral("|ELENCO IMPEGNI CON ESTREMI ORGANI DELIBERANTI|000112130203080715040506|||||0|0|"),
        QStringLiteral("|ELENCO IMPEGNI & MANDATI|00011213020715|00010715||||0|0|"),
        QStringLiteral(
            "|ELENCO VARIAZIONI DI BILANCIO SU PROGETTI/ATTIVITA'|||00010203040506|030001|030001|0|0|")};
  return {
      QStringLiteral("|ELENCO ACCERTAMENTI|0001130203070810110918|||||0|0|"),
      QStringLiteral("|ELENCO ACCERTAMENTI CON ESTREMI ORGANI DELIBERANTI|000113020307040506101109|||||0|0|"),
      QStringLiteral("|ELENCO ACCERTAMENTI & REVERSALI|0001130802071011|00010710||||0|0|"),
      QStringLiteral("|ELENCO VARIAZIONI DI BILANCIO SU PROGRAMMA ANNUALE|||00010203040506|0001||0|0|")};
}

void leggi_Parametri_Area(QVBISTMA& f) {
  platform::Ambiente& ambiente = f.ambiente();
  const QString file = shell::File_Ini_Condiviso(ambiente);
  const QString sezione = Sezione_Selezioni_Bilancio(f.Test_E_U);
  try {
    if (f.Modo_Documenti()) {
      // The document modes keep a template per selection and no widths.
      budget_documents::Leggi_Selezioni_Documenti(ambiente, file, f.Test_E_U, f.Arrays.Stampe_Salvate);
      return;
    }
    const int letti = output::Leggi_Stampe_Salvate(file, sezione, f.Arrays.Stampe_Salvate);
    // An empty section gets the built-ins; one holding exactly three (the built-ins of an older
    // version) gets the fourth, beside the three the person may have changed. Tried once: when the
    // write fails the list stays as read.
    if (letti == 0 || letti == 3) {
      const QStringList predefinite = Selezioni_Predefinite(f.Test_E_U);
      bool scritto = true;
      for (int posto = letti; posto < predefinite.size() && scritto; ++posto)
        scritto = output::Scrive_Stampa_Salvata(ambiente, file, sezione, posto, predefinite.at(posto));
      // Read again so the form's list shows what the file now holds, even when a write stopped the
      // loop partway.
      output::Leggi_Stampe_Salvate(file, sezione, f.Arrays.Stampe_Salvate);
    }
    output::Leggi_Lunghezze_Campi(file, Sezione_Lunghezze_Bilancio(), Chiavi_Lunghezze_Bilancio(f.Test_E_U),
                                  f.Arrays.Lunghezze_Campi_Aree);
  } catch (const platform::Errore& e) {
    f.host().messageBox(QStringLiteral("Si è verificato l'errore") + shell::Str(e.numero()) +
                            QStringLiteral(" in leggi_Parametri_Area"),
                        platform::mb::OkOnly);
    throw shell::Fine_Programma();
  }
}

// An empty area still writes its bar, because the loader finds areas by counting bars. Title X
// with only 0001 in the main area, separator 0 and competence gives |X|0001|||||0|0|.
QString Definizione_Corrente(QVBISTMA& f) {
  QString testo = QStringLiteral("|") + f.Intesta_Stampa.text() + QStringLiteral("|");
  for (int area = 0; area < kAree; ++area) {
    const QString& codici = f.Arrays.Campi_In_Stampa[std::size_t(area)];
    if (!codici.trimmed().isEmpty()) testo += codici;
    testo += QStringLiteral("|");
  }
  // Flag 2: "0" competence, "1" residues, "2" both.
  QString competenza = QStringLiteral("0");
  if (f.C_R(1).value()) competenza = QStringLiteral("1");
  if (f.C_R(2).value()) competenza = QStringLiteral("2");
  testo += QString::number(f.Riga_Sep.value()) + QStringLiteral("|") + competenza + QStringLiteral("|");
  return testo;
}

// Annullato comes back as 1 when the selection was not accepted, and the caller must then leave
// the list alone. Archivio and Paragrafo are left on the form holding the file and section used.
void Salva_New_Stampa(QVBISTMA& f, int& Annullato) {
  Annullato = 0;
  f.Archivio = shell::File_Ini_Condiviso(f.ambiente());
  f.Paragrafo = Sezione_Selezioni_Bilancio(f.Test_E_U);
  // A document selection counts as filled whatever its areas hold; otherwise one non-blank area is
  // enough.
  bool piena = f.Modo_Documenti();
  for (int area = 0; area < kAree; ++area)
    if (!f.Arrays.Campi_In_Stampa[std::size_t(area)].trimmed().isEmpty()) piena = true;
  const QString testo = f.Modo_Documenti() ? budget_documents::Valore_Selezione(f.Intesta_Stampa.text(),
                                                                                f.Arrays.Campi_In_Stampa[0])
                                           : Definizione_Corrente(f);
  output::Verifica_Stampa_esistente(f.ambiente(), Annullato, piena ? 1 : 0, testo, f.Archivio, f.Paragrafo);
  if (Annullato == 1) f.Intesta_Stampa.setFocus();
}

void Salva_Stampa(QVBISTMA& f) {
  if (f.Intesta_Stampa.text().trimmed().isEmpty()) return;
  int annullato = 0;
  try {
    Salva_New_Stampa(f, annullato);
  } catch (const std::exception& e) {
    // After a reported error the flow goes on unless annullato is already 1, so the list is still
    // reloaded from the file.
    shell::Mostra_Errore_Sub(f.ambiente(), QStringLiteral("Salva_New_Stampa"), e);
  }
  if (annullato == 1) return;
  // The widths in force stay those of the window; only the list is read again.
  const auto lunghezze = f.Arrays.Lunghezze_Campi_Aree;
  // Stands outside the try, so the Fine_Programma it throws on a read error is not caught here.
  leggi_Parametri_Area(f);
  f.Arrays.Lunghezze_Campi_Aree = lunghezze;
  output::Riempi_Lista_Stampe_Salvate(f.Stampa_Sel, f.Arrays.Stampe_Salvate);
}

void Passa_A_Form_La_Selezione(QVBISTMA& f, int posto) {
  if (posto < 0 || posto >= output::Massimo_Stampe_Salvate) return;
  auto& a = f.Arrays;
  // Raised for the whole load; each return from here on has to lower it again.
  a.Caricamento_In_Corso = 1;
  for (int n = 0; n < Colonne_Area; ++n) f.Stampa1(n).setValue(0);
  // Drops the leading bar, so the title starts at position 0. An empty slot leaves the column
  // boxes cleared but the title and areas as they were.
  QString resto = a.Stampe_Salvate[std::size_t(posto)].mid(1);
  if (resto.trimmed().isEmpty()) {
    a.Caricamento_In_Corso = 0;
    return;
  }
  int fine = resto.indexOf(QLatin1Char('|'));
  f.Intesta_Stampa.setText(fine < 0 ? resto : resto.left(fine));
  resto = fine < 0 ? QString() : resto.mid(fine + 1);
  for (int area = 0; area < kAree; ++area) {
    fine = resto.indexOf(QLatin1Char('|'));
    // A bar at position 0 means an empty area, and it is still consumed below so the next area
    // lines up.
    a.Campi_Selezionati[std::size_t(area)] = fine <= 0 ? QString() : resto.left(fine).trimmed();
    if (fine >= 0) resto = resto.mid(fine + 1);
  }
  if (f.Modo_Documenti()) {
    // The template of the selection, when the templates folder holds it.
    const QString& modello = a.Campi_Selezionati[0];
    for (int i = 1; i < f.Lista_Img.listCount(); ++i)
      if (f.Lista_Img.list(i).compare(modello, Qt::CaseInsensitive) == 0) {
        f.Lista_Img.setListIndex(i);
        f.Nome_Testo.setText(f.Lista_Img.list(i));
        a.Campi_In_Stampa[0] = f.Lista_Img.list(i);
        // The text keeps the spelling saved in the selection, while Campi_In_Stampa takes that of
        // the list, since the match ignores case.
        f.Nome_Testo.setText(modello);
        break;
      }
    a.Caricamento_In_Corso = 0;
    return;
  }
  // Five areas are gone, leaving for example "0|2|": position 0 is the separator flag, position 2
  // the competence flag. A missing or unknown competence flag falls to residues.
  f.Riga_Sep.setValue(int(shell::Valore_Iniziale(resto.left(1))));
  const QString competenza = resto.mid(2, 1);
  if (competenza == QLatin1String("0"))
    f.C_R(0).setValue(true);
  else if (competenza == QLatin1String("2"))
    f.C_R(2).setValue(true);
  else
    f.C_R(1).setValue(true);
  segnaIndicatori(f);
  const QString& principale = a.Campi_Selezionati[0];
  // Codes are two digits each: 000112 ticks columns 0, 1 and 12. An odd last character is ignored,
  // and so is a code outside the column range.
  for (int i = 0; i + 1 < principale.size(); i += 2) {
    bool ok = false;
    const int codice = principale.mid(i, 2).toInt(&ok);
    if (ok && codice >= 0 && codice < Colonne_Area) f.Stampa1(codice).setValue(1);
  }
  // Definizione_Corrente reads these, so saving a selection just loaded keeps its column order,
  // which the tick boxes alone cannot express.
  for (int area = 0; area < kAree; ++area)
    a.Campi_In_Stampa[std::size_t(area)] = a.Campi_Selezionati[std::size_t(area)];
  a.Caricamento_In_Corso = 0;
}

// Each width is kept twice: as a number in Lunghezze_Area_1, and as text joined in column order
// without separators, the form that goes to the ini file. Only the main area is handled.
void Salva_Len_Campi(QVBISTMA& f) {
  QString stringa;
  for (int n = 0; n < Colonne_Area; ++n) {
    stringa += f.Lc_A(n).text();
    f.Arrays.Lunghezze.Lunghezze_Area_1[std::size_t(n)] = int(shell::Valore_Iniziale(f.Lc_A(n).text()));
  }
  f.Arrays.Lunghezze_Campi_Aree[0] = stringa;
  shell::Scrive_Ini(f.ambiente(), Sezione_Lunghezze_Bilancio(), Chiavi_Lunghezze_Bilancio(f.Test_E_U).at(0),
                    stringa, shell::File_Ini_Condiviso(f.ambiente()));
}

}  // namespace prints::budget
