#pragma once

// "Integrazione Notizie": the dialog a monthly-returns run shows for one employee at a time to ask
// what the payroll in VOVED does not hold. The caller code chooses the layout: 0 a collaborator's
// contract data and rate, 1 a substitute's INPS days and period, 2 the dates of a maternity
// indemnity, 4 a past service period for quadro V1, 5 the days worked in the month. The values go
// in and come back through `Scambio_Dialogo_Cococo`.

#include "platform/forms/form.h"

#include <QString>

#include <array>

namespace platform {
class Ambiente;
}

namespace returns::monthly {

// Caller codes (`Modo_Chiamata`).
inline constexpr int Cococo_Collaboratore = 0;
inline constexpr int Cococo_Supplente = 1;
inline constexpr int Cococo_Maternita_Dma = 2;
inline constexpr int Cococo_Periodo_V1 = 4;
inline constexpr int Cococo_Giorni_Lavorati = 5;

// What the dialog exchanges with its caller.
struct Scambio_Dialogo_Cococo {
  // The employee: code, "-", surname and name; for codes 2 and 4 followed by "|" and a second text.
  QString Etichetta;
  // The fixed-position text of the caller code, in and out (Parametri_Form 7).
  QString Testo;
  // The year of the return (Par_Dialogo).
  int Anno = 0;
};

class Cococo : public platform::Form {
 public:
  static inline const QString Titolo = QStringLiteral("Integrazione Notizie");
  static inline const QString Data_Vuota = QStringLiteral("  /  /    ");

  Cococo(platform::Ambiente& ambiente, int Modo_Chiamata, const Scambio_Dialogo_Cococo& scambio);

  // Whether "&Ok" built the answer, and the answer.
  bool confermato() const { return confermato_; }
  const QString& risposta() const { return risposta_; }
  // The rates of the year that code 0 admits.
  const std::array<QString, 8>& Aliquote_Ammesse() const { return aliquote_; }
  int Servizio_Non_Rilevato() const { return servizioNonRilevato_; }

  platform::Frame& Frm_G =
      add<platform::Frame>({.name = QStringLiteral("Frm_G"),
                            .caption = QStringLiteral("Identificazione del prestatore d' opera"),
                            .grid = {.row = 0, .column = 0}});
  platform::Label& Nome_Coll = add<platform::Label>({.name = QStringLiteral("Nome_Coll"),
                                                     .frame = &Frm_G,
                                                     .grid = {.row = 0, .column = 0, .columnSpan = 2}});
  platform::Label& Lb_Periodo = add<platform::Label>({.name = QStringLiteral("Lb_Periodo"),
                                                      .frame = &Frm_G,
                                                      .grid = {.row = 1, .column = 0, .columnSpan = 2}});
  platform::Label& Label6 = add<platform::Label>({.name = QStringLiteral("Label6"),
                                                  .frame = &Frm_G,
                                                  .caption = QStringLiteral("Data Inizio Attività"),
                                                  .grid = {.row = 2, .column = 0}});
  platform::Label& Label5 = add<platform::Label>({.name = QStringLiteral("Label5"),
                                                  .frame = &Frm_G,
                                                  .caption = QStringLiteral("Data Fine Attività"),
                                                  .grid = {.row = 2, .column = 1}});
  platform::ControlArray<platform::TextBox> Dt = addArray<platform::TextBox>(
      {.name = QStringLiteral("Dt"), .frame = &Frm_G}, 0, 1, [](platform::ControlSpec& spec) {
        spec.hint = spec.index == 0 ? QStringLiteral("Data inizio attività che si retribuisce")
                                    : QStringLiteral("Data finale attività che si retribuisce");
        spec.grid = {.row = 3, .column = spec.index, .width = 10};
      });

  platform::Frame& Frm_C =
      add<platform::Frame>({.name = QStringLiteral("Frm_C"),
                            .caption = QStringLiteral("Informazioni relative ai collaboratori"),
                            .grid = {.row = 1, .column = 0}});
  platform::Frame& Frm_Per_V1 =
      add<platform::Frame>({.name = QStringLiteral("Frm_Per_V1"),
                            .caption = QStringLiteral("Scelta Periodo da Situazione Scolastica "),
                            .grid = {.row = 1, .column = 0}});
  platform::Frame& Frm_D =
      add<platform::Frame>({.name = QStringLiteral("Frm_D"),
                            .caption = QStringLiteral("Informazioni relative ai supplenti"),
                            .grid = {.row = 2, .column = 0}});
  // 0 type of contract, 1 activity, 2 rate, 3 other insurance (Frm_C); 4 weeks, 5 days (Frm_D).
  platform::ControlArray<platform::TextBox> Co_Not = addArray<
      platform::TextBox>({.name = QStringLiteral("Co_Not")}, 0, 5, [this](platform::ControlSpec& spec) {
    static const char* const etichette[] = {"Tipo Rapporto",
                                            "Codice Attività",
                                            "Aliquota ritenute applicata",
                                            "Titolare altra Assicurazione",
                                            "Settimane Lavorate (come da periodo lavoro)",
                                            "Giorni Inps (come da Registro Stipendi)"};
    static const char* const suggerimenti[] = {
        "08=Collaborazioni Occasionali - 09=Rapporti occasionali autonomi - 11=Co.Co.Co presso la pubblica "
        "Amm.ne",
        "05=Attività di formazione, istruzione, addestramento - 10=Consulenza fiscale - 12=Attività "
        "informatica",
        "",
        "002=Titolare di pensione diretta",
        "Settimane lavorate nel periodo ricalcolate in base al periodo di lavoro",
        "Giorni Inps retribuiti nel periodo"};
    static constexpr int larghezze[] = {2, 2, 4, 3, 1, 5};
    spec.frame = spec.index < 4 ? &Frm_C : &Frm_D;
    spec.label = QString::fromUtf8(etichette[spec.index]);
    spec.hint = QString::fromUtf8(suggerimenti[spec.index]);
    spec.grid = {
        .row = spec.index < 4 ? spec.index : spec.index - 4, .column = 0, .width = larghezze[spec.index] + 1};
  });
  platform::Label& Label7 = add<platform::Label>({.name = QStringLiteral("Label7"),
                                                  .frame = &Frm_D,
                                                  .caption = QString(),
                                                  .grid = {.row = 2, .column = 0}});

  platform::Frame& Frm_GG =
      add<platform::Frame>({.name = QStringLiteral("Frm_GG"),
                            .caption = QStringLiteral("Informazioni relative ai giorni Lavorati"),
                            .grid = {.row = 0, .column = 1}});

  platform::Button& CmdOK = add<platform::Button>(
      {.name = QStringLiteral("CmdOK"),
       .caption = QStringLiteral("&Ok"),
       .hint = QStringLiteral("Conferma le impostazioni sopra indicate per il dipendente in elaborazione"),
       .grid = {.row = 3, .column = 1}});

  // The maximum length of each Co_Not field.
  int Lunghezza_Co_Not(int i) const;

 protected:
  void onLoad() override;

 private:
  void caricaCollaboratore();
  void caricaSupplente();
  void caricaMaternita();
  void ok();
  bool okCollaboratore();
  bool okSupplente();
  bool okMaternita();
  void lasciaCoNot(int i);
  void lasciaData(int i);
  void decidiAltraAssicurazione();
  QString data(int i) const;
  void informa(const QString& testo);

  platform::Ambiente& ambiente_;
  int modo_;
  Scambio_Dialogo_Cococo scambio_;
  std::array<QString, 8> aliquote_{};
  std::array<int, 6> lunghezze_{2, 2, 4, 3, 1, 5};
  int servizioNonRilevato_ = 0;
  QString Cod_Dip;
  bool confermato_ = false;
  QString risposta_;
};

// Shows the dialog modally with caller code `Modo_Chiamata`. "&Ok" puts its answer into
// `scambio.Testo`; a dialog closed otherwise leaves it as handed in (code 1: the days handed in).
void Apri_Cococo(platform::Ambiente& ambiente, int Modo_Chiamata, Scambio_Dialogo_Cococo& scambio);

}  // namespace returns::monthly
