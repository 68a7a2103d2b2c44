#pragma once

#include "output/array_stampa.h"
#include "output/dialogo_larghezze.h"
#include "platform/forms/form.h"

#include <QString>

#include <array>

namespace platform {
class Ambiente;
}

namespace prints::students {

class QVALSTAL;

// The widths the "Default" buttons of the widths dialog give each area; the curriculum's section
// and course year (codes 20 and 21) are 20 wide here, unlike the window's own start-up default.
const std::array<QString, 5>& Lunghezze_Predefinite_Parametri();

// The widths dialog "Parametri definizione stampe" of the student print: the print width of every
// field of the five data areas, each area with a "Default" button. Its "&Ok" keeps them in the
// window's width arrays and strings and in the shared settings file; there is no cancel button, and
// the close box writes nothing (a "Default" pressed before it has already changed the widths).
class ParamSt : public output::Dialogo_Larghezze {
 public:
  ParamSt(platform::Ambiente& ambiente, output::Array_Stampa& arrays);

  platform::Frame& Frm_Anagrafe =
      add<platform::Frame>({.name = QStringLiteral("Frm_Anagrafe"),
                            .caption = QStringLiteral("Lunghezza campi da Anagrafe Alunni"),
                            .grid = {.row = 0, .column = 0}});
  platform::ControlArray<platform::TextBox> Lc_A = larghezze(QStringLiteral("Lc_A"), Frm_Anagrafe, 29);
  platform::Button& Def_A = predefinito(QStringLiteral("Def_A"), Frm_Anagrafe, 29);

  platform::Frame& Frm_Familiari =
      add<platform::Frame>({.name = QStringLiteral("Frm_Familiari"),
                            .caption = QStringLiteral("Lunghezza campi da Familiari"),
                            .grid = {.row = 1, .column = 0}});
  platform::ControlArray<platform::TextBox> Lc_F = larghezze(QStringLiteral("Lc_F"), Frm_Familiari, 23);
  platform::Button& Def_F = predefinito(QStringLiteral("Def_F"), Frm_Familiari, 23);

  platform::Frame& Frm_Curricolo =
      add<platform::Frame>({.name = QStringLiteral("Frm_Curricolo"),
                            .caption = QStringLiteral("Lunghezza campi da Curriculum"),
                            .grid = {.row = 2, .column = 0}});
  platform::ControlArray<platform::TextBox> Lc_C = larghezze(QStringLiteral("Lc_C"), Frm_Curricolo, 47);
  platform::Button& Def_C = predefinito(QStringLiteral("Def_C"), Frm_Curricolo, 47);

  platform::Frame& Frm_Iscrizioni =
      add<platform::Frame>({.name = QStringLiteral("Frm_Iscrizioni"),
                            .caption = QStringLiteral("Lunghezza campi da Iscrizioni"),
                            .grid = {.row = 3, .column = 0}});
  platform::ControlArray<platform::TextBox> Lc_I = larghezze(QStringLiteral("Lc_I"), Frm_Iscrizioni, 29);
  platform::Button& Def_I = predefinito(QStringLiteral("Def_I"), Frm_Iscrizioni, 29);

  platform::Frame& Frm_Varie =
      add<platform::Frame>({.name = QStringLiteral("Frm_Varie"),
                            .caption = QStringLiteral("Lunghezza campi da Varie e Campi Aggiuntivi"),
                            .grid = {.row = 4, .column = 0}});
  platform::ControlArray<platform::TextBox> Lc_V = larghezze(QStringLiteral("Lc_V"), Frm_Varie, 39);
  platform::Button& Def_V = predefinito(QStringLiteral("Def_V"), Frm_Varie, 39);

  platform::Button& CmdOk = add<platform::Button>(
      {.name = QStringLiteral("CmdOk"), .caption = QStringLiteral("&Ok"), .grid = {.row = 5, .column = 0}});
  // Shows a picture in the design, no caption.
  platform::Button& Help = add<platform::Button>(
      {.name = QStringLiteral("Help"), .caption = QStringLiteral("?"), .grid = {.row = 5, .column = 1}});
  platform::StatusPanel& pannello = add<platform::StatusPanel>({.name = QStringLiteral("pannello")});

  // The panel text of box i of an area (0 to 4); a null text for a box without one.
  static QString Testo_Pannello(int area, int i);

 protected:
  void onLoad() override;

 private:
  void collega();
  void predefiniti(int area);
  void conferma();
  void aiuto();

  platform::Ambiente& ambiente_;
  output::Array_Stampa& arrays_;
  std::array<platform::ControlArray<platform::TextBox>*, 5> aree_{};
};

// Shows the dialog modally over the student report window, on its print arrays.
void Mostra_ParamSt(QVALSTAL& f);

}  // namespace prints::students
