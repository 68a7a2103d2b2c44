// The window's import of its own file set.

#include "exchange/registro_segnalazioni.h"
#include "exchange/students/form/qvalimex.h"

namespace exchange::students {

void QVALIMEX::esegui_Import_Set(Registro_Segnalazioni&) {
  host().messageBox(QStringLiteral("L'importazione del set di file non è disponibile in questa versione."),
                    platform::mb::Information, caption());
}

}  // namespace exchange::students
