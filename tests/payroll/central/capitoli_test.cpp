/*
 * Runs the chapter functions and the lookups of lists, pay structures, employees and schools
 * against real tables. SetUp refills the chapter table, then the tests change a committed total
 * through varia, read the stored column through impegnato and read what is left through
 * disponibile, so one amount is checked from both sides. Available means funded minus committed,
 * and the committed total moves by differences rather than being set. Most lookups report a
 * missing row through a short that is 0 when found and 1 when not, while the school lookup shows a
 * message.
 */
#include "payroll/central/capitoli_cu.h"
#include "payroll/central/tabelle_cu.h"

#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/forms/host.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

namespace {

using namespace payroll::cedolino_unico;
using support::TestConAmbiente;

class CapitoliCU : public TestConAmbiente {
 protected:
  void SetUp() override {
    short esito = 0;
    // The tables must exist before the deletes and the insert below can run.
    Crea_Tabelle_Cedolino_Unico_Brondal(ambiente(), esito);
    db().execute(QStringLiteral("DELETE FROM tb_sti_cu_fi_tes_brondal"));
    db().execute(QStringLiteral("DELETE FROM tb_sti_cu_tes_brondal"));
    // The three rows cover different readings: a plain amount in area 0, an amount with thousands
    // point and decimal comma in area 1, and a chapter whose amount and first flag are NULL. The
    // committed column is left out, so it starts as NULL.
    db().execute(QStringLiteral("INSERT INTO tb_sti_cu_fi_tes_brondal (fs_fi_tes_anno, fs_fi_tes_capitolo, "
                                "fs_fi_tes_sottoconto, fdc_fi_tes_val_stanziato, fs_fi_tes_flg1, fs_fi_tes_flg2) "
                                "VALUES ('2024', '2155', '05', '1000', '0', '0'), "
                                "('2024', '2154', '07', '1.500,50', '1', '0'), "
                                "('2024', '2156', '01', NULL, NULL, '0')"));
  }
  platform::db::Connessione& db() { return ambiente().connessione(); }

  double disponibile(const QString& capitolo, const QString& piano, const QString& area, short* nt = nullptr) {
    // The results start at -1, a value the tests never expect, so a call that failed to write them
    // could not pass for a found row or a zero amount.
    short non_trovato = -1;
    double d = -1;
    Leggi_Id_Testata_tb_sti_cu_fi_tes_brondal(ambiente(), QStringLiteral("2024"), capitolo, piano, area, non_trovato, d);
    if (nt) *nt = non_trovato;
    return d;
  }

  // Returns a QVariant and not a text so that a test can tell a NULL column, which is not valid,
  // from a stored "0". The chapter alone is enough as a key because the rows of SetUp have
  // different chapters.
  QVariant impegnato(const QString& capitolo) {
    return db()
        .query(QStringLiteral("SELECT fdc_fi_tes_val_autorizzato FROM tb_sti_cu_fi_tes_brondal WHERE "
                              "fs_fi_tes_capitolo = ?"),
               {capitolo})
        .value(QStringLiteral("fdc_fi_tes_val_autorizzato"));
  }

  // Passes on the answer of Variazione_Impegnato, which is true when the change leaves less than
  // nothing available. The amount is the difference to add, not the new total.
  bool varia(const QString& capitolo, const QString& piano, double variazione) {
    return Variazione_Impegnato(ambiente(), QStringLiteral("2024"), capitolo, piano, variazione);
  }
};

TEST(NumeroDaTesto, TestiDelleRigheEDeiCapitoli) {
  // The point separates thousands and the comma decimals, so "1.234" is 1234, but "12.34" is 0
  // because no group of three digits follows the point. Unreadable text gives 0, the same as a
  // real zero, so a caller cannot tell them apart from the result.
  const struct {
    const char* testo;
    double valore;
  } casi[] = {
      {"0", 0},
      {"1", 1},
      {"007", 7},
      {"123456789", 123456789},
      {"1234567890", 1234567890},
      {"1.234", 1234},
      {"1.234,56", 1234.56},
      {"12,5", 12.5},
      {"-3", -3},
      {"+3", 3},
      {" 5", 5},
      {"5 ", 5},
      {"", 0},
      {"abc", 0},
      {"1a", 0},
      {"12.34", 0},
      {"1,2,3", 0},
  };
  for (const auto& k : casi) EXPECT_EQ(Numero_Da_Testo(QString::fromLatin1(k.testo)), k.valore) << k.testo;
}

TEST_F(CapitoliCU, ImpegnatoNullPoiSalvataggiERimozione) {
  short nt = -1;
  EXPECT_DOUBLE_EQ(disponibile(QStringLiteral("2155"), QStringLiteral("05"), QStringLiteral("0"), &nt), 1000);
  EXPECT_EQ(nt, 0);
  // The committed total is still NULL although the read above gave the full 1000: NULL counts as
  // nothing committed.
  EXPECT_FALSE(impegnato(QStringLiteral("2155")).isValid());

  EXPECT_FALSE(varia(QStringLiteral("2155"), QStringLiteral("05"), 250));  // first save of a list of 250
  EXPECT_EQ(impegnato(QStringLiteral("2155")).toString(), QStringLiteral("250"));
  EXPECT_DOUBLE_EQ(disponibile(QStringLiteral("2155"), QStringLiteral("05"), QStringLiteral("0")), 750);
  // Saving a list again passes the new total minus the old one: 200 - 250 is -50, which takes the
  // committed 250 to 200. Passing 200 itself would have made it 450.
  EXPECT_FALSE(varia(QStringLiteral("2155"), QStringLiteral("05"), 200 - 250));  // saved again at 200
  EXPECT_EQ(impegnato(QStringLiteral("2155")).toString(), QStringLiteral("200"));
  EXPECT_FALSE(varia(QStringLiteral("2155"), QStringLiteral("05"), 0 - 200));  // removed
  EXPECT_EQ(impegnato(QStringLiteral("2155")).toString(), QStringLiteral("0"));
  EXPECT_DOUBLE_EQ(disponibile(QStringLiteral("2155"), QStringLiteral("05"), QStringLiteral("0")), 1000);

  // In binary this sum is slightly more than 0.3, so the stored text shows that the total is
  // rounded before it is written.
  EXPECT_FALSE(varia(QStringLiteral("2155"), QStringLiteral("05"), 0.1 + 0.2));
  EXPECT_EQ(impegnato(QStringLiteral("2155")).toString(), QStringLiteral("0,3"));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(CapitoliCU, DisponibilitaNegativaDettaAlChiamanteEImpegnatoScrittoComunque) {
  // The total is rounded to two decimals, so 1200.456 is stored as 1200,46 and 1000 - 1200.46
  // leaves -200.46. The change is written even so, and no message appears: the caller learns of it
  // from the returned true alone.
  EXPECT_TRUE(varia(QStringLiteral("2155"), QStringLiteral("05"), 1200.456));
  EXPECT_EQ(impegnato(QStringLiteral("2155")).toString(), QStringLiteral("1200,46"));
  EXPECT_DOUBLE_EQ(disponibile(QStringLiteral("2155"), QStringLiteral("05"), QStringLiteral("0")), -200.46);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(CapitoliCU, CapitoloMancanteEAltraArea) {
  short nt = -1;
  EXPECT_DOUBLE_EQ(disponibile(QStringLiteral("9999"), QStringLiteral("05"), QStringLiteral("0"), &nt), 0);
  EXPECT_EQ(nt, 1);
  EXPECT_FALSE(varia(QStringLiteral("9999"), QStringLiteral("05"), 100));
  // A change to an unknown chapter must neither add a row nor land on another chapter, so no
  // committed total may have been filled in.
  EXPECT_EQ(db().query(QStringLiteral("SELECT * FROM tb_sti_cu_fi_tes_brondal WHERE fdc_fi_tes_val_autorizzato IS "
                                      "NOT NULL")).recordCount(),
            0);
  // The chapter of the other area reads as missing, but its committed total is kept all the same.
  EXPECT_DOUBLE_EQ(disponibile(QStringLiteral("2154"), QStringLiteral("07"), QStringLiteral("0"), &nt), 0);
  EXPECT_EQ(nt, 1);
  EXPECT_DOUBLE_EQ(disponibile(QStringLiteral("2154"), QStringLiteral("07"), QStringLiteral("1"), &nt), 1500.5);
  // The change takes no area: year, chapter and sub-account find the row, and 1500.5 - 0.5 leaves
  // the 1500 read below.
  EXPECT_FALSE(varia(QStringLiteral("2154"), QStringLiteral("07"), 0.5));
  EXPECT_EQ(impegnato(QStringLiteral("2154")).toString(), QStringLiteral("0,5"));
  EXPECT_DOUBLE_EQ(disponibile(QStringLiteral("2154"), QStringLiteral("07"), QStringLiteral("1")), 1500);
  // A NULL funded total leaves nothing available.
  EXPECT_DOUBLE_EQ(disponibile(QStringLiteral("2156"), QStringLiteral("01"), QString(), &nt), 0);

  EXPECT_EQ(Area_Capitolo(ambiente(), QStringLiteral("2024"), QStringLiteral("2154"), QStringLiteral("07")),
            QStringLiteral("1"));
  // The first flag of this row is NULL and reads as area "0", not as a missing chapter.
  EXPECT_EQ(Area_Capitolo(ambiente(), QStringLiteral("2024"), QStringLiteral("2156"), QStringLiteral("01")),
            QStringLiteral("0"));
  // The chapter exists for 2024 only, and the missing row is told by a result that tests false.
  EXPECT_FALSE(Area_Capitolo(ambiente(), QStringLiteral("2023"), QStringLiteral("2155"), QStringLiteral("05")));
}

TEST_F(CapitoliCU, LaVariazioneSiAnnullaConLaTransazioneDelChiamante) {
  {
    // The scope is left without a commit, so its end rolls the change back. This works only while
    // Variazione_Impegnato writes on the caller's connection without committing by itself. The
    // read inside the block sees 300 because it uses the same connection.
    platform::db::TransactionScope scope(db());
    varia(QStringLiteral("2155"), QStringLiteral("05"), 300);
    EXPECT_EQ(impegnato(QStringLiteral("2155")).toString(), QStringLiteral("300"));
  }
  EXPECT_FALSE(impegnato(QStringLiteral("2155")).isValid());
}

TEST_F(CapitoliCU, UltimaListaStrutturaDipendenteEScuola) {
  short nt = -1;
  long ultimo = -1;
  // With no list saved yet the number is set to 0 as well as reported missing, so the -1 above is
  // overwritten.
  Leggi_Ultimo_Record_di_Testata(ambiente(), nt, ultimo);
  EXPECT_EQ(nt, 1);
  EXPECT_EQ(ultimo, 0);
  db().execute(QStringLiteral("INSERT INTO tb_sti_cu_tes_brondal (prg_movimento, fs_tes_sc, fs_tes_anno, fs_tes_mese, "
                              "fs_tes_capitolo, fs_tes_sottoconto, fs_tes_Str_Retr) VALUES (9, '0001', '2024', '01', "
                              "'2155', '05', 'A006'), (12, '0001', '2024', '01', '2155', '05', 'A006')"));
  Leggi_Ultimo_Record_di_Testata(ambiente(), nt, ultimo);
  EXPECT_EQ(nt, 0);
  EXPECT_EQ(ultimo, 12);

  db().execute(QStringLiteral("DELETE FROM tb_sti_stru_liq"));
  db().execute(QStringLiteral("INSERT INTO tb_sti_stru_liq (fs_strl_id, fs_strl_des) VALUES ('0100', 'Ore eccedenti')"));
  QString descr = QStringLiteral("x");
  Leggi_Id_Strutt_Retr(ambiente(), nt, QStringLiteral("0100"), descr);
  EXPECT_EQ(nt, 0);
  EXPECT_EQ(descr, QStringLiteral("Ore eccedenti"));
  // An unknown structure empties the description left by the previous read, unlike the employee
  // lookup further down, which keeps the old text.
  Leggi_Id_Strutt_Retr(ambiente(), nt, QStringLiteral("0200"), descr);
  EXPECT_EQ(nt, 1);
  EXPECT_TRUE(descr.isEmpty());

  db().execute(QStringLiteral("DELETE FROM tb_cnl_dip WHERE fs_dip_id = 'T001'"));
  db().execute(QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_cod_fisc) VALUES "
                              "('T001', '  DE ROSSI  ', '  ANNA MARIA ', 'DRSNMR80A41H501X')"));
  QString nome = QStringLiteral("resta");
  // The number before the text chooses what is read: 1 gives surname and name, trimmed at both
  // ends and joined by one blank, and 2 gives the tax code.
  Leggi_Id_Dipendente(ambiente(), nt, QStringLiteral("T001"), 1, nome);
  EXPECT_EQ(nt, 0);
  EXPECT_EQ(nome, QStringLiteral("DE ROSSI ANNA MARIA"));
  Leggi_Id_Dipendente(ambiente(), nt, QStringLiteral("T001"), 2, nome);
  EXPECT_EQ(nome, QStringLiteral("DRSNMR80A41H501X"));
  // An unknown choice leaves the text as it was, and so does the missing employee below. A caller
  // that reuses a variable must therefore look at the not-found value before trusting the text.
  Leggi_Id_Dipendente(ambiente(), nt, QStringLiteral("T001"), 3, nome);
  EXPECT_EQ(nome, QStringLiteral("DRSNMR80A41H501X"));
  Leggi_Id_Dipendente(ambiente(), nt, QStringLiteral("ZZZZ"), 1, nome);
  EXPECT_EQ(nt, 1);
  EXPECT_EQ(nome, QStringLiteral("DRSNMR80A41H501X"));
}

TEST_F(CapitoliCU, DescrizioneDellaScuola) {
  db().execute(QStringLiteral("DELETE FROM tb_usr_user WHERE fs_user_id IN ('0901', '0902')"));
  // The second school has a NULL tax code, so its description must end after the school code,
  // without an empty "Cod.Fis." part.
  db().execute(QStringLiteral("INSERT INTO tb_usr_user (fs_user_id, fs_user_tipo, fs_user_nome, fs_user_cod_mec, "
                              "fs_user_cod_fis) VALUES ('0901', 'IC', 'Scuola Uno', 'RMIC00001', '80012345678'), "
                              "('0902', 'LS', 'Scuola Due', 'RMPS00002', NULL)"));
  QString d;
  Leggi_Id_Scuola_Istituto(ambiente(), QStringLiteral("0901"), d);
  EXPECT_EQ(d, QStringLiteral("IC-Scuola Uno-Cod.Mec.:RMIC00001-Cod.Fis.:80012345678"));
  Leggi_Id_Scuola_Istituto(ambiente(), QStringLiteral("0902"), d);
  EXPECT_EQ(d, QStringLiteral("LS-Scuola Due-Cod.Mec.:RMPS00002"));
  // The answer is queued before the call because the missing school is told in a message during
  // the read. The description is emptied too.
  host().answerMessage(platform::mb::Ok, QStringLiteral("Leggi_Id_Scuola_Istituto"));
  Leggi_Id_Scuola_Istituto(ambiente(), QStringLiteral("0999"), d);
  EXPECT_TRUE(d.isEmpty());
}

}  // namespace
