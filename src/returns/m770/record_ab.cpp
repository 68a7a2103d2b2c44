/*
 * Builds two fixed-position text records from tables of fields: each row gives a place, a width
 * and a closure that yields the value. One loop runs the closures in table order, formats what
 * they return and writes it over an empty record, so a lookup is made when its field is reached
 * and not while the table is built. The two counts of record B go in first as zeros and are
 * overwritten later in the same string, so the record must exist before they are written.
 */
#include "returns/m770/record_ab.h"

#include "returns/monthly/formatta_770.h"
#include "returns/record_telematico.h"

#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "shell/messaggi.h"

#include <vector>

namespace returns::m770 {

namespace {

using monthly::Formatta_770;
using monthly::Variante_Formato;

// One row of a record's layout. Places count from 1, and the table itself must keep neighbours
// apart: in record B field 2 starts at 2 with width 16 and ends at 17, just before field 3 at 18.
// The index does not affect the layout; it names the field in the error message.
struct Campo {
  int indice;
  int posizione;
  int larghezza;
  const char* tipo;
  std::function<QString()> valore;
};

// The fields in the order of their indexes: each value is taken (its lookups made) when its turn
// comes, formatted and written at its place; an empty value writes nothing. A field that fails is
// told, left blank, and the next one follows.
QString riempi(platform::Ambiente& ambiente, const QString& procedura, const std::vector<Campo>& campi) {
  platform::Host& host = ambiente.host();
  QString r = Record_Telematico_Vuoto();
  for (const Campo& c : campi) {
    // The closure, the formatting and the writing share one try for each field, so an error costs
    // that field alone. An exception that is not a platform::Errore leaves the function, and no
    // record is returned.
    try {
      QString v = c.valore();
      // Skipping here keeps what the empty record already holds at this place.
      if (v.isEmpty()) continue;
      QString resto;
      // v is both input and result, which is why it is tested again before writing. What lands in
      // resto is not read: a fixed place has no room for a continuation.
      Formatta_770(host, v, QString::fromLatin1(c.tipo), Variante_Formato::Modello_770, c.larghezza, 0, resto);
      if (!v.isEmpty()) Scrivi_In_Posizione(r, c.posizione, c.larghezza, v);
    } catch (const platform::Errore& e) {
      host.messageBox(QStringLiteral("Si è verificato un errore sul campo ") + shell::Str(c.indice) +
                          QStringLiteral(" della Sub ") + procedura +
                          QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") + shell::ACapo +
                          shell::Str(e.numero()) + QLatin1Char('-') + e.descrizione(),
                      platform::mb::Critical);
    }
  }
  return r;
}

QString fisso(const char* t) {
  return QString::fromLatin1(t);
}

// A box that is not ticked gives "0" and not an empty text, so it is still written; an empty text
// would be skipped by riempi.
QString casella(bool v) {
  return v ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

QString Genera_Record_A(platform::Ambiente& ambiente, const Letture_Frontespizio& Letture) {
  // The closures borrow Letture by reference, which holds because riempi has run them all before
  // this function returns.
  const std::vector<Campo> campi = {
      {1, 1, 1, "AN", [] { return fisso("A"); }},
      {3, 16, 5, "AN", [] { return fisso("77S14"); }},
      {4, 21, 2, "NU", [] { return fisso("06"); }},
      {5, 23, 16, "AN", [&] { return Letture.Istituto(2); }},
      {7, 522, 4, "NU", [] { return fisso("0"); }},
      {8, 526, 4, "NU", [] { return fisso("0"); }},
      {12, 1898, 1, "AN", [] { return fisso("A"); }},
  };
  return riempi(ambiente, QStringLiteral("Genera_Record_A"), campi);
}

QString Genera_Record_B(platform::Ambiente& ambiente, const Letture_Frontespizio& Letture,
                        const Dati_Frontespizio& Dati) {
  // Calling ist(2) reads nothing yet: it returns a closure that asks for column 2 when riempi
  // reaches the row. The selector is copied because the parameter is gone by then.
  const auto ist = [&](int s) { return [&, s] { return Letture.Istituto(s); }; };
  const auto capo = [&](int s) { return [&, s] { return Letture.Capo(s); }; };
  // The institute's municipality, read again for each field that shows it.
  const auto comuneIst = [&](int tipo) { return [&, tipo] { return Letture.Comune(Letture.Istituto(8), tipo); }; };
  const auto c = [](const char* t) { return [t] { return fisso(t); }; };
  // The two texts are copied when the table is built, the flag is read when the field is filled.
  // An empty alternative leaves the place untouched, while "0" is written.
  const auto firma = [&](const QString& se, const QString& altrimenti) {
    return [&Dati, se, altrimenti] { return Dati.Firma_Rev ? se : altrimenti; };
  };
  // Drops the separators by position: "05/09/2007" gives "05" + "09" + "2007" = "05092007", the
  // eight characters of field 128. An empty date gives an empty text, so that field is skipped.
  const QString dataCarica = Dati.Data_Carica.mid(0, 2) + Dati.Data_Carica.mid(3, 2) + Dati.Data_Carica.mid(6, 4);
  // The order of the rows is also the order of the lookups and of the error messages. Fields 76
  // and 77, at 798 and 806, hold zeros until Scrivi_Conteggi_Record_B replaces them.
  std::vector<Campo> campi = {
      {1, 1, 1, "AN", c("B")},
      {2, 2, 16, "AN", ist(2)},
      {3, 18, 8, "NU", c("1")},
      {7, 74, 16, "AN", [&] { return Dati.Cod_Fis_Brondal; }},
      {8, 90, 1, "CB", c("0")},
      {9, 91, 1, "CB", [&] { return casella(Dati.Correttiva); }},
      {10, 92, 1, "AN", c("0")},
      {11, 93, 1, "CB", c("0")},
      {12, 94, 1, "CB", c("0")},
      {15, 139, 60, "AN", ist(0)},
      {19, 212, 6, "AN", [&] { return Dati.Codice_Ateco; }},
      {20, 218, 100, "AN", ist(5)},
      {21, 318, 12, "AN", [&] { return Letture.Solo_Cifre(Letture.Istituto(3)); }},
      {22, 330, 12, "AN", [&] { return Letture.Solo_Cifre(Letture.Istituto(4)); }},
      {25, 384, 8, "AN", c("00000000")},
      {29, 435, 5, "AN", c("00000")},
      {32, 479, 8, "AN", c("00000000")},
      {33, 487, 2, "NU", c("15")},
      {34, 489, 6, "AN", c("000000")},
      {35, 495, 40, "AN", comuneIst(1)},
      {36, 535, 2, "AN", comuneIst(2)},
      {37, 537, 5, "NU", ist(7)},
      {38, 542, 4, "AN", comuneIst(5)},
      {39, 546, 35, "AN", ist(6)},
      {40, 581, 6, "AN", c("000000")},
      {41, 587, 40, "AN", comuneIst(1)},
      {42, 627, 2, "AN", comuneIst(2)},
      {43, 629, 5, "NU", ist(7)},
      {44, 634, 4, "AN", comuneIst(5)},
      {45, 638, 35, "AN", ist(6)},
      {46, 673, 1, "NU", c("1")},
      {47, 674, 1, "NU", c("6")},
      {48, 675, 11, "CN", [&] { return Dati.Cod_Fis_Dicastero; }},
      {75, 797, 1, "NU", c("1")},
      {76, 798, 8, "NU", c("0")},
      {77, 806, 8, "NU", c("0")},
      {78, 814, 1, "CB", c("1")},
  };
  // Five boxes side by side: index 79 goes to 815 and index 83 to 819.
  for (int i = 79; i <= 83; ++i) campi.push_back({i, 815 + (i - 79), 1, "CB", c("0")});
  campi.push_back({85, 836, 17, "NU", c("00000000000000000")});
  campi.push_back({86, 853, 6, "NU", c("000000")});
  // Index 87 goes to 859 and index 91 to 863, so field 92 can start at 864.
  for (int i = 87; i <= 91; ++i) campi.push_back({i, 859 + (i - 87), 1, "CB", c("0")});
  // One flag, Firma_Rev, governs both auditors: when it is false the fiscal codes of fields 95 and
  // 98 stay blank, while fields 96, 97, 99, 100 and 111 carry "0".
  const std::vector<Campo> resto = {
      {92, 864, 8, "NU", c("00000000")},
      {93, 872, 8, "NU", c("00000000")},
      {94, 880, 1, "CB", [&] { return casella(Dati.Firma_Dich); }},
      {95, 881, 16, "CF", firma(Dati.CF_Revisore[0], QString())},
      {96, 897, 1, "NU", firma(Dati.Tp_Revisore, QStringLiteral("0"))},
      {97, 898, 1, "CB", [&] { return casella(Dati.Firma_Rev); }},
      {98, 899, 16, "CF", firma(Dati.CF_Revisore[1], QString())},
      {99, 915, 1, "NU", firma(Dati.Tp_Revisore, QStringLiteral("0"))},
      {100, 916, 1, "CB", [&] { return casella(Dati.Firma_Rev); }},
      {102, 933, 1, "NU", c("0")},
      {103, 934, 1, "CB", c("0")},
      {105, 951, 1, "NU", c("0")},
      {106, 952, 1, "CB", c("0")},
      {108, 969, 1, "NU", c("0")},
      {109, 970, 1, "CB", c("0")},
      {110, 971, 1, "NU", c("1")},
      {111, 972, 1, "CB", firma(QStringLiteral("1"), QStringLiteral("0"))},
      {116, 1180, 2, "NU", c("00")},
      {126, 1396, 16, "CF", capo(0)},
      {127, 1412, 2, "NU", c("14")},
      {128, 1414, 8, "NU", [dataCarica] { return dataCarica; }},
      {131, 1493, 24, "AN", capo(1)},
      {132, 1517, 20, "AN", capo(2)},
      {133, 1537, 1, "AN", capo(3)},
      {134, 1538, 8, "DT", capo(4)},
      {135, 1546, 40, "AN", [&] { return Letture.Comune(Letture.Capo(5), 1); }},
      {136, 1586, 2, "PR", [&] { return Letture.Comune(Letture.Capo(6), 2); }},
      {137, 1588, 3, "NU", c("000")},
      {141, 1674, 12, "AN", [&] { return Letture.Solo_Cifre(Letture.Capo(11)); }},
      {142, 1686, 8, "NU", c("00000000")},
      {143, 1694, 11, "AN", ist(2)},
      {147, 1715, 1, "CB", c("0")},
      {148, 1716, 1, "CB", c("0")},
      {150, 1733, 5, "NU", c("00000")},
      {151, 1738, 1, "NU", c("0")},
      {152, 1739, 8, "NU", c("00000000")},
      {153, 1747, 1, "CB", c("0")},
      {155, 1764, 11, "NU", c("00000000000")},
      {157, 1791, 1, "CB", c("0")},
      {174, 1898, 1, "AN", c("A")},
  };
  // Joined last, after the two loops, so that riempi still meets the fields in the order of their
  // indexes.
  campi.insert(campi.end(), resto.begin(), resto.end());
  return riempi(ambiente, QStringLiteral("Genera_Record_B"), campi);
}

void Scrivi_Conteggi_Record_B(platform::Ambiente& ambiente, QString& Record_B, int Dichiarazioni_G,
                              int Dichiarazioni_H) {
  platform::Host& host = ambiente.host();
  // These places and the width 8 repeat those of fields 76 and 77 in Genera_Record_B, so a change
  // of layout must touch both. A count of 0 becomes the text "0" and is written too. There is no
  // try here: an error while formatting reaches the caller.
  for (const auto& [posizione, numero] : {std::pair{798, Dichiarazioni_G}, std::pair{806, Dichiarazioni_H}}) {
    QString v = QString::number(numero), resto;
    Formatta_770(host, v, QStringLiteral("NU"), Variante_Formato::Modello_770, 8, 0, resto);
    Scrivi_In_Posizione(Record_B, posizione, 8, v);
  }
}

}  // namespace returns::m770
