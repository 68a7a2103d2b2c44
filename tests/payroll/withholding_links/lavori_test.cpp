// The creation and the flip on links of the tests' own years, read back from the database, with the
// lines of the preview; the code lookups of the piloted question.

#include "prova_collegamenti.h"

#include "payroll/withholding_links/descrizioni.h"

namespace prova_collegamenti {

namespace {

// Expected when a creation run ends with no new link, either because each selected row already has
// its counterpart or because each pilot question got No.
const QString kNessunaCreazione =
    QStringLiteral("Le Selezioni impostate non hanno consentito la creazione di collegamenti.");
const QString kNessunaModifica =
    QStringLiteral("Le Selezioni impostate non hanno consentito la modifica di collegamenti.");

// Str puts a blank before a positive number, so creati(3) reads "n.  3" with two blanks; the
// helpers must build the text the same way, because the closing message is compared in full.
QString creati(int n) {
  return QStringLiteral("Sono Stati creati n. ") + shell::Str(n) + QStringLiteral(" nuovi collegamenti.");
}
QString aggiornati(int n) {
  return QStringLiteral("Sono Stati aggiornati n. ") + shell::Str(n) + QStringLiteral(" collegamenti.");
}

// The link lines of a preview (those that begin with the separator and are no rule).
QStringList lineeCollegamenti(const QStringList& righe) {
  QStringList l;
  // The column heading also begins with the separator, so it is dropped by its first word; what
  // remains is one entry per printed link, which lets the tests compare the size with the counted
  // total.
  for (const QString& r : righe)
    if (r.startsWith(QLatin1Char('|')) && !r.startsWith(QStringLiteral("|-")) &&
        !r.startsWith(QStringLiteral("|Nomina")))
      l << r;
  return l;
}

}  // namespace

// Both helpers open a new window, run one job to its closing message, take the preview lines and
// close the window. A test can therefore call them several times in a row on the same database,
// each run seeing what the previous one stored.
class CollegamentiLavori : public ProvaCollegamenti {
 protected:
  // A creation from 2030 into 2031, on the preview; gives the link lines printed.
  QStringList crea(bool tutti, const QString& liqOr, const QString& nomOr, const QString& liqDe,
                   const QString& nomDe, const QString& messaggio, bool pilota = false,
                   const QList<int>& risposte = {}) {
    QVBISTBI& f = apri();
    // The options are clicked before the fields are filled, because imposta chooses codes only in
    // the lists that are enabled at that moment.
    if (tutti) {
      EXPECT_TRUE(f.Crea_Tutti.click());
    }
    if (pilota) {
      EXPECT_TRUE(f.Pilota.click());
    }
    imposta(f, QStringLiteral("2030"), liqOr, nomOr, QStringLiteral("2031"), liqDe, nomDe);
    // Answers are queued before the click, in the order the messages will appear: the pilot
    // questions first, the closing message last. The question is given by its first words only,
    // since the rest changes with the row.
    for (const int r : risposte) host().answerMessage(r, QStringLiteral("Crei il seguente collegamento"));
    host().answerMessage(mb::Ok, messaggio);
    EXPECT_TRUE(f.CmdOk.click());
    // The closing message must be the last one shown and match in full, so a wrong count fails
    // here.
    EXPECT_EQ(host().messages().back().text, messaggio);
    EXPECT_EQ(f.PrRiga, 0);
    const QStringList righe = lineeCollegamenti(support::chiudiVideo(host()));
    host().closeForm(f);
    return righe;
  }

  // Runs the second job, which fills the ATA account of existing links from their main account,
  // and gives the link lines printed.
  QStringList ribalta(bool tutti, const QString& anno, const QString& liq, const QString& nom,
                      const QString& messaggio) {
    QVBISTBI& f = apri();
    EXPECT_TRUE(f.Scelta_Lavoro(2).click());
    if (tutti) {
      EXPECT_TRUE(f.Crea_Tutti.click());
    }
    // This job works inside a single year: the origin fields stay empty, and the year and codes go
    // into the destination ones.
    imposta(f, {}, {}, {}, anno, liq, nom);
    host().answerMessage(mb::Ok, messaggio);
    EXPECT_TRUE(f.CmdOk.click());
    EXPECT_EQ(host().messages().back().text, messaggio);
    const QStringList righe = lineeCollegamenti(support::chiudiVideo(host()));
    host().closeForm(f);
    return righe;
  }
};

// Five origin rows match the selection 0001/R01; one repeats the identity of another and one
// already exists in the destination, so 3 are created.
TEST_F(CollegamentiLavori, CreazioneSaltaEsistentiECopiaLeColonne) {
  const QString d = QStringLiteral("2031");
  // The Null fs_ritcnt_danliq of this row is expected as "0" in the copy, whereas the Null account
  // columns of the NT row below stay Null.
  inserisci({.prog = 1, .danliq = QVariant()});
  // Same five-column identity as the first: the first read is copied, this one then finds it.
  inserisci({.prog = 2, .aggr = 7, .danliq = QStringLiteral("1")});
  inserisci(
      {.voce = QStringLiteral("RD"), .ritenuta = QStringLiteral("0001"), .danliq = QStringLiteral("1")});
  inserisci({.voce = QStringLiteral("NT"),
             .ritenuta = QStringLiteral("0002"),
             .prog = QVariant(),
             .aggr = QVariant(),
             .conto = QVariant(),
             .sotto = QVariant(),
             .perc = QVariant(),
             .creditore = QVariant()});
  inserisci({.voce = QStringLiteral("SI"), .ritenuta = QStringLiteral("S001")});
  // Another settlement of the origin year: not selected.
  inserisci({.liquidazione = QStringLiteral("0002"), .voce = QStringLiteral("LD")});
  // Already in the destination under other accounts: left as it is, its origin row skipped.
  inserisci({.anno = d,
             .nomina = QStringLiteral("N01"),
             .liquidazione = QStringLiteral("0002"),
             .voce = QStringLiteral("SI"),
             .ritenuta = QStringLiteral("S001"),
             .prog = 4,
             .aggr = 9,
             .conto = 9,
             .sotto = 9});

  const QStringList linee = crea(false, QStringLiteral("0001"), QStringLiteral("R01"), QStringLiteral("0002"),
                                 QStringLiteral("N01"), creati(3));
  // The ER link carries 1/2/3 and not 7/2/3, which shows that the first row was copied. The SI
  // link keeps its own 4 and 9/9/9, so an existing link is never overwritten.
  EXPECT_EQ(righe(d), (QStringList{QStringLiteral("N01 0002 ER 0101 1 1/2/3 0/0/0 0"),
                                   QStringLiteral("N01 0002 NT 0002 N N/N/N 0/0/0 0"),
                                   QStringLiteral("N01 0002 RD 0001 1 1/2/3 0/0/0 1"),
                                   QStringLiteral("N01 0002 SI S001 4 9/9/9 0/0/0 0")}));
  // Percentage and creditor copied, Null kept.
  EXPECT_EQ(conta(QStringLiteral(
                "fs_ritcnt_anno = '2031' AND fdc_ritcnt_perc = 8.8 AND fs_ritcnt_debcre = '000123'")),
            3);
  EXPECT_EQ(conta(QStringLiteral(
                "fs_ritcnt_anno = '2031' AND fdc_ritcnt_perc IS NULL AND fs_ritcnt_debcre IS NULL")),
            1);
  // Only created links are printed, so the SI row already present adds no line. Each line shows
  // the destination codes N01 and 0002, not the origin's R01 and 0001.
  ASSERT_EQ(linee.size(), 3);
  for (const QString& l : linee) {
    EXPECT_EQ(l.size(), 132) << l.toStdString();
    EXPECT_TRUE(l.startsWith(QStringLiteral("|N01      |0002     |")));
  }

  // Again: every origin row finds its counterpart.
  const int beep = host().beeps();
  EXPECT_TRUE(crea(false, QStringLiteral("0001"), QStringLiteral("R01"), QStringLiteral("0002"),
                   QStringLiteral("N01"), kNessunaCreazione)
                  .isEmpty());
  EXPECT_EQ(host().beeps(), beep + 1);
  // Still the 3 created links and the one inserted by hand: the second run has added nothing.
  EXPECT_EQ(conta(QStringLiteral("fs_ritcnt_anno = '2031'")), 4);
}

// With the option for all links no code is chosen, and each copy keeps the appointment type and
// settlement of its own origin row; only the year changes from 2030 to 2031.
TEST_F(CollegamentiLavori, CreaTuttiTieneICodiciDiOgniRiga) {
  inserisci({});
  inserisci({.nomina = QStringLiteral("N01"), .liquidazione = QStringLiteral("0003")});
  inserisci({.nomina = QStringLiteral("N02"),
             .liquidazione = QStringLiteral("0002"),
             .voce = QStringLiteral("EX"),
             .ritenuta = QStringLiteral("E001")});
  const QStringList linee = crea(true, {}, {}, {}, {}, creati(3));
  EXPECT_EQ(righe(QStringLiteral("2031")), (QStringList{QStringLiteral("N01 0003 ER 0101 1 1/2/3 0/0/0 0"),
                                                        QStringLiteral("N02 0002 EX E001 1 1/2/3 0/0/0 0"),
                                                        QStringLiteral("R01 0001 ER 0101 1 1/2/3 0/0/0 0")}));
  EXPECT_EQ(linee.size(), 3);
}

// Four rows are eligible, and each is put to the user before it is written.
TEST_F(CollegamentiLavori, CreazionePilotata) {
  for (const char* rit : {"0101", "0102", "0103", "0104"}) inserisci({.ritenuta = QString::fromLatin1(rit)});
  // No to every question: nothing.
  EXPECT_TRUE(crea(false, QStringLiteral("0001"), QStringLiteral("R01"), QStringLiteral("0002"),
                   QStringLiteral("R01"), kNessunaCreazione, true, {mb::No, mb::No, mb::No, mb::No})
                  .isEmpty());
  EXPECT_EQ(conta(QStringLiteral("fs_ritcnt_anno = '2031'")), 0);
  // The question: the destination's descriptions, the origin row's item type and withholding.
  const auto& q = host().messages().front();
  EXPECT_EQ(q.style, mb::YesNoCancel);
  EXPECT_EQ(q.title, QStringLiteral("Generazione Pilotata"));
  // The settlement described is 0002, the destination's, not the origin's 0001. The text after the
  // last label is left open; only the closing line break is checked.
  EXPECT_TRUE(
      q.text.startsWith(QStringLiteral("Crei il seguente collegamento fra Ritenuta e Conti ?:\n\r"
                                       "Nomina..........: Contratto a tempo indeterminato\n\r"
                                       "Liquidazione..: RATA SUPPLEMENTARE\n\r"
                                       "Tipo Voce.....: Ritenute Erariali\n\r"
                                       "Tipo Ritenuta: ")))
      << q.text.toStdString();
  EXPECT_TRUE(q.text.endsWith(QStringLiteral("\n\r")));

  // Yes, Yes, Cancel: two links, two lines.
  const QStringList linee = crea(false, QStringLiteral("0001"), QStringLiteral("R01"), QStringLiteral("0002"),
                                 QStringLiteral("R01"), creati(2), true, {mb::Yes, mb::Yes, mb::Cancel});
  EXPECT_EQ(linee.size(), 2);
  EXPECT_EQ(conta(QStringLiteral("fs_ritcnt_anno = '2031'")), 2);
}

TEST_F(CollegamentiLavori, InserimentoFallitoNonContatoNeStampato) {
  for (const char* rit : {"0101", "0102", "0103"}) inserisci({.ritenuta = QString::fromLatin1(rit)});
  // ABORT undoes only the failing insert, so the links written before it stay in place.
  trigger(QStringLiteral(
      "CREATE TRIGGER no_0102 BEFORE INSERT ON tb_cnt_ritcnt WHEN NEW.fs_ritcnt_codrit = '0102' "
      "BEGIN SELECT RAISE(ABORT, 'scrittura vietata'); END"));
  // The window is driven by hand here, because crea has no place for an error message between the
  // questions and the closing one.
  QVBISTBI& f = apri();
  imposta(f, QStringLiteral("2030"), QStringLiteral("0001"), QStringLiteral("R01"), QStringLiteral("2031"),
          QStringLiteral("0002"), QStringLiteral("R01"));
  // The error is told when the row fails, before the closing message, so its answer is queued
  // first. The run then goes on: 0101 and 0103 are stored, counted and printed.
  host().answerMessage(mb::Ok,
                       QStringLiteral("Si è verificato il seguente errore nella Sub EsaminaRecord :"));
  host().answerMessage(mb::Ok, creati(2));
  ASSERT_TRUE(f.CmdOk.click());
  const QStringList linee = lineeCollegamenti(support::chiudiVideo(host()));
  EXPECT_EQ(linee.size(), 2);
  for (const QString& l : linee) EXPECT_FALSE(l.contains(QStringLiteral("0102")));
  EXPECT_EQ(conta(QStringLiteral("fs_ritcnt_anno = '2031'")), 2);
}

// A level of the ATA account is filled only where it is 0 and the main account has a value other
// than 0 or Null; levels already set are kept.
TEST_F(CollegamentiLavori, RibaltamentoDeiConti) {
  const QString a = QStringLiteral("2030");
  // The ATA account starts as 5/0/0 and the main one is 3/1/2: the 5 stays and the two zeros are
  // filled, giving 5/1/2.
  inserisci({.ritenuta = QStringLiteral("0101"), .aggr = 3, .conto = 1, .sotto = 2, .aggrA = 5});
  inserisci({.ritenuta = QStringLiteral("0102"), .aggr = 3, .conto = 0, .sotto = 0});
  inserisci({.ritenuta = QStringLiteral("0103"), .aggrA = 4, .contoA = 5, .sottoA = 6});
  // A Null main level gives nothing to copy, so the ATA account becomes 0/2/3.
  inserisci({.ritenuta = QStringLiteral("0104"), .aggr = QVariant(), .conto = 2, .sotto = 3});
  // A Null ATA level is not taken as 0: it stays Null while the other two are filled, giving
  // N/2/3.
  inserisci({.ritenuta = QStringLiteral("0105"), .aggrA = QVariant()});
  inserisci({.ritenuta = QStringLiteral("0106"), .aggr = 0, .conto = 0, .sotto = 0});
  // Another settlement and another appointment type.
  inserisci({.liquidazione = QStringLiteral("0002"), .ritenuta = QStringLiteral("0107")});
  inserisci({.nomina = QStringLiteral("N01"), .ritenuta = QStringLiteral("0108")});

  // The four are 0101, 0102, 0104 and 0105. Row 0103 has its ATA account complete and 0106 has
  // only zeros to offer, so neither is updated, counted or printed.
  const QStringList linee = ribalta(false, a, QStringLiteral("0001"), QStringLiteral("R01"), aggiornati(4));
  EXPECT_EQ(righe(a), (QStringList{QStringLiteral("N01 0001 ER 0108 1 1/2/3 0/0/0 0"),
                                   QStringLiteral("R01 0001 ER 0101 1 3/1/2 5/1/2 0"),
                                   QStringLiteral("R01 0001 ER 0102 1 3/0/0 3/0/0 0"),
                                   QStringLiteral("R01 0001 ER 0103 1 1/2/3 4/5/6 0"),
                                   QStringLiteral("R01 0001 ER 0104 1 N/2/3 0/2/3 0"),
                                   QStringLiteral("R01 0001 ER 0105 1 1/2/3 N/2/3 0"),
                                   QStringLiteral("R01 0001 ER 0106 1 0/0/0 0/0/0 0"),
                                   QStringLiteral("R01 0002 ER 0107 1 1/2/3 0/0/0 0")}));
  ASSERT_EQ(linee.size(), 4);
  // The line shows the row as stored: its ATA account, and a blank one where a level is Null.
  EXPECT_TRUE(
      linee.contains(QStringLiteral("|R01      |0001     |ER       |0101     |1        |         |Si       "
                                    "|312        |512        |000123   |") +
                     QString(26, QLatin1Char(' ')) + QLatin1Char('|')));
  // One Null level blanks the whole account, though 2 and 3 are stored. If the line were missing,
  // value(0) would give an empty text and the check would fail without reading past the list.
  EXPECT_TRUE(linee.filter(QStringLiteral("|0105     |"))
                  .value(0)
                  .contains(QStringLiteral("|123        |           |")));

  // Again: nothing to complete.
  EXPECT_TRUE(ribalta(false, a, QStringLiteral("0001"), QStringLiteral("R01"), kNessunaModifica).isEmpty());
}

// A row whose update fails is told, neither counted nor printed, and the run goes on; a Null
// "Da Vers." prints "No".
TEST_F(CollegamentiLavori, RibaltamentoAggiornamentoFallito) {
  inserisci({.ritenuta = QStringLiteral("0101"), .danliq = QVariant()});
  inserisci({.ritenuta = QStringLiteral("0102")});
  inserisci({.ritenuta = QStringLiteral("0103")});
  trigger(QStringLiteral(
      "CREATE TRIGGER no_0102 BEFORE UPDATE ON tb_cnt_ritcnt WHEN OLD.fs_ritcnt_codrit = '0102' "
      "BEGIN SELECT RAISE(ABORT, 'modifica vietata'); END"));
  QVBISTBI& f = apri();
  ASSERT_TRUE(f.Scelta_Lavoro(2).click());
  imposta(f, {}, {}, {}, QStringLiteral("2030"), QStringLiteral("0001"), QStringLiteral("R01"));
  host().answerMessage(mb::Ok,
                       QStringLiteral("Si è verificato il seguente errore nella Sub EsaminaRecord_2 :"));
  host().answerMessage(mb::Ok, aggiornati(2));
  ASSERT_TRUE(f.CmdOk.click());
  const QStringList linee = lineeCollegamenti(support::chiudiVideo(host()));
  // The size must be right before the first line is read by index, hence the assertion that stops
  // the test.
  ASSERT_EQ(linee.size(), 2);
  EXPECT_TRUE(linee[0].startsWith(QStringLiteral(
      "|R01      |0001     |ER       |0101     |1        |         |No       |123        |123        |")))
      << linee[0].toStdString();
  EXPECT_FALSE(linee.join(QString()).contains(QStringLiteral("|0102     |")));
  // Rows 0101 and 0103 took the 1 of their main account; the refused update left 0102 at 0.
  EXPECT_EQ(conta(QStringLiteral("fs_ritcnt_anno = '2030' AND fi_ritcnt_aggr_a = 1")), 2);
}

// An empty code chooses the empty row of its list and puts no limit on that column; the year
// always limits the run.
TEST_F(CollegamentiLavori, RibaltamentoCodiceVuotoVuolDireQualsiasi) {
  const QString a = QStringLiteral("2030");
  inserisci({.ritenuta = QStringLiteral("0101")});
  inserisci({.liquidazione = QStringLiteral("0002"), .ritenuta = QStringLiteral("0102")});
  inserisci({.nomina = QStringLiteral("N01"), .ritenuta = QStringLiteral("0103")});
  inserisci({.anno = QStringLiteral("2031"), .ritenuta = QStringLiteral("0104")});
  // Only the appointment type: both settlements of R01.
  EXPECT_EQ(ribalta(false, a, {}, QStringLiteral("R01"), aggiornati(2)).size(), 2);
  EXPECT_EQ(
      conta(QStringLiteral("fi_ritcnt_aggr_a = 1 AND fs_ritcnt_tpnom = 'R01' AND fs_ritcnt_anno = '2030'")),
      2);
  // Every link of the year, whatever its codes; the other year is left alone.
  EXPECT_EQ(ribalta(true, a, {}, {}, aggiornati(1)).size(), 1);
  EXPECT_EQ(conta(QStringLiteral("fs_ritcnt_anno = '2031' AND fi_ritcnt_aggr_a = 0")), 1);
}

// The item type decides where a withholding is looked up: SI and EX have descriptions of their
// own, other types, even an empty one, use the catalogue. The match is exact, so a lower-case "si"
// finds 0101 in the catalogue.
TEST_F(CollegamentiLavori, DescrizioniDeiCodici) {
  namespace c = payroll::collegamenti;
  struct Caso {
    QString id, tipo, atteso;
  };
  const Caso ritenute[] = {
      {QStringLiteral("S001"), QStringLiteral("SI"), QStringLiteral("FLC CGIL SCUOLA")},
      {QStringLiteral("E001"), QStringLiteral("EX"), QStringLiteral("CESSIONE DEL QUINTO")},
      // Only in the catalogue: not found among the extra-fiscal ones.
      {QStringLiteral("0101"), QStringLiteral("EX"), {}},
      {QStringLiteral("0101"), QStringLiteral("ER"), QStringLiteral("IRPEF")},
      {QStringLiteral("0001"), QString(), QStringLiteral("FONDO PENSIONE C/TESORO")},
      {QStringLiteral("0101"), QStringLiteral("si"), QStringLiteral("IRPEF")},
      {QStringLiteral("    "), QStringLiteral("ER"), {}},
      {QStringLiteral("9999"), QStringLiteral("RD"), {}}};
  for (const Caso& k : ritenute) {
    // The text is filled beforehand, so that an empty result shows the lookup cleared it and did
    // not merely leave it alone.
    QString d = QStringLiteral("prima");
    c::Leggi_Id_Ritenuta(ambiente(), k.id, k.tipo, d);
    EXPECT_EQ(d, k.atteso) << k.id.toStdString() << "/" << k.tipo.toStdString();
  }
  QString d;
  c::Leggi_Id_Liquidazione(ambiente(), QStringLiteral("0002"), d);
  EXPECT_EQ(d, QStringLiteral("RATA SUPPLEMENTARE"));
  // The variable still holds the description just read, so this also checks that an unknown code
  // clears it.
  c::Leggi_Id_Liquidazione(ambiente(), QStringLiteral("ZZZZ"), d);
  EXPECT_TRUE(d.isEmpty());
  c::Leggi_Id_Nomina(ambiente(), QStringLiteral("N01"), d);
  EXPECT_EQ(d, QStringLiteral("Supplenza annuale fino al 31 agosto"));
  // A Null description gives an empty text, just as an unknown code does.
  esegui(QStringLiteral("UPDATE tb_per_tnom SET fs_tnom_desc = NULL WHERE fs_tnom_id = 'N02'"));
  c::Leggi_Id_Nomina(ambiente(), QStringLiteral("N02"), d);
  EXPECT_TRUE(d.isEmpty());
  // Item types are compared as they are, so lower case or a leading blank finds nothing. The
  // second field of each case is not used here.
  const Caso voci[] = {{QStringLiteral("NT"), {}, QStringLiteral("Netto")},
                       {QStringLiteral("AR"), {}, QStringLiteral("Arrotondamento")},
                       {QStringLiteral("RI"), {}, QStringLiteral("Ritenute C/Istituto")},
                       {QStringLiteral("nt"), {}, {}},
                       {QStringLiteral(" NT"), {}, {}},
                       {QString(), {}, {}}};
  for (const Caso& k : voci) {
    c::Leggi_Id_Tipo_Voce(k.id, d);
    EXPECT_EQ(d, k.atteso) << k.id.toStdString();
  }
  // No message for a missing code; a real database error names the lookup.
  EXPECT_TRUE(host().messages().empty());
  // The table is dropped only after the check that no message has appeared, since the lookup that
  // follows must raise one.
  esegui(QStringLiteral("DROP TABLE tb_sti_liq"));
  host().answerMessage(mb::Ok, QStringLiteral("nella Sub Leggi_Id_Liquidazione :"));
  c::Leggi_Id_Liquidazione(ambiente(), QStringLiteral("0002"), d);
  EXPECT_TRUE(d.isEmpty());
}

}  // namespace prova_collegamenti
