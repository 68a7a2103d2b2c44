/*
 * Checks the accounting section of a staff print line character by character, from a row in the
 * test database to the finished text. A test stores an employee, lists two-digit field codes in
 * Campi_In_Stampa[Area_Contabili] and calls RigaDiStampa_da_Contabili. Codes and column widths are
 * taken from the shared form, so they must be set before the call. Back come the line, with a bar
 * after each printed field, and in esco 0 or the button pressed when a column was missing.
 */
#include "prints/staff/righe_contabili.h"

#include "platform/forms/host.h"
#include "prova_righe.h"

#include <gtest/gtest.h>

namespace {

using namespace prints::staff;
namespace mb = platform::mb;

class RigaContabili : public prova_righe::ProvaRighe {
 protected:
  void SetUp() override {
    ProvaRighe::SetUp();
    esegui(QStringLiteral(
        "INSERT INTO tb_sti_cod_liq (fs_cod_liq_id, fs_cod_liq_des) VALUES ('Z1', 'Gruppo Z')"));
    esegui(QStringLiteral(
        "INSERT INTO tb_sti_uff_liq (fs_uff_liq_id, fs_uff_liq_des) VALUES ('Z1', 'Ufficio Z')"));
    // Width 12 applies to every field code until a test changes it. It is short enough to cut the
    // longer payment descriptions, so truncation is covered along with padding.
    form().Lunghezze.Lunghezze_Area_4.fill(12);
  }

  // The accounting field `codice` of a staff row whose column `colonna` holds `valore`.
  QString campo(const char* codice, const char* colonna, const QVariant& valore) {
    // The counter is static so that ids differ between calls and between tests: the first call
    // stores ZC0001, the second ZC0002.
    static int n = 0;
    const QString id = QStringLiteral("ZC%1").arg(++n, 4, 10, QLatin1Char('0'));
    inserisciDipendente(id, {QString::fromLatin1(colonna)}, {valore});
    form().Arrays.Campi_In_Stampa[Area_Contabili] = QString::fromLatin1(codice);
    QString riga;
    int esco = -1;
    RigaDiStampa_da_Contabili(form(), riga, esco);
    EXPECT_EQ(esco, 0);
    return riga;
  }
};

TEST_F(RigaContabili, Decodifiche) {
  struct Caso {
    const char* codice;
    const char* colonna;
    QVariant valore;
    const char* atteso;
  };
  const QVariant null;
  // Suspension "0" reads Attivo, but "00" is not recognised and prints as it is; so does payment
  // mode "9", while an unknown yes/no value prints blank. Payment mode treats empty and null
  // alike. Expected texts longer than 12 are written already cut, because leftJustified pads and
  // does not shorten. Codes 14, 19 and 25 print blank although fs_dip_cogn holds X.
  const Caso casi[] = {
      {"00", "fs_dip_sosp_retr", QStringLiteral("0"), "Attivo"},
      {"00", "fs_dip_sosp_retr", QStringLiteral("1"), "Sosp.Retrib."},
      {"00", "fs_dip_sosp_retr", QStringLiteral("2"), "Sosp.Totale"},
      {"00", "fs_dip_sosp_retr", QStringLiteral("00"), "00"},
      {"00", "fs_dip_sosp_retr", null, ""},
      {"01", "fs_dip_estr_amm", QStringLiteral("S"), "Si"},
      {"01", "fs_dip_estr_amm", QStringLiteral("0"), "No"},
      {"01", "fs_dip_estr_amm", QStringLiteral("X"), ""},
      {"02", "fs_dip_cod_liq", QStringLiteral("Z1"), "Gruppo Z"},
      {"02", "fs_dip_cod_liq", null, ""},
      {"03", "fs_dip_com_fis", QStringLiteral("H501"), "H501"},
      {"04", "fs_dip_mod_pag", QStringLiteral("01"), "Istituto Ban"},
      {"04", "fs_dip_mod_pag", QStringLiteral("2"), "Ufficio Post"},
      {"04", "fs_dip_mod_pag", QStringLiteral("3"), "Altro"},
      {"04", "fs_dip_mod_pag", QStringLiteral("9"), "9"},
      {"04", "fs_dip_mod_pag", QStringLiteral(""), "Quietanza de"},
      {"04", "fs_dip_mod_pag", null, "Quietanza de"},
      {"05", "fs_dip_banca", QStringLiteral("03069"), "03069"},
      {"06", "fs_dip_age_cod_id", QStringLiteral("05034"), "05034"},
      {"07", "fs_dip_num_c_c", QStringLiteral("1000/123"), "1000/123"},
      {"09", "fs_dip_uff_liq_id", QStringLiteral("Z1"), "Ufficio Z"},
      {"09", "fs_dip_uff_liq_id", QStringLiteral(""), ""},
      {"10", "fs_dip_cod_inps", QStringLiteral("INPS1"), "INPS1"},
      {"11", "fs_dip_cod_contr", QStringLiteral("C1"), "C1"},
      {"12", "fs_dip_tipo_contr", QStringLiteral("T1"), "T1"},
      {"13", "fs_dip_qual_assic", QStringLiteral("Q"), "Q"},
      {"14", "fs_dip_cogn", QStringLiteral("X"), ""},
      {"19", "fs_dip_cogn", QStringLiteral("X"), ""},
      {"25", "fs_dip_cogn", QStringLiteral("X"), ""},
  };
  for (const Caso& c : casi) {
    EXPECT_EQ(campo(c.codice, c.colonna, c.valore), QString::fromLatin1(c.atteso).leftJustified(12) + u'|')
        << c.codice << " " << c.valore.toString().toStdString();
  }
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(RigaContabili, Iban) {
  // Widths are indexed by field code, so slot 8 serves code 08: the 7 characters of IT-60-X take
  // 33 blanks to reach 40.
  form().Lunghezze.Lunghezze_Area_4[8] = 40;
  inserisciDipendente(
      QStringLiteral("ZC9001"),
      {QStringLiteral("fs_dip_ib_copa"), QStringLiteral("fs_dip_ib_c1"), QStringLiteral("fs_dip_ib_c2")},
      {QStringLiteral("IT"), QStringLiteral("60"), QStringLiteral("X")});
  form().Arrays.Campi_In_Stampa[Area_Contabili] = QStringLiteral("08");
  QString riga;
  int esco = -1;
  RigaDiStampa_da_Contabili(form(), riga, esco);
  // The record keeps the CIN after the check digits; ABI, CAB and account are fields of their own.
  EXPECT_EQ(riga, QStringLiteral("IT-60-X") + QString(33, u' ') + u'|');

  inserisciDipendente(QStringLiteral("ZC9002"), {QStringLiteral("fs_dip_ib_copa")}, {QStringLiteral("I")});
  riga.clear();
  RigaDiStampa_da_Contabili(form(), riga, esco);
  // The one-letter first part is padded to two places and the unset parts add nothing, but both
  // hyphens stay: 4 characters, then 36 blanks.
  EXPECT_EQ(riga, QStringLiteral("I --") + QString(36, u' ') + u'|');
}

TEST_F(RigaContabili, GruppoVuotoCercatoEDaUnMessaggio) {
  host().answerMessage(mb::Ok,
                       QStringLiteral("Si è verificato il seguente errore nella Sub Leggi_Id_Gruppo_Liq :"));
  // Code 02 looks up the empty group, reports it and prints blank. The line still goes on to 03,
  // which is blank without a message.
  EXPECT_EQ(campo("0203", "fs_dip_cod_liq", QStringLiteral("")),
            QString(12, u' ') + u'|' + QString(12, u' ') + u'|');
  EXPECT_EQ(host().messages().size(), 1u);
}

TEST_F(RigaContabili, CampoMancanteChiedeSeProseguire) {
  inserisciDipendente(QStringLiteral("ZC8001"),
                      {QStringLiteral("fs_dip_cod_inps"), QStringLiteral("fs_dip_mod_pag")},
                      {QStringLiteral("INPS1"), QStringLiteral("1")});
  // A staff table without the suspension column.
  form().Dip = ambiente().connessione().query(
      QStringLiteral("SELECT fs_dip_id, fs_dip_cod_inps FROM tb_cnl_dip WHERE fs_dip_id = 'ZC8001'"));
  form().Lunghezze.Lunghezze_Area_4.fill(5);
  // The codes are read in pairs: 10, 00, 04, 10. The replaced recordset lacks the columns for 00
  // and 04, and the repeated 10 shows whether the line went on.
  form().Arrays.Campi_In_Stampa[Area_Contabili] = QStringLiteral("10000410");
  const QString domanda = QStringLiteral(
      "Il campo  n. 0 richiesto in stampa dalla Sub RigaDiStampa_da_Contabili non è presente sul Data Base. "
      "Prosegui "
      "con l'elaborazione ?");
  const QString domandaPagamento = QStringLiteral("Il campo  n. 4 richiesto in stampa");

  // Yes: the missing field prints blank (the payment mode as its empty value reads) and the line goes on.
  host().answerMessage(mb::Yes, domanda);
  host().answerMessage(mb::Yes, domandaPagamento);
  QString riga;
  int esco = -1;
  RigaDiStampa_da_Contabili(form(), riga, esco);
  // The stored payment mode 1 has no effect, as its column is absent from the query; the text for
  // an empty value is cut to 5.
  EXPECT_EQ(riga, QStringLiteral("INPS1|     |Quiet|INPS1|"));
  EXPECT_EQ(esco, mb::Yes);
  EXPECT_EQ(host().messages().front().title, QStringLiteral("Attenzione!"));

  // No: the line ends before the missing field.
  host().answerMessage(mb::No, domanda);
  riga.clear();
  RigaDiStampa_da_Contabili(form(), riga, esco);
  EXPECT_EQ(riga, QStringLiteral("INPS1|"));
  EXPECT_EQ(esco, mb::No);
}

TEST_F(RigaContabili, ListaVuota) {
  inserisciDipendente(QStringLiteral("ZC7001"), {QStringLiteral("fs_dip_cogn")}, {QStringLiteral("X")});
  form().Arrays.Campi_In_Stampa[Area_Contabili].clear();
  QString riga = QStringLiteral("|");
  int esco = -1;
  RigaDiStampa_da_Contabili(form(), riga, esco);
  // With no codes the text passed in is left as it was, and esco still goes from -1 to 0.
  EXPECT_EQ(riga, QStringLiteral("|"));
  EXPECT_EQ(esco, 0);
}

}  // namespace
