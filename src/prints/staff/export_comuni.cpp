/*
 * Gives the steps of the export one way into the window's four line arrays, and the text forms and
 * error message they share. Riga_Export and Massimo_Righe pick the array by file number; a caller
 * compares its count with the maximum before it adds a line, then stores through the returned
 * reference. Element 0 of an array holds the path of its file, so lines start at 1. The arrays and
 * their counts belong to the form; nothing is kept here.
 */
#include "prints/staff/export_comuni.h"

#include "output/formatta.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "prints/staff/qvdistdi.h"
#include "shell/messaggi.h"

#include <QVariant>

#include <algorithm>
#include <cmath>

namespace prints::staff::export_tfr {

QString& Riga_Export(QVDISTDI& form, int file, int indice) {
  switch (file) {
    case File_Dipendenti: return form.Righe_Dipendenti.at(std::size_t(indice));
    case File_Nomine: return form.Righe_Nomine.at(std::size_t(indice));
    case File_Assenze_Zero: return form.Righe_Assenze_Zero.at(std::size_t(indice));
    default: return form.Righe_Assenze_Ridotte.at(std::size_t(indice));
  }
}

// The upper bound is size - 1 because element 0 is not a line: 501 elements and a form maximum of
// 800 give 500. A negative form maximum gives 0, so no line fits. The array needs at least one
// element, or the bounds of the clamp would be reversed.
int Massimo_Righe(const QVDISTDI& form, int file) {
  switch (file) {
    case File_Dipendenti:
      return std::clamp(form.Max_Dipendenti_Export, 0, int(form.Righe_Dipendenti.size()) - 1);
    case File_Nomine: return std::clamp(form.Max_Nomine_Export, 0, int(form.Righe_Nomine.size()) - 1);
    case File_Assenze_Zero:
      return std::clamp(form.Max_Assenze_Zero, 0, int(form.Righe_Assenze_Zero.size()) - 1);
    default: return std::clamp(form.Max_Assenze_Ridotte, 0, int(form.Righe_Assenze_Ridotte.size()) - 1);
  }
}

QString Data_Trattini(const QString& data) {
  return data.mid(0, 2) + QLatin1Char('-') + data.mid(3, 2) + QLatin1Char('-') + data.mid(6, 4);
}

QString Numero_Export(platform::Ambiente& ambiente, const QString& valore) {
  QString testo = output::FormattaStringa(ambiente, valore, output::Tipi_FormattaStringa::Numero, 7);
  const qsizetype virgola = testo.indexOf(QLatin1Char(','));
  if (virgola >= 0) testo[virgola] = QLatin1Char('.');
  return testo;
}

int Intero(const QVariant& valore) {
  if (valore.isNull()) return 0;
  bool ok = false;
  const double v = valore.toDouble(&ok);
  // Text that is not a number, NaN and infinity stop here, before the cast to int.
  if (!ok || !std::isfinite(v)) throw platform::Errore(platform::codici::TipoNonCorrispondente);
  if (std::fabs(v) > 32767.5) throw platform::Errore(platform::codici::Overflow);
  return int(std::nearbyint(v));
}

void Mostra_Errore_Export(platform::Ambiente& ambiente, const QString& nomeSub, const std::exception& errore) {
  long numero = shell::Errore_Interno;
  QString descrizione = QString::fromUtf8(errore.what());
  if (const auto* e = dynamic_cast<const platform::Errore*>(&errore)) {
    numero = e->numero();
    descrizione = e->descrizione();
  }
  ambiente.host().messageBox(QStringLiteral("Si è verificato un errore nella Sub ") + nomeSub +
                                 QStringLiteral(". L'elaboraz.ne riprende dal campo successivo:") + shell::ACapo +
                                 shell::Str(numero) + QLatin1Char('-') + descrizione,
                             platform::mb::Critical);
}

}  // namespace prints::staff::export_tfr
