/*
 * Shows field widths as two-digit box texts, cleans what is typed, applies a default string of
 * digit pairs, and lays out the boxes and their button. A box's index is at once its field code,
 * its position in the widths and the number of its pair in the string.
 */
#include "output/dialogo_larghezze.h"

#include "output/scelta_campi.h"
#include "shell/numeri.h"
#include "shell/tasti.h"

namespace output {

void Dialogo_Larghezze::Mostra_Larghezze(platform::ControlArray<platform::TextBox>& caselle,
                                         std::span<const int> larghezze) {
  // The span must reach the highest box index. 5 becomes "05", and 12 goes through "012" to "12";
  // only the last two digits are shown.
  for (const int i : caselle.indexes())
    caselle(i).setText((QStringLiteral("0") + QString::number(larghezze[std::size_t(i)])).right(2));
}

void Dialogo_Larghezze::Tasto_Larghezza(int& tasto) {
  shell::Controlla_Tasto(tasto, 3);
}

QString Dialogo_Larghezze::Testo_Larghezza(const QString& testo) {
  QString cifre;
  for (const QChar c : testo)
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) cifre += c;
  // "+5" goes through "005" to "05"; with more than two digits the last two remain, so "123" gives
  // "23".
  return (QStringLiteral("00") + cifre).right(2);
}

void Dialogo_Larghezze::Applica_Predefinite(const QString& stringa,
                                            platform::ControlArray<platform::TextBox>& caselle,
                                            std::span<int> larghezze) {
  // Needs a whole pair and an existing box: "05123" sets boxes 0 and 1 to 05 and 12, and the lone
  // 3 is ignored.
  for (int i = 0; 2 * i + 1 < stringa.size() && caselle.contains(i); ++i) {
    const QString coppia = stringa.mid(2 * i, 2);
    caselle(i).setText(coppia);
    larghezze[std::size_t(i)] = int(shell::Valore_Iniziale(coppia));
  }
}

platform::ControlArray<platform::TextBox> Dialogo_Larghezze::larghezze(const QString& nome,
                                                                       platform::Frame& cornice, int ultimo) {
  return addArray<platform::TextBox>(
      {.name = nome, .frame = &cornice, .statusHint = QString()}, 0, ultimo, [](platform::ControlSpec& spec) {
        spec.label = Codice_Campo(spec.index);
        // Code 23 goes to row 2, column 3.
        spec.grid = {.row = spec.index / 10, .column = spec.index % 10, .width = 3};
      });
}

// The button takes the row after the last box: with `ultimo` 23 the boxes fill rows 0 to 2 and it
// sits on row 3.
platform::Button& Dialogo_Larghezze::predefinito(const QString& nome, platform::Frame& cornice, int ultimo) {
  return add<platform::Button>({.name = nome,
                                .frame = &cornice,
                                .caption = QStringLiteral("Default"),
                                .grid = {.row = ultimo / 10 + 1, .column = 0, .columnSpan = 2}});
}

}  // namespace output
