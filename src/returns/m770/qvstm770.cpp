/*
 * Window for choosing a yearly 770 job with its options and printer. Loading sets the defaults,
 * then reads the chosen year's settings from the shared INI file into `Parametri_Form` and cuts
 * them into `Parametri`; leaving the year box reads them again, and the parameters button cuts
 * them anew after its dialog. One routine derives the state of the controls from the selected job.
 * The jobs and the parameters dialog are handed in as functions, so the window does not depend on
 * how they are carried out.
 */
#include "returns/m770/qvstm770.h"

#include "output/dispositivo.h"
#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/ini/ini.h"
#include "returns/m770/lavori_770.h"
#include "returns/m770/letture_770.h"
#include "returns/par_dm10.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/manuali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"
#include "shell/parametri.h"
#include "shell/tasti.h"

#include <QRegularExpression>

namespace returns::m770 {

namespace {

const QString kCodiceProgramma = QStringLiteral("404");
const QString kAmbiente = QStringLiteral("AMBIENTE");

// A fixed-width value keeps the blanks it begins with (the dialog writes such a value between
// quotes so that its fields stay in place); only its end is trimmed.
QString senzaCoda(const QString& testo) {
  QString t = testo;
  while (t.endsWith(QLatin1Char(' '))) t.chop(1);
  return t;
}

double valore(const QString& testo) {
  return shell::Valore_Iniziale(testo.trimmed());
}

}  // namespace

// Supplies the usual parameters dialog and jobs and leaves the rest to the other constructor,
// which accepts different ones. The last lambda is called on the spot, so the jobs are connected
// before the form exists.
QVSTM770::QVSTM770(platform::Ambiente& ambiente)
    : QVSTM770(
          ambiente,
          [&ambiente](int anno, int modo, returns::Parametri_Form& parametri) {
            return Apri_ParDm10(ambiente, anno, modo, parametri);
          },
          [&ambiente] {
            Lavori_770 lavori;
            Collega_Lavori_770(ambiente, lavori);
            return lavori;
          }()) {}

QVSTM770::QVSTM770(platform::Ambiente& ambiente, Mostra_ParDm10_770 mostraParametri, Lavori_770 lavori)
    : Form(ambiente.host(), QStringLiteral("QVSTM770"), QStringLiteral("Gestione Mod. 770 Semplificato")),
      ambiente_(ambiente),
      mostraParametri_(std::move(mostraParametri)),
      lavori_(std::move(lavori)) {
  Anno_Sel.setMaxLength(4);
  Anno_Arr.setMaxLength(4);
  Anno_St.setMaxLength(4);
  Cod_In.setMaxLength(20);
  Cod_Fi.setMaxLength(20);
  Causale_Pag.setMaxLength(1);
  for (const int i : CF_Revisore.indexes()) CF_Revisore(i).setMaxLength(16);
  Tp_Revisore.setMaxLength(1);
  CmdOk.setDefault(true);
  CmdExit.setCancel(true);
  for (platform::TextBox* t : {&Anno_Sel, &Anno_Arr, &Anno_St, &Causale_Pag, &CF_Revisore(0), &CF_Revisore(1),
                               &Tp_Revisore, &Cod_In, &Cod_Fi})
    t->setHighlightsFocus(true);
  Data_Stampa.setHighlightsFocus(true);
  // An opener already present in the jobs is kept; only a missing one is filled in. It receives
  // the form as an argument, so it holds no reference to this object.
  if (!lavori_.Init_Dispositivo)
    lavori_.Init_Dispositivo = [](QVSTM770& f, int lunghezza, int& risposta) {
      // The delimited file stays a text file whatever its name.
      return output::Init_Dispositivo(
          f.ambiente(), lunghezza, risposta,
          {.Nome_File_Proposto = Nome_File_Stampa_770, .Titolo = f.caption(), .Solo_Testo = true});
    };
  collegaEventi();
}

QVSTM770::~QVSTM770() = default;

void QVSTM770::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  bool database = false;
  try {
    g.Path_Programma = shell::Leggi_Path_Programma(ambiente_);
    Anno_Denuncia = Anno_Fiscale_770;
    g.Cod_Area = QStringLiteral("RET");
    LRec770 = 1900;
    LRecTmp = 10000;
    Cod_Modulo = QStringLiteral("0002");
    Cod_Key2 = QStringLiteral("0001");
    g.Cod_Programma = kCodiceProgramma;
    shell::leggi_Parametri_Generali(ambiente_);

    // While this is 1, `lasciaAnnoSel` only takes over the year; the settings are read once,
    // further down.
    Caricamento_In_Corso = 1;
    St_Sce(0).setValue(true);
    // Called outright, so that the year box is hidden and `P_Anno` is 0 whether or not `setValue`
    // raises a click.
    clicStSce(0);
    dstampa(0).setValue(true);
    Tipo_Lav(Lavoro_Dipendenti).setValue(true);
    // Has to follow the choice of the job, from which it derives the state of the controls.
    Abilita_Campi();
    Data_Stampa.setText(ambiente_.oggi().toString(QStringLiteral("dd/MM/yyyy")));
    Sep_Campo.setText(QStringLiteral("124"));
    // 124 is the code of the "|" character, shown as a number in the box and kept here as the
    // character itself.
    Br = QString(QChar(124));
    Sep_Campo.setEnabled(false);
    Anno_Arr.setEnabled(false);
    // The return concerns the year before the selected one: 2024 proposes 2023.
    Anno_Sel.setText(QString::number(int(valore(g.Anno_Selezionato)) - 1));
    Par_Dialogo = Anno_Sel.text().toInt();
    Causale_Pag.setText(QStringLiteral("M"));
    Firma_Rev.setValue(0);
    clicFirmaRev();
    Firma_dich.setValue(1);
    Caricamento_In_Corso = 0;

    // From here on a failure is reported with this mark set, which separates it from one in the
    // preparation above.
    database = true;
    // The reader has already shown its message when it returns false, so the program ends without
    // a second one.
    if (!leggi_Parametri_Area(Anno_Sel.text())) throw shell::Fine_Programma();
    Leggi_Scuole_Istituto(ambiente_, Scuola_Sel);
    int mesi = 0;
    QString nessuno;
    Leggi_Mesi(&Da_Mese_Sel, mesi, nessuno);
    Leggi_Gruppi_Liquidazione(ambiente_, Gruppo_Sel);
    QString descrizione;
    output::Imposta_Stampante(ambiente_, descrizione);
    Nome_Stampante.setCaption(descrizione);
    setCaption(QStringLiteral("Gestione Mod. 770 Semplificato") + QStringLiteral(" Anno ") + Anno_Denuncia);
  } catch (const shell::Fine_Programma&) {
    // An intended end of the program goes on to the caller and is not reported as a loading error.
    throw;
  } catch (const std::exception& e) {
    shell::Errore_Caricamento_Form(host(), database, e);
  }
}

void QVSTM770::collegaEventi() {
  for (const int i : Tipo_Lav.indexes()) Tipo_Lav(i).onClick = [this] { Abilita_Campi(); };
  Correttiva.onClick = [this] { Abilita_Campi(); };
  for (const int i : St_Sce.indexes()) St_Sce(i).onClick = [this, i] { clicStSce(i); };
  Firma_Rev.onClick = [this] { clicFirmaRev(); };
  Altre_Sel4.onClick = [this] { tastoParametri(); };
  scegli.onClick = [this] { Nome_Stampante.setCaption(output::Scegli_Stampante(ambiente_)); };
  Help.onClick = [this] { shell::Apri_Manuale(ambiente_, kCodiceProgramma, QString(), caption(), name()); };
  CmdOk.onClick = [this] { Tasto_CmdOk(); };
  CmdExit.onClick = [this] { unload(); };

  const auto numerico = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  const auto testo = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  for (platform::TextBox* t : {&Anno_Sel, &Anno_Arr, &Anno_St, &Tp_Revisore}) {
    t->onKeyPress = numerico;
    // Selecting the whole text lets the first key typed replace the old value.
    t->onGotFocus = [t] { t->selectAll(); };
  }
  for (platform::TextBox* t : {&Causale_Pag, &CF_Revisore(0), &CF_Revisore(1)}) {
    t->onKeyPress = testo;
    t->onGotFocus = [t] { t->selectAll(); };
  }
  shell::Casella_Cognome(Cod_In);
  shell::Casella_Cognome(Cod_Fi);
  Data_Stampa.onGotFocus = [this] { Data_Stampa.selectAll(); };
  shell::Tasti_Data(ambiente_, Data_Stampa);

  Anno_Sel.onLostFocus = [this] { lasciaAnnoSel(); };
  Anno_St.onLostFocus = [this] { lasciaAnnoSt(); };
  Causale_Pag.onLostFocus = [this] {
    // A blank reason returns to "M", the value set at loading; any other is kept in capitals.
    const QString t = Causale_Pag.text().toUpper();
    Causale_Pag.setText(t.trimmed().isEmpty() ? QStringLiteral("M") : t);
  };
  for (const int i : CF_Revisore.indexes()) CF_Revisore(i).onLostFocus = [this, i] { lasciaRevisore(i); };
  Tp_Revisore.onLostFocus = [this] { lasciaTpRevisore(); };
}

// Gives the index of the first option that is on, and the employees' job when none is.
int QVSTM770::Lavoro() const {
  for (const int i : Tipo_Lav.indexes())
    if (Tipo_Lav(i).value()) return i;
  return Lavoro_Dipendenti;
}

// Works out every state anew from the selected job, whatever was enabled before. Options that do
// not belong to the job are also cleared, not just disabled, so that a choice made for one job
// cannot remain ticked for the next.
void QVSTM770::Abilita_Campi() {
  const int lavoro = Lavoro();
  Par_Causale.setEnabled(false);
  Label4.setEnabled(false);
  Causale_Pag.setEnabled(false);
  Frm_Direzione.setEnabled(true);

  const bool scansione = lavoro == Lavoro_Dipendenti || lavoro == Lavoro_Autonomi;
  const bool brogliaccio = lavoro == Lavoro_Brogliaccio;
  const bool file = lavoro == Lavoro_File;
  Par_Generali.setEnabled(scansione);
  if (!scansione) {
    Cod_In.setText(QString());
    Cod_Fi.setText(QString());
  }
  Frm_Direzione.setEnabled(lavoro == Lavoro_Dipendenti || brogliaccio);
  if (lavoro == Lavoro_Autonomi) {
    Par_Causale.setEnabled(true);
    Label4.setEnabled(true);
    Causale_Pag.setEnabled(true);
  }
  Par_Stampa.setEnabled(brogliaccio);
  for (const int i : St_Sce.indexes()) St_Sce(i).setEnabled(brogliaccio);
  Label8.setEnabled(brogliaccio);
  Data_Stampa.setEnabled(brogliaccio);
  // Cleared at each call, also when the job that uses it is selected.
  Riga_Sep.setValue(0);
  Riga_Sep.setEnabled(brogliaccio);
  if (!scansione) {
    Azzera.setValue(0);
    Pilota.setValue(0);
  }
  Azzera.setEnabled(scansione);
  Pilota.setEnabled(scansione);
  if (lavoro != Lavoro_Dipendenti) Integra_Inps.setValue(0);
  Integra_Inps.setEnabled(lavoro == Lavoro_Dipendenti);
  // Selecting the employees' job ticks this again, even if the person had removed the tick
  // earlier; the other jobs clear it.
  Segnala_Err.setValue(lavoro == Lavoro_Dipendenti ? 1 : 0);
  Segnala_Err.setEnabled(lavoro == Lavoro_Dipendenti);
  Par_Correttiva.setEnabled(file);
  if (!file) Correttiva.setValue(0);
  Correttiva.setEnabled(file);
  Par_Firma.setEnabled(file);
  Firma_Rev.setEnabled(file);
  Firma_dich.setEnabled(file);
  if (file) {
    // For the file job the auditor's boxes depend on the signature tick, so enabling the frame is
    // not enough.
    clicFirmaRev();
  } else {
    for (const int i : CF_Revisore.indexes()) CF_Revisore(i).setEnabled(false);
    Tp_Revisore.setEnabled(false);
  }
  CmdOk.setEnabled(Esecuzione_Disponibile(lavoro));
}

void QVSTM770::clicStSce(int i) {
  // Only choice 3 uses a year typed by hand. The others empty the box and reset `P_Anno`, so that
  // a year entered before has no effect.
  if (i == 3) {
    Anno_St.setVisible(true);
  } else {
    Anno_St.setText(QString());
    Anno_St.setVisible(false);
    P_Anno = 0;
  }
}

void QVSTM770::clicFirmaRev() {
  const bool attivo = Firma_Rev.isTicked();
  for (const int i : CF_Revisore.indexes()) CF_Revisore(i).setEnabled(attivo);
  Tp_Revisore.setEnabled(attivo);
}

void QVSTM770::lasciaAnnoSel() {
  Par_Dialogo = Anno_Sel.text().toInt();
  if (Caricamento_In_Corso == 1) return;
  // Settings are kept by four-digit year: any other text would open the parameters of no year.
  static const QRegularExpression quattroCifre(QStringLiteral("^[0-9]{4}$"));
  if (!quattroCifre.match(Anno_Sel.text()).hasMatch()) {
    host().messageBox(QStringLiteral("L'anno <") + Anno_Sel.text() +
                          QStringLiteral("> non è valido: indicare l'anno con quattro cifre."),
                      platform::mb::Information, caption());
    Anno_Sel.setFocus();
    return;
  }
  // The old year's texts go first, so that a failed reading cannot leave them standing under the
  // new year.
  Parametri_Form.fill(QString());
  // A year whose settings cannot be read closes the window.
  if (!leggi_Parametri_Area(Anno_Sel.text())) unload();
}

void QVSTM770::lasciaAnnoSt() {
  // Reset at the start, so an empty or refused year leaves 0, meaning no year chosen.
  P_Anno = 0;
  const QString t = Anno_St.text().trimmed();
  if (t.isEmpty()) return;
  const int anno = t.toInt();
  const int sel = int(valore(Anno_Sel.text()));
  if (anno >= sel - 2 && anno <= sel) {
    // Counts back from the selected year, which is 1: with 2023 selected, 2022 gives 2 and 2021
    // gives 3. Years outside these three are refused.
    P_Anno = sel - anno + 1;
    return;
  }
  Anno_St.setText(QString());
  Anno_St.setFocus();
}

void QVSTM770::lasciaRevisore(int i) {
  platform::TextBox& casella = CF_Revisore(i);
  casella.setText(senzaCoda(casella.text()).toUpper());
  try {
    // Saved on leaving the box, in the section of the year in hand. Box 0 is stored as
    // Cod_Fis_Revisore_1, the key `leggi_Parametri_Area` reads back.
    platform::ini::writeString(shell::File_Ini_Condiviso(ambiente_), Sezione_770(Par_Dialogo),
                               QStringLiteral("Cod_Fis_Revisore_") + QString::number(i + 1), casella.text());
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("CF_Revisore_LostFocus"), e);
  }
}

void QVSTM770::lasciaTpRevisore() {
  QString t = senzaCoda(Tp_Revisore.text());
  static const QStringList ammessi = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                      QStringLiteral("4")};
  // Empty is accepted. A refused value is cleared and the empty text is stored as well, so the
  // file does not keep the earlier type; the focus returns only after the writing.
  const bool rifiutato = !t.isEmpty() && !ammessi.contains(t);
  if (rifiutato) t.clear();
  Tp_Revisore.setText(t);
  try {
    platform::ini::writeString(shell::File_Ini_Condiviso(ambiente_), Sezione_770(Par_Dialogo),
                               QStringLiteral("Tipo_Revisore"), t);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tp_Revisore_LostFocus"), e);
  }
  if (rifiutato) Tp_Revisore.setFocus();
}

void QVSTM770::mostraParametri() {
  // The mode is 1 only for the duration of the dialog, which works directly on `Parametri_Form`.
  // Cutting the texts into `Parametri` is left to the callers.
  Modo_Chiamata = 1;
  if (mostraParametri_) mostraParametri_(Par_Dialogo, Modo_Chiamata, Parametri_Form);
  Modo_Chiamata = 0;
}

void QVSTM770::tastoParametri() {
  mostraParametri();
  try {
    const QString file = shell::File_Ini_Condiviso(ambiente_);
    // These two values are not among the five texts of `Parametri_Form`, so they are read again
    // from the file after the dialog. If that fails, the message is shown and the texts are still
    // cut below.
    Data_Carica = platform::ini::readString(file, Sezione_770(Par_Dialogo), Chiave_Data_Carica);
    Codice_Ateco =
        platform::ini::readString(file, Sezione_Dm10(Par_Dialogo), QStringLiteral("codice_Ateco")).trimmed();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Altre_Sel4_Click"), e);
  }
  Passa_Par_A_Variabili(Parametri_Form, Parametri);
}

// Returns false only after showing its own message. The callers decide what follows: loading ends
// the program, leaving the year box closes the window.
bool QVSTM770::leggi_Parametri_Area(const QString& Anno) {
  try {
    Stampe_Salvate.fill(QString());
    Lunghezze_Campi_Aree.fill(QString());
    const QString file = shell::File_Ini_Condiviso(ambiente_);
    const int anno = Anno.trimmed().toInt();
    // The values come back in the order of the keys and are taken by position below, so a key
    // added or moved here changes the meaning of each index after it.
    const QStringList dm10 =
        platform::ini::readStrings(file, Sezione_Dm10(anno),
                                   {Chiave_Parametri, Chiave_Comp_Ordin, Chiave_Comp_Acces, Chiave_Path_Files,
                                    QStringLiteral("codice_Ateco")});
    const QString sezione770 = Sezione_770(anno);
    const QStringList m770 = platform::ini::readStrings(
        file, sezione770,
        {Chiave_Codici_770, Chiave_Data_Carica, QStringLiteral("Cod_Fis_Revisore_1"),
         QStringLiteral("Cod_Fis_Revisore_2"), QStringLiteral("Tipo_Revisore")});
    // A text of blanks becomes empty, as the test for a year without settings needs; otherwise the
    // leading blanks stay, because the fields are later cut by position.
    Parametri_Form[0] = senzaCoda(dm10.at(0)).trimmed().isEmpty() ? QString() : senzaCoda(dm10.at(0));
    Parametri_Form[1] = senzaCoda(dm10.at(1)).trimmed().isEmpty() ? QString() : senzaCoda(dm10.at(1));
    Parametri_Form[2] = senzaCoda(dm10.at(2)).trimmed().isEmpty() ? QString() : senzaCoda(dm10.at(2));
    Parametri_Form[3] = dm10.at(3).trimmed();
    Codice_Ateco = dm10.at(4).trimmed();
    Parametri_Form[4] = m770.at(0);
    Data_Carica = m770.at(1);
    CF_Revisore(0).setText(m770.at(2).trimmed());
    CF_Revisore(1).setText(m770.at(3).trimmed());
    Tp_Revisore.setText(m770.at(4).trimmed());
    // Kept in the general section, so it is the same for every year.
    Cod_Fis_Brondal = platform::ini::readString(file, kAmbiente, QStringLiteral("Cf_Brondal")).trimmed();

    bool vuoti = true;
    for (const QString& p : Parametri_Form) vuoti = vuoti && p.isEmpty();
    // Five empty texts mean a year never set up, so the dialog opens before anything is cut.
    if (vuoti) mostraParametri();
    Passa_Par_A_Variabili(Parametri_Form, Parametri);
    const QString cartella = Parametri.Par_Gen_770[4].trimmed();
    // Both institute codes must begin with a number other than 0 and a folder must be given; a
    // lone backslash counts as no folder.
    if (valore(Parametri.Par_Gen_770[0]) == 0 || valore(Parametri.Par_Gen_770[1]) == 0 ||
        cartella.isEmpty() || cartella == QLatin1String("\\")) {
      // The dialog is offered once here, not in a loop: its result is cut again and accepted as it
      // stands.
      mostraParametri();
      Passa_Par_A_Variabili(Parametri_Form, Parametri);
    }
    return true;
  } catch (const std::exception& e) {
    // Only the platform's own errors carry a number; any other exception is shown under the
    // internal-error number.
    const auto* errore = dynamic_cast<const platform::Errore*>(&e);
    const long n = errore != nullptr ? errore->numero() : shell::Errore_Interno;
    host().messageBox(QStringLiteral("Si è verificato l'errore") + shell::Str(n) +
                          QStringLiteral(" in leggi_Parametri_Area"),
                      platform::mb::OkOnly);
    return false;
  }
}

}  // namespace returns::m770
