// The window's import of its own file set.

#include "exchange/registro_segnalazioni.h"
#include "exchange/students/form/qvalimex.h"
#include "exchange/students/importazione_alunni.h"
#include "platform/ambiente/ambiente.h"
#include "platform/forms/host.h"

namespace exchange::students {

void QVALIMEX::esegui_Import_Set(Registro_Segnalazioni& registro) {
  Scelte_Import s;
  s.cartella = cartella_.nativa;
  s.idScuola = Id_Scuola_Sel;
  s.voceClasse = Id_Classe_Sel.isEmpty() ? QString() : Classe_Sel.text();
  s.anno = Anno_Sc1.text();
  s.sezOr = Id_Classe_Sel.isEmpty() ? QString() : Sez_Or.text().trimmed().toUpper();
  s.codIn = Cod_In.text();
  s.codFi = Cod_Fi.text();
  s.pilotata = St_Pilotata.isTicked();
  s.soloAnagrafica = Solo_Anagrafica.isTicked();
  s.silente = Imp_Silente.isTicked();
  s.titolo = caption();
  s.pannello = [this](const QString& testo) { pannello.setCaption(testo); };
  Esito_Import esito;
  {
    platform::WorkScope lavoro(host(), caption());
    esito = Importa_Files(ambiente_, s, registro, comuni_, ambiente_.stato<Frazioni_Create_Scambio>().mappa);
  }
  if (s.codFi != Cod_Fi.text()) Cod_Fi.setText(s.codFi);
  pannello.setCaption(QString());
  Ok_Errori = esito.okErrori;
  // Refused or rolled back: its own message said so.
  if (esito.stato != Esito_Import::Stato::Eseguita) return;
  PrRiga = esito.nuovi;
  fine_Import(esito.nuovi, esito.logScritto);
}

}  // namespace exchange::students
