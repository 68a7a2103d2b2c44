/*
 * Assembles a form whose controls are created by its own member initialisers, so the order of the
 * fields is also the order in which the window is built: a frame first, then the controls that
 * point to it. The left-hand frames deal with the template and its description, while the
 * right-hand one narrows down the print and the employees. A run keeps its state in the fields
 * below the controls, among them the record sets for the current employee, so the field readers
 * need only a code. Text comes back through reference parameters or as a Testo_Campo, and each
 * document reports an Esito_Documento.
 */
#pragma once

#include "output/array_stampa.h"
#include "platform/db/connessione.h"
#include "platform/forms/form.h"
#include "prints/staff_documents/campi_personale.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>

namespace platform {
// Only a reference to Ambiente is kept and returned here, so the incomplete type is enough and
// users of this header do not pull in its definition.
class Ambiente;
}

namespace prints::staff {
// Incomplete on purpose: decodifiche_ holds it through a unique_ptr, which accepts such a type as
// long as the destructor is compiled where the full definition is visible.
class Decodifiche;
}

namespace prints::staff_documents {

// The staff documents window "STAMPA DOCUMENTI DA AREA PERSONALE": one RTF document per chosen
// employee, merged from a template of the templates folder into the output folder.
class QVDISTDO : public platform::Form {
 public:
  // The window stores a reference to `ambiente`, not ownership, so that object must outlive the
  // window. The control initialisers run before ambiente_ is bound, because it is declared after
  // them; none of them may use it.
  explicit QVDISTDO(platform::Ambiente& ambiente);
  // Must stay defined out of line. Destroying decodifiche_ needs the complete Decodifiche, so
  // defaulting the destructor here would fail to compile in sources that see only the forward
  // declaration.
  ~QVDISTDO() override;

  // A const window still hands out a modifiable Ambiente, since constness of the object does not
  // reach through a reference member.
  platform::Ambiente& ambiente() const { return ambiente_; }

  // ---- Controls -------------------------------------------------------------------------------

  platform::Frame& Frm_Immagine = add<platform::Frame>(
      {.name = QStringLiteral("Frm_Immagine"),
       .caption = QStringLiteral("Scelta del file Immagine della stampa"),
       .grid = {.row = 0, .column = 0}});
  // Takes the address of the control that Frm_Immagine refers to, so the frame must already be
  // initialised. Moving a control above its frame would use an unbound reference. The span of two
  // columns covers the name box and the button of the next row.
  platform::ComboBox& Lista_Img =
      add<platform::ComboBox>({.name = QStringLiteral("Lista_Img"),
                               .frame = &Frm_Immagine,
                               .hint = QStringLiteral("Lista file immagini presenti in archivio"),
                               .grid = {.row = 0, .column = 0, .columnSpan = 2, .width = 40}});
  platform::TextBox& Nome_Testo =
      add<platform::TextBox>({.name = QStringLiteral("Nome_Testo"),
                              .frame = &Frm_Immagine,
                              .hint = QStringLiteral("Nome del file da modificare/creare"),
                              .statusHint = QStringLiteral("Nome del file immagine della stampa"),
                              .grid = {.row = 1, .column = 0, .width = 30}});
  platform::Button& Cmd_Edit = add<platform::Button>(
      {.name = QStringLiteral("Cmd_Edit"),
       .frame = &Frm_Immagine,
       .caption = QStringLiteral("Varia il Testo"),
       .hint = QStringLiteral("Consente di aprire il file indicato a fianco per eventuali modifiche"),
       .grid = {.row = 1, .column = 1}});

  // With no `.frame`, row and column place this frame in the window itself; for the controls that
  // name it as their frame, they count again from zero inside it. That is why several controls can
  // share row 0, column 0.
  platform::Frame& Frm_Descrizione =
      add<platform::Frame>({.name = QStringLiteral("Frm_Descrizione"),
                            .caption = QStringLiteral("Descrizione della stampa"),
                            .grid = {.row = 1, .column = 0}});
  platform::TextBox& Intesta_Stampa = add<platform::TextBox>(
      {.name = QStringLiteral("Intesta_Stampa"),
       .frame = &Frm_Descrizione,
       .hint = QStringLiteral("Descrizione della stampa che comparirà nella lista dei tipi di stampa"),
       .statusHint = QStringLiteral("Descrizione della stampa"),
       .grid = {.row = 0, .column = 0, .width = 50}});
  platform::Button& Salva_Stampa = add<platform::Button>({.name = QStringLiteral("Salva_Stampa"),
                                                          .frame = &Frm_Descrizione,
                                                          .caption = QStringLiteral("Salva Stampa"),
                                                          .grid = {.row = 0, .column = 1}});

  // Third frame of the window's left column, after rows 0 and 1. The next free row, 3, holds CmdOk
  // and CmdExit, so a further frame on this side means moving those buttons down.
  platform::Frame& Frm_Altre_Sel = add<platform::Frame>({.name = QStringLiteral("Frm_Altre_Sel"),
                                                         .caption = QStringLiteral("Altre Selezioni"),
                                                         .grid = {.row = 2, .column = 0}});
  platform::CheckBox& Salva_File = add<platform::CheckBox>(
      {.name = QStringLiteral("Salva_File"),
       .frame = &Frm_Altre_Sel,
       .caption = QStringLiteral("Salva Documenti"),
       .hint = QStringLiteral("Salva i documenti generati con il nome del dipendente elaborato"),
       .grid = {.row = 0, .column = 0}});
  platform::CheckBox& Pilota =
      add<platform::CheckBox>({.name = QStringLiteral("Pilota"),
                               .frame = &Frm_Altre_Sel,
                               .caption = QStringLiteral("Dipend. a Scelta"),
                               .hint = QStringLiteral("Se attiva consente di scegliere il personale da stampare"),
                               .grid = {.row = 0, .column = 1}});
  platform::Button& Help = add<platform::Button>({.name = QStringLiteral("Help"),
                                                  .frame = &Frm_Altre_Sel,
                                                  .caption = QStringLiteral("?"),
                                                  .hint = QStringLiteral("Visualizza il manuale della procedura"),
                                                  .grid = {.row = 0, .column = 2}});
  platform::Button& Altre_Sel4 = add<platform::Button>({.name = QStringLiteral("Altre_Sel4"),
                                                        .frame = &Frm_Altre_Sel,
                                                        .caption = QStringLiteral("&Parametri"),
                                                        .grid = {.row = 0, .column = 3}});

  // Shares row 0 with Frm_Immagine but sits in column 1. Its own rows run from 0 to 7, the last
  // one taken by the nested Frm_Ricerca.
  platform::Frame& Frm_Selezioni = add<platform::Frame>({.name = QStringLiteral("Frm_Selezioni"),
                                                         .caption = QStringLiteral("Selezioni Principali"),
                                                         .grid = {.row = 0, .column = 1}});
  platform::ComboBox& Stampa_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Stampa_Sel"),
                               .frame = &Frm_Selezioni,
                               .label = QStringLiteral("Scelta Stampa"),
                               .hint = QStringLiteral("Lista delle stampe programmate"),
                               .grid = {.row = 0, .column = 0, .columnSpan = 2, .width = 50}});
  // Despite the names, this box and Cod_Fi hold surnames, not codes: together they are the two
  // ends of an alphabetical range.
  platform::TextBox& Cod_In = add<platform::TextBox>({.name = QStringLiteral("Cod_In"),
                                                      .frame = &Frm_Selezioni,
                                                      .label = QStringLiteral("Da Cognome"),
                                                      .statusHint = QStringLiteral("Cognome Iniziale del dipendente"),
                                                      .grid = {.row = 1, .column = 0}});
  platform::TextBox& Cod_Fi = add<platform::TextBox>({.name = QStringLiteral("Cod_Fi"),
                                                      .frame = &Frm_Selezioni,
                                                      .label = QStringLiteral("A  Cogn."),
                                                      .statusHint = QStringLiteral("Cognome Finale del dipendente"),
                                                      .grid = {.row = 1, .column = 1}});
  platform::ComboBox& Scuola_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Scuola_Sel"),
       .frame = &Frm_Selezioni,
       .label = QStringLiteral("Sede servizio"),
       .hint = QStringLiteral("Se impostato esamina solo il personale che è in servizio nella sede"),
       .grid = {.row = 2, .column = 0, .columnSpan = 2, .width = 50}});
  // First half of a school year; Anno_Sc2, labelled "/", follows in the same row, so the pair
  // reads like 2023/2024. Both are text boxes, so the years arrive as strings. The value 9999 is
  // announced to the user as "all staff", so it must not be treated as an ordinary year.
  platform::TextBox& Anno_Sc1 = add<platform::TextBox>(
      {.name = QStringLiteral("Anno_Sc1"),
       .frame = &Frm_Selezioni,
       .label = QStringLiteral("Anno Scol.:"),
       .statusHint = QStringLiteral(
           "Anno di riferimento per il personale in servizio. Con 9999 prende in esame tutto il personale"),
       .grid = {.row = 3, .column = 0}});
  platform::TextBox& Anno_Sc2 = add<platform::TextBox>(
      {.name = QStringLiteral("Anno_Sc2"), .frame = &Frm_Selezioni, .label = QStringLiteral("/"),
       .grid = {.row = 3, .column = 1}});
  platform::ComboBox& Tipo_Nomina_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Tipo_Nomina_Sel"),
       .frame = &Frm_Selezioni,
       .label = QStringLiteral("Tipo Nomina"),
       .hint = QStringLiteral("Se impostata esamina solo il personale che è ha il tipo di nomina scelto"),
       .grid = {.row = 4, .column = 0, .columnSpan = 2, .width = 40}});
  platform::ComboBox& Qualifica_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Qualifica_Sel"),
       .frame = &Frm_Selezioni,
       .label = QStringLiteral("Qualifica Retr."),
       .hint =
           QStringLiteral("Se impostato esamina solo il personale che ha la qualifica retributiva impostata"),
       .grid = {.row = 5, .column = 0, .columnSpan = 2, .width = 40}});
  platform::ComboBox& Sesso_Sel = add<platform::ComboBox>({.name = QStringLiteral("Sesso_Sel"),
                                                           .frame = &Frm_Selezioni,
                                                           .label = QStringLiteral("Sesso"),
                                                           .grid = {.row = 6, .column = 0, .width = 4}});
  platform::DateBox& Data_Stampa = add<platform::DateBox>(
      {.name = QStringLiteral("Data_Stampa"),
       .frame = &Frm_Selezioni,
       .label = QStringLiteral("Dt Stampa"),
       .hint = QStringLiteral("Data di stampa . Verrà stampata in calce al documento."),
       .statusHint = QStringLiteral("Data di Stampa"),
       .grid = {.row = 6, .column = 1}});
  // A frame inside a frame: it takes a cell of Frm_Selezioni and is in turn the container for the
  // option buttons and Sospesi, so it has to be declared between the two.
  platform::Frame& Frm_Ricerca = add<platform::Frame>({.name = QStringLiteral("Frm_Ricerca"),
                                                       .frame = &Frm_Selezioni,
                                                       .caption = QStringLiteral("Ricerca su:"),
                                                       .grid = {.row = 7, .column = 0, .columnSpan = 2}});
  // The bounds 0 and 3 are both included, giving four buttons. The lambda completes the shared
  // spec for each one from spec.index, so index 2 gets "Doc.+Ata" and column 2.
  platform::ControlArray<platform::OptionButton> Tp_st = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Tp_st"), .frame = &Frm_Ricerca}, 0, 3, [](platform::ControlSpec& spec) {
        // Indexed directly by spec.index with no range check: raising the upper bound of the array
        // without adding a caption would read past the end. The order matters too, as the values
        // of Scelta_P follow it.
        static const char* const captions[] = {"Doc.", "Ata", "Doc.+Ata", "Estranei"};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        if (spec.index == 3) spec.hint = QStringLiteral("Tratta Solo gli estranei all'amministrazione");
        spec.grid = {.row = 0, .column = spec.index};
      });
  // Column 4 is the first one free after the four option buttons in columns 0 to 3; a fifth button
  // would land on this cell. Being a check box, it combines with whichever option is chosen.
  platform::CheckBox& Sospesi =
      add<platform::CheckBox>({.name = QStringLiteral("Sospesi"),
                               .frame = &Frm_Ricerca,
                               .caption = QStringLiteral("Sospesi"),
                               .hint = QStringLiteral("Se spuntato prende in esame esclusivamente i sospesi"),
                               .grid = {.row = 0, .column = 4}});

  platform::Button& CmdOk = add<platform::Button>({.name = QStringLiteral("CmdOk"),
                                                   .caption = QStringLiteral("&OK"),
                                                   .hint = QStringLiteral("Lancia l'esecuzione della stampa"),
                                                   .grid = {.row = 3, .column = 0}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .caption = QStringLiteral("&Fine"),
                                                     .hint = QStringLiteral("Chiude il programma"),
                                                     .grid = {.row = 3, .column = 1}});
  platform::StatusPanel& pannello = add<platform::StatusPanel>({.name = QStringLiteral("pannello")});

  // ---- Form-level state -----------------------------------------------------------------------

  // The window's own working arrays: Campi_In_Stampa[0] the chosen template, Campi_Selezionati[0]
  // the run's template, Parametri_Form and Elenco_Righe the exchange with Input_Va.
  output::Array_Stampa Arrays;

  QString Path_Testi;     // templates folder (setting "Path_Img_Per")
  QString Path_File_Rtf;  // output folder (setting "Path_File_Per")
  QString Editor_Rtf;     // named in the messages when a document cannot be opened
  QString Cod_Ist;        // setting "Cod_Ist_Prin": the school whose data the documents print
  // One more than the index of the matching Tp_st button: the starting value 3 stands for
  // "Doc.+Ata", which is index 2, and "Estranei" is 4 here but index 3 there.
  int Scelta_P = 3;       // 1 "Doc.", 2 "Ata", 3 "Doc.+Ata", 4 "Estranei"
  // Depends on the text of the template, so it holds good only while the run keeps the same one
  // and has to be worked out afresh for the next.
  int Fl_Ind = 0;         // 1 when the run's template holds "~"
  // Because the current employee is included, it is already 1 while the first document is being
  // made; the employees before the current one number PrRiga - 1.
  int PrRiga = 0;         // employees treated by the run, the current one included

  // The run's record sets: the current employee, the service period and the absence of the
  // current document.
  platform::db::Recordset Dip;
  // Serv and Asse belong to one document only. Rows left over when Dip moves on would put the
  // previous employee's service or absence into the next document.
  platform::db::Recordset Serv;
  platform::db::Recordset Asse;
  QString Riga_Ser;
  // The free values of codes 80 to 99 typed during the run.
  std::array<QString, 20> Valori_Parametri{};

  // ---- Procedures -----------------------------------------------------------------------------

  void Leggi_Parametri_Stampe();
  void leggi_Parametri_Area();
  void Leggi_Scuole_Istituto();
  void Leggi_Qual_Retrib();
  void Leggi_Tipi_Nomine();
  void Leggi_Lista_Testi();
  void Scelta_Anno();
  void Scuola(int abilita);
  void Qualifica(int abilita);
  void Tipo_Nomina(int abilita);
  void Passa_A_Form_La_Selezione(int posto);
  // Returns nothing, so a cancelled save is visible only through Annullato; the caller passes its
  // own int and must look at it before going on.
  void Salva_Definizione_Stampa(int& Annullato);

  void Tasto_CmdOk();
  void Esamina_Record();
  // The text of one field of the current employee's document, fitted to its width.
  QString Prepara_Riga_Documenti(int codice, int larghezza, const QString& finora);

  // Field readers: the text of one field and its FormattaStringa kind.
  void Select_Da_Anagrafe_Scuola(int Ca, QString& campo, int& Tp);
  // Shares its parameter list with the other Select_Da readers: the code goes in, the text and its
  // kind come out through the two references. Both belong together, since the kind decides how
  // FormattaStringa treats the text.
  void Select_Da_Anagrafe_Dipendenti(int Ca, QString& campo, int& Tp);
  void Select_Da_Servizio(int Ca, QString& campo, int& Tp);
  void Select_Da_Assenze(int Ca, QString& campo, int& Tp);
  void Leggi_Id_Firme(const QString& id, QString& Descr, int Nc);
  void Leggi_Id_Scuola_Istituto(const QString& id, QString& Descr, int Nc);
  // Unlike the two readers above, takes `id` by non-const reference, so the caller's string may be
  // changed and neither a literal nor a temporary can be passed.
  void Leggi_Id_Servizio(QString& id);
  // The outcome travels back in Salta, so the caller has to test its variable after the call;
  // there is no return value to check.
  void Leggi_Assenze_Anno(int& Salta);
  // Both ends of the period are plain strings, so swapping them compiles without a warning; keep
  // the start first.
  void Leggi_Id_Assenza(const QString& Dti, const QString& Dtf);

 protected:
  void onLoad() override;
  void onUnload() override;

 private:
  void collegaEventi();
  void lasciaNomeTesto();
  void cliccaListaImg();
  void tastoVariaTesto();
  void tastoParametri();
  void tastoSalvaStampa();
  void tastoFine();
  // `indice` is the position in Tp_st, 0 to 3, whereas Scelta_P counts from 1 to 4. Clicking "Ata"
  // gives index 1, which corresponds to choice 2.
  void cliccaTpSt(int indice);
  void Riempi_Stampa_Sel();
  QString cognomeNome() const;
  // Shows Input_Va in `modo` over the window's arrays; inputConfermato_ tells whether it was
  // closed with "&Ok".
  void mostraInputVa(const QString& modo);
  // Three outcomes instead of a bool, so that an employee passed over (Saltato) can be told apart
  // from the end of the run (Fine).
  enum class Esito_Documento { Fatto, Saltato, Fine };
  // One employee's document (`precedente`: the previous employee's document name).
  Esito_Documento documentoDipendente(const QString& modello, QString& precedente);
  QString testoCampoLibero(int codice, int larghezza, const QString& finora);
  // Hands back text and kind as one value, so there are no reference parameters to prepare, in
  // contrast to the Select_Da readers.
  Testo_Campo testoServizio(int codice);
  Testo_Campo testoAssenza(int codice);

  // Declared after the controls and record sets, hence bound after them whatever order a
  // constructor's initialiser list uses.
  platform::Ambiente& ambiente_;
  // Sole owner of the object. Members are destroyed in reverse order, so it goes away before the
  // record sets and the control references.
  std::unique_ptr<prints::staff::Decodifiche> decodifiche_;
  bool caricamento_ = false;
  // One flag serves all calls of mostraInputVa and therefore reflects the latest one; read it
  // before showing Input_Va again.
  bool inputConfermato_ = false;
};

}  // namespace prints::staff_documents
