#include "prints/staff/estensioni.h"

#include "platform/forms/host.h"
#include "prints/staff/assenze_dlg.h"
#include "prints/staff/contabi_dlg.h"
#include "prints/staff/definizioni_staff.h"
#include "prints/staff/export_tfr.h"
#include "prints/staff/media_sof.h"
#include "prints/staff/par_st_di.h"
#include "prints/staff/qvdistdi.h"
#include "prints/staff/servizi_dlg.h"

namespace prints::staff {

namespace {

// Shows the dialog modally over the window, on the window's print arrays.
template <class Dialogo>
void mostra(QVDISTDI& finestra) {
  Dialogo dialogo(finestra.ambiente(), finestra.Arrays);
  finestra.host().showModal(dialogo);
}

}  // namespace

Estensioni_QVDISTDI Estensioni_Predefinite() {
  Estensioni_QVDISTDI e;
  e.Servizi = mostra<Dialogo_Servizi>;
  e.Assenze = mostra<Dialogo_Assenze>;
  e.Contabi = mostra<Dialogo_Contabi>;
  e.MediaSof = mostra<MediaSof>;
  e.ParStDi = [](QVDISTDI& finestra) {
    QStringList didascalie;
    for (const int i : finestra.Da_Anagrafico.indexes()) didascalie << finestra.Da_Anagrafico(i).caption();
    // In export mode the personal-data widths are those of the export's fixed-width staff record:
    // the dialog shows and keeps the person's own widths, and the record's stay as they are.
    const auto larghezzeExport = finestra.Lunghezze.Lunghezze_Area_1;
    const bool esportazione = finestra.Ok_Export == 1;
    if (esportazione)
      Dividi_Lunghezze(finestra.Arrays.Lunghezze_Campi_Aree[0], finestra.Lunghezze.Lunghezze_Area_1);
    ParStDi dialogo(finestra.ambiente(), finestra.Arrays, didascalie);
    finestra.host().showModal(dialogo);
    if (esportazione) finestra.Lunghezze.Lunghezze_Area_1 = larghezzeExport;
  };
  e.Intesta_x_Export = Intesta_x_Export;
  e.Export_Servizi_Assenze = Export_Servizi_Assenze;
  e.Scrivi_Files_Export = Scrivi_Files_Export;
  return e;
}

}  // namespace prints::staff
