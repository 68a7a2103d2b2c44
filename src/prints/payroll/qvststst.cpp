/*
 * Builds and fills the window where a payroll print is set up, and packs its state into the
 * context the payroll sections work on. The constructor connects the handlers first; onLoad then
 * sets the defaults, reads the lists from the database, loads the first saved print and finds the
 * printer. Handlers are thus live while controls are being filled, and Arrays.Caricamento_In_Corso
 * set to 1 mutes those that would overwrite values. The separator Br has to follow the chosen
 * device. Contesto_Stipendi gives the sections callbacks that bring their lines back to this
 * window's page engine.
 */
#include "prints/payroll/qvststst.h"

#include "output/definizioni.h"
#include "output/dispositivo.h"
#include "output/separatore.h"
#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "shell/connessione_voved.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/manuali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"
#include "shell/parametri.h"
#include "shell/tasti.h"

#include <functional>

namespace prints::payroll {

using ::payroll::Contesto_Sezioni;
using ::payroll::Leggi_lista_Ritenute;
using ::payroll::Leggi_Scuole_Istituto;
using ::payroll::Leggi_Strutture_Ret;
using ::payroll::Leggi_Tipi_Nomine;
using ::payroll::Testo_Ritenute_Escluse;

namespace {

// Used both as the global program code and to open the manual.
const QString kCodiceProgramma = QStringLiteral("401");

}  // namespace

// Built at the first call and shared by reference afterwards. Positions run from 0 for
// "Progr.Riga" to 39 for "Dati Anagrafici", so a caption put in the middle shifts all those after
// it.
const QStringList& Didascalie_Generale() {
  static const QStringList didascalie = {QStringLiteral("Progr.Riga"),
                                         QStringLiteral("Cognome e Nome"),
                                         QStringLiteral("Gruppo Liquidaz."),
                                         QStringLiteral("Cod.Comune Fisc."),
                                         QStringLiteral("Tipo Nomina"),
                                         QStringLiteral("Qualifica Retrib."),
                                         QStringLiteral("GG.Detrazioni"),
                                         QStringLiteral("GG.Inps"),
                                         QStringLiteral("Sett.Inps"),
                                         QStringLiteral("Ore Inps"),
                                         QStringLiteral("GG. Altro"),
                                         QStringLiteral("GG.Ferie"),
                                         QStringLiteral("Chiusura Rapp."),
                                         QStringLiteral("Totale Lordo"),
                                         QStringLiteral("Tot.Rit.C/Dipend."),
                                         QStringLiteral("Imponibile Lordo"),
                                         QStringLiteral("Tot.Deduzioni"),
                                         QStringLiteral("Imponibile Netto"),
                                         QStringLiteral("% Aliq. Massima"),
                                         QStringLiteral("Imposta Lorda"),
                                         QStringLiteral("Detrazioni"),
                                         QStringLiteral("Imposta Netta"),
                                         QStringLiteral("Arrotondamento"),
                                         QStringLiteral("Netto da Pagare"),
                                         QStringLiteral("Tot.Rit.C/Datore"),
                                         QStringLiteral("Altre Rit.C/Dipen."),
                                         QStringLiteral("Categoria Contrib."),
                                         QStringLiteral("Note su liquidaz."),
                                         QStringLiteral("Strutt.Retributiva"),
                                         QStringLiteral("Mese liquidazione"),
                                         QStringLiteral("L01"),
                                         QStringLiteral("L02"),
                                         QStringLiteral("L03"),
                                         QStringLiteral("L04"),
                                         QStringLiteral("L05"),
                                         QStringLiteral("L06"),
                                         QStringLiteral("L07"),
                                         QStringLiteral("L08"),
                                         QStringLiteral("Codice Fiscale"),
                                         QStringLiteral("Dati Anagrafici")};
  return didascalie;
}

// Counted from 0 like the month lists: month m is at m - 1.
const QStringList& Nomi_Mesi() {
  static const QStringList mesi = {
      QStringLiteral("GENNAIO"), QStringLiteral("FEBBRAIO"), QStringLiteral("MARZO"),
      QStringLiteral("APRILE"),  QStringLiteral("MAGGIO"),   QStringLiteral("GIUGNO"),
      QStringLiteral("LUGLIO"),  QStringLiteral("AGOSTO"),   QStringLiteral("SETTEMBRE"),
      QStringLiteral("OTTOBRE"), QStringLiteral("NOVEMBRE"), QStringLiteral("DICEMBRE")};
  return mesi;
}

// Without explicit extensions the window takes the predefined set.
QVSTSTST::QVSTSTST(platform::Ambiente& ambiente) : QVSTSTST(ambiente, Estensioni_Predefinite()) {}

QVSTSTST::QVSTSTST(platform::Ambiente& ambiente, Estensioni_QVSTSTST estensioni)
    : Form(ambiente.host(), QStringLiteral("QVSTSTST"),
           QStringLiteral("STAMPE PARAMETRICHE DA AREA RETRIBUZIONI")),
      ambiente_(ambiente),
      estensioni_(std::move(estensioni)) {
  Anno_Sel.setMaxLength(4);
  Cod_In.setMaxLength(20);
  Cod_Fi.setMaxLength(20);
  Intesta_Stampa.setMaxLength(132);
  CmdOk.setDefault(true);
  // Locked against typing; their "N" is written by caricaForm.
  for (const int i : Vis_Sel.indexes()) Vis_Sel(i).setLocked(true);

  // A picker, the widths dialog or the run whose module is not there yet keeps its button off.
  Altri_Dati1.setEnabled(bool(estensioni_.Ritenute));
  Altri_Dati2.setEnabled(bool(estensioni_.VociRetr));
  Altri_Dati3.setEnabled(bool(estensioni_.Periodi));
  Altri_Dati4.setEnabled(bool(estensioni_.DetTfr));
  Altre_Sel4.setEnabled(bool(estensioni_.ParStSt));
  Par_Cnl.setEnabled(bool(estensioni_.ParCnl03));

  // Connected before anything is filled in, so onLoad can set off these handlers.
  collegaEventi();
  collegaCampi();
}

QVSTSTST::~QVSTSTST() = default;

void QVSTSTST::collegaEventi() {
  CmdOk.onClick = [this] { Tasto_CmdOk(); };
  CmdExit.onClick = [this] { tastoFine(); };
  Salva_Stampa.onClick = [this] { tastoSalvaStampa(); };
  Command1.onClick = [this] { tastoStampePredefinite(); };
  Help.onClick = [this] { shell::Apri_Manuale(ambiente_, kCodiceProgramma, QString(), caption(), name()); };
  scegli.onClick = [this] { Nome_Stampante.setCaption(output::Scegli_Stampante(ambiente_)); };
  for (const int i : dstampa.indexes()) {
    // The index is captured by value: the loop variable is gone by the time of the click.
    dstampa(i).onClick = [this, i] { cambiaDispositivo(i); };
    dstampa(i).onGotFocus = [this] { setStatusText(QString()); };
  }
  for (const int i : Tipo_Reg.indexes())
    Tipo_Reg(i).onClick = [this] {
      // caricaForm selects a type before the month lists have any entries, so the months must not
      // be set then.
      if (Arrays.Caricamento_In_Corso == 1) return;
      Personalizza_Form();
    };
  Sep_Campo.onLostFocus = [this] { lasciaSepCampo(); };
  // Reads the list position when it runs, not when it is attached. The same function serves click
  // and lost focus, so leaving the list loads the selected print into the form again.
  const auto caricaSelezione = [this] {
    if (Arrays.Caricamento_In_Corso == 1) return;
    Passa_A_Form_La_Selezione(Stampa_Sel.listIndex());
  };
  Stampa_Sel.onClick = caricaSelezione;
  Stampa_Sel.onLostFocus = caricaSelezione;
  St_Std.onClick = [this] { Par_St_Std(); };
  St_Std.onLostFocus = [this] { Par_St_Std(); };
  for (const int i : Stampa1.indexes()) Stampa1(i).onClick = [this, i] { cliccaGenerale(i); };
  Par_Cnl.onClick = [this] {
    // Tested here as well as on the button, so an extension that is not set is never called.
    if (estensioni_.ParCnl03) estensioni_.ParCnl03(*this);
  };
  Altri_Dati1.onClick = [this] { apriSezione(1); };
  Altri_Dati2.onClick = [this] { apriSezione(2); };
  Altri_Dati3.onClick = [this] { apriSezione(3); };
  Altri_Dati4.onClick = [this] { apriSezione(4); };
  Altre_Sel4.onClick = [this] {
    if (estensioni_.ParStSt) estensioni_.ParStSt(*this);
  };
}

void QVSTSTST::collegaCampi() {
  // Selecting the whole text lets a new year replace the old one as it is typed.
  Anno_Sel.onGotFocus = [this] { Anno_Sel.selectAll(); };
  Anno_Sel.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  shell::Casella_Cognome(Cod_In);
  shell::Casella_Cognome(Cod_Fi);
  Data_Stampa.onGotFocus = [this] { Data_Stampa.selectAll(); };
  shell::Tasti_Data(ambiente_, Data_Stampa);
  Intesta_Stampa.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 9); };
  for (const int i : LR.indexes()) LR(i).onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
}

// The order matters: program path, area and general parameters come first, then the form's
// defaults, then the database lists and at last the saved prints, which are laid over a form
// already filled. Any standard exception ends in the load error at the bottom.
void QVSTSTST::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  // Tells the error handler whether the failure came during the database reads.
  bool database = false;
  try {
    g.Path_Programma = shell::Leggi_Path_Programma(ambiente_);
    g.Cod_Area = QStringLiteral("RET");
    g.Cod_Programma = kCodiceProgramma;
    shell::leggi_Parametri_Generali(ambiente_);
    leggi_Parametri_Area();
    Arrays.Parametri_Form[0] = QString(180, QLatin1Char('0'));
    Arrays.Parametri_Form[1] = QString(180, QLatin1Char('0'));
    Lunghezza_Campi();
    caricaForm();

    database = true;
    Leggi_Scuole_Istituto(ambiente_, Scuola_Sel);
    Cod_Mec_Scuola = g.Cod_Mec_Scuola;
    Cod_Fis_Scuola = g.Cod_Fis_Scuola;
    // Leggi_Mesi wants a string by reference, but with month 0 it fills the lists and leaves it
    // alone.
    QString nessuno;
    Leggi_Mesi(0, nessuno);
    Leggi_Strutture_Ret(ambiente_, Struttura_Sel, Struttura_Se2);
    Leggi_Tipi_Nomine(ambiente_, Nomina_Sel);
    Leggi_lista_Ritenute(ambiente_, Lista_Ritenute, Ritenute_Escluse);
    // Withholdings left out of the list are reported, and loading goes on.
    if (!Ritenute_Escluse.isEmpty())
      host().messageBox(Testo_Ritenute_Escluse(Ritenute_Escluse), platform::mb::Information, caption());
    database = false;

    aggiornaListaStampe();
    if (output::Stampe_Salvate_Esaurite(Arrays.Stampe_Salvate))
      host().messageBox(
          output::Avviso_Stampe_Esaurite(output::Sezione_Selezioni(QStringLiteral("RETRIBUZIONI"))),
          platform::mb::OkOnly);
    if (Stampa_Sel.listCount() > 0) {
      // Selecting entry 0 may fire the click handler; the flag mutes it so that the explicit call
      // below loads the print once.
      Arrays.Caricamento_In_Corso = 1;
      Stampa_Sel.setListIndex(0);
      Arrays.Caricamento_In_Corso = 0;
      Passa_A_Form_La_Selezione(0);
    }

    QString descrizione;
    output::Imposta_Stampante(ambiente_, descrizione);
    Nome_Stampante.setCaption(descrizione);
  } catch (const shell::Fine_Programma&) {
    // Fine_Programma has to leave this method as it is instead of being reported as a load error.
    throw;
  } catch (const std::exception& e) {
    shell::Errore_Caricamento_Form(host(), database, e);
  }
}

// Puts the window in its starting state. The device handler is muted meanwhile, so what
// cambiaDispositivo would do (picker button, separator box, Br) is set here by hand, and the two
// must agree.
void QVSTSTST::caricaForm() {
  const shell::Globali& g = shell::globali(ambiente_);
  Arrays.Caricamento_In_Corso = 1;
  St_Totali.setValue(1);
  if (Aggiorna == 1)
    dstampa(1).setValue(true);
  else
    dstampa(0).setValue(true);
  // The printer can be chosen only with device 0, which is not the one selected when Aggiorna is
  // 1.
  scegli.setEnabled(Aggiorna != 1);
  Tipo_Reg(0).setValue(true);
  Data_Stampa.setText(ambiente_.oggi().toString(QStringLiteral("dd/MM/yyyy")));
  // 124 is the character code of "|": the box shows the number, Br holds the character.
  Sep_Campo.setText(QStringLiteral("124"));
  Br = QStringLiteral("|");
  Sep_Campo.setEnabled(false);
  Anno_Sel.setText(g.Anno_Selezionato);
  for (int i = 0; i < 4; ++i) {
    Vis_Sel(i).setEnabled(false);
    Vis_Sel(i).setText(QStringLiteral("N"));
    LR(i).setEnabled(false);
  }
  Arrays.Caricamento_In_Corso = 0;
}

void QVSTSTST::onUnload() {
  // Those never opened, or closed already, are skipped.
  for (platform::db::Recordset* rs : {&Gen, &Dip, &voci, &Liq})
    if (rs->isOpen()) rs->close();
}

// One method with three uses: 0 fills both month lists, 1 to 12 returns a name in testo (3 gives
// "MARZO") and 13 returns "Tutti i mesi". Any other number leaves testo as it was.
void QVSTSTST::Leggi_Mesi(int mese, QString& testo) {
  try {
    if (mese == 0) {
      for (platform::ComboBox* lista : {&Da_Mese_Sel, &A_Mese_Sel}) {
        lista->clear();
        for (const QString& nome : Nomi_Mesi()) lista->addItem(nome);
      }
      // month() counts from 1 and the lists from 0: in May this is 4.
      const int corrente = ambiente_.oggi().month() - 1;
      // Sets a month only where none is selected.
      if (Da_Mese_Sel.listIndex() < 0) Da_Mese_Sel.setListIndex(corrente);
      // With Tipo_Reg(0) the period is the current month alone; otherwise it runs up to December,
      // index 11.
      if (A_Mese_Sel.listIndex() < 0) A_Mese_Sel.setListIndex(Tipo_Reg(0).value() ? corrente : 11);
    } else if (mese >= 1 && mese <= 12) {
      testo = Nomi_Mesi().at(mese - 1);
    } else if (mese == 13) {
      testo = QStringLiteral("Tutti i mesi");
    }
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Mesi"), e);
  }
}

// Replaces the chosen months whenever the print type is clicked: the current month for
// Tipo_Reg(0), January to December for the others.
void QVSTSTST::Personalizza_Form() {
  if (Tipo_Reg(0).value()) {
    const int corrente = ambiente_.oggi().month() - 1;
    Da_Mese_Sel.setListIndex(corrente);
    A_Mese_Sel.setListIndex(corrente);
  } else {
    A_Mese_Sel.setListIndex(11);
    Da_Mese_Sel.setListIndex(0);
  }
}

// Device 0 enables the printer picker and device 2, the file, the separator box. Each click also
// resets the separator, so one typed earlier is lost.
void QVSTSTST::cambiaDispositivo(int indice) {
  if (Arrays.Caricamento_In_Corso == 1) return;
  scegli.setEnabled(indice == 0);
  const bool file = indice == 2;
  Sep_Campo.setEnabled(file);
  Sep_Campo.setText(file ? QStringLiteral("9") : QStringLiteral("124"));
  // Has to match the number just shown: 9 is the tab, 124 the "|".
  Br = output::Carattere_Separatore(file ? 9 : 124);
}

void QVSTSTST::lasciaSepCampo() {
  // With no value returned, Br keeps the separator it had.
  if (const std::optional<QString> separatore = output::Lascia_Separatore(Sep_Campo)) Br = *separatore;
}

// Closes the window, giving the current print a chance to be saved first. Annullato set to 1 by
// the save is what keeps the window open.
void QVSTSTST::tastoFine() {
  int Annullato = 0;
  try {
    // The update setting is switched off on the way out, in memory and in the shared ini file, so
    // it doesn't carry over to the next start.
    if (Aggiorna == 1) {
      Archivio = shell::File_Ini_Condiviso(ambiente_);
      Paragrafo = QStringLiteral("AMBIENTE");
      Aggiorna = 0;
      shell::Scrive_Ini(ambiente_, Paragrafo, QStringLiteral("Aggiorna_Campi_Su_Stipendi_2007"),
                        QStringLiteral("0"), Archivio);
    }
    // Without a title, or with a standard print, the save is skipped.
    if (Intesta_Stampa.text().trimmed().isEmpty() || St_Std.isTicked()) {
      unload();
      return;
    }
    Salva_Stampa_Corrente(Annullato);
  } catch (const std::exception& e) {
    // The error is shown and the method goes on: unless Annullato is already 1, the window still
    // closes.
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_Fine"), e);
  }
  if (Annullato == 1) {
    // The user returns to the title of the print that was not saved.
    Intesta_Stampa.setFocus();
    return;
  }
  unload();
}

namespace {

// The window's arrears for the salary-item section, asked on every row: a plain function (the
// window's own) is called straight, without going through the window's wrapper each time.
std::function<void(float&, double&, double&)> calcoloConguaglio(QVSTSTST& f) {
  using Calcolo = void (*)(QVSTSTST&, float&, double&, double&);
  const auto& calcolo = f.estensioni().Calcola_Conguaglio;
  // No extension gives an empty function, so whoever receives it must test it before calling.
  if (!calcolo) return {};
  // target finds a pointer only if the extension holds a plain function of exactly this signature;
  // a lambda gives null and takes the path below.
  if (const Calcolo* funzione = calcolo.target<Calcolo>())
    return [&f, diretta = *funzione](float& gg, double& arr, double& rid) { diretta(f, gg, arr, rid); };
  // Looks the extension up at each call, whereas the direct path keeps the function found when the
  // context was made.
  return [&f](float& gg, double& arr, double& rid) { f.estensioni().Calcola_Conguaglio(f, gg, arr, rid); };
}

}  // namespace

// The callbacks capture the window by reference, so the context must not outlive it. Year, device
// and the Conguaglio tick are read at this moment: make a new context after the user changes them.
Contesto_Sezioni Contesto_Stipendi(QVSTSTST& f) {
  // The schools are looked at only for "Solo Serv. su Scuole Dipendenti": the context is made for
  // every pay summary.
  QStringList scuole;
  // In the other cases the list stays empty.
  if (f.Solo_Scuole_Dipendenti == 1)
    for (int i = 0; i < f.Scuola_Sel.listCount(); ++i) scuole << f.Scuola_Sel.list(i);
  // Designated initializers must follow the order of the fields in Contesto_Sezioni, so a new one
  // goes in at its declared place. Dettagli_Corsa is null unless Tipo_Reg(0) is off.
  return Contesto_Sezioni{
      .ambiente = f.ambiente(),
      .Gen = f.Gen,
      .Arrays = f.Arrays,
      .Br = f.Br,
      .Intestazione = f.Intestazione,
      .PrRiga = f.PrRiga,
      .Cr = f.Cr,
      .Stampato_Qualcosa = f.Stampato_Qualcosa,
      .Stampa_Riga = [&f](QString& riga) { f.Stampa_Riga(riga); },
      .Stampa_Ordina = [&f](int numero, QString& riga) { f.Stampa_Ordina(numero, riga); },
      .Output_Riga = [&f](const QString& riga) { f.Output_Riga(riga); },
      .Su_Stampante = f.Su_Stampante(),
      .Totali_Generale = f.Totali_Generale,
      .Totali_Parziali = f.Totali_Parziali,
      .Totali_Voci = f.Totali_Voci,
      .voci = f.voci,
      .Liq = f.Liq,
      .Anno_Sel = f.Anno_Sel.text(),
      .Nome_Lettura_Voci = QStringLiteral("Leggi_Voci_Ritributive"),
      .Conguaglio = f.Conguaglio.isTicked(),
      .Calcola_Conguaglio = calcoloConguaglio(f),
      // A register reads one employee at a time: his own reads are the short ones there.
      .Dettagli_Corsa = f.Tipo_Reg(0).value() ? &f.Dettagli_Corsa : nullptr,
      .Importi_Tfr = f.Importi_Tfr,
      .Solo_Servizi_Utili = f.Solo_Servizi_Utili,
      .Solo_Scuole_Dipendenti = f.Solo_Scuole_Dipendenti,
      .Scuole = scuole,
  };
}

}  // namespace prints::payroll
