/*
 * Builds a modal settings form out of its own member initialisers: each add call creates a
 * control, ties it to its frame where one is named and gives the reference that the member keeps.
 * The controls are public, so code holding the dialog can reach them by name, while loading a
 * section, gathering the parameters and confirming stay private. Declaration order matters, since
 * members are initialised from top to bottom and a control passes the address of a frame declared
 * above it. After the modal run the caller asks confermato() for the outcome.
 */
#pragma once

#include "output/scelta_cartella.h"
#include "output/stampante.h"
#include "platform/forms/form.h"

#include <QList>

namespace platform {
// Declared by name because this header uses Ambiente by reference alone; code that calls its
// members needs the full definition.
class Ambiente;
}

namespace output {

// The print-options dialog "Scelta Stampante", shown modally: the printer, its page and character
// settings and the temporary folder. OK stores them (the chosen printer and its section in the
// local settings, the temporary folder in the shared ones) and applies them; Annulla changes nothing.
class Frmlstamp : public platform::Form {
 public:
  // The controls below are default member initialisers, so they exist before the constructor's
  // body runs and can be wired up there. `explicit` keeps an Ambiente from turning into a dialog
  // by implicit conversion.
  explicit Frmlstamp(platform::Ambiente& env);

  // True when the person confirmed with OK.
  bool confermato() const { return confermato_; }

  // The frames take rows 0 to 4 of the form's two-column grid and the buttons row 5. Positions of
  // controls that name a frame start again at row 0, column 0, inside it.
  platform::Frame& Frame_Stampante = add<platform::Frame>({.name = QStringLiteral("Frame_Stampante"),
                                                           .caption = QStringLiteral("Stampante"),
                                                           .grid = {.row = 0, .column = 0, .columnSpan = 2}});
  // Frame_Stampante's address is taken here, so the frame has to stay declared above; moved below,
  // its reference would be used before it was bound.
  platform::ComboBox& Lista_Stampanti =
      add<platform::ComboBox>({.name = QStringLiteral("Lista_Stampanti"),
                               .frame = &Frame_Stampante,
                               .label = QStringLiteral("Stampante:"),
                               .hint = QStringLiteral("Stampante su cui eseguire le stampe"),
                               .grid = {.row = 0, .column = 0, .columnSpan = 2, .width = 40}});

  platform::Frame& Frame_Orientamento = add<platform::Frame>({.name = QStringLiteral("Frame_Orientamento"),
                                                              .caption = QStringLiteral("Orientamento"),
                                                              .grid = {.row = 1, .column = 0}});
  // Held by value, unlike the single controls. The caption order fixes the positions, Verticale
  // first and Orizzontale second, so swapping them would change what a position means to code that
  // reads it.
  platform::ControlArray<platform::OptionButton> Orientamento =
      addArray<platform::OptionButton>({.name = QStringLiteral("Orientamento"), .frame = &Frame_Orientamento},
                                       {QStringLiteral("Verticale"), QStringLiteral("Orizzontale")});

  platform::Frame& Frame_Carattere = add<platform::Frame>({.name = QStringLiteral("Frame_Carattere"),
                                                           .caption = QStringLiteral("Tipo Carattere"),
                                                           .grid = {.row = 1, .column = 1}});
  // Its two choices pair with the two font boxes below, so a further kind of character would need
  // an entry here and a font box of its own.
  platform::ControlArray<platform::OptionButton> Tipo_Carattere =
      addArray<platform::OptionButton>({.name = QStringLiteral("Tipo_Carattere"), .frame = &Frame_Carattere},
                                       {QStringLiteral("Normale"), QStringLiteral("Compresso")});

  platform::Frame& Frame_Font = add<platform::Frame>({.name = QStringLiteral("Frame_Font"),
                                                      .caption = QStringLiteral("Font"),
                                                      .grid = {.row = 2, .column = 0, .columnSpan = 2}});
  // The three controls of this frame give no grid position and rely on the defaults; a position
  // given to one has to be checked against the other two.
  platform::ComboBox& Font_Normale = add<platform::ComboBox>({.name = QStringLiteral("Font_Normale"),
                                                              .frame = &Frame_Font,
                                                              .label = QStringLiteral("Carattere normale:"),
                                                              .hint = QStringLiteral("Font a 12 punti")});
  platform::ComboBox& Font_Compresso =
      add<platform::ComboBox>({.name = QStringLiteral("Font_Compresso"),
                               .frame = &Frame_Font,
                               .label = QStringLiteral("Carattere compresso:"),
                               .hint = QStringLiteral("Font a 7 punti")});
  platform::CheckBox& Grassetto = add<platform::CheckBox>(
      {.name = QStringLiteral("Grassetto"), .frame = &Frame_Font, .caption = QStringLiteral("Grassetto")});

  platform::Frame& Frame_Pagina = add<platform::Frame>({.name = QStringLiteral("Frame_Pagina"),
                                                        .caption = QStringLiteral("Pagina"),
                                                        .grid = {.row = 3, .column = 0, .columnSpan = 2}});
  // Portrait and landscape sheets hold different numbers of lines, hence two boxes. Each holds
  // text, from which the number has to be read.
  platform::TextBox& Lunghezza_Pagina =
      add<platform::TextBox>({.name = QStringLiteral("Lunghezza_Pagina"),
                              .frame = &Frame_Pagina,
                              .label = QStringLiteral("Righe per pagina verticale:"),
                              .hint = QStringLiteral("Righe di stampa di un foglio verticale"),
                              .grid = {.row = 0, .column = 0, .width = 4}});
  platform::TextBox& Lunghezza_Pagina_O =
      add<platform::TextBox>({.name = QStringLiteral("Lunghezza_Pagina_O"),
                              .frame = &Frame_Pagina,
                              .label = QStringLiteral("Righe per pagina orizzontale:"),
                              .hint = QStringLiteral("Righe di stampa di un foglio orizzontale"),
                              .grid = {.row = 0, .column = 1, .width = 4}});
  // Margins are counted in print lines, the unit Inizia_Pagina works in: for a page of 66 lines,
  // margins of 2 and 3 and seven header lines it leaves 66 - 7 - 2 - 3 - 4 = 50 for the body.
  platform::TextBox& Margine_Superiore =
      add<platform::TextBox>({.name = QStringLiteral("Margine_Superiore"),
                              .frame = &Frame_Pagina,
                              .label = QStringLiteral("Margine superiore (righe):"),
                              .hint = QStringLiteral("Righe vuote in testa a ogni pagina"),
                              .grid = {.row = 1, .column = 0, .width = 4}});
  platform::TextBox& Margine_Inferiore =
      add<platform::TextBox>({.name = QStringLiteral("Margine_Inferiore"),
                              .frame = &Frame_Pagina,
                              .label = QStringLiteral("Margine inferiore (righe):"),
                              .hint = QStringLiteral("Righe lasciate libere in fondo a ogni pagina"),
                              .grid = {.row = 1, .column = 1, .width = 4}});

  platform::Frame& Frame_Temp = add<platform::Frame>({.name = QStringLiteral("Frame_Temp"),
                                                      .caption = QStringLiteral("File Temporanei"),
                                                      .grid = {.row = 4, .column = 0, .columnSpan = 2}});
  // The path can be typed as well as picked with the button beside it, so code that reads it can't
  // assume that the folder exists.
  platform::TextBox& Cartella_Temp =
      add<platform::TextBox>({.name = QStringLiteral("Cartella_Temp"),
                              .frame = &Frame_Temp,
                              .label = QStringLiteral("Cartella per i file temporanei:"),
                              .hint = QStringLiteral("Cartella in cui si prepara l'anteprima di stampa"),
                              .grid = {.row = 0, .column = 0, .width = 40}});
  platform::Button& Scegli_Cartella_Temp =
      add<platform::Button>({.name = QStringLiteral("Scegli_Cartella_Temp"),
                             .frame = &Frame_Temp,
                             .caption = Caption_Scegli_Cartella,
                             .hint = Hint_Scegli_Cartella,
                             .grid = {.row = 0, .column = 1}});

  // The declaration sets only the look and place of the button; what a press does has to be wired
  // separately, as for Annulla.
  platform::Button& Ok = add<platform::Button>({.name = QStringLiteral("Ok"),
                                                .caption = QStringLiteral("&Ok"),
                                                .hint = QStringLiteral("Salva e applica le impostazioni"),
                                                .grid = {.row = 5, .column = 0}});
  platform::Button& Annulla = add<platform::Button>({.name = QStringLiteral("Annulla"),
                                                     .caption = QStringLiteral("&Annulla"),
                                                     .hint = QStringLiteral("Chiude senza modificare nulla"),
                                                     .grid = {.row = 5, .column = 1}});

 protected:
  void onLoad() override;

 private:
  void caricaSezione();
  Parametri_Stampante parametri() const;
  void conferma();

  // The object behind this reference has to outlive the dialog. Being declared after the controls,
  // it is not yet bound while they are initialised, so their initialisers must not use it.
  platform::Ambiente& env_;
  // Starts empty and may stay so on a machine with no printers; check its size before taking an
  // entry by index.
  QList<platform::PrinterInfo> stampanti_;
  // Starts false, so a dialog closed before anything sets it counts as not confirmed.
  bool confermato_ = false;
};

}  // namespace output
