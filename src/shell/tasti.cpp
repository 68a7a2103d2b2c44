/*
 * Filters keys for text boxes by rewriting the key code in place, where 0 swallows the key.
 * Controlla_Tasto and Controlla_Tasto_Data hold the rules; Tasti_Data and Casella_Cognome attach
 * them to a box's events.
 */
#include "shell/tasti.h"

#include "platform/ambiente/ambiente.h"
#include "platform/forms/keys.h"
#include "platform/forms/text_boxes.h"
#include "platform/text/italian.h"

namespace shell {

namespace {

bool cifra(int k) {
  return k >= '0' && k <= '9';
}

// Codes 8 to 12 pass and 13 does not, so Enter is refused before any kind is looked at.
bool controlloRifiutato(int k) {
  return (k < 32 && !(k >= platform::keys::Backspace && k <= 12)) || k == 127;
}

// The code that kind `tipo` keeps of `k`, a code that passed the control-code rule.
int filtra(int k, int tipo) {
  const bool backspace = k == platform::keys::Backspace;
  switch (tipo) {
    case 1:
    case 2:
      // Typing "3.5" gives "3,5".
      if (k == '.') return ',';
      if (backspace || cifra(k) || k == '+' || k == ',' || (tipo == 2 && k == '-')) return k;
      return 0;
    case 3: return backspace || cifra(k) ? k : 0;
    case 8: return backspace || cifra(k) || k == '/' || k == '+' || k == ',' ? k : 0;
    case 9: return k == '|' ? 0 : k;
    default: return k;
  }
}

}  // namespace

int Controlla_Tasto(int& KeyAscii, int Tipo) {
  KeyAscii = controlloRifiutato(KeyAscii) ? 0 : filtra(KeyAscii, Tipo);
  return KeyAscii;
}

void Controlla_Tasto_Data(platform::Ambiente& ambiente, int& KeyAscii, QString& Testo) {
  if (KeyAscii == 'd' || KeyAscii == 'D') {
    Testo = platform::text::formatDate(ambiente.oggi());
    // The masked box would refuse the letter anyway; consuming it keeps the box's text as filled.
    KeyAscii = 0;
    return;
  }
  if (cifra(KeyAscii) || KeyAscii == '/' || KeyAscii == platform::keys::Backspace) return;
  ambiente.host().beep();
  KeyAscii = 0;
}

void Tasti_Data(platform::Ambiente& ambiente, platform::TextField& casella) {
  // The handler keeps references, so the environment and the box must outlive it.
  casella.onKeyPress = [&ambiente, &casella](int& tasto) {
    // Stays empty unless "d" was pressed, which is how the handler knows that there is a date to
    // write.
    QString oggi;
    Controlla_Tasto_Data(ambiente, tasto, oggi);
    if (!oggi.isEmpty()) casella.setText(oggi);
  };
}

void Casella_Cognome(platform::TextBox& casella) {
  casella.onGotFocus = [&casella] { casella.selectAll(); };
  casella.onKeyPress = [](int& tasto) { Controlla_Tasto(tasto, 0); };
  casella.onLostFocus = [&casella] {
    // Blanks at the start stay: " bianco  " becomes " BIANCO".
    QString testo = casella.text().toUpper();
    while (testo.endsWith(QLatin1Char(' '))) testo.chop(1);
    casella.setText(testo);
  };
}

}  // namespace shell
