#pragma once

#include "output/array_stampa.h"
#include "platform/forms/form.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace output {

// The two-digit code of a field ("07").
QString Codice_Campo(int codice);

// The codes of a field list, pair by pair, in print order; a pair that is not two digits gives -1.
std::vector<int> Codici_Lista(const QString& lista);

// The ticking order of a field picker: a modal dialog with one check box per field code (the box's
// index), which edits the working list Campi_In_Stampa(area) box by box and confirms it into
// Campi_Selezionati(area). A code joins the end of the list when its box is ticked and leaves it
// when unticked, so the list prints the fields in the order the person ticked them.
class Scelta_Campi {
 public:
  Scelta_Campi(platform::Form& dialogo, platform::ControlArray<platform::CheckBox> caselle,
               Array_Stampa& arrays, int indiceArea);

  int Indice_Area() const { return indiceArea_; }
  // 0 at load, 1 once any box has been clicked.
  int Scelta_Modificata = 0;

  QString& Campi_In_Stampa() { return arrays_.Campi_In_Stampa[std::size_t(indiceArea_)]; }
  QString& Campi_Selezionati() { return arrays_.Campi_Selezionati[std::size_t(indiceArea_)]; }
  // Whether the working list holds the code.
  bool Contiene(int codice) const;

  // Connects Click, GotFocus and LostFocus of every box. `dopoClic` runs after the Click handling
  // of box n, unless the dialog's own code is ticking boxes.
  void Collega(std::function<void(int)> dopoClic = {});

  // The load: ticks the box of each code of the confirmed list, silently; the working list becomes
  // the codes ticked, in order, so that the dialog confirms what it shows. False when the confirmed
  // list is empty (nothing ticked, and the working list emptied as well).
  bool Carica();
  // The load from the working list itself, for the pickers whose confirmed list holds ticks, not
  // codes: ticks the box of each code of Campi_In_Stampa, silently, and keeps in it, in order, the
  // codes that have a box, so the dialog opens with what will print.
  void Carica_Da_Stampa();
  // Click of box n: the code leaves the list and comes back at its end when ticked; the panel shows
  // it and the list ("03 - Selezioni Correnti:05-01-03-").
  void Clic(int n);
  // GotFocus of box n: the panel shows "07 - ".
  void Fuoco(int n);
  // LostFocus of box n: after any click in the dialog, a ticked box's code moves to the end.
  void Lascia(int n);
  // The code of box n leaves the list and, when the box is ticked, comes back at its end.
  void Sposta_In_Coda(int n);
  // OK: the working list becomes the confirmed one.
  void Conferma();
  // "&Annulla": both lists emptied and every box unticked (each untick runs the Click handling).
  void Annulla();
  // The window closed without OK: the working list goes back to the confirmed one, so that the
  // form's print and its "Si"/"No" indicator keep reading the same list.
  void Ripristina();

  // The frame every picker shares. The usual buttons: OK confirms the working list and closes the
  // dialog, the cancel button runs Annulla.
  void Collega_Pulsanti(platform::Button& ok, platform::Button& annulla);
  // The usual load: nothing while the caller is filling the dialog's controls, else Carica.
  // False when nothing was loaded.
  bool Carica_Se_Libero();
  // The usual QueryUnload: Ripristina unless the program itself unloads the dialog.
  void Alla_Chiusura(platform::UnloadMode mode);

 private:
  platform::Form& dialogo_;
  platform::ControlArray<platform::CheckBox> caselle_;
  Array_Stampa& arrays_;
  int indiceArea_;
};

// Builds a dialog with `argomenti` and shows it modally on `host`.
template <class Dialogo, class... Argomenti>
void Mostra_Modale(platform::Host& host, Argomenti&&... argomenti) {
  Dialogo dialogo(std::forward<Argomenti>(argomenti)...);
  host.showModal(dialogo);
}

// The indicator box beside a section's button after its dialog: "Si" in green when the section
// prints something, otherwise "No" in red.
void Mostra_Indicatore(platform::TextField& casella, bool si);

}  // namespace output
