// The employee filter, the order of the surnames, the scan and the employee-list line.

#include "attendance/filtro_dipendenti.h"

#include "prova_timbrature.h"

namespace prova_timbrature {

using attendance::Dipendente_Filtro;
using attendance::Esito_Filtro;
using attendance::Selezioni_Dipendenti;

namespace {

// Builds the employee handed to the filter, with QVariant fields so that a case can pass a
// database Null. Left at their defaults, the last three describe somebody of category "A", neither
// external nor suspended, so a case spells out just the field it is about. The id is the same for
// everybody: the table below compares outcomes, not people.
Dipendente_Filtro persona(const QVariant& cognome, const QVariant& nome, const QVariant& doc_ata = QStringLiteral("A"),
                          const QVariant& estr = {}, const QVariant& sosp = {}) {
  Dipendente_Filtro d;
  d.id = QStringLiteral("000001");
  d.cognome = cognome;
  d.nome = nome;
  d.doc_ata = doc_ata;
  d.estr_amm = estr;
  d.sospeso = sosp;
  return d;
}

}  // namespace

// Each row pairs one employee with one set of selections, written in the order first surname, last
// surname, category, suspended left out. Category 1 takes the ATA staff, 2 the teachers, 3 both,
// and 0 makes no choice of staff, which is why an external person is taken with 0 but skipped with
// 3.
TEST(FiltroDipendenti, TabellaDeiCasi) {
  // An invalid QVariant, as a Null column gives. The rows using it fix two rules: a missing
  // category, external mark or suspension excludes nobody, while a missing surname counts as empty
  // text and so falls before "A".
  const QVariant null;
  const QString S = QStringLiteral("S");
  struct Caso {
    const char* nome;
    Dipendente_Filtro d;
    Selezioni_Dipendenti s;
    Esito_Filtro atteso;
  };
  // The bounds act as prefixes on surname, space and name, whatever the case of the letters.
  // ROS..ROS takes "Rossi" because its first three letters equal the upper bound, and skips
  // "Russo" because RUS comes after ROS. "ROSSI M" reaches into the name: ROSSI MARIO begins with
  // it, ROSSI LUIGI comes before it. For the same reason an upper bound of M still takes "Mori"
  // and leaves out "Neri".
  const std::vector<Caso> casi = {
      {"nessun cognome", persona(QStringLiteral("Zanetti"), QStringLiteral("Anna")), {{}, {}, 1, true},
       Esito_Filtro::Prendi},
      {"ROS..ROS prende Rossi", persona(QStringLiteral("Rossi"), QStringLiteral("Mario")),
       {QStringLiteral("ROS"), QStringLiteral("ROS"), 1, true}, Esito_Filtro::Prendi},
      {"ROS..ROS salta Russo", persona(QStringLiteral("Russo"), QStringLiteral("Ugo")),
       {QStringLiteral("ROS"), QStringLiteral("ROS"), 1, true}, Esito_Filtro::Salta},
      {"ROSSI M sulla chiave", persona(QStringLiteral("Rossi"), QStringLiteral("Mario")),
       {QStringLiteral("ROSSI M"), QStringLiteral("ROSSI M"), 1, true}, Esito_Filtro::Prendi},
      {"ROSSI M salta Rossi Luigi", persona(QStringLiteral("Rossi"), QStringLiteral("Luigi")),
       {QStringLiteral("ROSSI M"), QStringLiteral("ROSSI M"), 1, true}, Esito_Filtro::Salta},
      {"fino a M salta N", persona(QStringLiteral("Neri"), QStringLiteral("Ada")), {{}, QStringLiteral("M"), 1, true},
       Esito_Filtro::Salta},
      {"fino a M prende M", persona(QStringLiteral("Mori"), QStringLiteral("Ada")), {{}, QStringLiteral("M"), 1, true},
       Esito_Filtro::Prendi},
      {"cognome Null come vuoto", persona(null, QStringLiteral("Ada")), {QStringLiteral("A"), {}, 1, true},
       Esito_Filtro::Salta},
      {"ATA salta docente", persona(QStringLiteral("Bo"), QStringLiteral("A"), QStringLiteral("D")), {{}, {}, 1, true},
       Esito_Filtro::Salta},
      {"ATA salta esterno", persona(QStringLiteral("Bo"), QStringLiteral("A"), QStringLiteral("A"), S),
       {{}, {}, 1, true}, Esito_Filtro::Salta},
      {"ATA prende categoria Null", persona(QStringLiteral("Bo"), QStringLiteral("A"), null), {{}, {}, 1, true},
       Esito_Filtro::Prendi},
      {"docenti prendono docente", persona(QStringLiteral("Bo"), QStringLiteral("A"), QStringLiteral("D")),
       {{}, {}, 2, true}, Esito_Filtro::Prendi},
      {"docenti saltano ATA", persona(QStringLiteral("Bo"), QStringLiteral("A")), {{}, {}, 2, true},
       Esito_Filtro::Salta},
      {"docenti prendono categoria Null", persona(QStringLiteral("Bo"), QStringLiteral("A"), null), {{}, {}, 2, true},
       Esito_Filtro::Prendi},
      {"entrambi saltano esterno", persona(QStringLiteral("Bo"), QStringLiteral("A"), QStringLiteral("D"), S),
       {{}, {}, 3, true}, Esito_Filtro::Salta},
      {"entrambi prendono estr Null", persona(QStringLiteral("Bo"), QStringLiteral("A"), QStringLiteral("D"), null),
       {{}, {}, 3, true}, Esito_Filtro::Prendi},
      {"nessuna categoria prende esterno", persona(QStringLiteral("Bo"), QStringLiteral("A"), QStringLiteral("D"), S),
       {{}, {}, 0, true}, Esito_Filtro::Prendi},
      {"sospeso escluso", persona(QStringLiteral("Bo"), QStringLiteral("A"), QStringLiteral("A"), null, QStringLiteral("1")),
       {{}, {}, 1, true}, Esito_Filtro::Salta},
      {"sospeso incluso", persona(QStringLiteral("Bo"), QStringLiteral("A"), QStringLiteral("A"), null, QStringLiteral("1")),
       {{}, {}, 1, false}, Esito_Filtro::Prendi},
      {"sospeso Null", persona(QStringLiteral("Bo"), QStringLiteral("A"), QStringLiteral("A"), null, null),
       {{}, {}, 1, true}, Esito_Filtro::Prendi},
  };
  // EXPECT lets the table run to its end after a mismatch, and the name of the case tells which
  // row failed.
  for (const Caso& c : casi) EXPECT_EQ(attendance::Filtra_Selezioni(c.d, c.s), c.atteso) << c.nome;
}

// The last surname is compared only over the length of the first. B set against ROSSI stays B and
// comes before it, so the pair is out of order; ROSSI set against B counts as R, which follows B.
TEST(FiltroDipendenti, OrdineDeiCognomi) {
  EXPECT_TRUE(attendance::Cognomi_In_Ordine({}, {}));
  EXPECT_TRUE(attendance::Cognomi_In_Ordine(QStringLiteral("ROS"), QStringLiteral("ROS")));
  EXPECT_FALSE(attendance::Cognomi_In_Ordine(QStringLiteral("ROSSI"), QStringLiteral("B")));
  // An empty first surname cuts the last to nothing: no message.
  EXPECT_TRUE(attendance::Cognomi_In_Ordine({}, QStringLiteral("M")));
  EXPECT_TRUE(attendance::Cognomi_In_Ordine(QStringLiteral("B"), QStringLiteral("ROSSI")));
}

// The line has fixed columns: surname 20, name 20, id 6 and badge 10, plus three bars, 59
// characters in all. Longer values are cut and shorter ones padded, and a Null name leaves 20
// blanks, so the id starts at position 42 whatever the name.
TEST(FiltroDipendenti, RigaDellaLista) {
  Dipendente_Filtro d = persona(QStringLiteral("Abbondanzieri Carapelli Maria"), QVariant());
  // Seven digits, one more than the column holds: the last is dropped.
  d.id = QStringLiteral("1234567");
  d.badge = QStringLiteral("00042");
  const QString riga = attendance::Riga_Lista_Dipendente(d);
  EXPECT_EQ(riga.size(), 59);
  EXPECT_EQ(riga, QStringLiteral("Abbondanzieri Carape|                    |123456|00042     "));
}

using Scansione = ProvaTimbrature;

// The rows go in with surname order, id order and insertion order all different, so the expected
// 900001, 900004, 900003 can come only from sorting by surname.
TEST_F(Scansione, InOrdineDiCognomeEFermataDalLavoro) {
  // The demo's own employees would otherwise appear among the ids compared below.
  db().execute(QStringLiteral("DELETE FROM tb_cnl_dip"));
  dipendente(QStringLiteral("900003"), QStringLiteral("VERDI"), QStringLiteral("ANNA"));
  dipendente(QStringLiteral("900001"), QStringLiteral("BIANCHI"), QStringLiteral("UGO"));
  dipendente(QStringLiteral("900002"), QStringLiteral("NERI"), QStringLiteral("ADA"), {}, QStringLiteral("D"));
  dipendente(QStringLiteral("900004"), QStringLiteral("ROSSI"), QStringLiteral("LIA"));
  QStringList visti;
  Selezioni_Dipendenti s;
  // ATA staff: NERI, entered with category "D", must be missing from the visit.
  s.tipo_personale = 1;
  EXPECT_TRUE(attendance::Scansione_Dipendenti(ambiente(), s, [&](const Dipendente_Filtro& d) {
    visti << d.id;
    return true;
  }));
  EXPECT_EQ(visti, (QStringList{QStringLiteral("900001"), QStringLiteral("900004"), QStringLiteral("900003")}));
  visti.clear();
  // A false from the work ends the scan and becomes its result. Here the second person returns
  // false, so the third is not visited.
  EXPECT_FALSE(attendance::Scansione_Dipendenti(ambiente(), s, [&](const Dipendente_Filtro& d) {
    visti << d.id;
    return visti.size() < 2;
  }));
  EXPECT_EQ(visti.size(), 2);
}

}  // namespace prova_timbrature
