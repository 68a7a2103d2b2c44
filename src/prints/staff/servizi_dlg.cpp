/*
 * Supplies the captions of the service fields and runs the window where they are picked. Loading
 * shows the stored fields and period again; OK first checks the working list for content and
 * order, then hands the choice to the shared print arrays and closes the window. A refused check
 * returns before anything is written and moves the focus to a box to correct. The field list
 * itself belongs to scelta_ and the dates to periodo_, both connected to the controls in the
 * constructor.
 */
#include "prints/staff/servizi_dlg.h"

#include "platform/ambiente/ambiente.h"
#include "prints/staff/qvdistdi.h"

namespace prints::staff {

namespace {

// The option of a new page per employee: listed like a field, though it prints no column.
constexpr int kServiziPerDipendente = 36;

const QString kMessaggioPeriodoServizi =
    QStringLiteral("La Data Finale deve essere superiore alla data Iniziale");

bool tra(int codice, std::initializer_list<int> ammessi) {
  for (const int a : ammessi)
    if (codice == a) return true;
  return false;
}

// Whether every code after the first one of `gruppo` is in `gruppo` or is the option.
bool sequenziale(const std::vector<int>& codici, std::initializer_list<int> gruppo) {
  // Turns true at the first code of the group; until then other codes pass freely. With the group
  // 30 to 32 the list 0, 8, 30, 31, 36 is accepted, while 30, 0 is refused at the 0.
  bool dentro = false;
  for (const int c : codici) {
    if (dentro && !tra(c, gruppo) && c != kServiziPerDipendente) return false;
    dentro = dentro || tra(c, gruppo);
  }
  return true;
}

}  // namespace

const QStringList& Didascalie_Servizi() {
  // Built on the first call and reused. The position is the field code, and the window asks for
  // positions 0 to 36, so an entry added or removed in the middle would shift the captions after
  // it.
  static const QStringList didascalie = {
      QStringLiteral("Data Inizio serv."),    QStringLiteral("Data Fine  serv."),
      QStringLiteral("Decorrenza Econ."),     QStringLiteral("Durata Servizio gg."),
      QStringLiteral("Ore Servizio"),         QStringLiteral("Ore Complementari"),
      QStringLiteral("Ore Totali"),           QStringLiteral("Test Cattedra"),
      QStringLiteral("Sede Servizio"),        QStringLiteral("Tipo Nomina"),
      QStringLiteral("Autorità nomina"),      QStringLiteral("Tipo Servizio (*)"),
      QStringLiteral("Tipo Attività (*)"),    QStringLiteral("Tipo Posto (*)"),
      QStringLiteral("Classe Con./Profilo"),  QStringLiteral("Qualifica Retrib."),
      QStringLiteral("Ente Pagante"),         QStringLiteral("Sit. Previdenziale"),
      QStringLiteral("Note su Servizio"),     QStringLiteral("Anno Scolastico"),
      QStringLiteral("Prot.Nomina"),          QStringLiteral("Data Prot.Nomina"),
      QStringLiteral("Stip.Annuo Lordo"),     QStringLiteral("IIS Annua Lorda"),
      QStringLiteral("Sostituito"),           QStringLiteral("Motivo Sostituzione"),
      QStringLiteral("Numero Contratto"),     QStringLiteral("Costo Lordo Dipen."),
      QStringLiteral("Oneri Carico Stato"),   QStringLiteral("Libero"),
      QStringLiteral("Materia Insegn.(*)"),   QStringLiteral("Classe (*)"),
      QStringLiteral("Ore nella Classe (*)"), QStringLiteral("Scuola Completamento"),
      QStringLiteral("Ore Completamento"),    QStringLiteral("Progr.Servizio"),
      QStringLiteral("Stampa x Dipendente"),
  };
  return didascalie;
}

Dialogo_Servizi::Dialogo_Servizi(platform::Ambiente& ambiente, output::Array_Stampa& arrays)
    : Form(ambiente.host(), QStringLiteral("Servizi"), QStringLiteral("Dati in Stampa da Servizi")),
      arrays_(arrays),
      scelta_(*this, Servizi, arrays, Area_Servizi),
      periodo_(ambiente, *this, Da_Data, A_Data, {.messaggioOrdine = kMessaggioPeriodoServizi}) {
  scelta_.Collega();
  periodo_.Collega();
  CmdOk.onClick = [this] { conferma(); };
  CmdExit.onClick = [this] { annulla(); };
}

void Dialogo_Servizi::onLoad() {
  // A load that arrives while the flag is 1 does nothing. The flag is up only while Mostra fills
  // the period from the stored selection, and has to return to 0 or later loads would stop here.
  if (arrays_.Caricamento_In_Corso == 1) return;
  periodo_.Svuota();
  if (!scelta_.Carica()) return;
  arrays_.Caricamento_In_Corso = 1;
  periodo_.Mostra(arrays_.Selezioni_Stampa[Area_Servizi]);
  arrays_.Caricamento_In_Corso = 0;
}

void Dialogo_Servizi::onQueryUnload(bool& cancel, platform::UnloadMode mode) {
  (void)cancel;
  scelta_.Alla_Chiusura(mode);
}

void Dialogo_Servizi::rifiuta(const QString& messaggio, int casella) {
  host().messageBox(messaggio, platform::mb::Information, caption());
  Servizi(casella).setFocus();
}

void Dialogo_Servizi::conferma() {
  // The working list is checked before it is confirmed: a refused choice must not reach the print
  // when the window is then closed without OK.
  const std::vector<int> codici = output::Codici_Lista(scelta_.Campi_In_Stampa());
  // Box 36 alone would give no service column to print. An empty list passes this and both order
  // checks.
  if (codici.size() == 1 && codici.front() == kServiziPerDipendente) {
    rifiuta(QStringLiteral("Occorre selezionare almeno un campo dalla sezione <dati in stampa>"), 0);
    return;
  }
  if (!sequenziale(codici, {30, 31, 32})) {
    rifiuta(QStringLiteral("Le materie/classi di insegnamento devono essere sequenziali alle informazioni "
                           "della sezione <Nomine/Sit.Scolastica> e non possono essere richiamate in stampa "
                           "contemporaneamente ai servizi complementari presso altra sede"),
            30);
    return;
  }
  // Together with the check above this keeps the two groups apart: 30 followed by 33 is refused
  // above, 33 followed by 30 is refused here.
  if (!sequenziale(codici, {33, 34, 35})) {
    rifiuta(QStringLiteral("I Servizi di completamento devono essere sequenziali alle informazioni della "
                           "sezione <Nomine/Sit.Scolastica>"),
            33);
    return;
  }
  scelta_.Conferma();
  // For a period from 1 September 2024 to 30 June 2025 with the box ticked this gives
  // 20240901202506301.
  arrays_.Selezioni_Stampa[Area_Servizi] =
      periodo_.Testo() +
      (Servizi(kServiziPerDipendente).isTicked() ? QStringLiteral("1") : QStringLiteral("0"));
  unload();
}

void Dialogo_Servizi::annulla() {
  arrays_.Selezioni_Stampa[Area_Servizi].clear();
  scelta_.Annulla();
  periodo_.Svuota();
}

}  // namespace prints::staff
