/*
 * Builds the heading of the staff print from the chosen field codes of four data areas. Constant
 * tables give a field its title and column kind by code, and intesta walks the chosen codes of one
 * area, appending a column for each to the rule, the titles and the empty line of the form. The
 * public Intesta functions differ only in area and widths and extend the same lines, so the order
 * in which they are called is the order of the columns. The start positions recorded on the way
 * are where the totals are later written.
 */
#include "prints/staff/titoli.h"

#include "prints/staff/qvdistdi.h"
#include "prints/staff/righe_comuni.h"

#include <array>
#include <span>

namespace prints::staff {

namespace {

// Indexed by field code, 0 to 26. Codes 27 to 31 are columns too, but their titles come from the
// LR boxes in intesta, so the table stops before them.
constexpr std::array<const char*, 27> kAnagrafico{"Prog",
                                                  "Id Dipend.",
                                                  "N.Partita",
                                                  "Cognome",
                                                  "Nome",
                                                  "S",
                                                  "Codice Fiscale",
                                                  "Comune di Nascita",
                                                  "PrN",
                                                  "Data di Nascita",
                                                  "Stato Civile",
                                                  "Comune di Residenza",
                                                  "PrR",
                                                  "Cap R",
                                                  "Frazione di Residenza",
                                                  "Indirizzo Residenza",
                                                  "Telefono Residenza",
                                                  "Comune di Domicilio",
                                                  "PrD",
                                                  "Cap D",
                                                  "Frazione Domicilio",
                                                  "Indirizzo Domicilo",
                                                  "Telefono Domicilio",
                                                  "D/A",
                                                  "A.S.L. Competenza",
                                                  "Cod.Dipend.Stat.",
                                                  "Indirizzo E-Mail"};

// Indexed by field code, 0 to 35; code 36 is an option and has no entry. The accented titles rely
// on the literals being UTF-8, which is how titolo decodes them.
constexpr std::array<const char*, 36> kServizi{"Data Iniz.",
                                               "Data Fine ",
                                               "Dec.Econom",
                                               "GG S.",
                                               "Ore S",
                                               "Ore C",
                                               "Ore T",
                                               "Ca",
                                               "Sede di Servizio",
                                               "Tipo di Nomina",
                                               "Autorità Nomina",
                                               "Tipo Servizio",
                                               "Tipo Attività",
                                               "Tipo Posto",
                                               "Classe di Concorso/Profilo",
                                               "Qualifica Retributiva",
                                               "Ente Pagante",
                                               "Sit. Previdenziale",
                                               "Note su Servizio",
                                               "Anno Scol.",
                                               "N.Prot.Contr.",
                                               "Data Prot.",
                                               "Stip.Lordo",
                                               "IIS. Lorda",
                                               "Sostituito",
                                               "Motivo S.",
                                               "N.Contr.",
                                               "Lordo Dipen ",
                                               "Oneri Stato ",
                                               "",
                                               "Materia",
                                               "Classe",
                                               "Ore I",
                                               "Scuola Com",
                                               "Ore C",
                                               "Progr.Servizio"};

// Codes 0 to 19 are columns; the next three, 20 to 22, are options and stay out of the table. The
// declared size must match the entries: with fewer, the last positions would hold null pointers.
constexpr std::array<const char*, 20> kAssenze{"Data Iniz.",
                                               "Data Fine",
                                               "Tipo Assenza",
                                               "GP1",
                                               "% GP1",
                                               "GP2",
                                               "% GP2",
                                               "GP3",
                                               "% GP3",
                                               "N.Decr.",
                                               "N.Prot.",
                                               "Data Prot.",
                                               "Data Rich.",
                                               "Ra",
                                               "CA",
                                               "N.Pr.R.",
                                               "Data Rag.",
                                               "Nota su Congedo",
                                               "Motivo Forzatura",
                                               "GG.Lavor."};

constexpr std::array<const char*, 14> kContabili{"Sospensione",
                                                 "Es",
                                                 "Gruppo Liquidazione",
                                                 "Comune Fiscale",
                                                 "Mod.di Pagamento",
                                                 "ABI",
                                                 "CAB",
                                                 "Numero C/C",
                                                 "C.IBAN",
                                                 "Uff. Liquidatore",
                                                 "Cod.INPS",
                                                 "Co",
                                                 "TpCon",
                                                 "Qu"};

// The columns of each area that are not text, by code.
using output::Tipo_Colonna;
// One exception to the rule that a column is text: a code missing from its area's table is taken
// as Testo by tipo.
struct Tipo_Codice {
  int codice;
  Tipo_Colonna tipo;
};
// Only code 0, the birth date and the five free columns depart from text; ids, postcodes and phone
// numbers are left out so that they remain Testo.
constexpr Tipo_Codice kTipiAnagrafico[]{{0, Tipo_Colonna::Numero},    {9, Tipo_Colonna::Data},
                                        {27, Tipo_Colonna::Non_Noto}, {28, Tipo_Colonna::Non_Noto},
                                        {29, Tipo_Colonna::Non_Noto}, {30, Tipo_Colonna::Non_Noto},
                                        {31, Tipo_Colonna::Non_Noto}};
constexpr Tipo_Codice kTipiServizi[]{
    {0, Tipo_Colonna::Data},      {1, Tipo_Colonna::Data},    {2, Tipo_Colonna::Data},
    {3, Tipo_Colonna::Numero},    {4, Tipo_Colonna::Numero},  {5, Tipo_Colonna::Numero},
    {6, Tipo_Colonna::Numero},    {21, Tipo_Colonna::Data},   {22, Tipo_Colonna::Numero},
    {23, Tipo_Colonna::Numero},   {27, Tipo_Colonna::Numero}, {28, Tipo_Colonna::Numero},
    {29, Tipo_Colonna::Non_Noto}, {32, Tipo_Colonna::Numero}, {34, Tipo_Colonna::Numero}};
constexpr Tipo_Codice kTipiAssenze[]{
    {0, Tipo_Colonna::Data},   {1, Tipo_Colonna::Data},   {3, Tipo_Colonna::Numero},
    {4, Tipo_Colonna::Numero}, {5, Tipo_Colonna::Numero}, {6, Tipo_Colonna::Numero},
    {7, Tipo_Colonna::Numero}, {8, Tipo_Colonna::Numero}, {11, Tipo_Colonna::Data},
    {12, Tipo_Colonna::Data},  {16, Tipo_Colonna::Data},  {19, Tipo_Colonna::Numero}};

template <size_t N>
Tipo_Colonna tipo(const Tipo_Codice (&tipi)[N], int codice) {
  for (const Tipo_Codice& t : tipi)
    if (t.codice == codice) return t.tipo;
  return Tipo_Colonna::Testo;
}

template <size_t N>
QString titolo(const std::array<const char*, N>& titoli, int codice) {
  // Codes outside the table, negative ones included, give an empty title instead of a read past
  // the array: with N = 14, code 13 is the last that has one.
  if (codice < 0 || static_cast<size_t>(codice) >= N) return QString();
  return QString::fromUtf8(titoli[static_cast<size_t>(codice)]);
}

// The start column that the totals need of a code of the area, or none.
int* colonnaTotale(QVDISTDI& f, int area, int codice) {
  // Returns the address of a form field so that intesta can store the position in it. The codes
  // must match those the totals look for: 3, 27, 28 and 32 for services, 3, 5, 7 and 19 for
  // absences. Absence code 2 carries no sum; its start is where the description of each absence
  // type goes.
  if (area == Area_Servizi) {
    switch (codice) {
      case 3: return &f.Col_GG_Servizio;
      case 27: return &f.Col_Lordo_Dipendente;
      case 28: return &f.Col_Oneri_Stato;
      case 32: return &f.Col_Ore_Classe;
      default: return nullptr;
    }
  }
  if (area == Area_Assenze) {
    switch (codice) {
      case 2: return &f.Col_Tipo_Assenza;
      case 3: return &f.Col_GP1;
      case 5: return &f.Col_GP2;
      case 7: return &f.Col_GP3;
      case 19: return &f.Col_GG_Lavorativi;
      default: return nullptr;
    }
  }
  return nullptr;
}

void intesta(QVDISTDI& f, int area, std::span<const int> larghezze) {
  // References into the form's own header lines, so each area continues where the previous one
  // stopped. The three lines receive the same number of characters per column and so stay aligned.
  QString& regola = f.Righe_Intestazione[5];
  QString& titoli = f.Righe_Intestazione[6];
  QString& vuote = f.Righe_Intestazione[8];
  for (const int codice : detail::Codici_Di(f.Arrays.Campi_In_Stampa[static_cast<size_t>(area)])) {
    if (Codice_Opzione(area, codice)) continue;
    // For the free columns the box index is the code minus 27, so 27 reads LR(0) and 31 reads
    // LR(4).
    QString t = area == Area_Anagrafico && codice >= 27 && codice <= 31 ? f.LR(codice - 27).text()
                                                                        : Titolo_Campo(area, codice);
    // The width is fetched before anything is stored or appended: if the code has none, the
    // exception leaves the lines and Tipi_Colonne complete up to the previous column.
    const int w = detail::Larghezza(larghezze, codice);
    // The length of the rule before this column is added is the column's zero-based start. With a
    // one-character Br, a first column 10 wide puts the second at 11.
    if (int* colonna = colonnaTotale(f, area, codice)) *colonna = static_cast<int>(regola.size());
    f.Tipi_Colonne.append(Tipo_Campo(area, codice));
    regola += QString(w, QLatin1Char('-')) + f.Br;
    // A longer title is cut to the width and a shorter one padded; a title of 12 characters in a
    // column of 10 loses the last 2.
    titoli += t.left(w).leftJustified(w, QLatin1Char(' ')) + f.Br;
    vuote += QString(w, QLatin1Char(' ')) + f.Br;
  }
}

}  // namespace

QString Titolo_Campo(int area, int codice) {
  switch (area) {
    case Area_Anagrafico: return titolo(kAnagrafico, codice);
    case Area_Servizi: return titolo(kServizi, codice);
    case Area_Assenze: return titolo(kAssenze, codice);
    case Area_Contabili: return titolo(kContabili, codice);
    default: return QString();
  }
}

output::Tipo_Colonna Tipo_Campo(int area, int codice) {
  switch (area) {
    case Area_Anagrafico: return tipo(kTipiAnagrafico, codice);
    case Area_Servizi: return tipo(kTipiServizi, codice);
    case Area_Assenze: return tipo(kTipiAssenze, codice);
    default: return Tipo_Colonna::Testo;  // the accounting data are codes and descriptions
  }
}

bool Codice_Opzione(int area, int codice) {
  // intesta passes over these codes, so they add no column. 36 and 20 are the first codes past the
  // service and absence title tables, so a column added to either area cannot simply take the next
  // code.
  return (area == Area_Servizi && codice == 36) || (area == Area_Assenze && codice >= 20 && codice <= 22);
}

void Intesta_Da_Anagrafico(QVDISTDI& form) {
  // The width tables are numbered from 1 while the areas count from 0: area 0 uses
  // Lunghezze_Area_1, services (1) use Lunghezze_Area_2.
  intesta(form, Area_Anagrafico, form.Lunghezze.Lunghezze_Area_1);
}

void Intesta_Da_Contabili(QVDISTDI& form) {
  intesta(form, Area_Contabili, form.Lunghezze.Lunghezze_Area_4);
}

void Intesta_Da_Servizi(QVDISTDI& form) {
  intesta(form, Area_Servizi, form.Lunghezze.Lunghezze_Area_2);
}

void Intesta_Da_Assenze(QVDISTDI& form) {
  intesta(form, Area_Assenze, form.Lunghezze.Lunghezze_Area_3);
}

}  // namespace prints::staff
