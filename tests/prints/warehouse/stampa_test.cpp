// The warehouse print on the demo institute: the three built-in prints against their golden
// previews, the filters and stock tests, the totals and summary checked against the database.

#include "prova_magazzino.h"

#include "output/formatta.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace prova_magazzino {

// Adds to the shared fixture a way to learn which articles a run selects, without depending on the
// layout of the built-in prints.
class StampaMagazzino : public ProvaMagazzino {
 protected:
  // The article ids printed in the preview: the first column of the body lines ("Identificativo"
  // printed alone).
  QStringList articoliStampati(QVMASTMA& f) {
    // Replaces whatever columns the form had chosen, so a test that needs its own columns can't
    // use this helper.
    f.Campi_In_Stampa[0] = QStringLiteral("01");
    QStringList ids;
    for (const QString& r : stampaVideo(f)) {
      // Only a line that starts with blanks, digits and a bar is an article. Titles, rules and
      // totals don't match and drop out.
      const QRegularExpression riga(QStringLiteral("^ *(\\d+)\\|"));
      const auto m = riga.match(r);
      if (m.hasMatch()) ids << m.captured(1);
    }
    return ids;
  }
};

TEST_F(StampaMagazzino, LeTreStampePredefiniteControOro) {
  const char* casi[] = {"anagrafica", "progressivi", "esistenza"};
  for (int k = 0; k < 3; ++k) {
    QVMASTMA& f = apriIstituto();
    scegliStampa(f, k);
    EXPECT_TRUE(f.N_I(2).click());
    f.St_Riepilogo.setValue(1);
    // Article 7 names location 99, which the institute lacks: said when its column is printed.
    const bool ubicazione = f.Campi_In_Stampa[0].contains(QLatin1String("05"));
    if (ubicazione) host().answerMessage(mb::Ok, QStringLiteral("Leggi_Rep_Ubicazioni"));
    // The host keeps the messages of the earlier prints in this loop, so only those after this
    // point belong to the current one.
    const qsizetype prima = host().messageTexts().size();
    const QStringList righe = stampaVideo(f);
    // A print without the location column must stay silent, even though article 7 is in the run.
    EXPECT_EQ(host().messageTexts().mid(prima).size(), ubicazione ? 1 : 0) << casi[k];
    ASSERT_GT(righe.size(), 10) << casi[k];
    confrontaOro(QString::fromLatin1(casi[k]), righe);
    host().closeForm(f);
  }
}

TEST_F(StampaMagazzino, TotaleGeneraleUgualeAllaSommaDelDatabase) {
  QVMASTMA& f = apriIstituto();
  scegliStampa(f, 1);
  EXPECT_TRUE(f.N_I(2).click());
  f.St_Riepilogo.setValue(1);
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Rep_Ubicazioni"));
  const QStringList righe = stampaVideo(f);
  // The rule of Calcola_Totale written again in SQL: loads of types 1 to 5 add, unloads of types 1
  // to 6 subtract, all others count 0. If the rule changes in one place, it must change in the
  // other.
  const double atteso =
      valore(QStringLiteral(
                 "SELECT SUM(CASE WHEN fs_movdt_carscar = 'E' AND fs_movdt_tipo IN ('1','2','3','4','5') "
                 "THEN fn_movdt_qua * fn_movdt_imp WHEN fs_movdt_carscar <> 'E' AND fs_movdt_tipo IN "
                 "('1','2','3','4','5','6') THEN -fn_movdt_qua * fn_movdt_imp ELSE 0 END) FROM tb_mag_movdt "
                 "WHERE fs_movdt_sc = '0001' AND fs_movdt_anno = '2024'"))
          .toDouble();
  EXPECT_NEAR(f.Somme.Calcola_Totale(0), atteso, 1e-6);
  // The expected figure goes through the formatter, so the comparison is between texts as they are
  // printed.
  const QString testo = output::FormattaStringa(ambiente(), QString::number(atteso, 'f', 4), 2, 10);
  const auto totale = std::find_if(righe.begin(), righe.end(), [](const QString& r) {
    return r.contains(QLatin1String("TOTALE GENERALE"));
  });
  ASSERT_NE(totale, righe.end());
  // The bar right after the figure ties it to the end of its column, so a longer number that
  // merely contains these digits doesn't pass.
  EXPECT_TRUE(totale->contains(testo + QStringLiteral("|")))
      << totale->toStdString() << " / " << testo.toStdString();
  // As many separators as an article line; each summary row 51 characters a side, then filled to the
  // width of the run like every other line.
  const auto articolo = std::find_if(righe.begin(), righe.end(), [](const QString& r) {
    return r.contains(QLatin1String("Risme carta A4"));
  });
  ASSERT_NE(articolo, righe.end());
  // The article line is cut to the length of the total line, because separators beyond that point
  // have no counterpart to compare.
  EXPECT_EQ(totale->count(QLatin1Char('|')), articolo->left(totale->size()).count(QLatin1Char('|')));
  const auto intestazione = std::find_if(righe.begin(), righe.end(), [](const QString& r) {
    return r.startsWith(QLatin1String("MERCE IN INGRESSO"));
  });
  ASSERT_NE(intestazione, righe.end());
  int riepilogo = 0;
  // The summary runs from its first heading to the line with the print date. Blank lines and rules
  // inside it have no columns and are skipped.
  for (auto r = intestazione; r != righe.end() && !r->startsWith(QLatin1String("Data di Stampa")); ++r) {
    if (r->isEmpty() || r->startsWith(QLatin1Char('='))) continue;
    EXPECT_EQ(r->size(), articolo->size()) << r->toStdString();
    // Each side is 51 characters with the bar as the last one: positions 0 to 50, then 51 to 101.
    EXPECT_EQ(r->at(50), QLatin1Char('|')) << r->toStdString();
    EXPECT_EQ(r->at(101), QLatin1Char('|')) << r->toStdString();
    EXPECT_TRUE(r->endsWith(QLatin1Char('|'))) << r->toStdString();
    ++riepilogo;
  }
  // Without this count the test would pass on a summary with no rows, since the loop would check
  // nothing.
  EXPECT_GT(riepilogo, 5);
}

// Each case opens the form anew, makes its choices and compares the articles printed. Cases that
// don't touch N_I run on the non-inventoriable articles alone, which is why those expecting
// articles 6 to 9 click it first.
TEST_F(StampaMagazzino, FiltriDegliArticoli) {
  struct Caso {
    const char* cosa;
    std::function<void(QVMASTMA&)> prepara;
    QStringList attesi;
  };
  // The sets support each other: stock above zero (1, 2, 4, 5, 10, 11, 12) and stock equal to zero
  // (3, 13) together give the nine articles of the first case. The only negative stock is article
  // 7, an inventoriable one, so that case must run over all kinds.
  const Caso casi[] = {
      {"non inventariabili", [](QVMASTMA&) {}, {"1", "2", "3", "4", "5", "10", "11", "12", "13"}},
      {"inventariabili", [](QVMASTMA& f) { f.N_I(1).click(); }, {"6", "7", "8", "9"}},
      {"categoria CAN",
       [](QVMASTMA& f) {
         f.Cat_Sel.focus();
         f.Cat_Sel.choose(QStringLiteral("CAN-Cancelleria"));
       },
       {"1", "2", "11", "12"}},
      {"settore 2",
       [](QVMASTMA& f) {
         f.Settori_Sel.focus();
         f.Settori_Sel.choose(QStringLiteral("2-Igiene e pulizia"));
       },
       {"3", "4", "5", "13"}},
      {"macro 2 tra tutti",
       [](QVMASTMA& f) {
         f.N_I(2).click();
         f.Macro_Sel.focus();
         f.Macro_Sel.choose(QStringLiteral("2-Beni durevoli"));
       },
       {"6", "7", "8", "9"}},
      {"ubicazione 12 anche 12/B",
       [](QVMASTMA& f) {
         f.Ubicazione_Sel.focus();
         // Article 12 holds the text 12/B and not the plain number, yet it must be found under
         // location 12.
         f.Ubicazione_Sel.choose(QStringLiteral("Archivio-12"));
       },
       {"12"}},
      {"esistenza > 0", [](QVMASTMA& f) { f.T_E(1).click(); }, {"1", "2", "4", "5", "10", "11", "12"}},
      {"esistenza = 0", [](QVMASTMA& f) { f.T_E(2).click(); }, {"3", "13"}},
      {"esistenza < 0 tra tutti",
       [](QVMASTMA& f) {
         f.N_I(2).click();
         f.T_E(3).click();
       },
       {"7"}},
      // Minimum 0 keeps all but a zero stock, a Null minimum is always printed.
      {"sotto scorta", [](QVMASTMA& f) { f.Scorta(0).click(); }, {"4", "5", "11", "12", "13"}},
      // Maximum 0 leaves every article out, a Null maximum is always printed.
      {"sopra scorta", [](QVMASTMA& f) { f.Scorta(1).click(); }, {"2", "12", "13"}},
  };
  for (const Caso& c : casi) {
    QVMASTMA& f = apriIstituto();
    c.prepara(f);
    QStringList ids = articoliStampati(f);
    QStringList attesi = c.attesi;
    // Both lists are sorted as text, where "10" comes before "2". This is harmless because they
    // follow the same rule, but it means the printing order is not tested here.
    ids.sort();
    attesi.sort();
    EXPECT_EQ(ids.join(QLatin1Char(',')).toStdString(), attesi.join(QLatin1Char(',')).toStdString())
        << c.cosa;
    host().closeForm(f);
  }
}

// A print that writes to the database: choosing the inventoriable articles sets the flag of
// article 6 to N.
TEST_F(StampaMagazzino, FlagDiFatturazioneScrittoSoloConInventariabili) {
  const QString flag = QStringLiteral("SELECT fs_art_f_fac FROM tb_mag_art WHERE fn_art_id = 6");
  {
    // The run over all kinds must come first. It includes article 6 but has to leave its flag
    // Null, which could no longer be seen once the second run had written it.
    QVMASTMA& f = apriIstituto();
    f.N_I(2).click();
    articoliStampati(f);
    EXPECT_TRUE(valore(flag).isNull());
    host().closeForm(f);
  }
  QVMASTMA& f = apriIstituto();
  f.N_I(1).click();
  articoliStampati(f);
  EXPECT_EQ(valore(flag).toString(), QStringLiteral("N"));
  // Nothing else of the row changed.
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_art_desc FROM tb_mag_art WHERE fn_art_id = 6")).toString(),
            QStringLiteral("Notebook 15 pollici"));
}

TEST_F(StampaMagazzino, NessunaColonnaSuStampanteOFile) {
  QVMASTMA& f = apriIstituto();
  // The check boxes and the stored column string are both emptied, so that neither can still
  // supply a column.
  for (const int i : f.Stampa1.indexes()) f.Stampa1(i).setValue(0);
  f.Campi_In_Stampa[0].clear();
  host().answerMessage(mb::Ok, QStringLiteral("Non è stato selezionato"));
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messageTexts().last(),
            QStringLiteral("Non è stato selezionato nessun dato da stampare. Impossibile proseguire"));
  EXPECT_TRUE(f.Anno_Sel.hasFocus());
  // The refusal must come before the user is asked for a file name.
  EXPECT_TRUE(host().saveDialogs().empty());
}

TEST_F(StampaMagazzino, NessunArticoloCorrispondente) {
  QVMASTMA& f = apri();  // the seat 0005 has only non-inventoriable articles
  f.N_I(1).click();
  host().answerMessage(mb::Ok, QStringLiteral("Non Ci Sono Elementi"));
  const QStringList righe = stampaVideo(f);
  EXPECT_TRUE(righe.isEmpty());
  EXPECT_EQ(host().messageTexts().last(),
            QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate."));
}

TEST_F(StampaMagazzino, IntestazioneEPagineDelVideo) {
  QVMASTMA& f = apriIstituto();
  scegliStampa(f, 2);
  EXPECT_TRUE(f.Da_Data.focus());
  f.Da_Data.selectAll();
  // The date is typed day first, 01032024, while the heading shows it as 20240301.
  EXPECT_TRUE(f.Da_Data.type(QStringLiteral("01032024")));
  EXPECT_TRUE(f.A_Data.focus());
  f.A_Data.selectAll();
  EXPECT_TRUE(f.A_Data.type(QStringLiteral("30062024")));
  EXPECT_TRUE(f.Anno_Sel.focus());
  // Both stock tests are switched on, yet the heading expected below names only the minimum.
  f.Scorta(0).setValue(1);
  f.Scorta(1).setValue(1);
  const QStringList righe = stampaVideo(f);
  ASSERT_GT(righe.size(), 5);
  // A rule wider than 132 gives the width of the page.
  EXPECT_EQ(righe[4].size(), 141);
  EXPECT_EQ(righe[0], QString(141, QLatin1Char('=')));
  EXPECT_TRUE(
      righe[1].startsWith(QStringLiteral("=== ISTITUTO COMPRENSIVO - I.C. PERUGIA 12 \"G. PASCOLI\" -  - "
                                         "Cod.Mec.:PGIC81200X")));
  EXPECT_TRUE(righe[1].endsWith(QStringLiteral("Foglio n. 0001 ===")));
  EXPECT_EQ(righe[3].toStdString(),
            "Stampa Articoli Anno: 2024 Non InventariabiliMovimentati Dal: 20240301 Al: 20240630 Sotto "
            "Scorta Minima");
}

}  // namespace prova_magazzino

namespace prova_magazzino {

// The file output differs from the preview: one title line for the whole run, the chosen
// separator, and no grand total.
TEST_F(StampaMagazzino, FileConBarraTitoliUnaVoltaSenzaTotali) {
  QVMASTMA& f = apriIstituto();
  scegliStampa(f, 2);
  EXPECT_TRUE(f.dstampa(2).click());
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("9"));
  EXPECT_TRUE(f.Sep_Campo.focus());
  // The separator is entered as a character code. Br is checked after the focus has moved on, and
  // 124 must have become the bar.
  f.Sep_Campo.setText(QStringLiteral("124"));
  EXPECT_TRUE(f.Anno_Sel.focus());
  EXPECT_EQ(f.Br, QStringLiteral("|"));
  const QString percorso = prova.cartella() + QStringLiteral("/magazzino.txt");
  // The answers have to be queued before the click, because the run asks for them while it is
  // under way.
  host().answerSaveFile(percorso);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  EXPECT_TRUE(f.CmdOk.click());
  ASSERT_FALSE(host().saveDialogs().empty());
  // The name proposed carries the test's day, 20250115. The scripted answer saves elsewhere, so
  // the proposal is read from the recorded dialog.
  EXPECT_TRUE(host().saveDialogs().back().fileName.endsWith(QLatin1String("Stampa_Magazzino_20250115.txt")))
      << host().saveDialogs().back().fileName.toStdString();
  QFile file(percorso);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList righe =
      QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  // One title line and the nine non-inventoriable articles. The empty piece after the last CR LF
  // is dropped by the split.
  ASSERT_EQ(righe.size(), 10);
  EXPECT_TRUE(righe[0].startsWith(QLatin1String("Prog|Ident|Codice       |Descrizione Articolo")));
  // Four characters of counter and five of article id, each followed by its bar, make the 11
  // compared.
  EXPECT_EQ(righe[1].left(11), QStringLiteral("   1|    1|"));
  for (const QString& r : righe) EXPECT_FALSE(r.contains(QLatin1String("TOTALE GENERALE")));
}

// With Pilota on, the run asks about each article. Yes prints article 1, No skips article 2, and
// Cancel at article 3 ends the list but still closes the print with its totals.
TEST_F(StampaMagazzino, StampaPilotataAnnullaTieneITotali) {
  QVMASTMA& f = apriIstituto();
  scegliStampa(f, 1);
  f.Pilota.setValue(1);
  host().answerMessage(mb::Yes, QStringLiteral("Vuoi stampare l'articolo  1 - Risme carta A4 ?"));
  host().answerMessage(mb::No, QStringLiteral("Vuoi stampare l'articolo  2 - Penne a sfera blu ?"));
  host().answerMessage(mb::Cancel, QStringLiteral("Vuoi stampare l'articolo  3 - Detergente pavimenti ?"));
  const QStringList righe = stampaVideo(f);
  int articoli = 0;
  // Looks at the four-character counter at the start of the line. A second numbered line would
  // mean that a refused article was printed.
  for (const QString& r : righe)
    articoli += r.startsWith(QLatin1String("   1|")) || r.startsWith(QLatin1String("   2|")) ? 1 : 0;
  EXPECT_EQ(articoli, 1);
  EXPECT_TRUE(righe.join(QLatin1Char('\n')).contains(QLatin1String("TOTALE GENERALE")));
  // The print chosen as index 1 appears as 002, so the number shown counts from one.
  EXPECT_TRUE(righe.last().startsWith(QLatin1String("Data di Stampa:15/01/2025 -Tipo Stampa: 002 - ")));
}

}  // namespace prova_magazzino

namespace prova_magazzino {

TEST_F(StampaMagazzino, CinquantaseiRigheDiArticoliPerPaginaDelVideo) {
  // Seventy more articles, enough by themselves to fill the first page and spill onto a second.
  for (int id = 100; id < 170; ++id)
    esegui(QStringLiteral(
               "INSERT INTO tb_mag_art (fn_art_id, fs_art_sc, fs_art_desc, fs_art_tipo) VALUES (?, '0001', "
               "'Articolo', 'N')"),
           {id});
  QVMASTMA& f = apriIstituto();
  // Totals are off and only the id column is left, so the pages are filled by plain article lines.
  f.St_Totali.setValue(0);
  f.Campi_In_Stampa[0] = QStringLiteral("01");
  EXPECT_TRUE(f.dstampa(1).click());
  EXPECT_TRUE(f.CmdOk.click());
  // The window is read directly because the test needs the pages one by one.
  auto* video = host().findOpenForm<output::FrmVideo>(QStringLiteral("FrmVideo"));
  ASSERT_NE(video, nullptr);
  ASSERT_GE(video->Numero_Pagine(), 2);
  // Counts only lines made like an article's, blanks, digits and a bar, so the page's titles and
  // rules don't enter the 56.
  const auto articoli = [](const QStringList& pagina) {
    int n = 0;
    for (const QString& r : pagina)
      n += QRegularExpression(QStringLiteral("^ *\\d+\\|")).match(r).hasMatch() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(articoli(video->Righe_Pagina(1)), 56);
  // The sheet number is on the second line of each page, below the rule, and must have moved on to
  // 0002.
  EXPECT_TRUE(video->Righe_Pagina(2).at(1).contains(QLatin1String("Foglio n. 0002 ===")));
  host().closeForm(*video);
}

TEST_F(StampaMagazzino, MovimentiDellAnnoComeLiTrovaLaLetturaDellArticolo) {
  // An article whose school is written in other capitals than on its movements, one movement
  // without a date: the run sums what the article's own read finds, and the next run sees a
  // movement added in between.
  const QVariant articolo =
      valore(QStringLiteral("SELECT MIN(fn_art_id) FROM tb_mag_art WHERE fs_art_sc = '0001'"));
  ASSERT_FALSE(articolo.isNull());
  // The school ends up in three spellings: Ab01 on the article, aB01 on its existing movements and
  // AB01 on the added ones.
  esegui(QStringLiteral("UPDATE tb_mag_art SET fs_art_sc = 'Ab01' WHERE fn_art_id = ?"), {articolo});
  esegui(QStringLiteral("UPDATE tb_mag_movdt SET fs_movdt_sc = 'aB01' WHERE fn_movdt_art_id = ?"),
         {articolo});
  const auto aggiungi = [&](const QVariant& data, double quantita) {
    // The next free id is taken from the whole table, so an added movement can't collide with an
    // existing one.
    const int id = valore(QStringLiteral("SELECT MAX(fi_movdt_id) FROM tb_mag_movdt")).toInt() + 1;
    esegui(
        QStringLiteral("INSERT INTO tb_mag_movdt (fn_movdt_art_id, fs_movdt_anno, fs_movdt_sc, fi_movdt_id, "
                       "fd_movdt_data, fs_movdt_tipo, fs_movdt_carscar, fn_movdt_qua, fn_movdt_imp, "
                       "fn_movdt_iva) VALUES (?, '2024', 'AB01', ?, ?, '2', 'E', ?, 3.5, 22)"),
        {articolo, id, data, quantita});
  };
  aggiungi(QVariant(), 2);
  // The school is compared by the database in the join, so the expected sum takes in the spellings
  // that the database itself holds equal.
  const QString somma = QStringLiteral(
      "SELECT SUM(CASE WHEN m.fs_movdt_carscar = 'E' AND m.fs_movdt_tipo IN ('1','2','3','4','5') THEN "
      "m.fn_movdt_qua * m.fn_movdt_imp WHEN m.fs_movdt_carscar <> 'E' AND m.fs_movdt_tipo IN "
      "('1','2','3','4','5','6') THEN -m.fn_movdt_qua * m.fn_movdt_imp ELSE 0 END) FROM tb_mag_movdt m JOIN "
      "tb_mag_art a ON a.fn_art_id = m.fn_movdt_art_id AND a.fs_art_sc = m.fs_movdt_sc WHERE "
      "m.fs_movdt_anno = '2024'");
  for (int corsa = 0; corsa < 2; ++corsa) {
    // Added between the two runs: 5 at 3.5 raises the net total by 17.5. A run that reused
    // movements read earlier would miss it.
    if (corsa == 1) aggiungi(QDate(2024, 3, 1), 5);
    QVMASTMA& f = apri();
    // The article has left school 0001, so the run goes over all schools to reach it.
    scegliScuola(f, QString());
    f.Anno_Sel.setText(QStringLiteral("2024"));
    scegliStampa(f, 1);
    EXPECT_TRUE(f.N_I(2).click());
    // No location column: the locations are the school's own, and no school is chosen.
    f.Campi_In_Stampa[0] = QStringLiteral("0115161718");
    const QStringList righe = stampaVideo(f);
    ASSERT_GT(righe.size(), 10);
    // The expected sum is queried again in each run, so the second one includes the new movement.
    EXPECT_NEAR(f.Somme.Calcola_Totale(0), valore(somma).toDouble(), 1e-6) << corsa;
    host().closeForm(f);
  }
}

// Codes the line names but the tables lack: a missing category is left blank without a word, a
// missing sector and a macro-article without a description are told on each line that names them.
TEST_F(StampaMagazzino, CodiciMancantiNelleRigheDegliArticoli) {
  esegui(QStringLiteral("UPDATE tb_mag_mac SET fs_mac_desc = NULL WHERE fs_mac_sc = '0001' AND fi_mac_id = 2"));
  // Takes away the row that articles 6 and 7 name as their sector, while the articles keep the
  // code.
  esegui(QStringLiteral("DELETE FROM tb_mag_set WHERE fs_set_sc = '0001' AND fi_set_id = 3"));
  QStringList messaggi;
  // Every message is accepted and recorded instead of being scripted, so the test can compare the
  // whole sequence, including messages nobody expected.
  host().answerAnyMessage([&messaggi](const support::ScriptedHost::Message& m) {
    messaggi << m.text;
    return mb::Ok;
  });
  QVMASTMA& f = apriIstituto();
  EXPECT_TRUE(f.N_I(2).click());
  f.Campi_In_Stampa[0] = QStringLiteral("01060708");
  const QStringList righe = stampaVideo(f);
  // Each message as its Sub and the error's number.
  QStringList detti;
  const QRegularExpression forma(QStringLiteral("^Si è verificato il seguente errore nella Sub (\\w+) :\\s+(\\d+)-"));
  for (const QString& m : messaggi) {
    const auto trovato = forma.match(m);
    // A message of another form is kept whole, so it shows up in the comparison instead of being
    // lost.
    detti << (trovato.hasMatch() ? trovato.captured(1) + QLatin1Char(' ') + trovato.captured(2) : m);
  }
  const QString macro = QStringLiteral("Leggi_Id_MacroArt 94");
  // The order counts: on each line the macro-article is looked up before the sector. Article 8
  // names no sector, so it raises only the first message.
  const QString settore = QStringLiteral("Leggi_Id_Settore 3021");
  // Articles 6 and 7 (macro 2, sector 3), then 8 and 9 (macro 2, no sector).
  EXPECT_EQ(detti, QStringList({macro, settore, macro, settore, macro, macro}));
  // A code whose row or description is missing is still printed, as in 2 and 3 for article 6. Only
  // an article without a code, like the sector of article 8, leaves the column blank.
  const QStringList attese = {QStringLiteral("    6|INF -|2 -|3 -|"), QStringLiteral("    8|ARR -|2 -|   |"),
                              QStringLiteral("   10|ZZZ -|1 -|1 -|")};
  for (const QString& attesa : attese)
    EXPECT_TRUE(std::any_of(righe.begin(), righe.end(), [&](const QString& r) { return r.startsWith(attesa); }))
        << qPrintable(attesa);
}

}  // namespace prova_magazzino
