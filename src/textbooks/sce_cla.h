#pragma once

#include "platform/forms/form.h"

#include <QString>
#include <QStringList>

namespace textbooks {

// The mapping dialog of the AIE import "Scelta CLassi e Materie ": the class (mode 1) or the subject
// (mode 2) of a line of the file, and the host class or subject that stands for it. The caller gives
// the mode, the list and the origin before showing it, and reads the answer after: the host id
// chosen, "" when closed without a choice, "End" when the person gave the import up.
class Sce_Cla : public platform::Form {
 public:
  static constexpr int Modo_Classe = 1;
  static constexpr int Modo_Materia = 2;

  Sce_Cla(platform::Host& host, int modo, const QStringList& voci, const QString& origine);

  const QString& risposta() const { return risposta_; }
  int modo() const { return modo_; }

  platform::Frame& Classi = add<platform::Frame>({.name = QStringLiteral("Classi"),
                                                  .caption = QStringLiteral("Gestione Classi"),
                                                  .grid = {.row = 0, .column = 0}});
  platform::Label& Cla_Ori = add<platform::Label>({.name = QStringLiteral("Cla_Ori"),
                                                   .frame = &Classi,
                                                   .label = QStringLiteral("Classe Origine da file AIE"),
                                                   .grid = {.row = 0, .column = 0, .width = 40}});
  platform::ComboBox& Cla_Des =
      add<platform::ComboBox>({.name = QStringLiteral("Cla_Des"),
                               .frame = &Classi,
                               .label = QStringLiteral("Classe Destinazione su Voved"),
                               .statusHint = QString(),
                               .grid = {.row = 1, .column = 0, .width = 40}});
  platform::Frame& Materie = add<platform::Frame>({.name = QStringLiteral("Materie"),
                                                   .caption = QStringLiteral("Gestione Materie"),
                                                   .grid = {.row = 1, .column = 0}});
  platform::Label& Mat_Ori = add<platform::Label>({.name = QStringLiteral("Mat_Ori"),
                                                   .frame = &Materie,
                                                   .label = QStringLiteral("Materia Origine da file AIE"),
                                                   .grid = {.row = 0, .column = 0, .width = 40}});
  platform::ComboBox& Mat_Des =
      add<platform::ComboBox>({.name = QStringLiteral("Mat_Des"),
                               .frame = &Materie,
                               .label = QStringLiteral("Materia di  Destinazione su Voved"),
                               .statusHint = QString(),
                               .grid = {.row = 1, .column = 0, .width = 40}});
  platform::Button& CmdOk = add<platform::Button>({.name = QStringLiteral("CmdOk"),
                                                   .caption = QStringLiteral("&OK"),
                                                   .statusHint = QString(),
                                                   .grid = {.row = 2, .column = 0}});
  platform::Button& Cmd_Fine = add<platform::Button>({.name = QStringLiteral("Cmd_Fine"),
                                                      .caption = QStringLiteral("&Fine"),
                                                      .statusHint = QString(),
                                                      .grid = {.row = 2, .column = 1}});

 protected:
  void onLoad() override;

 private:
  void conferma();
  void fine();

  int modo_;
  QString risposta_;
};

}  // namespace textbooks
