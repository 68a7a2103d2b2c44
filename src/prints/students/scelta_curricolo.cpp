/*
 * Supplies the captions and the behaviour of the picker that chooses which curriculum fields go
 * into the student print. The caption list labels the boxes while the form is being built, and a
 * box's index serves as its field code. From then on the form keeps no selection logic of its own:
 * the constructor ties boxes, print arrays and area to scelta_, and the load and close events are
 * passed on to it.
 */
#include "prints/students/scelta_curricolo.h"

#include "platform/ambiente/ambiente.h"
#include "prints/students/qvalstal.h"

namespace prints::students {

// Position is the field code, so a caption inserted or moved in the middle would relabel the boxes
// after it. The list must keep 48 entries, because the box array reads it with at() for 0 to 47.
// Position 22, "Flag Assicurato", lands in row 2, column 2 of the first frame; from 40 on the
// captions go to the activities frame.
const QStringList& Didascalie_Curricolo() {
  static const QStringList didascalie = {
      QStringLiteral("Anno Scolastico"),
      QStringLiteral("Anni Iscrizione"),
      QStringLiteral("Data Iscrizione"),
      QStringLiteral("Fornito di"),
      QStringLiteral("Scuola Provenienza"),
      QStringLiteral("Classe Frequentata"),
      QStringLiteral("1° Piano Studi"),
      QStringLiteral("2° Piano Studi"),
      QStringLiteral("Esito Scolastico"),
      QStringLiteral("Voto"),
      QStringLiteral("Privatista/Esterno"),
      QStringLiteral("Credito Scolastico"),
      QStringLiteral("Credito Formativo"),
      QStringLiteral("1° Esonero"),
      QStringLiteral("1°Motivo Esonero"),
      QStringLiteral("1^Mat.Alternativa"),
      QStringLiteral("2° Esonero"),
      QStringLiteral("2°Motivo Esonero"),
      QStringLiteral("2^Mat.Alternativa"),
      QStringLiteral("3° Esonero"),
      QStringLiteral("Sezione"),
      QStringLiteral("Anno di corso"),
      QStringLiteral("Flag Assicurato"),
      QStringLiteral("Flag Gruppo Sport."),
      QStringLiteral("Flag Servizio Mensa"),
      QStringLiteral("Flag Attivo"),
      QStringLiteral("Gruppo Apparten."),
      QStringLiteral("Note su Curricolo"),
      QStringLiteral("Situaz.Contributi"),
      QStringLiteral("Situaz. Esenzione"),
      QStringLiteral("Assolv.Obbl.Form."),
      QStringLiteral("Data Trasf/Cessaz."),
      QStringLiteral("Causa Trasf.Cess."),
      QStringLiteral("Scuola Destinaz."),
      QStringLiteral("Flag Dopo Mensa"),
      QStringLiteral("Flag Pre Scuola"),
      QStringLiteral("Flag Post Scuola"),
      QStringLiteral("Orario Settimanale"),
      QStringLiteral("Numero Ore"),
      QStringLiteral("Mezzi Trasporto 1 e 2"),
      QStringLiteral("1^ Attività O/F"),
      QStringLiteral("2^ Attività O/F"),
      QStringLiteral("3^ Attività O/F"),
      QStringLiteral("4^ Attività O/F"),
      QStringLiteral("5^ Attività O/F"),
      QStringLiteral("6^ Attività O/F"),
      QStringLiteral("7^ Attività O/F"),
      QStringLiteral("8^ Attività O/F"),
  };
  return didascalie;
}

// scelta_ is declared after the controls in the class, so the box array already exists when it is
// handed over here.
Curricul::Curricul(platform::Ambiente& ambiente, output::Array_Stampa& arrays)
    : Form(ambiente.host(), QStringLiteral("Curricul"), QStringLiteral("Dati In Stampa da Curricolo")),
      scelta_(*this, Curricolo, arrays, Area_Curricolo) {
  CmdOk.setDefault(true);
  CmdExit.setCancel(true);
  scelta_.Collega();
  scelta_.Collega_Pulsanti(CmdOk, CmdExit);
}

void Curricul::onLoad() {
  scelta_.Carica_Se_Libero();
}

// cancel is left as it came, so this handler never holds the dialog open.
void Curricul::onQueryUnload(bool& cancel, platform::UnloadMode mode) {
  (void)cancel;
  scelta_.Alla_Chiusura(mode);
}

void Mostra_Curricul(QVALSTAL& f) {
  output::Mostra_Modale<Curricul>(f.host(), f.ambiente(), f.Arrays);
}

}  // namespace prints::students
