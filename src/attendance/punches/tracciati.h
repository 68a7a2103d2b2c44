#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <array>
#include <optional>

// The layouts of the punch files that the time clocks leave: one punch a line, cut into eleven
// text fields by fixed character positions according to the reader model.
namespace attendance::gestione {

// Reader models (the parameters' code), and the layout each reads.
enum Rilevatore : int {
  Rilevatore_SOMEtime = 0,
  Rilevatore_COM302 = 1,
  Rilevatore_Zucchetti = 2,
  Rilevatore_Gong = 3,
  Rilevatore_Cardolite = 4,
};

// The eleven fields of a line: 0 date yyyymmdd, 2 time hhmmss, 3 direction, 5 badge, 6 terminal
// code, 9 entered-by badge, 10 free text; 1, 4, 7 and 8 read and not used.
using Campi_Riga = std::array<QString, 11>;

// True when the first line of a file marks the SOMEtime layout, whatever the reader model: longer
// than 42 characters with "99" at 36-37 or "999" at 41-43.
bool Prima_Riga_SOMEtime(const QString& riga);

// The layout a file is read in: SOMEtime when its first line says so, else the reader model.
int Tracciato_Del_File(int rilevatore, const QString& prima_riga);

// Cuts a line by the layout (positions count characters; a short line gives short or empty
// pieces). Nothing for a COM-302 line beginning with "*", and for the layout 4, which has none of
// its own.
std::optional<Campi_Riga> Leggi_Riga_Timbratura(const QString& riga, int tracciato);

// The punch kind of the direction field by the layout: Zucchetti keeps "0" exit and "1" entry,
// the others read "0" as entry and "1" as exit; "2", "3", "4" as they are. Nothing for any other
// text (not a punch).
std::optional<QString> Tipo_Della_Direzione(const QString& direzione, int tracciato);

// Field 0 is eight digits of a calendar date; field 2 six digits of a time of day.
bool Data_Leggibile(const QString& campo);
bool Ora_Leggibile(const QString& campo);
// The day of field 0 and the time of field 2 (yyyymmdd, hhmmss); nothing for a field that is not
// readable as the two above tell.
std::optional<QDate> Data_Del_Campo(const QString& campo);
std::optional<QTime> Ora_Del_Campo(const QString& campo);

}  // namespace attendance::gestione
