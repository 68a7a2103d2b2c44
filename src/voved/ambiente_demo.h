#pragma once

#include "voved/demo.h"

#include <QString>

namespace voved {

struct AmbienteDemo {
  QString fileDatabase;   // the SQLite file of the demo database
  QString cartellaVoved;  // the folder of the demo work-area settings files (ALU.INI, PER.INI, ...)
  bool creato = false;    // true when this call made the database
};

// The demo environment of a workstation: when the local settings name no database yet, they are
// pointed at a demo database under `cartellaDati` (created when missing, whole or not at all) and
// at demo work-area settings files for the host's areas. Settings already there are left alone.
AmbienteDemo preparaAmbienteDemo(const QString& localIni, const QString& cartellaDati,
                                 const OpzioniDemo& opzioni = {});

// Writes the host's work-area settings file of one area (selected school, year and school year).
void scriviIniAreaDemo(const QString& cartella, const QString& area, const OpzioniDemo& opzioni);

}  // namespace voved
