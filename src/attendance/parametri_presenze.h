#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <array>

namespace platform {
class Ambiente;
}

// The attendance parameter record: the row "0001" of the host's tb_peo_parm and the row "0001" of
// the suite's tb_peo_parm_brondal.
namespace attendance {

inline const QString Id_Parametri = QStringLiteral("0001");

// One stored row as it stands: each column with its Null (an invalid QVariant), found or not.
struct Riga_Memorizzata {
  bool trovata = false;
  QHash<QString, QVariant> colonne;  // by lower-case column name

  // Null for a column the row does not hold.
  QVariant valore(const QString& colonna) const;
  bool isNull(const QString& colonna) const;
};

struct Record_Parametri {
  Riga_Memorizzata parm;     // tb_peo_parm
  Riga_Memorizzata brondal;  // tb_peo_parm_brondal
};

// Reads both rows. A missing row is only "not found"; any other failure throws platform::Errore.
Record_Parametri Leggi_Record_Parametri(platform::Ambiente& ambiente);

// The parameters as the dialog shows them: the texts of its fields.
struct Campi_Parametri {
  QString mm_Comporto;             // tolerance, minutes
  std::array<QString, 9> Cod;      // 0-2 justification codes, 3 rest-day absence code, 4 folder,
                                   // 5 file pattern, 6 last employee, 7 site, 8 night module
  QString Ore_Rc;                  // minutes of a rest day
  std::array<QString, 2> DT{QStringLiteral("  /  /    "), QStringLiteral("  /  /    ")};
                                   // 0 start of the reading period, 1 last reading
  std::array<QString, 4> Note;     // note lines of the attendance sheet
  int Tp_Ril = 0;                  // model of time clock, 0 to 4
  bool Att_Lettore = false;        // punches come from external time clocks
  bool Attiva_Comp_su_Or_Fless = false;
};

// The time-clock models, in the order of their codes "0" to "4".
inline constexpr int Numero_Rilevatori = 5;
QString Voce_Rilevatore(int codice);  // "00 - SOMEtime", ...
QString Nome_Rilevatore(int codice);  // "SOMEtime", ...; "" outside 0 to 4

// Fills the fields from the record: each stored value that is not Null goes into its field, the
// others leave their field as it was. Gives 0 when both rows were found, 1 when one is missing (its
// fields are left alone). A failure shows the error message naming Leggi_Parametri_Orario and the
// reading goes on with the next field.
short Leggi_Parametri_Orario(platform::Ambiente& ambiente, Campi_Parametri& campi);

enum class Esito_Scrittura { Scritto, Riga_Mancante, Errore };

// Writes the fields into both rows in one transaction (inside the caller's one, when open). A
// missing row writes nothing; a failure undoes both rows and shows the error message naming
// Scrivi_Parametri_Orario. Text fields are stored as they stand; an empty date field keeps the
// stored date.
Esito_Scrittura Scrivi_Parametri_Orario(platform::Ambiente& ambiente, const Campi_Parametri& campi);

// Inserts whichever of the two rows "0001" is missing with the default values, in one transaction;
// a row that is there is left alone. Throws platform::Errore when it fails (nothing is then
// inserted).
void Inserisci_Parametri_Presenze_Default(platform::Ambiente& ambiente);

// "Proponi_Ata_Docenti" of the section "PARAMETRI STAMPA FOGLI PRESENZA" of the shared settings: the
// staff category proposed by the searches (0 ATA, 1 teachers, 2 both); a value outside 0 to 2 gives 0.
int Leggi_Proponi_Ata_Docenti(platform::Ambiente& ambiente);

}  // namespace attendance
