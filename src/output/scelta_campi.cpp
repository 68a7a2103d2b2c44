/*
 * Keeps an ordered choice of print fields, stored as a string of two-digit codes, in step with a
 * dialog's check boxes. Clicks change a working list; Conferma copies it over the confirmed one
 * and Ripristina copies it back. Ticking a box appends its code, so the string also records the
 * order of choice. Caricamento_In_Corso, shared through Array_Stampa, is 1 while a load ticks
 * boxes and silences their click handlers.
 */
#include "output/scelta_campi.h"

#include "shell/codici_campo.h"

namespace output {

QString Codice_Campo(int codice) {
  // Code 7 gives "07". Codes must stay within 0 to 99, because a third character would shift every
  // pair after it in a list.
  return QStringLiteral("%1").arg(codice, 2, 10, QLatin1Char('0'));
}

std::vector<int> Codici_Lista(const QString& lista) {
  // Asked for on every line of a print: read from the characters themselves, into room made once.
  const qsizetype coppie = lista.size() / 2;
  // A pair that is not two digits keeps its place as -1, and an odd last character is dropped:
  // "0512x7" gives 5, 12, -1.
  std::vector<int> codici(std::size_t(coppie), -1);
  const auto* c = reinterpret_cast<const char16_t*>(lista.constData());
  for (qsizetype k = 0; k < coppie; ++k) {
    const char16_t a = c[2 * k];
    const char16_t b = c[2 * k + 1];
    if (a >= u'0' && a <= u'9' && b >= u'0' && b <= u'9')
      codici[std::size_t(k)] = (a - u'0') * 10 + (b - u'0');
  }
  return codici;
}

Scelta_Campi::Scelta_Campi(platform::Form& dialogo, platform::ControlArray<platform::CheckBox> caselle,
                           Array_Stampa& arrays, int indiceArea)
    : dialogo_(dialogo), caselle_(std::move(caselle)), arrays_(arrays), indiceArea_(indiceArea) {}

bool Scelta_Campi::Contiene(int codice) const {
  for (const int c : Codici_Lista(arrays_.Campi_In_Stampa[std::size_t(indiceArea_)]))
    if (c == codice) return true;
  return false;
}

void Scelta_Campi::Collega(std::function<void(int)> dopoClic) {
  for (const int n : caselle_.indexes()) {
    platform::CheckBox& casella = caselle_(n);
    // The panel shows what the handlers write, not the box's tool tip.
    casella.setStatusHint(QString());
    casella.onClick = [this, n, dopoClic] {
      // A click raised while a load sets the boxes must neither reorder the list nor mark the
      // choice as changed.
      if (arrays_.Caricamento_In_Corso == 1) return;
      Clic(n);
      if (dopoClic) dopoClic(n);
    };
    casella.onGotFocus = [this, n] { Fuoco(n); };
    casella.onLostFocus = [this, n] { Lascia(n); };
  }
}

// Ticks the boxes of the confirmed codes and rebuilds the working list from them; false when
// nothing is confirmed. It never unticks a box.
bool Scelta_Campi::Carica() {
  Scelta_Modificata = 0;
  const QString confermati = Campi_Selezionati();
  QString lavoro;
  if (confermati.trimmed().isEmpty()) {
    Campi_In_Stampa() = lavoro;
    return false;
  }
  // The earlier value is put back at the end, so a caller that is itself loading stays marked as
  // loading.
  const int prima = arrays_.Caricamento_In_Corso;
  arrays_.Caricamento_In_Corso = 1;
  for (const int codice : Codici_Lista(confermati)) {
    // A code without a box (only a definition edited by hand holds one) is left out.
    if (codice < 0 || !caselle_.contains(codice)) continue;
    caselle_(codice).setValue(1);
    // Taking the code out before appending it keeps a repeated code once, at its last place:
    // "050705" becomes "0705".
    shell::Elimina_Codice_Campo(lavoro, codice);
    lavoro += Codice_Campo(codice);
  }
  Campi_In_Stampa() = lavoro;
  arrays_.Caricamento_In_Corso = prima;
  return true;
}

void Scelta_Campi::Carica_Da_Stampa() {
  Scelta_Modificata = 0;
  QString lavoro;
  const int prima = arrays_.Caricamento_In_Corso;
  arrays_.Caricamento_In_Corso = 1;
  // The codes are decoded into a vector first, and the working list is replaced only after the
  // loop. The confirmed list is not touched.
  for (const int codice : Codici_Lista(Campi_In_Stampa())) {
    if (codice < 0 || !caselle_.contains(codice)) continue;
    caselle_(codice).setValue(1);
    shell::Elimina_Codice_Campo(lavoro, codice);
    lavoro += Codice_Campo(codice);
  }
  Campi_In_Stampa() = lavoro;
  arrays_.Caricamento_In_Corso = prima;
}

void Scelta_Campi::Clic(int n) {
  Scelta_Modificata = 1;
  Sposta_In_Coda(n);
  QString testo = Codice_Campo(n) + QStringLiteral(" - Selezioni Correnti:");
  const QString& lista = Campi_In_Stampa();
  // With the list "0507", a click on box 7 shows "07 - Selezioni Correnti:05-07-".
  for (qsizetype p = 0; p + 1 < lista.size(); p += 2) testo += lista.mid(p, 2) + QStringLiteral("-");
  dialogo_.setStatusText(testo);
}

void Scelta_Campi::Fuoco(int n) {
  dialogo_.setStatusText(Codice_Campo(n) + QStringLiteral(" - "));
}

void Scelta_Campi::Lascia(int n) {
  // Until the first click after a load, moving through the boxes leaves the order alone. After it,
  // leaving a ticked box moves its code to the end.
  if (Scelta_Modificata == 1) Sposta_In_Coda(n);
}

void Scelta_Campi::Sposta_In_Coda(int n) {
  QString& lista = Campi_In_Stampa();
  // Removed in either case: an unticked box drops out, and a ticked one goes to the end without a
  // duplicate.
  shell::Elimina_Codice_Campo(lista, n);
  if (caselle_(n).isTicked()) lista += Codice_Campo(n);
}

void Scelta_Campi::Conferma() {
  Campi_Selezionati() = Campi_In_Stampa();
}

void Scelta_Campi::Annulla() {
  // With both lists emptied, a Ripristina at closing has no earlier choice to bring back.
  Campi_Selezionati().clear();
  Campi_In_Stampa().clear();
  for (const int n : caselle_.indexes()) caselle_(n).setValue(0);
}

void Scelta_Campi::Ripristina() {
  Campi_In_Stampa() = Campi_Selezionati();
}

void Scelta_Campi::Collega_Pulsanti(platform::Button& ok, platform::Button& annulla) {
  ok.onClick = [this] {
    // Confirming before the unload makes both lists equal, so Alla_Chiusura cannot undo the
    // choice.
    Conferma();
    dialogo_.unload();
  };
  annulla.onClick = [this] { Annulla(); };
}

bool Scelta_Campi::Carica_Se_Libero() {
  // False here means the load was skipped, the same answer Carica gives for an empty choice.
  if (arrays_.Caricamento_In_Corso == 1) return false;
  return Carica();
}

void Scelta_Campi::Alla_Chiusura(platform::UnloadMode mode) {
  if (mode != platform::UnloadMode::Code) Ripristina();
}

void Mostra_Indicatore(platform::TextField& casella, bool si) {
  casella.setText(si ? QStringLiteral("Si") : QStringLiteral("No"));
  casella.setForeColor(si ? 0x00FF00u : 0xFF0000u);
}

}  // namespace output
