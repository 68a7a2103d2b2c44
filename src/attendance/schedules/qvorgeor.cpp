/*
 * Drives the window that gives employees a badge and schedule modules, and that exports the staff
 * to a terminal folder. A search fills Lista_Dip and, index for index, Id_Lista_Dip; clicking a
 * line sets Cod_Dip_Corrente and loads that employee's assignments into List_Orari and its twin
 * Orari_Listati. Ok_Esiste_Riga and Riga_Corrente then decide whether a save inserts a row or
 * updates the one picked. While Caricamento_In_Corso is 1 the click handlers of both lists return
 * at once, so code can move the selection without loading anything.
 */
#include "attendance/schedules/qvorgeor.h"

#include "attendance/finestre/parstfp.h"
#include "attendance/ora_del_giorno.h"
#include "attendance/parametri_presenze.h"
#include "attendance/schedules/archivio.h"
#include "attendance/schedules/badge.h"
#include "attendance/sedi.h"
#include "attendance/tabelle_orario.h"
#include "attendance/terminals/esportazione.h"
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

#include <functional>

namespace attendance::orari {

namespace {

constexpr int TastoF6 = 117;
// Module numbers are read as long long and compared with this limit before being narrowed to int.
constexpr int Modulo_Massimo = 32767;

// Switches an option on and runs its Click also when it was on already.
void scegli(platform::OptionButton& opzione, const std::function<void()>& click) {
  if (opzione.value())
    click();
  else
    opzione.setValue(true);
}

// An invalid, a Null and a blank value all become an empty text, so callers need only isEmpty.
QString testoDi(const QVariant& valore) {
  return valore.isValid() && !valore.isNull() ? valore.toString().trimmed() : QString();
}

// The text before the first bar of a picked line, less the character just before the bar.
QString primaDellaBarra(const QString& riga) {
  const qsizetype barra = riga.indexOf(QLatin1Char('|'));
  const QString prima = barra < 0 ? riga : riga.left(barra);
  // For "  12 |Mattina" the part before the bar is "  12 ", which loses its last character and is
  // trimmed to "12". The max keeps the length from going below zero when the bar comes first.
  return prima.left(std::max<qsizetype>(0, prima.size() - 1)).trimmed();
}

}  // namespace

// Only prepares the controls and connects the handlers; the database is first read in onLoad. The
// lists use a fixed pitch because their lines are columns of characters that must stand under
// their headings.
QVORGEOR::QVORGEOR(platform::Ambiente& ambiente, const QString& modo)
    : Form(ambiente.host(), QStringLiteral("QVORGEOR"), Titolo), Modo(modo), ambiente_(ambiente) {
  Cod_In.setMaxLength(20);
  Cod_Fi.setMaxLength(20);
  N_Badge.setMaxLength(10);
  Terminale(0).setMaxLength(3);
  for (const int i : {1, 2, 3}) Terminale(i).setMaxLength(6);
  Terminale(4).setMaxLength(4);
  Scuola_Sel.setEditable(true);
  Lista_Dip.setFixedPitch(true);
  Label2.setFixedPitch(true);
  List_Orari.setFixedPitch(true);
  Label8.setFixedPitch(true);
  Label8.setCaption(Intestazione_Orari);
  Salva_Su_Tutti.setVisible(false);
  Lista_Scr.setEnabled(false);
  Frm_Esp.setEnabled(false);
  collegaEventi();
}

QVORGEOR::~QVORGEOR() = default;

void QVORGEOR::info(const QString& testo) {
  host().messageBox(testo, platform::mb::Information, caption());
}

// The handlers must be in place before onLoad, which sets options and counts on their Click to
// run.
void QVORGEOR::collegaEventi() {
  shell::Casella_Cognome(Cod_In);
  shell::Casella_Cognome(Cod_Fi);
  Scuola_Sel.onLostFocus = [this] { lasciaScuola(); };
  for (const int i : Tp_st.indexes()) Tp_st(i).onClick = [this, i] { Tipo_Personale = i + 1; };
  for (const int i : Tp_Lv.indexes()) Tp_Lv(i).onClick = [this, i] { sceltaLavoro(i); };
  Ricerca.onClick = [this] { cliccaRicerca(); };
  Lista_Dip.onClick = [this] { cliccaDipendente(); };
  Altre_Sel4.onClick = [this] { mostraParametri(); };
  Help.onClick = [this] { shell::Leggi_Manuale(ambiente_, Manuale); };
  CmdExit.onClick = [this] { unload(); };

  N_Badge.onGotFocus = [this] { N_Badge.selectAll(); };
  // F6 proposes the employee code as the badge; leaving the field then brings it to the stored
  // form like a typed one.
  N_Badge.onKeyDown = [this](int& codice, int) {
    if (codice == TastoF6) N_Badge.setText(Cod_Dip_Corrente);
  };
  N_Badge.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  N_Badge.onLostFocus = [this] { lasciaBadge(); };

  Id_Orario.onGotFocus = [this] { Id_Orario.selectAll(); };
  Id_Orario.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 3); };
  Id_Orario.onKeyDown = [this](int& codice, int) {
    if (codice == TastoF6) listaModuli();
  };
  Id_Orario.onLostFocus = [this] { lasciaModulo(); };
  Orario.onClick = [this] { listaModuli(); };
  for (const int i : DT.indexes()) {
    DT(i).onGotFocus = [this, i] { DT(i).selectAll(); };
    shell::Tasti_Data(ambiente_, DT(i));
  }
  List_Orari.onClick = [this] { cliccaOrario(); };
  Nuovo.onClick = [this] { nuovo(); };
  Salva.onClick = [this] { cliccaSalva(); };
  Rimuovi.onClick = [this] { cliccaRimuovi(); };
  Salva_Su_Tutti.onClick = [this] { salvaSuTutti(); };

  for (const int i : Terminale.indexes()) {
    Terminale(i).onGotFocus = [this, i] { Terminale(i).selectAll(); };
    // The terminal number and the school code name a folder and files: digits only.
    Terminale(i).onKeyPress = [i](int& tasto) { shell::Controlla_Tasto(tasto, i == 0 || i == 4 ? 3 : 1); };
    Terminale(i).onLostFocus = [this, i] { lasciaTerminale(i); };
  }
  Terminale(0).onKeyDown = [this](int& codice, int) {
    if (codice == TastoF6) Scegli_Terminale();
  };
  Lb_Terminali.onClick = [this] { Scegli_Terminale(); };
  Esporta.onClick = [this] { cliccaEsporta(); };
}

// ---- Load and unload ------------------------------------------------------------------------------

void QVORGEOR::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  bool apertura = false;
  try {
    g.Path_Programma = shell::Leggi_Path_Programma(ambiente_);
    g.Cod_Area = Cod_Area_Presenze;
    g.Cod_Programma = QStringLiteral("202");
    // Tells the handler at the end whether the failure came before or after the program's path and
    // codes were set.
    apertura = true;
    // Tables and default parameters come first, since the reads that follow rely on them.
    Crea_Tabelle_Orario(ambiente_);
    Inserisci_Parametri_Presenze_Default(ambiente_);
    shell::leggi_Parametri_Generali(ambiente_);
    Leggi_Scuole_Istituto();
    // This read has its own handler: when it fails the error is shown and loading goes on, with
    // the reader type and module site keeping their initial values.
    try {
      const Record_Parametri parametri = Leggi_Record_Parametri(ambiente_);
      const QVariant rilevatore = parametri.brondal.valore(QStringLiteral("fs_parm_tp_ril"));
      if (!rilevatore.isNull()) Tipo_Rilevatore = rilevatore.toString();
      Sede_Moduli = testoDi(parametri.brondal.valore(QStringLiteral("fs_parm_cod_sc")));
    } catch (const platform::Errore& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_tb_peo_parm"), e);
    }
    // The button that saves for everyone appears only with reader model 4; an empty or non-numeric
    // type reads as 0 and leaves it hidden.
    Salva_Su_Tutti.setVisible(Valore_Numerico(Tipo_Rilevatore.trimmed()) == 4);
    // With 2023 selected the caption ends in "2023/2024".
    const int anno = g.Anno_Scol_Selezionato.trimmed().toInt();
    setCaption(Titolo + QStringLiteral(" - Anno Sc. ") + g.Anno_Scol_Selezionato + QLatin1Char('/') +
               QString::number(anno + 1));
    // Keeps the first search from loading an employee when it selects the first line.
    Caricamento_In_Corso = 1;
    Sospesi.setValue(1);
    scegli(Tp_st(0), [this] { Tipo_Personale = 1; });
    // Modo "1" opens the window on the export, anything else on the schedules.
    const int lavoro = Modo.trimmed() == QStringLiteral("1") ? 1 : 0;
    scegli(Tp_Lv(lavoro), [this, lavoro] { sceltaLavoro(lavoro); });
    EsaminaRecord();
    Caricamento_In_Corso = 0;
    leggi_Parametri_Area();
    // Comes after the search, so the first list is made with Tipo_Personale 1 and the proposed
    // kind counts from the next search on.
    scegli(Tp_st(Ata_Docenti_Proposti), [this] { Tipo_Personale = Ata_Docenti_Proposti + 1; });
    avvisaSedeModuli();
  } catch (const shell::Fine_Programma&) {
    // Must stay ahead of the general handler, so that a request to end the program is passed on
    // and not shown as a loading error.
    throw;
  } catch (const std::exception& e) {
    shell::Errore_Caricamento_Form(host(), apertura, e);
  }
}

void QVORGEOR::onUnload() {
  shell::globali(ambiente_).Modo_Esecuzione.clear();
}

// List and site code are emptied before the read, so a failure leaves no site chosen rather than
// an old one.
void QVORGEOR::Leggi_Scuole_Istituto() {
  Scuola_Sel.clear();
  Cod_Scuola.clear();
  try {
    const Scuole_Istituto scuole =
        attendance::Leggi_Scuole_Istituto(ambiente_, shell::globali(ambiente_).Scuola_Selezionata);
    for (const QString& riga : scuole.righe) Scuola_Sel.addItem(riga);
    // The blank last entry lets the user work with no site: its text gives an empty Cod_Scuola.
    Scuola_Sel.addItem(QString());
    if (scuole.indice >= 0) {
      Scuola_Sel.setListIndex(scuole.indice);
      // The first four characters of an entry are the site code; lasciaScuola cuts the text in the
      // same way.
      Cod_Scuola = scuole.righe.at(scuole.indice).left(4);
    }
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Scuole_Istituto"), e);
  }
}

void QVORGEOR::leggi_Parametri_Area() {
  Ata_Docenti_Proposti = Leggi_Proponi_Ata_Docenti(ambiente_);
}

void QVORGEOR::lasciaScuola() {
  Cod_Scuola = Scuola_Sel.text().left(4);
  avvisaSedeModuli();
}

// Warns once for each change to a site other than the module site. If the module site is A,
// choosing B warns, leaving the box again on B is silent, and going back to A clears the memory,
// so a later B warns again. Nothing is said while either code is empty.
void QVORGEOR::avvisaSedeModuli() {
  if (Cod_Scuola.isEmpty() || Sede_Moduli.isEmpty() || Cod_Scuola == Sede_Moduli) {
    sede_avvisata_.clear();
    return;
  }
  if (Cod_Scuola == sede_avvisata_) return;
  // Marked before the message is shown, so another call while it is open finds the site already
  // handled.
  sede_avvisata_ = Cod_Scuola;
  info(QStringLiteral("Attenzione: la sede <") + Cod_Scuola +
       QStringLiteral("> non è la sede dei moduli orari indicata in Parametri Gestione Presenze (<") + Sede_Moduli +
       QStringLiteral(">): i fogli di presenza descrivono i moduli con quelli di tale sede."));
}

int QVORGEOR::Lavoro() const {
  for (const int i : Tp_Lv.indexes())
    if (Tp_Lv(i).value()) return i;
  // No option is on.
  return -1;
}

void QVORGEOR::sceltaLavoro(int indice) {
  setStatusText(QString());
  // Both areas are switched off first, so at most one of them is usable whatever the index.
  Frm_Esp.setEnabled(false);
  Lista_Scr.setEnabled(false);
  if (indice == 0) Lista_Scr.setEnabled(true);
  if (indice == 1) Frm_Esp.setEnabled(true);
}

void QVORGEOR::mostraParametri() {
  ParStFp dialogo(ambiente_);
  host().showModal(dialogo);
  leggi_Parametri_Area();
}

void QVORGEOR::nuovo() {
  Azzera_Campi();
  // Makes the next save insert a row instead of updating the one picked before.
  Ok_Esiste_Riga = 0;
  // The field may still be locked by cliccaOrario, and must be enabled before it can take the
  // focus.
  Id_Orario.setEnabled(true);
  Frm_Esp.setEnabled(false);
  Id_Orario.setFocus();
}

void QVORGEOR::Azzera_Campi() {
  // 0 stands for no row picked, as Inserisci_Assegnazione numbers from 1.
  Riga_Corrente = 0;
  Id_Orario.setText(QString());
  Des_Orario.setCaption(QString());
  DT(0).setText(platform::DateBox::kEmptyText);
  DT(1).setText(platform::DateBox::kEmptyText);
}

// ---- Employee search ------------------------------------------------------------------------------

Selezioni_Dipendenti QVORGEOR::Selezioni() const {
  Selezioni_Dipendenti s;
  s.cognome_iniziale = Cod_In.text();
  s.cognome_finale = Cod_Fi.text();
  s.tipo_personale = Tipo_Personale;
  s.escludi_sospesi = Sospesi.isTicked();
  return s;
}

// Each employee found adds one line and one id, in that order and at the same index; code that
// adds, removes or sorts lines must do the same to Id_Lista_Dip. StampatoQualcosa is only raised
// here, and cliccaRicerca resets it beforehand to learn whether anyone was found.
void QVORGEOR::EsaminaRecord() {
  Lista_Dip.clear();
  Id_Lista_Dip.clear();
  try {
    Scansione_Dipendenti(ambiente_, Selezioni(), [this](const Dipendente_Filtro& d) {
      setStatusText(QStringLiteral("Esame del Dipendente ") + d.cognome.toString().trimmed() + QLatin1Char(' ') +
                    d.nome.toString().trimmed());
      StampatoQualcosa = 1;
      Lista_Dip.addItem(Riga_Lista_Dipendente(d));
      Id_Lista_Dip << d.id;
      return true;
    });
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("EsaminaRecord"), e);
  }
  if (Lista_Dip.listCount() > 0) {
    // The first line is highlighted without being opened: Cod_Dip_Corrente isn't set by this, and
    // an employee is loaded only by a real click. The earlier value is put back because both
    // callers are already holding the flag at 1.
    const int prima = Caricamento_In_Corso;
    Caricamento_In_Corso = 1;
    Lista_Dip.setListIndex(0);
    Caricamento_In_Corso = prima;
  }
}

void QVORGEOR::cliccaRicerca() {
  setStatusText(QString());
  if (!Cognomi_In_Ordine(Cod_In.text(), Cod_Fi.text())) {
    info(Testo_Cognomi);
    Cod_In.setFocus();
    return;
  }
  // The previous employee is dropped before the new search, so a save can't reach someone who may
  // no longer be listed. Until a line is clicked, Salva_Badge_E_Orario then answers 5.
  Cod_Dip_Corrente.clear();
  N_Badge.setText(QString());
  List_Orari.clear();
  Orari_Listati.clear();
  StampatoQualcosa = 0;
  Caricamento_In_Corso = 1;
  EsaminaRecord();
  if (StampatoQualcosa == 0) {
    host().beep();
    info(Testo_Nessun_Dipendente);
  }
  Caricamento_In_Corso = 0;
  setStatusText(QString());
}

void QVORGEOR::cliccaDipendente() {
  if (Caricamento_In_Corso == 1) return;
  const int i = Lista_Dip.listIndex();
  // Guards the step from the line to its id, which have to share the same index.
  if (i < 0 || i >= Id_Lista_Dip.size()) return;
  Cod_Dip_Corrente = Id_Lista_Dip.at(i);
  // The badge takes the ten characters from position 49 (0-based) of the line, the same place
  // scriviBadgeInLista writes to.
  N_Badge.setText(Lista_Dip.list(i).mid(49, 10).trimmed());
  Azzera_Campi();
  Carica_Lista_Orari(Cod_Dip_Corrente);
}

// The selected line is preferred when it belongs to the current employee, which matters if an id
// is listed twice; otherwise the first match is taken, or -1 when there is none.
int QVORGEOR::rigaDipendente() const {
  const int scelta = Lista_Dip.listIndex();
  if (scelta >= 0 && scelta < Id_Lista_Dip.size() && Id_Lista_Dip.at(scelta) == Cod_Dip_Corrente) return scelta;
  return static_cast<int>(Id_Lista_Dip.indexOf(Cod_Dip_Corrente));
}

void QVORGEOR::scriviBadgeInLista(int riga, const QString& badge) {
  // Also absorbs the -1 that rigaDipendente gives for an employee no longer listed.
  if (riga < 0 || riga >= Lista_Dip.listCount()) return;
  const QString linea = Lista_Dip.list(riga);
  // The badge closes the line: whatever stood from position 49 on is replaced by exactly ten
  // characters, so an empty badge leaves ten blanks.
  Lista_Dip.setList(riga, linea.left(49) + badge.leftJustified(10, QLatin1Char(' '), true));
}

// ---- Badge ----------------------------------------------------------------------------------------

void QVORGEOR::lasciaBadge() {
  setStatusText(QString());
  const QString badge = Badge_Del_Campo(N_Badge.text(), Tipo_Rilevatore);
  // The normalised text goes back into the field because the save reads the badge from there and
  // doesn't normalise it again.
  N_Badge.setText(badge);
  if (badge.isEmpty()) return;
  std::optional<Titolare_Badge> titolare;
  try {
    titolare = Leggi_Id_Badge_su_tb_cnl_dip(ambiente_, badge);
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Badge_su_tb_cnl_dip"), e);
    return;
  }
  // An early warning only. Salva_Badge_E_Orario tests again, since another workstation may assign
  // the badge in the meantime.
  if (titolare && titolare->codice != Cod_Dip_Corrente) {
    info(QStringLiteral("Il n.ro di Badge <") + badge + QStringLiteral("> è già assegnato al dipendente <") +
         titolare->nome + QStringLiteral(">."));
    N_Badge.setFocus();
  }
}

// ---- Assignments ----------------------------------------------------------------------------------

void QVORGEOR::Carica_Lista_Orari(const QString& dipendente) {
  // Lines and rows are emptied together and filled in step, because cliccaOrario uses the line's
  // index to find the row.
  List_Orari.clear();
  Orari_Listati.clear();
  Ult_Prog = 0;
  try {
    for (const Assegnazione& a : Leggi_Assegnazioni(ambiente_, dipendente, Cod_Scuola)) {
      Orari_Listati.push_back(a);
      // A copy is passed because the lookup turns a 0 into 1, while the line must show the number
      // as stored.
      int id = a.modulo;
      int ok = 0;
      QString descrizione;
      Leggi_Id_Modulo_Orario(ambiente_, Cod_Scuola, id, ok, descrizione);
      // For module 0 the lookup has described module 1, so that text is thrown away.
      if (ok == 1 || a.modulo == 0) descrizione.clear();
      List_Orari.addItem(Riga_Orario(a.modulo, descrizione, Testo_Data(a.inizio), Testo_Data(a.fine), a.progressivo));
      // The rows come ordered by number, so the last one leaves the greatest here.
      Ult_Prog = a.progressivo;
    }
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Carica_Lista_Orari"), e);
  }
}

void QVORGEOR::lasciaModulo() {
  setStatusText(QString());
  Id_Orario.setText(Id_Orario.text().trimmed());
  if (Id_Orario.text().isEmpty()) {
    Azzera_Campi();
    return;
  }
  const long long numero = Valore_Numerico(Id_Orario.text());
  // Starts as not found, so a number above the limit skips the query and ends like an unknown
  // module.
  int ok = 1;
  QString descrizione;
  if (numero <= Modulo_Massimo) {
    int id = static_cast<int>(numero);
    try {
      Leggi_Id_Modulo_Orario(ambiente_, Cod_Scuola, id, ok, descrizione);
    } catch (const platform::Errore& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Modulo_Orario"), e);
      ok = 1;
    }
  }
  Des_Orario.setCaption(ok == 0 ? descrizione : QString());
  // Removal is offered only for a module that the site describes; cliccaOrario enables it again
  // for listed rows.
  Rimuovi.setEnabled(ok == 0);
}

void QVORGEOR::listaModuli() {
  shell::Globali& g = shell::globali(ambiente_);
  g.Modo_Chiamata = QStringLiteral("2");
  // Valore_Lista works both ways: it takes the site, padded to ten characters, to the picker and
  // brings the picked line back.
  g.Valore_Lista = Cod_Scuola.leftJustified(10, QLatin1Char(' '), true);
  {
    output::List_Rec lista(ambiente_);
    host().showModal(lista);
  }
  if (g.Valore_Lista.isEmpty()) return;
  const QString riga = g.Valore_Lista;
  const qsizetype barra = riga.indexOf(QLatin1Char('|'));
  Id_Orario.setText(primaDellaBarra(riga));
  // Skips the bar and the character after it, then takes up to 40 characters of description.
  Des_Orario.setCaption(barra < 0 ? QString() : riga.mid(barra + 2, 40));
  // The focus moves on, as the Tab the picker sends: leaving the field checks the module.
  if (Id_Orario.hasFocus())
    DT(0).setFocus();
  else
    lasciaModulo();
}

void QVORGEOR::cliccaOrario() {
  if (Caricamento_In_Corso == 1) return;
  const int i = List_Orari.listIndex();
  if (i < 0 || i >= static_cast<int>(Orari_Listati.size())) return;
  // The row's values are taken from the rows read, not cut from the line: a module number of five
  // digits does not fit its column.
  const Assegnazione& a = Orari_Listati[static_cast<std::size_t>(i)];
  // The line is copied before the fields are cleared, and the reference to the row stays valid
  // because Azzera_Campi doesn't touch Orari_Listati.
  const QString riga = List_Orari.list(i);
  Azzera_Campi();
  Id_Orario.setText(QString::number(a.modulo));
  // Has to follow Azzera_Campi, which sets it to 0.
  Riga_Corrente = a.progressivo;
  Des_Orario.setCaption(riga.mid(5, 30).trimmed());
  // A missing date leaves the box with the empty text that Azzera_Campi has just set.
  if (!Testo_Data(a.inizio).isEmpty()) DT(0).setText(Testo_Data(a.inizio));
  if (!Testo_Data(a.fine).isEmpty()) DT(1).setText(Testo_Data(a.fine));
  Ok_Esiste_Riga = 1;
  // The module is part of the key that Aggiorna_Assegnazione matches, so it can't be edited on an
  // existing row; Nuovo, a save or a removal unlocks it.
  Id_Orario.setEnabled(false);
  // A listed row can always be deleted, also when its module is no longer described.
  Rimuovi.setEnabled(true);
  DT(0).setFocus();
}

// Gives 0 when done, 1 for a missing or invalid module, 2 for dates in the wrong order, 3 for a
// badge held by another, 4 for a missing start date, 5 for no employee and 6 for an exception.
// With 1, 2 and 4 the badge is stored all the same and only the assignment is left out; with 3, 5
// and 6 the commit isn't reached.
int QVORGEOR::Salva_Badge_E_Orario() {
  if (Cod_Dip_Corrente.isEmpty()) {
    info(QStringLiteral("Il codice dipendente non può essere nullo"));
    return 5;
  }
  const QString badge = N_Badge.text();
  const auto rifiuta = [this, &badge](const Titolare_Badge& t) {
    info(QStringLiteral("Il n.ro di Badge <") + badge + QStringLiteral("> è già assegnato al dipendente <") + t.nome +
         QStringLiteral(">. Impossibile Salvare"));
    return 3;
  };
  // Names the step in progress, so that the single handler below can say which one failed.
  QString procedura = QStringLiteral("Leggi_Id_Badge_su_tb_cnl_dip");
  int esito = 0;
  bool scomparsa = false;
  try {
    // The badge and the assignment saved with it are stored together or not at all.
    platform::db::TransactionScope scope(ambiente_.connessione());
    if (!badge.isEmpty()) {
      const std::optional<Titolare_Badge> titolare = Leggi_Id_Badge_su_tb_cnl_dip(ambiente_, badge);
      // Returning here leaves the scope without a commit.
      if (titolare && titolare->codice != Cod_Dip_Corrente) return rifiuta(*titolare);
      // A notice, not a refusal: "A12" and "00000" both read as 0 and are still stored.
      if (Valore_Numerico(badge) == 0) info(QStringLiteral("Attenzione il Numero del Badge non è numerico"));
    }
    procedura = QStringLiteral("Salva_Badge_E_Orario");
    // Scrivi_Badge tests the holder again within the update itself, which covers a badge taken
    // since the read above. An empty badge goes through here too and clears the stored one.
    if (const std::optional<Titolare_Badge> titolare = Scrivi_Badge(ambiente_, Cod_Dip_Corrente, badge))
      return rifiuta(*titolare);

    const long long modulo = Valore_Numerico(Id_Orario.text());
    const QString inizio = DT(0).text();
    const QString fine = DT(1).text();
    if (modulo == 0) {
      info(QStringLiteral("Il codice del modulo Orario non può essere nullo."));
      esito = 1;
    } else if (modulo > Modulo_Massimo) {
      info(QStringLiteral("Il codice del modulo Orario non è valido."));
      // Compared only when both dates are filled in; equal dates pass, giving a period of one day.
      esito = 1;
    } else if (!Data_Vuota(inizio) && !Data_Vuota(fine) && shell::RovesciaData(fine) < shell::RovesciaData(inizio)) {
      info(QStringLiteral("La Data di Fine Validità deve essere superiore alla data di Inizio validità"));
      esito = 2;
    } else if (Data_Vuota(inizio)) {
      info(QStringLiteral("La data di decorrenza del modulo orario è obbligatoria"));
      esito = 4;
    } else {
      procedura = QStringLiteral("Scrive_su_tb_peo_DipOr");
      const QVariant da = Valore_Data(inizio);
      // An empty end date is stored as Null, which means an open period.
      const QVariant a = Data_Vuota(fine) ? QVariant() : Valore_Data(fine);
      if (Ok_Esiste_Riga == 0) {
        Inserisci_Assegnazione(ambiente_, Cod_Dip_Corrente, Cod_Scuola, static_cast<int>(modulo), da, a);
      } else if (Aggiorna_Assegnazione(ambiente_, Cod_Dip_Corrente, Cod_Scuola, static_cast<int>(modulo),
                                       Riga_Corrente, da, a) == 0) {
        // No row changed, so the assignment was deleted meanwhile. The badge is still committed
        // and the result stays 0; the user is told after the commit.
        scomparsa = true;
      }
    }
    // Reached also when the assignment was refused by the checks above, which is how the badge
    // alone gets stored.
    scope.commit();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, procedura, e);
    return 6;
  }
  // The badge is stored: the employee's line shows it.
  scriviBadgeInLista(rigaDipendente(), badge);
  if (scomparsa)
    info(QStringLiteral("L'assegnazione <") + shell::Str(Riga_Corrente) +
         QStringLiteral("> non è più presente in archivio. Impossibile salvarla."));
  return esito;
}

void QVORGEOR::cliccaSalva() {
  if (Lista_Dip.listIndex() < 0) return;
  const int esito = Salva_Badge_E_Orario();
  // Unlocked before the switch, because some outcomes send the focus to this field.
  Id_Orario.setEnabled(true);
  switch (esito) {
    case 0:
      // Reloading shows the row with its number, and clearing the fields and the flag leaves the
      // window ready for another insert.
      Azzera_Campi();
      Carica_Lista_Orari(Cod_Dip_Corrente);
      Ok_Esiste_Riga = 0;
      Id_Orario.setFocus();
      break;
    case 1:
      Id_Orario.setFocus();
      break;
    case 2:
    case 4:
      DT(0).setFocus();
      break;
    case 3:
      N_Badge.setFocus();
      break;
    case 5:
      Lista_Dip.setFocus();
      break;
    // Covers 6, whose error has already been shown; the focus stays where it is.
    default:
      break;
  }
}

void QVORGEOR::cliccaRimuovi() {
  const long long modulo = Valore_Numerico(Id_Orario.text());
  if (modulo == 0) {
    // A locked field can't take the focus.
    if (Id_Orario.enabled()) Id_Orario.setFocus();
    return;
  }
  if (host().messageBox(QStringLiteral("Confermi la cancellazione del Record ? "), platform::mb::YesNo, caption()) !=
      platform::mb::Yes)
    return;
  bool fallita = false;
  // A number above the limit can't belong to a row saved here, so no statement is run for it.
  if (modulo <= Modulo_Massimo) {
    try {
      Cancella_Assegnazione(ambiente_, Cod_Dip_Corrente, Cod_Scuola, static_cast<int>(modulo), Riga_Corrente);
    } catch (const platform::Errore& e) {
      fallita = true;
      // A violated constraint means other tables still refer to the row, which gets a message of
      // its own; other errors take the common one.
      if (e.numero() == platform::codici::VincoloViolato)
        host().messageBox(
            QStringLiteral("Il Record <") + shell::Str(Riga_Corrente) +
                QStringLiteral("> non può essere cancellato perchè collegato ad altre tabelle:") +
                shell::ACapo + QLatin1Char('-') + e.descrizione(),
            platform::mb::Critical, caption());
      else
        shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Delete_Su_tb_peo_dipor"), e);
    }
  }
  Id_Orario.setEnabled(true);
  // After a failure the fields and the list stay as they are, so the user can see which row was
  // refused.
  if (!fallita) {
    Azzera_Campi();
    Carica_Lista_Orari(Cod_Dip_Corrente);
  }
  Ok_Esiste_Riga = 0;
  Id_Orario.setFocus();
}

void QVORGEOR::salvaSuTutti() {
  // Every save in the loop must insert, even if a row had been picked before.
  Ok_Esiste_Riga = 0;
  if (Valore_Numerico(Id_Orario.text()) == 0 || Data_Vuota(DT(0).text())) {
    info(QStringLiteral("Il codice del modulo Orario e la data inizio validità sono obbligatori."));
    if (Id_Orario.enabled())
      Id_Orario.setFocus();
    else
      Nuovo.setFocus();
    return;
  }
  // Essential here: without it, selecting a line would run cliccaDipendente, whose Azzera_Campi
  // would wipe the module and dates meant for everyone.
  Caricamento_In_Corso = 1;
  int trattati = 0;
  for (int i = 0; i < Lista_Dip.listCount() && i < Id_Lista_Dip.size(); ++i) {
    Lista_Dip.setListIndex(i);
    const QString riga = Lista_Dip.list(i);
    // Employees whose badge has a value other than 0 are passed over; an empty badge, "00000" or
    // "A12" counts as none.
    if (Valore_Numerico(riga.mid(49, 10).trimmed()) != 0) continue;
    // Set by hand because the click handler is silenced.
    Cod_Dip_Corrente = Id_Lista_Dip.at(i);
    const int risposta =
        host().messageBox(QStringLiteral("Vuoi Trattare il dip. ") + riga.left(20).trimmed() + QLatin1Char(' ') +
                              riga.mid(21, 20).trimmed(),
                          platform::mb::YesNoCancel, QStringLiteral("Esportazione anagrafe Dipendenti"));
    // Stops the round but keeps what has been saved: each employee has a transaction of his own,
    // and the total is still shown.
    if (risposta == platform::mb::Cancel) break;
    if (risposta != platform::mb::Yes) continue;
    Carica_Lista_Orari(Cod_Dip_Corrente);
    // The badge is the code's last five characters, so two codes ending alike collide: the second
    // is refused with 3 and not counted.
    N_Badge.setText(Badge_Da_Codice(Cod_Dip_Corrente));
    if (Salva_Badge_E_Orario() == 0) ++trattati;
  }
  if (trattati > 0)
    info(QStringLiteral("Sono Stati trattati n.") + shell::Str(trattati) + QStringLiteral(" Dipendenti."));
  Caricamento_In_Corso = 0;
}

// ---- Terminal and referents -----------------------------------------------------------------------

void QVORGEOR::mostraSede(const QString& codice, bool aggiornaSeManca) {
  Riga_Memorizzata sede;
  try {
    sede = Leggi_Riga_Sede(ambiente_, codice);
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_tb_peo_sedi_brondal"), e);
    return;
  }
  if (!sede.trovata) {
    // Only a typed number gets this text; for a picked one that isn't found, the caption stays as
    // it was.
    if (aggiornaSeManca) Des_Term.setCaption(QStringLiteral("Terminale non codificato"));
    return;
  }
  Des_Term.setCaption(testoDi(sede.valore(QStringLiteral("fs_sedi_desc"))));
  // Fills the three referents from fs_sedi_amm1 to fs_sedi_amm3, replacing whatever had been
  // typed; a Null column empties its field.
  for (const int i : {1, 2, 3})
    Terminale(i).setText(testoDi(sede.valore(QStringLiteral("fs_sedi_amm") + QString::number(i))));
}

void QVORGEOR::lasciaTerminale(int indice) {
  platform::TextBox& campo = Terminale(indice);
  campo.setText(campo.text().trimmed());
  // An emptied field leaves the description and the referents as they were.
  if (campo.text().isEmpty()) return;
  if (indice == 0) {
    // "7" becomes "007", the form in which the site is looked up and the folder is named.
    campo.setText((QStringLiteral("000") + campo.text()).right(3));
    mostraSede(campo.text(), true);
  } else if (indice == 4) {
    // Three zeros are enough for four places, as the text has at least one character here: "7"
    // gives "0007" and "12" gives "0012".
    campo.setText((QStringLiteral("000") + campo.text()).right(4));
    int non_trovata = 0;
    QString descrizione;
    try {
      Leggi_Id_Scuola_Istituto(ambiente_, campo.text(), non_trovata, descrizione);
    } catch (const platform::Errore& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Scuola_Istituto"), e);
      return;
    }
    // An unknown school is erased from the field, so the export doesn't ask about an address book
    // for it.
    if (non_trovata == 1)
      campo.setText(QString());
    else
      setStatusText(descrizione);
  }
}

void QVORGEOR::Scegli_Terminale() {
  shell::Globali& g = shell::globali(ambiente_);
  g.Modo_Chiamata = QStringLiteral("11");
  {
    output::List_Rec lista(ambiente_);
    host().showModal(lista);
  }
  if (g.Valore_Lista.isEmpty()) return;
  Terminale(0).setText(primaDellaBarra(g.Valore_Lista));
  // The picked number is looked up without the padding to three that a typed one gets.
  mostraSede(Terminale(0).text(), false);
}

// ---- Export ---------------------------------------------------------------------------------------

void QVORGEOR::cliccaEsporta() {
  if (Terminale(0).text().trimmed().isEmpty()) {
    info(QStringLiteral("Indicare il numero di terminale destinatario della lista dipendenti"));
    Terminale(0).setFocus();
    return;
  }
  // One referent out of the three is enough.
  if (Terminale(1).text().trimmed().isEmpty() && Terminale(2).text().trimmed().isEmpty() &&
      Terminale(3).text().trimmed().isEmpty()) {
    info(QStringLiteral(
        "Indicare il codice di almeno un dipendente (identificativo su Voved) con funzioni di Amministratore"));
    Terminale(1).setFocus();
    return;
  }
  shell::Globali& g = shell::globali(ambiente_);
  const QString anno = g.Anno_Scol_Selezionato.trimmed();
  const QString anno_scolastico = anno + QLatin1Char('/') + QString::number(anno.toInt() + 1);
  const QString scuola = Terminale(4).text().trimmed();
  // The question is asked only when a school is given; without one the export goes on without
  // asking.
  if (!scuola.isEmpty()) {
    int non_trovata = 0;
    QString descrizione;
    try {
      Leggi_Id_Scuola_Istituto(ambiente_, scuola, non_trovata, descrizione);
    } catch (const platform::Errore& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Scuola_Istituto"), e);
    }
    if (host().messageBox(QStringLiteral("Confermi la creazione della Rubrica per gli Studenti e i Tutori della Scuola <") +
                              descrizione + QStringLiteral("> Frequentanti nell' a.s. <") + anno_scolastico +
                              QStringLiteral("> ? "),
                          platform::mb::YesNo) != platform::mb::Yes) {
      Terminale(4).setFocus();
      return;
    }
  }
  // The terminal's folder under the exchange folder of the parameters: never relative to whatever
  // folder the program runs in.
  QString cartella;
  // Read again at each export, so a folder changed in the parameters window counts at once.
  try {
    cartella = Leggi_Record_Parametri(ambiente_).brondal.valore(QStringLiteral("fs_parm_path_file")).toString().trimmed();
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Esporta_Dipendenti"), e);
    return;
  }
  if (cartella.isEmpty()) {
    info(QStringLiteral("La cartella di lavoro dei terminali non è indicata in Parametri Gestione Presenze. Impossibile "
                        "proseguire"));
    Altre_Sel4.setFocus();
    return;
  }
  // Either kind of slash is accepted at the end, and one is added if missing, so the terminal's
  // number becomes a folder of its own and not the tail of the parent's name.
  if (!cartella.endsWith(QLatin1Char('\\')) && !cartella.endsWith(QLatin1Char('/'))) cartella += QLatin1Char('\\');
  const QString terminale = Terminale(0).text().trimmed();
  // Read only once: later exports find the version already in the globals.
  if (g.Versione_Programma.isEmpty()) shell::Imposta_Versione(ambiente_);

  terminali::Dati_Esportazione dati;
  dati.cartella = shell::Cartella_Nativa(ambiente_, cartella + terminale + QLatin1Char('\\'));
  dati.terminale = terminale;
  dati.descrizione_sede = Des_Term.caption();
  dati.anno_scolastico = anno_scolastico;
  dati.anno_curricoli = anno;
  dati.versione = g.Versione_Programma;
  dati.data_versione = g.Data_Versione;
  dati.sede_moduli = Cod_Scuola;
  dati.scuola_rubriche = scuola;
  // Fields 1 to 3 go to places 0 to 2; a blank one is passed on as an empty text.
  for (const int i : {1, 2, 3}) dati.referenti[static_cast<std::size_t>(i - 1)] = Terminale(i).text().trimmed();
  dati.tutti = Tutti.isTicked();
  dati.oggi = ambiente_.oggi();
  // The staff is taken from the lines as shown, not from the database, so the export covers
  // exactly the last search. The order is kept because the callback below selects lines by index.
  for (int i = 0; i < Lista_Dip.listCount() && i < Id_Lista_Dip.size(); ++i) {
    const QString riga = Lista_Dip.list(i);
    // Surname and name are the first two parts between bars, while the badge is cut by position,
    // from 49 to the end of the line.
    dati.dipendenti.push_back({riga.section(QLatin1Char('|'), 0, 0).trimmed(), riga.section(QLatin1Char('|'), 1, 1).trimmed(),
                               Id_Lista_Dip.at(i), riga.mid(49).trimmed()});
  }

  // The callback moves the selection to follow the progress; the flag keeps each move from loading
  // that employee's schedules.
  Caricamento_In_Corso = 1;
  const terminali::Esito_Esportazione esito =
      terminali::Esporta_Dipendenti(ambiente_, caption(), dati, [this](int i) { Lista_Dip.setListIndex(i); });
  switch (esito.fine) {
    case terminali::Fine_Esportazione::Annullata:
    case terminali::Fine_Esportazione::Annullate_Rubriche:
      Terminale(0).setFocus();
      break;
    case terminali::Fine_Esportazione::Nessun_Dipendente:
      break;
    case terminali::Fine_Esportazione::Completa:
      info(esito.riepilogo);
      // The warning is left out when the export was appended.
      if (esito.referenti == 0 && !esito.accoda)
        info(QStringLiteral("Attenzione!! Non è stato individuato nessuno Dipendente con le funzioni di Amministratore. "
                            "I codici digitati non sono fra i dipendenti selezionati."));
      // The listing is opened only if it has a name and at least one employee was exported;
      // failing to open it is reported but doesn't undo the export.
      if (esito.dipendenti > 0 && !esito.listato.isEmpty()) {
        QString errore;
        if (!host().openDocument(esito.listato, &errore))
          info(QStringLiteral("Il file <") + esito.listato + QStringLiteral("> non è stato aperto: ") + errore);
      }
      break;
  }
  Caricamento_In_Corso = 0;
}

}  // namespace attendance::orari
