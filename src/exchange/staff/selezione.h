#pragma once

// The selection that both directions of the staff exchange apply to each employee.

#include <QString>

namespace platform {
class Host;
}

namespace exchange::staff {

struct Selezione_Personale {
  int tipoRicerca = 3;  // 1 teachers, 2 ATA staff, 3 both, 4 outside staff
  bool soloSospesi = false;
  QString daCognome;  // upper case, as the boxes leave it
  QString aCognome;
  bool pilotata = false;  // ask about every employee that passes
};

inline constexpr int Verdetto_Tratta = 0;
inline constexpr int Verdetto_Salta = 1;
inline constexpr int Verdetto_Ferma = 2;

// The verdict on one employee. A Null among the five values is read as "". An empty `aCognome`
// takes `daCognome` (the window shows it).
int Filtra_Selezioni(platform::Host& host, Selezione_Personale& selezione, const QString& cognome,
                     const QString& nome, const QString& docAta, const QString& estraneo, const QString& sospeso);

// The text of the "Da Cognome" box once left: upper case, trailing blanks removed, a text whose
// leading number is not zero padded to eight digits ("123" gives "00000123").
QString Cognome_Iniziale_Lasciato(const QString& testo);
// The same for "A   Cognome", never padded.
QString Cognome_Finale_Lasciato(const QString& testo);

}  // namespace exchange::staff
