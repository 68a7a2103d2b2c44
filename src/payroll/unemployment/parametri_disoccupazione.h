#pragma once

#include <QList>
#include <QString>
#include <array>
#include <utility>

// The year parameters of the unemployment declarations: one section of the shared settings file per
// year ("PARAMETRI STAMPA DISOCCUPAZIONE " and the year), five fixed-layout keys and nine footnote
// lines; and the installation's ministry identifiers in the section without a year.

namespace payroll::unemployment {

inline constexpr auto Prefisso_Sezione = "PARAMETRI STAMPA DISOCCUPAZIONE ";
// The section of the ministry identifiers, valid for every year.
inline constexpr auto Sezione_Mef = "PARAMETRI STAMPA DISOCCUPAZIONE";

QString Sezione_Anno(const QString& anno);

// The keys of the fixed-layout values, in the order they are written.
inline constexpr std::array<const char*, 5> Chiavi_Parametri{"Cod_Assenz", "Cod___Inps", "Per_Sospen",
                                                             "Voci_13&Fe", "Codice_Ist"};
// Their full lengths.
inline constexpr std::array<int, 5> Lunghezze_Parametri{270, 80, 90, 44, 56};
QString Chiave_Nota(int i);

// The ministry identifiers (set once for the installation).
struct Dati_Mef {
  QString Posizione_Inps_Mef;
  QString Cod_Fis_Mef;
  QString Sede_Inps_Mef;
  QString Ufficio_Pagatore_Mef;
};
inline constexpr std::array<const char*, 4> Nomi_Chiavi_Mef{"Posizione_Inps_Mef", "Cod_Fis_Mef", "Sede_Inps_Mef",
                                                       "Ufficio_Pagatore_Mef"};
inline constexpr std::array<int, 4> Lunghezze_Mef{20, 16, 20, 40};

// What the declarations read of a year: the raw values (as the settings file gives them) and the
// fields cut from them.
struct Parametri_Disoccupazione {
  std::array<QString, 5> Valori;  // Cod_Assenz, Cod___Inps, Per_Sospen, Voci_13&Fe, Codice_Ist
  std::array<QString, 27> Codici_Assenze;
  std::array<QString, 4> Dati_Sede_Inps;
  std::array<QString, 9> Periodi_Sospensione;
  std::array<QString, 11> Codici_Voci;
  QString Codice_Ist;
  std::array<QString, 13> Strutture_Escluse;
  std::array<QString, 9> Note_Disocc;
  Dati_Mef Mef;

  // The paying-body code that stands for the Treasury on the services.
  const QString& Codice_Tesoro() const { return Codici_Voci[10]; }
};

// Cuts the raw values into the fields. Each value is cut as it stands (a value that begins with a
// blank field keeps it: the fields never move); it is only trimmed to test whether it is empty. An
// empty value leaves its fields empty, except `Codice_Ist`, whose fields stay as they were. The
// padded values are kept back in `Valori`.
void Passa_Par_A_Variabili(Parametri_Disoccupazione& p);

// Reads the section of `anno` of `fileIni`: the five values, the nine notes (as read), then cuts the
// values. Gives false, and cuts nothing, when the year holds no absence code.
bool Leggi_Parametri_Anno(const QString& fileIni, const QString& anno, Parametri_Disoccupazione& p);

Dati_Mef Leggi_Dati_Mef(const QString& fileIni);

// ---- The values of the parameters dialog, box by box.

struct Valori_Dialogo {
  std::array<QString, 27> Tot_Ass;
  std::array<QString, 4> Dati_INPS;
  std::array<QString, 9> So_Dt_I;
  std::array<QString, 9> So_Dt_F;
  std::array<QString, 11> Cod_Comp;
  QString Cod_Ist;
  std::array<QString, 13> Cod_Str;
  std::array<QString, 9> Note_Disocc;
  Dati_Mef Mef;
};

// The built-in codes that a year without parameters is given.
inline constexpr std::array<const char*, 27> Codici_Assenze_Proposti{
    "ASM", "GRP", "",  "CO",  "COAP", "RFS", "ASM1", "ASM2", "", "AOG", "AOP", "", "SC", "", "",
    "PCO", "PFA", "",  "",    "",     "",    "",     "",     "", "PMA", "",    ""};
inline constexpr std::array<const char*, 11> Codici_Voci_Proposti{"0035", "0036", "0037", "0000", "0015", "0000",
                                                                  "0000", "0000", "0016", "0019", "0003"};

// The dialog's boxes from the values read (the raw values of the five keys, the notes), with the
// built-in codes where the values hold none, as the dialog's load fills them.
Valori_Dialogo Valori_Da_Testi(const std::array<QString, 5>& valori, const std::array<QString, 9>& note);

// The year the dialog shows: `anno` when `codiciLetti` holds more than blanks, else the year before.
QString Anno_Da_Mostrare(const QString& anno, const QString& codiciLetti);

// Reads what the dialog shows for `anno` (see Anno_Da_Mostrare), the ministry values included.
Valori_Dialogo Leggi_Valori_Dialogo(const QString& fileIni, const QString& anno, const QString& codiciLetti);

// The five values the dialog writes, in the layouts of the keys.
std::array<QString, 5> Testi_Da_Valori(const Valori_Dialogo& v);

// The last four characters of "0000" and the trimmed text: an empty box gives "0000".
QString Codice_Quattro(const QString& testo);

// A date "GG/MM" of a suspension period as the box keeps it once left: "1/09" becomes "01/09"; an
// empty box stays empty; a refused date gives a null QString (the box is emptied). `inizio` is the
// period's start, for an end date (an end before it is refused).
QString Data_Sospensione(const QString& testo, const QString& inizio = {});

// The year's fourteen keys and the four ministry keys as they are written: the values whose ends are
// blanks between double quotes, so that the reading keeps them whole; the ministry values upper-cased.
QList<std::pair<QString, QString>> Chiavi_Anno(const Valori_Dialogo& v);
QList<std::pair<QString, QString>> Chiavi_Mef(const Dati_Mef& m);

// Writes the year's fourteen keys in one locked rewrite, then the ministry values in another; the
// values whose ends are blanks go between double quotes so that the reading keeps them whole.
// Gives the five values written. Throws platform::Errore when a write fails.
std::array<QString, 5> Scrivi_Valori_Dialogo(const QString& fileIni, const QString& anno, const Valori_Dialogo& v);

}  // namespace payroll::unemployment
