#pragma once

// The month of a monthly-returns run: a whole-year summary selects an empty thirteenth entry of the
// month list for the run ("13") and gives the chosen month back at the end of each pass.

#include "returns/monthly/controlli_esecuzione.h"

#include <QString>

#include <optional>

namespace platform {
class ComboBox;
}

namespace returns::monthly {

// Before the checks. A whole-year summary keeps the chosen month in `Mese_Cud` ("1".."12") and
// selects the empty thirteenth entry (added when the list has only the months); a monthly run on
// that empty entry is refused. Then `Mese_Ril` is the selected entry's number on two digits.
std::optional<Rifiuto_Esecuzione> Prepara_Mese_Esecuzione(platform::ComboBox& Mese_Sel, bool Riepilogo,
                                                          QString& Mese_Cud, QString& Mese_Ril, const QString& Titolo);

// The month kept by a whole-year summary selected again (nothing for a monthly run).
void Ripristina_Mese_Cud(platform::ComboBox& Mese_Sel, bool Riepilogo, const QString& Mese_Cud);

}  // namespace returns::monthly
