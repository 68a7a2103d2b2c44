// The textbook window driven as a person does: its load, the checks of OK, the voucher run to each
// device with the numbers kept, and the settings at its close.

#include "prova_finestra_libri.h"

#include "support/manuali_prova.h"

#include <QProcess>

namespace prova_libri {

class FinestraLibri : public ProvaFinestraLibri {};

TEST_F(FinestraLibri, AllApertura) {
  QVLISTLI& f = apri();
  ASSERT_EQ(f.Scuola_Sel.listCount(), 5);
  // School 0005 is the last of the five rows and is the one selected at load.
  EXPECT_EQ(f.Scuola_Sel.listIndex(), 4);
  EXPECT_TRUE(f.Scuola_Sel.text().startsWith(QStringLiteral("0005 - SCUOLA SECONDARIA I GRADO - ")));
  EXPECT_EQ(f.Anno_Sc1.text(), QStringLiteral("2024"));
  EXPECT_EQ(f.Anno_Sc2.text(), QStringLiteral("2025"));
  EXPECT_FALSE(f.Comune.text().isEmpty());
  EXPECT_EQ(f.Classe_Sel.listIndex(), 0);
  EXPECT_TRUE(f.Classe_Sel.list(0).startsWith(QStringLiteral("1A + MM01 - ")));
  // The class list closes with an empty row; LeVerificheDiOk chooses it to reach the message for a
  // school without classes.
  EXPECT_EQ(f.Classe_Sel.list(f.Classe_Sel.listCount() - 1), QString());
  EXPECT_EQ(f.N_Copie.text(), QStringLiteral("3"));
  EXPECT_EQ(f.N_Ultima_Ced.text(), QStringLiteral("000"));
  EXPECT_EQ(f.N_Int_Testa.text(), QStringLiteral("00"));
  // The top lines can be edited only while St_x_Foglio is ticked, and it starts unticked.
  EXPECT_FALSE(f.N_Int_Testa.enabled());
  EXPECT_FALSE(f.St_x_Foglio.isTicked());
  EXPECT_EQ(f.Firme_Su_Ced.text(), QStringLiteral("1234"));
  EXPECT_EQ(f.DT_Stampa.text(), QStringLiteral("15/01/2025"));
  EXPECT_TRUE(QDir(cartellaAie).exists());
  EXPECT_EQ(f.File_Origine.listCount(), 1);
  EXPECT_FALSE(f.File_Origine.visible());
  // Opz(1) swaps the two halves of the window: the list of source files appears, and the class
  // list and the voucher frame go.
  EXPECT_TRUE(f.Opz(1).click());
  EXPECT_TRUE(f.File_Origine.visible());
  EXPECT_FALSE(f.Classe_Sel.visible());
  EXPECT_FALSE(f.Frm_Cedole.visible());
  EXPECT_TRUE(host().messages().empty());
}

// Every case starts from fields that pass all the checks and spoils one thing, so the message and
// the focus that follow belong to that check alone.
TEST_F(FinestraLibri, LeVerificheDiOk) {
  adotta(Classe_1A, 20);
  QVLISTLI& f = apri();
  struct Caso {
    std::function<void()> prepara;
    const char* messaggio;
    platform::Control* fuoco;
  };
  // The lambdas hold `f` by reference and run later, inside the loop. In the first case the final
  // surname is empty, which counts as lower than ROSSI.
  const Caso casi[] = {
      {[&] { f.Cod_In.setText(QStringLiteral("ROSSI")); },
       "Il Cognome Finale deve essere maggiore del Cognome Iniziale", &f.Cod_In},
      {[&] {
         f.Cod_In.setText(QStringLiteral("ROSSI"));
         // ROS is the beginning of ROSSI and so sorts before it.
         f.Cod_Fi.setText(QStringLiteral("ROS"));
       },
       "Il Cognome Finale deve essere maggiore del Cognome Iniziale", &f.Cod_In},
      {[&] { scegliClasse(f, QStringLiteral("1B")); },
       "Per la CLasse selezionata non esisto libri di testo. Impossibile proseguire", &f.Anno_Sc1},
      {[&] { f.N_Copie.setText(QStringLiteral("0")); },
       "Il Numero Copie per Cedola deve essere almeno 1. Impossibile proseguire", &f.N_Copie},
      {[&] {
         f.St_x_Foglio.tick();
         // 30 top lines, 11 fixed ones and 20 books make 61, one more than the 60 allowed.
         f.N_Int_Testa.setText(QStringLiteral("30"));
       },
       "Le interlinee di testa e i libri della classe superano le 60 righe della cedola. Ridurre il N.ro "
       "interlinee di "
       "testa. Impossibile proseguire",
       &f.N_Int_Testa},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.messaggio);
    // The previous case left its bad value behind; without this reset its check could answer in
    // place of the one under test.
    f.Cod_In.setText(QString());
    f.Cod_Fi.setText(QString());
    scegliClasse(f, QStringLiteral("1A"));
    f.N_Copie.setText(QStringLiteral("3"));
    f.St_x_Foglio.tick(false);
    f.N_Int_Testa.setText(QStringLiteral("00"));
    c.prepara();
    host().answerMessage(mb::Ok, QString::fromUtf8(c.messaggio));
    EXPECT_TRUE(f.CmdOk.click());
    // The focus shows where the person is sent to correct the entry; for a class without books
    // that is the school year, not the class list.
    EXPECT_TRUE(c.fuoco->hasFocus());
    EXPECT_EQ(host().messages().back().title, f.caption());
  }
  // 29 top lines, 11 and 20 books fill the 60 lines: the run goes on.
  f.St_x_Foglio.tick();
  f.N_Int_Testa.setText(QStringLiteral("29"));
  EXPECT_EQ(stampaVideo(f).size() % 66, 0);
  // The run was a preview, so neither the field nor the saved number has moved.
  EXPECT_EQ(f.N_Ultima_Ced.text(), QStringLiteral("000"));
  EXPECT_EQ(numeroSalvato(), 0);
  // The empty row of the class list.
  f.Classe_Sel.focus();
  f.Classe_Sel.choose(f.Classe_Sel.listCount() - 1);
  host().answerMessage(mb::Ok, QStringLiteral("Per La scuola selezionata non risultano classi Inserite"));
  EXPECT_TRUE(f.CmdOk.click());
}

TEST_F(FinestraLibri, LeCedoleSuFile) {
  adotta(Classe_1A, 5);
  QVLISTLI& f = apri();
  scegliClasse(f, QStringLiteral("1A"));
  // The field is normalised when it loses the focus, hence the move to N_Copie: 12 becomes 0012.
  scrivi(f.N_Ultima_Ced, QStringLiteral("12"));
  f.N_Copie.focus();
  EXPECT_EQ(f.N_Ultima_Ced.text(), QStringLiteral("0012"));
  const QByteArray file = stampaFile(f);
  ASSERT_FALSE(file.isEmpty());
  const QList<QByteArray> righe = file.split('\n');
  EXPECT_TRUE(file.endsWith("\r\n"));
  int cedole = 0;
  // The text ends with a line break, so split() leaves an empty last piece, which the bound skips.
  // Each other piece still carries its '\r', checked and then cut off.
  for (qsizetype i = 0; i + 1 < righe.size(); ++i) {
    ASSERT_TRUE(righe[i].endsWith('\r')) << i;
    const QByteArray r = righe[i].chopped(1);
    // The file takes the TAB proposed for it as the separator of the book table.
    if (r.startsWith("\t")) {
      EXPECT_EQ(r.size(), 131) << i;
    }
    if (r.startsWith('_')) {
      EXPECT_EQ(r.size(), 130);
    }
    if (r.contains("CEDOLA LIBRARIA N.")) {
      // The position is counted in bytes, which equals the column because the file has one byte
      // per character.
      EXPECT_EQ(r.indexOf("CEDOLA LIBRARIA N."), 51);
      ++cedole;
    }
  }
  // Three copies of every pupil's voucher, numbered from 13.
  ASSERT_GT(cedole, 0);
  EXPECT_EQ(cedole % 3, 0);
  // Each pupil has three copies under one number, so a third of the headings is the number of
  // pupils. With 4 pupils the numbers would run from 0013 to 0016.
  const int alunni = cedole / 3;
  EXPECT_TRUE(file.contains("CEDOLA LIBRARIA N. 0013/1"));
  // The third copy of the last pupil carries the highest number, padded to four digits.
  EXPECT_TRUE(file.contains(
      QStringLiteral("CEDOLA LIBRARIA N. %1/3").arg(12 + alunni, 4, 10, QLatin1Char('0')).toLatin1()));
  // After a run the field holds the plain number, without the zeros that leaving the field adds.
  EXPECT_EQ(f.N_Ultima_Ced.text(), QString::number(12 + alunni));
  EXPECT_EQ(numeroSalvato(), 12 + alunni);
  // The file is Windows-1252 as a person's tools read it.
  QProcess iconv;
  // An outside reader checks the encoding: iconv ends with an error on a byte that CP1252 does not
  // define.
  iconv.start(QStringLiteral("iconv"),
              {QStringLiteral("-f"), QStringLiteral("CP1252"), QStringLiteral("-t"), QStringLiteral("UTF-8"),
               prova.cartella() + QStringLiteral("/Stampa_Cedole.txt")});
  ASSERT_TRUE(iconv.waitForFinished());
  EXPECT_EQ(iconv.exitCode(), 0);
  EXPECT_TRUE(file.contains("\tMinister. \t"));
  // The price is right-aligned in ten characters and has a decimal comma.
  EXPECT_TRUE(file.contains("\t     12,50\t"));
  confrontaOro(QStringLiteral("file_3_copie_5_libri.txt"), file);
}

TEST_F(FinestraLibri, LeCedoleInAnteprima) {
  struct Caso {
    int copie;
    int libri;
    const char* oro;
  };
  const Caso casi[] = {{1, 5, "video_1_copia.txt"},
                       {3, 6, "video_3_copie_6_libri.txt"},
                       {3, 17, "video_3_copie_17_libri.txt"},
                       {5, 5, "video_5_copie.txt"}};
  // Only the adoptions are deleted between cases, so each one passes adotta a new starting number:
  // 1, 6, 12 and 29.
  int primo = 1;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.oro);
    esegui(QStringLiteral("DELETE FROM tb_lts_lts"));
    adotta(Classe_1A, c.libri, false, primo);
    primo += c.libri;
    QVLISTLI& f = apri();
    scegliClasse(f, QStringLiteral("1A"));
    f.N_Copie.setText(QString::number(c.copie));
    // The number goes back to zero so that each case begins at voucher 0001, as its reference text
    // expects.
    f.N_Ultima_Ced.setText(QStringLiteral("0000"));
    const QStringList righe = stampaVideo(f);
    ASSERT_FALSE(righe.isEmpty());
    EXPECT_EQ(righe.size() % 66, 0);
    // A pupil's voucher batch starts at a page of the preview.
    EXPECT_TRUE(righe[1].startsWith(QStringLiteral("SCUOLA SECONDARIA")));
    if (c.copie == 3 && c.libri == 6) {
      EXPECT_TRUE(righe[2].endsWith(QStringLiteral("0001/1 ")) ||
                  righe[2].contains(QStringLiteral("0001/1")));
      // Index 66 + 2 is the third line of the second page. Copy 3 heads that page, so with six
      // books the first page has to hold copies 1 and 2.
      EXPECT_TRUE(righe[66 + 2].contains(QStringLiteral("0001/3")));
    }
    QByteArray testo;
    // The reference texts of the preview are compared as UTF-8, while LeCedoleSuFile compares the
    // raw bytes of the file.
    for (const QString& r : righe) testo += r.toUtf8() + '\n';
    confrontaOro(QString::fromLatin1(c.oro), testo);
    host().closeForm(f);
  }
  EXPECT_TRUE(host().messages().empty());
}

// A look on screen numbers the vouchers as the print would and issues none: the counter and the
// settings stay, and the real print then starts from the same number.
TEST_F(FinestraLibri, LAnteprimaNonConsumaINumeriDelleCedole) {
  adotta(Classe_1A, 2);
  QVLISTLI& f = apri();
  scegliClasse(f, QStringLiteral("1A"));
  f.N_Copie.setText(QStringLiteral("1"));
  scrivi(f.N_Ultima_Ced, QStringLiteral("12"));
  f.N_Copie.focus();
  ASSERT_EQ(f.N_Ultima_Ced.text(), QStringLiteral("0012"));
  const QString video = stampaVideo(f).join(QLatin1Char('\n'));
  EXPECT_TRUE(video.contains(QStringLiteral("CEDOLA LIBRARIA N. 0013/1")));
  EXPECT_EQ(f.N_Ultima_Ced.text(), QStringLiteral("0012"));
  // Reading back the default "nessuno" proves that the key was never written, which a stored 0
  // would not.
  EXPECT_TRUE(platform::ini::readString(fileIni(), textbooks::Sezione_Libri, QStringLiteral("Ultima_Ced"),
                                        QStringLiteral("nessuno"))
                  .startsWith(QStringLiteral("nessuno")));
  // A second look shows the same numbers.
  EXPECT_EQ(stampaVideo(f).join(QLatin1Char('\n')), video);
  const QByteArray file = stampaFile(f);
  EXPECT_TRUE(file.contains("CEDOLA LIBRARIA N. 0013/1"));
  // With one copy each, the headings count the pupils directly.
  const int alunni = int(file.count("CEDOLA LIBRARIA N."));
  ASSERT_GT(alunni, 0);
  EXPECT_EQ(f.N_Ultima_Ced.text(), QString::number(12 + alunni));
  EXPECT_EQ(numeroSalvato(), 12 + alunni);
  EXPECT_TRUE(host().messages().empty() ||
              host().messages().back().text.contains(QStringLiteral("terminata")));
}

TEST_F(FinestraLibri, LaFineSalvaLeImpostazioniEIlNumeroRestaDopoLaChiusura) {
  adotta(Classe_1A, 2);
  {
    QVLISTLI& f = apri();
    scegliClasse(f, QStringLiteral("1A"));
    // This 1 is not kept: the close box saves no settings, so the next window shows 3 copies
    // again.
    f.N_Copie.setText(QStringLiteral("1"));
    stampaFile(f);
    const QString ultimo = f.N_Ultima_Ced.text();
    EXPECT_NE(ultimo.toInt(), 0);
    // The close box keeps the number all the same.
    EXPECT_TRUE(f.clickCloseBox());
    QVLISTLI& g = apri();
    EXPECT_EQ(g.N_Ultima_Ced.text(), ultimo);
    EXPECT_EQ(g.N_Copie.text(), QStringLiteral("3"));
    g.N_Copie.setText(QStringLiteral("2"));
    g.N_Int_Testa.setText(QStringLiteral("04"));
    // CmdExit is the way out that saves the settings, unlike the close box above.
    EXPECT_TRUE(g.CmdExit.click());
  }
  QVLISTLI& h = apri();
  EXPECT_EQ(h.N_Copie.text(), QStringLiteral("2"));
  EXPECT_EQ(h.N_Int_Testa.text(), QStringLiteral("04"));
  // The box was never ticked in `g`: a saved value of 04 is enough to reopen with it ticked and
  // the field enabled, whereas 00 opens with both off.
  EXPECT_TRUE(h.St_x_Foglio.isTicked());
  EXPECT_TRUE(h.N_Int_Testa.enabled());
}

TEST_F(FinestraLibri, ICampiNormalizzano) {
  QVLISTLI& f = apri();
  // A surname field holding only digits is treated as a code and padded to eight characters.
  scrivi(f.Cod_In, QStringLiteral("123"));
  f.Cod_Fi.focus();
  EXPECT_EQ(f.Cod_In.text(), QStringLiteral("00000123"));
  // The focus is already on Cod_Fi, so moving it away is what turns the text to capitals and trims
  // the blanks.
  f.Cod_Fi.setText(QStringLiteral("rossi  "));
  f.Cod_In.focus();
  EXPECT_EQ(f.Cod_Fi.text(), QStringLiteral("ROSSI"));
  scrivi(f.N_Ultima_Ced, QStringLiteral("12345"));
  f.Cod_In.focus();
  EXPECT_EQ(f.N_Ultima_Ced.text(), QStringLiteral("2345"));
  scrivi(f.Firme_Su_Ced, QStringLiteral("1254"));
  f.Cod_In.focus();
  // 1254 is refused and the focus returns to the field; 4321, the initial digits in another order,
  // lets it go.
  EXPECT_TRUE(f.Firme_Su_Ced.hasFocus());
  f.Firme_Su_Ced.setText(QStringLiteral("4321"));
  f.Cod_In.focus();
  EXPECT_TRUE(f.Cod_In.hasFocus());
  EXPECT_TRUE(f.dstampa(2).click());
  // The separator can be edited only for the file device, dstampa(2), which in turn disables
  // `scegli`.
  EXPECT_TRUE(f.Sep_Campo.enabled());
  EXPECT_FALSE(f.scegli.enabled());
  EXPECT_TRUE(f.dstampa(0).click());
  EXPECT_FALSE(f.Sep_Campo.enabled());
  EXPECT_TRUE(f.St_Comune_Res.tick());
  EXPECT_TRUE(f.Comune.text().isEmpty());
  EXPECT_FALSE(f.Comune.enabled());
  // A year that is not four digits gives no second year and no class: OK asks for the class.
  f.Cod_In.setText(QString());
  // The four texts fail in different ways: a lone sign, a letter among the digits, three digits,
  // and a letter O in place of the zero.
  for (const char* anno : {"+", "20X4", "202", "2O24"}) {
    SCOPED_TRACE(anno);
    scrivi(f.Anno_Sc1, QString::fromLatin1(anno));
    f.Scuola_Sel.focus();
    EXPECT_EQ(f.Anno_Sc2.text(), QString());
    f.Cod_Fi.focus();
    EXPECT_FALSE(f.Comune.text().isEmpty());
    // The list has no rows at all here, not even the empty one, so OK gives a different message
    // from the one for a school without classes.
    EXPECT_EQ(f.Classe_Sel.listCount(), 0);
    host().answerMessage(mb::Ok, QStringLiteral("Occorre scegliere la classe. Impossibile proseguire"));
    EXPECT_TRUE(f.CmdOk.click());
  }
}

}  // namespace prova_libri

namespace prova_libri {

TEST_F(FinestraLibri, IlPulsanteApreIlManuale) {
  // The manual must be in the data folder before the click, since that is the path the button is
  // expected to open.
  ASSERT_TRUE(support::installaManuale(ambiente(), QStringLiteral("QVLISTLI.PDF")));
  QVLISTLI& f = apri();
  ASSERT_TRUE(f.Help.click());
  const QString manuale = QDir(ambiente().cartelle().dataDir).filePath(QStringLiteral("QVLISTLI.PDF"));
  // Comparing the whole list also proves that one click opens one document.
  EXPECT_EQ(host().documentsOpened(), QStringList{manuale});
  EXPECT_TRUE(host().messages().empty());
  EXPECT_TRUE(support::testoPdfCompatto(manuale).contains(
      support::compatto(QStringLiteral("STAMPA CEDOLE LIBRARIE"))));
}

}  // namespace prova_libri
