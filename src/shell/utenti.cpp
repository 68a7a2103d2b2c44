/*
 * Runs the administrator's dialog on users, passwords and rights. Gestione_Utenti checks the login
 * and the administrator's name, then opens Utenti. There, picking a user loads the rights string
 * into diritti_ and the ticks, and each tick rebuilds that string and saves it at once. The lines
 * of Lista_Diritti and the entries of righe_ run in parallel, so an index in one is valid in the
 * other. The flag caricamento_ keeps the list handlers quiet while code, and not the person,
 * changes the lists.
 */
#include "shell/utenti.h"

#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "shell/avvio.h"
#include "shell/cambio_password.h"
#include "shell/globali.h"
#include "shell/input_pw.h"
#include "shell/login.h"
#include "shell/messaggi.h"
#include "shell/password.h"

namespace shell {

namespace {

// A menu caption as it reads: "&&" is an ampersand, a single "&" marks the access key.
QString senzaTastoRapido(const QString& caption) {
  // "&File && Stampa" reads "File & Stampa".
  QString testo;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption.at(i) == QLatin1Char('&')) {
      // The extra step of `i` skips the second "&" of a pair, which would otherwise be taken for
      // the mark of an access key.
      if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&')) testo += caption.at(++i);
      continue;
    }
    testo += caption.at(i);
  }
  return testo.trimmed();
}

}  // namespace

Utenti::Utenti(platform::Ambiente& ambiente, Voci_Del_Diritto voci)
    : Form(ambiente.host(), QStringLiteral("Utenti"), QStringLiteral("Gestione Utenti e Diritti")),
      ambiente_(ambiente),
      voci_(std::move(voci)) {
  // The width of the column fs_pw_utente, varchar(30).
  Nuovo_Utente.setMaxLength(30);
  Lista_Diritti.setMultiSelect(true);
  Cmd_Fine.setCancel(true);
  // The handlers also have to cope with changes made by code, which is why mostraDiritti and
  // salvaDiritti first look at caricamento_.
  Lista_Utenti.onClick = [this] { mostraDiritti(); };
  Lista_Diritti.onClick = [this] { salvaDiritti(); };
  Cmd_Aggiungi.onClick = [this] { aggiungi(); };
  Cmd_Password.onClick = [this] { reimpostaPassword(); };
  Cmd_Fine.onClick = [this] { unload(); };
}

int Utenti::rigaDiritto(int gruppo, int voce) const {
  for (size_t i = 0; i < righe_.size(); ++i)
    if (righe_[i].gruppo == gruppo && righe_[i].voce == voce) return static_cast<int>(i);
  return -1;
}

void Utenti::onLoad() {
  for (int gruppo = 1; gruppo <= 10; ++gruppo)
    for (int voce = 1; voce <= 10; ++voce) {
      QStringList captions;
      if (voci_) {
        for (const QString& caption : voci_(gruppo, voce)) captions << senzaTastoRapido(caption);
        // A right that no menu entry uses gets no line, and so no entry in righe_ either.
        if (captions.isEmpty()) continue;
      }
      QString riga = QStringLiteral("%1,%2").arg(gruppo).arg(voce);
      if (!captions.isEmpty()) riga += QStringLiteral(" - ") + captions.join(QStringLiteral("; "));
      Lista_Diritti.addItem(riga);
      // Must stay next to addItem: one without the other would shift every later line to the wrong
      // right.
      righe_.push_back({gruppo, voce});
    }
  caricaUtenti(QString());
}

QString Utenti::utenteSelezionato() const {
  return Lista_Utenti.listIndex() < 0 ? QString() : Lista_Utenti.list(Lista_Utenti.listIndex());
}

// Refills the list and selects the given user, or nobody when the name is empty or not found.
void Utenti::caricaUtenti(const QString& daSelezionare) {
  try {
    caricamento_ = true;
    Lista_Utenti.clear();
    for (const QString& utente : Elenco_Utenti(ambiente_)) Lista_Utenti.addItem(utente);
    caricamento_ = false;
    const int riga = daSelezionare.isEmpty() ? -1 : Lista_Utenti.findItem(daSelezionare);
    // Selecting a line is counted on to run mostraDiritti through onClick; with no line to select,
    // it is called directly to clear the ticks and disable the controls.
    if (riga >= 0)
      Lista_Utenti.setListIndex(riga);
    else
      mostraDiritti();
  } catch (const platform::Errore& e) {
    // Lowered here too, or after a failed read the handlers would go on ignoring every click.
    caricamento_ = false;
    Mostra_Errore_Sub(ambiente_, QStringLiteral("Utenti"), e);
  }
}

void Utenti::mostraDiritti() {
  if (caricamento_) return;
  const QString utente = utenteSelezionato();
  diritti_.clear();
  // Rights that could not be read are not offered: a tick would store them as all withdrawn.
  bool letti = !utente.isEmpty();
  try {
    if (letti) {
      if (const std::optional<Utente_Password> riga = Leggi_Utente_Password(ambiente_, utente))
        diritti_ = riga->diritti;
    }
  } catch (const platform::Errore& e) {
    Mostra_Errore_Sub(ambiente_, QStringLiteral("Utenti"), e);
    letti = false;
  }
  // Setting the ticks must not reach salvaDiritti, which would store a half-filled list.
  caricamento_ = true;
  for (size_t i = 0; i < righe_.size(); ++i)
    Lista_Diritti.setSelected(static_cast<int>(i), Ha_Diritto(diritti_, righe_[i].gruppo, righe_[i].voce));
  caricamento_ = false;
  Lista_Diritti.setEnabled(letti);
  // Depends on the selection alone: a password can be set even when the rights could not be read.
  Cmd_Password.setEnabled(!utente.isEmpty());
}

void Utenti::salvaDiritti() {
  if (caricamento_) return;
  const QString utente = utenteSelezionato();
  if (utente.isEmpty()) return;
  // Starts from the stored string and not from an empty one, so that rights without a line in the
  // list keep their value.
  QString diritti = diritti_;
  for (size_t i = 0; i < righe_.size(); ++i)
    diritti =
        Con_Diritto(diritti, righe_[i].gruppo, righe_[i].voce, Lista_Diritti.selected(static_cast<int>(i)));
  try {
    // False means that the row has gone since the list was filled, so the list is read again.
    if (!Salva_Diritti(ambiente_, utente, diritti)) {
      host().messageBox(QStringLiteral("L'utente ") + utente +
                            QStringLiteral(" non è più presente nella tabella degli utenti"),
                        platform::mb::Exclamation, Titolo_Suite);
      caricaUtenti(QString());
      return;
    }
    diritti_ = diritti;
    // The logged-in user's own rights count from the next menu entry.
    Globali& g = globali(ambiente_);
    if (g.Stato_Login != 0 && g.Utente == utente) g.Diritti_Utente = diritti;
  } catch (const platform::Errore& e) {
    Mostra_Errore_Sub(ambiente_, QStringLiteral("Utenti"), e);
    // Reads the rights again, so that the ticks go back to what the table holds.
    mostraDiritti();
  }
}

void Utenti::aggiungi() {
  // Normalized at once, so that the duplicate test, the new row and the later selection use the
  // same text.
  const QString nome = Nome_Utente_Normalizzato(Nuovo_Utente.text());
  if (nome.isEmpty()) {
    host().messageBox(QStringLiteral("Digitare il nome del nuovo utente"), platform::mb::Exclamation,
                      Titolo_Suite);
    Nuovo_Utente.setFocus();
    return;
  }
  try {
    if (Leggi_Utente_Password(ambiente_, nome)) {
      host().messageBox(QStringLiteral("L'utente ") + nome + QStringLiteral(" è già presente"),
                        platform::mb::Exclamation, Titolo_Suite);
      Nuovo_Utente.setFocus();
      return;
    }
    // The hash stays empty and is stored as Null; every right starts as "0".
    Utente_Password riga;
    riga.utente = nome;
    riga.diritti = QString(Lunghezza_Diritti, QLatin1Char('0'));
    Aggiungi_Utente(ambiente_, riga);
  } catch (const platform::Errore& e) {
    Mostra_Errore_Sub(ambiente_, QStringLiteral("Utenti"), e);
    return;
  }
  Nuovo_Utente.setText(QString());
  // Selects the new user before the password dialog opens. If that dialog is cancelled, the user
  // stays in the table without a password.
  caricaUtenti(nome);
  // Without a password the user cannot log in until it is set here.
  Cambio_Password cambio(ambiente_, nome, Cambio_Password::Modo::Reimposta);
  host().showModal(cambio);
}

void Utenti::reimpostaPassword() {
  const QString utente = utenteSelezionato();
  if (utente.isEmpty()) return;
  const Globali& g = globali(ambiente_);
  // Administrators who pick their own name go through the change of their own password instead of
  // a reset.
  const auto modo = utente == g.Utente ? Cambio_Password::Modo::Propria : Cambio_Password::Modo::Reimposta;
  Cambio_Password cambio(ambiente_, utente, modo);
  host().showModal(cambio);
}

void Gestione_Utenti(platform::Ambiente& ambiente, const Voci_Del_Diritto& voci) {
  Globali& g = globali(ambiente);
  if (g.Stato_Login == 0) {
    Input_Pw login(ambiente);
    ambiente.host().showModal(login);
    if (!login.completato()) return;
  }
  // Tested after the login step, so it holds both for a user already logged in and for one who has
  // just logged in.
  if (g.Utente != Utente_Amministratore) {
    ambiente.host().messageBox(
        QStringLiteral("La gestione degli utenti e dei diritti è riservata all'amministratore"),
        platform::mb::Exclamation, Titolo_Suite);
    return;
  }
  Utenti dialogo(ambiente, voci);
  ambiente.host().showModal(dialogo);
}

}  // namespace shell
