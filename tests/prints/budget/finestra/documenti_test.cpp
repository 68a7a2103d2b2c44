/*
 * Covers the two modes that produce documents from templates: "M", which lists payment orders and
 * lets the person pick them, and "D", which works on the budget without orders. The fixture
 * prepares the folders, ini settings and signatures, and preparaOrdini() adds the orders; both
 * have to come before apri(), because the load reads them. From there a test filters the list,
 * picks orders, chooses a template and presses CmdOk, then reads the resulting file and the host's
 * record of opened documents. Two tests without a window check the fixed-width row format and the
 * amounts that the list and the total rely on.
 */
#include "../prova_bilancio.h"

#include "output/documenti_form.h"
#include "output/input_va.h"
#include "prints/budget/documenti_bilancio.h"

#include <QFile>
#include <QRegularExpression>

namespace prova_bilancio {

namespace {

using prints::budget::Importo_Ammesso;
using prints::budget::Riga_Lista_Ordini;
using prints::budget::Voce_Ordine_Scelto;

// Opened without text translation, so "\r\n" reaches the line-ending checks unchanged. A file that
// cannot be opened gives an empty array, which is why callers test for emptiness before looking at
// the contents.
QByteArray leggi(const QString& percorso) {
  QFile f(percorso);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList righe(const platform::ListControl& lista) {
  QStringList v;
  for (int i = 0; i < lista.listCount(); ++i) v << lista.list(i);
  return v;
}

// The numbers of the orders listed to pick.
QStringList numeri(const QVBISTMA& f) {
  QStringList n;
  for (const QString& r : righe(f.Lista_Ord)) n << prints::budget::Numero_Ordine(r);
  return n;
}

}  // namespace

// The document modes on the demo database, with the document settings in place: the templates
// folder (which the load fills with the templates the suite ships) and the documents folder.
class DocumentiBilancio : public ProvaBilancio {
 protected:
  void SetUp() override {
    // Comes first because the environment used by the following lines is set up by the base
    // fixture.
    ProvaBilancio::SetUp();
    // The templates the suite ships, in the install's data folder, where the load finds them.
    const QString origine = QStringLiteral(BRONDAL_TEST_DATA "/../../data/modelli/bilancio");
    const QString spediti = ambiente().cartelle().dataDir + QStringLiteral("/modelli/bilancio");
    QDir().mkpath(spediti);
    // QFile::copy does not overwrite, so this relies on the target folder not holding these names
    // yet. A failed copy ends SetUp, and GoogleTest then skips the test body.
    for (const QString& nome : QDir(origine).entryList(QDir::Files))
      ASSERT_TRUE(QFile::copy(origine + QLatin1Char('/') + nome, spediti + QLatin1Char('/') + nome));
    // Both paths end with a slash, since the tests and the ini values use them as prefixes and add
    // the file name directly.
    modelli = prova.cartella() + QStringLiteral("/modelli/");
    documenti = prova.cartella() + QStringLiteral("/documenti/");
    QDir().mkpath(modelli);
    QDir().mkpath(documenti);
    // The window finds its folders through these entries, so they have to be written before a test
    // calls apri().
    platform::ini::writeString(fileIniCondiviso(), QStringLiteral("AMBIENTE"), QStringLiteral("Path_Img_Bil"),
                               modelli);
    platform::ini::writeString(fileIniCondiviso(), QStringLiteral("AMBIENTE"),
                               QStringLiteral("Path_File_Bil"), documenti);
    platform::ini::writeString(prova.localIni(), QStringLiteral("AMBIENTE"), QStringLiteral("Editor_Rtf"),
                               QStringLiteral("lowriter"));
    // Replaces any signatures in the database with three known ones, since the generated documents
    // print them.
    esegui(QStringLiteral("DELETE FROM tb_cnt_firme"));
    esegui(QStringLiteral(
        "INSERT INTO tb_cnt_firme VALUES ('0001', '0001', 'MARIA BIANCHI', 'Il Dirigente Scolastico'), "
        "('0001', '0002', 'LUCA NERI', 'Il Direttore S.G.A.'), ('0001', '0003', 'SARA VERDI', 'Il Presidente "
        "del Consiglio')"));
  }

  // Payment orders of school 0001: 1, 3 and 5 on account 02 01 (sub-items 005, 003, 005), 2 on
  // project P/2, 4 without account rows, 6 dated today (the day the tests run on). Orders 1 to 3
  // pay commitment 1, whose creditor is CARTOLERIA ROSSI.
  void preparaOrdini() {
    // Has to run first: the orders below refer to commitments 1 and 2.
    preparaImpegni();
    const QString a = anno();
    // Deleting the row first keeps the insert from clashing with a supplier that already has this
    // code, and fixes the name the documents must show.
    esegui(QStringLiteral("DELETE FROM tb_mag_fornit WHERE fs_fornit_id = '000042'"));
    esegui(
        QStringLiteral("INSERT INTO tb_mag_fornit (fs_fornit_id, fs_fornit_tipo, fs_fornit_ragsoc) VALUES "
                       "('000042', 'C', 'CARTOLERIA ROSSI')"));
    // The parts of the bank code before the account number are the same for the orders, so two
    // documents lines differ in the last placeholder only.
    const QString pag = QStringLiteral(
        "INSERT INTO tb_cnt_ord_pag (fs_pag_sc, fs_pag_anno, fi_pag_num, fi_pag_nimp, fi_pag_prgcnt, "
        "fs_pag_annoc, fd_pag_Data, fs_pag_desc, fdc_pag_imp, fs_pag_stato, fs_pag_paese, fs_pag_cin1, "
        "fs_pag_cin2, fs_pag_abi, fs_pag_cab, fs_pag_nccb) VALUES ('0001', ?, ?, ?, 1, ?, ?, ?, ?, '0', "
        "'IT', "
        "'60', 'X', '05428', '11101', ?)");
    // The placeholders after the order number are the type and number of the project or activity,
    // then aggregate, item, sub-item and amount. The values "A", 1, 2, 1, 5 therefore mean
    // activity A/1 on account 02 01 005.
    const QString pcp = QStringLiteral(
        "INSERT INTO tb_cnt_pcp (fs_pcp_sc, fs_pcp_anno, fi_pcp_num, fi_pcp_prgcnt, fs_pcp_aggr_id, "
        "fi_pcp_prgatt_id, fi_pcp_aggr, fi_pcp_voce, fi_pcp_svoce, fdc_pcp_imp) VALUES ('0001', ?, ?, 1, ?, "
        "?, "
        "?, ?, ?, ?)");
    // An invalid QVariant is bound as SQL NULL, which gives an order without a bank account
    // number.
    const QVariant nulla;
    esegui(pag, {a, 1, 1, a, QDate(2024, 3, 1), "CARTA PER FOTOCOPIE", 100.5, "000000123456"});
    esegui(pcp, {a, 1, "A", 1, 2, 1, 5, 100.5});
    esegui(pag, {a, 2, 1, a, QDate(2024, 3, 10), "TONER", 250.0, nulla});
    esegui(pcp, {a, 2, "P", 2, 1, 2, 0, 250.0});
    // The braces are there because RTF uses them for grouping; the document must show them
    // escaped.
    esegui(pag, {a, 3, 1, a, QDate(2024, 3, 20), "MANUTENZIONE {CALDAIA}", 1034.1, "000000654321"});
    esegui(pcp, {a, 3, "A", 1, 2, 1, 3, 1034.1});
    // Has no row in tb_cnt_pcp on purpose, so the tests can check that such an order stays out of
    // the list.
    esegui(pag, {a, 4, 2, a, QDate(2024, 3, 15), "SENZA CONTO", 10.0, nulla});
    esegui(pag, {a, 5, 2, a, QDate(2024, 4, 1), "RILEGATURE", 80.0, nulla});
    esegui(pcp, {a, 5, "A", 1, 2, 1, 5, 80.0});
    esegui(pag, {a, 6, 2, a, AmbienteProva_oggi(), "ORDINE DEL GIORNO", 12.0, nulla});
    esegui(pcp, {a, 6, "A", 1, 2, 1, 5, 12.0});
  }

  // Takes the date from the fixed test clock and not from the system, so order 6 is the order of
  // the day whenever the suite runs.
  static QDate AmbienteProva_oggi() { return support::AmbienteProva::adessoFisso().date(); }

  // Every order of the year: both dates left as "00/00/0000".
  static void tutteLeDate(QVBISTMA& f) {
    // The assertions need a void function, and a failure returns from this helper without stopping
    // the test that called it.
    ASSERT_TRUE(f.Da_Data.focus());
    ASSERT_TRUE(f.Da_Data.edit(QStringLiteral("00/00/0000")));
    ASSERT_TRUE(f.A_Data.focus());
    ASSERT_TRUE(f.A_Data.edit(QStringLiteral("00/00/0000")));
    // Leaving the second box is the last step, so that the list is read with both bounds cleared.
    ASSERT_TRUE(f.Intesta_Stampa.focus());
  }

  static void scegliModello(QVBISTMA& f, const QString& nome) {
    const int i = f.Lista_Img.findItem(nome);
    // Entry 0 of the template list is blank, so a valid template sits at 1 or higher; the check
    // also refuses the negative index of a name that is not found.
    ASSERT_GT(i, 0) << nome.toStdString();
    ASSERT_TRUE(f.Lista_Img.choose(i));
  }

  QString modelli;
  QString documenti;
};

// ---- The rows of the orders to pick ------------------------------------------------------------------

TEST(RigheMandati, LeColonneFisseDellaListaEDeiMandatiScelti) {
  struct Caso {
    QVariant numero, data, importo, descrizione;
    // Compared after trimming, so the padding is checked through the length instead.
    const char* riga;  // without the description's padding
    int lunghezza;
  };
  const QString lunga(60, QLatin1Char('D'));
  // The places are 5 for the number, 10 for the date, 10 for the amount and 54 for the
  // description, plus three bars: 82 characters. In the last case the number takes 6 places and
  // the amount 11, which makes 84.
  const Caso casi[] = {
      {3, QDate(2024, 3, 1), 120.5, QStringLiteral("Cancelleria"), "    3|01/03/2024|     120,5|Cancelleria",
       82},
      {12, QDate(2024, 12, 31), 1034.0, QVariant(), "   12|31/12/2024|      1034|", 82},
      // Too long for their places: written whole, the row grows.
      {123456, QDate(2024, 1, 2), 12345678.25, QStringLiteral("X"), "123456|02/01/2024|12345678,25|X", 84},
  };
  for (const Caso& c : casi) {
    const QString riga = Riga_Lista_Ordini(c.numero, c.data, c.importo, c.descrizione);
    EXPECT_EQ(riga.trimmed(), QString::fromUtf8(c.riga).trimmed());
    EXPECT_EQ(riga.size(), c.lunghezza);
    // The number must be readable back from the row even when it overflows its five places, since
    // the picks depend on it.
    EXPECT_EQ(prints::budget::Numero_Ordine(riga), QString::number(c.numero.toLongLong()));
  }
  // The description starts at position 28, after 5 + 1 + 10 + 1 + 10 + 1 characters, and is cut at
  // 54.
  EXPECT_EQ(Riga_Lista_Ordini(7, QDate(2024, 3, 1), 1.0, lunga).mid(28), lunga.left(54));
  // A picked entry keeps number, date, amount and 42 characters of the description.
  EXPECT_EQ(Voce_Ordine_Scelto(Riga_Lista_Ordini(7, QDate(2024, 3, 1), 1.0, lunga)).size(), 70);
  // The cut counts 42 characters of description and not 70 of the whole row, so a six-digit number
  // makes the entry 71 long.
  EXPECT_EQ(Voce_Ordine_Scelto(Riga_Lista_Ordini(123456, QDate(2024, 3, 1), 1.0, lunga)),
            QStringLiteral("123456|01/03/2024|         1|") + lunga.left(42));
}

TEST(RigheMandati, IlTotaleDeiMandatiSceltiEUnNumeroConAlPiuUnaVirgola) {
  // Digits with at most one comma pass, and the comma may come first or last. An empty text passes
  // too, but a comma alone does not; nor do a sign or a decimal point.
  for (const char* buono : {"", "12", "12,5", ",5", "12,"})
    EXPECT_TRUE(Importo_Ammesso(QString::fromUtf8(buono))) << buono;
  for (const char* cattivo : {"1,2,3", "+3", "1.5", "abc", ","})
    EXPECT_FALSE(Importo_Ammesso(QString::fromUtf8(cattivo))) << cattivo;
  EXPECT_DOUBLE_EQ(prints::budget::Valore_Importo(QStringLiteral("1234,5")), 1234.5);
  // Empty counts as zero, so the first pick can be added to an empty total.
  EXPECT_DOUBLE_EQ(prints::budget::Valore_Importo(QString()), 0.0);
}

// ---- Mode "M": load, filters, picks ------------------------------------------------------------------

TEST_F(DocumentiBilancio, LaDistintaSiApreConIMandatiDelGiornoEIModelliForniti) {
  preparaOrdini();
  QVBISTMA& f = apri(QStringLiteral("M"));
  EXPECT_EQ(f.caption(), QStringLiteral("STAMPE PARAMETRICHE DA MANDATI DI PAGAMENTO"));
  EXPECT_TRUE(f.Edit_Testo.visible());
  EXPECT_TRUE(f.Edit_Testo.caption().endsWith(QStringLiteral(" e del mandato da trattare")));
  EXPECT_FALSE(f.Frm_Campi.visible());
  EXPECT_FALSE(f.Sostituisci.visible());
  // The option is hidden in this mode, yet it is set.
  EXPECT_EQ(f.Sostituisci.value(), 1);
  EXPECT_FALSE(f.Data_Riferimento.visible());
  // The load proposes the current day for the period, and order 6 is the one with that date.
  EXPECT_EQ(numeri(f), QStringList{QStringLiteral("6")});
  EXPECT_EQ(f.Lista_Ord.listIndex(), 0);
  // The row chosen by the load is not picked.
  EXPECT_EQ(f.Lb_Man.listCount(), 0);
  // Back at 0 once the load has ended; left up, it would mark the window as still loading.
  EXPECT_EQ(f.Arrays.Caricamento_In_Corso, 0);
  // The templates the suite ships are in the templates folder, listed in name order.
  EXPECT_TRUE(QFile::exists(modelli + QStringLiteral("CH8Bis.rtf")));
  EXPECT_EQ(f.Lista_Img.list(0), QString());
  // Index 0 is the blank entry and a missing name gives a negative index, so 1 is the lowest valid
  // result.
  EXPECT_GE(f.Lista_Img.findItem(QStringLiteral("CH8Bis.rtf")), 1);
  // The built-in selections of the mode, the first loaded with its template.
  EXPECT_EQ(f.Stampa_Sel.list(0), QStringLiteral("001 - Bollettino Mod. CH 8 bis"));
  EXPECT_EQ(f.Nome_Testo.text(), QStringLiteral("CH8Bis.rtf"));
  EXPECT_EQ(f.Lista_Img.text(), QStringLiteral("CH8Bis.rtf"));
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(DocumentiBilancio, IFiltriDellaListaDeiMandati) {
  preparaOrdini();
  QVBISTMA& f = apri(QStringLiteral("M"));
  tutteLeDate(f);
  // An order without account rows is never listed.
  EXPECT_EQ(numeri(f), (QStringList{"1", "2", "3", "5", "6"}));
  EXPECT_EQ(f.Lista_Ord.list(0).left(28), QStringLiteral("    1|01/03/2024|     100,5|"));

  // Both bounds are inclusive.
  ASSERT_TRUE(f.Da_Data.focus());
  // Order 2 is dated on the first bound and order 3 on the last. Order 4 falls between them but
  // has no account rows, so it does not appear.
  ASSERT_TRUE(f.Da_Data.edit(QStringLiteral("10/03/2024")));
  ASSERT_TRUE(f.A_Data.focus());
  ASSERT_TRUE(f.A_Data.edit(QStringLiteral("20/03/2024")));
  ASSERT_TRUE(f.Intesta_Stampa.focus());
  EXPECT_EQ(numeri(f), (QStringList{"2", "3"}));
  tutteLeDate(f);

  struct Caso {
    const char* progetto;
    const char* conto;
    // The texts typed in the three Tp boxes: aggregate, item and sub-item.
    std::array<const char*, 3> livelli;
    QStringList attesi;
  };
  // The first case filters by project, the next two by an account from the list, the fourth by
  // typed levels. In the last case "0", "x" and an empty box put no limit, so the full list
  // returns.
  const Caso casi[] = {
      {"P/2 - PROGETTO DUE", "", {"", "", ""}, {"2"}},
      // Sub-item 000 takes every sub-item of the item.
      {"", "02 01 000 - FUNZIONAMENTO", {"", "", ""}, {"1", "3", "5", "6"}},
      {"", "02 01 005 - CANCELLERIA", {"", "", ""}, {"1", "5", "6"}},
      {"", "", {"2", "1", "3"}, {"3"}},
      {"", "", {"0", "x", ""}, {"1", "2", "3", "5", "6"}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::string(c.progetto) + c.conto);
    // The combo boxes are refilled by hand with a blank entry and the one under test, so the cases
    // do not depend on what the load found. Choosing the blank removes that filter.
    f.Progetto_Sel.clear();
    f.Progetto_Sel.addItem(QString());
    f.Progetto_Sel.addItem(QString::fromUtf8(c.progetto));
    f.Progetto_Sel.setListIndex(*c.progetto ? 1 : 0);
    f.Aggregato_Sel.clear();
    f.Aggregato_Sel.addItem(QString());
    f.Aggregato_Sel.addItem(QString::fromUtf8(c.conto));
    f.Aggregato_Sel.setListIndex(*c.conto ? 1 : 0);
    // Written for each case, so the levels of one do not carry over into the next.
    for (int i = 0; i < 3; ++i) f.Tp(i).setText(QString::fromUtf8(c.livelli[std::size_t(i)]));
    // Setting the controls from code is followed by a pass through A_Data, because leaving that
    // box makes the window read the list again.
    ASSERT_TRUE(f.A_Data.focus());
    ASSERT_TRUE(f.Intesta_Stampa.focus());
    EXPECT_EQ(numeri(f), c.attesi);
  }

  // The free filter tests each order's own description, whatever the control print's columns.
  f.Progetto_Sel.setListIndex(0);
  f.Aggregato_Sel.setListIndex(0);
  for (int i = 0; i < 3; ++i) f.Tp(i).setText(QString());
  ASSERT_TRUE(f.Filtro_Su_Descr.focus());
  // Order 2 reads "TONER", so the match ignores case and the blanks around the typed text.
  ASSERT_TRUE(f.Filtro_Su_Descr.edit(QStringLiteral(" toner ")));
  ASSERT_TRUE(f.Intesta_Stampa.focus());
  EXPECT_EQ(numeri(f), QStringList{QStringLiteral("2")});

  // Nothing passes: an empty list, nothing chosen, and the flag is down again.
  ASSERT_TRUE(f.Filtro_Su_Descr.focus());
  ASSERT_TRUE(f.Filtro_Su_Descr.edit(QStringLiteral("NESSUNO")));
  ASSERT_TRUE(f.Intesta_Stampa.focus());
  EXPECT_EQ(f.Lista_Ord.listCount(), 0);
  EXPECT_EQ(f.Lista_Ord.listIndex(), -1);
  EXPECT_EQ(f.Arrays.Caricamento_In_Corso, 0);
}

TEST_F(DocumentiBilancio, LaSceltaDeiMandatiELaLoroSomma) {
  preparaOrdini();
  QVBISTMA& f = apri(QStringLiteral("M"));
  tutteLeDate(f);
  // Choosing a row is what picks it. The rows are orders 1, 2, 3, 5 and 6, so these are the first
  // three.
  for (int i : {0, 1, 2}) ASSERT_TRUE(f.Lista_Ord.choose(i));
  EXPECT_EQ(f.N_ro.caption(), QStringLiteral("03"));
  // 100,5 + 250 + 1034,1 = 1384,6, written with a comma and no trailing zero.
  EXPECT_EQ(f.Somma_boll.text(), QStringLiteral("1384,6"));
  EXPECT_EQ(righe(f.Lb_Man),
            (QStringList{Voce_Ordine_Scelto(f.Lista_Ord.list(0)), Voce_Ordine_Scelto(f.Lista_Ord.list(1)),
                         Voce_Ordine_Scelto(f.Lista_Ord.list(2))}));
  EXPECT_EQ(f.Lb_Man.listIndex(), 2);

  // The same order twice is refused; nothing changes.
  host().answerMessage(
      mb::Ok, QStringLiteral("Il Mandato selezionato è già presente nella lista. Impossibile aggiungerlo"));
  // Row 1 is order 2, already picked. The message is shown, and neither the count nor the total
  // moves.
  ASSERT_TRUE(f.Lista_Ord.choose(1));
  EXPECT_EQ(host().messages().back().title, f.caption());
  EXPECT_EQ(f.N_ro.caption(), QStringLiteral("03"));
  EXPECT_EQ(f.Somma_boll.text(), QStringLiteral("1384,6"));

  // A total typed by the person is the base of the next pick.
  ASSERT_TRUE(f.Somma_boll.focus());
  // Emptying the box does not clear the picks by itself, because that happens when it is left; the
  // focus stays here while the new total is typed.
  ASSERT_TRUE(f.Somma_boll.edit(QString()));
  ASSERT_TRUE(f.Somma_boll.type(QStringLiteral("1000.5")));
  // A typed point is turned into a comma, the one separator the total accepts.
  EXPECT_EQ(f.Somma_boll.text(), QStringLiteral("1000,5"));
  // Row 3 is order 5, for 80: 1000,5 + 80 = 1080,5. The typed total is the starting value, not the
  // sum of the picked rows.
  ASSERT_TRUE(f.Lista_Ord.choose(3));
  EXPECT_EQ(f.Somma_boll.text(), QStringLiteral("1080,5"));
  EXPECT_EQ(f.N_ro.caption(), QStringLiteral("04"));

  // A total that is no number is refused where it is typed.
  ASSERT_TRUE(f.Somma_boll.focus());
  ASSERT_TRUE(f.Somma_boll.edit(QStringLiteral("1,2,3")));
  host().answerMessage(mb::Ok, QStringLiteral("Valore non ammesso."));
  // The refusal keeps the focus, so the attempt to move it returns false.
  EXPECT_FALSE(f.Intesta_Stampa.focus());
  EXPECT_EQ(host().messages().back().title, QStringLiteral("Errore"));
  EXPECT_TRUE(f.Somma_boll.hasFocus());

  // An emptied total empties the picked orders and their count.
  ASSERT_TRUE(f.Somma_boll.edit(QStringLiteral("  ")));
  ASSERT_TRUE(f.Intesta_Stampa.focus());
  EXPECT_EQ(f.Lb_Man.listCount(), 0);
  EXPECT_EQ(f.N_ro.caption(), QString());

  // "&Cancella" empties everything.
  ASSERT_TRUE(f.Lista_Ord.choose(0));
  ASSERT_TRUE(f.Cmd_Azz.click());
  EXPECT_EQ(f.Lb_Man.listCount(), 0);
  EXPECT_EQ(f.Somma_boll.text(), QString());
  EXPECT_EQ(f.N_ro.caption(), QString());
}

// ---- Mode "M": OK ----------------------------------------------------------------------------------------

TEST_F(DocumentiBilancio, IControlliDiOkPrimaDellaDistinta) {
  // The checks run in sequence, and each step below removes one obstacle so that CmdOk gets as far
  // as the next: no order, an order not in the database, a blank in the template name, a template
  // not in the folder.
  preparaOrdini();
  QVBISTMA& f = apri(QStringLiteral("M"));
  f.Lista_Ord.clear();
  host().answerMessage(mb::Ok, QStringLiteral("Occorre scegliere almeno un Mandato. Impossibile proseguire"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_TRUE(f.Lista_Ord.hasFocus());

  // An order the school no longer has.
  f.Lista_Ord.addItem(Riga_Lista_Ordini(99, QDate(2024, 3, 1), 1.0, QStringLiteral("SPARITO")));
  f.Lista_Ord.setListIndex(0);
  host().answerMessage(mb::Ok,
                       QStringLiteral("Il Mandato selezionato non è stato trovato. Impossibile proseguire"));
  ASSERT_TRUE(f.CmdOk.click());

  // Reads the real orders back into the list, replacing the made-up row, so that the next two
  // clicks reach the checks on the template.
  tutteLeDate(f);
  // CmdOk takes the template name from this element, so writing it directly gets past the checks
  // made while a name is typed.
  f.Arrays.Campi_In_Stampa[0] = QStringLiteral("CH8 Bis.rtf");
  host().answerMessage(mb::Ok, QStringLiteral("Non sono ammessi spazi nei nomi dei file immagine"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_TRUE(f.Lista_Img.hasFocus());

  f.Arrays.Campi_In_Stampa[0] = QStringLiteral("Manca.rtf");
  host().answerMessage(mb::Ok, QStringLiteral("Il testo richiamato in stampa nel percorso ") + modelli +
                                   QStringLiteral("Manca.rtf non esiste. Impossibile proseguire"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_TRUE(f.Anno_Sel.hasFocus());
  EXPECT_GE(host().beeps(), 1);
  // After four refused runs the documents folder must still be empty.
  EXPECT_TRUE(QDir(documenti).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(DocumentiBilancio, LaDistintaDiTreMandatiNellaCartellaDellaScuola) {
  preparaOrdini();
  QVBISTMA& f = apri(QStringLiteral("M"));
  tutteLeDate(f);
  scegliModello(f, QStringLiteral("CH8Bis.rtf"));
  for (int i : {0, 1, 2}) ASSERT_TRUE(f.Lista_Ord.choose(i));
  // With this option on, the file name gets the current order as a five-digit prefix; the tests
  // without it expect the template name alone.
  ASSERT_TRUE(f.Salva_File.click());
  // The current order of the list names the saved document.
  host().answerMessage(mb::Ok, QStringLiteral("già presente"));
  // Choosing the row again is refused as a duplicate, but it makes order 3 the current one, hence
  // the prefix 00003 below.
  ASSERT_TRUE(f.Lista_Ord.choose(2));
  ASSERT_TRUE(f.CmdOk.click());
  const QString percorso = documenti + QStringLiteral("0001/00003_CH8Bis.rtf");
  const QByteArray dati = leggi(percorso);
  ASSERT_FALSE(dati.isEmpty())
      << QDir(documenti + QStringLiteral("0001")).entryList().join(QLatin1Char(' ')).toStdString();
  // The last two texts are the full bank codes: country, check digits, one letter, the two
  // five-digit codes and twelve places for the account. Order 2 has no account number, so dashes
  // fill those places.
  for (const char* atteso : {"CARTA PER FOTOCOPIE", "MANUTENZIONE \\{CALDAIA\\}", "CARTOLERIA ROSSI", "TONER",
                             "IT60X0542811101000000123456", "IT60X0542811101------------"})
    EXPECT_TRUE(dati.contains(atteso)) << atteso;
  // Equal counts mean that no line feed stands without a carriage return before it.
  EXPECT_EQ(dati.count("\r\n"), dati.count('\n'));
  EXPECT_EQ(host().documentsOpened(), QStringList{percorso});
  // The picked orders are cleared after the run.
  EXPECT_EQ(f.Lb_Man.listCount(), 0);
  EXPECT_EQ(f.Somma_boll.text(), QString());
  EXPECT_EQ(f.N_ro.caption(), QString());
}

// The list of the codes 1 to 99 on the current order of the list, its free values typed in the
// dialog that asks them one by one: the document byte for byte.
TEST_F(DocumentiBilancio, IlDocumentoDeiCodiciSulMandatoCorrente) {
  preparaOrdini();
  QVBISTMA& f = apri(QStringLiteral("M"));
  tutteLeDate(f);
  scegliModello(f, QStringLiteral("ParStMan.rtf"));
  for (int i : {0, 2}) ASSERT_TRUE(f.Lista_Ord.choose(i));
  // Order 3 must be current, because the template takes its single-order data from there, while
  // the total comes from the two picked orders.
  ASSERT_EQ(f.Lista_Ord.listIndex(), 2);
  QStringList richieste;
  // One handler is queued for each of the twenty dialogs. n is captured by value, so each keeps
  // its own number, while richieste is shared and gathers the captions in the order they appear.
  // The third answer contains braces to test their escaping.
  for (int n = 1; n <= 20; ++n)
    host().onModal<output::Input_Va>(QStringLiteral("Input_Va"), [&richieste, n](output::Input_Va& d) {
      richieste << d.Testo_Pre1.caption();
      d.Testo_Input.setText(n == 3 ? QStringLiteral("{graffa}") : QStringLiteral("Libero %1").arg(n));
      d.CmdOk.click();
    });
  ASSERT_TRUE(f.CmdOk.click());
  // Also confirms that the dialog really opened twenty times, since a handler that was not reached
  // would leave its caption out.
  ASSERT_EQ(richieste.size(), 20);
  EXPECT_TRUE(richieste.first().contains(QStringLiteral("80"))) << richieste.first().toStdString();
  const QString percorso = documenti + QStringLiteral("0001/ParStMan.rtf");
  const QString oro = QStringLiteral(BRONDAL_TEST_DATA "/documenti_bilancio/finestra_ParStMan.rtf");
  // With this variable set, the new output becomes the reference file before the comparison, so
  // such a run updates the expected result and does not test it. The old file is removed first
  // because QFile::copy does not overwrite.
  if (qEnvironmentVariableIsSet("BRONDAL_AGGIORNA_ORO")) {
    QFile::remove(oro);
    ASSERT_TRUE(QFile::copy(percorso, oro));
  }
  const QByteArray dati = leggi(percorso);
  // Comparing whole files works because the clock, orders, signatures and typed answers are fixed
  // by the test.
  EXPECT_EQ(dati, leggi(oro));
  // The current order (3) and the total of the two picked ones; the brace of a free value escaped.
  for (const char* atteso : {"MANUTENZIONE \\{CALDAIA\\}", "CARTOLERIA ROSSI", "1134,6", "\\{graffa\\}",
                             "Libero 20", "MARIA BIANCHI", "15/01/2025"})
    EXPECT_TRUE(dati.contains(atteso)) << atteso;
  EXPECT_EQ(dati.count("\r\n"), dati.count('\n'));
}

TEST_F(DocumentiBilancio, UnModelloConLeTildeSenzaMandatiSceltiNonFaNulla) {
  preparaOrdini();
  QVBISTMA& f = apri(QStringLiteral("M"));
  // Order 6 is current in the list but has not been picked. This template needs picked orders, so
  // a current one is not enough and no document is written.
  scegliModello(f, QStringLiteral("CH8Bis.rtf"));
  host().answerMessage(
      mb::Ok, QStringLiteral("Occorre aver inserito nella lista almeno un Mandato. Impossibile proseguire"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_TRUE(f.Lista_Ord.hasFocus());
  EXPECT_FALSE(QFile::exists(documenti + QStringLiteral("0001/CH8Bis.rtf")));
  EXPECT_TRUE(host().documentsOpened().isEmpty());
}

TEST_F(DocumentiBilancio, IlDocumentoApertoSiAttendeOSiRinuncia) {
  preparaOrdini();
  QVBISTMA& f = apri(QStringLiteral("M"));
  tutteLeDate(f);
  scegliModello(f, QStringLiteral("Dec_Acq_No_Consip.rtf"));
  ASSERT_TRUE(f.Lista_Ord.choose(0));
  // The run that would create the school's folder has not happened yet, so it is made here to hold
  // the lock file.
  QDir().mkpath(documenti + QStringLiteral("0001"));
  // The office suite's lock file of the document.
  QFile blocco(documenti + QStringLiteral("0001/.~lock.Dec_Acq_No_Consip.rtf#"));
  ASSERT_TRUE(blocco.open(QIODevice::WriteOnly));
  // The file may be closed and empty: its presence under this name is what marks the document as
  // open.
  blocco.close();
  host().answerMessage(mb::Cancel, QStringLiteral("Il documento è aperto."));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_FALSE(QFile::exists(documenti + QStringLiteral("0001/Dec_Acq_No_Consip.rtf")));
  // Giving up still clears the picked orders, as a completed run does.
  EXPECT_EQ(f.Lb_Man.listCount(), 0);
  EXPECT_TRUE(host().documentsOpened().isEmpty());
}

// ---- Mode "D"
// ----------------------------------------------------------------------------------------------

TEST_F(DocumentiBilancio, IDocumentiDaBilancioConIlLoroRegistro) {
  QVBISTMA& f = apri(QStringLiteral("D"));
  EXPECT_EQ(f.caption(), QStringLiteral("STAMPE PARAMETRICHE DA AREA NUOVO BILANCIO"));
  EXPECT_FALSE(f.Lista_Ord.visible());
  EXPECT_FALSE(f.Frm_Man.visible());
  EXPECT_FALSE(f.Da_Data.enabled());
  EXPECT_FALSE(f.Anno_Sc2.enabled());
  EXPECT_FALSE(f.Filtro_Su_Descr.visible());
  const QString annoSc = shell::globali(ambiente()).Anno_Scol_Selezionato;
  EXPECT_EQ(f.Anno_Sc1.text(), annoSc);
  // The school year is shown as two calendar years, the second one higher than the first, and the
  // reference date is the first of September of the first year.
  EXPECT_EQ(f.Anno_Sc2.text(), QString::number(annoSc.toInt() + 1));
  EXPECT_EQ(f.Data_Riferimento.text(), QStringLiteral("01/09/") + annoSc);
  EXPECT_EQ(f.Stampa_Sel.list(0), QStringLiteral("001 - Analisi Programma Annuale"));
  EXPECT_EQ(f.Stampa_Sel.listCount(), 4);
  EXPECT_EQ(f.Nome_Testo.text(), QStringLiteral("AnalisiProgrammaAnnuale.rtf"));

  // The print date goes into the file name with its slashes turned into underscores, which gives
  // the prefix 01_09_2022_.
  f.Data_Stampa.setText(QStringLiteral("01/09/2022"));
  ASSERT_TRUE(f.CmdOk.click());
  const QString cartella = documenti + QStringLiteral("0001/");
  const QByteArray documento = leggi(cartella + QStringLiteral("01_09_2022_AnalisiProgrammaAnnuale.rtf"));
  ASSERT_FALSE(documento.isEmpty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(documento.contains("01/09/2022"));
  // The budget figures reach the window's documents: the forecast of each aggregate is a figure
  // (zero where the year has none), not a removed field.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("Aggregato 1 +[0-9.]+,[0-9][0-9]"))
                  .match(QString::fromLatin1(documento))
                  .hasMatch())
      << documento.constData();
  EXPECT_FALSE(documento.contains("500#"));
  // A text file named after the template, without the date, is written next to the document.
  EXPECT_TRUE(QFile::exists(cartella + QStringLiteral("AnalisiProgrammaAnnuale.TXT")));
  EXPECT_EQ(host().documentsOpened(),
            QStringList{cartella + QStringLiteral("01_09_2022_AnalisiProgrammaAnnuale.rtf")});
}

TEST_F(DocumentiBilancio, SenzaScuolaNessunDocumento) {
  QVBISTMA& f = apri(QStringLiteral("D"));
  // The empty entry at the end of the school list.
  ASSERT_TRUE(f.Scuola_Sel.choose(f.Scuola_Sel.listCount() - 1));
  host().answerMessage(mb::Ok, QStringLiteral("La Scuola è obbligatoria "));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().title, f.caption());
  EXPECT_TRUE(f.Anno_Sel.hasFocus());
  EXPECT_TRUE(QDir(documenti).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(DocumentiBilancio, UnaSelezioneSalvataSiRitrovaAllaRiapertura) {
  {
    // The reference lives in its own block because closeForm() ends the window; the second part
    // works on a new one.
    QVBISTMA& f = apri(QStringLiteral("D"));
    ASSERT_TRUE(f.Intesta_Stampa.focus());
    ASSERT_TRUE(f.Intesta_Stampa.edit(QStringLiteral("Analisi di prova")));
    scegliModello(f, QStringLiteral("ParStMan.rtf"));
    host().answerMessage(mb::Yes, QStringLiteral("E' stata impostata una nuova struttura. Vuoi Salvarla ?"));
    ASSERT_TRUE(f.Salva_Stampa.click());
    EXPECT_EQ(f.Stampa_Sel.list(4), QStringLiteral("005 - Analisi di prova"));
    host().closeForm(f);
  }
  // The record has the usual layout, with the template's file name in the field after the
  // description. The key is 004 because the four built-ins take 000 to 003.
  EXPECT_EQ(
      platform::ini::readString(fileIniCondiviso(), QStringLiteral("SELEZIONI SU STAMPE DOCUMENTI BILANCIO"),
                                QStringLiteral("Selezione004"), QString()),
      QStringLiteral("|Analisi di prova|ParStMan.rtf|||||0|"));
  // A selection saved with a template that is no longer in the folder (nor among those shipped).
  platform::ini::writeString(fileIniCondiviso(), QStringLiteral("SELEZIONI SU STAMPE DOCUMENTI BILANCIO"),
                             QStringLiteral("Selezione005"), QStringLiteral("|Senza modello|NonCEPiu.rtf|||||0|"));
  QVBISTMA& g = apri(QStringLiteral("D"));
  ASSERT_EQ(g.Stampa_Sel.listCount(), 6);
  ASSERT_TRUE(g.Stampa_Sel.choose(4));
  EXPECT_EQ(g.Intesta_Stampa.text(), QStringLiteral("Analisi di prova"));
  EXPECT_EQ(g.Nome_Testo.text(), QStringLiteral("ParStMan.rtf"));
  EXPECT_EQ(g.Arrays.Campi_In_Stampa[0], QStringLiteral("ParStMan.rtf"));
  // A selection whose template is not in the folder loads its description only.
  ASSERT_TRUE(g.Stampa_Sel.choose(5));
  EXPECT_EQ(g.Intesta_Stampa.text(), QStringLiteral("Senza modello"));
  EXPECT_EQ(g.Nome_Testo.text(), QStringLiteral("ParStMan.rtf"));
}

TEST_F(DocumentiBilancio, IlNomeDelModelloEVariaIlTesto) {
  QVBISTMA& f = apri(QStringLiteral("D"));
  struct Caso {
    const char* nome;
    const char* messaggio;  // nullptr: accepted
  };
  // ".RTF" has the right extension but four characters, one too few. "a.rtf" has exactly five and
  // passes with its extension in lower case.
  const Caso casi[] = {
      {".RTF", "Il nome del file deve essere almeno di 5 caratteri"},
      {"analisi.txt", "Il nome del file deve avere l'estensione .RTF"},
      {"../fuori.rtf", "Il nome del file non deve contenere percorsi"},
      {"a.rtf", nullptr},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ASSERT_TRUE(f.Nome_Testo.focus());
    ASSERT_TRUE(f.Nome_Testo.edit(QString::fromUtf8(c.nome)));
    if (c.messaggio != nullptr) host().answerMessage(mb::Ok, QString::fromUtf8(c.messaggio));
    // A refused name takes the focus back.
    EXPECT_EQ(f.Intesta_Stampa.focus(), c.messaggio == nullptr);
    EXPECT_EQ(f.Nome_Testo.hasFocus(), c.messaggio != nullptr);
    if (c.messaggio == nullptr) {
      EXPECT_TRUE(f.Cmd_Edit.enabled());
      EXPECT_EQ(f.Arrays.Campi_In_Stampa[0], QStringLiteral("a.rtf"));
    } else {
      // A refused name stays in the box but must not reach the element from which the document run
      // takes its template.
      EXPECT_NE(f.Arrays.Campi_In_Stampa[0], QString::fromUtf8(c.nome));
    }
  }

  // "Varia il Testo" on a new name makes an empty template, opens it and lists it.
  ASSERT_TRUE(f.Nome_Testo.focus());
  ASSERT_TRUE(f.Nome_Testo.edit(QStringLiteral("Nuovo.rtf")));
  // The name is taken over when the box is left, so the focus moves before the button is pressed.
  ASSERT_TRUE(f.Intesta_Stampa.focus());
  host().answerMessage(mb::Ok, QStringLiteral("Digitare Ok per proseguire."));
  ASSERT_TRUE(f.Cmd_Edit.click());
  // The new file has to be byte for byte the empty RTF text of the output module.
  EXPECT_EQ(leggi(modelli + QStringLiteral("Nuovo.rtf")), QByteArray(output::Rtf_Vuoto));
  EXPECT_EQ(host().documentsOpened(), QStringList{modelli + QStringLiteral("Nuovo.rtf")});
  EXPECT_GE(f.Lista_Img.findItem(QStringLiteral("Nuovo.rtf")), 1);
  // On an existing one it only opens it.
  const QByteArray prima = leggi(modelli + QStringLiteral("ParStMan.rtf"));
  scegliModello(f, QStringLiteral("ParStMan.rtf"));
  host().answerMessage(mb::Ok, QStringLiteral("Digitare Ok per proseguire."));
  ASSERT_TRUE(f.Cmd_Edit.click());
  EXPECT_EQ(leggi(modelli + QStringLiteral("ParStMan.rtf")), prima);
  EXPECT_EQ(f.Lista_Img.text(), QStringLiteral("ParStMan.rtf"));

  host().answerMessage(mb::Ok, QStringLiteral("Occorre indicare il nome del file da modificare o creare"));
  // Set from code and not through edit() and a change of focus, so the empty name meets the
  // button's own check.
  f.Nome_Testo.setText(QString());
  ASSERT_TRUE(f.Cmd_Edit.click());
}

}  // namespace prova_bilancio
