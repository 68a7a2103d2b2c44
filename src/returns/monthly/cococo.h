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
  // Code 5: the month's name, the employee's days ("X" out of service, "S" worked, "N" not worked,
  // "A" absent), his week (qualification letter and Monday to Sunday, "X" worked), the flag of no
  // contribution seniority at 31 December 1995 (in and out); the weekday digit of each day of the
  // month ("1" Monday to "7" Sunday) and its holiday flag ("1" a holiday).
  QString Nome_Mese;
  QString Calendario_Dip;
  QString Settimana_Dip;
  int No_Anzianita_1995 = 0;
  QString Giorni_Settimana_Mese;
  QString Festivi_Mese;
  // Code 4: the mechanographic codes of the institute's schools, 10 characters each.
  QString Valore_Lista;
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
  platform::ControlArray<platform::DateBox> Dt = addArray<platform::DateBox>(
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
  platform::TextBox& Anno =
      add<platform::TextBox>({.name = QStringLiteral("Anno"),
                              .frame = &Frm_Per_V1,
                              .label = QStringLiteral("Anno arretr."),
                              .hint = QStringLiteral("Anno solare dei servizi da trattare"),
                              .grid = {.row = 0, .column = 0, .width = 5}});
  platform::ControlArray<platform::TextBox> Mese = addArray<platform::TextBox>(
      {.name = QStringLiteral("Mese"), .frame = &Frm_Per_V1}, 0, 1, [](platform::ControlSpec& spec) {
        spec.label = spec.index == 0 ? QStringLiteral("Da Mese ") : QStringLiteral("A Mese ");
        spec.hint = spec.index == 0 ? QStringLiteral("Mese iniziale dei servizi da trattare")
                                    : QStringLiteral("Mese finale dei serevizi da trattare");
        spec.grid = {.row = 0, .column = 1 + spec.index, .width = 3};
      });
  platform::TextBox& Cat = add<platform::TextBox>(
      {.name = QStringLiteral("Cat"),
       .frame = &Frm_Per_V1,
       .label = QStringLiteral("Codice Tipo Nomina (N01=Suppl.Breve) "),
       .hint = QStringLiteral("Tipo nomina. Se Vuoto considera tutti i tipi di servizio"),
       .grid = {.row = 1, .column = 0, .columnSpan = 2, .width = 5}});
  platform::Button& Cmd_Sc_Per =
      add<platform::Button>({.name = QStringLiteral("Cmd_Sc_Per"),
                             .frame = &Frm_Per_V1,
                             .caption = QStringLiteral("&Ricerca Servizi"),
                             .hint = QStringLiteral("Conferma la ricerca dei servizi dell'anno selezionato"),
                             .grid = {.row = 1, .column = 2}});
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
  platform::Label& Lb_Mese = add<platform::Label>({.name = QStringLiteral("Lb_Mese"),
                                                   .frame = &Frm_GG,
                                                   .grid = {.row = 0, .column = 0, .columnSpan = 8}});
  // The days of the month, in two rows: 1-15 and 16-31.
  platform::ControlArray<platform::TextBox> GG_M = addArray<platform::TextBox>(
      {.name = QStringLiteral("GG_M"), .frame = &Frm_GG, .hint = QStringLiteral("Giorno del Mese")}, 1, 31,
      [](platform::ControlSpec& spec) {
        spec.label = QStringLiteral("%1").arg(spec.index, 2, 10, QLatin1Char('0'));
        spec.grid = {.row = spec.index <= 15 ? 1 : 2,
                     .column = spec.index <= 15 ? spec.index - 1 : spec.index - 16,
                     .width = 2};
      });
  // 0 the qualification, 1-7 Monday to Sunday.
  platform::ControlArray<platform::TextBox> GG_S = addArray<platform::TextBox>(
      {.name = QStringLiteral("GG_S"), .frame = &Frm_GG}, 0, 7, [](platform::ControlSpec& spec) {
        static const char* const giorni[] = {"", "L", "M", "M", "G", "V", "S", "D"};
        static const char* const suggerimenti[] = {
            "Qualifia:<F>=Tempo Pieno <P>=Parziale Orizzontale <V>=Verticale (serv.solo alcuni Giorni) "
            "<M>=Parziale "
            "Misto",
            "Giorno della Settimana",
            "Giorno della Settimana:Martedi",
            "Giorno della Settimana:Mercoledi",
            "Giorno della Settimana:Giovedi",
            "Giorno della Settimana:Venerdi",
            "Giorno della Settimana:Sabato",
            "Giorno della Settimana:Domenica"};
        spec.label = spec.index == 0 ? QStringLiteral("Qualifica") : QString::fromLatin1(giorni[spec.index]);
        spec.hint = QString::fromLatin1(suggerimenti[spec.index]);
        spec.grid = {.row = 3, .column = spec.index, .width = 2};
      });
  platform::Label& Lb_Qualifiche = add<platform::Label>(
      {.name = QStringLiteral("Lb_Qualifiche"),
       .frame = &Frm_GG,
       .caption = QStringLiteral("Qualifiche:<F>=Tempo Pieno   <P>=Parziale Orzzontale   <M>=Parziale Misto  "
                                 "<V>=Parziale Verticale"),
       .grid = {.row = 4, .column = 0, .columnSpan = 15}});
  platform::CheckBox& No_anzianita_al_31121995 = add<platform::CheckBox>(
      {.name = QStringLiteral("No_anzianita_al_31121995"),
       .frame = &Frm_GG,
       .caption = QStringLiteral("Lavoratore privo di anzianità contrib.  obblig.al 31.12.1995"),
       .hint = QStringLiteral("spuntare se il lavoratore è privo di anzianità contributiva in gestioni "
                              "pensionistiche obbligatorie al 31.12.1995"),
       .grid = {.row = 5, .column = 0, .columnSpan = 12}});
  platform::Button& Cmd_Ripri =
      add<platform::Button>({.name = QStringLiteral("Cmd_Ripri"),
                             .frame = &Frm_GG,
                             .caption = QStringLiteral("Ripristina"),
                             .hint = QStringLiteral("Riporta i giorni Lavorati ai valori iniziali"),
                             .grid = {.row = 5, .column = 12, .columnSpan = 4}});

  platform::Button& CmdOK = add<platform::Button>(
      {.name = QStringLiteral("CmdOK"),
       .caption = QStringLiteral("&Ok"),
       .hint = QStringLiteral("Conferma le impostazioni sopra indicate per il dipendente in elaborazione"),
       .grid = {.row = 3, .column = 1}});

  // The maximum length of each Co_Not field.
  int Lunghezza_Co_Not(int i) const;
  // Code 5: fills the calendar frame from the values handed in (the load and "Ripristina"), and
  // applies weekday `w` (1 Monday to 7 Sunday) of the pattern to the days of the month.
  void Carica_Giorni_Lavorati();
  void Applica_Giorno_Settimana(int w);
  // Code 4: the past period of the year and months chosen, from the employee's services; `fine` 1
  // when none was found (told).
  void Calcola_Giorni_Servizio(int& fine);
  // Code 4: the first start and last end ("dd/mm/yyyy" each) and the days of the services of
  // `cod_dip` between `dt_in_r` and `dt_fi_r` (yyyymmdd) in year `anno`, of appointment type `categ`
  // (any when empty), in the institute's schools; both left as they were when none counts.
  void Leggi_Servizi_Anno(QString& campo, QString& ggs, int anno, const QString& categ,
                          const QString& cod_dip, const QString& dt_in_r, const QString& dt_fi_r);
  // Code 5 after "&Ok": the days, week and flag as the person left them.
  const Scambio_Dialogo_Cococo& calendario() const { return scambio_; }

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
  void okCalendario();
  bool okPeriodoV1();
  void caricaPeriodoV1();
  void cercaServizi();
  void caricaCalendario();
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
