#pragma once

#include "platform/forms/form.h"

namespace platform {
class Ambiente;
}

namespace exchange::inventory {

// The dialog "Parametri di Testata della Fornitura": the folder, the school or its mechanographic
// code, the supplier code, the separator and the year of the SIDI inventory files, kept in the
// section "EXPORT INVENTARIO" of the shared settings. "&Ok" writes the six keys together;
// "&Annulla" writes nothing.
class Par_ExIn : public platform::Form {
 public:
  explicit Par_ExIn(platform::Ambiente& ambiente);

  platform::Frame& Frm_Par = add<platform::Frame>({.name = QStringLiteral("Frm_Par"),
                                                   .caption = QStringLiteral("Informazioni Generiche di Testata"),
                                                   .grid = {.row = 0, .column = 0, .columnSpan = 2}});
  platform::ControlArray<platform::TextBox> Par_Ex = addArray<platform::TextBox>(
      {.name = QStringLiteral("Par_Ex"), .frame = &Frm_Par, .statusHint = QString()}, 0, 5,
      [](platform::ControlSpec& spec) {
        static const char* const etichette[] = {"Path File Generati",
                                                "Codice Istituto Principale",
                                                "Codice Fornitore Riconosciuto",
                                                "Separatore di Campo",
                                                "Anno di Gestione",
                                                "Codice Meccanografico dell' Istituto"};
        static const int righe[] = {0, 1, 2, 3, 4, 1};
        static const int larghezze[] = {50, 6, 6, 3, 6, 12};
        spec.label = QString::fromUtf8(etichette[spec.index]);
        spec.grid = {.row = righe[spec.index],
                     .column = spec.index == 5 ? 2 : 0,
                     .columnSpan = spec.index == 0 ? 4 : 1,
                     .width = larghezze[spec.index]};
        if (spec.index == 1)
          spec.hint = QStringLiteral("Codice dell'Istituto da cui prelevare il Codice Meccanografico. Lasciare "
                                     "vuoto se si imposta direttamente il Codice Meccanografico");
        if (spec.index == 4) spec.hint = QStringLiteral("Esempio:Se si opera nel 2012, anno di gestione è il 2011");
        if (spec.index == 5) spec.hint = QStringLiteral("codice Meccanografico della Scuola Da Esportare");
      });
  platform::Button& CmdOK = add<platform::Button>(
      {.name = QStringLiteral("CmdOK"), .caption = QStringLiteral("&Ok"), .statusHint = QString(),
       .grid = {.row = 1, .column = 0}});
  platform::Button& CmdAnnulla = add<platform::Button>(
      {.name = QStringLiteral("CmdAnnulla"), .caption = QStringLiteral("&Annulla"), .statusHint = QString(),
       .grid = {.row = 1, .column = 1}});

  // True once "&Ok" has written the keys.
  bool scritto() const { return scritto_; }

 protected:
  void onLoad() override;

 private:
  void ok();

  platform::Ambiente& ambiente_;
  bool scritto_ = false;
};

}  // namespace exchange::inventory
