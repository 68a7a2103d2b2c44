#pragma once

#include "attendance/finestre/brogliaccio.h"
#include "attendance/giustificativi.h"
#include "platform/forms/form.h"

#include <QString>

namespace platform {
class Ambiente;
}

namespace attendance {

// The window "Tabella dei Giustificativi (Tipi di Permesso)": the justification codes looked up,
// created, changed and deleted in the editing mode, and listed in the listing mode.
class QVORTPRE : public platform::Form {
 public:
  explicit QVORTPRE(platform::Ambiente& ambiente);
  ~QVORTPRE() override;

  static inline const QString Manuale = QStringLiteral("QVORTPRE.pdf");
  static inline const QString Domanda_Cancellazione = QStringLiteral("Confermi la cancellazione del Record ? ");
  // The kind letters of the options Tp_Pe(0..8).
  static inline const QString Lettere_Tipo = QStringLiteral("PSZRAUTLX");

  // ---- Controls ---------------------------------------------------------------------------------

  platform::Frame& Frm_Car_Var = add<platform::Frame>({.name = QStringLiteral("Frm_Car_Var"),
                                                       .caption = QStringLiteral("Caricamento/Variazione"),
                                                       .grid = {.row = 1, .column = 0}});
  platform::Label& Cod_Op = add<platform::Label>({.name = QStringLiteral("Cod_Op"),
                                                  .frame = &Frm_Car_Var,
                                                  .caption = QStringLiteral("Codice"),
                                                  .grid = {.row = 0, .column = 0}});
  platform::TextBox& Cod =
      add<platform::TextBox>({.name = QStringLiteral("Cod"),
                              .frame = &Frm_Car_Var,
                              .hint = QStringLiteral("Codice del tipo di giustificativo F6=Lista Codici"),
                              .statusHint = QStringLiteral("Codice del Tipo di Operazione <F6>=Lista Codici"),
                              .grid = {.row = 0, .column = 1, .width = 5}});
  platform::TextBox& Desc = add<platform::TextBox>({.name = QStringLiteral("Desc"),
                                                    .frame = &Frm_Car_Var,
                                                    .label = QStringLiteral("Descrizione"),
                                                    .statusHint = QString(),
                                                    .grid = {.row = 1, .column = 0, .columnSpan = 4, .width = 40}});
  platform::Frame& Frm_TpPe = add<platform::Frame>({.name = QStringLiteral("Frm_TpPe"),
                                                    .frame = &Frm_Car_Var,
                                                    .caption = QStringLiteral("Tipo di Giustificativo (permesso)"),
                                                    .grid = {.row = 2, .column = 0, .columnSpan = 4}});
  platform::ControlArray<platform::OptionButton> Tp_Pe = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Tp_Pe"), .frame = &Frm_TpPe, .statusHint = QString()}, 0, 8,
      [](platform::ControlSpec& spec) {
        static const char* const captions[] = {"Permesso",      "Sciopero",       "Sostituz.",
                                               "Riposo C.",     "Assemblea",      "Recupero",
                                               "Straordinario", "Permessi L.104", "Altra attività"};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.grid = {.row = spec.index / 3, .column = spec.index % 3};
      });
  platform::CheckBox& Da_Recuperare = add<platform::CheckBox>(
      {.name = QStringLiteral("Da_Recuperare"),
       .frame = &Frm_TpPe,
       .caption = QStringLiteral("Permesso da Recuperare"),
       .hint = QStringLiteral("Da spuntare se il permesso (debito di lavoro) è da recuperare"),
       .statusHint = QString(),
       .grid = {.row = 3, .column = 0}});
  platform::TextBox& Durata = add<platform::TextBox>(
      {.name = QStringLiteral("Durata"),
       .frame = &Frm_TpPe,
       .label = QStringLiteral("Durata Max Permesso"),
       .hint = QStringLiteral("Durata massima del permesso in hh mm oltre la quale diventa permesso da recuperare"),
       .statusHint = QString(),
       .grid = {.row = 3, .column = 1, .columnSpan = 2, .width = 6}});
  platform::Label& Su_Ril = add<platform::Label>({.name = QStringLiteral("Su_Ril"),
                                                  .frame = &Frm_Car_Var,
                                                  .caption = QStringLiteral("Codice su Rilevatore"),
                                                  .grid = {.row = 3, .column = 0}});
  platform::TextBox& Cod_Ril = add<platform::TextBox>(
      {.name = QStringLiteral("Cod_Ril"),
       .frame = &Frm_Car_Var,
       .hint = QStringLiteral("Codice numerico corrispondente da digitare  sul sistema di rilevazione"),
       .statusHint = QStringLiteral("Codice corrispondente sul rilevatore <F6>=Lista Codici già occupati"),
       .grid = {.row = 3, .column = 1, .width = 5}});
  platform::CheckBox& Flg_Nota_su_Ril = add<platform::CheckBox>(
      {.name = QStringLiteral("Flg_Nota_su_Ril"),
       .frame = &Frm_Car_Var,
       .caption = QStringLiteral("Chiedi in input la nota sul Rilevatore"),
       .hint = QStringLiteral("Se attivo, la procedura chiede in input un commento al giustificativo"),
       .statusHint = QString(),
       .grid = {.row = 4, .column = 0, .columnSpan = 3}});
  platform::Button& Rimuovi = add<platform::Button>({.name = QStringLiteral("Rimuovi"),
                                                     .frame = &Frm_Car_Var,
                                                     .caption = QStringLiteral("&Cancella"),
                                                     .hint = QStringLiteral("Rimuove il record dalla Tabella"),
                                                     .statusHint = QString(),
                                                     .grid = {.row = 5, .column = 2}});
  platform::Button& Salva = add<platform::Button>({.name = QStringLiteral("Salva"),
                                                   .frame = &Frm_Car_Var,
                                                   .caption = QStringLiteral("&Salva"),
                                                   .hint = QStringLiteral("salva il Record in archivio"),
                                                   .statusHint = QString(),
                                                   .grid = {.row = 5, .column = 3}});

  platform::Frame& Frm_Lavoro = add<platform::Frame>({.name = QStringLiteral("Frm_Lavoro"),
                                                      .caption = QStringLiteral("Scelta Lavoro"),
                                                      .grid = {.row = 0, .column = 0}});
  platform::ControlArray<platform::OptionButton> Tp_Lav = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Tp_Lav"), .frame = &Frm_Lavoro, .statusHint = QString()}, 0, 1,
      [](platform::ControlSpec& spec) {
        spec.caption = spec.index == 0 ? QStringLiteral("Caricamento/Variazione") : QStringLiteral("Stampa");
        spec.hint = spec.index == 0 ? QStringLiteral("Consente di caricare o variare registrazioni esistenti")
                                    : QStringLiteral("Per la stampa delle informazioni in archivio");
        spec.grid = {.row = 0, .column = spec.index};
      });
  platform::Frame& Stampa = add<platform::Frame>({.name = QStringLiteral("Stampa"),
                                                  .caption = QStringLiteral("Stampa"),
                                                  .grid = {.row = 1, .column = 1}});
  platform::Frame& Frm_Filtri = add<platform::Frame>({.name = QStringLiteral("Frm_Filtri"),
                                                      .frame = &Stampa,
                                                      .caption = QStringLiteral("Filtri per la Stampa"),
                                                      .grid = {.row = 0, .column = 0}});
  platform::DateBox& Data_Stampa = add<platform::DateBox>({.name = QStringLiteral("Data_Stampa"),
                                                           .frame = &Frm_Filtri,
                                                           .label = QStringLiteral("Data di stampa"),
                                                           .hint = QStringLiteral("Data di stampa . Verrà stampata"),
                                                           .grid = {.row = 0, .column = 0}});
  platform::Frame& Frm_Dir_St = add<platform::Frame>({.name = QStringLiteral("Frm_Dir_St"),
                                                      .frame = &Stampa,
                                                      .caption = QStringLiteral("Direzione Stampa"),
                                                      .grid = {.row = 1, .column = 0}});
  platform::ControlArray<platform::OptionButton> dstampa = addArray<platform::OptionButton>(
      {.name = QStringLiteral("dstampa"), .frame = &Frm_Dir_St, .statusHint = QString()},
      QStringList{QStringLiteral("Stampante"), QStringLiteral("Video"), QStringLiteral("File")});
  platform::TextBox& Sep_Campo = add<platform::TextBox>(
      {.name = QStringLiteral("Sep_Campo"),
       .frame = &Frm_Dir_St,
       .label = QStringLiteral("Sep.Campo"),
       .hint = QStringLiteral("Codice Asci del carattere utilizzato per separare i campi: 124='|' 9=TAB"),
       .grid = {.row = 0, .column = 3, .width = 4}});
  platform::Button& Cms_Stampa = add<platform::Button>({.name = QStringLiteral("Cms_Stampa"),
                                                        .frame = &Stampa,
                                                        .caption = QStringLiteral("&Stampa"),
                                                        .statusHint = QString(),
                                                        .grid = {.row = 2, .column = 0}});
  platform::Frame& Frm_Sce_St = add<platform::Frame>({.name = QStringLiteral("Frm_Sce_St"),
                                                      .frame = &Stampa,
                                                      .caption = QStringLiteral("Stampante Scelta"),
                                                      .grid = {.row = 3, .column = 0}});
  platform::Button& scegli = add<platform::Button>(
      {.name = QStringLiteral("scegli"),
       .frame = &Frm_Sce_St,
       .caption = QStringLiteral("&Scegli"),
       .hint = QStringLiteral("Consente di cambiare la stampante di lavoro"),
       .statusHint = QString(),
       .grid = {.row = 0, .column = 0}});
  platform::Label& Nome_Stampante = add<platform::Label>(
      {.name = QStringLiteral("Nome_Stampante"), .frame = &Frm_Sce_St, .grid = {.row = 0, .column = 1}});

  platform::Frame& Frm_Comandi =
      add<platform::Frame>({.name = QStringLiteral("Frm_Comandi"), .grid = {.row = 2, .column = 1}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .frame = &Frm_Comandi,
                                                     .caption = QStringLiteral("&Fine Lavoro"),
                                                     .hint = QStringLiteral("Consente di abbandonare il programma"),
                                                     .statusHint = QString(),
                                                     .grid = {.row = 0, .column = 0}});
  platform::Button& Help = add<platform::Button>({.name = QStringLiteral("Help"),
                                                  .frame = &Frm_Comandi,
                                                  .caption = QStringLiteral("?"),
                                                  .hint = QStringLiteral("Visualizza il manuale della procedura"),
                                                  .statusHint = QString(),
                                                  .grid = {.row = 0, .column = 1}});
  platform::StatusPanel& pannello = add<platform::StatusPanel>(
      {.name = QStringLiteral("pannello"), .grid = {.row = 3, .column = 0, .columnSpan = 2}});

  // ---- Form state -----------------------------------------------------------------------------

  // 1 while the code on screen is stored.
  int Ok_Esiste = 0;
  QString Ata = Ata_Giustificativi;
  QString Ord_S = Ord_S_Giustificativi;
  Cornice_Brogliaccio Cornice;

  // ---- Procedures -----------------------------------------------------------------------------

  // Shows a stored code; Ok 1 (the fields cleared, the kind kept) when there is none.
  void Visualizza_Rec(int& Ok, const QString& codice);
  void Azzera_Rec();
  // Saves the code on screen: 1 saved (or code missing), 2 description missing, 0 not saved.
  int Salva_Rec();

 protected:
  void onLoad() override;

 private:
  void collegaEventi();
  void lasciaCodice();
  void lasciaTastiera();
  void sceltaTipo(int indice);
  void recuperare();
  void listaCodici(bool daEtichetta);
  void listaTastiera();
  void tastoSalva();
  void tastoRimuovi();
  // The kind letter of the chosen option; "" when none is chosen.
  QString tipoScelto() const;

  platform::Ambiente& ambiente_;
};

}  // namespace attendance
