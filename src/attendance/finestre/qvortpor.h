#pragma once

#include "attendance/finestre/brogliaccio.h"
#include "attendance/moduli_orari.h"
#include "platform/forms/form.h"

#include <QString>

namespace platform {
class Ambiente;
}

namespace attendance {

// The window "Tabella Moduli Orari ": the weekly schedule modules of a site, looked up, created,
// changed and deleted in the editing mode, and listed in the listing mode.
class QVOrTpOr : public platform::Form {
 public:
  explicit QVOrTpOr(platform::Ambiente& ambiente);
  ~QVOrTpOr() override;

  static inline const QString Manuale = QStringLiteral("QVORTPOR.pdf");
  static inline const QString Domanda_Cancellazione = QStringLiteral("Confermi la cancellazione del Record ? ");

  // ---- Controls ---------------------------------------------------------------------------------
  // The editing frame comes first: the number of the module is the first field the Tab key visits.

  platform::Frame& Frm_Car_Var = add<platform::Frame>({.name = QStringLiteral("Frm_Car_Var"),
                                                       .caption = QStringLiteral("Caricamento/Variazione"),
                                                       .grid = {.row = 1, .column = 0}});
  platform::Label& Cod_Op = add<platform::Label>({.name = QStringLiteral("Cod_Op"),
                                                  .frame = &Frm_Car_Var,
                                                  .caption = QStringLiteral("Codice"),
                                                  .hint = QStringLiteral("Un Click per lista moduli Orari"),
                                                  .grid = {.row = 0, .column = 0}});
  platform::TextBox& Cod = add<platform::TextBox>({.name = QStringLiteral("Cod"),
                                                   .frame = &Frm_Car_Var,
                                                   .hint = QStringLiteral("Codice del Tipo di Orario <F6>=Lista"),
                                                   .statusHint = QStringLiteral("Codice Orario <F6>=Lista Codici"),
                                                   .grid = {.row = 0, .column = 1, .width = 5}});
  platform::TextBox& Desc = add<platform::TextBox>({.name = QStringLiteral("Desc"),
                                                    .frame = &Frm_Car_Var,
                                                    .label = QStringLiteral("Descrizione"),
                                                    .statusHint = QString(),
                                                    .grid = {.row = 0, .column = 2, .columnSpan = 3, .width = 36}});
  platform::ControlArray<platform::CheckBox> Blocco_EU = addArray<platform::CheckBox>(
      {.name = QStringLiteral("Blocco_EU"), .frame = &Frm_Car_Var, .statusHint = QString()}, 0, 1,
      [](platform::ControlSpec& spec) {
        spec.caption = spec.index == 0 ? QStringLiteral("Blocco su Entrata") : QStringLiteral("Blocco su Uscita");
        spec.hint = spec.index == 0
                        ? QStringLiteral("Se attivo non conteggia le entrate anticipate rispetto all'orario di "
                                         "ingresso giornaliero")
                        : QStringLiteral("Se attivo non conteggia le Uscite posticipate rispetto all'orario di "
                                         "uscita giornaliero");
        spec.grid = {.row = 1, .column = spec.index * 2, .columnSpan = 2};
      });
  platform::CheckBox& Contr_su_or_medio = add<platform::CheckBox>(
      {.name = QStringLiteral("Contr_su_or_medio"),
       .frame = &Frm_Car_Var,
       .caption = QStringLiteral("Modulo orario flessibile"),
       .hint = QStringLiteral("Se attivo, utilizza l'orario medio giornaliero per il calcolo del servizio "
                              "prestato in ciascuna giornata"),
       .statusHint = QString(),
       .grid = {.row = 2, .column = 0, .columnSpan = 2}});
  platform::Label& Lm_Media = add<platform::Label>({.name = QStringLiteral("Lm_Media"),
                                                    .frame = &Frm_Car_Var,
                                                    .caption = QStringLiteral("Oraio settimanale in minuti"),
                                                    .grid = {.row = 2, .column = 2, .columnSpan = 2}});
  platform::Frame& Frm_Settimana = add<platform::Frame>(
      {.name = QStringLiteral("Frm_Settimana"),
       .frame = &Frm_Car_Var,
       .caption = QStringLiteral("Orario Sett.le   Primo Turno                       Secondo Turno"),
       .grid = {.row = 3, .column = 0, .columnSpan = 6}});
  // Ora(0) the weekly minutes, Ora(1..28) the week's time cells, visited day by day.
  platform::ControlArray<platform::TextBox> Ora = grigliaOre();
  platform::ControlArray<platform::Label> T_Ore = grigliaTotali();
  platform::ControlArray<platform::Label> gg_set = grigliaGiorni();
  platform::Button& Rimuovi = add<platform::Button>({.name = QStringLiteral("Rimuovi"),
                                                     .frame = &Frm_Car_Var,
                                                     .caption = QStringLiteral("&Cancella"),
                                                     .hint = QStringLiteral("Rimuove il Record dalla Tabella"),
                                                     .statusHint = QString(),
                                                     .grid = {.row = 4, .column = 4}});
  platform::Button& Salva = add<platform::Button>({.name = QStringLiteral("Salva"),
                                                   .frame = &Frm_Car_Var,
                                                   .caption = QStringLiteral("&Salva"),
                                                   .hint = QStringLiteral("salva il record in archivio"),
                                                   .statusHint = QString(),
                                                   .grid = {.row = 4, .column = 5}});

  platform::Frame& Frm_Lavoro = add<platform::Frame>({.name = QStringLiteral("Frm_Lavoro"),
                                                      .caption = QStringLiteral("Scelta Lavoro"),
                                                      .grid = {.row = 0, .column = 0}});
  platform::ControlArray<platform::OptionButton> Tp_Lav = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Tp_Lav"), .frame = &Frm_Lavoro, .statusHint = QString()}, 0, 1,
      [](platform::ControlSpec& spec) {
        spec.caption = spec.index == 0 ? QStringLiteral("Caric./Variaz.") : QStringLiteral("Stampa");
        spec.hint = spec.index == 0 ? QStringLiteral("Caricamento Variazione moduli orari")
                                    : QStringLiteral("Stampa Moduli orari");
        spec.grid = {.row = 0, .column = spec.index};
      });
  platform::Frame& Scuola = add<platform::Frame>({.name = QStringLiteral("Scuola"),
                                                  .caption = QStringLiteral("Ambiente di Lavoro Rilevazione Presenze"),
                                                  .grid = {.row = 0, .column = 1}});
  platform::ComboBox& Scuola_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Scuola_Sel"),
       .frame = &Scuola,
       .hint = QStringLiteral("Indicare il codice dell'ambiente di lavoro utilizzato per gli orari"),
       .statusHint = QString(),
       .grid = {.row = 0, .column = 0, .width = 60}});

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

  // 1 while the module on screen is stored.
  int Ok_Esiste = 0;
  // The site of the modules: the first four characters of the chosen Scuola_Sel entry.
  QString Sc;
  Cornice_Brogliaccio Cornice;

  // ---- Procedures -----------------------------------------------------------------------------

  // Shows a stored module; notFound 1 (only the description emptied) when it has no header.
  void Visualizza_Rec(int& notFound, int modulo);
  void Azzera_Campi();
  // Checks and saves the module on screen, its totals first worked out again from its times: 1
  // saved or number refused, 2 description, 3 times.
  void Controlla_e_Salva(int& esito);
  // The module on screen.
  Settimana_Modulo Settimana() const;
  QString Sede_Scelta() const;

 protected:
  void onLoad() override;

 private:
  platform::ControlArray<platform::TextBox> grigliaOre();
  platform::ControlArray<platform::Label> grigliaTotali();
  platform::ControlArray<platform::Label> grigliaGiorni();
  void collegaEventi();
  void mostra(const Settimana_Modulo& s);
  void lasciaCodice();
  void lasciaOra(int i);
  void flessibile();
  void listaModuli();
  void tastoSalva();
  void tastoRimuovi();

  platform::Ambiente& ambiente_;
};

}  // namespace attendance
