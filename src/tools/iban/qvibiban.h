#pragma once

#include "platform/forms/form.h"

#include <QString>

namespace platform {
class Ambiente;
}

namespace tools {

struct Anagrafiche_Iban;

// The window "Calcolo codici IBAN BBAN": the CIN and the IBAN check digits of one Italian account
// typed by hand.
class QVIBIBAN : public platform::Form {
 public:
  explicit QVIBIBAN(platform::Ambiente& ambiente);
  ~QVIBIBAN() override;

  static inline const QString Cod_Programma = QStringLiteral("504");
  static inline const QString Manuale = QStringLiteral("QVIBIBAN.PDF");
  static inline const QString Messaggio_Abi_Cab = QStringLiteral("Occorre indicare un numero valido di 5 cifre");

  // ---- Controls ---------------------------------------------------------------------------------

  platform::Frame& Frm_Tipo = add<platform::Frame>({.name = QStringLiteral("Frm_Tipo"),
                                                    .caption = QStringLiteral("Scelta tipo Elaborazione"),
                                                    .grid = {.row = 0, .column = 0}});
  platform::ControlArray<platform::OptionButton> Tp_Elab = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Tp_Elab"), .frame = &Frm_Tipo, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& spec) {
        static const char* const voci[3] = {"Calcolo Manuale", "Elabora Dipendenti", "Elabora Deb./Creditori"};
        static const char* const suggerimenti[3] = {
            "Digitando i parametri la procedura calcola i codici IBAN e BIBAN",
            "Calcola i codici IBAN e BIBAN per i dipendente",
            "Calcola i codici IBAN e BIBAN per i debitori/creditori"};
        spec.caption = QString::fromUtf8(voci[spec.index]);
        spec.hint = QString::fromUtf8(suggerimenti[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });
  platform::CheckBox& El_Sempre = add<platform::CheckBox>(
      {.name = QStringLiteral("El_Sempre"),
       .frame = &Frm_Tipo,
       .caption = QStringLiteral("Elabora sempre"),
       .hint = QStringLiteral("Se attivo, ricalcola anche i codici già presenti"),
       .statusHint = QString(),
       .grid = {.row = 1, .column = 0}});

  platform::Frame& Frm_Parametri =
      add<platform::Frame>({.name = QStringLiteral("Frm_Parametri"),
                            .caption = QStringLiteral("Parametri per calcolo Codice IBAN BBAN"),
                            .grid = {.row = 1, .column = 0}});
  platform::TextBox& Cod_Iso = add<platform::TextBox>(
      {.name = QStringLiteral("Cod_Iso"),
       .frame = &Frm_Parametri,
       .label = QStringLiteral("Paese"),
       .hint = QStringLiteral("Paese di residenza della Banca (Codice ISO - <IT>=Italia)"),
       .grid = {.row = 0, .column = 0, .width = 3}});
  platform::TextBox& Abi = add<platform::TextBox>({.name = QStringLiteral("Abi"),
                                                   .frame = &Frm_Parametri,
                                                   .label = QStringLiteral("ABI"),
                                                   .hint = QStringLiteral("Codice Abi della Banca"),
                                                   .grid = {.row = 0, .column = 1, .width = 6}});
  platform::TextBox& Cab = add<platform::TextBox>({.name = QStringLiteral("Cab"),
                                                   .frame = &Frm_Parametri,
                                                   .label = QStringLiteral("CAB"),
                                                   .hint = QStringLiteral("Codice Cab della Banca"),
                                                   .grid = {.row = 0, .column = 2, .width = 6}});
  platform::TextBox& N_cc = add<platform::TextBox>({.name = QStringLiteral("N_cc"),
                                                    .frame = &Frm_Parametri,
                                                    .label = QStringLiteral("Numero C/C"),
                                                    .hint = QStringLiteral("Numero del Conto Corrente"),
                                                    .grid = {.row = 0, .column = 3, .width = 13}});
  platform::Frame& Frm_Iban = add<platform::Frame>({.name = QStringLiteral("Frm_Iban"),
                                                    .frame = &Frm_Parametri,
                                                    .caption = QStringLiteral("IBAN"),
                                                    .grid = {.row = 1, .column = 0, .columnSpan = 4}});
  platform::TextBox& Iban = add<platform::TextBox>({.name = QStringLiteral("Iban"),
                                                    .frame = &Frm_Iban,
                                                    .label = QStringLiteral("Pa+Cin1"),
                                                    .statusHint = QString(),
                                                    .grid = {.row = 0, .column = 0, .width = 5}});
  platform::Frame& Frm_Bban = add<platform::Frame>({.name = QStringLiteral("Frm_Bban"),
                                                    .frame = &Frm_Iban,
                                                    .caption = QStringLiteral("BBAN"),
                                                    .grid = {.row = 0, .column = 1}});
  platform::TextBox& BIBAN = add<platform::TextBox>({.name = QStringLiteral("BIBAN"),
                                                     .frame = &Frm_Bban,
                                                     .label = QStringLiteral("Cin2 + ABI + CAB + Conto Corrente"),
                                                     .statusHint = QString(),
                                                     .grid = {.row = 0, .column = 0, .width = 30}});

  platform::Frame& Frm_Comandi =
      add<platform::Frame>({.name = QStringLiteral("Frm_Comandi"), .grid = {.row = 2, .column = 0}});
  platform::Button& Cmd_Ok = add<platform::Button>({.name = QStringLiteral("Cmd_Ok"),
                                                    .frame = &Frm_Comandi,
                                                    .caption = QStringLiteral("&Elabora"),
                                                    .hint = QStringLiteral("Esegue il calcolo dei codici IBAN BBAN"),
                                                    .statusHint = QString(),
                                                    .grid = {.row = 0, .column = 0}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .frame = &Frm_Comandi,
                                                     .caption = QStringLiteral("&Fine"),
                                                     .hint = QStringLiteral("Chiude il programma"),
                                                     .statusHint = QString(),
                                                     .grid = {.row = 0, .column = 1}});
  platform::Button& Help = add<platform::Button>({.name = QStringLiteral("Help"),
                                                  .frame = &Frm_Comandi,
                                                  .caption = QStringLiteral("?"),
                                                  .hint = QStringLiteral("Visualizza il manuale del programma"),
                                                  .statusHint = QString(),
                                                  .grid = {.row = 0, .column = 2}});
  platform::StatusPanel& pannello =
      add<platform::StatusPanel>({.name = QStringLiteral("pannello"), .grid = {.row = 3, .column = 0}});

  // ---- Procedures -----------------------------------------------------------------------------

  // Sets the boxes for the chosen kind of run.
  void Personalizza();

  // The batch runs over the employees, and over the creditors and debtors, paid into an account:
  // each record's IBAN parts are computed and written back; `N_ro` grows by one for each record
  // updated and kept. The writes since the last question asked are one transaction, committed
  // before each question and at the end; a write the database refuses undoes them, is told, and
  // ends the run.
  void Elabora_Dipendenti(int& N_ro);
  void Elabora_Deb_Cred(int& N_ro);

 protected:
  void onLoad() override;

 private:
  void tastoOk();
  void lasciaCodIso();
  void lasciaAbiCab(platform::TextBox& casella);
  void lasciaConto();
  void elaboraAnagrafiche(const Anagrafiche_Iban& anagrafiche, int& N_ro);

  platform::Ambiente& ambiente_;
};

}  // namespace tools
