/*
 * Keeps the two date boxes of a dialog in step with a period held as two yyyymmdd strings. Collega
 * wires the boxes; from then on, leaving one normalizes its text, derives its bound and, for the
 * end box, checks the order. Mostra and Testo convert between the bounds and the sixteen
 * characters of a selection text.
 */
#include "output/periodo_scelta.h"

#include "platform/ambiente/ambiente.h"
#include "platform/text/italian.h"
#include "shell/date.h"
#include "shell/tasti.h"

#include <QDate>

namespace output {

namespace {

const QString kNessunaData = QStringLiteral("00/00/0000");
const QString kZeri = QStringLiteral("00000000");

// Whether the leading digits of a text (blanks skipped) make a number other than 0.
bool diversoDaZero(const QString& testo) {
  // The first digit other than 0 decides. A non-digit met before it, or an empty text, gives
  // false.
  for (const QChar c : testo.trimmed()) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    if (c != QLatin1Char('0')) return true;
  }
  return false;
}

}  // namespace

QString Normalizza_Data(const QString& testo) {
  bool cifre = false;
  for (const QChar c : testo) cifre = cifre || c.isDigit();
  if (!cifre) return kNessunaData;
  const std::optional<QDate> data = platform::text::parseEnteredDate(testo);
  // A text with digits that does not parse is kept, so lascia can still judge it and the person
  // sees what was refused.
  return data ? platform::text::formatDate(*data) : testo;
}

QString Valore_Data(const QString& testo) {
  return testo == kNessunaData ? kZeri : shell::RovesciaData(testo);
}

Periodo_Scelta::Periodo_Scelta(platform::Ambiente& ambiente, platform::Form& dialogo, platform::DateBox& da,
                               platform::DateBox& a, Opzioni opzioni)
    : ambiente_(ambiente), dialogo_(dialogo), da_(da), a_(a), opzioni_(std::move(opzioni)) {}

void Periodo_Scelta::Collega() {
  // The handlers hold this object and the box by address, so both must outlive any event the boxes
  // raise.
  for (platform::DateBox* casella : {&da_, &a_}) {
    const bool primo = casella == &da_;
    const QString pannello = primo ? opzioni_.pannelloDa : opzioni_.pannelloA;
    casella->setStatusHint(QString());
    casella->onGotFocus = [this, casella, pannello] {
      casella->selectAll();
      if (!pannello.isEmpty()) dialogo_.setStatusText(pannello);
    };
    if (primo ? opzioni_.filtroDa : opzioni_.filtroA)
      shell::Tasti_Data(ambiente_, *casella);
    casella->onLostFocus = [this, casella] { lascia(*casella); };
  }
}

void Periodo_Scelta::Svuota() {
  da_.setText(kNessunaData);
  a_.setText(kNessunaData);
  // Empty rather than zeros: a bound gets its value when its box is left, and Testo pads it
  // meanwhile.
  Data_Iniziale.clear();
  Data_Finale.clear();
}

void Periodo_Scelta::Mostra(const QString& selezione) {
  Data_Iniziale = selezione.mid(0, 8);
  Data_Finale = selezione.mid(8, 8);
  const auto mostra = [](platform::DateBox& casella, const QString& data) {
    // "20240315" shows as 15/03/2024. A zero or missing date leaves the box as it was, so a box
    // that may hold an earlier date needs Svuota first.
    if (diversoDaZero(data))
      casella.setText(data.mid(6, 2) + QLatin1Char('/') + data.mid(4, 2) + QLatin1Char('/') + data.mid(0, 4));
  };
  mostra(da_, Data_Iniziale);
  mostra(a_, Data_Finale);
}

QString Periodo_Scelta::Testo() const {
  // Padding keeps the result at sixteen characters whatever the bounds hold: "20240315" with an
  // empty end gives "2024031500000000".
  return (kZeri + Data_Iniziale).right(8) + (kZeri + Data_Finale).right(8);
}

void Periodo_Scelta::lascia(platform::DateBox& casella) {
  // Normalizing comes first because the tests below compare with the exact text "00/00/0000".
  casella.setText(Normalizza_Data(casella.text()));
  const bool nessunaData = casella.text() == kNessunaData;
  const bool impossibile =
      opzioni_.rifiutaDataImpossibile && !platform::DateBox::isPossibleDate(casella.text());
  QString valore;
  if (!impossibile && !(nessunaData && opzioni_.nessunaDataVuota)) valore = Valore_Data(casella.text());
  const bool pannello = !opzioni_.pannelloDa.isEmpty() || !opzioni_.pannelloA.isEmpty();
  (&casella == &da_ ? Data_Iniziale : Data_Finale) = valore;
  if (pannello) dialogo_.setStatusText(QString());
  if (impossibile) {
    dialogo_.host().messageBox(platform::DateBox::kInvalidMessage,
                               platform::mb::OkOnly + platform::mb::Exclamation, dialogo_.caption());
    casella.setFocus();
    // Leaving here keeps the order check away from a bound that was just emptied.
    return;
  }
  if (&casella == &da_) return;
  // Strings of the form yyyymmdd compare in date order: "20240301" is less than "20240315". An
  // empty or zero start is not greater than kZeri, so an open start skips the check.
  if (!nessunaData && Data_Iniziale > kZeri && Data_Finale < Data_Iniziale) {
    dialogo_.host().beep();
    dialogo_.host().messageBox(opzioni_.messaggioOrdine, platform::mb::Information, dialogo_.caption());
    a_.setFocus();
  }
}

}  // namespace output
