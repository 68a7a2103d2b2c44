/*
 * Runs the window from which staff documents are chosen, loading its settings and lists, keeping
 * the boxes in step with each other and storing a title and template as a saved definition. The
 * order in onLoad matters: the settings give the folder from which the templates are listed, and a
 * saved definition is recalled last because it looks for its template in that list. caricamento_
 * keeps some handlers quiet while the code itself moves the controls. The chosen template travels
 * in Arrays.Campi_In_Stampa, from which the stored text is built, and shell::Fine_Programma is the
 * exception that ends the program.
 */
#include "prints/staff_documents/qvdistdo.h"

#include "documents/modelli.h"
#include "documents/nomi.h"
#include "output/definizioni.h"
#include "output/documenti_form.h"
#include "output/par_st_doc.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "prints/staff/decodifiche.h"
#include "prints/staff/decodifiche_lettura.h"
#include "prints/staff_documents/definizioni_documenti.h"
#include "shell/avvio.h"
#include "shell/connessione_voved.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/manuali.h"
#include "shell/messaggi.h"
#include "shell/parametri.h"
#include "shell/tasti.h"

#include <QDir>

namespace prints::staff_documents {

namespace {

const QString kCodiceProgramma = QStringLiteral("203");
// The entries of the lists are joined with this text, and the record filter finds a code by
// cutting at the first dash and dropping the blank before it. Changing the separator would break
// that reading.
const QString kSep = QStringLiteral(" - ");
const QString kAmbiente = QStringLiteral("AMBIENTE");

// A year typed in the box: four digits.
bool annoValido(const QString& testo, int* anno) {
  bool ok = false;
  const int valore = testo.trimmed().toInt(&ok);
  // The result is written only on success, so callers give it a starting value: "2024" yields
  // 2024, while "999", "10000" and "abc" leave it as it was.
  if (!ok || valore < 1000 || valore > 9999) return false;
  *anno = valore;
  return true;
}

}  // namespace

QVDISTDO::QVDISTDO(platform::Ambiente& ambiente)
    : Form(ambiente.host(), QStringLiteral("QVDISTDO"), QStringLiteral("STAMPA DOCUMENTI DA AREA PERSONALE")),
      ambiente_(ambiente),
      decodifiche_(std::make_unique<prints::staff::Decodifiche>(ambiente)) {
  Intesta_Stampa.setMaxLength(132);
  Cod_In.setMaxLength(20);
  Cod_Fi.setMaxLength(20);
  Anno_Sc1.setMaxLength(4);
  Anno_Sc2.setMaxLength(4);
  CmdOk.setDefault(true);
  // No template is named yet; cliccaListaImg and lasciaNomeTesto enable the button once there is
  // one.
  Cmd_Edit.setEnabled(false);
  // Comes last, so that the settings above cannot set off a handler.
  collegaEventi();
}

// Defined here, where Decodifiche is a complete type: the unique_ptr needs that to destroy it.
QVDISTDO::~QVDISTDO() = default;

void QVDISTDO::collegaEventi() {
  CmdOk.onClick = [this] { Tasto_CmdOk(); };
  CmdExit.onClick = [this] { tastoFine(); };
  Salva_Stampa.onClick = [this] { tastoSalvaStampa(); };
  Cmd_Edit.onClick = [this] { tastoVariaTesto(); };
  Altre_Sel4.onClick = [this] { tastoParametri(); };
  Help.onClick = [this] { shell::Apri_Manuale(ambiente_, kCodiceProgramma, QString(), caption(), name()); };
  Lista_Img.onClick = [this] { cliccaListaImg(); };
  // Entering the list counts as choosing its current entry, which is copied to the name box even
  // without a click.
  Lista_Img.onGotFocus = [this] { cliccaListaImg(); };
  Nome_Testo.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 9); };
  Nome_Testo.onLostFocus = [this] { lasciaNomeTesto(); };
  Intesta_Stampa.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 9); };
  Stampa_Sel.onClick = [this] {
    // onLoad selects the first definition with the flag set and then recalls it itself. Without
    // this test, a click raised by that selection would recall it a second time.
    if (caricamento_) return;
    try {
      Passa_A_Form_La_Selezione(Stampa_Sel.listIndex());
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Stampa_Sel"), e);
    }
  };
  Anno_Sc1.onGotFocus = [this] { Anno_Sc1.selectAll(); };
  Anno_Sc1.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  Anno_Sc1.onLostFocus = [this] { Scelta_Anno(); };
  Cod_In.onGotFocus = [this] { Cod_In.selectAll(); };
  Cod_In.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  Cod_In.onLostFocus = [this] {
    // The record filter turns the employee's name into capitals but compares it with this limit as
    // it is, so the limit must already be in capitals here. A number is stored at full width:
    // "123" becomes "00000123".
    QString testo = Cod_In.text().toUpper();
    while (testo.endsWith(QLatin1Char(' '))) testo.chop(1);
    // A number typed there is padded with zeros to eight digits.
    if (prints::staff::detail::Val(testo) != 0) testo = (QString(8, QLatin1Char('0')) + testo).right(8);
    Cod_In.setText(testo);
  };
  shell::Casella_Cognome(Cod_Fi);
  Data_Stampa.onGotFocus = [this] { Data_Stampa.selectAll(); };
  shell::Tasti_Data(ambiente_, Data_Stampa);
  // The index is captured by value because the loop variable no longer exists when a click
  // arrives.
  for (const int i : Tp_st.indexes()) Tp_st(i).onClick = [this, i] { cliccaTpSt(i); };
}

// ---- Load and unload ------------------------------------------------------------------------------

void QVDISTDO::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  // Marks the stage reached, for the handler at the end: it is 9 while the database is opened and
  // the lists are read, and an error in that stretch is reported as a database failure instead of
  // by its own text.
  int passo = 0;
  try {
    g.Path_Programma = shell::Leggi_Path_Programma(ambiente_);
    g.Cod_Area = QStringLiteral("PER");
    g.Cod_Programma = kCodiceProgramma;
    // With Da_Menu at 0 the window stands alone: it sets the version, opens the connection further
    // down and closes it in onUnload. Otherwise the connection is not its own and must be left
    // open, so the three tests have to agree.
    if (g.Da_Menu == 0) shell::Imposta_Versione(ambiente_);
    shell::leggi_Parametri_Generali(ambiente_);
    leggi_Parametri_Area();
    if (Path_Testi.isEmpty() || Path_File_Rtf.isEmpty() || Editor_Rtf.isEmpty()) {
      // The person gave up completing the settings: without them no document can be made.
      unload();
      return;
    }
    // While the flag is set cliccaTpSt does nothing, so Scelta_P has to be given by hand: option 2
    // corresponds to 2 + 1 = 3.
    caricamento_ = true;
    Tp_st(2).setValue(true);
    Scelta_P = 3;
    Data_Stampa.setText(ambiente_.oggi().toString(QStringLiteral("dd/MM/yyyy")));
    Anno_Sc1.setText(g.Anno_Scol_Selezionato);
    int anno = 0;
    annoValido(g.Anno_Scol_Selezionato, &anno);
    // The second year is worked out from the first, 2024 giving 2025, which is why its box is
    // disabled.
    Anno_Sc2.setText(QString::number(anno + 1));
    Anno_Sc2.setEnabled(false);
    caricamento_ = false;

    passo = 9;
    if (g.Da_Menu == 0) shell::Apri_Data_Base_Voved(ambiente_);
    Leggi_Scuole_Istituto();
    Leggi_Qual_Retrib();
    Leggi_Tipi_Nomine();
    for (const char* sesso : {"", "M", "F"}) Sesso_Sel.addItem(QString::fromLatin1(sesso));
    Sesso_Sel.setListIndex(0);
    Leggi_Lista_Testi();
    passo = 11;

    Riempi_Stampa_Sel();
    if (output::Stampe_Salvate_Esaurite(Arrays.Stampe_Salvate))
      host().messageBox(output::Avviso_Stampe_Esaurite(Sezione_Documenti_Personale()), platform::mb::OkOnly);
    if (Stampa_Sel.listCount() > 0) {
      caricamento_ = true;
      Stampa_Sel.setListIndex(0);
      caricamento_ = false;
      Passa_A_Form_La_Selezione(0);
    }
  } catch (const shell::Fine_Programma&) {
    // A request to end the program goes up as it is, without a further message from the handler
    // below.
    throw;
  } catch (const std::exception& e) {
    // The error may have come while the flag was set, and handlers must not stay silenced.
    caricamento_ = false;
    const auto* errore = dynamic_cast<const platform::Errore*>(&e);
    const long numero = errore != nullptr ? errore->numero() : shell::Errore_Interno;
    const QString descrizione = errore != nullptr ? errore->descrizione() : QString::fromUtf8(e.what());
    if (passo == 9)
      host().messageBox(
          QStringLiteral("Si è verificato un errore nella apertura del Data Base di Voved. Impossibile Continuare"),
          platform::mb::OkOnly);
    else
      host().messageBox(QStringLiteral("Si è verificato il seguente errore nella lettura del form:") +
                            shell::ACapo + shell::Str(numero) + QStringLiteral("-") + descrizione,
                        platform::mb::Critical);
    throw shell::Fine_Programma();
  }
}

void QVDISTDO::onUnload() {
  // The record sets are closed ahead of the connection they were read through.
  for (platform::db::Recordset* rs : {&Dip, &Serv, &Asse})
    if (rs->isOpen()) rs->close();
  shell::globali(ambiente_).Modo_Esecuzione.clear();
  if (shell::globali(ambiente_).Da_Menu == 0) {
    try {
      ambiente_.connessione().close();
    } catch (const platform::Errore& e) {
      host().messageBox(QStringLiteral("Si è verificato l'errore") + shell::Str(e.numero()) +
                        QStringLiteral(" nella chiusura del Form principale"));
    }
  }
}

// ---- Settings and lists ------------------------------------------------------------------------------

void QVDISTDO::Leggi_Parametri_Stampe() {
  const QString condiviso = shell::File_Ini_Condiviso(ambiente_);
  const QString locale = shell::File_Ini_Locale(ambiente_);
  // Ties each setting to its member and to the file it lives in: the editor is read from the local
  // file, the other three from the shared one. The try sits inside the loop, so a setting that
  // fails is reported and the next ones are still read.
  const struct {
    QString* variabile;
    const char* chiave;
    bool condivisa;
  } chiavi[] = {
      {&Path_Testi, "Path_Img_Per", true},
      {&Path_File_Rtf, "Path_File_Per", true},
      {&Cod_Ist, "Cod_Ist_Prin", true},
      {&Editor_Rtf, "Editor_Rtf", false},
  };
  for (const auto& c : chiavi) {
    try {
      *c.variabile =
          shell::Leggi_Ini(QString::fromLatin1(c.chiave), QString(), kAmbiente, c.condivisa ? condiviso : locale);
    } catch (const platform::Errore& e) {
      host().messageBox(QStringLiteral("Si è verificato l'errore") + shell::Str(e.numero()) +
                        QStringLiteral(" in leggi_Par_FlPrg_D"));
    }
  }
}

void QVDISTDO::leggi_Parametri_Area() {
  const QString file = shell::File_Ini_Condiviso(ambiente_);
  const QString sezione = Sezione_Documenti_Personale();
  try {
    int letti = output::Leggi_Stampe_Salvate(file, sezione, Arrays.Stampe_Salvate);
    // With no definition stored yet, the predefined ones are written to the file and then read
    // back, so the array is filled from the stored text in either case.
    if (letti == 0) {
      for (int i = 0; i < int(Definizioni_Predefinite.size()); ++i)
        output::Scrive_Stampa_Salvata(ambiente_, file, sezione, i,
                                      QString::fromUtf8(Definizioni_Predefinite[std::size_t(i)]));
      letti = output::Leggi_Stampe_Salvate(file, sezione, Arrays.Stampe_Salvate);
    }
    // A stored value whose description is not closed by "|" cannot be listed: the load's error.
    for (int i = 0; i < letti; ++i) Leggi_Definizione(Arrays.Stampe_Salvate[std::size_t(i)]);
  } catch (const platform::Errore& e) {
    // Number 5 travels on to the caller with no message here, and during the load onLoad shows it.
    // Any other number is reported on the spot and ends the program.
    if (e.numero() == 5) throw;
    host().messageBox(QStringLiteral("Si è verificato l'errore") + shell::Str(e.numero()) +
                      QStringLiteral(" in leggi_Parametri_Area"));
    throw shell::Fine_Programma();
  }
  // Reads the settings again at each call, so values written in the meantime are seen. Cod_Ist is
  // not among the required ones and may stay empty.
  const auto completi = [this] {
    Leggi_Parametri_Stampe();
    return !Path_File_Rtf.isEmpty() && !Path_Testi.isEmpty() && !Editor_Rtf.isEmpty();
  };
  // The settings are still incomplete. Nothing is thrown: onLoad recognises the case by the empty
  // members and closes the window.
  if (!output::Completa_Parametri_Documenti(ambiente_, completi)) return;
  // The templates the suite ships go into the templates folder where a file of their name is not
  // there yet; a school's own copy is never replaced.
  try {
    const QString origine = ambiente_.cartelle().dataDir + QStringLiteral("/modelli/personale");
    if (QDir(origine).exists())
      documents::Copia_Modelli_Mancanti(origine, shell::Cartella_Nativa(ambiente_, Path_Testi));
  } catch (const std::exception& e) {
    // A copy that fails is shown but does not stop the work, since the templates already in the
    // folder can still be used.
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("leggi_Parametri_Area"), e);
  }
}

void QVDISTDO::Leggi_Scuole_Istituto() {
  shell::Globali& g = shell::globali(ambiente_);
  Scuola_Sel.clear();
  // The blank entry at index 0 stands for no choice. The school fields rely on it: only an index
  // above 0 counts as a school there.
  Scuola_Sel.addItem(QString());
  try {
    if (g.Cod_Fis_Scuola.isEmpty()) shell::Leggi_Scuola_Principale(ambiente_);
    platform::db::Recordset Use =
        ambiente_.connessione().query(QStringLiteral("SELECT * FROM tb_usr_user ORDER BY fs_user_id"));
    // Both ends of the entry are read back elsewhere: its first four characters are the code that
    // picks the school for the printed fields, and its last ten are what the filter compares with
    // the service rows. The order of the parts must therefore be kept.
    for (; !Use.eof(); Use.moveNext())
      Scuola_Sel.addItem(Use.text(QStringLiteral("fs_user_id")) + kSep + Use.text(QStringLiteral("fs_user_tipo")) +
                         kSep + Use.text(QStringLiteral("fs_user_nome")) + kSep +
                         Use.text(QStringLiteral("fs_user_cod_mec")));
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Scuole_Istituto"), e);
  }
  // Outside the try, so that a list whose query failed still stands on its blank entry.
  Scuola_Sel.setListIndex(0);
}

void QVDISTDO::Leggi_Qual_Retrib() {
  Qualifica_Sel.clear();
  Qualifica_Sel.addItem(QString());
  try {
    platform::db::Recordset Use =
        ambiente_.connessione().query(QStringLiteral("SELECT * FROM tb_cnl_cod_liv ORDER BY fs_liv_id"));
    for (; !Use.eof(); Use.moveNext()) {
      const QString descrizione = Use.text(QStringLiteral("fs_liv_desc"));
      // Compared in capitals, so an entry written "Arretrati" is left out as well.
      if (descrizione.toUpper().startsWith(QLatin1String("ARRETRATI"))) continue;
      Qualifica_Sel.addItem(Use.text(QStringLiteral("fs_liv_id")) + kSep + descrizione);
    }
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Qual_Retrib"), e);
  }
  Qualifica_Sel.setListIndex(0);
}

void QVDISTDO::Leggi_Tipi_Nomine() {
  Tipo_Nomina_Sel.clear();
  Tipo_Nomina_Sel.addItem(QString());
  try {
    platform::db::Recordset Use =
        ambiente_.connessione().query(QStringLiteral("SELECT * FROM tb_per_tnom ORDER BY fs_tnom_id"));
    for (; !Use.eof(); Use.moveNext())
      Tipo_Nomina_Sel.addItem(Use.text(QStringLiteral("fs_tnom_id")) + kSep +
                              Use.text(QStringLiteral("fs_tnom_desc")));
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Tipi_Nomine"), e);
  }
  Tipo_Nomina_Sel.setListIndex(0);
}

void QVDISTDO::Leggi_Lista_Testi() {
  // Remembered before clear() loses it. After the refill the position is restored only if the list
  // still reaches that far, and cliccaListaImg then copies the name now found there to the box.
  const int scelta = Lista_Img.listIndex();
  Lista_Img.clear();
  Lista_Img.addItem(QString());
  try {
    const QString cartella = shell::Cartella_Nativa(ambiente_, Path_Testi);
    if (!cartella.isEmpty())
      for (const QString& nome : documents::Lista_Modelli(cartella, true)) Lista_Img.addItem(nome);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Lista_Testi"), e);
  }
  if (scelta > 0 && scelta < Lista_Img.listCount()) {
    Lista_Img.setListIndex(scelta);
    cliccaListaImg();
  }
}

// ---- Template name ---------------------------------------------------------------------------------

void QVDISTDO::cliccaListaImg() {
  // This also runs when the list gets the focus: with no entry chosen, a name typed in the box
  // must not be wiped. The blank entry, on the other hand, empties the box and slot 0 and turns
  // editing off.
  if (Lista_Img.listIndex() < 0) return;
  Nome_Testo.setText(Lista_Img.text());
  Arrays.Campi_In_Stampa[0] = Lista_Img.text();
  Cmd_Edit.setEnabled(!Lista_Img.text().isEmpty());
}

// A typed name reaches slot 0 of Campi_In_Stampa only after being trimmed and accepted. A refused
// one brings the focus back to the box, and the slot keeps the last name accepted.
void QVDISTDO::lasciaNomeTesto() {
  const QString nome = Nome_Testo.text().trimmed();
  Nome_Testo.setText(nome);
  if (nome.isEmpty()) {
    Cmd_Edit.setEnabled(false);
    return;
  }
  // A template is a file of the templates folder: a name never reaches another folder.
  if (!output::Documenti_Form(host(), caption())
           .Nome_Modello_Accettato(nome,
                                   QStringLiteral("Il nome del file deve avere la estensione <.RTF>"))) {
    Nome_Testo.setFocus();
    return;
  }
  Cmd_Edit.setEnabled(true);
  Arrays.Campi_In_Stampa[0] = nome;
}

void QVDISTDO::tastoVariaTesto() {
  const QString nome = Nome_Testo.text().trimmed();
  output::Documenti_Form documenti(host(), caption());
  if (!documenti.Nome_Modello_Da_Variare(nome)) {
    Nome_Testo.setFocus();
    return;
  }
  // When the template cannot be opened, the settings window comes up and the settings are read
  // again for the next attempt; the opening is not repeated here.
  if (!documenti.Apri_Modello(shell::Cartella_Nativa(ambiente_, Path_Testi), nome, Editor_Rtf)) {
    shell::globali(ambiente_).Modo_Chiamata = QStringLiteral("0");
    output::ParStDoc dialogo(ambiente_);
    host().showModal(dialogo);
    Leggi_Parametri_Stampe();
  }
  // The person answers this once the editing is over. Only then is the folder listed again, so
  // that templates created meanwhile appear.
  host().messageBox(QStringLiteral("Digitare Ok per proseguire."), platform::mb::Information, caption());
  Leggi_Lista_Testi();
}

void QVDISTDO::tastoParametri() {
  shell::globali(ambiente_).Modo_Chiamata = QStringLiteral("0");
  {
    // The inner block ends the life of the dialogue before the settings are read again.
    output::ParStDoc dialogo(ambiente_);
    host().showModal(dialogo);
  }
  leggi_Parametri_Area();
  Leggi_Lista_Testi();
}

// ---- Year, kind of staff ------------------------------------------------------------------------------

void QVDISTDO::Scelta_Anno() {
  // Filled by annoValido inside the condition below. With "9999" that call is skipped and anno
  // stays 0, but the branch that uses it is not taken then.
  int anno = 0;
  // A box left empty or without a year takes every year, as "9999" does.
  if (Anno_Sc1.text() != QLatin1String("9999") && !annoValido(Anno_Sc1.text(), &anno))
    Anno_Sc1.setText(QStringLiteral("9999"));
  // The box is tested again because the lines above may just have changed it: "abc" has become
  // "9999" and ends here with the three lists off, while "2024" goes on to "2025" with the lists
  // on.
  if (Anno_Sc1.text() == QLatin1String("9999")) {
    Anno_Sc2.setText(QString());
    Scuola(0);
    Qualifica(0);
    Tipo_Nomina(0);
  } else {
    Anno_Sc2.setText(QString::number(anno + 1));
    Scuola(1);
    Qualifica(1);
    Tipo_Nomina(1);
  }
}

void QVDISTDO::cliccaTpSt(int indice) {
  if (caricamento_) return;
  // With every year chosen no service rows are read, so the three lists stay off whichever option
  // is clicked.
  if (Anno_Sc1.text() == QLatin1String("9999")) {
    Scelta_P = indice + 1;
    Scuola(0);
    Qualifica(0);
    Tipo_Nomina(0);
    return;
  }
  if (!Tp_st(indice).value()) return;
  Scelta_P = indice + 1;
  // The fourth option, which gives Scelta_P 4, has no use for the service lists and turns them
  // off; the other three turn them on.
  const int abilita = indice == 3 ? 0 : 1;
  Scuola(abilita);
  Qualifica(abilita);
  Tipo_Nomina(abilita);
}

namespace {

void abilitaLista(platform::ComboBox& lista, int abilita) {
  if (abilita == 0) {
    // The choice is dropped as well as the list disabled, so that nothing picked earlier lingers
    // where it cannot be changed. Enabling the list again does not bring it back.
    lista.setListIndex(-1);
    lista.setEnabled(false);
  } else {
    lista.setEnabled(true);
  }
}

}  // namespace

void QVDISTDO::Scuola(int abilita) { abilitaLista(Scuola_Sel, abilita); }
void QVDISTDO::Qualifica(int abilita) { abilitaLista(Qualifica_Sel, abilita); }
void QVDISTDO::Tipo_Nomina(int abilita) { abilitaLista(Tipo_Nomina_Sel, abilita); }

// ---- Saved definitions ---------------------------------------------------------------------------------

void QVDISTDO::Riempi_Stampa_Sel() { output::Riempi_Lista_Stampe_Salvate(Stampa_Sel, Arrays.Stampe_Salvate); }

void QVDISTDO::Passa_A_Form_La_Selezione(int posto) {
  // A list with nothing chosen gives a negative index, and the upper limit keeps the access inside
  // the array. A slot that holds no definition leaves the form as it is.
  if (posto < 0 || posto >= output::Massimo_Stampe_Salvate) return;
  const std::optional<Definizione_Documento> definizione = Leggi_Definizione(Arrays.Stampe_Salvate[std::size_t(posto)]);
  if (!definizione) return;
  Intesta_Stampa.setText(definizione->descrizione);
  for (std::size_t i = 0; i < 5; ++i) Arrays.Campi_Selezionati[i] = definizione->campi[i];
  const QString modello = Arrays.Campi_Selezionati[0].toUpper();
  // Starts at 1 to pass over the blank entry. Names are compared in capitals, so "Modello.rtf"
  // finds "MODELLO.RTF".
  for (int i = 1; i < Lista_Img.listCount(); ++i)
    if (Lista_Img.list(i).toUpper() == modello) {
      Lista_Img.setListIndex(i);
      cliccaListaImg();
      // cliccaListaImg has just written the name as the folder spells it; the box is set back to
      // the spelling of the saved definition.
      Nome_Testo.setText(Arrays.Campi_Selezionati[0]);
      break;
    }
}

// Annullato tells the callers whether to stop: 1 means that the save was called off, and the focus
// goes back to the title. An error is shown here and does not reach them.
void QVDISTDO::Salva_Definizione_Stampa(int& Annullato) {
  Annullato = 0;
  try {
    int modo = 0;
    std::array<QString, 5> campi;
    for (std::size_t i = 0; i < 5; ++i) campi[i] = Arrays.Campi_In_Stampa[i];
    const QString definizione = Testo_Definizione(Intesta_Stampa.text(), campi, modo);
    output::Verifica_Stampa_esistente(ambiente_, Annullato, modo, definizione, shell::File_Ini_Condiviso(ambiente_),
                                      Sezione_Documenti_Personale());
    if (Annullato == 1) Intesta_Stampa.setFocus();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_Fine"), e);
  }
}

void QVDISTDO::tastoSalvaStampa() {
  try {
    if (Intesta_Stampa.text().trimmed().isEmpty()) return;
    int Annullato = 0;
    Salva_Definizione_Stampa(Annullato);
    if (Annullato == 1) return;
    // The save goes to the settings file, so the array must be read from there again before the
    // list is refilled from it.
    leggi_Parametri_Area();
    Riempi_Stampa_Sel();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Salva_Stampa"), e);
  }
}

void QVDISTDO::tastoFine() {
  int Annullato = 0;
  try {
    // A blank title means there is no definition to save, so the window closes at once.
    if (Intesta_Stampa.text().trimmed().isEmpty()) {
      unload();
      return;
    }
    Salva_Definizione_Stampa(Annullato);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_Fine"), e);
  }
  // A save that was called off keeps the window open so that the title can be changed. An error
  // already shown does not hold it back.
  if (Annullato != 1) unload();
}

}  // namespace prints::staff_documents
