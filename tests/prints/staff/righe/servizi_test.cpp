/*
 * Checks the lines printed for an employee's service periods against expected text assembled cell
 * by cell. A test inserts rows, then calls `stampa` with two-digit field codes run together; it
 * builds the header, opens the file device, lets the personal area and then the service area
 * write, and returns the lines. Flags and totals stay on the form and can be read afterwards. The
 * second fixture adds a service with subjects, classes and completion schools, where one period
 * can spread over several lines. The widths set in SetUp must agree with those used in the
 * expected cells.
 */
#include "prints/staff/righe_servizi.h"

#include "output/formatta.h"
#include "platform/forms/host.h"
#include "prints/staff/righe_anagrafe.h"
#include "prints/staff/titoli.h"
#include "prova_righe.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace prints::staff;

// Keeps the first w characters, pads shorter text on the right and adds the separator: with w 10,
// "Collaboratore" becomes "Collaborat|".
QString cellaSinistra(const QString& v, int w) {
  return v.left(w).leftJustified(w) + u'|';
}
// Keeps the last w characters, so a value that is too long loses its left end. "365" with w 5 gets
// two spaces in front.
QString cellaDestra(const QString& v, int w) {
  return v.right(w).rightJustified(w) + u'|';
}
// The expected number goes through the same formatter as the output library offers, so the tests
// here check the value and the width of a cell rather than the formatting itself. The formatter
// takes `decimali` as a variable, hence the local.
QString cellaNumero(const QString& v, int w) {
  int decimali = 0;
  return output::Formatta_Cella(v, output::Tipi_FormattaStringa::Numero, w, decimali) + u'|';
}
// Both end days count: from 01/09/2020 to 31/08/2021 `daysTo` gives 364, and the result is 365.
qint64 giorni(QDate da, QDate a) {
  return da.daysTo(a) + 1;
}

// Fixture with one employee, ZS0001, whose personal area prints the surname alone. An expected
// line therefore starts with `rossi`, or with blanks of the same width when it continues the same
// employee.
class RigheServizi : public prova_righe::ProvaRighe {
 protected:
  // The base SetUp must run first, because it creates the form and the rows below are inserted
  // through its helpers.
  void SetUp() override {
    ProvaRighe::SetUp();
    esegui(QStringLiteral(
        "INSERT INTO tb_per_tnom (fs_tnom_id, fs_tnom_desc) VALUES ('Z1', 'Supplenza annuale')"));
    esegui(
        QStringLiteral("INSERT INTO tb_per_tnom (fs_tnom_id, fs_tnom_desc) VALUES ('Z2', 'Tempo indet.')"));
    inserisciDipendente(QStringLiteral("ZS0001"), {QStringLiteral("fs_dip_cogn")}, {QStringLiteral("ROSSI")});
    form().Arrays.Campi_In_Stampa[Area_Anagrafico] = QStringLiteral("03");
    // This 8 is repeated in `rossi` and `vuoto`; change them together.
    form().Lunghezze.Lunghezze_Area_1[3] = 8;
    auto& w = form().Lunghezze.Lunghezze_Area_2;
    w.fill(8);
    // Widths are indexed by field code. Those not named here or below keep the 8 of the fill, and
    // the expected cells repeat these numbers by hand.
    for (int c : {0, 1, 2, 14, 22, 27, 28}) w[static_cast<size_t>(c)] = 10;
    w[3] = 5;
    w[7] = 2;
    w[9] = 12;
    w[19] = 9;
    w[36] = 0;
    periodo("00000000", "00000000");
  }

  // Builds the selection text as start date, end date (both yyyymmdd) and 17 zeros, 33 characters
  // in all. A `dal` or `al` of another length would shift whatever follows it. Eight zeros stand
  // for a date that is not set.
  void periodo(const char* dal, const char* al) {
    form().Arrays.Selezioni_Stampa[Area_Servizi] =
        QString::fromLatin1(dal) + QString::fromLatin1(al) + QString(17, u'0');
  }

  // A service period of ZS0001 with the given columns besides its progressive and dates.
  void servizio(const QString& prog, const QVariant& inizio, const QVariant& fine,
                const std::map<QString, QVariant>& altre = {}) {
    // The four fixed columns and their values are listed in the same order; an invalid QVariant
    // passed as `fine` is stored as null, which makes an open period.
    QStringList colonne{QStringLiteral("fs_scol_dip_id"), QStringLiteral("fs_scol_prog"),
                        QStringLiteral("fd_scol_ini"), QStringLiteral("fd_scol_end")};
    QVariantList valori{QStringLiteral("ZS0001"), prog, inizio, fine};
    // Name and value are appended in the same pass, so they stay paired whatever order the map
    // gives. The placeholders are then counted from the finished column list.
    for (const auto& [c, v] : altre) {
      colonne << c;
      valori << v;
    }
    esegui(QStringLiteral("INSERT INTO tb_per_scol (%1) VALUES (%2)")
               .arg(colonne.join(u','), QStringList(colonne.size(), QStringLiteral("?")).join(u',')),
           valori);
  }

  // Header lines 5, 6 and 8 of a file print of the chosen fields.
  void intesta(const QString& campiServizi) {
    form().Arrays.Campi_In_Stampa[Area_Servizi] = campiServizi;
    // The title functions append to what the lines already hold, so without this clearing a second
    // `stampa` in the same test would add its titles after the first ones.
    for (int i : {5, 6, 8}) form().Righe_Intestazione[static_cast<size_t>(i)].clear();
    // Personal titles go before service titles, the order in which the cells are printed.
    Intesta_Da_Anagrafico(form());
    Intesta_Da_Servizi(form());
  }

  // Prints the services of the current employee with `campi`; the lines printed.
  QStringList stampa(const QString& campi) {
    // The header is built before the device opens, and the file is read only after both areas have
    // printed. Since `stampate` closes the device, a test can call this again and get the lines of
    // the new print alone.
    intesta(campi);
    apriStampa();
    QString riga;
    // Both calls share `riga`: the personal cells left in it become the beginning of the first
    // service line.
    RigaDiStampa_da_Anagrafe(form(), riga);
    RigaDiStampa_da_Servizi(form(), riga);
    return stampate();
  }

  const QString rossi = cellaSinistra(QStringLiteral("ROSSI"), 8);
  const QString vuoto = QString(8, u' ') + u'|';
};

// Covers a closed and an open period of the same employee. The surname appears on the first line
// only, and the second starts with a blank cell of the same width.
TEST_F(RigheServizi, UnaRigaPerServizioEFineAperta) {
  servizio(QStringLiteral("1"), QDate(2020, 9, 1), QDate(2021, 8, 31),
           {{QStringLiteral("fd_scol_dec_eco"), QDate(2020, 9, 1)},
            {QStringLiteral("fs_scol_anno1"), QStringLiteral("2020")},
            {QStringLiteral("fs_scol_anno2"), QStringLiteral("2021")}});
  // No end date, no economic start date and no second year: these give "Tutt'Oggi", "(*)" and a
  // year without a slash.
  servizio(QStringLiteral("2"), QDate(2023, 9, 1), QVariant(),
           {{QStringLiteral("fs_scol_anno1"), QStringLiteral("2023")}});
  // An open period is counted up to the print date, 15/01/2025: 502 days between the dates plus
  // one, so 503.
  const qint64 aperto = giorni(QDate(2023, 9, 1), QDate(2025, 1, 15));
  EXPECT_EQ(
      stampa(QStringLiteral("0001020319")),
      (QStringList{rossi + cellaSinistra(QStringLiteral("01/09/2020"), 10) +
                       cellaSinistra(QStringLiteral("31/08/2021"), 10) +
                       cellaSinistra(QStringLiteral("01/09/2020"), 10) +
                       cellaDestra(QStringLiteral("365"), 5) + cellaSinistra(QStringLiteral("2020/2021"), 9),
                   vuoto + cellaSinistra(QStringLiteral("01/09/2023"), 10) +
                       cellaSinistra(QStringLiteral("Tutt'Oggi"), 10) +
                       cellaSinistra(QStringLiteral("(*)"), 10) + cellaDestra(QString::number(aperto), 5) +
                       cellaSinistra(QStringLiteral("2023"), 9)}));
  EXPECT_EQ(form().OkStampato, 1);
  EXPECT_EQ(form().StampatoQualcosa, 1);
  // Set because the second service printed "(*)" in place of its economic start date.
  EXPECT_EQ(form().OkNotaDecGiu, 1);
  // The total adds the days of both lines: 365 + 503 = 868.
  EXPECT_EQ(form().Totali_Servizi[1], 365 + aperto);
  // The services recordset must be closed once the print is over.
  EXPECT_FALSE(form().Serv.isOpen());
}

// The same service is printed twice, without and with a period, to show that the period decides
// how an end later than the print date appears. The first print counts 137 days, from 01/09/2024
// to 15/01/2025.
TEST_F(RigheServizi, FineDopoLaDataDiStampa) {
  servizio(QStringLiteral("1"), QDate(2024, 9, 1), QDate(2025, 8, 31));
  // No period end: up to the print date.
  EXPECT_EQ(stampa(QStringLiteral("000103")),
            QStringList{rossi + cellaSinistra(QStringLiteral("01/09/2024"), 10) +
                        cellaSinistra(QStringLiteral("Tutt'Oggi"), 10) +
                        cellaDestra(QString::number(giorni(QDate(2024, 9, 1), QDate(2025, 1, 15))), 5)});
  // With a period end: its own end and its whole duration, even past the period.
  periodo("20240901", "20241231");
  EXPECT_EQ(
      stampa(QStringLiteral("000103")),
      QStringList{rossi + cellaSinistra(QStringLiteral("01/09/2024"), 10) +
                  cellaSinistra(QStringLiteral("31/08/2025"), 10) + cellaDestra(QStringLiteral("365"), 5)});
}

// The period chooses which services print but does not trim them. The first overlaps it and prints
// its own dates, with 3652 days including the leap days of 2024 and 2028; the second ended on
// 31/08/2020 and is left out.
TEST_F(RigheServizi, IlPeriodoSelezionaSoltanto) {
  servizio(QStringLiteral("1"), QDate(2020, 9, 1), QDate(2030, 8, 31));
  servizio(QStringLiteral("2"), QDate(2019, 9, 1), QDate(2020, 8, 31));
  periodo("20230901", "20240831");
  EXPECT_EQ(stampa(QStringLiteral("000103")),
            QStringList{rossi + cellaSinistra(QStringLiteral("01/09/2020"), 10) +
                        cellaSinistra(QStringLiteral("31/08/2030"), 10) +
                        cellaDestra(QString::number(giorni(QDate(2020, 9, 1), QDate(2030, 8, 31))), 5)});
}

// The surname is already in the line when the services are read, yet with no service nothing is
// printed and both flags stay 0.
TEST_F(RigheServizi, SenzaServiziNessunaRiga) {
  EXPECT_EQ(stampa(QStringLiteral("00")), QStringList());
  EXPECT_EQ(form().OkStampato, 0);
  EXPECT_EQ(form().StampatoQualcosa, 0);
}

// Three services, of type Z2, Z1 and none, are printed with Z1 chosen and then with Z1 excluded.
// The one without a type appears both times.
TEST_F(RigheServizi, TipoDiNominaScelto) {
  servizio(QStringLiteral("1"), QDate(2020, 9, 1), QDate(2021, 8, 31),
           {{QStringLiteral("fs_scol_cat"), QStringLiteral("Z2")}});
  servizio(QStringLiteral("2"), QDate(2021, 9, 1), QDate(2022, 8, 31),
           {{QStringLiteral("fs_scol_cat"), QStringLiteral("Z1")}});
  servizio(QStringLiteral("3"), QDate(2022, 9, 1), QDate(2023, 8, 31));
  auto& tipo = form().Tipo_Nomina_Sel;
  tipo.addItem(QString());
  tipo.addItem(QStringLiteral("Z1 - Supplenza annuale"));
  // Index 0 is the empty item, so 1 selects the text that starts with the code Z1.
  tipo.setListIndex(1);
  // The type column is 12 wide: "Supplenza annuale" is cut, while "Tempo indet." fits exactly.
  const QString z1 =
      cellaSinistra(QStringLiteral("01/09/2021"), 10) + cellaSinistra(QStringLiteral("Supplenza an"), 12);
  const QString z2 =
      cellaSinistra(QStringLiteral("01/09/2020"), 10) + cellaSinistra(QStringLiteral("Tempo indet."), 12);
  const QString senza = cellaSinistra(QStringLiteral("01/09/2022"), 10) + cellaSinistra(QString(), 12);
  // A service without a type is never left out by the choice.
  EXPECT_EQ(stampa(QStringLiteral("0009")), (QStringList{rossi + z1, vuoto + senza}));
  // "Escludi": the chosen type is the one left out, as in the record filter.
  form().Escludi_Tp_No.setValue(1);
  EXPECT_EQ(stampa(QStringLiteral("0009")), (QStringList{rossi + z2, vuoto + senza}));
}

// With the protocol filter on, the protocol date decides instead of the service dates. Service 1
// lies outside the period but was registered inside it, so it prints; service 2 is the reverse and
// is dropped. Service 3 has no protocol date and prints with a blank cell; its own dates fall
// within the period too.
TEST_F(RigheServizi, FiltroPerDataDiProtocollo) {
  servizio(QStringLiteral("1"), QDate(2020, 9, 1), QDate(2021, 8, 31),
           {{QStringLiteral("fd_scol_dt_prot"), QDate(2023, 9, 15)}});
  servizio(QStringLiteral("2"), QDate(2023, 9, 1), QDate(2024, 6, 30),
           {{QStringLiteral("fd_scol_dt_prot"), QDate(2022, 5, 1)}});
  servizio(QStringLiteral("3"), QDate(2023, 10, 1), QDate(2024, 6, 30));
  periodo("20230901", "20240831");
  form().Filtra_x_Prot.setValue(1);
  // Field 21 is 8 wide, so the date 15/09/2023 is printed as "15/09/20".
  EXPECT_EQ(
      stampa(QStringLiteral("0021")),
      (QStringList{rossi + cellaSinistra(QStringLiteral("01/09/2020"), 10) +
                       cellaSinistra(QStringLiteral("15/09/2023"), 8),
                   vuoto + cellaSinistra(QStringLiteral("01/10/2023"), 10) + cellaSinistra(QString(), 8)}));
}

// Fields 27 and 28 print two costs that depend on the level, the length of the service and,
// without a full post, the hours. The level ZZ and the missing level both give 0 in the two
// columns, and neither raises a message or drops the line.
TEST_F(RigheServizi, CostiPerQualificaECattedra) {
  const QDate inizio(2021, 1, 1);
  const QDate fine(2021, 4, 10);  // 100 days
  servizio(QStringLiteral("1"), inizio, fine,
           {{QStringLiteral("fs_scol_liv"), QStringLiteral("K2")},
            {QStringLiteral("fs_scol_catted"), QStringLiteral("1")}});
  servizio(QStringLiteral("2"), inizio.addYears(1), fine.addYears(1),
           {{QStringLiteral("fs_scol_liv"), QStringLiteral("K5")},
            {QStringLiteral("fs_scol_catted"), QStringLiteral("0")},
            {QStringLiteral("fn_scol_ore_cont"), 12}});
  servizio(QStringLiteral("3"), inizio.addYears(2), fine.addYears(2),
           {{QStringLiteral("fs_scol_liv"), QStringLiteral("ZZ")}});
  servizio(QStringLiteral("4"), inizio.addYears(3), fine.addYears(3),
           {{QStringLiteral("fs_scol_catted"), QStringLiteral("0")}});
  EXPECT_EQ(
      stampa(QStringLiteral("2728")),
      (QStringList{
          rossi + cellaNumero(QStringLiteral("5435"), 10) + cellaNumero(QStringLiteral("2189"), 10),
          vuoto + cellaNumero(QStringLiteral("4194.67"), 10) + cellaNumero(QStringLiteral("1696.67"), 10),
          vuoto + cellaNumero(QStringLiteral("0"), 10) + cellaNumero(QStringLiteral("0"), 10),
          vuoto + cellaNumero(QStringLiteral("0"), 10) + cellaNumero(QStringLiteral("0"), 10)}));
  // The totals take the costs as printed, rounded to cents: 9629.67 here and 3885.67 for the next
  // one.
  EXPECT_DOUBLE_EQ(form().Totali_Servizi[3], 5435 + 4194.67);
  EXPECT_DOUBLE_EQ(form().Totali_Servizi[4], 2189 + 1696.67);
  EXPECT_TRUE(host().messages().empty());
}

// Two services with opposite contents show what a missing value prints: completion hours and the
// contract number leave a blank cell, while the salary prints 0. Field 06 is the sum of the two
// hour columns, 18 alone and then 30 + 6 = 36.
TEST_F(RigheServizi, OreNoteImportiEDecodifiche) {
  esegui(QStringLiteral("INSERT INTO tb_per_clcon (fs_clcon_id, fs_clcon_desc) VALUES ('ZA01', 'Lettere')"));
  // Field 14 takes its text from one of two tables: with `fs_scol_doc_ata` "0" the description
  // comes from tb_per_clcon, with "1" from tb_gra_mans.
  esegui(QStringLiteral("INSERT INTO tb_gra_mans (fs_mans_id, fs_mans_desc) VALUES ('Z1', 'Collaboratore')"));
  servizio(QStringLiteral("1"), QDate(2020, 9, 1), QDate(2021, 8, 31),
           {{QStringLiteral("fn_scol_ore_cont"), 18},
            {QStringLiteral("fs_scol_catted"), QStringLiteral("1")},
            {QStringLiteral("fs_scol_doc_ata"), QStringLiteral("0")},
            {QStringLiteral("fs_scol_clcon"), QStringLiteral("ZA01")},
            {QStringLiteral("fs_scol_note"), QStringLiteral("nota")},
            {QStringLiteral("fn_scol_stip_l"), 21000.5},
            {QStringLiteral("fi_scol_n_cont"), 77},
            {QStringLiteral("fs_scol_sostit"), QStringLiteral("BIANCHI")}});
  servizio(QStringLiteral("2"), QDate(2021, 9, 1), QDate(2022, 8, 31),
           {{QStringLiteral("fn_scol_ore_cont"), 30},
            {QStringLiteral("fn_scol_ore_comp"), 6},
            {QStringLiteral("fs_scol_catted"), QStringLiteral("0")},
            {QStringLiteral("fs_scol_doc_ata"), QStringLiteral("1")},
            {QStringLiteral("fs_scol_mans"), QStringLiteral("Z1")}});
  // Eleven codes but ten expected cells: 36 is an option, not a column, and prints nothing.
  EXPECT_EQ(stampa(QStringLiteral("0405060714182223262936")),
            (QStringList{
                rossi + cellaNumero(QStringLiteral("18"), 8) + cellaNumero(QString(), 8) +
                    cellaNumero(QStringLiteral("18"), 8) + cellaSinistra(QStringLiteral("Si"), 2) +
                    cellaSinistra(QStringLiteral("Lettere"), 10) + cellaSinistra(QStringLiteral("nota"), 8) +
                    cellaNumero(QStringLiteral("21000.5"), 10) + cellaNumero(QStringLiteral("0"), 8) +
                    cellaDestra(QStringLiteral("77"), 8) + cellaSinistra(QString(), 8),
                vuoto + cellaNumero(QStringLiteral("30"), 8) + cellaNumero(QStringLiteral("6"), 8) +
                    cellaNumero(QStringLiteral("36"), 8) + cellaSinistra(QStringLiteral("No"), 2) +
                    cellaSinistra(QStringLiteral("Collaborat"), 10) + cellaSinistra(QString(), 8) +
                    cellaNumero(QStringLiteral("0"), 10) + cellaNumero(QStringLiteral("0"), 8) +
                    cellaDestra(QString(), 8) + cellaSinistra(QString(), 8)}));
  EXPECT_TRUE(host().messages().empty());
}

// ---- Subjects, classes and completion schools ------------------------------------------------------

class DettaglioServizi : public RigheServizi {
 protected:
  void SetUp() override {
    RigheServizi::SetUp();
    // The details are tied to this service in two ways: subjects by year and start date,
    // completion schools by the progressive P7. Changing either value here detaches the rows
    // inserted by the helpers below.
    servizio(QStringLiteral("P7"), QDate(2023, 9, 1), QDate(2024, 6, 30),
             {{QStringLiteral("fs_scol_anno1"), QStringLiteral("2023")}});
    for (const auto& [id, desc] :
         {std::pair{"ZITA", "Italiano"}, std::pair{"ZSTO", "Storia"}, std::pair{"ZGEO", "Geografia"}})
      esegui(QStringLiteral("INSERT INTO tb_alu_mat (fs_mat_id, fs_mat_desc) VALUES (?, ?)"),
             {QString::fromLatin1(id), QString::fromLatin1(desc)});
    for (const auto& [id, anno, sez] : {std::tuple{"1A", 1, "A"}, std::tuple{"2B", 2, "B"}})
      esegui(QStringLiteral(
                 "INSERT INTO tb_alu_classi (fs_classi_sc_id, fs_classi_as, fs_classi_id, fi_classi_a_cso, "
                 "fs_classi_Sez) VALUES ('Z001', '2023', ?, ?, ?)"),
             {QString::fromLatin1(id), anno, QString::fromLatin1(sez)});
    esegui(QStringLiteral(
        "INSERT INTO tb_usr_scuole (fs_scuole_id, fs_scuole_desc) VALUES ('ZZMM000001', 'Media Z')"));
    esegui(QStringLiteral(
        "INSERT INTO tb_usr_scuole (fs_scuole_id, fs_scuole_desc) VALUES ('ZZMM000002', 'Media Y')"));
  }

  // The default date equals the start of the service in SetUp. With another date the row exists
  // but belongs to no service of the test.
  void materia(const char* mat, const char* classe, const QVariant& ore, QDate data = QDate(2023, 9, 1)) {
    esegui(QStringLiteral(
               "INSERT INTO tb_alu_am_dt (fs_am_dt_pers_id, fs_am_dt_sc_id, fs_am_dt_as, fd_am_dt_data, "
               "fs_am_dt_mat_id, fs_am_dt_cla_id, fdc_am_ore) VALUES ('ZS0001', 'Z001', '2023', ?, ?, ?, ?)"),
           {data, QString::fromLatin1(mat), QString::fromLatin1(classe), ore});
  }
  void completamento(const char* sede, const char* prog, const QVariant& ore) {
    esegui(QStringLiteral(
               "INSERT INTO tb_per_comp (fs_comp_dip_id, fs_comp_prog, fs_comp_sede, fn_comp_num_ore) VALUES "
               "('ZS0001', ?, ?, ?)"),
           {QString::fromLatin1(prog), QString::fromLatin1(sede), ore});
  }

  const QString data = cellaSinistra(QStringLiteral("01/09/2023"), 10);
};

// Three subjects of one service give three lines. The later ones leave blank the columns before
// the detail, here the surname and the start date.
TEST_F(DettaglioServizi, TreMaterieDueSottorighe) {
  // Inserted in the order of the table's key, so that any reading order gives them so.
  materia("ZGEO", "1A", 2);
  materia("ZITA", "1A", 6);
  materia("ZSTO", "2B", 4.5);
  // Same year, another date: not of this service.
  materia("ZITA", "2B", 9, QDate(2023, 10, 1));
  const QString inizio = QString(8, u' ') + u'|' + QString(10, u' ') + u'|';
  const QStringList righe = stampa(QStringLiteral("00303132"));
  EXPECT_EQ(righe, (QStringList{
                       rossi + data + cellaSinistra(QStringLiteral("Geografi"), 8) +
                           cellaSinistra(QStringLiteral("1A"), 8) + cellaNumero(QStringLiteral("2"), 8),
                       inizio + cellaSinistra(QStringLiteral("Italiano"), 8) +
                           cellaSinistra(QStringLiteral("1A"), 8) + cellaNumero(QStringLiteral("6"), 8),
                       inizio + cellaSinistra(QStringLiteral("Storia"), 8) +
                           cellaSinistra(QStringLiteral("2B"), 8) + cellaNumero(QStringLiteral("4,5"), 8)}));
  // 2 + 6 + 4.5 hours; the 9 hours dated 01/10/2023 are not counted.
  EXPECT_DOUBLE_EQ(form().Totali_Servizi[2], 12.5);
  EXPECT_TRUE(host().messages().empty());
}

// Field 09 sits between two detail fields. The first line keeps its cell, blank because the
// service has no type, but the later line has no cell for it, so the class follows the subject
// directly.
TEST_F(DettaglioServizi, LeSottorigheAccostanoICampiDelDettaglio) {
  materia("ZITA", "1A", 6);
  materia("ZSTO", "2B", 4);
  const QString inizio = QString(8, u' ') + u'|' + QString(10, u' ') + u'|';
  EXPECT_EQ(stampa(QStringLiteral("00300931")),
            (QStringList{rossi + data + cellaSinistra(QStringLiteral("Italiano"), 8) +
                             cellaSinistra(QString(), 12) + cellaSinistra(QStringLiteral("1A"), 8),
                         inizio + cellaSinistra(QStringLiteral("Storia"), 8) +
                             cellaSinistra(QStringLiteral("2B"), 8)}));
}

// Null hours leave the cell blank and add nothing to the total. With no subject at all the service
// still prints its one line, with the detail cells blank.
TEST_F(DettaglioServizi, UnaSolaRigaONessuna) {
  materia("ZITA", "1A", QVariant());
  EXPECT_EQ(stampa(QStringLiteral("00303132")),
            QStringList{rossi + data + cellaSinistra(QStringLiteral("Italiano"), 8) +
                        cellaSinistra(QStringLiteral("1A"), 8) + cellaNumero(QString(), 8)});
  EXPECT_EQ(form().Totali_Servizi[2], 0);
  esegui(QStringLiteral("DELETE FROM tb_alu_am_dt"));
  EXPECT_EQ(stampa(QStringLiteral("00303132")),
            QStringList{rossi + data + cellaSinistra(QString(), 8) + cellaSinistra(QString(), 8) +
                        cellaSinistra(QString(), 8)});
}

// The P8 row shares the school of the first one but has another progressive, so it must not
// appear.
TEST_F(DettaglioServizi, ScuoleDiCompletamentoPerProgressivo) {
  completamento("ZZMM000001", "P7", 6);
  completamento("ZZMM000002", "P7", 3);
  completamento("ZZMM000001", "P8", 9);
  // "ZZMM000001 - Media Z" is exactly 20 characters; the default width of 8 would cut the name
  // off.
  form().Lunghezze.Lunghezze_Area_2[33] = 20;
  const QString inizio = QString(8, u' ') + u'|' + QString(10, u' ') + u'|';
  EXPECT_EQ(stampa(QStringLiteral("00333435")),
            (QStringList{rossi + data + cellaSinistra(QStringLiteral("ZZMM000001 - Media Z"), 20) +
                             cellaNumero(QStringLiteral("6"), 8) + cellaSinistra(QStringLiteral("P7"), 8),
                         inizio + cellaSinistra(QStringLiteral("ZZMM000002 - Media Y"), 20) +
                             cellaNumero(QStringLiteral("3"), 8) + cellaSinistra(QStringLiteral("P7"), 8)}));
}

TEST_F(DettaglioServizi, OltreVentiRighe) {
  for (int i = 0; i < 21; ++i) {
    // The index is padded to two digits, so 3 gives "ZM03" and the ids sort as text in the same
    // order as their numbers.
    const QString id = QStringLiteral("ZM%1").arg(i, 2, 10, QLatin1Char('0'));
    esegui(QStringLiteral("INSERT INTO tb_alu_mat (fs_mat_id, fs_mat_desc) VALUES (?, ?)"), {id, id});
    // The temporary byte array lives until the end of this statement, long enough for `materia` to
    // copy the characters.
    materia(id.toLatin1().constData(), "1A", 1);
  }
  // The 21st row has no place: one message per field of it, and the sub-rows stop at it.
  for (int i = 0; i < 4; ++i)
    host().answerMessage(platform::mb::Ok, QStringLiteral("nella Sub Leggi_Materie_Classi :\n\r 9-"));
  // The answers are queued before the print because the messages come up while it runs.
  host().answerMessage(
      platform::mb::Ok,
      QStringLiteral("Si è verificato un errore sul campo  30 della Sub RigaDiStampa_da_Servizi. "));
  const QStringList righe = stampa(QStringLiteral("0030"));
  // The ids run from ZM00 to ZM20, so the twentieth and last printed line is ZM19.
  EXPECT_EQ(righe.size(), 20);
  EXPECT_EQ(righe.last(),
            QString(8, u' ') + u'|' + QString(10, u' ') + u'|' + cellaSinistra(QStringLiteral("ZM19"), 8));
}

}  // namespace
