// The lookups of the monthly returns on the demo database with rows of their own: selectors,
// upper case and blanks, missing rows, Nulls, and the employee code tried with zeros in front.

#include "returns/letture_invii.h"

#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

namespace mb = platform::mb;

class LettureInvii : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    esegui(QStringLiteral(
        "INSERT INTO tb_usr_user (fs_user_id, fs_user_cod_mec, fs_user_tipo, fs_user_nome, fs_user_com_id, "
        "fs_user_cod_fis) VALUES ('9901', 'pgic00000x', '  ', ' istituto più bello ', '0001', NULL)"));
    esegui(QStringLiteral(
        "INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_cod_fisc, fd_dip_dnasc, "
        "fs_dip_cnasc_id, fs_dip_email) VALUES ('00000123', ' Rossi ', 'Mario ', 'rssmra80a01g478x', "
        "'1980-01-01', '0001', 'm.rossi@example.it')"));
    esegui(QStringLiteral(
        "INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_cod_fisc, fd_dip_dnasc, "
        "fs_dip_cnasc_id, fs_dip_email) VALUES ('777', 'Bianchi', 'Anna', 'BNCNNA', '1975-05-31', NULL, "
        "'')"));
    esegui(
        QStringLiteral("INSERT INTO tb_per_fondo (fi_fondo_id, fs_codice_inpdap, fi_perc_Fissa_dip) VALUES "
                       "(3, 'esp01', 1.2)"));
    esegui(
        QStringLiteral("INSERT INTO tb_per_isc_fon (fs_scol_dip_id, fi_fondo_id, fd_data_adesione, "
                       "fi_perc_var_dip) VALUES ('00000123', 3, '2010-03-01', 0.5)"));
    esegui(
        QStringLiteral("INSERT INTO tb_per_quo_fdl (fi_fondo_id, fd_data_ini_val, fd_data_fin_val, "
                       "fdc_perc_quota_f) VALUES (3, '2020-01-01', '2020-12-31', 2.25), (3, '2021-01-01', "
                       "'2021-12-31', 2.5), (3, '2021-06-01', '2022-12-31', 9)"));
  }
  void esegui(const QString& sql) { ambiente().connessione().execute(sql); }
};

TEST_F(LettureInvii, ScuolaPerSelettore) {
  struct Caso {
    const char* id;
    int tipo;
    const char* atteso;
  };
  const Caso casi[] = {
      {"9901", 0, "PGIC00000X-    ISTITUTO PIÙ BELLO"},  // trimmed at both ends only
      {"9901", 1, "ISTITUTO PIÙ BELLO"},                 // a blank type: the name
      {"9901", 2, ""},                                   // a Null tax code: empty
      {"9901", 3, "0001"},
      {"9901", 42, ""},
      {"0001", 8, "06121"},
  };
  for (const Caso& c : casi) {
    QString d = QStringLiteral("prima");
    returns::Leggi_Id_Scuola_Istituto(ambiente(), QString::fromLatin1(c.id), d, c.tipo);
    EXPECT_EQ(d, QString::fromUtf8(c.atteso)) << c.id << " " << c.tipo;
  }
  EXPECT_TRUE(host().messages().empty());
  // No such institute: the common message with 3021, and nothing.
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Id_Scuola_Istituto"));
  QString d = QStringLiteral("prima");
  returns::Leggi_Id_Scuola_Istituto(ambiente(), QStringLiteral("0000"), d, 1);
  EXPECT_EQ(d, QString());
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_TRUE(host().messages().back().text.contains(QLatin1String("3021")))
      << host().messages().back().text.toStdString();
}

TEST_F(LettureInvii, DipendenteConZeriDavantiEErrore) {
  QString id = QStringLiteral("123");
  QString d;
  returns::Leggi_Id_Dipendente(ambiente(), id, d, 0);
  EXPECT_EQ(id, QStringLiteral("00000123"));  // found at the sixth attempt, under that code
  EXPECT_EQ(d, QStringLiteral("ROSSI MARIO"));
  struct Caso {
    int tipo;
    const char* atteso;
  };
  const Caso casi[] = {
      {1, "RSSMRA80A01G478X"},
      {2, ""},
      {6, "01/01/1980"},
      {13, "CF:RSSMRA80A01G478X-NATO A:PERUGIA (PG) IL 01/01/1980- E_MAIL:M.ROSSI@EXAMPLE.IT"},
      {14, ""},
  };
  for (const Caso& c : casi) {
    returns::Leggi_Id_Dipendente(ambiente(), id, d, c.tipo);
    EXPECT_EQ(d, QString::fromUtf8(c.atteso)) << c.tipo;
  }
  // An empty but not Null e-mail: the label alone ends the line.
  id = QStringLiteral("777");
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Id_Dipendente"));  // the Null birth place
  returns::Leggi_Id_Dipendente(ambiente(), id, d, 13);
  EXPECT_EQ(d, QStringLiteral("CF:BNCNNA-NATO A: IL 31/05/1975- E_MAIL:"));
  EXPECT_EQ(host().messages().size(), 1u);

  struct Mancante {
    QString codice;
    QString tentato;
  };
  const Mancante mancanti[] = {
      {QString(), QStringLiteral("00000000")},
      {QStringLiteral("123456789"), QStringLiteral("123456789")},  // 9 characters: one attempt
  };
  for (const Mancante& m : mancanti) {
    id = m.codice;
    const QString atteso =
        QStringLiteral("Attenzione, il dipendente con codice <") + m.tentato + QStringLiteral("> Non esiste");
    host().answerMessage(mb::Ok, atteso);
    returns::Leggi_Id_Dipendente(ambiente(), id, d, 0);
    EXPECT_EQ(d, QStringLiteral("ERRORE"));
    EXPECT_EQ(id, m.tentato);
    EXPECT_TRUE(host().messages().back().text.startsWith(atteso + QStringLiteral(" - Errore  3021-")))
        << host().messages().back().text.toStdString();
  }
}

// In a run a missing employee is told once per code; the answer is "ERRORE" every time, and the
// next run tells it again.
TEST_F(LettureInvii, DipendenteMancanteDettoUnaVoltaPerCorsa) {
  const auto cerca = [this](const char* codice) {
    QString id = QString::fromLatin1(codice);
    QString d;
    returns::Leggi_Id_Dipendente(ambiente(), id, d, 0);
    return d;
  };
  for (int corsa = 0; corsa < 2; ++corsa) {
    SCOPED_TRACE(corsa);
    const size_t prima = host().messages().size();
    output::Memo_Letture::Corsa memo(ambiente());
    host().answerMessage(mb::Ok, QStringLiteral("<123456789>"));
    host().answerMessage(mb::Ok, QStringLiteral("<987654321>"));
    EXPECT_EQ(cerca("123456789"), QStringLiteral("ERRORE"));
    EXPECT_EQ(cerca("123456789"), QStringLiteral("ERRORE"));
    EXPECT_EQ(cerca("987654321"), QStringLiteral("ERRORE"));
    EXPECT_EQ(host().messages().size(), prima + 2);
  }
}

TEST_F(LettureInvii, FondiEQuote) {
  QString d;
  returns::Leggi_Tb_Per_Isc_Fon(ambiente(), QStringLiteral("00000123"), d, 1);
  EXPECT_EQ(d, QStringLiteral("3"));
  returns::Leggi_Tb_Per_Isc_Fon(ambiente(), QStringLiteral("00000123"), d, 3);
  EXPECT_EQ(d, QStringLiteral("01/03/2010"));
  returns::Leggi_Tb_Per_Isc_Fon(ambiente(), QStringLiteral("00000123"), d, 6);
  EXPECT_EQ(d, QStringLiteral("0,5"));
  returns::Leggi_Tb_Per_Isc_Fon(ambiente(), QStringLiteral("777"), d, 1);  // not enrolled: nothing said
  EXPECT_EQ(d, QString());
  returns::Leggi_Tb_Per_Fondo(ambiente(), 3, d, 1);
  EXPECT_EQ(d, QStringLiteral("ESP01"));
  returns::Leggi_Tb_Per_Fondo(ambiente(), 3, d, 6);
  EXPECT_EQ(d, QStringLiteral("1,2"));
  struct Caso {
    const char* data;
    const char* atteso;
  };
  const Caso casi[] = {
      {"20200101", "2,25"},  // the first day is inside
      {"20201231", "2,25"},  // and the last
      {"20210701", "2,5"},   // two periods: the first row wins
      {"20220101", "9"},    {"20190101", ""},
  };
  for (const Caso& c : casi) {
    returns::Leggi_Tb_Per_Quo_Fdl(ambiente(), 3, d, QString::fromLatin1(c.data));
    EXPECT_EQ(d, QString::fromLatin1(c.atteso)) << c.data;
  }
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(LettureInvii, StrutturaESiNo) {
  esegui(QStringLiteral(
      "INSERT INTO tb_sti_stru_liq (fs_strl_id, fs_strl_des) VALUES ('9A', ' Supplenze brevi ')"));
  QString d = QStringLiteral("prima");
  returns::Leggi_Id_Strutt_Retr(ambiente(), QStringLiteral("9A"), d);
  EXPECT_EQ(d, QStringLiteral(" Supplenze brevi "));  // as stored
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Id_Strutt_Retr"));
  returns::Leggi_Id_Strutt_Retr(ambiente(), QStringLiteral("ZZ"), d);
  EXPECT_EQ(d, QStringLiteral(" Supplenze brevi "));  // not found: told, the text stays
  EXPECT_EQ(host().messages().size(), 1u);

  struct Caso {
    const char* codice;
    const char* atteso;
  };
  const Caso casi[] = {{"0", "No"},    {"N", "No"},    {"1", "Si"},  {"S", "Si"},
                       {"s", "prima"}, {"n", "prima"}, {"", "prima"}};
  for (const Caso& c : casi) {
    QString r = QStringLiteral("prima");
    returns::Leggi_Si_No(QString::fromLatin1(c.codice), r);
    EXPECT_EQ(r, QString::fromLatin1(c.atteso)) << c.codice;
  }
}

}  // namespace

namespace {

// Inside a run the institute, the pay structure and the employee found are read once: a change made
// in the database during the run is not seen until the next run. A structure not found is read
// again and told every time, and once it is there the run finds it.
TEST_F(LettureInvii, UnaCorsaTieneIRigheTrovate) {
  esegui(QStringLiteral("INSERT INTO tb_sti_stru_liq (fs_strl_id, fs_strl_des) VALUES ('9A', 'SUPPLENZE')"));
  const auto letti = [this] {
    QString id = QStringLiteral("777");
    QString nome, scuola, struttura;
    returns::Leggi_Id_Dipendente(ambiente(), id, nome, 0);
    returns::Leggi_Id_Scuola_Istituto(ambiente(), QStringLiteral("9901"), scuola, 1);
    returns::Leggi_Id_Strutt_Retr(ambiente(), QStringLiteral("9A"), struttura);
    return nome + QLatin1Char('|') + scuola + QLatin1Char('|') + struttura;
  };
  const auto cambia = [this](const char* cognome, const char* scuola, const char* struttura) {
    esegui(QStringLiteral("UPDATE tb_cnl_dip SET fs_dip_cogn = '%1' WHERE fs_dip_id = '777'")
               .arg(QLatin1String(cognome)));
    esegui(QStringLiteral("UPDATE tb_usr_user SET fs_user_nome = '%1' WHERE fs_user_id = '9901'")
               .arg(QLatin1String(scuola)));
    esegui(QStringLiteral("UPDATE tb_sti_stru_liq SET fs_strl_des = '%1' WHERE fs_strl_id = '9A'")
               .arg(QLatin1String(struttura)));
  };
  {
    output::Memo_Letture::Corsa corsa(ambiente());
    EXPECT_EQ(letti(), QStringLiteral("BIANCHI ANNA|ISTITUTO PIÙ BELLO|SUPPLENZE"));
    cambia("Verdi", "altro istituto", "ORE ECCEDENTI");
    EXPECT_EQ(letti(), QStringLiteral("BIANCHI ANNA|ISTITUTO PIÙ BELLO|SUPPLENZE"));

    QString d;
    for (int volta = 0; volta < 2; ++volta) {
      host().answerMessage(mb::Ok, QStringLiteral("Leggi_Id_Strutt_Retr"));
      returns::Leggi_Id_Strutt_Retr(ambiente(), QStringLiteral("9B"), d);
    }
    EXPECT_EQ(host().messages().size(), 2u);
    esegui(
        QStringLiteral("INSERT INTO tb_sti_stru_liq (fs_strl_id, fs_strl_des) VALUES ('9B', 'ARRETRATI')"));
    returns::Leggi_Id_Strutt_Retr(ambiente(), QStringLiteral("9B"), d);
    EXPECT_EQ(d, QStringLiteral("ARRETRATI"));
  }
  EXPECT_EQ(letti(), QStringLiteral("VERDI ANNA|ALTRO ISTITUTO|ORE ECCEDENTI"));
  output::Memo_Letture::Corsa prossima(ambiente());
  cambia("Neri", "terzo istituto", "TFR");
  EXPECT_EQ(letti(), QStringLiteral("NERI ANNA|TERZO ISTITUTO|TFR"));
  EXPECT_EQ(host().messages().size(), 2u);
}

// Inside a run a structure found without a description is told every time it is asked, as outside
// one, the text staying as it was; the structure found with one is given again as read.
TEST_F(LettureInvii, InUnaCorsaUnaStrutturaSenzaDescrizioneSiDiceOgniVolta) {
  esegui(QStringLiteral(
      "INSERT INTO tb_sti_stru_liq (fs_strl_id, fs_strl_des) VALUES ('9C', NULL), ('9D', ' Supplenze ')"));
  output::Memo_Letture::Corsa corsa(ambiente());
  for (int volta = 0; volta < 2; ++volta) {
    QString d = QStringLiteral("prima");
    host().answerMessage(mb::Ok, QStringLiteral("Leggi_Id_Strutt_Retr"));
    returns::Leggi_Id_Strutt_Retr(ambiente(), QStringLiteral("9C"), d);
    EXPECT_EQ(d, QStringLiteral("prima"));
    returns::Leggi_Id_Strutt_Retr(ambiente(), QStringLiteral("9D"), d);
    EXPECT_EQ(d, QStringLiteral(" Supplenze "));
    EXPECT_EQ(host().messages().size(), std::size_t(volta + 1));
  }
  EXPECT_TRUE(host().messages().back().text.contains(QLatin1String("94")))
      << host().messages().back().text.toStdString();
}

}  // namespace

namespace {

// Inside a run the employee comes from the one read of the whole staff: every selector gives what
// the employee's own read gives outside a run, the code with zeros in front included.
TEST_F(LettureInvii, InUnaCorsaIlDipendenteDiceLoStesso) {
  const auto tutti = [this] {
    QStringList r;
    for (const char* codice : {"123", "00000123", "777"})
      for (int tipo = 0; tipo <= 14; ++tipo) {
        QString id = QString::fromLatin1(codice);
        QString d;
        returns::Leggi_Id_Dipendente(ambiente(), id, d, tipo);
        r << id + QLatin1Char(':') + d;
      }
    return r;
  };
  // The Null birth place of 777 is told by its selector 13, every time.
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Id_Dipendente"));
  const QStringList fuori = tutti();
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Id_Dipendente"));
  output::Memo_Letture::Corsa corsa(ambiente());
  EXPECT_EQ(tutti(), fuori);
  EXPECT_EQ(host().messages().size(), 2u);
}

// Several selectors read by one lookup give what one call each gives, with the same messages: the
// code found with zeros in front, a Null field told by its own selector, a missing employee told
// for every selector outside a run and once inside one.
TEST_F(LettureInvii, PiuSelettoriInUnaLetturaComeUnaChiamataCiascuno) {
  esegui(
      QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_cod_fisc) VALUES "
                     "('888', 'Verdi', NULL, NULL)"));
  const auto separati = [this](const char* codice) {
    QString id = QString::fromLatin1(codice);
    QStringList r;
    for (int tipo : {1, 4, 5}) {
      QString d = QStringLiteral("prima");
      returns::Leggi_Id_Dipendente(ambiente(), id, d, tipo);
      r << d;
    }
    return id + QLatin1Char(':') + r.join(QLatin1Char('|'));
  };
  const auto insieme = [this](const char* codice) {
    QString id = QString::fromLatin1(codice);
    QString cf = QStringLiteral("prima");
    QString cognome = cf;
    QString nome = cf;
    returns::Leggi_Id_Dipendente(ambiente(), id, {{&cf, 1}, {&cognome, 4}, {&nome, 5}});
    return id + QLatin1Char(':') + cf + QLatin1Char('|') + cognome + QLatin1Char('|') + nome;
  };
  const auto messaggi = [this](std::size_t da) {
    QStringList t;
    for (std::size_t i = da; i < host().messages().size(); ++i) t << host().messages()[i].text;
    return t;
  };
  for (bool inCorsa : {false, true}) {
    SCOPED_TRACE(inCorsa);
    std::optional<output::Memo_Letture::Corsa> corsa;
    if (inCorsa) corsa.emplace(ambiente());
    for (const char* codice : {"123", "888", "4242"}) {
      SCOPED_TRACE(codice);
      const int attesi = QByteArray(codice) == "888"    ? 2
                         : QByteArray(codice) == "4242" ? (inCorsa ? 1 : 3)
                                                        : 0;
      for (int i = 0; i < attesi; ++i) host().answerMessage(mb::Ok, QString());
      std::size_t da = host().messages().size();
      const QString uno = separati(codice);
      const QStringList detti = messaggi(da);
      if (corsa) {
        corsa.reset();
        corsa.emplace(ambiente());
      }
      for (int i = 0; i < attesi; ++i) host().answerMessage(mb::Ok, QString());
      da = host().messages().size();
      EXPECT_EQ(insieme(codice), uno);
      EXPECT_EQ(messaggi(da), detti);
      EXPECT_EQ(detti.size(), attesi);
    }
  }
  EXPECT_EQ(insieme("123"), QStringLiteral("00000123:RSSMRA80A01G478X|ROSSI|MARIO"));
}

// The employees a run has looked up are its own: the next run reads the staff again and sees a
// surname changed between the two.
TEST_F(LettureInvii, OgniCorsaRileggeIDipendenti) {
  const auto cognome = [this] {
    QString id = QStringLiteral("123");
    QString d;
    returns::Leggi_Id_Dipendente(ambiente(), id, d, 4);
    return d;
  };
  {
    output::Memo_Letture::Corsa corsa(ambiente());
    EXPECT_EQ(cognome(), QStringLiteral("ROSSI"));
    esegui(QStringLiteral("UPDATE tb_cnl_dip SET fs_dip_cogn = 'Bianchi' WHERE fs_dip_id = '00000123'"));
    EXPECT_EQ(cognome(), QStringLiteral("ROSSI"));
  }
  output::Memo_Letture::Corsa corsa(ambiente());
  EXPECT_EQ(cognome(), QStringLiteral("BIANCHI"));
  EXPECT_EQ(cognome(), QStringLiteral("BIANCHI"));
}

// A staff table without one of the columns the lookups give (an older database): inside a run every
// selector gives what it gives outside one, with the same messages, the missing column's included.
TEST_F(LettureInvii, InUnaCorsaSenzaUnaColonnaIlDipendenteDiceLoStesso) {
  esegui(QStringLiteral("ALTER TABLE tb_cnl_dip DROP COLUMN fs_dip_email"));
  host().answerAnyMessage([](const support::ScriptedHost::Message&) { return mb::Ok; });
  const auto tutti = [this] {
    const std::size_t da = host().messages().size();
    QStringList r;
    for (const char* codice : {"123", "777"})
      for (int tipo = 0; tipo <= 14; ++tipo) {
        QString id = QString::fromLatin1(codice);
        QString d;
        returns::Leggi_Id_Dipendente(ambiente(), id, d, tipo);
        r << id + QLatin1Char(':') + d;
      }
    for (std::size_t i = da; i < host().messages().size(); ++i) r << host().messages()[i].text;
    return r;
  };
  const QStringList fuori = tutti();
  EXPECT_TRUE(fuori.join(QLatin1Char('|')).contains(QStringLiteral("00000123:ROSSI")));
  output::Memo_Letture::Corsa corsa(ambiente());
  EXPECT_EQ(tutti(), fuori);
}

// The surname as stored, given in capitals and trimmed as QString would make it: plain capitals
// untouched, lower case and accented letters raised, blanks and control blanks cut at the ends only.
TEST_F(LettureInvii, CognomeInMaiuscoloESenzaSpaziAiLati) {
  const char* const cognomi[] = {
      "ROSSI",        "rossi",   " ROSSI",     "ROSSI\t",     "\nROSSI\r", "DE  ROSSI", "DE ROSSI ",
      "Müller",       "MÜLLER",  "NICOLÒ",     "nicolò",      "\xc2\xa0ROSSI", "ROSSI\xc2\xa0", "O'NEIL-2",
      "x",            "X",       " ",          "\t",          "ROSSI\x7f", "\x1fROSSI",
  };
  for (const char* c : cognomi) {
    const QString cognome = QString::fromUtf8(c);
    QString stored = cognome;
    stored.replace(QLatin1Char('\''), QStringLiteral("''"));
    esegui(QStringLiteral("UPDATE tb_cnl_dip SET fs_dip_cogn = '") + stored +
           QStringLiteral("' WHERE fs_dip_id = '777'"));
    QString id = QStringLiteral("777");
    QString d = QStringLiteral("prima");
    returns::Leggi_Id_Dipendente(ambiente(), id, d, 4);
    EXPECT_EQ(d, cognome.toUpper().trimmed()) << c;
  }
  EXPECT_TRUE(host().messages().empty());
}

}  // namespace
