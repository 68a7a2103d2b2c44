#pragma once

#include "attendance/finestre/brogliaccio.h"
#include "attendance/giustificativi.h"
#include "platform/forms/form.h"

#include <QString>

namespace platform {
class Ambiente;
}

namespace attendance {

// The window "Tabella Sedi Terminali di Rilevazione Presenze": the sites of the time clocks with
// their referents, looked up, created, changed and deleted in the editing mode, and listed in the
// listing mode.
class QVORSEDI : public platform::Form {
 public:
  explicit QVORSEDI(platform::Ambiente& ambiente);
  ~QVORSEDI() override;

  static inline const QString Manuale = QStringLiteral("QVORSEDI.pdf");
  static inline const QString Domanda_Cancellazione = QStringLiteral("Confermi la cancellazione del Record ? ");

  // ---- Controls ---------------------------------------------------------------------------------

  platform::Frame& Frm_Car_Var = add<platform::Frame>({.name = QStringLiteral("Frm_Car_Var"),
                                                       .caption = QStringLiteral("Caricamento/Variazione"),
                                                       .grid = {.row = 1, .column = 0}});
  platform::Label& Cod_Op = add<platform::Label>({.name = QStringLiteral("Cod_Op"),
                                                  .frame = &Frm_Car_Var,
                                                  .caption = QStringLiteral("Codice"),
                                                  .grid = {.row = 0, .column = 0}});
  platform::TextBox& Cod = add<platform::TextBox>(
      {.name = QStringLiteral("Cod"),
       .frame = &Frm_Car_Var,
       .hint = QStringLiteral("Codice della sede dove è ubicato il rilevatore F6=Lista Codici"),
       .statusHint = QStringLiteral("Codice della Sede del rilevatore <F6>=Lista Codici"),
       .grid = {.row = 0, .column = 1, .width = 4}});
  platform::TextBox& Desc = add<platform::TextBox>({.name = QStringLiteral("Desc"),
                                                    .frame = &Frm_Car_Var,
                                                    .label = QStringLiteral("Descrizione"),
                                                    .statusHint = QString(),
                                                    .grid = {.row = 1, .column = 0, .columnSpan = 3, .width = 30}});
  platform::ControlArray<platform::Label> Ref_Sedi = addArray<platform::Label>(
      {.name = QStringLiteral("Ref_Sedi"), .frame = &Frm_Car_Var}, 0, 2, [](platform::ControlSpec& spec) {
        spec.caption = QStringLiteral("Codice %1°  Referente").arg(spec.index + 1);
        spec.grid = {.row = 2 + spec.index, .column = 0};
      });
  platform::ControlArray<platform::TextBox> Ref = addArray<platform::TextBox>(
      {.name = QStringLiteral("Ref"), .frame = &Frm_Car_Var, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& spec) {
        spec.hint = QStringLiteral("Codice o iniziali del Cognome del %1° Referente con funzioni di Amm.re F6=Lista Codici")
                        .arg(spec.index + 1);
        spec.grid = {.row = 2 + spec.index, .column = 1, .width = 7};
      });
  platform::ControlArray<platform::Label> Des_Ref = addArray<platform::Label>(
      {.name = QStringLiteral("Des_Ref"), .frame = &Frm_Car_Var}, 0, 2, [](platform::ControlSpec& spec) {
        spec.grid = {.row = 2 + spec.index, .column = 2, .width = 30};
      });
  platform::Button& Salva = add<platform::Button>({.name = QStringLiteral("Salva"),
                                                   .frame = &Frm_Car_Var,
                                                   .caption = QStringLiteral("&Salva"),
                                                   .hint = QStringLiteral("salva il Record in archivio"),
                                                   .statusHint = QString(),
                                                   .grid = {.row = 5, .column = 1}});
  platform::Button& Rimuovi = add<platform::Button>({.name = QStringLiteral("Rimuovi"),
                                                     .frame = &Frm_Car_Var,
                                                     .caption = QStringLiteral("&Cancella"),
                                                     .hint = QStringLiteral("Rimuove il record dalla Tabella"),
                                                     .statusHint = QString(),
                                                     .grid = {.row = 5, .column = 2}});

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

  // 1 while the code on screen belongs to a stored site.
  int Ok_Esiste = 0;
  QString Ata = Ata_Giustificativi;
  QString Ord_S = Ord_S_Giustificativi;
  Cornice_Brogliaccio Cornice;

  // ---- Procedures -----------------------------------------------------------------------------

  // Shows a stored site; notFound 1 (the frame unchanged) when there is none.
  void Visualizza_Rec(int& notFound, const QString& codice);
  // Checks and stores the site on screen: 1 saved (or code missing), 2 description missing.
  int Salva_Rec();
  void Pulisci_Rec();
  void Lista_Referenti(int indice);

 protected:
  void onLoad() override;

 private:
  void collegaEventi();
  void lasciaCodice();
  void lasciaReferente(int indice);
  void nomeReferente(int indice);
  void listaSedi();
  void tastoSalva();
  void tastoRimuovi();

  platform::Ambiente& ambiente_;
};

}  // namespace attendance
