/*
 * Checks the payroll parameters in three forms: the 70-character settings string, the fields of
 * the dialog and the row in tb_sti_cu_par_brondal. Strings are taken apart by
 * Carica_Parametri_Stipendi, or turned into dialog fields by Campi_Da_Parametri and put together
 * again by Componi_Parametri_Stipendi_CU. The fixture tests write record 1 and read it back, and
 * run Verifica_Path on real folders.
 */
#include "payroll/central/parametri_cu.h"
#include "payroll/central/tabelle_cu.h"

#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "support/ambiente_prova.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace payroll::cedolino_unico;
using support::TestConAmbiente;

TEST(ParametriStipendiCU, StringaCompletaSpacchettata) {
  // The string is a date (10 characters), 20 switches, a second date (10) and three counters of 10
  // each: 70 in total. Of the switches 1010011, the first six fill Voci_Da_Calcolare and the
  // seventh is Chiedi_Protocollo. Dates turn from 01/09/2023 into 20230901.
  const QString s = QStringLiteral("01/09/2023") + QStringLiteral("1010011") + QString(13, QLatin1Char('0')) +
                    QStringLiteral("01/01/2024") + QStringLiteral("CO        COAP      FE        ");
  ASSERT_EQ(s.size(), 70);
  Parametri_Stipendi p;
  Carica_Parametri_Stipendi(s, p);
  EXPECT_EQ(p.Data_Ultimo_Contratto, QStringLiteral("20230901"));
  EXPECT_EQ(p.Voci_Da_Calcolare, (std::array<int, 6>{1, 0, 1, 0, 0, 1}));
  EXPECT_EQ(p.Chiedi_Protocollo, 1);
  EXPECT_EQ(p.Data_Ultima_IVC, QStringLiteral("20240101"));
  EXPECT_EQ(p.Contatori_Ferie, (std::array<QString, 3>{QStringLiteral("CO"), QStringLiteral("COAP"), QStringLiteral("FE")}));
}

TEST(ParametriStipendiCU, DateAssentiContatoriBianchiEStringaVuota) {
  Parametri_Stipendi p;
  p.Contatori_Ferie = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
  p.Data_Ultimo_Contratto = QStringLiteral("x");
  Carica_Parametri_Stipendi(QString(), p);
  EXPECT_EQ(p.Data_Ultimo_Contratto, QStringLiteral("x"));
  // Here the string stops after 40 characters, before the counters, so A stays in place. A date of
  // zeros and a blank one both load as empty, and a switch that is not a digit, the x, counts as
  // 0.
  Carica_Parametri_Stipendi(QStringLiteral("00/00/0000") + QStringLiteral("0x0000") + QString(14, QLatin1Char('0')) +
                                QString(10, QLatin1Char(' ')),
                            p);
  EXPECT_TRUE(p.Data_Ultimo_Contratto.isEmpty());
  EXPECT_TRUE(p.Data_Ultima_IVC.isEmpty());
  EXPECT_EQ(p.Voci_Da_Calcolare[1], 0);
  EXPECT_EQ(p.Contatori_Ferie[0], QStringLiteral("A"));
  // One character past the first 40 is enough for the counters to be loaded: X fills the first and
  // the other two are emptied, which replaces B and C.
  Carica_Parametri_Stipendi(Data_Vuota + QString(20, QLatin1Char('0')) + Data_Vuota + QStringLiteral("X"), p);
  EXPECT_TRUE(p.Data_Ultimo_Contratto.isEmpty());
  EXPECT_EQ(p.Contatori_Ferie, (std::array<QString, 3>{QStringLiteral("X"), QString(), QString()}));
}

TEST(DialogoParametriCU, PrimoOkDiUnRecordNuovo) {
  Parametri_CU vuoto;
  // With false there is no stored record: the texts get their defaults, while dates and counters
  // stay blank. Composing them at once still yields 10 + 20 + 10 + 30 characters.
  Campi_Par_CU c = Campi_Da_Parametri(false, vuoto);
  EXPECT_EQ(c.testi[Par_Cod_Ente], QStringLiteral("0022"));
  EXPECT_EQ(c.testi[Par_Path_Matrice], QStringLiteral("C:\\BRONDAL\\CU\\IMG\\"));
  EXPECT_EQ(c.testi[Par_Nome_Matrice], QStringLiteral("Decreto_Spesa_Cedolino_Unico.rtf"));
  EXPECT_EQ(c.testi[Par_Path_Destinazione], QStringLiteral("C:\\"));
  EXPECT_EQ(c.date[0], Data_Vuota);
  EXPECT_EQ(c.date[1], Data_Vuota);
  EXPECT_TRUE(c.contatori[0].isEmpty());
  const QString s = Componi_Parametri_Stipendi_CU(c);
  EXPECT_EQ(s, Data_Vuota + QString(20, QLatin1Char('0')) + Data_Vuota + QString(30, QLatin1Char(' ')));
  EXPECT_EQ(s.size(), 70);
}

TEST(DialogoParametriCU, StringaDiTrentaCaratteriPrendeIPredefiniti) {
  Parametri_CU v;
  // A string of 30 characters holds the first date and the switches alone. The missing second date
  // becomes 01/07/2010 and the counters CO and COAP, unlike a new record, where they are blank.
  v[Par_Stipendi] = QStringLiteral("15/03/2022") + QStringLiteral("11000001") + QStringLiteral("101010101010");
  ASSERT_EQ(v[Par_Stipendi].size(), 30);
  Campi_Par_CU c = Campi_Da_Parametri(true, v);
  EXPECT_EQ(c.date[0], QStringLiteral("15/03/2022"));
  EXPECT_EQ(c.date[1], QStringLiteral("01/07/2010"));
  EXPECT_EQ(c.contatori[0], QStringLiteral("CO"));
  EXPECT_EQ(c.contatori[1], QStringLiteral("COAP"));
  EXPECT_TRUE(c.contatori[2].isEmpty());
  EXPECT_EQ(c.voci, (std::array<bool, 7>{true, true, false, false, false, false, false}));
  // The dialog holds the first seven switches, here 1100000. Setting the last one gives 1100001,
  // followed by the other thirteen as they were: 1 and then 101010101010.
  c.voci[6] = true;
  const QString s = Componi_Parametri_Stipendi_CU(c);
  EXPECT_EQ(s.size(), 70);
  // Characters 8 to 20 of the switches pass unchanged.
  EXPECT_EQ(s.mid(10, 20), QStringLiteral("1100001") + QStringLiteral("1101010101010"));
  EXPECT_EQ(s.mid(30, 10), QStringLiteral("01/07/2010"));
  EXPECT_EQ(s.mid(40), QStringLiteral("CO        COAP                "));
}

class ParametriCU : public TestConAmbiente {
 protected:
  void SetUp() override {
    short esito = 0;
    Crea_Tabelle_Cedolino_Unico_Brondal(ambiente(), esito);
    ambiente().connessione().execute(QStringLiteral("DELETE FROM tb_sti_cu_par_brondal"));
  }
};

TEST_F(ParametriCU, RecordMancanteScrittoERiletto) {
  Parametri_CU v;
  // The filler shows that a missing record is reported through non_trovato while the values passed
  // in stay as they were.
  v.fill(QStringLiteral("prima"));
  short non_trovato = 0;
  Leggi_Tb_sti_cu_par_brondal(ambiente(), non_trovato, 1, v);
  EXPECT_EQ(non_trovato, 1);
  EXPECT_EQ(v[0], QStringLiteral("prima"));

  Parametri_CU scritti{QStringLiteral("0022"), QStringLiteral("RM"), QStringLiteral("A1B2"), QStringLiteral("C:\\X\\"),
                       QStringLiteral("D.RTF"), QStringLiteral("C:\\"), QStringLiteral("s")};
  Scrive_su_tb_sti_cu_par_brondal(ambiente(), false, 1, scritti);
  scritti[Par_Stipendi] = QString(70, QLatin1Char('0'));
  // The first call, with false, adds the record; this one, with true, replaces it, and the count
  // below confirms that a single row remains.
  Scrive_su_tb_sti_cu_par_brondal(ambiente(), true, 1, scritti);
  Leggi_Tb_sti_cu_par_brondal(ambiente(), non_trovato, 1, v);
  EXPECT_EQ(non_trovato, 0);
  EXPECT_EQ(v, scritti);
  EXPECT_EQ(ambiente().connessione().query(QStringLiteral("SELECT * FROM tb_sti_cu_par_brondal")).recordCount(), 1);
  // Index 4 is the template name, 5 the output folder, whatever the order of the columns.
  EXPECT_EQ(ambiente().connessione().query(QStringLiteral("SELECT fs_par_path_dest FROM tb_sti_cu_par_brondal"))
                .text(QStringLiteral("fs_par_path_dest")),
            QStringLiteral("C:\\"));

  ambiente().connessione().execute(QStringLiteral("UPDATE tb_sti_cu_par_brondal SET fs_par_flg_vari = NULL"));
  // A NULL column leaves its entry alone, so the caller's earlier text stays; the other columns
  // are still read.
  v[Par_Stipendi] = QStringLiteral("tenuto");
  Leggi_Tb_sti_cu_par_brondal(ambiente(), non_trovato, 1, v);
  EXPECT_EQ(v[Par_Stipendi], QStringLiteral("tenuto"));
  EXPECT_EQ(v[Par_Cod_Ente], QStringLiteral("0022"));
}

TEST_F(ParametriCU, UnRecordSparitoNelFrattempoVieneScrittoComunque) {
  // The dialog loaded record 1, another workstation removed it, the person confirms: what was
  // confirmed is stored, not lost.
  Parametri_CU scritti{QStringLiteral("0022"), QStringLiteral("PG"), QStringLiteral("X1"), QStringLiteral("C:\\"),
                       QStringLiteral("D.RTF"), QStringLiteral("C:\\"), QString(70, QLatin1Char('0'))};
  Scrive_su_tb_sti_cu_par_brondal(ambiente(), true, 1, scritti);
  Parametri_CU letti;
  short non_trovato = 1;
  Leggi_Tb_sti_cu_par_brondal(ambiente(), non_trovato, 1, letti);
  EXPECT_EQ(non_trovato, 0);
  EXPECT_EQ(letti, scritti);
}

TEST_F(ParametriCU, VerificaPath) {
  const QString base = prova.cartella() + QStringLiteral("/cartelle");
  QDir().mkpath(base + QStringLiteral("/Esistente"));
  QFile file(base + QStringLiteral("/un_file"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_EQ(Verifica_Path(ambiente(), base + QStringLiteral("/Esistente/")), 0);
  EXPECT_EQ(Verifica_Path(ambiente(), base + QStringLiteral("/ESISTENTE/")), 0);
  EXPECT_EQ(Verifica_Path(ambiente(), base + QStringLiteral("/Nuova/")), 0);
  EXPECT_TRUE(QFileInfo(base + QStringLiteral("/Nuova")).isDir());
  EXPECT_EQ(host().beeps(), 0);
  EXPECT_TRUE(host().messages().empty());

  host().answerMessage(platform::mb::Ok, QStringLiteral("Verifica_Path"));
  // Just the last folder is created: with manca missing the call returns 1, and a file where the
  // folder should be fails in the same way. Both failures show a message and beep, while the three
  // successes above were silent.
  EXPECT_EQ(Verifica_Path(ambiente(), base + QStringLiteral("/manca/nuova/")), 1);
  host().answerMessage(platform::mb::Ok, QStringLiteral("Verifica_Path"));
  EXPECT_EQ(Verifica_Path(ambiente(), base + QStringLiteral("/un_file/")), 1);
  EXPECT_EQ(host().beeps(), 2);
  EXPECT_FALSE(QFileInfo(base + QStringLiteral("/manca")).exists());
}

TEST_F(ParametriCU, UnaCartellaDaUnitaWindowsArrivaAllaCartellaVera) {
  const QString nativa = ambiente().percorsi().toNative(QStringLiteral("C:\\BRONDAL\\CU\\"));
  ASSERT_TRUE(QDir().mkpath(nativa));
  EXPECT_EQ(Verifica_Path(ambiente(), QStringLiteral("C:\\BRONDAL\\CU\\IMG\\")), 0);
  EXPECT_TRUE(QFileInfo(nativa + QStringLiteral("IMG")).isDir());
  // Both sides are lowered because the path is asked for in lower case, while the folder was made
  // as IMG.
  EXPECT_EQ(Percorso_Locale(ambiente(), QStringLiteral("C:\\brondal\\cu\\img\\")).toLower(),
            (nativa + QStringLiteral("IMG/")).toLower());
}

}  // namespace
