#pragma once

// The payment slips of quadro Z2: the slip record, its storage field by field in tb_sti_st_mod_t
// (group "0014", one slip number per slip from "0001", without gaps), the deletion of a month's
// slips and the code lists a slip draws on.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace platform {
class Ambiente;
}

namespace returns::dma {

// Positions of a slip (`Distinta_Z2`) and of the dialog's boxes Z2_1.
namespace z2 {
inline constexpr int Cassa = 0;
inline constexpr int Periodo = 1;  // MMYYYY; stored 01/MM/YYYY
inline constexpr int Tipo = 2;     // payment type, 16 to 50
inline constexpr int Data = 3;     // DDMMYYYY; stored DD/MM/YYYY
inline constexpr int Modo = 4;     // payment mode, 1 to 3
inline constexpr int Conto = 5;
inline constexpr int Riferimento = 6;
inline constexpr int Inpdap = 7;
inline constexpr int Tfr = 8;
inline constexpr int Credito = 9;
inline constexpr int Ruolo = 10;
inline constexpr int Campi = 15;
}  // namespace z2

// A slip as the person enters it (period and date as digits only).
using Distinta_Z2 = std::array<QString, z2::Campi>;
// A slip as read: the fields that have a row.
using Distinta_Letta = std::array<std::optional<QString>, z2::Campi>;

// The field id under which position `p` is stored ("0010" ... "0300").
QString Id_Campo_Z2(int p);
// The most characters position `p` takes.
int Larghezza_Campo_Z2(int p);

// The month a slip belongs to: positions 1-4, 5-8 and 9-10 of the key string the DMA file writer
// hands to the dialog.
struct Mese_Z2 {
  QString Istituto;
  QString Anno;
  QString Mese;
  static Mese_Z2 Da_Chiave(const QString& chiave) {
    return {chiave.mid(0, 4), chiave.mid(4, 4), chiave.mid(8, 2)};
  }
};

// "0001" for 1.
QString Numero_Distinta(int n);

// The payment types (code = position + 16) and whether the entry at `posizione` may be chosen.
const QStringList& Tipi_Versamento();
bool Tipo_Utilizzabile(int posizione);
// The payment modes (code = position + 1).
const QStringList& Modalita_Pagamento();

// Reads slip `numero` of the month. Nothing when it has no fund row (the slip does not exist);
// otherwise the fields that have a row, period and date turned back into their digits. A field that
// cannot be read is told (the per-field message) and counts as empty.
std::optional<Distinta_Letta> Leggi_Distinta_Z2(platform::Ambiente& ambiente, const Mese_Z2& mese,
                                                const QString& numero);

// Stores slip `numero` whole: its rows are deleted and its non-empty fields written (trimmed; period
// and date with their slashes), in one transaction scope, so that an emptied field leaves no row.
// Throws platform::Errore when the database refuses: then nothing of the slip changed.
void Scrivi_Distinta_Z2(platform::Ambiente& ambiente, const Mese_Z2& mese, const QString& numero,
                        const Distinta_Z2& distinta);

// Deletes every slip of the month, in one statement. Throws platform::Errore when it fails.
void Cancella_Distinte_Mese(platform::Ambiente& ambiente, const Mese_Z2& mese);

}  // namespace returns::dma
