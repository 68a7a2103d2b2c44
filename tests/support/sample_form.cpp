/*
 * Fills the controls declared in the header and ties their events to log, which tests read to see
 * what happened and in what order. The constructor first gives every control the plain logging
 * handlers, then replaces some of them with handlers that also act. The form's own load, activate
 * and unload events go into the same log.
 */
#include "support/sample_form.h"

namespace support {

SampleForm::SampleForm(platform::Host& host)
    : Form(host, QStringLiteral("QVPROVA"), QStringLiteral("MODULO DI PROVA")) {
  // This has to come first: the handlers assigned below replace these, and would be overwritten if
  // it ran later.
  for (platform::Control* control : controls()) logEvents(*control);

  Cod_In.setMaxLength(20);
  // Letters in capitals; "|" refused.
  Cod_In.onKeyPress = [this](int& key) {
    // Logged before the key is changed: typing "a" logs 97 and then passes on 65, "A". A key of 0
    // means refused. Only a to z are raised, so accented letters stay as they are.
    log << QStringLiteral("KeyPress:Cod_In:%1").arg(key);
    if (key == '|') key = 0;
    if (key >= 'a' && key <= 'z') key -= 32;
  };
  // "d" puts the date in and is itself refused.
  Da_Data.onKeyPress = [this](int& key) {
    log << QStringLiteral("KeyPress:Da_Data:%1").arg(key);
    if (key == 'd' || key == 'D') {
      Da_Data.setText(QStringLiteral("01/02/2024"));
      key = 0;
    }
  };
  for (const char* sesso : {"", "M", "F"}) Sesso_Sel.addItem(QString::fromLatin1(sesso));
  Scuola_Sel.setEditable(true);
  Scuola_Sel.addItem(QStringLiteral("0001 - Sede centrale"));
  Scuola_Sel.addItem(QStringLiteral("0002 - Plesso Verdi"));
  Codice.setLocked(true);
  Codice.setText(QStringLiteral("A001"));
  Note.setMultiLine(true);
  Campi.setMultiSelect(true);
  for (const char* campo : {"Cognome", "Nome", "Data di nascita", "Sesso"})
    Campi.addItem(QString::fromLatin1(campo));
  Ordine.setSorted(true);
  for (const char* voce : {"verdi", "Bianchi", "rossi"}) Ordine.addItem(QString::fromLatin1(voce));
  Da_Anagrafico(2).setHighlightsFocus(false);
  CmdOk.setDefault(true);
  CmdExit.setCancel(true);
  // Replaces the logging handler, so it has to write the Click line itself.
  CmdExit.onClick = [this] {
    log << QStringLiteral("Click:CmdExit");
    unload();
  };
  // Drops whatever the filling above logged, so a test starts from an empty log.
  log.clear();
}

void SampleForm::logEvents(platform::Control& control) {
  const QString name = control.displayName();
  control.onClick = [this, name] { log << QStringLiteral("Click:") + name; };
  control.onDblClick = [this, name] { log << QStringLiteral("DblClick:") + name; };
  control.onChange = [this, name] { log << QStringLiteral("Change:") + name; };
  control.onGotFocus = [this, name] { log << QStringLiteral("GotFocus:") + name; };
  control.onLostFocus = [this, name] { log << QStringLiteral("LostFocus:") + name; };
  control.onKeyPress = [this, name](int& key) { log << QStringLiteral("KeyPress:%1:%2").arg(name).arg(key); };
  control.onKeyDown = [this, name](int& key, int shift) {
    log << QStringLiteral("KeyDown:%1:%2:%3").arg(name).arg(key).arg(shift);
  };
}

void SampleForm::onLoad() {
  log << QStringLiteral("Load");
  Tp_st(2).setValue(true);
}

void SampleForm::onActivate() {
  log << QStringLiteral("Activate");
}

void SampleForm::onQueryUnload(bool& cancel, platform::UnloadMode mode) {
  log << QStringLiteral("QueryUnload:%1").arg(static_cast<int>(mode));
  // Kept even when the close is refused, so a test can check the mode of a refused attempt.
  lastUnloadMode = mode;
  cancel = refuseClose;
}

void SampleForm::onUnload() {
  log << QStringLiteral("Unload");
}

}  // namespace support
