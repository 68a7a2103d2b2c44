#pragma once

// The parameters of the telematic returns of one year, kept in two sections of the shared settings
// file: the monthly returns' ("PARAMETRI PROCEDURA DM10/M GLA 2024") and the Modello 770's
// ("PARAMETRI PROCEDURA MODELLO 770 2024"). Composite values are fixed-width texts; the settings
// give them back without their outer blanks, so every reader fills them to their width first.

#include <QString>

#include <array>

namespace platform {
class Ambiente;
}

namespace returns {

QString Sezione_Dm10(int anno);
QString Sezione_770(int anno);

// The keys of the monthly returns' section.
inline const QString Chiave_Parametri = QStringLiteral("Parametri_");
inline const QString Chiave_Comp_Ordin = QStringLiteral("Comp_Ordin");
inline const QString Chiave_Comp_Acces = QStringLiteral("Comp_Acces");
inline const QString Chiave_Codice_Ateco = QStringLiteral("Codice_Ateco");
inline const QString Chiave_Path_Files = QStringLiteral("Path_Files");
inline const QString Chiave_Ord_x_Stru = QStringLiteral("Ord_x_Stru");
inline const QString Chiave_No_Ril_Con = QStringLiteral("No_Ril_Con");
inline const QString Chiave_Si_Ret_Eff = QStringLiteral("Si_Ret_Eff");
inline const QString Chiave_Tipo_Contribuzione = QStringLiteral("Tipo_Contribuzione");
inline const QString Chiave_Strutture_Su_V1 = QStringLiteral("Strutture_Su_V1");
inline const QString Chiave_Ritenute_Espero = QStringLiteral("Ritenute_Espero");
// "Aliquote_Cococo" followed by the year.
QString Chiave_Aliquote_Cococo(int anno);
// The keys of the Modello 770's section.
inline const QString Chiave_Codici_770 = QStringLiteral("Codici_770");
inline const QString Chiave_Data_Carica = QStringLiteral("Data_Carica");

inline const QString Path_Files_Predefinito = QStringLiteral("C:\\EXPORT\\");
inline const QString Ritenute_Espero_Predefinite = QStringLiteral("002300240025");

// The collaborators' INPS rates of a year as stored: eight rates of four digits (the percentage
// times 100), then the year: 36 characters. The built-in row of `anno` (the 2018 row, year "2018"
// included, for any year outside 2005-2018).
QString Aliquote_Predefinite(int anno);
// The stored text when it is at least 36 characters long and ends in `anno`; the built-in row
// otherwise.
QString Aliquote_Anno(const QString& memorizzato, int anno);

// The fiscal code of the ministry the schools belong to, proposed in the 770 codes: a setting of the
// installation (shared settings, section "AMBIENTE", key "Cf_Dicastero"), with the ministry's code
// when it is missing or empty.
QString Cf_Dicastero(platform::Ambiente& ambiente);

// A fixed-width value as it goes into the settings file: between double quotes when it begins or
// ends with a blank, which the reading would otherwise drop (the readers remove one pair of
// enclosing quotes), so that every field stays in its place.
QString Valore_Fisso(const QString& testo);

// One INPS position (matricola, competent office, CSC, CA, full-time and part-time codes), each
// field as wide as its slot once written.
using Posizione_Inps = std::array<QString, 6>;
inline constexpr std::array<int, 6> Larghezze_Posizione{10, 4, 5, 16, 4, 4};

// Everything the parameters dialog shows of a year, field by field.
struct Parametri_Anno {
  std::array<QString, 4> Par_Gen;  // institute, head of institute, INPS withholding, INPS sender
  QString Path_Files;
  Posizione_Inps Par_Cor;  // ordinary pay
  Posizione_Inps Par_Cac;  // accessory pay
  QString Cod_Ateco;
  bool Ordina_x_Struttura = false;
  bool Non_Rileva_Enti_Versanti = false;
  bool Si_Retr_Eff = true;
  QString Tp_Contr;
  std::array<QString, 9> Al_Cococo;  // eight rates and their year
  std::array<QString, 40> str_V1;    // pay-structure slots
  std::array<QString, 3> Rit_Espero;
  QString Data_Carica;  // as the date mask holds it; empty when none stored
  std::array<QString, 15> Altre_770;
  bool Si_Inps = false;
};

// The five values the dialog hands the forms (`Parametri_Form`): Parametri_, Comp_Ordin,
// Comp_Acces, Path_Files, Codici_770.
using Parametri_Form = std::array<QString, 5>;

// The first entry of `Parametri_Form` as the caller reads it: the stored Parametri_ of the year.
QString Leggi_Parametri_Generali(platform::Ambiente& ambiente, int anno);

// The parameters of year `anno` as the dialog loads them (defaults where nothing is stored); the
// rates are those of `annoAliquote`, the dialog's own year, also when the year before is read.
Parametri_Anno Leggi_Parametri_Anno(platform::Ambiente& ambiente, int anno, int annoAliquote);

// Writes every value of `p` into the two sections of `anno` in one locked rewrite of the shared
// settings (all their keys or, on failure, none of them: the error is thrown); gives the values
// written for `Parametri_Form`. Fixed-width values that begin or end with a blank are written
// between quotes. Keys that other windows keep (Periodo_Su_V1, the auditors'
// codes, ...) are left as they are.
Parametri_Form Scrive_Parametri_Anno(platform::Ambiente& ambiente, int anno, const Parametri_Anno& p);

// The fixed-width texts, as they are written.
QString Testo_Parametri(const std::array<QString, 4>& codici);
QString Testo_Posizione(const Posizione_Inps& posizione);
QString Testo_Codici_770(const std::array<QString, 15>& codici, bool siInps);
// Slots joined; a slot whose numeric value is 0 becomes "0000".
QString Testo_Codici_4(const QString* codici, int quanti);

// Cuts a stored INPS position: empty fields when the text is blank, otherwise its six pieces (with
// their trailing blanks).
Posizione_Inps Posizione_Da_Testo(const QString& testo);

}  // namespace returns
