// The window: its load with the year's parameters, the checks of "&OK", the DL 86/88 bis run.

#include "prova_disoccupazione.h"

#include "shell/fine_programma.h"
#include "support/disco_pieno.h"
#include "support/manuali_prova.h"
#include "support/video_prova.h"

#include <QFileInfo>

#include <QProcess>
#include <QTemporaryDir>

namespace prova_disoccupazione {
namespace {

using payroll::unemployment::Sezione_Anno;

// The year has no section in the settings file, so showing the window brings up ParStDs before the
// load can finish. The test follows the proposed codes from the dialog's boxes to the file and on
// to f.Parametri, then changes one value through the window's own button.
TEST_F(ProvaDisoccupazione, UnAnnoSenzaParametriMostraIlDialogoCheLiScrive) {
  // Must be registered before apri(), because the dialog comes up while the window is still
  // loading.
  host().onModal(QStringLiteral("ParStDs"), [this](platform::Form& form) {
    auto& d = dynamic_cast<ParStDs&>(form);
    EXPECT_EQ(d.caption(), QStringLiteral("Parametri Anno ") + anno);
    EXPECT_EQ(d.Tot_Ass(0).text(), QStringLiteral("ASM"));
    EXPECT_EQ(d.Cod_Ist.text(), QStringLiteral("0001"));
    // The close box writes as "&Ok" does.
    ASSERT_TRUE(form.clickCloseBox());
  });
  QVSTSTDS& f = apri();
  EXPECT_TRUE(f.isLoaded());
  EXPECT_EQ(host().modalsShown(), QStringList{QStringLiteral("ParStDs")});
  const QStringList chiavi = platform::ini::keys(file(), Sezione_Anno(anno));
  EXPECT_EQ(chiavi.size(), 14);
  EXPECT_EQ(f.Parametri.Codici_Assenze[3], QStringLiteral("CO"));
  // The Treasury code decides the payer letter in the declarations: a service paid by 0003 prints
  // T, one paid by 0007 prints S.
  EXPECT_EQ(f.Parametri.Codice_Tesoro(), QStringLiteral("0003"));
  // Index 12 is the last excluded structure. Its box was left empty, and an empty box is stored as
  // four zeros.
  EXPECT_EQ(f.Parametri.Strutture_Escluse[12], QStringLiteral("0000"));
  // "&Parametri" shows them again.
  host().onModal(QStringLiteral("ParStDs"), [](platform::Form& form) {
    auto& d = dynamic_cast<ParStDs&>(form);
    EXPECT_EQ(d.Tot_Ass(5).text(), QStringLiteral("RFS"));
    // Focus goes to the box, the text is set, and focus then moves to Tot_Ass(0), so the box is
    // left as a user would leave it before OK. The lower-case pos123 has to come out as POS123.
    d.Posizione_Inps_Mef.focus();
    d.Posizione_Inps_Mef.setText(QStringLiteral("pos123"));
    d.Tot_Ass(0).focus();
    ASSERT_TRUE(d.CmdOk.click());
  });
  ASSERT_TRUE(f.Altre_Sel4.click());
  EXPECT_EQ(f.Parametri.Mef.Posizione_Inps_Mef, QStringLiteral("POS123"));
  // This section has no year in its name, unlike the one that holds the codes, so the value is
  // looked up apart from Sezione_Anno(anno).
  EXPECT_EQ(platform::ini::readString(file(), QStringLiteral("PARAMETRI STAMPA DISOCCUPAZIONE"),
                                      QStringLiteral("Posizione_Inps_Mef")),
            QStringLiteral("POS123"));
}

// The dialog cannot write: its message once, and the window does not open.
TEST_F(ProvaDisoccupazione, ParametriNonScrittiLaFinestraNonSiApre) {
  const QString ini = file();
  const QByteArray prima = contenuto(ini);
  // Optional, so that the limit starts only once the dialog is open and can be lifted before the
  // checks. The handler captures it by reference, and it outlives the apri() call that runs the
  // handler.
  std::optional<support::DiscoPieno> pieno;
  host().onModal(QStringLiteral("ParStDs"), [&ini, &pieno](platform::Form& form) {
    // No file may grow: the settings file cannot take the new section.
    pieno.emplace(QFileInfo(ini).size());
    // The click itself succeeds even though the save behind it fails; the failure shows up as the
    // message and then as the exception from apri().
    ASSERT_TRUE(form.clickCloseBox());
  });
  host().answerMessage(mb::Ok, QStringLiteral("Impossibile salvare le impostazioni"));
  // The exception leaves through showForm, so apri() never returns a reference and there is no
  // window to close.
  EXPECT_THROW(apri(), shell::Fine_Programma);
  pieno.reset();
  // One modal only: after the failed write the dialog is not offered a second time.
  EXPECT_EQ(host().modalsShown().size(), 1);
  EXPECT_TRUE(host().openForms().empty());
  // Compared byte for byte, so a partly written section would show here even if it could not be
  // read back.
  EXPECT_EQ(contenuto(ini), prima);

}

// Each case breaks one rule in a fresh window, presses OK, and expects one message with its icon,
// the window's caption as title and the focus on the box to correct. The parameters are stored
// first so that the dialog does not come up.
TEST_F(ProvaDisoccupazione, ControlliDiOk) {
  parametriProposti(anno);
  struct Caso {
    const char* nome;
    std::function<void(QVSTSTDS&)> prepara;
    QString messaggio;
    int icona;
    QString fuoco;
  };
  // In the first case the final surname M is a prefix of the initial MA and so sorts before it,
  // which makes the range run backwards.
  const Caso casi[] = {
      {"cognomi", [](QVSTSTDS& f) { f.Cod_In.setText(QStringLiteral("MA")); f.Cod_Fi.setText(QStringLiteral("M")); },
       QStringLiteral("Il Cognome Finale deve essere maggiore del Cognome Iniziale"), mb::Information,
       QStringLiteral("Cod_In")},
      {"giorni",
       [](QVSTSTDS& f) {
         // Clears every weekday box, since a single day left on would satisfy the check.
         for (int i : f.gg_p_time.indexes()) f.gg_p_time(i).setValue(0);
       },
       QStringLiteral("Occorre indicare almeno un giorno lavorato nella settimana"), mb::Information,
       QStringLiteral("gg_p_time")},
      {"anno", [](QVSTSTDS& f) { f.Anno_Sel.setText(QStringLiteral("24")); },
       QStringLiteral("Indicare l'anno con quattro cifre."), mb::Exclamation, QStringLiteral("Anno_Sel")},
  };
  for (const Caso& c : casi) {
    QVSTSTDS& f = apri();
    c.prepara(f);
    host().answerMessage(mb::Ok, c.messaggio);
    // The host's message list keeps growing over the cases, so the count is taken just before the
    // click and exactly one more is expected.
    const std::size_t messaggi = host().messages().size();
    // The year is refused already as its box is left for the button.
    f.CmdOk.click();
    ASSERT_EQ(host().messages().size(), messaggi + 1) << c.nome;
    // The style also carries the buttons in its low four bits; the mask 0x70 leaves the icon
    // alone.
    EXPECT_EQ(host().messages().back().style & 0x70, c.icona) << c.nome;
    EXPECT_EQ(host().messages().back().title, f.caption()) << c.nome;
    ASSERT_NE(f.focused(), nullptr);
    EXPECT_EQ(f.focused()->name(), c.fuoco) << c.nome;
    // Closed before the next case, so that no changed box or open window carries over.
    host().closeForm(f);
  }
  // MARE after MA passes the check: the run finds nobody.
  QVSTSTDS& f = apri();
  f.Cod_In.setText(QStringLiteral("MA"));
  f.Cod_Fi.setText(QStringLiteral("MARE"));
  f.Pilota.setValue(0);
  f.dstampa(1).click();
  f.Cod_In.setText(QStringLiteral("ZZZZ"));
  // An empty final surname means a range of one: the run copies the initial surname into it, as
  // the check after the click shows.
  f.Cod_Fi.setText(QString());
  host().answerMessage(mb::Ok, QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate."));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(f.Cod_Fi.text(), QStringLiteral("ZZZZ"));
  EXPECT_EQ(host().beeps(), 1);
}

// One continuing Treasury-paid service: the declaration's 55 lines, as the file holds them.
TEST_F(ProvaDisoccupazione, DichiarazioneSuFile) {
  // With the proposed parameters the Treasury is 0003, so the services paid by 0007 below count as
  // paid by the school.
  parametriProposti(anno);
  dipendente(QStringLiteral("ZZ0001"), QStringLiteral("ZZROSSI"), QStringLiteral("MARIO"));
  // No end date and a start years back: the declaration shows the service as starting on 01/01 of
  // the chosen year.
  servizio(QStringLiteral("ZZ0001"), QStringLiteral("1"), QStringLiteral("2010-09-01"), QString(), QStringLiteral("0007"));
  dipendente(QStringLiteral("ZZ0002"), QStringLiteral("ZZVERDI"), QStringLiteral("ANNA"));
  // A teacher's 18 hours with cattedra "1", a full chair: the table prints C where the other
  // services print their hours.
  servizio(QStringLiteral("ZZ0002"), QStringLiteral("1"), anno + QStringLiteral("-01-10"), anno + QStringLiteral("-03-31"),
           QStringLiteral("0007"), QStringLiteral("0"), 18, QStringLiteral("1"));
  servizio(QStringLiteral("ZZ0002"), QStringLiteral("2"), anno + QStringLiteral("-04-01"), anno + QStringLiteral("-06-30"),
           QStringLiteral("0003"), QStringLiteral("0"), 12);
  // Still running, so its table row must end on 31/12 of the year and say Continua instead of Fine
  // Contr.
  servizio(QStringLiteral("ZZ0002"), QStringLiteral("3"), anno + QStringLiteral("-09-15"), QString(),
           QStringLiteral("0003"), QStringLiteral("0"), 12);
  QTemporaryDir dir;
  const QString percorso = dir.filePath(QStringLiteral("Modello_86_88_BIS.txt"));
  QVSTSTDS& f = apriSuFile(percorso);
  // The closing message is scripted before OK is pressed, because the run asks for its answer
  // inside the click.
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  const QByteArray dati = contenuto(percorso);
  ASSERT_FALSE(dati.isEmpty());
  // Windows-1252, every line ending CR LF.
  QProcess iconv;
  iconv.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("CP1252"), QStringLiteral("-t"),
                                        QStringLiteral("UTF-8"), percorso});
  ASSERT_TRUE(iconv.waitForFinished());
  EXPECT_EQ(iconv.exitCode(), 0);
  ASSERT_TRUE(dati.endsWith("\r\n"));
  // Equal counts mean that no line feed stands without its carriage return.
  EXPECT_EQ(dati.count("\r\n"), dati.count('\n'));
  // Latin-1 maps each byte to one character, so the positions checked below are byte columns of
  // the file.
  QStringList righe = QString::fromLatin1(dati).split(QStringLiteral("\r\n"));
  // The text ends with CR LF, so the split leaves an empty last element that is not a line.
  righe.removeLast();
  // The employee with one service takes 55 lines, the one with three takes 60; they come in
  // surname order.
  ASSERT_EQ(righe.size(), 55 + 60);
  const QStringList prima = righe.mid(0, 55);
  EXPECT_EQ(prima[0], QString(35, QLatin1Char(' ')) + QStringLiteral("ANNO ") + anno + QString(17, QLatin1Char(' ')) +
                          QStringLiteral("Mod. DL86/88 bis"));
  EXPECT_EQ(prima[6], QStringLiteral("-DENOMINAZIONE:") + f.Cod_Mec_Scuola);
  EXPECT_EQ(prima[11], QStringLiteral("B - DATI ANAGRAFICI DEL DIPENDENTE"));
  EXPECT_EQ(prima[12], QStringLiteral("-COGNOME:ZZROSSI -NOME:MARIO -CODICE FISCALE:ZZZZZZ80A01H501U -SESSO:M"));
  EXPECT_TRUE(prima.contains(QStringLiteral("-QUALIFICA RIVESTITA:Impiegato -TIPO DI CONTRATTO:Tempo Determinato")));
  EXPECT_TRUE(prima.contains(QStringLiteral("-LA RETRIBUZIONE E' STATA CORRISPOSTA DALLA SCUOLA per ore   36")));
  EXPECT_TRUE(prima.contains(QStringLiteral("-DATA DI ASSUNZIONE:01/01/") + anno +
                             QStringLiteral(" -GIORNATE RETRIBUITE NELL'ANNO: ") +
                             QString::number(359)));
  // Section E: 16 lines of 130 characters.
  const int e = int(prima.indexOf(QStringLiteral("E - DATI RELATIVI AI PERIODI DI LAVORO")));
  // indexOf gives -1 when the heading is missing, so this stops the test before the index is used.
  ASSERT_GT(e, 0);
  for (int i = e + 1; i <= e + 16; ++i) EXPECT_EQ(prima[i].size(), 130) << i;
  EXPECT_EQ(prima.last(), QString(36, QLatin1Char(' ')) + QString(35, QLatin1Char('_')));
  // The second: three services, the pair table with the payer letters at columns 23 and 63.
  const QStringList seconda = righe.mid(55);
  // The row d holds the heading and d + 1 is skipped; the services start at d + 2, two to a row,
  // each in a half of 40 characters.
  const int d = int(seconda.indexOf(QStringLiteral("D - ATTIVITA' LAVORATIVA PRESTATA NEL ") + anno +
                                    QStringLiteral(" PRESSO LO STESSO DATORE DI LAVORO")));
  ASSERT_GT(d, 0);
  EXPECT_EQ(seconda[d + 2].mid(22, 1), QStringLiteral("S"));
  EXPECT_EQ(seconda[d + 2].mid(62, 1), QStringLiteral("T"));
  // Two dates of ten characters, each followed by a blank, take 22 places, so the payer letter
  // falls at index 22. In the second half it falls at 40 + 22 = 62.
  EXPECT_EQ(seconda[d + 2].mid(0, 40), QStringLiteral("10/01/") + anno + QStringLiteral(" 31/03/") + anno +
                                           QStringLiteral(" S   C Fine Contr.|"));
  EXPECT_EQ(seconda[d + 3], QStringLiteral("15/09/") + anno + QStringLiteral(" 31/12/") + anno +
                                QStringLiteral(" T  12 Continua   |"));
  EXPECT_TRUE(seconda.contains(QStringLiteral("-TIPO DI CONTRATTO:Tempo Determinato")));
  EXPECT_TRUE(seconda.contains(QStringLiteral("vedi certificato di servizio allegato")) == false);
}

// The piloted run on the preview: Yes prints, No skips, Cancel ends the run; the second declaration
// starts a page of its own.
TEST_F(ProvaDisoccupazione, StampaPilotataSulVideo) {
  parametriProposti(anno);
  // The surname is ZZ plus the id, so ZZ0001 becomes ZZZZ0001, which is the name the questions
  // below show.
  for (const char* id : {"ZZ0001", "ZZ0002", "ZZ0003", "ZZ0004"}) {
    dipendente(QLatin1String(id), QStringLiteral("ZZ") + QLatin1String(id), QStringLiteral("NOME"));
    servizio(QLatin1String(id), QStringLiteral("1"), QStringLiteral("2010-09-01"), QString(), QStringLiteral("0007"));
  }
  QVSTSTDS& f = apri();
  f.Cod_In.focus();
  f.Cod_In.setText(QStringLiteral("ZZ"));
  // The piloted run is on by default; the tests that want no questions set Pilota to 0 themselves.
  ASSERT_TRUE(f.Pilota.isTicked());
  f.dstampa(1).click();
  // The four answers are queued in the order of the surnames. The first checks the whole question,
  // the others only the part that names the employee.
  host().answerMessage(mb::Yes, QStringLiteral("Il Dipendente ZZZZ0001 NOME soddisfa le selezioni impostate.  Vuoi Stamparlo ?"));
  host().answerMessage(mb::No, QStringLiteral("ZZZZ0002"));
  host().answerMessage(mb::Yes, QStringLiteral("ZZZZ0003"));
  // Cancel stops at the fourth employee but keeps what was already accepted, so the preview still
  // holds the first and the third.
  host().answerMessage(mb::Cancel, QStringLiteral("ZZZZ0004"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().front().title, QStringLiteral("Stampa Pilotata"));
  const QStringList righe = support::chiudiVideo(host());
  // Two declarations of 55 lines, the second on the page after the first's 66 records.
  ASSERT_EQ(righe.size(), 66 + 55);
  // A page has 66 records, so index 66 is the top of the second page and must repeat the heading
  // of the first.
  EXPECT_EQ(righe[66], righe[0]);
  EXPECT_TRUE(righe.contains(QStringLiteral("-COGNOME:ZZZZ0001 -NOME:NOME -CODICE FISCALE:ZZZZZZ80A01H501U -SESSO:M")));
  EXPECT_TRUE(righe.contains(QStringLiteral("-COGNOME:ZZZZ0003 -NOME:NOME -CODICE FISCALE:ZZZZZZ80A01H501U -SESSO:M")));
  EXPECT_FALSE(righe.contains(QStringLiteral("-COGNOME:ZZZZ0002 -NOME:NOME -CODICE FISCALE:ZZZZZZ80A01H501U -SESSO:M")));
}

// "?" opens the window's manual, which carries the window's title.
TEST_F(ProvaDisoccupazione, IlManualeSiApreDalPulsante) {
  parametriProposti(anno);
  // The manual has to be in place before the button is pressed, since the click is expected to
  // open a document.
  ASSERT_TRUE(support::installaManuale(ambiente(), QStringLiteral("QVSTSTDS.PDF")));
  QVSTSTDS& f = apri();
  ASSERT_TRUE(f.Help.click());
  ASSERT_EQ(host().documentsOpened().size(), 1);
  EXPECT_TRUE(host().documentsOpened().front().endsWith(QStringLiteral("QVSTSTDS.PDF"), Qt::CaseInsensitive));
  // The text comes from the copy in the build folder, not from the opened document, and the
  // expected title goes through compatto() so that both sides have the same form.
  const QString testo = support::testoPdfCompatto(QDir(support::cartellaDatiBuild()).filePath(QStringLiteral("QVSTSTDS.PDF")));
  EXPECT_TRUE(testo.startsWith(support::compatto(QStringLiteral("DICHIARAZIONE PER INDENNITA' DI DISOCCUPAZIONE"))))
      << testo.left(80).toStdString();
}

}  // namespace
}  // namespace prova_disoccupazione
