/*
 * Drives the window where a user picks an attendance print, narrows it by employee, period and
 * punch filters, and runs it. The control handlers keep the widgets consistent with one another
 * and store the period and separator in Stato; Tasto_CmdOk copies the other choices into Stato.m,
 * opens the output device and starts either EsaminaRecord, employee by employee, or
 * Stampa_Per_Giorno, day by day. Both report through Stato.StampatoQualcosa, which decides the
 * closing messages. With the carry-over ticked, EsaminaRecord also collects opening balances in
 * Scritture_Ripresa, and Registra_Ripresa_Saldi saves them in one transaction once the device is
 * closed.
 */
#include "attendance/prints/qvorstfp.h"

#include "attendance/engine/calendario.h"
#include "attendance/engine/giornata.h"
#include "attendance/engine/progressivi.h"
#include "attendance/finestre/parstfp.h"
#include "attendance/ora_del_giorno.h"
#include "attendance/parametri_presenze.h"
#include "attendance/prints/filtro.h"
#include "attendance/prints/foglio.h"
#include "attendance/prints/intestazioni.h"
#include "attendance/prints/pagina.h"
#include "attendance/prints/parametri_area.h"
#include "attendance/prints/selezioni.h"
#include "attendance/sedi.h"
#include "attendance/tabelle_orario.h"
#include "output/dispositivo.h"
#include "output/list_rec.h"
#include "output/memo_letture.h"
#include "output/separatore.h"
#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/forms/keys.h"
#include "shell/avvio.h"
#include "shell/date.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/manuali.h"
#include "shell/messaggi.h"
#include "shell/parametri.h"
#include "shell/tasti.h"

#include <QDate>

namespace attendance::prints {

namespace {

// Text of a date box with nothing typed, in the dd/MM/yyyy layout. lasciaData compares the whole
// string, so the two, two and four blanks must match the box exactly.
const QString Vuota_Data = QStringLiteral("  /  /    ");

}  // namespace

// Sets only text limits and handlers. Work that needs the database or the lists waits for onLoad,
// where a failure can be reported as a load error.
QVORSTFP::QVORSTFP(platform::Ambiente& ambiente)
    : Form(ambiente.host(), QStringLiteral("QVORSTFP"), Titolo), ambiente_(ambiente) {
  Anno_Sel.setMaxLength(4);
  Cod_In.setMaxLength(30);
  Cod_Fi.setMaxLength(20);
  Id_Op.setMaxLength(4);
  Segno.setMaxLength(2);
  // Five characters are just enough for "hh:mm", the form lasciaOra insists on.
  Id_Ora.setMaxLength(5);
  T_EU.setMaxLength(2);
  Filtro_su_Nota.setMaxLength(200);
  Sep_Campo.setMaxLength(3);
  collegaEventi();
}

QVORSTFP::~QVORSTFP() = default;

// Handlers that need a position capture the index by value, because the loop variable is gone by
// the time they run.
void QVORSTFP::collegaEventi() {
  for (const int i : Sce_St.indexes()) Sce_St(i).onClick = [this] { Scelta_Tipo_Stampa(); };
  // Scelta_P counts from one while the option indexes count from zero, so option 0 stores 1.
  // onLoad applies the same shift when it proposes an option.
  for (const int i : Tp_st.indexes()) Tp_st(i).onClick = [this, i] { Stato.Scelta_P = i + 1; };
  Anno_Sel.onGotFocus = [this] { Anno_Sel.selectAll(); };
  Anno_Sel.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  Anno_Sel.onLostFocus = [this] { lasciaAnno(); };
  // While loading, the month list is filled by code before the month lengths exist. The guard
  // ignores that; caricamento calls Setta_Da_A_Data itself when the lengths are ready.
  Mese_Sel.onClick = [this] {
    if (Caricamento_In_Corso == 1) return;
    Setta_Da_A_Data();
  };
  // The same box holds the print date or, with the carry-over ticked, the registration date of the
  // balances, so the hint follows the tick.
  Data_Stampa.onGotFocus = [this] {
    Data_Stampa.selectAll();
    setStatusText(Rip_Saldo.isTicked()
                      ? QStringLiteral("Data di registrazione delle scritture di ripresa saldi")
                      : QStringLiteral("Data di Stampa"));
  };
  shell::Tasti_Data(ambiente_, Data_Stampa);
  Data_Stampa.onLostFocus = [this] {
    Data_Stampa.setText(Testo_Data_Normalizzato(Data_Stampa.text()));
    setStatusText(QString());
  };
  Cod_In.onGotFocus = [this] { Cod_In.selectAll(); };
  Cod_In.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  Cod_In.onLostFocus = [this] { lasciaCognome(); };
  Cod_Fi.onGotFocus = [this] { Cod_Fi.selectAll(); };
  Cod_Fi.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  // The name is matched by equality in EsaminaRecord, hence the fixed form: "maria " becomes
  // "MARIA". Only trailing blanks are cut.
  Cod_Fi.onLostFocus = [this] {
    setStatusText(QString());
    QString t = Cod_Fi.text().toUpper();
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    Cod_Fi.setText(t);
  };
  for (const int i : dstampa.indexes()) {
    dstampa(i).onClick = [this, i] { sceltaDispositivo(i); };
    dstampa(i).onGotFocus = [this] { setStatusText(QString()); };
  }
  Sep_Campo.onGotFocus = [this] { Sep_Campo.selectAll(); };
  Sep_Campo.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 3); };
  Sep_Campo.onLostFocus = [this] { lasciaSeparatore(); };
  scegli.onClick = [this] { Nome_Stampante.setCaption(output::Scegli_Stampante(ambiente_)); };
  Altre_Sel4.onClick = [this] { tastoParametri(); };
  Help.onClick = [this] { shell::Leggi_Manuale(ambiente_, Manuale); };
  CmdExit.onClick = [this] { host().closeForm(*this); };
  Rip_Saldo.onClick = [this] { sceltaRipresaSaldi(); };

  for (const int i : Dt.indexes()) {
    Dt(i).onGotFocus = [this, i] { Dt(i).selectAll(); };
    shell::Tasti_Data(ambiente_, Dt(i));
    Dt(i).onLostFocus = [this, i] { lasciaData(i); };
  }
  Id_Op.onGotFocus = [this] { Id_Op.selectAll(); };
  Id_Op.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  // F6 opens the list positioned on the code already typed, while a click on Cod_Op passes a blank
  // one.
  Id_Op.onKeyDown = [this](int& codice, int) {
    if (codice == platform::keys::F6) listaCodici(false);
  };
  Id_Op.onLostFocus = [this] { lasciaCodice(); };
  Cod_Op.onClick = [this] { listaCodici(true); };
  Segno.onGotFocus = [this] { Segno.selectAll(); };
  Segno.onLostFocus = [this] { lasciaSegno(); };
  Id_Ora.onGotFocus = [this] { Id_Ora.selectAll(); };
  Id_Ora.onLostFocus = [this] { lasciaOra(); };
  // The letters offered here must stay in step with those lasciaTipoTimbratura accepts: U, N, R
  // and T for the notes print, E and U for the others.
  T_EU.onGotFocus = [this] {
    T_EU.selectAll();
    setStatusText(
        Sce_St(Note_Rettifiche).value()
            ? QStringLiteral("Tipo Timbratura: <U>=Uscite <N>=Segnalazioni <R>=Rettifiche <T>=Telefonate "
                             "<>=Tutte, escluso le Tel.")
            : QStringLiteral("Tipo Timbratura: <E>=Entrate <U>=Uscite <>=Tutte"));
  };
  T_EU.onLostFocus = [this] { lasciaTipoTimbratura(); };
  Filtro_su_Nota.onGotFocus = [this] { Filtro_su_Nota.selectAll(); };
  Filtro_su_Nota.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  Filtro_su_Nota.onLostFocus = [this] {
    setStatusText(QString());
    QString t = Filtro_su_Nota.text();
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    Filtro_su_Nota.setText(t.toUpper());
  };
  Conta_Timb.onClick = [this] { sceltaContaTimb(); };
  CmdOk.onClick = [this] { Tasto_CmdOk(); };
}

// ---- Load ---------------------------------------------------------------------------------------

void QVORSTFP::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  // Tells the final catch how far loading got. The value 1 covers table creation and general
  // parameters, and only that value is reported as such to Errore_Caricamento_Form, so the
  // assignments must stay around those calls.
  int passo = 0;
  try {
    g.Path_Programma = shell::Leggi_Path_Programma(ambiente_);
    g.Cod_Area = QStringLiteral("PER");
    g.Cod_Programma = QStringLiteral("202");
    passo = 1;
    // The attendance tables and the parameter rows, once: a failure is a load error.
    if (Crea_Tabelle_Orario(ambiente_) != 0 || Crea_Tabelle_Progressivi_Presenze(ambiente_) != 0)
      throw platform::Errore(shell::Errore_Interno,
                             QStringLiteral("Creazione delle tabelle delle presenze non riuscita"));
    // The defaults go in before the parameter reads below, so that those reads run with the
    // default rows already handled.
    Inserisci_Parametri_Presenze_Default(ambiente_);
    shell::leggi_Parametri_Generali(ambiente_);
    passo = 2;
    // Must come before leggi_Parametri_Area and the lines after it: caricamento sets neutral
    // starting values, such as the first Tp_st option and a ticked Conta_Timb, and would overwrite
    // the configured ones if it ran later.
    caricamento();
    // Lettore_Attivo may hold no value. Then applicaParametri returns without touching a control,
    // and the false from value_or is only a filler.
    const Esito_Parametri esito = leggi_Parametri_Area(ambiente_, Stato, Id_Firma_Fogli);
    applicaParametri(esito.Lettore_Attivo.has_value(), esito.Lettore_Attivo.value_or(false));
    // Proponi_Ata_Docenti serves directly as a zero-based index into Tp_st, so it must be one of
    // the existing options.
    Tp_st(Stato.Proponi_Ata_Docenti).setValue(true);
    Stato.Scelta_P = Stato.Proponi_Ata_Docenti + 1;
    // The parameter window is proposed only when all three codes are blank; a single filled one is
    // enough to skip it.
    if (Stato.m.Cod_Saldo_Crediti.isEmpty() && Stato.m.Cod_Saldo_Debiti.isEmpty() &&
        Stato.m.Cod_Crediti_Detr.isEmpty()) {
      ParStFp parametri(ambiente_);
      host().showModal(parametri);
    }
    Leggi_Scuole_Istituto();
    Leggi_Qual_Retrib();
    Leggi_Tipi_Nomine();
    engine::Leggi_Giorni_Festivi(ambiente_, Stato.m);
    QString descrizione;
    output::Imposta_Stampante(ambiente_, descrizione);
    Nome_Stampante.setCaption(descrizione);
    // Greys out the kinds Tipo_Disponibile refuses. sceltaContaTimb repeats the same test,
    // otherwise ticking its box would bring a refused kind back.
    for (const int i : Sce_St.indexes())
      if (!Tipo_Disponibile(i)) Sce_St(i).setEnabled(false);
  } catch (const shell::Fine_Programma&) {
    // A request to end the program is passed on, not shown as a load error. This handler has to
    // stay ahead of the general one.
    throw;
  } catch (const std::exception& e) {
    shell::Errore_Caricamento_Form(host(), passo == 1, e);
  }
}

// Puts the controls in their starting state with Caricamento_In_Corso raised, so that the month,
// device and code handlers return at once. The flag drops on the last line; an early return added
// in between would leave those handlers dead.
void QVORSTFP::caricamento() {
  shell::Globali& g = shell::globali(ambiente_);
  Caricamento_In_Corso = 1;
  Anno_Sel.setText(g.Anno_Selezionato);
  Stato.m.Anno_Sel = g.Anno_Selezionato;
  QString nome;
  // With 0 the call fills the month list and leaves nome untouched; the variable is there only
  // because the signature wants one.
  Leggi_Mesi(0, nome);
  try {
    // Works on the year stored just above and prepares the month lengths that Setta_Da_A_Data uses
    // further down.
    engine::Crea_Tot_Giorni_Mesi(Stato.m);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Crea_Tot_Giorni_Mesi"), e);
  }
  // These two values go to the code lookup in lasciaCodice and into the request listaCodici
  // builds.
  Stato.m.Cod_Ordine_Scuola = QStringLiteral("SS");
  Stato.m.Cod_Doc_Ata = QStringLiteral("1");
  Conta_Timb.setValue(1);
  dstampa(0).setValue(true);
  Tp_st(0).setValue(true);
  Sce_St(0).setValue(true);
  Stato.Scelta_P = 1;
  Data_Stampa.setText(ambiente_.oggi().toString(QStringLiteral("dd/MM/yyyy")));
  // Called directly, since the month handler is muted during loading.
  Setta_Da_A_Data();
  // The box shows the character code and Stato.Br holds the character itself: 124 is "|". Change
  // the two together.
  Sep_Campo.setText(QStringLiteral("124"));
  Stato.Br = QStringLiteral("|");
  // The starting device is the printer, which needs no separator. sceltaDispositivo would do this,
  // but it returns early while loading.
  Sep_Campo.setEnabled(false);
  Sospesi.setValue(1);
  St_Note.setValue(1);
  Caricamento_In_Corso = 0;
}

// Adapts the punch controls to the reader setting. An active reader enables and ticks the
// counting; an inactive one unticks and locks it, together with Solo_Da_Utente; a missing setting
// leaves the controls as they are.
void QVORSTFP::applicaParametri(bool conLettore, bool lettoreAttivo) {
  if (!conLettore) return;
  if (lettoreAttivo) {
    Frm_Timbra.setEnabled(true);
    Conta_Timb.setEnabled(true);
    Conta_Timb.setValue(1);
  } else {
    Conta_Timb.setValue(0);
    Conta_Timb.setEnabled(false);
    Solo_Da_Utente.setEnabled(false);
  }
}

// The settings are read again however the window was closed, as no result is checked. The inner
// block destroys the window before that read.
void QVORSTFP::tastoParametri() {
  {
    ParStFp parametri(ambiente_);
    host().showModal(parametri);
  }
  const Esito_Parametri esito = leggi_Parametri_Area(ambiente_, Stato, Id_Firma_Fogli);
  applicaParametri(esito.Lettore_Attivo.has_value(), esito.Lettore_Attivo.value_or(false));
}

// ---- Lists --------------------------------------------------------------------------------------

void QVORSTFP::Leggi_Mesi(int numero, QString& nome) {
  try {
    // Two uses in one method: 0 fills the list, 1 to 12 return a name through nome, so 3 gives
    // entry 2 of the zero-based table. Other numbers leave nome unchanged.
    if (numero == 0) {
      Mese_Sel.clear();
      for (const QString& m : Nomi_Mesi()) Mese_Sel.addItem(m);
      // The list counts from zero, so May, month 5, is row 4. An existing selection is kept.
      if (Mese_Sel.listIndex() < 0) Mese_Sel.setListIndex(ambiente_.oggi().month() - 1);
      return;
    }
    if (numero >= 1 && numero <= 12) nome = Nomi_Mesi().at(numero - 1);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Mesi"), e);
  }
}

// The blank first row stands for no school chosen, and selezioniIntestazione derives Sede_Scelta
// from that empty text. It is added before the read, so after a failure the list still has a row
// to select.
void QVORSTFP::Leggi_Scuole_Istituto() {
  shell::Globali& g = shell::globali(ambiente_);
  Scuola_Sel.clear();
  Scuola_Sel.addItem(QString());
  try {
    const Scuole_Istituto scuole = attendance::Leggi_Scuole_Istituto(ambiente_, QString());
    for (const QString& riga : scuole.righe) Scuola_Sel.addItem(riga);
    // A window started on its own has no school of the start-up: the first school gives it.
    if (g.Cod_Fis_Scuola.isEmpty()) {
      const Scuola_Principale prima = Leggi_Scuola_Principale(ambiente_);
      if (prima.trovata) {
        g.Cod_Fis_Scuola = prima.cod_fis;
        // Filled only when blank, so a code that is already set survives.
        if (g.Cod_Mec_Scuola.isEmpty()) g.Cod_Mec_Scuola = prima.cod_mec;
      }
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Scuole_Istituto"), e);
  }
  Scuola_Sel.setListIndex(0);
}

// Same scheme as the school list: the blank row goes in before the read, so selecting row 0 works
// even when the read fails.
void QVORSTFP::Leggi_Qual_Retrib() {
  Qualifica_Sel.clear();
  Qualifica_Sel.addItem(QString());
  try {
    for (const QString& riga : Righe_Qualifiche(ambiente_)) Qualifica_Sel.addItem(riga);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Qual_Retrib"), e);
  }
  Qualifica_Sel.setListIndex(0);
}

// Here too the blank row precedes the read; an error is shown and the window stays usable without
// a nomination filter.
void QVORSTFP::Leggi_Tipi_Nomine() {
  Tipo_Nomina_Sel.clear();
  Tipo_Nomina_Sel.addItem(QString());
  try {
    for (const QString& riga : Righe_Tipi_Nomina(ambiente_)) Tipo_Nomina_Sel.addItem(riga);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Tipi_Nomine"), e);
  }
  Tipo_Nomina_Sel.setListIndex(0);
}

// ---- Year, month, period ------------------------------------------------------------------------

void QVORSTFP::Setta_Da_A_Data() {
  Stato.m.Anno_Sel = Anno_Sel.text();
  // The row index is passed as it is, counted from zero. Giorni_Mesi must already belong to the
  // year in the box, or the last day of February could be wrong.
  const Periodo p = Periodo_Del_Mese(Mese_Sel.listIndex(), Anno_Sel.text(), Stato.m.Giorni_Mesi);
  Dt(0).setText(p.da);
  Dt(1).setText(p.a);
  // The period is kept twice: dd/MM/yyyy in the boxes and yyyymmdd in Stato. 01/02/2024 becomes
  // 20240201, a form that sorts as plain text and is compared that way in lasciaData and
  // Tasto_CmdOk.
  Stato.Dt_In_T = shell::RovesciaData(Dt(0).text());
  Stato.Dt_Fi_T = shell::RovesciaData(Dt(1).text());
}

void QVORSTFP::lasciaAnno() {
  setStatusText(QString());
  Stato.m.Anno_Sel = Anno_Sel.text();
  try {
    // Month lengths follow the year, February having 28 or 29 days, so they are rebuilt as soon as
    // the year box is left.
    engine::Crea_Tot_Giorni_Mesi(Stato.m);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Crea_Tot_Giorni_Mesi"), e);
  }
}

// A blank surname also clears the first name, because the query uses the first name only beneath a
// surname. Focus then jumps to the month, past a box that would have no effect.
void QVORSTFP::lasciaCognome() {
  setStatusText(QString());
  QString t = Cod_In.text().toUpper();
  while (t.endsWith(QLatin1Char(' '))) t.chop(1);
  Cod_In.setText(t);
  if (!t.isEmpty()) return;
  Cod_Fi.setText(QString());
  Mese_Sel.setFocus();
}

// ---- Print kind ---------------------------------------------------------------------------------

int QVORSTFP::Tipo_Scelto() const {
  // The position of the chosen option is the print kind itself, compared with constants such as
  // Riepilogo_Mensile and used as an index by Tasto_CmdOk. With nothing chosen the result is -1,
  // which both Scelta_Tipo_Stampa and Tasto_CmdOk treat as nothing to do.
  for (const int i : Sce_St.indexes())
    if (Sce_St(i).value()) return i;
  return -1;
}

// First brings the controls to a common restricted state, then opens what the chosen kind allows.
// A control enabled for a single kind needs its reset in the first part, or it would stay open
// after a change of kind.
void QVORSTFP::Scelta_Tipo_Stampa() {
  const int tipo = Tipo_Scelto();
  Pilota.setEnabled(true);
  Lb_Dt.setCaption(QStringLiteral("Data di Stampa"));
  Lb_Tp_T.setVisible(false);
  T_EU.setVisible(false);
  Filtro_su_Nota.setEnabled(false);
  Stampa_Tutto.setEnabled(false);
  Stampa_Riepilogo_Ferie.setValue(0);
  Stampa_Riepilogo_Ferie.setEnabled(false);
  if (tipo < 0) return;

  // Relies on the numeric order of the kinds: Timbrature_Per_Dipendente and those after it work on
  // single punches.
  const bool timbrature = tipo >= Timbrature_Per_Dipendente;
  if (tipo == 0) {
    Stampa_Riepilogo_Ferie.setEnabled(true);
    Stampa_Riepilogo_Ferie.setValue(1);
  }
  if (tipo <= 1) Stampa_Tutto.setValue(0);
  if (tipo == 2 || tipo == 3) Stampa_Tutto.setEnabled(true);
  // Disabling alone would not be enough: selezioniIntestazione reads these boxes without looking
  // at their enabled state, so an old filter would still reach the heading of a sheet or summary.
  for (platform::TextBox* campo : {&Id_Op, &Id_Ora, &Segno, &T_EU}) {
    if (!timbrature) campo->setText(QString());
    campo->setEnabled(timbrature);
  }
  if (!timbrature) Des_Op.setCaption(QString());
  Cod_Op.setEnabled(timbrature);
  if (timbrature) {
    T_EU.setVisible(true);
    Lb_Tp_T.setVisible(true);
    Lb_Tp_T.setCaption(tipo == Note_Rettifiche ? QStringLiteral("Scelta Tipo Rilevazione(U-R-N-T)")
                                               : QStringLiteral("Scelta Tipo Timbrature (E-U)"));
  }
  Filtro_su_Nota.setEnabled(tipo == Note_Rettifiche);
  // Only the punch prints accept a free period; for the others the two dates come from the chosen
  // month through Setta_Da_A_Data.
  Dt(0).setEnabled(timbrature);
  Dt(1).setEnabled(timbrature);
  Conta_Timb.setEnabled(!timbrature);
  if (!timbrature) Solo_Da_Utente.setValue(0);
  Solo_Da_Utente.setEnabled(timbrature);
  St_Note.setValue(tipo == 0 ? 1 : 0);
  St_Note.setEnabled(tipo == 0);
  // Unticking the carry-over runs its own click, which gives the locked fields back.
  Rip_Saldo.setValue(0);
  // The carry-over is open only with the monthly summary, the print whose result supplies the
  // balance entries.
  Rip_Saldo.setEnabled(tipo == 1);
  if (tipo == 0) Incoerenze.setValue(0);
  if (tipo == 1) Incoerenze.setValue(1);
  // Must stay after the carry-over is unticked, because that click enables Pilota again and gives
  // it back its earlier tick. These prints run without asking about each employee.
  if (tipo >= Timbrature_Per_Giorno) {
    Pilota.setValue(0);
    Pilota.setEnabled(false);
  }
}

// ---- Device -------------------------------------------------------------------------------------

void QVORSTFP::sceltaDispositivo(int indice) {
  // Index 0 is the printer and opens the printer choice, 2 is the file and opens the separator, 1
  // is the screen and needs neither. tipoDispositivo reads the options in the same order.
  if (Caricamento_In_Corso == 1) return;
  scegli.setEnabled(indice == 0);
  Sep_Campo.setEnabled(indice == 2);
}

void QVORSTFP::lasciaSeparatore() {
  setStatusText(QString());
  // An empty result means the box gave no usable separator, and the previous one stays in force.
  if (const std::optional<QString> separatore = output::Lascia_Separatore(Sep_Campo)) Stato.Br = *separatore;
}

// ---- Punch selections ---------------------------------------------------------------------------

void QVORSTFP::lasciaData(int indice) {
  Dt(indice).setText(Testo_Data_Normalizzato(Dt(indice).text()));
  setStatusText(QString());
  if (Dt(0).text() == Vuota_Data || Dt(1).text() == Vuota_Data) return;
  if (indice == 0) {
    Stato.Dt_In_T = shell::RovesciaData(Dt(0).text());
    return;
  }
  Stato.Dt_Fi_T = shell::RovesciaData(Dt(1).text());
  // A text comparison is enough on reversed dates: 05/03/2024 to 20/02/2024 gives 20240305 and
  // 20240220, so the second is smaller and the message appears. Equal dates pass, for a period of
  // one day.
  if (Stato.Dt_Fi_T < Stato.Dt_In_T) {
    host().beep();
    host().messageBox(Testo_Periodo_Errato, platform::mb::Information, caption());
    Dt(0).setFocus();
  }
}

// Skipped while Caricamento_In_Corso is raised, as it is when listaCodici has the list open and
// the typed text is not final. A code that is not found is cleared with its description, so the
// box never keeps it as a filter.
void QVORSTFP::lasciaCodice() {
  if (Caricamento_In_Corso == 1) return;
  Id_Op.setText(Id_Op.text().trimmed());
  setStatusText(QString());
  const std::optional<QString> descrizione =
      Leggi_Id_tb_peo_assb(ambiente_, Id_Op.text(), Stato.m.Cod_Ordine_Scuola, Stato.m.Cod_Doc_Ata);
  if (!descrizione) {
    Id_Op.setText(QString());
    Des_Op.setCaption(QString());
    return;
  }
  Des_Op.setCaption(*descrizione);
}

// Talks to the list window through the globals: the request goes into Valore_Lista and the choice
// comes back in the same field. Caricamento_In_Corso keeps lasciaCodice quiet meanwhile and has to
// be lowered on both ways out.
void QVORSTFP::listaCodici(bool daEtichetta) {
  shell::Globali& g = shell::globali(ambiente_);
  Caricamento_In_Corso = 1;
  g.Modo_Chiamata = QStringLiteral("1");
  // Three fields of ten characters each, padded with blanks and cut if longer. With the starting
  // values this is "1" and nine blanks, "SS" and eight blanks, then the typed code or ten blanks.
  g.Valore_Lista =
      Stato.m.Cod_Doc_Ata.leftJustified(10, QLatin1Char(' '), true) +
      Stato.m.Cod_Ordine_Scuola.leftJustified(10, QLatin1Char(' '), true) +
      (daEtichetta ? QString(10, QLatin1Char(' ')) : Id_Op.text().leftJustified(10, QLatin1Char(' '), true));
  {
    output::List_Rec lista(ambiente_);
    host().showModal(lista);
  }
  const QString valore = g.Valore_Lista;
  // An empty answer leaves the code and its description as they were.
  if (!valore.isEmpty()) {
    // The code ends one character before the bar and the description starts two after it. In "AB12
    // | Ferie" the bar is at 5: the left part "AB12 " loses its last character and gives "AB12",
    // and the text from position 7 gives "Ferie". The maximum with 0 covers a bar in first
    // position.
    const qsizetype barra = valore.indexOf(QLatin1Char('|'));
    const QString prima = barra < 0 ? valore : valore.left(barra);
    Id_Op.setText(prima.left(std::max<qsizetype>(0, prima.size() - 1)).trimmed());
    Des_Op.setCaption(barra < 0 ? QString() : valore.mid(barra + 2, 22).trimmed());
    // Lowered before tab(), so that lasciaCodice is not muted if the focus leaves the code box
    // here.
    Caricamento_In_Corso = 0;
    tab();
    return;
  }
  Caricamento_In_Corso = 0;
}

void QVORSTFP::lasciaSegno() {
  Segno.setText(Segno.text().trimmed());
  // A refused sign sends the focus back and leaves before the hour box is touched.
  if (!Segno_Ammesso(Segno.text())) {
    Segno.setFocus();
    return;
  }
  // An hour means nothing without a sign to compare it by, so a blank sign empties and locks the
  // hour box.
  if (Segno.text().isEmpty()) {
    Id_Ora.setText(QString());
    Id_Ora.setEnabled(false);
  } else {
    Id_Ora.setEnabled(true);
  }
  setStatusText(QString());
}

void QVORSTFP::lasciaOra() {
  Id_Ora.setText(Id_Ora.text().trimmed());
  setStatusText(QString());
  if (!Id_Ora.text().isEmpty()) {
    // The hour selection compares texts: only "hh:mm" compares as time.
    const std::optional<QString> ora = Ora_Normalizzata(Id_Ora.text());
    if (!ora) {
      host().messageBox(Testo_Ora_Errata, platform::mb::Information, caption());
      Id_Ora.setFocus();
      return;
    }
    Id_Ora.setText(*ora);
  }
  // Sign and hour go together: the test is true when exactly one is filled. "08:30" with no sign
  // returns to Segno, while both blank or both filled pass.
  if (Segno.text().isEmpty() != Id_Ora.text().isEmpty()) Segno.setFocus();
}

void QVORSTFP::lasciaTipoTimbratura() {
  T_EU.setText(T_EU.text().toUpper().trimmed());
  // The caption and hint go back to normal first, because the letter T in the notes print gives
  // this box another meaning. Without the reset that wording would remain after another letter is
  // typed.
  Solo_Da_Utente.setCaption(Didascalia_Solo_Utente);
  Solo_Da_Utente.setHint(Suggerimento_Solo_Utente);
  const QString lettera = T_EU.text();
  if (lettera.isEmpty()) {
    setStatusText(QString());
    return;
  }
  if (Sce_St(Note_Rettifiche).value()) {
    // Closed for every letter, then reopened below only for N with no surname typed.
    No_Prese_In_Carico.setValue(0);
    No_Prese_In_Carico.setEnabled(false);
    if (lettera != QLatin1String("T") && lettera != QLatin1String("U") && lettera != QLatin1String("R") &&
        lettera != QLatin1String("N")) {
      T_EU.setText(QString());
      T_EU.setFocus();
      return;
    }
    if (lettera == QLatin1String("N") && Cod_In.text().isEmpty()) No_Prese_In_Carico.setEnabled(true);
    if (lettera == QLatin1String("T")) {
      Solo_Da_Utente.setCaption(Didascalia_Cellulari);
      Solo_Da_Utente.setHint(Suggerimento_Cellulari);
    }
  } else if (lettera != QLatin1String("U") && lettera != QLatin1String("E")) {
    T_EU.setText(QString());
    T_EU.setFocus();
    return;
  }
  setStatusText(QString());
}

// Without counting, both punch listings are closed along with the code and the dates. Ticking
// reopens a listing only if Tipo_Disponibile also agrees, so the limits set in onLoad hold.
void QVORSTFP::sceltaContaTimb() {
  const bool attivo = Conta_Timb.isTicked();
  Sce_St(Timbrature_Per_Dipendente).setEnabled(attivo && Tipo_Disponibile(Timbrature_Per_Dipendente));
  Sce_St(Timbrature_Per_Giorno).setEnabled(attivo && Tipo_Disponibile(Timbrature_Per_Giorno));
  Id_Op.setEnabled(attivo);
  Dt(0).setEnabled(attivo);
  Dt(1).setEnabled(attivo);
}

// Filtra_Per_Ora answers 0 for an hour that passes the sign and hour typed in the window; this
// turns it into true.
bool QVORSTFP::Passa_Ora(const QString& ora) const {
  return Filtra_Per_Ora(Segno.text(), Id_Ora.text(), ora) == 0;
}

// ---- Carry-over ---------------------------------------------------------------------------------

void QVORSTFP::sceltaRipresaSaldi() {
  const bool attiva = Rip_Saldo.isTicked();
  // Scelta_Tipo_Stampa unticks the box at every change of kind, even when it was not ticked.
  // Without this test such a call could reset the date to today and put back an outdated Pilota
  // value.
  if (attiva == ripresaAttiva_) return;
  ripresaAttiva_ = attiva;
  if (attiva) {
    Lb_Dt.setCaption(QStringLiteral("Data Ripresa Saldi"));
    Data_Stampa.setHint(QStringLiteral("Data di registrazione delle scritture di ripresa saldi."));
    Cod_In.setText(QString());
    Cod_Fi.setText(QString());
    Cod_In.setEnabled(false);
    Cod_Fi.setEnabled(false);
    // A carry-over covers every employee the selections let through: none may be skipped.
    pilotaPrima_ = Pilota.value();
    // Cleared only after its value was saved in pilotaPrima_, from which the release branch
    // restores it.
    Pilota.setValue(0);
    Pilota.setEnabled(false);
    // Date, year and month are all proposed from the start date in Data_In_Lett and then locked,
    // so the three cannot drift apart.
    const Proposta_Ripresa p = Proponi_Ripresa(Stato.m.Data_In_Lett);
    Data_Stampa.setText(p.data);
    Anno_Sel.setText(p.anno);
    Anno_Sel.setEnabled(false);
    Data_Stampa.setEnabled(false);
    // Order matters: the year, then the month lengths, then the month, and Setta_Da_A_Data last,
    // since it builds the period from all three.
    Stato.m.Anno_Sel = p.anno;
    try {
      engine::Crea_Tot_Giorni_Mesi(Stato.m);
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Crea_Tot_Giorni_Mesi"), e);
    }
    Mese_Sel.setListIndex(p.mese);
    Setta_Da_A_Data();
    Mese_Sel.setEnabled(false);
    return;
  }
  // Releasing the carry-over unlocks the fields. The date returns to today and Pilota to its saved
  // value, while year and month stay on the proposed ones.
  Lb_Dt.setCaption(QStringLiteral("Data Di Stampa"));
  Data_Stampa.setHint(QStringLiteral("Data di Stampa . Verrà stampata in calce al documento."));
  Cod_In.setEnabled(true);
  Cod_Fi.setEnabled(true);
  Pilota.setEnabled(true);
  Pilota.setValue(pilotaPrima_);
  Data_Stampa.setText(ambiente_.oggi().toString(QStringLiteral("dd/MM/yyyy")));
  Anno_Sel.setEnabled(true);
  Data_Stampa.setEnabled(true);
  Mese_Sel.setEnabled(true);
}

// ---- The run ------------------------------------------------------------------------------------

int QVORSTFP::tipoDispositivo() const {
  // The options are tried in order and the file is the fallback.
  if (dstampa(0).value()) return output::Dispositivo_Stampante;
  if (dstampa(1).value()) return output::Dispositivo_Video;
  return output::Dispositivo_File;
}

// The engine receives these choices through Stato.m, so this has to run before any print. Period
// and separator are absent because their handlers store them in Stato directly. Mese_Sel is the
// list row, counted from zero.
void QVORSTFP::statoDaControlli() {
  engine::Stato_QVORSTFP& m = Stato.m;
  m.Anno_Sel = Anno_Sel.text();
  m.Mese_Sel = Mese_Sel.listIndex();
  m.Data_Stampa = Data_Stampa.text();
  m.Conta_Timb = Conta_Timb.isTicked();
  m.Incoerenze = Incoerenze.isTicked();
  m.Ok_Da_Contatori = Ok_Da_Contatori.isTicked();
  m.Rip_Saldo = Rip_Saldo.isTicked();
  m.Stampa_Riepilogo_Ferie = Stampa_Riepilogo_Ferie.isTicked();
  m.St_Note = St_Note.isTicked();
}

// The steps depend on one another: copy the choices, open the device, make the checks of the
// single print, run, close, and only then register the balances. Once the device is open, each
// early return must go through Chiudi_dispositivo.
void QVORSTFP::Tasto_CmdOk() {
  output::Stato_Dispositivo& d = output::dispositivo(ambiente_);
  const QString nome = QStringLiteral("Tasto_CmdOk");
  d.Tipo_Carattere_Richiesto.clear();
  setStatusText(QString());
  if ((!Cod_In.text().isEmpty() && Cod_In.text().contains(QLatin1Char('\''))) ||
      (!Cod_Fi.text().isEmpty() && Cod_Fi.text().contains(QLatin1Char('\'')))) {
    host().messageBox(Testo_Apostrofo, platform::mb::Information, caption());
    Cod_In.setFocus();
    return;
  }
  const int tipo = Tipo_Scelto();
  if (tipo < 0) return;
  statoDaControlli();
  try {
    d.Tipo_Dispositivo = tipoDispositivo();
    d.Separatore = Stato.Br;
    // The width of the chosen print's rule line decides the printer's orientation question.
    static constexpr int larghezze[] = {132, 132, 80, 80, 127};
    // The widths above are indexed by print kind, so kind 2 takes 80 columns. A new kind needs its
    // own entry, or the index would run past the array.
    int risposta = 0;
    // A sheet has no page control: on the printer a sheet longer than the page goes on to the next.
    const output::Stampa_Finestra finestra{.Nome_File_Proposto = Nome_File_Stampa,
                                           .Titolo = caption(),
                                           .Solo_Testo = true,
                                           .Continua_Su_Nuova_Pagina = true};
    // Both -1 and an answer of 2 end the run here, without a message and without
    // Chiudi_dispositivo, as no print has begun.
    if (output::Init_Dispositivo(ambiente_, larghezze[tipo], risposta, finestra) == -1 || risposta == 2)
      return;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, nome, e);
    return;
  }
  // These must be cleared before the checks below, not just before the run: Chiudi_dispositivo
  // announces the end of processing when StampatoQualcosa is 1, and a value left by the previous
  // run would announce a print that was cancelled.
  Stato.StampatoQualcosa = 0;
  Stato.Primst = 0;
  // Entries left from an earlier run would otherwise be registered again.
  Scritture_Ripresa.clear();
  Interrotta = 0;
  const bool ripresa = tipo == Riepilogo_Mensile && Rip_Saldo.isTicked();
  if (ripresa) {
    auto annulla = [&] {
      Chiudi_dispositivo();
      Rip_Saldo.setFocus();
    };
    // Compares yyyymmdd texts, and an equal date is refused too. With a start of 20240831,
    // 31/08/2024 is turned down and 01/09/2024 accepted.
    if (shell::RovesciaData(Data_Stampa.text()) <= Stato.m.Data_In_Lett) {
      host().messageBox(
          QStringLiteral("La Data Ripresa Saldi deve essere successiva alla data di inizio lettura delle "
                         "scritture (") +
              shell::RaddrizzaData(Stato.m.Data_In_Lett) + QStringLiteral(")."),
          platform::mb::Information, caption());
      annulla();
      return;
    }
    if (host().messageBox(
            QStringLiteral("Con la scelta <Ripresa Saldi> la procedura genera per ogni dipendente il saldo "
                           "dei debiti/crediti alla data del <") +
                Data_Stampa.text() + QStringLiteral(">. Vuoi Eseguire l'operazione ?"),
            platform::mb::YesNo, Titolo_Ripresa) != platform::mb::Yes) {
      annulla();
      return;
    }
    try {
      // Counts employees, not rows, since one employee can have several opening entries on the
      // same date. The text 'Saldo Iniziale' must equal the one Registra_Ripresa_Saldi writes, or
      // earlier carry-overs would go unnoticed.
      platform::db::Recordset rs = ambiente_.connessione().query(
          QStringLiteral(
              "SELECT COUNT(DISTINCT fs_assbdip_dip_id) FROM tb_peo_assbdip WHERE fd_assbdip_data = ? AND "
              "fs_assbdip_desc = 'Saldo Iniziale'"),
          {Valore_Data(Data_Stampa.text())});
      const long gia = rs.eof() ? 0 : rs.value(0).toInt();
      // A Yes adds new entries beside the existing ones and replaces none. Any other answer closes
      // the device and leaves.
      if (gia > 0 &&
          host().messageBox(QStringLiteral("Alla data del <") + Data_Stampa.text() +
                                QStringLiteral("> esistono già scritture di <Saldo Iniziale> per n. <") +
                                shell::Str(gia) + QStringLiteral("> dipendenti. Vuoi aggiungerne altre ?"),
                            platform::mb::YesNo, Titolo_Ripresa) != platform::mb::Yes) {
        annulla();
        return;
      }
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, nome, e);
      annulla();
      return;
    }
  }
  // The first six characters of yyyymmdd are year and month: 20240131 and 20240201 give 202401 and
  // 202402, so the run is refused. The listing by day works on a single month table.
  if (tipo == Timbrature_Per_Giorno && Stato.Dt_In_T.left(6) != Stato.Dt_Fi_T.left(6)) {
    host().messageBox(Testo_Stesso_Mese, platform::mb::Information, caption());
    Chiudi_dispositivo();
    Dt(0).setFocus();
    return;
  }
  Uscita_Dispositivo uscita(ambiente_);
  try {
    // Lives until the try block ends, so it is released before the messages below, also when the
    // print throws.
    platform::WorkScope lavoro(host(), caption());
    if (tipo == Timbrature_Per_Giorno)
      Stampa_Per_Giorno(uscita);
    else
      EsaminaRecord(uscita);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, nome, e);
  }
  if (Stato.StampatoQualcosa == 0) {
    host().beep();
    host().messageBox(Testo_Nessun_Elemento, platform::mb::Information, caption());
  }
  Chiudi_dispositivo();
  setStatusText(QString());
  Stato.PrRiga = 0;
  // Comes after the device is closed. An interrupted run registers nothing, and neither does one
  // that printed nothing. The start date in memory moves only when the transaction succeeded, so
  // it keeps matching the one in the table.
  if (ripresa) {
    // The start date is one for every employee: it moves only with every balance written.
    if (Interrotta == 1)
      host().messageBox(Testo_Ripresa_Interrotta, platform::mb::Information, caption());
    else if (Stato.StampatoQualcosa == 1 && Registra_Ripresa_Saldi())
      Stato.m.Data_In_Lett = shell::RovesciaData(Testo_Data_Normalizzato(Data_Stampa.text()));
  }
  try {
    output::Ripristina_Carattere(ambiente_);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, nome, e);
  }
}

// Loads the matching employees into memory, then filters and prints them one at a time. The list
// query is thus finished before the queries for each employee begin. A stop asked by the filter or
// by the user sets Interrotta, which Tasto_CmdOk reads before registering balances.
void QVORSTFP::EsaminaRecord(Uscita_Stampa& uscita) {
  engine::Stato_QVORSTFP& m = Stato.m;
  const int tipo = Tipo_Scelto();
  Stato.PrRiga = 0;
  Stato.npag = 0;
  Stato.Cr = 0;
  // Lookups kept for this run only.
  output::Memo_Letture::Corsa memoDellaCorsa(ambiente_);
  engine::Crea_Giorni_Mese(ambiente_, m);

  struct Riga_Dipendente {
    Dipendente_Filtro filtro;
    QString cogn, nome, badge;
  };
  std::vector<Riga_Dipendente> dipendenti;
  try {
    QString sql = QStringLiteral(
        "SELECT fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_cod_st, fs_dip_doc_ata, fs_dip_estr_amm, "
        "fs_dip_sosp FROM "
        "tb_cnl_dip");
    QVariantList valori;
    // A blank surname selects the whole table; a first name only narrows a surname. Both are exact
    // matches on bound values.
    if (!Cod_In.text().isEmpty()) {
      sql += QStringLiteral(" WHERE fs_dip_cogn = ?");
      valori << Cod_In.text();
      if (!Cod_Fi.text().isEmpty()) {
        sql += QStringLiteral(" AND fs_dip_nome = ?");
        valori << Cod_Fi.text();
      }
    }
    // The id comes last so that employees with the same surname and first name keep a fixed order.
    sql += QStringLiteral(" ORDER BY fs_dip_cogn, fs_dip_nome, fs_dip_id");
    platform::db::Recordset rs = ambiente_.connessione().query(sql, valori);
    for (; !rs.eof(); rs.moveNext()) {
      Riga_Dipendente r;
      r.filtro.fs_dip_id = rs.text(QStringLiteral("fs_dip_id"));
      r.filtro.fs_dip_doc_ata = rs.value(QStringLiteral("fs_dip_doc_ata"));
      r.filtro.fs_dip_estr_amm = rs.value(QStringLiteral("fs_dip_estr_amm"));
      r.filtro.fs_dip_sosp = rs.value(QStringLiteral("fs_dip_sosp"));
      r.cogn = rs.text(QStringLiteral("fs_dip_cogn"));
      r.nome = rs.text(QStringLiteral("fs_dip_nome"));
      r.badge = rs.text(QStringLiteral("fs_dip_cod_st"));
      dipendenti.push_back(std::move(r));
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("EsaminaRecord"), e);
    return;
  }

  Selezioni_Filtro sel;
  sel.Scelta_P = Stato.Scelta_P;
  sel.Sospesi = Sospesi.isTicked();
  sel.Anno_Sel = Anno_Sel.text();
  sel.Scuola = Scuola_Sel.text();
  sel.Qualifica = Qualifica_Sel.text();
  sel.Tipo_Nomina = Tipo_Nomina_Sel.text();
  sel.Dt_In_R = m.Dt_In_R;
  sel.Dt_Fi_R = m.Dt_Fi_R;
  // The month table is read with the month number itself, so "2" takes entry 2. An empty or
  // non-numeric month converts to 0 and gives 0 days instead of an index outside the year.
  const int giorniMese =
      m.Mese.toInt() >= 1 && m.Mese.toInt() <= 12 ? m.Giorni_Mesi[size_t(m.Mese.toInt())].toInt() : 0;

  int fatti = 0;
  for (const Riga_Dipendente& dip : dipendenti) {
    host().progress(fatti++, int(dipendenti.size()));
    // Starts again from the full month for each employee before the filter gets it, so a last day
    // worked out for one cannot carry over to the next.
    Stato.Fine_gg_Stampa = giorniMese;
    // 1 leaves out this employee and goes on, 2 stops the whole run as interrupted, and other
    // values let the print proceed.
    const int salta = Filtra_Selezioni(ambiente_, dip.filtro, sel, Stato.Fine_gg_Stampa);
    if (salta == 1) continue;
    if (salta == 2) {
      Interrotta = 1;
      break;
    }
    setStatusText(QStringLiteral("Elaborazione in corso del Dipendente ") + dip.cogn.trimmed() +
                  QLatin1Char(' ') + dip.nome.trimmed());
    // Asked after the filter, so only about employees who pass it. No skips one; Cancel ends the
    // run and marks it interrupted, which also prevents a carry-over from being registered.
    if (Pilota.isTicked()) {
      const int risposta = host().messageBox(
          QStringLiteral("Il Dipendente ") + dip.cogn + QLatin1Char(' ') + dip.nome +
              QStringLiteral(" soddisfa le selezioni impostate. ") + QStringLiteral(" Vuoi Trattarlo ?"),
          platform::mb::YesNoCancel, QStringLiteral("Stampa Pilotata"));
      if (risposta == platform::mb::No) continue;
      if (risposta == platform::mb::Cancel) {
        Interrotta = 1;
        break;
      }
    }
    // The engine and selezioniIntestazione take the current employee from m, so these fields must
    // be set before the month is prepared or a heading is built.
    m.fs_dip_id = dip.filtro.fs_dip_id;
    m.fs_dip_cogn = dip.cogn;
    m.fs_dip_nome = dip.nome;
    m.Fine_gg_Stampa = QString::number(Stato.Fine_gg_Stampa);
    try {
      if (tipo == Fogli_Presenza) {
        engine::Prepara_Mese_Dipendente(ambiente_, m, engine::Tipo_Stampa::Foglio_Presenza);
        int flag = 0;
        Stampa_Foglio_Presenza(ambiente_, Stato, uscita, flag);
        // A flag of 1 means the sheet does not count as printed, and the message for an empty
        // print stays possible.
        if (flag != 1) Stato.StampatoQualcosa = 1;
      }
      if (tipo == Riepilogo_Mensile) {
        engine::Prepara_Mese_Dipendente(ambiente_, m, engine::Tipo_Stampa::Riepilogo_Mensile);
        m.fs_dip_cod_st = dip.badge;
        Premessa_Intestazione(ambiente_, Stato, selezioniIntestazione(), QString());
        Esito_Riepilogo esito = Stampa_Riepilogo(ambiente_, Stato, uscita);
        // Entries are only set aside here, under the employee's id; nothing is written until the
        // run is over. An employee without entries gets no element.
        if (!esito.scritture.empty()) Scritture_Ripresa.emplace_back(m.fs_dip_id, std::move(esito.scritture));
        Stato.StampatoQualcosa = 1;
      }
      if (tipo == Timbrature_Per_Dipendente) {
        m.fs_dip_cod_st = dip.badge;
        const Selezioni_Intestazione intestazione = selezioniIntestazione();
        Prepara_Intestazione_X_St_02(Stato, intestazione);
        // Each employee's listing starts on a page of its own.
        Stato.Cr = 0;
        Premessa_Intestazione(ambiente_, Stato, intestazione, QString());
        // 0 means the employee had punches to list. Only then is the legend added and the run
        // marked as having printed.
        if (Esamina_Presenze_x_Stampa_2(ambiente_, Stato, uscita, selezioniTimbrature(), m.fs_dip_id) == 0) {
          Stampa_Riga(ambiente_, Stato, uscita, tipo, QString::fromUtf8(Legenda_Timbrature));
          Stato.StampatoQualcosa = 1;
        }
      }
      if (tipo == Note_Rettifiche) {
        m.fs_dip_cod_st = dip.badge;
        // The headings open a page until the first note is printed; then the employees follow on.
        if (Stato.PrRiga == 0) {
          Prepara_Intestazione_X_St_04(Stato);
          Stato.Cr = 0;
          Premessa_Intestazione(ambiente_, Stato, selezioniIntestazione(), QString());
        }
        Selezioni_Note note = selezioniNote();
        note.fs_dip_cogn = dip.cogn;
        note.fs_dip_nome = dip.nome;
        // Turns the stored yyyymmdd into the dashed form this listing takes: 20240315 becomes
        // 2024-03-15.
        const auto trattini = [](const QString& giorno) {
          return giorno.left(4) + QLatin1Char('-') + giorno.mid(4, 2) + QLatin1Char('-') + giorno.mid(6, 2);
        };
        Esamina_Presenze_x_Stampa_4(ambiente_, Stato, uscita, note, Stato.PrRiga, m.fs_dip_id,
                                    trattini(Stato.Dt_In_T), trattini(Stato.Dt_Fi_T));
        // PrRiga is not reset between employees, so above 0 it means that some note has been
        // printed so far in this run, not necessarily for this employee.
        if (Stato.PrRiga > 0) Stato.StampatoQualcosa = 1;
      }
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("EsaminaRecord"), e);
    }
  }
}

// Here the day leads and the employees turn up by id inside the listing, so the main selections
// cannot be applied in a loop beforehand. They are handed over as a callback, and the heading as
// another one that receives the day.
void QVORSTFP::Stampa_Per_Giorno(Uscita_Stampa& uscita) {
  engine::Stato_QVORSTFP& m = Stato.m;
  Stato.PrRiga = 0;
  Stato.Cr = 0;
  output::Memo_Letture::Corsa memoDellaCorsa(ambiente_);
  try {
    engine::Crea_Giorni_Mese(ambiente_, m);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Stampa_Timbrature_x_Giorno"), e);
  }
  Selezioni_Filtro filtro;
  filtro.Scelta_P = Stato.Scelta_P;
  filtro.Sospesi = Sospesi.isTicked();
  filtro.Anno_Sel = Anno_Sel.text();
  filtro.Scuola = Scuola_Sel.text();
  filtro.Qualifica = Qualifica_Sel.text();
  filtro.Tipo_Nomina = Tipo_Nomina_Sel.text();
  filtro.Dt_In_R = m.Dt_In_R;
  filtro.Dt_Fi_R = m.Dt_Fi_R;
  const int giorniMese =
      m.Mese.toInt() >= 1 && m.Mese.toInt() <= 12 ? m.Giorni_Mesi[size_t(m.Mese.toInt())].toInt() : 0;
  // The employee check: the main selections on his staff row.
  const Verifica_Dipendente verifica = [&](const QString& id) {
    // Answers with the codes of Filtra_Selezioni. An id with no staff row, or whose read fails,
    // gives 1, the code for an employee to leave out.
    Dipendente_Filtro dip;
    QString nome;
    try {
      platform::db::Recordset rs = ambiente_.connessione().query(
          QStringLiteral("SELECT fs_dip_cogn, fs_dip_nome, fs_dip_doc_ata, fs_dip_estr_amm, fs_dip_sosp FROM "
                         "tb_cnl_dip WHERE fs_dip_id = ?"),
          {id});
      if (rs.eof()) return 1;
      dip.fs_dip_id = id;
      dip.fs_dip_doc_ata = rs.value(QStringLiteral("fs_dip_doc_ata"));
      dip.fs_dip_estr_amm = rs.value(QStringLiteral("fs_dip_estr_amm"));
      dip.fs_dip_sosp = rs.value(QStringLiteral("fs_dip_sosp"));
      nome = rs.text(QStringLiteral("fs_dip_cogn")).trimmed() + QLatin1Char(' ') +
             rs.text(QStringLiteral("fs_dip_nome")).trimmed();
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Dipendente"), e);
      return 1;
    }
    setStatusText(QStringLiteral("Elaborazione in corso del Dipendente ") + nome);
    Stato.Fine_gg_Stampa = giorniMese;
    return Filtra_Selezioni(ambiente_, dip, filtro, Stato.Fine_gg_Stampa);
  };
  // Collected and prepared once for the whole run, as only the day passed to the heading callback
  // changes.
  Selezioni_Intestazione intestazione = selezioniIntestazione();
  Prepara_Intestazione_X_St_03(Stato, intestazione);
  Stampa_Timbrature_x_Giorno(
      ambiente_, Stato, uscita, selezioniTimbrature(),
      [&](const QString& giorno) { Premessa_Intestazione(ambiente_, Stato, intestazione, giorno); },
      verifica);
}

// Ends the output and shows the closing message only if the device reports completion, something
// was printed and the target is not the screen. It handles its own errors, so the caller can go on
// with its remaining steps.
void QVORSTFP::Chiudi_dispositivo() {
  try {
    const int tipo = tipoDispositivo();
    const bool completa = output::Chiudi_Disp_Stampa(ambiente_, Stato.Br);
    if (completa && Stato.StampatoQualcosa == 1 && tipo != output::Dispositivo_Video) {
      host().beep();
      host().messageBox(output::Testo_Fine_Elaborazione(ambiente_), platform::mb::Information, caption());
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_CmdOk"), e);
  }
}

// A disabled box may still carry a tick from an earlier print kind, so the two ticks count only
// when their box is enabled.
Selezioni_Timbrature QVORSTFP::selezioniTimbrature() const {
  Selezioni_Timbrature sel;
  sel.Solo_Da_Utente = Solo_Da_Utente.enabled() && Solo_Da_Utente.isTicked();
  sel.Stampa_Tutto = Stampa_Tutto.enabled() && Stampa_Tutto.isTicked();
  sel.T_EU = T_EU.text();
  sel.Segno = Segno.text();
  sel.Id_Ora = Id_Ora.text();
  sel.Id_Op = Id_Op.text();
  return sel;
}

// Adds the notes filters to the punch ones. The surname and first name stay out: EsaminaRecord
// fills them for each employee. A disabled text filter counts as empty.
Selezioni_Note QVORSTFP::selezioniNote() const {
  Selezioni_Note sel;
  sel.timbrature = selezioniTimbrature();
  sel.Cod_In = Cod_In.text();
  sel.No_Prese_In_Carico = No_Prese_In_Carico.enabled() && No_Prese_In_Carico.isTicked();
  sel.Filtro_su_Nota = Filtro_su_Nota.enabled() ? Filtro_su_Nota.text() : QString();
  return sel;
}

Selezioni_Intestazione QVORSTFP::selezioniIntestazione() const {
  Selezioni_Intestazione sel;
  sel.Sce_St = Tipo_Scelto();
  sel.Mese = Mese_Sel.text();
  sel.Anno = Anno_Sel.text();
  sel.Cod_In = Cod_In.text();
  sel.Cod_Fi = Cod_Fi.text();
  for (const int i : Tp_st.indexes())
    if (Tp_st(i).value()) sel.Tp_st = i;
  sel.Sede_Scelta = !Scuola_Sel.text().isEmpty();
  sel.Dt_Da = Dt(0).text();
  sel.Dt_A = Dt(1).text();
  sel.Id_Op = Id_Op.text();
  sel.Segno = Segno.text();
  sel.Id_Ora = Id_Ora.text();
  sel.T_EU = T_EU.text();
  sel.No_Prese_In_Carico = No_Prese_In_Carico.isTicked();
  sel.Solo_Da_Utente = Solo_Da_Utente.isTicked();
  sel.Stampa_Tutto = Stampa_Tutto.isTicked();
  // Taken from the current employee in m, not from the search boxes, so in EsaminaRecord this must
  // be called after those fields are set.
  sel.fs_dip_cogn = Stato.m.fs_dip_cogn;
  sel.fs_dip_nome = Stato.m.fs_dip_nome;
  // A blank badge does not overwrite the value the structure starts with.
  if (!Stato.m.fs_dip_cod_st.isEmpty()) sel.fs_dip_cod_st = Stato.m.fs_dip_cod_st;
  return sel;
}

// Saves all collected balances and the new start date together: the commit is reached only if
// every write succeeded. The result tells Tasto_CmdOk whether the start date in memory may move as
// well.
bool QVORSTFP::Registra_Ripresa_Saldi() {
  const QString data = Testo_Data_Normalizzato(Data_Stampa.text());
  try {
    platform::db::TransactionScope transazione(ambiente_.connessione());
    for (const auto& [dipendente, scritture] : Scritture_Ripresa)
      for (const Scrittura_Saldo& w : scritture) {
        QString numero;
        // Asked for right before each write, so that an employee's second entry gets its number
        // after the first is in. A failure here abandons the whole registration, not just this
        // employee.
        if (!engine::Prossimo_Numero_Scrittura(ambiente_, dipendente, numero))
          throw platform::Errore(shell::Errore_Interno, engine::Testo_Numeri_Esauriti(dipendente));
        if (!engine::Scrive_su_tb_peo_assbdip(ambiente_, dipendente, data, QStringLiteral("00:01"), w.durata,
                                              w.codice, w.tipo, QStringLiteral("Saldo Iniziale"), numero))
          throw platform::Errore(shell::Errore_Interno,
                                 QStringLiteral("scrittura del saldo iniziale del dipendente ") + dipendente +
                                     QStringLiteral(" non riuscita"));
      }
    // Same transaction and after the balances: one failed entry throws first, and the stored start
    // date is not moved.
    ambiente_.connessione().execute(
        QStringLiteral("UPDATE tb_peo_parm SET fd_parm_ini_per = ? WHERE fs_parm_id = ?"),
        {Valore_Data(data), Id_Parametri});
    transazione.commit();
    return true;
  } catch (const std::exception& e) {
    // The program's own errors carry a description meant for display; others fall back on what(),
    // read as UTF-8.
    const auto* errore = dynamic_cast<const platform::Errore*>(&e);
    host().messageBox(QStringLiteral("La Ripresa Saldi non è stata registrata: ") +
                          (errore != nullptr ? errore->descrizione() : QString::fromUtf8(e.what())) +
                          QStringLiteral("."),
                      platform::mb::Critical, caption());
    return false;
  }
}

}  // namespace attendance::prints
