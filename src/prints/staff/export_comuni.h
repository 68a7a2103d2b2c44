#pragma once

#include <QString>
#include <QVariant>

#include <exception>

namespace platform {
class Ambiente;
}

namespace prints::staff {

class QVDISTDI;

// Pieces shared by the services, absences and files of the TFR export.
namespace export_tfr {

// The four files, by their index in Conta_Righe_Export.
inline constexpr int File_Dipendenti = 0;
inline constexpr int File_Nomine = 1;
inline constexpr int File_Assenze_Zero = 2;
inline constexpr int File_Assenze_Ridotte = 3;

// Where each absence line keeps, after the written record, the absence's recorded first and last
// day ("dd/mm/yyyy" each), and how many characters of it are written.
inline constexpr int Lunghezza_Assenza_Zero = 65;
inline constexpr int Lunghezza_Assenza_Ridotta = 68;

// The line of `file` at `indice` (1 to its maximum) in the form's arrays.
QString& Riga_Export(QVDISTDI& form, int file, int indice);
// The maximum lines of `file`: the form's maximum, never more than its array holds.
int Massimo_Righe(const QVDISTDI& form, int file);

// A date "dd/mm/yyyy" as the records write it: "dd-mm-yyyy".
QString Data_Trattini(const QString& data);

// A number of hours or a percentage as the records write it: two decimals after a point,
// right-aligned in 7 characters; seven "*" when too wide.
QString Numero_Export(platform::Ambiente& ambiente, const QString& valore);

// A whole number of the host as the export reads it: Null is 0, halves go to the even number.
int Intero(const QVariant& valore);

// "Si è verificato un errore nella Sub " + the name + ". L'elaboraz.ne riprende dal campo
// successivo:", a line break, the number, "-" and the description; error icon.
void Mostra_Errore_Export(platform::Ambiente& ambiente, const QString& nomeSub, const std::exception& errore);

}  // namespace export_tfr

}  // namespace prints::staff
