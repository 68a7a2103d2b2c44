#pragma once

// What the parts of the student record filter share: its error handling and the reading of
// columns and selections.

#include "platform/db/connessione.h"

#include <QString>

#include <functional>
#include <optional>

namespace platform {
class Ambiente;
}

namespace prints::students::filtro {

// The filter's errors. A missing column, no current row and a null used as a value are passed
// over; any other is shown with the question whether to go on, and "No" stops the run. In either
// case the filter goes on as if the test that failed held.
class Verifiche {
 public:
  explicit Verifiche(platform::Ambiente& ambiente) : ambiente_(ambiente) {}

  bool fermato() const { return fermato_; }
  void gestisci(const std::exception& errore);

  // A test: true when the student fails it, or when evaluating it raised an error.
  bool fallisce(const std::function<bool()>& condizione);
  // A step whose failure is simply passed over.
  void passo(const std::function<void()>& azione);

 private:
  platform::Ambiente& ambiente_;
  bool fermato_ = false;
};

// A column of the current row, nothing for null; a failed read throws.
std::optional<QString> colonna(const platform::db::Recordset& rs, const QString& nome);
// A column taken as a number, nothing for null; a text that is no number is error 13.
std::optional<double> numero(const platform::db::Recordset& rs, const QString& nome);

// Characters da to a (from 1, both included) of a selection.
inline QString pos(const QString& selezione, int da, int a) {
  return selezione.mid(da - 1, a - da + 1);
}

}  // namespace prints::students::filtro

namespace prints::students {
class QVALSTAL;
}

namespace prints::students::filtro {

// The tests of the curriculum (element 1) and miscellaneous (element 2) selections on the student's
// school situation, with the substitution mode; the last groups of the filter, which end it.
// ok, Id_Corso and Flag_Att are the filter's own, as its attendance step left them.
void Filtra_Situazione(QVALSTAL& f, Verifiche& v, int& Salta, QString& Vlc, int& id, int& ok,
                       QString& Id_Corso, int& Flag_Att);

}  // namespace prints::students::filtro
