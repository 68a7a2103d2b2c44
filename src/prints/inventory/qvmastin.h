#pragma once

#include "inventory/estensioni.h"
#include "output/conversione_xlsx.h"
#include "output/definizioni.h"
#include "output/impaginazione.h"
#include "platform/db/connessione.h"
#include "platform/forms/form.h"
#include "prints/inventory/celle.h"
#include "prints/inventory/filtri.h"
#include "prints/inventory/totali.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>
#include <vector>

namespace platform {
class Ambiente;
}

namespace prints::inventory {

using ::inventory::Estensioni_QVMASTIN;
using ::inventory::Lavoro_Inventario;

// The 25 item columns of the print, code 00 to 24.
inline constexpr int Numero_Campi_Beni = 25;
// The built-in width string of the item columns.
inline const QString Lunghezze_Predefinite_Beni =
    QStringLiteral("05051005251010300630040603400202010102101010140210");
inline const QString Programma_Inventario = QStringLiteral("502");
inline const QString Area_Inventario = QStringLiteral("MAG");
QString Sezione_Selezioni_Inventario();  // "SELEZIONI SU STAMPE INVENTARIO"
QString Sezione_Lunghezze_Inventario();  // "LUNGHEZZA CAMPI SU STAMPE INVENTARIO"
inline const QString Chiave_Lunghezze_Beni = QStringLiteral("Beni_Inven");
inline const QString Chiave_Filtro_Anno_Su_Data = QStringLiteral("Filtro_Anno_Su_Data");
inline const QString Chiave_Filtro_Ubicazione_Inventario =
    QStringLiteral("Filtro_Su_Sede_Ubicazione_Inventario");
// The two definitions written into an empty section.
const std::array<QString, 2>& Stampe_Predefinite_Inventario();

// Where the columns an item line reads stand in a row set of tb_mag_inv, found once for the row
// set instead of by name on every line.
class Posizioni_Bene {
 public:
  Posizioni_Bene() = default;
  explicit Posizioni_Bene(const platform::db::Recordset& rs);
  // The value of column `colonna` (a Colonna_Bene) in the current row; 3265 when the row set lacks it.
  QVariant valore(const platform::db::Recordset& rs, int colonna) const;
  // As valore, without a copy: it holds until the row set moves.
  const QVariant& riferimento(const platform::db::Recordset& rs, int colonna) const;
  // The field of column `colonna` in the row set, -1 when it lacks it.
  int campo(int colonna) const;

 private:
  std::vector<int> posizioni_;
};

// The whole number typed in a number box: empty or other text gives 0.
long Numero_Casella(const QString& testo);

// Caption of the check box and title of the heading of each item column.
QString Didascalia_Campo_Bene(int codice);
QString Titolo_Campo_Bene(int codice);
// The kind of an item field's column in the print's workbook: dates, rates, quantities and values as
// such, codes and descriptions text, the numbers and years of the register found from their values.
output::Tipo_Colonna Tipo_Campo_Bene(int codice);

// The end of a maintenance job stopped by the person or given up at another workstation's lock,
// with `trattati` items stored.
QString Testo_Operazione_Interrotta(int trattati);

// The inventory report window "STAMPE PARAMETRICHE DA INVENTARIO": one line per inventory item of
// the chosen school, inventory, category, location, number range, year and state, with the chosen
// columns, then the summary by inventory and category. The same window starts the inventory
// maintenance jobs through the hooks it is given; a job whose hooks are missing stays disabled.
class QVMASTIN : public platform::Form {
 public:
  QVMASTIN(platform::Ambiente& ambiente, Estensioni_QVMASTIN estensioni = {});
  ~QVMASTIN() override;

  platform::Ambiente& ambiente() const { return ambiente_; }
  const Estensioni_QVMASTIN& estensioni() const { return estensioni_; }

  // ---- Controls -------------------------------------------------------------------------------

  platform::Frame& Frame1 = add<platform::Frame>({.name = QStringLiteral("Frame1"),
                                                  .caption = QStringLiteral("Scelta Lavoro"),
                                                  .grid = {.row = 0, .column = 0}});
  platform::ControlArray<platform::OptionButton> Tipo_Lav = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Tipo_Lav"), .frame = &Frame1, .statusHint = QString()}, 0, 5,
      [](platform::ControlSpec& spec) {
        static const char* const captions[] = {"Stampa", "Duplica", "Rimuovi",
                                               "Genera", "Importa", "Esporta"};
        static const char* const hints[] = {
            "Attiva le stampe parametriche da Inventario",
            "Consente di duplicare l'inventario su altra Scuola e/o altro inventario",
            "Consente di rimuovere interamente l'inventario selezionato",
            "Consente di generare un nuovo inventario, rinumerando i beni",
            "",
            ""};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.hint = QString::fromUtf8(hints[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });

  platform::Frame& Frame2_1 =
      add<platform::Frame>({.name = QStringLiteral("Frame2_1"),
                            .caption = QStringLiteral("Selezioni Principali (inventario origine)"),
                            .grid = {.row = 1, .column = 0}});
  platform::Frame& Frame4 = add<platform::Frame>({.name = QStringLiteral("Frame4"),
                                                  .caption = QStringLiteral("Inventario destinazione"),
                                                  .grid = {.row = 1, .column = 1}});
  platform::ControlArray<platform::ComboBox> Scuola_Sel = addArray<platform::ComboBox>(
      {.name = QStringLiteral("Scuola_Sel"), .label = QStringLiteral("Istituto"), .statusHint = QString()}, 0,
      1, [this](platform::ControlSpec& spec) {
        spec.frame = spec.index == 0 ? &Frame2_1 : &Frame4;
        if (spec.index == 1)
          spec.hint = QStringLiteral("Rappresenta la Scuola di destinazione dell'inventario");
        spec.grid = spec.index == 0 ? platform::GridHint{.row = 0, .column = 0, .columnSpan = 3, .width = 50}
                                    : platform::GridHint{.row = 0, .column = 0, .width = 30};
      });
  platform::TextBox& Anno_Sel = add<platform::TextBox>(
      {.name = QStringLiteral("Anno_Sel"),
       .frame = &Frame2_1,
       .label = QStringLiteral("Anno :"),
       .hint = QStringLiteral(
           "Anno di competenza delle scritture contabili. Digitare 9999 per operare su tutto l'inventario"),
       .statusHint =
           QStringLiteral("Anno di riferimento per le scritture di 1nventario. 9999 = Tutti i beni"),
       .grid = {.row = 1, .column = 0, .width = 5}});
  platform::ControlArray<platform::ComboBox> Inv_Sel = addArray<platform::ComboBox>(
      {.name = QStringLiteral("Inv_Sel"), .label = QStringLiteral("Inventario"), .statusHint = QString()}, 0,
      1, [this](platform::ControlSpec& spec) {
        spec.frame = spec.index == 0 ? &Frame2_1 : &Frame4;
        spec.hint = spec.index == 0
                        ? QStringLiteral("Se indicato limita la eleborazione all'Inventario scelto")
                        : QStringLiteral("Rappresenta l'inventario di destinazione");
        spec.grid = spec.index == 0 ? platform::GridHint{.row = 1, .column = 1, .columnSpan = 2, .width = 30}
                                    : platform::GridHint{.row = 0, .column = 1, .width = 25};
      });
  platform::ComboBox& Cat_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Cat_Sel"),
       .frame = &Frame2_1,
       .label = QStringLiteral("Cat."),
       .hint = QStringLiteral("Se indicata limita la eleborazione alla categoria scelta"),
       .statusHint = QString(),
       .grid = {.row = 2, .column = 0, .columnSpan = 3, .width = 40}});
  platform::ComboBox& Ubicazione_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Ubicazione_Sel"),
       .frame = &Frame2_1,
       .label = QStringLiteral("Rep."),
       .hint = QStringLiteral("Se indicato limita la eleborazione alla ubicazione scelta"),
       .statusHint = QString(),
       .grid = {.row = 3, .column = 0, .columnSpan = 3, .width = 40}});
  platform::TextBox& Da_N =
      add<platform::TextBox>({.name = QStringLiteral("Da_N"),
                              .frame = &Frame2_1,
                              .label = QStringLiteral("Da Numero"),
                              .hint = QStringLiteral("Numero iniziale dell'inventario da stampare"),
                              .statusHint = QStringLiteral("Numero iniziale dell'inventario da trattare"),
                              .grid = {.row = 4, .column = 0, .width = 7}});
  platform::TextBox& Ad_N =
      add<platform::TextBox>({.name = QStringLiteral("Ad_N"),
                              .frame = &Frame2_1,
                              .label = QStringLiteral("A Numero"),
                              .hint = QStringLiteral("Numero finale dell'inventario da stampare"),
                              .statusHint = QStringLiteral("Numero finale dell'inventario da trattare"),
                              .grid = {.row = 4, .column = 1, .width = 7}});
  platform::ComboBox& Stampa_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Stampa_Sel"),
                               .frame = &Frame2_1,
                               .label = QStringLiteral("Scelta Stampa"),
                               .hint = QStringLiteral("Lista delle stampe programmate"),
                               .statusHint = QString(),
                               .grid = {.row = 5, .column = 0, .columnSpan = 3, .width = 50}});
  platform::TextBox& File_Origine =
      add<platform::TextBox>({.name = QStringLiteral("File_Origine"),
                              .frame = &Frame2_1,
                              .label = QStringLiteral("Path File"),
                              .hint = QStringLiteral("Nome del file da importare, compreso il percorso"),
                              .grid = {.row = 6, .column = 0, .columnSpan = 2, .width = 40}});
  platform::TextBox& Tp_Tra = add<platform::TextBox>({.name = QStringLiteral("Tp_Tra"),
                                                      .frame = &Frame2_1,
                                                      .statusHint = QString(),
                                                      .grid = {.row = 6, .column = 2, .width = 3}});
  platform::Label& Lb_dt = add<platform::Label>({.name = QStringLiteral("Lb_dt"),
                                                 .frame = &Frame2_1,
                                                 .caption = QStringLiteral("Data Stampa"),
                                                 .grid = {.row = 7, .column = 0}});
  platform::DateBox& Data_Stampa = add<platform::DateBox>(
      {.name = QStringLiteral("Data_Stampa"),
       .frame = &Frame2_1,
       .hint = QStringLiteral("Data di stampa . Verrà stampata in calce al documento."),
       .statusHint = QString(),
       .grid = {.row = 7, .column = 1}});
  platform::CheckBox& Da_Riv =
      add<platform::CheckBox>({.name = QStringLiteral("Da_Riv"),
                               .frame = &Frame2_1,
                               .caption = QStringLiteral("Genera Nuovo inventario da rivalutazione "),
                               .statusHint = QString(),
                               .grid = {.row = 8, .column = 0}});
  platform::CheckBox& Scarica_Beni = add<platform::CheckBox>(
      {.name = QStringLiteral("Scarica_Beni"),
       .frame = &Frame2_1,
       .caption = QStringLiteral("Scarica i Beni dall'inventario Origine"),
       .hint = QStringLiteral(
           "Se attivo trasforma il bene dell'inventario Origine come <Passato ad altro Inventario>"),
       .statusHint = QString(),
       .grid = {.row = 8, .column = 1, .columnSpan = 2}});

  platform::Frame& Frame8 = add<platform::Frame>({.name = QStringLiteral("Frame8"),
                                                  .caption = QStringLiteral("Altre Selezioni sui beni"),
                                                  .grid = {.row = 2, .column = 0}});
  platform::ComboBox& Tp_sce = add<platform::ComboBox>({.name = QStringLiteral("Tp_sce"),
                                                        .frame = &Frame8,
                                                        .label = QStringLiteral("Beni"),
                                                        .statusHint = QString(),
                                                        .grid = {.row = 0, .column = 0, .width = 20}});
  platform::TextBox& Costo = add<platform::TextBox>(
      {.name = QStringLiteral("Costo"),
       .frame = &Frame8,
       .label = QStringLiteral("Costo"),
       .hint = QStringLiteral("Valore di riferimento, Iva compresa, espresso in Euro"),
       .statusHint = QStringLiteral("Valore del bene come riferimento espresso in Euro"),
       .grid = {.row = 0, .column = 1, .width = 11}});
  platform::TextBox& Segno =
      add<platform::TextBox>({.name = QStringLiteral("Segno"),
                              .frame = &Frame8,
                              .hint = QStringLiteral("Segni Ammessi: =;<;>;<>;=>;=<"),
                              .statusHint = QStringLiteral("Segni Ammessi: (=)-(<)-(>)-(<>)-(=>)-(=<)"),
                              .grid = {.row = 0, .column = 2, .width = 3}});
  platform::CheckBox& Ripristina = add<platform::CheckBox>(
      {.name = QStringLiteral("Ripristina"),
       .frame = &Frame8,
       .caption = QStringLiteral("Ripristina Beni Scaricati"),
       .hint =
           QStringLiteral("Se attivo ripristina i beni passati ad altro inventario nello stato Originale"),
       .statusHint = QString(),
       .grid = {.row = 1, .column = 0}});
  platform::Button& Help =
      add<platform::Button>({.name = QStringLiteral("Help"),
                             .frame = &Frame8,
                             .caption = QStringLiteral("?"),
                             .hint = QStringLiteral("Visualizza il manuale della procedura"),
                             .statusHint = QString(),
                             .grid = {.row = 1, .column = 2}});

  platform::Frame& Frame3 = add<platform::Frame>({.name = QStringLiteral("Frame3"),
                                                  .caption = QStringLiteral("Selezioni su stampe"),
                                                  .grid = {.row = 3, .column = 0}});
  platform::TextBox& Copie =
      add<platform::TextBox>({.name = QStringLiteral("Copie"),
                              .frame = &Frame3,
                              .label = QStringLiteral("Numero Copie"),
                              .hint = QStringLiteral("Numero copie da stampare"),
                              .statusHint = QStringLiteral("Numero delle copie del documento"),
                              .grid = {.row = 0, .column = 0, .width = 3}});
  platform::CheckBox& Riga_Sep =
      add<platform::CheckBox>({.name = QStringLiteral("Riga_Sep"),
                               .frame = &Frame3,
                               .caption = QStringLiteral("Stampa riga separazione"),
                               .hint = QStringLiteral("Separa i record con una riga di separazione"),
                               .statusHint = QString(),
                               .grid = {.row = 0, .column = 1}});
  platform::CheckBox& Pilota = add<platform::CheckBox>(
      {.name = QStringLiteral("Pilota"),
       .frame = &Frame3,
       .caption = QStringLiteral("Stampa Beni a scelta"),
       .hint = QStringLiteral("Se attiva consente di scegliere le scritture  da mettere in stampa"),
       .statusHint = QString(),
       .grid = {.row = 1, .column = 0}});
  platform::CheckBox& St_Riepilogo =
      add<platform::CheckBox>({.name = QStringLiteral("St_Riepilogo"),
                               .frame = &Frame3,
                               .caption = QStringLiteral("Stampa riepilogo"),
                               .hint = QStringLiteral("Se attiva stampa un riepilogo per tipo di operazione"),
                               .statusHint = QString(),
                               .grid = {.row = 1, .column = 1}});

  platform::Frame& Frame5 = add<platform::Frame>({.name = QStringLiteral("Frame5"),
                                                  .caption = QStringLiteral("Dati in stampa da Inventario"),
                                                  .grid = {.row = 0, .column = 1}});
  platform::ControlArray<platform::CheckBox> Stampa1 = addArray<platform::CheckBox>(
      {.name = QStringLiteral("Stampa1"), .frame = &Frame5, .statusHint = QString()}, 0,
      Numero_Campi_Beni - 1, [](platform::ControlSpec& spec) {
        spec.caption = Didascalia_Campo_Bene(spec.index);
        spec.grid = {.row = spec.index % 9, .column = (spec.index / 9) * 2};
      });
  platform::ControlArray<platform::TextBox> Lc_A = addArray<platform::TextBox>(
      {.name = QStringLiteral("Lc_A"),
       .frame = &Frame5,
       .hint = QStringLiteral("Numero caratteri riservati in stampa al campo"),
       .statusHint = QString()},
      0, Numero_Campi_Beni - 1, [](platform::ControlSpec& spec) {
        spec.grid = {.row = spec.index % 9, .column = (spec.index / 9) * 2 + 1, .width = 3};
      });
  platform::Button& Lc_A_Ok = add<platform::Button>(
      {.name = QStringLiteral("Lc_A_Ok"),
       .frame = &Frame5,
       .caption = QStringLiteral("Default"),
       .hint = QStringLiteral("Riporta la lunghezza dei campi in stampa ai valori predefiniti"),
       .statusHint = QString(),
       .grid = {.row = 8, .column = 5}});

  platform::Frame& Frame6 = add<platform::Frame>({.name = QStringLiteral("Frame6"),
                                                  .caption = QStringLiteral("Descrizione della stampa"),
                                                  .grid = {.row = 2, .column = 1}});
  platform::TextBox& Intesta_Stampa = add<platform::TextBox>(
      {.name = QStringLiteral("Intesta_Stampa"),
       .frame = &Frame6,
       .hint = QStringLiteral("Descrizione della stampa che comparirà nella lista dei tipi di stampa"),
       .statusHint = QStringLiteral("Descrizione della stampa"),
       .grid = {.row = 0, .column = 0, .width = 45}});
  platform::Button& Salva_Stampa = add<platform::Button>(
      {.name = QStringLiteral("Salva_Stampa"),
       .frame = &Frame6,
       .caption = QStringLiteral("Salva Stampa"),
       .hint = QStringLiteral("Consente di aggiungere la stampa alla lista delle stampe"),
       .statusHint = QString(),
       .grid = {.row = 0, .column = 1}});

  platform::Frame& Frame2_0 = add<platform::Frame>({.name = QStringLiteral("Frame2_0"),
                                                    .caption = QStringLiteral("Direzione Stampa"),
                                                    .grid = {.row = 3, .column = 1}});
  platform::ControlArray<platform::OptionButton> dstampa = addArray<platform::OptionButton>(
      {.name = QStringLiteral("dstampa"), .frame = &Frame2_0, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& spec) {
        static const char* const captions[] = {"Stampa", "Video", "File Excel-Sep.Ca."};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });
  platform::TextBox& Sep_Campo = add<platform::TextBox>(
      {.name = QStringLiteral("Sep_Campo"),
       .frame = &Frame2_0,
       .hint = QStringLiteral("Codice Asci del carattere utilizzato per separare i campi: 124='|' 9=TAB"),
       .statusHint =
           QStringLiteral("Tipo file generato: <9>=File Excel; <diverso da 9>(es.124<|>)=File txt."),
       .grid = {.row = 0, .column = 3, .width = 4}});

  platform::Frame& Frame7 = add<platform::Frame>({.name = QStringLiteral("Frame7"),
                                                  .caption = QStringLiteral("Parametri di Stampa"),
                                                  .grid = {.row = 4, .column = 0}});
  platform::Button& scegli = add<platform::Button>({.name = QStringLiteral("scegli"),
                                                    .frame = &Frame7,
                                                    .caption = QStringLiteral("&Imposta"),
                                                    .hint = QStringLiteral("Consente di impostala stampante"),
                                                    .statusHint = QString(),
                                                    .grid = {.row = 0, .column = 0}});
  platform::Label& Nome_Stampante = add<platform::Label>(
      {.name = QStringLiteral("Nome_Stampante"), .frame = &Frame7, .grid = {.row = 0, .column = 1}});

  platform::Frame& Frm_Comandi =
      add<platform::Frame>({.name = QStringLiteral("Frm_Comandi"), .grid = {.row = 4, .column = 1}});
  platform::Button& CmdOk = add<platform::Button>({.name = QStringLiteral("CmdOk"),
                                                   .frame = &Frm_Comandi,
                                                   .caption = QStringLiteral("&OK"),
                                                   .hint = QStringLiteral("Lancia l'esecuzione della stampa"),
                                                   .statusHint = QString(),
                                                   .grid = {.row = 0, .column = 0}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .frame = &Frm_Comandi,
                                                     .caption = QStringLiteral("&Fine"),
                                                     .hint = QStringLiteral("Chiude il programma"),
                                                     .statusHint = QString(),
                                                     .grid = {.row = 0, .column = 1}});
  platform::StatusPanel& pannello = add<platform::StatusPanel>(
      {.name = QStringLiteral("pannello"), .grid = {.row = 5, .column = 0, .columnSpan = 2}});

  // ---- Form state -----------------------------------------------------------------------------

  QString Br = QStringLiteral("|");
  std::array<QString, 2> Cod_Scuola;
  std::array<QString, 2> Cod_Inventario;
  QString Filtro_Su_Ubicazione;
  QString Filtro_Anno_Su_Data;
  QString Dt_Rinnovo;
  int OkVrCam = 0;
  int N_Copie = 0;
  // The copies the run was asked for: the closing message follows the last.
  int Copie_Richieste = 1;
  int npag = 0;
  int PrRiga = 0;
  // The numbers of the items that an error left out of the last job (each reported on its own).
  QStringList Beni_Non_Trattati;
  int Primst = 0;
  int Cr = 0;
  int Caricamento_In_Corso = 0;
  // The id of the chosen location (kept with each entry of the list), none for the empty entry.
  std::optional<int> Cod_Ubicaz;
  // A warning a job leaves for after its end message (information icon, the caption as title).
  QString Avviso_Fine_Lavoro;
  // The last file name proposed, so that a name the user typed is kept.
  QString File_Proposto;
  QString Archivio;
  platform::db::Recordset Gen;
  // The columns of Gen, found when it is read.
  Posizioni_Bene Posizioni_Gen;
  // The entries of Cat_Sel, taken at the start of a run for the summary's category of each line.
  QStringList Righe_Categorie;
  output::Righe_Intestazione Righe_Intestazione;
  // The kind of each column of the titles (line 6), in their order, for the print's workbook.
  QList<output::Tipo_Colonna> Tipi_Colonne;
  Totali_Categorie Totali;

  output::Elenco_Stampe_Salvate Stampe_Salvate;
  std::array<QString, 5> Campi_Selezionati;
  std::array<QString, 5> Campi_In_Stampa;
  // The codes of the fields of a goods line, read from Campi_In_Stampa[0] once for each of its texts.
  struct Campi_Riga_Beni {
    QString testo;
    bool letti = false;
    std::vector<int> codici;        // each pair of the text, as its number
    std::array<bool, 100> usati{};  // the codes some pair names with its two digits
  };
  Campi_Riga_Beni Campi_Beni_Letti;
  const Campi_Riga_Beni& Campi_Della_Riga_Beni();
  QString Lunghezze_Campi_Beni;
  std::array<int, 40> Lunghezze_Area_1{};

  // The chosen job and item state.
  Lavoro_Inventario Lavoro() const;
  Stato_Scelto Stato() const;

  // ---- Procedures -----------------------------------------------------------------------------

  void leggi_Parametri_Area();
  void Passa_A_Form_La_Selezione(int indice);
  void Proponi_Salvataggio_Stampa(int& Annullato);
  void Salva_Len_Campi();
  QString Definizione_Corrente() const;

  void Leggi_Scuole_Istituto();
  void Leggi_Tabelle(int indice);
  void Leggi_Lista_Categorie();
  void Leggi_Lista_Ubicazioni();
  void Leggi_Lista_Inventari(int indice);
  void Abilita_Campi();
  void Proponi_File_Origine();

  void Tasto_CmdOk();
  void PreparaIntestazione();
  void StampaIntestazione();
  void Stampa_Riga(QString& riga);
  void Controlla_Lunghezza_Riga(QString& riga);
  void Output_Riga(const QString& riga);
  void Stampa_Riepilogo(QString& riga);
  void Stampa_Fine_Pagina();
  void Leggi_Id_Scuola_Istituto(const QString& id, QString& Descr);
  void EsaminaRecord();
  void Chiudi_dispositivo();
  void Filtra_Beni(int& Salta);
  // The choices of the general item filter as the form shows them now.
  Scelte_Beni Scelte_Correnti();
  // The choices of the run under way, taken at its first record; nothing outside a run.
  std::optional<Scelte_Beni> Scelte_Della_Corsa;
  // `iva`: the VAT rate of the record under test (the print's or a maintenance job's).
  void Filtra_Beni_x_Valore(int& Salta, long Num_Inv, QString& Dt_Rif, double Importo, const QVariant& iva);
  void RigaDiStampa_da_Beni(QString& riga);

  // Lookups of the school and inventory of origin. `Stringa` receives the field `Tp` chooses
  // (0 the number, 2 and 21 the date, ...); `Salta` 1 when the record is missing.
  void Leggi_Id_Inventario(int Tp, int& Salta, long Id_Num, const QString& Car_Scar, QString& Stringa);
  // The whole record of the number in the inventory of origin, nothing when missing.
  std::optional<Record_Inventario> Leggi_Record_Inventario(long Id_Num, const QString& Car_Scar);
  void Leggi_Id_Articolo_Su_Origine(int Tp, int& Salta, long Id_Num, QString& Cat_Id);
  // Kind 1: the text of location `id` of school `Cod_Scuola(Sc)`, "" when it is missing.
  void Leggi_Id_Rep_Ubicazioni(int Tp, int Sc, int id, QString& Descr);
  void Leggi_Id_Fornitore(const QString& id, QString& Descr);
  void Leggi_Id_Categorie(const QString& id, QString& Descr);

 protected:
  void onLoad() override;
  void onUnload() override;

 private:
  void collegaEventi();
  void tastoFine();
  void tastoSalvaStampa();
  void cliccaCampo(int codice);
  void lasciaLarghezza(int codice);
  void predefinite();
  void cambiaDispositivo(int indice);
  void cliccaDaRiv();
  void lasciaSegno();
  void Esegui_Stampa();
  void Esegui_Manutenzione(Lavoro_Inventario lavoro);
  // Sets the VAT value of the printed items that had none (each: 0, school, number, inventory).
  void Scrivi_Iva_Mancante(const QList<QVariantList>& beni);
  // The numbers of the items left out, as the end of a job lists them (the first 30).
  QString Elenco_Beni_Non_Trattati() const;
  void Riempi_Stampa_Sel();
  bool Informa(const QString& testo, platform::Control& campo);
  Record_Inventario Record_Corrente() const;

  platform::Ambiente& ambiente_;
  Estensioni_QVMASTIN estensioni_;
  // The location ids of the entries of Ubicazione_Sel (entry 0 is the empty choice).
  QList<std::optional<int>> idUbicazioni_;
};

}  // namespace prints::inventory
