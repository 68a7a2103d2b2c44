// The import: each layout over its fixture, the refusals, the rollback and the damaged files.

#include "inventory/maintenance/importa.h"
#include "exchange/importazione.h"
#include "prova_manutenzione.h"
#include "shell/messaggi.h"
#include "support/mutazioni.h"

#include <QDir>
#include <QFile>

namespace {

using namespace prova_manutenzione;

const QString titoloImport = QStringLiteral("STAMPE PARAMETRICHE DA INVENTARIO");

// A line of `campi` fields, each followed by `separatore`, the fields not given empty.
QByteArray rigaCampi(std::initializer_list<std::pair<int, const char*>> campi, int quanti = 24, char separatore = '|') {
  QList<QByteArray> valori(quanti);
  for (const auto& [n, v] : campi) valori[n - 1] = v;
  QByteArray riga;
  for (const QByteArray& v : valori) riga += v + separatore;
  return riga + "\r\n";
}

QString fixture(const QString& nome) {
  return QStringLiteral(BRONDAL_TEST_DATA "/inventory/manutenzione/") + nome;
}

class Importazione : public ProvaManutenzione {
 protected:
  Selezioni_Importa selezioni(const QString& tracciato) {
    Selezioni_Importa s;
    s.scuola = Sc1;
    s.inventario = QStringLiteral("04");
    s.tracciato = tracciato;
    s.testoScuola = Sc1 + QStringLiteral(" - SM - Scuola Uno - MEC1");
    s.titolo = titoloImport;
    return s;
  }
  QString file(const QByteArray& dati) {
    const QString nome = prova.cartella() + QStringLiteral("/import%1.txt").arg(++numeroFile_);
    QFile f(nome);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(dati);
    return nome;
  }
  // Everything the import may write, to compare before and after.
  QStringList tutto() {
    QStringList t;
    t << righe(QStringLiteral("SELECT * FROM tb_mag_inv WHERE fs_inv_sc = ? ORDER BY fn_inv_num, fs_inv_carscar"), {Sc1});
    t << righe(QStringLiteral("SELECT * FROM tb_mag_art WHERE fs_art_sc = ? ORDER BY fn_art_id"), {Sc1});
    t << righe(QStringLiteral("SELECT * FROM tb_mag_rep WHERE fs_rep_sc = ? ORDER BY fi_rep_id"), {Sc1});
    t << righe(QStringLiteral("SELECT * FROM tb_mag_seq WHERE fs_seq_sc = ? ORDER BY fs_seq_id"), {Sc1});
    return t;
  }
  QStringList caricati() {
    return righe(QStringLiteral("SELECT fn_inv_num, fs_inv_carscar, fn_inv_numa, strftime('%d/%m/%Y', fd_inv_data), "
                                "fs_inv_car_anno, fn_inv_imp, fn_inv_valatt, fn_inv_iva, fs_inv_sc_sn, fs_inv_desc, "
                                "fn_inv_art_id, fi_inv_rep_id, fs_inv_caus_cod, Fs_inv_cods_id FROM tb_mag_inv WHERE "
                                "fs_inv_sc = ? AND fs_inv_quale = '04' ORDER BY fn_inv_num, fs_inv_carscar"),
                 {Sc1});
  }
  int numeroFile_ = 0;
};

TEST(LetturaRiga, SlotDeiTracciati) {
  const Riga_Import uno = Leggi_Riga_Import(QStringLiteral("1"), QStringLiteral("12\tac\tSedia\t0"));
  EXPECT_EQ(uno.motivo, QString());
  EXPECT_EQ(uno.campi[2], QStringLiteral("12"));
  EXPECT_EQ(uno.campi[12], QStringLiteral("ACQUISTATO"));
  EXPECT_EQ(uno.campi[3], QStringLiteral("SEDIA"));
  EXPECT_EQ(uno.campi[6], QStringLiteral("0"));
  EXPECT_EQ(uno.campi[13], QStringLiteral("50"));
  EXPECT_EQ(Leggi_Riga_Import(QStringLiteral("1"), QStringLiteral("123456\tOMAGGIO\tBanco\t5")).campi[2], QStringLiteral("1234"));
  EXPECT_EQ(Leggi_Riga_Import(QStringLiteral("1"), QStringLiteral("1\tOMAGGIO\tBanco\t5")).campi[13], QStringLiteral("41"));
  const Riga_Import quattro = Leggi_Riga_Import(
      QStringLiteral("4"),
      QStringLiteral("31;01;Armadio;B;1;? 1234,50;7;5;20/09/2019;;;;PZ;12;AR01;Armadio;'01;;;20;.5;2019;5;LAB"));
  EXPECT_EQ(quattro.motivo, QString());
  EXPECT_EQ(quattro.campi[6], QStringLiteral("1234.50"));
  EXPECT_EQ(quattro.campi[21], QStringLiteral("0.5"));
  EXPECT_EQ(quattro.campi[27], QStringLiteral("01"));
  EXPECT_EQ(quattro.campi[10], QStringLiteral("20/09/2019"));
  EXPECT_EQ(quattro.campi[30], QStringLiteral("LAB"));
}

// Layout "4" comes from spreadsheets: a separator between fields, so a line whose last field is empty
// ends with one; a separator after the last field is taken too.
// The numbers and amounts a line of layout "1" holds: accepted or refused as the file's rules say.
TEST(LetturaRiga, NumeriEImportiAccettatiORifiutati) {
  const struct {
    const char* numero;
    const char* importo;
    bool buona;
  } casi[] = {
      {"12", "5", true},
      {"12", "-5", true},
      {"12", "123456789.", true},
      {"12", "1.25", true},
      {"12", "123456789012345", true},
      {"12", "1234567890123456", false},
      {"12", "1.2.3", false},
      {"12", "-", false},
      {"12", ".5", false},
      {"12", "5a", false},
      {"0", "5", false},
      {"1a", "5", false},
      {"12", "\xEF\xBC\x91", false},
      {"12", "--5", false},
  };
  for (const auto& c : casi) {
    const Riga_Import r =
        Leggi_Riga_Import(QStringLiteral("1"), QString::fromUtf8(c.numero) + QStringLiteral("\tAC\tSedia\t") +
                                                   QString::fromUtf8(c.importo));
    EXPECT_EQ(r.motivo.isEmpty(), c.buona) << c.numero << " " << c.importo << " " << r.motivo.toStdString();
  }
}

TEST(LetturaRiga, Tracciato4ConUltimoCampoVuotoOChiuso) {
  const QString campi23 =
      QStringLiteral("31;01;Armadio;B;1;10;7;5;20/09/2019;;;;PZ;12;AR01;Armadio;'01;;;20;.5;2019;5");
  const struct {
    QString riga;
    QString ubicazione;
  } casi[] = {{campi23 + QStringLiteral(";"), QString()},
              {campi23 + QStringLiteral(";LAB;"), QStringLiteral("LAB")},
              {campi23 + QStringLiteral(";;"), QString()}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.riga.toStdString());
    const Riga_Import r = Leggi_Riga_Import(QStringLiteral("4"), c.riga);
    EXPECT_EQ(r.motivo, QString());
    EXPECT_EQ(r.campi[30], c.ubicazione);
    EXPECT_EQ(r.campi[8], QStringLiteral("5"));
  }
  const Riga_Import corta = Leggi_Riga_Import(QStringLiteral("4"), campi23);
  EXPECT_EQ(corta.motivo, exchange::Motivo_Campi_Mancanti(23, 24));
  const Riga_Import lunga = Leggi_Riga_Import(QStringLiteral("4"), campi23 + QStringLiteral(";LAB;X"));
  EXPECT_EQ(lunga.motivo, exchange::Motivo_Campi_In_Eccesso(25, 24));
}

struct Rifiuto {
  QString tracciato;
  QByteArray dati;
  int riga;
  int campo;
  QString motivo;
};

TEST_F(Importazione, OgniRigaSbagliataRifiutaIlFile) {
  const auto riga2 = [](const char* campo1, const char* campo5, const char* campo6, const char* campo10,
                        const char* campo11) {
    return rigaCampi({{1, campo1}, {2, "01"}, {3, "Sedia"}, {4, "B"}, {5, campo5}, {6, campo6}, {10, campo10},
                      {11, campo11}, {19, "1"}});
  };
  const QByteArray buona2 = riga2("1", "1", "10", "", "");
  const Rifiuto casi[] = {
      {QStringLiteral("2"), buona2 + riga2("x1", "1", "10", "", ""), 2, 1, exchange::Motivo_Numero(QStringLiteral("x1"))},
      {QStringLiteral("2"), riga2("0", "1", "10", "", ""), 1, 1, exchange::Motivo_Numero(QStringLiteral("0"))},
      {QStringLiteral("2"), riga2("2147483648", "1", "10", "", ""), 1, 1, exchange::Motivo_Numero(QStringLiteral("2147483648"))},
      {QStringLiteral("2"), riga2("3", "0", "10", "", ""), 1, 5, exchange::Motivo_Numero(QStringLiteral("0"))},
      {QStringLiteral("2"), riga2("3", "1", "1.2.3", "", ""), 1, 6, exchange::Motivo_Importo(QStringLiteral("1.2.3"))},
      {QStringLiteral("2"), riga2("3", "1", "10", "31/02/2020", ""), 1, 10, exchange::Motivo_Data(QStringLiteral("31/02/2020"))},
      {QStringLiteral("2"), riga2("3", "1", "10", "", "a7"), 1, 11, exchange::Motivo_Numero(QStringLiteral("a7"))},
      {QStringLiteral("2"), rigaCampi({{1, "3"}, {2, "01"}, {3, "Sedia"}, {4, "rossa"}, {5, "B"}}, 25), 1, 25,
       exchange::Motivo_Campi_In_Eccesso(25, 24)},
      {QStringLiteral("2"), QByteArray("3|01|Sedia|\r\n"), 1, 4, exchange::Motivo_Campi_Mancanti(3, 24)},
      {QStringLiteral("0"), QByteArray("01|5|Sedia|B|1|10|\r\n"), 1, 7, exchange::Motivo_Campi_Mancanti(6, 19)},
      {QStringLiteral("1"), QByteArray("12\tac\tSedia\r\n"), 1, 4, exchange::Motivo_Campi_Mancanti(3, 4)},
      {QStringLiteral("1"), QByteArray("12\tac\tSedia\t1x\r\n"), 1, 4, exchange::Motivo_Importo(QStringLiteral("1X"))},
      {QStringLiteral("3"), QByteArray("12 45\r\n"), 1, 3, exchange::Motivo_Riga_Corta()},
      {QStringLiteral("4"), rigaCampi({{1, "31"}, {2, "01"}, {3, "Armadio"}, {5, "1"}, {9, "2019-09-20"}}, 24, ';'), 1, 9,
       exchange::Motivo_Data(QStringLiteral("2019-09-20"))},
      {QStringLiteral("0"), rigaCampi({{1, "01"}, {2, " 5x"}, {3, "Sedia"}, {4, "B"}, {5, "1"}, {6, "10"}}, 19), 1, 2, exchange::Motivo_Numero(QStringLiteral("5X"))},
  };
  articolo(3905, Sc1, QStringLiteral("SEDIE"), QStringLiteral("Sedie"));
  for (const Rifiuto& c : casi) {
    const QStringList prima = tutto();
    const QString nome = file(c.dati);
    host().answerMessage(mb::Ok, exchange::Errore_Riga(nome, c.riga, c.campo, c.motivo));
    long ultimo = 9;
    int prRiga = 9;
    EXPECT_TRUE(Importa_Inventario(ambiente(), selezioni(c.tracciato), nome, ultimo, prRiga));
    EXPECT_EQ(prRiga, 0) << c.motivo.toStdString();
    EXPECT_EQ(ultimo, 0);
    EXPECT_EQ(host().messages().back().style, mb::Exclamation);
    EXPECT_EQ(host().messages().back().title, titoloImport);
    EXPECT_EQ(tutto(), prima) << c.motivo.toStdString();
  }
}

TEST_F(Importazione, TracciatoNonPrevistoEArticolo3905) {
  host().answerMessage(mb::Ok, QStringLiteral("Il tipo tracciato 7 non è previsto (valori ammessi da 0 a 4)"));
  long ultimo = 0;
  int prRiga = 0;
  EXPECT_FALSE(Importa_Inventario(ambiente(), selezioni(QStringLiteral("7")), fixture(QStringLiteral("tracciato1.txt")),
                                  ultimo, prRiga));
  host().answerMessage(mb::Ok, QStringLiteral("Nella scuola SC01 non esiste l'articolo 3905 richiesto dal tracciato 1. "
                                              "Impossibile proseguire"));
  EXPECT_TRUE(Importa_Inventario(ambiente(), selezioni(QStringLiteral("1")), fixture(QStringLiteral("tracciato1.txt")),
                                 ultimo, prRiga));
  EXPECT_EQ(prRiga, 0);
  EXPECT_EQ(caricati(), QStringList());
}

TEST_F(Importazione, Tracciato1) {
  articolo(3905, Sc1, QStringLiteral("SEDIE"), QStringLiteral("Sedie"));
  long ultimo = 0;
  int prRiga = 0;
  ASSERT_TRUE(Importa_Inventario(ambiente(), selezioni(QStringLiteral("1")), fixture(QStringLiteral("tracciato1.txt")),
                                 ultimo, prRiga));
  EXPECT_EQ(prRiga, 2);
  EXPECT_EQ(ultimo, 13);
  EXPECT_EQ(caricati(), (QStringList{QStringLiteral("12|E|12|31/12/2010|2010|0|0|NULL|N|SEDIA|3905|283|50|C0"),
                                     QStringLiteral("13|E|13|31/12/2010|2010|25.5|25.5|NULL|N|BANCO|3905|283|41|C0")}));
  EXPECT_EQ(contatoreDi(Sc1, QStringLiteral("tb_mag_inv_04")).toLongLong(), 13);
}

TEST_F(Importazione, Tracciato0ConRigaDiScarico) {
  long ultimo = 0;
  int prRiga = 0;
  ASSERT_TRUE(Importa_Inventario(ambiente(), selezioni(QStringLiteral("0")), fixture(QStringLiteral("tracciato0.txt")),
                                 ultimo, prRiga));
  EXPECT_EQ(prRiga, 2);
  EXPECT_EQ(ultimo, 6);
  const QStringList r = caricati();
  ASSERT_EQ(r.size(), 3);
  const QString articolo5 = r[0].section(QLatin1Char('|'), 10, 10);
  const QString ubicazione5 = r[0].section(QLatin1Char('|'), 11, 11);
  EXPECT_EQ(r[0], QStringLiteral("5|E|6|01/01/2002|1998|150.5|150.5|NULL|S||") + articolo5 + QLatin1Char('|') + ubicazione5 +
                      QStringLiteral("|10|C0"));
  EXPECT_EQ(r[1], QStringLiteral("5|U|6|10/05/2020||150.5|150.5|NULL|S||") + articolo5 + QStringLiteral("|NULL|60|S0"));
  EXPECT_TRUE(r[2].startsWith(QStringLiteral("6|E|6|01/02/2010|2010|80|80|NULL|N||"))) << r[2].toStdString();
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_art_cod || '/' || fs_art_desc FROM tb_mag_art WHERE fn_art_id = ?"), {articolo5}),
                   QStringLiteral("SEDIA /SEDIA ERGONOMICA"));
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_rep_desc FROM tb_mag_rep WHERE fs_rep_sc = ? AND fi_rep_id = ?"), {Sc1, ubicazione5}),
            QStringLiteral("AULA MAGNA"));
}

TEST_F(Importazione, Tracciati3E4) {
  long ultimo = 0;
  int prRiga = 0;
  ASSERT_TRUE(Importa_Inventario(ambiente(), selezioni(QStringLiteral("3")), fixture(QStringLiteral("tracciato3.txt")),
                                 ultimo, prRiga));
  EXPECT_EQ(prRiga, 2);
  EXPECT_EQ(ultimo, 24);
  ASSERT_TRUE(Importa_Inventario(ambiente(), selezioni(QStringLiteral("4")), fixture(QStringLiteral("tracciato4.txt")),
                                 ultimo, prRiga));
  EXPECT_EQ(prRiga, 1);
  const QStringList r = caricati();
  ASSERT_EQ(r.size(), 3);
  EXPECT_EQ(r[0].left(40), QStringLiteral("21|E|21|01/01/2002|2002|0.5|0.5|NULL|N|L"));
  EXPECT_EQ(r[1].left(42), QStringLiteral("22|E|24|01/01/2002|2002|1234.5|1234.5|NULL"));
  EXPECT_TRUE(r[2].startsWith(QStringLiteral("31|E|31|20/09/2019|2019|1234.5|1000|20|N|Armadio è grande|"))) << r[2].toStdString();
  EXPECT_EQ(valore(QStringLiteral("SELECT fi_inv_tbriv_id FROM tb_mag_inv WHERE fs_inv_sc = ? AND fn_inv_num = 31"), {Sc1}).toInt(), 1);
}

TEST_F(Importazione, Tracciato2ImportiEBeniInGiacenza) {
  const QByteArray dati = QByteArray("10|01|Tavolo|B|3|1234.50|||||||||||||12|20|1000|2020|||\r\n") +
                          QByteArray("11|01|Sedia|B|1|5|||||||||||||11||||||\r\n") +
                          QByteArray("12|01|Lampada|B|1|7|||||||||||||12||||||\n") +
                          QByteArray("10|01|Doppione|B|1|1|||||||||||||10||||||\r\n");
  bene({.inventario = QStringLiteral("04"), .numero = 11});
  bene({.inventario = QStringLiteral("04"), .numero = 12, .carScar = QStringLiteral("U")});
  long ultimo = 0;
  int prRiga = 0;
  ASSERT_TRUE(Importa_Inventario(ambiente(), selezioni(QStringLiteral("2")), file(dati), ultimo, prRiga));
  EXPECT_EQ(prRiga, 2);
  EXPECT_EQ(ultimo, 12);
  EXPECT_EQ(righe(QStringLiteral("SELECT fn_inv_num, fs_inv_carscar, fn_inv_numa, fn_inv_imp, fn_inv_valatt, fn_inv_iva, "
                                 "fs_inv_desc, fn_inv_art_id FROM tb_mag_inv WHERE fs_inv_sc = ? AND fs_inv_quale = '04' "
                                 "ORDER BY fn_inv_num, fs_inv_carscar"),
                  {Sc1}),
            (QStringList{QStringLiteral("10|E|12|1234.5|1234.5|0|Tavolo|NULL"), QStringLiteral("11|E|11|100|100|0|Sedia|9001"),
                         QStringLiteral("12|E|12|7|7|0|Lampada|NULL"), QStringLiteral("12|U|12|100|100|0|Sedia|9001")}));
  EXPECT_EQ(host().messageTexts(), QStringList());
}

TEST_F(Importazione, ImportazioneGuidataEAnnullata) {
  const QByteArray dati = QByteArray("10|01|Tavolo|B|1|5|||||||||||||10||||||\r\n11|01|Sedia|B|1|5|||||||||||||11||||||\r\n"
                                     "12|01|Banco|B|1|5|||||||||||||12||||||\r\n");
  Selezioni_Importa s = selezioni(QStringLiteral("2"));
  s.pilota = true;
  host().answerMessage(mb::Yes, QStringLiteral("Importi il bene seguente:<Inv.n. (10) -  - Da Inv.n.(01) - Cat.()> ?:\n\r"));
  host().answerMessage(mb::No, QStringLiteral("<Inv.n. (11)"));
  host().answerMessage(mb::Cancel, QStringLiteral("<Inv.n. (12)"));
  long ultimo = 0;
  int prRiga = 0;
  ASSERT_TRUE(Importa_Inventario(ambiente(), s, file(dati), ultimo, prRiga));
  EXPECT_EQ(prRiga, 1);
  EXPECT_EQ(ultimo, 10);
  EXPECT_EQ(righe(QStringLiteral("SELECT fn_inv_num FROM tb_mag_inv WHERE fs_inv_sc = ? AND fs_inv_quale = '04'"), {Sc1}),
            QStringList{QStringLiteral("10")});
}

TEST_F(Importazione, UnaScritturaRifiutataAnnullaTutto) {
  const QByteArray dati = rigaCampi({{1, "10"}, {2, "01"}, {3, "Tavolo"}, {4, "B"}, {5, "1"}, {6, "5"}, {23, "5"}, {24, "AULA 9"}}) +
                          rigaCampi({{1, "11"}, {2, "01"}, {3, "rifiutato"}, {4, "B"}, {5, "1"}, {6, "5"}});
  vincolo(QStringLiteral("CREATE TRIGGER rifiuta BEFORE INSERT ON tb_mag_inv WHEN NEW.fs_inv_desc = 'rifiutato' BEGIN "
                         "SELECT RAISE(ABORT, 'rifiutato'); END"));
  const QStringList prima = tutto();
  host().answerMessage(mb::Ok, QStringLiteral("Il Data Base di Voved è stato modificato o ha rifiutato una scrittura "
                                              "durante l'importazione ("));
  long ultimo = 0;
  int prRiga = 0;
  ASSERT_TRUE(Importa_Inventario(ambiente(), selezioni(QStringLiteral("2")), file(dati), ultimo, prRiga));
  EXPECT_EQ(prRiga, 0);
  EXPECT_EQ(ultimo, 0);
  EXPECT_EQ(host().messages().back().style, mb::Critical);
  EXPECT_TRUE(host().messages().back().text.endsWith(QStringLiteral("rifiutato).\n\rNessun dato è stato caricato. Ripetere l'operazione.")));
  EXPECT_EQ(tutto(), prima);
}

// Damaged copies of each layout's file: the import never crashes, and it either loads the whole
// file or refuses it naming the file and a line, with the database as it was.
TEST_F(Importazione, FileDanneggiati) {
  articolo(3905, Sc1, QStringLiteral("SEDIE"), QStringLiteral("Sedie"));
  const QByteArray scambio =
      rigaCampi({{1, "10"}, {2, "01"}, {3, "Tavolo"}, {4, "B"}, {5, "3"}, {6, "1234.50"}, {10, "10/03/2015"}, {11, "9001"},
                 {14, "12"}, {15, "TV"}, {16, "Tavolo"}, {19, "12"}, {20, "20"}, {21, "1000"}, {22, "2020"}, {23, "5"},
                 {24, "AULA 9"}}) +
      rigaCampi({{1, "11"}, {2, "01"}, {3, "Sedia"}, {4, "B"}, {5, "1"}, {6, "5"}});
  const struct {
    QString tracciato;
    QByteArray dati;
  } sani[] = {{QStringLiteral("2"), scambio},
              {QStringLiteral("0"), [] { QFile f(fixture(QStringLiteral("tracciato0.txt"))); f.open(QIODevice::ReadOnly); return f.readAll(); }()},
              {QStringLiteral("1"), [] { QFile f(fixture(QStringLiteral("tracciato1.txt"))); f.open(QIODevice::ReadOnly); return f.readAll(); }()},
              {QStringLiteral("3"), [] { QFile f(fixture(QStringLiteral("tracciato3.txt"))); f.open(QIODevice::ReadOnly); return f.readAll(); }()},
              {QStringLiteral("4"), [] { QFile f(fixture(QStringLiteral("tracciato4.txt"))); f.open(QIODevice::ReadOnly); return f.readAll(); }()}};
  host().answerAnyMessage([](const support::ScriptedHost::Message&) { return mb::Ok; });
  for (const auto& sano : sani) {
    ASSERT_FALSE(sano.dati.isEmpty());
    support::Per_Ogni_Danno(support::Mutatore(sano.dati), 120, [&](const support::Mutazione& m) {
      esegui(QStringLiteral("DELETE FROM tb_mag_inv WHERE fs_inv_sc = ? AND fs_inv_quale = '04'"), {Sc1});
      const QStringList prima = tutto();
      const QString nome = file(m.dati);
      const std::size_t messaggi = host().messages().size();
      long ultimo = 0;
      int prRiga = 0;
      Importa_Inventario(ambiente(), selezioni(sano.tracciato), nome, ultimo, prRiga);
      if (host().messages().size() > messaggi) {
        const QString testo = host().messages().back().text;
        EXPECT_TRUE(testo.startsWith(QStringLiteral("Errore nel file <") + nome + QStringLiteral("> alla riga")))
            << testo.toStdString();
        EXPECT_EQ(prRiga, 0);
        EXPECT_EQ(tutto(), prima);
      } else {
        const qsizetype righeFile = Righe_Import(m.dati).size();
        EXPECT_LE(prRiga, righeFile);
        EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(DISTINCT fn_inv_num) FROM tb_mag_inv WHERE fs_inv_sc = ? AND "
                                        "fs_inv_quale = '04'"), {Sc1}).toInt(), prRiga);
      }
    });
  }
}

// A file that is not there, or a folder in its place, is refused naming it, with nothing written.
TEST_F(Importazione, FileMancanteOCartellaRifiutaConIlNome) {
  const QString mancante = prova.cartella() + QStringLiteral("/non_esiste.txt");
  const QString cartella = prova.cartella() + QStringLiteral("/una_cartella.txt");
  ASSERT_TRUE(QDir().mkpath(cartella));
  const struct {
    QString file;
    QString motivo;
  } casi[] = {{mancante, QStringLiteral("> non esiste.")},
              {cartella, QStringLiteral("> è una cartella, non un file.")}};
  for (const auto& c : casi) {
    const QStringList prima = tutto();
    host().answerMessage(
        mb::Ok, QStringLiteral("Il file <") + QDir::toNativeSeparators(c.file) + c.motivo + shell::ACapo +
                    QStringLiteral("L'importazione non è stata eseguita: nessun dato è stato caricato."));
    long ultimo = 9;
    int prRiga = 9;
    EXPECT_TRUE(Importa_Inventario(ambiente(), selezioni(QStringLiteral("2")), c.file, ultimo, prRiga));
    EXPECT_EQ(prRiga, 0);
    EXPECT_EQ(host().messages().back().style, mb::Exclamation);
    EXPECT_EQ(tutto(), prima);
  }
}

// Lines that share an article and a location missing in the school: the first creates them, the
// others find the ones it created, also after an article and a location that another line needs.
TEST_F(Importazione, ArticoliEUbicazioniCreatiUnaVoltaSola) {
  const auto riga = [](const char* numero, const char* articolo, const char* ubicazione) {
    return rigaCampi({{1, numero},
                      {2, "01"},
                      {3, "Armadio"},
                      {4, "B"},
                      {5, "1"},
                      {6, "5"},
                      {15, "ARM"},
                      {16, articolo},
                      {23, "888"},
                      {24, ubicazione}});
  };
  const QByteArray dati =
      riga("40", "Armadio metallico", "AULA NUOVA") + riga("41", "Armadio metallico", "AULA NUOVA") +
      riga("42", "Armadio di legno", "AULA ALTRA") + riga("43", "Armadio metallico", "AULA NUOVA") +
      riga("44", "Armadio di legno", "AULA ALTRA");
  long ultimo = 0;
  int prRiga = 0;
  ASSERT_TRUE(Importa_Inventario(ambiente(), selezioni(QStringLiteral("2")), file(dati), ultimo, prRiga));
  EXPECT_EQ(prRiga, 5);
  const auto conta = [this](const char* sql, const char* testo) {
    return valore(QString::fromLatin1(sql), {Sc1, QString::fromLatin1(testo)}).toInt();
  };
  for (const char* articolo : {"Armadio metallico", "Armadio di legno"})
    EXPECT_EQ(conta("SELECT COUNT(*) FROM tb_mag_art WHERE fs_art_sc = ? AND fs_art_desc = ?", articolo), 1)
        << articolo;
  for (const char* ubicazione : {"AULA NUOVA", "AULA ALTRA"})
    EXPECT_EQ(conta("SELECT COUNT(*) FROM tb_mag_rep WHERE fs_rep_sc = ? AND fs_rep_desc = ?", ubicazione), 1)
        << ubicazione;
  // Each item with the article and the location of its line.
  EXPECT_EQ(
      righe(QStringLiteral(
                "SELECT i.fn_inv_num, a.fs_art_desc, r.fs_rep_desc FROM tb_mag_inv i JOIN tb_mag_art a "
                "ON a.fn_art_id = i.fn_inv_art_id JOIN tb_mag_rep r ON r.fs_rep_sc = i.fs_inv_sc AND "
                "r.fi_rep_id = i.fi_inv_rep_id WHERE i.fs_inv_sc = ? AND i.fs_inv_quale = '04' ORDER BY "
                "i.fn_inv_num"),
            {Sc1}),
      (QStringList{QStringLiteral("40|Armadio metallico|AULA NUOVA"),
                   QStringLiteral("41|Armadio metallico|AULA NUOVA"),
                   QStringLiteral("42|Armadio di legno|AULA ALTRA"),
                   QStringLiteral("43|Armadio metallico|AULA NUOVA"),
                   QStringLiteral("44|Armadio di legno|AULA ALTRA")}));
  EXPECT_EQ(host().messageTexts(), QStringList());
}

}  // namespace

// The import is long work that tells how far it is: stopped while the file is read or while the
// items are written, it writes nothing and says so; not stopped, the same file is imported.
TEST_F(Importazione, UnImportInterrottoNonLasciaNulla) {
  QByteArray dati;
  for (int n = 1; n <= 1200; ++n) {
    const QByteArray numero = QByteArray::number(n);
    dati += rigaCampi({{1, numero.constData()},
                       {2, "01"},
                       {3, "Sedia"},
                       {4, "B"},
                       {5, "1"},
                       {6, "5"},
                       {23, "5"},
                       {24, "AULA 9"}});
  }
  const QString nome = file(dati);
  const QStringList prima = tutto();
  host().answerAnyMessage([](const support::ScriptedHost::Message&) { return mb::Ok; });
  // The reading tells lines 1, 501 and 1001, the writing the same items next.
  for (const int fermata : {1, 2, 4, 6}) {
    SCOPED_TRACE(fermata);
    host().stopWorkAtProgress(fermata);
    long ultimo = 0;
    int prRiga = 0;
    ASSERT_TRUE(Importa_Inventario(ambiente(), selezioni(QStringLiteral("2")), nome, ultimo, prRiga));
    EXPECT_EQ(prRiga, 0);
    EXPECT_EQ(ultimo, 0);
    ASSERT_FALSE(host().messages().empty());
    EXPECT_EQ(host().messages().back().text,
              QStringLiteral("Importazione interrotta: nessun bene è stato importato."));
    EXPECT_EQ(tutto(), prima);
    EXPECT_FALSE(ambiente().connessione().inTransaction());
  }
  host().stopWorkAtProgress(0);
  const std::size_t da = host().work().size();
  long ultimo = 0;
  int prRiga = 0;
  ASSERT_TRUE(Importa_Inventario(ambiente(), selezioni(QStringLiteral("2")), nome, ultimo, prRiga));
  EXPECT_EQ(prRiga, 1200);
  EXPECT_EQ(ultimo, 1200);
  ASSERT_NE(host().lastProgress(da), nullptr);
  EXPECT_EQ(host().lastProgress(da)->maximum, 1200);
}

// A number loaded by another workstation while the person was deciding is found when the writing
// begins: the import writes nothing and says why.
TEST_F(Importazione, UnNumeroCaricatoNelFrattempoAnnullaTutto) {
  const QByteArray dati =
      QByteArray("10|01|Tavolo|B|1|5|||||||||||||10||||||\r\n11|01|Sedia|B|1|5|||||||||||||11||||||\r\n");
  Selezioni_Importa s = selezioni(QStringLiteral("2"));
  s.pilota = true;
  host().answerMessage(mb::Yes, QStringLiteral("<Inv.n. (10)"));
  host().answerMessage(mb::Yes, QStringLiteral("<Inv.n. (11)"), [&] {
    esegui(QStringLiteral("INSERT INTO tb_mag_inv (fs_inv_sc, fs_inv_quale, fn_inv_num, fs_inv_carscar) "
                          "VALUES (?, '04', 11, 'E')"),
           {Sc1});
  });
  const QStringList prima = [&] {
    return righe(
        QStringLiteral("SELECT fn_inv_num FROM tb_mag_inv WHERE fs_inv_sc = ? AND fs_inv_quale = '04'"),
        {Sc1});
  }();
  host().answerMessage(mb::Ok, QStringLiteral("Nessun dato è stato caricato"));
  long ultimo = 0;
  int prRiga = 0;
  ASSERT_TRUE(Importa_Inventario(ambiente(), s, file(dati), ultimo, prRiga));
  EXPECT_EQ(prRiga, 0);
  EXPECT_EQ(
      righe(QStringLiteral("SELECT fn_inv_num FROM tb_mag_inv WHERE fs_inv_sc = ? AND fs_inv_quale = '04'"),
            {Sc1}),
      prima + QStringList{QStringLiteral("11")});
  EXPECT_EQ(host().messages().back().style, mb::Critical);
}
