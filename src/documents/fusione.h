#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace documents {

// A numbered field of a template: code digits immediately followed by a picture of "#", "." and
// ",". The picture starts at the first "#" (or one character earlier when that is "." or ",").
struct Campo {
  int codice = 0;     // 0 to 32767; after an overflow the value of the code's last three digits
  int larghezza = 0;  // number of code digits + length of the picture
  QString layout;     // one "#" per code digit followed by the picture
};

enum class Modello {
  Rtf,    // values are escaped for RTF ("\", "{", "}")
  Testo,  // values are inserted as they come
};

// The value of one field: its code, its width and the merged line so far (up to the text before
// the field). It returns the text to insert, which the merge inserts neither padded nor cut.
using Valore_Campo = std::function<QString(int codice, int larghezza, const QString& finora)>;
// Receives the message of a step that failed (a code above 32767); the merge goes on.
using Errore_Fusione = std::function<void(const QString& messaggio)>;

// The merge of one template line: every field is replaced, from left to right, by the text that
// `valore` gives for it; the text between the fields is copied unchanged. A field of code 0 stays
// in the line as its layout (its code digits shown as "#") and `valore` is not asked.
QString Toglie_Cancelletti(const QString& riga, const Valore_Campo& valore, Modello tipo,
                           const Errore_Fusione& errore);

// The fields of a line as the merge finds them, in order, those of code 0 included.
std::vector<Campo> Campi_Riga(const QString& riga);

// `valore` escaped for an RTF document: "\" "{" "}" preceded by "\".
QString Testo_Rtf(const QString& valore);

// The lines of a template, read as Windows-1252; CR LF, a lone CR and a lone LF all end a line.
// Throws platform::Errore (53 missing, 76 no folder, 70 no permission...; 321 for a template that
// begins as an RTF document and is not a whole one: its braces do not close at its end, or close
// before it, naming the line).
QStringList Righe_Modello(const QString& percorso);

// True when a line of `righe` holds one of `segni`.
bool Ricerca_Car_Spec(const QStringList& righe, const QStringList& segni);

// True at the first line of the template that holds one of `segni` (reading stops there).
// Throws platform::Errore like Righe_Modello.
bool Ricerca_Car_Spec_Su_File(const QString& percorso, const QStringList& segni);

}  // namespace documents
