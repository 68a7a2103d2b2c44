#pragma once

#include "output/memo_letture.h"
#include "platform/forms/lists.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>

namespace platform {
class Ambiente;
}

namespace payroll {

// The withholdings of the payroll print by their number: kind 0 (social security) from 0, kind 1
// (taxes and surtaxes) from 15, every other kind from 25. A slot holds the code (4 characters)
// followed by the description; an empty slot has no withholding.
inline constexpr int Slot_Ritenute = 51;
using Elenco_Ritenute = std::array<QString, Slot_Ritenute>;

// First number and how many numbers each kind has, so that a kind never runs into the next one's.
struct Fascia_Ritenute {
  int primo = 0;
  int posti = 0;
};
Fascia_Ritenute Fascia_Tipo_Ritenuta(const QString& tipo);

// One row of the withholding catalogue, as the numbering reads it.
struct Voce_Catalogo {
  QString codice;
  QString tipo;
  QString descrizione;
};

// Numbers the catalogue (in code order) by kind. A row beyond its kind's numbers is not numbered:
// its code goes to `esclusi`.
void Numera_Ritenute(const QList<Voce_Catalogo>& catalogo, Elenco_Ritenute& lista, QStringList& esclusi);

// The message naming the withholdings that cannot be chosen; empty when there are none.
QString Testo_Ritenute_Escluse(const QStringList& esclusi);

// A figure of a payroll column, written with "," or "." as the decimal mark, as a number: error 13
// (type mismatch) when it is none (Null or other text).
double Numero_Con_Virgola(const QString& testo);

// A code of at most four UTF-16 units, none of them 0, as one number that tells such codes apart
// (the units side by side); nullopt for any other text. For a run's slots of the codes met last.
std::optional<quint64> Codice_Breve(QStringView codice);

// The answers a run met last, one in each of 64 slots chosen by `misto` (a number that tells the
// keys apart, mixed here): the rows of a run come back to a few keys over and over, found here
// before the look-up of every key.
template <class Chiave, class Valore>
class Ultimi_Trovati {
 public:
  // The answer kept for `chiave`, or nullptr when its slot holds another key or none.
  const Valore* trova(const Chiave& chiave, quint64 misto) const {
    const Posto& p = posti_[indice(misto)];
    return p.usato && p.chiave == chiave ? &p.valore : nullptr;
  }
  // Keeps `valore` for `chiave` in place of what its slot held, and gives it.
  const Valore& tieni(const Chiave& chiave, quint64 misto, Valore valore) {
    Posto& p = posti_[indice(misto)];
    p = {true, chiave, std::move(valore)};
    return p.valore;
  }

 private:
  struct Posto {
    bool usato = false;
    Chiave chiave{};
    Valore valore{};
  };
  static std::size_t indice(quint64 misto) { return std::size_t((misto * 0x9E3779B97F4A7C15ULL) >> 58); }
  std::array<Posto, 64> posti_;
};

// The columns `colonne` of the first row of `tabella` whose `chiave` is `valore`, through the run's
// memory (see output::Memo_Letture::leggi). `colonne` is a list the caller keeps for the whole
// program: inside a run a read that found its row is given again by that list and the value.
output::Lettura_Codice Leggi_Codice_Corsa(platform::Ambiente& ambiente, const QString& tabella,
                                          const QString& chiave, const QString& valore,
                                          const QStringList& colonne);

// The keyed lookups of VOVED's code tables. A key that is not there: as each one says; any other
// failure shows the procedure's error message and leaves `testo` as it came.
//
// Inside a run on SQLite, where the employee's code compares without case: his columns `colonne`
// out of the run's one read of every employee, as his own keyed read gives them. Nothing outside a
// run, elsewhere, or for a code that read does not know: his own read answers then.
std::optional<output::Lettura_Codice> Dipendente_Della_Corsa(platform::Ambiente& ambiente, const QString& id,
                                                             const QStringList& colonne);

// Tipo 0 "surname name", 1 tax code, 2 " -CF:...-Nato a:... il ...-Res. a:..." (with "- E_Mail:"
// when the e-mail is not Null), any other "Nato a ... il dd/mm/yyyy".
void Leggi_Id_Dipendente(platform::Ambiente& ambiente, const QString& id, QString& testo, int tipo);
// "town (province)"; an empty code gives "" without a read; a code not found gives "" and names
// the code and the employee `cognome` in a message.
void Leggi_Id_Comune(platform::Ambiente& ambiente, const QString& codice, QString& testo,
                     const QString& cognome);
void Leggi_Id_Gruppo_Liq(platform::Ambiente& ambiente, const QString& codice, QString& testo);
void Leggi_Id_Tipo_Nomina(platform::Ambiente& ambiente, const QString& codice, QString& testo);
// A structure not found gives "" without a message.
void Leggi_Id_Strutt_Retr(platform::Ambiente& ambiente, const QString& codice, QString& testo);
// "0"/"N" give "No", "1"/"S" give "Si"; any other code leaves the text as it came.
void Leggi_Si_No(const QString& codice, QString& testo);

// The list fillers of the window's load.
// Every school of the installation, then an empty entry (every paying school); selects the one
// selected in the work area, else the first. Fills the main school's codes when they are empty.
void Leggi_Scuole_Istituto(platform::Ambiente& ambiente, platform::ComboBox& Scuola_Sel);
// An empty entry (every appointment type), then "code - description"; the empty entry selected.
void Leggi_Tipi_Nomine(platform::Ambiente& ambiente, platform::ComboBox& Nomina_Sel);
// An empty entry, then "0001 - description" per pay structure, in code order, into both lists.
void Leggi_Strutture_Ret(platform::Ambiente& ambiente, platform::ComboBox& prima,
                         platform::ComboBox& seconda);
// Reads and numbers the withholding catalogue; `esclusi` the codes that could not be numbered.
void Leggi_lista_Ritenute(platform::Ambiente& ambiente, Elenco_Ritenute& lista, QStringList& esclusi);

// Inside a run: whether the table of `tabella` holds rows of no year, asked once a run
// (`colonnaAnno` its year column). A print's read of a year's rows then takes those rows too, and
// sorts; without them it follows the year's index. True outside a run or when it cannot be asked.
bool Righe_Senza_Anno(platform::Ambiente& ambiente, const QString& tabella, const QString& colonnaAnno);

}  // namespace payroll
