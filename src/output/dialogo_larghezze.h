#pragma once

#include "platform/forms/form.h"

#include <QString>

#include <span>

namespace output {

// The frame of the field-width dialogs of the report windows: each data area is a frame of
// two-character boxes, one per field code, with a "Default" button under them.
class Dialogo_Larghezze : public platform::Form {
 public:
  using platform::Form::Form;

  // Shows the widths in the boxes, two digits each.
  static void Mostra_Larghezze(platform::ControlArray<platform::TextBox>& caselle,
                               std::span<const int> larghezze);
  // The key filter of every width box: digits and backspace only.
  static void Tasto_Larghezza(int& tasto);
  // A box's text as the width it shows and stores: its digits alone ("+5" is 5), two of them with a
  // leading zero; an empty box is "00", so that every field keeps its two places in the width string.
  static QString Testo_Larghezza(const QString& testo);
  // "Default": each box whose code has a pair in `stringa` takes the pair, and the width of the
  // code becomes its value.
  static void Applica_Predefinite(const QString& stringa, platform::ControlArray<platform::TextBox>& caselle,
                                  std::span<int> larghezze);

 protected:
  // The width boxes of a frame: field codes 0 to `ultimo`, each labelled with its code, ten a row.
  platform::ControlArray<platform::TextBox> larghezze(const QString& nome, platform::Frame& cornice,
                                                      int ultimo);
  // The "Default" button of a frame, under its boxes.
  platform::Button& predefinito(const QString& nome, platform::Frame& cornice, int ultimo);
};

}  // namespace output
