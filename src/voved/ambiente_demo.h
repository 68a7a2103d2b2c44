#pragma once

#include "voved/demo.h"

#include <QByteArray>
#include <QPair>
#include <QString>

namespace platform::db {
class Connessione;
}

namespace voved {

struct AmbienteDemo {
  QString fileDatabase;   // the SQLite file of the demo database
  QString cartellaVoved;  // the folder of the demo work-area settings files (ALU.INI, PER.INI, ...)
  bool creato = false;    // true when this call made the database (new or built again)
};

// The seat the demo's work areas select: the lower secondary school, which has classes in every
// school year of the demo.
inline const QString Scuola_Demo_Selezionata = QStringLiteral("0005");

// The demo environment of a workstation: when the local settings name no database yet, they are
// pointed at a demo database under `cartellaDati` (created when missing, whole or not at all) and
// at demo work-area settings files for the host's areas. A demo database still chosen that an older
// generator built is built again, and its work-area settings with it; a database the person chose
// is never touched. With OpzioniDemo::importSidi, the sample SIDI workbooks of the program's data
// folder `cartellaProgramma` (esempi/sidi) are copied into the student exchange folder
// ("C:\EXPORT\ALUNNI\"), where one of the same name is not there yet; with
// OpzioniDemo::scambioAlunni, the sample set of the student exchange (esempi/scambio_alunni) into its
// subfolder "ESEMPIO" in the same way. With OpzioniDemo::scrutini, a new demo database or a new
// workstation finds the register's vote file (fileRegistroDemo) in the student exchange folder, when
// one of that name is not there yet.
AmbienteDemo preparaAmbienteDemo(const QString& localIni, const QString& cartellaDati,
                                 const OpzioniDemo& opzioni = {}, const QString& cartellaProgramma = {});

// Writes the host's work-area settings file of one area: the demo's seat with classes, and the
// school year of `opzioni` as the selected year and school year.
void scriviIniAreaDemo(const QString& cartella, const QString& area, const OpzioniDemo& opzioni);

// The month's DMA log that an earlier run left, which the demo set-up writes under the drive of
// the output folder ("C:\EXPORT\"): its path there ("EXPORT/DMA/TMP/DMA_MM_YYYY.LOG") and its
// bytes; empty without OpzioniDemo::casiDma.
QPair<QString, QByteArray> fileLogDmaDemo(platform::db::Connessione& db, const OpzioniDemo& opzioni);

// The electronic register's vote file that the register program handed over for the demo's school
// year, which the demo set-up writes into the student exchange folder ("C:\EXPORT\ALUNNI\"): its
// name ("Registro_Elettronico_YYYY.txt") and its bytes. One line per subject of the study plan of
// each student of the selected seat with an active curriculum in the year and a fiscal code of his
// own: the fiscal code, ";", the subject, "*", the vote ("7", "10", a judgement's letter), "*", the
// hours of absence, ";", CR LF. Empty without OpzioniDemo::scrutini.
QPair<QString, QByteArray> fileRegistroDemo(platform::db::Connessione& db, const OpzioniDemo& opzioni);

// The year whose monthly-returns parameters the demo set-up writes: the year before the one the
// monthly returns open on, the school year's first calendar year that the work area selects.
int annoParametriInviiDemo(const OpzioniDemo& opzioni);

}  // namespace voved
