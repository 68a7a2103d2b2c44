#include "tools/sql_commands/qvcmdsql.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/credenziali.h"
#include "platform/db/external_db.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/forms/keys.h"
#include "platform/paths/paths.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/manuali.h"
#include "shell/messaggi.h"
#include "shell/parametri.h"
#include "shell/tasti.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace tools::sql_commands {

namespace mb = platform::mb;

namespace {

// The Windows notepad, as the settings of Windows workstations name it ("C:\WINDOWS\SYSTEM32\
// NOTEPAD.EXE", or the folder of older systems): where it cannot be, it means what the default of
// this machine means.
bool notepadDiWindows(const QString& editor) {
#ifdef Q_OS_WIN
  Q_UNUSED(editor);
  return false;
#else
  static const QRegularExpression notepad(QStringLiteral(R"(^[A-Z]:\\(.*\\)?NOTEPAD\.EXE$)"),
                                          QRegularExpression::CaseInsensitiveOption);
  return notepad.match(editor.trimmed()).hasMatch();
#endif
}

}  // namespace

QVCMDSQL::QVCMDSQL(platform::Ambiente& ambiente, const QString& modo)
    : Form(ambiente.host(), QStringLiteral("QVCMDSQL"),
           QStringLiteral("Esecuzione Comandi SQL su Data Base Di Voved In Rete")),
      ambiente_(ambiente),
      modo_(modo) {
  // The account change on liquidation rows is not offered.
  Scelta(1).setVisible(false);
  Est_File.setMaxLength(4);
  for (const int i : Scelta.indexes()) Scelta(i).onClick = [this] { sceltaLavoro(); };
  Mod_Par.onClick = [this] { Personalizza_Var_Par(); };
  Mod_Par.onLostFocus = [this] { Personalizza_Var_Par(); };
  Lista_Cmd.onClick = [this] { Nome_Testo.setText(Lista_Cmd.text()); };
  Lista_Cmd.onGotFocus = [this] { Nome_Testo.setText(Lista_Cmd.text()); };
  Nome_Testo.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 9); };
  Nome_Testo.onLostFocus = [this] { lasciaNome(); };
  for (platform::TextBox* casella : {&Path_File, &Path_Editor, &Est_File}) {
    casella->onGotFocus = [casella] {
      casella->setText(casella->text().trimmed());
      casella->selectAll();
    };
    casella->onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  }
  Path_File.onLostFocus = [this] { lasciaPath(); };
  Path_Editor.onLostFocus = [this] { Path_Editor.setText(Path_Editor.text().toUpper()); };
  Est_File.onLostFocus = [this] { lasciaEstensione(); };
  Cmd_Edit.onClick = [this] { tastoEdit(); };
  Cmd_Salva.onClick = [this] { tastoSalva(); };
  Cmd_Ok.onClick = [this] { Tasto_Esecuzione_Comando(); };
  CmdExit.onClick = [this] { tastoFine(); };
  // Escape closes the window as "Fine" does.
  CmdExit.setCancel(true);
  Help.onClick = [this] { shell::Leggi_Manuale(ambiente_, Manuale); };

  Lista_Rev_Sel.setFixedPitch(true);
  Label11.setFixedPitch(true);
  Anno_Rev.setMaxLength(4);
  Anno_Rev.onGotFocus = [this] { Anno_Rev.selectAll(); };
  Anno_Rev.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  Anno_Rev.onLostFocus = [this] { setStatusText(QString()); };
  Ric_Rev.onClick = [this] { caricaReversali(Accertamenti.isTicked()); };
  Lista_Rev_Sel.onLostFocus = [this] { prendiRiga(); };
  static const int lunghezze[7] = {1, 3, 2, 2, 3, 10, 50};
  for (const int i : R_1.indexes()) {
    const int colonna = i % 7;
    platform::TextBox& cella = R_1(i);
    cella.setMaxLength(i == 42 ? 10 : lunghezze[colonna]);
    if (i == 42 || (colonna >= 2 && colonna <= 4)) {
      cella.setEnabled(false);
      continue;
    }
    cella.onGotFocus = [this, i] { entraCella(i); };
    cella.onLostFocus = [this, i] { lasciaCella(i); };
    const int tipo = colonna == 1 ? 3 : colonna == 5 ? 1 : 0;
    cella.onKeyPress = [tipo](int& tasto) { shell::Controlla_Tasto(tasto, tipo); };
    if (colonna <= 1) {
      cella.onKeyDown = [this, i](int& codice, int) {
        if (codice == platform::keys::F6) scegliProgetto(i - i % 7);
      };
    }
  }
  Label14.onClick = [this] { scegliProgetto(Riga_Prg_Corrente); };
  Cmd_2.onClick = [this] { Tasto_Esecuzione_2(); };
}

QVCMDSQL::~QVCMDSQL() = default;

int& QVCMDSQL::salvaParametriFlag() {
  return ambiente_.stato<Stato_Comandi_Sql>().Salva_Parametri;
}

void QVCMDSQL::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  bool apertura = false;
  try {
    g.Path_Programma = shell::Leggi_Path_Programma(ambiente_);
    apertura = true;
    g.Cod_Programma = Cod_Programma;
    Cmd_Salva.setEnabled(false);
    Path_File.setText(shell::Leggi_Ini(Chiave_Path, {}, Sezione, shell::File_Ini_Condiviso(ambiente_)));
    const QString locale = shell::File_Ini_Locale(ambiente_);
    Path_Editor.setText(shell::Leggi_Ini(Chiave_Editor, {}, Sezione, locale));
    Est_File.setText(shell::Leggi_Ini(Chiave_Estensione, {}, Sezione, locale));
    Nome_File_Esterno = shell::Leggi_Ini(Chiave_File_Esterno, {}, Sezione, locale);
    if (Nome_File_Esterno.isEmpty()) Nome_File_Esterno = File_Esterno_Predefinito;
    if (Path_File.text().isEmpty()) {
      Path_File.setText(Path_Predefinito);
      Mod_Par.setValue(1);
      QDir().mkpath(shell::Cartella_Nativa(ambiente_, Path_Predefinito));
    }
    apertura = false;
    if (Path_Editor.text().isEmpty() || notepadDiWindows(Path_Editor.text()))
      Path_Editor.setText(Editor_Predefinito);
    if (Est_File.text().isEmpty()) Est_File.setText(Estensione_Predefinita);
    Leggi_Lista_Cmd();
    g.Cod_Area = QStringLiteral("PER");
    shell::leggi_Parametri_Generali(ambiente_);
    Leggi_Mesi();
    Leggi_Strutture_Retributive();
    Lb_Scuola.setCaption(g.Scuola_Selezionata);
  } catch (const shell::Fine_Programma&) {
    throw;
  } catch (const std::exception& e) {
    shell::Errore_Caricamento_Form(host(), apertura, e);
  }
  Scelta(modo_ == QStringLiteral("1") ? 2 : 0).setValue(true);
}

void QVCMDSQL::sceltaLavoro() {
  Personalizza_Var_Liq();
  Personalizza_Var_Par();
}

void QVCMDSQL::Personalizza_Var_Liq() {
  Cmd_Ok.setVisible(false);
  Cmd_2.setVisible(false);
  const bool lavoroComandi = Scelta(0).value();
  const bool lavoroEntrate = Scelta(2).value();
  Edit_Testo.setEnabled(lavoroComandi);
  Cmd_Edit.setEnabled(lavoroComandi);
  Frm_Rev.setVisible(lavoroEntrate);
  if (lavoroComandi) Cmd_Ok.setVisible(true);
  if (lavoroEntrate) {
    Cmd_2.setVisible(true);
    caricaReversali(false);
  }
}

void QVCMDSQL::Personalizza_Var_Par() {
  const bool sbloccati = Mod_Par.isTicked();
  Frm_Par.setEnabled(sbloccati);
  Cmd_Salva.setEnabled(sbloccati);
  if (sbloccati) salvaParametriFlag() = 1;
}

void QVCMDSQL::Leggi_Lista_Cmd() {
  try {
    Lista_Cmd.clear();
    Lista_Cmd.addItem(QString(), 0);
    const QString cartella = shell::Cartella_Nativa(ambiente_, Path_File.text());
    if (cartella.isEmpty()) return;
    for (const QString& nome :
         platform::paths::listWildcard(cartella, QStringLiteral("*") + Est_File.text().trimmed()))
      Lista_Cmd.addItem(nome);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Lista_Cmd"), e);
  }
}

void QVCMDSQL::lasciaNome() {
  setStatusText(QString());
  Nome_Testo.setText(Nome_Testo.text().trimmed());
  const qsizetype lunghezza = Nome_Testo.text().size();
  if (lunghezza == 0) {
    Cmd_Edit.setEnabled(false);
  } else if (lunghezza < 5) {
    host().messageBox(QStringLiteral("Il nome del file deve essere almeno di 5 caratteri"));
    Nome_Testo.setFocus();
  } else {
    Cmd_Edit.setEnabled(true);
  }
}

void QVCMDSQL::lasciaPath() {
  Path_File.setText(Path_File.text().toUpper());
  const QString testo = Path_File.text().trimmed();
  if (!testo.endsWith(QLatin1Char('\\'))) Path_File.setText(testo + QLatin1Char('\\'));
}

void QVCMDSQL::lasciaEstensione() {
  Est_File.setText(Est_File.text().toUpper());
  if (!Est_File.text().trimmed().startsWith(QLatin1Char('.'))) {
    host().messageBox(QStringLiteral("Il primo carattere della estensione deve essere il Punto (.)"),
                      mb::Information, caption());
    Est_File.setFocus();
  }
}

QString QVCMDSQL::fileComandiNativo() const {
  const QString percorso = ambiente_.percorsi().toNative(Path_File.text() + Nome_Testo.text());
  return platform::paths::findCaseInsensitive(QDir::cleanPath(percorso));
}

void QVCMDSQL::tastoEdit() {
  if (Nome_Testo.text().trimmed().isEmpty()) {
    host().messageBox(QStringLiteral("Occorre indicare il nome del file da modificare/creare"));
    Nome_Testo.setFocus();
    return;
  }
  const QString file = fileComandiNativo();
  const QString editor = Path_Editor.text().trimmed();
  // Every failure is told once, and unlocks the settings so that the folder or the editor can be
  // corrected.
  const auto rifiuta = [this](const QString& testo) {
    host().messageBox(platform::db::senzaCredenziali(testo), mb::Exclamation);
    Mod_Par.setValue(1);
  };
  if (!QFileInfo::exists(file)) {
    QFile nuovo(file);
    if (!nuovo.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      rifiuta(QStringLiteral("Impossibile creare il file <") + QDir::toNativeSeparators(file) +
              QStringLiteral(">: ") + nuovo.errorString());
      return;
    }
  }
  if (editor.isEmpty() || editor.compare(Editor_Predefinito, Qt::CaseInsensitive) == 0 ||
      notepadDiWindows(editor)) {
    // The desktop's text editor, as the desktop opens a file of its kind. No program was named, so
    // none is named in the message.
    if (!host().openDocument(file))
      rifiuta(QStringLiteral("Nessun editor di testo è disponibile su questo computer per aprire il file <") +
              QDir::toNativeSeparators(file) +
              QStringLiteral(">: indicare il programma nel campo \"Path Editor di Testo\" dei Parametri."));
    return;
  }
  const QString indicato = shell::Percorso_Nativo(ambiente_, editor);
  const QString programma =
      QFileInfo::exists(indicato) ? indicato : platform::paths::findCaseInsensitive(indicato);
  QString motivo;
  if (!QFileInfo::exists(programma)) {
    rifiuta(QStringLiteral("Impossibile aprire l'editor <") + indicato +
            QStringLiteral(">: il programma non esiste."));
    return;
  }
  if (!host().startProgram(programma, {file}, &motivo))
    rifiuta(QStringLiteral("Impossibile aprire l'editor <") + programma + QStringLiteral(">: ") + motivo);
}

void QVCMDSQL::salvaParametri(const QString& nomeSub) {
  try {
    shell::Scrive_Ini(ambiente_, Sezione, Chiave_Path, Path_File.text(),
                      shell::File_Ini_Condiviso(ambiente_));
    shell::Scrive_Ini_Chiavi(ambiente_, Sezione,
                             {{Chiave_Editor, Path_Editor.text()}, {Chiave_Estensione, Est_File.text()}},
                             shell::File_Ini_Locale(ambiente_));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
  }
}

void QVCMDSQL::tastoSalva() {
  salvaParametri(QStringLiteral("Tasto_Salva"));
  Leggi_Lista_Cmd();
}

void QVCMDSQL::tastoFine() {
  if (salvaParametriFlag() == 1) salvaParametri(QStringLiteral("Tasto_Fine"));
  unload();
}

}  // namespace tools::sql_commands
