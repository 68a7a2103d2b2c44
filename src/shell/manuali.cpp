/*
 * Finds the PDF manual that belongs to a window and opens it through the host. Apri_Manuale joins
 * the two halves: Leggi_Nome_Manuale works out the title and the file name without touching the
 * disk, then Leggi_Manuale looks for that file in Path_Programma and opens it. The name is settled
 * in three passes, each overriding the one before: defaults from the form, the table by program
 * code, and the run mode for two of the codes.
 */
#include "shell/manuali.h"

#include "platform/ambiente/ambiente.h"
#include "platform/paths/paths.h"
#include "shell/globali.h"
#include "shell/messaggi.h"

#include <QDir>
#include <QFileInfo>

namespace shell {

namespace {

const QString kManualeMenu = QStringLiteral("QV__MENU.PDF");

// A null pointer leaves in place the default set before the lookup, so a row may fix the title,
// the file, both or neither.
struct Manuale {
  const char* codice;
  const char* titolo;  // nullptr: the form's caption
  const char* file;    // nullptr: the form's code
};

// The manuals by program code; "101" and "301" change the file by run mode below.
const Manuale kManuali[] = {
    {"101", "[Gestione Stampe Parametriche da Alunni]", "QVALSTAL.PDF"},
    {"102", "[Gestione Stampa Cedole Librarie]", "QVLISTLI.PDF"},
    {"201", "[Gestione Stampe Parametriche da Personale]", "QVDISTDI.PDF"},
    {"202", "[Stampa Fogli di Presenza del Personale]", "QVORSTFP.PDF"},
    {"203", "[Stampa Documenti da Personale]", "QVDISTDO.PDF"},
    {"301", "[Gestione Stampe Parametriche da Bilancio]", "QVBISTMA.PDF"},
    {"302", "[Creazione Collegamenti Ritenute/Conti]", "QVBISTBI.PDF"},
    {"401", nullptr, nullptr},
    {"402", nullptr, "QVSTSTDS.PDF"},
    {"403", nullptr, "QVSTDM10.PDF"},
    {"404", nullptr, "QVSTM770.PDF"},
    {"405", "[Generazione Scritture per TFR]", "QVSTGTFR.PDF"},
    {"500", "[Gestione Rivalutazione Beni dell'Inventario]", "QVMARIIN.PDF"},
    {"501", "[Gestione Stampe Parametriche da Magazzino]", "QVMASTMA.PDF"},
    {"502", "[Gestione Stampe Parametriche da Inventario]", "QVMASTIN.PDF"},
    {"503", "[Esecuzione Comandi Sql]", "QVCMDSQL.PDF"},
    {"504", "[Genera Codici IBAN BIBAN]", "QVIBIBAN.PDF"},
};

}  // namespace

void Leggi_Nome_Manuale(const QString& codProgramma, const QString& modoEsecuzione, QString& Titolo,
                        QString& FileManuale, const QString& captionForm, const QString& codiceForm) {
  // Both outputs are filled before the lookup, so an unknown code gets values too: caption "Orari"
  // and form code "QVORGEOR" give "[Orari]" and "QVORGEOR.PDF".
  Titolo = QLatin1Char('[') + captionForm + QLatin1Char(']');
  FileManuale = codiceForm.isEmpty() || codProgramma == QLatin1String("000")
                    ? kManualeMenu
                    : codiceForm + QStringLiteral(".PDF");
  for (const Manuale& m : kManuali) {
    // Codes must match exactly, and the first match ends the search. With "402" the caption stays
    // as the title and the file becomes "QVSTSTDS.PDF"; with "401" both defaults stay.
    if (codProgramma != QLatin1String(m.codice)) continue;
    if (m.titolo != nullptr) Titolo = QString::fromUtf8(m.titolo);
    if (m.file != nullptr) FileManuale = QString::fromUtf8(m.file);
    break;
  }
  // Must follow the table, since the run mode has the last word: "301" first gets "QVBISTMA.PDF",
  // then mode "M" turns it into "QVBISTCC.PDF", while "E" and "U" keep the table's file.
  if (codProgramma == QLatin1String("101") && modoEsecuzione == QLatin1String("D")) {
    FileManuale = QStringLiteral("QVALSTDO.PDF");
  } else if (codProgramma == QLatin1String("301")) {
    if (modoEsecuzione == QLatin1String("D")) FileManuale = QStringLiteral("QVBISTDO.PDF");
    if (modoEsecuzione == QLatin1String("M")) FileManuale = QStringLiteral("QVBISTCC.PDF");
  }
}

void Leggi_Manuale(platform::Ambiente& ambiente, const QString& FileManuale) {
  const QString cartella = globali(ambiente).Path_Programma;
  const QString percorso = platform::paths::findCaseInsensitive(QDir(cartella).filePath(FileManuale));
  // isFile() is false for a missing path and for a folder alike, so both end in the same message,
  // which names the file asked for and the folder searched.
  if (FileManuale.isEmpty() || !QFileInfo(percorso).isFile()) {
    ambiente.host().messageBox(QStringLiteral("il manuale <") + FileManuale +
                                   QStringLiteral("> non è stato trovato in <") + cartella + QLatin1Char('>'),
                               platform::mb::Information);
    return;
  }
  // The manual is there: what fails is the desktop, which has no program for PDF files. The person
  // is told what to install and where the manual can be opened from by hand.
  if (!ambiente.host().openDocument(percorso)) {
    // The message shows the name of the file as found, whose case may differ from the name asked
    // for, so that the person can recognise it in the folder.
    ambiente.host().messageBox(
        QStringLiteral("Il manuale <") + QFileInfo(percorso).fileName() +
            QStringLiteral(
                "> si legge con un programma per i file PDF, che su questo computer non è disponibile.") +
            ACapo + ACapo + QStringLiteral("Il file si trova nella cartella:") + ACapo +
            QDir::toNativeSeparators(QFileInfo(percorso).absolutePath()),
        platform::mb::Information);
  }
}

void Apri_Manuale(platform::Ambiente& ambiente, const QString& codProgramma, const QString& modoEsecuzione,
                  const QString& captionForm, const QString& codiceForm) {
  QString titolo;
  QString file;
  // The title is filled in only because the function gives both; the file alone is passed on.
  Leggi_Nome_Manuale(codProgramma, modoEsecuzione, titolo, file, captionForm, codiceForm);
  Leggi_Manuale(ambiente, file);
}

}  // namespace shell
