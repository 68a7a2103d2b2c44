#pragma once

#include <QString>

// What the forms do with the text typed into their boxes.
namespace shell {

// The number typed in a year box plus one, as plain digits ("2024" gives "2025"); "" when the box
// holds no number.
QString Anno_Seguente(const QString& testo);

// The text without its trailing blanks, as a code typed into a box is kept.
QString Senza_Blank_Finali(const QString& testo);

}  // namespace shell
