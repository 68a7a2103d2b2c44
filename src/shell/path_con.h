#pragma once

#include "platform/forms/form.h"

namespace platform {
class Ambiente;
}

namespace shell {

// The shared-folders dialog: the folder of the shared settings file BrondalReport.ini, typed or
// chosen. OK writes it to the local settings ("AMBIENTE" / "Path_Ini_Condiviso") and makes it the
// program's Path_Ini_Condiviso; an empty folder means none (the local file serves as shared copy).
class Path_Con : public platform::Form {
 public:
  explicit Path_Con(platform::Ambiente& ambiente);

  // True once OK has saved the folder.
  bool confermato() const { return confermato_; }

  platform::TextBox& Path_Ini = add<platform::TextBox>(
      {.name = QStringLiteral("Path_Ini"),
       .label = QStringLiteral("Cartella Condivisa:"),
       .hint = QStringLiteral("Cartella del file BrondalReport.ini condiviso dalle postazioni"),
       .grid = {.row = 0, .column = 0, .columnSpan = 2, .width = 50}});
  platform::Button& Cmd_Sfoglia =
      add<platform::Button>({.name = QStringLiteral("Cmd_Sfoglia"),
                             .caption = QStringLiteral("&Sfoglia..."),
                             .hint = QStringLiteral("Sceglie la cartella condivisa"),
                             .grid = {.row = 0, .column = 2}});
  platform::Button& CmdOk = add<platform::Button>({.name = QStringLiteral("CmdOk"),
                                                   .caption = QStringLiteral("&OK"),
                                                   .hint = QStringLiteral("Salva la cartella condivisa"),
                                                   .grid = {.row = 1, .column = 1}});
  platform::Button& CmdAnnulla =
      add<platform::Button>({.name = QStringLiteral("CmdAnnulla"),
                             .caption = QStringLiteral("&Annulla"),
                             .hint = QStringLiteral("Chiude senza modificare la cartella condivisa"),
                             .grid = {.row = 1, .column = 2}});

 protected:
  void onLoad() override;

 private:
  void Sfoglia();
  void Conferma();

  platform::Ambiente& ambiente_;
  bool confermato_ = false;
};

}  // namespace shell
