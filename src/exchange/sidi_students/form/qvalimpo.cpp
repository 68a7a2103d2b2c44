// The student import window: its load and close, the lists, the field behaviour and the run.

#include "exchange/sidi_students/form/qvalimpo.h"

#include "exchange/sidi_students/importa_sidi.h"
#include "exchange/sidi_students/liste_scuole_classi.h"
#include "output/par_st_doc.h"
#include "output/separatore.h"
#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "shell/campi.h"
#include "shell/avvio.h"
#include "shell/connessione_voved.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/manuali.h"
#include "shell/messaggi.h"
#include "shell/parametri.h"
#include "shell/tasti.h"

#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>

namespace exchange::sidi_students {

namespace {

namespace mb = platform::mb;

}  // namespace

// The base Form is built first, then the controls through their initialisers in the header, so
// this body can already set their limits and connect the events. No data is read here: that waits
// for onLoad.
QVALIMPO::QVALIMPO(platform::Ambiente& ambiente)
    : Form(ambiente.host(), QStringLiteral("QVALIMPO"), QStringLiteral("IMPORT ALUNNI DA SIDI")),
      ambiente_(ambiente) {
  Scuola_Sel.setEditable(true);
  Classe_Sel.setEditable(true);
  File_Origine.setEditable(true);
  Anno_Sc1.setMaxLength(4);
  Anno_Sc2.setMaxLength(4);
  Cod_In.setMaxLength(20);
  Cod_Fi.setMaxLength(20);
  Sep_Campo.setMaxLength(3);
  CmdOk.setDefault(true);
  collegaEventi();
}

QVALIMPO::~QVALIMPO() = default;

// Leaving Scuola_Sel, or Anno_Sc1 with a changed year, reads the classes again, so the class list
// follows both choices.
void QVALIMPO::collegaEventi() {
  CmdOk.onClick = [this] { Tasto_CmdOk(); };
  CmdExit.onClick = [this] { unload(); };
  Help.onClick = [this] { shell::Leggi_Manuale(ambiente_, QStringLiteral("QVALIMPO.PDF")); };
  scegli.onClick = [this] { Nome_Stampante.setCaption(output::Scegli_Stampante(ambiente_)); };
  Altre_Sel4.onClick = [this] { parametri(); };
  // The index is captured by value, so each option passes its own 0, 1 or 2 after the loop has
  // ended.
  for (const int i : dstampa.indexes()) dstampa(i).onClick = [this, i] { cambiaDispositivo(i); };
  Scuola_Sel.onLostFocus = [this] {
    const QString scuola = Codice_Scuola_Da_Voce(Scuola_Sel.text());
    // Only a school that is missing is told here: the kind reads no column, so a school without a
    // municipality (its text is not used) is no error.
    QString testo;
    Leggi_Id_Scuola_Istituto(ambiente_, scuola, 0, testo);
    Leggi_Classi_Scuola(scuola);
  };
  for (platform::TextBox* campo : {&Anno_Sc1, &Cod_In, &Cod_Fi, &Sep_Campo}) campo->setHighlightsFocus(true);
  // The pointer is copied into the handler; a capture by reference would point to the loop
  // variable, which is gone when the focus arrives.
  for (platform::TextBox* campo : {&Anno_Sc1, &Cod_In, &Cod_Fi})
    campo->onGotFocus = [campo] { campo->selectAll(); };
  Anno_Sc1.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  Cod_In.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  Cod_Fi.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  // Anno_Sc2 must be set before the classes are read, because the class query takes both years.
  Anno_Sc1.onLostFocus = [this] {
    Anno_Sc2.setText(shell::Anno_Seguente(Anno_Sc1.text()));
    // The classes follow the year: another year's class must never receive the curriculum rows.
    if (Anno_Sc1.text() != annoClassi_) Leggi_Classi_Scuola(Codice_Scuola_Da_Voce(Scuola_Sel.text()));
  };
  Cod_In.onLostFocus = [this] {
    QString testo = shell::Senza_Blank_Finali(Cod_In.text().toUpper());
    // A text starting with 1 to 9 is taken as a number and brought to eight characters: "1234"
    // becomes "00001234". "ROSSI" and "01234" stay as they are.
    if (!testo.isEmpty() && testo.at(0).isDigit() && testo.at(0) != QLatin1Char('0'))
      testo = (QStringLiteral("00000000") + testo).right(8);
    Cod_In.setText(testo);
  };
  Cod_Fi.onLostFocus = [this] { Cod_Fi.setText(shell::Senza_Blank_Finali(Cod_Fi.text().toUpper())); };
  Sep_Campo.onLostFocus = [this] { output::Lascia_Separatore(Sep_Campo); };
  DT_Stampa.setHighlightsFocus(true);
  DT_Stampa.onGotFocus = [this] { DT_Stampa.selectAll(); };
  shell::Tasti_Data(ambiente_, DT_Stampa);
}

// The order matters: the settings are read first, the years are put in their boxes before
// Leggi_Classi_Scuola takes them from there, and the connection is opened before the lists. passo
// is 1 only while the database is opened and the schools are read, which is what the error report
// is told.
void QVALIMPO::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  int passo = 0;
  try {
    g.Path_Programma = shell::Leggi_Path_Programma(ambiente_);
    g.Cod_Area = Area_Import_Sidi;
    g.Cod_Programma = Programma_Import_Sidi;
    if (g.Da_Menu == 0) shell::Imposta_Versione(ambiente_);
    shell::leggi_Parametri_Generali(ambiente_);
    leggi_Parametri_Area();

    // While this is 1 cambiaDispositivo does nothing, so a click raised by choosing dstampa(0)
    // cannot change the enabled state of the other controls.
    Caricamento_In_Corso = 1;
    dstampa(0).setValue(true);
    Opz(0).setValue(true);
    Sep_Campo.setText(QStringLiteral("124"));
    Sep_Campo.setEnabled(false);
    Anno_Sc2.setEnabled(false);
    Anno_Sc1.setText(g.Anno_Scol_Selezionato);
    Anno_Sc2.setText(shell::Anno_Seguente(g.Anno_Scol_Selezionato));
    Caricamento_In_Corso = 0;

    passo = 1;
    // Only with Da_Menu 0 does the window open the connection itself; onUnload closes it on the
    // same test, so a connection opened elsewhere is left open.
    if (g.Da_Menu == 0) shell::Apri_Data_Base_Voved(ambiente_);
    Leggi_Scuole_Istituto();
    passo = 2;
    Leggi_Classi_Scuola(g.Scuola_Selezionata);
    DT_Stampa.setText(ambiente_.oggi().toString(QStringLiteral("dd/MM/yyyy")));
    QString descrizione;
    output::Imposta_Stampante(ambiente_, descrizione);
    Nome_Stampante.setCaption(descrizione);
  } catch (const shell::Fine_Programma&) {
    // Passed on to whoever loads the form, without an error report here.
    throw;
  } catch (const std::exception& e) {
    // The failure may have come while the flag was 1; left so, cambiaDispositivo would ignore
    // every later choice.
    Caricamento_In_Corso = 0;
    shell::Errore_Caricamento_Form(host(), passo == 1, e);
  }
}

// A platform::Errore raised by the close is shown and goes no further, so it does not stop the
// unload.
void QVALIMPO::onUnload() {
  if (shell::globali(ambiente_).Da_Menu == 0) {
    try {
      ambiente_.connessione().close();
    } catch (const platform::Errore& e) {
      host().messageBox(shell::Testo_Errore_Chiusura_Form(e.numero()));
    }
  }
}

// Runs at load and again after the parameters dialog, so that cartella_, Path_File and the file
// list change together. With a folder that is not ready the list is still rebuilt and holds only
// its blank entry.
void QVALIMPO::leggi_Parametri_Area() {
  cartella_ = Prepara_Cartella_Scambio(ambiente_);
  Path_File = cartella_.path;
  // A folder that cannot be made is told, and the window stays open for another one to be set.
  if (!cartella_.pronta)
    host().messageBox(Testo_Cartella_Non_Creata(shell::Percorso_Nativo(ambiente_, Path_File)),
                      mb::Information, caption());
  Leggi_Lista_File();
}

void QVALIMPO::Leggi_Lista_File() {
  File_Origine.clear();
  // The blank entry stands for no choice, which Tasto_CmdOk refuses.
  File_Origine.addItem(QString());
  for (const QString& nome : Leggi_Lista_File_Xls(cartella_)) File_Origine.addItem(nome);
}

void QVALIMPO::Leggi_Scuole_Istituto() {
  shell::Globali& g = shell::globali(ambiente_);
  // The main school is read only while its code is empty. A failure is shown, and the list of
  // schools is filled all the same.
  if (g.Cod_Fis_Scuola.isEmpty()) {
    try {
      shell::Leggi_Scuola_Principale(ambiente_);
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Scuole_Istituto"), e);
    }
  }
  // The namespace is written out because the method of the same name hides the free function.
  const Scuole_Istituto scuole =
      exchange::sidi_students::Leggi_Scuole_Istituto(ambiente_, g.Scuola_Selezionata);
  vociScuole_ = scuole.voci;
  Scuola_Sel.clear();
  for (const QString& voce : scuole.voci) Scuola_Sel.addItem(voce);
  Scuola_Sel.setListIndex(scuole.selezionata);
}

void QVALIMPO::Leggi_Classi_Scuola(const QString& scuola) {
  Classe_Sel.clear();
  // Records the year this list belongs to; leaving Anno_Sc1 compares with it and skips the reading
  // when the year is unchanged.
  annoClassi_ = Anno_Sc1.text();
  for (const QString& voce :
       exchange::sidi_students::Leggi_Classi_Scuola(ambiente_, scuola, Anno_Sc1.text(), Anno_Sc2.text()))
    Classe_Sel.addItem(voce);
  Classe_Sel.setListIndex(0);
}

// Modo_Chiamata is "97" while the dialog is shown and goes back to "0" after the inner block has
// destroyed it. The folder is read again however the dialog was closed.
void QVALIMPO::parametri() {
  shell::Globali& g = shell::globali(ambiente_);
  g.Modo_Chiamata = QStringLiteral("97");
  {
    output::ParStDoc dialogo(ambiente_);
    host().showModal(dialogo);
  }
  g.Modo_Chiamata = QStringLiteral("0");
  leggi_Parametri_Area();
}

// The printer button works only with index 0 (Stampa) and the separator only with index 2 (File);
// with 1 (Video) both are disabled.
void QVALIMPO::cambiaDispositivo(int indice) {
  if (Caricamento_In_Corso == 1) return;
  scegli.setEnabled(indice == 0);
  Sep_Campo.setEnabled(indice == 2);
}

void QVALIMPO::informa(const QString& testo, platform::Control& campo) {
  host().messageBox(testo, mb::Information, caption());
  campo.setFocus();
}

// The file is searched under its trimmed name, the same one the run receives, while the message
// shows the name as typed. An empty path means that the folder is not ready, and isFile also
// refuses a folder with that name.
bool QVALIMPO::Verifica_Esistenza_file(const QString& nome) {
  const QString percorso = Percorso_Nel_Scambio(cartella_, nome.trimmed());
  if (!percorso.isEmpty() && QFileInfo(percorso).isFile()) return true;
  host().messageBox(QStringLiteral("Non esiste l'Archivio ") +
                        shell::Percorso_Nativo(ambiente_, Path_File + nome) +
                        QStringLiteral(". Impossibile proseguire"),
                    mb::Information, caption());
  return false;
}

// Asks for confirmation, then checks the fields one by one, each refusal returning before the
// import with the focus on the control to correct. The choices then go into Scelte_Sidi,
// Importa_Sidi does the work, and the count is shown only when the run was carried out.
void QVALIMPO::Tasto_CmdOk() {
  PrRiga = 0;
  pannello.setCaption(QString());
  if (host().messageBox(
          QStringLiteral("La Funzione scelta consente di Importare sulla Scuola Selezionata le iscrizioni "
                         "degli Studenti scaricate da Sidi per a.s. ") +
              Anno_Sc1.text() + QLatin1Char('/') + Anno_Sc2.text() + QLatin1Char('.') + shell::ACapo +
              QStringLiteral("Prima di proseguire si consiglia di eseguire una copia del Data Base di "
                             "Voved.") +
              shell::ACapo + QStringLiteral("Prosegui ?"),
          mb::YesNo, QStringLiteral("Import Iscrizioni da Sidi Alunni")) != mb::Yes) {
    Opz(0).setFocus();
    return;
  }
  static const QRegularExpression quattroCifre(QStringLiteral("^[0-9]{4}$"));
  if (!quattroCifre.match(Anno_Sc1.text()).hasMatch()) {
    informa(QStringLiteral("Occorre indicare l'anno scolastico (quattro cifre). Impossibile proseguire"),
            Anno_Sc1);
    return;
  }
  const QString data = DT_Stampa.text();
  // The date must exist in the calendar as well as have the right form: "29/02/2024" passes,
  // "31/02/2024" does not.
  if (!QDate::fromString(data, QStringLiteral("dd/MM/yyyy")).isValid()) {
    informa(QStringLiteral("La data di iscrizione non è valida. Impossibile proseguire"), DT_Stampa);
    return;
  }
  if (!cartella_.pronta) {
    informa(Testo_Cartella_Non_Creata(shell::Percorso_Nativo(ambiente_, Path_File)), Altre_Sel4);
    return;
  }
  // The class is required even when Solo_Anagrafica is ticked.
  if (Classe_Sel.text().isEmpty()) {
    informa(
        QStringLiteral("Occorre indicare la classe di destinazione degli Studenti. Impossibile proseguire"),
        Classe_Sel);
    return;
  }
  const QString nome = File_Origine.text();
  if (nome.trimmed().isEmpty()) {
    informa(QStringLiteral("Occorre indicare il nome del file Origine. Impossibile proseguire"),
            File_Origine);
    return;
  }
  if (!Verifica_Esistenza_file(nome)) {
    File_Origine.setFocus();
    return;
  }

  // The run takes its choices from this structure and not from the controls; only the pannello
  // callback writes back to the window while it works.
  Scelte_Sidi s;
  s.elenco = Opz(0).value() ? Elenco_Sidi::Iscritti : Elenco_Sidi::Frequentanti;
  s.scuola = Codice_Scuola_Da_Voce(Scuola_Sel.text());
  s.vociScuole = vociScuole_;
  s.annoSc1 = Anno_Sc1.text();
  s.annoSc2 = Anno_Sc2.text();
  s.voceClasse = Classe_Sel.text();
  s.codIn = Cod_In.text();
  s.codFi = Cod_Fi.text();
  s.pilotata = St_Pilotata.isTicked();
  s.soloAnagrafica = Solo_Anagrafica.isTicked();
  s.dataIscrizione = data;
  s.titolo = caption();
  s.pannello = [this](const QString& testo) { pannello.setCaption(testo); };
  // Declared outside the try, so that the lines after it can test eseguita even when the run ended
  // with an exception.
  Esito_Sidi esito;
  try {
    // The busy pointer over the run; its questions and messages bring the arrow back while they show.
    platform::WorkScope lavoro(host(), caption());
    esito = Importa_Sidi(ambiente_, s, Percorso_Nel_Scambio(cartella_, nome.trimmed()), nome.trimmed());
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_CmdOk"), e);
  }
  // The run can change codFi in the structure; the box then shows the value that was used.
  if (s.codFi != Cod_Fi.text()) Cod_Fi.setText(s.codFi);
  // Reached after an error too, so the last progress text does not stay on the panel.
  pannello.setCaption(QString());
  host().beep();
  if (!esito.eseguita) return;  // refused or rolled back: its own message said so
  PrRiga = esito.importati;
  host().messageBox(PrRiga > 0 ? QStringLiteral("Sono stati importati n. ") + shell::Str(PrRiga) +
                                     QStringLiteral(" Studenti.")
                               : QStringLiteral("Non Sono stati importati Studenti."),
                    mb::Information, caption());
}

}  // namespace exchange::sidi_students
