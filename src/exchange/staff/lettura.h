#pragma once

// The check pass of a staff import: the three files of the set read whole, every line checked
// against its layout and turned into the values the import stores, before any question and any
// write. A bad line refuses the whole set, naming the file, the line and the field.

#include "exchange/staff/tracciati.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace exchange {
class Lettore_Righe;
}

namespace exchange::staff {

// One column of a line as the import stores it (a Null QVariant leaves the column empty).
using Valore_Colonna = QPair<QString, QVariant>;

// The value the last of `valori` given to `colonna` holds (Null when none is given).
QVariant Valore_Di(const QList<Valore_Colonna>& valori, const QString& colonna);

// One line of the set as the check passed it. Only the line's bytes are kept, as the file holds
// them (Windows-1252, one byte a character: half the room of its text), so that a large set is
// held about once: its fields and the values the import stores are read from it again when asked
// for (the line passed the check, so they are those the check gave).
struct Riga_Personale {
  int numero = 0;            // in its file, from 1
  int file = File_Anagrafe;  // the file of the set it belongs to
  QByteArray byte;           // the line as the file holds it, without its end
  // The line's text.
  QString testo() const;
  // Field `pos` of the layout, blanks around it removed; "" beyond the line's last field.
  QString campo(int pos) const;
  // What the import stores, in the layout's order.
  QList<Valore_Colonna> valori() const;
  // The same, added to `valori` (a list kept from line to line keeps its room).
  void aggiungiValori(QList<Valore_Colonna>& valori) const;
  // What valori() gives `colonna` (Valore_Di), reading only the fields of that column.
  QVariant valore(const QString& colonna) const;
};

// Checks the current line of `lettore` against `tracciato` and gives its values; throws
// Rifiuto_Riga.
Riga_Personale Leggi_Riga_Personale(const Lettore_Righe& lettore, const Tracciato_Personale& tracciato);

struct Set_Personale {
  QList<Riga_Personale> anagrafe;
  QList<Riga_Personale> servizi;
  QList<Riga_Personale> assenze;
  // Blocco_Del_Dipendente of `servizi` (File_Servizi) or `assenze` (File_Assenze), from an index of
  // the lines made once for the set.
  QList<int> blocco(int file, const QString& idOrigine) const;
  // Empty when the set may be imported: the text of the refusal (exclamation icon).
  QString rifiuto;
  // True when Ana_Dip.txt is missing or holds no line: the import does not start, silently.
  bool senzaAnagrafe = false;
  // True when the reading was stopped (see Leggi_Set_Personale): no line is given.
  bool interrotto = false;

 private:
  mutable QHash<QString, QList<int>> blocchi_[2];
  mutable bool indicizzato_[2] = {false, false};
};

// Reads the set in `cartella` (native path). A missing or empty Ser_Dip.txt or Ass_Dip.txt gives
// no lines. `avanzamento`, when given, hears every thousand lines of each file how far its check
// is (the file's name, the lines checked, its lines); false from it stops the reading.
Set_Personale Leggi_Set_Personale(
    const QString& cartella,
    const std::function<bool(const QString& file, long fatte, long tutte)>& avanzamento = {});

// The lines of `righe` whose first field is `idOrigine`: the first group of consecutive ones.
QList<int> Blocco_Del_Dipendente(const QList<Riga_Personale>& righe, const QString& idOrigine);

// The IBAN parts of field 35 ("IT-60-X..."), read by position from the field as the line holds it.
QStringList Parti_Iban(const QString& campo);

}  // namespace exchange::staff
