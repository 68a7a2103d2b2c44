/*
 * Lets the user pick the family-member fields of the student print and decide whether all family
 * members are printed. The field choice is kept by scelta_ on the shared print arrays, while the
 * all-members choice goes straight into an integer owned by the caller. Both are written when OK
 * runs conferma, which then closes the dialog.
 */
#include "prints/students/scelta_familiari.h"

#include "platform/ambiente/ambiente.h"
#include "prints/students/qvalstal.h"

namespace prints::students {

// One caption serves two codes, n and n + 24: box 27 takes 27 % 24 = 3, "Sesso", for the second
// member. The list must therefore keep 24 entries in code order.
const QStringList& Didascalie_Familiari() {
  static const QStringList didascalie = {
      QStringLiteral("Id del Tutore"),
      QStringLiteral("Cognome"),
      QStringLiteral("Nome"),
      QStringLiteral("Sesso"),
      QStringLiteral("Cod. Fiscale"),
      QStringLiteral("Com. Nascita Cod"),
      QStringLiteral("Com. Nascita Des"),
      QStringLiteral("Prov. Nascita"),
      QStringLiteral("Data di Nascita"),
      QStringLiteral("Cittadinanza"),
      QStringLiteral("Com.Resid.Cod"),
      QStringLiteral("Com.Resid.Des"),
      QStringLiteral("C.A.P."),
      QStringLiteral("Indirizzo"),
      QStringLiteral("Frazione Cod."),
      QStringLiteral("Frazione Des."),
      QStringLiteral("Telefono"),
      QStringLiteral("Titolo Studio"),
      QStringLiteral("1^ Professione"),
      QStringLiteral("2^ Professione"),
      QStringLiteral("Indirizzo E-Mail"),
      QStringLiteral("Stato"),
      QStringLiteral("Grado Parentela"),
      QStringLiteral("Campo Libero"),
  };
  return didascalie;
}

// Stampa_Tutti_Familiari is held by reference and must outlive the dialog. The buttons are wired
// one by one, since OK has more to do than confirm the fields.
Familiar::Familiar(platform::Ambiente& ambiente, output::Array_Stampa& arrays, int& Stampa_Tutti_Familiari)
    : Form(ambiente.host(), QStringLiteral("Familiar"), QStringLiteral("Dati in stampa da Familiari")),
      tuttiFamiliari_(Stampa_Tutti_Familiari),
      scelta_(*this, Familiari, arrays, Area_Familiari) {
  CmdOk.setDefault(true);
  CmdExit.setCancel(true);
  scelta_.Collega();
  CmdOk.onClick = [this] { conferma(); };
  CmdExit.onClick = [this] { scelta_.Annulla(); };
}

void Familiar::onLoad() {
  scelta_.Carica_Se_Libero();
}

void Familiar::onQueryUnload(bool& cancel, platform::UnloadMode mode) {
  (void)cancel;
  scelta_.Alla_Chiusura(mode);
}

// The selection is confirmed first, so that the check below reads the list just accepted.
void Familiar::conferma() {
  scelta_.Conferma();
  tuttiFamiliari_ = All_Tutor.isTicked() ? 1 : 0;
  if (tuttiFamiliari_ == 1) {
    // One code above 23 is enough for the notice, which appears once; with codes 3, 27 and 30 the
    // loop stops at 27. The codes stay in the list, as this only informs the user.
    for (const int codice : output::Codici_Lista(scelta_.Campi_Selezionati())) {
      if (codice <= 23) continue;
      host().messageBox(QStringLiteral("Avendo scelto di stampare tutti i tutori che fanno capo a ciascun "
                                       "Alunno, verranno ignorate le selezioni sulla colonna del 2° Tutore"),
                        platform::mb::Information, caption());
      break;
    }
  }
  unload();
}

void Mostra_Familiar(QVALSTAL& f) {
  output::Mostra_Modale<Familiar>(f.host(), f.ambiente(), f.Arrays, f.Stampa_Tutti_Familiari);
}

}  // namespace prints::students
