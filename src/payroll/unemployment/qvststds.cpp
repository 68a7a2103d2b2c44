/*
 * Runs the form that selects and prints the unemployment declarations. Loading sets the default
 * choices, reads the year's parameters and then fills the lists from the database; leaving the
 * year box rebuilds the calendar and reads the parameters again. The OK button checks the
 * selections, opens the output device, lets EsaminaRecord do the run and closes the device. Lines
 * and font changes reach the device through Output_Riga and Cambio_Font, which depend on the
 * separator in Br and on the device chosen. Parametri, Anno_Lav, Calendario_Anno and
 * StampatoQualcosa carry the state between these steps.
 */
#include "payroll/unemployment/qvststds.h"

#include "output/dispositivo.h"
#include "output/memo_letture.h"
#include "output/note.h"
#include "output/separatore.h"
#include "output/stampante.h"
#include "payroll/unemployment/par_st_ds.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/manuali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"
#include "shell/parametri.h"
#include "shell/tasti.h"

namespace payroll::unemployment {

namespace {

const QString kProgrammaDisoccupazione = QStringLiteral("402");
const QString kSeparatoreVoci = QStringLiteral(" - ");

// Length is tested first, so an empty year is refused without entering the loop.
bool annoDiQuattroCifre(const QString& testo) {
  if (testo.size() != 4) return false;
  for (const QChar c : testo)
    if (!c.isDigit()) return false;
  return true;
}

}  // namespace

QVSTSTDS::QVSTSTDS(platform::Ambiente& ambiente)
    : Form(ambiente.host(), QStringLiteral("QVSTSTDS"), Caption_QVSTSTDS), ambiente_(ambiente) {
  Anno_Sel.setMaxLength(4);
  Cod_In.setMaxLength(20);
  Cod_Fi.setMaxLength(20);
  CmdOk.setDefault(true);
  collegaEventi();
}

QVSTSTDS::~QVSTSTDS() = default;

// Joins the controls to their handlers. It runs in the constructor, so the handlers are already in
// place when onLoad sets the controls; caricamento_ is there for the one that must do nothing at
// that time.
void QVSTSTDS::collegaEventi() {
  CmdOk.onClick = [this] { Tasto_CmdOk(); };
  CmdExit.onClick = [this] { unload(); };
  Help.onClick = [this] {
    shell::Apri_Manuale(ambiente_, kProgrammaDisoccupazione, QString(), caption(), name());
  };
  scegli.onClick = [this] { Nome_Stampante.setCaption(output::Scegli_Stampante(ambiente_)); };
  Altre_Sel4.onClick = [this] { mostraParametri(); };
  Altri_Dati5.onClick = [this] { inputNote(); };
  for (const int i : dstampa.indexes()) {
    // The index is captured by value, so each option button keeps its own number after the loop
    // has ended.
    dstampa(i).onClick = [this, i] { cambiaDispositivo(i); };
    dstampa(i).onGotFocus = [this] { setStatusText(QString()); };
  }
  for (const int i : Tp_st.indexes()) Tp_st(i).onClick = [this] { Personalizza_Form(); };
  // The notes button can be used only while the notes box is ticked; onLoad starts it disabled.
  St_Note.onClick = [this] { Altri_Dati5.setEnabled(St_Note.isTicked()); };
  Anno_Sel.onGotFocus = [this] { Anno_Sel.selectAll(); };
  Anno_Sel.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  Anno_Sel.onLostFocus = [this] { lasciaAnno(); };
  for (platform::TextBox* casella : {&Cod_In, &Cod_Fi}) {
    casella->onGotFocus = [casella] { casella->selectAll(); };
    casella->onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
    casella->onLostFocus = [casella] {
      // Upper case and no trailing blanks, because Tasto_CmdOk compares the two surnames character
      // by character. Blanks in front are kept.
      QString t = casella->text().toUpper();
      while (t.endsWith(QLatin1Char(' '))) t.chop(1);
      casella->setText(t);
    };
  }
  Data_Stampa.onGotFocus = [this] { Data_Stampa.selectAll(); };
  shell::Tasti_Data(ambiente_, Data_Stampa);
  Sep_Campo.onLostFocus = [this] {
    // When Lascia_Separatore gives no value, Br keeps the separator it had.
    if (const std::optional<QString> separatore = output::Lascia_Separatore(Sep_Campo)) Br = *separatore;
  };
}

void QVSTSTDS::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  // Tells Errore_Caricamento_Form how far the load had come: false while the form is being
  // prepared, true from the reading of the parameters onwards.
  bool database = false;
  try {
    g.Path_Programma = shell::Leggi_Path_Programma(ambiente_);
    g.Cod_Area = QStringLiteral("RET");
    g.Cod_Programma = kProgrammaDisoccupazione;
    shell::leggi_Parametri_Generali(ambiente_);
    Mese_Sel.clear();
    for (const QString& nome : Nomi_Mesi) Mese_Sel.addItem(nome);
    Mese_Sel.setListIndex(11);
    g.Modo_Esecuzione.clear();
    // While this is true cambiaDispositivo returns at once, so choosing the printer here does not
    // change the enabled state of the controls tied to the device.
    caricamento_ = true;
    dstampa(0).setValue(true);
    Tp_st(0).setValue(true);
    Personalizza_Form();
    Pilota.setValue(1);
    Incl_Ria.setValue(1);
    Data_Stampa.setText(ambiente_.oggi().toString(QStringLiteral("dd/MM/yyyy")));
    // 124 is the character code of "|", so the box and Br start in agreement.
    Sep_Campo.setText(QStringLiteral("124"));
    Br = QStringLiteral("|");
    Sep_Campo.setEnabled(false);
    Anno_Sel.setText(g.Anno_Selezionato);
    for (const int i : gg_p_time.indexes()) gg_p_time(i).setValue(1);
    Altri_Dati5.setEnabled(false);
    caricamento_ = false;
    Anno_Lav = Anno_Sel.text();
    Crea_Tot_Giorni_Mesi(Calendario_Anno, Anno_Lav);

    database = true;
    // Must come before Leggi_Scuole_Istituto, which looks for the school in Parametri.Codice_Ist.
    // Without parameters for the year the form does not open: Fine_Programma ends the load.
    if (!leggi_Parametri_Area(Anno_Sel.text())) throw shell::Fine_Programma();
    Leggi_Scuole_Istituto();
    Leggi_Qual_Retrib();
    Leggi_Tipi_Nomine();
    Giorni_Festivi = payroll::unemployment::Leggi_Giorni_Festivi(ambiente_);
    QString descrizione;
    output::Imposta_Stampante(ambiente_, descrizione);
    Nome_Stampante.setCaption(descrizione);
  } catch (const shell::Fine_Programma&) {
    // Passed on untouched, so that a requested end is not shown as a loading error by the handler
    // below.
    throw;
  } catch (const std::exception& e) {
    shell::Errore_Caricamento_Form(host(), database, e);
  }
}

// Reads the year's parameters and, as long as the year has no absence code, opens the parameters
// dialog and tries again. The loop ends with true once a code is found, or with false when the
// dialog closes without writing or a platform error is shown. onLoad turns false into the end of
// the program; lasciaAnno leaves the form open.
bool QVSTSTDS::leggi_Parametri_Area(const QString& anno) {
  shell::globali(ambiente_).Anno_Selezionato = anno;
  const QString file = shell::File_Ini_Condiviso(ambiente_);
  try {
    while (!Leggi_Parametri_Anno(file, Anno_Sel.text(), Parametri)) {
      // The dialog gets the year whose section is read, so that what it writes is found.
      ParStDs dialogo(ambiente_, Anno_Sel.text(), QString());
      host().showModal(dialogo);
      if (!dialogo.scritto()) return false;
    }
  } catch (const platform::Errore& e) {
    host().messageBox(QStringLiteral("Si è verificato l'errore") + shell::Str(e.numero()) +
                          QStringLiteral(" in leggi_Parametri_Area"),
                      platform::mb::OkOnly);
    return false;
  }
  return true;
}

// Opens the dialog on the selected year and takes over its five values without reading the year's
// section again. The ministry values are not among those five, so they are read back from the
// file. The fields are cut last, when all the raw values are in place.
void QVSTSTDS::mostraParametri() {
  const QString anno = shell::globali(ambiente_).Anno_Selezionato;
  ParStDs dialogo(ambiente_, anno, Parametri.Valori[0]);
  host().showModal(dialogo);
  Parametri.Valori = dialogo.valoriScritti();
  Parametri.Mef = Leggi_Dati_Mef(shell::File_Ini_Condiviso(ambiente_));
  for (QString& v : Parametri.Valori) v = v.trimmed().isEmpty() ? QString() : v;
  Passa_Par_A_Variabili(Parametri);
}

void QVSTSTDS::inputNote() {
  if (!annoDiQuattroCifre(Anno_Sel.text())) {
    host().beep();
    Anno_Sel.setFocus();
    return;
  }
  shell::Globali& g = shell::globali(ambiente_);
  // The year is passed to the notes dialog through this global, which is cleared as soon as the
  // dialog closes.
  g.Modo_Esecuzione = Anno_Sel.text();
  output::Note note(ambiente_);
  host().showModal(note);
  g.Modo_Esecuzione.clear();
  const QString file = shell::File_Ini_Condiviso(ambiente_);
  const QString sezione = Sezione_Anno(Anno_Sel.text());
  // The dialog gives nothing back here, so the nine notes are read again from the year's section
  // to bring Parametri up to date.
  for (int i = 0; i < 9; ++i) Parametri.Note_Disocc[i] = shell::Leggi_Ini(Chiave_Nota(i), QString(), sezione, file);
}

// Shared by the year box and the OK button. A refused year shows the message and takes the focus
// back to the box.
bool QVSTSTDS::annoValido() {
  if (annoDiQuattroCifre(Anno_Sel.text())) return true;
  host().messageBox(QStringLiteral("Indicare l'anno con quattro cifre."), platform::mb::Exclamation, caption());
  Anno_Sel.setFocus();
  return false;
}

void QVSTSTDS::lasciaAnno() {
  if (!annoValido()) return;
  Anno_Lav = Anno_Sel.text();
  Crea_Tot_Giorni_Mesi(Calendario_Anno, Anno_Lav);
  leggi_Parametri_Area(Anno_Lav);
}

// Adapts the form to the model chosen. The first model clears and locks Ds22Int and sets December,
// index 11. The other ticks and frees it, and takes the month from the print date: "15/03/2024"
// gives 3, so index 2. A month outside 1 to 12 leaves the list where it was.
void QVSTSTDS::Personalizza_Form() {
  if (Tp_st(0).value()) {
    Ds22Int.setValue(0);
    Ds22Int.setEnabled(false);
    Mese_Sel.setListIndex(11);
  } else {
    Ds22Int.setValue(1);
    Ds22Int.setEnabled(true);
    const int mese = static_cast<int>(shell::Valore_Iniziale(Data_Stampa.text().mid(3, 2)));
    if (mese >= 1 && mese <= 12) Mese_Sel.setListIndex(mese - 1);
  }
}

void QVSTSTDS::cambiaDispositivo(int indice) {
  if (caricamento_) return;
  // The indexes match those in Tasto_CmdOk: 0 is the printer, 1 the screen, 2 the file. Only the
  // printer can be chosen from a list and only the file takes a separator.
  scegli.setEnabled(indice == 0);
  Sep_Campo.setEnabled(indice == 2);
}

// Fills the list of schools and picks the one whose codes are kept in Cod_Fis_Scuola and
// Cod_Mec_Scuola.
void QVSTSTDS::Leggi_Scuole_Istituto() {
  Scuola_Sel.clear();
  // The empty first item means no choice. It also keeps index 0 valid when the query fails or
  // gives no rows.
  Scuola_Sel.addItem(QString());
  try {
    platform::db::Recordset rs =
        ambiente_.connessione().query(QStringLiteral("SELECT * FROM tb_usr_user ORDER BY fs_user_id"));
    for (; !rs.eof(); rs.moveNext()) {
      Scuola_Sel.addItem(rs.text(QStringLiteral("fs_user_id")) + kSeparatoreVoci + rs.text(QStringLiteral("fs_user_tipo")) +
                         kSeparatoreVoci + rs.text(QStringLiteral("fs_user_nome")) + kSeparatoreVoci +
                         rs.text(QStringLiteral("fs_user_cod_mec")));
      const bool principale = !Parametri.Codice_Ist.isEmpty() && Parametri.Codice_Ist == rs.text(QStringLiteral("fs_user_id"));
      // Rows are taken until one gives a tax code, then only the school named by Codice_Ist can
      // replace it. With "0001" and "0002" both filled in and Codice_Ist "0002", the first row is
      // stored and the second takes its place.
      if (Cod_Fis_Scuola.isEmpty() || principale) {
        Cod_Fis_Scuola = rs.text(QStringLiteral("fs_user_cod_fis")).trimmed();
        Cod_Mec_Scuola = rs.text(QStringLiteral("fs_user_tipo")) + QLatin1Char(' ') + rs.text(QStringLiteral("fs_user_nome"));
      }
    }
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Scuole_Istituto"), e);
  }
  Scuola_Sel.setListIndex(0);
}

void QVSTSTDS::Leggi_Qual_Retrib() {
  Qualifica_Sel.clear();
  Qualifica_Sel.addItem(QString());
  try {
    platform::db::Recordset rs =
        ambiente_.connessione().query(QStringLiteral("SELECT * FROM tb_cnl_cod_liv ORDER BY fs_liv_id"));
    for (; !rs.eof(); rs.moveNext()) {
      const QString descrizione = rs.text(QStringLiteral("fs_liv_desc"));
      // Levels whose description begins with "ARRETRATI", in upper or lower case, are left out of
      // the list.
      if (descrizione.left(9).toUpper() == QLatin1String("ARRETRATI")) continue;
      Qualifica_Sel.addItem(rs.text(QStringLiteral("fs_liv_id")) + kSeparatoreVoci + descrizione);
    }
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Qual_Retrib"), e);
  }
  Qualifica_Sel.setListIndex(0);
}

void QVSTSTDS::Leggi_Tipi_Nomine() {
  Tipo_Nomina_Sel.clear();
  Tipo_Nomina_Sel.addItem(QString());
  try {
    platform::db::Recordset rs =
        ambiente_.connessione().query(QStringLiteral("SELECT * FROM tb_per_tnom ORDER BY fs_tnom_id"));
    for (; !rs.eof(); rs.moveNext())
      Tipo_Nomina_Sel.addItem(rs.text(QStringLiteral("fs_tnom_id")) + kSeparatoreVoci +
                              rs.text(QStringLiteral("fs_tnom_desc")));
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Tipi_Nomine"), e);
  }
  Tipo_Nomina_Sel.setListIndex(0);
}

// Copies the choices into plain values, detached from the controls.
Selezioni QVSTSTDS::selezioni() const {
  Selezioni s;
  s.Cod_In = Cod_In.text();
  s.Cod_Fi = Cod_Fi.text();
  s.Anno_Sel = Anno_Sel.text();
  s.Scuola = Scuola_Sel.text();
  s.Qualifica = Qualifica_Sel.text();
  s.Tipo_Nomina = Tipo_Nomina_Sel.text();
  // Starts at 1 to skip the empty item, so Scuole_Istituto holds real schools only.
  for (int i = 1; i < Scuola_Sel.listCount(); ++i) s.Scuole_Istituto << Scuola_Sel.list(i);
  s.No_Cnt = No_Cnt.isTicked();
  s.Ds22 = Tp_st(1).value();
  return s;
}

// The checks come before the device is opened, so a refused selection returns with nothing to
// close. After that, `aperto` tells the error handler whether the device still has to be closed.
void QVSTSTDS::Tasto_CmdOk() {
  output::Stato_Dispositivo& d = output::dispositivo(ambiente_);
  const auto mostra = [this](const QString& testo) { host().messageBox(testo, platform::mb::Information, caption()); };
  bool aperto = false;
  try {
    d.Tipo_Carattere_Richiesto.clear();
    setStatusText(QString());
    // A starting surname alone selects that surname: the end becomes equal to the start.
    if (!Cod_In.text().isEmpty() && Cod_Fi.text().isEmpty()) Cod_Fi.setText(Cod_In.text());
    // The end is cut to the length of the start before comparing. From "ROSSI" to "ROSSINI"
    // compares equal and passes; to "ROSSA" or "ROS" is refused. With no start, any end passes.
    if (!(Cod_In.text() + Cod_Fi.text()).isEmpty() && Cod_Fi.text().left(Cod_In.text().size()) < Cod_In.text()) {
      mostra(QStringLiteral("Il Cognome Finale deve essere maggiore del Cognome Iniziale"));
      Cod_In.setFocus();
      return;
    }
    bool unGiorno = false;
    for (const int i : gg_p_time.indexes())
      if (gg_p_time(i).isTicked()) unGiorno = true;
    if (!unGiorno) {
      mostra(QStringLiteral("Occorre indicare almeno un giorno lavorato nella settimana"));
      gg_p_time(0).setFocus();
      return;
    }
    if (!annoValido()) return;
    // Worked out again here, so the run follows the year now in the box even if lasciaAnno has not
    // run for it.
    Anno_Lav = Anno_Sel.text();
    Crea_Tot_Giorni_Mesi(Calendario_Anno, Anno_Lav);
    output::Stampa_Finestra finestra;
    finestra.Nome_File_Proposto = Tp_st(0).value() ? File_DL86 : File_DS22;
    finestra.Titolo = caption();
    finestra.Solo_Testo = true;
    finestra.Continua_Su_Nuova_Pagina = true;
    d.Tipo_Dispositivo = dstampa(0).value()   ? output::Dispositivo_Stampante
                         : dstampa(1).value() ? output::Dispositivo_Video
                                              : output::Dispositivo_File;
    d.Separatore = Br;
    int risposta = 0;
    // Either result ends the command without a message, before `aperto` is set.
    if (output::Init_Dispositivo(ambiente_, 0, risposta, finestra) == -1 || risposta == 2) return;
    aperto = true;
    StampatoQualcosa = 0;
    Primst = 0;
    {
      // The block limits this object to the run: it is destroyed as soon as EsaminaRecord returns
      // or throws, before any message is shown.
      output::Memo_Letture::Corsa memoDellaCorsa(ambiente_);
      EsaminaRecord();
    }
    if (StampatoQualcosa == 0) {
      host().beep();
      mostra(QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate."));
    }
    // Cleared before closing, so that an exception raised while closing does not make the handler
    // close the device a second time.
    aperto = false;
    Chiudi_dispositivo();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_CmdOk"), e);
    if (aperto) output::Chiudi_Disp_Stampa(ambiente_, Br);
  }
  output::Ripristina_Carattere(ambiente_);
  setStatusText(QString());
}

// The closing message needs three things: a complete close, something printed, and the printer or
// the file as device. Output to the screen ends without it.
void QVSTSTDS::Chiudi_dispositivo() {
  const bool completa = output::Chiudi_Disp_Stampa(ambiente_, Br);
  if (completa && StampatoQualcosa == 1 && (dstampa(0).value() || dstampa(2).value())) {
    host().beep();
    host().messageBox(output::Testo_Fine_Elaborazione(ambiente_), platform::mb::Information, caption());
  }
}

void QVSTSTDS::Output_Riga(const QString& riga) { output::Scrive_Riga_Dispositivo(ambiente_, Br, riga); }

void QVSTSTDS::Cambio_Font(const QString& tipo) {
  // Fonts matter to the printer alone; for the screen and the file the request is ignored.
  if (dstampa(0).value()) output::Imposta_Font_Stampante(ambiente_, tipo);
}

// Steps run in their given order, because a font step applies to the lines that follow it.
void QVSTSTDS::stampaPassi(const Passi_Modello& passi) {
  for (const Passo_Modello& p : passi) {
    if (p.tipo == Passo_Modello::Tipo::Carattere)
      Cambio_Font(p.testo);
    else
      Output_Riga(p.testo);
  }
}

// Gives the town as description and province, such as "Roma (RM)", or an empty text when the code
// is blank, unknown or cannot be read. The surname serves only to name the employee in the
// warning.
QString QVSTSTDS::Leggi_Id_Comune(const QString& id, const QString& cognome) {
  if (id.trimmed().isEmpty()) return {};
  try {
    const output::Lettura_Codice letto = output::memo_letture(ambiente_).leggi(
        ambiente_.connessione(), QStringLiteral("tb_usr_comuni"), {QStringLiteral("fs_comuni_id")}, {id},
        {QStringLiteral("fs_comuni_desc"), QStringLiteral("fs_comuni_pr")});
    // 3021 is handled as a code not found in the table: the user is warned and the run goes on
    // with an empty town.
    if (letto.numeroErrore(0) == 3021) {
      host().messageBox(QStringLiteral("Attenzione il codice <") + id + QStringLiteral("> indicato sul dipendente <") +
                            cognome + QStringLiteral("> non esiste nella tabella dei Comuni"),
                        platform::mb::Critical);
      return {};
    }
    return letto.testo(0) + QStringLiteral(" (") + letto.testo(1) + QLatin1Char(')');
  } catch (const platform::Errore& e) {
    // Error 94 gives an empty town without a message; any other is shown first. Neither stops the
    // run.
    if (e.numero() != 94) shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Comune"), e);
    return {};
  }
}

}  // namespace payroll::unemployment
