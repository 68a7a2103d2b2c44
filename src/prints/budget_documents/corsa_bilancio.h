#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class Ambiente;
}

namespace prints::budget_documents {

class Risolutore_Bilancio;

// What one document run takes from the budget window.
struct Richiesta_Documento {
  QString Modo;              // "D" documents on the budget, "M" documents of picked payment orders
  QString Modello;           // the template's file name, no folder
  QString Data_Stampa;       // "dd/mm/yyyy" as typed
  bool Salva_File = false;   // "Salva Documenti": mode "M" names the document after the order
  QString Ordine_Corrente;   // the current entry of the order list (its first five characters: the number)
  QStringList Ordini_Scelti; // the picked orders (Lb_Man)
  QString Scuola;            // the current entry of the school list (its first four characters: the code)
  QString Cartella_Testi;    // native folders ending with "/"
  QString Cartella_Documenti;
  QString Editor_Rtf;        // only named when the desktop cannot open the document
  QString Titolo;            // the window's caption
};

// What the run left.
struct Esito_Documento {
  bool fatto = false;       // a document was written
  bool senza_ordini = false;// a "~" template with no picked order: the caller puts the focus on the list
  QString documento;        // its full path
  QString log;              // mode "D": the log's full path
};

// The document's file name: mode "D" the print date's day, month and year each followed by "_",
// then the template; mode "M" with `salva` the number of the picked entry `ordine` (at least five
// digits, zeros in front) and "_" before the template; otherwise the template's name.
QString Nome_Documento_Bilancio(const QString& modo, const QString& dataStampa, bool salva, const QString& ordine,
                                const QString& modello);

// The "1" variant of a template, used in mode "M" for more than ten picked orders: the name up to
// its first ".rtf" followed by "1.rtf"; "" when the name holds no ".rtf" in lower case.
QString Variante_Modello(const QString& modello);

// The log's file name: the template's name less its last three characters, then "TXT".
QString Nome_Log(const QString& modello);

// How many orders a template hands out one by one: 0 without "~" (RTF's "\~" counts too), the
// number of picked orders that are not empty otherwise, and 99 when none is.
// Throws platform::Errore when the template cannot be read.
int Ricerca_Car_Spec_Su_File(const QString& percorso, const QStringList& ordini);

// The run: the document merged from the template into the school's folder under the documents
// folder, the log of mode "D" beside it, then opened with the desktop. The document and the log
// are written whole or not at all. Every failure is told to the person; the run then ends.
Esito_Documento Esamina_Record(platform::Ambiente& ambiente, const Richiesta_Documento& richiesta,
                               Risolutore_Bilancio& risolutore);

}  // namespace prints::budget_documents
