#pragma once

// The default accounts of the payment slips, one row per fund (1 INPDAP, 7 TFR, 9 Fondo Credito):
// treasury account, postal current account and bank IBAN, kept in the shared settings file for
// every year and institute.

#include <QString>

#include <array>

namespace platform {
class Ambiente;
}

namespace returns::dma {

inline const QString Sezione_Conti_Predefiniti = QStringLiteral("PARAMETRI PROCEDURA DM10/M GLA");

struct Conti_Fondo {
  QString Tesoreria;  // 10 characters at most
  QString Ccp;        // 10
  QString Iban;       // 27
};

// The funds in their order (1, 7, 9) and their keys.
inline constexpr std::array<const char*, 3> Chiavi_Conti{"Contr_INPDAP", "Contr_TFR", "Contr_FC"};
using Conti_Predefiniti = std::array<Conti_Fondo, 3>;

// The 49-character value of a key: "|", the three accounts padded with blanks and cut to 10, 10 and
// 27, "|" (the bars keep the blanks at both ends).
QString Valore_Conti(const Conti_Fondo& conti);
// The accounts of a value, each trimmed; a missing or short value gives empty accounts.
Conti_Fondo Conti_Da_Valore(const QString& valore);

Conti_Predefiniti Leggi_Conti_Predefiniti(platform::Ambiente& ambiente);
// The three keys in one locked rewrite of the shared settings file: all of them or none. Throws
// platform::Errore when the file cannot be written.
void Scrivi_Conti_Predefiniti(platform::Ambiente& ambiente, const Conti_Predefiniti& conti);

}  // namespace returns::dma
