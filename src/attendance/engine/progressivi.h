#pragma once

#include "attendance/engine/stato.h"

#include <array>

namespace platform {
class Ambiente;
}

// The employee's running totals stored month by month (tb_peo_pro_dip_brondal), and the entries
// of tb_peo_assbdip that carry a balance into a new period.
namespace attendance::engine {

// Loads the row of the month (two digits) and year into entries 1 to 15 of `progressivi` (entry 0
// becomes 0). Without a row `non_trovato` is 1 and the totals stay as they are. A stored value that
// is no number is reported and leaves its entry at 0.
void Leggi_su_tb_peo_pro_dip_brondal(platform::Ambiente& ambiente, int& non_trovato, QString& dipendente,
                                     const QString& mese, const QString& anno,
                                     std::array<int, 16>& progressivi);
// Inserts the row of entries 1 to 15 as decimal texts. Failures throw platform::Errore.
void Scrive_su_tb_peo_pro_dip_brondal(platform::Ambiente& ambiente, const QString& dipendente,
                                      const QString& mese, const QString& anno,
                                      const std::array<int, 16>& progressivi);
// The row of the month before the selected one, into Progressivi_Mese (January: December before).
void Leggi_Progressivi_Mese_Precedente(platform::Ambiente& ambiente, Stato_QVORSTFP& s,
                                       const QString& dipendente);
// Replaces the selected month's row with Progressivi_Mese, in one transaction (a savepoint inside
// the caller's): when the new row cannot be written the earlier one stays. False after a failure,
// which is shown.
bool Salva_Progressivi_Mese(platform::Ambiente& ambiente, Stato_QVORSTFP& s, const QString& dipendente);

// The employee's greatest entry number of tb_peo_assbdip, read as a number (an id that is no number
// is passed over), as six digits; "0" when there is none. Failures throw platform::Errore.
QString Leggi_Ultimo_su_tb_peo_assbdip(platform::Ambiente& ambiente, const QString& dipendente);
// The number of the employee's next entry, six digits ("000001" for the first). Past 999999 the
// user is told and the answer is false. Read inside the caller's transaction, so the number is
// still free when the caller writes. Failures throw platform::Errore.
bool Prossimo_Numero_Scrittura(platform::Ambiente& ambiente, const QString& dipendente, QString& numero);
// The message of an employee who has used every entry number.
QString Testo_Numeri_Esauriti(const QString& dipendente);

// Inserts one entry: date "dd/mm/yyyy", start and duration "hh:mm", code, kind, description and
// number; in the caller's transaction or one of its own. False after a failure, which is shown.
bool Scrive_su_tb_peo_assbdip(platform::Ambiente& ambiente, const QString& dipendente, const QString& data,
                              const QString& ora_inizio, const QString& durata, const QString& codice,
                              const QString& tipo, const QString& descrizione, const QString& numero);

}  // namespace attendance::engine
