/*
 * Runs the window in which one employee's entries are listed, added, changed and deleted, and in
 * which a whole period can be removed for all the staff selected. onLoad reads the parameters and
 * fills the employee list; a click on an employee loads his entries, a click on an entry copies
 * its row into the fields, and saving or deleting reloads the list. The search button starts a
 * scan or a removal, depending on Tp_Lav. Caricamento_In_Corso silences handlers while the code
 * itself moves a selection or the focus. Modo_Variazione and Progr_Scrittura together tell a
 * change from a new entry.
 */
#include "attendance/credits/qvorgecd.h"

#include "attendance/credits/registro.h"
#include "attendance/engine/progressivi.h"
#include "attendance/finestre/parstfp.h"
#include "attendance/ora_del_giorno.h"
#include "attendance/parametri_presenze.h"
#include "attendance/sedi.h"
#include "attendance/tabelle_orario.h"
#include "output/list_rec.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "shell/date.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/manuali.h"
#include "shell/messaggi.h"
#include "shell/parametri.h"
#include "shell/tasti.h"

#include <QDate>

namespace attendance::crediti {

namespace {

// Switches an option on and runs its Click also when it was on already.
void scegli(platform::OptionButton& opzione, const std::function<void()>& click) {
  // The click passed in repeats the handler that collegaEventi wires to the option, so both
  // branches leave the form in the same state.
  if (opzione.value())
    click();
  else
    opzione.setValue(true);
}

// The pattern wants two digits for day and month and four for the year. Anything else, an empty
// box or an impossible date such as 31/02/2024 gives an invalid QDate, which callers test with
// isValid().
QDate dataDi(const QString& testo) {
  return QDate::fromString(testo.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// Used to test for emptiness, so that a code made only of blanks counts as missing; the text in
// the field itself is not changed.
QString senzaSpazi(QString testo) {
  testo.remove(QLatin1Char(' '));
  return testo;
}

// Pads with blanks and also cuts (the last argument), so the result is exactly ten characters:
// "SS" becomes "SS" and eight blanks. listaCodici relies on this to join three values without
// separators.
QString dieci(const QString& testo) {
  return testo.leftJustified(10, QLatin1Char(' '), true);
}

}  // namespace

QVORGECD::QVORGECD(platform::Ambiente& ambiente)
    : Form(ambiente.host(), QStringLiteral("QVORGECD"), QStringLiteral("GESTIONE DEBITI/CREDITI DI LAVORO")),
      ambiente_(ambiente) {
  // DT is built with the indexes 1 and 2 alone; this adds the entry's own date as DT(0). It has to
  // come before collegaEventi, whose loop over DT.indexes() gives that box its handlers too.
  DT.add(DT0);
  Anno_Sel.setMaxLength(4);
  Cod_In.setMaxLength(20);
  Cod_Fi.setMaxLength(20);
  Id_Op.setMaxLength(4);
  // Five characters hold "HH:MM", the form in which the hours are compared and stored.
  for (const int i : Ora.indexes()) Ora(i).setMaxLength(5);
  Nota.setMaxLength(50);
  // The headings and the rows are columns made with blanks, so labels and lists need the same
  // fixed pitch to line up.
  Lista_Dip.setFixedPitch(true);
  Label2.setFixedPitch(true);
  List_Cred.setFixedPitch(true);
  Label_Scritture.setFixedPitch(true);
  collegaEventi();
}

QVORGECD::~QVORGECD() = default;

void QVORGECD::info(const QString& testo) {
  host().messageBox(testo, platform::mb::Information, caption());
}

void QVORGECD::collegaEventi() {
  Anno_Sel.onGotFocus = [this] { Anno_Sel.selectAll(); };
  Anno_Sel.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  for (const int i : DT.indexes()) {
    DT(i).onGotFocus = [this, i] { DT(i).selectAll(); };
    shell::Tasti_Data(ambiente_, DT(i));
    // Rewrites a valid date in its normal form and leaves any other text as it was typed. Nothing
    // is refused here: the period is checked when a search, a removal or a list of entries needs
    // it.
    DT(i).onLostFocus = [this, i] {
      const QDate d = dataDi(DT(i).text());
      if (d.isValid()) DT(i).setText(d.toString(QStringLiteral("dd/MM/yyyy")));
      setStatusText(QString());
    };
  }
  shell::Casella_Cognome(Cod_In);
  shell::Casella_Cognome(Cod_Fi);
  for (const int i : Tp_Lav.indexes()) Tp_Lav(i).onClick = [this, i] { sceltaLavoro(i); };
  // Turns the option index 0, 1 or 2 into the type 1, 2 or 3 that Selezioni passes to the scan.
  for (const int i : Tp_st.indexes()) Tp_st(i).onClick = [this, i] { Tipo_Personale = i + 1; };
  Ricerca.onClick = [this] { cliccaRicerca(); };
  Lista_Dip.onClick = [this] { cliccaDipendente(); };
  List_Cred.onClick = [this] { cliccaScrittura(); };
  Nuovo.onClick = [this] { nuovo(); };
  Id_Op.onGotFocus = [this] { Id_Op.selectAll(); };
  Id_Op.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  // F6 opens the list with the code typed so far, while a click on the label Cod_Op opens it with
  // an empty code.
  Id_Op.onKeyDown = [this](int& codice, int) {
    if (codice == 117) listaCodici(false);  // F6
  };
  Id_Op.onLostFocus = [this] { lasciaCodice(); };
  Cod_Op.onClick = [this] { listaCodici(true); };
  for (const int i : Ora.indexes()) {
    // Takes the colon out for typing, so "08:30" is edited as "0830". On leaving, lasciaOra passes
    // the text through Ora_Digitata before anything is computed from it.
    Ora(i).onGotFocus = [this, i] {
      QString t = Ora(i).text();
      const qsizetype due = t.indexOf(QLatin1Char(':'));
      if (due >= 0) t.remove(due, 1);
      Ora(i).setText(t);
      Ora(i).selectAll();
    };
    Ora(i).onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 3); };
    Ora(i).onLostFocus = [this, i] { lasciaOra(i); };
  }
  Nota.onGotFocus = [this] {
    Nota.selectAll();
    setStatusText(QString());
  };
  Nota.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  // Cuts blanks at the end only; a note made just of blanks becomes empty.
  Nota.onLostFocus = [this] {
    QString t = Nota.text();
    while (!t.isEmpty() && t.back() == QLatin1Char(' ')) t.chop(1);
    Nota.setText(t);
    setStatusText(QString());
  };
  Salva.onClick = [this] { cliccaSalva(); };
  Rimuovi.onClick = [this] { cliccaRimuovi(); };
  Altre_Sel4.onClick = [this] { mostraParametri(); };
  Help.onClick = [this] { shell::Leggi_Manuale(ambiente_, Manuale); };
  CmdExit.onClick = [this] { unload(); };
}

// ---- Load -----------------------------------------------------------------------------------------

void QVORGECD::onLoad() {
  // The order matters: the globals come first, then the tables and default parameters, then the
  // readers that use them. Tipo_Personale, Sospesi and the dates must be set before EsaminaRecord,
  // because Selezioni reads the first two from the form.
  shell::Globali& g = shell::globali(ambiente_);
  // Tells the error report how far the load got: 0 until the program path and the area codes are
  // set, 1 from then on.
  int passo = 0;
  try {
    g.Path_Programma = shell::Leggi_Path_Programma(ambiente_);
    g.Cod_Area = Cod_Area_Presenze;
    g.Cod_Programma = Cod_Programma_Presenze;
    passo = 1;
    Crea_Tabelle_Orario(ambiente_);
    Inserisci_Parametri_Presenze_Default(ambiente_);
    shell::leggi_Parametri_Generali(ambiente_);
    Leggi_Scuole_Istituto();
    Leggi_Parametri_Orario_Brondal();
    // From here to the end of the first scan the click handlers of the lists and the check of the
    // code field return at once.
    Caricamento_In_Corso = 1;
    scegli(Tp_Lav(0), [this] { sceltaLavoro(0); });
    Cod_Os = QStringLiteral("SS");
    Cod_Doc_Ata = QStringLiteral("1");
    Sospesi.setValue(1);
    scegli(Tp_st(0), [this] { Tipo_Personale = 1; });
    Anno_Sel.setText(g.Anno_Selezionato);
    leggi_tb_peo_parm();
    // The period ends on the last day of the selected year: with 2024 in Anno_Sel this is
    // 31/12/2024. Anno_Sel must therefore be filled already.
    DT(2).setText(QStringLiteral("31/12/") + Anno_Sel.text());
    Data_Inizio_Periodo = shell::RovesciaData(DT(1).text());
    Data_Fine_Periodo = shell::RovesciaData(DT(2).text());
    Lista_Scr.setEnabled(false);
    EsaminaRecord();
    Caricamento_In_Corso = 0;
    leggi_Parametri_Area();
    // The proposed type is an option index, so 1 selects Tp_st(1) and gives type 2. It takes
    // effect at the next search, since the list has already been filled with type 1.
    scegli(Tp_st(Tp_St_Proposto), [this] { Tipo_Personale = Tp_St_Proposto + 1; });
  } catch (const shell::Fine_Programma&) {
    // A request to end the program goes on to the caller and is not reported as a failed load.
    throw;
  } catch (const std::exception& e) {
    shell::Errore_Caricamento_Form(host(), passo == 1, e);
  }
}

void QVORGECD::Leggi_Scuole_Istituto() {
  Scuola_Sel.clear();
  try {
    // The attendance:: prefix is needed: inside this method the plain name finds the member
    // function, which hides the free one.
    const Scuole_Istituto scuole =
        attendance::Leggi_Scuole_Istituto(ambiente_, shell::globali(ambiente_).Scuola_Selezionata);
    for (const QString& riga : scuole.righe) Scuola_Sel.addItem(riga);
    // A blank row closes the list, so the user can also choose no site. A negative index leaves
    // the selection alone.
    Scuola_Sel.addItem(QString());
    if (scuole.indice >= 0) Scuola_Sel.setListIndex(scuole.indice);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Scuole_Istituto"), e);
  }
}

void QVORGECD::leggi_tb_peo_parm() {
  try {
    const Record_Parametri record = Leggi_Record_Parametri(ambiente_);
    if (!record.parm.trovata) return;
    // When the row or its date is missing, DT(1) keeps its content. Carica_Lista_Operazioni then
    // finds an empty bound and reads without a period.
    const QString inizio = Testo_Data(record.parm.valore(QStringLiteral("fd_parm_ini_per")));
    if (!inizio.isEmpty()) DT(1).setText(inizio);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_tb_peo_parm"), e);
  }
}

int QVORGECD::Leggi_Parametri_Orario_Brondal() {
  try {
    const Record_Parametri record = Leggi_Record_Parametri(ambiente_);
    if (!record.brondal.trovata) return 1;
    static const char* const colonne[] = {"fs_parm_cod_cre", "fs_parm_cod_deb", "fs_parm_cod_detr"};
    // A null column leaves its slot empty. An empty slot matches no code in lasciaCodice, which
    // returns earlier when the field is blank.
    for (std::size_t i = 0; i < 3; ++i) {
      const QString colonna = QString::fromLatin1(colonne[i]);
      if (!record.brondal.isNull(colonna)) Codici_Cre_Deb_Detr[i] = record.brondal.valore(colonna).toString();
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Parametri_Orario_Brondal"), e);
  }
  return 0;
}

void QVORGECD::leggi_Parametri_Area() {
  Tp_St_Proposto = Leggi_Proponi_Ata_Docenti(ambiente_);
}

// ---- Work modes and search -------------------------------------------------------------------------

void QVORGECD::sceltaLavoro(int indice) {
  // In removal mode the selections stay enabled, because they decide whose entries go, while both
  // lists are closed. Going back to mode 0 reopens the employee list but not Lista_Scr: that waits
  // for a click on an employee.
  if (indice == 0) {
    Frm_Sel.setEnabled(true);
    Lista_Pers.setEnabled(true);
    Ricerca.setCaption(QStringLiteral("&Ricerca"));
    Ricerca.setHint(QStringLiteral("Consente di Ricercare i dipendenti secondo le selezioni impostate"));
  } else {
    List_Cred.clear();
    Frm_Sel.setEnabled(true);
    Lista_Pers.setEnabled(false);
    Lista_Scr.setEnabled(false);
    Ricerca.setCaption(QStringLiteral("&Cancellazione Scritture"));
    Ricerca.setHint(QStringLiteral("Consente di rimuover dall'archivio le scritture del periodo selezionato"));
  }
}

Selezioni_Dipendenti QVORGECD::Selezioni() const {
  Selezioni_Dipendenti s;
  s.cognome_iniziale = Cod_In.text();
  s.cognome_finale = Cod_Fi.text();
  s.tipo_personale = Tipo_Personale;
  s.escludi_sospesi = Sospesi.isTicked();
  return s;
}

// Fills Lista_Dip and Id_Lista_Dip side by side, so that row n of one belongs to item n of the
// other. cliccaDipendente finds the employee by that position, so both must be cleared and
// extended together.
void QVORGECD::EsaminaRecord() {
  Lista_Dip.clear();
  Id_Lista_Dip.clear();
  try {
    Scansione_Dipendenti(ambiente_, Selezioni(), [this](const Dipendente_Filtro& d) {
      setStatusText(QStringLiteral("Esame del Dipendente ") + d.cognome.toString().trimmed() + QLatin1Char(' ') +
                    d.nome.toString().trimmed());
      Lista_Dip.addItem(Riga_Dipendente(d));
      Id_Lista_Dip << d.id;
      StampatoQualcosa = 1;
      // True asks the scan to go on to the next employee; the removal returns false to stop it.
      return true;
    });
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("EsaminaRecord"), e);
  }
  if (Lista_Dip.listCount() > 0) {
    // The first row is highlighted without loading its entries, since cliccaDipendente does
    // nothing while the flag is 1. The earlier value is put back rather than 0, because onLoad and
    // cliccaRicerca call this with the flag already set.
    const int prima = Caricamento_In_Corso;
    Caricamento_In_Corso = 1;
    Lista_Dip.setListIndex(0);
    Caricamento_In_Corso = prima;
  }
}

bool QVORGECD::periodoValido() {
  const QDate inizio = dataDi(DT(1).text());
  const QDate fine = dataDi(DT(2).text());
  // Only an end before the start is refused, so a period of a single day, with the same date
  // twice, passes.
  if (!inizio.isValid() || !fine.isValid() || fine < inizio) {
    info(Testo_Periodo_Non_Valido);
    DT(1).setFocus();
    return false;
  }
  return true;
}

void QVORGECD::cliccaRicerca() {
  // Entries shown for the previous employee go first, and the frame with the editing fields
  // closes, so nothing can be saved while the employee list is being replaced.
  List_Cred.clear();
  Lista_Scr.setEnabled(false);
  Data_Inizio_Periodo = shell::RovesciaData(DT(1).text());
  Data_Fine_Periodo = shell::RovesciaData(DT(2).text());
  setStatusText(QString());
  // The surnames are checked for a search and for a removal alike; the period is checked strictly
  // only for a removal.
  if (!Cognomi_In_Ordine(Cod_In.text(), Cod_Fi.text())) {
    info(Testo_Cognomi);
    Cod_In.setFocus();
    return;
  }
  const bool rimozione = Tp_Lav(1).value();
  // A removal over a period with an empty bound, or upside down, would remove nothing or too much.
  if (rimozione && !periodoValido()) return;
  // EsaminaRecord sets this to 1 for each employee it lists, so 0 afterwards means that nobody
  // matched.
  StampatoQualcosa = 0;
  Caricamento_In_Corso = 1;
  if (rimozione) {
    Esamina_x_Rimozione();
    Caricamento_In_Corso = 0;
    return;
  }
  EsaminaRecord();
  if (StampatoQualcosa == 0) {
    host().beep();
    info(Testo_Nessun_Dipendente);
  }
  Caricamento_In_Corso = 0;
  setStatusText(QString());
}

// ---- Removal of a period ------------------------------------------------------------------------------

void QVORGECD::Esamina_x_Rimozione() {
  if (host().messageBox(QStringLiteral("La Funzione scelta consente di rimuovere I Debiti/Crediti di lavoro dal ") +
                            DT(1).text() + QStringLiteral(" al ") + DT(2).text() +
                            QStringLiteral(" di tutti i dipendenti selezionati.") + shell::ACapo +
                            QStringLiteral("Prosegui ?"),
                        platform::mb::YesNo, QStringLiteral("Rimozione Debiti/Crediti")) != platform::mb::Yes) {
    // A refusal puts the window back in editing mode, so that the next press of the button
    // searches and does not ask to delete again.
    scegli(Tp_Lav(0), [this] { sceltaLavoro(0); });
    Tp_Lav(0).setFocus();
    return;
  }
  // Every employee's entries go, or none.
  bool riuscita = false;
  try {
    // The scope covers the whole scan. commit() is reached only if the scan ran to its end and no
    // removal failed; every other way out leaves the scope without it.
    platform::db::TransactionScope transazione(ambiente_.connessione());
    bool fallita = false;
    const bool completa = Scansione_Dipendenti(ambiente_, Selezioni(), [&](const Dipendente_Filtro& d) {
      setStatusText(QStringLiteral("Esame del Dipendente ") + d.cognome.toString().trimmed() + QLatin1Char(' ') +
                    d.nome.toString().trimmed());
      // The error is caught for the single employee so that it is shown under the name of the
      // failing step; returning false then ends the scan and fallita blocks the commit.
      try {
        Rimozione_Scritture(ambiente_, d.id, Data_Inizio_Periodo, Data_Fine_Periodo);
      } catch (const std::exception& e) {
        shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Rimozione_Scritture"), e);
        fallita = true;
        return false;
      }
      return true;
    });
    if (completa && !fallita) {
      transazione.commit();
      riuscita = true;
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Esamina_x_Rimozione"), e);
  }
  info(riuscita ? Testo_Rimozione_Fatta : Testo_Rimozione_Annullata);
}

// ---- The employee's entries ------------------------------------------------------------------------------

void QVORGECD::cliccaDipendente() {
  if (Caricamento_In_Corso == 1) return;
  const int i = Lista_Dip.listIndex();
  // No row selected gives a negative index, and an index beyond the ids is refused as well, so
  // at() is not reached with a bad position.
  if (i < 0 || i >= Id_Lista_Dip.size()) return;
  Cod_Dip_Corrente = Id_Lista_Dip.at(i);
  Carica_Lista_Operazioni(Cod_Dip_Corrente);
  Lista_Scr.setEnabled(true);
  // The entry's date opens only through Nuovo or by choosing an entry, the two actions that also
  // set Modo_Variazione.
  DT(0).setEnabled(false);
}

void QVORGECD::Carica_Lista_Operazioni(const QString& dipendente) {
  List_Cred.clear();
  // The fields are emptied before any check, so an early return leaves no data of another employee
  // or entry on the form. Modo_Variazione is not touched, and cliccaSalva reads it after this
  // call.
  Azzera_Campi();
  // One empty date is enough to drop the period: both bounds are then passed as empty strings.
  const bool periodo = !DT(1).isEmpty() && !DT(2).isEmpty();
  if (periodo) {
    Data_Inizio_Periodo = shell::RovesciaData(DT(1).text());
    Data_Fine_Periodo = shell::RovesciaData(DT(2).text());
    // As yyyymmdd the texts compare in date order: "20240831" is less than "20240901", while
    // "31/08/2024" would come after "01/09/2024".
    if (Data_Fine_Periodo < Data_Inizio_Periodo) {
      host().beep();
      info(Testo_Fine_Prima_Inizio);
      DT(1).setFocus();
      return;
    }
  }
  QList<Scrittura> scritture;
  try {
    scritture = Leggi_Scritture(ambiente_, dipendente, periodo ? Data_Inizio_Periodo : QString(),
                                periodo ? Data_Fine_Periodo : QString());
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Carica_Lista_Operazioni"), e);
    return;
  }
  for (const Scrittura& s : scritture) {
    Codice_Giustificativo codice;
    try {
      // A failed lookup is shown, but its row is still listed with the description left in codice,
      // so the entry can be opened.
      Leggi_Codice(ambiente_, s.codice, Cod_Os, Cod_Doc_Ata, codice);
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Prepara_Riga"), e);
    }
    List_Cred.addItem(Riga_Scrittura(s, codice.descrizione));
  }
}

void QVORGECD::Azzera_Campi() {
  Progr_Scrittura.clear();
  DT(0).setText(platform::DateBox::kEmptyText);
  for (const int i : Ora.indexes()) Ora(i).setText(QString());
  Id_Op.setText(QString());
  Tp_Op.setCaption(QString());
  Des_Op.setCaption(QString());
  Nota.setText(QString());
  // Undoes the switch made by lasciaCodice for the opening codes: start and end can be typed again
  // and the duration is computed.
  Ora(0).setEnabled(true);
  Ora(1).setEnabled(true);
  Ora(2).setEnabled(false);
}

void QVORGECD::cliccaScrittura() {
  if (Caricamento_In_Corso == 1) return;
  Carica_Orario_Su_Form();
}

void QVORGECD::Carica_Orario_Su_Form() {
  const int i = List_Cred.listIndex();
  if (i < 0) return;
  // The row itself is the source of the fields, cut at fixed positions: number at 0-5, date at
  // 7-16, start at 18-22, end at 24-28, duration at 30-34, description at 36-57, code at 90-93,
  // type in the last character. A change to Riga_Scrittura must be matched here.
  const QString riga = List_Cred.list(i);
  Azzera_Campi();
  // Must follow Azzera_Campi, which clears the number; with it empty, saving would add a new entry
  // and not change this one.
  Progr_Scrittura = riga.mid(0, 6).trimmed();
  Id_Op.setText(riga.mid(90, 4).trimmed());
  Tp_Op.setCaption(riga.right(1).trimmed());
  if (!riga.mid(7, 10).trimmed().isEmpty()) DT(0).setText(riga.mid(7, 10));
  Ora(0).setText(riga.mid(18, 5).trimmed());
  Ora(1).setText(riga.mid(24, 5).trimmed());
  Ora(2).setText(riga.mid(30, 5).trimmed());
  Des_Op.setCaption(riga.mid(36, 22).trimmed());
  try {
    // The note is read by its number and not cut from the row: between the description and the
    // code there are 32 positions, fewer than the 50 characters the field accepts.
    Nota.setText(Leggi_Nota(ambiente_, Cod_Dip_Corrente, Progr_Scrittura).trimmed());
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Carica_Orario_Su_Form"), e);
  }
  Modo_Variazione = 1;
  Rimuovi.setEnabled(true);
  DT(0).setEnabled(true);
  DT(0).setFocus();
}

void QVORGECD::nuovo() {
  Azzera_Campi();
  Modo_Variazione = 0;
  DT(0).setEnabled(true);
  DT(0).setFocus();
}

// ---- Entry fields ---------------------------------------------------------------------------------

void QVORGECD::lasciaCodice() {
  if (Caricamento_In_Corso == 1) return;
  const QString codice = Id_Op.text().trimmed();
  // The trimmed code goes back into the field because saving takes it from there.
  Id_Op.setText(codice);
  setStatusText(QString());
  if (codice.isEmpty()) {
    Des_Op.setCaption(QString());
    Tp_Op.setCaption(QString());
    return;
  }
  Codice_Giustificativo trovato;
  bool esiste = false;
  try {
    esiste = Leggi_Codice(ambiente_, codice, Cod_Os, Cod_Doc_Ata, trovato);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_tb_peo_assb"), e);
    return;
  }
  if (!esiste) {
    Id_Op.setText(QString());
    Des_Op.setCaption(QString());
    Rimuovi.setEnabled(false);
    return;
  }
  Rimuovi.setEnabled(true);
  Des_Op.setCaption(trovato.descrizione);
  Tp_Op.setCaption(trovato.tipo);
  // When an existing entry is being changed, its note and hours stay as loaded; what follows
  // applies to new entries.
  if (Modo_Variazione != 0) return;
  Nota.setText(Nota_Proposta(trovato.tipo, trovato.recupero, Nota.text()));
  // For the three codes taken from the parameters only a duration makes sense to type, so start
  // and end close and the focus moves to the duration. lasciaOra then fills in the two hours.
  for (const QString& c : Codici_Cre_Deb_Detr) {
    if (c != codice) continue;
    Ora(0).setEnabled(false);
    Ora(1).setEnabled(false);
    Ora(2).setEnabled(true);
    Ora(2).setFocus();
    break;
  }
}

void QVORGECD::lasciaOra(int indice) {
  platform::TextBox& campo = Ora(indice);
  campo.setText(Ora_Digitata(campo.text()));
  if (indice < 2) {
    Calcola_Durata();
    return;
  }
  // A zero duration keeps the user in the field, and the hours are not filled in.
  if (campo.text() == QStringLiteral("00:00")) {
    campo.setFocus();
    return;
  }
  // The start is 00:01 and not 00:00 because Controlla_Dati_Operazione takes 00:00 for a missing
  // hour.
  Ora(0).setText(QStringLiteral("00:01"));
  Ora(1).setText(Calcola_Ora_Fine(QStringLiteral("00:01"), campo.text()));
}

void QVORGECD::Calcola_Durata() {
  // The crediti:: prefix reaches the free function; without it the name would find this method,
  // which takes no arguments.
  Ora(2).setText(crediti::Calcola_Durata(Ora(0).text(), Ora(1).text()));
}

void QVORGECD::listaCodici(bool tutti) {
  shell::Globali& g = shell::globali(ambiente_);
  // The list window takes the focus from Id_Op, and the flag keeps lasciaCodice from checking a
  // half-typed code meanwhile.
  Caricamento_In_Corso = 1;
  g.Modo_Chiamata = QStringLiteral("1");
  // Valore_Lista carries the request in and the chosen row out. The request is 30 characters:
  // staff type, "SS" and code, ten each.
  g.Valore_Lista = dieci(Cod_Doc_Ata) + dieci(Cod_Os) + dieci(tutti ? QString() : Id_Op.text());
  {
    output::List_Rec lista(ambiente_);
    host().showModal(lista);
  }
  const QString riga = g.Valore_Lista;
  if (!riga.isEmpty()) {
    const qsizetype barra = riga.indexOf(QLatin1Char('|'));
    const QString prima = barra < 0 ? riga : riga.left(barra);
    // The code is the text before the first bar without its last character: "AB  |" gives "AB  ",
    // then "AB " and, trimmed, "AB". The std::max keeps the length from going below zero when the
    // row starts with a bar.
    Id_Op.setText(prima.left(std::max<qsizetype>(0, prima.size() - 1)).trimmed());
    Des_Op.setCaption(barra < 0 ? QString() : riga.mid(barra + 2, 22).trimmed());
    Tp_Op.setCaption(riga.right(1));
  }
  // Must be reset before the lookup below, or lasciaCodice would return without doing anything.
  Caricamento_In_Corso = 0;
  if (riga.isEmpty()) return;
  // The code chosen is looked up as when the field is left.
  if (Id_Op.hasFocus())
    tab();
  else
    lasciaCodice();
}

// ---- Save and delete ------------------------------------------------------------------------------

int QVORGECD::Controlla_Dati_Operazione() {
  if (DT(0).isEmpty()) {
    info(QStringLiteral("La Data della Operazione non può essere nulla"));
    return 2;
  }
  if (senzaSpazi(Id_Op.text()).isEmpty()) {
    info(QStringLiteral("Il codice Tipo Operazione non può essere nullo."));
    return 1;
  }
  // Adds hours and minutes, so "00:01" gives 1 and is accepted, while "00:00" and an empty field
  // give 0.
  const auto nulla = [](const QString& ora) { return ora.mid(0, 2).toInt() + ora.mid(3, 2).toInt() == 0; };
  if (nulla(Ora(0).text())) {
    info(QStringLiteral("L'Ora di inizio non può essere nulla"));
    return 3;
  }
  if (nulla(Ora(1).text())) {
    info(QStringLiteral("L'Ora di fine non può essere nulla"));
    return 4;
  }
  // Text comparison follows the clock because both hours have two digits in each part: "08:30" is
  // less than "12:00". An entry from 22:00 to 06:00 is refused, so none can cross midnight.
  if (!(Ora(0).text() < Ora(1).text())) {
    info(QStringLiteral("L'Ora di Inizio non può essere uguale o maggiore  dell'ora di fine attività"));
    return 5;
  }
  Campi_Scrittura campi;
  campi.data = DT(0).text();
  campi.inizio = Ora(0).text();
  campi.durata = Ora(2).text();
  campi.codice = Id_Op.text();
  campi.nota = Nota.text();
  campi.tipo = Tp_Op.caption();
  // Fields emptied by a delete and typed again hold a new entry, whatever the mode.
  const bool variazione = Modo_Variazione == 1 && !Progr_Scrittura.isEmpty();
  Esito_Scrittura esito = Esito_Scrittura::Errore;
  // A copy is passed, so Progr_Scrittura still holds the original number for the message about a
  // vanished entry.
  QString progressivo = Progr_Scrittura;
  try {
    esito = Scrivi_Scrittura(ambiente_, variazione, Cod_Dip_Corrente, progressivo, campi);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Scrive_su_tb_peo_assbdip"), e);
    return 6;
  }
  switch (esito) {
    case Esito_Scrittura::Scritta:
      Azzera_Campi();
      return 0;
    case Esito_Scrittura::Scomparsa:
      info(QStringLiteral("La scrittura <") + Progr_Scrittura +
           QStringLiteral("> non è più presente in archivio. Impossibile salvarla."));
      return 6;
    case Esito_Scrittura::Numeri_Esauriti:
      info(engine::Testo_Numeri_Esauriti(Cod_Dip_Corrente));
      return 6;
    case Esito_Scrittura::Errore:
      break;
  }
  return 6;
}

void QVORGECD::cliccaSalva() {
  const int esito = Controlla_Dati_Operazione();
  Id_Op.setEnabled(true);
  switch (esito) {
    case 0:
      Carica_Lista_Operazioni(Cod_Dip_Corrente);
      // After a change the date closes and Nuovo gets the focus; after a new entry the date is
      // ready for the next one.
      if (Modo_Variazione == 1) {
        DT(0).setEnabled(false);
        Nuovo.setFocus();
      } else {
        DT(0).setFocus();
      }
      break;
    case 1: Id_Op.setFocus(); break;
    case 2:
      if (DT(0).enabled())
        DT(0).setFocus();
      else
        Nuovo.setFocus();
      break;
    case 3:
      // With an opening code the start is closed, so the focus goes to the duration, from which
      // the start is derived.
      if (Ora(0).enabled())
        Ora(0).setFocus();
      else
        Ora(2).setFocus();
      break;
    case 4:
    case 5: Ora(1).setFocus(); break;
    default: break;  // not written: the fields stay as they are
  }
}

bool QVORGECD::Delete_Su_tb_peo_assbdip() {
  try {
    Cancella_Scrittura(ambiente_, Cod_Dip_Corrente, Progr_Scrittura);
    return true;
  } catch (const platform::Errore& e) {
    // This error number is reported as a record still linked to other tables, with the database's
    // own description; other numbers get the general message.
    if (e.numero() == platform::codici::ErroreGenerico) {
      host().messageBox(QStringLiteral("Il Record <") + Progr_Scrittura +
                            QStringLiteral("> non può essere cancellato perchè collegato ad altre tabelle:") +
                            shell::ACapo + QStringLiteral("-") + e.descrizione(),
                        platform::mb::Critical, caption());
    } else {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Delete_Su_tb_peo_assbdip"), e);
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Delete_Su_tb_peo_assbdip"), e);
  }
  return false;
}

void QVORGECD::cliccaRimuovi() {
  if (senzaSpazi(Id_Op.text()).isEmpty()) {
    if (Modo_Variazione == 1) {
      DT(0).setEnabled(false);
      Nuovo.setFocus();
    } else if (!DT(0).enabled()) {
      Salva.setFocus();
    } else {
      DT(0).setFocus();
    }
    return;
  }
  if (host().messageBox(QStringLiteral("Confermi la cancellazione del Record ? "), platform::mb::YesNo, caption()) !=
      platform::mb::Yes)
    return;
  const bool cancellata = Delete_Su_tb_peo_assbdip();
  // The date is opened before it gets the focus, since a disabled field cannot take it. If the
  // deletion failed, the fields keep the entry.
  DT(0).setEnabled(true);
  if (cancellata) Carica_Lista_Operazioni(Cod_Dip_Corrente);
  DT(0).setFocus();
}

void QVORGECD::mostraParametri() {
  ParStFp dialogo(ambiente_);
  host().showModal(dialogo);
}

}  // namespace attendance::crediti
