/*
 * Drives a form that keeps the funds assigned to spending chapters, each identified by year,
 * chapter and plan, for one of two areas. Tipo_Lavoro decides what the shared fields and buttons
 * do: 0 enters a new chapter, 1 changes or removes one, 2 prints its rows, 3 carries balances to
 * the next year and 4 prints a summary. The assignments live as fixed-width text in List_Comp,
 * pass through R_Com1 and R_Com2 when edited, and reach the database only on saving.
 * Capitolo_Attivo tells a chapter loaded for change from a new one, and Caricamento_In_Corso
 * silences the choice and list handlers while the form loads or the search list is open.
 */
#include "payroll/central/qvstficu.h"

#include "output/dispositivo.h"
#include "output/formatta.h"
#include "output/list_rec.h"
#include "output/separatore.h"
#include "output/stampante.h"
#include "payroll/central/capitoli_cu.h"
#include "payroll/central/fondi_cu.h"
#include "payroll/central/fondi_stampe_cu.h"
#include "payroll/central/liste_cu.h"
#include "payroll/central/pagine_cu.h"
#include "payroll/central/tabelle_cu.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/chunked_transaction.h"
#include "platform/text/italian.h"
#include "platform/text/value.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/manuali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"
#include "shell/parametri.h"
#include "shell/tasti.h"

namespace payroll::cedolino_unico {

namespace {

namespace RA = Riga_Assegnazioni;

// What sets one selection field apart: its maximum length, the kind of keys handed to
// Controlla_Tasto, the hint and the status bar text.
struct Forma_Campo_FI {
  int lunghezza;
  int tasti;
  const char* suggerimento;
  const char* aiuto;
};

// The index is that of T_Sel. Index 6, the year to open, is served by the default branch, so a new
// field needs a case of its own or it takes that shape.
Forma_Campo_FI formaSelFondi(int i) {
  switch (i) {
    case 0:
      return {4, 3, "Anno di riferimento delle assegnazioni (nella ricerca 9999 = Tutti gli anni)",
              "Anno di liquidazione del Compenso. Nella ricerca impostare <9999> per la ricerca su tutti gli "
              "esercizi"};
    case 1: return {4, 3, "Capitolo di riferimento della assegnazione", "Capitolo di Spesa"};
    case 2: return {2, 3, "Piano Gestionale relativo alla assegnazione", "Piano Gestionale"};
    case 3:
      return {256, 0,
              "Descrizione del Capitolo (Nome del file su MEF , descrizione del tipo di compenso, periodo di "
              "riferimento ecc.)",
              "Descrizione del Capitolo e Piano di Riparto"};
    case 4: return {12, 1, "Totale del finanziamento sul capitolo", ""};
    case 5: return {12, 0, "Totale della disponibilità (Tot.Finanziamento-Pagamenti eseguiti", ""};
    default:
      return {4, 3, "Nuovo Anno di riferimento ",
              "Nuovo Anno da aprire con le economie dell'anno precedente"};
  }
}

}  // namespace

// The position is counted from 1, as the person sees it: cancRiga passes the list index plus one.
QString QVSTFICU::Domanda_Cancella_Riga(int posizione) {
  return QStringLiteral("Confermi la cancellazione della riga <") + shell::Str(posizione) + QLatin1Char('>');
}

QString QVSTFICU::Domanda_Ripresa(const QString& nuovo_anno, const QString& anno) {
  return QStringLiteral("Confermi l'apertura dell'esercizio <") + nuovo_anno +
         QStringLiteral("> sulla base dei saldi dell'Esercizio <") + anno + QStringLiteral("> ? ");
}

QString QVSTFICU::Messaggio_Aperti(int aperti, const QString& nuovo_anno) {
  return QStringLiteral("Sono stati Aperti n.") + QString::number(aperti) +
         QStringLiteral(" Capitoli sull'Esercizio <") + nuovo_anno + QLatin1Char('>');
}

// Reports a carry-over that stopped midway. With 2 chapters opened it joins the usual count
// message to a line saying that the others were not opened; with none it says so in a single
// sentence.
QString QVSTFICU::Messaggio_Ripresa_Interrotta(int aperti, const QString& nuovo_anno) {
  if (aperti <= 0)
    return QStringLiteral("Operazione Interrotta. Nessun Capitolo è stato Aperto sull'Esercizio <") +
           nuovo_anno + QLatin1Char('>');
  return QStringLiteral("Operazione Interrotta. ") + Messaggio_Aperti(aperti, nuovo_anno) + shell::ACapo +
         QStringLiteral("Gli altri Capitoli non sono stati Aperti.");
}

platform::TextBox& QVSTFICU::sel(int indice, const QString& etichetta, platform::GridHint griglia,
                                 platform::Frame* frame) {
  // Length and texts come from the same table that collegaEventi later asks for the key filter, so
  // the index must agree in both places. Without a frame of its own the field goes into Frm_Sel.
  const Forma_Campo_FI forma = formaSelFondi(indice);
  platform::TextBox& t = add<platform::TextBox>({.name = QStringLiteral("T_Sel"),
                                                 .index = indice,
                                                 .frame = frame ? frame : &Frm_Sel,
                                                 .label = etichetta,
                                                 .hint = QString::fromUtf8(forma.suggerimento),
                                                 .statusHint = QString::fromUtf8(forma.aiuto),
                                                 .grid = griglia});
  t.setMaxLength(forma.lunghezza);
  return t;
}

platform::TextBox& QVSTFICU::com(int indice, const QString& etichetta, platform::GridHint griglia) {
  // Index 2 is the amount, up to 9 characters; the other index is the description, up to 85.
  const bool importo = indice == 2;
  platform::TextBox& t =
      add<platform::TextBox>({.name = QStringLiteral("R_Com"),
                              .index = indice,
                              .frame = &Frm_Input,
                              .label = etichetta,
                              .hint = importo ? QStringLiteral("Importo del finanziamento assegnato")
                                              : QStringLiteral("Descrizione del finanziamento assegnato"),
                              .statusHint = importo ? QStringLiteral("Importo del finanziamento")
                                                    : QStringLiteral("Descrizione del Finanziamento"),
                              .grid = griglia});
  t.setMaxLength(importo ? 9 : 85);
  return t;
}

QVSTFICU::QVSTFICU(platform::Ambiente& ambiente, const QString& modo)
    : Form(ambiente.host(), Codice, modo == QStringLiteral("A") ? Titolo_Accessori : Titolo_Stipendi),
      ambiente_(ambiente),
      // Without a run mode the ledger works on the salaries.
      Tp_Opz(modo == QStringLiteral("A") ? 0 : 1) {
  // The control arrays must be filled before collegaEventi runs at the end, because it walks their
  // indexes to attach the handlers.
  for (platform::TextBox* t : {&T_Sel0, &T_Sel1, &T_Sel2, &T_Sel3, &T_Sel4, &T_Sel5, &T_Sel6}) T_Sel.add(*t);
  for (platform::TextBox* t : {&R_Com1, &R_Com2}) R_Com.add(*t);
  List_Comp.setFixedPitch(true);
  Intestazione.setFixedPitch(true);
  // Each heading is as wide as its column in the rows plus one character between columns. The
  // fixed pitch set above on both controls is what keeps the headings over the columns.
  Intestazione.setCaption(QStringLiteral("N.").leftJustified(RA::Lun_Numero + 1, QLatin1Char(' ')) +
                          QStringLiteral("Descrizione Del Finanziamento")
                              .leftJustified(RA::Lun_Descrizione + 1, QLatin1Char(' ')) +
                          QStringLiteral("Importo").rightJustified(RA::Lun_Importo, QLatin1Char(' ')));
  // The total and the availability are computed from the rows and the header, so they cannot be
  // typed. The new year is shown only for the carry-over.
  T_Sel4.setEnabled(false);
  T_Sel5.setEnabled(false);
  T_Sel6.setVisible(false);
  Stampa.setEnabled(false);
  Rimuovi_Lista.setEnabled(false);
  Sep_Campo.setEnabled(false);
  collegaEventi();
}

QVSTFICU::~QVSTFICU() = default;

void QVSTFICU::informa(const QString& testo) {
  host().messageBox(testo, platform::mb::Information, caption());
}

void QVSTFICU::fuoco(platform::Control& c) {
  if (c.isAvailable()) c.setFocus();
}

// ---- Events -------------------------------------------------------------------------------------

void QVSTFICU::collegaEventi() {
  for (const int i : T_Sel.indexes()) {
    platform::TextBox& t = T_Sel(i);
    t.onGotFocus = [&t] { t.selectAll(); };
    // The index is captured by value because the handler runs long after the loop; lasciaSel needs
    // it to choose the rule of the field being left.
    t.onLostFocus = [this, i] { lasciaSel(i); };
    const int tipo = formaSelFondi(i).tasti;
    t.onKeyPress = [tipo](int& tasto) { shell::Controlla_Tasto(tasto, tipo); };
  }
  R_Com1.onGotFocus = [this] { R_Com1.selectAll(); };
  R_Com1.onLostFocus = [this] {
    R_Com1.setText(R_Com1.text().trimmed());
    setStatusText(QString());
  };
  R_Com1.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  R_Com2.onGotFocus = [this] { R_Com2.selectAll(); };
  R_Com2.onLostFocus = [this] { lasciaImporto(); };
  R_Com2.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 2); };
  for (const int i : Tp_Lav.indexes()) Tp_Lav(i).onClick = [this, i] { lavoro(i); };
  for (const int i : dstampa.indexes()) {
    dstampa(i).onClick = [this, i] {
      // While the form loads, setting the default device must not change the separator or the
      // printer button; onLoad sets those values itself.
      if (Caricamento_In_Corso != 0) return;
      scegli.setEnabled(i == 0);
      Br = output::Separatore_Per_Dispositivo(Sep_Campo, i);
    };
    dstampa(i).onGotFocus = [this] { setStatusText(QString()); };
  }
  Sep_Campo.onLostFocus = [this] {
    // Br changes only when a separator comes back; otherwise the one in use stays.
    if (const auto separatore = output::Lascia_Separatore(Sep_Campo)) Br = *separatore;
  };
  scegli.onClick = [this] { Nome_Stampante.setCaption(output::Scegli_Stampante(ambiente_)); };
  Help.onClick = [this] { shell::Leggi_Manuale(ambiente_, Manuale); };
  CmdExit.onClick = [this] { unload(); };
  Ricerca.onClick = [this] { Ricerca_Click(); };
  List_Comp.onClick = [this] { clickLista(); };
  Ins_Riga.onClick = [this] { insRiga(); };
  Var_Riga.onClick = [this] { varRiga(); };
  Canc_Riga.onClick = [this] { cancRiga(); };
  Salva_Lista.onClick = [this] { Salva_Lista_Click(); };
  Rimuovi_Lista.onClick = [this] { Rimuovi_Lista_Click(); };
  Stampa.onClick = [this] { Stampa_Click(); };
}

// The year after the selected one, as text: "2010" gives "2011". Both the display and the check of
// T_Sel6 use it, so the two cannot disagree.
QString QVSTFICU::nuovoAnno() const {
  // A year that is not a number opens nothing: the new year stays empty.
  bool ok = false;
  const int anno = T_Sel0.text().trimmed().toInt(&ok);
  return ok ? QString::number(anno + 1) : QString();
}

void QVSTFICU::lasciaSel(int indice) {
  platform::TextBox& t = T_Sel(indice);
  t.setText(t.text().trimmed());
  setStatusText(QString());
  switch (indice) {
    case 0:
      // 9999 stands for all years and is accepted only by the two prints, jobs 2 and 4. In the
      // other jobs a chapter needs a real year, so the selected one of the session replaces it.
      if (t.text() == QStringLiteral("9999") && Tipo_Lavoro != 2 && Tipo_Lavoro != 4)
        t.setText(shell::globali(ambiente_).Anno_Selezionato);
      // The year to open always follows the year selected.
      if (Tipo_Lavoro == 3) T_Sel6.setText(nuovoAnno());
      return;
    case 2:
      // Brings the plan to two digits, since it is part of the key: "5" becomes "05", while "12"
      // becomes "012" and then "12" again. An empty plan stays empty, which the summary reads as
      // all plans.
      if (!t.text().isEmpty()) t.setText((QStringLiteral("0") + t.text()).right(2));
      return;
    case 6:
      // A year typed by hand is put back to the one after T_Sel0, so the carry-over goes to the
      // following year only.
      if (t.text() != nuovoAnno()) t.setText(nuovoAnno());
      return;
    default: return;
  }
}

void QVSTFICU::lasciaImporto() {
  // The amount is first rewritten in its normal form and only then checked, so the check sees the
  // text that stays in the field.
  R_Com2.setText(Importo_Assegnazione_Lasciato(R_Com2.text()));
  setStatusText(QString());
  importoAmmesso();
}

// Also called by insRiga and varRiga just before they touch the list. On false the message has
// been shown and the focus asked for, so the caller only has to return.
bool QVSTFICU::importoAmmesso() {
  if (platform::text::parseNumber(R_Com2.text().trimmed())) return true;
  host().messageBox(Messaggio_Valore, platform::mb::Exclamation, caption());
  fuoco(R_Com2);
  return false;
}

// If the option is already on, setting it again would bring no change, so the job is started
// directly. Otherwise the option is switched on and its onClick leads to `lavoro`.
void QVSTFICU::Scegli_Lavoro(int indice) {
  if (Tp_Lav(indice).value())
    lavoro(indice);
  else
    Tp_Lav(indice).setValue(true);
}

// Switches the form to another job. It first brings buttons, key fields and list back to a common
// state, so each case below only turns on what it needs. Rows not yet saved are lost in the
// switch.
void QVSTFICU::lavoro(int indice) {
  if (Caricamento_In_Corso != 0) return;
  Rimuovi_Lista.setEnabled(false);
  Stampa.setEnabled(false);
  Salva_Lista.setEnabled(false);
  Stampa.setCaption(QStringLiteral("&Stampa"));
  for (platform::TextBox* t : {&T_Sel0, &T_Sel1, &T_Sel2}) t->setEnabled(true);
  T_Sel6.setVisible(false);
  // Also sets Capitolo_Attivo to 0: a chapter loaded under the previous job must not be saved or
  // removed under the new one.
  Azzera_Capitolo();
  List_Comp.clear();
  Frm_Sel.setEnabled(true);
  Tipo_Lavoro = indice;
  const QString suggerimento_ricerca =
      QStringLiteral("Consente di ricercare le Scritture dell'anno e del capitolo impostato");
  switch (indice) {
    // New chapter: the search button only shows the chapters already coded, since Ricerca_Click
    // loads nothing in this job.
    case 0:
      Frm_Righe.setEnabled(true);
      List_Comp.setEnabled(true);
      Ricerca.setEnabled(true);
      Ricerca.setCaption(QStringLiteral("Lista Capitoli"));
      Ricerca.setHint(QStringLiteral("Consente di avere la lista dei capitol di spesa già codificati"));
      Salva_Lista.setEnabled(true);
      fuoco(T_Sel0);
      break;
    // Change: the only job in which Rimuovi_Lista is enabled, because only here does
    // Carica_Capitolo mark a chapter as active.
    case 1:
      Frm_Righe.setEnabled(true);
      Ricerca.setEnabled(true);
      Ricerca.setCaption(QStringLiteral("Ricerca"));
      Ricerca.setHint(suggerimento_ricerca);
      Salva_Lista.setEnabled(true);
      Rimuovi_Lista.setEnabled(true);
      break;
    // Print of one chapter: it must be searched first, as the print takes its rows from the list.
    // The row frame is disabled so that they cannot be altered.
    case 2:
      Frm_Righe.setEnabled(false);
      Ricerca.setEnabled(true);
      Ricerca.setCaption(QStringLiteral("Ricerca"));
      Ricerca.setHint(suggerimento_ricerca);
      Stampa.setEnabled(true);
      break;
    // Carry-over: the print button takes another caption and Stampa_Click sends it to
    // ripresaSaldi. The caption is put back at the start of the next job change.
    case 3:
      Frm_Righe.setEnabled(false);
      Ricerca.setEnabled(false);
      Stampa.setEnabled(true);
      Stampa.setCaption(QStringLiteral("&Rip.Saldi"));
      T_Sel6.setVisible(true);
      T_Sel6.setText(nuovoAnno());
      break;
    // Summary of the chapters: no search is needed, since the key fields act as filters on the
    // print.
    default:
      Frm_Righe.setEnabled(false);
      Ricerca.setEnabled(false);
      Stampa.setEnabled(true);
      break;
  }
}

// ---- Rows ---------------------------------------------------------------------------------------

QStringList QVSTFICU::Righe_Lista() const {
  QStringList righe;
  for (int i = 0; i < List_Comp.listCount(); ++i) righe << List_Comp.list(i);
  return righe;
}

void QVSTFICU::Azzera_Riga() {
  // The amount goes back to "0" and not to empty; insRiga and varRiga treat both as an amount not
  // given.
  R_Com1.setText(QString());
  R_Com2.setText(QStringLiteral("0"));
}

// Clears chapter, plan, description, totals and rows but leaves the year, so that work can go on
// in the same one. The key fields are enabled again because Carica_Capitolo locks them in job 1.
void QVSTFICU::Azzera_Capitolo() {
  for (platform::TextBox* t : {&T_Sel1, &T_Sel2, &T_Sel3}) t->setText(QString());
  T_Sel4.setText(QStringLiteral("0"));
  T_Sel5.setText(QStringLiteral("0"));
  Tot_Autorizzato = 0;
  Tot_Finanziamento = 0;
  Capitolo_Attivo = 0;
  List_Comp.clear();
  for (platform::TextBox* t : {&T_Sel0, &T_Sel1, &T_Sel2}) t->setEnabled(true);
}

void QVSTFICU::Ins_Riga_Su_Lista() {
  // The row number is part of the row's text and is the count plus one. Deleted rows stay in the
  // list, so a number is not given twice: with three rows, one of them deleted, the next is 4.
  List_Comp.addItem(RA::Componi(QString::number(List_Comp.listCount() + 1), R_Com1.text(), R_Com2.text()));
}

void QVSTFICU::Var_Riga_Su_Lista() {
  const int indice = List_Comp.listIndex();
  if (indice < 0) return;
  // The number is taken from the old text, so the changed row keeps its place and its number.
  List_Comp.setList(indice,
                    RA::Componi(List_Comp.list(indice).left(RA::Lun_Numero), R_Com1.text(), R_Com2.text()));
}

void QVSTFICU::Legge_Riga_da_Lista(const QString& riga) {
  R_Com1.setText(RA::Descrizione(riga));
  R_Com2.setText(RA::Importo(riga));
}

// The total is worked out again from the whole list at each change instead of being adjusted by
// one row, so it cannot drift from what the list holds.
void QVSTFICU::Calcola_Totale_Lista() {
  Tot_Finanziamento = Totale_Assegnazioni(Righe_Lista());
  T_Sel4.setText(Testo_Importo_FI(Tot_Finanziamento, 11));
  Calcola_Disponibilita();
}

// Availability is the funding minus what is authorised, rounded to two decimals to drop the
// residue of binary fractions: 1000.10 less 400.05 shows 600.05. Both totals must be up to date
// before the call.
void QVSTFICU::Calcola_Disponibilita() {
  if (T_Sel4.text().trimmed().isEmpty()) T_Sel4.setText(QStringLiteral("0"));
  T_Sel5.setText(Testo_Importo_FI(shell::Arrotonda_Due_Decimali(Tot_Finanziamento - Tot_Autorizzato), 12));
}

void QVSTFICU::clickLista() {
  // A list with nothing selected gives index -1, which must not be used to read a row.
  if (Caricamento_In_Corso != 0 || List_Comp.listIndex() < 0) return;
  Legge_Riga_da_Lista(List_Comp.list(List_Comp.listIndex()));
  fuoco(R_Com1);
}

// Checks description, then presence of the amount, then its form, and stops at the first that
// fails with the focus on that field; the list is untouched until all have passed.
void QVSTFICU::insRiga() {
  if (R_Com1.text().trimmed().isEmpty()) {
    informa(Messaggio_Descrizione_Riga);
    fuoco(R_Com1);
    return;
  }
  const QString importo = R_Com2.text().trimmed();
  if (importo.isEmpty() || importo == QStringLiteral("0")) {
    informa(Messaggio_Importo_Riga);
    fuoco(R_Com2);
    return;
  }
  if (!importoAmmesso()) return;
  Ins_Riga_Su_Lista();
  Calcola_Totale_Lista();
  // Selecting the new row may bring its text into the fields through clickLista, so they are
  // emptied after the selection and not before.
  List_Comp.setListIndex(List_Comp.listCount() - 1);
  Azzera_Riga();
  fuoco(R_Com1);
}

// Works on the selected row with the same checks as an insertion. The row is written before
// Azzera_Riga, because the new text is read from the fields that it empties.
void QVSTFICU::varRiga() {
  if (List_Comp.listIndex() < 0) {
    informa(Messaggio_Riga_Da_Variare);
    fuoco(List_Comp);
    return;
  }
  if (R_Com1.text().trimmed().isEmpty()) {
    informa(Messaggio_Oggetto_Variato);
    fuoco(R_Com1);
    return;
  }
  const QString importo = R_Com2.text().trimmed();
  if (importo.isEmpty() || importo == QStringLiteral("0")) {
    informa(Messaggio_Importo_Variato);
    fuoco(R_Com2);
    return;
  }
  if (!importoAmmesso()) return;
  Var_Riga_Su_Lista();
  Azzera_Riga();
  Calcola_Totale_Lista();
}

void QVSTFICU::cancRiga() {
  const int indice = List_Comp.listIndex();
  // The whole amount counts: a row of fifty cents can be deleted.
  if (indice < 0 || Numero_Da_Testo(R_Com2.text()) == 0) {
    informa(Messaggio_Riga_Da_Cancellare);
    fuoco(List_Comp);
    return;
  }
  if (host().messageBox(Domanda_Cancella_Riga(indice + 1), platform::mb::YesNo) != platform::mb::Yes) return;
  // The row is marked in its text, not taken out of the list, so the numbers of the others do not
  // move. Salva_Lista_Click and stampaDettagli both pass over rows so marked.
  List_Comp.setList(indice, RA::Cancella(List_Comp.list(indice)));
  Azzera_Riga();
  Calcola_Totale_Lista();
  fuoco(R_Com1);
}

// ---- Chapters -----------------------------------------------------------------------------------

void QVSTFICU::Leggi_Testata_Capitolo(short& non_trovato) {
  non_trovato = 0;
  try {
    // The search includes the area of the form, so a chapter of the other area counts as not found
    // and leaves the fields as they are.
    const std::optional<Capitolo_FI> c =
        Leggi_Capitolo_FI(ambiente_, T_Sel0.text(), T_Sel1.text(), T_Sel2.text(), area());
    if (!c) {
      non_trovato = 1;
      return;
    }
    // In job 0 the key typed by the person stays as it is; in the others the stored form of the
    // key replaces it, and later reads and writes use that.
    if (Tipo_Lavoro != 0) {
      T_Sel0.setText(c->anno);
      T_Sel1.setText(c->capitolo);
      T_Sel2.setText(c->piano);
    }
    T_Sel3.setText(c->descrizione);
    // An empty amount in the header leaves the total as it was, which is zero after
    // Azzera_Capitolo.
    if (!c->stanziato.isEmpty()) {
      Tot_Finanziamento = shell::Arrotonda_Due_Decimali(Numero_Da_Testo(c->stanziato));
      T_Sel4.setText(platform::text::valueToText(QVariant(Tot_Finanziamento)));
    }
    Tot_Autorizzato = Numero_Da_Testo(c->autorizzato);
    // Comes last because it subtracts the two totals set just above.
    Calcola_Disponibilita();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Testata_tb_sti_cu_fi_tes_brondal"), e);
  }
}

// Loads the header and then its rows, adding them to the list, which the caller must have emptied.
// Each row passes through the two edit fields because Ins_Riga_Su_Lista reads from there. The
// total shown is the header's; it is worked out from the rows only at the first change.
void QVSTFICU::Carica_Capitolo() {
  short non_trovato = 0;
  Leggi_Testata_Capitolo(non_trovato);
  try {
    for (const Assegnazione_FI& r :
         Leggi_Assegnazioni_FI(ambiente_, T_Sel0.text(), T_Sel1.text(), T_Sel2.text())) {
      R_Com1.setText(r.descrizione);
      R_Com2.setText(r.importo);
      Ins_Riga_Su_Lista();
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Scorpora_riga_tb_sti_fi_cu_rig_brondal"), e);
  }
  Azzera_Riga();
  // In job 1 the key is locked: saving and removing take it from these fields, so typing over it
  // would make them act on another chapter. The flag makes the next save an update.
  if (Tipo_Lavoro == 1) {
    for (platform::TextBox* t : {&T_Sel0, &T_Sel1, &T_Sel2}) t->setEnabled(false);
    Capitolo_Attivo = 1;
  }
}

// Passes the request to the list window and gets the choice back through the same session value,
// Valore_Lista. An empty choice means that nothing was picked.
void QVSTFICU::Ricerca_Click() {
  List_Comp.clear();
  setStatusText(QString());
  shell::Globali& g = shell::globali(ambiente_);
  Caricamento_In_Corso = 1;
  g.Modo_Chiamata = QString::number(Lista_Capitoli);
  // Fixed places: year 4, chapter 4, plan 2, then the area. Short values are filled on the left
  // and long ones cut: 2010, 12 and 01 give "2010  1201" before the area.
  g.Valore_Lista = T_Sel0.text().rightJustified(4, QLatin1Char(' '), true) +
                   T_Sel1.text().rightJustified(4, QLatin1Char(' '), true) +
                   T_Sel2.text().rightJustified(2, QLatin1Char(' '), true) + area();
  try {
    output::List_Rec lista(ambiente_);
    host().showModal(lista);
  } catch (const std::exception& e) {
    // The flag has to be cleared on this path too, or the form would go on ignoring job changes
    // and clicks on the list.
    Caricamento_In_Corso = 0;
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Ricerca_Click"), e);
    return;
  }
  Caricamento_In_Corso = 0;
  const QString scelta = g.Valore_Lista;
  if (scelta.isEmpty() || Tipo_Lavoro == 0) {
    fuoco(Ricerca);
    return;
  }
  // The choice carries year, chapter and plan separated by bars. A missing part gives an empty
  // string, not an access beyond the end.
  const QStringList parti = scelta.split(QLatin1Char('|'));
  T_Sel0.setText(parti.value(0).trimmed());
  T_Sel1.setText(parti.value(1).trimmed());
  T_Sel2.setText(parti.value(2).trimmed());
  Carica_Capitolo();
}

// Saves the header with its rows after four checks: required fields, a free key for a new chapter,
// at least one row in the list, and a question when all the rows are deleted. Nothing is written
// before Salva_Capitolo_FI.
void QVSTFICU::Salva_Lista_Click() {
  const std::pair<platform::TextBox*, const QString*> obbligatori[] = {
      {&T_Sel1, &Messaggio_Capitolo},
      {&T_Sel2, &Messaggio_Piano},
      {&T_Sel3, &Messaggio_Descrizione_Capitolo}};
  for (const auto& [campo, messaggio] : obbligatori) {
    if (campo->text().trimmed().isEmpty()) {
      informa(*messaggio);
      fuoco(*campo);
      return;
    }
  }
  if (Capitolo_Attivo == 0) {
    // A new header: its key must be free in both areas, since the key has no area.
    std::optional<QString> presente;
    try {
      presente = Area_Capitolo_FI(ambiente_.connessione(), T_Sel0.text(), T_Sel1.text(), T_Sel2.text());
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Testata_tb_sti_cu_fi_tes_brondal"), e);
      return;
    }
    if (presente) {
      // When the existing chapter belongs to this area its header is shown, so that the person
      // sees what is already there. For one of the other area only the message appears.
      if (*presente == area() && Tipo_Lavoro == 0) {
        short non_trovato = 0;
        Leggi_Testata_Capitolo(non_trovato);
      }
      informa(Messaggio_Capitolo_Esistente(T_Sel0.text()));
      fuoco(T_Sel0);
      return;
    }
  }
  if (List_Comp.listCount() == 0) {
    informa(Messaggio_Almeno_Una_Riga);
    fuoco(R_Com1);
    return;
  }
  Salvataggio_Capitolo_FI s;
  s.testata.anno = T_Sel0.text();
  s.testata.capitolo = T_Sel1.text();
  s.testata.piano = T_Sel2.text();
  s.testata.descrizione = T_Sel3.text();
  s.testata.stanziato = Testo_Numero_FI(Tot_Finanziamento);
  s.testata.area = area();
  // The active flag decides between updating and adding the header, while the job decides whether
  // the stored rows are cleared first.
  s.aggiorna = Capitolo_Attivo != 0;
  s.cancella_righe = Tipo_Lavoro == 1;
  // Marked rows are left out here, and this is how a deletion reaches the database: the old rows
  // are cleared and the remaining ones written.
  for (const QString& riga : Righe_Lista())
    if (!RA::Cancellata(riga)) s.righe.append({RA::Descrizione(riga), RA::Importo(riga)});
  // Asked before anything is written.
  if (s.righe.isEmpty())
    s.cancella_testata = host().messageBox(Domanda_Lista_Vuota, platform::mb::YesNo) == platform::mb::Yes;
  try {
    Salva_Capitolo_FI(ambiente_, s);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Salva_La_Lista"), e);
    return;
  }
  // Reached only after a successful save. On an error the method has already returned with fields
  // and rows still on screen, so the person can try again without typing them anew.
  Azzera_Riga();
  Azzera_Capitolo();
  if (Tipo_Lavoro == 0) {
    Salva_Lista.setEnabled(false);
    Rimuovi_Lista.setEnabled(false);
    fuoco(Ricerca);
  } else {
    fuoco(T_Sel0);
  }
}

void QVSTFICU::Rimuovi_Lista_Click() {
  // Without a loaded chapter the key fields may hold anything typed, so removal is refused until a
  // search in job 1 has set the flag.
  if (Capitolo_Attivo == 0) {
    informa(Messaggio_Nessun_Capitolo_Attivo);
    fuoco(T_Sel0);
    return;
  }
  if (host().messageBox(Domanda_Cancella_Capitolo, platform::mb::YesNo) != platform::mb::Yes) return;
  try {
    Rimuovi_Capitolo_FI(ambiente_, T_Sel0.text(), T_Sel1.text(), T_Sel2.text());
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Rimuovi_Lista_Click"), e);
    return;
  }
  Azzera_Capitolo();
  Azzera_Riga();
  fuoco(T_Sel0);
}

// ---- Prints and the carry-over ------------------------------------------------------------------

void QVSTFICU::Stampa_Click() {
  // The button is shared: in job 3 it opens the new year, in jobs 2 and 4 it prints, in the others
  // it does nothing.
  if (Tipo_Lavoro == 3) {
    ripresaSaldi();
    return;
  }
  if (Tipo_Lavoro != 2 && Tipo_Lavoro != 4) return;
  // Asked before the device opens: no empty file or preview for a chapter not chosen.
  if (Tipo_Lavoro == 2 && List_Comp.listCount() == 0) {
    informa(Messaggio_Capitolo_Da_Stampare);
    fuoco(Ricerca);
    return;
  }
  const int dispositivo = dstampa(0).value()   ? output::Dispositivo_Stampante
                          : dstampa(1).value() ? output::Dispositivo_Video
                                               : output::Dispositivo_File;
  // The selections are copied before printing starts, so headings and filters rest on the same
  // values for the whole print.
  const Selezioni_Stampa_FI selezioni{Br,
                                      dispositivo == output::Dispositivo_Stampante,
                                      Descrizione_Scuola,
                                      T_Sel0.text(),
                                      T_Sel1.text(),
                                      T_Sel2.text(),
                                      T_Sel3.text()};
  Pagine_CU pagine(ambiente_, caption(), Br);
  pagine.Righe_Intestazione = Tipo_Lavoro == 2
                                  ? Intestazione_Dettagli_FI(selezioni, Array.Lunghezze_Campi_Aree[0])
                                  : Intestazione_Riepilogo_FI(selezioni, Array.Lunghezze_Campi_Aree[2]);
  output::Stampa_Finestra finestra;
  finestra.Nome_File_Proposto =
      output::Nome_File_Stampa_Data(QStringLiteral("Stampa_FI_CU"), ambiente_.oggi(), Br);
  int risposta = 0;
  // A result of -1 or an answer of 2 ends the print here, before any row and with the selected
  // chapter still on screen.
  if (pagine.Apri(dispositivo, static_cast<int>(pagine.Righe_Intestazione[5].size()), risposta, finestra) ==
          -1 ||
      risposta == 2)
    return;
  try {
    if (Tipo_Lavoro == 2)
      stampaDettagli(pagine, selezioni);
    else
      stampaRiepilogo(pagine, selezioni);
  } catch (const std::exception& e) {
    // The error is shown and not passed on, so the device is still closed and the font restored
    // below.
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Stampa_FI_CU"), e);
  }
  pagine.Chiudi_dispositivo();
  output::Ripristina_Carattere(ambiente_);
  Azzera_Riga();
  Azzera_Capitolo();
  setStatusText(QString());
}

// Prints the rows as they are in the list, without reading the database. Conta_Record numbers the
// printed rows afresh: if the second of three is deleted, the third comes out as 2.
void QVSTFICU::stampaDettagli(Pagine_CU& pagine, const Selezioni_Stampa_FI& selezioni) {
  namespace T = output::Tipi_FormattaStringa;
  const QString& larghezze = Array.Lunghezze_Campi_Aree[0];
  double totale = 0;
  for (const QString& riga : Righe_Lista()) {
    // A deleted row is neither printed nor numbered nor summed.
    if (riga.mid(RA::Pos_Descrizione, 5).trimmed().isEmpty()) continue;
    // The row is split through the edit fields, which Stampa_Click empties once the print has
    // ended.
    Legge_Riga_da_Lista(riga);
    ++pagine.Conta_Record;
    totale += Numero_Da_Testo(R_Com2.text());
    pagine.Stampa_Riga(Riga_Colonne_FI(ambiente_, selezioni, larghezze,
                                       {{QString::number(pagine.Conta_Record), T::Testo_Destra},
                                        {R_Com1.text(), T::Testo_Sinistra},
                                        {Importo_Cella_FI(R_Com2.text()), T::Numero}}));
  }
  pagine.Stampa_Riga(pagine.Righe_Intestazione[5]);
  pagine.Stampa_Riga(Riga_Colonne_FI(ambiente_, selezioni, larghezze,
                                     {{QString(), T::Testo_Sinistra},
                                      {QStringLiteral("TOTALE FINANZIAMENTO"), T::Testo_Sinistra},
                                      {Importo_Cella_FI(totale), T::Numero}}));
  pagine.Stampa_Riga(pagine.Righe_Intestazione[5]);
}

// Prints one line for each chapter that passes the filters and, on the way, refreshes its
// authorised amount in the database, so this print also writes. An error on one chapter is shown
// and the next one follows.
void QVSTFICU::stampaRiepilogo(Pagine_CU& pagine, const Selezioni_Stampa_FI& selezioni) {
  namespace T = output::Tipi_FormattaStringa;
  const QString& larghezze = Array.Lunghezze_Campi_Aree[2];
  double finanziato = 0;
  double autorizzato = 0;
  double disponibile = 0;
  QList<Capitolo_FI> capitoli;
  try {
    // If the read fails the list stays empty: the loop does nothing, the funding stays at zero and
    // no totals are printed.
    capitoli = Leggi_Tutti_Capitoli_FI(ambiente_.connessione());
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Stampa_Riepilogo_Liste"), e);
  }
  // The chapters' refreshes in one transaction committed by chunks, each chapter in a scope of its own.
  std::optional<platform::db::ChunkedTransaction> corsa;
  // Shared by the three places where the chunked transaction can fail: opening it, counting a
  // chapter and the final commit. After the reset `corsa` is empty, which is why each later use
  // tests it first.
  const auto fallita = [this, &corsa](const std::exception& e) {
    // What the open chunk held is undone; the chapters after it are refreshed each on its own.
    corsa.reset();
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Stampa_Riepilogo_Liste"), e);
  };
  try {
    corsa.emplace(ambiente_.connessione());
  } catch (const std::exception& e) {
    fallita(e);
  }
  for (const Capitolo_FI& c : capitoli) {
    // A chapter must match each filter that is set: 9999 lets through all years, an empty chapter
    // or plan all values. The area has no such exception.
    if (c.area != area()) continue;
    if (selezioni.anno != QStringLiteral("9999") && selezioni.anno != c.anno) continue;
    if (!selezioni.capitolo.isEmpty() && selezioni.capitolo != c.capitolo) continue;
    if (!selezioni.piano.isEmpty() && selezioni.piano != c.piano) continue;
    // What is authorised is what the chapter's lists have paid at this moment.
    double pagato = Numero_Da_Testo(c.autorizzato);
    try {
      pagato = Aggiorna_Autorizzato_FI(ambiente_, c);
    } catch (const std::exception& e) {
      // The chapter keeps its stored figures, and the print shows them.
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Stampa_Riepilogo_Liste"), e);
    }
    try {
      // Called for each chapter printed, even when its refresh has failed; it stands in its own
      // try so that a failed commit does not stop the print.
      if (corsa) corsa->itemDone();
    } catch (const std::exception& e) {
      fallita(e);
    }
    const double stanziato = Numero_Da_Testo(c.stanziato);
    // With 1000 assigned and 250 paid the line shows 750 left. The remainder is negative when more
    // has been paid than assigned.
    const double resto = stanziato - pagato;
    finanziato += stanziato;
    autorizzato += pagato;
    disponibile += resto;
    ++pagine.Conta_Record;
    pagine.Stampa_Riga(Riga_Colonne_FI(ambiente_, selezioni, larghezze,
                                       {{c.anno, T::Testo_Sinistra},
                                        {c.capitolo + QLatin1Char('/') + c.piano, T::Testo_Sinistra},
                                        {c.descrizione, T::Testo_Sinistra},
                                        {Importo_Cella_FI(stanziato), T::Numero},
                                        {Importo_Cella_FI(pagato), T::Numero},
                                        {Importo_Cella_FI(resto), T::Numero}}));
  }
  try {
    // Stores the chapters left in the last chunk. It comes before the test on the total below,
    // whose return would otherwise skip it.
    if (corsa) corsa->commit();
  } catch (const std::exception& e) {
    fallita(e);
  }
  // With no funding at all, as when no chapter passes the filters, the total lines are left out.
  if (finanziato == 0) return;
  pagine.Stampa_Riga(pagine.Righe_Intestazione[5]);
  pagine.Stampa_Riga(
      Riga_Colonne_FI(ambiente_, selezioni, larghezze,
                      {{QString(), T::Testo_Sinistra},
                       {QString(), T::Testo_Sinistra},
                       {QStringLiteral("T O T A L E   F I N A N Z I A M E N T I"), T::Testo_Sinistra},
                       {Importo_Cella_FI(finanziato), T::Numero},
                       {Importo_Cella_FI(autorizzato), T::Numero},
                       {Importo_Cella_FI(disponibile), T::Numero}}));
  pagine.Stampa_Riga(pagine.Righe_Intestazione[5]);
}

// Opens the new year from the balances of the selected one. Chapter and plan are passed as they
// stand in the fields, and the work is done by Ripresa_Saldi_Capitoli; here only the question and
// the report are handled.
void QVSTFICU::ripresaSaldi() {
  const QString nuovo = T_Sel6.text().trimmed();
  if (nuovo.isEmpty()) {
    informa(Messaggio_Nuovo_Anno);
    fuoco(T_Sel6);
    return;
  }
  if (host().messageBox(Domanda_Ripresa(nuovo, T_Sel0.text()), platform::mb::YesNo) != platform::mb::Yes) {
    fuoco(Tp_Lav(3));
    return;
  }
  const Esito_Ripresa_FI esito =
      Ripresa_Saldi_Capitoli(ambiente_, {T_Sel0.text(), T_Sel1.text(), T_Sel2.text(), nuovo, area()});
  // An interruption is reported first, even if some chapters were opened, so that the count is not
  // taken for a complete result.
  if (esito.interrotta)
    informa(Messaggio_Ripresa_Interrotta(esito.aperti, nuovo));
  else if (esito.aperti > 0)
    informa(Messaggio_Aperti(esito.aperti, nuovo));
  else
    informa(Messaggio_Nessun_Dato);
  // A message in addition to the one above, because chapters can have been opened while others
  // were held back.
  if (!esito.altra_gestione.isEmpty())
    informa(Messaggio_Capitoli_Altra_Gestione(nuovo, esito.altra_gestione));
  Azzera_Riga();
  Azzera_Capitolo();
  setStatusText(QString());
}

// ---- Load ---------------------------------------------------------------------------------------

void QVSTFICU::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  try {
    g.Path_Programma = shell::Leggi_Path_Programma(ambiente_);
    g.Cod_Area = QStringLiteral("RET");
    g.Cod_Programma = QStringLiteral("401");
    shell::leggi_Parametri_Generali(ambiente_);
    Array.Campi_In_Stampa[0] = QStringLiteral("010203");
    Array.Lunghezze_Campi_Aree[0] = QStringLiteral("039920");
    Array.Campi_In_Stampa[2] = QStringLiteral("010203040506");
    Array.Lunghezze_Campi_Aree[2] = QStringLiteral("040878121212");
    // From here to the reset below, switching on an option does not run its handler. The job is
    // therefore set by hand on the next lines, as is the separator.
    Caricamento_In_Corso = 1;
    Tp_Lav(0).setValue(true);
    Tipo_Lavoro = 0;
    dstampa(1).setValue(true);
    T_Sel0.setText(g.Anno_Selezionato);
    Sep_Campo.setText(QStringLiteral("124"));
    // The field shows the character code and Br holds the character itself: 124 is the vertical
    // bar.
    Br = QString(QChar(124));
    Sep_Campo.setEnabled(false);
    // Without a school chosen in the session the description is looked up for code 0001.
    const QString scuola = g.Scuola_Selezionata.isEmpty() ? QStringLiteral("0001") : g.Scuola_Selezionata;
    Leggi_Id_Scuola_Istituto(ambiente_, scuola, Descrizione_Scuola);
    Caricamento_In_Corso = 0;
    short esito = 0;
    // The tables are prepared while the form loads, ahead of any search or save that uses them.
    Crea_Tabelle_Cedolino_Unico_Brondal(ambiente_, esito);
    QString descrizione;
    output::Imposta_Stampante(ambiente_, descrizione);
    Nome_Stampante.setCaption(descrizione);
    // The year set above survives this call, so the form opens empty but on the selected year.
    Azzera_Capitolo();
    Azzera_Riga();
  } catch (const shell::Fine_Programma&) {
    // A request to end the program must reach the caller and not be shown as a loading error, so
    // it is caught ahead of the general handler and thrown again.
    throw;
  } catch (const std::exception& e) {
    shell::Errore_Caricamento_Form(host(), false, e);
  }
}

}  // namespace payroll::cedolino_unico
