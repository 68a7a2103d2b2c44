#pragma once

#include <QChar>

namespace platform::keys {

// KeyAscii codes that the forms' key filters compare against.
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Escape = 27;

// KeyDown codes and shift bits.
inline constexpr int F1 = 112;
inline constexpr int F6 = 117;
inline constexpr int ShiftMask = 1;
inline constexpr int CtrlMask = 2;
inline constexpr int AltMask = 4;

// The KeyAscii of a typed character: its Windows-1252 code ("?" for a character the code page
// cannot hold).
int keyAsciiOf(QChar character);
// The character of a KeyAscii code.
QChar characterOf(int keyAscii);

}  // namespace platform::keys
