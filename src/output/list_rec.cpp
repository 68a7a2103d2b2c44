/*
 * Fills a modal list from the source registered for a kind number and hands the chosen line back
 * through the shell globals. The kind is read once, in the constructor, so `Modo_Chiamata` must be
 * set before the form is built. `Valore_Lista` carries the input until onLoad and the answer after
 * it.
 */
#include "output/list_rec.h"

#include "output/list_rec_tipi.h"
#include "platform/ambiente/ambiente.h"
#include "shell/globali.h"
#include "shell/messaggi.h"

namespace output {

namespace {

int tipoRichiesto(platform::Ambiente& ambiente) {
  return shell::globali(ambiente).Modo_Chiamata.trimmed().toInt();
}

bool largo(platform::Ambiente& ambiente, int tipo) {
  const Tipo_Lista* lista = lista_record_tipi(ambiente).trova(tipo);
  return lista != nullptr && lista->largo;
}

}  // namespace

List_Rec::List_Rec(platform::Ambiente& ambiente)
    : Form(ambiente.host(), QStringLiteral("List_Rec"), QStringLiteral("Lista Record")),
      ambiente_(ambiente),
      tipo_(tipoRichiesto(ambiente)),
      largo_(largo(ambiente, tipo_)),
      Lista(add<platform::ListBox>(
          {.name = QStringLiteral("Lista"),
           .grid = {.row = 0, .column = 0, .columnSpan = 2, .width = largo_ ? 100 : 64}})),
      CmdOk(add<platform::Button>({.name = QStringLiteral("CmdOk"),
                                   .caption = QStringLiteral("&OK"),
                                   .grid = {.row = 1, .column = 0}})),
      CmdAnnulla(add<platform::Button>({.name = QStringLiteral("CmdAnnulla"),
                                        .caption = QStringLiteral("&Annulla"),
                                        .grid = {.row = 1, .column = 1}})) {
  // The columns of the caller's own lines line up only in a fixed-pitch font.
  Lista.setFixedPitch(largo_);
  CmdOk.setDefault(true);
  CmdAnnulla.setCancel(true);
  CmdOk.onClick = [this] { conferma(); };
  CmdAnnulla.onClick = [this] { annulla(); };
  Lista.onDblClick = [this] { conferma(); };
}

void List_Rec::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  // A copy, taken before the global is emptied. Emptying it ahead of the early return and the
  // query keeps the input from being taken for the answer when the form closes without a choice.
  const QString valore = g.Valore_Lista;
  g.Valore_Lista.clear();
  const Tipo_Lista* tipo = lista_record_tipi(ambiente_).trova(tipo_);
  if (tipo == nullptr) return;
  try {
    // The source finishes before the caption or the list changes, so an error halfway through its
    // rows leaves no partial list.
    const Lista_Record lista = tipo->sorgente(ambiente_, valore);
    if (!lista.titolo.isEmpty()) setCaption(lista.titolo);
    for (const QString& riga : lista.righe) Lista.addItem(riga);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("List_Rec"), e);
  }
}

void List_Rec::conferma() {
  const int scelta = Lista.listIndex();
  // The answer is the whole line as the source laid it out: changing a source's layout changes
  // what callers receive.
  shell::globali(ambiente_).Valore_Lista = scelta >= 0 ? Lista.list(scelta) : QString();
  unload();
}

void List_Rec::annulla() {
  Lista.setListIndex(-1);
  shell::globali(ambiente_).Valore_Lista.clear();
  unload();
}

}  // namespace output
