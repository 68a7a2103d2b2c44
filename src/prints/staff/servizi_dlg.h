#pragma once

#include "output/array_stampa.h"
#include "output/periodo_scelta.h"
#include "output/scelta_campi.h"
#include "platform/forms/form.h"

#include <QStringList>

namespace platform {
class Ambiente;
}

namespace prints::staff {

// The captions of the service fields, by field code (0 to 36).
const QStringList& Didascalie_Servizi();

// The service fields picker "Dati in Stampa da Servizi" (data area 1 of the staff print): the
// fields of the service periods in print order, the period, and a new page for each employee
// (box 36, listed like a field). Its OK writes Campi_Selezionati(1) and the 17-character
// Selezioni_Stampa(1): the period as two yyyymmdd dates and "1"/"0" for box 36.
class Dialogo_Servizi : public platform::Form {
 public:
  Dialogo_Servizi(platform::Ambiente& ambiente, output::Array_Stampa& arrays);

  platform::Frame& Frm_Nomine =
      add<platform::Frame>({.name = QStringLiteral("Frm_Nomine"),
                            .caption = QStringLiteral("Dati In Stampa da Nomine/Situazione Scolastica"),
                            .grid = {.row = 0, .column = 0, .columnSpan = 2}});
  platform::Frame& Frm_Materie =
      add<platform::Frame>({.name = QStringLiteral("Frm_Materie"),
                            .caption = QStringLiteral("Dati in stampa da Materie/Classi"),
                            .grid = {.row = 1, .column = 0}});
  platform::Frame& Frm_Sedi =
      add<platform::Frame>({.name = QStringLiteral("Frm_Sedi"),
                            .caption = QStringLiteral("Dati in stampa da Sedi Complet."),
                            .grid = {.row = 1, .column = 1}});
  platform::Frame& Frm_Periodo = add<platform::Frame>({.name = QStringLiteral("Frm_Periodo"),
                                                       .caption = QStringLiteral("Periodo in Stampa"),
                                                       .grid = {.row = 2, .column = 0, .columnSpan = 2}});
  // The index of each box is its field code.
  platform::ControlArray<platform::CheckBox> Servizi = addArray<platform::CheckBox>(
      {.name = QStringLiteral("Servizi")}, 0, 36, [this](platform::ControlSpec& spec) {
        const int i = spec.index;
        spec.caption = Didascalie_Servizi().at(i);
        if (i < 30) {
          spec.frame = &Frm_Nomine;
          spec.grid = {.row = i % 10, .column = i / 10};
        } else if (i < 33) {
          spec.frame = &Frm_Materie;
          spec.grid = {.row = i - 30, .column = 0};
        } else if (i < 36) {
          spec.frame = &Frm_Sedi;
          spec.grid = {.row = i - 33, .column = 0};
        } else {
          spec.frame = &Frm_Periodo;
          spec.hint = QStringLiteral("Se attivo cambia pagina al cambio del dipendente");
          spec.grid = {.row = 1, .column = 0, .columnSpan = 2};
        }
      });
  platform::DateBox& Da_Data = add<platform::DateBox>({.name = QStringLiteral("Da_Data"),
                                                       .frame = &Frm_Periodo,
                                                       .label = QStringLiteral("Da Data"),
                                                       .grid = {.row = 0, .column = 0}});
  platform::DateBox& A_Data = add<platform::DateBox>({.name = QStringLiteral("A_Data"),
                                                      .frame = &Frm_Periodo,
                                                      .label = QStringLiteral("A   Data"),
                                                      .grid = {.row = 0, .column = 1}});
  platform::Label& Lab_Docenti = add<platform::Label>({.name = QStringLiteral("Lab_Docenti"),
                                                       .caption = QStringLiteral("(*) Solo Pers. Docente"),
                                                       .grid = {.row = 3, .column = 0}});
  platform::Button& CmdOk = add<platform::Button>(
      {.name = QStringLiteral("CmdOk"), .caption = QStringLiteral("&Ok"), .grid = {.row = 4, .column = 0}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .caption = QStringLiteral("&Annulla"),
                                                     .grid = {.row = 4, .column = 1}});
  platform::StatusPanel& pannello = add<platform::StatusPanel>({.name = QStringLiteral("pannello")});

  output::Scelta_Campi& scelta() { return scelta_; }
  output::Periodo_Scelta& periodo() { return periodo_; }

 protected:
  void onLoad() override;
  void onQueryUnload(bool& cancel, platform::UnloadMode mode) override;

 private:
  void conferma();
  void annulla();
  // The first check of the confirmed list that fails: its message and the box to focus.
  void rifiuta(const QString& messaggio, int casella);

  output::Array_Stampa& arrays_;
  output::Scelta_Campi scelta_;
  output::Periodo_Scelta periodo_;
};

}  // namespace prints::staff
