#pragma once

#include <QString>

namespace prints::students {

class QVALSTAL;

// The school documents of mode "D", the hooks of the window's record loop.

// Before the loop of an RTF run: the school and class folders below Path_File_Rtf, made whole (a
// folder that cannot be made is asked again; no answer ends the run), and whether the template
// asks for the student's curricula ("&02" or "~").
void Prepara_Documenti(QVALSTAL& f);

// One accepted student's document: his data prepared, the template merged line by line into his
// own RTF file (written whole under a temporary name and then put in place) or, for a text
// template, printed on the run's device.
void Documento_Alunno(QVALSTAL& f);

// One line of a text template: a comment, a printer command, a marker (new sheet, curricula read
// again) or a text line merged and printed.
void Tratta_Riga_Documento(QVALSTAL& f, QString& riga);

// The printer command of a line beginning with "\" (the line comes back in capitals).
void Comandi_X_Stampante(QVALSTAL& f, QString& riga);

// "Varia il Testo": the template named in Nome_Testo opened with the desktop's program (created
// empty when it is new), then the template list read again.
void Cmd_Edit(QVALSTAL& f);

// The folder of the run's documents: Path_File_Rtf, then the school's and the class's folders;
// native, ending with "/".
QString Cartella_Documenti(QVALSTAL& f);

// The name a school or class entry gives its folder: blanks and the characters no file name holds
// turned into "_"; empty for a name that is no folder ("", ".", "..").
QString Nome_Cartella(const QString& parte);

}  // namespace prints::students
