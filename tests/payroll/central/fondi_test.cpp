// The funding ledger: its list lines, the window in both run modes, the chapter editor with its
// save and removal, the paid total of a chapter and the opening of a new year.

#include "payroll/central/fondi_cu.h"
#include "payroll/central/fondi_stampe_cu.h"
#include "payroll/central/qvstficu.h"
#include "prova_cedolino.h"

#include "output/list_rec.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "shell/globali.h"
#include "shell/messaggi.h"
#include "support/cartella_openpyxl.h"
#include "support/manuali_prova.h"
#include "support/oro_prova.h"
#include "support/video_prova.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>

#include <optional>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace prova_cedolino;
namespace cu = payroll::cedolino_unico;
namespace RA = cu::Riga_Assegnazioni;
using cu::QVSTFICU;

// A list line has fixed columns: number in 0-2, a bar at 3, description in 4-88, a bar at 89,
// amount in 90-100, so 3+1+85+1+11 = 101 characters. Text that is too long is cut at different
// ends. The number "1234" keeps its first three characters and a 90-character description its
// first 85, while the amount "123456789012" keeps its last eleven and loses its leading 1.
TEST(RigaAssegnazioni, LaRigaDiCentoUnCaratteri) {
  struct Caso {
    const char* nome;
    QString numero, descrizione, importo, attesa_descrizione, attesa_importo;
  } casi[] = {
      {"ordinaria", QStringLiteral("1"), QStringLiteral("Assegnazione MOF"), QStringLiteral("1500,50"),
       QStringLiteral("Assegnazione MOF"), QStringLiteral("1500,50")},
      {"numero lungo", QStringLiteral("1234"), QStringLiteral("x"), QStringLiteral("1"), QStringLiteral("x"),
       QStringLiteral("1")},
      {"descrizione oltre 85", QStringLiteral("2"), QString(90, QLatin1Char('D')), QStringLiteral("9"),
       QString(85, QLatin1Char('D')), QStringLiteral("9")},
      {"importo oltre 11", QStringLiteral("3"), QStringLiteral("y"), QStringLiteral("123456789012"),
       QStringLiteral("y"), QStringLiteral("23456789012")},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const QString riga = RA::Componi(c.numero, c.descrizione, c.importo);
    // The length is asserted before the single positions are read, because at(89) on a shorter
    // string would be out of range.
    ASSERT_EQ(riga.size(), RA::Lunghezza);
    // The last argument of leftJustified also truncates, so the expected number is "1  " for "1"
    // and "123" for "1234".
    EXPECT_EQ(riga.left(3), c.numero.leftJustified(3, QLatin1Char(' '), true));
    EXPECT_EQ(riga.at(3), QLatin1Char('|'));
    EXPECT_EQ(riga.at(89), QLatin1Char('|'));
    EXPECT_EQ(RA::Descrizione(riga), c.attesa_descrizione);
    EXPECT_EQ(RA::Importo(riga), c.attesa_importo);
    EXPECT_TRUE(riga.endsWith(c.attesa_importo));
    // Deleting a line blanks its description and amount but keeps its number and both bars. The
    // line therefore stays 101 characters long and keeps its place in the list, and Cancellata
    // recognises it from its text alone.
    const QString cancellata = RA::Cancella(riga);
    EXPECT_EQ(cancellata, riga.left(3) + QLatin1Char('|') + QString(85, QLatin1Char(' ')) + QLatin1Char('|') +
                              QString(11, QLatin1Char(' ')));
    EXPECT_TRUE(RA::Cancellata(cancellata));
    EXPECT_FALSE(RA::Cancellata(riga));
  }
  // The dot groups thousands and the comma marks decimals: 1000.25 + 0.5 - 100 = 900.75. The
  // deleted third line adds nothing, although it was composed with an amount of 7.
  EXPECT_DOUBLE_EQ(
      cu::Totale_Assegnazioni(
          {RA::Componi(QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("1.000,25")),
           RA::Componi(QStringLiteral("2"), QStringLiteral("b"), QStringLiteral("0,5")),
           RA::Cancella(RA::Componi(QStringLiteral("3"), QStringLiteral("c"), QStringLiteral("7"))),
           RA::Componi(QStringLiteral("4"), QStringLiteral("d"), QStringLiteral("-100"))}),
      900.75);
}

TEST(RigaAssegnazioni, IlCampoImportoLasciato) {
  // The text an amount field holds once it is left: blanks around it go, an empty text becomes
  // "0", and a minus anywhere after the first character turns the whole text into "0". "1,2,3"
  // comes through unchanged because this step does not judge whether the text is a number; the
  // window refuses it in a later check.
  const std::pair<QString, QString> casi[] = {
      {QString(), QStringLiteral("0")},
      {QStringLiteral("  "), QStringLiteral("0")},
      {QStringLiteral("12-3"), QStringLiteral("0")},
      {QStringLiteral("5-"), QStringLiteral("0")},
      {QStringLiteral("-5"), QStringLiteral("-5")},
      {QStringLiteral(" 12,5 "), QStringLiteral("12,5")},
      {QStringLiteral("1,2,3"), QStringLiteral("1,2,3")},
  };
  for (const auto& [testo, atteso] : casi)
    EXPECT_EQ(cu::Importo_Assegnazione_Lasciato(testo), atteso) << testo.toStdString();
  // Display fields: grouped where it fits, the plain number where it does not.
  EXPECT_EQ(cu::Testo_Importo_FI(1500.5, 11), QStringLiteral("   1.500,50"));
  // The second argument is the field width and the text is right-aligned in it: "-249,50" has 7
  // characters, so 5 blanks precede it in a field of 12.
  EXPECT_EQ(cu::Testo_Importo_FI(-249.5, 12), QStringLiteral("     -249,50"));
  // With its grouping dots this amount would take 14 characters, more than the 11 asked for, so
  // the dots are dropped. The result still has 12 characters: a figure that is too wide sticks out
  // of its column and loses no digit.
  EXPECT_EQ(cu::Testo_Importo_FI(123456789.5, 11), QStringLiteral("123456789,50"));
  // The plain form has no padding, no grouping and no trailing zero. It is the form in which
  // carried-over balances are stored, as the "249,5" in the test of the new year shows.
  EXPECT_EQ(cu::Testo_Numero_FI(249.5), QStringLiteral("249,5"));
}

// Common ground for the window tests. It gives chapter 2024/2155/05 two known rows and offers
// helpers that drive the form through its own fields and buttons, then read the result back from
// the tables. The assertions thus compare what was stored with what was typed, without going
// through the form's own reading code.
class FondiCU : public ProvaCedolino {
 protected:
  void SetUp() override {
    // The base set-up comes first because db() is used straight after it.
    ProvaCedolino::SetUp();
    db().execute(QStringLiteral("DELETE FROM tb_sti_cu_fi_rig_brondal"));
    db().execute(QStringLiteral("DELETE FROM tb_sti_cu_rig_brondal"));
    // The two rows add up to 25000, the total the tests expect on the header of 2155/05. The
    // statement names no columns, so its values follow the table's column order and a column added
    // to the table has to be added here too.
    db().execute(QStringLiteral(
        "INSERT INTO tb_sti_cu_fi_rig_brondal VALUES ('2024', '2155', '05', 1, 'MOF', '20000', "
        "'0', '0'), ('2024', '2155', '05', 2, 'Integrazione', '5000', '0', '0')"));
  }

  QVSTFICU& apriFondi(const QString& modo = QStringLiteral("A")) {
    // The reference is taken while the pointer still owns the form. The move hands ownership to
    // the host and leaves the pointer empty, so tests must use the returned reference, and must
    // not use it beyond the life of the window.
    auto form = std::make_unique<QVSTFICU>(ambiente(), modo);
    QVSTFICU& f = *form;
    host().showForm(std::move(form));
    return f;
  }

  void trigger(const QString& sql) {
    // The statement runs on the Qt connection beneath db(), so a trigger made here acts on what
    // the form writes through db(). A failed ASSERT in this helper returns from the helper alone:
    // the test goes on with a recorded failure. The DROP of a trigger passes through here as well.
    QSqlQuery q(db().database());
    ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
  }

  // A chapter through the editor in "Caricamento": key, description and rows "descrizione=importo".
  void nuovoCapitolo(QVSTFICU& f, const QString& anno, const QString& capitolo, const QString& piano,
                     const QStringList& righe, int lavoro = 0) {
    // The work kind has to be chosen before the fields are filled, since choosing it empties the
    // chapter. The fields are then visited in order, each scrivi naming the control to go to next,
    // so that the rule for leaving a field runs, such as "1" becoming "01" in the plan.
    f.Scegli_Lavoro(lavoro);
    scrivi(f.T_Sel0, anno, f.T_Sel1);
    scrivi(f.T_Sel1, capitolo, f.T_Sel2);
    scrivi(f.T_Sel2, piano, f.T_Sel3);
    scrivi(f.T_Sel3, QStringLiteral("Capitolo di prova"), f.R_Com1);
    // Each row is split at its first two "=" sections, "Primo=1000" giving "Primo" and "1000", so
    // a description used here cannot itself contain "=".
    for (const QString& r : righe)
      inserisci(f, r.section(QLatin1Char('='), 0, 0), r.section(QLatin1Char('='), 1));
  }

  // The click has to report success: the button gives false when the amount field refuses to let
  // the focus go, and the row would then not be in the list.
  void inserisci(QVSTFICU& f, const QString& descrizione, const QString& importo) {
    scrivi(f.R_Com1, descrizione, f.R_Com2);
    scrivi(f.R_Com2, importo, f.Ins_Riga);
    ASSERT_TRUE(f.Ins_Riga.click());
  }

  // "Variazione": the chapter chosen in the record picker.
  void cerca(QVSTFICU& f, const QString& anno, const QString& capitolo, const QString& piano) {
    // The year is set after the work kind and directly in the field, with no typing. The picker
    // then lists the chapters of that year.
    f.Scegli_Lavoro(1);
    f.T_Sel0.setText(anno);
    // The handler is registered before the search because the picker is modal: Ricerca_Click
    // returns after the dialog has been answered. The key is captured by value.
    host().onModal<output::List_Rec>(QStringLiteral("List_Rec"), [=](output::List_Rec& l) {
      bool trovata = false;
      // Picker lines begin with year, chapter and plan separated by bars. The closing bar is part
      // of the comparison, so plan "05" cannot match a longer plan that begins with the same
      // digits.
      for (int k = 0; k < l.Lista.listCount(); ++k)
        if (l.Lista.list(k).startsWith(anno + QLatin1Char('|') + capitolo + QLatin1Char('|') + piano +
                                       QLatin1Char('|'))) {
          l.Lista.setListIndex(k);
          trovata = true;
        }
      // When no line matches, this returns from the handler before OK is clicked, and the failure
      // is recorded under the test that asked for the chapter.
      ASSERT_TRUE(trovata);
      l.CmdOk.click();
    });
    f.Ricerca_Click();
  }

  QStringList righeSalvate(const QString& anno, const QString& capitolo, const QString& piano) {
    // Each stored row becomes one text, number:description=amount@area, for example
    // "1:Primo=1500@0". Ordered by row number, one list comparison covers the count, the
    // numbering, the content and the area together.
    QStringList righe;
    platform::db::Recordset rs = db().query(
        QStringLiteral("SELECT fi_fi_rig_riga, fs_fi_rig_desc, fdc_fi_rig_importo, fs_fi_rig_flg1 FROM "
                       "tb_sti_cu_fi_rig_brondal WHERE fs_fi_rig_anno = ? AND fs_fi_rig_capitolo = ? AND "
                       "fs_fi_rig_sottoconto = ? ORDER BY fi_fi_rig_riga"),
        {anno, capitolo, piano});
    for (; !rs.eof(); rs.moveNext())
      righe << rs.text(QStringLiteral("fi_fi_rig_riga")) + QLatin1Char(':') +
                   rs.text(QStringLiteral("fs_fi_rig_desc")) + QLatin1Char('=') +
                   rs.text(QStringLiteral("fdc_fi_rig_importo")) + QLatin1Char('@') +
                   rs.text(QStringLiteral("fs_fi_rig_flg1"));
    return righe;
  }
  // Description, allocated total and area of a header; empty when there is none.
  QString testata(const QString& anno, const QString& capitolo, const QString& piano) {
    // The text has the form description=total@area, for example "Capitolo di prova=1510@0". The
    // total is shown as stored, so the comparison also fixes its plain format, with no grouping.
    platform::db::Recordset rs = db().query(
        QStringLiteral("SELECT fs_fi_tes_des_cap, fdc_fi_tes_val_stanziato, fs_fi_tes_flg1 FROM "
                       "tb_sti_cu_fi_tes_brondal "
                       "WHERE fs_fi_tes_anno = ? AND fs_fi_tes_capitolo = ? AND fs_fi_tes_sottoconto = ?"),
        {anno, capitolo, piano});
    // An empty result stands for no header at all; a header that exists gives at least "=" and
    // "@", even with blank columns.
    if (rs.eof()) return {};
    return rs.text(QStringLiteral("fs_fi_tes_des_cap")) + QLatin1Char('=') +
           rs.text(QStringLiteral("fdc_fi_tes_val_stanziato")) + QLatin1Char('@') +
           rs.text(QStringLiteral("fs_fi_tes_flg1"));
  }
  void lista(int numero, const QString& anno, const QString& capitolo, const QString& piano,
             const QString& totale, const QString& area) {
    // One payment list charged to a chapter, with its authorisation flag at '0'. The number passed
    // in is the one autorizzate() gives back, so a test can tell which lists were marked. Month,
    // sequence and the remaining code are the same for each list and play no part in the cases.
    db().execute(QStringLiteral(
                     "INSERT INTO tb_sti_cu_tes_brondal (prg_movimento, fs_tes_sc, fs_tes_anno, fs_tes_mese, "
                     "fs_tes_capitolo, fs_tes_sottoconto, fs_tes_Str_Retr, fdc_tes_val_Tot, fs_tes_flg_aut, "
                     "fs_tes_flg1) VALUES (?, '0001', ?, '03', ?, ?, 'A006', ?, '0', ?)"),
                 {numero, anno, capitolo, piano, totale, area});
  }
  QString autorizzate() {
    // The numbers of the marked lists as one sorted text, such as "1,2", or an empty text when no
    // list is marked.
    QStringList numeri;
    platform::db::Recordset rs = db().query(QStringLiteral(
        "SELECT prg_movimento FROM tb_sti_cu_tes_brondal WHERE fs_tes_flg_aut = '1' ORDER BY prg_movimento"));
    for (; !rs.eof(); rs.moveNext()) numeri << rs.text(QStringLiteral("prg_movimento"));
    return numeri.join(QLatin1Char(','));
  }
};

TEST_F(FondiCU, LeDueModalitaSiAprono) {
  // The three windows are open at the same time, so this also shows that each keeps its own mode
  // and title. An empty mode gives the same result as "S".
  QVSTFICU& a = apriFondi(QStringLiteral("A"));
  QVSTFICU& s = apriFondi(QStringLiteral("S"));
  QVSTFICU& senza = apriFondi(QString());
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QStringLiteral(" / ")).toStdString();
  EXPECT_EQ(a.caption(), QVSTFICU::Titolo_Accessori);
  EXPECT_EQ(s.caption(), QVSTFICU::Titolo_Stipendi);
  EXPECT_EQ(a.Tp_Opz, 0);
  EXPECT_EQ(s.Tp_Opz, 1);
  EXPECT_EQ(senza.Tp_Opz, 1);
  EXPECT_EQ(senza.caption(), QVSTFICU::Titolo_Stipendi);
  for (QVSTFICU* f : {&a, &s}) {
    EXPECT_TRUE(f->Tp_Lav(0).value());
    EXPECT_EQ(f->Tipo_Lavoro, 0);
    EXPECT_TRUE(f->dstampa(1).value());
    EXPECT_FALSE(f->Stampa.enabled());
    EXPECT_FALSE(f->Rimuovi_Lista.enabled());
    EXPECT_TRUE(f->Salva_Lista.enabled());
    // At opening the button reads "&Ricerca". It turns into "Lista Capitoli" when kind 0 is chosen
    // through Scegli_Lavoro, although kind 0 is already the current one here.
    EXPECT_EQ(f->Ricerca.caption(), QStringLiteral("&Ricerca"));
    EXPECT_FALSE(f->T_Sel6.visible());
    EXPECT_FALSE(f->Sep_Campo.enabled());
    // The box holds the character code of the separator and Br the character itself: 124 is "|".
    // The two have to change together.
    EXPECT_EQ(f->Sep_Campo.text(), QStringLiteral("124"));
    EXPECT_EQ(f->Br, QStringLiteral("|"));
    EXPECT_EQ(f->T_Sel0.text(), shell::globali(ambiente()).Anno_Selezionato);
    EXPECT_EQ(f->Array.Campi_In_Stampa[0], QStringLiteral("010203"));
    // Column widths are packed as two digits each: 03, 99 and 20. With a bar before, between and
    // after the columns the printed line is 3+99+20+4 = 126 characters, the width the printer test
    // expects for the details.
    EXPECT_EQ(f->Array.Lunghezze_Campi_Aree[0], QStringLiteral("039920"));
    EXPECT_EQ(f->Array.Campi_In_Stampa[2], QStringLiteral("010203040506"));
    // Six columns of 4, 8, 78, 12, 12 and 12 characters make 126, and seven bars bring the summary
    // line to 133. A width changed here moves the expected line lengths in the print tests and the
    // stored reference texts.
    EXPECT_EQ(f->Array.Lunghezze_Campi_Aree[2], QStringLiteral("040878121212"));
    EXPECT_FALSE(f->Descrizione_Scuola.isEmpty());
    EXPECT_EQ(f->T_Sel0.maxLength(), 4);
    EXPECT_EQ(f->T_Sel3.maxLength(), 256);
    // The typing limit equals the description column of a list line, so a typed description is not
    // cut. The limit of 9 on the amount likewise stays below that column's 11 characters.
    EXPECT_EQ(f->R_Com1.maxLength(), 85);
    EXPECT_EQ(f->R_Com2.maxLength(), 9);
  }
}

TEST_F(FondiCU, IlPulsanteApreIlManualeDellaFinestra) {
  // The manual is put in the data folder before the button is pressed, and the test stops here if
  // that fails, since the later lines read that same document.
  ASSERT_TRUE(support::installaManuale(ambiente(), QStringLiteral("QVSTFICU.PDF")));
  QVSTFICU& f = apriFondi(QStringLiteral("S"));
  ASSERT_TRUE(f.Help.click());
  const QString manuale = QDir(ambiente().cartelle().dataDir).filePath(QStringLiteral("QVSTFICU.PDF"));
  EXPECT_EQ(host().documentsOpened(), QStringList{manuale});
  EXPECT_TRUE(host().messages().empty());
  EXPECT_TRUE(support::testoPdfCompatto(manuale).startsWith(
      support::compatto(QStringLiteral("GESTIONE FINANZIAMENTI"))));
}

TEST_F(FondiCU, ITipiDiLavoroArmanoLaFinestra) {
  QVSTFICU& f = apriFondi();
  f.T_Sel0.setText(QStringLiteral("2024"));
  // The five kinds of work, by number: 0 loads a new chapter, 1 changes an existing one, 2 prints
  // the details of one, 3 opens the next year and 4 prints the summary. Each line of the table
  // says what is switched on after the choice. Editing and printing exclude each other: where the
  // rows are enabled, the print button is not.
  struct Caso {
    int lavoro;
    bool righe, ricerca, salva, rimuovi, stampa, nuovo_anno;
    const char* ricerca_testo;
    const char* stampa_testo;
  } casi[] = {
      {0, true, true, true, false, false, false, "Lista Capitoli", "&Stampa"},
      {1, true, true, true, true, false, false, "Ricerca", "&Stampa"},
      {2, false, true, false, false, true, false, "Ricerca", "&Stampa"},
      {3, false, false, false, false, true, true, "Ricerca", "&Rip.Saldi"},
      {4, false, false, false, false, true, false, "Ricerca", "&Stampa"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.lavoro);
    // The chapter is filled again before each choice, so an empty field afterwards is the work of
    // that choice and not left over from the previous pass. The first pass chooses the kind
    // already active, which shows that choosing it again empties the chapter too.
    f.T_Sel1.setText(QStringLiteral("2155"));
    f.Scegli_Lavoro(c.lavoro);
    EXPECT_EQ(f.Tipo_Lavoro, c.lavoro);
    EXPECT_EQ(f.Frm_Righe.enabled(), c.righe);
    EXPECT_EQ(f.Ricerca.enabled(), c.ricerca);
    EXPECT_EQ(f.Salva_Lista.enabled(), c.salva);
    EXPECT_EQ(f.Rimuovi_Lista.enabled(), c.rimuovi);
    EXPECT_EQ(f.Stampa.enabled(), c.stampa);
    EXPECT_EQ(f.T_Sel6.visible(), c.nuovo_anno);
    // The caption is compared where the search button is enabled. For kinds 3 and 4 the text in
    // the table is not checked.
    if (c.ricerca) {
      EXPECT_EQ(f.Ricerca.caption(), QString::fromUtf8(c.ricerca_testo));
    }
    EXPECT_EQ(f.Stampa.caption(), QString::fromUtf8(c.stampa_testo));
    // Every change of work kind empties the chapter and keeps the year.
    EXPECT_TRUE(f.T_Sel1.text().isEmpty());
    EXPECT_EQ(f.T_Sel0.text(), QStringLiteral("2024"));
    EXPECT_EQ(f.T_Sel4.text(), QStringLiteral("0"));
  }
  // The loop ends on kind 4, which hides this field, yet the field still holds the year after
  // 2024.
  EXPECT_EQ(f.T_Sel6.text(), QStringLiteral("2025"));
}

TEST_F(FondiCU, LeRegoleDeiCampi) {
  QVSTFICU& f = apriFondi();
  const QString selezionato = shell::globali(ambiente()).Anno_Selezionato;
  // 9999 is accepted as a year in the two print kinds, where the summary takes it as every year.
  // In the kinds that write to the ledger it falls back to the selected year. Kinds 2 and 4 come
  // last because a change of kind keeps the year, so the kinds that refuse 9999 never start with
  // it already in the field.
  for (const int lavoro : {0, 1, 3, 2, 4}) {
    SCOPED_TRACE(lavoro);
    f.Scegli_Lavoro(lavoro);
    scrivi(f.T_Sel0, QStringLiteral("9999"), f.T_Sel1);
    EXPECT_EQ(f.T_Sel0.text(), (lavoro == 2 || lavoro == 4) ? QStringLiteral("9999") : selezionato);
  }
  f.Scegli_Lavoro(0);
  scrivi(f.T_Sel0, QStringLiteral("2024"), f.T_Sel1);
  // Digits only in the key fields.
  scrivi(f.T_Sel1, QStringLiteral("21a5"), f.T_Sel2);
  // The letter is dropped on its own and the digits around it stay, which gives "215".
  EXPECT_EQ(f.T_Sel1.text(), QStringLiteral("215"));
  scrivi(f.T_Sel2, QStringLiteral("5"), f.T_Sel3);
  // The plan is stored with two digits, so a single digit gets a leading zero. Without it "5" and
  // "05" would be two different keys for the same plan.
  EXPECT_EQ(f.T_Sel2.text(), QStringLiteral("05"));
  scrivi(f.T_Sel2, QStringLiteral("12"), f.T_Sel3);
  EXPECT_EQ(f.T_Sel2.text(), QStringLiteral("12"));
  // The amount: "." becomes ",", a "-" after the first character gives 0, a text that still does
  // not read as a number is refused.
  scrivi(f.R_Com2, QStringLiteral("12.5"), f.R_Com1);
  EXPECT_EQ(f.R_Com2.text(), QStringLiteral("12,5"));
  scrivi(f.R_Com2, QStringLiteral("12-3"), f.R_Com1);
  EXPECT_EQ(f.R_Com2.text(), QStringLiteral("0"));
  scrivi(f.R_Com2, QStringLiteral("-7"), f.R_Com1);
  EXPECT_EQ(f.R_Com2.text(), QStringLiteral("-7"));
  host().answerMessage(mb::Ok, QVSTFICU::Messaggio_Valore);
  // The text is typed step by step here because the focus is expected to stay on the field:
  // leaving it brings up the message and the focus returns.
  ASSERT_TRUE(f.R_Com2.focus());
  f.R_Com2.selectAll();
  f.R_Com2.type(QStringLiteral("1,2,3"));
  f.R_Com1.focus();
  // The mask keeps the bits of the style that hold the icon, so the check does not depend on which
  // buttons the message has.
  EXPECT_EQ(host().messages().back().style & 0x70, mb::Exclamation);
  EXPECT_EQ(host().messages().back().title, QVSTFICU::Titolo_Accessori);
  EXPECT_TRUE(f.R_Com2.hasFocus());
  // Nor does the insert take it, whether the field is left for the button or set by code.
  f.R_Com1.setText(QStringLiteral("Fondo"));
  host().answerMessage(mb::Ok, QVSTFICU::Messaggio_Valore);
  // The click fails because pressing the button first means leaving the amount field, which still
  // holds "1,2,3" and refuses. The message comes from the field, and the code of the button does
  // not run.
  EXPECT_FALSE(f.Ins_Riga.click());
  EXPECT_EQ(f.List_Comp.listCount(), 0);
  scrivi(f.R_Com2, QStringLiteral("5"), f.R_Com1);
  // A value set by code does not pass through the rule for leaving the field, so the button has to
  // check the amount itself. This covers the second of the two ways a bad amount could reach the
  // list.
  f.R_Com2.setText(QStringLiteral("2+3"));
  host().answerMessage(mb::Ok, QVSTFICU::Messaggio_Valore);
  f.Ins_Riga.click();
  EXPECT_EQ(f.List_Comp.listCount(), 0);
  // A valid amount goes back in, so that the refused text does not hold up the steps that follow.
  f.R_Com2.setText(QStringLiteral("5"));
  // The year to open always follows the year selected.
  f.Scegli_Lavoro(3);
  EXPECT_EQ(f.T_Sel6.text(), QStringLiteral("2025"));
  // The new year is not a free choice: a typed 2030 returns to 2025 as long as 2024 is selected,
  // and selecting 2023 moves it to 2024. With no year selected it is emptied.
  scrivi(f.T_Sel6, QStringLiteral("2030"), f.T_Sel0);
  EXPECT_EQ(f.T_Sel6.text(), QStringLiteral("2025"));
  scrivi(f.T_Sel0, QStringLiteral("2023"), f.T_Sel1);
  EXPECT_EQ(f.T_Sel6.text(), QStringLiteral("2024"));
  f.T_Sel0.setText(QString());
  scrivi(f.T_Sel6, QStringLiteral("2024"), f.T_Sel1);
  EXPECT_TRUE(f.T_Sel6.text().isEmpty());
  // The file device opens the separator box with TAB; the typed code applies.
  f.dstampa(2).setValue(true);
  EXPECT_TRUE(f.Sep_Campo.enabled());
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("9"));
  EXPECT_EQ(f.Br, QStringLiteral("\t"));
  scrivi(f.Sep_Campo, QStringLiteral("59"), f.T_Sel0);
  EXPECT_EQ(f.Br, QStringLiteral(";"));
  f.dstampa(1).setValue(true);
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("124"));
  EXPECT_EQ(f.Br, QStringLiteral("|"));
}

TEST_F(FondiCU, LEditorDelleRighe) {
  QVSTFICU& f = apriFondi();
  // The three amounts make 1000 + 200.5 + 0.5 = 1201. The available amount shows the same figure,
  // because nothing has been authorised on a chapter that is still being typed.
  nuovoCapitolo(
      f, QStringLiteral("2024"), QStringLiteral("3001"), QStringLiteral("1"),
      {QStringLiteral("Primo=1000"), QStringLiteral("Secondo=200,5"), QStringLiteral("Terzo=0,50")});
  ASSERT_EQ(f.List_Comp.listCount(), 3);
  EXPECT_EQ(f.T_Sel2.text(), QStringLiteral("01"));
  EXPECT_EQ(f.T_Sel4.text().trimmed(), QStringLiteral("1.201,00"));
  EXPECT_EQ(f.T_Sel5.text().trimmed(), QStringLiteral("1.201,00"));
  // After an insertion the new line is selected, the row fields empty.
  EXPECT_EQ(f.List_Comp.listIndex(), 2);
  EXPECT_TRUE(f.R_Com1.text().isEmpty());
  EXPECT_EQ(f.R_Com2.text(), QStringLiteral("0"));
  // The checks of the three buttons.
  struct Caso {
    const char* nome;
    platform::Button* pulsante;
    QString descrizione, importo, messaggio;
  } casi[] = {
      {"inserimento senza descrizione", &f.Ins_Riga, QString(), QStringLiteral("5"),
       QVSTFICU::Messaggio_Descrizione_Riga},
      {"inserimento senza importo", &f.Ins_Riga, QStringLiteral("x"), QStringLiteral("0"),
       QVSTFICU::Messaggio_Importo_Riga},
      {"variazione senza descrizione", &f.Var_Riga, QString(), QStringLiteral("5"),
       QVSTFICU::Messaggio_Oggetto_Variato},
      {"variazione senza importo", &f.Var_Riga, QStringLiteral("x"), QString(),
       QVSTFICU::Messaggio_Importo_Variato},
      {"cancellazione di importo zero", &f.Canc_Riga, QStringLiteral("x"), QStringLiteral("0"),
       QVSTFICU::Messaggio_Riga_Da_Cancellare},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    f.R_Com1.setText(c.descrizione);
    f.R_Com2.setText(c.importo);
    host().answerMessage(mb::Ok, c.messaggio);
    c.pulsante->click();
    EXPECT_EQ(host().messages().back().title, QVSTFICU::Titolo_Accessori);
    EXPECT_EQ(f.List_Comp.listCount(), 3);
  }
  // A row of fifty cents can be deleted: the whole amount counts.
  ASSERT_TRUE(f.List_Comp.choose(2));
  // Choosing a line brings its amount back as it was typed, "0,50". A check on the integer part
  // would see 0 here and refuse the deletion as if no row had been chosen.
  EXPECT_EQ(f.R_Com2.text(), QStringLiteral("0,50"));
  // The question counts rows from 1 while the list counts from 0, and pads the number to two
  // characters, hence the blank in "< 3>".
  EXPECT_EQ(QVSTFICU::Domanda_Cancella_Riga(3), QStringLiteral("Confermi la cancellazione della riga < 3>"));
  host().answerMessage(mb::Yes, QVSTFICU::Domanda_Cancella_Riga(3));
  ASSERT_TRUE(f.Canc_Riga.click());
  // The deleted line stays in the list, blanked, so the positions of the other lines do not move
  // and the total falls by 0.50 to 1200.50.
  EXPECT_TRUE(RA::Cancellata(f.List_Comp.list(2)));
  EXPECT_EQ(f.T_Sel4.text().trimmed(), QStringLiteral("1.200,50"));
  // The second row deleted, the first changed.
  ASSERT_TRUE(f.List_Comp.choose(1));
  host().answerMessage(mb::Yes, QVSTFICU::Domanda_Cancella_Riga(2));
  ASSERT_TRUE(f.Canc_Riga.click());
  ASSERT_TRUE(f.List_Comp.choose(0));
  scrivi(f.R_Com2, QStringLiteral("1500"), f.Var_Riga);
  ASSERT_TRUE(f.Var_Riga.click());
  EXPECT_EQ(f.List_Comp.list(0),
            RA::Componi(QStringLiteral("1"), QStringLiteral("Primo"), QStringLiteral("1500")));
  // Two lines are blank by now and the first went from 1000 to 1500, so the total is that one
  // line.
  EXPECT_EQ(f.T_Sel4.text().trimmed(), QStringLiteral("1.500,00"));
  // A row added now takes the number of lines plus 1.
  inserisci(f, QStringLiteral("Quarto"), QStringLiteral("10"));
  // The number comes from the count of lines, deleted ones included: three lines are in the list,
  // so the new one is 4 even though a single live row comes before it.
  EXPECT_EQ(f.List_Comp.list(3).left(3), QStringLiteral("4  "));
  // Saved, the rows are numbered without gaps; a search brings them back.
  ASSERT_TRUE(f.Salva_Lista.click());
  EXPECT_EQ(testata(QStringLiteral("2024"), QStringLiteral("3001"), QStringLiteral("01")),
            QStringLiteral("Capitolo di prova=1510@0"));
  // Saving skips the two deleted lines and numbers the others again, so the line shown as 4 is
  // stored as row 2. The header total is 1500 + 10 = 1510.
  EXPECT_EQ(righeSalvate(QStringLiteral("2024"), QStringLiteral("3001"), QStringLiteral("01")),
            (QStringList{QStringLiteral("1:Primo=1500@0"), QStringLiteral("2:Quarto=10@0")}));
  EXPECT_FALSE(f.Salva_Lista.enabled());
  EXPECT_TRUE(f.Ricerca.hasFocus());
  EXPECT_EQ(f.List_Comp.listCount(), 0);
  cerca(f, QStringLiteral("2024"), QStringLiteral("3001"), QStringLiteral("01"));
  ASSERT_EQ(f.List_Comp.listCount(), 2);
  EXPECT_EQ(f.List_Comp.list(1),
            RA::Componi(QStringLiteral("2"), QStringLiteral("Quarto"), QStringLiteral("10")));
  EXPECT_EQ(f.T_Sel3.text(), QStringLiteral("Capitolo di prova"));
  // A value of 1 means that a stored chapter is loaded. Its key field is then locked, so a save
  // goes back to the chapter that was read and not to another key typed in the meantime.
  EXPECT_EQ(f.Capitolo_Attivo, 1);
  EXPECT_FALSE(f.T_Sel1.enabled());
}

TEST_F(FondiCU, LaRicercaMostraIlTotaleSalvatoELaDisponibilita) {
  // More is authorised than allocated, so the available amount has to turn negative: 25000 -
  // 26000.5 = -1000.50. The decimal comma is part of the stored text.
  db().execute(
      QStringLiteral("UPDATE tb_sti_cu_fi_tes_brondal SET fdc_fi_tes_val_autorizzato = '26000,5' WHERE "
                     "fs_fi_tes_sottoconto = '05'"));
  QVSTFICU& f = apriFondi();
  cerca(f, QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("05"));
  ASSERT_EQ(f.List_Comp.listCount(), 2);
  // After a search the total is shown as the header stores it, with no grouping. The formatted
  // form seen in the editor test appears when the lines are added up again.
  EXPECT_EQ(f.T_Sel4.text(), QStringLiteral("25000"));
  EXPECT_EQ(f.T_Sel5.text().trimmed(), QStringLiteral("-1.000,50"));
  // In "Caricamento" the picker only shows the chapters: nothing is filled.
  f.Scegli_Lavoro(0);
  f.T_Sel0.setText(QStringLiteral("2024"));
  bool visto = false;
  host().onModal<output::List_Rec>(QStringLiteral("List_Rec"), [&](output::List_Rec& l) {
    // The flag proves that the picker really opened; without it, empty fields afterwards would
    // also fit a search that did nothing.
    visto = true;
    // Only the accessory-pay chapters of 2024.
    EXPECT_EQ(l.Lista.listCount(), 2);
    l.Lista.setListIndex(0);
    l.CmdOk.click();
  });
  f.Ricerca_Click();
  EXPECT_TRUE(visto);
  EXPECT_TRUE(f.T_Sel1.text().isEmpty());
  EXPECT_EQ(f.List_Comp.listCount(), 0);
  EXPECT_TRUE(f.Ricerca.hasFocus());
}

TEST_F(FondiCU, UnaChiaveEsistenteInUnaDelleDueGestioniNonSiSalva) {
  // Year, chapter and plan form a key that is shared by both areas: a chapter of one area blocks
  // the same key in the other. 2154/07 belongs to the salaries, 2155/05 and 2155/06 to the
  // accessory pay, so the cases cross the two modes in both directions.
  struct Caso {
    const char* nome;
    const char* modo;
    const char* piano;
    int lavoro;
  } casi[] = {{"stessa gestione", "A", "05", 0},
              {"altra gestione", "A", "07", 0},
              {"dagli stipendi", "S", "06", 0},
              // Typed by hand in "Variazione", without a search: no header of that key is touched.
              {"in variazione senza ricerca", "A", "05", 1},
              {"in variazione, dell'altra gestione", "S", "05", 1}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const QString piano = QString::fromLatin1(c.piano);
    const QString capitolo = piano == QStringLiteral("07") ? QStringLiteral("2154") : QStringLiteral("2155");
    // Header and rows are read before the attempt and compared afterwards, so a save that is
    // refused but still changes something is caught.
    const QString prima = testata(QStringLiteral("2024"), capitolo, piano);
    const QStringList righe_prima = righeSalvate(QStringLiteral("2024"), capitolo, piano);
    QVSTFICU& f = apriFondi(QString::fromLatin1(c.modo));
    nuovoCapitolo(f, QStringLiteral("2024"), capitolo, piano, {QStringLiteral("Nuovo=10")}, c.lavoro);
    host().answerMessage(mb::Ok, cu::Messaggio_Capitolo_Esistente(QStringLiteral("2024")));
    f.Salva_Lista.click();
    EXPECT_EQ(host().messageTexts().back(),
              QStringLiteral("Il Capitolo e Piano Gestionale Indicato già esistono per l'es.<2024>."));
    EXPECT_TRUE(f.T_Sel0.hasFocus());
    EXPECT_EQ(testata(QStringLiteral("2024"), capitolo, piano), prima);
    EXPECT_EQ(righeSalvate(QStringLiteral("2024"), capitolo, piano), righe_prima);
    // The refused row is still in the list, so the user can correct the key and save again without
    // typing the rows anew.
    EXPECT_EQ(f.List_Comp.listCount(), 1);
    // The window is unloaded at the end of each case, so the next one starts from a newly opened
    // form.
    f.unload();
  }
}

TEST_F(FondiCU, ISalvataggiMancati) {
  QVSTFICU& f = apriFondi();
  f.Scegli_Lavoro(0);
  // Each case lacks one field. No case has a row in the list, so the first three also show that
  // chapter, plan and description are checked before the rows. A description made of one blank
  // counts as empty.
  struct Caso {
    const char* nome;
    QString capitolo, piano, descrizione, messaggio;
  } casi[] = {
      {"capitolo", QString(), QStringLiteral("01"), QStringLiteral("x"), QVSTFICU::Messaggio_Capitolo},
      {"piano", QStringLiteral("3001"), QString(), QStringLiteral("x"), QVSTFICU::Messaggio_Piano},
      {"descrizione", QStringLiteral("3001"), QStringLiteral("01"), QStringLiteral(" "),
       QVSTFICU::Messaggio_Descrizione_Capitolo},
      {"nessuna riga", QStringLiteral("3001"), QStringLiteral("01"), QStringLiteral("x"),
       QVSTFICU::Messaggio_Almeno_Una_Riga},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    f.T_Sel1.setText(c.capitolo);
    f.T_Sel2.setText(c.piano);
    f.T_Sel3.setText(c.descrizione);
    host().answerMessage(mb::Ok, c.messaggio);
    f.Salva_Lista.click();
    EXPECT_EQ(host().messageTexts().back(), c.messaggio);
    EXPECT_TRUE(testata(QStringLiteral("2024"), QStringLiteral("3001"), QStringLiteral("01")).isEmpty());
  }
}

TEST_F(FondiCU, UnSalvataggioCheFallisceLasciaIlCapitoloComEra) {
  // The trigger refuses row 2, so the save fails when its first row has already been written. If
  // the header and the rows were not in one transaction, the stored chapter would be left with a
  // changed description and half of its rows.
  trigger(
      QStringLiteral("CREATE TRIGGER rifiuta_assegnazione BEFORE INSERT ON tb_sti_cu_fi_rig_brondal WHEN "
                     "NEW.fi_fi_rig_riga = 2 BEGIN SELECT RAISE(ABORT, 'riga rifiutata'); END"));
  QVSTFICU& f = apriFondi();
  cerca(f, QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("05"));
  ASSERT_TRUE(f.List_Comp.choose(0));
  scrivi(f.R_Com2, QStringLiteral("21000"), f.Var_Riga);
  ASSERT_TRUE(f.Var_Riga.click());
  scrivi(f.T_Sel3, QStringLiteral("Variato"), f.Salva_Lista);
  host().answerMessage(mb::Ok, QStringLiteral("Salva_La_Lista"));
  f.Salva_Lista.click();
  // The icon tells a database failure, which is critical, from the field checks, which use the
  // exclamation mark.
  EXPECT_EQ(host().messages().back().style & 0x70, mb::Critical);
  EXPECT_EQ(testata(QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("05")),
            QStringLiteral("Fondo istituto=25000@0"));
  EXPECT_EQ(righeSalvate(QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("05")),
            (QStringList{QStringLiteral("1:MOF=20000@0"), QStringLiteral("2:Integrazione=5000@0")}));
  // The chapter stays on the window, to be saved again.
  EXPECT_EQ(f.Capitolo_Attivo, 1);
  EXPECT_EQ(f.List_Comp.listCount(), 2);
  EXPECT_EQ(f.T_Sel3.text(), QStringLiteral("Variato"));
}

TEST_F(FondiCU, UnCapitoloRimossoDaUnAltraPostazioneNonRiceveRighe) {
  QVSTFICU& f = apriFondi();
  cerca(f, QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("06"));
  inserisci(f, QStringLiteral("Integrazione"), QStringLiteral("100"));
  // The header disappears between the search and the save, as if another user had removed the
  // chapter. The save has to notice that there is no header left to update; otherwise it would
  // write rows that belong to no chapter.
  db().execute(QStringLiteral("DELETE FROM tb_sti_cu_fi_tes_brondal WHERE fs_fi_tes_sottoconto = '06'"));
  host().answerMessage(mb::Ok, QStringLiteral("non esiste più"));
  f.Salva_Lista.click();
  EXPECT_TRUE(host().messageTexts().back().contains(QStringLiteral("Salva_La_Lista")));
  EXPECT_TRUE(righeSalvate(QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("06")).isEmpty());
  EXPECT_TRUE(testata(QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("06")).isEmpty());
  EXPECT_EQ(f.List_Comp.listCount(), 1);
}

TEST_F(FondiCU, LaVariazioneELaListaSvuotata) {
  // Both answers to the question about the emptied list. The rows go in either case: "Yes" also
  // removes the header, while "No" keeps it with a total of 0.
  for (const int risposta : {mb::No, mb::Yes}) {
    SCOPED_TRACE(risposta);
    // Each pass starts again from a single row of 1500, so deleting that one line is enough to
    // empty the list.
    db().execute(
        QStringLiteral("DELETE FROM tb_sti_cu_fi_rig_brondal WHERE fs_fi_rig_capitolo = '2155' AND "
                       "fs_fi_rig_sottoconto = '06'"));
    db().execute(QStringLiteral(
        "INSERT INTO tb_sti_cu_fi_rig_brondal VALUES ('2024', '2155', '06', 1, 'Ore', '1500', '0', "
        "'0')"));
    QVSTFICU& f = apriFondi();
    cerca(f, QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("06"));
    ASSERT_TRUE(f.List_Comp.choose(0));
    host().answerMessage(mb::Yes, QVSTFICU::Domanda_Cancella_Riga(1));
    ASSERT_TRUE(f.Canc_Riga.click());
    host().answerMessage(risposta, QVSTFICU::Domanda_Lista_Vuota);
    ASSERT_TRUE(f.Salva_Lista.click());
    EXPECT_TRUE(righeSalvate(QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("06")).isEmpty());
    EXPECT_EQ(testata(QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("06")),
              risposta == mb::Yes ? QString() : QStringLiteral("Ore eccedenti=0@0"));
    EXPECT_EQ(f.Capitolo_Attivo, 0);
    EXPECT_TRUE(f.T_Sel0.hasFocus());
    f.unload();
    // The header is deleted before it is inserted again because the pass answered with "No" leaves
    // it in place, and the next pass needs it with its total of 1500.
    db().execute(QStringLiteral("DELETE FROM tb_sti_cu_fi_tes_brondal WHERE fs_fi_tes_sottoconto = '06'"));
    db().execute(
        QStringLiteral("INSERT INTO tb_sti_cu_fi_tes_brondal (fs_fi_tes_anno, fs_fi_tes_capitolo, "
                       "fs_fi_tes_sottoconto, fs_fi_tes_des_cap, fdc_fi_tes_val_stanziato, fs_fi_tes_flg1, "
                       "fs_fi_tes_flg2) VALUES ('2024', '2155', '06', 'Ore eccedenti', '1500', '0', '0')"));
  }
}

TEST_F(FondiCU, LaRimozioneDelCapitolo) {
  QVSTFICU& f = apriFondi();
  f.Scegli_Lavoro(1);
  host().answerMessage(mb::Ok, QVSTFICU::Messaggio_Nessun_Capitolo_Attivo);
  f.Rimuovi_Lista.click();
  EXPECT_TRUE(f.T_Sel0.hasFocus());
  // A removal that fails leaves rows and header.
  trigger(QStringLiteral(
      "CREATE TRIGGER rifiuta_rimozione BEFORE DELETE ON tb_sti_cu_fi_tes_brondal BEGIN SELECT "
      "RAISE(ABORT, 'rimozione rifiutata'); END"));
  cerca(f, QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("05"));
  // Two answers are prepared for a single click: the first for the question, the second for the
  // error the trigger causes.
  host().answerMessage(mb::Yes, QVSTFICU::Domanda_Cancella_Capitolo);
  host().answerMessage(mb::Ok, QStringLiteral("Rimuovi_Lista_Click"));
  f.Rimuovi_Lista.click();
  EXPECT_EQ(righeSalvate(QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("05")).size(), 2);
  EXPECT_FALSE(testata(QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("05")).isEmpty());
  EXPECT_EQ(f.Capitolo_Attivo, 1);
  trigger(QStringLiteral("DROP TRIGGER rifiuta_rimozione"));
  // "No" keeps it; "Yes" removes rows and header.
  host().answerMessage(mb::No, QVSTFICU::Domanda_Cancella_Capitolo);
  f.Rimuovi_Lista.click();
  EXPECT_EQ(righeSalvate(QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("05")).size(), 2);
  host().answerMessage(mb::Yes, QVSTFICU::Domanda_Cancella_Capitolo);
  f.Rimuovi_Lista.click();
  EXPECT_TRUE(righeSalvate(QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("05")).isEmpty());
  EXPECT_TRUE(testata(QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("05")).isEmpty());
  // With the chapter gone the window is back to nothing loaded and the key can be typed again. A
  // further removal gives the same message as on a new window.
  EXPECT_EQ(f.Capitolo_Attivo, 0);
  EXPECT_TRUE(f.T_Sel1.enabled());
  // Nothing loaded any more.
  host().answerMessage(mb::Ok, QVSTFICU::Messaggio_Nessun_Capitolo_Attivo);
  f.Rimuovi_Lista.click();
}

TEST_F(FondiCU, IlTotalePagatoSulCapitoloMarcaLeListe) {
  // Lists 1 and 2 belong to the chapter asked for. Each of the others differs in one part of the
  // key: list 3 in the area, list 4 in the plan, list 5 in the year.
  lista(1, QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("05"), QStringLiteral("500,25"),
        QStringLiteral("0"));
  lista(2, QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("05"), QStringLiteral("250"),
        QStringLiteral("0"));
  lista(3, QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("05"), QStringLiteral("99"),
        QStringLiteral("1"));
  lista(4, QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("06"), QStringLiteral("7"),
        QStringLiteral("0"));
  lista(5, QStringLiteral("2023"), QStringLiteral("2155"), QStringLiteral("05"), QStringLiteral("7"),
        QStringLiteral("0"));
  // The function computes and also writes: it adds up the lists of the chapter, 500.25 + 250 =
  // 750.25, and sets the authorisation flag on those same lists.
  EXPECT_DOUBLE_EQ(cu::Calcola_Totale_Pagato_Su_Capitolo(db(), QStringLiteral("2024"), QStringLiteral("2155"),
                                                         QStringLiteral("05"), QStringLiteral("0")),
                   750.25);
  EXPECT_EQ(autorizzate(), QStringLiteral("1,2"));
  // A chapter with no lists gives 0, which is a valid result, and leaves the earlier marks as they
  // were.
  EXPECT_DOUBLE_EQ(cu::Calcola_Totale_Pagato_Su_Capitolo(db(), QStringLiteral("2024"), QStringLiteral("3999"),
                                                         QStringLiteral("05"), QStringLiteral("0")),
                   0);
  EXPECT_EQ(autorizzate(), QStringLiteral("1,2"));
}

TEST_F(FondiCU, LaRipresaDeiSaldi) {
  db().execute(QStringLiteral("DELETE FROM tb_sti_cu_fi_tes_brondal"));
  db().execute(QStringLiteral("DELETE FROM tb_sti_cu_fi_rig_brondal"));
  db().execute(
      QStringLiteral("INSERT INTO tb_sti_cu_fi_tes_brondal (fs_fi_tes_anno, fs_fi_tes_capitolo, "
                     "fs_fi_tes_sottoconto, fs_fi_tes_des_cap, "
                     "fdc_fi_tes_val_stanziato, fs_fi_tes_flg1, fs_fi_tes_flg2) VALUES "
                     "('2023', '2155', '05', 'Fondo istituto', '1000', '0', '0'), "  // 249.5 left
                     "('2023', '2155', '06', 'Ore eccedenti', '300', '0', '0'), "    // all paid
                     "('2023', '2156', '01', 'Progetti', '80', '0', '0'), "          // other area in 2024
                     "('2023', '2157', '01', 'Supplenze', '999', '1', '0'), "        // the other area
                     "('2022', '2155', '05', 'Anno prima', '5000', '0', '0'), "      // another year
                     "('2024', '2156', '01', 'Stipendi', '10', '1', '0')"));
  // These lists decide the balances of 2023: 1000 - 750.5 leaves 249.5 on 2155/05, and 300 - 300
  // leaves nothing on 2155/06. The list on 2156/01 is there to show that a chapter skipped because
  // of the other area does not get its lists marked.
  lista(1, QStringLiteral("2023"), QStringLiteral("2155"), QStringLiteral("05"), QStringLiteral("750,5"),
        QStringLiteral("0"));
  lista(2, QStringLiteral("2023"), QStringLiteral("2155"), QStringLiteral("06"), QStringLiteral("300"),
        QStringLiteral("0"));
  lista(3, QStringLiteral("2023"), QStringLiteral("2156"), QStringLiteral("01"), QStringLiteral("1"),
        QStringLiteral("0"));
  QVSTFICU& f = apriFondi();
  f.T_Sel0.setText(QStringLiteral("2023"));
  f.Scegli_Lavoro(3);
  ASSERT_EQ(f.T_Sel6.text(), QStringLiteral("2024"));
  // Answering "No" has to stop everything before the first paid total is computed, since that
  // computation already marks lists.
  host().answerMessage(mb::No, QVSTFICU::Domanda_Ripresa(QStringLiteral("2024"), QStringLiteral("2023")));
  f.Stampa.click();
  EXPECT_TRUE(f.Tp_Lav(3).hasFocus());
  EXPECT_TRUE(autorizzate().isEmpty());
  host().answerMessage(
      mb::Yes,
      QStringLiteral(
          "Confermi l'apertura dell'esercizio <2024> sulla base dei saldi dell'Esercizio <2023> ? "));
  // One chapter is opened out of five of the chosen area or year: 2155/06 has no balance, 2156/01
  // is taken in 2024 by the other area, 2157/01 belongs to the other area and the 2022 chapter to
  // another year. The chapter that was taken is named in a message of its own.
  host().answerMessage(mb::Ok, QStringLiteral("Sono stati Aperti n.1 Capitoli sull'Esercizio <2024>"));
  host().answerMessage(
      mb::Ok, QStringLiteral("I seguenti capitoli esistono già nell'es.<2024> per l'altra gestione e non "
                             "sono stati riportati: 2156/01"));
  f.Stampa.click();
  EXPECT_EQ(host().messages().back().title, QVSTFICU::Titolo_Accessori);
  EXPECT_EQ(host().messages().back().style & 0x70, mb::Information);
  // The description is given the year of origin as a prefix and the balance becomes the allocation
  // of the new year, backed by a single row of the same amount, so header and rows agree.
  EXPECT_EQ(testata(QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("05")),
            QStringLiteral("Da Es.2023 - Fondo istituto=249,5@0"));
  EXPECT_EQ(righeSalvate(QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("05")),
            QStringList{QStringLiteral("1:Ripresa saldo da Esercizio 2023=249,5@0")});
  EXPECT_TRUE(testata(QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("06")).isEmpty());
  EXPECT_TRUE(testata(QStringLiteral("2024"), QStringLiteral("2157"), QStringLiteral("01")).isEmpty());
  // The other area's chapter keeps its own rows: none was added under it.
  EXPECT_EQ(testata(QStringLiteral("2024"), QStringLiteral("2156"), QStringLiteral("01")),
            QStringLiteral("Stipendi=10@1"));
  EXPECT_TRUE(righeSalvate(QStringLiteral("2024"), QStringLiteral("2156"), QStringLiteral("01")).isEmpty());
  // The lists of every chapter that reached the paid total are marked.
  EXPECT_EQ(autorizzate(), QStringLiteral("1,2"));
  EXPECT_TRUE(f.T_Sel1.text().isEmpty());
  // A second run opens nothing and touches the lists of no chapter already opened: only the paid-up
  // chapter, still missing from the new year, is looked at again.
  db().execute(QStringLiteral("UPDATE tb_sti_cu_tes_brondal SET fs_tes_flg_aut = '0'"));
  f.Scegli_Lavoro(3);
  host().answerMessage(mb::Yes, QVSTFICU::Domanda_Ripresa(QStringLiteral("2024"), QStringLiteral("2023")));
  host().answerMessage(mb::Ok, QVSTFICU::Messaggio_Nessun_Dato);
  host().answerMessage(mb::Ok, QStringLiteral("2156/01"));
  f.Stampa.click();
  EXPECT_EQ(autorizzate(), QStringLiteral("2"));
  // Still one row: running the opening twice does not add the balance a second time.
  EXPECT_EQ(righeSalvate(QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("05")).size(), 1);
  // No new year: refused.
  f.T_Sel0.setText(QString());
  f.T_Sel6.setText(QString());
  host().answerMessage(mb::Ok, QVSTFICU::Messaggio_Nuovo_Anno);
  f.Stampa.click();
  EXPECT_TRUE(f.T_Sel6.hasFocus());
}

TEST_F(FondiCU, UnaRipresaCheFallisceSulSecondoCapitoloTieneIlPrimo) {
  db().execute(QStringLiteral("DELETE FROM tb_sti_cu_fi_tes_brondal"));
  db().execute(QStringLiteral("DELETE FROM tb_sti_cu_fi_rig_brondal"));
  db().execute(
      QStringLiteral("INSERT INTO tb_sti_cu_fi_tes_brondal (fs_fi_tes_anno, fs_fi_tes_capitolo, "
                     "fs_fi_tes_sottoconto, fs_fi_tes_des_cap, "
                     "fdc_fi_tes_val_stanziato, fs_fi_tes_flg1, fs_fi_tes_flg2) VALUES "
                     "('2023', '2155', '05', 'Primo', '1000', '0', '0'), ('2023', '2155', '06', 'Secondo', "
                     "'500', '0', '0')"));
  lista(1, QStringLiteral("2023"), QStringLiteral("2155"), QStringLiteral("05"), QStringLiteral("100"),
        QStringLiteral("0"));
  lista(2, QStringLiteral("2023"), QStringLiteral("2155"), QStringLiteral("06"), QStringLiteral("100"),
        QStringLiteral("0"));
  // The first chapter can be stored and the second is refused when its row is written, so the test
  // shows that one chapter's failure does not take the other with it.
  trigger(
      QStringLiteral("CREATE TRIGGER rifiuta_ripresa BEFORE INSERT ON tb_sti_cu_fi_rig_brondal WHEN "
                     "NEW.fs_fi_rig_sottoconto = '06' BEGIN SELECT RAISE(ABORT, 'riga rifiutata'); END"));
  host().answerMessage(mb::Ok, QStringLiteral("Ripresa_Saldi_Capitoli"));
  // The selection gives the year of origin, two empty texts, the new year and the area. With those
  // two empty, both chapters of 2023 are taken.
  const cu::Esito_Ripresa_FI esito = cu::Ripresa_Saldi_Capitoli(
      ambiente(),
      {QStringLiteral("2023"), QString(), QString(), QStringLiteral("2024"), QStringLiteral("0")});
  EXPECT_EQ(esito.aperti, 1);
  EXPECT_EQ(host().messages().back().style & 0x70, mb::Critical);
  EXPECT_EQ(testata(QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("05")),
            QStringLiteral("Da Es.2023 - Primo=900@0"));
  EXPECT_EQ(righeSalvate(QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("05")).size(), 1);
  EXPECT_TRUE(testata(QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("06")).isEmpty());
  // The first chapter's list is marked, the second's is not.
  EXPECT_EQ(autorizzate(), QStringLiteral("1"));
}

// Five chapters of 2023 to carry over to 2024, plans "01" to "05", each of 1000 with nothing paid.
class RipresaALotti : public FondiCU {
 protected:
  void SetUp() override {
    // The base set-up inserts its own rows, so it has to run before the two tables are emptied.
    FondiCU::SetUp();
    db().execute(QStringLiteral("DELETE FROM tb_sti_cu_fi_tes_brondal"));
    db().execute(QStringLiteral("DELETE FROM tb_sti_cu_fi_rig_brondal"));
    // The plans are "01" to "05". With no lists paid, each chapter has its full 1000 left, so each
    // one qualifies and the count depends on the chunks and the failures alone.
    for (int i = 1; i <= 5; ++i)
      db().execute(
          QStringLiteral("INSERT INTO tb_sti_cu_fi_tes_brondal (fs_fi_tes_anno, fs_fi_tes_capitolo, "
                         "fs_fi_tes_sottoconto, fs_fi_tes_des_cap, fdc_fi_tes_val_stanziato, fs_fi_tes_flg1, "
                         "fs_fi_tes_flg2) VALUES ('2023', '2155', ?, 'Capitolo', '1000', '0', '0')"),
          {QStringLiteral("0%1").arg(i)});
  }
  // The first figure of the limits is the number of chapters in a chunk, so a small one lets five
  // chapters span several commits.
  cu::Esito_Ripresa_FI riprendi(platform::db::ChunkLimits lotti) {
    return cu::Ripresa_Saldi_Capitoli(
        ambiente(),
        {QStringLiteral("2023"), QString(), QString(), QStringLiteral("2024"), QStringLiteral("0")}, lotti);
  }
  // The plans of 2024's chapters, as another workstation sees them.
  QStringList ripresi() {
    // A second connection sees committed data and nothing of a transaction still open on db(). The
    // join to the rows means that a chapter is listed when its header and its row are both stored,
    // so a half-written one does not show.
    platform::db::Connessione altra;
    altra.open({platform::db::Backend::Sqlite, prova.fileDatabase(), {}, {}, {}});
    QStringList piani;
    platform::db::Recordset rs = altra.query(QStringLiteral(
        "SELECT t.fs_fi_tes_sottoconto FROM tb_sti_cu_fi_tes_brondal t JOIN tb_sti_cu_fi_rig_brondal r ON "
        "r.fs_fi_rig_anno = t.fs_fi_tes_anno AND r.fs_fi_rig_capitolo = t.fs_fi_tes_capitolo AND "
        "r.fs_fi_rig_sottoconto = t.fs_fi_tes_sottoconto WHERE t.fs_fi_tes_anno = '2024' ORDER BY 1"));
    for (; !rs.eof(); rs.moveNext()) piani << rs.text(QStringLiteral("fs_fi_tes_sottoconto"));
    return piani;
  }
};

// A chapter that fails in the middle of a chunk is undone alone and told; the chapters before and
// after it, in its chunk and the next, are stored, and the count leaves it out.
TEST_F(RipresaALotti, UnCapitoloCheFallisceNelLottoEAnnullatoDaSolo) {
  // With chunks of 3, chapter 02 fails between 01 and 03 in the first one. Undoing the whole chunk
  // would lose 01, and committing it as it stands would keep a header without a row, so the failed
  // chapter has to be undone by itself.
  trigger(
      QStringLiteral("CREATE TRIGGER rifiuta_ripresa BEFORE INSERT ON tb_sti_cu_fi_rig_brondal WHEN "
                     "NEW.fs_fi_rig_sottoconto = '02' BEGIN SELECT RAISE(ABORT, 'riga rifiutata'); END"));
  host().answerMessage(mb::Ok, QStringLiteral("Ripresa_Saldi_Capitoli"));
  const cu::Esito_Ripresa_FI esito = riprendi({3, 60000});
  EXPECT_EQ(esito.aperti, 4);
  EXPECT_EQ(ripresi(), (QStringList{"01", "03", "04", "05"}));
  EXPECT_TRUE(testata(QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("02")).isEmpty());
  // A failure inside a chunk must not leave its transaction open, or the next write on this
  // connection would become part of it.
  EXPECT_FALSE(db().inTransaction());
}

// Given up at another workstation's lock, the run says so with the chapters of the chunks it
// committed, and keeps them.
TEST_F(RipresaALotti, UnaRipresaFermataAlBloccoDiceQuantiNeHaAperti) {
  platform::db::ConnectionSettings breve{platform::db::Backend::Sqlite, prova.fileDatabase(), {}, {}, {}};
  // The wait for a lock is cut to a tenth of a second so that the question about the database in
  // use comes up at once and the test does not have to sit through the usual wait.
  breve.lockWaitMs = 100;
  db().open(breve);
  platform::db::Connessione altra;
  altra.open(breve);
  // The optional lets the test release the lock at a chosen point: the open transaction of the
  // second connection blocks the run, and reset() ends it before the results are read.
  std::optional<platform::db::TransactionScope> blocco;
  blocco.emplace(altra);
  host().answerMessage(mb::Cancel, platform::db::databaseInUseText());
  const cu::Esito_Ripresa_FI esito = riprendi({2, 60000});
  blocco.reset();
  // The run was stopped at its first chunk, so it reports the interruption with 0 chapters opened,
  // and the new year is still empty.
  EXPECT_TRUE(esito.interrotta);
  EXPECT_EQ(esito.aperti, 0);
  EXPECT_EQ(ripresi(), QStringList());
  EXPECT_FALSE(db().inTransaction());
  EXPECT_EQ(QVSTFICU::Messaggio_Ripresa_Interrotta(0, QStringLiteral("2024")),
            QStringLiteral("Operazione Interrotta. Nessun Capitolo è stato Aperto sull'Esercizio <2024>"));
  // This run opens no chapter, so the wording for a run stopped after some chunks is checked
  // directly, with a count of 2.
  EXPECT_EQ(QVSTFICU::Messaggio_Ripresa_Interrotta(2, QStringLiteral("2024")),
            QStringLiteral("Operazione Interrotta. Sono stati Aperti n.2 Capitoli sull'Esercizio <2024>") +
                shell::ACapo + QStringLiteral("Gli altri Capitoli non sono stati Aperti."));
}

// The process killed in the middle of its second chunk: the file holds the first chunk whole and
// nothing of the second.
TEST_F(RipresaALotti, UnaRipresaInterrottaLasciaSoloILottiInteri) {
  trigger(
      QStringLiteral("CREATE TRIGGER rifiuta_ripresa BEFORE INSERT ON tb_sti_cu_fi_rig_brondal WHEN "
                     "NEW.fs_fi_rig_sottoconto = '04' BEGIN SELECT RAISE(ABORT, 'riga rifiutata'); END"));
  // An open SQLite connection must not be carried across a fork, so the parent closes its own
  // first. The child then opens one for itself.
  db().close();
  const pid_t figlio = fork();
  ASSERT_GE(figlio, 0);
  if (figlio == 0) {
    db().open({platform::db::Backend::Sqlite, prova.fileDatabase(), {}, {}, {}});
    // Chapter 3 is in the open chunk when chapter 4's error is told: no destructor, no rollback.
    host().answerMessage(mb::Ok, QStringLiteral("Ripresa_Saldi_Capitoli"), [] { _exit(0); });
    riprendi({2, 60000});
    // Reached when the run comes to its end without showing that message. The different exit code
    // makes the parent fail, so a child that was never stopped cannot pass for one that was.
    _exit(1);
  }
  int stato = 0;
  ASSERT_EQ(waitpid(figlio, &stato, 0), figlio);
  // Checked before the exit code, which has a meaning only for a child that exited and was not
  // ended by a signal.
  ASSERT_TRUE(WIFEXITED(stato));
  EXPECT_EQ(WEXITSTATUS(stato), 0);
  // The parent opens the file again; what the child left uncommitted is discarded by SQLite, so
  // chapter 03 must not appear.
  db().open({platform::db::Backend::Sqlite, prova.fileDatabase(), {}, {}, {}});
  EXPECT_EQ(ripresi(), (QStringList{"01", "02"}));
}

}  // namespace

namespace {

// The folder of the expected texts. The macro has to be a string literal, since it is joined to
// the rest of the path at compile time.
const QString Cartella_Oro_FI = QStringLiteral(BRONDAL_TEST_DATA "/fondi_cu");

class StampeFondiCU : public FondiCU {
 protected:
  // Adds what the prints need beyond the window tests: rows for the salaries' chapter, a chapter
  // of another year with an old authorised total of 99, and a chapter with a zero allocation, no
  // authorised total and a description wider than its column.
  void SetUp() override {
    FondiCU::SetUp();
    db().execute(QStringLiteral(
        "INSERT INTO tb_sti_cu_fi_rig_brondal VALUES ('2024', '2154', '07', 1, 'Supplenze brevi "
        "settembre-dicembre', '60000', '1', '0')"));
    db().execute(
        QStringLiteral(
            "INSERT INTO tb_sti_cu_fi_tes_brondal (fs_fi_tes_anno, fs_fi_tes_capitolo, "
            "fs_fi_tes_sottoconto, fs_fi_tes_des_cap, fdc_fi_tes_val_stanziato, "
            "fdc_fi_tes_val_autorizzato, fs_fi_tes_flg1, fs_fi_tes_flg2) VALUES ('2023', '2155', '05', "
            "'Fondo istituto 2023', '1200,5', '99', '0', '0'), ('2024', '2160', '01', ?, '0', NULL, "
            "'0', '0')"),
        {QStringLiteral(
            "Progetto con una descrizione molto lunga che passa la larghezza della sua colonna nel "
            "riepilogo generale")});
    // The two lists on 2155/05 make 750.5 + 249.5 = 1000, the authorised total expected after the
    // summary. The third belongs to the salaries' area and must be left alone by a print of the
    // other one.
    lista(1, QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("05"), QStringLiteral("750,5"),
          QStringLiteral("0"));
    lista(2, QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("05"), QStringLiteral("249,5"),
          QStringLiteral("0"));
    lista(3, QStringLiteral("2024"), QStringLiteral("2154"), QStringLiteral("07"), QStringLiteral("1000"),
          QStringLiteral("1"));
  }

  // The details of the chapter chosen in the picker, on the device of option `dispositivo`.
  void dettagli(QVSTFICU& f, const QString& capitolo, const QString& piano, int dispositivo) {
    // The work kind is chosen first because it empties the chapter. The year, chapter and plan set
    // afterwards narrow the picker, which the handler confirms by expecting exactly one line in
    // it.
    f.Scegli_Lavoro(2);
    f.T_Sel0.setText(QStringLiteral("2024"));
    f.T_Sel1.setText(capitolo);
    f.T_Sel2.setText(piano);
    host().onModal<output::List_Rec>(QStringLiteral("List_Rec"), [](output::List_Rec& l) {
      ASSERT_EQ(l.Lista.listCount(), 1);
      l.Lista.setListIndex(0);
      l.CmdOk.click();
    });
    f.Ricerca_Click();
    ASSERT_GT(f.List_Comp.listCount(), 0);
    f.dstampa(dispositivo).setValue(true);
  }

  // Closes the preview and returns its lines as one text with a final line break, ready to be
  // compared with a stored reference text.
  QByteArray video() { return support::chiudiVideo(host()).join(QLatin1Char('\n')).toUtf8() + '\n'; }
  // The authorised total as stored. A NULL column comes back as an empty text, which the tests use
  // to tell a chapter never refreshed from one refreshed to "0".
  QString autorizzato(const QString& anno, const QString& capitolo, const QString& piano) {
    return db()
        .query(QStringLiteral(
                   "SELECT fdc_fi_tes_val_autorizzato FROM tb_sti_cu_fi_tes_brondal WHERE fs_fi_tes_anno = ? "
                   "AND fs_fi_tes_capitolo = ? AND fs_fi_tes_sottoconto = ?"),
               {anno, capitolo, piano})
        .text(QStringLiteral("fdc_fi_tes_val_autorizzato"));
  }
};

TEST_F(StampeFondiCU, IDettagliDelCapitoloInAnteprima) {
  {
    QVSTFICU& f = apriFondi(QStringLiteral("A"));
    dettagli(f, QStringLiteral("2155"), QStringLiteral("05"), 1);
    // A deleted row is neither printed nor numbered nor summed.
    f.List_Comp.addItem(
        RA::Cancella(RA::Componi(QStringLiteral("3"), QStringLiteral("Tolta"), QStringLiteral("9"))));
    // The two lines are added to the list of the window and not to the tables, so the print has to
    // work from the list. The last one carries the number 4 but comes out as the third row.
    f.List_Comp.addItem(RA::Componi(QStringLiteral("4"), QStringLiteral("Residuo"), QStringLiteral("0,5")));
    f.Stampa_Click();
    EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QStringLiteral(" / ")).toStdString();
    support::confrontaOroRighe(Cartella_Oro_FI, QStringLiteral("dettagli_A.txt"), video());
    // The run ends with the chapter emptied, the year kept.
    EXPECT_EQ(f.List_Comp.listCount(), 0);
    EXPECT_TRUE(f.T_Sel1.text().isEmpty());
    EXPECT_EQ(f.T_Sel0.text(), QStringLiteral("2024"));
    // Nothing loaded: the message, and no device opened.
    host().answerMessage(mb::Ok, QVSTFICU::Messaggio_Capitolo_Da_Stampare);
    f.Stampa_Click();
    EXPECT_TRUE(f.Ricerca.hasFocus());
    // The earlier preview was closed when its text was read, so a preview window found here could
    // come only from the refused print.
    EXPECT_EQ(host().findOpenForm(QStringLiteral("FrmVideo")), nullptr);
    f.unload();
  }
  QVSTFICU& s = apriFondi(QStringLiteral("S"));
  dettagli(s, QStringLiteral("2154"), QStringLiteral("07"), 1);
  s.Stampa_Click();
  support::confrontaOroRighe(Cartella_Oro_FI, QStringLiteral("dettagli_S.txt"), video());
  // The details change nothing stored.
  EXPECT_TRUE(autorizzate().isEmpty());
}

TEST_F(StampeFondiCU, IlRiepilogoGeneraleAggiornaGliAutorizzati) {
  QVSTFICU& f = apriFondi(QStringLiteral("A"));
  f.Scegli_Lavoro(4);
  // The year 9999 takes in every year, so the chapters of 2023 and of 2024 are printed and
  // refreshed together.
  scrivi(f.T_Sel0, QStringLiteral("9999"), f.T_Sel1);
  f.Stampa_Click();
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QStringLiteral(" / ")).toStdString();
  support::confrontaOroRighe(Cartella_Oro_FI, QStringLiteral("riepilogo_A.txt"), video());
  // Every printed chapter's authorised total is what its lists paid, and those lists are marked;
  // the other area is neither printed nor touched.
  EXPECT_EQ(autorizzato(QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("05")),
            QStringLiteral("1000"));
  // The old total of 99 is replaced and not added to: there are no lists in 2023, so the
  // recomputed figure is 0.
  EXPECT_EQ(autorizzato(QStringLiteral("2023"), QStringLiteral("2155"), QStringLiteral("05")),
            QStringLiteral("0"));
  EXPECT_EQ(autorizzato(QStringLiteral("2024"), QStringLiteral("2154"), QStringLiteral("07")), QString());
  EXPECT_EQ(autorizzate(), QStringLiteral("1,2"));
  // A plan in every chapter of the year: the title names no chapter.
  f.Scegli_Lavoro(4);
  f.T_Sel0.setText(QStringLiteral("2024"));
  f.T_Sel2.setText(QStringLiteral("05"));
  f.Stampa_Click();
  const QStringList righe = support::chiudiVideo(host());
  ASSERT_GT(righe.size(), 5);
  // The plan still restricts the rows, as the next check shows, but without a chapter the title
  // has nothing to put in front of it and stops at the year.
  EXPECT_EQ(righe[3], QStringLiteral("Riepilogo Finanziamenti su Ced.Unico: Anno: 2024"));
  EXPECT_EQ(righe.filter(QStringLiteral("2155/05 ")).size(), 1);
  // In the salaries' area.
  QVSTFICU& s = apriFondi(QStringLiteral("S"));
  s.Scegli_Lavoro(4);
  s.T_Sel0.setText(QStringLiteral("2024"));
  s.Stampa_Click();
  support::confrontaOroRighe(Cartella_Oro_FI, QStringLiteral("riepilogo_S.txt"), video());
  EXPECT_EQ(autorizzato(QStringLiteral("2024"), QStringLiteral("2154"), QStringLiteral("07")),
            QStringLiteral("1000"));
  // Lists 1 and 2 were marked by the first summary and stay marked; this one adds list 3, the one
  // of the salaries' area.
  EXPECT_EQ(autorizzate(), QStringLiteral("1,2,3"));
  // Nothing of the area matches: no totals block, and the message.
  s.Scegli_Lavoro(4);
  s.T_Sel0.setText(QStringLiteral("2031"));
  host().answerMessage(mb::Ok, QVSTFICU::Messaggio_Nessun_Dato);
  s.Stampa_Click();
  EXPECT_EQ(support::chiudiVideo(host()).filter(QStringLiteral("T O T A L E")).size(), 0);
}

TEST_F(StampeFondiCU, UnCapitoloCheNonSiAggiornaRestaComEraEIlRiepilogoProsegue) {
  // The refusal comes when the header is updated. The lists must be unmarked as well afterwards,
  // so the marks and the authorised total of a chapter have to be written in the same transaction.
  trigger(
      QStringLiteral("CREATE TRIGGER rifiuta_autorizzato BEFORE UPDATE ON tb_sti_cu_fi_tes_brondal WHEN "
                     "OLD.fs_fi_tes_sottoconto = '05' BEGIN SELECT RAISE(ABORT, 'capitolo bloccato'); END"));
  QVSTFICU& f = apriFondi(QStringLiteral("A"));
  f.Scegli_Lavoro(4);
  f.T_Sel0.setText(QStringLiteral("2024"));
  host().answerMessage(mb::Ok, QStringLiteral("Stampa_Riepilogo_Liste"));
  f.Stampa_Click();
  EXPECT_EQ(host().messages().back().style & 0x70, mb::Critical);
  // Its lists are not marked and its authorised total is as it was; the next chapter is refreshed.
  EXPECT_TRUE(autorizzate().isEmpty());
  EXPECT_EQ(autorizzato(QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("05")), QString());
  EXPECT_EQ(autorizzato(QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("06")),
            QStringLiteral("0"));
  // The print shows what is stored.
  const QStringList righe = support::chiudiVideo(host());
  const QStringList capitolo = righe.filter(QStringLiteral("2024|2155/05 "));
  ASSERT_EQ(capitolo.size(), 1);
  // The three figures are allocated, authorised and available. The lists would give 1000
  // authorised and 24000 available, but that update was undone, so the line shows 0.00 and
  // 25000.00, in agreement with the tables.
  EXPECT_TRUE(capitolo[0].endsWith(QStringLiteral("|   25.000,00|        0,00|   25.000,00|")))
      << capitolo[0].toStdString();
}

TEST_F(StampeFondiCU, SullaStampanteLeRigheDiColonnaInizianoColSeparatore) {
  // The questions of the device (the orientation) answered Yes, its end message OK.
  host().answerAnyMessage([](const auto& m) { return (m.style & 0x7) == 0 ? mb::Ok : mb::Yes; });
  QVSTFICU& f = apriFondi(QStringLiteral("A"));
  f.Scegli_Lavoro(4);
  f.T_Sel0.setText(QStringLiteral("2024"));
  f.dstampa(0).setValue(true);
  f.Stampa_Click();
  // The second print follows on the same window, so the recorder holds the summary as document 0
  // and the details as document 1.
  dettagli(f, QStringLiteral("2155"), QStringLiteral("05"), 0);
  f.Stampa_Click();
  EXPECT_EQ(host().messageTexts().filter(QStringLiteral("Elaborazione terminata")).size(), 2);
  const auto& documenti = host().recordingPrinter().documents();
  ASSERT_EQ(documenti.size(), 2);
  struct Caso {
    int documento;
    int larghezza;
    QString riga;
  } casi[] = {{0, 133, QStringLiteral("|2024|2155/05 |Fondo istituto")},
              {1, 126, QStringLiteral("|  1|MOF")}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.larghezza);
    const QStringList testi = documenti[static_cast<size_t>(c.documento)].texts(1);
    const QStringList foglio = testi.filter(QStringLiteral("Foglio n. 0001 ==="));
    ASSERT_EQ(foglio.size(), 1) << testi.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(foglio[0].size(), c.larghezza);
    // The rules, the caption rows, the rows and the totals: all of the width, all opened by "|".
    int colonne = 0;
    for (const QString& t : testi)
      if (t.startsWith(QLatin1Char('|'))) {
        ++colonne;
        EXPECT_EQ(t.size(), c.larghezza) << t.toStdString();
      }
    // Without a minimum count the loop above would also pass on a page that had no column line at
    // all.
    EXPECT_GE(colonne, 8);
    const QStringList riga = testi.filter(c.riga);
    ASSERT_EQ(riga.size(), 1);
    EXPECT_TRUE(riga[0].startsWith(c.riga));
    EXPECT_EQ(riga[0].size(), c.larghezza);
  }
}

TEST_F(StampeFondiCU, IlTitoloLungoDelRiepilogoPassaSullaTerzaRiga) {
  // The second value says whether the print goes to the printer; here it does not, so the column
  // lines start without a bar.
  const cu::Selezioni_Stampa_FI s{QStringLiteral("|"),
                                  false,
                                  QStringLiteral("SCUOLA"),
                                  QStringLiteral("2024"),
                                  QStringLiteral("2155"),
                                  QStringLiteral("05"),
                                  QString()};
  // Columns of 4 and 8: a rule of 14 characters.
  const output::Righe_Intestazione r = cu::Intestazione_Riepilogo_FI(s, QStringLiteral("0408"));
  EXPECT_EQ(r[5], QStringLiteral("----|--------|"));
  EXPECT_EQ(r[6], QStringLiteral("Anno|Capitolo|"));
  const QString titolo = QStringLiteral("Riepilogo Finanziamenti su Ced.Unico: Anno: 2024 Cap.: 2155/05");
  // The title is split at the width of the rule, 4 + 1 + 8 + 1 = 14 characters, and the remainder
  // goes on the next line whole, however long it is.
  EXPECT_EQ(r[3], titolo.left(14));
  EXPECT_EQ(r[4], titolo.mid(14));
  // On the printer the column lines begin with the separator; line 2 is as long as the rule.
  const cu::Selezioni_Stampa_FI p{
      QStringLiteral("|"), true,     QStringLiteral("SCUOLA"), QStringLiteral("9999"), QString(),
      QString(),           QString()};
  const output::Righe_Intestazione q = cu::Intestazione_Riepilogo_FI(p, cu::Larghezze_Riepilogo_FI);
  EXPECT_EQ(q[5].size(), 133);
  EXPECT_TRUE(q[5].startsWith(QStringLiteral("|----|")));
  EXPECT_EQ(q[2].size(), 133);
  EXPECT_TRUE(q[2].endsWith(QStringLiteral("Foglio n. 0000 ===")));
  EXPECT_EQ(q[3], QString(133, QLatin1Char('=')));
  EXPECT_EQ(q[4], QStringLiteral("Riepilogo Finanziamenti su Ced.Unico:"));
  // The offset adds up the opening bar and the columns before this one, each with its bar:
  // 1+4+1+8+1+78+1+12+1 = 107. The caption is right-aligned over its amounts, hence the leading
  // blank.
  EXPECT_EQ(q[7].mid(1 + 4 + 1 + 8 + 1 + 78 + 1 + 12 + 1, 12), QStringLiteral(" Autorizzato"));
  EXPECT_EQ(cu::Intestazione_Dettagli_FI(p, cu::Larghezze_Dettagli_FI)[5].size(), 126);
}

TEST_F(StampeFondiCU, IFileDelleDueStampe) {
  QVSTFICU& f = apriFondi(QStringLiteral("A"));
  // The date in the proposed file name comes from the fixed clock of the tests, so the expected
  // name does not change from day to day.
  const QString oggi = support::AmbienteProva::adessoFisso().date().toString(QStringLiteral("yyyyMMdd"));
  // With "|" the text file.
  dettagli(f, QStringLiteral("2155"), QStringLiteral("05"), 2);
  // The file device starts with TAB, which would produce a workbook. Typing 124 turns the same
  // device to a plain text file with bars.
  scrivi(f.Sep_Campo, QStringLiteral("124"), f.T_Sel0);
  const QString testo = prova.cartella() + QStringLiteral("/dettagli.txt");
  // Both answers are prepared before the print starts, since the dialogs come up while it is
  // running.
  host().answerSaveFile(testo);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  f.Stampa_Click();
  ASSERT_FALSE(host().saveDialogs().empty());
  EXPECT_EQ(QFileInfo(host().saveDialogs().back().fileName).fileName(),
            QStringLiteral("Stampa_FI_CU_") + oggi + QStringLiteral(".txt"));
  QFile file(testo);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  support::confrontaOroRighe(Cartella_Oro_FI, QStringLiteral("dettagli_A_file.txt"), file.readAll());
  // With TAB the workbook of the summary.
  f.Scegli_Lavoro(4);
  f.T_Sel0.setText(QStringLiteral("2024"));
  // Passing through the preview and back puts the separator of the file device on TAB again, in
  // place of the 124 typed for the text file.
  f.dstampa(1).setValue(true);
  f.dstampa(2).setValue(true);
  ASSERT_EQ(f.Br, QStringLiteral("\t"));
  const QString cartella = prova.cartella() + QStringLiteral("/");
  host().answerSaveFile(cartella + QStringLiteral("Stampa_FI_CU_") + oggi + QStringLiteral(".xlsx"));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  f.Stampa_Click();
  // The TAB file is proposed as the workbook it becomes.
  EXPECT_EQ(QFileInfo(host().saveDialogs().back().fileName).fileName(),
            QStringLiteral("Stampa_FI_CU_") + oggi + QStringLiteral(".xlsx"));
  const QString cartella_lavoro = cartella + QStringLiteral("Stampa_FI_CU_") + oggi + QStringLiteral(".xlsx");
  ASSERT_TRUE(QFileInfo::exists(cartella_lavoro))
      << QDir(cartella).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString();
  // A workbook is a zip archive, so one of its parts can be written to standard output and
  // searched as text. This needs the unzip program on the machine.
  const auto parte = [&](const QString& nome) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), cartella_lavoro, nome});
    EXPECT_TRUE(unzip.waitForFinished());
    return QString::fromUtf8(unzip.readAllStandardOutput());
  };
  const QString foglio = parte(QStringLiteral("xl/worksheets/sheet1.xml"));
  // The caption row once, the three chapters of 2024, the totals; never a rule.
  EXPECT_EQ(foglio.count(QStringLiteral("<row ")), 5);
  EXPECT_FALSE(foglio.contains(QLatin1String("-----")));
  // A cell's text can sit in the shared strings or in the sheet itself, so both parts are searched
  // together.
  const QString testi = parte(QStringLiteral("xl/sharedStrings.xml")) + foglio;
  for (const char* t :
       {"descrizione Tipo Finanziamento", "Ore eccedenti", "T O T A L E   F I N A N Z I A M E N T I"})
    EXPECT_TRUE(testi.contains(QString::fromUtf8(t))) << t;
  EXPECT_FALSE(testi.contains(QLatin1String("Fondo istituto 2023")));
  // As a spreadsheet opens it: the titles, each column's width, one kind per column.
  {
    QString errore;
    const std::optional<support::Foglio_Openpyxl> letto = support::leggiConOpenpyxl(cartella_lavoro, &errore);
    // Reading the workbook back needs Python with openpyxl. When that fails the test stops here
    // with the reader's own error, since the column check needs the sheet that was read.
    ASSERT_TRUE(letto) << "python3-openpyxl: " << errore.toStdString();
    EXPECT_EQ(support::problemiColonne(*letto), QStringList());
  }
}

}  // namespace
