// The three selection dialogs of the student report window.

#include "platform/ambiente/ambiente.h"
#include "prints/students/qvalstal.h"
#include "prints/students/sel_anagrafica.h"
#include "prints/students/sel_curriculum.h"
#include "prints/students/sel_varie.h"

namespace prints::students {

void QVALSTAL::mostraSelezione(int dialogo) {
  // Each opening is a new dialog with nothing chosen; its "&Ok" writes its element of
  // Selezioni_Stampa, closing it otherwise leaves the element as it was.
  switch (dialogo) {
    case 0: {
      Sel_Anag finestra(ambiente_, Arrays);
      host().showModal(finestra);
      break;
    }
    case 1: {
      QStringList frazioni;
      for (int i = 0; i < Lista_Fraz_Temp.listCount(); ++i) frazioni << Lista_Fraz_Temp.list(i);
      Sel_Curr finestra(ambiente_, Arrays, frazioni);
      host().showModal(finestra);
      break;
    }
    case 2: {
      Sel_Vari finestra(ambiente_, Arrays);
      host().showModal(finestra);
      break;
    }
    default: break;
  }
}

}  // namespace prints::students
