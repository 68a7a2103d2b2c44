// The export of an inventory to SIDI on the small demo database, with a few goods made for the test
// beside the demo's.

#include "exchange/inventory/export_sidi.h"
#include "exchange/inventory/righe_sidi.h"
#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "platform/text/codec.h"
#include "support/ambiente_prova.h"
#include "support/disco_pieno.h"
#include "support/mutazioni.h"
#include "support/oro_prova.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using namespace exchange::inventory;

// Runs the whole export against a scripted host that answers its questions, then reads the nine
// files back from disk. The fixture prepares a selection and an output folder; a test adjusts the
// selection, scripts the answers in the order the run asks for them, calls Esegui_Export_Sidi and
// checks the outcome, the rows and the bytes. controllaSet holds the rules that tie the files to
// each other, while confrontaOro compares a set with the expected one stored in this directory
// under the name of the case. The run can write to the selection, so tests that run it more than
// once must mind what the previous run left there.
const QString Oro_Sidi = QStringLiteral(BRONDAL_TEST_DATA "/sidi_inventario");

class ExportSidi : public support::TestConAmbiente {
 protected:
  // The folder name keeps its final slash because percorso() appends the file name directly. The
  // folder itself is not created here: one test checks that refused runs do not create it, and
  // tests that need files beforehand make it themselves.
  void SetUp() override {
    cartella = QDir(prova.cartella()).filePath(QStringLiteral("inventario")) + QLatin1Char('/');
    s.parametri = Parametri_Fornitura{};
    s.parametri[Cartella] = cartella;
    s.parametri[Cod_Scu_Ut] = QStringLiteral("0001");
    s.parametri[Cod_Fornit] = QStringLiteral("SX01");
    s.parametri[Sep_di_Campo] = QStringLiteral("|");
    s.parametri[Anno_di_Gest] = QStringLiteral("2024");
    s.voceScuola = QStringLiteral("0002 - SCUOLA DELL'INFANZIA - INFANZIA \"IL GIRASOLE\" - PGAA81201T");
    s.voceInventario = QStringLiteral("01 - Arredi e attrezzature");
    s.dataStampa = QStringLiteral("15/01/2025");
  }

  void esegui(const QString& sql, const QVariantList& valori = {}) { ambiente().connessione().execute(sql, valori); }

  // Goods of the second school's inventory 03 that show the cases of the item line.
  void beniDiProva() {
    esegui(QStringLiteral("INSERT INTO tb_mag_art (fn_art_id, fs_art_sc, fs_art_cod, fs_art_desc, fs_art_ultdesc, "
                          "fs_art_annota, fs_art_cat_id) VALUES (650, '0002', 'LIB|01', 'Libri (narrativa)', "
                          "'Collana', 'scaffale A', 'E'), (651, '0002', 'ARR01', 'Sedia*ufficio', NULL, NULL, 'C'), "
                          "(652, '0002', 'VUO', 'Vuoto', NULL, NULL, '1')"));
    esegui(QStringLiteral("INSERT INTO tb_mag_fornit (fs_fornit_id, fs_fornit_tipo, fs_fornit_ragsoc, "
                          "fs_fornit_codfis) VALUES ('RF0001', 'C', 'Rossi & Figli', 'RSSMRA70A01G478X')"));
    esegui(QStringLiteral("INSERT INTO tb_mag_rep (fs_rep_sc, fi_rep_id, fs_rep_tipo, fs_rep_desc, fs_rep_luogo, "
                          "fs_rep_stanzan, fs_rep_piano, fi_rep_ricti_id) VALUES ('0002', 30, '1', 'Biblioteca (1)', "
                          "'Sede', '12', 'Primo', NULL)"));
    // The goods differ in what is missing or odd. The first carries an original value and date in
    // its description, the second only an original date, the third has a null description,
    // location and VAT rate, and the fourth has a blank description, a location absent from the
    // school's table and no amount. An empty QVariant is stored as NULL, which the export treats
    // differently from blanks.
    const struct {
      int numero;
      int articolo;
      QVariant descrizione;
      QVariant rep;
      QVariant fornitore;
      QVariant causa;
      QDate data;
      QVariant importo;
      QVariant iva;
      const char* condizione;
      QVariant annota;
    } beni[] = {
        {1, 650, QStringLiteral("Inv.Origine:01. Valore:1.500,00. Data:12/03/2001-Sedia"), 30, QStringLiteral("RF0001"),
         QStringLiteral("40"), QDate(2010, 5, 3), 100.0, 22.0, "N", QStringLiteral("nota|con barra")},
        {2, 651, QStringLiteral("Inv.Origine:01. Data:05/03/2004-Banco"), 30, QVariant(), QStringLiteral("51"),
         QDate(2011, 12, 31), 99.99, 20.0, "U", QVariant()},
        {3, 652, QVariant(), QVariant(), QVariant(), QVariant(), QDate(2012, 1, 1), 250.0, QVariant(), "I", QVariant()},
        {4, 652, QStringLiteral("   "), 99, QVariant(), QStringLiteral("10"), QDate(2011, 6, 1), QVariant(), 0.0, "",
         QVariant()},
    };
    // Values are bound by position, in the order of the SQL columns and not of the struct: the
    // location comes before the article. The load year is taken from the load date, so the two
    // agree for each of these goods.
    for (const auto& b : beni)
      esegui(QStringLiteral("INSERT INTO tb_mag_inv (fs_inv_sc, fs_inv_quale, fn_inv_num, fs_inv_carscar, "
                            "fs_inv_sc_sn, fd_inv_data, fs_inv_car_anno, fs_inv_desc, fi_inv_rep_id, fn_inv_art_id, "
                            "fs_inv_fornit_id, fs_inv_caus_cod, fn_inv_imp, fn_inv_iva, fs_inv_cond, fs_inv_annota) "
                            "VALUES ('0002', '03', ?, 'E', 'N', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {b.numero, b.data, QString::number(b.data.year()), b.descrizione, b.rep, b.articolo, b.fornitore, b.causa,
              b.importo, b.iva, QString::fromLatin1(b.condizione), b.annota});
    s.voceInventario = QStringLiteral("03 - Prove");
  }

  QString percorso(int i) const { return cartella + Nome_File_Export()[i]; }
  // A missing file gives a marker and not empty bytes, because some files of the set are expected
  // to exist and be empty.
  QByteArray contenuto(int i) const {
    QFile f(percorso(i));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArrayLiteral("<assente>");
  }
  // Splits only on the bar, so it suits sets written with that separator. Empty lines are dropped,
  // and the indexes of the result start at 0, so field 25 of a row is value(24).
  QList<QStringList> righe(int i) const {
    QList<QStringList> out;
    const QString testo = platform::text::fromWindows1252(contenuto(i));
    for (const QString& r : testo.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
      QStringList campi = r.split(QLatin1Char('|'));
      // Each field ends with a separator, so "a|b|" splits into three parts, of which only two are
      // fields.
      campi.removeLast();  // the text after the last separator
      out << campi;
    }
    return out;
  }
  // The file names are part of the result, so two snapshots also differ when the same bytes have
  // moved from one file to another.
  QByteArray tutti() const {
    QByteArray b;
    for (int i = 1; i <= 9; ++i) b += Nome_File_Export()[i].toLatin1() + "\n" + contenuto(i);
    return b;
  }

  void confrontaOro(const QString& caso) {
    for (int i = 1; i <= 9; ++i)
      support::confrontaOroRighe(Oro_Sidi + QLatin1Char('/') + caso, Nome_File_Export()[i], contenuto(i));
  }

  // What every set the export writes must hold.
  // `senzaImporto`: a good whose amount is missing leaves its two value fields empty.
  void controllaSet(bool senzaImporto = false) {
    // Indexed by file number, with an unused entry at 0. Files 7 and 9 have 0 because they must
    // have no rows at all.
    const int campi[] = {0, 4, 5, 10, 4, 39, 5, 0, 11, 0};
    static const QRegularExpression data(QStringLiteral("^([0-9]{2}/[0-9]{2}/[0-9]{4})?$"));
    // Amounts take a decimal comma, one or two decimals and no thousands mark: "119,99" and "1500"
    // match, "1.500,00" does not.
    static const QRegularExpression importo(QStringLiteral("^[0-9]+(,[0-9]{1,2})?$"));
    for (int i = 1; i <= 9; ++i) {
      // A fatal assertion in a helper ends only the helper, and the calling test goes on with its
      // next line.
      ASSERT_TRUE(QFile::exists(percorso(i))) << i;
      const QByteArray b = contenuto(i);
      // Equal counts of CRLF, LF and CR mean that no line break stands alone in the file.
      EXPECT_EQ(b.count("\r\n"), b.count('\n')) << i;
      EXPECT_EQ(b.count("\r\n"), b.count('\r')) << i;
      for (const QStringList& r : righe(i)) EXPECT_EQ(r.size(), campi[i]) << i << " " << r.join('|').toStdString();
      // Key fields are numbered from 1, and 0 or less means the file has no key to check.
      if (const int k = Campo_Chiave(i); k > 0) {
        QSet<QString> chiavi;
        // The key is inserted only when it was not there yet; the comma expression turns the
        // insertion into true. A repeated key stops at the first operand and fails the check.
        for (const QStringList& r : righe(i)) EXPECT_TRUE(!chiavi.contains(r.value(k - 1)) && (chiavi.insert(r.value(k - 1)), true)) << i;
      }
    }
    EXPECT_TRUE(contenuto(7).isEmpty());
    EXPECT_TRUE(contenuto(9).isEmpty());
    // Keys of the files that a good's row refers to, gathered first so that each reference can be
    // looked up below.
    QSet<QString> tipologie, ubicazioni, mobili, biblioteca;
    for (const QStringList& r : righe(4)) tipologie << r.value(0);
    for (const QStringList& r : righe(3)) ubicazioni << r.value(1);
    for (const QStringList& r : righe(6)) mobili << r.value(0);
    for (const QStringList& r : righe(8)) biblioteca << r.value(0);
    for (const QStringList& r : righe(5)) {
      // Type and location may be left empty on a good, but when present they must have a row in
      // their own file.
      EXPECT_TRUE(r.value(5).isEmpty() || tipologie.contains(r.value(5))) << r.value(5).toStdString();
      EXPECT_TRUE(r.value(19).isEmpty() || ubicazioni.contains(r.value(19))) << r.value(19).toStdString();
      // The sum is 1 only when the good's id is in exactly one of the two files; both or neither
      // fails. The next check ties the choice to the first field: "4" goes with the library file
      // and any other value with the movable goods.
      EXPECT_EQ(int(mobili.contains(r.value(1))) + int(biblioteca.contains(r.value(1))), 1) << r.value(1).toStdString();
      EXPECT_EQ(r.value(0) == QLatin1String("4"), biblioteca.contains(r.value(1)));
      // The numbers in these loops are field positions counted from 1, hence the f - 1.
      for (int f : {22, 35}) EXPECT_TRUE(data.match(r.value(f - 1)).hasMatch()) << r.value(f - 1).toStdString();
      for (int f : {25, 32})
        EXPECT_TRUE(importo.match(r.value(f - 1)).hasMatch() || (senzaImporto && r.value(f - 1).isEmpty()))
            << r.value(f - 1).toStdString();
      // These free-text fields must have lost the listed characters. The export puts a blank in
      // place of each, as "Libri (narrativa)" becoming "Libri  narrativa " shows.
      for (int f : {8, 9, 39})
        for (QChar c : QStringLiteral("\u20AC_'!\u201D\u00A3$&()?^][*|"))
          EXPECT_FALSE(r.value(f - 1).contains(c)) << f;
    }
  }

  QString cartella;
  Selezione_Sidi s;
};

TEST_F(ExportSidi, UnInventarioNuovo) {
  host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
  host().answerMessage(mb::Ok, QStringLiteral("Operazione Terminata con Successo"));
  const Esito_Sidi esito = Esegui_Export_Sidi(ambiente(), s);
  EXPECT_TRUE(esito.eseguito);
  EXPECT_GT(esito.beni, 0);
  // The closing message is rebuilt from the returned count, so the number shown to the user and
  // the one in the result cannot differ.
  EXPECT_EQ(host().messages().back().text, Testo_Fine_Export_Sidi(esito.beni, cartella));
  controllaSet();
  EXPECT_EQ(righe(5).size(), esito.beni);
  confrontaOro(QStringLiteral("nuovo"));
  // No temporary stays behind.
  EXPECT_EQ(QDir(cartella).entryList(QDir::Files).size(), 9);
}

TEST_F(ExportSidi, AccodareNonRipeteLeChiavi) {
  host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
  host().answerMessage(mb::Ok, QStringLiteral("Operazione Terminata"));
  ASSERT_TRUE(Esegui_Export_Sidi(ambiente(), s).eseguito);
  const QList<QStringList> beniPrima = righe(5);
  host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
  // At this question No means append, Yes means overwrite and Cancel gives up the run.
  host().answerMessage(mb::No, QStringLiteral("già esistono.Confermare con:\r\n<SI>"));
  host().answerMessage(mb::Ok, QStringLiteral("Operazione Terminata"));
  ASSERT_TRUE(Esegui_Export_Sidi(ambiente(), s).eseguito);
  // The same goods are written a second time, so their rows double. controllaSet then requires the
  // keys to stay unique and the references to hold across the old and new rows together.
  EXPECT_EQ(righe(5).size(), 2 * beniPrima.size());
  controllaSet();
  confrontaOro(QStringLiteral("accodato"));
}

// A selection that finds nothing still counts as a completed run: the whole set is written, and
// files 1 and 2 have one row each even without goods.
TEST_F(ExportSidi, NessunBeneScelto) {
  s.daN = QStringLiteral("90000");
  s.adN = QStringLiteral("90001");
  s.anno = QStringLiteral("2020");
  host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
  host().answerMessage(mb::Ok, QStringLiteral("Le selezioni impostate non hanno generato scritture"));
  const Esito_Sidi esito = Esegui_Export_Sidi(ambiente(), s);
  // The run changes the caller's selection: with a number range given, the year 2020 comes back as
  // 9999.
  EXPECT_EQ(s.anno, QStringLiteral("9999"));
  EXPECT_TRUE(esito.eseguito);
  EXPECT_EQ(esito.beni, 0);
  controllaSet();
  EXPECT_EQ(righe(1).size(), 1);
  EXPECT_EQ(righe(2).size(), 1);
  confrontaOro(QStringLiteral("nessuno"));
}

TEST_F(ExportSidi, ControlliPrimaDellaCorsa) {
  // A first number without a last one is refused, while a last number alone is accepted by the
  // selections tested further down. This check comes before the question whether to go on, so only
  // one answer is scripted.
  s.daN = QStringLiteral("10");
  host().answerMessage(mb::Ok, QStringLiteral("Il numero finale deve essere maggiore del numero iniziale"));
  EXPECT_EQ(Esegui_Export_Sidi(ambiente(), s).fuoco, Fuoco_Sidi::Da_N);
  s.daN.clear();
  host().answerMessage(mb::No, QStringLiteral("Prosegui ?"));
  EXPECT_EQ(Esegui_Export_Sidi(ambiente(), s).fuoco, Fuoco_Sidi::Scuola_Sel);
  // The missing inventory is noticed only after the user has agreed to go on, which is why this
  // run needs two answers and the first one only one.
  s.voceInventario.clear();
  host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
  host().answerMessage(mb::Ok, QStringLiteral("E' necessario indicare la Scuola e l'Inventario di  di Origine"));
  EXPECT_EQ(Esegui_Export_Sidi(ambiente(), s).fuoco, Fuoco_Sidi::Scuola_Sel);
  // None of the three refused runs may leave even the output folder behind.
  EXPECT_FALSE(QDir(cartella).exists());
}

TEST_F(ExportSidi, AnnullaAllaDomandaDeiFileLasciaTutto) {
  QDir().mkpath(cartella);
  // One file of the nine is enough to raise the question about existing files.
  QFile f(percorso(File_Mobili));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("vecchio\r\n");
  f.close();
  host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
  host().answerMessage(mb::Cancel, QStringLiteral("già esistono"));
  EXPECT_EQ(Esegui_Export_Sidi(ambiente(), s).fuoco, Fuoco_Sidi::CmdOk);
  EXPECT_EQ(QDir(cartella).entryList(QDir::Files), QStringList{Nome_File_Export()[File_Mobili]});
  EXPECT_EQ(contenuto(File_Mobili), QByteArrayLiteral("vecchio\r\n"));
}

TEST_F(ExportSidi, SovrascrivereSostituisceIlSet) {
  QDir().mkpath(cartella);
  // The first of these files must end up empty and the second full of new rows, so old content
  // left in either would show.
  for (int i : {File_Valori_Mobiliari, File_Beni}) {
    QFile f(percorso(i));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("vecchio|\r\n");
  }
  host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
  host().answerMessage(mb::Yes, QStringLiteral("già esistono"));
  host().answerMessage(mb::Ok, QStringLiteral("Operazione Terminata"));
  ASSERT_TRUE(Esegui_Export_Sidi(ambiente(), s).eseguito);
  EXPECT_TRUE(contenuto(File_Valori_Mobiliari).isEmpty());
  EXPECT_FALSE(contenuto(File_Beni).contains("vecchio"));
  controllaSet();
}

// The answers are used in order: yes, no, yes, cancel. Two goods are accepted, and cancelling at
// the fourth ends the questions without throwing those two away, so the run still completes and
// writes them.
TEST_F(ExportSidi, PilotaSiSiAnnulla) {
  s.pilota = true;
  host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
  host().answerMessage(mb::Yes, QStringLiteral("Vuoi Esportare l'articolo "));
  host().answerMessage(mb::No, QStringLiteral("Vuoi Esportare l'articolo "));
  host().answerMessage(mb::Yes, QStringLiteral("Vuoi Esportare l'articolo "));
  host().answerMessage(mb::Cancel, QStringLiteral("Vuoi Esportare l'articolo "));
  host().answerMessage(mb::Ok, QStringLiteral("n. 2 Numeri di inventario"));
  const Esito_Sidi esito = Esegui_Export_Sidi(ambiente(), s);
  EXPECT_TRUE(esito.eseguito);
  EXPECT_EQ(esito.beni, 2);
  EXPECT_EQ(righe(5).size(), 2);
  controllaSet();
}

TEST_F(ExportSidi, LaRigaDelBeneCampoPerCampo) {
  beniDiProva();
  s.tipo = 0;
  // With 2011 as the management year, the good loaded in 2012 stays out and three of the four are
  // exported.
  s.parametri[Anno_di_Gest] = QStringLiteral("2011");
  // The expected ids are this number plus the inventory number: goods 1, 2 and 4 give 1001, 1002
  // and 1004, and 1003 does not appear.
  s.proId = QStringLiteral("1000");
  host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
  // Raised by the fourth good, which has no amount. Answering Ok lets the run go on with the field
  // left empty.
  host().answerMessage(mb::Ok, QStringLiteral("sul campo  25 della Sub Export_ArtBenInvent"));
  host().answerMessage(mb::Ok, QStringLiteral("n. 3 Numeri di inventario"));
  ASSERT_TRUE(Esegui_Export_Sidi(ambiente(), s).eseguito);
  controllaSet(true);
  const QList<QStringList> beni = righe(File_Beni);
  ASSERT_EQ(beni.size(), 3);  // the good loaded 01/01/2012 is of a later year
  const QStringList& primo = beni.at(0);
  EXPECT_EQ(primo.mid(0, 9).join('|'), QStringLiteral("4|1001|1|16|2011|650|LIB/01|Libri  narrativa |"
                                                       "Inv.Origine:01. Valore:1.500,00. Data:12/03/2001-Sedia"));
  EXPECT_EQ(primo.value(10), QStringLiteral("nota/con barra"));
  EXPECT_EQ(primo.value(14), QStringLiteral("RSSMRA70A01G478X"));
  EXPECT_EQ(primo.value(18), QStringLiteral("2"));
  EXPECT_EQ(primo.value(19), QStringLiteral("30"));
  EXPECT_EQ(primo.value(20), QStringLiteral("2"));
  EXPECT_EQ(primo.value(21), QStringLiteral("03/05/2010"));
  // The value written in the description wins over the stored amount: "Valore:1.500,00" gives
  // 1500, where 100 plus 22% would give 122. The original date is treated likewise in field 35,
  // while field 22 keeps the load date.
  EXPECT_EQ(primo.value(24), QStringLiteral("1500"));
  EXPECT_EQ(primo.value(31), QStringLiteral("1500"));
  EXPECT_EQ(primo.value(33), QStringLiteral("1001"));
  EXPECT_EQ(primo.value(34), QStringLiteral("12/03/2001"));
  EXPECT_EQ(primo.value(37), QStringLiteral("N"));
  EXPECT_EQ(primo.value(38), QStringLiteral("Rossi   Figli"));
  const QStringList& secondo = beni.at(1);
  EXPECT_EQ(secondo.mid(0, 4).join('|'), QStringLiteral("1|1002|2|9"));
  EXPECT_EQ(secondo.value(7), QStringLiteral("Sedia ufficio"));
  EXPECT_EQ(secondo.value(20), QStringLiteral("5"));
  // Without a value in the description, the amount is the stored one plus VAT, rounded to cents:
  // 99.99 × 1.20 = 119.988, written as 119,99.
  EXPECT_EQ(secondo.value(24), QStringLiteral("119,99"));
  EXPECT_EQ(secondo.value(34), QStringLiteral("05/03/2004"));
  EXPECT_EQ(secondo.value(37), QStringLiteral("S"));
  // The third row is inventory number 4, because number 3 was left out by its year.
  const QStringList& quarto = beni.at(2);
  EXPECT_EQ(quarto.value(8), QString());  // a description of blanks
  // The location id is kept although the school has no such location; the export adds a row
  // described as "Mancante" for it, so the reference still holds.
  EXPECT_EQ(quarto.value(19), QStringLiteral("99"));
  EXPECT_EQ(quarto.value(24), QString());  // no amount: the field's message
  EXPECT_EQ(quarto.value(31), QString());
  // The library good in its file, the others in the movable goods.
  EXPECT_EQ(righe(File_Biblioteca), (QList<QStringList>{QStringLiteral("1001|1|1|N|||||||4").split('|')}));
  // The expected rows have no final separator because righe() drops what follows the last one.
  EXPECT_EQ(righe(File_Mobili), (QList<QStringList>{QStringLiteral("1002|2||N|1").split('|'),
                                                    QStringLiteral("1004|||N|1").split('|')}));
  // Locations: the school's own, and an id it does not hold.
  EXPECT_EQ(righe(File_Ubicazioni),
            (QList<QStringList>{QStringLiteral("2|30|5|Biblioteca  1 |N|Sede|9999|12|Primo|").split('|'),
                                QStringLiteral("2|99||Mancante|N||9999|||").split('|')}));
  // There is one row for each article used, with the separator in its code replaced by "/" and its
  // second description and note joined into the last field. The third article appears because of
  // good 4.
  EXPECT_EQ(righe(File_Tipologie),
            (QList<QStringList>{QStringLiteral("650|LIB/01|Libri  narrativa |Collana -scaffale A").split('|'),
                                QStringLiteral("651|ARR01|Sedia ufficio|").split('|'),
                                QStringLiteral("652|VUO|Vuoto|").split('|')}));
}

TEST_F(ExportSidi, DescrizioneMancante) {
  beniDiProva();
  s.tipo = 0;
  // First and last number may be equal, which selects a single good.
  s.daN = QStringLiteral("3");
  s.adN = QStringLiteral("3");
  s.escludiBeni = false;
  host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
  host().answerMessage(mb::Ok, QStringLiteral("n. 1 Numeri di inventario"));
  ASSERT_TRUE(Esegui_Export_Sidi(ambiente(), s).eseguito);
  const QList<QStringList> beni = righe(File_Beni);
  ASSERT_EQ(beni.size(), 1);
  // A null description becomes "Mancante", while one made of blanks, as on the fourth good, leaves
  // the field empty.
  EXPECT_EQ(beni.at(0).value(8), QStringLiteral("Mancante"));
  EXPECT_EQ(beni.at(0).value(19), QString());
  // With no VAT rate the amount stays as stored, 250.
  EXPECT_EQ(beni.at(0).value(24), QStringLiteral("250"));
  EXPECT_EQ(beni.at(0).value(37), QStringLiteral("S"));
}

// When appending, the existing files are checked before anything is written: after a refusal the
// folder still holds just the one file, with its bytes unchanged.
TEST_F(ExportSidi, AccodareRifiutaUnFileAltrui) {
  const struct {
    int file;
    QByteArray testo;
    const char* messaggio;
  } casi[] = {
      {File_Testata, "PGIC81200X;2024;SX01;15/01/2025;\r\n", "> è stato scritto con un separatore diverso"},
      {File_Ubicazioni, "2|30|\r\n\r\n2|\r\n", "ANAGUBICAZIONE.TXT> alla riga 3 non ha il campo chiave"},
  };
  for (const auto& c : casi) {
    // Each case starts from an empty folder, so the file count at the end cannot include the
    // previous case's file.
    QDir(cartella).removeRecursively();
    QDir().mkpath(cartella);
    QFile f(percorso(c.file));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.testo);
    f.close();
    host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
    host().answerMessage(mb::No, QStringLiteral("già esistono"));
    host().answerMessage(mb::Ok, QString::fromUtf8(c.messaggio));
    EXPECT_FALSE(Esegui_Export_Sidi(ambiente(), s).eseguito);
    EXPECT_EQ(QDir(cartella).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(contenuto(c.file), c.testo);
  }
}

TEST_F(ExportSidi, AnnullaAlDiscoPienoLasciaIVecchiFile) {
  host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
  host().answerMessage(mb::Ok, QStringLiteral("Operazione Terminata"));
  ASSERT_TRUE(Esegui_Export_Sidi(ambiente(), s).eseguito);
  // Taken after a complete run, so the later comparison covers the whole set and not a single
  // file.
  const QByteArray prima = tutti();
  s.tipo = 0;
  host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
  host().answerMessage(mb::Yes, QStringLiteral("già esistono"));
  host().answerMessage(mb::Cancel, QStringLiteral("Disco Pieno"));
  {
    support::DiscoPieno disco(200);
    EXPECT_FALSE(Esegui_Export_Sidi(ambiente(), s).eseguito);
  }
  EXPECT_EQ(tutti(), prima);
  // A count of nine also shows that the interrupted run left no partial file beside the old ones.
  EXPECT_EQ(QDir(cartella).entryList(QDir::Files).size(), 9);
}

// righe() and controllaSet split on the bar and do not fit this set, so the test compares raw
// bytes. The second run appends, and the types file must come out identical because its keys are
// already there.
TEST_F(ExportSidi, TabulazioneComeSeparatore) {
  s.br = QLatin1Char('\t');
  host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
  host().answerMessage(mb::Ok, QStringLiteral("Operazione Terminata"));
  ASSERT_TRUE(Esegui_Export_Sidi(ambiente(), s).eseguito);
  const QByteArray primo = contenuto(File_Tipologie);
  host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
  host().answerMessage(mb::No, QStringLiteral("già esistono"));
  host().answerMessage(mb::Ok, QStringLiteral("Operazione Terminata"));
  ASSERT_TRUE(Esegui_Export_Sidi(ambiente(), s).eseguito);
  EXPECT_EQ(contenuto(File_Tipologie), primo);  // every key found again
  EXPECT_TRUE(primo.contains('\t'));
}

}  // namespace

namespace {

// The appended files read for their keys, damaged: the run either appends to the whole set or
// refuses naming the file (and then the nine files stay as they were).
TEST_F(ExportSidi, AccodareAFileDanneggiati) {
  host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
  host().answerMessage(mb::Ok, QStringLiteral("Operazione Terminata"));
  ASSERT_TRUE(Esegui_Export_Sidi(ambiente(), s).eseguito);
  // Copies of the sound contents, taken before the loop begins to overwrite the files on disk.
  const QByteArray sani[] = {contenuto(File_Ubicazioni), contenuto(File_Tipologie)};
  const int file[] = {File_Ubicazioni, File_Tipologie};
  // The number of messages depends on the damage, so the answers are chosen by text: go on,
  // append, and Ok to whatever else is shown.
  host().answerAnyMessage([](const support::ScriptedHost::Message& m) {
    if (m.text.contains(QLatin1String("Prosegui ?"))) return mb::Yes;
    if (m.text.contains(QStringLiteral("già esistono"))) return mb::No;
    return mb::Ok;
  });
  for (int k = 0; k < 2; ++k) {
    support::Mutatore mutatore(sani[k]);
    support::Per_Ogni_Mutazione(mutatore, 150, [&](const support::Mutazione& m) {
      QFile f(percorso(file[k]));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(m.dati);
      f.close();
      // Taken after the damage has been written, so "unchanged" means that the damaged file too is
      // left as it was found.
      const QByteArray prima = tutti();
      const size_t messaggi = host().messages().size();
      const Esito_Sidi esito = Esegui_Export_Sidi(ambiente(), s);
      if (!esito.eseguito) {
        EXPECT_EQ(tutti(), prima);
        // A new message must have been added by this run; otherwise back() could return one from
        // an earlier run and the name check would prove nothing.
        ASSERT_GT(host().messages().size(), messaggi);
        EXPECT_TRUE(host().messages().back().text.startsWith(QStringLiteral("Il file <") + Nome_File_Export()[file[k]]))
            << host().messages().back().text.toStdString();
      } else {
        // The damaged file is kept whole at the head of the appended one.
        EXPECT_TRUE(contenuto(file[k]).startsWith(m.dati));
      }
      // Back to the sound set for the next copy.
      for (int i = 1; i <= 9; ++i) QFile::remove(percorso(i));
      host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
      host().answerMessage(mb::Ok, QStringLiteral("Operazione Terminata"));
      ASSERT_TRUE(Esegui_Export_Sidi(ambiente(), s).eseguito);
    });
  }
}

}  // namespace

namespace {

// The goods each selection exports, against a count of the same goods made by hand on the table.
TEST_F(ExportSidi, LeSelezioniDeiBeni) {
  // The table is aliased as a because the condition for type 3 refers to the outer row from within
  // its subquery.
  const auto conta = [&](const QString& condizione) {
    platform::db::Recordset rs = ambiente().connessione().query(
        QStringLiteral("SELECT COUNT(*) FROM tb_mag_inv a WHERE fs_inv_sc = '0002' AND fs_inv_quale = '01' AND ") +
        condizione);
    return rs.value(0).toInt();
  };
  // Each row pairs a selection as the user would enter it with an SQL condition for the same
  // goods. In the row with numbers 5 to 12 the year 2010 is given, yet the condition has no year:
  // a number range sets the year aside. The location entry carries its id after the hyphen, as in
  // "Palestra-120".
  const struct {
    int tipo;
    const char* da;
    const char* a;
    const char* anno;
    const char* categoria;
    const char* ubicazione;
    const char* condizione;
  } casi[] = {
      {0, "", "", "9999", "", "", "fs_inv_carscar = 'E'"},
      {1, "", "", "9999", "", "", "fs_inv_carscar = 'E' AND fs_inv_sc_sn = 'N'"},
      {2, "", "", "9999", "", "", "fs_inv_carscar = 'U'"},
      {3, "", "", "9999", "", "",
       "fs_inv_carscar = 'E' AND fs_inv_sc_sn = 'S' AND NOT EXISTS (SELECT 1 FROM tb_mag_inv u WHERE u.fs_inv_sc = "
       "a.fs_inv_sc AND u.fs_inv_quale = a.fs_inv_quale AND u.fn_inv_num = a.fn_inv_num AND u.fs_inv_carscar = 'U')"},
      {0, "", "10", "9999", "", "", "fs_inv_carscar = 'E' AND fn_inv_num <= 10"},
      {0, "5", "12", "2010", "", "", "fs_inv_carscar = 'E' AND fn_inv_num BETWEEN 5 AND 12"},
      {0, "", "", "9999", "", "Palestra-120", "fs_inv_carscar = 'E' AND fi_inv_rep_id = 120"},
      {0, "", "", "9999", "10-Macchine d'ufficio", "",
       "fs_inv_carscar = 'E' AND fn_inv_art_id IN (603, 606)"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.condizione);
    // Without this the run would ask about existing files, which has no scripted answer here, and
    // rows of the previous case could be counted again.
    for (int i = 1; i <= 9; ++i) QFile::remove(percorso(i));
    s.tipo = c.tipo;
    s.daN = QString::fromLatin1(c.da);
    s.adN = QString::fromLatin1(c.a);
    // Set for each case because the selection is shared by the loop and a run can change its year.
    s.anno = QString::fromLatin1(c.anno);
    s.voceCategoria = QString::fromUtf8(c.categoria);
    s.voceUbicazione = QString::fromLatin1(c.ubicazione);
    s.escludiBeni = false;
    host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
    host().answerMessage(mb::Ok, QStringLiteral("Operazione Terminata"));
    const Esito_Sidi esito = Esegui_Export_Sidi(ambiente(), s);
    const int attesi = conta(QString::fromLatin1(c.condizione));
    // Keeps a case from passing merely because both the export and the count found nothing.
    EXPECT_GT(attesi, 0);
    EXPECT_EQ(esito.beni, attesi);
    EXPECT_EQ(righe(File_Beni).size(), attesi);
  }
}

// The year of a good: its load year, or the year of its load date when the load year is blank.
TEST_F(ExportSidi, LAnnoDelBene) {
  // The type is left at the fixture's default, so the count asks for the same two flags as the
  // type 1 selection above, loaded with 'E' and marked 'N'. No number range is set, since that
  // would override the year.
  const int conAnno = ambiente().connessione().query(QStringLiteral(
      "SELECT COUNT(*) FROM tb_mag_inv WHERE fs_inv_sc = '0002' AND fs_inv_quale = '01' AND fs_inv_carscar = 'E' "
      "AND fs_inv_sc_sn = 'N' AND ((TRIM(fs_inv_car_anno) <> '' AND fs_inv_car_anno = '2015') OR "
      "(TRIM(fs_inv_car_anno) = '' AND strftime('%Y', fd_inv_data) = '2015'))")).value(0).toInt();
  ASSERT_GT(conAnno, 0);
  s.anno = QStringLiteral("2015");
  host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
  host().answerMessage(mb::Ok, QStringLiteral("Operazione Terminata"));
  EXPECT_EQ(Esegui_Export_Sidi(ambiente(), s).beni, conAnno);
}

}  // namespace
