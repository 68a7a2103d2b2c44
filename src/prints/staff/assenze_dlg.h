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

// The captions of the absence fields, by field code (0 to 22).
const QStringList& Didascalie_Assenze();

// The absence fields picker "Dati in Stampa da Assenze" (data area 2 of the staff print): the
// fields of the absences in print order, the period, a filter by absence code and one by absence
// type, and three options listed like fields (a page per employee, reduced pay only, working days
// only). Its OK writes Campi_Selezionati(2) and the 35-character Selezioni_Stampa(2).
class Dialogo_Assenze : public platform::Form {
 public:
  Dialogo_Assenze(platform::Ambiente& ambiente, output::Array_Stampa& arrays);

  platform::Frame& Frm_Dati = add<platform::Frame>({.name = QStringLiteral("Frm_Dati"),
                                                    .caption = QStringLiteral("Dati in Stampa"),
                                                    .grid = {.row = 0, .column = 0}});
  platform::Frame& Frm_Periodo = add<platform::Frame>({.name = QStringLiteral("Frm_Periodo"),
                                                       .caption = QStringLiteral("Periodo in Stampa"),
                                                       .grid = {.row = 0, .column = 1}});
  // The index of each box is its field code.
  platform::ControlArray<platform::CheckBox> Assenze = addArray<platform::CheckBox>(
      {.name = QStringLiteral("Assenze")}, 0, 22, [this](platform::ControlSpec& spec) {
        const int i = spec.index;
        spec.caption = Didascalie_Assenze().at(i);
        if (i < 20) {
          spec.frame = &Frm_Dati;
          spec.grid = {.row = i % 10, .column = i / 10};
          return;
        }
        spec.frame = &Frm_Periodo;
        // Top to bottom: 22, 20, 21, under the two lists.
        spec.grid = {.row = i == 22 ? 5 : i - 14, .column = 0, .columnSpan = 2};
        if (i == 22)
          spec.hint = QStringLiteral(
              "Vengono escluse dal conteggio le domeniche e i giorni festivi indicati in "
              "File, Archivi Comuni, Calendario Festività");
      });
  platform::DateBox& Da_Data = add<platform::DateBox>({.name = QStringLiteral("Da_Data"),
                                                       .frame = &Frm_Periodo,
                                                       .label = QStringLiteral("Da Data"),
                                                       .grid = {.row = 0, .column = 0}});
  platform::DateBox& A_Data = add<platform::DateBox>({.name = QStringLiteral("A_Data"),
                                                      .frame = &Frm_Periodo,
                                                      .label = QStringLiteral("A  Data"),
                                                      .grid = {.row = 0, .column = 1}});
  platform::Label& Lab_Codice = add<platform::Label>({.name = QStringLiteral("Lab_Codice"),
                                                      .frame = &Frm_Periodo,
                                                      .caption = QStringLiteral("Filtro per Codice Assenza"),
                                                      .grid = {.row = 1, .column = 0, .columnSpan = 2}});
  platform::ComboBox& Assenza_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Assenza_Sel"),
                               .frame = &Frm_Periodo,
                               .grid = {.row = 2, .column = 0, .columnSpan = 2, .width = 50}});
  platform::Label& Lab_Tipo = add<platform::Label>({.name = QStringLiteral("Lab_Tipo"),
                                                    .frame = &Frm_Periodo,
                                                    .caption = QStringLiteral("Filtro per Tipo Assenza"),
                                                    .grid = {.row = 3, .column = 0, .columnSpan = 2}});
  platform::ComboBox& Tot_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Tot_Sel"),
                               .frame = &Frm_Periodo,
                               .grid = {.row = 4, .column = 0, .columnSpan = 2, .width = 50}});
  platform::Button& CmdOk = add<platform::Button>(
      {.name = QStringLiteral("CmdOk"), .caption = QStringLiteral("&Ok"), .grid = {.row = 1, .column = 0}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .caption = QStringLiteral("&Annulla"),
                                                     .grid = {.row = 1, .column = 1}});
  platform::StatusPanel& pannello = add<platform::StatusPanel>({.name = QStringLiteral("pannello")});

  // The filters as the last OK or the load left them; empty for none.
  QString Filtro_Codice_Assenza;
  QString Filtro_Tipo_Assenza;

  // Fills both lists from tb_per_assen, entry 0 empty, in the order of the absence codes.
  void Leggi_Tipi_Assenza();

  output::Scelta_Campi& scelta() { return scelta_; }
  output::Periodo_Scelta& periodo() { return periodo_; }

 protected:
  void onLoad() override;
  void onQueryUnload(bool& cancel, platform::UnloadMode mode) override;

 private:
  void dopoClic(int n);
  void conferma();
  void annulla();

  platform::Ambiente& ambiente_;
  output::Array_Stampa& arrays_;
  output::Scelta_Campi scelta_;
  output::Periodo_Scelta periodo_;
};

// The code of an entry of the absence lists: its text before the first " - ", trimmed.
QString Codice_Voce_Assenza(const QString& voce);

}  // namespace prints::staff
