/*
 * Drives the punch window: it lists employees and their punches, takes manual entries, imports
 * clock files, checks that entries and exits pair up, and removes a period's punches. The selected
 * Tp_Lav option decides what the search button, the save button and the list loading do. Dt_In_R
 * and Dt_Fi_R hold the period as yyyymmdd text and follow the date fields when they lose focus.
 * Caricamento_In_Corso is 1 while code moves list selections, so that the click handlers do not
 * react. The coherence check runs from the first employee again after each manual repair, until no
 * odd day is left.
 */
#include "attendance/punches/qvorgelb.h"

#include "attendance/finestre/parstfp.h"
#include "attendance/parametri_presenze.h"
#include "attendance/punches/acquisizione.h"
#include "attendance/punches/cartelle.h"
#include "attendance/punches/coerenza.h"
#include "attendance/punches/digitazione_timbrature.h"
#include "attendance/punches/lista_timbrature.h"
#include "attendance/punches/revisione.h"
#include "attendance/punches/ricerche.h"
#include "attendance/punches/rimozione.h"
#include "attendance/sedi.h"
#include "attendance/timbrature.h"
#include "output/list_rec.h"
#include "attendance/tabelle_orario.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/paths/paths.h"
#include "platform/text/textfile.h"
#include "shell/date.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/manuali.h"
#include "shell/messaggi.h"
#include "shell/parametri.h"
#include "shell/tasti.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace attendance::gestione {

namespace {

// Switches an option on and runs its Click also when it was on already.
void scegli(platform::OptionButton& opzione, const std::function<void()>& click) {
  if (opzione.value())
    click();
  else
    opzione.setValue(true);
}

// Empty or impossible text gives an invalid date, so callers test isValid before they use the
// result.
QDate dataDigitata(const QString& testo) {
  return QDate::fromString(testo.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

QVORGELB::QVORGELB(platform::Ambiente& ambiente)
    : Form(ambiente.host(), QStringLiteral("QVORGELB"), QStringLiteral("GESTIONE TIMBRATURE")), ambiente_(ambiente) {
  Dt.add(Dt0);
  Anno_Sel.setMaxLength(4);
  Cod_In.setMaxLength(20);
  Cod_Fi.setMaxLength(20);
  Mese_File.setMaxLength(20);
  // Eight characters hold "hh:mm:ss", the form the field takes when a list row is loaded or a free
  // second is chosen.
  Ora(0).setMaxLength(8);
  Ora(1).setMaxLength(1);
  Ora(2).setMaxLength(1);
  Id_Op.setMaxLength(4);
  Lista_Dip.setFixedPitch(true);
  Testata_Dip.setFixedPitch(true);
  List_Cred.setFixedPitch(true);
  Ora(2).setVisible(false);
  collegaEventi();
}

QVORGELB::~QVORGELB() = default;

void QVORGELB::info(const QString& testo) {
  host().messageBox(testo, platform::mb::Information, caption());
}

void QVORGELB::collegaEventi() {
  Anno_Sel.onGotFocus = [this] { Anno_Sel.selectAll(); };
  Anno_Sel.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  Anno_Sel.onLostFocus = [this] { lasciaAnno(); };
  for (const int i : Dt.indexes()) {
    Dt(i).onGotFocus = [this, i] {
      // When the check stops at an odd day, dopoCoerenza leaves the flag at 1 and moves the focus
      // to Dt(0). This handler then lowers it, so that the lists answer to clicks again.
      Caricamento_In_Corso = 0;
      Dt(i).selectAll();
    };
    shell::Tasti_Data(ambiente_, Dt(i));
    Dt(i).onLostFocus = [this, i] { lasciaData(i); };
  }
  shell::Casella_Cognome(Cod_In);
  shell::Casella_Cognome(Cod_Fi);
  for (const int i : Tp_Lav.indexes()) Tp_Lav(i).onClick = [this, i] { sceltaLavoro(i); };
  for (const int i : Tp_st.indexes()) Tp_st(i).onClick = [this, i] { Tipo_Personale = i + 1; };
  Ricerca.onClick = [this] { cliccaRicerca(); };
  Mese_File.onGotFocus = [this] { Mese_File.selectAll(); };
  Mese_File.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  Mese_File.onLostFocus = [this] { lasciaMeseFile(); };
  Importa_tutti.onClick = [this] { Lista_File.setEnabled(!Importa_tutti.isTicked()); };
  Cmd_Acq.onClick = [this] { Acquisisci(); };
  Lista_Dip.onClick = [this] { cliccaDipendente(); };
  List_Cred.onClick = [this] { cliccaTimbratura(); };
  List_Cred.onDblClick = [this] { notaTimbratura(); };
  Ora(0).onGotFocus = [this] {
    QString t = Ora(0).text();
    // The time is edited without its colon, "08:30" as "0830", and lasciaOra puts the colon back
    // when the field is left.
    const qsizetype due = t.indexOf(QLatin1Char(':'));
    if (due >= 0) t.remove(due, 1);
    Ora(0).setText(t);
    setStatusText(QStringLiteral("Ora della rilevazione nel formato hhmm"));
    Ora(0).selectAll();
  };
  Ora(0).onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 3); };
  Ora(0).onLostFocus = [this] { lasciaOra(); };
  Ora(1).onGotFocus = [this] {
    setStatusText(QStringLiteral("Digitare <E>ntrata o <U>scita o <N>ota o <R>ettifica"));
    Ora(1).selectAll();
  };
  Ora(1).onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  Ora(1).onLostFocus = [this] { lasciaTipo(); };
  Ora(2).onGotFocus = [this] {
    setStatusText(QStringLiteral("<>=Rimuove tutte le scritture se <N>ota o <R>ettifica o <T>elefonate per rimozione parziale"));
    Ora(2).selectAll();
  };
  Ora(2).onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  Ora(2).onLostFocus = [this] { lasciaTipoDaRimuovere(); };
  Id_Op.onGotFocus = [this] {
    const QString tipo = Ora(1).text().trimmed();
    if (tipo == QStringLiteral("U"))
      setStatusText(QStringLiteral("Indicare il codice della operazione da Registrare. <F6>=Lista Codici"));
    else if (tipo == QStringLiteral("E"))
      setStatusText(QStringLiteral("Indicare il codice del Modulo Orario applicato. <F6>=Lista Codici"));
    Id_Op.selectAll();
  };
  Id_Op.onKeyPress = [this](int& tasto) { shell::Controlla_Tasto(tasto, Ora(1).text().trimmed() == QStringLiteral("E") ? 3 : 0); };
  Id_Op.onLostFocus = [this] { lasciaCodice(); };
  Id_Op.onKeyDown = [this](int& codice, int) {
    if (codice == 117) listaCodici(false);  // F6
  };
  Id_Op.onLabelClick = [this] { listaCodici(true); };
  Salva.onClick = [this] { cliccaSalva(); };
  Rimuovi.onClick = [this] { cliccaRimuovi(); };
  Cmd_Ret.onClick = [this] {
    auto iso = [](const QString& d) { return d.left(4) + QLatin1Char('-') + d.mid(4, 2) + QLatin1Char('-') + d.mid(6, 2); };
    // Mode 0 shows the corrections of the employee in hand without asking first. The helper turns
    // "20240305" into "2024-03-05", the day form this call takes.
    Esamina_Rettifiche(0, Cod_Dip, iso(Dt_In_R), iso(Dt_Fi_R), QString());
    if (Dt(0).enabled()) Dt(0).setFocus();
  };
  Nuovo.onClick = [this] {
    Prepara_X_Nuovo_Rec();
    Dt(0).setFocus();
  };
  Altre_Sel4.onClick = [this] { mostraParametri(); };
  Help.onClick = [this] { shell::Leggi_Manuale(ambiente_, Manuale); };
  CmdExit.onClick = [this] { unload(); };
}

// ---- Load -----------------------------------------------------------------------------------------

void QVORGELB::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  int passo = 0;
  try {
    g.Path_Programma = shell::Leggi_Path_Programma(ambiente_);
    g.Cod_Area = Cod_Area_Presenze;
    g.Cod_Programma = Cod_Programma_Presenze;
    // From here a failure is reported with true as the second argument of Errore_Caricamento_Form;
    // before it, with false.
    passo = 1;
    Crea_Tabelle_Orario(ambiente_);
    Inserisci_Parametri_Presenze_Default(ambiente_);
    shell::leggi_Parametri_Generali(ambiente_);
    Leggi_Scuole_Istituto();
    // Raised for the rest of the load, so that filling lists and moving selections does not run
    // the click handlers. It is lowered once the first employee list is in place.
    Caricamento_In_Corso = 1;
    for (int i = 0; i < 10; ++i) Nomi_Rilevatori[static_cast<std::size_t>(i)] = Nome_Rilevatore(i);
    Cod_Os_Assb = QStringLiteral("SS");
    Cod_Doc_Ata_Assb = QStringLiteral("1");
    Sospesi.setValue(1);
    // Anno_Sel must be filled before Crea_Tot_Giorni_Mesi and the two period dates below, which
    // all read the year from it.
    Anno_Sel.setText(g.Anno_Selezionato);
    leggi_tb_peo_parm();
    // Tipo_Personale has to be set before the first employee scan further down, because Selezioni
    // passes it on.
    scegli(Tp_st(0), [this] { Tipo_Personale = 1; });
    Crea_Tot_Giorni_Mesi();
    const int mese = ambiente_.oggi().month();
    const QString mm = QStringLiteral("%1").arg(mese, 2, 10, QLatin1Char('0'));
    Dt(1).setText(QStringLiteral("01/") + mm + QLatin1Char('/') + Anno_Sel.text());
    // The period proposed is the current month of the selected year, up to its real last day:
    // February of 2024 ends at "29/02/2024".
    Dt(2).setText(QStringLiteral("%1").arg(Giorni_Mesi[static_cast<std::size_t>(mese)], 2, 10, QLatin1Char('0')) +
                  QLatin1Char('/') + mm + QLatin1Char('/') + Anno_Sel.text());
    Dt_In_R = shell::RovesciaData(Dt(1).text());
    Dt_Fi_R = shell::RovesciaData(Dt(2).text());
    // The employee list of the first work is read with the period in place.
    scegli(Tp_Lav(0), [this] { sceltaLavoro(0); });
    Caricamento_In_Corso = 0;
    leggi_Parametri_Area();
    // This changes the staff type for later scans; the employee list filled above is not read
    // again.
    scegli(Tp_st(Categoria_Proposta), [this] { Tipo_Personale = Categoria_Proposta + 1; });
  } catch (const shell::Fine_Programma&) {
    // Let through ahead of the general handler, so that a request to end the program is not shown
    // as a load error.
    throw;
  } catch (const std::exception& e) {
    shell::Errore_Caricamento_Form(host(), passo == 1, e);
  }
}

void QVORGELB::leggi_tb_peo_parm() {
  int lettore = 0;
  bool trovata = false;
  try {
    trovata = Leggi_Parametri_Timbrature(ambiente_, Parametri, lettore);
  } catch (const std::exception& e) {
    // After a failed read the captions and the import option stay as they were.
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_tb_peo_parm"), e);
    return;
  }
  if (!trovata) return;
  if (!Parametri.Data_Ult_Acq.isEmpty()) Ultima_Acq.setCaption(Parametri.Data_Ult_Acq);
  // Without external time clocks there is nothing to import, so work 1 cannot be chosen.
  // mostraParametri calls this method again, and the option then follows the new setting.
  if (lettore == 0) {
    Tp_Lav(1).setEnabled(false);
    Tp_Lettore.setCaption(QStringLiteral("No Rilevatore"));
  } else {
    Tp_Lav(1).setEnabled(true);
    // The table has ten names, 0 to 9. A reader number outside it shows an empty caption instead
    // of indexing past the end.
    const int r = Parametri.Rilevatore;
    Tp_Lettore.setCaption(r >= 0 && r <= 9 ? Nomi_Rilevatori[static_cast<std::size_t>(r)] : QString());
  }
}

void QVORGELB::Crea_Tot_Giorni_Mesi() {
  // A missing or zero year falls back on 2000, a leap year, so February then has 29 days. Index 0
  // is not filled: months are used as 1 to 12.
  const int anno = Anno_Sel.text().trimmed().toInt();
  for (int m = 1; m <= 12; ++m)
    Giorni_Mesi[static_cast<std::size_t>(m)] = QDate(anno > 0 ? anno : 2000, m, 1).daysInMonth();
}

void QVORGELB::Leggi_Scuole_Istituto() {
  Scuola_Sel.clear();
  const Scuole_Istituto scuole = attendance::Leggi_Scuole_Istituto(ambiente_, Parametri.Cod_Sede_Orari);
  for (const QString& riga : scuole.righe) Scuola_Sel.addItem(riga);
  Imposta_Codici_Scuola(shell::globali(ambiente_), scuole);
  // The blank choice goes after the schools, so that scuole.indice still points at the right row.
  Scuola_Sel.addItem(QString());
  if (scuole.indice >= 0) Scuola_Sel.setListIndex(scuole.indice);
}

void QVORGELB::leggi_Parametri_Area() {
  Categoria_Proposta = Leggi_Proponi_Ata_Docenti(ambiente_);
}

int QVORGELB::Lavoro() const {
  // Gives -1 when no option is on, which matches none of the work modes tested by the callers.
  for (const int i : Tp_Lav.indexes())
    if (Tp_Lav(i).value()) return i;
  return -1;
}

// ---- Work modes -----------------------------------------------------------------------------------

void QVORGELB::Azzera_Campi() {
  // Clears the entry fields but leaves In_Variazione and the enabled states alone. cliccaSalva
  // relies on this: after a save it still has to know whether a punch was being changed.
  Dt(0).setText(platform::DateBox::kEmptyText);
  Ora(0).setText(QString());
  Ora(1).setText(QString());
  Id_Op.setText(QString());
  Des_Op.setCaption(QString());
  Tipo_Da_Rimuovere.clear();
}

// Mode 0 is listing and manual entry, 1 the import of clock files, 2 the coherence check, 3 the
// removal of a period. The fields and lists are emptied first, so nothing of the previous mode
// remains; then controls are enabled by mode, and the switch does the mode's own start-up.
void QVORGELB::sceltaLavoro(int indice) {
  Azzera_Campi();
  List_Cred.clear();
  Lista_Dip.clear();
  Id_Lista_Dip.clear();
  Nome_Dip.setCaption(QString());
  // Both exclusions start unticked and disabled. The block below gives them back for the modes
  // other than removal, with notes excluded by default.
  for (platform::CheckBox* c : {&Escludi_Rett, &Escludi_Note}) {
    c->setValue(0);
    c->setEnabled(false);
  }
  Ora(2).setVisible(false);
  Ora(2).setText(QString());
  Tipo_Da_Rimuovere.clear();

  Frm_Timbra.setEnabled(indice == 1);
  Cmd_Acq.setEnabled(indice == 1);
  Frm_Sel.setEnabled(indice != 1);
  if (indice == 0) Lista_Pers.setEnabled(true);
  if (indice >= 2) Lista_Pers.setEnabled(false);
  // The punch list is enabled later, once an employee is chosen or the check stops at an odd day.
  // Mode 2 leaves its state as it finds it.
  if (indice != 2) Lista_Scr.setEnabled(false);
  if (indice != 3) {
    Escludi_Rett.setEnabled(true);
    Escludi_Note.setEnabled(true);
    Escludi_Note.setValue(1);
  }
  switch (indice) {
    case 0:
      Ricerca.setCaption(QStringLiteral("&Ricerca"));
      Ricerca.setHint(QStringLiteral("Consente di Ricercare i dipendenti secondo le selezioni impostate"));
      EsaminaRecord();
      break;
    case 1: {
      const auto proposta = Proposta_Mese_File(Parametri.Rilevatore, Dt_In_R);
      Mese_File.setText(proposta.value_or(QString()));
      int fine = 0;
      Leggi_Lista_File(fine);
      // When the file listing reports 1, the parameters window opens and the parameters are read
      // again after it closes. The focus then goes to the first work option.
      if (fine == 1) {
        ParStFp dialogo(ambiente_);
        host().showModal(dialogo);
        leggi_tb_peo_parm();
        Tp_Lav(0).setFocus();
      } else if (!Parametri.Data_Ult_Acq.isEmpty()) {
        Ultima_Acq.setCaption(Parametri.Data_Ult_Acq);
      }
      break;
    }
    case 2:
      Ricerca.setCaption(QStringLiteral("&Verifica Timbrature"));
      Ricerca.setHint(QStringLiteral("Consente di verificare la coerenza delle timbrature del periodo selezionato"));
      break;
    case 3:
      Ricerca.setCaption(QStringLiteral("&Cancellazione Timbrature"));
      Ricerca.setHint(QStringLiteral("Consente di rimuovere dall'archivio le timbrature del periodo selezionato"));
      // The kind to remove is asked for in this mode alone; sceltaLavoro hides the field again
      // whenever the mode changes.
      Ora(2).setVisible(true);
      break;
    default:
      break;
  }
}

// ---- Period ---------------------------------------------------------------------------------------

void QVORGELB::lasciaAnno() {
  const QString anno = Anno_Sel.text().trimmed();
  static const QRegularExpression quattroCifre(QStringLiteral("^[0-9]{4}$"));
  // The pattern lets "0000" through, so the numeric test refuses it separately.
  if (!quattroCifre.match(anno).hasMatch() || anno.toInt() < 1) {
    info(Testo_Anno_Non_Valido);
    Anno_Sel.setFocus();
    return;
  }
  const int a = anno.toInt();
  for (const int i : {1, 2}) {
    const QString testo = Dt(i).text();
    if (Dt(i).isEmpty()) continue;
    const int giorno = testo.left(2).toInt();
    const int mese = testo.mid(3, 2).toInt();
    if (mese < 1 || mese > 12) continue;
    // The day is cut to the length of the month in the new year: 29/02/2024 with year 2023 becomes
    // 28/02/2023. Months outside 1 to 12 are skipped above, since they have no length to cut to.
    const QDate data(a, mese, std::min(giorno, QDate(a, mese, 1).daysInMonth()));
    Dt(i).setText(data.toString(QStringLiteral("dd/MM/yyyy")));
  }
  Dt_In_R = shell::RovesciaData(Dt(1).text());
  Dt_Fi_R = shell::RovesciaData(Dt(2).text());
}

void QVORGELB::lasciaData(int indice) {
  platform::DateBox& campo = Dt(indice);
  const QDate d = dataDigitata(campo.text());
  // A valid date is rewritten in full form; an invalid one stays as typed and is stopped later by
  // Periodo_Valido.
  if (d.isValid()) campo.setText(d.toString(QStringLiteral("dd/MM/yyyy")));
  // Leaving the start date updates its key without comparing it with the end, so both dates can be
  // changed in turn. The order is tested when the end date is left.
  if (indice == 1) {
    Dt_In_R = shell::RovesciaData(Dt(1).text());
    return;
  }
  if (indice != 2) return;
  if (!Dt(1).isEmpty() && !Dt(2).isEmpty()) {
    Dt_In_R = shell::RovesciaData(Dt(1).text());
    Dt_Fi_R = shell::RovesciaData(Dt(2).text());
    // Both keys are yyyymmdd text, so comparing them as text compares the dates: "20240301" is
    // less than "20240331".
    if (Dt_Fi_R < Dt_In_R) {
      host().beep();
      info(Testo_Fine_Prima_Inizio);
      Dt(1).setFocus();
      return;
    }
  }
  // In import mode the proposed folder depends on the start of the period, so the file list is
  // read again.
  if (Lavoro() == 1) {
    if (const auto proposta = Proposta_Mese_File(Parametri.Rilevatore, Dt_In_R)) Mese_File.setText(*proposta);
    int fine = 0;
    Leggi_Lista_File(fine);
  }
}

bool QVORGELB::Periodo_Valido() {
  // Parses the fields themselves instead of trusting Dt_In_R and Dt_Fi_R, because leaving a field
  // does not guarantee that it holds a real date. It reports the problem itself, so callers just
  // return on false.
  const QDate inizio = dataDigitata(Dt(1).text());
  const QDate fine = dataDigitata(Dt(2).text());
  if (!inizio.isValid() || !fine.isValid() || fine < inizio) {
    info(Testo_Periodo_Non_Valido);
    Dt(1).setFocus();
    return false;
  }
  return true;
}

// ---- Employees ------------------------------------------------------------------------------------

Selezioni_Dipendenti QVORGELB::Selezioni() const {
  // The filter is taken from the form at each call. The check pass and the renumbering pass after
  // it both use it, and so cover the same selection if the fields were not changed in between.
  Selezioni_Dipendenti s;
  s.cognome_iniziale = Cod_In.text();
  s.cognome_finale = Cod_Fi.text();
  s.tipo_personale = Tipo_Personale;
  s.escludi_sospesi = Sospesi.isTicked();
  return s;
}

void QVORGELB::EsaminaRecord() {
  Lista_Dip.clear();
  Id_Lista_Dip.clear();
  StampatoQualcosa = 0;
  try {
    Scansione_Dipendenti(ambiente_, Selezioni(), [this](const Dipendente_Filtro& d) {
      setStatusText(QStringLiteral("Esame del Dipendente ") + d.cognome.toString().trimmed() + QLatin1Char(' ') +
                    d.nome.toString().trimmed());
      Lista_Dip.addItem(Riga_Lista_Dipendente(d));
      // Id_Lista_Dip runs parallel to Lista_Dip: row i of the list is the employee at position i.
      // Both must be cleared and extended together, or a click would open another employee's
      // punches.
      Id_Lista_Dip << d.id;
      StampatoQualcosa = 1;
      return true;
    });
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("EsaminaRecord"), e);
  }
  if (Lavoro() == 0 && Lista_Dip.listCount() > 0) {
    // The first row is highlighted without loading its punches. The old flag value is put back,
    // not 0, because this also runs inside longer work that holds the flag at 1.
    const int prima = Caricamento_In_Corso;
    Caricamento_In_Corso = 1;
    Lista_Dip.setListIndex(0);
    Caricamento_In_Corso = prima;
  }
  setStatusText(QString());
}

void QVORGELB::cliccaRicerca() {
  List_Cred.clear();
  setStatusText(QString());
  // A start surname alone searches for that one surname, since the end takes the same text.
  if (Cod_Fi.text().isEmpty() && !Cod_In.text().isEmpty()) Cod_Fi.setText(Cod_In.text());
  if (!Cognomi_In_Ordine(Cod_In.text(), Cod_Fi.text())) {
    info(Testo_Cognomi);
    Cod_In.setFocus();
    return;
  }
  const int lavoro = Lavoro();
  // Check and removal act on stored punches, so a wrong period is refused before the flag is
  // raised.
  if ((lavoro == 2 || lavoro == 3) && !Periodo_Valido()) return;
  StampatoQualcosa = 0;
  Caricamento_In_Corso = 1;
  if (lavoro == 0) {
    EsaminaRecord();
    if (StampatoQualcosa == 0) info(Testo_Nessun_Dipendente);
  }
  if (lavoro == 3) rimuovi();
  if (lavoro == 2) {
    // Cleared when a check is started from the button, not when it resumes after a repair, so the
    // question about corrections comes once per employee in a run.
    Dip_Rettifiche.clear();
    dopoCoerenza(Ciclo_x_Verifica_Coerenza());
    // The flag is left to dopoCoerenza, because after a stop at an odd day it must not be lowered
    // here.
    return;
  }
  Caricamento_In_Corso = 0;
  setStatusText(QString());
}

// ---- Punch files ----------------------------------------------------------------------------------

void QVORGELB::Leggi_Lista_File(int& fine) {
  Lista_File.clear();
  // The qualified name calls the free function of the namespace; unqualified, the member of the
  // same name would be found first.
  const QStringList nomi = gestione::Leggi_Lista_File(ambiente_, caption(), Parametri.Path_File, Mese_File.text(),
                                                      Parametri.Est_File, fine);
  for (const QString& nome : nomi) Lista_File.addItem(nome);
}

void QVORGELB::lasciaMeseFile() {
  if (!Nome_Cartella_Valido(Mese_File.text())) {
    info(Testo_Cartella_Non_Valida);
    Mese_File.setFocus();
    return;
  }
  Mese_File.setText(Mese_File_Digitato(Mese_File.text()));
  int fine = 0;
  Leggi_Lista_File(fine);
}

void QVORGELB::mostraParametri() {
  ParStFp dialogo(ambiente_);
  host().showModal(dialogo);
  // The window just closed may have changed the stored parameters, so the copy held here is
  // refreshed.
  leggi_tb_peo_parm();
}

// ---- Punch list ---------------------------------------------------------------------------------

int QVORGELB::Carica_Lista_Operazioni(const QString& dipendente) {
  // Fills the punch list for one employee and returns 1 when the check stopped at an odd day,
  // otherwise 0. A failed read is shown and also gives 0, so the check loop then goes on to the
  // next employee.
  List_Cred.clear();
  Ultima_Timbratura_Incoerente.clear();
  int ok = 0;
  QString nome;
  Leggi_Id_Dip_su_tb_cnl_dip(ambiente_, dipendente, ok, nome);
  Nome_Dip.setCaption(ok == 0 ? nome : QString());
  Lista_Operazioni lista;
  try {
    lista = Leggi_Lista_Operazioni(ambiente_, dipendente, Dt_In_R, Dt_Fi_R, Lavoro() == 2, Escludi_Rett.isTicked(),
                                   Escludi_Note.isTicked(), {Parametri.Cod_Sede_Orari, Cod_Doc_Ata_Assb, Cod_Os_Assb});
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Carica_Lista_Operazioni"), e);
    return 0;
  }
  for (const QString& riga : lista.righe) List_Cred.addItem(riga);
  // Kept for offriTurnoNotturno, which runs right after this call and decides from it whether the
  // odd day looks like a night shift.
  Ultima_Timbratura_Incoerente = lista.Dati_Incoerenza;
  if (lista.Fine_R == 1) {
    // The form is set up for a new punch first, because that clears Dt(0); the odd day is written
    // into it afterwards. The person then adds just the time, kind and code.
    Prepara_X_Nuovo_Rec();
    const QDate giorno = QDate::fromString(lista.giorno_dispari, QStringLiteral("yyyyMMdd"));
    Dt(0).setText(giorno.toString(QStringLiteral("dd/MM/yyyy")));
    info(QStringLiteral("Il numero di timbrature del giorno <") + Dt(0).text() + QStringLiteral("> di <") +
         Nome_Dip.caption() + QStringLiteral("> è incoerente.") + shell::ACapo +
         QStringLiteral("Integrare la scrittura mancante"));
    Lista_Scr.setEnabled(true);
  }
  return lista.Fine_R;
}

void QVORGELB::Prepara_X_Nuovo_Rec() {
  Azzera_Campi();
  // 0 means that a save inserts a new punch, and day and time become editable again after a change
  // had locked them.
  In_Variazione = 0;
  Dt(0).setEnabled(true);
  Ora(0).setEnabled(true);
}

void QVORGELB::Carica_Orario_Su_Form() {
  const int i = List_Cred.listIndex();
  if (i < 0) return;
  // The row is cut at the positions laid down by Riga_Lista_Timbrature: day at 1, time at 12, kind
  // letter at 21, description at 25, code in the last four characters. A change to one side needs
  // the same change here.
  const QString riga = List_Cred.list(i);
  Azzera_Campi();
  Id_Op.setText(riga.right(4).trimmed());
  if (!riga.mid(1, 10).trimmed().isEmpty()) Dt(0).setText(riga.mid(1, 10));
  Ora(0).setText(riga.mid(12, 8).trimmed());
  Ora(1).setText(riga.mid(21, 1).trimmed());
  Des_Op.setCaption(riga.mid(25, 22).trimmed());
  In_Variazione = 1;
}

void QVORGELB::cliccaDipendente() {
  if (Caricamento_In_Corso == 1) return;
  const int i = Lista_Dip.listIndex();
  if (i < 0 || i >= Id_Lista_Dip.size()) return;
  if (!Periodo_Valido()) return;
  Cod_Dip = Id_Lista_Dip.at(i);
  Carica_Lista_Operazioni(Cod_Dip);
  Lista_Scr.setEnabled(true);
}

void QVORGELB::cliccaTimbratura() {
  if (Caricamento_In_Corso == 1) return;
  const int i = List_Cred.listIndex();
  // Separator lines begin with "|--" and hold no punch. A punch line has its day in that place.
  if (i < 0 || List_Cred.list(i).startsWith(QStringLiteral("|--"))) return;
  // Day and time identify the stored punch, so they are locked while it is changed. Kind and code
  // remain editable.
  Dt(0).setEnabled(false);
  Ora(0).setEnabled(false);
  Carica_Orario_Su_Form();
  Ora(1).setFocus();
}

// ---- Manual entry -------------------------------------------------------------------------------

void QVORGELB::lasciaOra() {
  setStatusText(QString());
  Ora(0).setText(Ora_Digitata(Ora(0).text()));
}

void QVORGELB::lasciaTipo() {
  setStatusText(QString());
  const QString tipo = Ora(1).text().trimmed().toUpper();
  Ora(1).setText(tipo);
  if (tipo == QStringLiteral("U")) {
    Id_Op.setEnabled(true);
    Id_Op.setHint(QStringLiteral("Codice del tipo di Permesso/Prestazione"));
  } else if (tipo == QStringLiteral("E")) {
    Id_Op.setEnabled(true);
    Id_Op.setHint(QStringLiteral("Codice del modulo Orario da applicare"));
  } else if (tipo == QStringLiteral("N") || tipo == QStringLiteral("R")) {
    // Notes and corrections carry no code, so the field gets the fixed value and is closed.
    // cliccaSalva opens it again after the save.
    Id_Op.setText(Nessun_Codice_Timbratura);
    Id_Op.setEnabled(false);
  } else {
    Ora(1).setText(QString());
    Ora(1).setFocus();
  }
}

void QVORGELB::lasciaCodice() {
  if (Caricamento_In_Corso == 1) return;
  const QString codice = Id_Op.text().trimmed();
  Id_Op.setText(codice);
  setStatusText(QString());
  const QString tipo = Ora(1).text().trimmed();
  // Without a kind there is no table to look in, and the zero codes stand for no code, so these
  // cases are left unchecked.
  if (tipo.isEmpty() || codice.isEmpty() || codice == QStringLiteral("0000") || codice == QStringLiteral("00")) return;
  int ok = 0;
  if (tipo == QStringLiteral("U")) {
    // The opening credit, the opening debit and the deducted credits are not accepted as codes of
    // an exit. The test comes before the lookup, so a code that exists in the table is refused
    // too.
    if (codice == Parametri.Cod_Saldo_Crediti || codice == Parametri.Cod_Saldo_Debiti ||
        codice == Parametri.Cod_Crediti_Detr) {
      info(QStringLiteral("Il tipo di operazione selezionata non è ammessa sulla lettura dei Badge."));
      Id_Op.setText(QString());
      Des_Op.setCaption(QString());
      Ora(1).setFocus();
      return;
    }
    Giustificativo_Trovato g;
    Leggi_Id_tb_peo_assb(ambiente_, codice, Cod_Os_Assb, Cod_Doc_Ata_Assb, ok, g);
    if (ok == 0) Des_Op.setCaption(g.descrizione);
  } else {
    // For an entry the code is the number of a schedule module: "0012" is looked up as 12.
    int id = codice.toInt();
    QString descrizione;
    Leggi_Id_Modulo_Orario(ambiente_, Parametri.Cod_Sede_Orari, id, ok, descrizione);
    if (ok == 0) Des_Op.setCaption(descrizione.left(38));
  }
  // A code that was not found is removed with its description, so the field does not keep a code
  // the lookup refused.
  if (ok != 0) {
    Id_Op.setText(QString());
    Des_Op.setCaption(QString());
  }
}

void QVORGELB::lasciaTipoDaRimuovere() {
  setStatusText(QString());
  // Emptied first, so that an empty or refused kind leaves no earlier choice behind. rimuovi
  // passes this value on for each employee.
  Tipo_Da_Rimuovere.clear();
  const QString tipo = Ora(2).text().trimmed().toUpper();
  Ora(2).setText(tipo);
  if (tipo == QStringLiteral("T") || tipo == QStringLiteral("N") || tipo == QStringLiteral("R")) {
    Tipo_Da_Rimuovere = Codifica_Tipo_Timbratura(tipo);
  } else if (!tipo.isEmpty()) {
    Ora(2).setText(QString());
    Ora(2).setFocus();
  }
}

int QVORGELB::Verifica_E_Salva_Timbratura() {
  // Returns 0 when saved, 1 for the date, 2 for the time, 3 for the kind, 4 when the time is taken
  // or the search for a free second fails, and 5 when the write is refused. cliccaSalva chooses
  // the field to focus from this number, so the two must stay in step.
  if (Dt(0).isEmpty()) {
    info(QStringLiteral("La Data della Operazione non può essere nulla"));
    return 1;
  }
  const QString ora = Ora(0).text();
  // Hours and minutes are added up, so "00:00" and an empty field both give 0 and are refused,
  // while "00:01" gives 1 and passes.
  if (ora.left(2).toInt() + ora.mid(3, 2).toInt() == 0) {
    info(QStringLiteral("L'Ora di timbratura non può essere nulla"));
    return 2;
  }
  const QString tipo = Ora(1).text().trimmed();
  if (tipo != QStringLiteral("E") && tipo != QStringLiteral("U") && tipo != QStringLiteral("N") &&
      tipo != QStringLiteral("R")) {
    info(QStringLiteral("Indicare se si tratta di <E>ntrata o <U>scita o <N>ota o <R>ettifica"));
    return 3;
  }
  const QDate giorno = dataDigitata(Dt(0).text());
  if (!giorno.isValid()) {
    info(QStringLiteral("La Data della Operazione non può essere nulla"));
    return 1;
  }
  const QString iso = giorno.toString(QStringLiteral("yyyy-MM-dd"));
  // A punch being changed already exists at its own day and time, so the search for a duplicate
  // applies to new ones alone.
  if (In_Variazione == 0) {
    if (Lavoro() == 2) {
      std::optional<QString> libero;
      try {
        // During the check a taken time moves to the next free second, for example "08:30" to
        // "08:30:01". In the other modes a duplicate is refused.
        libero = Secondo_Libero(ambiente_, Cod_Dip, iso, ora);
      } catch (const std::exception& e) {
        shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Verifica_E_Salva_Timbratura"), e);
        return 4;
      }
      if (!libero) {
        info(QStringLiteral("Impossibile inserire la timbratura: i secondi del minuto <") + ora.left(5) +
             QStringLiteral("> sono tutti occupati."));
        return 4;
      }
      Ora(0).setText(*libero);
    } else {
      int ok = 0;
      QString eu;
      QString segno;
      Leggi_Id_su_tb_peo_bdgdef(ambiente_, Cod_Dip, iso, ora, ok, eu, segno);
      if (ok == 0) {
        info(QStringLiteral("La lettura del <") + Dt(0).text() + QStringLiteral("> ora <") + ora +
             QStringLiteral("> è già presente in archivio. Impossibile inserirla di nuovo."));
        return 4;
      }
    }
  }
  // The time is read from the field again, not from ora, because the search above may have moved
  // it by some seconds.
  if (!Scrive_su_tb_peo_bdgdef(ambiente_, In_Variazione, Cod_Dip, Dt(0).text(), Ora(0).text(), tipo, Id_Op.text()))
    return 5;
  Azzera_Campi();
  return 0;
}

void QVORGELB::cliccaSalva() {
  const int esito = Verifica_E_Salva_Timbratura();
  Id_Op.setEnabled(true);
  switch (esito) {
    case 0:
      // In check mode a saved punch restarts the whole check, which either stops at the next odd
      // day or goes on to the renumbering.
      if (Lavoro() == 2) {
        dopoCoerenza(Ciclo_x_Verifica_Coerenza());
        break;
      }
      Carica_Lista_Operazioni(Cod_Dip);
      // In_Variazione still tells how the punch was saved. After a change the date field is locked
      // and cannot take the focus, so it goes to the button that starts a new punch.
      if (In_Variazione == 1)
        Nuovo.setFocus();
      else
        Dt(0).setFocus();
      break;
    case 1:
    case 4:
      if (In_Variazione == 1)
        Nuovo.setFocus();
      else
        Dt(0).setFocus();
      break;
    case 2: Ora(0).setFocus(); break;
    case 3: Ora(1).setFocus(); break;
    default: break;  // a write refused: the fields stay as they are
  }
}

void QVORGELB::cliccaRimuovi() {
  const QDate giorno = dataDigitata(Dt(0).text());
  const QString ora = Ora(0).text().trimmed();
  auto fuoco = [this] {
    if (In_Variazione == 1)
      Rimuovi.setFocus();
    else
      Dt(0).setFocus();
  };
  if (!giorno.isValid() || ora.isEmpty()) {
    fuoco();
    return;
  }
  if (host().messageBox(QStringLiteral("Confermi la cancellazione del Record ? "), platform::mb::YesNo, caption()) !=
      platform::mb::Yes)
    return;
  // Day and time were copied above, so the fields can be cleared after the deletion.
  const bool cancellata = Delete_Su_tb_peo_bdgedef(ambiente_, Cod_Dip, giorno.toString(QStringLiteral("yyyy-MM-dd")), ora);
  if (cancellata) Azzera_Campi();
  // In check mode the check restarts whether or not the deletion succeeded.
  if (Lavoro() == 2) {
    dopoCoerenza(Ciclo_x_Verifica_Coerenza());
    return;
  }
  if (cancellata) Carica_Lista_Operazioni(Cod_Dip);
  fuoco();
}

void QVORGELB::notaTimbratura() {
  const int i = List_Cred.listIndex();
  if (i < 0) return;
  const QString riga = List_Cred.list(i);
  const QString lettera = riga.mid(21, 1);
  // Notes are looked up for corrections, notes, and exits that show a description; other rows are
  // ignored, separators included.
  if (lettera != QStringLiteral("R") && lettera != QStringLiteral("N") &&
      !(lettera == QStringLiteral("U") && !riga.mid(25, 22).trimmed().isEmpty()))
    return;
  const QDate giorno = dataDigitata(riga.mid(1, 10));
  int ok = 0;
  QString nota;
  QString vista;
  // The note is found by employee, day and time as text, "08:30:00.000" for instance, in the same
  // form used by Delete_Su_tb_peo_bdgedef.
  Leggi_Id_su_tb_peo_note_brondal(ambiente_, Cod_Dip, giorno.toString(QStringLiteral("yyyy-MM-dd")),
                                  riga.mid(12, 8).trimmed() + QStringLiteral(".000"), ok, nota, vista);
  if (nota.isEmpty()) return;
  info(vista == QStringLiteral("1") ? QStringLiteral("V - ") + nota : nota);
}

// ---- Corrections review ------------------------------------------------------------------------------

QString QVORGELB::percorsoLog(const QString& nome) const {
  // The folder is stored as a Windows path, so its native form is matched without regard to case,
  // and then the file name in the same way. Otherwise a file system that tells case apart could
  // miss an existing folder or log.
  const QString cartella =
      platform::paths::findCaseInsensitive(QDir::cleanPath(shell::Cartella_Nativa(ambiente_, Parametri.Path_File)));
  return platform::paths::findCaseInsensitive(cartella + QLatin1Char('/') + nome);
}

bool QVORGELB::apriLog(const QString& percorso) {
  QString motivo;
  // The log is already on disk at this point, so a failure to open it is reported as just that,
  // with the path where it can be found.
  if (host().openDocument(percorso, &motivo)) return true;
  info(QStringLiteral("Il file <") + QDir::toNativeSeparators(percorso) +
       QStringLiteral("> è stato salvato, ma non è stato possibile aprirlo: ") + motivo);
  return false;
}

void QVORGELB::Esamina_Rettifiche(int tp_vis, const QString& dipendente, const QString& dt_i, const QString& dt_f,
                                  const QString& nome) {
  // With tp_vis 1 the call comes from the check, which can pass the same employee many times while
  // repairs are made. Those already asked about are skipped.
  if (tp_vis == 1 && Dip_Rettifiche.contains(dipendente)) return;
  int elencate = 0;
  const QString percorso = percorsoLog(File_Vista_Rettifiche);
  try {
    const QStringList righe = Righe_Vista_Rettifiche(ambiente_, dipendente, dt_i, dt_f, Escludi_Rett.isTicked(),
                                                     Escludi_Note.isTicked(), elencate);
    // Logs the person reads, opened for them: UTF-8 with a mark.
    platform::text::writeLines(percorso, righe, platform::text::TextFileWriter::Mode::Create,
                               platform::text::TextFileWriter::Encoding::Utf8WithBom);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Esamina_Rettifiche"), e);
    return;
  }
  // Tested after the write, so the log is replaced even when there is nothing to show, and no old
  // list remains in it.
  if (elencate == 0) return;
  if (tp_vis == 1) {
    // Noted before the question, so that answering no also counts and the question is not repeated
    // on the next pass.
    Dip_Rettifiche << dipendente;
    if (host().messageBox(QStringLiteral("Il dipendente <") + nome + QStringLiteral("> ha delle rettifiche in linea.") +
                              shell::ACapo + QStringLiteral("Vuoi Vederle ?"),
                          platform::mb::YesNo, QStringLiteral("Vista Rettifiche")) != platform::mb::Yes)
      return;
    apriLog(percorso);
    // The message holds the scan while the person reads the log; the check resumes after the
    // answer.
    info(QStringLiteral("Digitare il tasto Ok per proseguire"));
    return;
  }
  apriLog(percorso);
}

void QVORGELB::listaCodici(bool daEtichetta) {
  const QString tipo = Ora(1).text().trimmed();
  if (tipo != QStringLiteral("E") && tipo != QStringLiteral("U")) return;
  shell::Globali& g = shell::globali(ambiente_);
  const auto dieci = [](const QString& t) { return t.leftJustified(10, QLatin1Char(' '), true); };
  // Opening the list can take the focus away from Id_Op. With the flag up, lasciaCodice returns at
  // once and does not check or clear a half-typed code.
  Caricamento_In_Corso = 1;
  if (tipo == QStringLiteral("U")) {
    if (Id_Op.text() == Nessun_Codice_Timbratura) Id_Op.setText(QString());
    // Modo_Chiamata and Valore_Lista are shared globals that carry the request to the list window
    // and its answer back. The keys go in as columns of exactly ten characters, padded or cut.
    g.Modo_Chiamata = QStringLiteral("1");
    // F6 offers the code typed (every code when the field is empty); the label every code.
    g.Valore_Lista = dieci(Cod_Doc_Ata_Assb) + dieci(Cod_Os_Assb) + dieci(daEtichetta ? QString() : Id_Op.text());
  } else {
    g.Modo_Chiamata = QStringLiteral("2");
    g.Valore_Lista = dieci(Parametri.Cod_Sede_Orari);
  }
  {
    output::List_Rec lista(ambiente_);
    host().showModal(lista);
  }
  // Lowered before tab() at the end, so that leaving the field there really runs the check of the
  // chosen code.
  Caricamento_In_Corso = 0;
  // An empty value means that nothing was chosen, and the fields stay as they are.
  if (g.Valore_Lista.isEmpty()) return;
  const QString riga = g.Valore_Lista;
  const qsizetype barra = riga.indexOf(QLatin1Char('|'));
  const QString prima = barra < 0 ? riga : riga.left(barra);
  // The character before the bar is dropped with it, and the description starts two places after
  // the bar. "0012 | Ferie" gives the code "0012" and the description "Ferie".
  Id_Op.setText(prima.left(std::max<qsizetype>(0, prima.size() - 1)).trimmed());
  Des_Op.setCaption(barra < 0 ? QString() : riga.mid(barra + 2, 35).trimmed());
  // The code chosen is checked as when the field is left.
  if (Id_Op.hasFocus()) tab();
}

// ---- Coherence check ---------------------------------------------------------------------------------

void QVORGELB::dopoCoerenza(int fine) {
  // With 1 the person has to complete the odd day, so the last line is highlighted and the focus
  // goes to the date. Otherwise the check is over and the flag is lowered.
  if (fine == 1) {
    if (List_Cred.listCount() > 0) {
      const int prima = Caricamento_In_Corso;
      // With the flag down, this selection would run cliccaTimbratura, which replaces the prepared
      // new punch with the last line and locks day and time.
      Caricamento_In_Corso = 1;
      List_Cred.setListIndex(List_Cred.listCount() - 1);
      Caricamento_In_Corso = prima;
    }
    Dt(0).setFocus();
    return;
  }
  Caricamento_In_Corso = 0;
  setStatusText(QString());
}

int QVORGELB::Ciclo_x_Verifica_Coerenza() {
  const int fine = Esamina_X_Controllo();
  // Renumbering follows when no odd day stopped the scan: entries and exits are told apart by
  // their position in the count, so a missing punch would turn round the kinds of those after it.
  if (fine != 1) Esamina_x_T_EU();
  return fine;
}

bool QVORGELB::offriTurnoNotturno() {
  const QString dati = Ultima_Timbratura_Incoerente;
  // Dt(0) holds the odd day that Carica_Lista_Operazioni has just written there.
  if (!Turno_Notturno(dati, Dt(0).text(), Parametri.Modulo_Notturno)) return false;
  if (List_Cred.listCount() > 0) {
    const int prima = Caricamento_In_Corso;
    Caricamento_In_Corso = 1;
    List_Cred.setListIndex(List_Cred.listCount() - 1);
    Caricamento_In_Corso = prima;
  }
  // Both days are copied now, because saving the first punch clears the fields.
  const QString dispari = Dt(0).text();
  const QString dopo = dati.left(10);
  if (host().messageBox(QStringLiteral("Si presume che si tratti di turno notturno.") + shell::ACapo +
                            QStringLiteral("Vuoi creare l'uscita alle ore <23,59> del giorno <") + dispari +
                            QStringLiteral("> e l'entrata alle ore <00,01> del giorno <") + dopo + QStringLiteral("> ?"),
                        platform::mb::YesNo, QStringLiteral("Creazione Timbrature")) != platform::mb::Yes)
    return false;
  // Both punches or neither.
  try {
    platform::db::TransactionScope transazione(ambiente_.connessione());
    // The two punches go through the same fields and checks as a typed one. Dt(0) already holds
    // the odd day and In_Variazione is 0, so this inserts the exit; if 23:59 is taken, the next
    // free second is used.
    Ora(0).setText(QStringLiteral("23:59"));
    Ora(1).setText(QStringLiteral("U"));
    Id_Op.setText(QStringLiteral("0000"));
    const int uscita = Verifica_E_Salva_Timbratura();
    // The first save has emptied the fields, so the date is filled in again along with the time,
    // kind and code.
    Dt(0).setText(dopo);
    Ora(0).setText(QStringLiteral("00:01"));
    Ora(1).setText(QStringLiteral("E"));
    // Position 26 of the text built by Leggi_Lista_Operazioni holds the last entry code read, so
    // the night entry gets that schedule module.
    Id_Op.setText(dati.mid(26, 4));
    // If the exit was not saved, the entry is not tried and takes over its result. Either failure
    // then rolls back both.
    const int entrata = uscita == 0 ? Verifica_E_Salva_Timbratura() : uscita;
    if (uscita != 0 || entrata != 0) {
      transazione.rollback();
      return false;
    }
    transazione.commit();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Esamina_X_Controllo"), e);
    return false;
  }
  return true;
}

int QVORGELB::Esamina_X_Controllo() {
  // Shared with the callback below, it keeps the result of the last employee loaded. It is 1 when
  // the scan stopped at an odd day.
  int fine = 0;
  Caricamento_In_Corso = 1;
  Lista_Dip.clear();
  Id_Lista_Dip.clear();
  auto iso = [](const QString& d) { return d.left(4) + QLatin1Char('-') + d.mid(4, 2) + QLatin1Char('-') + d.mid(6, 2); };
  try {
    Scansione_Dipendenti(ambiente_, Selezioni(), [&](const Dipendente_Filtro& d) {
      const QString nome = d.cognome.toString().trimmed() + QLatin1Char(' ') + d.nome.toString().trimmed();
      setStatusText(QStringLiteral("Esame del Dipendente ") + nome);
      Esamina_Rettifiche(1, d.id, iso(Dt_In_R), iso(Dt_Fi_R), nome);
      Lista_Dip.addItem(Riga_Lista_Dipendente(d));
      Id_Lista_Dip << d.id;
      // The employee under examination is highlighted as the scan goes on. The raised flag keeps
      // this from loading the punches a second time.
      Lista_Dip.setListIndex(Lista_Dip.listCount() - 1);
      // Set here because the click handler is held off, and the saving of punches works on
      // Cod_Dip.
      Cod_Dip = d.id;
      // The same employee is loaded again after each accepted split, since a later day may be odd
      // too. With 3 punches on one day and 1 on the next, the split gives 4 and 2, and the loop
      // moves on. If no split is made, false ends the scan and leaves the day to the person.
      for (;;) {
        fine = Carica_Lista_Operazioni(d.id);
        if (fine == 0) return true;
        if (!offriTurnoNotturno()) return false;
      }
    });
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Esamina_X_Controllo"), e);
  }
  if (fine == 0) setStatusText(QString());
  return fine;
}

void QVORGELB::Esamina_x_T_EU() {
  // The log is made before any punch is touched: without it nothing is renumbered.
  const QString percorso = percorsoLog(File_Errori);
  platform::text::TextFileWriter log;
  try {
    log.open(percorso, platform::text::TextFileWriter::Mode::Create,
             platform::text::TextFileWriter::Encoding::Utf8WithBom);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Esamina_x_T_EU"), e);
    Caricamento_In_Corso = 0;
    return;
  }
  bool scritto = false;
  try {
    Scansione_Dipendenti(ambiente_, Selezioni(), [&](const Dipendente_Filtro& d) {
      Esito_Test_EU esito;
      try {
        esito = Verifica_Test_EU(ambiente_, d.id, Dt_In_R, Dt_Fi_R, Cod_Doc_Ata_Assb, Cod_Os_Assb);
      } catch (const std::exception& e) {
        shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Verifica_Test_EU"), e);
        // A failure with one employee is shown and the scan goes on with the next one, whose
        // changes are a transaction of their own.
        return true;
      }
      if (esito.dispari) info(esito.messaggio);
      for (const QString& riga : esito.righe) {
        // Each line is shown as well as logged, and one such line is enough to have the log opened
        // at the end.
        info(riga);
        log.writeLine(riga);
        scritto = true;
      }
      return true;
    });
    // Closed before apriLog hands the file to another program, so that its text is completely
    // written.
    log.close();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Esamina_x_T_EU"), e);
  }
  if (scritto) {
    info(QStringLiteral("Controllare le incoerenze nella maschera che segue"));
    apriLog(percorso);
  } else {
    info(QStringLiteral("Non Ci Sono Incorenze nel numero delle Timbrature del periodo dal ") + Dt(1).text() +
         QStringLiteral(" al ") + Dt(2).text());
    // With no lines to look at, the window returns to the first work mode, which reads the
    // employee list again. The flag is still up during this and is lowered just after.
    scegli(Tp_Lav(0), [this] { sceltaLavoro(0); });
  }
  Caricamento_In_Corso = 0;
}

// ---- Removal ----------------------------------------------------------------------------------------

void QVORGELB::rimuovi() {
  if (host().messageBox(QStringLiteral("La Funzione scelta consente di rimuovere le Timbrature dal ") + Dt(1).text() +
                            QStringLiteral(" al ") + Dt(2).text() + QStringLiteral(" per i dipendenti selezionati.") +
                            shell::ACapo + QStringLiteral("Prosegui ?"),
                        platform::mb::YesNo, QStringLiteral("Rimozione Timbrature")) != platform::mb::Yes) {
    // A refusal changes no punches. The focus goes to the import option if it can be used, and to
    // the first one when there is no time clock.
    Caricamento_In_Corso = 0;
    if (Tp_Lav(1).enabled())
      Tp_Lav(1).setFocus();
    else
      Tp_Lav(0).setFocus();
    return;
  }
  long falliti = 0;
  bool completa = true;
  try {
    completa = Scansione_Dipendenti(ambiente_, Selezioni(), [&](const Dipendente_Filtro& d) {
      // Employees are removed one by one and a failure is counted without stopping the scan, so
      // the punches of the others are still removed.
      if (!Rimozione_Scritture(ambiente_, d.id, Dt_In_R, Dt_Fi_R, Tipo_Da_Rimuovere)) ++falliti;
      return true;
    });
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Esamina_x_Rimozione"), e);
    // Employees done before the failure stay done, so the closing message has to tell an
    // interrupted run from a finished one.
    completa = false;
  }
  Caricamento_In_Corso = 0;
  // Success needs both conditions: no employee failed and the scan reached its end. Otherwise one
  // or both of the lines below explain what was left.
  if (falliti == 0 && completa) {
    info(QStringLiteral("La rimozione è avvenuta regolarmente"));
    return;
  }
  QStringList righe;
  if (falliti > 0)
    righe << QStringLiteral("La rimozione non è riuscita per n. <") + shell::Str(falliti) +
                 QStringLiteral("> dipendenti: le loro timbrature sono rimaste in archivio.");
  if (!completa)
    righe << QStringLiteral("La rimozione è stata interrotta: i dipendenti non ancora esaminati non sono stati trattati.");
  info(righe.join(shell::ACapo));
}

// ---- Acquisition ----------------------------------------------------------------------------------

QString QVORGELB::Percorso_File(const QString& nome) const {
  QString cartella = shell::Cartella_Nativa(ambiente_, Parametri.Path_File);
  cartella = platform::paths::findCaseInsensitive(QDir::cleanPath(cartella));
  // The month folder is added when one is given; with an empty field the file is looked for
  // directly in the exchange folder. Folder names are matched without regard to case, the file
  // name is taken as listed.
  if (!Mese_File.text().isEmpty())
    cartella = platform::paths::findCaseInsensitive(cartella + QLatin1Char('/') + Mese_File.text());
  return cartella + QLatin1Char('/') + nome;
}

void QVORGELB::Acquisisci() {
  if (!Periodo_Valido()) return;
  // The first six characters are year and month: "20240301" and "20240331" both give "202403",
  // while a period running into April is refused.
  if (Dt_In_R.left(6) != Dt_Fi_R.left(6)) {
    info(QStringLiteral("Il periodo da acquisire deve essere compreso nello stesso mese. Impossibile proseguire"));
    Dt(1).setFocus();
    return;
  }
  QStringList file;
  const bool tutti = Importa_tutti.isTicked();
  if (!tutti) {
    const int scelto = Lista_File.listIndex();
    const QString nome = scelto >= 0 ? Lista_File.list(scelto).trimmed() : QString();
    if (nome.isEmpty()) {
      info(QStringLiteral("Occorre scegliere il file da acquisire. Impossibile proseguire"));
      Lista_File.setFocus();
      return;
    }
    // The exchange folder also receives the logs written by this window. Here a log is refused
    // with a message; when importing everything, logs are passed over silently.
    if (File_Di_Log(nome)) {
      info(QStringLiteral("Il file selezionato non è un file timbrature. Impossibile proseguire"));
      Lista_File.setFocus();
      return;
    }
    QString sede;
    try {
      // The last three characters of the file name are the site code, so a name ending in ".001"
      // looks up "001". The description serves the question below, and a failed lookup leaves it
      // empty without stopping the import.
      const Riga_Memorizzata riga = Leggi_Riga_Sede(ambiente_, nome.right(3));
      if (riga.trovata) sede = riga.valore(QStringLiteral("fs_sedi_desc")).toString();
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_tb_peo_sedi_brondal"), e);
    }
    if (host().messageBox(QStringLiteral("La Funzione scelta consente di Acquisire le Timbrature dal ") + Dt(1).text() +
                              QStringLiteral(" al ") + Dt(2).text() + QStringLiteral(" dal file <") + nome +
                              QStringLiteral(">") + shell::ACapo + QStringLiteral("della sede di <") + sede +
                              QStringLiteral(">.") + shell::ACapo + QStringLiteral("Prosegui ?"),
                          platform::mb::YesNo, Titolo_Acquisizione) != platform::mb::Yes) {
      Tp_Lav(1).setFocus();
      return;
    }
    if (!Verifica_Esistenza_file(ambiente_, caption(), Percorso_File(nome))) {
      Lista_File.setFocus();
      return;
    }
    file << nome;
  } else {
    for (int i = 0; i < Lista_File.listCount(); ++i)
      if (!File_Di_Log(Lista_File.list(i))) file << Lista_File.list(i);
  }

  Contesto_Acquisizione contesto;
  contesto.Rilevatore = Parametri.Rilevatore;
  contesto.Dt_In_R = Dt_In_R;
  contesto.Dt_Fi_R = Dt_Fi_R;
  contesto.Cod_Sede_Orari = Parametri.Cod_Sede_Orari;
  contesto.Ata = Cod_Doc_Ata_Assb;
  contesto.Ord_S = Cod_Os_Assb;
  contesto.Titolo = caption();
  contesto.Path_File = Parametri.Path_File;
  contesto.Stato = [this](const QString& testo) { setStatusText(testo); };
  // One object is passed to the import of each file and read after the loop, so the count and the
  // last date are judged for the run and not file by file.
  Corsa_Acquisizione corsa;
  bool interrotta = false;
  {
    // Long work: each file tells how far it is, and the person may stop it.
    const platform::WorkScope lavoro(host(), caption());
    for (const QString& nome : file) {
      if (Importa_Timbrature(ambiente_, contesto, Percorso_File(nome), nome, corsa) ==
          Esito_File::Interrotto) {
        interrotta = true;
        break;
      }
    }
  }
  setStatusText(QString());
  // Stopped before any punch was taken in, the run ends without a message. If some were acquired,
  // it goes on to record the last date and report the count.
  if (interrotta && corsa.N_Ril < 1) return;

  if (corsa.N_Ril < 1) {
    info(Testo_Nessuna_Timbratura(corsa));
    return;
  }
  // The date of the last acquisition only moves forward.
  const QString mostrata = Parametri.Data_Ult_Acq.isEmpty() ? QString() : shell::RovesciaData(Parametri.Data_Ult_Acq);
  // Both sides are yyyymmdd text, and an empty one sorts before any date, so a first import
  // passes. The write comes second in the condition: it is tried for a later date alone, and the
  // caption changes only if it succeeded.
  if (corsa.Ult_Dt_R > mostrata && Scrivi_Ultima_Acquisizione(ambiente_, corsa.Ult_Dt_R, corsa.Ult_Dip)) {
    Parametri.Data_Ult_Acq = QDate::fromString(corsa.Ult_Dt_R, QStringLiteral("yyyyMMdd")).toString(QStringLiteral("dd/MM/yyyy"));
    Ultima_Acq.setCaption(Parametri.Data_Ult_Acq);
  }
  info(QStringLiteral("Sono state acquisite n. <") + shell::Str(corsa.N_Ril) + QStringLiteral("> timbrature"));
  // Renaming is offered for a single chosen file taken from the exchange folder itself. In that
  // case file holds exactly one name, so first() is valid.
  if (Mese_File.text().isEmpty() && !tutti) offriRinomina(file.first());
}

void QVORGELB::offriRinomina(const QString& nome) {
  // These two paths are for the messages; the rename itself works on da and a below, which share
  // the folder found by Percorso_File.
  const QString vecchio = shell::Percorso_Nativo(ambiente_, Parametri.Path_File + nome);
  const QString nuovo =
      shell::Percorso_Nativo(ambiente_, Parametri.Path_File + Nome_Rinominato(nome, Dt_Fi_R));
  if (host().messageBox(QStringLiteral("Vuoi rinominare il file presenze appena elaborato ?") + shell::ACapo +
                            QStringLiteral("(da <") + vecchio + QStringLiteral("> a <") + nuovo + QStringLiteral(">)"),
                        platform::mb::YesNo, Titolo_Acquisizione) != platform::mb::Yes)
    return;
  const QString da = Percorso_File(nome);
  const QString a = QFileInfo(da).absolutePath() + QLatin1Char('/') + Nome_Rinominato(nome, Dt_Fi_R);
  const QString inizio = QStringLiteral("Impossibile rinominare il file <") + vecchio + QStringLiteral("> in <") + nuovo +
                         QStringLiteral(">");
  // A file of the new name is never replaced.
  if (QFileInfo::exists(a) || QFileInfo::exists(platform::paths::findCaseInsensitive(a))) {
    info(inizio + QStringLiteral(": esiste già un file con questo nome."));
    return;
  }
  QFile file(da);
  // If the rename fails, the reason given by QFile is shown; the imported punches are not
  // affected.
  if (!file.rename(a)) info(inizio + QStringLiteral(": ") + file.errorString());
}

}  // namespace attendance::gestione
