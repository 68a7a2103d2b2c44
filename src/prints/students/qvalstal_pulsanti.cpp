// The buttons of the student report window that open its selection dialogs, field pickers,
// parameters and footnotes, and the indicators they leave.

#include "output/note.h"
#include "output/par_st_doc.h"
#include "platform/ambiente/ambiente.h"
#include "prints/students/definizioni_alunni.h"
#include "prints/students/qvalstal.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/messaggi.h"

namespace prints::students {

namespace {

// A selection counts as active when any of its characters is neither "0" nor a blank.
bool selezioneAttiva(const QString& selezione) {
  for (const QChar c : selezione)
    if (c != QLatin1Char('0') && c != QLatin1Char(' ')) return true;
  return false;
}

}  // namespace

// The numbers 0 to 2 tie each button to its dialog, to its element of Selezioni_Stampa and to its
// Vis_Filtri indicator, so the three must keep the same order. The loop index is captured by
// value, because the handlers run long after the loop has ended.
void QVALSTAL::collegaPulsanti() {
  Altre_Sel1.onClick = [this] { apriSelezione(0); };
  Altre_sel2.onClick = [this] { apriSelezione(1); };
  Altre_Sel3.onClick = [this] { apriSelezione(2); };
  for (const int i : Vis_Filtri.indexes()) Vis_Filtri(i).onClick = [this, i] { mostraFiltri(i); };
  Altre_Sel4.onClick = [this] { apriParametri(); };
  Altri_Dati1.onClick = [this] { apriCampi(Area_Familiari); };
  Altri_Dati2.onClick = [this] { apriCampi(Area_Curricolo); };
  Altri_Dati3.onClick = [this] { apriCampi(Area_Iscrizioni); };
  Altri_Dati4.onClick = [this] { apriCampi(Area_Varie); };
  Altri_Dati5.onClick = [this] { apriNote(); };
}

// The indicator is worked out from the stored selection after the dialog returns, not from how it
// was closed: leaving without "&Ok" shows the state of the earlier selection again.
void QVALSTAL::apriSelezione(int dialogo) {
  mostraSelezione(dialogo);
  // Set first, so that a selection just emptied goes back from "S" to "N" at the early return.
  Vis_Filtri(dialogo).setCaption(QStringLiteral("N"));
  if (!selezioneAttiva(Arrays.Selezioni_Stampa[std::size_t(dialogo)])) return;
  Vis_Filtri(dialogo).setCaption(QStringLiteral("S"));
  // Sost_Campi is switched on here and not off again: reopening the curriculum dialog and clearing
  // it leaves the control as it was.
  if (dialogo == 1) Sost_Campi.setEnabled(true);
}

void QVALSTAL::mostraFiltri(int dialogo) {
  if (!estensioni_.Vis_Lista_Selezioni) return;
  try {
    QString testo;
    // In Riepilogo_Selezione this exact line end is what adds the heading and the "Nessuna" line.
    estensioni_.Vis_Lista_Selezioni(*this, dialogo, QStringLiteral("\r\n"), testo);
    host().messageBox(testo, platform::mb::Information, caption());
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Vis_Filtri_Click"), e);
  }
}

// Document mode has its own parameter dialog; the other modes go to the extension, or do nothing
// without one. The shared area and call mode are set before the dialog is built, and the two reads
// afterwards pick up what it may have changed.
void QVALSTAL::apriParametri() {
  if (Modo_Esecuzione != Modo_Documenti) {
    if (estensioni_.ParamSt) estensioni_.ParamSt(*this);
    return;
  }
  shell::Globali& g = shell::globali(ambiente_);
  g.Cod_Area = QStringLiteral("ALU");
  g.Modo_Chiamata.clear();
  output::ParStDoc dialogo(ambiente_);
  host().showModal(dialogo);
  Leggi_Par_Fl_Prg_D();
  Leggi_Lista_Testi();
}

// `area` must be 1 to 4, as slot 0 holds a null pointer that is dereferenced below. The same
// number indexes Campi_Selezionati, while the Vis_Sel indicators start one lower: area 1 uses
// Vis_Sel(0).
void QVALSTAL::apriCampi(int area) {
  const std::function<void(QVALSTAL&)>* pickers[] = {nullptr, &estensioni_.Familiar, &estensioni_.Curricul,
                                                     &estensioni_.Iscrizio, &estensioni_.Varie};
  const std::function<void(QVALSTAL&)>& picker = *pickers[area];
  if (!picker) return;
  picker(*this);
  Vis_Sel(area - 1).setText(Arrays.Campi_Selezionati[std::size_t(area)].isEmpty() ? QStringLiteral("No")
                                                                                  : QStringLiteral("Si"));
}

void QVALSTAL::apriNote() {
  // The dialog reads and writes the footnotes of the run mode it finds in the shared one.
  shell::globali(ambiente_).Modo_Esecuzione = Modo_Esecuzione;
  output::Note dialogo(ambiente_);
  host().showModal(dialogo);
  Archivio = shell::File_Ini_Condiviso(ambiente_);
  Paragrafo = Sezione_Selezioni_Alunni;
  // One key per element, from Nota_Alunni_0 upwards, read again after the dialog closes so that
  // the window's copies match what is stored.
  for (std::size_t n = 0; n < Note_In_Calce.size(); ++n)
    Note_In_Calce[n] =
        shell::Leggi_Ini(QStringLiteral("Nota_Alunni_") + QString::number(n), QString(), Paragrafo, Archivio);
}

}  // namespace prints::students
