/*
 * Runs the staff print window on the demo database and checks what reaches the preview, a text
 * file, a workbook, the printer and the export hooks. A test opens the window with apri(), usually
 * sets the year and the name range with imposta(), then calls stampaVideo() for the preview lines
 * or clicks CmdOk and reads the result from the host or the disk. Questions and messages are
 * answered from a script, so their answers have to be queued on host() before the click that
 * raises them. Counters, flags and the page number are read back from the window after the run.
 */
#include "../prova_staff.h"

#include "platform/text/codec.h"
#include "support/cartella_openpyxl.h"

#include <QFileInfo>
#include <QProcess>

#include <functional>

namespace prova_staff {

namespace {
namespace mb = platform::mb;
const QString kNessuno = QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate.");
}  // namespace

// Prints of the demo database on every device, each area against its golden preview.
class StampeStaff : public ProvaStaff {
 protected:
  // Stores a print definition under a three-digit key, so n = 0 becomes Selezione000. The tests
  // call it before apri(), so that the window finds the new definition when it opens.
  void scriviSelezione(int n, const QString& valore) {
    platform::ini::writeString(fileIniCondiviso(), prints::staff::Sezione_Selezioni_Dipendenti,
                               QStringLiteral("Selezione%1").arg(n, 3, 10, QLatin1Char('0')), valore);
  }
  // The page-header line 4 of every page of the preview (two lines below the school's line).
  static QStringList righe4(const QStringList& video) {
    // The school's line is the second of a page, so with "=== " at index 1 the wanted line is at
    // index 3. The loop bound keeps i + 2 inside the list, and a preview under four lines gives an
    // empty result.
    QStringList righe;
    for (qsizetype i = 0; i + 3 < video.size(); ++i)
      if (video.at(i).startsWith(QLatin1String("=== "))) righe << video.at(i + 2);
    return righe;
  }
};

TEST_F(StampeStaff, DatiAnagrafici) {
  QVDISTDI& f = apri();
  imposta(f, QStringLiteral("9999"));
  confrontaOro(QStringLiteral("anagrafico"), QStringLiteral("video.txt"), stampaVideo(f));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(StampeStaff, DatiAnagraficiStrettiConLegendaEPagine) {
  // Definition 0 is the one loaded when the window opens, so replacing its entry changes what is
  // printed without a call to scegliStampa().
  scriviSelezione(0, QStringLiteral("|Nominativi con provincia|0003041223|||||0|1|"));
  QVDISTDI& f = apri();
  imposta(f, QStringLiteral("2024"));
  ASSERT_TRUE(f.Sesso_Sel.choose(2));
  const QStringList video = stampaVideo(f);
  confrontaOro(QStringLiteral("anagrafico_legenda"), QStringLiteral("video.txt"), video);
  // An empty preview ends the test here, since at(1) and at(3) need those lines to exist.
  ASSERT_FALSE(video.isEmpty());
  EXPECT_EQ(video.at(1).size(), 132);
  EXPECT_TRUE(video.at(1).endsWith(QLatin1String("Foglio n. 0001 ===")));
  EXPECT_TRUE(
      video.at(3).startsWith(QLatin1String("A.S.: 2024/2025 - Elenco  Docenti e A.T.A di Sesso Femminile")));
}

TEST_F(StampeStaff, DatiContabili) {
  QVDISTDI& f = apri();
  // Prints are counted from zero: 3 is the one whose footer says 004.
  scegliStampa(f, 3);
  imposta(f, QStringLiteral("9999"), QStringLiteral("A"), QStringLiteral("D"));
  confrontaOro(QStringLiteral("contabili"), QStringLiteral("video.txt"), stampaVideo(f));
}

TEST_F(StampeStaff, ServiziNelPeriodo) {
  QVDISTDI& f = apri();
  scegliStampa(f, 4);
  imposta(f, QStringLiteral("2023"), QStringLiteral("AMATO"), QStringLiteral("BARBIERI"));
  periodo(f, QStringLiteral("01/09/2023"), QStringLiteral("31/08/2024"));
  const QStringList video = stampaVideo(f);
  confrontaOro(QStringLiteral("servizi_periodo"), QStringLiteral("video.txt"), video);
  // The period is packed as two yyyymmdd dates, so 01/09/2023 and 31/08/2024 give
  // 2023090120240831. The character after them, at index 16, is 0 here and 1 in the print by
  // employee.
  EXPECT_TRUE(f.Arrays.Selezioni_Stampa[1].startsWith(QLatin1String("20230901202408310")));
  EXPECT_EQ(f.Arrays.Selezioni_Stampa[1].size(), 33);
  EXPECT_EQ(righe4(video).value(0),
            QStringLiteral(
                "A.S.: 2023/2024 - Elenco Servizi  Docenti e A.T.A Da: AMATO  A: BARBIERI dal: 01/09/2023 "
                "al: 31/08/2024"));
}

TEST_F(StampeStaff, ServiziPerDipendenteUnaPaginaCiascuno) {
  QVDISTDI& f = apri();
  scegliStampa(f, 7);
  imposta(f, QStringLiteral("2023"), QStringLiteral("AMATO"), QStringLiteral("BARBIERI R"));
  periodo(f, QStringLiteral("01/09/2023"), QStringLiteral("31/08/2024"));
  const QStringList video = stampaVideo(f);
  confrontaOro(QStringLiteral("servizi_per_dipendente"), QStringLiteral("video.txt"), video);
  // Print 7 turns on the mode with separate pages per employee, which shows both in StampaXDip and
  // in the character at index 16 of the packed selections.
  EXPECT_EQ(f.StampaXDip, 1);
  EXPECT_EQ(f.Arrays.Selezioni_Stampa[1].mid(16, 1), QStringLiteral("1"));
  const QStringList intestazioni = righe4(video);
  ASSERT_GE(intestazioni.size(), 2);
  EXPECT_TRUE(
      intestazioni.at(0).endsWith(QLatin1String(" Sig.: AMATO MARTINA nato il 26/07/1981 a ROMA (RM)")))
      << intestazioni.at(0).toStdString();
  for (const QString& r : intestazioni)
    EXPECT_TRUE(r.startsWith(
        QLatin1String("A.S.: 2023/2024 - Elenco Servizi  dal: 01/09/2023 al: 31/08/2024 Sig.: ")));
  // Each employee on pages of their own, each block closed by its own footer.
  for (qsizetype i = 0; i < video.size(); ++i)
    if (video.at(i).startsWith(QLatin1String("=== "))) {
      // Pages are 66 lines long and the school's line is the second of each, so it may stand only
      // at 1, 67, 133 and so on. An employee's last page not filled to its full length would shift
      // the headings after it.
      EXPECT_EQ((i - 1) % 66, 0) << i;
    }
  EXPECT_EQ(video.filter(QStringLiteral("Data di Stampa:15/01/2025")).size(), intestazioni.size());
  // The page number runs on from one employee to the next, so at the end it equals the number of
  // headings.
  EXPECT_EQ(f.npag, intestazioni.size());
}

TEST_F(StampeStaff, AssenzeNelPeriodo) {
  QVDISTDI& f = apri();
  scegliStampa(f, 5);
  imposta(f, QStringLiteral("9999"), QStringLiteral("A"), QStringLiteral("C"));
  periodo(f, QStringLiteral("01/09/2023"), QStringLiteral("31/08/2024"));
  confrontaOro(QStringLiteral("assenze"), QStringLiteral("video.txt"), stampaVideo(f));
  EXPECT_EQ(f.TipoStampa, 2);
}

TEST_F(StampeStaff, AncheLoStessoPeriodoDellAnnoPrecedente) {
  QVDISTDI& f = apri();
  scegliStampa(f, 4);
  imposta(f, QStringLiteral("2023"), QStringLiteral("BARBIERI R"), QStringLiteral("BARBIERI R"));
  periodo(f, QStringLiteral("01/09/2023"), QStringLiteral("31/08/2024"));
  // With this ticked one click makes two passes, first the chosen year and then the same dates a
  // year earlier, and the headings come in that order.
  ASSERT_TRUE(f.Stampo_Anno_Precedente.tick());
  const QStringList video = stampaVideo(f);
  confrontaOro(QStringLiteral("servizi_anno_precedente"), QStringLiteral("video.txt"), video);
  const QStringList intestazioni = righe4(video);
  ASSERT_EQ(intestazioni.size(), 2);
  EXPECT_TRUE(intestazioni.at(1).startsWith(QLatin1String("A.S.: 2022/2023 ")));
  EXPECT_TRUE(intestazioni.at(1).endsWith(QLatin1String(" dal: 01/09/2022 al: 31/08/2023")));
  // The second block on a page of its own, the pages numbered on.
  qsizetype secondo = -1;
  for (qsizetype i = 0; i < video.size() && secondo < 0; ++i)
    if (video.at(i).startsWith(QLatin1String("A.S.: 2022/2023 "))) secondo = i;
  // The heading is the fourth line of its page, hence remainder 3, as at index 69 on page two. If
  // it was not found, -1 % 66 is -1 in C++ and the check fails as well.
  EXPECT_EQ(secondo % 66, 3);
  EXPECT_EQ(f.npag, 2);
  // The boxes are as they were.
  EXPECT_EQ(f.Anno_Sc1.text(), QStringLiteral("2023"));
  EXPECT_EQ(f.Anno_Sc2.text(), QStringLiteral("2024"));
  EXPECT_EQ(f.Da_Data.text(), QStringLiteral("01/09/2023"));
  EXPECT_EQ(f.A_Data.text(), QStringLiteral("31/08/2024"));
  // The yyyymmdd copies of the dates must come back together with the boxes, or the next run from
  // this window could select the earlier year.
  EXPECT_EQ(f.Data_Dal, QStringLiteral("20230901"));
  EXPECT_EQ(f.Data_Al, QStringLiteral("20240831"));
}

TEST_F(StampeStaff, AnnoPrecedenteSenzaNessunoDaIlMessaggioDopoOgniPassaggio) {
  QVDISTDI& f = apri();
  scegliStampa(f, 4);
  imposta(f, QStringLiteral("2023"), QStringLiteral("ZZZ"), QStringLiteral("ZZZZ"));
  ASSERT_TRUE(f.Stampo_Anno_Precedente.tick());
  // One answer for each pass: both years find nobody, and each reports it separately.
  host().answerMessage(mb::Ok, kNessuno);
  host().answerMessage(mb::Ok, kNessuno);
  EXPECT_TRUE(stampaVideo(f).isEmpty());
  EXPECT_EQ(f.Anno_Sc1.text(), QStringLiteral("2023"));
  // No period was set, so the empty date has to come through the change of year untouched.
  EXPECT_EQ(f.Da_Data.text(), QStringLiteral("00/00/0000"));
}

TEST_F(StampeStaff, SuFileUnaRigaDiTitoliEPoiLeRighe) {
  scriviSelezione(0, QStringLiteral("|Nominativi|00030405|||||1|1|"));
  QVDISTDI& f = apri();
  imposta(f, QStringLiteral("9999"), QStringLiteral("B"), QStringLiteral("C"));
  ASSERT_TRUE(f.dstampa(2).click());
  ASSERT_TRUE(f.Sep_Campo.focus());
  // The separator is typed as a character code: 59 is the semicolon, seen below in Prog;Cognome.
  ASSERT_TRUE(f.Sep_Campo.edit(QStringLiteral("59")));
  ASSERT_TRUE(f.Intesta_Stampa.focus());
  const QString file = prova.cartella() + QStringLiteral("/elenco.txt");
  host().answerSaveFile(file);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().saveDialogs().back().fileName, QStringLiteral("Stampa_Dipendenti_20250115.txt"));
  QFile in(file);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  const QByteArray byte = in.readAll();
  // Lines end in CR LF, so two line feeds in a row would mean a bare one had slipped in.
  EXPECT_FALSE(byte.contains("\n\n"));
  const QString testo = platform::text::fromWindows1252(byte);
  QStringList righe = testo.split(QStringLiteral("\r\n"));
  // The closing CR LF leaves an empty item after the split. Taking it off checks that the file
  // ends with a line break and leaves just the rows to compare.
  EXPECT_EQ(righe.takeLast(), QString());
  confrontaOro(QStringLiteral("file_punto_e_virgola"), QStringLiteral("elenco.txt"), righe);
  EXPECT_EQ(righe.filter(QStringLiteral("Prog;Cognome")).size(), 1);
}

TEST_F(StampeStaff, SuFileConTabulazioneNasceUnaCartellaDiLavoro) {
  QVDISTDI& f = apri();
  imposta(f, QStringLiteral("9999"), QStringLiteral("B"), QStringLiteral("C"));
  // The separator stays as the window sets it, and with it the output to file becomes an xlsx
  // workbook instead of text.
  ASSERT_TRUE(f.dstampa(2).click());
  const QString file = prova.cartella() + QStringLiteral("/elenco.xlsx");
  host().answerSaveFile(file);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().saveDialogs().back().fileName, QStringLiteral("Stampa_Dipendenti_20250115.xlsx"));
  EXPECT_TRUE(QFileInfo::exists(file));
  EXPECT_FALSE(QFileInfo::exists(prova.cartella() + QStringLiteral("/elenco.txt")));
  // The title line once, then one row per employee: the separator rules never reach the workbook.
  QProcess unzip;
  // unzip -p writes the sheet's XML to standard output and creates no file. The command must be
  // installed: if it can't start, waitForFinished() returns false and the test ends.
  unzip.start(QStringLiteral("unzip"),
              {QStringLiteral("-p"), file, QStringLiteral("xl/worksheets/sheet1.xml")});
  ASSERT_TRUE(unzip.waitForFinished());
  const QString foglio = QString::fromUtf8(unzip.readAllStandardOutput());
  // One title row plus the two employee counters: counters of 3 and 4 would give 8 rows. A ruled
  // line or a repeated title would raise the count.
  EXPECT_EQ(foglio.count(QStringLiteral("<row ")),
            1 + f.Arrays.Contatori_Totali[0] + f.Arrays.Contatori_Totali[1]);
  // With no employees the title row alone would satisfy the sum above, so at least one must have
  // been counted.
  EXPECT_GT(f.Arrays.Contatori_Totali[0], 0);
  // As a spreadsheet opens it: the titles, each column's width, one kind per column.
  {
    QString errore;
    const std::optional<support::Foglio_Openpyxl> letto = support::leggiConOpenpyxl(file, &errore);
    ASSERT_TRUE(letto) << "python3-openpyxl: " << errore.toStdString();
    EXPECT_EQ(support::problemiColonne(*letto), QStringList());
  }
}

TEST_F(StampeStaff, SullaStampanteA80ColonneQuandoLaRigaCiSta) {
  scriviSelezione(0, QStringLiteral("|Nominativi|000304|||||0|1|"));
  QVDISTDI& f = apri();
  imposta(f, QStringLiteral("9999"), QStringLiteral("B"), QStringLiteral("C"));
  // A row of 68 characters fits in 80, which brings up this question. After a Yes the rules and
  // titles are stretched to the full 80, with the last bar at the right edge.
  host().answerMessage(mb::Yes,
                       QStringLiteral("La Riga di Stampa è di  68 caratteri . Vuoi stampare con carattere "
                                      "normale su 80 colonne ?"));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  ASSERT_EQ(host().recordingPrinter().documents().size(), 1);
  const auto& documento = host().recordingPrinter().documents().first();
  EXPECT_TRUE(documento.ended);
  const QStringList testi = documento.texts(1);
  ASSERT_GT(testi.size(), 8);
  EXPECT_EQ(testi.at(0), QString(80, QLatin1Char('=')));
  EXPECT_TRUE(testi.at(1).endsWith(QLatin1String("Foglio n. 0001 ===")));
  EXPECT_EQ(testi.at(5).size(), 80);
  EXPECT_TRUE(testi.at(5).startsWith(QLatin1String("|Prog|Cognome ")));
  EXPECT_TRUE(testi.at(5).endsWith(QLatin1String("|")));
  for (const QString& t : testi.mid(6)) EXPECT_LE(t.size(), 132) << t.toStdString();
  EXPECT_EQ(testi.filter(QStringLiteral("|   1|BARBIERI")).size(), 1);
  EXPECT_EQ(testi.filter(QStringLiteral("|   1|BARBIERI")).first().size(), 80);
}

TEST_F(StampeStaff, SullaStampanteUnaRigaLungaNonChiedeLe80Colonne) {
  QVDISTDI& f = apri();
  imposta(f, QStringLiteral("9999"), QStringLiteral("B"), QStringLiteral("C"));
  // Four more fields push the row past 132 columns, so the question asked is the one on landscape
  // paper and not the one on 80 columns.
  for (const int c : {10, 11, 12, 13}) f.Da_Anagrafico(c).tick();
  // Cancelling the orientation question stops the run before anything is read.
  host().answerMessage(mb::Cancel, QStringLiteral("orientamento orizzontale"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_TRUE(host().recordingPrinter().documents().isEmpty());
  EXPECT_EQ(f.PrRiga, 0);

  // The same window and fields run again with another answer, which shows that the cancelled run
  // left nothing behind to block a new one.
  host().answerMessage(mb::Yes, QStringLiteral("orientamento orizzontale"));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  ASSERT_EQ(host().recordingPrinter().documents().size(), 1);
  const QStringList testi = host().recordingPrinter().documents().first().texts(1);
  EXPECT_GT(testi.at(0).size(), 132);
  EXPECT_EQ(testi.at(0).size(), testi.at(4).size());
}

TEST_F(StampeStaff, IlVideoNonDiceElaborazioneTerminata) {
  QVDISTDI& f = apri();
  imposta(f, QStringLiteral("9999"), QStringLiteral("B"), QStringLiteral("C"));
  EXPECT_FALSE(stampaVideo(f).isEmpty());
  // File and printer runs end with a message that has to be answered. The preview shows none, so
  // no answer is queued for it.
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(f.PrRiga, 0);
}

}  // namespace prova_staff

namespace prova_staff {

// A code table changed between two runs shows in the second: the run keeps its readings only for
// itself.
TEST_F(StampeStaff, OgniStampaRileggeLeTabelleDeiCodici) {
  scriviSelezione(0, QStringLiteral("|Nascita|030407|||||0|0|"));
  QVDISTDI& f = apri();
  imposta(f, QStringLiteral("9999"), QStringLiteral("AMATO"), QStringLiteral("AMATO"));
  EXPECT_EQ(stampaVideo(f).filter(QStringLiteral("|ROMA")).size(), 1);
  // The table changes while the window stays open, so a description remembered from the first run
  // would still print as plain ROMA and fail the second check.
  ambiente().connessione().execute(
      QStringLiteral("UPDATE tb_usr_comuni SET fs_comuni_desc = 'ROMA CAPITALE' "
                     "WHERE fs_comuni_desc = 'ROMA'"));
  EXPECT_EQ(stampaVideo(f).filter(QStringLiteral("|ROMA CAPITALE")).size(), 1);
}

// In export mode every employee goes to the export; one without tax code is reported and skipped,
// and no totals or footer close the list.
TEST_F(StampeStaff, InEsportazioneOgniDipendenteVaAllExport) {
  // The hooks write to these two by reference, so both must still exist whenever CmdOk is clicked.
  QStringList esportati;
  int fileScritti = 0;
  prints::staff::Estensioni_QVDISTDI e;
  e.MediaSof = [](QVDISTDI& f) { f.Arrays.Selezioni_Stampa[4] = QStringLiteral("2023090120240831111"); };
  e.Intesta_x_Export = [](QVDISTDI& f) {
    // Both heading lines grow by sixteen characters and a bar, the width of a tax code, to stay
    // aligned with the column that the export hook prints.
    f.Righe_Intestazione[5] += QStringLiteral("----------------") + f.Br;
    f.Righe_Intestazione[6] += QStringLiteral("Codice Fiscale  ") + f.Br;
  };
  e.Export_Servizi_Assenze = [&esportati](QVDISTDI& f, QString& riga) {
    esportati << f.Dip.text(QStringLiteral("fs_dip_cogn"));
    riga = f.Dip.text(QStringLiteral("fs_dip_cod_fisc")) + f.Br;
    f.Stampa_Riga(riga);
    // Marks the row as printed and counted. In the second run below nobody gets as far as this
    // hook, and the run ends with the message that there is nothing to export.
    f.StampatoQualcosa = 1;
    f.Conta_Righe_Export[0] += 1;
  };
  e.Scrivi_Files_Export = [&fileScritti](QVDISTDI&) { ++fileScritti; };
  ambiente().connessione().execute(
      QStringLiteral("UPDATE tb_cnl_dip SET fs_dip_cod_fisc = NULL WHERE fs_dip_cogn = 'BARBIERI'"));
  QVDISTDI& f = apri(e);
  ASSERT_TRUE(f.Altre_Sel1.click());
  f.Cod_In.setText(QStringLiteral("AMATO"));
  f.Cod_Fi.setText(QStringLiteral("BARBIERI"));
  for (const char* nome : {"BARBIERI TOMMASO", "BARBIERI RITA", "BARBIERI CARLA"})
    host().answerMessage(mb::Ok,
                         QStringLiteral("Il dipendente %1 viene scartato in quanto non ha il Codice Fiscale.")
                             .arg(QString::fromLatin1(nome)));
  ASSERT_TRUE(f.CmdOk.click());
  const QStringList video = chiudiVideo();
  EXPECT_EQ(esportati, QString("AMATO,AMATO").split(','));
  EXPECT_EQ(fileScritti, 1);
  EXPECT_EQ(host().messages().back().style, mb::Critical);
  // Discarded employees are still counted: two exported and three refused make five.
  EXPECT_EQ(f.Arrays.Contatori_Totali[0] + f.Arrays.Contatori_Totali[1], 5);
  EXPECT_EQ(video.filter(QStringLiteral("Data di Stampa")).size(), 0);
  EXPECT_EQ(video.filter(QStringLiteral("TOTALI")).size(), 0);
  EXPECT_EQ(video.filter(QStringLiteral("MTAMTN81L66H501M|")).size(), 1);

  // Nobody to export.
  f.Cod_In.setText(QStringLiteral("BARBIERI"));
  for (const char* nome : {"BARBIERI TOMMASO", "BARBIERI RITA", "BARBIERI CARLA"})
    host().answerMessage(mb::Ok, QString::fromLatin1(nome));
  host().answerMessage(mb::Ok,
                       QStringLiteral("Non Ci Sono Elementi da Esportare per il periodo selezionato."));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(fileScritti, 1);
}

// The footer names the definition whose fields are printed: the one chosen, or the saved one with
// those fields; nothing for fields put together by hand and not saved.
TEST_F(StampeStaff, IlPiePaginaNominaLaStampaDeiCampiStampati) {
  // The name after "Tipo Stampa:" on the footer lines of the preview.
  const auto tipiStampa = [](const QStringList& video) {
    QStringList nomi;
    for (const QString& r : video)
      if (r.startsWith(QLatin1String("Data di Stampa:"))) {
        QString nome = r.section(QStringLiteral("-Tipo Stampa:"), 1);
        // The closing bar goes first, because the padding to trim stands before it.
        if (nome.endsWith(QLatin1Char('|'))) nome.chop(1);
        nomi << nome.trimmed();
      }
    // Footers of several pages shrink to one entry if they agree; pages naming different prints
    // would leave two and fail the comparison.
    nomi.removeDuplicates();
    return nomi;
  };
  struct Caso {
    const char* nome;
    std::function<void(QVDISTDI&)> prepara;
    const char* atteso;
  };
  const Caso casi[] = {
      {"Caricata", [](QVDISTDI&) {}, "001 - Elenco Personale con dati anagrafici"},
      {"Scelta", [](QVDISTDI& f) { scegliStampa(f, 3); }, "004 - Elenco Personale con dati contabili"},
      {"CampoAggiuntoAMano", [](QVDISTDI& f) { EXPECT_TRUE(f.Da_Anagrafico(10).tick()); }, ""},
      {"CampoTolto", [](QVDISTDI& f) { EXPECT_TRUE(f.Da_Anagrafico(16).tick(false)); }, ""},
      {"TornataComeEra",
       [](QVDISTDI& f) {
         // Unticking and ticking again restores the same set of fields, and the name returns with
         // it: what counts is which fields are printed, not whether the boxes were touched.
         EXPECT_TRUE(f.Da_Anagrafico(16).tick(false));
         EXPECT_TRUE(f.Da_Anagrafico(16).tick());
       },
       "001 - Elenco Personale con dati anagrafici"},
      {"FattaAManoESalvata",
       [this](QVDISTDI& f) {
         EXPECT_TRUE(f.Da_Anagrafico(10).tick());
         EXPECT_TRUE(f.Intesta_Stampa.focus());
         EXPECT_TRUE(f.Intesta_Stampa.edit(QStringLiteral("Con lo stato civile")));
         host().answerMessage(mb::Yes,
                              QStringLiteral("E' stata impostata una nuova struttura. Vuoi Salvarla ?"));
         EXPECT_TRUE(f.Salva_Stampa.click());
       },
       "012 - Con lo stato civile"},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.nome);
    // Each case has its own window, closed at the end of the turn, so the ticked fields do not
    // carry over to the next one.
    QVDISTDI& f = apri();
    imposta(f, QStringLiteral("9999"), QStringLiteral("B"), QStringLiteral("C"));
    caso.prepara(f);
    // Exactly one entry is wanted, so a preview with no footer fails even where the expected name
    // is empty.
    EXPECT_EQ(tipiStampa(stampaVideo(f)), QStringList{QString::fromUtf8(caso.atteso)});
    host().closeForm(f);
  }
}

// However many rows a run reads, its progress ends full before the work ends.
TEST_F(StampeStaff, LAvanzamentoFinisceAlCentoPerCento) {
  for (const char* fine : {"C", "Z"}) {
    SCOPED_TRACE(fine);
    QVDISTDI& f = apri();
    imposta(f, QStringLiteral("9999"), QStringLiteral("A"), QString::fromLatin1(fine));
    // The host's list of work events already holds those of earlier steps, so its length before
    // the run marks where the new ones begin.
    const std::size_t prima = host().work().size();
    stampaVideo(f);
    const auto& lavoro = host().work();
    ASSERT_GT(lavoro.size(), prima);
    using Tipo = support::ScriptedHost::WorkEvent::Kind;
    const support::ScriptedHost::WorkEvent* ultimo = host().lastProgress(prima);
    ASSERT_NE(ultimo, nullptr);
    // Without a positive maximum, 0 out of 0 would pass as full.
    EXPECT_GT(ultimo->maximum, 0);
    EXPECT_EQ(ultimo->value, ultimo->maximum);
    EXPECT_EQ(lavoro.back().kind, Tipo::End);
    host().closeForm(f);
  }
}

}  // namespace prova_staff
