#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace platform {
class Host;
}

namespace output {

// What every document window (staff, students, budget) does around the merge: waiting for a
// document the word processor holds open, opening a finished document, opening a template to edit.
// Messages are titled with the window's caption.
class Documenti_Form {
 public:
  Documenti_Form(platform::Host& host, QString titolo);

  // While the office suite holds `percorso` open, shows `testo` with "Riprova" and "Annulla"
  // (critical icon): "Riprova" looks again, "Annulla" gives false. True once it is closed.
  bool Attendi_Chiusura(const QString& percorso, const QString& testo);

  // Opens a finished document with the desktop's program for its type. When that fails, tells the
  // person where to correct the editor (`editor`, the setting "Editor_Rtf") and gives false; the run
  // goes on with the next document.
  bool Stampa_File_Rtf(const QString& cartella, const QString& nome, const QString& editor);

  // The lines of the template `percorso` (native), as documents::Righe_Modello reads them. A
  // template that is missing, a folder, unreadable or not a whole RTF document is refused naming
  // it (exclamation icon, the caption): "Il testo <percorso> non esiste. Impossibile proseguire",
  // "... è una cartella, non un file. ...", "... non può essere letto (numero-descrizione). ...",
  // or the RTF refusal with its line; then nothing is given.
  std::optional<QStringList> Leggi_Modello(const QString& percorso);

  // "Varia il Testo": opens the template `nome` of `cartella` with the desktop's program, creating
  // it first when it is not there: an empty RTF for a ".rtf" name, an empty file for a text
  // template (whose editor, `editor`, is then "Editor_Testi"). When it cannot be opened, tells the person where
  // to correct the editor and gives false (the window then shows its settings).
  bool Apri_Modello(const QString& cartella, const QString& nome, const QString& editor);

  // The checks of a template name typed in the window, on leaving it (`nome` trimmed, not empty):
  // shows the message of Messaggio_Nome_Modello (the path refusal with the exclamation icon and
  // the caption, the others plain) and gives false; true when the name is accepted.
  bool Nome_Modello_Accettato(const QString& nome, const QString& estensione);

  // "Varia il Testo"'s checks before it opens the template `nome` (trimmed): a blank name ("Occorre
  // indicare il nome del file da modificare o creare") and a name with a path (exclamation icon,
  // the caption) are refused with their message and give false.
  bool Nome_Modello_Da_Variare(const QString& nome);

 private:
  platform::Host& host_;
  QString titolo_;
};

// Why a template name typed in a document window is refused, "" when it is accepted: a name with
// a path ("Il nome del file non deve contenere percorsi": a template is a file of the templates
// folder), one not ending in ".rtf" in any letter case (`estensione`, the window's own text), one
// of fewer than five characters.
QString Messaggio_Nome_Modello(const QString& nome, const QString& estensione);

// The empty RTF that "Varia il Testo" creates for a new template.
inline constexpr char Rtf_Vuoto[] = "{\\rtf1\\ansi\\ansicpg1252 }\r\n";

}  // namespace output
