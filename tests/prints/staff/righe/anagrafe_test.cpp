/*
 * Checks the cells that the personal data of an employee add to a printed row. The fixture stores
 * employee ZP0001 with the towns, hamlet and health office it refers to; riga() then sets field
 * codes and widths on the form, runs RigaDiStampa_da_Anagrafe and returns the row. A test that
 * needs other values inserts another employee first, and expects that one to be printed unless it
 * opens form().Dip itself.
 */
#include "prints/staff/righe_anagrafe.h"

#include "platform/forms/host.h"
#include "prova_righe.h"

#include <gtest/gtest.h>

namespace {

using namespace prints::staff;
namespace mb = platform::mb;

class RigaAnagrafe : public prova_righe::ProvaRighe {
 protected:
  void SetUp() override {
    ProvaRighe::SetUp();
    const QString comune = QStringLiteral(
        "INSERT INTO tb_usr_comuni (fs_comuni_id, fs_comuni_desc, fs_comuni_pr, fs_comuni_cap) VALUES (?, ?, "
        "?, ?)");
    // The birth town and the residence town differ, so a column that reads the wrong one of the
    // two codes shows the wrong name.
    esegui(comune, {QStringLiteral("Z00001"), QStringLiteral("ROMA Z"), QStringLiteral("RM"),
                    QStringLiteral("00100")});
    esegui(comune, {QStringLiteral("Z00002"), QStringLiteral("LATINA Z"), QStringLiteral("LT"),
                    QStringLiteral("04100")});
    // The hamlet and the health office share the code 900001 in two tables; a lookup in the wrong
    // table would print the other description.
    esegui(QStringLiteral("INSERT INTO tb_usr_fraz (fs_fraz_id, fs_fraz_desc) VALUES ('900001', 'BORGO Z')"));
    esegui(QStringLiteral("INSERT INTO tb_per_usl (fs_usl_id, fs_usl_desc) VALUES ('900001', 'ASL ROMA Z')"));
    // Names and values pair by position, so both lists must change together. The contact town is
    // three blanks and the contact hamlet is null: neither may be reported as a code that was not
    // found.
    inserisciDipendente(
        QStringLiteral("ZP0001"),
        {QStringLiteral("fs_dip_npsf_dpt"), QStringLiteral("fs_dip_cogn"), QStringLiteral("fs_dip_nome"),
         QStringLiteral("fs_dip_sex"), QStringLiteral("fs_dip_cod_fisc"), QStringLiteral("fs_dip_cnasc_id"),
         QStringLiteral("fd_dip_dnasc"), QStringLiteral("fs_dip_st_civ"), QStringLiteral("fs_dip_res_comune"),
         QStringLiteral("fs_dip_res_cap"), QStringLiteral("fs_dip_res_fraz"),
         QStringLiteral("fs_dip_res_via"), QStringLiteral("fs_dip_res_tel"),
         QStringLiteral("fs_dip_rec_comune"), QStringLiteral("fs_dip_rec_fraz"),
         QStringLiteral("fs_dip_doc_ata"), QStringLiteral("fs_dip_usl"), QStringLiteral("fs_dip_cod_st"),
         QStringLiteral("fs_dip_email")},
        {QStringLiteral("NP123"), QStringLiteral("ROSSI"), QStringLiteral("MARIA"), QStringLiteral("F"),
         QStringLiteral("RSSMRA80A41H501Z"), QStringLiteral("Z00001"), QDate(1980, 1, 1), QStringLiteral("1"),
         QStringLiteral("Z00002"), QStringLiteral("04100"), QStringLiteral("900001"),
         QStringLiteral("VIA ROMA 1"), QStringLiteral("0773000000"), QStringLiteral("   "), QVariant(),
         QStringLiteral("A"), QStringLiteral("900001"), QStringLiteral("ST01"), QVariant()});
  }

  // The line of the fields `campi` with the width `larghezza` for each.
  QString riga(const QString& campi, int larghezza, const QString& inizio = QString()) {
    // The codes are two digits each, joined in print order: "0302" is field 03, then field 02.
    form().Arrays.Campi_In_Stampa[Area_Anagrafico] = campi;
    form().Lunghezze.Lunghezze_Area_1.fill(larghezza);
    // The row starts from the given text because the function appends to it; the caller's leading
    // separator must survive.
    QString r = inizio;
    RigaDiStampa_da_Anagrafe(form(), r);
    return r;
  }
};

TEST_F(RigaAnagrafe, OgniCampoNellaSuaLarghezza) {
  struct Caso {
    const char* campo;
    const char* atteso;
  };
  // At width 12 the 16 characters of the tax code are cut to RSSMRA80A41H, while shorter values
  // are filled with blanks on the right. Some cells are translated: marital status 1 with sex F
  // gives Coniugata, and staff kind A gives ATA.
  const Caso casi[] = {
      {"01", "ZP0001"},     {"02", "NP123"},    {"03", "ROSSI"},
      {"04", "MARIA"},      {"05", "F"},        {"06", "RSSMRA80A41H"},
      {"07", "ROMA Z"},     {"08", "RM"},       {"09", "01/01/1980"},
      {"10", "Coniugata"},  {"11", "LATINA Z"}, {"12", "LT"},
      {"13", "04100"},      {"14", "BORGO Z"},  {"15", "VIA ROMA 1"},
      {"16", "0773000000"}, {"17", ""},         {"18", ""},
      {"19", ""},           {"20", ""},         {"21", ""},
      {"22", ""},           {"23", "ATA"},      {"24", "ASL ROMA Z"},
      {"25", "ST01"},       {"26", ""},         {"27", ""},
      {"31", ""},           {"35", ""},
  };
  for (const Caso& c : casi) {
    EXPECT_EQ(riga(QString::fromLatin1(c.campo), 12), QString::fromLatin1(c.atteso).leftJustified(12) + u'|')
        << c.campo;
  }
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(RigaAnagrafe, OrdineDiStampaESeparatori) {
  // Without field codes the row comes back as it was, with no separator added.
  EXPECT_EQ(riga(QString(), 5, QStringLiteral("|")), QStringLiteral("|"));
  EXPECT_EQ(riga(QStringLiteral("0302"), 6, QStringLiteral("|")), QStringLiteral("|ROSSI |NP123 |"));
  // A width of zero still leaves the separator of the cell.
  EXPECT_EQ(riga(QStringLiteral("0302"), 0), QStringLiteral("||"));
  EXPECT_EQ(riga(QStringLiteral("03"), 3), QStringLiteral("ROS|"));
}

TEST_F(RigaAnagrafe, ProgressivoADestra) {
  // Code 00 prints the form's row counter, not a column of the employee; it is aligned to the
  // right.
  form().PrRiga = 1234;
  // A number never loses digits in a printed cell: too wide, it shows "*".
  EXPECT_EQ(riga(QStringLiteral("00"), 3), QStringLiteral("***|"));
  EXPECT_EQ(riga(QStringLiteral("00"), 6), QStringLiteral("  1234|"));
}

TEST_F(RigaAnagrafe, ValoriNulliEDocenti) {
  // Hamlet and health office "0" stand for no choice: cells 14 and 24 stay blank and no message
  // appears. A missing staff kind prints as Doc.
  inserisciDipendente(
      QStringLiteral("ZP0002"),
      {QStringLiteral("fs_dip_cogn"), QStringLiteral("fs_dip_sex"), QStringLiteral("fs_dip_st_civ"),
       QStringLiteral("fs_dip_res_fraz"), QStringLiteral("fs_dip_usl")},
      {QStringLiteral("BIANCHI"), QStringLiteral("m"), QStringLiteral("1"), QStringLiteral("0"),
       QStringLiteral("0")});
  // Null tax code, birth date, e-mail and staff kind; a lower-case m is not masculine.
  EXPECT_EQ(riga(QStringLiteral("0609262310141524"), 4),
            QStringLiteral("    |    |    |Doc |Coni|    |    |    |"));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(RigaAnagrafe, ComuneNonTrovatoUnMessaggioPerColonna) {
  inserisciDipendente(QStringLiteral("ZP0003"),
                      {QStringLiteral("fs_dip_cogn"), QStringLiteral("fs_dip_cnasc_id")},
                      {QStringLiteral("VERDI"), QStringLiteral("Z00099")});
  const QString testo = QStringLiteral(
      "Attenzione il codice <Z00099> indicato sul dipendente <VERDI> non esiste nella tabella dei Comuni");
  // One answer for each column: 07 and 08 both look up the birth town, so the same missing code is
  // reported twice.
  host().answerMessage(mb::Ok, testo);
  host().answerMessage(mb::Ok, testo);
  // The two failed cells keep their full width, so VERDI stays in its own column.
  EXPECT_EQ(riga(QStringLiteral("070803"), 5), QStringLiteral("     |     |VERDI|"));
  EXPECT_EQ(host().messages().size(), 2u);
}

TEST_F(RigaAnagrafe, CodiceOltreLeLarghezzeEsceDallaRiga) {
  host().answerMessage(
      mb::Ok, QStringLiteral("Si è verificato un errore sul campo  40 della Sub RigaDiStampa_da_Anagrafe.L'"
                             "elaboraz.ne riprende dal campo successivo:\n\r 9-Indice non compreso"));
  // Code 40 has no width, so it leaves neither blanks nor a separator, and the row goes on with
  // field 04.
  EXPECT_EQ(riga(QStringLiteral("034004"), 3), QStringLiteral("ROS|MAR|"));
}

TEST_F(RigaAnagrafe, LeggeLaRigaCorrenteSenzaMuoverla) {
  inserisciDipendente(QStringLiteral("ZP0002"), {QStringLiteral("fs_dip_cogn")}, {QStringLiteral("BIANCHI")});
  // Two rows are opened so that a move would be visible: the position must still be 0 after
  // printing.
  form().Dip = ambiente().connessione().query(
      QStringLiteral("SELECT * FROM tb_cnl_dip WHERE fs_dip_id IN ('ZP0001', 'ZP0002') ORDER BY fs_dip_id"));
  form().PrRiga = 7;
  EXPECT_EQ(riga(QStringLiteral("0300"), 7), QStringLiteral("ROSSI  |      7|"));
  EXPECT_EQ(form().Dip.position(), 0);
  // The function prints the counter but does not advance it.
  EXPECT_EQ(form().PrRiga, 7);
}

}  // namespace
