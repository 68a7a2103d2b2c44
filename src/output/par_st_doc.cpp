/*
 * Edits the folders, codes and program paths used for documents, with one dialog that serves seven
 * pages, one per opening. Loading chooses the page from the call mode or the area code, keeps it
 * in pagina_, shows its frames and fills its boxes from the ini files; confirming tests pagina_
 * again and writes the same keys back, so the two halves must be changed together. The free
 * functions give callers the import folders without the dialog, or reopen it until the caller's
 * own condition holds or the user gives up.
 */
#include "output/par_st_doc.h"

#include "output/scelta_cartella.h"
#include "platform/ambiente/ambiente.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/messaggi.h"
#include "shell/parametri.h"

#include <QDir>

namespace output {

namespace {

// This is the name of an ini section, not the class, which the code below writes in full as
// platform::Ambiente.
const QString Ambiente = QStringLiteral("AMBIENTE");
const QString SezioneImportPersonale = QStringLiteral("IMPORT EXPORT PERSONALE");
const QString SezioneImportAlunni = QStringLiteral("IMPORT EXPORT ALUNNI");
const QString SezioneLibri = QStringLiteral("SELEZIONI SU STAMPE LIBRI DI TESTO");
const QString PercorsoNonCorretto = QStringLiteral("Il percorso indicato per i file non è corretto");

// A native path ("/home/...", as the folder picker gives) rather than a Windows one.
bool nativa(const QString& cartella) {
  return cartella.trimmed().startsWith(QLatin1Char('/'));
}

// A folder as the settings keep it: with its final separator of its own kind; an empty one stays
// empty.
QString conSeparatore(const QString& cartella) {
  const QString testo = cartella.trimmed();
  if (testo.isEmpty() || testo.endsWith(QLatin1Char('\\')) || testo.endsWith(QLatin1Char('/'))) return testo;
  return testo + (nativa(testo) ? QLatin1Char('/') : QLatin1Char('\\'));
}

// The staff import folder is kept in capitals; a native path keeps its case, which names another
// folder on this system.
QString maiuscola(const QString& cartella) {
  return nativa(cartella) ? cartella : cartella.toUpper();
}

// Only an empty text takes the default: a value made of blanks is kept as it was read.
QString oppure(const QString& valore, const QString& predefinito) {
  return valore.isEmpty() ? predefinito : valore;
}

}  // namespace

QString Leggi_Path_File_Import_Alunni(platform::Ambiente& ambiente) {
  return Leggi_Path_File_Import_Alunni(ambiente, QStringLiteral("C:\\EXPORT\\ALUNNI\\"));
}

// The fallback is only returned, never written to the ini file by this read.
QString Leggi_Path_File_Import_Alunni(platform::Ambiente& ambiente, const QString& predefinita) {
  return oppure(shell::Leggi_Ini(QStringLiteral("Path_File_Import"), QString(), SezioneImportAlunni,
                                 shell::File_Ini_Condiviso(ambiente)),
                predefinita);
}

// onLoad repeats this key and fallback for its staff import page. Change both together, or the
// dialog would show a different folder from the one callers get here.
QString Leggi_Path_File_Import_Personale(platform::Ambiente& ambiente) {
  return oppure(shell::Leggi_Ini(QStringLiteral("Path_File_Import"), QString(), SezioneImportPersonale,
                                 shell::File_Ini_Condiviso(ambiente)),
                QStringLiteral("C:\\EXPORT\\PERSONALE\\"));
}

ParStDoc::ParStDoc(platform::Ambiente& ambiente)
    : Form(ambiente.host(), QStringLiteral("ParStDoc"),
           QStringLiteral("Parametri per la Gestione dei Documenti")),
      ambiente_(ambiente) {
  CmdOk.setDefault(true);
  CmdAnnulla.setCancel(true);
  CmdOk.onClick = [this] { conferma(); };
  CmdAnnulla.onClick = [this] { unload(); };
  // Shows the user the form in which the folder will be kept as soon as the box is left. conferma
  // applies the same steps again, so the stored value does not depend on this event.
  Path_Import_Personale.onLostFocus = [this] {
    Path_Import_Personale.setText(conSeparatore(maiuscola(Path_Import_Personale.text())));
  };
}

// The box goes in column 0 and scegli puts its button in column 1, so a pair needs the same frame
// and row in both calls.
platform::TextBox& ParStDoc::casella(const QString& nome, const QString& etichetta, platform::Frame* cornice,
                                     int riga) {
  return add<platform::TextBox>(
      {.name = nome, .frame = cornice, .label = etichetta, .grid = {.row = riga, .column = 0, .width = 60}});
}

// The button takes its name from the box, which must therefore exist first. The handler keeps a
// reference to the box, so the box must live as long as the button can be clicked.
platform::Button& ParStDoc::scegli(platform::TextBox& casella, platform::Frame* cornice, int riga) {
  platform::Button& tasto = add<platform::Button>({.name = QStringLiteral("Scegli_") + casella.name(),
                                                   .frame = cornice,
                                                   .caption = Caption_Scegli_Cartella,
                                                   .hint = Hint_Scegli_Cartella,
                                                   .grid = {.row = riga, .column = 1}});
  tasto.onClick = [this, &casella] {
    // The picker's title is the box's label without its final colon: "Cartella: " gives
    // "Cartella". It is read at each click, so it follows a label changed later.
    QString titolo = casella.label().trimmed();
    if (titolo.endsWith(QLatin1Char(':'))) titolo.chop(1);
    Scegli_Cartella(ambiente_, casella, titolo);
  };
  return tasto;
}

void ParStDoc::onLoad() {
  const shell::Globali& g = shell::globali(ambiente_);
  const QString condiviso = shell::File_Ini_Condiviso(ambiente_);
  // toInt gives 0 for a text that is not a number, so an empty or unreadable mode falls to the
  // default branch, where the area code decides.
  switch (g.Modo_Chiamata.trimmed().toInt()) {
    case 96: pagina_ = Pagina::ImportPersonale; break;
    case 97: pagina_ = Pagina::ImportAlunni; break;
    case 98: pagina_ = Pagina::Libri; break;
    default:
      if (g.Cod_Area == QLatin1String("ALU"))
        pagina_ = Pagina::Alunni;
      else if (g.Cod_Area == QLatin1String("PER"))
        pagina_ = Pagina::Personale;
      else if (g.Cod_Area == QLatin1String("CNT"))
        pagina_ = Pagina::Bilancio;
      else
        pagina_ = Pagina::Comuni;
  }
  const bool documenti =
      pagina_ == Pagina::Alunni || pagina_ == Pagina::Personale || pagina_ == Pagina::Bilancio;
  // The common frame accompanies the three document pages and stands alone on Comuni; the import
  // and book pages show just their own frame.
  Frm_Documenti.setVisible(documenti);
  Frm_Comuni.setVisible(documenti || pagina_ == Pagina::Comuni);
  Frm_Import_Personale.setVisible(pagina_ == Pagina::ImportPersonale);
  Frm_Import_Alunni.setVisible(pagina_ == Pagina::ImportAlunni);
  Frm_Libri.setVisible(pagina_ == Pagina::Libri);

  switch (pagina_) {
    case Pagina::ImportPersonale:
      Path_Import_Personale.setText(oppure(
          shell::Leggi_Ini(QStringLiteral("Path_File_Import"), QString(), SezioneImportPersonale, condiviso),
          QStringLiteral("C:\\EXPORT\\PERSONALE\\")));
      break;
    case Pagina::ImportAlunni:
      Path_Import_Alunni.setText(Leggi_Path_File_Import_Alunni(ambiente_));
      break;
    case Pagina::Libri:
      Path_File_Libri.setText(
          oppure(shell::Leggi_Ini(QStringLiteral("Path_File_Libri"), QString(), SezioneLibri, condiviso),
                 QStringLiteral("C:\\LIBRI_TESTO\\")));
      break;
    // The three document pages and Comuni all load here, as they all confirm through
    // confermaDocumenti.
    default: caricaDocumenti();
  }
}

void ParStDoc::caricaDocumenti() {
  const QString condiviso = shell::File_Ini_Condiviso(ambiente_);
  const QString locale = shell::File_Ini_Locale(ambiente_);
  auto leggi = [](const QString& chiave, const QString& file) {
    return shell::Leggi_Ini(chiave, QString(), Ambiente, file);
  };
  // The three areas share one frame, so the controls of the other areas must be hidden explicitly.
  // Path_Img and Path_Gen serve all three, each area with its own pair of keys: a key changed in a
  // branch below must change in confermaDocumenti too, or the value would be read from one entry
  // and saved in another.
  const bool alunni = pagina_ == Pagina::Alunni;
  const bool personale = pagina_ == Pagina::Personale;
  const bool bilancio = pagina_ == Pagina::Bilancio;
  Est_File.setVisible(alunni);
  Cod_Ist.setVisible(alunni || personale);
  Ambito_Territoriale.setVisible(bilancio);
  for (int i : Rappresentante.indexes()) Rappresentante(i).setVisible(bilancio);
  Path_Acrobat.setVisible(personale);
  Path_Voved.setVisible(personale);
  Path_File_Xml_Avcp.setVisible(personale);
  Scegli_Path_Voved.setVisible(personale);
  Scegli_Path_File_Xml_Avcp.setVisible(personale);

  // The two editors are read for every page that comes here, and on Comuni they are all that is
  // loaded. They come before the branches because the staff one looks at the text already in
  // Editor_Rtf.
  Editor_Testi.setText(leggi(QStringLiteral("Editor_Testi"), locale));
  Editor_Rtf.setText(leggi(QStringLiteral("Editor_Rtf"), locale));
  if (alunni) {
    Frm_Documenti.setCaption(QStringLiteral("Parametri per stampa documenti da Alunni"));
    Path_Img.setText(leggi(QStringLiteral("Path_Testi"), condiviso));
    Path_Gen.setText(leggi(QStringLiteral("Path_File_Rtf"), condiviso));
    Est_File.setText(leggi(QStringLiteral("Estens_files"), condiviso));
    Cod_Ist.setText(leggi(QStringLiteral("Cod_Ist_Prin"), condiviso));
  } else if (personale) {
    Frm_Documenti.setCaption(QStringLiteral("Parametri per stampa documenti da Personale"));
    // The templates are edited by the school: their folder is the person's own, where the shipped
    // ones are copied; the install's folder is read-only.
    Path_Img.setText(
        oppure(leggi(QStringLiteral("Path_Img_Per"), condiviso),
               shell::Cartella_Nativa(ambiente_, ambiente_.cartelle().userDataDir) + QStringLiteral("IMG/")));
    Path_Gen.setText(
        oppure(leggi(QStringLiteral("Path_File_Per"), condiviso), QStringLiteral("C:\\DOC_PER\\")));
    // The same entry as on the student page, so a code changed from one area appears in the other.
    Cod_Ist.setText(leggi(QStringLiteral("Cod_Ist_Prin"), condiviso));
    // Replaces only an editor that was read as empty. The default shown here is stored if the user
    // confirms without changing it.
    Editor_Rtf.setText(
        oppure(Editor_Rtf.text(), QStringLiteral("C:\\PROGRAMMI\\MICROSOFT OFFICE\\OFFICE\\WINWORD.EXE")));
    Path_Acrobat.setText(leggi(QStringLiteral("Path_Acrobat"), locale));
    Path_Voved.setText(leggi(QStringLiteral("Path_Voved"), locale));
    Path_File_Xml_Avcp.setText(leggi(QStringLiteral("Path_File_Xml_Avcp"), locale));
  } else if (bilancio) {
    Frm_Documenti.setCaption(QStringLiteral("Parametri per stampa documenti da Bilancio"));
    Path_Img.setText(leggi(QStringLiteral("Path_Img_Bil"), condiviso));
    Path_Gen.setText(
        oppure(leggi(QStringLiteral("Path_File_Bil"), condiviso), QStringLiteral("C:\\DOC_BIL\\")));
    Ambito_Territoriale.setText(leggi(QStringLiteral("Ambito_Territoriale"), condiviso));
    // The index is part of the stored key, as in Rappresentante_2 for box 2, so renumbering the
    // array would detach the boxes from the values already saved.
    for (int i : Rappresentante.indexes())
      Rappresentante(i).setText(leggi(QStringLiteral("Rappresentante_%1").arg(i), condiviso));
  }
}

void ParStDoc::conferma() {
  // Each branch tells whether its values were accepted and written; a refusal leaves the dialog
  // open with what the user typed.
  bool chiudi = false;
  switch (pagina_) {
    case Pagina::ImportPersonale:
      // Normalised before the check, so the folder created is the same one that is then stored.
      Path_Import_Personale.setText(conSeparatore(maiuscola(Path_Import_Personale.text())));
      chiudi =
          confermaCartella(Path_Import_Personale, SezioneImportPersonale, QStringLiteral("Path_File_Import"));
      break;
    case Pagina::ImportAlunni:
      chiudi = confermaCartella(Path_Import_Alunni, SezioneImportAlunni, QStringLiteral("Path_File_Import"));
      break;
    case Pagina::Libri:
      chiudi = confermaCartella(Path_File_Libri, SezioneLibri, QStringLiteral("Path_File_Libri"));
      break;
    default: chiudi = confermaDocumenti();
  }
  if (chiudi) unload();
}

// The folder must exist or be made before it is kept; a refused one keeps the dialog open.
bool ParStDoc::confermaCartella(platform::TextBox& casella, const QString& sezione, const QString& chiave) {
  if (!creaCartella(casella.text())) {
    host().messageBox(PercorsoNonCorretto, platform::mb::Exclamation, caption());
    casella.setFocus();
    return false;
  }
  // The text of the box is stored, not the native path that creaCartella derived from it.
  scrivi(shell::File_Ini_Condiviso(ambiente_), sezione, chiave, casella.text());
  return true;
}

// All the checks come before the first write, so a refused folder leaves both ini files as they
// were. A new check belongs above the writes for the same reason.
bool ParStDoc::confermaDocumenti() {
  const QString condiviso = shell::File_Ini_Condiviso(ambiente_);
  const QString locale = shell::File_Ini_Locale(ambiente_);
  const bool alunni = pagina_ == Pagina::Alunni;
  const bool personale = pagina_ == Pagina::Personale;
  const bool bilancio = pagina_ == Pagina::Bilancio;
  if (alunni || personale || bilancio) {
    // Also prepares the comparison below: "c:\doc" and "C:\DOC\" differ only in case once both
    // have their final separator.
    Path_Img.setText(conSeparatore(Path_Img.text()));
    Path_Gen.setText(conSeparatore(Path_Gen.text()));
  }
  if (personale) {
    // A box holding only blanks has been trimmed to empty above, so it takes the default too. This
    // has to precede the comparison and the creation, which would otherwise work on an empty path.
    if (Path_Gen.text().isEmpty()) Path_Gen.setText(QStringLiteral("C:\\DOC_PER\\"));
    if (Path_Img.text().trimmed().toUpper() == Path_Gen.text().trimmed().toUpper()) {
      host().messageBox(QStringLiteral("I files generati dalla procedura non possono confluire nella stessa "
                                       "cartella dei files matrice"),
                        platform::mb::Exclamation, caption());
      Path_Gen.setFocus();
      return false;
    }
    // Only the folder for generated files is created, and only on the staff page; the template
    // folder and the folders of the other areas are stored without being created.
    if (!creaCartella(Path_Gen.text())) {
      host().messageBox(PercorsoNonCorretto, platform::mb::Exclamation, caption());
      Path_Gen.setFocus();
      return false;
    }
  }
  auto comune = [&](const QString& chiave, const QString& valore) {
    scrivi(condiviso, Ambiente, chiave, valore);
  };
  if (alunni) {
    comune(QStringLiteral("Path_Testi"), Path_Img.text());
    comune(QStringLiteral("Path_File_Rtf"), Path_Gen.text());
    comune(QStringLiteral("Estens_files"), Est_File.text());
    comune(QStringLiteral("Cod_Ist_Prin"), Cod_Ist.text());
  } else if (personale) {
    comune(QStringLiteral("Path_Img_Per"), Path_Img.text());
    comune(QStringLiteral("Path_File_Per"), Path_Gen.text());
    comune(QStringLiteral("Cod_Ist_Prin"), Cod_Ist.text());
  } else if (bilancio) {
    comune(QStringLiteral("Path_Img_Bil"), Path_Img.text());
    comune(QStringLiteral("Path_File_Bil"), Path_Gen.text());
    comune(QStringLiteral("Ambito_Territoriale"), Ambito_Territoriale.text());
    for (int i : Rappresentante.indexes())
      comune(QStringLiteral("Rappresentante_%1").arg(i), Rappresentante(i).text());
  }
  // Outside the branches because these two belong to every page handled here; on Comuni they are
  // the only values written. They go to the local file, as does the staff group below.
  scrivi(locale, Ambiente, QStringLiteral("Editor_Testi"), Editor_Testi.text());
  scrivi(locale, Ambiente, QStringLiteral("Editor_Rtf"), Editor_Rtf.text());
  if (personale) {
    scrivi(locale, Ambiente, QStringLiteral("Path_Acrobat"), Path_Acrobat.text());
    scrivi(locale, Ambiente, QStringLiteral("Path_Voved"), Path_Voved.text());
    scrivi(locale, Ambiente, QStringLiteral("Path_File_Xml_Avcp"), Path_File_Xml_Avcp.text());
  }
  return true;
}

// mkpath makes missing parents too and succeeds when the folder is already there, so confirming an
// unchanged path passes. An empty path after conversion counts as a failure and never reaches it.
bool ParStDoc::creaCartella(const QString& cartella) {
  const QString nativa = ambiente_.percorsi().toNative(cartella.trimmed());
  return !nativa.isEmpty() && QDir().mkpath(nativa);
}

void ParStDoc::scrivi(const QString& fileIni, const QString& sezione, const QString& chiave,
                      const QString& valore) {
  shell::Scrive_Ini(ambiente_, sezione, chiave, valore, fileIni);
}

// Returns true at once, with no dialog, when `completi` already holds. Otherwise `completi` is
// asked again after each dialog, so it must read the settings afresh: an answer computed
// beforehand would leave giving up as the only way out.
bool Completa_Parametri_Documenti(platform::Ambiente& ambiente, const std::function<bool()>& completi) {
  while (!completi()) {
    // "0" is none of the modes 96 to 98, so onLoad picks the page by area code instead of an
    // import or book page left from an earlier call. The previous mode is not put back afterwards.
    shell::globali(ambiente).Modo_Chiamata = QStringLiteral("0");
    // A new dialog for each turn, so nothing typed and then cancelled is carried into the next
    // one.
    ParStDoc dialogo(ambiente);
    ambiente.host().showModal(dialogo);
    if (completi()) return true;
    const int risposta = ambiente.host().messageBox(
        QStringLiteral("I parametri per la gestione dei documenti non sono completi.") + shell::ACapo +
            QStringLiteral("Vuoi rinunciare ?"),
        platform::mb::YesNo | platform::mb::Question, QStringLiteral("Attenzione!"));
    // Yes means giving up; with another answer the loop tests the condition and opens the dialog
    // again.
    if (risposta == platform::mb::Yes) return false;
  }
  return true;
}

}  // namespace output
