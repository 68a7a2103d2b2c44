#pragma once

// The final evaluations file for SIDI: one line per evaluated subject of each exported student,
// 13 fields each followed by the separator "|", Windows-1252, CR LF. The loop walks the curricula
// of the chosen school and year, asks at every student SIDI would refuse, and writes the lines of
// the others into one exchange file that is put in place only when the run ends.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>

namespace platform {
class Ambiente;
}

namespace exchange {
class File_Scambio;
}

namespace exchange::scrutiny {

// What the window hands to the loop.
struct Selezione_Sidi {
  QString idScuola;   // Id_Scuola_Sel
  QString idClasse;   // Id_Classe_Sel; "" for every class of the school
  QString idFrazione; // Id_Fraz_Temp
  QString codFrazioneSidi;  // Cod_Fraz_Sidi
  QString codMec;     // Cod_Mec_Sel
  QString anno1, anno2;  // Anno_Sc1, Anno_Sc2
  std::array<QString, 5> anniCorso;  // An_Cso(0) to An_Cso(4), read only without a class
  QString cognomeDa, cognomeA;      // Cod_In, Cod_Fi, in capitals
  bool pilotata = false;            // St_Pilotata
};

// What a student of the loop brings to his lines (fields 4 to 8 and the name of the messages).
struct Studente_Sidi {
  QString id;
  QString codiceSidi;
  QString annoCorso;
  QString indirizzoMinisteriale;
  QVariant valAs;  // fi_sit_val_as as read: Null gives an empty field 7 and its report
  QString esitoSidi;
  QString nome;
};

// The SIDI outcomes the file takes: "1", "2", "10", "11", "46".
bool Esito_Sidi_Ammesso(const QString& codice);

// "Si è verificato un errore sul campo " + Str(n) + " della Sub Export_Valutazioni. L'elaboraz.ne
// riprende dal campo successivo:" LF CR + number + "-" + description.
QString Testo_Errore_Campo_Sidi(int posizione, long numero, const QString& descrizione);

enum class Esito_Studente_Sidi {
  Prosegui,  // next student
  Ferma,     // the person stopped: the lines written so far make the file
  Annullato  // the file could not be written and the person gave up: nothing is left
};

// The lines of one student (Export_Valutazioni), appended to `file`.
Esito_Studente_Sidi Export_Valutazioni(platform::Ambiente& ambiente, const Selezione_Sidi& s,
                                       const Studente_Sidi& studente, exchange::File_Scambio& file);

struct Esito_Sidi {
  int PrRiga = 0;          // students handed to the writer
  bool annullato = false;  // the file could not be written and the person gave up
};

// The student loop (Esamina_Record). `pannello` receives the status line of each examined student.
Esito_Sidi Esamina_Record(platform::Ambiente& ambiente, const Selezione_Sidi& s, exchange::File_Scambio& file,
                          const std::function<void(const QString&)>& pannello = {});

}  // namespace exchange::scrutiny
