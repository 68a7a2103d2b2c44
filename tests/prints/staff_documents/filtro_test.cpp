/*
 * Checks which employees get a staff document under the window's choices. Filtra_Selezioni takes
 * the choices, the employee's data and a callback that supplies the service rows of the year, and
 * answers whether to treat the employee and which service is the default. Tests start from anno(),
 * which sets just the year, and add one choice at a time; passa() reduces the outcome to yes or
 * no.
 */
#include "prints/staff_documents/filtro_documenti.h"

#include <gtest/gtest.h>

namespace {

using namespace prints::staff_documents;

// A service row: progressive, seat, start, end, pay grade, appointment type, 10 characters each.
QString riga(const char* prog, const char* sede, const char* liv, const char* cat) {
  QString r;
  // The last argument of leftJustified cuts longer text, so each part takes exactly 10 characters
  // and later parts keep their offsets.
  for (const char* c : {prog, sede, "01/09/2024", "31/08/2025", liv, cat})
    r += QString::fromUtf8(c).leftJustified(10, QLatin1Char(' '), true);
  return r;
}

// The defaults describe a female teacher, inside the administration and not suspended.
Dati_Filtro dipendente(const char* cognome, const char* nome = "MARIA") {
  return {QString::fromUtf8(cognome), QString::fromUtf8(nome), QStringLiteral("F"), QStringLiteral("D"),
          QStringLiteral("N"), QStringLiteral("0")};
}

// The two rows differ in seat, pay grade and appointment, so a result of 7 or 9 tells which one
// was used.
const QStringList kDueSedi{riga("7", "MIIC00100A", "A01", "T"), riga("9", "MIIC00200B", "B02", "S")};

Selezioni_Documenti anno() {
  Selezioni_Documenti s;
  s.Anno_Sc1 = QStringLiteral("2024");
  return s;
}

bool passa(const Selezioni_Documenti& s, const Dati_Filtro& d, const QStringList& servizi = kDueSedi) {
  return Filtra_Selezioni(s, d, [&] { return servizi; }).risposta == Risposta_Filtro::Tratta;
}

TEST(StaffDocumentFilter, SurnameRangeComparesTheKeysFirstCharacters) {
  Selezioni_Documenti s = anno();
  s.Cod_In = QStringLiteral("ROS");
  // Equal limits still admit a whole group: only as many characters as the limit has are compared,
  // without regard to case. ROSSI and Rosa match on ROS, ROMANO falls before and RUSSO after.
  s.Cod_Fi = QStringLiteral("ROS");
  EXPECT_TRUE(passa(s, dipendente("ROSSI")));
  EXPECT_TRUE(passa(s, dipendente("Rosa")));
  EXPECT_TRUE(passa(s, dipendente("ROS", "A")));
  EXPECT_FALSE(passa(s, dipendente("ROMANO")));
  EXPECT_FALSE(passa(s, dipendente("RUSSO")));
  EXPECT_FALSE(passa(s, dipendente("RO")));
  Dati_Filtro senza = dipendente("RUSSO");
  // A null surname is not tested against the range, so the employee passes.
  senza.cognome = QVariant();
  EXPECT_TRUE(passa(s, senza));
}

TEST(StaffDocumentFilter, SexKindAndSuspension) {
  Selezioni_Documenti s = anno();
  Dati_Filtro d = dipendente("ROSSI");
  s.Sesso = QStringLiteral("M");
  EXPECT_FALSE(passa(s, d));
  d.sesso = QVariant();
  EXPECT_TRUE(passa(s, d));
  s.Sesso.clear();

  struct Caso {
    int scelta;
    const char* doc_ata;
    const char* estr;
    bool passa;
  };
  // Choice 1 takes teachers, 2 the A kind and 3 both, all without outsiders; choice 4 takes
  // outsiders only.
  for (const Caso& c : {Caso{1, "D", "N", true}, Caso{1, "A", "N", false}, Caso{1, "D", "S", false},
                        Caso{2, "A", "N", true}, Caso{2, "D", "N", false}, Caso{3, "A", "N", true},
                        Caso{3, "D", "S", false}, Caso{4, "D", "S", true}, Caso{4, "A", "N", false}}) {
    s.Scelta_P = c.scelta;
    d.doc_ata = QString::fromUtf8(c.doc_ata);
    d.estr_amm = QString::fromUtf8(c.estr);
    EXPECT_EQ(passa(s, d), c.passa) << c.scelta << c.doc_ata << c.estr;
  }
  s.Scelta_P = 3;
  d.estr_amm = QStringLiteral("N");
  d.sosp = QStringLiteral("1");
  EXPECT_FALSE(passa(s, d));
  // Ticked, the box means suspended employees only, not suspended ones as well: "0" is now
  // refused, while a null still passes.
  s.Sospesi = true;
  EXPECT_TRUE(passa(s, d));
  d.sosp = QStringLiteral("0");
  EXPECT_FALSE(passa(s, d));
  d.sosp = QVariant();
  EXPECT_TRUE(passa(s, d));
}

TEST(StaffDocumentFilter, TheYearNeedsAServiceAndGivesTheFirstAsDefault) {
  const Esito_Filtro e = Filtra_Selezioni(anno(), dipendente("ROSSI"), [] { return kDueSedi; });
  EXPECT_EQ(e.risposta, Risposta_Filtro::Tratta);
  // The progressive of the first row, without its padding.
  EXPECT_EQ(e.Riga_Ser, QStringLiteral("7"));
  EXPECT_FALSE(passa(anno(), dipendente("ROSSI"), {}));
}

TEST(StaffDocumentFilter, Year9999ReadsNoServiceAndAppliesNoList) {
  Selezioni_Documenti s = anno();
  s.Anno_Sc1 = QStringLiteral("9999");
  // This school is in neither service row and would refuse the employee in an ordinary year.
  s.Scuola = QStringLiteral("0002 - IC - SCUOLA - MIIC00300C");
  // Set inside the callback, to prove that the services are not even asked for.
  bool letti = false;
  const Esito_Filtro e = Filtra_Selezioni(s, dipendente("ROSSI"), [&] {
    letti = true;
    return QStringList();
  });
  EXPECT_EQ(e.risposta, Risposta_Filtro::Tratta);
  EXPECT_FALSE(letti);
  EXPECT_TRUE(e.Riga_Ser.isEmpty());
}

TEST(StaffDocumentFilter, TheChosenSchoolGivesTheDefaultService) {
  Selezioni_Documenti s = anno();
  // The school is matched by the code at the end of the entry, here the seat of the second row.
  s.Scuola = QStringLiteral("0002 - IC - SECONDA - MIIC00200B");
  const Esito_Filtro e = Filtra_Selezioni(s, dipendente("ROSSI"), [] { return kDueSedi; });
  EXPECT_EQ(e.risposta, Risposta_Filtro::Tratta);
  EXPECT_EQ(e.Riga_Ser, QStringLiteral("9"));
  s.Scuola = QStringLiteral("0003 - IC - TERZA - MIIC00300C");
  EXPECT_FALSE(passa(s, dipendente("ROSSI")));
}

TEST(StaffDocumentFilter, PayGradeAndAppointmentMayMatchDifferentRows) {
  Selezioni_Documenti s = anno();
  s.Qualifica = QStringLiteral("B02 - COLLABORATORE");
  s.Tipo_Nomina = QStringLiteral("T - TEMPO INDETERMINATO");
  // B02 is found in row 9 and T in row 7. No single row has both, yet the employee passes, and the
  // default stays the first row because neither choice moves it.
  const Esito_Filtro e = Filtra_Selezioni(s, dipendente("ROSSI"), [] { return kDueSedi; });
  EXPECT_EQ(e.risposta, Risposta_Filtro::Tratta);
  EXPECT_EQ(e.Riga_Ser, QStringLiteral("7"));
  s.Qualifica = QStringLiteral("C03 - ALTRO");
  EXPECT_FALSE(passa(s, dipendente("ROSSI")));
  // Cleared so that the appointment type alone causes the next refusal.
  s.Qualifica.clear();
  s.Tipo_Nomina = QStringLiteral("X - ALTRA");
  EXPECT_FALSE(passa(s, dipendente("ROSSI")));
}

}  // namespace
