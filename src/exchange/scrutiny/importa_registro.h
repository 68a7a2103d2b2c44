#pragma once

// The import of an electronic register's vote file: one line per student and subject, the fiscal
// code in columns 1-16, then from column 18 the subject, "*", the vote, "*", the absence hours,
// ";". Every line is checked and decided first (warnings shown unless quiet, always logged); then
// the decided rows are written in one transaction, unless the run is a test run. The run log
// "Segnalazioni.Log" is written whole at the end.

#include "exchange/scrutiny/corsa_scrutinio.h"
#include "exchange/scrutiny/valutazioni.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace platform {
class Ambiente;
}

namespace exchange::scrutiny {

// The position of the subject on the study plan (fi_pmat_prg_tab, 0 when Null); nothing when the
// plan does not hold it.
std::optional<int> Leggi_Id_Piano_studi(platform::Ambiente& ambiente, const QString& piano, const QString& materia);

// One line taken apart; nothing when it does not have the register's form.
struct Riga_Registro {
  QString codiceFiscale, materia, voto, ore;
};
std::optional<Riga_Registro> Analizza_Riga_Registro(const QString& riga);

// The whole mode S run after the run command's checks, on the file `nome` of the exchange folder.
Esito_Import Importa_Registro(platform::Ambiente& ambiente, Corsa_Scrutinio& corsa, const QString& nome);

}  // namespace exchange::scrutiny
