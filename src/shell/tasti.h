#pragma once

#include <QString>

namespace platform {
class Ambiente;
class TextBox;
class TextField;
}

namespace shell {

// The key filter of every KeyPress: gives the code to keep and writes it back into KeyAscii, 0
// when the key is refused. Every kind first refuses the control codes below 32 other than 8 to 12
// (backspace, tab, line feed, vertical tab, form feed), and 127; so Enter is always dropped. Then:
//   1  backspace, "+", ",", the digits; "." becomes ","
//   2  as 1, and "-"
//   3  backspace and the digits
//   8  backspace, "/", "+", ",", the digits
//   9  everything but "|"
//   0 and any other kind: nothing more.
int Controlla_Tasto(int& KeyAscii, int Tipo);

// The key filter of the date boxes. "d" or "D" puts today's date "dd/mm/yyyy" into Testo and
// consumes the key (the caller writes a non-empty Testo into its box); a digit, "/" or backspace
// passes; any other key beeps and becomes 0. Testo is left as it came but for "d".
void Controlla_Tasto_Data(platform::Ambiente& ambiente, int& KeyAscii, QString& Testo);

// Makes Controlla_Tasto_Data the KeyPress of a date box: "d" writes today's date into it.
void Tasti_Data(platform::Ambiente& ambiente, platform::TextField& casella);

// A surname box of a range: its text selected on entry, keys through Controlla_Tasto kind 0, and
// on leaving the text in capitals without trailing blanks.
void Casella_Cognome(platform::TextBox& casella);

}  // namespace shell
