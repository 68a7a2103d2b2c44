// The final evaluations export window: its load and close, the lists, the field behaviour and the
// run.

#include "exchange/scrutiny/form_sidi/qvalexva.h"

#include "exchange/file_scambio.h"
#include "exchange/scrutiny/cartella_valutazioni.h"
#include "exchange/scrutiny/valutazioni_sidi.h"
#include "output/par_st_doc.h"
#include "output/riprova_disco.h"
#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/paths/paths.h"
#include "shell/campi.h"
#include "shell/avvio.h"
#include "shell/connessione_voved.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/manuali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"
#include "shell/parametri.h"
#include "shell/tasti.h"

#include <QFileInfo>

#include <cmath>

namespace exchange::scrutiny {

namespace {

namespace mb = platform::mb;

// The disk texts of this window's file checks.
output::Testi_Disco testiDiscoValutazioni() {
  output::Testi_Disco t;
  t.assente = QStringLiteral("Inserire il disco nell' unità A");
  return t;
}

}  // namespace

// The controls are built by the header's member initialisers, so they all exist by the time this
// body runs. Only fixed properties and handlers are set here; whatever needs the settings or the
// database waits for onLoad.
QVALEXVA::QVALEXVA(platform::Ambiente& ambiente)
    : Form(ambiente.host(), Codice, QStringLiteral("EXPORT VALUTAZIONI ALUNNI")), ambiente_(ambiente) {
  Scuola_Sel.setEditable(true);
  Classe_Sel.setEditable(true);
  Fraz_Temp_Sel.setEditable(true);
  Anno_Sc1.setMaxLength(4);
  Anno_Sc2.setMaxLength(4);
  for (const int i : An_Cso.indexes()) An_Cso(i).setMaxLength(1);
  File_Destinazione.setMaxLength(50);
  Cod_In.setMaxLength(50);
  Cod_Fi.setMaxLength(50);
  Sep_Campo.setMaxLength(3);
  for (const int i : Opz.indexes()) Opz(i).setVisible(false);
  Frame_Parametri.setVisible(false);
  Frame_Direzione.setVisible(false);
  CmdOk.setDefault(true);
  collegaEventi();
}

QVALEXVA::~QVALEXVA() = default;

void QVALEXVA::collegaEventi() {
  CmdOk.onClick = [this] { Tasto_CmdOk(); };
  CmdExit.onClick = [this] { unload(); };
  Help.onClick = [this] { shell::Leggi_Manuale(ambiente_, QStringLiteral("QVALEXVA.PDF")); };
  scegli.onClick = [this] { Nome_Stampante.setCaption(output::Scegli_Stampante(ambiente_)); };
  Altre_Sel4.onClick = [this] { parametri(); };
  Scuola_Sel.onLostFocus = [this] { cambioScuola(); };
  // A class and the course years exclude each other. Any text in the class box empties and
  // disables the five year boxes; an empty class box enables them again but does not bring back
  // what they held.
  Classe_Sel.onLostFocus = [this] {
    const bool conClasse = !Classe_Sel.text().isEmpty();
    for (const int i : An_Cso.indexes()) {
      if (conClasse) An_Cso(i).setText(QString());
      An_Cso(i).setEnabled(!conClasse);
    }
  };
  // This general focus handler must be set before the one for Anno_Sc1 below, which replaces it
  // and therefore repeats the selectAll.
  QList<platform::TextBox*> campi{&Anno_Sc1, &Cod_In, &Cod_Fi, &File_Destinazione};
  for (const int i : An_Cso.indexes()) campi << &An_Cso(i);
  for (platform::TextBox* campo : campi) {
    campo->setHighlightsFocus(true);
    campo->onGotFocus = [campo] { campo->selectAll(); };
  }
  // The year is noted on entry, so that the lost-focus handler can put it back when the new text
  // gives no following year.
  Anno_Sc1.onGotFocus = [this] {
    Anno_Sc1.selectAll();
    annoPrecedente_ = Anno_Sc1.text();
  };
  Anno_Sc1.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  for (const int i : An_Cso.indexes()) {
    platform::TextBox* campo = &An_Cso(i);
    campo->onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
    campo->onLostFocus = [campo] {
      if (campo->text().isEmpty()) return;
      // A comma is read as a decimal point. A value from 1 to 5 leaves the box as it is and
      // anything else empties it: "3" stays, while "0" and "6" are cleared.
      const double anno = shell::Valore_Iniziale(QString(campo->text()).replace(QLatin1Char(','), QLatin1Char('.')));
      if (anno < 1 || anno > 5) campo->setText(QString());
    };
  }
  Cod_In.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  Cod_Fi.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  Anno_Sc1.onLostFocus = [this] {
    // A year that is no number cannot give the second year nor the file name: the one before stays.
    if (shell::Anno_Seguente(Anno_Sc1.text()).isEmpty()) {
      host().beep();
      // Only the first year is put back. The second year and the file name have not been touched
      // yet, so all three still agree.
      Anno_Sc1.setText(annoPrecedente_);
      return;
    }
    // The second year comes before the file name, because Prepara_Nome_File_Sidi reads both year
    // boxes.
    Anno_Sc2.setText(shell::Anno_Seguente(Anno_Sc1.text()));
    File_Destinazione.setText(Prepara_Nome_File_Sidi());
  };
  Cod_In.onLostFocus = [this] { Cod_In.setText(shell::Senza_Blank_Finali(Cod_In.text().toUpper())); };
  Cod_Fi.onLostFocus = [this] { Cod_Fi.setText(shell::Senza_Blank_Finali(Cod_Fi.text().toUpper())); };
  File_Destinazione.onLostFocus = [this] {
    File_Destinazione.setText(shell::Senza_Blank_Finali(File_Destinazione.text().toUpper()));
  };
}

void QVALEXVA::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  // Tells the handler below how far the load got: 0 while settings and defaults are prepared, 1
  // from the opening of the database onwards.
  int passo = 0;
  try {
    g.Path_Programma = shell::Leggi_Path_Programma(ambiente_);
    g.Cod_Area = QStringLiteral("ALU");
    g.Cod_Programma = QStringLiteral("101");
    // Da_Menu at 0 means that this window does the program's start itself: it sets the version
    // here, opens the database further down and closes it in onUnload. The three tests must stay
    // in step.
    if (g.Da_Menu == 0) shell::Imposta_Versione(ambiente_);
    shell::leggi_Parametri_Generali(ambiente_);
    leggi_Parametri_Area();

    Caricamento_In_Corso = 1;
    dstampa(0).setValue(true);
    Opz(0).setValue(true);
    Sep_Campo.setText(QStringLiteral("124"));
    // The box shows the separator as a character code and Br holds the character itself. Nothing
    // derives one from the other, so a change to either must be made in both.
    Br = QChar(124);
    Sep_Campo.setEnabled(false);
    Anno_Sc2.setEnabled(false);
    // Both years must be in their boxes before the lists are read, since the class and fraction
    // queries take the years from there.
    Anno_Sc1.setText(g.Anno_Scol_Selezionato);
    Anno_Sc2.setText(shell::Anno_Seguente(g.Anno_Scol_Selezionato));
    annoPrecedente_ = Anno_Sc1.text();
    Caricamento_In_Corso = 0;
    // Needed before the first call of Prepara_Nome_File_Sidi, which ends the name with it.
    Suffisso_Nome_File = QStringLiteral("VANOSW20120615.txt");

    passo = 1;
    if (g.Da_Menu == 0) shell::Apri_Data_Base_Voved(ambiente_);
    // The schools come first: idScuolaScelta answers from this list, and the classes, the
    // fractions and the file name all depend on its answer.
    Leggi_Scuole_Istituto();
    // The lists follow the school the list shows, so a class is never one of another school.
    Leggi_Classi_Scuola(idScuolaScelta());
    Leggi_Frazioni_Temporali_Scuola(idScuolaScelta());
    File_Destinazione.setText(Prepara_Nome_File_Sidi());
    QString descrizione;
    output::Imposta_Stampante(ambiente_, descrizione);
    Nome_Stampante.setCaption(descrizione);
  } catch (const shell::Fine_Programma&) {
    // A request to end the program is passed on untouched. Its handler stands before the general
    // one so that it can never be reported as a load error.
    throw;
  } catch (const std::exception& e) {
    // The fault may have skipped the line that lowers the flag, so it is lowered here too.
    Caricamento_In_Corso = 0;
    shell::Errore_Caricamento_Form(host(), passo == 1, e);
  }
}

void QVALEXVA::onUnload() {
  if (shell::globali(ambiente_).Da_Menu == 0) {
    try {
      // The connection is closed only when this window opened it. A database error while closing
      // is shown and goes no further, so the unload can finish.
      ambiente_.connessione().close();
    } catch (const platform::Errore& e) {
      host().messageBox(shell::Testo_Errore_Chiusura_Form(e.numero()));
    }
  }
}

// Runs at load and again after the parameters dialog. The path is kept even when the folder is not
// ready, because the message here and the one in Tasto_CmdOk both name it.
void QVALEXVA::leggi_Parametri_Area() {
  cartella_ = Prepara_Cartella_Valutazioni(ambiente_, Cartella_Predefinita_Sidi);
  Path_File = cartella_.path;
  // A folder that cannot be made is told, and the window stays open for another one to be set.
  if (!cartella_.pronta)
    host().messageBox(Testo_Cartella_Non_Disponibile(shell::Percorso_Nativo(ambiente_, Path_File)),
                      mb::Information, caption());
}

// Goes from the selected row to its item data, and from there to the record in scuole_. With no
// row selected, or a position outside the vector, the answer is an empty id, which callers receive
// like any other.
QString QVALEXVA::idScuolaScelta() const {
  const int i = Scuola_Sel.listIndex();
  if (i < 0 || i >= Scuola_Sel.listCount()) return QString();
  const long voce = Scuola_Sel.itemData(i);
  return voce >= 0 && voce < long(scuole_.size()) ? scuole_.at(std::size_t(voce)).id : QString();
}

void QVALEXVA::Leggi_Scuole_Istituto() {
  // The full qualification is required: this method hides the free function of the same name, and
  // the bare name would not reach it.
  const Scuole_Istituto scuole =
      exchange::scrutiny::Leggi_Scuole_Istituto(ambiente_, shell::globali(ambiente_).Scuola_Selezionata);
  scuole_ = scuole.voci;
  Cod_Fis_Scuola = scuole.codFis;
  Cod_Mec_Scuola = scuole.codMec;
  Scuola_Sel.clear();
  for (std::size_t i = 0; i < scuole_.size(); ++i) {
    const int voce = Scuola_Sel.addItem(scuole_[i].testo);
    Scuola_Sel.setItemData(voce, long(i));
  }
  Scuola_Sel.setListIndex(scuole.selezionata);
}

void QVALEXVA::Leggi_Classi_Scuola(const QString& scuola) {
  // The rows and classi_ are replaced together, since each row's item data is a position in that
  // vector. Rows left over from another school would point at the wrong class.
  Classe_Sel.clear();
  const Elenco_Classi elenco =
      exchange::scrutiny::Leggi_Classi_Scuola(ambiente_, scuola, Anno_Sc1.text(), Anno_Sc2.text());
  classi_ = elenco.voci;
  for (std::size_t i = 0; i < classi_.size(); ++i) {
    const int voce = Classe_Sel.addItem(classi_[i].testo);
    Classe_Sel.setItemData(voce, long(i));
  }
  Classe_Sel.setListIndex(elenco.selezionata);
}

void QVALEXVA::Leggi_Frazioni_Temporali_Scuola(const QString& scuola) {
  Fraz_Temp_Sel.clear();
  frazioni_ = exchange::scrutiny::Leggi_Frazioni_Temporali_Scuola(ambiente_, scuola, Anno_Sc1.text(), Anno_Sc2.text());
  for (std::size_t i = 0; i < frazioni_.size(); ++i) {
    const int voce = Fraz_Temp_Sel.addItem(frazioni_[i].testo);
    Fraz_Temp_Sel.setItemData(voce, long(i));
  }
  // With no fractions nothing is selected, and Tasto_CmdOk then stops at its check of the fraction
  // code.
  if (!frazioni_.empty()) Fraz_Temp_Sel.setListIndex(0);
}

QString QVALEXVA::Prepara_Nome_File_Sidi() {
  // Besides helping to build the name, this call refills Cod_Mec_Sel, which the run later copies
  // into its selection. A change of school must therefore pass through here.
  Leggi_Id_Scuola_Istituto(ambiente_, Finestra_Valutazioni::Esporta_Sidi, idScuolaScelta(), 4, Cod_Mec_Sel);
  // With 2023 and 2024 in the boxes, the middle of the name is 202324: the first year whole and
  // the last two characters of the second.
  return Cod_Mec_Sel + Anno_Sc1.text() + Anno_Sc2.text().right(2) + Suffisso_Nome_File;
}

void QVALEXVA::cambioScuola() {
  const QString scuola = idScuolaScelta();
  Leggi_Classi_Scuola(scuola);
  Leggi_Frazioni_Temporali_Scuola(scuola);
  // The name is rebuilt for the chosen school, replacing one typed by hand.
  File_Destinazione.setText(Prepara_Nome_File_Sidi());
}

void QVALEXVA::parametri() {
  shell::Globali& g = shell::globali(ambiente_);
  // The mode is global, so it is set just for the dialog and put back to "0" afterwards. The inner
  // block destroys the dialog before that happens.
  g.Modo_Chiamata = QStringLiteral("97");
  {
    output::ParStDoc dialogo(ambiente_);
    host().showModal(dialogo);
  }
  g.Modo_Chiamata = QStringLiteral("0");
  // The dialog may have changed the folder, so the path and its readiness are read again.
  leggi_Parametri_Area();
}

void QVALEXVA::informa(const QString& testo, platform::Control& campo) {
  host().messageBox(testo, mb::Information, caption());
  campo.setFocus();
}

void QVALEXVA::Verifica_Esistenza_file(const QString& File_Org, int& Fine) {
  const QString nativo =
      platform::paths::findCaseInsensitive(ambiente_.percorsi().toNative(File_Org.trimmed()));
  if (!QFileInfo(nativo).isFile()) return;
  // The old file stays until the new one is whole: the run puts it in place at its end.
  if (host().messageBox(QStringLiteral("IL file <") + shell::Percorso_Nativo(ambiente_, File_Org.trimmed()) +
                            QStringLiteral("> è già presente.") + QStringLiteral("\r\n") +
                            QStringLiteral("Vuoi Sovrascriverlo ?"),
                        mb::YesNo, QStringLiteral("Esportazione Valutazioni")) != mb::Yes)
    Fine = 1;
}

// The checks run in order: folder, file name, fraction code, first-period question, overwrite
// question. Each refusal returns with the focus on the control to correct, and nothing is written
// until all have passed.
void QVALEXVA::Tasto_CmdOk() {
  PrRiga = 0;
  pannello.setCaption(QString());
  if (!cartella_.pronta) {
    informa(Testo_Cartella_Non_Disponibile(shell::Percorso_Nativo(ambiente_, Path_File)), Altre_Sel4);
    return;
  }
  Id_Scuola_Sel = idScuolaScelta();
  // Cleared first, so that a class from an earlier press cannot survive when no row is selected
  // now. An empty id goes into the selection as no class.
  Id_Classe_Sel.clear();
  {
    const int i = Classe_Sel.listIndex();
    if (i >= 0 && i < Classe_Sel.listCount()) {
      const long voce = Classe_Sel.itemData(i);
      if (voce >= 0 && voce < long(classi_.size())) Id_Classe_Sel = classi_.at(std::size_t(voce)).idClasse;
    }
  }
  Id_Fraz_Temp.clear();
  Cod_Fraz_Sidi.clear();
  {
    const int i = Fraz_Temp_Sel.listIndex();
    if (i >= 0 && i < Fraz_Temp_Sel.listCount()) {
      const long voce = Fraz_Temp_Sel.itemData(i);
      if (voce >= 0 && voce < long(frazioni_.size())) {
        Id_Fraz_Temp = frazioni_.at(std::size_t(voce)).id;
        // Only the last character of the SIDI code counts. An empty code stays empty and fails the
        // number check below.
        Cod_Fraz_Sidi = frazioni_.at(std::size_t(voce)).sidiId.right(1);
      }
    }
  }
  if (File_Destinazione.text().trimmed().isEmpty()) {
    informa(QStringLiteral("Occorre indicare il nome del file di Destinazione. Impossibile proseguire"),
            File_Destinazione);
    return;
  }
  bool numero = false;
  const int fraz = Cod_Fraz_Sidi.toInt(&numero);
  // Accepts 1 to 7. An empty or non-numeric character, 0, 8 and 9 are all refused.
  if (!numero || fraz == 0 || fraz > 7) {
    informa(QStringLiteral("Attenzione la Frazione Temporale non risulta associata con i codici Sidi. Impossibile "
                           "proseguire"),
            Fraz_Temp_Sel);
    return;
  }
  // Codes 3, 5 and 7 go on without a question. The others that passed the check, 1, 2, 4 and 6,
  // need a Yes: with 4, any other answer returns to the fraction list.
  if (fraz != 3 && fraz != 5 && fraz != 7 &&
      host().messageBox(QStringLiteral("Attenzione si è scelto una frazione temporale riferita al 1° Periodo di "
                                       "valutazione.") +
                            shell::ACapo + QStringLiteral("Prosegui con la creazione del flusso ?"),
                        mb::YesNo, QStringLiteral("Export Scrutini da Voved Alunni")) != mb::Yes) {
    Fraz_Temp_Sel.setFocus();
    return;
  }
  // No separator is added between the two, so Path_File has to end with its own.
  const QString destinazione = Path_File + File_Destinazione.text();
  int Fine = 0;
  Verifica_Esistenza_file(destinazione, Fine);
  if (Fine == 1) {
    File_Destinazione.setFocus();
    return;
  }

  Selezione_Sidi s;
  s.idScuola = Id_Scuola_Sel;
  s.idClasse = Id_Classe_Sel;
  s.idFrazione = Id_Fraz_Temp;
  s.codFrazioneSidi = Cod_Fraz_Sidi;
  s.codMec = Cod_Mec_Sel;
  s.anno1 = Anno_Sc1.text();
  s.anno2 = Anno_Sc2.text();
  // Box i fills place i of the selection, from 0 to 4. Boxes left empty, or emptied by the choice
  // of a class, pass an empty text.
  for (const int i : An_Cso.indexes()) s.anniCorso[std::size_t(i)] = An_Cso(i).text();
  s.cognomeDa = Cod_In.text();
  s.cognomeA = Cod_Fi.text();
  s.pilotata = St_Pilotata.isTicked();
  Esito_Sidi esito;
  // Becomes true only for a finished run. A cancelled run, a failed close or an exception leaves
  // it false, and the closing message is skipped.
  bool scritto = false;
  try {
    // The same lookup as in the overwrite check, so the file the person agreed to replace is the
    // one that gets written.
    const QString nativo = platform::paths::findCaseInsensitive(ambiente_.percorsi().toNative(destinazione));
    File_Scambio file(host(), caption(), testiDiscoValutazioni(), nativo);
    {
      // The inner block ends the long-work scope before the file is closed or dropped.
      platform::WorkScope lavoro(host(), QString());
      esito = Esamina_Record(ambiente_, s, file, [this](const QString& testo) { pannello.setCaption(testo); });
    }
    // A run that wrote no line leaves no file, so that the next run has nothing to ask about.
    if (!esito.annullato && !file.aperto()) {
      file.annulla();
      // An empty run still counts as finished, so the person is told that no student was treated.
      scritto = true;
    } else {
      // The order matters: chiudi is not called for a cancelled run.
      scritto = !esito.annullato && file.chiudi();
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_CmdOk"), e);
  }
  pannello.setCaption(QString());
  // A file the person gave up on leaves nothing, and no count is told.
  if (!scritto) return;
  PrRiga = esito.PrRiga;
  host().beep();
  host().messageBox(PrRiga > 0 ? QStringLiteral("Sono stati trattati n. ") + shell::Str(PrRiga) +
                                     QStringLiteral(" Studenti.")
                               : QStringLiteral("Non Sono stati trattati Studenti."),
                    mb::Information, caption());
}

}  // namespace exchange::scrutiny
