/*
 * Runs a window in which payment rows for employees are typed or computed, kept as lines of text
 * in a list and totalled against what is left on a spending chapter. Leaving a box cleans its text
 * and updates what depends on it; quantities and unit values give the row amount, a row is packed
 * into one line, and the total follows. Caricamento_In_Corso silences several handlers during
 * loading and while a selection list is open. Saving, searching, removing, printing and the salary
 * computation are callbacks in estensioni_. Choosing a work kind clears the current list before it
 * opens the controls for that kind.
 */
#include "payroll/central/qvstgecu.h"

#include "output/list_rec.h"
#include "output/stampante.h"
#include "payroll/central/campi_testata.h"
#include "payroll/central/capitoli_cu.h"
#include "payroll/central/compensi_cu.h"
#include "payroll/central/frm_par_cu.h"
#include "payroll/central/liste_cu.h"
#include "payroll/central/riga_lista_cu.h"
#include "payroll/central/tabelle_cu.h"
#include "platform/ambiente/ambiente.h"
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

// This is the Windows virtual key code of F6 (hexadecimal 75), not the value of Qt::Key_F6. The
// key handlers must receive codes in that numbering for the comparison to work.
constexpr int Tasto_F6_CU = 117;
namespace R = Riga_Lista_CU;

// What each header field holds: its most characters and the kind of its key filter.
struct Forma_Campo_CU {
  int lunghezza;
  int tasti;
};

// The switch settles the single fields, then two ranges are tried, and the last return catches the
// rest. Field 16 gets 7 characters with filter 1, while field 20 falls through to 10 characters
// with filter 1.
Forma_Campo_CU formaSel(int i, bool stipendi) {
  switch (i) {
    case 0: case 31: return {4, 3};
    case 1: case 3: case 30: return {2, 3};
    case 2: return {4, 3};
    case 4: return {4, 0};
    case 5: return {stipendi ? 20 : 256, 0};
    case 22: case 26: return {12, 0};
    case 23: case 24: return {30, 0};
    case 25: return {6, 0};
    // The field has two uses: a percentage with a key filter in salary mode, a four-character code
    // without one otherwise.
    case 27: return stipendi ? Forma_Campo_CU{5, 1} : Forma_Campo_CU{4, 0};
    case 28: return {256, 0};
    case 29: return {2, 0};
    default: break;
  }
  if (i >= 6 && i <= 13) return {10, 0};
  if (i >= 14 && i <= 18) return {7, 1};
  return {10, 1};  // unit values of columns 6 to 8
}

// Gives the hint of a field, or an empty string when there is none, as for field 3. The switch
// comes first, so the titles 12 and 13 get their own text and not the general column text below.
QString suggerimentoSel(int i, bool stipendi) {
  switch (i) {
    case 0: return QStringLiteral("Anno di riferimento delle liquidazioni (nella ricerca 9999 = Tutti gli anni)");
    case 1: return QStringLiteral("Mese di riferimento della liquidazione");
    case 2: return QStringLiteral("Capitolo di riferimento della liquidazione");
    case 4: return QStringLiteral("Codice Struttura retributiva di Voved");
    case 5: return QStringLiteral("Nome del file da inviare al MEF");
    case 12: return QStringLiteral("Descrizione del Compenso di colonna 7. <F6>=Lista compensi ammessi");
    case 13: return QStringLiteral("Descrizione del Compenso di colonna 8. <F6>=Lista compensi ammessi");
    case 22: return QStringLiteral("Totale Spesa della tabella in lavorazione");
    case 23: return QStringLiteral("Cognome iniziale da trattare .<99999> = Dipendenti non codificati");
    case 24: return QStringLiteral("Cognome Finale da trattare .<99999> = Dipendenti non codificati");
    case 25: return QStringLiteral("Progressivo delle tabelle di liquidazione presenti ");
    case 26: return QStringLiteral("totale disponnibilità sul capitolo");
    case 27: return stipendi ? QStringLiteral("Misura dello stipendio da liquidare in % ")
                             : QStringLiteral("Codice Struttura retributiva di Voved");
    case 28: return QStringLiteral("Descrizione del compenso (periodo di riferimento ecc.)");
    case 29: return QStringLiteral("<TC>=Tassazione Corrente <TS>=Tassazione Separata");
    case 30: return QStringLiteral("Mese di riferimento del servizio");
    case 31: return QStringLiteral("Anno di riferimento del servizio");
    default: break;
  }
  if (i >= 6 && i <= 11) return QStringLiteral("Descrizione del Compenso di colonna %1").arg(i - 5);
  // Unit values start at field 14, so 13 is taken off to get the column: field 14 is column 1 and
  // field 21 is column 8.
  if (i >= 14 && i <= 21) return QStringLiteral("Compenso unitario della colonna %1").arg(i - 13);
  return {};
}

// Gives the longer text for the status line. Fields that merely show a result, such as 22, 25 and
// 26, have none and return an empty string.
QString aiutoSel(int i, bool stipendi) {
  switch (i) {
    case 0:
      return QStringLiteral("Anno di liquidazione del Compenso. Nella ricerca impostare <9999> per la ricerca su tutti "
                            "gli esercizi");
    case 1: return QStringLiteral("Mese di liquidazionne del Compenso");
    case 2: return QStringLiteral("Capitolo di Spesa <F6>=Lista Capitoli di spesa Accesi");
    case 3: return QStringLiteral("Piano Gestionale");
    case 4: return QStringLiteral("Codice del Compenso su cedolino unico <F6>=Lista Compensi");
    case 5: return QStringLiteral("Nome del file sulla piattaforma NoiPa");
    case 23:
    case 24:
      return QStringLiteral("Cognome Iniziale e Finale dei dipendenti da trattare. <99999>= Tutti i Beneficiari non "
                            "codificati. <99999>+<Cognome>= Singolo Ben. non codificato");
    case 27:
      return stipendi ? QString()
                      : QStringLiteral("Codice del Sotto Compenso su cedolino unico <F6>=Lista Sotto Compensi");
    case 28: return QStringLiteral("Descrizione (oggetto) della liquidazione");
    case 29: return QStringLiteral("<TC>=Tassazione Corrente <TS>=Tassazione Separata");
    case 30: return QStringLiteral("Mese in cui si è svolto il servizio");
    case 31: return QStringLiteral("Anno in cui si è svolto il servizio");
    default: break;
  }
  if (i >= 6 && i <= 13) {
    QString testo = QStringLiteral("Intitolazione della colonna %1").arg(i - 5);
    // F6 is mentioned just where tastoSel answers it: fields 12 and 13 in salary mode.
    if (stipendi && i >= 12) testo += QStringLiteral(" (F6 = Lista Compensi Ammessi)");
    return testo;
  }
  if (i >= 14 && i <= 21) return QStringLiteral("Importo unitario della colonna %1").arg(i - 13);
  return {};
}

}  // namespace

// Expects the position as the user counts it, from 1; cancRiga adds 1 to the list index before
// calling.
QString QVSTGECU::Domanda_Cancellazione(int posizione) {
  return QStringLiteral("Confermi la cancellazione della riga <") + shell::Str(posizione) + QLatin1Char('>');
}

// Reads Tp_Opz to choose texts and length, so the mode must be set before the first call.
platform::TextBox& QVSTGECU::sel(int indice, platform::Frame* frame, const QString& etichetta,
                                 platform::GridHint griglia) {
  const bool s = Tp_Opz == 1;
  platform::TextBox& t = add<platform::TextBox>({.name = QStringLiteral("T_Sel"),
                                                 .index = indice,
                                                 .frame = frame,
                                                 .label = etichetta,
                                                 .hint = suggerimentoSel(indice, s),
                                                 .statusHint = aiutoSel(indice, s),
                                                 .grid = griglia});
  t.setMaxLength(formaSel(indice, s).lunghezza);
  return t;
}

// Indexes 0, 1, 10 and 11 have their own texts; the default serves the quantity boxes, whose
// column is the index less 1. R_Com2 is therefore column 1 and R_Com9 is column 8.
platform::TextBox& QVSTGECU::com(int indice, const QString& etichetta, platform::GridHint griglia) {
  QString suggerimento;
  QString aiuto;
  // The value that stays for the quantity boxes; the named cases replace it.
  int lunghezza = 7;
  switch (indice) {
    case 0:
      suggerimento = QStringLiteral("Codice o parte del Cognome del dipendente <F6>=Lista");
      aiuto = QStringLiteral("Codice del dipendente <F6 = Lista Dipendenti>");
      // The code for a person without a record is advertised in accessory mode alone, because
      // lasciaCodiceDipendente accepts it in that mode alone.
      if (Tp_Opz == 0) aiuto += QStringLiteral(" (<99999>=Dipendente non Codificato)");
      lunghezza = 16;
      break;
    case 1:
      suggerimento = QStringLiteral("Nota sulla riga del Dipendente");
      aiuto = QStringLiteral("Nota sul Compenso di riga");
      lunghezza = 250;
      break;
    case 10:
      suggerimento = QStringLiteral("Importo Lordo dipendente");
      lunghezza = 9;
      break;
    case 11:
      suggerimento = QStringLiteral("Totale giorni di ferie calcolati");
      lunghezza = 250;
      break;
    default:
      suggerimento = QStringLiteral("N.ro unità della colonna %1").arg(indice - 1);
      aiuto = QStringLiteral("Colonna <%1> Unità da Pagare ").arg(indice - 1);
      break;
  }
  platform::TextBox& t = add<platform::TextBox>({.name = QStringLiteral("R_Com"),
                                                 .index = indice,
                                                 .frame = &Frm_Input,
                                                 .label = etichetta,
                                                 .hint = suggerimento,
                                                 .statusHint = aiuto,
                                                 .grid = griglia});
  t.setMaxLength(lunghezza);
  return t;
}

// Any mode other than "S" means accessory pay. The text is compared twice because the base class
// needs the title before Tp_Opz has been initialised.
QVSTGECU::QVSTGECU(platform::Ambiente& ambiente, const QString& modo, Estensioni_QVSTGECU estensioni)
    : Form(ambiente.host(), Codice, modo == QStringLiteral("S") ? Titolo_Stipendi : Titolo_Accessori),
      ambiente_(ambiente),
      Tp_Opz(modo == QStringLiteral("S") ? 1 : 0),
      estensioni_(std::move(estensioni)) {
  // From here on the boxes can be reached as T_Sel(i). This has to come before the settings below
  // and before collegaEventi, which walk the array. A new box must be added to this list too, or
  // it gets no handlers.
  for (platform::TextBox* t :
       {&T_Sel0, &T_Sel1, &T_Sel2, &T_Sel3, &T_Sel4, &T_Sel5, &T_Sel6, &T_Sel7, &T_Sel8, &T_Sel9, &T_Sel10,
        &T_Sel11, &T_Sel12, &T_Sel13, &T_Sel14, &T_Sel15, &T_Sel16, &T_Sel17, &T_Sel18, &T_Sel19, &T_Sel20,
        &T_Sel21, &T_Sel22, &T_Sel23, &T_Sel24, &T_Sel25, &T_Sel26, &T_Sel27, &T_Sel28, &T_Sel29, &T_Sel30, &T_Sel31})
    T_Sel.add(*t);
  for (platform::TextBox* t : {&R_Com0, &R_Com1, &R_Com2, &R_Com3, &R_Com4, &R_Com5, &R_Com6, &R_Com7, &R_Com8,
                               &R_Com9, &R_Com10, &R_Com11})
    R_Com.add(*t);
  Dt.add(Dt0);
  Dt.add(Dt1);
  // The rows are padded with blanks to fixed widths, and so is the heading. With a proportional
  // font the columns would no longer stand under their titles.
  List_Comp.setFixedPitch(true);
  Intestazione.setFixedPitch(true);
  // Slot 0 holds the title of the number, 1 that of the name, 3 to 10 those of the eight columns
  // and 11 that of the amount. Slot 2 takes no part in the heading.
  R_Lb[0] = QStringLiteral("N. ");
  R_Lb[1] = QStringLiteral("Cognome e Nome Dipendente");
  R_Lb[11] = QStringLiteral("Importo");
  // The total and the list number are shown, not typed. Locking leaves them readable and writable
  // by code, and the tab key skips them.
  for (const int i : {22, 25}) {
    T_Sel(i).setLocked(true);
    T_Sel(i).setTabStop(false);
  }
  T_Sel(26).setEnabled(false);
  Stampa.setEnabled(false);
  Rimuovi_Lista.setEnabled(false);
  Una_Pag_x_Dip.setEnabled(false);
  Stampa_CF_Dip.setEnabled(false);
  // The surname bounds stay closed until lavoro opens them for work kind 3.
  T_Sel23.setEnabled(false);
  T_Sel24.setEnabled(false);
  R_Com11.setVisible(false);
  // The casts give the elements one common type, which a braced list in a loop needs. The service
  // month and year are shown again below in salary mode, while the two holiday boxes depend on
  // Carica_Parametri_Stipendi.
  for (platform::Control* c : {static_cast<platform::Control*>(&T_Sel30), static_cast<platform::Control*>(&T_Sel31),
                               static_cast<platform::Control*>(&T_Lb20), static_cast<platform::Control*>(&Calcola_Ferie),
                               static_cast<platform::Control*>(&Ricalcola_Ferie)})
    c->setVisible(false);
  if (Tp_Opz == 1) {
    // The supply-teacher mode: rows come from the salary computation.
    Ricerca.setEnabled(false);
    for (platform::Control* c : {static_cast<platform::Control*>(&T_Sel4), static_cast<platform::Control*>(&T_Lb4),
                                 static_cast<platform::Control*>(&T_Lb5)})
      c->setVisible(false);
    T_Sel4.setEnabled(false);
    for (platform::Control* c : {static_cast<platform::Control*>(&T_Lb20), static_cast<platform::Control*>(&T_Sel30),
                                 static_cast<platform::Control*>(&T_Sel31)})
      c->setVisible(true);
    R_Com1.setEnabled(false);
    R_Com11.setVisible(true);
    R_Com11.setEnabled(false);
    R_Com10.setEnabled(false);
    Dt0.setEnabled(false);
    Dt1.setEnabled(false);
    // The first six titles are fixed texts set by Imposta_Campi_Riga. Titles 12 and 13 stay open,
    // because there the user picks the items for columns 7 and 8.
    for (int i = 6; i <= 11; ++i) T_Sel(i).setEnabled(false);
    // In salary mode the unit values are set by code to "1" or "0", so none of the eight can be
    // typed.
    for (int i = 14; i <= 21; ++i) T_Sel(i).setEnabled(false);
    Stampa.setEnabled(true);
    Stampa.setCaption(QStringLiteral("Carica Lista"));
  }
  // Comes last for two reasons: the arrays must be filled, and the settings above should not run
  // handlers of a window that is still being prepared.
  collegaEventi();
}

QVSTGECU::~QVSTGECU() = default;

void QVSTGECU::informa(const QString& testo) {
  host().messageBox(testo, platform::mb::Information, caption());
}

// ---- Events -------------------------------------------------------------------------------------

void QVSTGECU::collegaEventi() {
  // The handlers capture the index by value, since the loop variable is gone by the time an event
  // arrives.
  for (const int i : T_Sel.indexes()) {
    platform::TextBox& t = T_Sel(i);
    t.onGotFocus = [this, i] { entraSel(i); };
    t.onLostFocus = [this, i] { lasciaSel(i); };
    // Worked out once while connecting. This is enough because the mode cannot change during the
    // life of the window.
    const int tipo = formaSel(i, Tp_Opz == 1).tasti;
    t.onKeyPress = [tipo](int& tasto) { shell::Controlla_Tasto(tasto, tipo); };
    t.onKeyDown = [this, i](int& codice, int) { tastoSel(i, codice); };
  }
  // A click on the label opens the same list as F6 in the field; tastoSel holds the matching
  // keyboard rule. The two have to be kept in step.
  T_Sel2.onLabelClick = [this] { Scegli_Da_Lista(Lista_Capitoli); };
  T_Sel4.onLabelClick = [this] { Scegli_Da_Lista(Lista_Compensi); };
  // In salary mode this field is a percentage, so there is no list to offer.
  T_Sel27.onLabelClick = [this] {
    if (Tp_Opz == 0) Scegli_Da_Lista(Lista_Sotto_Compensi);
  };
  for (const int i : Dt.indexes()) {
    platform::DateBox& d = Dt(i);
    // Capturing d by reference reaches the date box itself and not the local name, so the handler
    // remains valid after the loop has ended.
    d.onGotFocus = [&d] { d.selectAll(); };
    shell::Tasti_Data(ambiente_, d);
  }
  Data_Stampa.onGotFocus = [this] { Data_Stampa.selectAll(); };
  shell::Tasti_Data(ambiente_, Data_Stampa);
  for (const int i : R_Com.indexes()) {
    platform::TextBox& t = R_Com(i);
    t.onGotFocus = [this, i] { entraCom(i); };
    t.onLostFocus = [this, i] { lasciaCom(i); };
    // Boxes 2 to 7 filter the keys as they are typed. Boxes 8 to 10 use filter 0 and are checked
    // as numbers when they are left, in lasciaCom.
    const int tipo = (i >= 2 && i <= 7) ? 1 : 0;
    t.onKeyPress = [tipo](int& tasto) { shell::Controlla_Tasto(tasto, tipo); };
  }
  R_Com0.onKeyDown = [this](int& codice, int) {
    if (codice == Tasto_F6_CU) Scegli_Da_Lista(Lista_Dipendenti);
  };
  for (const int i : Tp_Lav.indexes()) Tp_Lav(i).onClick = [this, i] { lavoro(i); };
  // A ticked box passes 1, which closes the buttons that change rows; removing the tick passes 0
  // and opens them again.
  Autorizzato.onClick = [this] { Abilita_Pulsanti_Righe(Autorizzato.isTicked() ? 1 : 0); };
  Altre_Sel4.onClick = [this] { parametri(); };
  Help.onClick = [this] { shell::Leggi_Manuale(ambiente_, Manuale); };
  CmdExit.onClick = [this] { unload(); };
  List_Comp.onClick = [this] { clickLista(); };
  Ins_Riga.onClick = [this] { insRiga(); };
  Var_Riga.onClick = [this] { varRiga(); };
  Canc_Riga.onClick = [this] { cancRiga(); };
  // The callback receives the window itself. When none was supplied the click does nothing;
  // calling an empty callback unchecked would fail. The next three buttons follow the same
  // pattern.
  Salva_Lista.onClick = [this] {
    if (estensioni_.Salva) estensioni_.Salva(*this);
  };
  Ricerca.onClick = [this] {
    if (estensioni_.Ricerca) estensioni_.Ricerca(*this);
  };
  Rimuovi_Lista.onClick = [this] {
    if (estensioni_.Rimuovi) estensioni_.Rimuovi(*this);
  };
  Stampa.onClick = [this] {
    if (estensioni_.Stampa) estensioni_.Stampa(*this);
  };
  scegli.onClick = [this] { Nome_Stampante.setCaption(output::Scegli_Stampante(ambiente_)); };
}

void QVSTGECU::entraSel(int indice) {
  T_Sel(indice).selectAll();
}

// Ignores keys other than F6. For the salary columns the list kind is the field index plus 2:
// field 12 asks for list 14 and field 13 for list 15. Scegli_Da_Lista takes the 2 off again to
// find the field.
void QVSTGECU::tastoSel(int indice, int& codice) {
  if (codice != Tasto_F6_CU) return;
  if (indice == 2) Scegli_Da_Lista(Lista_Capitoli);
  if (indice == 4) Scegli_Da_Lista(Lista_Compensi);
  if (indice == 27 && Tp_Opz == 0) Scegli_Da_Lista(Lista_Sotto_Compensi);
  if ((indice == 12 || indice == 13) && Tp_Opz == 1) Scegli_Da_Lista(indice + 2);
}

// An empty box passes. A text that cannot be read as a number gives the message, puts the focus
// back and returns false; the caller must then stop and not compute with it.
bool QVSTGECU::numeroAmmesso(platform::TextBox& campo) {
  if (campo.text().isEmpty() || platform::text::parseNumber(campo.text())) return true;
  host().messageBox(Messaggio_Valore, platform::mb::Exclamation, caption());
  campo.setFocus();
  return false;
}

// Trims the box first and works on the trimmed copy in testo. Cases that are complete return at
// once; title fields 6 to 13 and unit values 14 to 21 are handled by range after the switch.
void QVSTGECU::lasciaSel(int indice) {
  platform::TextBox& t = T_Sel(indice);
  t.setText(t.text().trimmed());
  const QString testo = t.text();
  switch (indice) {
    case 0:
      // The service year follows the payment year whenever the latter is left, replacing what was
      // there.
      T_Sel31.setText(testo);
      return;
    case 1:
      lasciaMese();
      return;
    case 30:
      // A text that is not accepted as a month gives no value, and the box is emptied.
      t.setText(Mese_Lista(testo).value_or(QString()));
      return;
    case 3:
      t.setText(Piano_Gestionale(testo));
      return;
    case 4: {
      // Scegli_Da_Lista empties this field before opening the list. Without this guard, the loss
      // of focus to the list would treat it as a cleared code and wipe the description.
      if (Caricamento_In_Corso == 1) return;
      // Cleared before the lookup, so an empty or unknown code cannot keep the description of the
      // previous one.
      T_Lb4.setCaption(QString());
      if (testo.isEmpty()) return;
      short non_trovato = 0;
      QString compenso;
      QString sotto;
      // An unknown code is erased. A known one comes back as text with the description from
      // position 5 on: "0123 Ore" would show "Ore".
      Leggi_Lista_Compensi_CU(non_trovato, testo, QString(), compenso, sotto);
      if (non_trovato == 1)
        t.setText(QString());
      else
        T_Lb4.setCaption(compenso.mid(5));
      return;
    }
    case 5:
      t.setText(Nome_File_Lista(testo, Tp_Opz == 1, T_Sel1.text(), T_Sel0.text()));
      // In salary mode this is the last header step, so the focus goes on to the employee code if
      // that box can take it.
      if (Tp_Opz == 1 && R_Com0.enabled() && R_Com0.isAvailable()) R_Com0.setFocus();
      return;
    case 23:
    case 24:
      t.setText(testo.toUpper());
      return;
    case 27: {
      if (Caricamento_In_Corso == 1) return;
      if (Tp_Opz == 1) {
        t.setText(Percentuale_Stipendio(testo));
        return;
      }
      T_Lb5.setCaption(QString());
      // The second code is looked up together with the one in T_Sel4. If either is empty there is
      // nothing to look up and the description stays blank.
      if (testo.isEmpty() || T_Sel4.text().isEmpty()) return;
      short non_trovato = 0;
      QString compenso;
      QString sotto;
      Leggi_Lista_Compensi_CU(non_trovato, T_Sel4.text(), testo, compenso, sotto);
      if (non_trovato == 1)
        t.setText(QString());
      else
        T_Lb5.setCaption(sotto.mid(5));
      return;
    }
    case 28:
      t.setText(Oggetto_Lista(testo, Tp_Opz == 1, T_Sel1.text(), T_Sel0.text()));
      return;
    case 29:
      t.setText(Tipo_Tassazione(testo));
      return;
    default:
      break;
  }
  if (indice >= 6 && indice <= 13) {
    lasciaColonna(indice);
    return;
  }
  if (indice >= 14 && indice <= 21) {
    if (!numeroAmmesso(t)) return;
    // The quantity box lies 12 below the unit value: field 14 governs R_Com2 and field 21 governs
    // R_Com9. An open column gets an emptied quantity box ready for typing; a closed one is
    // disabled.
    platform::TextBox& quantita = R_Com(indice - 12);
    if (Colonna_Aperta(t.text())) {
      quantita.setText(QString());
      quantita.setEnabled(true);
    } else {
      quantita.setEnabled(false);
    }
  }
}

// Normalises the month and, where possible, proposes the period. A month that is not accepted
// empties the box and stops there, leaving the dates alone.
void QVSTGECU::lasciaMese() {
  const auto mese = Mese_Lista(T_Sel1.text());
  T_Sel1.setText(mese.value_or(QString()));
  if (!mese) return;
  // Dates already entered are not overwritten, so changing the month later keeps them. The year
  // 9999 means a search over all years and has no single period to propose.
  if (!Dt0.isEmpty() || T_Sel0.text() == QStringLiteral("9999")) return;
  T_Sel30.setText(*mese);
  // A year that is not four digits leaves both dates empty.
  if (const auto periodo = Periodo_Del_Mese(*mese, T_Sel0.text())) {
    Dt0.setText(periodo->first);
    Dt1.setText(periodo->second);
  }
}

// Handles a column title. In salary mode fields 12 and 13 hold item codes, which are looked up and
// decide whether the column is in use. The linked places follow from the index: for field 12 the
// unit value is field 20, the quantity is R_Com8 and the heading slot is 9.
void QVSTGECU::lasciaColonna(int indice) {
  platform::TextBox& t = T_Sel(indice);
  if ((indice == 12 || indice == 13) && Tp_Opz == 1) {
    platform::Label& descrizione = indice == 12 ? T_Lb4 : T_Lb5;
    platform::TextBox& valore = T_Sel(indice + 8);
    // While a list is open the code may have been emptied for the moment, so lookup, description
    // and unit value are left to Scegli_Da_Lista.
    if (Caricamento_In_Corso == 0) {
      descrizione.setCaption(QString());
      if (t.text().isEmpty()) {
        // Without an item the unit value is 0; with a valid one it becomes 1. The user cannot type
        // it, so it has to follow the code here.
        valore.setText(QStringLiteral("0"));
      } else {
        short non_trovato = 0;
        QString compenso;
        QString sotto;
        Leggi_Lista_Compensi_CU(non_trovato, t.text(), QString(), compenso, sotto);
        if (non_trovato == 1) {
          t.setText(QString());
          valore.setText(QStringLiteral("0"));
        } else {
          descrizione.setCaption(compenso.mid(5));
          valore.setText(QStringLiteral("1"));
        }
      }
      // The same item cannot fill both columns. The one in column 8 is dropped with its unit value
      // and description; two empty fields do not count as equal items.
      if (indice == 13 && !T_Sel12.text().isEmpty() && T_Sel12.text() == T_Sel13.text()) {
        host().messageBox(Messaggio_Compensi_Uguali);
        T_Sel13.setText(QString());
        T_Sel21.setText(QStringLiteral("0"));
        T_Lb5.setCaption(QString());
      }
    }
    platform::TextBox& quantita = R_Com(indice - 4);
    // Reads the box again instead of using an earlier copy, because the lookup or the comparison
    // above may have emptied it.
    if (!t.text().isEmpty()) {
      quantita.setText(QString());
      quantita.setEnabled(true);
    } else {
      quantita.setEnabled(false);
    }
  }
  // Title fields 6 to 13 go to the heading slots 3 to 10.
  R_Lb[indice - 3] = t.text();
  Aggiorna_Intestazione();
}

// Pads or cuts the titles to the widths used for the rows, with one blank between columns. The
// last argument of leftJustified does the cutting: at width 5, "Importo" becomes "Impor". Without
// it a long title would push the following ones to the right.
void QVSTGECU::Aggiorna_Intestazione() {
  QString riga = R_Lb[0].leftJustified(R::Lun_Numero, QLatin1Char(' '), true) + QLatin1Char(' ') +
                 R_Lb[1].leftJustified(R::Lun_Nome, QLatin1Char(' '), true) + QLatin1Char(' ');
  for (int k = 3; k <= 10; ++k) riga += R_Lb[k].leftJustified(R::Lun_Colonna, QLatin1Char(' '), true) + QLatin1Char(' ');
  riga += R_Lb[11].leftJustified(R::Lun_Importo, QLatin1Char(' '), true);
  Intestazione.setCaption(riga);
}

void QVSTGECU::entraCom(int indice) {
  R_Com(indice).selectAll();
}

// Box 0 has its own procedure, and 1 and 11 are just trimmed. Boxes 2 to 10 must hold a number,
// with "0" for an empty one.
void QVSTGECU::lasciaCom(int indice) {
  platform::TextBox& t = R_Com(indice);
  t.setText(t.text().trimmed());
  if (indice == 0) {
    lasciaCodiceDipendente();
    return;
  }
  if (indice < 2 || indice > 10) return;
  if (t.text().isEmpty()) t.setText(QStringLiteral("0"));
  if (!numeroAmmesso(t)) return;
  // Leaving the amount itself, box 10, does not recompute it; otherwise a gross amount typed by
  // hand would be replaced at once.
  if (indice <= 9) Calcola_Importo_Riga();
}

// Turns what was typed into an employee: a special code, the start of a surname or a number. An
// empty box returns early, which also makes reading its first character below valid.
void QVSTGECU::lasciaCodiceDipendente() {
  if (Caricamento_In_Corso != 0 || R_Com0.text().isEmpty()) return;
  Des_Dip.setCaption(QString());
  QString codice = R_Com0.text();
  // This code has no record to read, so the fixed name is shown and the lookup is skipped.
  if (Tp_Opz == 0 && codice == R::Codice_Non_Codificato) {
    Des_Dip.setCaption(R::Nome_Non_Codificato);
    return;
  }
  const QChar primo = codice.at(0);
  // A first character that is not a digit is taken as part of a name. The text is still in the box
  // at this point, and Scegli_Da_Lista uses it as the starting value of the list.
  if (primo < QLatin1Char('0') || primo > QLatin1Char('9')) {
    Scegli_Da_Lista(Lista_Dipendenti);
    return;
  }
  // Short codes are filled with zeros on the left: "7" becomes "0007". Codes of four or more
  // characters stay as typed.
  if (codice.size() < 4) codice = codice.rightJustified(4, QLatin1Char('0'));
  R_Com0.setText(codice);
  short salta = 0;
  QString nome;
  Leggi_Id_Dipendente(ambiente_, salta, codice, 1, nome);
  if (salta == 1) {
    R_Com0.setText(QString());
    return;
  }
  Des_Dip.setCaption(nome);
  // A "0" in the first quantity is what Azzera_Riga leaves, so this is a fresh row. In salary mode
  // nothing more needs typing and the focus goes to the insert button.
  if (Tp_Opz == 1 && R_Com2.text() == QStringLiteral("0") && Ins_Riga.isAvailable()) Ins_Riga.setFocus();
}

// Copies the selected row into the boxes, where varRiga and cancRiga expect to find it. Nothing
// happens during loading or without a selection.
void QVSTGECU::clickLista() {
  if (Caricamento_In_Corso != 0 || List_Comp.listIndex() < 0) return;
  Legge_Riga_da_Lista(List_Comp.list(List_Comp.listIndex()));
  R_Com0.setEnabled(true);
  if (R_Com0.isAvailable()) R_Com0.setFocus();
}

// In salary mode the rows are produced by the callback for the employee in R_Com0. In accessory
// mode one row is made from the boxes. After success the accessory path clears the boxes and
// renews the total.
void QVSTGECU::insRiga() {
  const auto focoCodice = [this] {
    if (R_Com0.isAvailable()) R_Com0.setFocus();
  };
  if (Tp_Opz == 1) {
    if (R_Com0.text().trimmed().isEmpty()) {
      informa(Messaggio_Scegli_Dipendente);
      focoCodice();
      return;
    }
    short salta = 0;
    if (estensioni_.Calcoli_X_Stipendi) estensioni_.Calcoli_X_Stipendi(*this, salta, R_Com0.text());
    // The callback reports through salta: 1 sends the user back to the employee code, 2 to the
    // month. Other values count as done.
    if (salta == 1) {
      focoCodice();
    } else if (salta == 2) {
      if (T_Sel1.isAvailable()) T_Sel1.setFocus();
    } else if (List_Comp.listCount() > 0) {
      // Once the list has rows, the button captioned "Carica Lista" is closed.
      Stampa.setEnabled(false);
    }
    return;
  }
  // The amount is compared as text with "0", the value that Azzera_Riga and lasciaCom put into an
  // empty amount.
  if (R_Com0.text().trimmed().isEmpty() || R_Com10.text().trimmed() == QStringLiteral("0")) {
    informa(Messaggio_Riga_Obbligatoria);
    focoCodice();
    return;
  }
  // On refusal the boxes keep their contents, so the user can correct the amount and try again.
  if (!Ins_Riga_Su_Lista(0)) return;
  List_Comp.setListIndex(List_Comp.listCount() - 1);
  // Done after the new row is selected, so that the boxes end up empty even if the selection runs
  // clickLista and loads the row into them.
  Azzera_Riga();
  Calcola_Totale_Lista();
  R_Com0.setEnabled(true);
  focoCodice();
}

// Needs a selected row, a code and an amount, checked in this order with the focus sent to what is
// wanting. The boxes are cleared and the total renewed after the row has been replaced, not when
// it was refused.
void QVSTGECU::varRiga() {
  if (List_Comp.listIndex() < 0) {
    informa(Messaggio_Riga_Da_Variare);
    if (List_Comp.isAvailable()) List_Comp.setFocus();
    return;
  }
  if (R_Com0.text().isEmpty()) {
    informa(Messaggio_Codice_Dipendente);
    if (R_Com0.isAvailable()) R_Com0.setFocus();
    return;
  }
  if (R_Com10.text() == QStringLiteral("0")) {
    informa(Messaggio_Importo_Lordo);
    if (R_Com10.isAvailable()) R_Com10.setFocus();
    return;
  }
  if (!Var_Riga_Su_Lista()) return;
  Azzera_Riga();
  Calcola_Totale_Lista();
}

void QVSTGECU::cancRiga() {
  const int indice = List_Comp.listIndex();
  // Both conditions matter: a selected row, and a code in the boxes whose leading number is not 0.
  // After Azzera_Riga the code is empty, so the row must be clicked again first.
  if (shell::Valore_Iniziale(R_Com0.text()) == 0 || indice < 0) {
    informa(Messaggio_Riga_Da_Cancellare);
    if (List_Comp.isAvailable()) List_Comp.setFocus();
    return;
  }
  if (host().messageBox(Domanda_Cancellazione(indice + 1), platform::mb::YesNo) != platform::mb::Yes) return;
  // The line is replaced by its cancelled form and stays in the list. The count does not shrink,
  // so the numbers of later rows, which are derived from it, do not start over.
  List_Comp.setList(indice, R::Cancella(List_Comp.list(indice)));
  Azzera_Riga();
  Calcola_Totale_Lista();
  if (R_Com0.isAvailable()) R_Com0.setFocus();
}

void QVSTGECU::parametri() {
  FrmParCU::mostra(*this, ambiente_);
  // Read again after the dialog closes, whatever it returned, so the window works with the stored
  // parameters.
  Rileggi_Parametri();
}

// ---- Rows ---------------------------------------------------------------------------------------

QStringList QVSTGECU::Righe_Lista() const {
  // Copies the rows in list order. Rows cancelled by cancRiga are among them, since they keep
  // their place.
  QStringList righe;
  for (int i = 0; i < List_Comp.listCount(); ++i) righe << List_Comp.list(i);
  return righe;
}

// An index of 0 means a row from the boxes; in salary mode a positive one is a computed period,
// which also selects its note. Returns false without adding anything when the amount is not
// allowed. The caller renews the total.
bool QVSTGECU::Ins_Riga_Su_Lista(int indice) {
  R::Valori v;
  // Taken from the count before the row is added.
  v.numero = R::Numero_Nuova_Riga(List_Comp.listCount());
  if (R_Com0.text() == R::Codice_Non_Codificato) Des_Dip.setCaption(R::Nome_Non_Codificato);
  v.nome = Des_Dip.caption();
  // Quantity k comes from box k + 2, since boxes 0 and 1 hold the code and the note.
  for (int k = 0; k < R::Colonne; ++k) v.quantita[static_cast<size_t>(k)] = R_Com(k + 2).text();
  v.importo = R_Com10.text();
  if (Tp_Opz == 1 && indice > 0) {
    const double percentuale = Numero_Da_Testo(T_Sel27.text());
    // Computed rows are reduced when the percentage is not 100; a row typed by hand is not.
    // Scaling comes before the limit check, so the limit is applied to the amount that will be
    // stored.
    if (percentuale != 100) Scala_Per_Percentuale(v.quantita, v.importo, percentuale);
  }
  if (!R::Importo_Ammesso(v.importo)) {
    informa(Messaggio_Importo_Massimo);
    if (R_Com10.isAvailable()) R_Com10.setFocus();
    return false;
  }
  v.codice = R_Com0.text();
  v.nota = (Tp_Opz == 1 && indice > 0) ? Righe_Periodi.value(indice) : R_Com1.text();
  List_Comp.addItem(R::Componi(v));
  return true;
}

bool QVSTGECU::Var_Riga_Su_Lista() {
  const int indice = List_Comp.listIndex();
  if (indice < 0) return false;
  R::Valori v;
  // The number is cut from the front of the existing line, so a changed row keeps its number. The
  // front part must therefore stay Lun_Numero characters wide.
  v.numero = List_Comp.list(indice).left(R::Lun_Numero);
  v.nome = Des_Dip.caption();
  for (int k = 0; k < R::Colonne; ++k) v.quantita[static_cast<size_t>(k)] = R_Com(k + 2).text();
  v.importo = R_Com10.text();
  if (!R::Importo_Ammesso(v.importo)) {
    informa(Messaggio_Importo_Massimo);
    if (R_Com10.isAvailable()) R_Com10.setFocus();
    return false;
  }
  v.codice = R_Com0.text();
  // A salary note depends on the quantities, so it is brought up to date first and then read from
  // the box for the stored line. An empty note stays empty.
  if (Tp_Opz == 1 && !R_Com1.text().isEmpty()) R_Com1.setText(Aggiorna_Nota_Stipendio(R_Com1.text(), v.quantita));
  v.nota = R_Com1.text();
  List_Comp.setList(indice, R::Componi(v));
  return true;
}

// Takes a stored line apart and puts its values into the boxes. The amount is shown as stored and
// not recomputed, so later changes to the unit values do not alter it here.
void QVSTGECU::Legge_Riga_da_Lista(const QString& riga) {
  const R::Valori v = R::Leggi(riga);
  R_Com0.setText(v.codice);
  Des_Dip.setCaption(v.nome);
  R_Com1.setText(v.nota);
  R_Com11.setText(v.giorni_ferie);
  for (int k = 0; k < R::Colonne; ++k) R_Com(k + 2).setText(v.quantita[static_cast<size_t>(k)]);
  R_Com10.setText(v.importo);
}

// Texts become empty and numbers become "0". The checks in insRiga, varRiga and
// lasciaCodiceDipendente compare with exactly that "0".
void QVSTGECU::Azzera_Riga() {
  for (const int i : {0, 1, 11}) R_Com(i).setText(QString());
  for (int i = 2; i <= 10; ++i) R_Com(i).setText(QStringLiteral("0"));
  Des_Dip.setCaption(QString());
}

// Pairs the eight quantities with their unit values: R_Com2 with field 14, up to R_Com9 with field
// 21. The amount already present is passed along as the third argument.
void QVSTGECU::Calcola_Importo_Riga() {
  std::array<QString, 8> quantita;
  std::array<QString, 8> valori;
  for (int k = 0; k < 8; ++k) {
    quantita[static_cast<size_t>(k)] = R_Com(k + 2).text();
    valori[static_cast<size_t>(k)] = T_Sel(k + 14).text();
  }
  R_Com10.setText(Calcola_Importo(quantita, valori, R_Com10.text()));
}

void QVSTGECU::Calcola_Totale_Lista() {
  // The accessor states its return type because a lambda without it would return a copy of the
  // text for every row.
  Totale_Lista = somma_lista_.totale(
      List_Comp.listCount(), [this](qsizetype i) -> const QString& { return List_Comp.itemText(int(i)); });
  T_Sel22.setText(Testo_Totale(Totale_Lista));
  // Reads the total back from T_Sel22, so the field has to be written before this call.
  Verifica_Disponibilita_Capitolo();
}

// Works out what the chapter still has with the list as it stands now. Year, chapter, plan and
// area form the key. The result is shown, and a negative one gives a message but does not block
// the work.
void QVSTGECU::Verifica_Disponibilita_Capitolo() {
  if (T_Sel22.text().trimmed().isEmpty()) T_Sel22.setText(QStringLiteral("0"));
  short non_trovato = 0;
  double disponibile = 0;
  Leggi_Id_Testata_tb_sti_cu_fi_tes_brondal(ambiente_, T_Sel0.text(), T_Sel2.text(), T_Sel3.text(), area(),
                                            non_trovato, disponibile);
  // The total of the list as loaded is added back, so just the change counts. With 300 loaded, 450
  // now and 100 available the rest is 300 - 450 + 100 = -50. Rounding comes before the test, since
  // a tiny negative remainder of double arithmetic would otherwise raise the message.
  const double resto =
      shell::Arrotonda_Due_Decimali(Totale_Lista_Caricata - Numero_Da_Testo(T_Sel22.text().trimmed()) + disponibile);
  T_Sel26.setText(Testo_Totale(resto));
  if (resto < 0) informa(Messaggio_Disponibilita);
}

// ---- Header, work kinds and buttons -------------------------------------------------------------

void QVSTGECU::Imposta_Campi_Riga() {
  // Starts at 1 and stops at 29, so the chosen year and the service month and year survive the
  // reset.
  for (int i = 1; i <= 29; ++i) {
    const bool zero = (i >= 14 && i <= 22) || i == 26;
    T_Sel(i).setText(zero ? QStringLiteral("0") : QString());
  }
  Totale_Lista = 0;
  if (Tp_Opz == 1) {
    // Salary mode starts at the full percentage and with six fixed columns, each with unit value
    // 1. Columns 7 and 8 stay empty until an item is chosen.
    T_Sel27.setText(QStringLiteral("100"));
    const char* const titoli[] = {"Stipendio", "Ind.I.Sp.", "Ind.Va.C.", "13^ Mens.", "As.Nucl.F", "Ferie N.G"};
    for (int k = 0; k < 6; ++k) {
      T_Sel(6 + k).setText(QString::fromUtf8(titoli[k]));
      R_Lb[3 + k] = T_Sel(6 + k).text();
      T_Sel(14 + k).setText(QStringLiteral("1"));
    }
  }
  // With the start date empty, lasciaMese can propose the period of the next month entered.
  Dt0.setText(QString());
  Dt1.setText(QString());
  // Reset together with the list number. A total left over from the previous list would be added
  // to the availability of the next one.
  Totale_Lista_Caricata = 0;
  Id_Lista = 0;
  // Its Click opens the row buttons again.
  if (Autorizzato.isTicked()) Autorizzato.setValue(0);
  T_Lb4.setCaption(QString());
  T_Lb5.setCaption(QString());
  List_Comp.clear();
  // Refills the eight title slots from the fields, so titles of an earlier list do not remain in
  // the heading.
  for (int k = 6; k <= 13; ++k) R_Lb[k - 3] = T_Sel(k).text();
  Aggiorna_Intestazione();
}

// Opens or closes the quantity boxes according to the unit values, for example R_Com2 from field
// 14. It has to run after those fields have been set.
void QVSTGECU::Abilita_Colonne_Riga() {
  for (int k = 1; k <= 8; ++k) R_Com(k + 1).setEnabled(Colonna_Aperta(T_Sel(13 + k).text()));
}

// A nonzero argument closes insertion, change and deletion of rows, but the frame itself is opened
// in both cases. Removal of the whole list is opened just in work kind 1; in the other kinds a
// zero leaves that button as it was.
void QVSTGECU::Abilita_Pulsanti_Righe(int autorizzato) {
  Frm_Righe.setEnabled(true);
  const bool libero = autorizzato == 0;
  Ins_Riga.setEnabled(libero);
  Var_Riga.setEnabled(libero);
  Canc_Riga.setEnabled(libero);
  if (!libero)
    Rimuovi_Lista.setEnabled(false);
  else if (Tp_Lav(1).value())
    Rimuovi_Lista.setEnabled(true);
}

void QVSTGECU::Carica_Parametri_Stipendi() {
  const QString& p = Parametri[Par_Stipendi];
  // With no text stored, the settings in Stipendi and the holiday boxes stay as they are.
  if (p.isEmpty()) return;
  // The qualified name reaches the free function. Without it the call would find this member of
  // the same name, whose parameters differ.
  payroll::cedolino_unico::Carica_Parametri_Stipendi(p, Stipendi);
  // Position 5 counts from zero and is also the place of "Ferie N.G" among the titles in
  // Imposta_Campi_Riga.
  const bool ferie = Tp_Opz == 1 && Stipendi.Voci_Da_Calcolare[5] == 1;
  Calcola_Ferie.setVisible(ferie);
  Ricalcola_Ferie.setVisible(ferie);
  if (ferie) {
    Calcola_Ferie.setValue(1);
  } else {
    // Both boxes are unticked when hidden, so no choice stays behind that the user cannot see.
    Calcola_Ferie.setValue(0);
    Ricalcola_Ferie.setValue(0);
  }
}

void QVSTGECU::Rileggi_Parametri() {
  short non_trovato = 0;
  // Fills Parametri, from which the next call takes the salary settings; the order cannot be
  // reversed.
  Leggi_Tb_sti_cu_par_brondal(ambiente_, non_trovato, 1, Parametri);
  Carica_Parametri_Stipendi();
}

short QVSTGECU::Filtra_Dipendenti(const QString& cognome, const QString& nome) const {
  // Passes the surname bounds on the window at the moment of the call. Again the qualified name is
  // needed to reach the free function and not this member.
  return payroll::cedolino_unico::Filtra_Dipendenti(cognome, nome, T_Sel23.text(), T_Sel24.text());
}

void QVSTGECU::Scegli_Lavoro(int indice) {
  // An option that is already on has nothing to change, so the work is started directly. Otherwise
  // switching it on runs its click handler, which calls lavoro.
  if (Tp_Lav(indice).value())
    lavoro(indice);
  else
    Tp_Lav(indice).setValue(true);
}

// Changes the work kind: it first closes and empties everything common, then opens what the kind
// needs. Rows in the list are cleared without a question. During loading it returns at once, and
// onLoad does the first setup itself.
void QVSTGECU::lavoro(int indice) {
  if (Caricamento_In_Corso != 0) return;
  for (platform::TextBox* t : {&T_Sel23, &T_Sel24}) {
    t->setEnabled(false);
    t->setText(QString());
  }
  Lista_Caricata = 0;
  // All these buttons are closed first, so a case below needs to name just the ones it opens and
  // nothing stays open from the previous kind.
  for (platform::Control* c : {static_cast<platform::Control*>(&Rimuovi_Lista), static_cast<platform::Control*>(&Stampa),
                               static_cast<platform::Control*>(&Salva_Lista), static_cast<platform::Control*>(&Stampa_CF_Dip),
                               static_cast<platform::Control*>(&Una_Pag_x_Dip), static_cast<platform::Control*>(&Ricerca)})
    c->setEnabled(false);
  Autorizzato.setEnabled(true);
  // Has to come before the switch: it may untick Autorizzato, whose click opens the row frame and
  // the row buttons, and the cases then close the frame where it is not wanted.
  Imposta_Campi_Riga();
  Azzera_Riga();
  // Removes the tick before disabling the box, so that its click handler still opens the row
  // buttons again.
  const auto chiudiAutorizzato = [this] {
    if (Autorizzato.isTicked()) Autorizzato.setValue(0);
    Autorizzato.setEnabled(false);
  };
  Frm_Sel.setEnabled(true);
  switch (indice) {
    case 0:
      Tipo_Lavoro = 0;
      Id_Lista = 0;
      List_Comp.setEnabled(true);
      Frm_Righe.setEnabled(true);
      Rimuovi_Lista.setEnabled(false);
      Salva_Lista.setEnabled(true);
      Stampa.setEnabled(Tp_Opz == 1);
      Stampa.setCaption(QStringLiteral("Carica Lista"));
      // Follows Imposta_Campi_Riga, whose unit values decide which quantity boxes are open.
      Abilita_Colonne_Riga();
      if (Tp_Opz == 0) {
        Ricerca.setEnabled(true);
        Ricerca.setHint(QStringLiteral("Consente di ricercare una struttura simile a quella da inserire"));
      }
      if (T_Sel0.isAvailable()) T_Sel0.setFocus();
      chiudiAutorizzato();
      break;
    case 1:
      Tipo_Lavoro = 1;
      // The rows are closed when this kind is chosen; Abilita_Pulsanti_Righe is the procedure that
      // opens the frame again.
      Frm_Righe.setEnabled(false);
      Rimuovi_Lista.setEnabled(true);
      Salva_Lista.setEnabled(true);
      Ricerca.setEnabled(true);
      Ricerca.setHint(QStringLiteral("Consente di ricercare le Scritture del periodo impostato"));
      break;
    case 2:
      Tipo_Lavoro = 2;
      Frm_Righe.setEnabled(false);
      Ricerca.setEnabled(true);
      Stampa.setEnabled(true);
      Stampa.setCaption(QStringLiteral("Stampa Lista"));
      Stampa_CF_Dip.setEnabled(true);
      chiudiAutorizzato();
      break;
    case 3:
      Tipo_Lavoro = 3;
      // This kind prints by employee, so the page option and the two surname bounds are open here
      // and in no other kind.
      Una_Pag_x_Dip.setEnabled(true);
      Frm_Righe.setEnabled(false);
      Stampa.setEnabled(true);
      Stampa.setCaption(QStringLiteral("Stampa"));
      T_Sel23.setEnabled(true);
      T_Sel24.setEnabled(true);
      chiudiAutorizzato();
      break;
    // Takes index 4 and would take any other value too, storing 4 as the work kind.
    default:
      Tipo_Lavoro = 4;
      Frm_Righe.setEnabled(false);
      Stampa.setEnabled(true);
      Stampa.setCaption(QStringLiteral("Stampa"));
      chiudiAutorizzato();
      break;
  }
}

// Opens a selection list and puts the choice into the fields. The global Valore_Lista carries the
// starting value in and the chosen line out; an empty one counts as no choice. The starting value
// has to be read before the field is emptied.
void QVSTGECU::Scegli_Da_Lista(int tipo_lista) {
  shell::Globali& g = shell::globali(ambiente_);
  g.Modo_Chiamata = QString::number(tipo_lista);
  platform::TextBox* campo = nullptr;
  switch (tipo_lista) {
    case Lista_Dipendenti:
      g.Valore_Lista = R_Com0.text();
      campo = &R_Com0;
      break;
    case Lista_Capitoli:
      // The area stands after the year and six blanks: "2024" in salary mode gives "2024      1",
      // with the area at position 10. No field is emptied for this list, so chapter and plan
      // survive when nothing is chosen.
      g.Valore_Lista = T_Sel0.text() + QString(6, QLatin1Char(' ')) + area();
      break;
    case Lista_Compensi:
      g.Valore_Lista = T_Sel4.text();
      campo = &T_Sel4;
      break;
    case Lista_Sotto_Compensi:
      g.Valore_Lista = T_Sel4.text() + T_Sel27.text();
      campo = &T_Sel27;
      break;
    default:
      // The list kinds for the salary columns are field numbers raised by 2: kind 14 leads back to
      // field 12, kind 15 to field 13.
      campo = &T_Sel(tipo_lista - 2);
      g.Valore_Lista = campo->text();
      break;
  }
  // Emptied after its text has been saved in the globals. If nothing is chosen the field stays
  // empty.
  if (campo) campo->setText(QString());
  // Opening the list takes the focus from the field and would run its handler on the emptied text.
  // The flag keeps lookups and messages quiet until the list is closed.
  Caricamento_In_Corso = 1;
  {
    // The inner block destroys the list window before the flag is cleared, so events caused by its
    // closing still find the handlers silenced.
    output::List_Rec lista(ambiente_);
    host().showModal(lista);
  }
  Caricamento_In_Corso = 0;
  const QString scelta = g.Valore_Lista;
  const auto fuoco = [](platform::Control& c) {
    if (c.isAvailable()) c.setFocus();
  };
  switch (tipo_lista) {
    case Lista_Dipendenti: {
      if (scelta.isEmpty()) {
        fuoco(R_Com0);
        return;
      }
      // The line is split at the bars into code and name. value() gives an empty string for a part
      // that is not there, so a short line does not fail.
      const QStringList parti = scelta.split(QLatin1Char('|'));
      R_Com0.setText(parti.value(0).trimmed());
      Des_Dip.setCaption(parti.value(1).trimmed());
      if (Tp_Opz == 1 && Ins_Riga.isAvailable())
        Ins_Riga.setFocus();
      else if (Tp_Opz == 0 && R_Com2.isAvailable())
        R_Com2.setFocus();
      return;
    }
    case Lista_Capitoli: {
      if (scelta.isEmpty()) return;
      const QStringList parti = scelta.split(QLatin1Char('|'));
      // Chapter and plan are the second and third parts of the line; the first is not used. The
      // availability is worked out again because both belong to its key.
      T_Sel2.setText(parti.value(1).trimmed());
      T_Sel3.setText(parti.value(2).trimmed());
      Verifica_Disponibilita_Capitolo();
      fuoco(T_Sel2);
      return;
    }
    case Lista_Compensi:
      if (scelta.isEmpty()) {
        fuoco(T_Sel4);
        return;
      }
      // The code is taken from the first four characters and the description from position 5, the
      // same layout that lasciaSel relies on.
      T_Sel4.setText(scelta.left(4).trimmed());
      T_Lb4.setCaption(scelta.mid(5));
      fuoco(T_Sel27);
      return;
    case Lista_Sotto_Compensi:
      if (scelta.isEmpty()) {
        fuoco(T_Sel27);
        return;
      }
      T_Sel27.setText(scelta.left(4).trimmed());
      T_Lb5.setCaption(scelta.mid(5));
      fuoco(Dt0);
      return;
    default: {
      // The unit value belonging to the field is the list kind plus 6: kind 14 gives field 20. It
      // becomes 0 without a choice and 1 with one, as lasciaColonna does for a typed code.
      platform::TextBox& valore = T_Sel(tipo_lista + 6);
      if (scelta.isEmpty()) {
        valore.setText(QStringLiteral("0"));
        fuoco(*campo);
        return;
      }
      campo->setText(scelta.left(4).trimmed());
      (tipo_lista == Lista_Compensi_Colonna_7 ? T_Lb4 : T_Lb5).setCaption(scelta.mid(5));
      valore.setText(QStringLiteral("1"));
      return;
    }
  }
}

// ---- Load ---------------------------------------------------------------------------------------

void QVSTGECU::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  try {
    g.Path_Programma = shell::Leggi_Path_Programma(ambiente_);
    g.Cod_Area = QStringLiteral("RET");
    g.Cod_Programma = QStringLiteral("401");
    shell::leggi_Parametri_Generali(ambiente_);
    // Areas 0 and 1 have a layout for each mode; area 2, set afterwards, is the same for both.
    if (Tp_Opz == 1) {
      Array.Campi_In_Stampa[0] = QStringLiteral("01020305060708091011121304");
      Array.Lunghezze_Campi_Aree[0] = QStringLiteral("03201609090909090909091054");
      Array.Campi_In_Stampa[1] = QStringLiteral("01020304061007");
      Array.Lunghezze_Campi_Aree[1] = QStringLiteral("04040207400954");
    } else {
      Array.Campi_In_Stampa[0] = QStringLiteral("01020304050607080910111213");
      Array.Lunghezze_Campi_Aree[0] = QStringLiteral("03261621090909090909090910");
      Array.Campi_In_Stampa[1] = QStringLiteral("0102030405060710");
      Array.Lunghezze_Campi_Aree[1] = QStringLiteral("0404020718592009");
    }
    Array.Campi_In_Stampa[2] = QStringLiteral("0102030405060710");
    Array.Lunghezze_Campi_Aree[2] = QStringLiteral("0404020820600314");
    // Selecting the first option below runs its click handler. The flag makes lavoro return at
    // once, so the window is not reset halfway through; the needed steps are done here instead.
    Caricamento_In_Corso = 1;
    Data_Stampa.setText(ambiente_.oggi().toString(QStringLiteral("dd/MM/yyyy")));
    Tp_Lav(0).setValue(true);
    Autorizzato.setEnabled(false);
    Tipo_Lavoro = 0;
    dstampa(0).setValue(true);
    Lista_Caricata = 0;
    // Set before Imposta_Campi_Riga, which leaves the year alone.
    T_Sel0.setText(g.Anno_Selezionato);
    Sep_Campo.setText(QStringLiteral("124"));
    // The same character whose code stands in Sep_Campo. As the box is disabled, the two values
    // must be changed together here.
    Br = QString(QChar(124));
    Sep_Campo.setEnabled(false);
    Scuola_Selezionata = g.Scuola_Selezionata.isEmpty() ? QStringLiteral("0001") : g.Scuola_Selezionata;
    Scuola_Lista = Scuola_Selezionata;
    Leggi_Id_Scuola_Istituto(ambiente_, Scuola_Selezionata, Descrizione_Scuola);
    Imposta_Campi_Riga();
    Azzera_Riga();
    Caricamento_In_Corso = 0;
    short esito = 0;
    Crea_Tabelle_Cedolino_Unico_Brondal(ambiente_, esito);
    Abilita_Colonne_Riga();
    // Repeats until the parameters exist and the salary text is long enough. After the dialog they
    // are read again and tested again, so an incomplete entry brings the dialog back. A false
    // result from the dialog ends the program.
    for (;;) {
      short non_trovato = 0;
      Leggi_Tb_sti_cu_par_brondal(ambiente_, non_trovato, 1, Parametri);
      if (non_trovato != 1 && Parametri[Par_Stipendi].size() >= Lunghezza_Minima_Par_Stipendi) break;
      if (!FrmParCU::mostra(*this, ambiente_)) {
        informa(Messaggio_Senza_Parametri);
        throw shell::Fine_Programma();
      }
    }
    // Placed after the loop, which guarantees a text of the minimum length to read.
    Carica_Parametri_Stipendi();
    QString descrizione;
    output::Imposta_Stampante(ambiente_, descrizione);
    Nome_Stampante.setCaption(descrizione);
    if (estensioni_.Eventi_Stampa) estensioni_.Eventi_Stampa(*this);
  } catch (const shell::Fine_Programma&) {
    // This handler stands before the general one, so the wanted end of the program travels on to
    // the caller and is not reported as a loading error.
    throw;
  } catch (const std::exception& e) {
    shell::Errore_Caricamento_Form(host(), false, e);
  }
}

}  // namespace payroll::cedolino_unico
