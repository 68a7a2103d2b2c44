#pragma once

// The check pass of an import of the own file set: Ana_Alu.txt, Ana_Gen.txt and Cur_Alu.txt are
// read whole and every line checked against its layout before any question and any write.

#include "exchange/students/testata.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace exchange::students {

struct Riga_Letta {
  long numero = 0;     // in its file, from 1
  QStringList campi;   // the fields of the layout, each without the blanks around it
  QStringList scritti;  // the same fields as the file writes them: the texts a student's row stores
};

// The lines of one student in a file: those of the first group (consecutive lines with its id in
// the first field) and the first line of every later group, which the import leaves out.
struct Gruppo_Righe {
  QList<int> righe;         // indexes into the file's lines
  QList<long> altreRighe;   // line numbers where a later group starts
};

struct Set_Letto {
  QList<Riga_Letta> alunni;
  QList<Riga_Letta> tutori;
  QList<Riga_Letta> curricoli;
  QHash<QString, Gruppo_Righe> tutoriPerStudente;    // by the exporting database's student id
  QHash<QString, Gruppo_Righe> curricoliPerStudente;
  // The refusal the person is shown (exclamation icon), empty when the set may be imported.
  QString rifiuto;
};

// "Non è presente il file <nome> necessario per gestire l'importazione. Impossibile proseguire"
QString Testo_File_Necessario(const QString& nome);

// Reads the set found in the folder. A missing or empty Ana_Alu.txt, or a bad line of any of the
// three files, gives the refusal; a missing or empty Ana_Gen.txt or Cur_Alu.txt gives no lines.
Set_Letto Leggi_Set_Scambio(const Cartella_Scambio& cartella);

// The groups of `righe` by their first field.
QHash<QString, Gruppo_Righe> Raggruppa_Per_Studente(const QList<Riga_Letta>& righe);

// "Il file <nome> contiene altre righe dello Studente <studente> alla riga n: non sono state
// importate."
QString Testo_Altre_Righe(const QString& file, const QString& studente, long riga);

}  // namespace exchange::students
