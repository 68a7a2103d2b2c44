#pragma once

#include "output/array_stampa.h"
#include "output/dialogo_larghezze.h"
#include "platform/forms/form.h"

#include <QStringList>

#include <array>

namespace platform {
class Ambiente;
}

namespace prints::staff {

// The dialog "Lunghezza Campi in stampa" of the staff print: the print width of every field of the
// first four data areas, each area with a "Default" button, and the parameters of the TFR export
// (folder, file names, appointment types left out, date of the last export, mechanographic code).
// Its "&Ok" keeps them in the print arrays of the window and in the shared settings file; there is
// no cancel button, and the close box writes nothing.
class ParStDi : public output::Dialogo_Larghezze {
 public:
  // `didascalieAnagrafico`: the captions of the personal-data fields, the tool tips of their boxes.
  ParStDi(platform::Ambiente& ambiente, output::Array_Stampa& arrays,
          const QStringList& didascalieAnagrafico = {});

  platform::Frame& Frm_Anagrafe =
      add<platform::Frame>({.name = QStringLiteral("Frm_Anagrafe"),
                            .caption = QStringLiteral("Lunghezza campi da Anagrafe"),
                            .grid = {.row = 0, .column = 0}});
  platform::ControlArray<platform::TextBox> Lc_A = larghezze(QStringLiteral("Lc_A"), Frm_Anagrafe, 31);
  platform::Button& Lc_A_Ok = predefinito(QStringLiteral("Lc_A_Ok"), Frm_Anagrafe, 31);

  platform::Frame& Frm_Servizi =
      add<platform::Frame>({.name = QStringLiteral("Frm_Servizi"),
                            .caption = QStringLiteral("Lunghezza campi da Servizi"),
                            .grid = {.row = 1, .column = 0}});
  platform::ControlArray<platform::TextBox> Lc_F = larghezze(QStringLiteral("Lc_F"), Frm_Servizi, 35);
  platform::Button& Lc_F_OK = predefinito(QStringLiteral("Lc_F_OK"), Frm_Servizi, 35);

  platform::Frame& Frm_Assenze =
      add<platform::Frame>({.name = QStringLiteral("Frm_Assenze"),
                            .caption = QStringLiteral("Lunghezza campi da Assenze"),
                            .grid = {.row = 2, .column = 0}});
  platform::ControlArray<platform::TextBox> Lc_C = larghezze(QStringLiteral("Lc_C"), Frm_Assenze, 19);
  platform::Button& Lc_C_OK = predefinito(QStringLiteral("Lc_C_OK"), Frm_Assenze, 19);

  platform::Frame& Frm_Contabili =
      add<platform::Frame>({.name = QStringLiteral("Frm_Contabili"),
                            .caption = QStringLiteral("Lunghezza campi da Contabile Anagrafe del personale"),
                            .grid = {.row = 3, .column = 0}});
  platform::ControlArray<platform::TextBox> Lc_I = larghezze(QStringLiteral("Lc_I"), Frm_Contabili, 19);
  platform::Button& Lc_I_Ok = predefinito(QStringLiteral("Lc_I_Ok"), Frm_Contabili, 19);

  platform::Frame& Frm_Export = add<platform::Frame>(
      {.name = QStringLiteral("Frm_Export"),
       .caption = QStringLiteral("Parametri per export servizi e assenze su procedura TFR on line"),
       .grid = {.row = 4, .column = 0}});
  platform::ControlArray<platform::Label> Lab_Cfg = addArray<platform::Label>(
      {.name = QStringLiteral("Lab_Cfg"), .frame = &Frm_Export}, 0, 4, [](platform::ControlSpec& spec) {
        static const char* const didascalie[] = {
            "Path Files Generati", "Nomi Files Generati", "Tipi Nomine escluse dalla rilevazione",
            "Data Ultima rilevazione", "Codice Meccanografico Istituto Principale"};
        static const int righe[] = {0, 1, 2, 4, 5};
        spec.caption = QString::fromUtf8(didascalie[spec.index]);
        spec.grid = {.row = righe[spec.index], .column = 0};
      });
  // 0 the folder, 1 to 4 the file names, 5 to 12 the appointment types, 13 the date of the last
  // export (a date field), 14 the mechanographic code.
  platform::ControlArray<platform::TextField> Par_Exp = caselleExport();

  platform::Button& CmdOk = add<platform::Button>(
      {.name = QStringLiteral("CmdOk"), .caption = QStringLiteral("&Ok"), .grid = {.row = 5, .column = 0}});
  platform::StatusPanel& pannello = add<platform::StatusPanel>({.name = QStringLiteral("pannello")});

  // The description of an appointment type of tb_per_tnom; empty, after a message, when the code
  // does not exist.
  void Leggi_Id_Nomina(const QString& Codice, QString& Descrizione);

 protected:
  void onLoad() override;

 private:
  platform::ControlArray<platform::TextField> caselleExport();
  void collega();
  void predefiniti(int area);
  void lasciaParametro(int i);
  void conferma();

  platform::Ambiente& ambiente_;
  output::Array_Stampa& arrays_;
  std::array<platform::ControlArray<platform::TextBox>*, 4> aree_{};
};

}  // namespace prints::staff
