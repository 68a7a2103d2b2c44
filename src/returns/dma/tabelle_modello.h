#pragma once

// Field access to VOVED's two DMA model tables: tb_sti_st_mod_t (the institute-level records of a
// supply: A, B, the header of D, Z1, Z2, Z3, Z) and tb_sti_st_mod_dma (the employees' records C).
// One row per field, found by eleven key columns; the model year is always "2005" and the first
// record key always "0001".
//
// The writes never commit by themselves: inside a transaction open on the connection they are part
// of it (a caller's scope rolls them back with the rest), without one they run in a scope of their
// own. Nothing is cached: every call looks its row up again.

#include <QString>

#include <optional>

namespace platform {
class Ambiente;
}

namespace returns::dma {

// The constants of the DMA rows.
inline const QString Anno_Modello_Dma = QStringLiteral("2005");
inline const QString Key1_Dma = QStringLiteral("0001");
inline const QString Modello_Dma = QStringLiteral("0010");

// The groups of the DMA model.
namespace gruppo {
inline const QString Record_A = QStringLiteral("0001");
inline const QString Record_B = QStringLiteral("0002");
inline const QString Record_C = QStringLiteral("0003");
inline const QString Quadro_E0 = QStringLiteral("0004");
inline const QString Quadro_V1 = QStringLiteral("0008");
inline const QString Record_D = QStringLiteral("0012");
inline const QString Quadro_Z1 = QStringLiteral("0013");
inline const QString Quadro_Z2 = QStringLiteral("0014");
inline const QString Quadro_Z3 = QStringLiteral("0015");
inline const QString Record_Z = QStringLiteral("0016");
}  // namespace gruppo

// Turns each of the five apostrophe-like characters (' ` ‘ ’ ´) into a blank; the length stays.
void Elimina_Apici(QString& testo);

// Field `Campo` of tb_sti_st_mod_t. Found: `Non_Trovato` 0 and the stored value; the seven amount
// fields of a payment slip ("0080", "0170", "0185", "0270", "0280", "0290", "0300") are read by the
// Italian rule and given back in the plain form without the "0" before the comma ("1.234,50" gives
// "1234,5", "0,50" gives ",5", "0,00" gives "0"); a blank one is given as stored. Not found:
// `Non_Trovato` 1 and "". A fault of the database is told (the common message of the Sub) and
// gives false with `Non_Trovato` 0 and "".
bool Leggi_Campo_Tb_sti_st_mod_t(platform::Ambiente& ambiente, int& Non_Trovato, const QString& Istituto,
                                 const QString& Anno, const QString& Mese, const QString& Key2,
                                 const QString& Modello, const QString& Gruppo, const QString& Sezione,
                                 const QString& Campo, QString& Valore);

// Stores `Valore` (cleaned by Elimina_Apici, which it gives back cleaned) in field `Campo` of
// tb_sti_st_mod_t, both first columns holding `Istituto`. A stored row is updated unless the value is
// empty (an empty value never clears a stored one); a missing one is inserted, also with an empty
// value, and `Inserito` is then 1. Throws platform::Errore when the lookup, the update or the insert
// fails: nothing of the call stays, and a caller's scope is to be rolled back.
void Scrivi_Campo_Tb_sti_st_mod_t(platform::Ambiente& ambiente, int& Inserito, const QString& Istituto,
                                  const QString& Anno, const QString& Mese, const QString& Key2,
                                  const QString& Modello, const QString& Gruppo, const QString& Sezione,
                                  const QString& Campo, QString& Valore);

// The same for the employee `Dipendente` in tb_sti_st_mod_dma, `Istituto` in fs_stm_key.
void Scrivi_Campo_Tb_sti_st_mod_dma(platform::Ambiente& ambiente, int& Inserito, const QString& Dipendente,
                                    const QString& Istituto, const QString& Anno, const QString& Mese,
                                    const QString& Key2, const QString& Modello, const QString& Gruppo,
                                    const QString& Sezione, const QString& Campo, QString& Valore);

// The stored value of one field of tb_sti_st_mod_dma, as stored; false, without a word, when there
// is no such row. Throws platform::Errore when the table cannot be read.
bool Leggi_Campo_Tb_sti_st_mod_dma(platform::Ambiente& ambiente, const QString& Dipendente,
                                   const QString& Istituto, const QString& Anno, const QString& Mese,
                                   const QString& Key2, const QString& Modello, const QString& Gruppo,
                                   const QString& Sezione, const QString& Campo, QString& Valore);

// A stored slip amount read by the Italian rule, in the plain form without the "0" before the comma;
// nothing when it is not a number.
std::optional<QString> Importo_Letto(const QString& memorizzato);

}  // namespace returns::dma
