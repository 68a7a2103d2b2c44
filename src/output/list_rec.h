#pragma once

#include "platform/forms/form.h"

namespace platform {
class Ambiente;
}

namespace output {

// The record picker "Lista Record", shown modally. The caller sets `Modo_Chiamata` to the list kind
// (see Lista_Record_Tipi) and `Valore_Lista` to the value the kind reads, then shows it; the picker
// takes that value and empties `Valore_Lista` as it loads. OK, Enter or a double click leave the
// selected line in `Valore_Lista` (empty with no line selected); Cancel, Escape or the close box
// leave it empty. No line is selected at first.
class List_Rec : public platform::Form {
 public:
  explicit List_Rec(platform::Ambiente& ambiente);

 private:
  // Before the controls: the kind sets the width of the list and its font.
  platform::Ambiente& ambiente_;
  int tipo_;
  bool largo_;

 public:
  platform::ListBox& Lista;
  platform::Button& CmdOk;
  platform::Button& CmdAnnulla;

 protected:
  void onLoad() override;

 private:
  void conferma();
  void annulla();
};

}  // namespace output
