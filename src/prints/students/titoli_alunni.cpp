/*
 * Turns an area number and a field code of the student print into a column title or a column kind.
 * The titles sit in one constant table per area, where the position of an entry is its code;
 * Titolo_Campo_Alunni picks the table and daTabella checks the range and builds the QString.
 * Tipo_Campo_Alunni does not look at the tables: it tests the same numbers in its own switch, so
 * moving an entry means changing those conditions too. Neither function keeps any state, so they
 * can be called in any order.
 */
#include "prints/students/titoli_alunni.h"

#include <array>
#include <span>

namespace prints::students {

namespace {

// The position of an entry matches the code that Select_Da_Anagrafe_Alunni takes as Ca, so entries
// cannot be sorted or inserted freely. The four null entries hold places 24 to 27 for the free
// fields; without them the disability would slide from 28 to 24. That function also answers 31 and
// 32, the month name and the two-digit year of birth, which have no title here.
const char* const kAnagrafico[] = {"Prog",
                                   "Codice",
                                   "Matricola",
                                   "Cognome Alunno",
                                   "Nome Alunno",
                                   "S",
                                   "Cod.Fiscale Alunno",
                                   "Cod.Com. Alunno",
                                   "Comune Nascita Alunno",
                                   "Pr",
                                   "Data Nascita Alunno",
                                   "Cittadinanza",
                                   "Stato Civile",
                                   "Scuola Frequentata",
                                   "Cod.Com.",
                                   "Comune Residenza Alunno",
                                   "C.A.P.",
                                   "Pr",
                                   "Indirizzo  Alunno",
                                   "Cod.Fra.",
                                   "Frazione Alunno",
                                   "Telefono 1 Alunno",
                                   "Telefono 2 Alunno",
                                   "E-Mail Alunno",
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   "Descriz.ne Handicap",
                                   "GrHa",
                                   "Matr.SIDI"};

// Two blocks of 24 titles in the same order of fields, father at 0 to 23 and mother at 24 to 47.
// The kind below and the reading of the values both use that distance, so a field added to one
// block needs its twin in the other and a new divisor in both places.
const char* const kFamiliari[] = {"Id Padre",
                                  "Cognome Padre",
                                  "Nome Padre",
                                  "S Padre",
                                  "Cod.Fiscale Padre",
                                  "Cod.Com. Padre",
                                  "Com.Nascita Padre",
                                  "Pr Padre",
                                  "Data Nas.Padre",
                                  "Cittadin.Padre",
                                  "Cod.Com. Padre",
                                  "Comune Res.Padre",
                                  "C.A.P. Padre",
                                  "Indirizzo Padre",
                                  "Cod.Fra. Padre",
                                  "Frazione Res. Padre",
                                  "Telefono Padre",
                                  "Titolo St. Padre",
                                  "Profess.1 Padre",
                                  "Profess.2 Padre",
                                  "Ind.E-Mail Padre",
                                  "Stato Padre",
                                  "Grado Parentela Padre",
                                  "Libero 1 Padre",
                                  "Id Madre",
                                  "Cognome Madre",
                                  "Nome Madre",
                                  "S",
                                  "Cod.Fiscale Madre",
                                  "Cod.Com.",
                                  "Com.Nascita Madre",
                                  "Pr",
                                  "Data Nas.Madre",
                                  "Cittadin.Madre",
                                  "Cod.Com.",
                                  "Comune Res.Madre",
                                  "C.A.P.",
                                  "Indirizzo Madre",
                                  "Cod.Fra.",
                                  "Frazione Res.Madre",
                                  "Telefono Madre",
                                  "Titolo St.Madre",
                                  "Profess.1 Madre",
                                  "Profess.2 Madre",
                                  "Ind.E-Mail Madre",
                                  "Stato Madre",
                                  "Grado Parentela",
                                  "Libero 1 Madre"};

// Codes 0 to 47, in the order of the switch in Select_Da_Curricolo_Alunni. That function also
// takes 48 and 49, the first two activities again, which find no title here. In the documents its
// codes 40 and 41 give calendar years instead of the activities named here.
const char* const kCurricolo[] = {"Anno Scolastico",
                                  "An",
                                  "DT Iscriz.",
                                  "Fornito di",
                                  "Scuola Prov.",
                                  "Classe Frequentata",
                                  "1° Piano di Studi",
                                  "2° Piano di Studi",
                                  "Esito Scolastico",
                                  "Voto",
                                  "Pr",
                                  "Cs",
                                  "Credito Formativo",
                                  "1° Esonero",
                                  "1° Motivo Esonero",
                                  "1^ Materia Alternativa",
                                  "2° Esonero",
                                  "2° Motivo Esonero",
                                  "2^ Materia Alternativa",
                                  "3° Esonero",
                                  "Sez",
                                  "Anno",
                                  "As",
                                  "GS",
                                  "SM",
                                  "At",
                                  "Gruppo",
                                  "Note su Curricolo",
                                  "Sit. Contributi",
                                  "Sit. Esenzione",
                                  "Assolv. Obbligo Formativo",
                                  "DT Trasf/Cessaz.",
                                  "Causa Trasferimento/Cessazione",
                                  "Scuola Destinazione",
                                  "DM",
                                  "Pr",
                                  "Po",
                                  "Orario Settimanale",
                                  "N.Ore",
                                  "Mezzi traporto",
                                  "1^Attvità O/F",
                                  "2^Attvità O/F",
                                  "3^Attvità O/F",
                                  "4^Attvità O/F",
                                  "5^Attvità O/F",
                                  "6^Attvità O/F",
                                  "7^Attvità O/F",
                                  "8^Attvità O/F"};

// The seven free fields must stay last: Tipo_Campo_Alunni tests only for codes from 23 on, so a
// title appended after them would get the kind Non_Noto as well.
const char* const kIscrizioni[] = {"Anno Scolastico",
                                   "DT Iscriz.",
                                   "Scuola Prov.",
                                   "Fornito di",
                                   "Giudizio",
                                   "Note su Iscrizioni",
                                   "Corso Studi",
                                   "An",
                                   "Se",
                                   "1° Piano di Studi",
                                   "2° Piano di Studi",
                                   "1^ Lingua Studiata",
                                   "2^ Lingua Studiata",
                                   "3^ Lingua Studiata",
                                   "1° Esonero",
                                   "1° Motivo Esonero",
                                   "2° Esonero",
                                   "2° Motivo Esonero",
                                   "3° Esonero",
                                   "3° Motivo Esonero",
                                   "Sit. Contributi",
                                   "Sit. Esenzione",
                                   "Fr",
                                   "Campo Lib.1",
                                   "Campo Lib.2",
                                   "Campo Lib.3",
                                   "Campo Lib.4",
                                   "Campo Lib.5",
                                   "Campo Lib.6",
                                   "Campo Lib.7"};

const char* const kVarie[] = {"Nomade",
                              "Annotazioni",
                              "Cognome e Nome del Medico",
                              "Telefono del Medico",
                              "Intolleranze Alimentari",
                              "Allergie",
                              "C.ASL",
                              "Descrizione A.S.L.",
                              "Gr",
                              "Rh"};

QString daTabella(std::span<const char* const> tabella, int codice) {
  // The range is tested before the entry is read, so a code outside the table never indexes it.
  // With the 31 personal-data entries, -1 and 31 stop at the first two tests and 24 at the null
  // one. The result is a null QString in all three cases, so the caller cannot tell them apart.
  if (codice < 0 || std::size_t(codice) >= tabella.size() || tabella[std::size_t(codice)] == nullptr)
    return QString();
  // Some titles hold characters outside ASCII, such as the degree sign, so the bytes are decoded
  // as UTF-8.
  return QString::fromUtf8(tabella[std::size_t(codice)]);
}

}  // namespace

// A code that meets none of its area's conditions leaves the switch and becomes Testo. The code is
// not checked against the tables: 31 in area 0 is Testo although it has no title.
output::Tipo_Colonna Tipo_Campo_Alunni(int area, int codice) {
  using output::Tipo_Colonna;
  switch (area) {
    case 0:
      if (codice == 0) return Tipo_Colonna::Numero;
      if (codice == 10) return Tipo_Colonna::Data;
      // The same four places that are null in kAnagrafico; the two have to move together.
      if (codice >= 24 && codice <= 27) return Tipo_Colonna::Non_Noto;
      break;
    case 1:
      // The mother's fields follow the father's, 24 codes on.
      if (codice % 24 == 8) return Tipo_Colonna::Data;
      // Both free columns leave this remainder, 23 and 47; in the test above, 32 % 24 is 8, the
      // mother's birth date.
      if (codice % 24 == 23) return Tipo_Colonna::Non_Noto;
      break;
    case 2:
      if (codice == 2 || codice == 31) return Tipo_Colonna::Data;
      // The weekly hours; Select_Da_Curricolo_Alunni likewise gives this field layout kind 1 when
      // a value is stored.
      if (codice == 38) return Tipo_Colonna::Numero;
      if (codice == 9 || codice == 12 || codice == 37) return Tipo_Colonna::Non_Noto;
      break;
    case 3:
      if (codice == 1) return Tipo_Colonna::Data;
      if (codice >= 23) return Tipo_Colonna::Non_Noto;
      break;
    case 4:
      // This limit is the length of kVarie written out, so a title added there needs a new number
      // here.
      if (codice >= 10) return Tipo_Colonna::Non_Noto;
      break;
    default: return Tipo_Colonna::Non_Noto;
  }
  // Postcodes, phone numbers and identifiers end up here too: as text they keep their leading
  // zeros, where a numeric column would turn "00100" into 100.
  return Tipo_Colonna::Testo;
}

// The codes start again from 0 in each area, so a code means nothing without its area: 0 is "Prog"
// in area 0 and "Nomade" in area 4.
QString Titolo_Campo_Alunni(int area, int codice) {
  switch (area) {
    case 0: return daTabella(kAnagrafico, codice);
    case 1: return daTabella(kFamiliari, codice);
    case 2: return daTabella(kCurricolo, codice);
    case 3: return daTabella(kIscrizioni, codice);
    case 4: return daTabella(kVarie, codice);
    default: return QString();
  }
}

}  // namespace prints::students
