#pragma once

// Small services that the writers of the monthly returns share (UniEmens, DMA, the accessory-pay
// DMA): a value made fit for an XML element or a numeric field, a municipality read by its id, and
// the check that a file to be read is there and not empty.

#include <QString>

namespace platform {
class Ambiente;
}

namespace returns {

// `Elimina_Car` kinds.
inline constexpr int Solo_Cifre = 0;  // digits only, for a numeric field of a record
inline constexpr int Testo_Xml = 1;   // any other kind: escaped for an XML element

// The value without blanks around it, in capitals; then, with `Tp` 0, only its digits 0-9, with any
// other `Tp`, plain printable ASCII for an XML element: its XML special characters escaped ("&amp;",
// "&apos;", "&quot;", "&gt;", "&lt;"; the quotation marks ` ‘ ’ ´ as "&apos;"), an accented vowel of
// Italian (grave or acute: À Á È É Ì Í Ò Ó Ù Ú) written as the vowel and "&apos;", any other letter
// with a diacritic as its plain letter ("Ü" U, "Ç" C, "Ñ" N, "Ø" O), every other character outside
// printable ASCII ("°", a control character, "€") and "^" dropped.
void Elimina_Car(QString& X, int Tp);

// `Leggi_Id_Comune` selectors.
inline constexpr int Comune_Nome = 1;
inline constexpr int Comune_Provincia = 2;
inline constexpr int Comune_Cap = 3;
inline constexpr int Comune_Nome_E_Provincia = 4;  // "name (PR)"
inline constexpr int Comune_Codice_Catastale = 5;

// The municipality `id` of tb_usr_comuni: the column `Tp` asks for (any other selector gives the id
// itself); empty for a blank id (nothing read) and for a column that is Null. A missing id is told
// ("Attenzione il codice <id> non esiste nella tabella dei Comuni") and gives an empty text.
void Leggi_Id_Comune(platform::Ambiente& ambiente, const QString& id, int Tp, QString& Descr);

// `Verifica_Esistenza_file` kinds.
inline constexpr int File_Retribuzioni = 0;       // the month's DMA log
inline constexpr int File_Retribuzioni_Muto = 1;  // the same log, tested without a word
inline constexpr int File_Voci_UniEmens = 2;      // the element vocabulary
inline constexpr int File_Voci_Liquidazioni = 3;  // the same vocabulary, for the liquidation exports

// Checks that `Nome_File` (as the settings give it) is a file with something in it: `Fine` 0 when it
// is, 1 when the caller must not go on with it. A missing or empty file is told according to
// `Tp` (the log's absence not when `riepilogo`, the whole-year summary, is ticked), an information
// message titled `titolo`. A file that cannot be opened offers "Riprova" and "Annulla"; giving up
// gives 1.
void Verifica_Esistenza_file(platform::Ambiente& ambiente, const QString& titolo, bool riepilogo, int Tp,
                             const QString& Nome_File, int& Fine);

}  // namespace returns
