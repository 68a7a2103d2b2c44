#pragma once

#include "output/frm_video.h"
#include "support/scripted_host.h"

#include <QString>
#include <QStringList>

namespace support {

// The lines of every page of the open preview without their closing blanks, and closes it; none
// when no preview is open.
inline QStringList chiudiVideo(ScriptedHost& host) {
  QStringList righe;
  auto* video = host.findOpenForm<output::FrmVideo>(QStringLiteral("FrmVideo"));
  if (video == nullptr) return righe;
  for (int p = 1; p <= video->Numero_Pagine(); ++p)
    for (QString r : video->Righe_Pagina(p)) {
      while (r.endsWith(QLatin1Char(' '))) r.chop(1);
      righe << r;
    }
  host.closeForm(*video);
  return righe;
}

}  // namespace support
