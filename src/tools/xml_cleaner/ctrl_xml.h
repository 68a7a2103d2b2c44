#pragma once

#include "platform/forms/form.h"

#include <QString>

namespace platform {
class Ambiente;
}

namespace tools {

// The window "Sostituzione caratteri non ammessi su file XML": writes beside an XML file a copy,
// named with "_" before the name, in which the characters refused by outside bodies are replaced.
class Ctrl_Xml : public platform::Form {
 public:
  explicit Ctrl_Xml(platform::Ambiente& ambiente);
  ~Ctrl_Xml() override;

  static inline const QString Manuale = QStringLiteral("Ctrl_Xml.PDF");

  // ---- Controls ---------------------------------------------------------------------------------

  platform::ControlArray<platform::TextBox> Tb = addArray<platform::TextBox>(
      {.name = QStringLiteral("Tb")}, 0, 2, [](platform::ControlSpec& spec) {
        static const char* const etichette[3] = {"Path", "Nome file", "Altri car. non ammessi"};
        spec.label = QString::fromLatin1(etichette[spec.index]);
        spec.grid = {.row = spec.index, .column = 0, .columnSpan = 2, .width = spec.index == 2 ? 12 : 50};
      });
  platform::Label& Lb_Car_Sostituiti = add<platform::Label>(
      {.name = QStringLiteral("Lb_Car_Sostituiti"),
       .caption = QStringLiteral("Caratteri che verranno sostituiti:"),
       .grid = {.row = 3, .column = 0, .columnSpan = 2}});
  platform::Button& Cmd_Ok = add<platform::Button>({.name = QStringLiteral("Cmd_Ok"),
                                                    .caption = QStringLiteral("OK"),
                                                    .statusHint = QString(),
                                                    .grid = {.row = 4, .column = 0}});
  platform::Button& Help = add<platform::Button>({.name = QStringLiteral("Help"),
                                                  .caption = QStringLiteral("?"),
                                                  .hint = QStringLiteral("Visualizza il manuale della procedura"),
                                                  .statusHint = QString(),
                                                  .grid = {.row = 4, .column = 1}});

  // ---- Form state -----------------------------------------------------------------------------

  // The characters replaced: the built-in ones, then whatever was typed into Tb(2).
  QString Caratteri_Non_Ammessi_Xml;

  // ---- Procedures -----------------------------------------------------------------------------

  // 0 to go on, 1 when the source is not there.
  void Verifica_File(int& risultato, const QString& percorso, const QString& nome);
  // Writes the copy and tells how many characters were replaced.
  void Ctrl_File_Origine(const QString& percorso, const QString& nome);

 protected:
  void onLoad() override;

 private:
  void tastoOk();
  void lasciaCasella(int indice);

  platform::Ambiente& ambiente_;
};

}  // namespace tools
