/*
 * Builds the picker for the enrolment fields of the student print from one fixed caption list.
 * Each caption's position gives both the box's field code and its place in a grid of ten rows.
 * Selection, confirmation and closing are all delegated to scelta_, which works on the print
 * arrays passed in by the report window.
 */
#include "prints/students/scelta_iscrizioni.h"

#include "platform/ambiente/ambiente.h"
#include "prints/students/qvalstal.h"

namespace prints::students {

// The order is the field code, and the 30 entries must match the box range 0 to 29 declared in the
// class. Code 23, "Libero 1", is placed at row 3, column 2. The list is built at the first call
// and the same object is returned afterwards.
const QStringList& Didascalie_Iscrizioni() {
  static const QStringList didascalie = {
      QStringLiteral("Anno Scolastico"),
      QStringLiteral("Data Iscrizione"),
      QStringLiteral("Scuola Provenienza"),
      QStringLiteral("Fornito di"),
      QStringLiteral("Giudizio"),
      QStringLiteral("Note su iscrizioni"),
      QStringLiteral("Corso Studi"),
      QStringLiteral("Anno di Iscriz."),
      QStringLiteral("Sezione"),
      QStringLiteral("1° Piano di Studi"),
      QStringLiteral("2° Piano di Studi"),
      QStringLiteral("1^ Lingua Straniera"),
      QStringLiteral("2^ Lingua Straniera"),
      QStringLiteral("3^ Lingua Straniera"),
      QStringLiteral("1° Esonero"),
      QStringLiteral("1° Motivo Esonero"),
      QStringLiteral("2° Esonero"),
      QStringLiteral("2° Motivo Esonero"),
      QStringLiteral("3° Esonero"),
      QStringLiteral("3° Motivo Esonero"),
      QStringLiteral("Situaz. Contributi"),
      QStringLiteral("Situaz. Esenzioni"),
      QStringLiteral("Flag Frequentante"),
      QStringLiteral("Libero 1"),
      QStringLiteral("Libero 2"),
      QStringLiteral("Libero 3"),
      QStringLiteral("Libero 4"),
      QStringLiteral("Libero 5"),
      QStringLiteral("Libero 6"),
      QStringLiteral("Libero 7"),
  };
  return didascalie;
}

Iscrizio::Iscrizio(platform::Ambiente& ambiente, output::Array_Stampa& arrays)
    : Form(ambiente.host(), QStringLiteral("Iscrizio"), QStringLiteral("Dati in Stampa da Iscrizioni")),
      scelta_(*this, Iscrizioni, arrays, Area_Iscrizioni) {
  CmdOk.setDefault(true);
  CmdExit.setCancel(true);
  scelta_.Collega();
  scelta_.Collega_Pulsanti(CmdOk, CmdExit);
}

void Iscrizio::onLoad() {
  scelta_.Carica_Se_Libero();
}

// The reason for closing is passed on unchanged, and the closing itself is never refused here.
void Iscrizio::onQueryUnload(bool& cancel, platform::UnloadMode mode) {
  (void)cancel;
  scelta_.Alla_Chiusura(mode);
}

void Mostra_Iscrizio(QVALSTAL& f) {
  output::Mostra_Modale<Iscrizio>(f.host(), f.ambiente(), f.Arrays);
}

}  // namespace prints::students
