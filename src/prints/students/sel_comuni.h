#pragma once

#include "platform/errors/errore.h"

#include <QString>
#include <QVariantList>

#include <exception>
#include <functional>

namespace platform {
class Ambiente;
class ComboBox;
namespace db {
class Recordset;
}
}  // namespace platform

// What the three selection dialogs of the student report share: reading their lists and writing
// their choices into fixed-position selection texts.
namespace prints::students::selezioni {

// The chosen item of a list box: "" when none is chosen, also when text was typed into it.
QString Voce_Scelta(const platform::ComboBox& lista);

// Writes `valore` into `testo` from the 1-based `posizione`, never past `larghezza` characters;
// a shorter value leaves the rest of the field as it was.
void Scrivi(QString& testo, int posizione, const QString& valore, int larghezza);

// The last `n` characters of a text (all of it when shorter).
QString Ultimi(const QString& testo, int n);

// The part of a list item after its first "-"; "" when it has none.
QString Dopo_Trattino(const QString& voce);

// What a list reader does after an error that it reports: go on with the next row, or stop there.
enum class Dopo_Errore { Prosegue, Si_Ferma };

// Reads the rows of a query for a list: `aperta` (when given) once the query is open, then `riga`
// for each row in order. An error is shown in the standard report under `nomeSub`, unless it is
// `silenzioso`, which passes without a word; a query that cannot be opened gives no rows. `riga`
// may throw Errore(UsoNonValidoNull) for a Null that cannot make an item. True when every row was
// read.
bool Leggi_Righe(platform::Ambiente& ambiente, const QString& nomeSub, const QString& sql,
                 const QVariantList& parametri, const std::function<void()>& aperta,
                 const std::function<void(const platform::db::Recordset&)>& riga, Dopo_Errore dopo,
                 long silenzioso = platform::codici::UsoNonValidoNull);

// The message of an error in a dialog's load: "Si è verificato l'errore", the number with its
// leading blank and " nella lettura del Form " with the form's name; OK button, no icon.
void Mostra_Errore_Caricamento(platform::Ambiente& ambiente, const QString& nomeForm,
                               const std::exception& errore);

}  // namespace prints::students::selezioni
