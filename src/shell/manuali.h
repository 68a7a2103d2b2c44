#pragma once

#include <QString>

namespace platform {
class Ambiente;
}

namespace shell {

// The help title and the manual file of a program code; for "101" and "301" also by the form's run
// mode. Where no title or file is fixed for the code ("000", "401" to "404", an unknown code) the
// title is "[" + the form's caption + "]" and the file the form's code + ".PDF" (the main window's
// "QV__MENU.PDF" for "000", and when no form code is given).
void Leggi_Nome_Manuale(const QString& codProgramma, const QString& modoEsecuzione, QString& Titolo,
                        QString& FileManuale, const QString& captionForm = {},
                        const QString& codiceForm = {});

// Opens a manual of the install's data folder (Path_Programma), found whatever the case of its
// name, with the desktop's program for its type. A missing manual is told to the person; so is a
// desktop with no program for PDF files, with the folder where the manual lies. The caller goes on
// either way.
void Leggi_Manuale(platform::Ambiente& ambiente, const QString& FileManuale);

// The "?" button of a window: the manual of its program code and run mode (Leggi_Nome_Manuale),
// opened with Leggi_Manuale.
void Apri_Manuale(platform::Ambiente& ambiente, const QString& codProgramma, const QString& modoEsecuzione,
                  const QString& captionForm = {}, const QString& codiceForm = {});

}  // namespace shell
