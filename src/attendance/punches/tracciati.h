#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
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

// The eleven fields of a line as views, without a text of their own for each (a file of millions
// of lines cuts each of them): over the line itself, or over the cut's own room for the fields put
// together from pieces or turned to upper case. Valid while the line and the cut live; a field
// left out by the layout is a null view.
class Campi_Vista {
 public:
  Campi_Vista() = default;
  Campi_Vista(const Campi_Vista&) = delete;
  Campi_Vista& operator=(const Campi_Vista&) = delete;

  QStringView operator[](std::size_t i) const { return campi_[i]; }

 private:
  friend bool Taglia_Riga_Timbratura(QStringView riga, int tracciato, Campi_Vista& campi);
  std::array<QStringView, 11> campi_;
  std::array<char16_t, 32> stanza_{};
  std::array<QString, 11> maiuscoli_;
};

// Cuts a line by the layout (positions count characters; a short line gives short or empty
// pieces). False for a COM-302 line beginning with "*", and for the layout 4, which has none of
// its own.
bool Taglia_Riga_Timbratura(QStringView riga, int tracciato, Campi_Vista& campi);
// The same, each field a text of its own.
std::optional<Campi_Riga> Leggi_Riga_Timbratura(const QString& riga, int tracciato);

// The punch kind of the direction field by the layout: Zucchetti keeps "0" exit and "1" entry,
// the others read "0" as entry and "1" as exit; "2", "3", "4" as they are. Nothing for any other
// text (not a punch).
std::optional<QString> Tipo_Della_Direzione(QStringView direzione, int tracciato);

// Field 0 is eight digits of a calendar date; field 2 six digits of a time of day.
bool Data_Leggibile(QStringView campo);
bool Ora_Leggibile(QStringView campo);
// The day of field 0 and the time of field 2 (yyyymmdd, hhmmss); nothing for a field that is not
// readable as the two above tell.
std::optional<QDate> Data_Del_Campo(QStringView campo);
std::optional<QTime> Ora_Del_Campo(QStringView campo);

}  // namespace attendance::gestione
