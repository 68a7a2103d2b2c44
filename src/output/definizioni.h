#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <span>

namespace platform {
class Ambiente;
class ComboBox;
}  // namespace platform

namespace output {

// A section of saved print definitions holds at most this many, under "Selezione000" to
// "Selezione200".
inline constexpr int Massimo_Stampe_Salvate = 201;
using Elenco_Stampe_Salvate = std::array<QString, Massimo_Stampe_Salvate>;

// A saved print definition: "|" + description + "|" + each field + "|". The fields after the
// description (field codes per area, flags, a template name) are the form's own; a "|" inside a
// description or a field would shift every field after it, so it is left out when the text is
// built.
struct Definizione_Stampa {
  QString Descrizione;
  QStringList Campi;

  static Definizione_Stampa da_Testo(const QString& testo);
  QString testo() const;
};

// The key filter of a print's description box: "|" separates the fields of a definition, so it
// cannot be typed (the key becomes 0); every other key passes.
void Tasto_Descrizione_Stampa(int& KeyAscii);

// "SELEZIONI SU STAMPE " + the area word ("DIPENDENTI", "DOCUMENTI ALUNNI", "MAGAZZINO", ...).
QString Sezione_Selezioni(const QString& parolaArea);
// "Selezione" + the place in three digits ("Selezione007").
QString Chiave_Selezione(int posto);
// The text between the first and the second "|" of a definition, blanks included.
QString Descrizione_Stampa(const QString& definizione);
// The entry of the list of saved prints: the place plus one in three digits, " - ", the
// description ("001 - STAMPA ANAGRAFICA ARTICOLI").
QString Voce_Stampa_Salvata(int posto, const QString& definizione);

// Brings a form's list of saved prints up to date: entry i becomes the list entry of definition i,
// from 0 up to the first empty one; one beyond the list's last entry is added. The list's choice is
// not changed.
void Riempi_Lista_Stampe_Salvate(platform::ComboBox& lista, const Elenco_Stampe_Salvate& Stampe_Salvate);

// The name of the definition a print was made from, as its footer gives it after "Tipo Stampa:": the
// entry chosen in `lista` while the fields printed (`Campi_In_Stampa`, the five data areas) are still
// its own, else the entry of the first saved definition with those fields; "" for fields put together
// by hand and not saved.
QString Stampa_In_Uso(const platform::ComboBox& lista, const Elenco_Stampe_Salvate& Stampe_Salvate,
                      std::span<const QString> Campi_In_Stampa);

// Empties `Stampe_Salvate` and reads the section's keys from "Selezione000" up to the first one
// missing or empty, at most 201 (a key after a gap is not read). Gives how many were read.
int Leggi_Stampe_Salvate(const QString& fileIni, const QString& sezione,
                         Elenco_Stampe_Salvate& Stampe_Salvate);
// Every place is taken.
bool Stampe_Salvate_Esaurite(const Elenco_Stampe_Salvate& Stampe_Salvate);

// Writes one definition under its place's key; false (already reported) when the write failed.
bool Scrive_Stampa_Salvata(platform::Ambiente& ambiente, const QString& fileIni, const QString& sezione,
                           int posto, const QString& definizione);

// The three-line message when a new definition finds every place taken, naming `sezione`.
QString Testo_Stampe_Esaurite(const QString& sezione);
// The one-line notice a form shows at its load when every place is taken.
QString Avviso_Stampe_Esaurite(const QString& sezione);

// The save check of a print definition. `Annullato` becomes 0, and nothing else happens unless
// `Modo` is 1. Then the saved definitions are read from the section as the shared file holds it
// now, and walked up to the first empty place: one equal to `Definizione` (letter case aside)
// needs nothing; one that begins with "|" + the description + "|" (letter case aside) is the same
// print, overwritten when the person agrees; otherwise the person is asked whether to save it,
// and it goes into the first place still empty when the answer comes (Cancel sets `Annullato` to
// 1), or the person is told that every place is taken. The caller reads the section again.
void Verifica_Stampa_esistente(platform::Ambiente& ambiente, int& Annullato, int Modo,
                               const QString& Definizione, const QString& FileIni, const QString& Sezione);

}  // namespace output
