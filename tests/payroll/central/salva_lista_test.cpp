/*
 * Tests the save of a payroll list from the window to the database and to the XML file. A list is
 * prepared on screen, the host is told how to answer, and Salva_Lista_Click runs the checks,
 * stores header, rows and chapter figure together, writes the file if the rules allow it and
 * offers a print. The tests follow that path: refused input, a complete save, a number taken by
 * someone else, a refused row, cases without a file, salary lists and the print. The tests in
 * which two workstations save together work through a second process and signal files.
 */
#include "payroll/central/capitoli_cu.h"
#include "payroll/central/estensioni_cu.h"
#include "payroll/central/noipa_cu.h"
#include "payroll/central/riga_lista_cu.h"
#include "payroll/central/salva_lista_cu.h"
#include "payroll/central/stampe_cu.h"
#include "payroll/central/var_prot.h"
#include "prova_cedolino.h"
#include "support/altra_postazione.h"
#include "support/video_prova.h"

#include "shell/parametri.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace {

using namespace prova_cedolino;
namespace cu = payroll::cedolino_unico;
namespace R = cu::Riga_Lista_CU;

// Gives each test an output folder of its own and an empty row table, so files and rows can be
// counted without regard to earlier data.
class SalvaListaCU : public ProvaCedolino {
 protected:
  void SetUp() override {
    ProvaCedolino::SetUp();
    // The trailing slash matters: file names are joined straight to this text, here and in the
    // messages compared below.
    cartella = QDir(prova.cartella()).filePath(QStringLiteral("noipa")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(cartella));
    // The folder is stored before any window opens. The statement has no WHERE, so each parameter
    // line gets the same folder.
    db().execute(QStringLiteral("UPDATE tb_sti_cu_par_brondal SET fs_par_path_dest = ?"), {cartella});
    db().execute(QStringLiteral("DELETE FROM tb_sti_cu_rig_brondal"));
    // The shipped element vocabulary in the program's folder.
    const QString programma = shell::Leggi_Path_Programma(ambiente());
    QDir().mkpath(programma);
    // QFile::copy does not overwrite: if the file is already there it returns false and the
    // existing one is used. The result is not checked.
    QFile::copy(QStringLiteral(BRONDAL_TEST_DATA "/../../data/Elementi.txt"), programma + QStringLiteral("Elementi.txt"));
  }

  // A trigger (several statements), past the connection's one-statement rule.
  void trigger(const QString& sql) {
    // Goes straight to the Qt connection. The ASSERT ends this helper alone, so after a refused
    // trigger the calling test would carry on without it.
    QSqlQuery q(db().database());
    ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
  }

  // The host takes ownership of the window; the returned reference holds until the form is
  // unloaded. "A" is the mode unless a test asks for "S".
  QVSTGECU& apriSalva(const QString& modo = QStringLiteral("A")) {
    auto form = std::make_unique<QVSTGECU>(ambiente(), modo, cu::Estensioni_Predefinite_QVSTGECU());
    QVSTGECU& f = *form;
    host().showForm(std::move(form));
    return f;
  }

 public:
  // A list of March 2024 on 2155/05 ready to save: compensation, sub-compensation, file name and
  // two rows (ROSSI 2 x 10 + 1 x 100 = 120, BIANCHI 3 x 10 = 30).
  static void listaPronta(QVSTGECU& f, const QString& file = QStringLiteral("marzo.xml")) {
    // The header goes in before the rows. The last argument of scrivi is the field entered next,
    // so each value is completed as if the user had moved on. The function is public and static
    // because the test for the second workstation, which has no fixture, calls it too.
    testata(f);
    scrivi(f.T_Sel4, QStringLiteral("A006"), f.T_Sel27);
    scrivi(f.T_Sel27, QStringLiteral("0001"), f.T_Sel29);
    // The file name is set directly, without the move to another field that scrivi makes.
    f.T_Sel5.setText(file);
    riga(f, QStringLiteral("7"), QStringLiteral("2"), QStringLiteral("1"));
    riga(f, QStringLiteral("12"), QStringLiteral("3"), QStringLiteral("0"));
  }

 protected:
  // Returns the text as it stands in the table: empty as long as no save has written the figure,
  // which the test of the refused row relies on.
  QString impegnato(const QString& piano = QStringLiteral("05")) {
    return db()
        .query(QStringLiteral("SELECT fdc_fi_tes_val_autorizzato FROM tb_sti_cu_fi_tes_brondal WHERE "
                              "fs_fi_tes_capitolo = '2155' AND fs_fi_tes_sottoconto = ?"),
               {piano})
        .text(QStringLiteral("fdc_fi_tes_val_autorizzato"));
  }
  int conta(const char* tabella) {
    return db().query(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(tabella)).recordCount();
  }
  // Lists plain files only, so a test can state the exact content of the folder and notice an
  // extra or leftover file.
  QStringList fileNellaCartella() { return QDir(cartella).entryList(QDir::Files); }

  QString cartella;
};

// Each case fills what the earlier ones found missing and leaves the next thing wrong. The
// expected message therefore fixes the order of the checks as well as their text.
TEST_F(SalvaListaCU, IControlliNelLoroOrdine) {
  struct Caso {
    const char* nome;
    const char* modo;
    // Sets up the window for the case. The lambdas in the table hold the helper below by
    // reference, so it must live as long as the table.
    std::function<void(QVSTGECU&)> prepara;
    QString messaggio;
    // Returns the control that must have the focus after the refusal; a function is needed because
    // each case opens its own window.
    std::function<platform::Control&(QVSTGECU&)> campo;
    QString nomeFileDopo;  // when not empty, the name field after the check
  };
  // Clears the six fields from T_Sel0 to T_Sel5 and fills them in order, so a short list leaves
  // the later ones empty. T_Sel27, T_Sel29 and the dates are not touched and keep what the new
  // window gave them.
  const auto campi = [](QVSTGECU& f, std::initializer_list<const char*> valori) {
    for (int k = 0; k <= 5; ++k) f.T_Sel(k).setText(QString());
    int i = 0;
    for (const char* v : valori) f.T_Sel(i++).setText(QString::fromUtf8(v));
  };
  // In mode "S" an empty T_Sel4 is accepted and the empty name after it is not reported as
  // missing; the refusal comes from the extension. For 2012 neither the extension nor the
  // sub-compensation is asked for, and the save goes on to the missing rows.
  const Caso casi[] = {
      {"tutto vuoto", "A", [&](QVSTGECU& f) { campi(f, {}); }, QStringLiteral("Indicare l'esercizio finanziario"),
       [](QVSTGECU& f) -> platform::Control& { return f.T_Sel0; }, {}},
      {"senza mese", "A", [&](QVSTGECU& f) { campi(f, {"2024"}); }, QStringLiteral("Indicare il mese di liquidazione"),
       [](QVSTGECU& f) -> platform::Control& { return f.T_Sel1; }, {}},
      {"senza capitolo", "A", [&](QVSTGECU& f) { campi(f, {"2024", "03", " "}); },
       QStringLiteral("Indicare il capitolo di spesa"), [](QVSTGECU& f) -> platform::Control& { return f.T_Sel2; }, {}},
      {"senza piano", "A", [&](QVSTGECU& f) { campi(f, {"2024", "03", "2155"}); },
       QStringLiteral("Indicare il piano di riparto"), [](QVSTGECU& f) -> platform::Control& { return f.T_Sel3; }, {}},
      {"senza compenso", "A", [&](QVSTGECU& f) { campi(f, {"2024", "03", "2155", "05"}); },
       QStringLiteral("Indicare il tipo di compenso"), [](QVSTGECU& f) -> platform::Control& { return f.T_Sel4; }, {}},
      {"senza nome del file", "A", [&](QVSTGECU& f) { campi(f, {"2024", "03", "2155", "05", "A006"}); },
       QStringLiteral("Indicare il nome del file da generare"),
       [](QVSTGECU& f) -> platform::Control& { return f.T_Sel5; }, {}},
      {"anno 9999", "A", [&](QVSTGECU& f) { campi(f, {"9999", "03", "2155", "05", "A006", "a.xml"}); },
       QStringLiteral("L'esercizio finanziario non può essere <9999>"),
       [](QVSTGECU& f) -> platform::Control& { return f.T_Sel0; }, {}},
      {"senza sotto compenso", "A", [&](QVSTGECU& f) { campi(f, {"2024", "03", "2155", "05", "A006", "a.xml"}); },
       QStringLiteral("Indicare il tipo di sotto compenso"),
       [](QVSTGECU& f) -> platform::Control& { return f.T_Sel27; }, {}},
      {"nome da pulire e senza estensione", "A",
       [&](QVSTGECU& f) {
         campi(f, {"2024", "03", "2155", "05", "A006", "a b/c\\d:e*f?g\"h<i>j|k"});
         f.T_Sel27.setText(QStringLiteral("0001"));
       },
       QStringLiteral("la estensione del file deve essere <.xml>"),
       [](QVSTGECU& f) -> platform::Control& { return f.T_Sel5; }, QStringLiteral("a_b_c_d_e_f_g_h_i_j_k.xml")},
      {"stipendi: il compenso vuoto chiude la scansione", "S",
       [&](QVSTGECU& f) { campi(f, {"2024", "03", "2154", "07", "", ""}); },
       QStringLiteral("la estensione del file deve essere <.xml>"),
       [](QVSTGECU& f) -> platform::Control& { return f.T_Sel5; }, QStringLiteral(".xml")},
      {"stipendi: il nome tagliato a 16", "S",
       [&](QVSTGECU& f) { campi(f, {"2024", "03", "2154", "07", "", "ABCDEFGHIJKLMNOPQRST"}); },
       QStringLiteral("la estensione del file deve essere <.xml>"),
       [](QVSTGECU& f) -> platform::Control& { return f.T_Sel5; }, QStringLiteral("ABCDEFGHIJKLMNOP.xml")},
      {"senza tipo di tassazione", "A",
       [&](QVSTGECU& f) {
         // The extension in capitals passes, so the next refusal is about the tax type.
         campi(f, {"2024", "03", "2155", "05", "A006", "a.XML"});
         f.T_Sel27.setText(QStringLiteral("0001"));
       },
       QStringLiteral("Indicare il tipo di tassazione"), [](QVSTGECU& f) -> platform::Control& { return f.T_Sel29; },
       {}},
      {"senza date", "A",
       [&](QVSTGECU& f) {
         campi(f, {"2024", "03", "2155", "05", "A006", "a.xml"});
         f.T_Sel27.setText(QStringLiteral("0001"));
         f.T_Sel29.setText(QStringLiteral("TC"));
         // One empty date is enough for the refusal, and the focus goes to the first date field.
         f.Dt0.setText(QString());
       },
       QStringLiteral("Le date del periodo di competenza non possono essere nulle"),
       [](QVSTGECU& f) -> platform::Control& { return f.Dt0; }, {}},
      {"anni diversi", "A",
       [&](QVSTGECU& f) {
         campi(f, {"2024", "03", "2155", "05", "A006", "a.xml"});
         f.T_Sel27.setText(QStringLiteral("0001"));
         f.T_Sel29.setText(QStringLiteral("TC"));
         // December 2023 to January 2024 is a valid span in order of time; it is refused because
         // the two years differ.
         f.Dt0.setText(QStringLiteral("01/12/2023"));
         f.Dt1.setText(QStringLiteral("31/01/2024"));
       },
       QStringLiteral("L'anno di inizio deve essere uguale a quello di fine"),
       [](QVSTGECU& f) -> platform::Control& { return f.Dt0; }, {}},
      {"nessuna riga", "A",
       [&](QVSTGECU& f) {
         // All the fields are valid here, so the save reaches the check of the rows, and the focus
         // moves to the first field for entering one.
         campi(f, {"2024", "03", "2155", "05", "A006", "a.xml"});
         f.T_Sel27.setText(QStringLiteral("0001"));
         f.T_Sel29.setText(QStringLiteral("TC"));
         f.Dt0.setText(QStringLiteral("01/03/2024"));
         f.Dt1.setText(QStringLiteral("31/03/2024"));
       },
       cu::Messaggio_Righe_Assenti, [](QVSTGECU& f) -> platform::Control& { return f.R_Com0; }, {}},
      {"2012: nessuna regola NoiPA", "A", [&](QVSTGECU& f) { campi(f, {"2012", "03", "2155", "05", "A006", "x"}); },
       cu::Messaggio_Righe_Assenti, [](QVSTGECU& f) -> platform::Control& { return f.R_Com0; }, QStringLiteral("x")},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    QVSTGECU& f = apriSalva(QString::fromLatin1(c.modo));
    c.prepara(f);
    // Messages pile up over the cases, so the count before the click is kept: each refusal must
    // show exactly one message, with the window's caption as title.
    const size_t prima = host().messages().size();
    host().answerMessage(mb::Ok, c.messaggio);
    cu::Salva_Lista_Click(f);
    ASSERT_EQ(host().messages().size(), prima + 1);
    EXPECT_EQ(host().messages().back().text, c.messaggio);
    EXPECT_EQ(host().messages().back().title, f.caption());
    EXPECT_EQ(f.focused(), &c.campo(f));
    if (!c.nomeFileDopo.isEmpty()) {
      EXPECT_EQ(f.T_Sel5.text(), c.nomeFileDopo);
    }
    // A refusal must leave no header behind. The window is then unloaded, so the next case starts
    // from a new one.
    EXPECT_EQ(conta("tb_sti_cu_tes_brondal"), 0);
    f.unload();
  }
}

TEST_F(SalvaListaCU, UnaNuovaListaVieneSalvataConIlSuoFile) {
  QVSTGECU& f = apriSalva();
  listaPronta(f);
  // A third line, blanked on screen: stored as nothing.
  riga(f, QStringLiteral("12"), QStringLiteral("1"), QStringLiteral("0"));
  // The blanked row keeps its place in the list, so the screen holds three rows while the save
  // must store two. The total goes back to 120 + 30 = 150.
  f.List_Comp.setList(2, R::Cancella(f.List_Comp.list(2)));
  f.Calcola_Totale_Lista();
  ASSERT_EQ(f.T_Sel22.text().trimmed(), QStringLiteral("150,00"));
  const QStringList schermo = f.Righe_Lista();
  // The outcome comes with the offer of the list's print, here declined.
  const QString atteso = QStringLiteral("E' stato creato il file <") + cartella + QStringLiteral("marzo.xml>") +
                         QStringLiteral("\n\rVuoi Stampare la tabella di liquidazione in Esame? ");
  // The answer is tied to the whole text, folder and file name included, so a different outcome
  // message would not match it.
  host().answerMessage(mb::No, atteso);
  cu::Salva_Lista_Click(f);
  EXPECT_EQ(host().messageTexts().back(), atteso);

  platform::db::Recordset t = db().query(QStringLiteral("SELECT * FROM tb_sti_cu_tes_brondal"));
  ASSERT_EQ(t.recordCount(), 1);
  // The header table was empty, so the first number given is 1.
  EXPECT_EQ(t.text(QStringLiteral("prg_movimento")), QStringLiteral("1"));
  EXPECT_EQ(t.text(QStringLiteral("fs_tes_anno")), QStringLiteral("2024"));
  EXPECT_EQ(t.text(QStringLiteral("fs_tes_mese")), QStringLiteral("03"));
  EXPECT_EQ(t.text(QStringLiteral("fs_tes_Str_Retr")), QStringLiteral("A006"));
  EXPECT_EQ(t.text(QStringLiteral("fs_tes_cod_sottoc")), QStringLiteral("0001"));
  EXPECT_EQ(t.text(QStringLiteral("fs_tes_nome_file")), QStringLiteral("marzo.xml"));
  EXPECT_EQ(t.text(QStringLiteral("fs_tes_dt_in_comp")), QStringLiteral("01/03/2024"));
  EXPECT_EQ(t.text(QStringLiteral("fs_tes_flg1")), QStringLiteral("0"));
  const double totale = cu::Numero_Da_Testo(t.text(QStringLiteral("fdc_tes_val_Tot")));
  EXPECT_DOUBLE_EQ(totale, 150);
  t.close();
  // The rows in the order of the names, numbered from 1, their sum the total.
  platform::db::Recordset r = db().query(QStringLiteral("SELECT * FROM tb_sti_cu_rig_brondal ORDER BY prg_riga"));
  ASSERT_EQ(r.recordCount(), 2);
  QStringList codici;
  double somma = 0;
  for (; !r.eof(); r.moveNext()) {
    codici << r.text(QStringLiteral("fs_rig_dip_id"));
    somma += cu::Numero_Da_Testo(r.text(QStringLiteral("fdc_rig_importo")));
  }
  // ROSSI was entered first, yet BIANCHI (0012) gets row 1: the save sorts by name and numbers the
  // rows again.
  EXPECT_EQ(codici, (QStringList{QStringLiteral("0012"), QStringLiteral("0007")}));
  EXPECT_DOUBLE_EQ(somma, totale);
  r.close();
  // The chapter had no figure before, so it now equals the total of this list.
  EXPECT_DOUBLE_EQ(cu::Numero_Da_Testo(impegnato()), 150);
  // The file, its count and its total those of the list.
  QFile xml(cartella + QStringLiteral("marzo.xml"));
  ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
  const QByteArray b = xml.readAll();
  // Bytes are compared, not text, because the declared encoding and the CR LF after it are part of
  // what is checked. Amounts in the file use a point for decimals, "150.00", unlike the comma in
  // the window and the tables.
  EXPECT_TRUE(b.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"));
  EXPECT_TRUE(b.contains("<NumeroElementi>2</NumeroElementi>"));
  EXPECT_TRUE(b.contains("<ImportoTotale>150.00</ImportoTotale>"));
  EXPECT_TRUE(b.contains("<CodiceFiscale>BNCNNA80A41H501X</CodiceFiscale>"));
  EXPECT_EQ(fileNellaCartella(), QStringList{QStringLiteral("marzo.xml")});
  // The window is ready for the next list of the year.
  EXPECT_EQ(f.List_Comp.listCount(), 0);
  EXPECT_EQ(f.Id_Lista, 0);
  EXPECT_EQ(f.T_Sel0.text(), QStringLiteral("2024"));
  EXPECT_TRUE(f.T_Sel1.hasFocus());
  (void)schermo;
}

TEST_F(SalvaListaCU, UnSalvataggioCheSuperaLoStanziamentoAvvisaDelCapitoloNegativo) {
  // With 100 allotted, the list of 150 takes the chapter to -50.
  db().execute(
      QStringLiteral("UPDATE tb_sti_cu_fi_tes_brondal SET fdc_fi_tes_val_stanziato = '100' WHERE "
                     "fs_fi_tes_capitolo = '2155' AND fs_fi_tes_sottoconto = '05'"));
  QVSTGECU& f = apriSalva();
  // Entering the rows warns of the availability passed, as the rows go in.
  host().answerAnyMessage([](const support::ScriptedHost::Message&) { return mb::Ok; });
  listaPronta(f);
  // Takes the general answer away again: from here on the save must ask exactly the two things
  // scripted below.
  host().answerAnyMessage({});
  const std::size_t prima = host().messages().size();
  host().answerMessage(mb::Ok,
                       QStringLiteral("Attenzione la disponibilità sul capitolo <2155/05> è negativa"));
  host().answerMessage(mb::No, QStringLiteral("E' stato creato il file <"));
  cu::Salva_Lista_Click(f);
  ASSERT_EQ(host().messages().size(), prima + 2);
  const support::ScriptedHost::Message& avviso = host().messages()[prima];
  EXPECT_EQ(avviso.text, QStringLiteral("Attenzione la disponibilità sul capitolo <2155/05> è negativa"));
  // The whole style is compared, not just the icon. The title is empty here, unlike the refusals
  // of the checks, which carry the window's caption.
  EXPECT_EQ(avviso.style, mb::Critical);
  EXPECT_TRUE(avviso.title.isEmpty());
  // The total is stored all the same.
  EXPECT_DOUBLE_EQ(cu::Numero_Da_Testo(impegnato()), 150);
}

// Another workstation stores its list under the number this save has just read as the next one,
// between that read and the header: the header is refused, and the save tries again with the last
// number read anew, instead of failing. SQLite lets no second connection write inside an open
// transaction, so the other workstation's header comes from a trigger on the chapter's update that
// runs in the save's first attempt only (the count of changes of the connection is never rolled back).
TEST_F(SalvaListaCU, UnNumeroPresoNelFrattempoFaRiprovareConIlSeguente) {
  // total_changes() counts the rows written on this connection since it was opened. The trigger
  // fires while the count is below this figure plus 4, so statements that write rows, added before
  // the save, would use up the margin and the clash would not happen.
  const qlonglong prima = db().query(QStringLiteral("SELECT total_changes()")).value(0).toLongLong();
  trigger(QStringLiteral(
              "CREATE TRIGGER altra AFTER UPDATE OF fdc_fi_tes_val_autorizzato ON tb_sti_cu_fi_tes_brondal "
              "WHEN total_changes() < %1 BEGIN "
              "INSERT INTO tb_sti_cu_tes_brondal (prg_movimento, fs_tes_sc, fs_tes_anno, fs_tes_mese, "
              "fs_tes_capitolo, fs_tes_sottoconto, fs_tes_Str_Retr, fs_tes_nome_file) VALUES ("
              "(SELECT COALESCE(MAX(prg_movimento), 0) + 1 FROM tb_sti_cu_tes_brondal), '0001', '2024', "
              "'03', '2155', '05', 'A006', 'altra.xml'); END")
              .arg(prima + 4));
  // The table is empty, so the save reads 1 as the next number; the trigger takes COALESCE(NULL,
  // 0) + 1 = 1 as well, and the save's own header then meets a duplicate key. Undoing the attempt
  // also removes the trigger's header, since both belong to the same transaction.
  QVSTGECU& f = apriSalva();
  listaPronta(f);
  host().answerMessage(mb::No, QStringLiteral("E' stato creato il file <"));
  cu::Salva_Lista_Click(f);
  for (const QString& testo : host().messageTexts())
    EXPECT_FALSE(testo.contains(QStringLiteral("Salva_La_Lista"))) << testo.toStdString();
  // The save's own list is stored whole, under the number its retry read; the chapter once.
  platform::db::Recordset t = db().query(
      QStringLiteral("SELECT prg_movimento FROM tb_sti_cu_tes_brondal WHERE fs_tes_nome_file = 'marzo.xml'"));
  ASSERT_EQ(t.recordCount(), 1);
  // One header remains, because the intruding one went with the undone attempt. The chapter must
  // read 150: 300 would mean that the first attempt's figure had survived.
  EXPECT_EQ(conta("tb_sti_cu_tes_brondal"), 1);
  EXPECT_EQ(conta("tb_sti_cu_rig_brondal"), 2);
  EXPECT_DOUBLE_EQ(cu::Numero_Da_Testo(impegnato()), 120 + 30);
  EXPECT_EQ(fileNellaCartella(), QStringList{QStringLiteral("marzo.xml")});
}

// Waits for the file `percorso` to appear; false after `millisecondi`.
bool attendiFile(const QString& percorso, int millisecondi = 60000) {
  // Looks again every 20 ms, so the limit can be passed by about that much. A file that is already
  // there returns true at once, even with a limit of 0.
  QElapsedTimer tempo;
  tempo.start();
  while (!QFile::exists(percorso)) {
    if (tempo.elapsed() > millisecondi) return false;
    QThread::msleep(20);
  }
  return true;
}

void segnala(const QString& percorso) {
  // The file is created empty, and its existence is the whole signal. The ASSERT returns from this
  // function alone; the other side would then wait until its time runs out.
  QFile segnale(percorso);
  ASSERT_TRUE(segnale.open(QIODevice::WriteOnly)) << percorso.toStdString();
}

// Another workstation's save of a list of its own ("altra.xml"), as the person does it in the
// window, once the test below gives the signal. Orders: the database, the local settings, the
// installation's and the user's folders, the file that says the list is ready, the signal to save,
// the file of the messages it showed.
TEST(PostazioneCU, DISABLED_SalvaLista) {
  const QStringList ordini = support::Altra_Postazione::ordini();
  // Without exactly seven orders the test skips itself, so running the disabled tests by hand does
  // no harm. The positions used below must match the list passed by the test that starts this one.
  if (ordini.size() != 7) GTEST_SKIP() << "only as another workstation of SalvaListaCU.DuePostazioni...";
  // Declared outside the block, because the handler fills it while the window lives and it is
  // written out after the workstation has been closed.
  QStringList detti;
  {
    platform::Cartelle cartelle;
    cartelle.localIni = ordini[1];
    cartelle.dataDir = ordini[2];
    cartelle.userDataDir = ordini[3];
    support::Ambiente_Postazione postazione(ordini[0], cartelle);
    support::ScriptedHost& host = postazione.host;
    platform::Ambiente& altra = *postazione.ambiente;
    // The clock is set to the fixture's fixed time, so the dates do not depend on when the second
    // process runs.
    altra.impostaOrologio([] { return support::AmbienteProva::adessoFisso(); });
    // This process has no fixture to prepare its environment, so the lists the window needs are
    // registered here, before the form is created.
    cu::Registra_Liste_Cedolino_Unico(altra);
    auto form = std::make_unique<QVSTGECU>(altra, QStringLiteral("A"), cu::Estensioni_Predefinite_QVSTGECU());
    QVSTGECU& f = *form;
    host.showForm(std::move(form));
    SalvaListaCU::listaPronta(f, QStringLiteral("altra.xml"));
    // Set after the list is prepared, so only the messages of the save are collected. The offer of
    // the print gets No, and any other message is recorded and acknowledged, so that an unexpected
    // error reaches the other process instead of stopping this one.
    host.answerAnyMessage([&detti](const support::ScriptedHost::Message& m) {
      detti << m.text;
      return m.text.contains(QStringLiteral("E' stato creato il file <")) ? mb::No : mb::Ok;
    });
    // The ready signal comes when nothing but the click is left to do, which brings the two saves
    // as close together as possible.
    segnala(ordini[4]);
    ASSERT_TRUE(attendiFile(ordini[5]));
    cu::Salva_Lista_Click(f);
    host.closeForm(f);
  }
  QFile esito(ordini[6]);
  ASSERT_TRUE(esito.open(QIODevice::WriteOnly));
  // The messages are separated by a form feed, since they contain line breaks of their own; the
  // reader splits on the same character.
  esito.write(detti.join(QLatin1Char('\f')).toUtf8());
}

// Two workstations save a new list each at the same moment, on one database file: each list is
// stored whole under a number of its own, the second save taking the number after the first's, and
// neither reports an error.
TEST_F(SalvaListaCU, DuePostazioniSalvanoInsiemeConNumeriSeguenti) {
  const QDir qui(prova.cartella());
  const QString pronta = qui.filePath(QStringLiteral("pronta"));
  const QString via = qui.filePath(QStringLiteral("via"));
  const QString detti = qui.filePath(QStringLiteral("detti"));
  // The name must be that of the disabled test above, and the seven values must keep its order:
  // database, settings, two folders, ready file, start file, messages file.
  support::Altra_Postazione altra(QStringLiteral("PostazioneCU.DISABLED_SalvaLista"),
                                  {prova.fileDatabase(), prova.localIni(), ambiente().cartelle().dataDir,
                                   ambiente().cartelle().userDataDir, pronta, via, detti});
  QVSTGECU& f = apriSalva();
  // This window's list is completed before the wait, so that after the signal both processes have
  // just the click left.
  listaPronta(f);
  host().answerMessage(mb::No, QStringLiteral("E' stato creato il file <"));
  ASSERT_TRUE(attendiFile(pronta)) << "l'altra postazione non ha preparato la sua lista";
  segnala(via);
  // Both saves add 150 to the same chapter figure. The 300 expected at the end shows that neither
  // wrote over what the other had stored.
  cu::Salva_Lista_Click(f);
  // The messages file is written last by the other process, so it is read after that process has
  // ended.
  ASSERT_TRUE(altra.attendi());
  for (const QString& testo : host().messageTexts())
    EXPECT_FALSE(testo.contains(QStringLiteral("Salva_La_Lista"))) << testo.toStdString();
  QFile altraDetti(detti);
  ASSERT_TRUE(altraDetti.open(QIODevice::ReadOnly));
  const QStringList dettiAltra = QString::fromUtf8(altraDetti.readAll()).split(QLatin1Char('\f'));
  EXPECT_TRUE(dettiAltra.filter(QStringLiteral("Si è verificato")).isEmpty())
      << dettiAltra.join(QLatin1Char('\n')).toStdString();
  // Exactly one success message: a save that gave up in silence would fail here, as would one that
  // ran twice.
  EXPECT_EQ(dettiAltra.filter(QStringLiteral("E' stato creato il file <")).size(), 1)
      << dettiAltra.join(QLatin1Char('\n')).toStdString();
  // Lists 1 and 2, one for each workstation, each with its two rows.
  QMap<long, QString> liste;
  for (platform::db::Recordset t = db().query(QStringLiteral(
           "SELECT prg_movimento, fs_tes_nome_file FROM tb_sti_cu_tes_brondal ORDER BY prg_movimento"));
       !t.eof(); t.moveNext())
    liste.insert(long(cu::Numero_Da_Testo(t.text(QStringLiteral("prg_movimento")))),
                 t.text(QStringLiteral("fs_tes_nome_file")).trimmed());
  // Which workstation gets number 1 depends on timing, so the numbers and the file names are
  // checked separately and not as pairs.
  EXPECT_EQ(liste.keys(), (QList<long>{1, 2}));
  EXPECT_TRUE(liste.values().contains(QStringLiteral("marzo.xml")));
  EXPECT_TRUE(liste.values().contains(QStringLiteral("altra.xml")));
  for (const long numero : {1L, 2L})
    EXPECT_EQ(db().query(QStringLiteral("SELECT * FROM tb_sti_cu_rig_brondal WHERE prg_movimento = ?"),
                         {QVariant::fromValue(qlonglong(numero))})
                  .recordCount(),
              2)
        << numero;
  // The chapter committed with both lists.
  EXPECT_DOUBLE_EQ(cu::Numero_Da_Testo(impegnato()), 2 * (120 + 30));
  // Sorted here so that the comparison does not rest on the order in which the folder is listed.
  QStringList file = fileNellaCartella();
  file.sort();
  EXPECT_EQ(file, (QStringList{QStringLiteral("altra.xml"), QStringLiteral("marzo.xml")}));
}

TEST_F(SalvaListaCU, UnaRigaRifiutataNonLasciaNulla) {
  // The table refuses the second row of a list: nothing of the list remains.
  trigger(QStringLiteral("CREATE TRIGGER rifiuta_riga BEFORE INSERT ON tb_sti_cu_rig_brondal WHEN NEW.prg_riga = 2 "
                              "BEGIN SELECT RAISE(ABORT, 'riga rifiutata'); END"));
  // The refusal comes on the second row, after the first has been accepted. Header, first row and
  // chapter must therefore be undone together.
  QVSTGECU& f = apriSalva();
  listaPronta(f);
  host().answerMessage(mb::Ok, QStringLiteral("Salva_La_Lista"));
  cu::Salva_Lista_Click(f);
  EXPECT_TRUE(host().messageTexts().back().contains(QStringLiteral("Salva_La_Lista")));
  EXPECT_EQ(conta("tb_sti_cu_tes_brondal"), 0);
  EXPECT_EQ(conta("tb_sti_cu_rig_brondal"), 0);
  // Empty, not 0: the chapter's figure is back to its state before the save.
  EXPECT_TRUE(impegnato().isEmpty());
  EXPECT_TRUE(fileNellaCartella().isEmpty());
  // The list stays on screen, to be saved again.
  EXPECT_EQ(f.List_Comp.listCount(), 2);
  // The number read for the failed save must not stay in the window, or the next click would treat
  // the list as one already stored.
  EXPECT_EQ(f.Id_Lista, 0);
}

TEST_F(SalvaListaCU, LAltraGestioneEIlFileGiaGenerato) {
  {
    QVSTGECU& f = apriSalva();
    listaPronta(f);
    // The chapter is changed after the list is complete, so the other checks pass and the refusal
    // can come from the chapter alone.
    scrivi(f.T_Sel2, QStringLiteral("2154"), f.T_Sel3);
    scrivi(f.T_Sel3, QStringLiteral("07"), f.T_Sel4);
    const QString m = cu::Messaggio_Altra_Gestione(QStringLiteral("2154"), QStringLiteral("07"), QStringLiteral("2024"));
    host().answerAnyMessage([](const auto&) { return mb::Ok; });
    cu::Salva_Lista_Click(f);
    EXPECT_EQ(host().messageTexts().back(), m);
    // The mask keeps the icon bits of the style and leaves out the buttons.
    EXPECT_EQ(host().messages().back().style & 0x70, mb::Information);
    EXPECT_TRUE(f.T_Sel2.hasFocus());
    EXPECT_EQ(conta("tb_sti_cu_tes_brondal"), 0);
    f.unload();
  }
  // The stored name is in capitals and belongs to February, yet the question must come up: the
  // comparison ignores case and does not depend on the month.
  db().execute(QStringLiteral("INSERT INTO tb_sti_cu_tes_brondal (prg_movimento, fs_tes_sc, fs_tes_anno, fs_tes_mese, "
                              "fs_tes_capitolo, fs_tes_sottoconto, fs_tes_Str_Retr, fs_tes_nome_file) VALUES (4, '0001', "
                              "'2024', '02', '2155', '05', 'A006', 'MARZO.XML')"));
  QVSTGECU& f = apriSalva();
  listaPronta(f);
  const QString domanda = cu::Domanda_File_Gia_Generato(QStringLiteral("marzo.xml"), 4);
  EXPECT_EQ(domanda, QStringLiteral("Il file <marzo.xml> è già stato generato per la lista n. 4. Il nuovo file lo "
                                    "sostituirà. Proseguire ?"));
  // No stops the save before anything is stored, and the list stays on screen, so the same click
  // can be tried again with Yes.
  host().answerMessage(mb::No, domanda);
  cu::Salva_Lista_Click(f);
  EXPECT_EQ(conta("tb_sti_cu_tes_brondal"), 1);
  EXPECT_TRUE(fileNellaCartella().isEmpty());
  host().answerMessage(mb::Yes, domanda);
  host().answerMessage(mb::No, QStringLiteral("E' stato creato il file"));
  cu::Salva_Lista_Click(f);
  // Confirming replaces the file but not the old list: header 4 stays and the new list is added
  // beside it.
  EXPECT_EQ(conta("tb_sti_cu_tes_brondal"), 2);
  EXPECT_EQ(fileNellaCartella(), QStringList{QStringLiteral("marzo.xml")});
}

TEST_F(SalvaListaCU, IPercettoriNonCodificatiELAnno2012NonDannoIlFile) {
  QVSTGECU& f = apriSalva();
  listaPronta(f);
  // The same uncoded code is entered twice and both rows must be kept: code 99999 does not stand
  // for one person.
  for (int i = 0; i < 2; ++i) {
    scrivi(f.R_Com0, R::Codice_Non_Codificato, f.R_Com2);
    scrivi(f.R_Com10, QStringLiteral("25"), f.R_Com1);
    ASSERT_TRUE(f.Ins_Riga.click());
  }
  const QString atteso = QStringLiteral("Attenzione!! Il file <") + cartella +
                         QStringLiteral("marzo.xml> non è stato generato per la presenza di n. 2> compensi a "
                                        "personale non codificato") +
                         QStringLiteral("\n\rVuoi Stampare la tabella di liquidazione in Esame? ");
  host().answerMessage(mb::No, atteso);
  cu::Salva_Lista_Click(f);
  EXPECT_EQ(host().messageTexts().back(), atteso);
  // All four rows are stored, the two coded and the two uncoded; the uncoded ones hold back the
  // file, not the save.
  EXPECT_EQ(conta("tb_sti_cu_rig_brondal"), 4);
  EXPECT_TRUE(fileNellaCartella().isEmpty());

  // 2012: stored, no file; only the offer of the list's print.
  scrivi(f.T_Sel0, QStringLiteral("2012"), f.T_Sel1);
  // The chapters are kept by year, so 2012 needs its own line for 2155/05 before the header is
  // filled in again.
  db().execute(QStringLiteral("INSERT INTO tb_sti_cu_fi_tes_brondal (fs_fi_tes_anno, fs_fi_tes_capitolo, "
                              "fs_fi_tes_sottoconto, fdc_fi_tes_val_stanziato, fs_fi_tes_flg1) VALUES ('2012', '2155', "
                              "'05', '900', '0')"));
  testata(f);
  // The year is written again because testata fills in the whole header, its own year included.
  scrivi(f.T_Sel0, QStringLiteral("2012"), f.T_Sel1);
  scrivi(f.T_Sel4, QStringLiteral("A006"), f.T_Sel27);
  // The name has no extension, which is accepted for 2012.
  f.T_Sel5.setText(QStringLiteral("vecchia"));
  riga(f, QStringLiteral("7"), QStringLiteral("2"), QStringLiteral("1"));
  const size_t prima = host().messages().size();
  host().answerMessage(mb::No, QStringLiteral("\n\rVuoi Stampare la tabella di liquidazione in Esame? "));
  cu::Salva_Lista_Click(f);
  // Exactly one message: the text starts with the line break because no outcome of a file comes
  // before the offer.
  EXPECT_EQ(host().messages().size(), prima + 1) << host().messageTexts().join(QStringLiteral(" / ")).toStdString();
  EXPECT_EQ(host().messageTexts().back(), QStringLiteral("\n\rVuoi Stampare la tabella di liquidazione in Esame? "));
  EXPECT_EQ(conta("tb_sti_cu_tes_brondal"), 2);
  EXPECT_TRUE(fileNellaCartella().isEmpty());
}

TEST_F(SalvaListaCU, UnaListaSenzaRigheChiedeLaCancellazione) {
  QVSTGECU& f = apriSalva();
  listaPronta(f);
  // Blanked rows still stand in the list, so the save asks what to do instead of reporting that
  // there are no rows. The list was not yet stored, and after Yes the tables stay empty.
  for (int i = 0; i < 2; ++i) f.List_Comp.setList(i, R::Cancella(f.List_Comp.list(i)));
  f.Calcola_Totale_Lista();
  host().answerMessage(mb::Yes, cu::Domanda_Lista_Vuota);
  cu::Salva_Lista_Click(f);
  EXPECT_EQ(conta("tb_sti_cu_tes_brondal"), 0);
  EXPECT_EQ(conta("tb_sti_cu_rig_brondal"), 0);
  EXPECT_TRUE(fileNellaCartella().isEmpty());
}

TEST_F(SalvaListaCU, StipendiUnaRigaSenzaNominaVieneScartataLeAltreCompletate) {
  QVSTGECU& f = apriSalva(QStringLiteral("S"));
  scrivi(f.T_Sel0, QStringLiteral("2024"), f.T_Sel1);
  scrivi(f.T_Sel1, QStringLiteral("9"), f.T_Sel2);
  scrivi(f.T_Sel2, QStringLiteral("2154"), f.T_Sel3);
  // The next field is T_Sel5: mode "S" has no use for the compensation in T_Sel4.
  scrivi(f.T_Sel3, QStringLiteral("07"), f.T_Sel5);
  f.T_Sel5.setText(QStringLiteral("supplenti.xml"));
  f.T_Sel29.setText(QStringLiteral("TC"));
  // Two salary rows made by hand: ROSSI without a protocol, BIANCHI without a reference.
  const QString nomina = QStringLiteral("|      |          |K3|05/09/2024|30/09/2024| 1| 0|   18|N|") +
                         QStringLiteral("%1|%2|%3|%4|%5|%6|    3")
                             .arg(QStringLiteral("1.200,00"), 10)
                             .arg(QStringLiteral("0"), 10)
                             .arg(QStringLiteral("25,50"), 10)
                             .arg(QStringLiteral("100,00"), 10)
                             .arg(QStringLiteral("0"), 10)
                             .arg(QStringLiteral("0"), 10);
  // The note needs its exact length, 58 + 6 x 11 + 5 = 129, because its parts are read by
  // position.
  ASSERT_EQ(nomina.size(), 129);
  R::Valori a;
  a.numero = QStringLiteral("1");
  a.nome = QStringLiteral("ROSSI MARIO");
  a.codice = QStringLiteral("0007");
  // These repeat the amounts held in the note, 1200 + 25,50 + 100 = 1325,50, so row and note
  // agree.
  a.quantita = {QStringLiteral("1200,00"), QStringLiteral("0"), QStringLiteral("25,50"), QStringLiteral("100,00"),
                QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
  a.importo = QStringLiteral("1.325,50");
  a.nota = nomina;
  // A copy of the first row with another person and no note, so the missing appointment is the one
  // difference that matters.
  R::Valori b = a;
  b.numero = QStringLiteral("2");
  b.nome = QStringLiteral("BIANCHI ANNA");
  b.codice = QStringLiteral("0012");
  b.nota.clear();
  f.List_Comp.addItem(R::Componi(a));
  f.List_Comp.addItem(R::Componi(b));
  f.Calcola_Totale_Lista();
  // The answers are tied to their texts: BIANCHI is reported and dropped, and for ROSSI the save
  // goes on to ask for the missing number or date.
  host().answerMessage(mb::Ok, cu::Messaggio_Senza_Nomina(QStringLiteral("BIANCHI ANNA")));
  host().answerMessage(mb::Ok, QStringLiteral("Il serviziO di <ROSSI MARIO> è sprovvisto del numero o della data"));
  host().onModal<cu::Var_Prot>(QStringLiteral("Var_Prot"), [](cu::Var_Prot& d) {
    // The dialog proposes the start of the service as the date. The test adds just the number, so
    // the stored note must hold the proposed date.
    EXPECT_EQ(d.Dt_Prot0.text(), QStringLiteral("05/09/2024"));
    d.T_Prot.setText(QStringLiteral("4521"));
    EXPECT_TRUE(d.CmdOK.click());
  });
  host().answerMessage(mb::No, QStringLiteral("E' stato creato il file"));
  cu::Salva_Lista_Click(f);
  // Only ROSSI stored, with the completed reference; the total and the chapter his alone.
  platform::db::Recordset r = db().query(QStringLiteral("SELECT * FROM tb_sti_cu_rig_brondal"));
  ASSERT_EQ(r.recordCount(), 1);
  EXPECT_EQ(r.text(QStringLiteral("fs_rig_dip_id")), QStringLiteral("0007"));
  EXPECT_EQ(r.text(QStringLiteral("fs_rig_flg1")), QStringLiteral("1"));
  // The number is padded to six characters, so the 19 characters compared are 1 + 6 + 1 + 10 + 1
  // and the rest of the note keeps its positions.
  EXPECT_EQ(r.text(QStringLiteral("fs_rig_nota")).mid(0, 19), QStringLiteral("|4521  |05/09/2024|"));
  r.close();
  // The screen total covered both rows, 2651,00; the stored one has to be worked out again after
  // BIANCHI is dropped.
  EXPECT_DOUBLE_EQ(cu::Numero_Da_Testo(db().query(QStringLiteral("SELECT fdc_tes_val_Tot FROM tb_sti_cu_tes_brondal"))
                                           .text(QStringLiteral("fdc_tes_val_Tot"))),
                   1325.5);
  QFile xml(cartella + QStringLiteral("supplenti.xml"));
  ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
  const QByteArray file = xml.readAll();
  // One row gives three elements here, matching its three amounts other than zero.
  EXPECT_TRUE(file.contains("<NumeroElementi>3</NumeroElementi>"));
  EXPECT_TRUE(file.contains("<ImportoTotale>1325.50</ImportoTotale>"));
  EXPECT_TRUE(file.contains("<NumeroProtocolloNomina>4521</NumeroProtocolloNomina>"));
  EXPECT_FALSE(file.contains("BNCNNA"));
}

TEST_F(SalvaListaCU, DopoIlSalvataggioLaStampaDellaListaSalvata) {
  QVSTGECU& f = apriSalva();
  listaPronta(f);
  // Choosing this output turns the offer from "Vuoi Stampare" into "Vuoi Visualizzare", and the
  // print can then be read back from the preview.
  f.dstampa(1).setValue(true);
  ASSERT_EQ(f.Tipo_Lavoro, 0);
  // Yes to the offer: the saved list on the preview as "Stampa Tabella" prints it, then the decree
  // question.
  host().answerMessage(mb::Yes, QStringLiteral("Vuoi Visualizzare la tabella di liquidazione in Esame? "));
  // The question about the decree comes after the print, so its answer must be ready before the
  // click.
  host().answerMessage(mb::No, cu::Domanda_Decreto);
  cu::Salva_Lista_Click(f);
  // Closes the preview and returns its lines. The save has cleared the window by then, so the
  // names found below come from the stored list.
  const QStringList righe = support::chiudiVideo(host());
  ASSERT_GT(righe.size(), 10) << host().messageTexts().join(QStringLiteral(" / ")).toStdString();
  EXPECT_TRUE(righe[2].startsWith(QStringLiteral("Tabella Cedolino Unico. Anno: 2024/"))) << righe[2].toStdString();
  EXPECT_TRUE(righe[2].contains(QStringLiteral(" Mese: 03 Cap.: 2155/05 Compenso: "))) << righe[2].toStdString();
  // In the order of the save: BIANCHI before ROSSI.
  EXPECT_EQ(righe.filter(QStringLiteral("  1|BIANCHI ANNA")).size(), 1);
  EXPECT_EQ(righe.filter(QStringLiteral("  2|ROSSI MARIO")).size(), 1);
  EXPECT_EQ(righe.filter(QStringLiteral("TOTALE ELENCO")).size(), 1);
  // The work kind is the one chosen.
  EXPECT_EQ(f.Tipo_Lavoro, 0);
}

// The salary lists: the offer after the save prints the saved table; it does not load the month's
// supply teachers again as the button of the load work would.
TEST_F(SalvaListaCU, StipendiDopoIlSalvataggioLaStampaDellaTabellaNonRicaricaIlMese) {
  QVSTGECU& f = apriSalva(QStringLiteral("S"));
  // In this mode the print button loads the month's list, so the print after a save must not
  // simply go through that button.
  ASSERT_EQ(f.Stampa.caption(), QStringLiteral("Carica Lista"));
  scrivi(f.T_Sel0, QStringLiteral("2024"), f.T_Sel1);
  scrivi(f.T_Sel1, QStringLiteral("9"), f.T_Sel2);
  scrivi(f.T_Sel2, QStringLiteral("2154"), f.T_Sel3);
  scrivi(f.T_Sel3, QStringLiteral("07"), f.T_Sel5);
  f.T_Sel5.setText(QStringLiteral("supplenti.xml"));
  f.T_Sel29.setText(QStringLiteral("TC"));
  R::Valori a;
  a.numero = QStringLiteral("1");
  a.nome = QStringLiteral("ROSSI MARIO");
  a.codice = QStringLiteral("0007");
  a.quantita = {QStringLiteral("1200,00"), QStringLiteral("0"), QStringLiteral("25,50"), QStringLiteral("100,00"),
                QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
  a.importo = QStringLiteral("1.325,50");
  // The note already has its number and date, so the save has nothing to ask about the
  // appointment.
  a.nota = QStringLiteral("|4521  |05/09/2024|K3|05/09/2024|30/09/2024| 1| 0|   18|N|") +
           QStringLiteral("%1|%2|%3|%4|%5|%6|    3")
               .arg(QStringLiteral("1.200,00"), 10)
               .arg(QStringLiteral("0"), 10)
               .arg(QStringLiteral("25,50"), 10)
               .arg(QStringLiteral("100,00"), 10)
               .arg(QStringLiteral("0"), 10)
               .arg(QStringLiteral("0"), 10);
  f.List_Comp.addItem(R::Componi(a));
  f.Calcola_Totale_Lista();
  f.dstampa(1).setValue(true);
  host().answerMessage(mb::Yes, QStringLiteral("Vuoi Visualizzare la tabella di liquidazione in Esame? "));
  host().answerMessage(mb::No, cu::Domanda_Decreto);
  cu::Salva_Lista_Click(f);
  // This text belongs to the loading of a month; if it appeared, the print would have gone through
  // the load.
  EXPECT_FALSE(host().messageTexts().join(QStringLiteral(" / ")).contains(QStringLiteral("mese e l'anno di servizio")))
      << host().messageTexts().join(QStringLiteral(" / ")).toStdString();
  const QStringList righe = support::chiudiVideo(host());
  ASSERT_GT(righe.size(), 5) << host().messageTexts().join(QStringLiteral(" / ")).toStdString();
  // One line for ROSSI and one total: the preview shows the saved table and nothing loaded on top
  // of it.
  EXPECT_EQ(righe.filter(QStringLiteral("  1|ROSSI MARIO")).size(), 1);
  EXPECT_EQ(righe.filter(QStringLiteral("TOTALE ELENCO")).size(), 1);
  EXPECT_EQ(f.Tipo_Lavoro, 0);
}

}  // namespace
