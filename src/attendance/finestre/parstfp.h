/*
 * Declares the attendance parameter dialog together with its whole layout, since each control is
 * created by the initialiser of its own member. The order of the declarations therefore matters: a
 * frame must stand before the controls that point to it, and the same order gives the Tab
 * sequence. Controls that share a name and differ by index are gathered by the constructor into
 * arrays, which the code then uses in place of the single members. Campi turns the fields into a
 * Campi_Parametri, the form in which the record is exchanged with the read and write functions.
 */
#pragma once

#include "attendance/parametri_presenze.h"
#include "platform/forms/form.h"

#include <QString>

namespace platform {
// A forward declaration is enough because the class keeps only a reference to it.
class Ambiente;
}

namespace attendance {

// Program code and work area of the attendance windows.
inline const QString Cod_Area_Presenze = QStringLiteral("PER");
// onLoad puts this code and the area code into the shared Globali. As inline constants they are
// one object each for all the sources that include this header.
inline const QString Cod_Programma_Presenze = QStringLiteral("202");

// The dialog "Parametri Gestione Fogli Presenza del Personale": the attendance parameter record on
// screen. It reads the record when it loads and writes it when it closes; leaving the site code
// gives that site its standard schedule modules and justification codes. Shown modeless from its
// menu entry, modally from the attendance windows (the caller waits until it closes).
class ParStFp : public platform::Form {
 public:
  // Builds and connects the controls but reads nothing yet: the record comes in with onLoad.
  explicit ParStFp(platform::Ambiente& ambiente);
  ~ParStFp() override;

  // Also the title of the boxes shown by informa, which take it from caption().
  static inline const QString Titolo = QStringLiteral("Parametri Gestione Fogli Presenza del Personale");
  // Shown both when the site code is left with a value of 0 and when controlli finds it so on
  // closing.
  static inline const QString Messaggio_Sede =
      QStringLiteral("Il codice della Scuola sulla quale vengono gestiti i moduli orari è obbligatoria");
  // Shown only while Att_Lettore is ticked, as is the message for the date of the last reading.
  static inline const QString Messaggio_Data_Inizio = QStringLiteral("La Data di inizio lettura è obbligatoria");
  static inline const QString Messaggio_Data_Ultima =
      QStringLiteral("La Data dell'ultima lettura da Rielvatore è obbligatoria");
  // Shared by the two lookups, which show it as a critical box under the title of the suite
  // instead of the dialog's own.
  static inline const QString Messaggio_Codice_Mancante = QStringLiteral("Il codice indicato non Esiste");
  // Asked by onQueryUnload when the checks fail, after the message of the failed check.
  static inline const QString Domanda_Chiusura = QStringLiteral("Chiudere senza salvare i parametri ?");
  // The text of "Altri Parametri".
  static QString Testo_Altri_Parametri();

  // ---- Controls, in the order the Tab key visits them ------------------------------------------

  platform::Frame& Frm_Generali = add<platform::Frame>({.name = QStringLiteral("Frm_Generali"),
                                                        .caption = QStringLiteral("Parametri Generali"),
                                                        .grid = {.row = 0, .column = 0}});
  // The tick enables Frm_Par_Lett and makes both dates compulsory in controlli. When it is off,
  // Campi still reads the fields of that frame, so their values are written with the rest of the
  // record.
  platform::CheckBox& Att_Lettore =
      add<platform::CheckBox>({.name = QStringLiteral("Att_Lettore"),
                               .frame = &Frm_Generali,
                               .caption = QStringLiteral("Gestione Timbrature da Ril. Esterni"),
                               .statusHint = QString(),
                               .grid = {.row = 0, .column = 0, .columnSpan = 3}});
  // Carries the shared name lb but is not put into the lb array, so a click on it opens no list.
  platform::Label& lb7 = add<platform::Label>({.name = QStringLiteral("lb"),
                                               .index = 7,
                                               .frame = &Frm_Generali,
                                               .caption = QStringLiteral("Codice Scuola per Moduli Orari"),
                                               .grid = {.row = 1, .column = 0}});
  // Holds at most 4 characters and is filled with zeros on the left when the focus leaves: 7
  // becomes 0007. A value of 0 is refused, and any other is handed to Verifica_Tab_Orario.
  platform::TextBox& Cod7 = add<platform::TextBox>(
      {.name = QStringLiteral("Cod"),
       .index = 7,
       .frame = &Frm_Generali,
       .hint = QStringLiteral("Codice dell'ambiente di lavoro utilizzato per la definizione dei moduli Orari "
                              "(normalmente quello principale)"),
       .statusHint = QString(),
       .grid = {.row = 1, .column = 1, .width = 5}});
  // A click opens the same list of absence codes as F6 in the field, without the move to the next
  // field afterwards.
  platform::Label& lb3 = add<platform::Label>({.name = QStringLiteral("lb"),
                                               .index = 3,
                                               .frame = &Frm_Generali,
                                               .caption = QStringLiteral("Cod. Assenza x Riposo Comp."),
                                               .grid = {.row = 2, .column = 0}});
  // The one looked-up code that comes from the absence table; codes 0 to 2 are justifications,
  // selected by Ata and Ord_S.
  platform::TextBox& Cod3 = add<platform::TextBox>({.name = QStringLiteral("Cod"),
                                                    .index = 3,
                                                    .frame = &Frm_Generali,
                                                    .statusHint = QStringLiteral("<F6>=Lista codici"),
                                                    .grid = {.row = 2, .column = 1, .width = 10}});
  // Filled by Visualizza_Rec, and emptied when Cod(3) is left blank or its code is not found.
  platform::Label& Des3 = add<platform::Label>(
      {.name = QStringLiteral("Des"), .index = 3, .frame = &Frm_Generali, .grid = {.row = 2, .column = 2}});
  // The 7,12 of the hint means 7 hours and 12 minutes: 7 x 60 + 12 = 432. In the same way 6 x 60 =
  // 360.
  platform::Label& lb_Ore_Rc = add<platform::Label>(
      {.name = QStringLiteral("lb_Ore_Rc"),
       .frame = &Frm_Generali,
       .caption = QStringLiteral("Totale minuti corrispondenti ad un giorno di riposo compensativo"),
       .hint = QStringLiteral("6 ore = 360; 7,12 ore = 432 "),
       .grid = {.row = 3, .column = 0, .columnSpan = 2}});
  // Takes up to 4 characters and goes into the record as typed: leaving the field only clears the
  // status text.
  platform::TextBox& Ore_Rc = add<platform::TextBox>(
      {.name = QStringLiteral("Ore_Rc"),
       .frame = &Frm_Generali,
       .hint = QStringLiteral("Se =<0> tiene conto dell'orario previsto nel giorno di riposo "),
       .statusHint = QStringLiteral("Totale minuti corrispondenti ad un giorno di riposo compensativo"),
       .grid = {.row = 3, .column = 2, .width = 5}});
  platform::Label& lb_DT0 = add<platform::Label>({.name = QStringLiteral("lb_DT"),
                                                  .index = 0,
                                                  .frame = &Frm_Generali,
                                                  .caption = QStringLiteral("Data Inizio Lettura Scritture"),
                                                  .grid = {.row = 4, .column = 0}});
  // Lies outside Frm_Par_Lett, so it does not get disabled with that frame, yet controlli asks for
  // it only when Att_Lettore is ticked.
  platform::DateBox& DT0 = add<platform::DateBox>(
      {.name = QStringLiteral("DT"),
       .index = 0,
       .frame = &Frm_Generali,
       .hint = QStringLiteral("Indicare la data di inizio della elaborazione dei permessi e delle timbrature "
                              "(normalmente l'inizio dell'anno scolastico)"),
       .statusHint = QStringLiteral("<D> = Data del giorno"),
       .grid = {.row = 4, .column = 1}});
  platform::Label& lb_Comporto = add<platform::Label>({.name = QStringLiteral("lb_Comporto"),
                                                       .frame = &Frm_Generali,
                                                       .caption = QStringLiteral("Minuti Comporto Entr./Uscita"),
                                                       .grid = {.row = 5, .column = 0}});
  // Capped at 59 when the field is left. The value also decides whether Attiva_Comp_su_Or_Fless
  // can be ticked.
  platform::TextBox& mm_Comporto = add<platform::TextBox>(
      {.name = QStringLiteral("mm_Comporto"),
       .frame = &Frm_Generali,
       .statusHint = QStringLiteral("Minuti di comporto all'ingresso e al'uscita da non conteggiare"),
       .grid = {.row = 5, .column = 1, .width = 3}});
  // Available only while mm_Comporto is above 0. Since abilitaFlessibile removes the tick when the
  // tolerance drops to 0, it has to be ticked again by hand when the tolerance comes back.
  platform::CheckBox& Attiva_Comp_su_Or_Fless = add<platform::CheckBox>(
      {.name = QStringLiteral("Attiva_Comp_su_Or_Fless"),
       .frame = &Frm_Generali,
       .caption = QStringLiteral("Calcola Comporto su Orario Flessibile"),
       .hint = QStringLiteral(
           "Da attivare se si vuole calcolare il comporto anche sul personale con modulo orario flessibile"),
       .statusHint = QString(),
       .grid = {.row = 6, .column = 0, .columnSpan = 3}});

  // In this frame the label lb(i), the field Cod(i) and the description Des(i) work together
  // through their common index, 0 to 2.
  platform::Frame& Frm_Apertura =
      add<platform::Frame>({.name = QStringLiteral("Frm_Apertura"),
                            .caption = QStringLiteral("Giustificativi Speciali per Operazioni di Aperura"),
                            .grid = {.row = 1, .column = 0}});
  platform::Label& lb0 = add<platform::Label>({.name = QStringLiteral("lb"),
                                               .index = 0,
                                               .frame = &Frm_Apertura,
                                               .caption = QStringLiteral("Saldo Iniziale Crediti di lavoro"),
                                               .grid = {.row = 0, .column = 0}});
  // Limited to 10 characters, the width of the columns that listaCodici packs into Valore_Lista,
  // so a typed code reaches the list whole.
  platform::TextBox& Cod0 = add<platform::TextBox>(
      {.name = QStringLiteral("Cod"),
       .index = 0,
       .frame = &Frm_Apertura,
       .hint = QStringLiteral("Codice da utilizzare per il saldo iniziale dei drediti di lavoro"),
       .statusHint = QStringLiteral("<F6>=Lista codici"),
       .grid = {.row = 0, .column = 1, .width = 10}});
  platform::Label& Des0 = add<platform::Label>(
      {.name = QStringLiteral("Des"), .index = 0, .frame = &Frm_Apertura, .grid = {.row = 0, .column = 2}});
  platform::Label& lb1 = add<platform::Label>({.name = QStringLiteral("lb"),
                                               .index = 1,
                                               .frame = &Frm_Apertura,
                                               .caption = QStringLiteral("Saldo Iniziale Debiti  di lavoro"),
                                               .grid = {.row = 1, .column = 0}});
  platform::TextBox& Cod1 = add<platform::TextBox>(
      {.name = QStringLiteral("Cod"),
       .index = 1,
       .frame = &Frm_Apertura,
       .hint = QStringLiteral("Codice da utilizzare per il saldo iniziale dei debiti di lavoro"),
       .statusHint = QStringLiteral("<F6>=Lista codici"),
       .grid = {.row = 1, .column = 1, .width = 10}});
  platform::Label& Des1 = add<platform::Label>(
      {.name = QStringLiteral("Des"), .index = 1, .frame = &Frm_Apertura, .grid = {.row = 1, .column = 2}});
  platform::Label& lb2 = add<platform::Label>({.name = QStringLiteral("lb"),
                                               .index = 2,
                                               .frame = &Frm_Apertura,
                                               .caption = QStringLiteral("Crediti  di Lavoro da Detrarre"),
                                               .grid = {.row = 2, .column = 0}});
  platform::TextBox& Cod2 = add<platform::TextBox>(
      {.name = QStringLiteral("Cod"),
       .index = 2,
       .frame = &Frm_Apertura,
       .hint = QStringLiteral("Codice da utilizzare per detrarre delle ore dai crediti di lavoro"),
       .statusHint = QStringLiteral("<F6>=Lista codici"),
       .grid = {.row = 2, .column = 1, .width = 10}});
  platform::Label& Des2 = add<platform::Label>(
      {.name = QStringLiteral("Des"), .index = 2, .frame = &Frm_Apertura, .grid = {.row = 2, .column = 2}});

  platform::Frame& Frm_Note = add<platform::Frame>({.name = QStringLiteral("Frm_Note"),
                                                    .caption = QStringLiteral("Note su Fogli di Presenza"),
                                                    .grid = {.row = 2, .column = 0}});
  // Four lines, indexes 0 to 3, made in one call; the function runs for each of them and sets what
  // depends on the index. The constructor then limits each to 128 characters.
  platform::ControlArray<platform::TextBox> Note = addArray<platform::TextBox>(
      {.name = QStringLiteral("Note"), .frame = &Frm_Note, .statusHint = QString()}, 0, 3,
      [](platform::ControlSpec& spec) {
        // Indexes start at 0 and the visible numbers at 1, so Note(0) is "Riga 1" and Note(3) is
        // "Riga 4".
        spec.label = QStringLiteral("Riga %1").arg(spec.index + 1);
        // The hints present the first two lines as notes for every sheet and the last two as notes
        // for staff with work debts. The hints of indexes 2 and 3 differ only in the number of
        // blanks.
        spec.hint = spec.index < 2
                        ? QStringLiteral("Nota che verrà stampata in calce al foglio di presenza")
                        : QStringLiteral("Nota che verrà stampata in calce al foglio di presenza%1se il "
                                         "dipendente ha dei debiti di lavoro")
                              .arg(spec.index == 2 ? QStringLiteral(" ") : QStringLiteral("   "));
        spec.grid = {.row = spec.index, .column = 0, .width = 60};
      });

  // Starts disabled and then follows Att_Lettore, both on a click and when the record is read.
  platform::Frame& Frm_Par_Lett =
      add<platform::Frame>({.name = QStringLiteral("Frm_Par_Lett"),
                            .caption = QStringLiteral("Parametri per Import timbrature da Lettore badge"),
                            .grid = {.row = 0, .column = 1}});
  // Converted to upper case on leaving, like the other Cod fields. The final backslash is added
  // only when the record is saved, not while the folder is being typed.
  platform::TextBox& Cod4 = add<platform::TextBox>(
      {.name = QStringLiteral("Cod"),
       .index = 4,
       .frame = &Frm_Par_Lett,
       .label = QStringLiteral("Cartella "),
       .hint = QStringLiteral("Indicare il percorso completo della cartella di lavoro delle Timbrature"),
       .statusHint = QStringLiteral("Indicare il percorso di destinazione dei file di presenza"),
       .grid = {.row = 0, .column = 0, .columnSpan = 2, .width = 40}});
  // Left empty, it becomes *.* when the focus goes, so a visited field does not stay without a
  // pattern.
  platform::TextBox& Cod5 = add<platform::TextBox>(
      {.name = QStringLiteral("Cod"),
       .index = 5,
       .frame = &Frm_Par_Lett,
       .label = QStringLiteral("Estensione del file Timbrature"),
       .hint = QStringLiteral(
           "Es.sintassi:*.* = Tutti i file *.0?? = solo i file che hanno uno 0 dopo il punto"),
       .grid = {.row = 1, .column = 0, .width = 10}});
  // Has index 1 in DT next to DT0, although it belongs to another frame: the arrays go by index,
  // not by position on screen.
  platform::DateBox& DT1 = add<platform::DateBox>(
      {.name = QStringLiteral("DT"),
       .index = 1,
       .frame = &Frm_Par_Lett,
       .label = QStringLiteral("Data Ultima Lettura"),
       .hint = QStringLiteral("Indicare a quale data risale l'ultima lettura delel timbrature"),
       .statusHint = QStringLiteral("<D> = Data del giorno"),
       .grid = {.row = 2, .column = 0}});
  // The items are added in ascending recorder number, so the selected position is the value kept
  // in the record. With no selection the index is negative and Campi stores 0.
  platform::ComboBox& Tp_Ril = add<platform::ComboBox>({.name = QStringLiteral("Tp_Ril"),
                                                        .frame = &Frm_Par_Lett,
                                                        .label = QStringLiteral("Tipo Rilevatore"),
                                                        .statusHint = QString(),
                                                        .grid = {.row = 3, .column = 0, .width = 22}});
  // Optional: controlli does not test it. It shares key filter 3 with the site code but is not
  // padded with zeros.
  platform::TextBox& Cod6 = add<platform::TextBox>({.name = QStringLiteral("Cod"),
                                                    .index = 6,
                                                    .frame = &Frm_Par_Lett,
                                                    .label = QStringLiteral("Ultimo Dipendente Acquisito"),
                                                    .hint = QStringLiteral("Ultimo dipendente elaborato (facoltativo)"),
                                                    .statusHint = QString(),
                                                    .grid = {.row = 4, .column = 0, .width = 10}});
  // Limited to 4 characters like the site code, but a blank is accepted and a short code is stored
  // without leading zeros.
  platform::TextBox& Cod8 = add<platform::TextBox>(
      {.name = QStringLiteral("Cod"),
       .index = 8,
       .frame = &Frm_Par_Lett,
       .label = QStringLiteral("Codice Orario Turno Notturno"),
       .hint = QStringLiteral("Codice del turno notturno utilizzato dalla procedura nella generazione dei "
                              "turni notturni. (Lasciare in bianco  se non si gestiscono turni notturni)"),
       .statusHint = QString(),
       .grid = {.row = 5, .column = 0, .width = 5}});

  platform::Frame& Frm_Comandi =
      add<platform::Frame>({.name = QStringLiteral("Frm_Comandi"), .grid = {.row = 1, .column = 1}});
  // Shows a fixed text about settings kept in an ini file; it neither reads nor changes them.
  platform::Button& Cmd_Altri_Par = add<platform::Button>({.name = QStringLiteral("Cmd_Altri_Par"),
                                                           .frame = &Frm_Comandi,
                                                           .caption = QStringLiteral("Altri Parametri"),
                                                           .statusHint = QString(),
                                                           .grid = {.row = 0, .column = 0}});
  // Saves and closes in one step; the dialog stays open when a check or the write fails.
  platform::Button& CmdOK = add<platform::Button>({.name = QStringLiteral("CmdOK"),
                                                   .frame = &Frm_Comandi,
                                                   .caption = QStringLiteral("&Ok"),
                                                   .statusHint = QString(),
                                                   .grid = {.row = 0, .column = 1}});
  platform::StatusPanel& pannello = add<platform::StatusPanel>(
      {.name = QStringLiteral("pannello"), .grid = {.row = 3, .column = 0, .columnSpan = 2}});

  // The control arrays of the dialog.
  platform::ControlArray<platform::TextBox> Cod;
  // Des(i) describes Cod(i) for i from 0 to 3 only, so Visualizza_Rec must not be called with a
  // higher index.
  platform::ControlArray<platform::Label> Des;
  // Being in this array is what makes a label clickable: collegaEventi ties each one to
  // listaCodici, so a label added here needs a Cod and a Des of the same index.
  platform::ControlArray<platform::Label> lb;
  // Both dates share the handlers that rewrite them on leaving, and controlli checks them in index
  // order.
  platform::ControlArray<platform::DateBox> DT;

  // ---- Form state -----------------------------------------------------------------------------

  // Category and school order of the justification codes the dialog offers and looks up.
  QString Ata = Ata_Giustificativi_Dialogo;
  // onLoad sets this and Ata back to the constants, so a value given before loading does not last.
  // listaCodici passes both to the list and Leggi_Id_Tipo_Reg searches with them, so that the
  // codes offered and the codes found belong to the same group.
  QString Ord_S = Ord_S_Giustificativi_Dialogo;

  // ---- Procedures -----------------------------------------------------------------------------

  // The fields from the record and back; the flag is 0 when both rows were read or written.
  void Leggi_Parametri_Orario(short& flag);
  // Any outcome except Esito_Scrittura::Errore gives 0. The fields are taken as they stand, so
  // controlli and the folder's final backslash have to come first, as they do in tastoOk and
  // salva.
  void Scrivi_Parametri_Orario(short& flag);
  // The description of a justification code of the dialog's category and order; "" (after the
  // message) when there is none.
  void Leggi_Id_Tipo_Reg(const QString& codice, QString& descrizione);
  // The description of an absence code of tb_per_assen; "" (after the message) when there is none.
  void Leggi_Id_Tipo_Ass(const QString& codice, QString& descrizione);
  // Shows in Des(indice) the description of the code.
  void Visualizza_Rec(const QString& codice, int indice);
  // The fields as the record holds them.
  Campi_Parametri Campi() const;

 protected:
  // Missing tables and rows are created before the read; the descriptions come last because they
  // need the codes that the read has put into the fields.
  void onLoad() override;
  // Cancels in two cases only: a check fails and the answer to the question is not Yes, or the
  // write fails. When salvato_ is true it returns at once and lets the form close.
  void onQueryUnload(bool& cancel, platform::UnloadMode mode) override;

 private:
  // This value and the next one are the starting values of Ata and Ord_S.
  static inline const QString Ata_Giustificativi_Dialogo = QStringLiteral("1");
  static inline const QString Ord_S_Giustificativi_Dialogo = QStringLiteral("SS");

  // Called once by the constructor, after the arrays are filled: an array that was still empty
  // would get no handlers.
  void collegaEventi();
  // Codes 0 to 3 refresh their description, 5 gets its default pattern and 7 is padded and
  // checked; 4, 6 and 8 are only turned to upper case.
  void lasciaCodice(int indice);
  // Caps the minutes first, then brings the flexible-hours tick into line with the result.
  void lasciaComporto();
  // Called after the record is read and each time the tolerance field is left, so the tick does
  // not outlast a tolerance of 0.
  void abilitaFlessibile();
  // daEtichetta is true for a click on the label and false for F6 in the field. It decides whether
  // the current code is handed to the list, which matters for codes 0 to 2 only, and whether the
  // focus moves on after a choice.
  void listaCodici(int indice, bool daEtichetta);
  // The three checks of "&Ok" in order: false after the first failing one's message, the focus
  // on its field.
  bool controlli();
  // Adds the final "\" of the folder and writes the record; false when the write failed.
  bool salva();
  // Runs controlli, salva and the close in this order and stops at the first that fails. A refused
  // close does not undo the write.
  void tastoOk();
  // An information box under the dialog's own caption; it only reports, and the callers move the
  // focus or stop the operation themselves.
  void informa(const QString& testo);

  // Not owned: it must outlive the dialog, whose handlers go on using it.
  platform::Ambiente& ambiente_;
  // The record has been written by "&Ok": closing writes nothing more.
  bool salvato_ = false;
};

}  // namespace attendance
