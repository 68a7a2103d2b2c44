/*
 * Brackets a run: beforehand the month to report is taken from the list, and for a whole-year
 * summary the selection moves to the thirteenth entry, to be put back afterwards from the text
 * kept in Mese_Cud.
 */
#include "returns/monthly/mese_esecuzione.h"

#include "platform/forms/host.h"
#include "platform/forms/lists.h"

namespace returns::monthly {

namespace {
constexpr int Indice_Tredicesimo = 12;
}

std::optional<Rifiuto_Esecuzione> Prepara_Mese_Esecuzione(platform::ComboBox& Mese_Sel, bool Riepilogo,
                                                          QString& Mese_Cud, QString& Mese_Ril, const QString& Titolo) {
  if (Riepilogo) {
    // Read before the selection moves: with March chosen, index 2 gives "3" here, while Mese_Ril
    // below becomes "13".
    Mese_Cud = QString::number(Mese_Sel.listIndex() + 1);
    if (Mese_Sel.listCount() <= Indice_Tredicesimo)
      Mese_Sel.addItem(QString());
    else
      Mese_Sel.setList(Indice_Tredicesimo, QString());
    Mese_Sel.setListIndex(Indice_Tredicesimo);
  } else if (Mese_Sel.listIndex() == Indice_Tredicesimo && Mese_Sel.list(Indice_Tredicesimo).isEmpty()) {
    return Rifiuto_Esecuzione{QStringLiteral("Occorre indicare il mese di liquidazione"), platform::mb::Information,
                              Titolo, QStringLiteral("Mese_Sel")};
  }
  Mese_Ril = QStringLiteral("%1").arg(Mese_Sel.listIndex() + 1, 2, 10, QLatin1Char('0'));
  return std::nullopt;
}

void Ripristina_Mese_Cud(platform::ComboBox& Mese_Sel, bool Riepilogo, const QString& Mese_Cud) {
  bool ok = false;
  const int mese = Mese_Cud.toInt(&ok);
  // Text that is not a number from 1 to 13 leaves the selection as it is; "3" selects index 2.
  if (Riepilogo && ok && mese >= 1 && mese <= Indice_Tredicesimo) Mese_Sel.setListIndex(mese - 1);
}

}  // namespace returns::monthly
