// The import window driven as a person does: its load, the exchange folder, the checks of OK with
// their order and focus, and a run to its count.

#include "exchange/sidi_students/form/qvalimpo.h"
#include "output/stampante.h"
#include "platform/ini/ini.h"
#include "prova_sidi.h"
#include "shell/globali.h"
#include "support/manuali_prova.h"

#include <QFile>
#include <QFileInfo>

namespace {

using namespace prova_sidi;
using exchange::sidi_students::QVALIMPO;

// A piece from the middle of the question is enough for answerMessage. The full text carries the
// school year and is checked once, in RunChecksInOrderWithTheirFocus.
const QString kConferma =
    QStringLiteral("Prima di proseguire si consiglia di eseguire una copia del Data Base");

class FinestraSidi : public ProvaSidi {
 protected:
  // The base goes first because prova supplies the ini path. The host's current printer is then
  // recorded as the chosen one before a test opens the window.
  void SetUp() override {
    ProvaSidi::SetUp();
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
  }
  // The window keeps the Windows form of the path, while the tests need the folder it stands for
  // on this machine to put files in and look at them.
  QString cartellaScambio() { return ambiente().percorsi().toNative(QStringLiteral("C:\\EXPORT\\ALUNNI\\")); }
  // Call it before apri() for the workbook to appear in File_Origine. QFile::copy does not
  // overwrite, so copying to the same name twice in a test fails the assertion.
  void copia(const QString& nome, const QString& come = {}) {
    QDir().mkpath(cartellaScambio());
    ASSERT_TRUE(QFile::copy(fixture(nome), QDir(cartellaScambio()).filePath(come.isEmpty() ? nome : come)));
  }
  // The host takes ownership of the form, so the reference is taken before the move and holds as
  // long as the host keeps the window. The load runs inside showForm: answers to its messages must
  // be prepared before this call.
  QVALIMPO& apri() {
    auto form = std::make_unique<QVALIMPO>(ambiente());
    QVALIMPO& f = *form;
    host().showForm(std::move(form));
    return f;
  }
  // Takes the first entry with the given start and goes through focus and choice as a person
  // would, so the events of the box being left run too. A failed ASSERT leaves this helper but not
  // the calling test.
  static void scegli(platform::ComboBox& lista, const QString& inizio) {
    int voce = -1;
    for (int i = 0; i < lista.listCount(); ++i)
      if (lista.list(i).startsWith(inizio) && voce < 0) voce = i;
    ASSERT_GE(voce, 0) << inizio.toStdString();
    EXPECT_TRUE(lista.focus());
    EXPECT_TRUE(lista.choose(voce));
  }
  // The primary school 0003, class 1A, workbook `nome`.
  void prepara(QVALIMPO& f, const QString& nome) {
    // The order counts: moving on to the year leaves the school box, which reads the chosen
    // school, before a class is looked for. The blank after 1A shuts out longer class names.
    scegli(f.Scuola_Sel, QStringLiteral("0003"));
    EXPECT_TRUE(f.Anno_Sc1.focus());
    scegli(f.Classe_Sel, QStringLiteral("1A "));
    scegli(f.File_Origine, nome);
  }
};

TEST_F(FinestraSidi, LoadFillsTheListsAndMakesTheFolder) {
  copia(QStringLiteral("intervallo.xls"));
  // An upper-case extension must be listed as well, while celle.txt must not.
  copia(QStringLiteral("iscritti.xls"), QStringLiteral("ISCRITTI.XLS"));
  copia(QStringLiteral("celle.txt"));
  QVALIMPO& f = apri();
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(f.caption(), QStringLiteral("IMPORT ALUNNI DA SIDI"));
  ASSERT_EQ(f.Scuola_Sel.listCount(), 5);
  EXPECT_EQ(f.Scuola_Sel.listIndex(), 4);  // the work area's school 0005, by its code
  EXPECT_TRUE(f.Scuola_Sel.text().startsWith(QStringLiteral("0005 - ")));
  EXPECT_EQ(f.Anno_Sc1.text(), QStringLiteral("2024"));
  EXPECT_EQ(f.Anno_Sc2.text(), QStringLiteral("2025"));
  EXPECT_FALSE(f.Anno_Sc2.enabled());
  EXPECT_EQ(f.Classe_Sel.listIndex(), 0);
  EXPECT_TRUE(f.Classe_Sel.list(0).startsWith(QStringLiteral("1A + MM01 - ")));
  // The last entry is blank and stands for no class; the checks of OK pick it to provoke their
  // refusal.
  EXPECT_EQ(f.Classe_Sel.list(f.Classe_Sel.listCount() - 1), QString());
  EXPECT_EQ(f.File_Origine.listCount(), 3);
  EXPECT_EQ(f.File_Origine.list(0), QString());
  EXPECT_EQ(f.File_Origine.list(1), QStringLiteral("intervallo.xls"));
  EXPECT_EQ(f.File_Origine.list(2), QStringLiteral("ISCRITTI.XLS"));
  // Nothing is selected at load, not even the blank entry, so a person has to name the workbook.
  EXPECT_EQ(f.File_Origine.listIndex(), -1);
  EXPECT_EQ(f.DT_Stampa.text(), QStringLiteral("15/01/2025"));
  EXPECT_TRUE(f.Opz(0).value());
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("124"));
  EXPECT_FALSE(f.Sep_Campo.enabled());
  EXPECT_TRUE(f.scegli.enabled());
  // Path_File holds the path as configured, and the folder checked next is its translation for
  // this machine.
  EXPECT_EQ(f.Path_File, QStringLiteral("C:\\EXPORT\\ALUNNI\\"));
  EXPECT_TRUE(QFileInfo(cartellaScambio()).isDir());
}

// An edit is worked on when the focus leaves its field, so each check of a text follows a move to
// another control.
TEST_F(FinestraSidi, FieldsBehaveAsTyped) {
  QVALIMPO& f = apri();
  EXPECT_TRUE(f.Cod_In.focus());
  EXPECT_TRUE(f.Cod_In.edit(QStringLiteral("123")));
  EXPECT_TRUE(f.Cod_Fi.focus());
  // Digits are padded to eight places in Cod_In, while Cod_Fi leaves the same 123 as typed.
  // Letters come out in capitals without their trailing blanks.
  EXPECT_EQ(f.Cod_In.text(), QStringLiteral("00000123"));
  EXPECT_TRUE(f.Cod_Fi.edit(QStringLiteral("123")));
  EXPECT_TRUE(f.Cod_In.focus());
  EXPECT_EQ(f.Cod_Fi.text(), QStringLiteral("123"));
  EXPECT_TRUE(f.Cod_In.edit(QStringLiteral("rossi  ")));
  EXPECT_TRUE(f.Cod_Fi.focus());
  EXPECT_EQ(f.Cod_In.text(), QStringLiteral("ROSSI"));
  // A new year reads the classes of that year.
  EXPECT_TRUE(f.Anno_Sc1.focus());
  EXPECT_TRUE(f.Anno_Sc1.edit(QStringLiteral("2031")));
  host().answerMessage(mb::Ok,
                       QStringLiteral("Per l'anno scolastico 2031/2032 non esistono classi associate alla "
                                      "Scuola 0005"));
  // Leaving the year is what reads the classes, so the message had to be prepared before this
  // move. The second year follows as 2031 + 1, and with no classes the list keeps just its blank
  // entry.
  EXPECT_TRUE(f.Cod_In.focus());
  EXPECT_EQ(f.Anno_Sc2.text(), QStringLiteral("2032"));
  EXPECT_EQ(f.Classe_Sel.listCount(), 1);
  EXPECT_TRUE(f.Anno_Sc1.focus());
  EXPECT_TRUE(f.Anno_Sc1.edit(QStringLiteral("2024")));
  EXPECT_TRUE(f.Cod_In.focus());
  EXPECT_GT(f.Classe_Sel.listCount(), 1);
  // The device buttons.
  EXPECT_TRUE(f.dstampa(2).click());
  EXPECT_TRUE(f.Sep_Campo.enabled());
  EXPECT_FALSE(f.scegli.enabled());
  EXPECT_TRUE(f.dstampa(0).click());
  EXPECT_FALSE(f.Sep_Campo.enabled());
  EXPECT_TRUE(f.scegli.enabled());
}

TEST_F(FinestraSidi, RunChecksInOrderWithTheirFocus) {
  copia(QStringLiteral("intervallo.xls"));
  QVALIMPO& f = apri();
  // No to the confirmation: nothing else, the focus on the first kind.
  host().answerMessage(mb::No, kConferma);
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_TRUE(f.Opz(0).hasFocus());
  EXPECT_EQ(host().messages().back().title, QStringLiteral("Import Iscrizioni da Sidi Alunni"));
  // The whole question is compared, with the two years filled in and the line breaks in the order
  // \n\r, which the expected text must keep.
  EXPECT_EQ(
      host().messages().back().text,
      QStringLiteral("La Funzione scelta consente di Importare sulla Scuola Selezionata le iscrizioni degli "
                     "Studenti scaricate da Sidi per a.s. 2024/2025.\n\rPrima di proseguire si consiglia di "
                     "eseguire una copia del Data Base di Voved.\n\rProsegui ?"));
  // prepara spoils one field, messaggio is the refusal it must cause and fuoco the control that
  // must then hold the focus. The pointers lead into the open form, so the table must not outlive
  // it.
  struct Caso {
    std::function<void()> prepara;
    const char* messaggio;
    platform::Control* fuoco;
  };
  // The 31st of February is well formed but no date, and three blanks count as no file name. The
  // last message carries a placeholder because the folder differs from one machine to another.
  const Caso casi[] = {
      {[&] { f.Anno_Sc1.setText(QStringLiteral("24")); },
       "Occorre indicare l'anno scolastico (quattro cifre). Impossibile proseguire", &f.Anno_Sc1},
      {[&] { f.DT_Stampa.setText(QStringLiteral("31/02/2024")); },
       "La data di iscrizione non è valida. Impossibile proseguire", &f.DT_Stampa},
      {[&] { f.Classe_Sel.setListIndex(f.Classe_Sel.listCount() - 1); },
       "Occorre indicare la classe di destinazione degli Studenti. Impossibile proseguire", &f.Classe_Sel},
      {[&] { f.File_Origine.setText(QStringLiteral("   ")); },
       "Occorre indicare il nome del file Origine. Impossibile proseguire", &f.File_Origine},
      {[&] { f.File_Origine.setText(QStringLiteral("manca.xls")); },
       "Non esiste l'Archivio @cartellamanca.xls. Impossibile proseguire", &f.File_Origine},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.messaggio);
    // The fields are put right again before each case, so exactly one of them is wrong when OK is
    // pressed.
    f.Anno_Sc1.setText(QStringLiteral("2024"));
    f.DT_Stampa.setText(QStringLiteral("12/09/2024"));
    f.Classe_Sel.setListIndex(0);
    f.File_Origine.setText(QStringLiteral("intervallo.xls"));
    c.prepara();
    // The confirmation comes before the checks, so even a window with a wrong field asks it first;
    // the refusal is the second message.
    host().answerMessage(mb::Yes, kConferma);
    // "@cartella": the exchange folder, as this machine names it.
    const QString messaggio =
        QString::fromUtf8(c.messaggio).replace(QStringLiteral("@cartella"), cartellaScambio());
    host().answerMessage(mb::Ok, messaggio);
    EXPECT_TRUE(f.CmdOk.click());
    EXPECT_EQ(host().messages().back().text, messaggio);
    EXPECT_EQ(host().messages().back().style, mb::Information);
    EXPECT_EQ(host().messages().back().title, f.caption());
    EXPECT_TRUE(c.fuoco->hasFocus());
  }
  // No refused run may leave a count behind.
  EXPECT_EQ(f.PrRiga, 0);
}

TEST_F(FinestraSidi, ARunEndsWithTheCount) {
  copia(QStringLiteral("intervallo.xls"));
  QVALIMPO& f = apri();
  prepara(f, QStringLiteral("intervallo.xls"));
  EXPECT_TRUE(f.Cod_In.focus());
  // The upper bound is left empty on purpose of the range: the run fills Cod_Fi with the value of
  // Cod_In. Five letters in both fields still take in a surname of seven that begins with them,
  // hence two students.
  EXPECT_TRUE(f.Cod_In.edit(QStringLiteral("ROSSI")));
  EXPECT_TRUE(f.CmdOk.focus());
  host().answerMessage(mb::Yes, kConferma);
  // The run goes under the busy pointer, which is gone when the count is told.
  using Lavoro = support::ScriptedHost::WorkEvent::Kind;
  // The lambda runs while the count is on show, so it sees the pointer events at that moment: a
  // Begin first and an End last. The size is asserted before front() and back(), which need a list
  // that is not empty.
  host().answerMessage(mb::Ok, QStringLiteral("Sono stati importati n.  2 Studenti."), [&] {
    ASSERT_GE(host().work().size(), 2u);
    EXPECT_EQ(host().work().front().kind, Lavoro::Begin);
    EXPECT_EQ(host().work().back().kind, Lavoro::End);
  });
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().text, QStringLiteral("Sono stati importati n.  2 Studenti."));
  EXPECT_EQ(f.PrRiga, 2);
  EXPECT_EQ(f.Cod_Fi.text(), QStringLiteral("ROSSI"));
  EXPECT_EQ(f.pannello.caption(), QString());
  EXPECT_EQ(nuovi(), (QStringList{QStringLiteral("ROSSI"), QStringLiteral("ROSSINI")}));
  // The same again: both are at the school now (Q1), and nobody is imported.
  host().answerMessage(mb::Yes, kConferma);
  // Yes to a student already there lets the run go on to the next one, so both questions come, but
  // neither student is counted.
  host().answerMessage(mb::Yes, QStringLiteral("Lo Studente <ROSSI MARIO> è già presente"));
  host().answerMessage(mb::Yes, QStringLiteral("Lo Studente <ROSSINI ANNA> è già presente"));
  host().answerMessage(mb::Ok, QStringLiteral("Non Sono stati importati Studenti."));
  EXPECT_TRUE(f.CmdOk.click());
  // The count belongs to the last run: it falls from 2 to 0 and does not add up.
  EXPECT_EQ(f.PrRiga, 0);
  // A refused workbook shows its refusal and no count.
  copia(QStringLiteral("sesso.xls"));
  // The workbook was copied after the window opened, so its name is typed. Both codes are emptied
  // so that the range of the earlier runs does not restrict this one.
  f.File_Origine.setText(QStringLiteral("sesso.xls"));
  f.Cod_In.setText(QString());
  f.Cod_Fi.setText(QString());
  host().answerMessage(mb::Yes, kConferma);
  host().answerMessage(
      mb::Ok, QStringLiteral("Errore nel file <") +
                  QDir::toNativeSeparators(QDir(cartellaScambio()).filePath(QStringLiteral("sesso.xls"))) +
                  QStringLiteral(">, foglio <Alunni> alla riga 3, colonna J"));
  EXPECT_TRUE(f.CmdOk.click());
}

// Leaving the school box tells a school that is missing, never a column of it without a value.
TEST_F(FinestraSidi, ASchoolWithoutMunicipalityIsNoErrorAMissingOneIs) {
  // Empties the municipality of all schools before the window opens, so the load meets the Null as
  // well as the later checks.
  ambiente().connessione().execute(QStringLiteral("UPDATE tb_usr_user SET fs_user_com_id = NULL"));
  copia(QStringLiteral("intervallo.xls"));
  QVALIMPO& f = apri();
  prepara(f, QStringLiteral("intervallo.xls"));
  EXPECT_TRUE(f.Cod_In.focus());
  EXPECT_TRUE(f.Cod_In.edit(QStringLiteral("ROSSI")));
  // Back in the school box, so that pressing OK has to leave it and read the school again before
  // the run.
  EXPECT_TRUE(f.Scuola_Sel.focus());
  host().answerMessage(mb::Yes, kConferma);
  host().answerMessage(mb::Ok, QStringLiteral("Sono stati importati n.  2 Studenti."));
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_EQ(f.PrRiga, 2);
  // The error for a missing school carries this routine's name, so its absence from all messages
  // shows that the Null was not taken for a missing row.
  for (const QString& t : host().messageTexts())
    EXPECT_FALSE(t.contains(QStringLiteral("Leggi_Id_Scuola_Istituto"))) << t.toStdString();

  // The box still offers 0003 because its list was filled at load; the missing row shows when
  // leaving the box reads the school again.
  ambiente().connessione().execute(QStringLiteral("DELETE FROM tb_usr_user WHERE fs_user_id = '0003'"));
  EXPECT_TRUE(f.Scuola_Sel.focus());
  host().answerMessage(
      mb::Ok, QStringLiteral("Si è verificato il seguente errore nella Sub Leggi_Id_Scuola_Istituto"));
  // Further messages get Ok whatever they say, as just the first error is being checked.
  host().answerAnyMessage([](const support::ScriptedHost::Message&) { return mb::Ok; });
  EXPECT_TRUE(f.Anno_Sc1.focus());
}

TEST_F(FinestraSidi, AFolderThatCannotBeMadeLeavesTheWindowOpenAndRefusesRuns) {
  // A plain file stands where the parent folder should be, so occupato/alunni cannot be created on
  // any platform.
  QFile ostacolo(prova.cartella() + QStringLiteral("/occupato"));
  ASSERT_TRUE(ostacolo.open(QIODevice::WriteOnly));
  ostacolo.close();
  const QString cartella = prova.cartella() + QStringLiteral("/occupato/alunni/");
  // The key goes to the shared ini, not the local one, and before apri(), because the load already
  // tries to make the folder.
  platform::ini::writeString(shell::File_Ini_Condiviso(ambiente()), QStringLiteral("IMPORT EXPORT ALUNNI"),
                             QStringLiteral("Path_File_Import"), cartella);
  const QString testo = QStringLiteral("Impossibile creare la cartella di scambio ") + cartella +
                        QStringLiteral(". Indicarne un'altra con il tasto <Parametri>.");
  host().answerMessage(mb::Ok, testo);
  QVALIMPO& f = apri();
  EXPECT_EQ(host().findOpenForm(QStringLiteral("QVALIMPO")), &f);
  EXPECT_EQ(f.File_Origine.listCount(), 1);
  scegli(f.Scuola_Sel, QStringLiteral("0003"));
  EXPECT_TRUE(f.Anno_Sc1.focus());
  f.File_Origine.setText(QStringLiteral("intervallo.xls"));
  host().answerMessage(mb::Yes, kConferma);
  // The same text is expected a second time: OK tries the folder again after the confirmation and
  // refuses the run, leaving the focus on the button that opens the parameters.
  host().answerMessage(mb::Ok, testo);
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().style, mb::Information);
  EXPECT_TRUE(f.Altre_Sel4.hasFocus());
}

TEST_F(FinestraSidi, TheParametersDialogChangesTheFolder) {
  QVALIMPO& f = apri();
  const QString nuova = prova.cartella() + QStringLiteral("/nuova/");
  // The handler takes the place of the person at the dialog and runs while the click below is
  // still under way. That is the moment to see Modo_Chiamata at 97; unload() then closes the
  // dialog and lets the click return.
  host().onModal(QStringLiteral("ParStDoc"), [&](platform::Form& dialogo) {
    // The dialog of page 97 writes the key, as its OK does.
    platform::ini::writeString(shell::File_Ini_Condiviso(ambiente()), QStringLiteral("IMPORT EXPORT ALUNNI"),
                               QStringLiteral("Path_File_Import"), nuova);
    EXPECT_EQ(shell::globali(ambiente()).Modo_Chiamata, QStringLiteral("97"));
    dialogo.unload();
  });
  EXPECT_TRUE(f.Altre_Sel4.click());
  // The mode is shared by the whole program, so it must be back at 0 once the dialog is closed.
  EXPECT_EQ(shell::globali(ambiente()).Modo_Chiamata, QStringLiteral("0"));
  // The window reads the key again after the dialog, without being reopened, and makes the new
  // folder.
  EXPECT_EQ(f.Path_File, nuova);
  EXPECT_TRUE(QFileInfo(nuova).isDir());
}

TEST_F(FinestraSidi, HelpOpensItsManual) {
  // The manual must be in place before the click, since Help opens the file from the data folder.
  ASSERT_TRUE(support::installaManuale(ambiente(), QStringLiteral("QVALIMPO.PDF")));
  QVALIMPO& f = apri();
  ASSERT_TRUE(f.Help.click());
  const QString manuale = QDir(ambiente().cartelle().dataDir).filePath(QStringLiteral("QVALIMPO.PDF"));
  EXPECT_EQ(host().documentsOpened(), QStringList{manuale});
  EXPECT_TRUE(host().messages().empty());
  // Both sides go through compatto because text taken from a PDF can have its blanks and line
  // breaks in other places than the title.
  EXPECT_TRUE(support::testoPdfCompatto(manuale).contains(
      support::compatto(QStringLiteral("IMPORT ALUNNI DA SIDI"))));
}

}  // namespace
