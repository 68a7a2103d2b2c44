/*
 * Prepares, checks and opens document files for a window, telling the person in a message box
 * titled with its caption when something stops it. Names are checked first, by a function that
 * only chooses the message and by methods that show it; folder and name are then joined into one
 * path for opening or creating the file. The only state kept is the host reference and the
 * caption, so the host must outlive the object. Most refusals come back as false or an empty
 * optional, but a template that cannot be created throws.
 */
#include "output/documenti_form.h"

#include "documents/documento_rtf.h"
#include "documents/fusione.h"
#include "documents/nomi.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/fileerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace output {

namespace {

// Either slash at the end of the folder counts as its separator, so "modelli/" and "modelli" both
// give "modelli/a.rtf" for "a.rtf". An empty folder leaves the name alone; a slash added there
// would point at the root.
QString unisci(const QString& cartella, const QString& nome) {
  if (cartella.isEmpty()) return nome;
  if (cartella.endsWith(QLatin1Char('/')) || cartella.endsWith(QLatin1Char('\\'))) return cartella + nome;
  return cartella + QLatin1Char('/') + nome;
}

// The editor's path is only shown here: the opening itself goes through the host, which is not
// given it.
QString editoreMancante(const QString& primaRiga, const QString& editor) {
  const QString a_capo = QStringLiteral("\r\n");
  return primaRiga + a_capo + QStringLiteral("La procedura lo ha cercato nel percorso:") + a_capo +
         QLatin1Char('<') + editor + QLatin1Char('>') + a_capo +
         QStringLiteral("Correggere il percorso di ricerca in Parametri:") + a_capo;
}

}  // namespace

Documenti_Form::Documenti_Form(platform::Host& host, QString titolo) : host_(host), titolo_(std::move(titolo)) {}

bool Documenti_Form::Attendi_Chiusura(const QString& percorso, const QString& testo) {
  // The document is looked at again after each Retry, so a Retry pressed too early just asks once
  // more.
  while (documents::Documento_Aperto(percorso)) {
    if (host_.messageBox(testo, platform::mb::RetryCancel | platform::mb::Critical, titolo_) != platform::mb::Retry)
      return false;
  }
  return true;
}

std::optional<QStringList> Documenti_Form::Leggi_Modello(const QString& percorso) {
  const QString nome = QStringLiteral("Il testo <") + QDir::toNativeSeparators(percorso) + QLatin1Char('>');
  const QString fine = QStringLiteral(" Impossibile proseguire");
  QString rifiuto;
  const QFileInfo info(percorso);
  if (!info.exists()) {
    rifiuto = nome + QStringLiteral(" non esiste.") + fine;
  } else if (info.isDir()) {
    rifiuto = nome + QStringLiteral(" è una cartella, non un file.") + fine;
  } else {
    // A file that exists can still fail to be read, so the reading has its own refusal. Only
    // platform::Errore becomes a message; any other exception reaches the caller.
    try {
      return documents::Righe_Modello(percorso);
    } catch (const platform::Errore& e) {
      // A template that is not a whole RTF document names itself and its line already.
      rifiuto = e.numero() == platform::codici::FormatoFileNonValido
                    ? e.descrizione() + fine
                    : nome + QStringLiteral(" non può essere letto (") + QString::number(e.numero()) +
                          QLatin1Char('-') + e.descrizione() + QStringLiteral(").") + fine;
    }
  }
  host_.messageBox(rifiuto, platform::mb::Exclamation, titolo_);
  return std::nullopt;
}

bool Documenti_Form::Stampa_File_Rtf(const QString& cartella, const QString& nome, const QString& editor) {
  if (host_.openDocument(unisci(cartella, nome))) return true;
  host_.messageBox(
      editoreMancante(QStringLiteral("L'editor del documento non è stato trovato e quindi non è possibile aprirlo."),
                      editor),
      platform::mb::Information, titolo_);
  return false;
}

bool Documenti_Form::Apri_Modello(const QString& cartella, const QString& nome, const QString& editor) {
  const QString percorso = unisci(cartella, nome);
  // A text template (any name not ending in ".rtf") starts as an empty file.
  const bool rtf = nome.right(4).toUpper() == QLatin1String(".RTF");
  // The size less one leaves out the literal's closing NUL, which would otherwise end up in the
  // file.
  const QByteArray vuoto = rtf ? QByteArray(Rtf_Vuoto, sizeof(Rtf_Vuoto) - 1) : QByteArray();
  if (!QFileInfo::exists(percorso)) {
    platform::text::checkFileName(percorso);
    QFile nuovo(percorso);
    // NewOnly makes the open fail if the file has appeared since the check above, so an existing
    // template is never emptied.
    if (!nuovo.open(QIODevice::WriteOnly | QIODevice::NewOnly)) throw platform::text::openFailure(percorso, true);
    const qint64 scritti = nuovo.write(vuoto);
    // The write is buffered, so a full disk may show only at the flush. The partial file is
    // removed, or the next call would find it there and open it as a finished template.
    if (scritti != vuoto.size() || !nuovo.flush()) {
      nuovo.close();
      QFile::remove(percorso);
      throw platform::text::fileError(platform::codici::DiscoPieno, percorso);
    }
  }
  if (host_.openDocument(percorso)) return true;
  host_.messageBox(editoreMancante(rtf ? QStringLiteral("L'editor del documento non è stato trovato.")
                                       : QStringLiteral("L'editor di testo non è stato trovato."),
                                   editor),
                   platform::mb::Information, titolo_);
  return false;
}

namespace {

const QString Testo_Percorso = QStringLiteral("Il nome del file non deve contenere percorsi");

}  // namespace

// An empty answer means accepted, so `estensione` must not be empty. An empty name passes too.
QString Messaggio_Nome_Modello(const QString& nome, const QString& estensione) {
  if (nome.isEmpty()) return {};
  if (!documents::Nome_Modello_Valido(nome)) return Testo_Percorso;
  if (nome.right(4).compare(QLatin1String(".RTF"), Qt::CaseInsensitive) != 0) return estensione;
  // Only ".rtf" by itself gets this far with fewer than five characters: it passes the extension
  // test but has no name before the dot.
  if (nome.size() < 5) return QStringLiteral("Il nome del file deve essere almeno di 5 caratteri");
  return {};
}

bool Documenti_Form::Nome_Modello_Accettato(const QString& nome, const QString& estensione) {
  const QString messaggio = Messaggio_Nome_Modello(nome, estensione);
  if (messaggio.isEmpty()) return true;
  if (messaggio == Testo_Percorso)
    host_.messageBox(messaggio, platform::mb::Exclamation, titolo_);
  else
    host_.messageBox(messaggio);
  return false;
}

// The extension is not checked, so a text template's name passes and Apri_Modello can create it
// empty.
bool Documenti_Form::Nome_Modello_Da_Variare(const QString& nome) {
  if (nome.isEmpty()) {
    host_.messageBox(QStringLiteral("Occorre indicare il nome del file da modificare o creare"));
    return false;
  }
  if (!documents::Nome_Modello_Valido(nome)) {
    host_.messageBox(Testo_Percorso, platform::mb::Exclamation, titolo_);
    return false;
  }
  return true;
}

}  // namespace output
