/*
 * Turns the character code typed in a separator box into its character, and resets that box when
 * the output device changes.
 */
#include "output/separatore.h"

#include "output/dispositivo.h"
#include "shell/numeri.h"

#include <cmath>

namespace output {

std::optional<QString> Lascia_Separatore(platform::TextBox& Sep_Campo) {
  if (Sep_Campo.text().trimmed().isEmpty()) Sep_Campo.setText(QStringLiteral("124"));
  const double valore = shell::Valore_Iniziale(Sep_Campo.text());
  // The range is tested before rounding, and -1 joins the refusals below: 0.4 rounds to 0 and is
  // refused, 255.4 is out of range.
  const long codice = valore >= 0 && valore <= 255 ? std::lround(valore) : -1;
  if (codice <= 0 || codice == 10 || codice == 13) {
    Sep_Campo.form().host().messageBox(QStringLiteral("Valore non ammesso."), platform::mb::Exclamation,
                                       QStringLiteral("Errore"));
    Sep_Campo.setFocus();
    return std::nullopt;
  }
  return Carattere_Separatore(int(codice));
}

QString Separatore_Per_Dispositivo(platform::TextBox& Sep_Campo, int indice) {
  const bool file = indice == 2;
  Sep_Campo.setEnabled(file);
  Sep_Campo.setText(file ? QStringLiteral("9") : QStringLiteral("124"));
  // Reads back the text just set, so index 2 gives code 9.
  return Carattere_Separatore(int(shell::Valore_Iniziale(Sep_Campo.text())));
}

}  // namespace output
