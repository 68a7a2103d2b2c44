// The employee filter of the attendance prints: schedule assignment, category, suspended staff,
// the year 9999, and the service of the month with its site, pay grade and appointment type.

#include "attendance/prints/filtro.h"

#include "platform/db/connessione.h"
#include "support/ambiente_prova.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

using namespace attendance::prints;

// The rows in the database and the selections in sel are set up again for each test, so a test may
// change sel freely.
class Filtro : public support::TestConAmbiente {
 protected:
  platform::db::Connessione& db() { return ambiente().connessione(); }
  void assegna(const char* dip) {
    // The values follow the order of the table's columns, so a change to the table must be carried
    // over here.
    db().execute(QStringLiteral("INSERT INTO tb_peo_dipor VALUES (?, 'T001', 1, 1, ?, NULL)"),
                 {QString::fromLatin1(dip), QDate(2023, 9, 1)});
  }
  void servizio(const char* dip, const char* prog, const QDate& ini, const QDate& fine, const char* sede,
                const char* liv, const char* cat) {
    // An invalid date for fine is stored as NULL, which is how a service that is still open is
    // written.
    db().execute(
        QStringLiteral("INSERT INTO tb_per_scol (fs_scol_dip_id, fs_scol_prog, fd_scol_ini, fd_scol_end, "
                       "fs_scol_sc_serv, fs_scol_liv, fs_scol_cat) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {QString::fromLatin1(dip), QString::fromLatin1(prog), ini,
         fine.isValid() ? QVariant(fine) : QVariant(), QString::fromLatin1(sede), QString::fromLatin1(liv),
         QString::fromLatin1(cat)});
  }
  // The defaults describe an ATA employee who is neither extracted nor suspended, so a case names
  // only what differs. An empty QVariant stands for a null column.
  static Dipendente_Filtro dip(const char* id, QVariant docAta = QStringLiteral("A"),
                               QVariant estr = QVariant(), QVariant sosp = QStringLiteral("0")) {
    return {QString::fromLatin1(id), docAta, estr, sosp};
  }
  Selezioni_Filtro sel;

  void SetUp() override {
    sel.Anno_Sel = QStringLiteral("2024");
    // The period is all of March 2024, written as year, month and day without separators.
    sel.Dt_In_R = QStringLiteral("20240301");
    sel.Dt_Fi_R = QStringLiteral("20240331");
    for (const char* d : {"930001", "930002", "930003", "930004", "930005"}) assegna(d);
    // 930001: open since September; 930002: ends on 14 March; 930003: two services of March at two
    // seats; 930004: starts after March; 930005: ended before March; 930006: no assignment.
    servizio("930001", "000001", QDate(2023, 9, 1), {}, "RMIC00100A", "A01", "T01");
    servizio("930002", "000001", QDate(2023, 9, 1), QDate(2024, 3, 14), "RMIC00100A", "A01", "T01");
    servizio("930003", "000001", QDate(2023, 9, 1), QDate(2024, 3, 10), "RMIC00100A", "A01", "T01");
    // This service starts the day after the first one ends, with another seat, pay grade and
    // appointment type, so a case can tell which of the two the filter used.
    servizio("930003", "000002", QDate(2024, 3, 11), {}, "RMIC00200B", "A02", "T02");
    servizio("930004", "000001", QDate(2024, 4, 1), {}, "RMIC00100A", "A01", "T01");
    // 2024 is a leap year: 29 February is the very last day before the period.
    servizio("930005", "000001", QDate(2023, 9, 1), QDate(2024, 2, 29), "RMIC00100A", "A01", "T01");
    servizio("930006", "000001", QDate(2023, 9, 1), {}, "RMIC00100A", "A01", "T01");
  }
  // Returns 1 when the employee is to be skipped and 0 when he is kept. The last day starts at 31
  // and the filter lowers it when the service ends within the month, to 14 for 930002.
  int filtra(const Dipendente_Filtro& d, int* fine = nullptr) {
    int f = 31;
    const int salta = Filtra_Selezioni(ambiente(), d, sel, f);
    if (fine != nullptr) *fine = f;
    return salta;
  }
};

// The cases change one condition at a time. A null category passes for both ATA and teachers, and
// the year 9999 keeps 930004 although his service starts after March.
TEST_F(Filtro, LaTabellaDeiCasi) {
  // The seat code is the last part of this text and agrees with the seat stored by servizio. In
  // the pay grade and appointment texts the code comes first.
  const QString sito1 = QStringLiteral("0001 - SM - Scuola Uno - RMIC00100A");
  const QString sito2 = QStringLiteral("0002 - SM - Scuola Due - RMIC00200B");
  const struct {
    const char* caso;
    Dipendente_Filtro d;
    int categoria;
    bool sospesi;
    const char* anno;
    QString sito, qualifica, nomina;
    int salta;
    int fine;
  } casi[] = {
      {"senza assegnazione", dip("930006"), 1, true, "2024", {}, {}, {}, 1, 31},
      {"ata aperto", dip("930001"), 1, true, "2024", {}, {}, {}, 0, 31},
      {"docente tra gli ata", dip("930001", QStringLiteral("D")), 1, true, "2024", {}, {}, {}, 1, 31},
      {"categoria nulla", dip("930001", QVariant()), 1, true, "2024", {}, {}, {}, 0, 31},
      {"categoria nulla tra i docenti", dip("930001", QVariant()), 2, true, "2024", {}, {}, {}, 0, 31},
      {"docente tra i docenti", dip("930001", QStringLiteral("D")), 2, true, "2024", {}, {}, {}, 0, 31},
      {"ata tra i docenti", dip("930001"), 2, true, "2024", {}, {}, {}, 1, 31},
      {"estratto",
       dip("930001", QStringLiteral("A"), QStringLiteral("S")),
       3,
       true,
       "2024",
       {},
       {},
       {},
       1,
       31},
      {"sospeso escluso",
       dip("930001", QStringLiteral("A"), {}, QStringLiteral("1")),
       1,
       true,
       "2024",
       {},
       {},
       {},
       1,
       31},
      {"sospeso trattato",
       dip("930001", QStringLiteral("A"), {}, QStringLiteral("1")),
       1,
       false,
       "2024",
       {},
       {},
       {},
       0,
       31},
      {"anno 9999 senza servizio", dip("930004"), 1, true, "9999", {}, {}, {}, 0, 31},
      {"servizio fino al 14", dip("930002"), 1, true, "2024", {}, {}, {}, 0, 14},
      {"servizio dopo il mese", dip("930004"), 1, true, "2024", {}, {}, {}, 1, 31},
      {"servizio prima del mese", dip("930005"), 1, true, "2024", {}, {}, {}, 1, 31},
      {"due sedi: vale la seconda", dip("930003"), 1, true, "2024", sito2, {}, {}, 0, 31},
      {"due sedi: la prima esclude", dip("930003"), 1, true, "2024", sito1, {}, {}, 1, 31},
      {"qualifica giusta",
       dip("930001"),
       1,
       true,
       "2024",
       sito1,
       QStringLiteral("A01 - Assistente"),
       {},
       0,
       31},
      {"qualifica diversa",
       dip("930001"),
       1,
       true,
       "2024",
       {},
       QStringLiteral("A02 - Collaboratore"),
       {},
       1,
       31},
      {"nomina giusta",
       dip("930001"),
       1,
       true,
       "2024",
       {},
       {},
       QStringLiteral("T01 - Tempo indeterminato"),
       0,
       31},
      {"nomina diversa",
       dip("930003"),
       1,
       true,
       "2024",
       {},
       {},
       QStringLiteral("T01 - Tempo indeterminato"),
       1,
       31},
  };
  // Each case sets all six selections again, so none inherits a value from the case before it and
  // their order does not matter.
  for (const auto& c : casi) {
    sel.Scelta_P = c.categoria;
    // True leaves suspended staff out and false lets them through: the same employee gives 1 and
    // then 0.
    sel.Sospesi = c.sospesi;
    sel.Anno_Sel = QString::fromLatin1(c.anno);
    // For 930003 the service from 11 March decides: its seat RMIC00200B keeps him, while the seat
    // of the earlier service skips him.
    sel.Scuola = c.sito;
    sel.Qualifica = c.qualifica;
    sel.Tipo_Nomina = c.nomina;
    int fine = 0;
    EXPECT_EQ(filtra(c.d, &fine), c.salta) << c.caso;
    // The last day counts only for an employee who is kept. The 31 written in the skipped cases is
    // not compared.
    if (c.salta == 0) {
      EXPECT_EQ(fine, c.fine) << c.caso;
    }
  }
  // The filter must decide without showing a message, even for the employees it skips.
  EXPECT_TRUE(host().messages().empty());
}

// The code is what stands before the first separator, whatever its length: "T1 - Nomina - altro"
// gives T1 and not "T1 - Nomina". An empty text gives an empty code.
TEST_F(Filtro, IlCodiceDiUnaVoce) {
  EXPECT_EQ(Codice_Voce(QStringLiteral("A01 - Assistente")), QStringLiteral("A01"));
  EXPECT_EQ(Codice_Voce(QStringLiteral("T1 - Nomina - altro")), QStringLiteral("T1"));
  EXPECT_EQ(Codice_Voce(QString()), QString());
}

}  // namespace
