#pragma once

// "Integrazione Quadro E1 Previdenza Complementare": the dialog in which the person splits an
// employee's pension-fund contributions of the month, paid on other pay items, into periods. Each
// accepted period comes back as a 100-character record and becomes one quadro E1 module. The dialog
// closes by itself once nothing is left to report; closed otherwise, it hands back the periods
// accepted so far.

#include "platform/forms/form.h"

#include <QString>

namespace platform {
class Ambiente;
}

namespace returns::dma {

// What the dialog exchanges with its caller.
struct Scambio_Int_Qua {
  // The employee: code, "-" and name.
  QString Dipendente;
  // In: 50 characters, five numbers each right-aligned in 10 ("," decimals): the employee's
  // contributions still to be reported (fixed and one-off), his additional contribution, the
  // employer's contributions, the employee's rate, the employer's rate.
  // Out: the accepted periods, 100 characters each, in the order entered; empty when none.
  QString Testo;
};

// The layout of a period record.
inline constexpr int Lunghezza_Periodo_E1 = 100;

class Int_Qua : public platform::Form {
 public:
  static inline const QString Titolo = QStringLiteral("Integrazione Quadro E1 Previdenza Complementare");

  Int_Qua(platform::Ambiente& ambiente, const Scambio_Int_Qua& scambio);

  // The periods accepted so far.
  const QString& Periodi_Accettati() const { return uscita_; }

  // Fills the dialog from the values handed in, dropping every period accepted.
  void Carica_dati_Su_Form();

  platform::Frame& Frm_Dip = add<platform::Frame>({.name = QStringLiteral("Frm_Dip"),
                                                   .caption = QStringLiteral("Dipendente in Esame"),
                                                   .grid = {.row = 0, .column = 0}});
  platform::Label& Lb_Periodo = add<platform::Label>({.name = QStringLiteral("Lb_Periodo"),
                                                      .frame = &Frm_Dip,
                                                      .caption = QStringLiteral("Periodo in elaborazione:"),
                                                      .grid = {.row = 0, .column = 0}});
  platform::Label& Periodi = add<platform::Label>({.name = QStringLiteral("Periodi"),
                                                   .frame = &Frm_Dip,
                                                   .caption = QStringLiteral(" 1"),
                                                   .grid = {.row = 0, .column = 1}});
  platform::Label& Nome_Dip = add<platform::Label>({.name = QStringLiteral("Nome_Dip"),
                                                    .frame = &Frm_Dip,
                                                    .grid = {.row = 1, .column = 0, .columnSpan = 2}});

  platform::Frame& Frm_Campi = add<platform::Frame>(
      {.name = QStringLiteral("Frm_Campi"),
       .caption = QStringLiteral("Campi da Valorizzare su quadro E1 - Iscritti Fondo Pensione Espero"),
       .grid = {.row = 1, .column = 0}});
  platform::ControlArray<platform::DateBox> Dt = addArray<platform::DateBox>(
      {.name = QStringLiteral("Dt"), .frame = &Frm_Campi}, 0, 1, [](platform::ControlSpec& spec) {
        spec.label = spec.index == 0 ? QStringLiteral("04-Data Inizio") : QStringLiteral("05-Data Fine");
        spec.grid = {.row = 0, .column = spec.index, .width = 10};
      });
  platform::ControlArray<platform::TextBox> Txt_val = addArray<platform::TextBox>(
      {.name = QStringLiteral("Txt_val"), .frame = &Frm_Campi}, 0, 6, [](platform::ControlSpec& spec) {
        static const char* const etichette[] = {"06-% Carico dip.",         "07-% Carico dat.",
                                                "12-Totale retribuzione",   "14-Contr.fissi car. dip.",
                                                "15-Contr.fissi car. dat.", "16-Contr.agg. car.dip.",
                                                "18-Quota una tan. dip."};
        spec.label = QString::fromLatin1(etichette[spec.index]);
        const int i = spec.index;
        spec.grid = {
            .row = i < 2 ? 1 : (i < 5 ? 2 : 3), .column = i < 2 ? i : (i < 5 ? i - 2 : i - 5), .width = 10};
      });
  platform::CheckBox& Fine_Servizio =
      add<platform::CheckBox>({.name = QStringLiteral("Fine_Servizio"),
                               .frame = &Frm_Campi,
                               .caption = QStringLiteral("09-Servizio Concluso"),
                               .grid = {.row = 3, .column = 2}});
  platform::Label& Lb_Contributi = add<platform::Label>({.name = QStringLiteral("Lb_Contributi"),
                                                         .frame = &Frm_Campi,
                                                         .caption = QStringLiteral("Contributi"),
                                                         .grid = {.row = 4, .column = 0}});
  platform::ControlArray<platform::Label> Lb_Contr = addArray<platform::Label>(
      {.name = QStringLiteral("Lb_Contr"), .frame = &Frm_Campi}, 2, 4,
      [](platform::ControlSpec& spec) { spec.grid = {.row = 5, .column = spec.index - 2, .width = 12}; });

  platform::Button& Cmd_New = add<platform::Button>({.name = QStringLiteral("Cmd_New"),
                                                     .caption = QStringLiteral("&Nuovo Periodo"),
                                                     .grid = {.row = 2, .column = 0}});
  platform::Button& Cmd_Azz = add<platform::Button>({.name = QStringLiteral("Cmd_Azz"),
                                                     .caption = QStringLiteral("&Azzera Tutto"),
                                                     .grid = {.row = 3, .column = 0}});

 protected:
  void onLoad() override;

 private:
  void nuovoPeriodo();
  void azzera();
  void lasciaValore(int i);
  // Stops the new period with `testo` (information icon), the focus on `campo`.
  void ferma(const QString& testo, platform::Control& campo);

  platform::Ambiente& ambiente_;
  Scambio_Int_Qua scambio_;
  QString uscita_;
};

// Shows the dialog modally and puts the periods accepted into `scambio.Testo`.
void Apri_Int_Qua(platform::Ambiente& ambiente, Scambio_Int_Qua& scambio);

}  // namespace returns::dma
