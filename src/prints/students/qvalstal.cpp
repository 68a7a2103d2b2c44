/*
 * Builds, loads and closes the student print window, in its list mode and its document mode. The
 * constructor sets input limits, switches off what has no extension behind it and connects the
 * events; onLoad then reads the settings, opens the database if the window runs on its own, fills
 * the lists and selects the first saved print. The steps share the program-wide settings and
 * `Arrays`, and later ones depend on earlier ones: the mode is settled before the controls are
 * prepared, and the templates are copied before they are listed.
 */
#include "prints/students/qvalstal.h"

#include "documents/modelli.h"
#include "documents/nomi.h"
#include "output/definizioni.h"
#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "platform/paths/paths.h"
#include "prints/students/definizioni_alunni.h"
#include "shell/connessione_voved.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/messaggi.h"
#include "shell/parametri.h"

#include <QDir>

namespace prints::students {

namespace {

// Stored in the shared Cod_Programma at load, after the version strings have been set.
const QString kCodiceProgramma = QStringLiteral("101");
// The settings section from which Leggi_Par_Fl_Prg_D takes its keys.
const QString kAmbiente = QStringLiteral("AMBIENTE");

}  // namespace

QVALSTAL::QVALSTAL(platform::Ambiente& ambiente, const QString& modo)
    : QVALSTAL(ambiente, modo, Estensioni_Predefinite()) {}

// The controls come from the member initializers of the class, so they exist when this body runs.
// `estensioni` is moved from, so the body must ask `estensioni_`. No database work happens here;
// it waits for onLoad.
QVALSTAL::QVALSTAL(platform::Ambiente& ambiente, const QString& modo, Estensioni_QVALSTAL estensioni)
    : Form(ambiente.host(), QStringLiteral("QVALSTAL"),
           QStringLiteral("STAMPE PARAMETRICHE ALUNNI-TUTORI-CURRICOLO-ISCRIZIONI")),
      Modo_Esecuzione(modo),
      ambiente_(ambiente),
      estensioni_(std::move(estensioni)) {
  Anno.setMaxLength(1);
  Sez.setMaxLength(4);
  Anno_Sc1.setMaxLength(4);
  Anno_Sc2.setMaxLength(4);
  Anno_Deb1.setMaxLength(4);
  Anno_Deb2.setMaxLength(4);
  Cod_In.setMaxLength(20);
  Cod_Fi.setMaxLength(20);
  Intesta_Stampa.setMaxLength(132);
  AreaT(0).setMaxLength(5);
  AreaT(1).setMaxLength(4);
  AreaT(2).setMaxLength(4);
  for (const int i : Vis_Sel.indexes()) Vis_Sel(i).setEnabled(false);
  Sost_Campi.setEnabled(false);
  Lista_Sel.setFixedPitch(true);
  Label15.setFixedPitch(true);
  CmdOk.setDefault(true);
  // Hidden in the design: the load shows the document frames in mode "D".
  Edit_Testo.setVisible(false);
  Altre_Sel.setVisible(false);
  Frm_Voti.setVisible(false);

  // A picker whose module is not there yet keeps its button off; without the record filter neither
  // a print nor the third-area list can choose its students.
  Altri_Dati1.setEnabled(bool(estensioni_.Familiar));
  Altri_Dati2.setEnabled(bool(estensioni_.Curricul));
  Altri_Dati3.setEnabled(bool(estensioni_.Iscrizio));
  Altri_Dati4.setEnabled(bool(estensioni_.Varie));
  Cmd_Edit.setEnabled(false);
  Cmd_Ric.setEnabled(bool(estensioni_.FiltraSelezioni));

  collegaEventi();
  collegaControlli();
  collegaPulsanti();
  collegaVoti();
  // Called last, when the window's own handlers are in place, so an extension can replace or wrap
  // them.
  if (estensioni_.Collega_Eventi) estensioni_.Collega_Eventi(*this);
}

QVALSTAL::~QVALSTAL() = default;

// The handlers hold a bare `this` and must not be run after the window is gone. Stampa_Sel calls
// scegliStampa both on a click and on leaving the list, so that method has to bear a second call
// for the same entry.
void QVALSTAL::collegaEventi() {
  CmdOk.onClick = [this] { Tasto_CmdOk(); };
  CmdExit.onClick = [this] { tastoFine(); };
  Salva_Stampa.onClick = [this] { tastoSalvaStampa(); };
  Stampa_Sel.onClick = [this] { scegliStampa(); };
  Stampa_Sel.onLostFocus = [this] { scegliStampa(); };
}

void QVALSTAL::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  // 0 before the database, 1 from its opening to the free-field labels, 2 afterwards.
  int passo = 0;
  // One handler covers the whole load: the first exception that gets out of a step skips the rest,
  // and `passo` tells the error message whether it came from the database part.
  try {
    g.Path_Programma = shell::Leggi_Path_Programma(ambiente_);
    // An empty mode becomes "D" here, before the shared copy is set and caricaForm and
    // Personalizza_Form test it.
    if (Modo_Esecuzione.isEmpty()) Modo_Esecuzione = Modo_Documenti;
    // The version strings first, so that the form's own program code is the one that stays.
    if (g.Da_Menu == 0) shell::Imposta_Versione(ambiente_);
    g.Modo_Esecuzione = Modo_Esecuzione;
    g.Cod_Area = QStringLiteral("ALU");
    g.Cod_Programma = kCodiceProgramma;
    shell::leggi_Parametri_Generali(ambiente_);
    if (estensioni_.leggi_Parametri_Area) estensioni_.leggi_Parametri_Area(*this);
    // Runs after the optional area parameters, so that width strings set by that hook are checked
    // too.
    applicaLunghezze();
    Arrays.Selezioni_Stampa[0] = Selezione_Anagrafica_Vuota();
    Arrays.Selezioni_Stampa[1] = Selezione_Curricolo_Vuota();
    Arrays.Selezioni_Stampa[2] = Selezione_Varie_Vuota();
    caricaForm();

    passo = 1;
    // Started from the menu, the window uses the connection already there; onUnload makes the same
    // test before closing it.
    if (g.Da_Menu == 0) shell::Apri_Data_Base_Voved(ambiente_);
    Personalizza_Form();
    Leggi_Scuole_Istituto();
    Leggi_Classi_Scuola(g.Scuola_Selezionata);
    Leggi_Corsi_Scuola(QString::number(Classe_Sel.listIndex()));
    // A class already selected rules out a choice by course.
    if (Classe_Sel.listIndex() >= 0) Corso_Sel.setEnabled(false);
    Leggi_Utilizzo_Dati();
    Leggi_Fraz_Temp(Anno_Sc1.text(), g.Scuola_Selezionata);
    if (Modo_Esecuzione == Modo_Documenti) {
      Anno_Deb1.setEnabled(false);
      Anno_Deb2.setEnabled(false);
      // The copy goes first, so that templates just added appear in the list.
      Copia_Modelli_Alunni();
      Leggi_Lista_Testi();
    }
    if (estensioni_.Leggi_Campi_Liberi) estensioni_.Leggi_Campi_Liberi(*this);

    passo = 2;
    Riempi_Stampa_Sel();
    if (output::Stampe_Salvate_Esaurite(Arrays.Stampe_Salvate))
      host().messageBox(output::Avviso_Stampe_Esaurite(Sezione_Selezioni(Modo_Esecuzione)),
                        platform::mb::OkOnly);
    if (Stampa_Sel.listCount() > 0) {
      // The flag is up while the first entry is selected by code; the selection is then passed to
      // the form by the explicit call below.
      Arrays.Caricamento_In_Corso = 1;
      Stampa_Sel.setListIndex(0);
      Arrays.Caricamento_In_Corso = 0;
      if (estensioni_.Passa_A_Form_La_Selezione) estensioni_.Passa_A_Form_La_Selezione(*this, 0);
    }

    QString descrizione;
    output::Imposta_Stampante(ambiente_, descrizione);
    Nome_Stampante.setCaption(descrizione);
  } catch (const std::exception& e) {
    shell::Errore_Caricamento_Form(host(), passo == 1, e);
  }
}

// Checks the width string of areas 0 to 4 and splits it into the widths by field. `stringa` is a
// reference, so a rejected string is replaced in `Arrays` itself and text and widths stay in
// agreement.
void QVALSTAL::applicaLunghezze() {
  for (int k = 0; k < 5; ++k) {
    QString& stringa = Arrays.Lunghezze_Campi_Aree[std::size_t(k)];
    if (!Lunghezza_Accettata(k, stringa)) stringa = Lunghezze_Predefinite()[std::size_t(k)];
    Dividi_Lunghezze(stringa, Lunghezze.area(k));
  }
}

void QVALSTAL::caricaForm() {
  const shell::Globali& g = shell::globali(ambiente_);
  Arrays.Caricamento_In_Corso = 1;
  dstampa(0).setValue(true);
  Opz_I_F(0).setValue(true);
  Tipo_Ricerca_Alunni = QStringLiteral("1");
  Data_Stampa.setText(ambiente_.oggi().toString(QStringLiteral("dd/MM/yyyy")));
  Sep_Campo.setText(QStringLiteral("124"));
  // Must match the code just put in Sep_Campo: character 124 is "|".
  Br = QString(QChar(124));
  for (platform::Control* c : std::initializer_list<platform::Control*>{&Sep_Campo, &Anno_Sc2, &Anno, &Sez})
    c->setEnabled(false);
  for (const int i : LR.indexes()) LR(i).setEnabled(false);
  for (const int i : Vis_Sel.indexes()) {
    Vis_Sel(i).setEnabled(false);
    Vis_Sel(i).setText(QStringLiteral("N"));
  }
  Anno_Sc1.setText(g.Anno_Scol_Selezionato);
  // The second half of the school year: "2009" gives "2010". Blanks around the number are
  // tolerated; a text that is no number counts as 0 and gives "1".
  Anno_Sc2.setText(QString::number(g.Anno_Scol_Selezionato.trimmed().toLongLong() + 1));
  Altri_Dati5.setEnabled(false);
  if (Modo_Esecuzione == Modo_Documenti) Sost_Campi.setVisible(false);
  // A print needs the record filter, a document run the documents too; the widths dialog of the
  // lists comes with the field pickers, the document settings are always there.
  const bool documenti = Modo_Esecuzione == Modo_Documenti;
  CmdOk.setEnabled(bool(estensioni_.FiltraSelezioni) && (!documenti || bool(estensioni_.Documento_Alunno)));
  Altre_Sel4.setEnabled(documenti || bool(estensioni_.ParamSt));
  Arrays.Caricamento_In_Corso = 0;
}

void QVALSTAL::onUnload() {
  // The recordsets are closed before the connection they read from.
  for (platform::db::Recordset* rs : {&Alu, &Sit, &Isc, &Tut, &Fam, &Cag, &Eso})
    if (rs->isOpen()) rs->close();
  if (shell::globali(ambiente_).Da_Menu == 0) {
    try {
      ambiente_.connessione().close();
    } catch (const platform::Errore& e) {
      // A failed close is just shown, so it does not keep the window from unloading.
      host().messageBox(shell::Testo_Errore_Chiusura_Form(e.numero()));
    }
  }
}

void QVALSTAL::Personalizza_Form() {
  // In list mode the design stays as the constructor left it, with the document frames hidden.
  if (Modo_Esecuzione != Modo_Documenti) return;
  setCaption(QStringLiteral("STAMPE PARAMETRICHE DOCUMENTI SCOLASTICI"));
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &Frm_Anagrafico, &Frm_Altri_Dati, &Riga_Sep, &Stampa_Intestazione, &St_Totali})
    c->setVisible(false);
  Edit_Testo.setVisible(true);
  Altre_Sel.setVisible(true);
}

// Fills seven members from the settings, the two editors from the local file and the other five
// from the shared one. Key and member names differ in places: Path_Tmp comes from
// "Path_File_Temp". Each key has its own try, so one that fails keeps its earlier value and the
// others are still read.
void QVALSTAL::Leggi_Par_Fl_Prg_D() {
  const QString locale = shell::File_Ini_Locale(ambiente_);
  const QString condiviso = shell::File_Ini_Condiviso(ambiente_);
  const struct {
    QString* variabile;
    const char* chiave;
    bool condivisa;
  } chiavi[] = {
      {&Editor_Testi, "Editor_Testi", false},  {&Editor_Rtf, "Editor_Rtf", false},
      {&Path_Testi, "Path_Testi", true},       {&Path_Tmp, "Path_File_Temp", true},
      {&Path_File_Rtf, "Path_File_Rtf", true}, {&Est_File, "Estens_files", true},
      {&Cod_Ist, "Cod_Ist_Prin", true},
  };
  for (const auto& c : chiavi) {
    try {
      *c.variabile = shell::Leggi_Ini(QString::fromLatin1(c.chiave), QString(), kAmbiente,
                                      c.condivisa ? condiviso : locale);
    } catch (const platform::Errore& e) {
      host().messageBox(QStringLiteral("Si è verificato l'errore") + shell::Str(e.numero()) +
                        QStringLiteral(" in leggi_Par_FlPrg_D"));
    }
  }
}

void QVALSTAL::Leggi_Lista_Testi() {
  // The entry chosen before is chosen again by its name: a run never takes another template
  // because the list moved.
  const QString scelta = Lista_Img.listIndex() > 0 ? Lista_Img.text() : QString();
  try {
    Lista_Img.clear();
    // Entry 0 is blank and means no template, which is why the searches here treat positions from
    // 1 up as real choices.
    Lista_Img.addItem(QString());
    const QString cartella = shell::Cartella_Nativa(ambiente_, Path_Testi);
    if (!cartella.isEmpty())
      for (const QString& nome : documents::Lista_Modelli(cartella, false)) Lista_Img.addItem(nome);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Lista_Testi"), e);
  }
  // With no earlier choice, or when its name is gone from the folder, no entry is selected here.
  if (scelta.isEmpty()) return;
  for (int i = 1; i < Lista_Img.listCount(); ++i)
    if (Lista_Img.list(i) == scelta) {
      Lista_Img.setListIndex(i);
      return;
    }
}

void QVALSTAL::Copia_Modelli_Alunni() {
  // The templates the suite ships, each only where the school has none of that name.
  try {
    const QString origine = ambiente_.cartelle().dataDir + QStringLiteral("/modelli/alunni");
    const QString cartella = shell::Cartella_Nativa(ambiente_, Path_Testi);
    // Does nothing when the shipped folder is missing or no template folder results from
    // Path_Testi.
    if (QDir(origine).exists() && !cartella.isEmpty()) documents::Copia_Modelli_Mancanti(origine, cartella);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Lista_Testi"), e);
  }
}

}  // namespace prints::students
