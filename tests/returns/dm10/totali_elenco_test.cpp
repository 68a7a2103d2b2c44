// The end of the control listing: the totals block by job, the review's marks, the individual
// UniEmens line and the closing lines, read back from the file and the preview they were written to.

#include "returns/monthly/totali_elenco.h"

#include "output/dispositivo.h"
#include "returns/elenco/prova_elenco.h"
#include "returns/monthly/record_dm10.h"

#include <QStringList>

namespace {

using namespace returns::monthly;
namespace col = Colonna_DM10;
namespace rr = Riga_DM10;

// Tests adjust `scelte`, `totali` and `azioni`, run the printing through suFile() or blocco(), and
// compare the text that comes back. The character positions used in the checks follow the layout
// built by rigaTotale().
class TotaliElenco : public prova_elenco::TestElenco {
 protected:
  void SetUp() override {
    TestElenco::SetUp();
    auto& T = totali.Totali_DM10;
    // The four source rows add up to the figures the tests expect: pay 3000.4 + 1000.3 + 400 + 100
    // = 4500.7, contributions 700.6 + 250.2 + 90 + 10 = 1050.8, INPS days 40 + 5 = 45, men 1 + 0 +
    // 2 + 1 = 4, women 1 + 2 = 3. The general row is not filled here because the block under test
    // has to sum it.
    T[rr::Tempo_Pieno] = {0, 40, 0, 0, 3000.4, 700.6, 0, 60, 1, 1, 0, 0, 0};
    T[rr::Part_Time] = {0, 0, 0, 52, 1000.3, 250.2, 0, 30, 0, 2, 150, 0, 0};
    T[rr::Accessori] = {0, 5, 0, 0, 400, 90, 0, 0, 2, 0, 0, 0, 0};
    T[rr::Estranei] = {0, 0, 0, 0, 100, 10, 0, 0, 1, 0, 0, 0, 0};
  }
  // Runs `corpo` with the listing on a "|" file and gives the lines written, the caption line
  // (written before a first line of Stampa_Riga) left out.
  template <class F>
  QStringList suFile(F corpo) {
    const QString percorso = cartella(QStringLiteral("out")) + QStringLiteral("Stampa_DM10_INPS.txt");
    apri(output::Dispositivo_File, percorso);
    returns::PreparaIntestazione(ambiente(), scelte, stato);
    corpo();
    // The device is closed before the file is read back, so that the lines are all in it.
    returns::Chiudi_dispositivo(ambiente(), scelte, stato);
    QStringList righe = QString::fromLatin1(leggiFile(percorso)).split(QStringLiteral("\r\n"));
    // The CR LF after the last line leaves one empty string at the end of the split. Only that one
    // is removed, so an extra blank line would still be seen; an empty file gives an empty list.
    if (!righe.isEmpty() && righe.last().isEmpty()) righe.removeLast();
    righe.removeAll(stato.Righe_Intestazione[6]);
    return righe;
  }
  QStringList blocco() {
    return suFile([this] {
      QString riga;
      Stampa_Totali(ambiente(), scelte, stato, totali, azioni, QStringLiteral("000123"), riga);
    });
  }
  // A totals line as its layout reads: the label, the men and women, days, weeks, hours, pay,
  // contributions, adjustments, days.
  static QString rigaTotale(const QString& prog, const QString& etichetta, const QString& mf, const char* ggi,
                            const char* set, const char* ore, const char* imp, const char* rit,
                            const char* cong, const char* gg) {
    // rightJustified pads but does not cut, so an expected value wider than its column makes the
    // line too long instead of hiding the excess.
    auto d = [](const char* t, int n) { return QString::fromUtf8(t).rightJustified(n); };
    // The pieces add up to 140 characters with 18 separators. Counting from 0, the mark starts at
    // 1, the label at 6, men and women at 39, INPS days at 56, contributions at 95 and days at
    // 118; the tests below cut the printed lines at these positions.
    return QStringLiteral("|") + prog.leftJustified(4) + "|" + etichetta.leftJustified(30) + "|" + " |" +
           mf.leftJustified(16) + "|" + d(ggi, 5) + "|" + d(set, 5) + "|" + d(ore, 5) + "|" + "  |" +
           d(imp, 10) + "|" + "      |" + d(rit, 7) + "|" + d(cong, 9) + "|" + "    |" + d(gg, 5) + "|" +
           "     |  |      |";
  }

  Totali_Elenco totali;
  // A test sets its callbacks here before it calls blocco(), which hands them to Stampa_Totali.
  Azioni_Totali azioni;
};

TEST_F(TotaliElenco, IlBloccoDelDm10SenzaLaRigaDegliEstranei) {
  const QStringList righe = blocco();
  // Read after blocco(), whose run prepares the heading lines held in `stato`.
  const QString regola = stato.Righe_Intestazione[5];
  // The general total comes first, then accessory pay, part-time and full-time, with a rule after
  // each. The opening rule puts the totals at odd indexes, which the review test relies on.
  const QStringList attese{regola,
                           rigaTotale("", "TOTALE GENERALE", "M =  4    F =  3", "45", "0", "52", "4.500,70",
                                      "1050,80", "0,00", "90"),
                           regola,
                           rigaTotale("", "Totale da Compensi Accessori", "M =  2    F =  0", "5", "0", "0",
                                      "400,00", "90,00", "0,00", "0"),
                           regola,
                           rigaTotale("", "Totale da Servizio Part-Time", "M =  0    F =  2", "0", "0", "52",
                                      "1.000,30", "250,20", "0,00", "30"),
                           regola,
                           rigaTotale("", "Totale da Servizio Tempo Pieno", "M =  1    F =  1", "40", "0",
                                      "0", "3.000,40", "700,60", "0,00", "60"),
                           regola};
  EXPECT_EQ(righe, attese);
  for (const QString& r : righe) EXPECT_EQ(r.size(), 140) << r.toStdString();
  // The outside staff are in the general total and their row was summed once.
  EXPECT_EQ(totali.Totali_DM10[rr::Generale][col::Retribuzione], 4500.7);
  // The row selector is back at 0 once the block is printed, and the marks are three blanks, one
  // for each position.
  EXPECT_EQ(totali.TpSer, 0);
  EXPECT_EQ(totali.Totali_DM10_Variati, QStringLiteral("   "));
}

TEST_F(TotaliElenco, IlBloccoDellEmensHaCinqueRigheSenzaMaschiEFemmine) {
  scelte.Tipo_Rilevazione = returns::Rilevazione_Emens;
  scelte.Riga_Sep = true;  // every record has its rule: none before the block
  const QStringList righe = blocco();
  // Five totals, each followed by its rule and with no rule in front, so here the totals stand at
  // even indexes.
  ASSERT_EQ(righe.size(), 10);
  EXPECT_EQ(righe[0].mid(6, 30).trimmed(), QStringLiteral("TOTALE GENERALE"));
  EXPECT_EQ(righe[2].mid(6, 30).trimmed(), QStringLiteral("Totale Estranei Amministraz."));
  for (int i = 0; i < 10; i += 2) EXPECT_EQ(righe[i].mid(39, 16), QString(16, QLatin1Char(' ')));
}

TEST_F(TotaliElenco, LaRevisioneSegnaIlTotaleGenerale) {
  scelte.VerContr = true;
  int mostrata = 0;
  // The callback stands in for the review dialog. It must run after the old marks are blanked and
  // before the lines are printed, since its changes have to show in them.
  azioni.Mostra_VerDm10 = [&](Totali_Elenco& t) {
    ++mostrata;
    EXPECT_EQ(t.Totali_DM10_Variati, QStringLiteral("   "));
    // Full-time men go from 1 to 3, so the general total must become 3 + 0 + 2 + 1 = 6. This
    // proves the sum is made from the reviewed rows.
    t.Totali_DM10[rr::Tempo_Pieno][col::Maschi] = 3;
    t.Totali_DM10_Variati = QStringLiteral(" * ");
  };
  totali.Totali_DM10_Variati = QStringLiteral("***");  // an earlier block's marks are blanked first
  const QStringList righe = blocco();
  EXPECT_EQ(mostrata, 1);
  EXPECT_EQ(righe[1].mid(1, 4), QStringLiteral("(*) "));
  EXPECT_EQ(righe[1].mid(39, 16), QStringLiteral("M =  6    F =  3"));
  // From index 3 on, the odd lines are the totals by kind of service; the mark belongs to the
  // general total alone.
  for (int i = 3; i < righe.size(); i += 2) EXPECT_EQ(righe[i].mid(1, 4), QStringLiteral("    "));
}

TEST_F(TotaliElenco, IlDma1StampaLaRigaDelDipendente) {
  scelte.Tipo_Rilevazione = returns::Rilevazione_Dma1;
  scelte.VerContr = true;
  azioni.Mostra_VerDm10 = [](Totali_Elenco&) { ADD_FAILURE() << "nessuna revisione sul Dma1"; };
  // The callback appends to a line that already starts with the separator, which is why "|DMA
  // 000123" is expected. The employee's id is the one blocco() passes.
  azioni.Prepara_Riga_Totali_da_DMA = [](const QString& dip, QString& riga) {
    riga += QStringLiteral("DMA ") + dip;
  };
  const QStringList righe = blocco();
  EXPECT_EQ(righe, (QStringList{stato.Righe_Intestazione[5], QStringLiteral("|DMA 000123"),
                                stato.Righe_Intestazione[5]}));
}

TEST_F(TotaliElenco, UnImportoTroppoLargoDiventaAsterischi) {
  // Contributions are written without a thousands separator, so 10000 becomes "10000,00", eight
  // characters for a cell of seven. The largest amount that fits is 9999,99.
  totali.Totali_DM10[rr::Tempo_Pieno][col::Contributi] = 10000;
  // Selector 1 picks the full-time row, the one just changed.
  totali.TpSer = 1;
  // The caller supplies the opening separator; the function appends the cells after it, and
  // Coda_Riga_Totali gives the closing ones that bring the line to 140.
  QString riga = scelte.Br;
  Prepara_Riga_Totali_DM10(ambiente(), scelte, totali, riga);
  EXPECT_EQ(riga.mid(95, 7), QStringLiteral("*******"));
  EXPECT_EQ((riga + Coda_Riga_Totali(scelte.Br)).size(), 140);
}

// The days, weeks and hours of a large school need more than the three characters a single row
// needs (1054 days once read "054"): their columns hold five, and what is wider still shows "*",
// never its last digits.
TEST_F(TotaliElenco, ITotaliDeiGiorniNonPerdonoCifre) {
  struct Caso {
    double ggi, gg;
    const char* cellaGgi;
    const char* cellaGg;
  };
  // The first case fits in five characters. In the second both numbers have six digits, 100000
  // being the smallest that does not fit, so both cells fill with asterisks.
  for (const Caso& c : {Caso{1447, 1054, " 1447|", " 1054|"}, Caso{123456, 100000, "*****|", "*****|"}}) {
    SCOPED_TRACE(c.cellaGg);
    totali.Totali_DM10[rr::Tempo_Pieno][col::Giorni_Inps] = c.ggi;
    totali.Totali_DM10[rr::Tempo_Pieno][col::Giorni] = c.gg;
    totali.TpSer = 1;
    QString riga = scelte.Br;
    Prepara_Riga_Totali_DM10(ambiente(), scelte, totali, riga);
    EXPECT_EQ(riga.mid(56, 6), QString::fromLatin1(c.cellaGgi));  // GGI
    EXPECT_EQ(riga.mid(118, 6), QString::fromLatin1(c.cellaGg));  // GG.
    EXPECT_FALSE(riga.contains(QStringLiteral("|  447|")) || riga.contains(QStringLiteral("|  054|")));
    EXPECT_EQ((riga + Coda_Riga_Totali(scelte.Br)).size(), 140);
  }
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(TotaliElenco, ConUnAltroSeparatoreLeColonneRestano) {
  scelte.Br = QStringLiteral("\t");
  totali.TpSer = 2;
  QString riga = scelte.Br;
  Prepara_Riga_Totali_DM10(ambiente(), scelte, totali, riga);
  riga += Coda_Riga_Totali(scelte.Br);
  // Each of the 18 separators is one character, so replacing it moves no column and the width
  // stays 140.
  EXPECT_EQ(riga.count(QLatin1Char('\t')), 18);
  EXPECT_FALSE(riga.contains(QLatin1Char('|')));
  EXPECT_EQ(riga.size(), 140);
}

TEST_F(TotaliElenco, SulVideoLeRigheDelBloccoSono132ESullaPaginaNuova) {
  apri(output::Dispositivo_Video);
  returns::PreparaIntestazione(ambiente(), scelte, stato);
  stato.Cr = 3;  // three lines left: the block goes on to a new page
  stato.npag = 1;
  QString riga;
  Stampa_Totali(ambiente(), scelte, stato, totali, azioni, QString(), riga);
  // The device is still open here, so the lines still waiting are written out before the temporary
  // file is read.
  output::Scrive_Video_In_Attesa(ambiente());
  const QString byte =
      output::Decodifica_Video(leggiFile(cartella(QStringLiteral("temp")) + QStringLiteral("videotmp.txt")));
  // The preview file has no line ends: records are found only by their fixed length of 140, and
  // one line of another length would shift those after it.
  ASSERT_EQ(byte.size() % 140, 0);
  QStringList record;
  for (qsizetype i = 0; i < byte.size(); i += 140) record << (byte.mid(i, 140));
  // Three lines close page 1, eight are the heading of page 2, and six are the three remaining
  // totals with their rules. The heading thus takes records 3 to 10, and the accessory pay total
  // is record 11.
  ASSERT_EQ(record.size(), 3 + 8 + 6);
  // The rule, the general total and its rule; then page 2 with its header and the other totals.
  EXPECT_EQ(record[0], stato.Righe_Intestazione[5]);
  EXPECT_TRUE(record[1].contains(QStringLiteral("TOTALE GENERALE")));
  EXPECT_EQ(record[2], stato.Righe_Intestazione[5]);
  EXPECT_TRUE(record[4].contains(QStringLiteral("Foglio n. 0002")));
  EXPECT_TRUE(record[11].contains(QStringLiteral("Totale da Compensi Accessori")));
  EXPECT_EQ(record.filter(QStringLiteral("Totale da Servizio Tempo Pieno")).size(), 1);
  EXPECT_EQ(record.filter(QStringLiteral("Totale Estranei")).size(), 0);
  returns::Chiudi_dispositivo(ambiente(), scelte, stato);
}

TEST_F(TotaliElenco, LaRigaDelleDenunceIndividuali) {
  esegui(QStringLiteral(
      "INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome) VALUES ('990001', 'ROSSI', 'MARIO')"));
  scelte.Giorni_Mese = 31;
  // One letter for each of the 31 days. The two leading "X" days must come out as blank cells; the
  // other letters are printed as they are.
  QString mese = QStringLiteral("XXNNNNSSNNNNNSSNNNNNSSNNNNNSSNA");
  const QStringList righe = suFile([&] {
    Stampa_Riga_UniemensInd(ambiente(), scelte, stato, 7, QStringLiteral("990001"), QStringLiteral("F"),
                            QStringLiteral("SSSSSNN"), mese, QStringLiteral("0"));
    // The year changes between the two calls, so one listing holds both a line with the "A" cell
    // filled and one with it blank.
    scelte.Anno_Sel = QStringLiteral("2014");
    Stampa_Riga_UniemensInd(ambiente(), scelte, stato, 8, QStringLiteral("990001"), QStringLiteral("P"),
                            QStringLiteral("SSSSSNN"), mese, QStringLiteral("1"));
  });
  ASSERT_EQ(righe.size(), 2);
  QString giorni;
  // Cells of days 1 to 9 are one character wide and those from 10 on two, each followed by a bar:
  // 9 × 2 + 22 × 3 = 84 characters.
  for (int d = 1; d <= 31; ++d) {
    const QChar c = mese[d - 1];
    giorni += (c == QLatin1Char('X') ? QString(d < 10 ? 1 : 2, QLatin1Char(' '))
                                     : QString(c).rightJustified(d < 10 ? 1 : 2)) +
              QLatin1Char('|');
  }
  const QString testa =
      QStringLiteral("|  7|") + QStringLiteral("ROSSI MARIO").leftJustified(29) + "|N|F |SSSSSNN|";
  // The heading part takes 48 characters and the days 84, which is already 132. Cutting at 131
  // drops only the last bar and the ten spare blanks, and the bar is then put back.
  EXPECT_EQ(righe[0], (testa + giorni + QString(10, QLatin1Char(' '))).left(131) + QLatin1Char('|'));
  EXPECT_EQ(righe[0].size(), 132);
  EXPECT_EQ(righe[0].mid(testa.size(), 6), QStringLiteral(" | |N|"));
  // Day 7 "S", day 17 " N".
  EXPECT_EQ(giorni.mid(12, 2), QStringLiteral("S|"));
  // Day 17 starts after nine cells of two characters and seven of three, 18 + 21 = 39.
  EXPECT_EQ(giorni.mid(39, 3), QStringLiteral(" N|"));
  // 2014: the "A" cell blank.
  EXPECT_EQ(righe[1].mid(34, 3), QStringLiteral("| |"));
}

TEST_F(TotaliElenco, LeRigheDiChiusura) {
  struct Caso {
    int lavoro;
    const char* data;
    std::array<const char*, 2> note;
    const char* variati;
    bool verContr;
    QStringList attese;
  };
  const QString nota1 = QStringLiteral("(*)Variato gli importi delle ritenute da versare dall'utente ");
  const QString nota2 = QStringLiteral("(*)Variato il numero dei lavoratori Maschi dall'utente ");
  const QString nota3 = QStringLiteral("(*)Variato il numero dei lavoratori Femmine dall'utente ");
  const QString ore1 = QStringLiteral(
      "|(*) - Le ore Inps ricalcolate sono diverse da quelle indicate nella colonna Ore. Controllare");
  const QString ore2 = QStringLiteral(
      "|(**) - Ore Inps sulla liquidazione =0; si presume siano errate in presenza di servizio part-time. "
      "Controllare");
  const QString legenda = QStringLiteral(
      "| - <10>=Motivo Cessazione <12>=Tipo Servizio <15>=Giorni Utili ai fini pensionistici. Se Par-time = "
      "0.");
  // The cases cross the job with the date, the hour notes and the marks. A blank, zero or empty
  // date prints no date line. Each mark position adds its own sentence to a single line:
  // contributions, men, women. DM10 prints them even with VerContr off, UniEmens only with it on,
  // and Emens not at all. Dma1 prints its legend and leaves out the hour note although "(*)" is
  // set.
  const std::vector<Caso> casi{
      {returns::Rilevazione_DM10, "05/03/2024", {"", ""}, "   ", false, {"|Data Esecutività:05/03/2024"}},
      {returns::Rilevazione_DM10,
       "  /  /    ",
       {"(*)", "(**)"},
       "***",
       false,
       {ore1, ore2, "|" + nota1 + nota2 + nota3}},
      {returns::Rilevazione_Emens, "00/00/0000", {"", "(**)"}, "*  ", true, {ore2}},
      {returns::Rilevazione_Emens, "05/03/2024", {"", ""}, "   ", false, {"|Data di Stampa:05/03/2024"}},
      {returns::Rilevazione_UniEmens,
       "05/03/2024",
       {"", ""},
       " * ",
       true,
       {"|Data Esecutività:05/03/2024", "|" + nota2}},
      {returns::Rilevazione_UniEmens, "", {"", ""}, " * ", false, {}},
      {returns::Rilevazione_Dma1,
       "05/03/2024",
       {"(*)", ""},
       "   ",
       false,
       {"|Data di Stampa:05/03/2024", legenda}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.lavoro);
    // The same job appears in several cases; job and date together tell which one failed.
    SCOPED_TRACE(c.data);
    // A fresh state for each case, so that page and heading data of the previous listing do not
    // carry over; suFile() prepares the headings again.
    stato = {};
    scelte.Tipo_Rilevazione = c.lavoro;
    scelte.Data_Stampa = QString::fromUtf8(c.data);
    scelte.VerContr = c.verContr;
    totali.Note_Ore_Inps = {QString::fromUtf8(c.note[0]), QString::fromUtf8(c.note[1])};
    totali.Totali_DM10_Variati = QString::fromUtf8(c.variati);
    // On a file the lines are written as built: the note line of 173 characters stays whole.
    EXPECT_EQ(suFile([&] { Stampa_Fine_Pagina(ambiente(), scelte, stato, totali); }), c.attese);
  }
  EXPECT_EQ((QStringLiteral("|") + nota1 + nota2 + nota3).size(), 173);
}

}  // namespace
