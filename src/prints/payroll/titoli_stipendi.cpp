/*
 * Gives the heading, the kind of value and the second heading line of a payroll print column.
 * Titolo_Campo and Tipo_Campo_Stipendi both choose by section number first and then by field code,
 * and the code is the position in that section's title table. The two must therefore be kept in
 * step: moving a title without its ranges gives a column the wrong kind. Nothing is kept between
 * calls, and an unknown section or code gives an empty text or Non_Noto.
 */
#include "prints/payroll/titoli_stipendi.h"

#include <QStringList>

namespace prints::payroll {

namespace {

// The position is the field code, so the empty entries 30 to 33 hold places: without them "Codice
// Fiscale" would no longer be code 38, which Tipo_Campo_Stipendi counts as text.
const char* const kGenerale[] = {"Prog",
                                 "Cognome e Nome",
                                 "Gruppo di Liquidazione",
                                 "Com.",
                                 "Tipo Nomina",
                                 "Qualifica Retributiva",
                                 "GGD",
                                 "GGI",
                                 "Set",
                                 "Ore",
                                 "GGA",
                                 "GGF",
                                 "Cr",
                                 "Lordo",
                                 "Rit.Car.Dip",
                                 "Imponibile",
                                 "Deduzioni",
                                 "Imp.Netto",
                                 "% Al.",
                                 "Imposta L.",
                                 "Detrazioni",
                                 "Imposta N.",
                                 "Arr.to",
                                 "Netto Pag.",
                                 "Rit.Car.Dat",
                                 "Altre Rite.",
                                 "Ca",
                                 "Note su liquidazione",
                                 "Struttura Retrib.",
                                 "Mese Liquid.",
                                 "",
                                 "",
                                 "",
                                 "",
                                 "libero 5",
                                 "libero 6",
                                 "libero 7",
                                 "libero 8",
                                 "Codice Fiscale",
                                 ""};

// Codes 1 and 2 are the employee's rate and amount, 3 and 4 the employer's, the same numbers
// Campo_Ritenuta_Omesso goes by.
const char* const kCampiRitenute[] = {"Imponibile", "% Dip.",    "Rit.Dipen", "% Dat.", "Rit.Stato",
                                      "Cong.Dip.",  "Cong.Dat.", "Anno",      "",       ""};

const char* const kVoci[] = {
    "Voce Retributiva", "Importo",      "GG/Ore", "Riduzione", "Scadenza", "Libero",
    "Libero",           "Liquidazione", "Lordo",  "Arr.to",    "Netto",    "Imp.Lordo",
    "Imp.Netto",        "Imposta",      "Anno"};

// Titles come back with their blanks, as in "Ore  ".
const char* const kPeriodi[] = {"GG.",       "Ore  ",        "Ca",     "Assenza/Presenza", "Nota",
                                "Qualifica", "Scuola Serv.", "Libero", "Libero",           "Libero"};

const char* const kTfr[] = {
    "Mese",     "Ist.Liquidatore",      "Inserito da",    "DT Inizio", "DT Fine", "Giorni",     "Ore",
    "Assenza",  "Qual.Retributiva",     "Sede Servizio",  "Stipendio", "I.I.S.",  "St. su 13^", "IIS su 13^",
    "Altri C.", "Assenza su Personale", "Assenza su TFR", "Anno",      "Utile",   "Inter.",     "GG Tot",
    "Ore T.",   "Totale Retr.",         "Campo Libero"};

// N is deduced from the array itself, so a title added at the end of a table is reachable with no
// count to update. With the ten entries of kPeriodi, code 9 gives "Libero" and code 10 an empty
// text.
template <std::size_t N>
QString voce(const char* const (&tabella)[N], int codice) {
  return codice >= 0 && std::size_t(codice) < N ? QString::fromUtf8(tabella[codice]) : QString();
}

}  // namespace

// A code can have a title and still be Non_Noto: code 29 of section 0 is headed "Mese Liquid." but
// lies in none of the ranges. Each `break` leads to that same last return.
output::Tipo_Colonna Tipo_Campo_Stipendi(int sezione, int codice) {
  using output::Tipo_Colonna;
  // Both ends are included.
  const auto tra = [codice](int da, int a) { return codice >= da && codice <= a; };
  switch (sezione) {
    case 0:
      if (codice == 0 || tra(6, 11) || tra(13, 25)) return Tipo_Colonna::Numero;
      if (tra(1, 5) || codice == 12 || tra(26, 28) || codice == 38) return Tipo_Colonna::Testo;
      break;
    case 2:
      if (tra(0, 6)) return Tipo_Colonna::Numero;
      break;
    case 3:
      if (codice == 0) return Tipo_Colonna::Testo;
      // Codes 4 to 14 have titles in kVoci but no kind here.
      if (tra(1, 3)) return Tipo_Colonna::Numero;
      break;
    case 4:
      if (tra(0, 1)) return Tipo_Colonna::Numero;
      if (tra(2, 6)) return Tipo_Colonna::Testo;
      break;
    case 5:
      if (tra(1, 2) || tra(7, 9) || tra(15, 16)) return Tipo_Colonna::Testo;
      if (tra(3, 4)) return Tipo_Colonna::Data;
      if (tra(5, 6) || tra(10, 14)) return Tipo_Colonna::Numero;
      break;
    default: break;
  }
  return Tipo_Colonna::Non_Noto;
}

// Section 1 has no table, so it gives an empty title like an unknown section.
QString Titolo_Campo(int sezione, int codice) {
  switch (sezione) {
    case 0: return voce(kGenerale, codice);
    case 2: return voce(kCampiRitenute, codice);
    case 3: return voce(kVoci, codice);
    case 4: return voce(kPeriodi, codice);
    case 5: return voce(kTfr, codice);
    default: return {};
  }
}

// The section is not asked for, so code 19 gives "   361   " whichever section the caller has in
// mind. The blanks are part of the text: three characters for code 6, nine for the others.
QString Titolo_Seconda_Riga(int codice) {
  switch (codice) {
    case 6: return QStringLiteral(" 6 ");
    case 17: return QStringLiteral("    1    ");
    case 19: return QStringLiteral("   361   ");
    case 20: return QStringLiteral("   373   ");
    case 21: return QStringLiteral("   21    ");
    default: return {};
  }
}

}  // namespace prints::payroll
