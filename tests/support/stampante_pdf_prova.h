#pragma once

#include "gui/qt_printer.h"
#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "platform/ini/ini.h"
#include "shell/globali.h"
#include "support/scripted_host.h"

#include <QString>

namespace support {

// Makes `stampante` (the Qt printer, which prints to PDF files) the host's printer and the one the
// local settings choose, set up as the program sets it up.
inline void usaStampantePdf(ScriptedHost& host, platform::Ambiente& ambiente, gui::QtPrinter& stampante) {
  host.setPrinter(stampante);
  platform::ini::writeString(shell::File_Ini_Locale(ambiente), QStringLiteral("STAMPANTE"), QStringLiteral("Printer"),
                             QStringLiteral("PDF,PDF,FILE"));
  QString descrizione;
  output::Imposta_Stampante(ambiente, descrizione);
}

}  // namespace support
