// The saved print definitions and field widths of the payroll print window.

#include "payroll/definizioni_stipendi.h"

#include "output/definizioni.h"
#include "output/lunghezze.h"
#include "output/scelta_campi.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "prints/payroll/qvststst.h"
#include "shell/codici_campo.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

namespace prints::payroll {

using ::payroll::Chiave_Aggiorna_2007;
using ::payroll::Lunghezze_Predefinite_Stipendi;
using ::payroll::Parametri_Arretrati_Predefiniti;
using ::payroll::Sezione_Arretrati;
using ::payroll::Sezione_Generale;
using ::payroll::Sezione_Lunghezze_Retribuzioni;
using ::payroll::Sezione_Periodi;
using ::payroll::Sezione_Ritenute;
using ::payroll::Sezione_Selezioni_Retribuzioni;
using ::payroll::Sezione_Tfr;
using ::payroll::Sezione_Voci;
using ::payroll::Stampe_Predefinite_Stipendi;

// Loads the saved definitions, the field widths and the four arrears parameters from the shared
// settings file into Arrays, putting built-in values where the file gives nothing. It can run
// again at any time, as tastoSalvaStampa does after a save, because it clears the definitions and
// widths first. A platform error ends the program through Fine_Programma, so callers never
// continue with half-read settings.
void QVSTSTST::leggi_Parametri_Area() {
  const QString file = shell::File_Ini_Condiviso(ambiente_);
  try {
    Arrays.Stampe_Salvate.fill(QString());
    Arrays.Lunghezze_Campi_Aree.fill(QString());
    Aggiorna = int(shell::Valore_Iniziale(
        shell::Leggi_Ini(Chiave_Aggiorna_2007, QString(), QStringLiteral("AMBIENTE"), file)));
    if (output::Leggi_Stampe_Salvate(file, Sezione_Selezioni_Retribuzioni(), Arrays.Stampe_Salvate) == 0) {
      // Written once: a file that takes none of them leaves the built-in ones in memory only.
      Aggiorna_Stampe_Default();
      // Read into a separate list so that a file still giving no definitions cannot wipe the
      // built-in ones just placed in memory.
      output::Elenco_Stampe_Salvate riletti;
      if (output::Leggi_Stampe_Salvate(file, Sezione_Selezioni_Retribuzioni(), riletti) > 0)
        Arrays.Stampe_Salvate = riletti;
    }
    output::Leggi_Lunghezze_Campi(file, Sezione_Lunghezze_Retribuzioni(),
                                  output::Chiavi_Lunghezze_Retribuzioni(), Arrays.Lunghezze_Campi_Aree);
    static const QStringList chiavi = {QStringLiteral("Voci_Retri"), QStringLiteral("Qualifiche"),
                                       QStringLiteral("Aum_010104"), QStringLiteral("Aum_010205")};
    // The four keys go to Parametri_Form slots 2 to 5; slots 0 and 1 are left untouched here.
    for (int k = 0; k < 4; ++k) {
      QString valore = shell::Leggi_Ini(chiavi.at(k), QString(), Sezione_Arretrati, file);
      // Qualifiche is held at exactly 36 characters, padded with blanks or cut. A missing value
      // therefore becomes 36 blanks, which is why the default check below trims before testing for
      // empty.
      if (k == 1) valore = valore.leftJustified(36, QLatin1Char(' '), true);
      Arrays.Parametri_Form[std::size_t(k + 2)] = valore;
    }
    for (std::size_t k = 0; k < 5; ++k)
      if (Arrays.Lunghezze_Campi_Aree[k].isEmpty())
        Arrays.Lunghezze_Campi_Aree[k] = Lunghezze_Predefinite_Stipendi()[k];
    for (std::size_t k = 0; k < 4; ++k)
      if (Arrays.Parametri_Form[k + 2].trimmed().isEmpty())
        Arrays.Parametri_Form[k + 2] = Parametri_Arretrati_Predefiniti()[k];
  } catch (const platform::Errore& e) {
    host().messageBox(QStringLiteral("Si è verificato l'errore") + shell::Str(e.numero()) +
                      QStringLiteral(" in leggi_Parametri_Area"));
    // Leaves as a different exception type, so it passes out of this function to whoever handles
    // the end of the program.
    throw shell::Fine_Programma();
  }
}

// Writes each built-in definition over the slot of the same number, starting at 0, in the file, in
// memory and in the list box together. Memory is cleared first, but file entries after the last
// built-in slot are not touched, so a caller wanting those must read the file again.
void QVSTSTST::Aggiorna_Stampe_Default() {
  const QString file = shell::File_Ini_Condiviso(ambiente_);
  Arrays.Stampe_Salvate.fill(QString());
  const QStringList& predefinite = Stampe_Predefinite_Stipendi();
  for (int slot = 0; slot < predefinite.size(); ++slot) {
    // A failed write is reported once by the settings layer; the definition stays in memory.
    output::Scrive_Stampa_Salvata(ambiente_, file, Sezione_Selezioni_Retribuzioni(), slot,
                                  predefinite.at(slot));
    Arrays.Stampe_Salvate[std::size_t(slot)] = predefinite.at(slot);
    const QString voce = output::Voce_Stampa_Salvata(slot, predefinite.at(slot));
    if (slot < Stampa_Sel.listCount())
      Stampa_Sel.setList(slot, voce);
    else
      Stampa_Sel.addItem(voce);
  }
}

void QVSTSTST::aggiornaListaStampe() {
  output::Riempi_Lista_Stampe_Salvate(Stampa_Sel, Arrays.Stampe_Salvate);
}

// Works on the width strings as they stand in Arrays, so leggi_Parametri_Area must have filled
// them first.
void QVSTSTST::Lunghezza_Campi() {
  output::Carica_Lunghezze_Aree(Arrays.Lunghezze_Campi_Aree, Arrays.Lunghezze);
}

// Consumes a definition from the left, bar by bar. With "|Elenco|0005||||||1|0|" the description
// is "Elenco", section 0 is "0005", sections 1 to 5 are empty and "1|0|" is handed back: the
// separator-row flag, then the register type. The order must match the one Salva_Stampa_Corrente
// writes.
void QVSTSTST::Prepara_Vett_Selezioni(QString& definizione) {
  Arrays.Campi_Selezionati.fill(QString());
  Arrays.Campi_In_Stampa.fill(QString());
  // Skips the bar that opens every definition written by Salva_Stampa_Corrente.
  QString resto = definizione.mid(1);
  // Takes the text up to the next bar and removes both from the remainder. Without a closing bar
  // the field counts as empty and the remainder is dropped, so a short definition yields empty
  // sections.
  const auto prendi = [&resto]() {
    const qsizetype barra = resto.indexOf(QLatin1Char('|'));
    if (barra < 0) {
      resto.clear();
      return QString();
    }
    const QString campo = resto.left(barra);
    resto = resto.mid(barra + 1);
    return campo;
  };
  {
    const qsizetype barra = resto.indexOf(QLatin1Char('|'));
    Intesta_Stampa.setText(barra < 0 ? resto : resto.left(barra));
    resto = barra < 0 ? QString() : resto.mid(barra + 1);
  }
  for (std::size_t i = 0; i < 6; ++i) {
    Arrays.Campi_Selezionati[i] = prendi().trimmed();
    // Both lists start equal; cliccaGenerale then changes only Campi_In_Stampa, which is also the
    // one that gets saved.
    Arrays.Campi_In_Stampa[i] = Arrays.Campi_Selezionati[i];
  }
  // With the standard print ticked, the separator choice already on the form is kept.
  if (!St_Std.isTicked()) Riga_Sep.setValue(resto.left(1) == QLatin1String("1") ? 1 : 0);
  definizione = resto;
}

// Shows the saved definition of a slot on the form: general boxes, register type and section
// indicators. An index outside the table does nothing, and an empty slot only unticks the general
// boxes.
void QVSTSTST::Passa_A_Form_La_Selezione(int indice) {
  if (indice < 0 || indice >= output::Massimo_Stampe_Salvate) return;
  // While this is 1, cliccaGenerale returns at once, so ticking boxes from code cannot alter the
  // field lists being loaded. Each way out below must set it back to 0.
  Arrays.Caricamento_In_Corso = 1;
  for (const int i : Stampa1.indexes()) Stampa1(i).setValue(0);
  // A copy, because Prepara_Vett_Selezioni cuts down the string it is given.
  QString copia = Arrays.Stampe_Salvate[std::size_t(indice)];
  if (copia.trimmed().isEmpty()) {
    Arrays.Caricamento_In_Corso = 0;
    return;
  }
  Prepara_Vett_Selezioni(copia);
  // What is left starts with the separator flag and a bar, so the register type is at position 2:
  // in "1|0|" it is "0" and selects the first option. Any other or missing character selects the
  // second.
  if (copia.mid(2, 1) == QLatin1String("0"))
    Tipo_Reg(0).setValue(true);
  else
    Tipo_Reg(1).setValue(true);
  for (int i = 0; i < 4; ++i) Vis_Sel(i).setText(QStringLiteral("No"));
  // Indicator box for each section. The general section has none (-1); sections 1 and 2 both write
  // box 0, so section 2 decides what it shows.
  static const int indicatori[] = {-1, 0, 0, 1, 2, 3};
  for (int sezione = 0; sezione < 6; ++sezione) {
    const QString& lista = Arrays.Campi_Selezionati[std::size_t(sezione)];
    const int indicatore = indicatori[sezione];
    if (indicatore >= 0)
      Vis_Sel(indicatore).setText(lista.isEmpty() ? QStringLiteral("No") : QStringLiteral("Si"));
    if (sezione != Sezione_Generale) continue;
    // The general list is a run of two-digit codes: "000530" ticks boxes 0, 5 and 30, and 30 also
    // enables the first free heading, LR(0).
    for (qsizetype p = 0; p + 1 < lista.size() + 1; p += 2) {
      const QString coppia = lista.mid(p, 2);
      if (coppia.isEmpty()) break;
      bool ok = false;
      const int codice = coppia.toInt(&ok);
      if (!ok || codice < 0 || codice >= Stampa1.size()) {
        const platform::Errore errore(platform::codici::ElementoMatriceControlliInesistente);
        host().messageBox(QStringLiteral("Si è verificato un errore nella Sub Passa_A_Form_La_Selezione") +
                              QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") + shell::ACapo +
                              shell::Str(errore.numero()) + QStringLiteral("-") + errore.descrizione(),
                          platform::mb::Critical);
        // A bad code costs only itself; the remaining pairs are still applied.
        continue;
      }
      Stampa1(codice).setValue(1);
      if (codice >= 30 && codice <= 33) LR(codice - 30).setEnabled(true);
    }
  }
  Arrays.Caricamento_In_Corso = 0;
}

// Keeps the general print list in step with a box the user ticks or unticks. Codes 30 to 33 also
// govern their free-column heading, 30 - 30 = 0 up to 33 - 30 = 3: unticking erases the heading
// text and locks it.
void QVSTSTST::cliccaGenerale(int codice) {
  if (Arrays.Caricamento_In_Corso == 1) return;
  QString& lista = Arrays.Campi_In_Stampa[Sezione_Generale];
  const bool spuntato = Stampa1(codice).isTicked();
  shell::Sposta_Codice_Campo(lista, codice, spuntato);
  setStatusText(shell::Testo_Selezioni_Correnti(codice, lista));
  if (codice >= 30 && codice <= 33) {
    platform::TextBox& intestazione = LR(codice - 30);
    if (!spuntato) intestazione.setText(QString());
    intestazione.setEnabled(spuntato);
  }
}

// The standard print fixes its own content, so ticking it locks the controls that would change it.
// When unlocked, a button whose extension was not supplied stays disabled.
void QVSTSTST::Par_St_Std() {
  const bool libero = !St_Std.isTicked();
  Stampa_Sel.setEnabled(libero);
  Frame4.setEnabled(libero);
  Intesta_Stampa.setEnabled(libero);
  Conguaglio.setEnabled(libero);
  Par_Cnl.setEnabled(libero && bool(estensioni_.ParCnl03));
  Altri_Dati1.setEnabled(libero && bool(estensioni_.Ritenute));
  Altri_Dati2.setEnabled(libero && bool(estensioni_.VociRetr));
  Altri_Dati3.setEnabled(libero && bool(estensioni_.Periodi));
  Altri_Dati4.setEnabled(libero && bool(estensioni_.DetTfr));
  Altre_Sel4.setEnabled(libero && bool(estensioni_.ParStSt));
}

// Shows "Si" when the first `caratteri` characters of the section's list hold anything but "0":
// "0000" or an empty list gives "No", "0100" gives "Si".
void QVSTSTST::Aggiorna_Indicatore(int indicatore, int sezione, int caratteri) {
  const QString& scelti = Arrays.Campi_Selezionati[std::size_t(sezione)];
  bool si = false;
  for (const QChar c : scelti.left(caratteri))
    if (c != QLatin1Char('0')) si = true;
  output::Mostra_Indicatore(Vis_Sel(indicatore), si);
}

// Opens the dialog of a section and refreshes its indicator afterwards. Partials, periods and TFR
// details exclude one another, judged by the indicator texts, so these must be current;
// withholdings combine with any of them.
void QVSTSTST::apriSezione(int pulsante) {
  const auto rifiuta = [this](const QString& testo) {
    host().messageBox(testo, platform::mb::Information, caption());
  };
  const auto si = [this](int i) { return Vis_Sel(i).text() == QLatin1String("Si"); };
  switch (pulsante) {
    case 1:
      if (!estensioni_.Ritenute) return;
      estensioni_.Ritenute(*this);
      Aggiorna_Indicatore(0, Sezione_Ritenute, 30);
      break;
    case 2:
      if (si(2) || si(3)) {
        rifiuta(
            QStringLiteral("Non sono ammesse selezioni da <PARZIALI> in presenza di selezioni da <PERIODI> o "
                           "da <DETTAGLI TFR>"));
        return;
      }
      if (!estensioni_.VociRetr) return;
      estensioni_.VociRetr(*this);
      Aggiorna_Indicatore(1, Sezione_Voci, 15);
      break;
    case 3:
      if (si(1) || si(3)) {
        rifiuta(
            QStringLiteral("Non sono ammesse selezioni da <PERIODI> in presenza di selezioni da <PARZIALI> o "
                           "da <DETTAGLI TFR> "));
        return;
      }
      if (!estensioni_.Periodi) return;
      estensioni_.Periodi(*this);
      Aggiorna_Indicatore(2, Sezione_Periodi, 10);
      break;
    case 4:
      if (si(1) || si(2)) {
        rifiuta(
            QStringLiteral("Non sono ammesse selezioni da <Dettagli TFR> in presenza di selezioni da "
                           "<PARZIALI> o da <PERIODI> "));
        // Refusal here also drops the TFR fields already chosen, which the other two refusals do
        // not do with their own sections.
        Arrays.Campi_Selezionati[Sezione_Tfr].clear();
        Arrays.Campi_In_Stampa[Sezione_Tfr].clear();
        Vis_Sel(3).setText(QStringLiteral("No"));
        return;
      }
      if (!estensioni_.DetTfr) return;
      estensioni_.DetTfr(*this);
      Aggiorna_Indicatore(3, Sezione_Tfr, 24);
      break;
    default: break;
  }
}

// Builds the definition text from the form and passes it on for storing. `Annullato` comes back 1
// when the save was called off, and the focus then returns to the description.
void QVSTSTST::Salva_Stampa_Corrente(int& Annullato) {
  Annullato = 0;
  try {
    Archivio = shell::File_Ini_Condiviso(ambiente_);
    Paragrafo = Sezione_Selezioni_Retribuzioni();
    QString testo = QStringLiteral("|") + Intesta_Stampa.text() + QStringLiteral("|");
    bool contenuto = false;
    for (const QString& lista : Arrays.Campi_In_Stampa) {
      if (!lista.trimmed().isEmpty()) {
        testo += lista;
        contenuto = true;
      }
      // Written for an empty list too, since sections are recognised only by their position
      // between bars.
      testo += QLatin1Char('|');
    }
    testo += (Riga_Sep.isTicked() ? QStringLiteral("1|") : QStringLiteral("0|"));
    testo += (Tipo_Reg(0).value() ? QStringLiteral("0|") : QStringLiteral("1|"));
    output::Verifica_Stampa_esistente(ambiente_, Annullato, contenuto ? 1 : 0, testo, Archivio, Paragrafo);
    if (Annullato == 1) Intesta_Stampa.setFocus();
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Salva_Stampa"), e);
  }
}

void QVSTSTST::tastoSalvaStampa() {
  if (Intesta_Stampa.text().trimmed().isEmpty()) return;
  int Annullato = 0;
  Salva_Stampa_Corrente(Annullato);
  if (Annullato == 1) return;
  // Read back as the file holds it now: other workstations save into it too.
  const int scelta = Stampa_Sel.listIndex();
  // This also reloads widths and arrears parameters, and may end the program if the reading fails.
  leggi_Parametri_Area();
  aggiornaListaStampe();
  Arrays.Caricamento_In_Corso = 1;
  // Refilling the list comes first, then the earlier choice is selected again, marked as a load by
  // the flag.
  Stampa_Sel.setListIndex(scelta);
  Arrays.Caricamento_In_Corso = 0;
}

void QVSTSTST::tastoStampePredefinite() {
  host().beep();
  if (host().messageBox(QStringLiteral("Confermi la rilettura delle stampe predefinite ?"),
                        platform::mb::YesNo, QStringLiteral("Attenzione!")) != platform::mb::Yes)
    return;
  Aggiorna_Stampe_Default();
  // The section as the file holds it now, so the definitions stored after the built-in ones are
  // listed and applied too.
  output::Elenco_Stampe_Salvate riletti;
  // The file's list is taken only if it holds at least as many definitions as the built-in set;
  // after failed writes the complete set in memory stays.
  if (output::Leggi_Stampe_Salvate(shell::File_Ini_Condiviso(ambiente_), Sezione_Selezioni_Retribuzioni(),
                                   riletti) >= Stampe_Predefinite_Stipendi().size())
    Arrays.Stampe_Salvate = riletti;
  aggiornaListaStampe();
}

}  // namespace prints::payroll
