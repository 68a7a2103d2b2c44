// Runs of the return: the file and the control print on the devices, the readers, the grouping,
// the filter, the piloted question and the file written whole or not at all.

#include "prova_dma.h"

#include "output/dispositivo.h"
#include "returns/accessori/file_dma.h"
#include "returns/letture_invii.h"
#include "returns/monthly/qualifiche_inpdap.h"
#include "support/disco_pieno.h"

#include <QProcess>
#include <QRegularExpression>

namespace prova_dma {

namespace {

// The March 2012 run raises this warning when it reaches this employee. A test whose selection
// includes the employee must queue an Ok for it before clicking CmdOk. Runs that leave the
// employee out, such as the A007 case or the piloted run cancelled at that question, don't queue
// one.
const QString kV8 = QStringLiteral("Attenzione, la qualifica <V8> del dipendente <CANTÙ LUCA> non ha un codice INPDAP.");

// Every line ends with CR LF, begins with TABs only, holds no XML declaration; every byte is
// printable ASCII or TAB.
void controllaByte(const QByteArray& byte) {
  // A failed ASSERT in a void helper returns from the helper alone: the calling test is marked
  // failed but goes on with its next statement. The empty check comes first because the checks
  // after it would say nothing useful about an empty array.
  ASSERT_FALSE(byte.isEmpty());
  ASSERT_FALSE(byte.startsWith("<?xml"));
  ASSERT_TRUE(byte.endsWith("\r\n"));
  for (qsizetype i = 0; i < byte.size(); ++i) {
    const char c = byte[i];
    // CR and LF are checked from both sides, so a lone LF and a lone CR both fail. The bounds in
    // each condition keep the look at the neighbouring byte inside the array.
    if (c == '\n') {
      ASSERT_TRUE(i > 0 && byte[i - 1] == '\r') << i;
    } else if (c == '\r') {
      ASSERT_TRUE(i + 1 < byte.size() && byte[i + 1] == '\n') << i;
    } else {
      // A byte of 0x80 or above fails whatever the sign of char: as a negative number it is below
      // 0x20, as a positive one it is not below 0x7f. The cast to unsigned char serves the
      // message, which then prints 200 rather than -56.
      ASSERT_TRUE(c == '\t' || (c >= 0x20 && c < 0x7f)) << int(static_cast<unsigned char>(c)) << " at " << i;
    }
  }
  // Splitting on LF leaves the CR at the end of each piece and an empty piece after the final line
  // end. The CR is chopped and empty pieces are passed over.
  for (const QByteArray& riga : byte.split('\n')) {
    const QByteArray r = riga.chopped(riga.endsWith('\r') ? 1 : 0);
    if (r.isEmpty()) continue;
    qsizetype t = 0;
    while (t < r.size() && r[t] == '\t') ++t;
    // The first character after the TABs must open a tag, so text continued on a second line, or a
    // line indented with blanks, fails here. The size test comes first because a line of TABs
    // alone would leave t at the end of the array.
    ASSERT_TRUE(t < r.size() && r[t] == '<') << r.toStdString();
  }
}

// Checks that the file is well formed; no schema is given, so the names and order of the elements
// are not checked here. Where the tool can't be started, GTEST_SKIP leaves this helper and marks
// the test as skipped, while the rest of the calling test still runs and can still fail.
void xmllint(const QString& file) {
  QProcess p;
  p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file});
  if (!p.waitForStarted()) GTEST_SKIP() << "xmllint not available";
  ASSERT_TRUE(p.waitForFinished());
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

// The values of the elements named `nome` inside the elements named `dentro`, read by names alone.
QList<double> valori(const QString& testo, const QString& dentro, const QString& nome) {
  // Works in two passes: first the text between the tags of each `dentro` block, then the `nome`
  // values inside that text. The same element name can therefore be summed separately for pensions
  // and for credit. Both patterns want the bare tag, so an element written with attributes isn't
  // found.
  QList<double> v;
  // The lazy match ends a block at its first closing tag; a greedy one would run from the first
  // block to the last and take in whatever lies between. The dot must also match line ends,
  // because a block covers several lines.
  const QRegularExpression blocco(QStringLiteral("<%1>(.*?)</%1>").arg(dentro),
                                  QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpression valore(QStringLiteral("<%1>([^<]*)</%1>").arg(nome));
  for (auto b = blocco.globalMatch(testo); b.hasNext();) {
    const QString interno = b.next().captured(1);
    for (auto m = valore.globalMatch(interno); m.hasNext();)
      v << m.next().captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
  }
  return v;
}

double somma(const QList<double>& v) {
  double s = 0;
  for (double x : v) s += x;
  return s;
}

// Joins the preview pages into one text for the comparison with the stored file. Each page is
// preceded by a line with its number, counted from 1, so a row that moves to another page changes
// the result even when the rows themselves are the same.
QByteArray unisci(const QList<QStringList>& pagine) {
  QString t;
  for (qsizetype p = 0; p < pagine.size(); ++p) {
    t += QStringLiteral("==== pagina %1\n").arg(p + 1);
    for (const QString& r : pagine[p]) t += r + QLatin1Char('\n');
  }
  return t.toUtf8();
}

}  // namespace

// Adds to the shared fixture the two sequences of clicks that several runs need. Expected messages
// are queued before CmdOk is clicked, because the run goes through them inside that one click.
class Esecuzione : public ProvaDma {
 protected:
  // The March 2012 return to the preview: its file, the preview's pages.
  QVST_DMA& meseMarzo(QList<QStringList>& pagine) {
    // The window starts with March selected and the printer as device, so the preview has to be
    // chosen. The returned reference stays usable because the window remains open after the run; a
    // test can click CmdOk on it again.
    QVST_DMA& f = apri();
    EXPECT_TRUE(f.dstampa(1).click());
    host().answerMessage(mb::Ok, kV8);
    host().answerMessage(mb::Ok, kTermina);
    EXPECT_TRUE(f.CmdOk.click());
    pagine = chiudiVideo();
    return f;
  }
  void passato(QVST_DMA& f, const QString& anno, int mese, int variazione) {
    // The click that turns the past period on must come first: until then the frame is disabled,
    // and the click also selects Tp_Var(2) by itself, which would undo an earlier choice. The
    // month is a list position counted from 0: 6 is July, 12 the blank entry that stands for the
    // whole year. In the runs below, variation 1 gives causale 2, 2 gives 5 and 3 gives 6.
    ASSERT_TRUE(f.Dma_Pregresse.click());
    ASSERT_TRUE(f.Tp_Var(variazione).click());
    f.Anno_Pre.setText(anno);
    ASSERT_TRUE(f.Mese_Pre.choose(mese));
  }
};

TEST_F(Esecuzione, MeseDiLiquidazioneFileEStampaVideo) {
  QList<QStringList> pagine;
  QVST_DMA& f = meseMarzo(pagine);
  const QString nome = fileXml(QStringLiteral("UniEmensInd_CA_03_2012.xml"));
  const QByteArray byte = leggiByte(nome);
  // The comparison with the stored file fixes the whole content; the checks after it state
  // separate rules, so a changed stored file still has to satisfy them.
  confrontaOro(QStringLiteral("e0_03_2012.xml"), byte);
  controllaByte(byte);
  xmllint(nome);
  // The file is complete under its final name and the temporary one beside it is gone.
  EXPECT_FALSE(QFile::exists(nome + QStringLiteral(".tmp")));
  const auto& fine = host().messages().back();
  // The file as this machine names it.
  EXPECT_EQ(fine.text,
            kTermina +
                QStringLiteral("Il file da controllare con il software dell'INPSè stato creato nel seguente "
                               "percorso ") +
                QDir::toNativeSeparators(nome));
  EXPECT_EQ(fine.style, mb::Information);
  EXPECT_EQ(fine.title, f.caption());

  // Read by the names of the shipped vocabulary: one block per employee, one period per group, and
  // the sums equal the totals of the print.
  const QString testo = QString::fromLatin1(byte);
  // The first employee has two liquidations in this month, as the questions of the piloted run
  // show, yet two employees give two periods in all: liquidations of the same group come out as
  // one period.
  EXPECT_EQ(testo.count(QStringLiteral("<D0_DenunciaIndividuale>")), 2);
  EXPECT_EQ(testo.count(QStringLiteral("<E0_PeriodoNelMese>")), 2);
  // These four sums are the amounts of the totals row checked below: 1200,00, 416,00, 500,00 and
  // 12,50. File and print are thus held to the same figures, each read from its own output.
  EXPECT_DOUBLE_EQ(somma(valori(testo, QStringLiteral("GestPensionistica"), QStringLiteral("Imponibile"))), 1200);
  EXPECT_DOUBLE_EQ(somma(valori(testo, QStringLiteral("GestPensionistica"), QStringLiteral("Contributo"))), 416);
  EXPECT_DOUBLE_EQ(somma(valori(testo, QStringLiteral("GestCredito"), QStringLiteral("Imponibile"))), 500);
  EXPECT_DOUBLE_EQ(somma(valori(testo, QStringLiteral("GestCredito"), QStringLiteral("Contributo"))), 12.5);

  confrontaOro(QStringLiteral("e0_03_2012_video.txt"), unisci(pagine));
  ASSERT_EQ(pagine.size(), 1);
  const QStringList& p = pagine[0];
  QString totali;
  for (const QString& r : p)
    if (r.contains(QStringLiteral("T O T A L I"))) totali = r;
  // The whole row is compared, blanks included, because the amounts must stay right-aligned in
  // their columns of ten characters.
  EXPECT_EQ(totali, QStringLiteral("|    |                                        |T O T A L I     |          |          |   1200,00|    "
                                   "416,00|    500,00|     12,50|"));
  for (const QString& r : p)
    if (r.startsWith(QLatin1Char('|'))) {
      // The size is counted in characters of the QString, not in bytes, so an accented letter in a
      // name counts as one.
      EXPECT_EQ(r.size(), 130) << r.toStdString();
    }
  EXPECT_EQ(f.PrRiga, 0);
  // No "Elaborazione terminata" for the preview.
  for (const auto& m : host().messages()) EXPECT_NE(m.text, QStringLiteral("Elaborazione terminata"));
}

TEST_F(Esecuzione, DueRunDelloStessoMeseSostituisconoIlFile) {
  QList<QStringList> pagine;
  meseMarzo(pagine);
  const QString nome = fileXml(QStringLiteral("UniEmensInd_CA_03_2012.xml"));
  const QByteArray prima = leggiByte(nome);
  // The file is spoiled on purpose between the two runs. If the second run appended to it, or left
  // it as it was, the added line would still be there; equality with the first reading also
  // requires that nothing in the file varies from one run to the next.
  QFile f(nome);
  ASSERT_TRUE(f.open(QIODevice::Append));
  f.write("rovinato\r\n");
  f.close();
  // The window of the first run is still open and is used again, so this also covers a second run
  // starting from the state the first one left behind.
  QVST_DMA& finestra = *host().findOpenForm<QVST_DMA>(QStringLiteral("QVST_DMA"));
  host().answerMessage(mb::Ok, kV8);
  host().answerMessage(mb::Ok, kTermina);
  ASSERT_TRUE(finestra.CmdOk.click());
  chiudiVideo();
  EXPECT_EQ(leggiByte(nome), prima);
}

TEST_F(Esecuzione, PassatoInteroAnnoSuFileDiTesto) {
  QVST_DMA& f = apri();
  // Position 12 is the blank month, so the return covers the whole of 2011 and the file name ends
  // with the year, without a month.
  passato(f, QStringLiteral("2011"), 12, 2);
  ASSERT_TRUE(f.dstampa(2).click());
  const QString stampa = prova.cartella() + QStringLiteral("/stampa_dma.txt");
  // The answers follow the course of the run: the confirmation of the past period, the name of the
  // text file, the message of the return, then the closing message, which the preview doesn't
  // give.
  host().answerMessage(mb::Yes, QStringLiteral("le retribuzioni 2011> sulla DMA del mese di <MARZO 2012>"));
  host().answerSaveFile(stampa);
  host().answerMessage(mb::Ok, kTermina);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  const QString nome = fileXml(QStringLiteral("UniEmensInd_CA_03_2012_2011.xml"));
  const QByteArray byte = leggiByte(nome);
  confrontaOro(QStringLiteral("v1_2011_causale5.xml"), byte);
  controllaByte(byte);
  xmllint(nome);
  const QString testo = QString::fromLatin1(byte);
  EXPECT_TRUE(testo.contains(QStringLiteral("<ListaPosPA TipoListaPosPA=\"1\">")));
  EXPECT_EQ(testo.count(QStringLiteral("<D0_DenunciaIndividuale>")), 2);
  // Three periods for two employees: within a past year an employee can have more than one V1
  // period under the same individual block.
  EXPECT_EQ(testo.count(QStringLiteral("<V1_PeriodoPrecedente CausaleVariazione=\"5\">")), 3);
  // The caption line once, no headings, every line 130 characters.
  const QByteArray righe = leggiByte(stampa);
  confrontaOro(QStringLiteral("v1_2011_stampa.txt"), righe);
  // The piece after the last line end is empty, hence the test in the loop. The others still end
  // with CR, which chopped(1) removes: 131 bytes with the CR, 130 without.
  const QList<QByteArray> l = righe.split('\n');
  EXPECT_TRUE(l.first().startsWith("|Pro |Cognome e nome"));
  for (const QByteArray& r : l)
    if (!r.isEmpty()) {
      EXPECT_EQ(r.chopped(1).size(), 130) << r.toStdString();
    }
  EXPECT_FALSE(righe.contains("Foglio n."));
}

TEST_F(Esecuzione, PassatoDiUnMeseCausale2) {
  QVST_DMA& f = apri();
  // July is position 6 in the list but 07 in the file name and LUGLIO in the question, so this run
  // also checks the step from the position counted from 0 to the month counted from 1.
  passato(f, QStringLiteral("2011"), 6, 1);
  ASSERT_TRUE(f.dstampa(1).click());
  host().answerMessage(mb::Yes, QStringLiteral(" del mese di <LUGLIO 2011> sulla DMA del mese di <MARZO 2012>"));
  host().answerMessage(mb::Ok, kTermina);
  ASSERT_TRUE(f.CmdOk.click());
  chiudiVideo();
  const QByteArray byte = leggiByte(fileXml(QStringLiteral("UniEmensInd_CA_03_2012_2011_07.xml")));
  confrontaOro(QStringLiteral("v1_2011_07_causale2.xml"), byte);
  controllaByte(byte);
  EXPECT_EQ(QString::fromLatin1(byte).count(QStringLiteral("CausaleVariazione=\"2\"")), 2);
}

TEST_F(Esecuzione, PassatoCausale6SoloDate) {
  QVST_DMA& f = apri();
  // Variation 3 gives causale 6, where the periods carry dates but neither the classification nor
  // the amounts. The print still has its totals row, with four zeros.
  passato(f, QStringLiteral("2011"), 6, 3);
  ASSERT_TRUE(f.dstampa(1).click());
  host().answerMessage(mb::Yes, QStringLiteral("Confermi ?"));
  host().answerMessage(mb::Ok, kTermina);
  ASSERT_TRUE(f.CmdOk.click());
  const QList<QStringList> pagine = chiudiVideo();
  const QByteArray byte = leggiByte(fileXml(QStringLiteral("UniEmensInd_CA_03_2012_2011_07.xml")));
  confrontaOro(QStringLiteral("v1_2011_07_causale6.xml"), byte);
  const QString testo = QString::fromLatin1(byte);
  EXPECT_FALSE(testo.contains(QStringLiteral("InquadramentoLavPA")));
  EXPECT_FALSE(testo.contains(QStringLiteral("<Gestioni>")));
  // The end day is the last day of the chosen month, 31 for July.
  EXPECT_TRUE(testo.contains(QStringLiteral("<GiornoFine>2011-07-31</GiornoFine>")));
  ASSERT_FALSE(pagine.isEmpty());
  // Without this flag the test would pass if the totals row were missing, because the check inside
  // the loop would then never run.
  bool trovato = false;
  for (const QString& r : pagine[0])
    if (r.contains(QStringLiteral("T O T A L I"))) {
      trovato = true;
      EXPECT_TRUE(r.endsWith(QStringLiteral("|      0,00|      0,00|      0,00|      0,00|")));
    }
  EXPECT_TRUE(trovato);
}

TEST_F(Esecuzione, NessunGruppoNessunFile) {
  // May has no liquidations in the test data. A file left by an earlier run is put in place first,
  // since the run must remove it: otherwise an old return could be taken for the result of this
  // one.
  const QString nome = fileXml(QStringLiteral("UniEmensInd_CA_05_2012.xml"));
  QDir().mkpath(QFileInfo(nome).absolutePath());
  QFile vecchio(nome);
  ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
  vecchio.write("vecchio\r\n");
  // Closing writes the buffered bytes out and releases the file before the run has to remove it.
  vecchio.close();
  QVST_DMA& f = apri();
  ASSERT_TRUE(f.Mese_Sel.choose(4));
  host().answerMessage(mb::Ok, QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate."));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().style, mb::Information);
  EXPECT_FALSE(QFile::exists(nome));
  EXPECT_FALSE(QFile::exists(nome + QStringLiteral(".tmp")));
  // The single message is the one about the missing elements; neither the end of the return nor
  // the end of the print is announced.
  EXPECT_EQ(host().messages().size(), 1u);
}

TEST_F(Esecuzione, ScritturaFallitaLasciaIlFileDiPrima) {
  const QString nome = fileXml(QStringLiteral("UniEmensInd_CA_03_2012.xml"));
  QDir().mkpath(QFileInfo(nome).absolutePath());
  // The old content is longer than the limit set below and made of one repeated letter, so a file
  // cut short or partly overwritten can't be equal to it.
  const QByteArray vecchi(4000, 'x');
  {
    // The inner block closes the file through its destructor. The 4000 bytes must be on disk
    // before the limit comes into force.
    QFile vecchio(nome);
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write(vecchi);
  }
  QVST_DMA& f = apri();
  // The printer keeps its lines in memory: only the return's file meets the full disk.
  host().answerMessage(mb::Cancel, QStringLiteral("Disco Pieno"));
  // Cancel at the "Disco Pieno" question gives up the write, and this second message then names
  // the file that was not generated.
  host().answerMessage(mb::Ok, QStringLiteral("Si sono verificati errori nella scrittura del file <") +
                                   QDir::toNativeSeparators(nome) +
                                   QStringLiteral(">. Il file non è stato generato."));
  {
    // The return's file cannot grow past its first block.
    support::DiscoPieno disco(700);
    // The limit holds while `disco` exists, so the click stays inside the block and the readings
    // that follow it stay outside.
    ASSERT_TRUE(f.CmdOk.click());
  }
  EXPECT_EQ(host().messages().back().style, mb::Critical);
  EXPECT_EQ(host().messages().back().title, f.caption());
  // The old return survives byte for byte, and the partial temporary file is removed as well.
  EXPECT_EQ(leggiByte(nome), vecchi);
  EXPECT_FALSE(QFile::exists(nome + QStringLiteral(".tmp")));
}

TEST_F(Esecuzione, PilotataSiNoAnnulla) {
  // Yes to the first liquidation, No to the second of the same employee, Cancel at the third: the
  // held group (the first liquidation) is still written.
  QVST_DMA& f = apri();
  // With Pilota on, a question comes up for each liquidation that passes the filter. The three
  // answers are queued in the order in which the liquidations are read.
  ASSERT_TRUE(f.Pilota.click());
  ASSERT_TRUE(f.dstampa(1).click());
  host().answerMessage(mb::Yes, QStringLiteral("la liquidazione <COMPENSI ACCESSORI> del Dipendente D'ANGELO MARIA "
                                               "soddisfa le selezioni impostate. \n\r Vuoi trattarlo sulla denuncia "
                                               "DMA Com.Accessori"));
  host().answerMessage(mb::No, QStringLiteral("<FONDO ISTITUTO> del Dipendente D'ANGELO MARIA"));
  host().answerMessage(mb::Cancel, QStringLiteral("del Dipendente CANTÙ LUCA"));
  host().answerMessage(mb::Ok, kTermina);
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages()[0].title, QStringLiteral("Stampa Pilotata"));
  EXPECT_EQ(host().messages()[0].style, mb::YesNoCancel);
  chiudiVideo();
  const QString testo = QString::fromLatin1(leggiByte(fileXml(QStringLiteral("UniEmensInd_CA_03_2012.xml"))));
  // One individual block with 1000,00 and 350,00: the liquidation refused with No adds nothing to
  // the group of the same employee.
  EXPECT_EQ(testo.count(QStringLiteral("<D0_DenunciaIndividuale>")), 1);
  EXPECT_TRUE(testo.contains(QStringLiteral("<Imponibile>1000,00</Imponibile>")));
  EXPECT_TRUE(testo.contains(QStringLiteral("<Contributo>350,00</Contributo>")));
  EXPECT_TRUE(testo.contains(QStringLiteral("<Qualifica>011617</Qualifica>")));
  // Cancel ends the reading, not the writing: the file is still closed with its outermost tag and
  // is complete.
  EXPECT_TRUE(testo.trimmed().endsWith(QStringLiteral("</DenunceMensili>")));
}

TEST_F(Esecuzione, SaltiDelFiltro) {
  // Each selection keeps only what it names.
  struct Caso {
    const char* nome;
    std::function<void(QVST_DMA&)> imposta;
    // The number of individual blocks expected in the file; 0 means that the run finds nothing and
    // no file may remain.
    int blocchi;
  };
  // The final surname works as a prefix. From C to C keeps the surname that begins with C,
  // although the full surname sorts after the bare letter, and A to D keeps both employees for the
  // same reason. Cases that expect 0 come after cases that wrote the file, so they also show that
  // it is removed.
  const Caso casi[] = {
      {"cognomi C-C", [](QVST_DMA& f) { f.Cod_In.setText(QStringLiteral("C")); f.Cod_Fi.setText(QStringLiteral("C")); }, 1},
      {"cognomi A-D", [](QVST_DMA& f) { f.Cod_In.setText(QStringLiteral("A")); f.Cod_Fi.setText(QStringLiteral("D")); }, 2},
      {"cognomi E-Z", [](QVST_DMA& f) { f.Cod_In.setText(QStringLiteral("E")); f.Cod_Fi.setText(QStringLiteral("Z")); }, 0},
      {"struttura A007", [](QVST_DMA& f) { ASSERT_TRUE(f.Struttura_Sel.choose(QStringLiteral("A007 - FONDO ISTITUTO"))); }, 1},
      {"nomina N02", [](QVST_DMA& f) {
         // The entry is looked up by its code because the list shows further text after it. If it
         // weren't found the list would stay on the blank entry, and the count of 2 would fail the
         // case.
         for (int i = 0; i < f.Tipo_Nomina_Sel.listCount(); ++i)
           if (f.Tipo_Nomina_Sel.list(i).startsWith(QStringLiteral("N02"))) f.Tipo_Nomina_Sel.setListIndex(i);
       }, 1},
      {"altra sede", [](QVST_DMA& f) { f.Scuola_Sel.setListIndex(2); }, 0},
  };
  QVST_DMA& f = apri();
  ASSERT_TRUE(f.dstampa(1).click());
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // The cases share one window, so the five selections go back to blank before each of them;
    // otherwise a case would add its filter to the one before.
    f.Cod_In.setText(QString());
    f.Cod_Fi.setText(QString());
    f.Struttura_Sel.setListIndex(0);
    f.Tipo_Nomina_Sel.setListIndex(0);
    f.Scuola_Sel.setListIndex(0);
    c.imposta(f);
    if (c.blocchi == 0) {
      host().answerMessage(mb::Ok, QStringLiteral("Non Ci Sono Elementi"));
    } else {
      // The missing INPDAP code concerns the second employee. Structure A007 keeps the first one
      // alone, so in that case the warning doesn't come up and no answer is queued.
      if (QString::fromLatin1(c.nome) != QLatin1String("struttura A007")) host().answerMessage(mb::Ok, kV8);
      host().answerMessage(mb::Ok, kTermina);
    }
    ASSERT_TRUE(f.CmdOk.click());
    chiudiVideo();
    const QString testo = QString::fromLatin1(leggiByte(fileXml(QStringLiteral("UniEmensInd_CA_03_2012.xml"))));
    // leggiByte gives this text for a file that doesn't exist, which separates a missing file from
    // an empty one.
    if (c.blocchi == 0)
      EXPECT_EQ(testo, QStringLiteral("<assente>"));
    else
      EXPECT_EQ(testo.count(QStringLiteral("<D0_DenunciaIndividuale>")), c.blocchi);
  }
}

TEST_F(Esecuzione, RitenuteDiUnaLiquidazione) {
  // Starts from zeroed amounts, so a liquidation without rows must give them back untouched. The
  // month is counted from 1 here, unlike the positions in the window's lists.
  const auto leggiLiq = [this](const QString& dip, int anno, int mese, const QString& strl) {
    returns::accessori::Importi i{};
    returns::accessori::Leggi_Ritenute(ambiente(), {dip, QString::number(anno), mese2(mese),
                                                    QStringLiteral("PGIC81200X"), strl}, i);
    return i;
  };
  // Codes 1 and 10: the contributions add up, the taxable amount is the larger.
  ritenuta(QStringLiteral("002001"), 2010, 1, QStringLiteral("A006"), QStringLiteral("0010"), 800, 8, 8);
  // The two rows give 8 + 8 + 217.8 + 79.2 = 313 of contributions, while the taxable amount is the
  // larger of 800 and 900, not 1700. The code 2 row below would bring the sum to 323 if it were
  // counted.
  ritenuta(QStringLiteral("002001"), 2010, 1, QStringLiteral("A006"), QStringLiteral("0001"), 900, 217.8, 79.2);
  ritenuta(QStringLiteral("002001"), 2010, 1, QStringLiteral("A006"), QStringLiteral("0006"), 900, 0, 0);
  ritenuta(QStringLiteral("002001"), 2010, 1, QStringLiteral("A006"), QStringLiteral("0002"), 900, 5, 5);
  const returns::accessori::Importi a = leggiLiq(QStringLiteral("002001"), 2010, 1, QStringLiteral("A006"));
  EXPECT_DOUBLE_EQ(a[1], 900);
  EXPECT_DOUBLE_EQ(a[2], 313);
  // The code-6 row with contributions 0 is passed over whole.
  EXPECT_DOUBLE_EQ(a[3], 0);
  EXPECT_DOUBLE_EQ(a[4], 0);
  // No rows: nothing, no message.
  const returns::accessori::Importi b = leggiLiq(QStringLiteral("002002"), 2010, 1, QStringLiteral("A006"));
  EXPECT_EQ(b, returns::accessori::Importi{});
  // Codes 6 and 20.
  ritenuta(QStringLiteral("002003"), 2010, 2, QStringLiteral("A006"), QStringLiteral("0020"), 100, 1, 1.5);
  // One contribution of 0 isn't enough to pass a row over. This one counts, so the amounts are the
  // larger of 100 and 150, and 1 + 1.5 + 0 + 3 = 5.5.
  ritenuta(QStringLiteral("002003"), 2010, 2, QStringLiteral("A006"), QStringLiteral("0006"), 150, 0, 3);
  const returns::accessori::Importi c = leggiLiq(QStringLiteral("002003"), 2010, 2, QStringLiteral("A006"));
  EXPECT_DOUBLE_EQ(c[3], 150);
  EXPECT_DOUBLE_EQ(c[4], 5.5);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Esecuzione, CodiceInpdapDellIstituto) {
  // The stored value is trimmed and cut to five characters, but a short one isn't filled: "7"
  // stays "7". Zero and text that isn't a number become "00000", while a Null gives an empty
  // string.
  const std::pair<QVariant, const char*> casi[] = {{QStringLiteral(" 123456 "), "12345"},
                                                   {QStringLiteral("7"), "7"},
                                                   {QStringLiteral("0"), "00000"},
                                                   {QStringLiteral("ABC"), "00000"},
                                                   {QVariant(), ""}};
  for (const auto& [memorizzato, atteso] : casi) {
    esegui(QStringLiteral("UPDATE tb_sti_par_ist SET fs_pist_inpdap = ? WHERE fs_pist_user_id = '0001'"), {memorizzato});
    // Starts with a value that none of the cases expects, so the empty result for the Null shows
    // that the reader really set it.
    QString r = QStringLiteral("x");
    returns::monthly::Leggi_Parametri_Stipendi(ambiente(), QStringLiteral("0001"), r, 2);
    EXPECT_EQ(r, QString::fromLatin1(atteso)) << memorizzato.toString().toStdString();
  }
}

TEST_F(Esecuzione, DipendenteConZeriEErrore) {
  dipendente(QStringLiteral("00004321"), QStringLiteral("ZERI"), QStringLiteral("PIO"), QStringLiteral("ZRIPIO70A01G478A"));
  // The code is passed by reference and comes back as it is stored, filled with zeros to eight
  // characters; the caller goes on with the corrected value.
  QString id = QStringLiteral("4321");
  QString r;
  returns::Leggi_Id_Dipendente(ambiente(), id, r, 0);
  EXPECT_EQ(r, QStringLiteral("ZERI PIO"));
  EXPECT_EQ(id, QStringLiteral("00004321"));
  QString manca = QStringLiteral("77");
  host().answerMessage(mb::Ok, QStringLiteral("Attenzione, il dipendente con codice <00000077> Non esiste"));
  // The missing code is filled with zeros too, as the message shows, and the caller recognises the
  // failure by the name "ERRORE".
  returns::Leggi_Id_Dipendente(ambiente(), manca, r, 1);
  EXPECT_EQ(r, QStringLiteral("ERRORE"));
}

TEST_F(Esecuzione, SaltoPaginaDopo55Righe) {
  // Sixty employees with a liquidation each in June 2012.
  for (int i = 0; i < 60; ++i) {
    // The codes run from 030000 to 030059. Surnames are filled with zeros as well, so that their
    // alphabetical order is the order of the numbers: without the zero, ROSSI10 would come before
    // ROSSI2.
    const QString id = QStringLiteral("03%1").arg(i, 4, 10, QLatin1Char('0'));
    dipendente(id, QStringLiteral("ROSSI%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("ADA"),
               QStringLiteral("RSSDAA70A41G%1X").arg(i, 3, 10, QLatin1Char('0')));
    liquidazione(id, 2012, 6, QStringLiteral("A006"), QStringLiteral("N01"), QStringLiteral("K1"));
    ritenuta(id, 2012, 6, QStringLiteral("A006"), QStringLiteral("0001"), 100 + i, 10, 1);
  }
  QVST_DMA& f = apri();
  // Position 5 is June, the month written as 6 in the rows above.
  ASSERT_TRUE(f.Mese_Sel.choose(5));
  ASSERT_TRUE(f.dstampa(1).click());
  host().answerMessage(mb::Ok, kTermina);
  ASSERT_TRUE(f.CmdOk.click());
  const QList<QStringList> pagine = chiudiVideo();
  confrontaOro(QStringLiteral("pagine_06_2012_video.txt"), unisci(pagine));
  // Sixty rows at 55 a page leave five for the second page, where the totals fit as well.
  ASSERT_EQ(pagine.size(), 2);
  EXPECT_TRUE(pagine[0][1].endsWith(QStringLiteral("Foglio n. 0001 ===")));
  EXPECT_TRUE(pagine[1][1].endsWith(QStringLiteral("Foglio n. 0002 ===")));
  // The first page: 8 heading lines and 55 lines of the print.
  int righe = 0;
  // Counts the rows whose first column holds a progressive number. The heading row with "Pro" and
  // the totals row with a blank first column don't match.
  for (const QString& r : pagine[0])
    if (QRegularExpression(QStringLiteral("^\\| [1-9][0-9]* *\\|")).match(r).hasMatch()) ++righe;
  EXPECT_EQ(righe, 55);
}

}  // namespace prova_dma

namespace prova_dma {

TEST_F(Esecuzione, RigaDiSeparazioneDopoOgniGruppo) {
  QVST_DMA& f = apri();
  ASSERT_TRUE(f.Riga_Sep.click());
  ASSERT_TRUE(f.dstampa(1).click());
  host().answerMessage(mb::Ok, kV8);
  host().answerMessage(mb::Ok, kTermina);
  ASSERT_TRUE(f.CmdOk.click());
  const QList<QStringList> pagine = chiudiVideo();
  ASSERT_EQ(pagine.size(), 1);
  const QStringList& p = pagine[0];
  // The rule is taken from the window's own headings, so the test doesn't repeat its drawing.
  const QString regola = f.Righe_Testata[5];
  QStringList corpo;
  // The body starts after the eight heading lines and ends at the first empty line of the page.
  // The size is asserted before the rows are read by position, because a shorter list would be
  // read out of its bounds.
  for (qsizetype i = 8; i < p.size() && !p[i].isEmpty(); ++i) corpo << p[i];
  // Group, rule, group, rule, totals, rule: no second rule before the totals.
  ASSERT_EQ(corpo.size(), 6) << corpo.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(corpo[0].startsWith(QStringLiteral("| 1  |")));
  EXPECT_EQ(corpo[1], regola);
  EXPECT_TRUE(corpo[2].startsWith(QStringLiteral("| 2  |")));
  EXPECT_EQ(corpo[3], regola);
  EXPECT_TRUE(corpo[4].contains(QStringLiteral("T O T A L I")));
  EXPECT_EQ(corpo[5], regola);
}

}  // namespace prova_dma

namespace prova_dma {

TEST_F(Esecuzione, NomeDellaScuolaTagliatoPrimaDellEscape) {
  // Sixty characters with "&" among the first fifty: cut to 50, then escaped.
  const QString tipo = QStringLiteral("ISTITUTO DI ISTRUZIONE & FORMAZIONE PROFESSIONALE DI PERUGIA");
  esegui(QStringLiteral("UPDATE tb_usr_user SET fs_user_tipo = ? WHERE fs_user_id = '0001'"), {tipo});
  QVST_DMA& f = apri();
  ASSERT_TRUE(f.dstampa(1).click());
  host().answerMessage(mb::Ok, kV8);
  host().answerMessage(mb::Ok, kTermina);
  ASSERT_TRUE(f.CmdOk.click());
  chiudiVideo();
  const QByteArray byte = leggiByte(fileXml(QStringLiteral("UniEmensInd_CA_03_2012.xml")));
  // The fiftieth character is the blank after PROFESSIONALE, so the trimmed name has 49 characters
  // and 53 once "&" is written as "&amp;". Escaping first would let those four extra characters
  // count, and the cut would end the name at PROFESSION.
  QString atteso = tipo.left(50).trimmed();
  atteso.replace(QStringLiteral("&"), QStringLiteral("&amp;"));
  EXPECT_TRUE(byte.contains(("<RagSocMittente>" + atteso + "</RagSocMittente>").toLatin1()));
  // The same name appears in three elements, and the three must be cut and escaped alike.
  EXPECT_EQ(QString::fromLatin1(byte).count(QStringLiteral(">") + atteso + QStringLiteral("<")), 3);
  controllaByte(byte);
}

}  // namespace prova_dma

namespace prova_dma {

TEST_F(Esecuzione, ScuolaSenzaComune) {
  // The municipality's reading tells the Null; element 012 takes "A999".
  esegui(QStringLiteral("UPDATE tb_usr_user SET fs_user_com_id = NULL WHERE fs_user_id = '0001'"));
  QVST_DMA& f = apri();
  ASSERT_TRUE(f.dstampa(1).click());
  // This message comes before the warning on the employee. The run goes on after it: a school
  // without a municipality doesn't stop the return.
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Id_Scuola_Istituto"));
  host().answerMessage(mb::Ok, kV8);
  host().answerMessage(mb::Ok, kTermina);
  ASSERT_TRUE(f.CmdOk.click());
  chiudiVideo();
  const QString testo = QString::fromLatin1(leggiByte(fileXml(QStringLiteral("UniEmensInd_CA_03_2012.xml"))));
  // The replacement code is written once for each of the two employees.
  EXPECT_EQ(testo.count(QStringLiteral("<CodiceComune>A999</CodiceComune>")), 2);
}

}  // namespace prova_dma

namespace prova_dma {

TEST_F(Esecuzione, StampanteDueMessaggiAllaFine) {
  // On the printer the run ends with the return's message and then "Elaborazione terminata".
  QVST_DMA& f = apri();
  // No device is clicked, because the window opens with the printer selected. There is no preview
  // to close at the end either.
  host().answerMessage(mb::Ok, kV8);
  host().answerMessage(mb::Ok, kTermina);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().title, f.caption());
  EXPECT_TRUE(QFile::exists(fileXml(QStringLiteral("UniEmensInd_CA_03_2012.xml"))));
}

}  // namespace prova_dma
