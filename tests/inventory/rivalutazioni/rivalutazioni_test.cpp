// The table of revaluation results on both ways into the database: SQLite directly and an ODBC data
// source.

#include "inventory/riv_brondal.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "support/ambiente_prova.h"
#include "support/odbc_source.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using inventory::Stato_Rivalutazioni;
using platform::db::Backend;
using namespace inventory;

// The name becomes the last part of the test's name, as in Backends/Rivalutazioni.X/Odbc; Google
// Test accepts only letters, digits and underscores there, and no duplicates.
std::string nomeBackend(const ::testing::TestParamInfo<Backend>& parametro) {
  return parametro.param == Backend::Sqlite ? std::string("Sqlite") : std::string("Odbc");
}

// Each TEST_P runs once on SQLite and once through ODBC with the same expectations, so a
// difference in how the two return text, numbers or errors makes one of the runs fail. Google Test
// builds a new fixture, and with it a new `prova`, for each run.
class Rivalutazioni : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    if (GetParam() == Backend::Odbc) {
      // A skip inside SetUp also keeps the test body from running, so a machine without the driver
      // reports these tests as skipped, not failed.
      if (testsupport::OdbcSource::sqliteDriverPath().isEmpty()) GTEST_SKIP() << "no SQLite ODBC driver";
      const testsupport::OdbcSource sorgente;
      platform::db::ConnectionSettings impostazioni;
      impostazioni.backend = Backend::Odbc;
      impostazioni.odbcSource = sorgente.connectionString(prova.fileDatabase());
      // The environment's own connection is opened on the same database file through the driver;
      // the functions under test receive ambiente() or db() and need no other change.
      db().open(impostazioni);
    }
  }

  platform::Ambiente& ambiente() { return prova.ambiente(); }
  platform::db::Connessione& db() { return ambiente().connessione(); }
  QStringList messaggi() { return prova.host().messageTexts(); }

  // COUNT(*) gives one row even on an empty table, so value(0) is read without asking eof(). The
  // table itself must exist.
  int righe(const QString& where = QStringLiteral("1 = 1"), const QVariantList& valori = {}) {
    auto rs = db().query(QStringLiteral("SELECT COUNT(*) FROM tb_mag_riv_brondal WHERE ") + where, valori);
    return rs.value(0).toInt();
  }
  // The row of item 7 of school "SC01", inventory "01", loaded on 10/03/2015, at the date given.
  platform::db::Recordset riga(const QString& dataRiv = QStringLiteral("20241231")) {
    // The five values are the row's key, in this order: school, origin inventory, acquisition
    // date, item number, revaluation date. Dates are yyyymmdd text, so 10/03/2015 is "20150310".
    return Apri_Riv_Brondal(db(), {QStringLiteral("SC01"), QStringLiteral("01"), QStringLiteral("20150310"),
                                   QStringLiteral("7"), dataRiv});
  }
  // Saves item 7 and returns `salta`: 1 when a new row was inserted, 0 when the key was already
  // there. `adattato` receives the function's own result, which tells whether a value had to be
  // shortened.
  int salva(const QString& dataRiv, const QVariant& att, const QVariant& riv, const QVariant& perc,
            const QString& nota, bool* adattato = nullptr, const QString& inv = QStringLiteral("01")) {
    // Starts at -1, which is neither answer, so a call that leaves it untouched cannot pass for an
    // insert or an update.
    int salta = -1;
    const bool a = Agg_Rec_Rivalutazione(ambiente(), salta, QStringLiteral("SC01"), inv, QStringLiteral("20150310"),
                                         QStringLiteral("7"), dataRiv, att, riv, QStringLiteral("5"),
                                         QStringLiteral("C"), perc, nota);
    if (adattato) *adattato = a;
    return salta;
  }

  support::AmbienteProva prova;
};

// Follows the check through its three normal answers: missing, empty, with rows. The second
// creation finds the table in use and must neither drop the saved row nor show a message.
TEST_P(Rivalutazioni, CrearlaDueVolteESilenziosoEConservaLeRighe) {
  EXPECT_EQ(Verifica_Tb_mag_riv_brondal(ambiente()), Stato_Rivalutazioni::Mancante);
  Crea_Tabella_Tb_mag_riv_brondal(ambiente());
  EXPECT_EQ(Verifica_Tb_mag_riv_brondal(ambiente()), Stato_Rivalutazioni::Vuota);
  EXPECT_EQ(salva(QStringLiteral("20241231"), 100.0, 80.0, 0.8, QStringLiteral("nota")), 1);
  Crea_Tabella_Tb_mag_riv_brondal(ambiente());
  EXPECT_EQ(righe(), 1);
  EXPECT_EQ(Verifica_Tb_mag_riv_brondal(ambiente()), Stato_Rivalutazioni::Con_Righe);
  EXPECT_EQ(messaggi(), QStringList());
}

TEST_P(Rivalutazioni, UnaTabellaSenzaChiaveLaRiceve) {
  // A first creation cut short after the table: the key comes with the next attempt.
  db().execute(QStringLiteral(
      "CREATE TABLE tb_mag_riv_brondal (fs_riv_sc varchar(16) NOT NULL, fs_riv_inv_ori varchar(2) NOT NULL, "
      "fs_riv_data_acq varchar(8) NOT NULL, fn_riv_num_inv_ori numeric(9,0) NOT NULL, "
      "fs_riv_data_riv varchar(8) NOT NULL, fn_riv_val_ori varchar(16) NOT NULL, "
      "fn_riv_val_riv varchar(16) NOT NULL, fs_riv_tipo_riv varchar(1) NOT NULL, "
      "fs_riv_anni_riv varchar(2) NOT NULL, fs_riv_perc_riv varchar(5) NOT NULL, "
      "fs_riv_note varchar(256) NOT NULL, fn_riv_num_inv_riv numeric(9,0) NULL, fs_riv_inv_des varchar(2) NULL)"));
  Crea_Tabella_Tb_mag_riv_brondal(ambiente());
  EXPECT_EQ(messaggi(), QStringList());
  // There is no column list, so the 13 values follow the order of the table's columns; the first
  // five form the key.
  const QString insert = QStringLiteral(
      "INSERT INTO tb_mag_riv_brondal VALUES ('SC01', '01', '20150310', 7, '20241231', '1', '1', 'N', '0', '0', "
      "'', 0, '')");
  db().execute(insert);
  // The second insert is the proof that the key was added to the existing table: without it the
  // same row would go in twice and no Errore would be thrown.
  try {
    db().execute(insert);
    ADD_FAILURE() << "a second row with the same key was accepted";
  } catch (const platform::Errore&) {
  }
  EXPECT_EQ(righe(), 1);
}

TEST_P(Rivalutazioni, UnaCreazioneNonRiuscitaEMostrataESenzaChiave) {
  // The closed connection is what makes the creation fail. The answer is queued before the call,
  // because the message is shown while the call is running.
  db().close();
  prova.host().answerMessage(platform::mb::Ok, QStringLiteral("Crea_Tabella_Tb_mag_riv_brondal"));
  Crea_Tabella_Tb_mag_riv_brondal(ambiente());
  // One message, for the creation: the key is not attempted after it.
  ASSERT_EQ(messaggi().size(), 1);
  // Only the start of the message is compared; the text after it is left free, so both backends
  // can meet the same check.
  EXPECT_TRUE(messaggi().at(0).startsWith(
      QStringLiteral("Si è verificato il seguente errore nella Sub Crea_Tabella_Tb_mag_riv_brondal :\n\r")));
  EXPECT_EQ(prova.host().messages().back().style, platform::mb::Critical);
}

TEST_P(Rivalutazioni, InserimentoEPoiAggiornamentoAllaStessaData) {
  Crea_Tabella_Tb_mag_riv_brondal(ambiente());
  // The original value goes in as text with blanks around it and is stored trimmed, as "1000"; the
  // double 1234.56 is stored as text with a decimal comma, "1234,56".
  EXPECT_EQ(salva(QStringLiteral("20241231"), QStringLiteral(" 1000 "), 1234.56, 1.05, QStringLiteral("prima")), 1);
  {
    // The recordset has a block of its own, so it is gone before the statements below write to the
    // same table.
    auto rs = riga();
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.text(QStringLiteral("fn_riv_val_ori")), QStringLiteral("1000"));
    EXPECT_EQ(rs.value(QStringLiteral("fn_riv_val_riv")).toString(), QStringLiteral("1234,56"));
    EXPECT_EQ(rs.text(QStringLiteral("fs_riv_tipo_riv")), QStringLiteral("C"));
    EXPECT_EQ(rs.text(QStringLiteral("fs_riv_anni_riv")), QStringLiteral("5"));
    EXPECT_EQ(rs.text(QStringLiteral("fs_riv_perc_riv")), QStringLiteral("1,05"));
    EXPECT_EQ(rs.text(QStringLiteral("fs_riv_note")), QStringLiteral("prima"));
    EXPECT_EQ(rs.value(QStringLiteral("fn_riv_num_inv_riv")).toInt(), 0);
    EXPECT_EQ(rs.text(QStringLiteral("fs_riv_inv_des")), QString());
    // Closes the circle: the text written with a comma is read back as the same number.
    EXPECT_EQ(Numero_Riv_Brondal(rs.text(QStringLiteral("fn_riv_val_riv"))), std::optional<double>(1234.56));
  }
  // Columns 12 and 13 as a generation from the revaluation would leave them.
  db().execute(QStringLiteral("UPDATE tb_mag_riv_brondal SET fn_riv_num_inv_riv = 44, fs_riv_inv_des = '03'"));

  // The same key again gives 0 and rewrites the values, 900.5 becoming "900,5". The generation's
  // two columns, 44 and "03", must survive, so the update may not touch them.
  EXPECT_EQ(salva(QStringLiteral("20241231"), 1000.0, 900.5, 0.9, QStringLiteral("dopo")), 0);
  EXPECT_EQ(righe(), 1);
  auto rs = riga();
  ASSERT_FALSE(rs.eof());
  EXPECT_EQ(rs.text(QStringLiteral("fn_riv_val_ori")), QStringLiteral("1000"));
  EXPECT_EQ(rs.text(QStringLiteral("fn_riv_val_riv")), QStringLiteral("900,5"));
  EXPECT_EQ(rs.text(QStringLiteral("fs_riv_perc_riv")), QStringLiteral("0,9"));
  // An update stores the note with one trailing blank, which an insert does not add; compare
  // "prima" above.
  EXPECT_EQ(rs.text(QStringLiteral("fs_riv_note")), QStringLiteral("dopo "));
  EXPECT_EQ(rs.value(QStringLiteral("fn_riv_num_inv_riv")).toInt(), 44);
  EXPECT_EQ(rs.text(QStringLiteral("fs_riv_inv_des")), QStringLiteral("03"));
  EXPECT_EQ(messaggi(), QStringList());
}

// The revaluation date is part of the key, so two dates give two rows for one item. Reading a date
// that exists gives `salta` 0 and the method "C"; 20251231 has no row and gives 1 with an empty
// method.
TEST_P(Rivalutazioni, DueDateDannoDueRigheELaLetturaDelMetodo) {
  Crea_Tabella_Tb_mag_riv_brondal(ambiente());
  salva(QStringLiteral("20231231"), 100.0, 90.0, 0.9, QString());
  salva(QStringLiteral("20241231"), 90.0, 80.0, 0.8, QString());
  EXPECT_EQ(righe(), 2);
  struct Caso {
    const char* data;
    int salta;
    const char* metodo;
  };
  for (const Caso& c : {Caso{"20231231", 0, "C"}, Caso{"20241231", 0, "C"}, Caso{"20251231", 1, ""}}) {
    int salta = -1;
    // "x" is no expected answer: for the date without a row the function must empty the method,
    // not just leave it alone.
    QString metodo = QStringLiteral("x");
    Leggi_Id_Riv_Brondal(ambiente(), salta, QStringLiteral("SC01"), QStringLiteral("01"), QStringLiteral("20150310"),
                         QStringLiteral("7"), QString::fromLatin1(c.data), metodo);
    EXPECT_EQ(salta, c.salta) << c.data;
    EXPECT_EQ(metodo, QString::fromLatin1(c.metodo)) << c.data;
  }
  EXPECT_EQ(messaggi(), QStringList());
}

// The table is not created here, so the query itself fails. `salta` then comes out 0, as for a row
// that was found, and the empty method is what tells the two apart.
TEST_P(Rivalutazioni, LaLetturaSenzaTabellaMostraLErroreUnaVolta) {
  prova.host().answerMessage(platform::mb::Ok, QStringLiteral("Leggi_Id_Riv_Brondal"));
  int salta = -1;
  QString metodo = QStringLiteral("x");
  Leggi_Id_Riv_Brondal(ambiente(), salta, QStringLiteral("SC01"), QStringLiteral("01"), QStringLiteral("20150310"),
                       QStringLiteral("7"), QStringLiteral("20241231"), metodo);
  EXPECT_EQ(salta, 0);
  EXPECT_EQ(metodo, QString());
  ASSERT_EQ(messaggi().size(), 1);
  EXPECT_TRUE(messaggi().at(0).startsWith(QStringLiteral("Si è verificato il seguente errore nella Sub Leggi_Id_Riv_Brondal :")));
}

TEST_P(Rivalutazioni, UnaRigaSenzaInventarioDiOrigineResta) {
  Crea_Tabella_Tb_mag_riv_brondal(ambiente());
  EXPECT_EQ(salva(QStringLiteral("20241231"), 100.0, 90.0, 0.9, QStringLiteral("n"), nullptr, QString()), 1);
  // With an empty origin inventory the second save answers 0 as an update does, yet the row keeps
  // 90 and "n" and does not take 50 and "m".
  EXPECT_EQ(salva(QStringLiteral("20241231"), 100.0, 50.0, 0.5, QStringLiteral("m"), nullptr, QString()), 0);
  auto rs = Apri_Riv_Brondal(db(), {QStringLiteral("SC01"), QString(), QStringLiteral("20150310"), QStringLiteral("7"),
                                    QStringLiteral("20241231")});
  ASSERT_FALSE(rs.eof());
  EXPECT_EQ(rs.text(QStringLiteral("fn_riv_val_riv")), QStringLiteral("90"));
  EXPECT_EQ(rs.text(QStringLiteral("fs_riv_note")), QStringLiteral("n"));
}

// The factor's column holds 5 characters and the note's 256. "1,0512" has six, so it is rounded to
// "1,051", and the 300 letters are cut to 256; either change is reported through `adattato`.
TEST_P(Rivalutazioni, IValoriTroppoLunghiSonoAdattatiAlleColonne) {
  Crea_Tabella_Tb_mag_riv_brondal(ambiente());
  bool adattato = false;
  const QString lunga = QString(300, QLatin1Char('a'));
  salva(QStringLiteral("20241231"), 100.0, 90.0, 1.0512, lunga, &adattato);
  EXPECT_TRUE(adattato);
  {
    auto rs = riga();
    EXPECT_EQ(rs.text(QStringLiteral("fs_riv_perc_riv")), QStringLiteral("1,051"));
    EXPECT_EQ(rs.text(QStringLiteral("fs_riv_note")), QString(256, QLatin1Char('a')));
  }
  // Written again: the trailing blank does not push the note past its width.
  salva(QStringLiteral("20241231"), 100.0, 90.0, 1.05, lunga, &adattato);
  EXPECT_TRUE(adattato);
  EXPECT_EQ(riga().text(QStringLiteral("fs_riv_note")), QString(256, QLatin1Char('a')));
  // "12,5" and the short note fit even with the blank added by an update, so nothing is reported
  // as adapted.
  salva(QStringLiteral("20241231"), 100.0, 90.0, 12.5, QStringLiteral("breve"), &adattato);
  EXPECT_FALSE(adattato);
  EXPECT_EQ(riga().text(QStringLiteral("fs_riv_perc_riv")), QStringLiteral("12,5"));
  EXPECT_EQ(messaggi(), QStringList());
}

TEST_P(Rivalutazioni, LAzzeramentoTogliSoloScuolaEInventario) {
  Crea_Tabella_Tb_mag_riv_brondal(ambiente());
  salva(QStringLiteral("20231231"), 100.0, 90.0, 0.9, QString());
  salva(QStringLiteral("20241231"), 100.0, 90.0, 0.9, QString());
  salva(QStringLiteral("20241231"), 100.0, 90.0, 0.9, QString(), nullptr, QStringLiteral("02"));
  // The answer is the number of rows removed: both dates of inventory 01. The row of inventory 02
  // has the same school, item and date and must stay.
  EXPECT_EQ(Azzera_Rivalutazioni(db(), QStringLiteral("SC01"), QStringLiteral("01")), 2);
  EXPECT_EQ(righe(), 1);
  EXPECT_EQ(righe(QStringLiteral("fs_riv_inv_ori = ?"), {QStringLiteral("02")}), 1);
}

// The table is created first, so that its absence cannot be the cause: with the connection closed
// the check must answer Errore and show a message, where a missing table is answered silently with
// Mancante.
TEST_P(Rivalutazioni, LaVerificaMostraGliAltriErrori) {
  Crea_Tabella_Tb_mag_riv_brondal(ambiente());
  db().close();
  prova.host().answerMessage(platform::mb::Ok, QStringLiteral("Verifica_Tb_mag_riv_brondal"));
  EXPECT_EQ(Verifica_Tb_mag_riv_brondal(ambiente()), Stato_Rivalutazioni::Errore);
  ASSERT_EQ(messaggi().size(), 1);
  EXPECT_TRUE(messaggi().at(0).startsWith(
      QStringLiteral("Si è verificato il seguente errore nella Sub Verifica_Tb_mag_riv_brondal :")));
}

INSTANTIATE_TEST_SUITE_P(Backends, Rivalutazioni, ::testing::Values(Backend::Sqlite, Backend::Odbc),
                         nomeBackend);

// Comma and point both serve as the decimal sign, but only one may appear: "1.234,5" is refused,
// not read with a thousands point. Blanks around the number are ignored. Empty text gives no
// value, which differs from 0.
TEST(NumeriRivalutazioni, LettiConLaVirgolaOIlPunto) {
  struct Caso {
    const char* testo;
    std::optional<double> atteso;
  };
  for (const Caso& c : {Caso{"1234,56", 1234.56}, Caso{"1234.56", 1234.56}, Caso{" 0 ", 0.0}, Caso{"-3,5", -3.5},
                        Caso{"", std::nullopt}, Caso{"1.234,5", std::nullopt}, Caso{"1.2.3", std::nullopt},
                        Caso{"abc", std::nullopt}}) {
    EXPECT_EQ(Numero_Riv_Brondal(QString::fromLatin1(c.testo)), c.atteso) << c.testo;
  }
}

// The comma counts among the 5 characters: 12.3456 has room for two decimals and becomes "12,35",
// while 99999.4 has room for none. 9.99999 rounds up to 10 and loses its zero decimals. The flag
// is set only when the number had to change, so 1.05 leaves it false.
TEST(NumeriRivalutazioni, IlFattoreEArrotondatoAlleCifreCheEntrano) {
  struct Caso {
    double fattore;
    const char* atteso;
    bool adattato;
  };
  for (const Caso& c : {Caso{1.0512, "1,051", true}, Caso{0.123456, "0,123", true}, Caso{12.3456, "12,35", true},
                        Caso{9.99999, "10", true}, Caso{99999.4, "99999", true}, Caso{1.05, "1,05", false},
                        Caso{100, "100", false}, Caso{0, "0", false}}) {
    bool adattato = false;
    EXPECT_EQ(Testo_Fattore(c.fattore, 5, adattato), QString::fromLatin1(c.atteso)) << c.fattore;
    EXPECT_EQ(adattato, c.adattato) << c.fattore;
  }
}

}  // namespace

#include "inventory/estensioni_inventario.h"

namespace {

// Adding the inventory extensions supplies the check of the table, and that alone must not make
// the generation available.
TEST(EstensioniRivalutazioni, LaFinestraRiceveLaVerificaMaNonAncoraGenera) {
  support::AmbienteProva prova;
  inventory::Estensioni_QVMASTIN estensioni;
  inventory::Aggiungi_Estensioni_Inventario(estensioni, prova.ambiente());
  EXPECT_TRUE(estensioni.Verifica_Tb_mag_riv_brondal);
  // "Genera" needs the job itself and its counter too.
  EXPECT_FALSE(inventory::Lavoro_Disponibile(estensioni, inventory::Lavoro_Inventario::Genera));
}

}  // namespace
