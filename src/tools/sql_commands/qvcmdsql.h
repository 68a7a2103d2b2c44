#pragma once

#include "platform/forms/form.h"

#include <QString>

#include <QStringList>

#include <memory>
#include <vector>

namespace platform {
class Ambiente;
namespace db {
class ExternalDb;
}
namespace text {
class TextLines;
}
}  // namespace platform

namespace tools::sql_commands {

// What the SQL command tool keeps for the whole run of the program, across its openings.
struct Stato_Comandi_Sql {
  // 0 until the settings are first unlocked, then 1 until the program ends.
  int Salva_Parametri = 0;
};

// The window "Esecuzione Comandi SQL su Data Base Di Voved In Rete": runs the command files of a
// folder on the host's database (or, after a marker line, on an outside SQLite database), and in
// its other work spreads collections over the school's projects and activities.
class QVCMDSQL : public platform::Form {
 public:
  // `modo`: the run mode of the menu entry, "1" for the work on collections.
  QVCMDSQL(platform::Ambiente& ambiente, const QString& modo);
  ~QVCMDSQL() override;

  static inline const QString Cod_Programma = QStringLiteral("503");
  static inline const QString Manuale = QStringLiteral("QVCMDSQL.PDF");
  static inline const QString Sezione = QStringLiteral("AMBIENTE");
  static inline const QString Chiave_Path = QStringLiteral("Path_C_Sql");
  static inline const QString Chiave_Editor = QStringLiteral("Editor_Sql");
  static inline const QString Chiave_Estensione = QStringLiteral("Est_File_Sql");
  static inline const QString Chiave_File_Esterno = QStringLiteral("File_Esterno");
  static inline const QString Path_Predefinito = QStringLiteral("C:\\SQL\\");
  // The editor a new workstation is given. On Windows its notepad; elsewhere none, which opens the
  // command files with the desktop's own text editor.
#ifdef Q_OS_WIN
  static inline const QString Editor_Predefinito = QStringLiteral("C:\\WINDOWS\\SYSTEM32\\NOTEPAD.EXE");
#else
  static inline const QString Editor_Predefinito;
#endif
  static inline const QString Estensione_Predefinita = QStringLiteral(".SQL");
  static inline const QString File_Esterno_Predefinito = QStringLiteral("C:\\PRE1996\\CONG.MDB");

  // ---- Controls ---------------------------------------------------------------------------------

  platform::Frame& Sc_Lav = add<platform::Frame>(
      {.name = QStringLiteral("Sc_Lav"), .caption = QStringLiteral("Scelta Lavoro"), .grid = {.row = 0, .column = 0}});
  platform::ControlArray<platform::OptionButton> Scelta = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Scelta"), .frame = &Sc_Lav, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& spec) {
        static const char* const voci[3] = {"Esecuzione comandi SQL", "Modifica Conti su Liquidazioni",
                                            "Gestione Entrate su Prg/Attività"};
        static const char* const suggerimenti[3] = {
            "COnsente di eseguire le operazioni indicate nel file comandi selezionato",
            "Consente di variale il conto sulle liquidazioni selezionate",
            "Consente di associare le reversali di incasso ai Progetti/Attività"};
        spec.caption = QString::fromUtf8(voci[spec.index]);
        spec.hint = QString::fromUtf8(suggerimenti[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });

  platform::Frame& Edit_Testo = add<platform::Frame>({.name = QStringLiteral("Edit_Testo"),
                                                      .caption = QStringLiteral("Scelta del file comandi da eseguire"),
                                                      .grid = {.row = 1, .column = 0}});
  platform::CheckBox& Mod_Par =
      add<platform::CheckBox>({.name = QStringLiteral("Mod_Par"),
                               .frame = &Edit_Testo,
                               .caption = QStringLiteral("Modifica Parametri Configurazione comandi SQL"),
                               .statusHint = QString(),
                               .grid = {.row = 0, .column = 0, .columnSpan = 3}});
  platform::ComboBox& Lista_Cmd =
      add<platform::ComboBox>({.name = QStringLiteral("Lista_Cmd"),
                               .frame = &Edit_Testo,
                               .hint = QStringLiteral("Lista file comandi presenti in archivio"),
                               .grid = {.row = 1, .column = 0, .width = 24}});
  platform::TextBox& Nome_Testo =
      add<platform::TextBox>({.name = QStringLiteral("Nome_Testo"),
                              .frame = &Edit_Testo,
                              .hint = QStringLiteral("Nome del file da modificare o da creare"),
                              .statusHint = QStringLiteral("Nome del file di comandi sql"),
                              .grid = {.row = 1, .column = 1, .width = 24}});
  platform::Button& Cmd_Edit = add<platform::Button>(
      {.name = QStringLiteral("Cmd_Edit"),
       .frame = &Edit_Testo,
       .caption = QStringLiteral("Varia il Testo"),
       .hint = QStringLiteral("Consente di aprire il file indicato a fianco per eventuali modifiche. Se il file "
                              "non esiste viene creto"),
       .statusHint = QString(),
       .grid = {.row = 1, .column = 2}});

  platform::Frame& Frm_Par = add<platform::Frame>({.name = QStringLiteral("Frm_Par"),
                                                   .caption = QStringLiteral("Parametri configurazione comandi SQL"),
                                                   .grid = {.row = 1, .column = 1}});
  platform::TextBox& Path_File =
      add<platform::TextBox>({.name = QStringLiteral("Path_File"),
                              .frame = &Frm_Par,
                              .label = QStringLiteral("Path File Comandi sql"),
                              .hint = QStringLiteral("Percorso dove verranno ricercati i files dei comandi SQL"),
                              .grid = {.row = 0, .column = 0, .columnSpan = 2, .width = 50}});
  platform::TextBox& Path_Editor = add<platform::TextBox>(
      {.name = QStringLiteral("Path_Editor"),
       .frame = &Frm_Par,
       .label = QStringLiteral("Path Editor di Testo:"),
       .hint = QStringLiteral("Percorso e nome del programma utilizzato per la modifica dei file di comandi sql"),
       .grid = {.row = 1, .column = 0, .columnSpan = 2, .width = 50}});
  platform::TextBox& Est_File =
      add<platform::TextBox>({.name = QStringLiteral("Est_File"),
                              .frame = &Frm_Par,
                              .label = QStringLiteral("Estensione dei File sql"),
                              .hint = QStringLiteral("Estensione scelta per i nomi dei file (es. .SQL o .TXT)"),
                              .grid = {.row = 2, .column = 0, .width = 6}});
  platform::Button& Cmd_Salva = add<platform::Button>({.name = QStringLiteral("Cmd_Salva"),
                                                       .frame = &Frm_Par,
                                                       .caption = QStringLiteral("&Salva"),
                                                       .statusHint = QString(),
                                                       .grid = {.row = 2, .column = 1}});

  platform::Frame& Frm_Comandi =
      add<platform::Frame>({.name = QStringLiteral("Frm_Comandi"), .grid = {.row = 0, .column = 1}});
  platform::Button& Cmd_Ok = add<platform::Button>({.name = QStringLiteral("Cmd_Ok"),
                                                    .frame = &Frm_Comandi,
                                                    .caption = QStringLiteral("Ok"),
                                                    .hint = QStringLiteral("Esegue il lavoro scelto"),
                                                    .statusHint = QString(),
                                                    .grid = {.row = 0, .column = 0}});
  platform::Button& Help = add<platform::Button>({.name = QStringLiteral("Help"),
                                                  .frame = &Frm_Comandi,
                                                  .caption = QStringLiteral("?"),
                                                  .hint = QStringLiteral("Visualizza il manuale del programma"),
                                                  .statusHint = QString(),
                                                  .grid = {.row = 0, .column = 1}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .frame = &Frm_Comandi,
                                                     .caption = QStringLiteral("&Fine"),
                                                     .hint = QStringLiteral("Chiude il programma"),
                                                     .statusHint = QString(),
                                                     .grid = {.row = 0, .column = 2}});

  platform::Frame& Frm_Rev = add<platform::Frame>({.name = QStringLiteral("Frm_Rev"),
                                                   .caption = QStringLiteral("Inserimento Incassi su Progetti/Attività"),
                                                   .grid = {.row = 2, .column = 0, .columnSpan = 2}});
  platform::Label& Lb_Scuola = add<platform::Label>({.name = QStringLiteral("Lb_Scuola"),
                                                     .frame = &Frm_Rev,
                                                     .label = QStringLiteral("Ambiente di Lavoro"),
                                                     .grid = {.row = 0, .column = 0, .width = 6}});
  platform::TextBox& Anno_Rev =
      add<platform::TextBox>({.name = QStringLiteral("Anno_Rev"),
                              .frame = &Frm_Rev,
                              .label = QStringLiteral("Anno :"),
                              .statusHint = QStringLiteral("Anno di riferimento per le Reversali da trattare"),
                              .grid = {.row = 0, .column = 1, .width = 5}});
  platform::Button& Ric_Rev = add<platform::Button>({.name = QStringLiteral("Ric_Rev"),
                                                     .frame = &Frm_Rev,
                                                     .caption = QStringLiteral("&Ricerca"),
                                                     .statusHint = QString(),
                                                     .grid = {.row = 0, .column = 2}});
  platform::CheckBox& Accertamenti = add<platform::CheckBox>({.name = QStringLiteral("Accertamenti"),
                                                              .frame = &Frm_Rev,
                                                              .caption = QStringLiteral("Solo Accertamenti singoli"),
                                                              .statusHint = QString(),
                                                              .grid = {.row = 0, .column = 3}});
  platform::Label& Label11 = add<platform::Label>(
      {.name = QStringLiteral("Label11"),
       .frame = &Frm_Rev,
       .caption = QStringLiteral("*|Rev.|Data  Rev.|Ag/Vo/SVo|Importo   |Descrizio                  Acc."),
       .grid = {.row = 1, .column = 0, .columnSpan = 4}});
  platform::ComboBox& Lista_Rev_Sel = add<platform::ComboBox>({.name = QStringLiteral("Lista_Rev_Sel"),
                                                               .frame = &Frm_Rev,
                                                               .statusHint = QString(),
                                                               .grid = {.row = 2, .column = 0, .columnSpan = 4, .width = 72}});

  platform::Frame& Frm_Griglia =
      add<platform::Frame>({.name = QStringLiteral("Frm_Griglia"), .frame = &Frm_Rev, .grid = {.row = 3, .column = 0, .columnSpan = 4}});
  platform::Label& Label14 = add<platform::Label>({.name = QStringLiteral("Label14"),
                                                   .frame = &Frm_Griglia,
                                                   .caption = QStringLiteral("Prg/Att|"),
                                                   .grid = {.row = 0, .column = 0, .columnSpan = 2}});
  platform::Label& Label12 = add<platform::Label>({.name = QStringLiteral("Label12"),
                                                   .frame = &Frm_Griglia,
                                                   .caption = QStringLiteral("Agg/Voc/Sot|Importo  |Nota su operazione"),
                                                   .grid = {.row = 0, .column = 2, .columnSpan = 5}});
  platform::ControlArray<platform::TextBox> R_1 = addArray<platform::TextBox>(
      {.name = QStringLiteral("R_1"), .frame = &Frm_Griglia}, 0, 42, [](platform::ControlSpec& spec) {
        static const int larghezze[7] = {2, 4, 3, 3, 4, 11, 40};
        if (spec.index == 42) {
          spec.label = QStringLiteral("Totale Ripartito su Prg/Att");
          spec.statusHint = QString();
          spec.grid = {.row = 7, .column = 4, .columnSpan = 2, .width = 11};
          return;
        }
        const int colonna = spec.index % 7;
        spec.grid = {.row = 1 + spec.index / 7, .column = colonna, .width = larghezze[colonna]};
        if (colonna <= 1) {
          spec.hint = QStringLiteral("Progetto/Attività <F6>=Lista");
          spec.statusHint = QStringLiteral("Progetto/Attività a cui imputare la reversale <F6>=Lista Progetti");
        } else if (colonna == 5) {
          spec.hint = QStringLiteral("Importo da imputare al Progetto/Attività Selezionato");
          spec.statusHint = QStringLiteral("Importo da imputare al progetto selezionato");
        } else if (colonna == 6) {
          spec.statusHint = QStringLiteral("Annotazione sulla Imputazione della reversale");
        } else {
          // The account of the collection taken over: never focused, so the text only names them.
          static const char* const conto[3] = {"Aggregato del conto", "Voce del conto", "Sottovoce del conto"};
          spec.statusHint = QString::fromLatin1(conto[colonna - 2]);
        }
      });
  platform::Label& Des_Conto = add<platform::Label>(
      {.name = QStringLiteral("Des_Conto"), .frame = &Frm_Rev, .grid = {.row = 4, .column = 0, .columnSpan = 4}});

  platform::Button& Cmd_2 = add<platform::Button>({.name = QStringLiteral("Cmd_2"),
                                                   .frame = &Frm_Rev,
                                                   .caption = QStringLiteral("Ok"),
                                                   .hint = QStringLiteral("Esegue il lavoro scelto"),
                                                   .statusHint = QString(),
                                                   .grid = {.row = 5, .column = 3}});

  platform::StatusPanel& pannello =
      add<platform::StatusPanel>({.name = QStringLiteral("pannello"), .grid = {.row = 3, .column = 0, .columnSpan = 2}});

  // ---- Form state -----------------------------------------------------------------------------

  // The outside database of the command files, as the settings name it.
  QString Nome_File_Esterno;
  // What the load's defaults of the account change put by (its controls are not offered): the
  // year, the months and the pay structures with the chosen entries.
  QString Anno_Sel;
  QStringList Mesi;
  int Mese_Scelto = -1;
  QStringList Strutture;
  int Struttura_Scelta = -1;
  // The grid row whose project cells were left last (index of its first cell).
  int Riga_Prg_Corrente = 0;
  // The line taken over: what is left to spread, its collection order and assessment numbers.
  double Importo_Da_Ripartire = 0;
  int Num_Accertamento = 0;
  int Num_Reversale = 0;

  // What the search put by for each line of Lista_Rev_Sel, which the registration uses.
  struct Dati_Reversale {
    QString anno;
    bool accertamenti = false;  // the line is an assessment of the list of assessments
    int numero = 0;             // the collection order (the assessment in that list)
    int accertamento = 0;
    int aggr = 0, voce = 0, svoce = 0;
    double residuo = 0;
  };
  const std::vector<Dati_Reversale>& Righe_Reversali() const { return righeRev_; }

  // ---- Procedures -----------------------------------------------------------------------------

  void Leggi_Lista_Cmd();
  void Personalizza_Var_Liq();
  void Personalizza_Var_Par();
  // The click of Cmd_Ok: runs the command file Path_File + Nome_Testo.
  void Tasto_Esecuzione_Comando();
  // Opens the outside database; `risultato` becomes 1 when it cannot be opened.
  void Apre_File_Cong(const QString& percorso, int& risultato);

  // Load defaults of the account change: months, years, pay structures.
  void Leggi_Mesi();
  void Leggi_Strutture_Retributive();
  // The description of an account of the chart of `anno`: the voce's, then "-" and the
  // sottovoce's; `testo` is left as it was when a read finds nothing.
  void Leggi_Id_Conto(const QString& anno, int aggr, int voce, int svoce, const QString& tipo, QString& testo);

  // The collection orders (or the assessments) of Anno_Rev still to spread; salta 1 when none.
  void Leggi_Reversali(int& salta);
  void Leggi_Accertamenti(int& salta);
  // The total of the grid's amounts; an amount that does not read as a number counts 0.
  void Calcola_Tot_Imp(double& Imp_Riga);
  // ok 1 when the project is not there.
  void Leggi_Id_Progetto(int& ok, const QString& aggr, int id, QString& Descr);

 protected:
  void onLoad() override;

 private:
  struct Corsa;
  void sceltaLavoro();
  void tastoEdit();
  void tastoSalva();
  void tastoFine();
  void salvaParametri(const QString& nomeSub);
  void lasciaNome();
  void lasciaPath();
  void lasciaEstensione();
  int& salvaParametriFlag();
  // The native path of the command file Path_File + Nome_Testo.
  QString fileComandiNativo() const;
  void eseguiRighe(Corsa& corsa, const platform::text::TextLines& righe);
  void chiudiCorsa(Corsa& corsa, bool chiedi);
  // Work on collections.
  void caricaReversali(bool accertamenti);
  void residuo(const QString& tabella, const QString& anno, int numero, double importo, int& ok, double& resto);
  void prendiRiga();
  void entraCella(int indice);
  void lasciaCella(int indice);
  void scegliProgetto(int primaCella);
  void Tasto_Esecuzione_2();
  bool Insert_Tb_cnt_apc_rpc(const Dati_Reversale& dati, double totale);

  std::vector<Dati_Reversale> righeRev_;
  int rigaPresa_ = -1;

  platform::Ambiente& ambiente_;
  QString modo_;
  std::unique_ptr<platform::db::ExternalDb> Db_Esterno;
};

}  // namespace tools::sql_commands
