#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/text_boxes.h"

#include <QString>

namespace platform {
class Ambiente;
}

namespace output {

// The folder picker beside a folder box of a settings dialog: the box takes the folder the person
// picks, native and with its final "/"; cancelling leaves it as it was. The picker opens on the
// box's folder when that exists, else on the suite's own folder of the user.
void Scegli_Cartella(platform::Ambiente& env, platform::TextBox& casella, const QString& titolo);

// The button that opens it, as every folder box has beside it.
inline const QString Caption_Scegli_Cartella = QStringLiteral("...");
inline const QString Hint_Scegli_Cartella = QStringLiteral("Sceglie la cartella");

}  // namespace output
