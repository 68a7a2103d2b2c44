#pragma once

#include "platform/forms/form.h"

namespace platform {
class Ambiente;
}

namespace output {

// The footnotes "Note in calce alla Stampa", shown modally: nine lines kept in the shared settings.
// With a `Modo_Esecuzione` of exactly four characters (a year) they are the footnotes of the
// unemployment declarations of that year, otherwise those of the student prints. "&Ok" writes the
// lines and closes; "&Annulla" empties the lines and leaves the dialog open; the close box leaves
// without writing.
class Note : public platform::Form {
 public:
  explicit Note(platform::Ambiente& ambiente);

  platform::ControlArray<platform::TextBox> Nota =
      addArray<platform::TextBox>({.name = QStringLiteral("Nota"), .grid = {.width = 80}}, 0, 8);
  platform::Button& CmdOk =
      add<platform::Button>({.name = QStringLiteral("CmdOk"), .caption = QStringLiteral("&Ok")});
  platform::Button& CmdAnnulla =
      add<platform::Button>({.name = QStringLiteral("CmdAnnulla"), .caption = QStringLiteral("&Annulla")});

  // The settings section and the key of line i (0 to 8) for this run mode.
  static QString sezione(const QString& modoEsecuzione);
  static QString chiave(const QString& modoEsecuzione, int riga);

 protected:
  void onLoad() override;

 private:
  void conferma();
  void svuota();

  platform::Ambiente& ambiente_;
};

}  // namespace output
