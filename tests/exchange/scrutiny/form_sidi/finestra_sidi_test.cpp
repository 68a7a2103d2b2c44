// The final evaluations export window driven as a person does: its load, the fields, the checks of
// OK with their focus, the folder, and a run to its file and count.

#include "../prova_valutazioni_sidi.h"
#include "exchange/scrutiny/form_sidi/qvalexva.h"
#include "output/stampante.h"
#include "platform/ini/ini.h"
#include "shell/globali.h"
#include "support/disco_pieno.h"
#include "support/manuali_prova.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using namespace prova_scrutini;
using exchange::scrutiny::QVALEXVA;

// The caption is also the title of the closing count and of the message for a missing file name,
// so both are compared with it. The overwrite question carries another title, which its own test
// spells out.
const QString kTitolo = QStringLiteral("EXPORT VALUTAZIONI ALUNNI");

// Each test gets a second school, 0009, with its own year, classes and terms beside the demo's
// school 0005. The pattern is to open with apri(), fill the boxes with prepara(), queue the
// answers to the messages expected, then press OK. The answers must be queued first because the
// messages appear inside the click itself.
class FinestraValutazioniSidi : public ProvaValutazioniSidi {
 protected:
  void SetUp() override {
    ProvaValutazioniSidi::SetUp();
    // The printer choice is stored in the local ini before a test opens the window; the opening
    // test then expects no message at all.
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
    // The demo's terms with their SIDI ids: the second is the one with the outcome.
    esegui(QStringLiteral("UPDATE tb_alu_ft SET fi_alu_ft_sd_id = 1, fi_ft_conesi_flg = 0 WHERE fs_ft_id = 'Q1'"));
    // Q2 is the demo term that the window will list. Q1, given the id 1 above, is left out, as is
    // a term whose id is NULL; the flag decides between "Con" and "Senza Esito Finale" in the
    // entry's text.
    esegui(QStringLiteral("UPDATE tb_alu_ft SET fi_alu_ft_sd_id = 3, fi_ft_conesi_flg = 1 WHERE fs_ft_id = 'Q2'"));
    esegui(QStringLiteral("INSERT INTO tb_usr_user (fs_user_id, fs_user_tipo, fs_user_nome, fs_user_cod_mec, "
                          "fs_user_ordine) VALUES ('0009', 'LS', 'LICEO DI PROVA', 'PGPS00900X', 'SS')"));
    // One class of the third course year and one of the fourth, which is why prepara() writes 3
    // and 4 in the course year boxes.
    esegui(QStringLiteral("INSERT INTO tb_alu_classi (fs_classi_sc_id, fs_classi_as, fs_classi_id, fi_classi_a_cso, "
                          "fs_classi_Sez, fs_classi_cso_id) VALUES ('0009', '2030', '0091', 3, 'A', 'ZS01'), "
                          "('0009', '2030', '0092', 4, 'A', 'ZS01')"));
    // The same pair of terms for school 0009: F3 with id 3 is listed and F1 with id 1 is not, so
    // the tests can expect exactly one entry.
    esegui(QStringLiteral("INSERT INTO tb_alu_ft (fs_ft_sc_id, fs_ft_as, fs_ft_id, fs_ft_desc, fi_ft_conesi_flg, "
                          "fi_alu_ft_sd_id) VALUES ('0009', '2030', 'F3', 'SCRUTINIO FINALE', 1, 3), "
                          "('0009', '2030', 'F1', 'PRIMO PERIODO', 0, 1)"));
  }
  QString cartellaSidi() { return ambiente().percorsi().toNative(QStringLiteral("C:\\EXPORT\\SIDI_ALUNNI\\")); }
  QVALEXVA& apri() {
    auto form = std::make_unique<QVALEXVA>(ambiente());
    // The reference is taken before the pointer is moved into the host, which owns the form from
    // then on. It may be used for as long as the host keeps the form.
    QVALEXVA& f = *form;
    host().showForm(std::move(form));
    return f;
  }
  // Chooses the first entry that begins with the given text. An empty text matches any entry, so
  // it picks entry 0.
  static void scegli(platform::ComboBox& lista, const QString& inizio) {
    int voce = -1;
    for (int i = 0; i < lista.listCount(); ++i)
      if (lista.list(i).startsWith(inizio) && voce < 0) voce = i;
    // A fatal assertion in a helper ends the helper alone: the test fails but goes on with its
    // next line, with nothing chosen in the list.
    ASSERT_GE(voce, 0) << inizio.toStdString();
    EXPECT_TRUE(lista.focus());
    EXPECT_TRUE(lista.choose(voce));
  }
  static void scrivi(platform::TextBox& campo, const QString& testo) {
    // Taking the focus also takes it from the previous box, and that is when the previous box's
    // own checks and rewriting run. Editing without the focus would skip that step.
    EXPECT_TRUE(campo.focus());
    EXPECT_TRUE(campo.edit(testo));
  }
  // The school 0009, year 2030, every class of the third and fourth course years.
  void prepara(QVALEXVA& f) {
    // The year goes in before the school because the terms are read for the pair: leaving the
    // school box with another year in place would list the terms of that year.
    scrivi(f.Anno_Sc1, QStringLiteral("2030"));
    scegli(f.Scuola_Sel, QStringLiteral("0009"));
    // Moving on from the school box makes the window read the lists of 0009, so the class list
    // must not be used before this line.
    EXPECT_TRUE(f.Classe_Sel.focus());
    // The empty prefix picks entry 0, a real class; the next line then moves to the last entry,
    // the blank one, which stands for no particular class.
    scegli(f.Classe_Sel, QString());
    EXPECT_TRUE(f.Classe_Sel.choose(f.Classe_Sel.listCount() - 1));
    // The course years must follow the blank class, since choosing a class empties and disables
    // these boxes.
    scrivi(f.An_Cso(0), QStringLiteral("3"));
    scrivi(f.An_Cso(1), QStringLiteral("4"));
    // Leaving the last course year box lets its check run before a test presses OK.
    EXPECT_TRUE(f.Cod_In.focus());
  }
  // The name starts with the code given to school 0009 in SetUp(), followed by the year 2030/2031
  // written as 203031. The extension is in small letters because the window proposes it so; it
  // becomes capitals once the name box has been left.
  QString fileProposto() { return QDir(cartellaSidi()).filePath(QStringLiteral("PGPS00900X203031VANOSW20120615.txt")); }
};

TEST_F(FinestraValutazioniSidi, AperturaConLeSueListe) {
  QVALEXVA& f = apri();
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(f.caption(), kTitolo);
  EXPECT_EQ(f.Anno_Sc1.text(), QStringLiteral("2024"));
  // The second year is derived from the first, 2024 giving 2025, and its box is disabled so that
  // the two cannot be made to disagree by hand.
  EXPECT_EQ(f.Anno_Sc2.text(), QStringLiteral("2025"));
  EXPECT_FALSE(f.Anno_Sc2.enabled());
  EXPECT_TRUE(f.Scuola_Sel.text().startsWith(QStringLiteral("0005 - ")));
  // The blank entry closes the class list and is the one selected on opening.
  EXPECT_EQ(f.Classe_Sel.listIndex(), f.Classe_Sel.listCount() - 1);
  EXPECT_EQ(f.Classe_Sel.text(), QString());
  ASSERT_EQ(f.Fraz_Temp_Sel.listCount(), 1);
  EXPECT_TRUE(f.Fraz_Temp_Sel.list(0).startsWith(QStringLiteral("Q2 - ")));
  EXPECT_TRUE(f.Fraz_Temp_Sel.list(0).endsWith(QStringLiteral(" - Con   Esito Finale - 3")));
  QString codMec;
  // The expected code is read with the same function and kind, 4, for the SIDI export, so the
  // check does not depend on the code the demo gives to school 0005. The year part that follows is
  // 2024 and the last two digits of 2025.
  exchange::scrutiny::Leggi_Id_Scuola_Istituto(ambiente(), exchange::scrutiny::Finestra_Valutazioni::Esporta_Sidi,
                                               QStringLiteral("0005"), 4, codMec);
  EXPECT_EQ(f.File_Destinazione.text(), codMec + QStringLiteral("202425VANOSW20120615.txt"));
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("124"));
  EXPECT_FALSE(f.Frame_Parametri.visible());
  EXPECT_FALSE(f.Frame_Direzione.visible());
  EXPECT_FALSE(f.Opz(0).visible());
  EXPECT_TRUE(f.Opz(0).value());
  // Path_File keeps the program's form of the path, not the one translated for the disk; the next
  // check uses the translated one.
  EXPECT_EQ(f.Path_File, QStringLiteral("C:\\EXPORT\\SIDI_ALUNNI\\"));
  EXPECT_TRUE(QFileInfo(cartellaSidi()).isDir());
  // The program's selected school and its codes stay as they were.
  EXPECT_EQ(shell::globali(ambiente()).Scuola_Selezionata, QStringLiteral("0005"));
}

TEST_F(FinestraValutazioniSidi, UnaCorsaFinoAlConteggio) {
  QVALEXVA& f = apri();
  prepara(f);
  EXPECT_EQ(f.File_Destinazione.text(), QStringLiteral("PGPS00900X203031VANOSW20120615.txt"));
  ASSERT_EQ(f.Fraz_Temp_Sel.listCount(), 1);
  EXPECT_TRUE(f.Fraz_Temp_Sel.list(0).startsWith(QStringLiteral("F3 - SCRUTINIO FINALE - ")));
  // The answers for the run itself are queued ahead of the one for the closing count, in the order
  // in which the messages come.
  rispostePerLaScuola();
  // The count is set in a field of its own width, hence the two spaces before the 4. PrRiga below
  // must hold the same number.
  host().answerMessage(mb::Ok, QStringLiteral("Sono stati trattati n.  4 Studenti."));
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().title, kTitolo);
  EXPECT_EQ(host().messages().back().style, mb::Information);
  EXPECT_EQ(host().beeps(), 1);
  EXPECT_EQ(f.PrRiga, 4);
  // The progress text has to be cleared at the end of the run.
  EXPECT_EQ(f.pannello.caption(), QString());
  // The comparison is of bytes, so line ends and encoding are checked along with the values.
  EXPECT_EQ(contenuto(fileProposto()), contenuto(attesoSidi(QStringLiteral("scuola"))));
}

TEST_F(FinestraValutazioniSidi, IlFileEsistente) {
  QVALEXVA& f = apri();
  prepara(f);
  QDir().mkpath(cartellaSidi());
  QFile vecchio(fileProposto());
  ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
  vecchio.write("vecchio\r\n");
  vecchio.close();
  // The question names the full native path, and the name still ends in .txt: the text was put
  // there by the window and the box has not been left yet.
  const QString domanda =
      QStringLiteral("IL file <") + cartellaSidi() +
      QStringLiteral("PGPS00900X203031VANOSW20120615.txt> è già presente.\r\nVuoi Sovrascriverlo ?");
  host().answerMessage(mb::No, domanda);
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().title, QStringLiteral("Esportazione Valutazioni"));
  // After No the person is brought back to the name, the one thing to change, and the old content
  // must be untouched.
  EXPECT_TRUE(f.File_Destinazione.hasFocus());
  EXPECT_EQ(contenuto(fileProposto()), QByteArray("vecchio\r\n"));
  // Yes: the old file is replaced by the finished new one. Leaving the name's box (to press OK) put
  // it in capitals: the file is the same whatever the case of its name.
  host().answerMessage(mb::Yes, QString(domanda).replace(QStringLiteral(".txt>"), QStringLiteral(".TXT>")));
  rispostePerLaScuola();
  host().answerMessage(mb::Ok, QStringLiteral("Sono stati trattati n.  4 Studenti."));
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_EQ(contenuto(fileProposto()), contenuto(attesoSidi(QStringLiteral("scuola"))));
  // One file under its old spelling, although the box now says .TXT. A run that created a second
  // file beside the first would pass the content check above and fail here.
  EXPECT_EQ(QDir(cartellaSidi()).entryList(QDir::Files), QStringList{QStringLiteral("PGPS00900X203031VANOSW20120615.txt")});
}

// A run that writes no line leaves no file, an old one of that name as it was, and the next run
// asks nothing.
TEST_F(FinestraValutazioniSidi, UnaCorsaSenzaRigheNonLasciaFile) {
  QVALEXVA& f = apri();
  prepara(f);
  // With ZZZ in Cod_In no student is found, so the run reaches its end without a line while the
  // rest of the window is filled as for a good run.
  scrivi(f.Cod_In, QStringLiteral("ZZZ"));
  EXPECT_TRUE(f.Cod_Fi.focus());
  // The second pass has no answer queued for an overwrite question: if the first pass had left
  // even an empty file, the question would appear here.
  for (int corsa = 0; corsa < 2; ++corsa) {
    host().answerMessage(mb::Ok, QStringLiteral("Non Sono stati trattati Studenti."));
    EXPECT_TRUE(f.CmdOk.click());
    EXPECT_TRUE(QDir(cartellaSidi()).entryList(QDir::Files).isEmpty());
  }
  QFile vecchio(fileProposto());
  ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
  vecchio.write("vecchio\r\n");
  vecchio.close();
  // A part of the message is enough for the answer to match. Here the person even agrees to
  // overwrite, and the old file must still survive, since the run has nothing to replace it with.
  host().answerMessage(mb::Yes, QStringLiteral("Vuoi Sovrascriverlo ?"));
  host().answerMessage(mb::Ok, QStringLiteral("Non Sono stati trattati Studenti."));
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_EQ(contenuto(fileProposto()), QByteArray("vecchio\r\n"));
  EXPECT_EQ(QDir(cartellaSidi()).entryList(QDir::Files), QStringList{QFileInfo(fileProposto()).fileName()});
}

TEST_F(FinestraValutazioniSidi, UnDiscoPienoNonLasciaFileNeConteggio) {
  QVALEXVA& f = apri();
  prepara(f);
  // One rule answers whatever comes, because the messages seen before the disk fills are not what
  // is tested. Cancel gives up on the full disk, Yes accepts a plain question and Ok closes the
  // rest.
  host().answerAnyMessage([](const support::ScriptedHost::Message& m) {
    if (m.text.startsWith(QStringLiteral("Disco Pieno"))) return mb::Cancel;
    return m.style == mb::YesNo ? mb::Yes : mb::Ok;
  });
  {
    // The block limits the simulated full disk to the click: the object is destroyed at the
    // closing brace, before the folder is looked at.
    support::DiscoPieno disco(100);
    EXPECT_TRUE(f.CmdOk.click());
  }
  const QStringList testi = host().messageTexts();
  EXPECT_TRUE(testi.contains(QStringLiteral("Disco Pieno, inserire un nuovo disco nell' unità A")));
  // "Studenti." ends both closing messages, the count and the one for no students, so this rules
  // out either. A good run also beeps once, hence the zero below.
  for (const QString& t : testi) EXPECT_FALSE(t.contains(QStringLiteral("Studenti."))) << t.toStdString();
  EXPECT_EQ(host().beeps(), 0);
  EXPECT_TRUE(QDir(cartellaSidi()).entryList(QDir::Files).isEmpty());
}

TEST_F(FinestraValutazioniSidi, ControlliDiOk) {
  QVALEXVA& f = apri();
  prepara(f);
  // Spaces alone count as no name. OK must stop there and return the focus to the box.
  scrivi(f.File_Destinazione, QStringLiteral("   "));
  host().answerMessage(mb::Ok,
                       QStringLiteral("Occorre indicare il nome del file di Destinazione. Impossibile proseguire"));
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_TRUE(f.File_Destinazione.hasFocus());
  EXPECT_EQ(host().messages().back().title, kTitolo);
  // A name in lower case becomes capitals when the box is left.
  scrivi(f.File_Destinazione, QStringLiteral("valutazioni.txt  "));
  // The text is trimmed and put in capitals on leaving the box, not while typing, so the focus has
  // to move before the text is read.
  EXPECT_TRUE(f.Cod_In.focus());
  EXPECT_EQ(f.File_Destinazione.text(), QStringLiteral("VALUTAZIONI.TXT"));
  // No fraction with a SIDI id in the school's year: an empty list, and the run stops.
  esegui(QStringLiteral("UPDATE tb_alu_ft SET fi_alu_ft_sd_id = NULL WHERE fs_ft_sc_id = '0009'"));
  host().answerMessage(mb::Ok, QStringLiteral("Per l'anno scolastico 2030/2031 non esistono Esiti Scolastici per la "
                                              "Scuola 0009"));
  // The window keeps the terms it has already read. Entering and leaving the school box makes it
  // read them again, and the message queued above appears at the second of these two moves.
  EXPECT_TRUE(f.Scuola_Sel.focus());
  EXPECT_TRUE(f.Cod_In.focus());
  EXPECT_EQ(f.Fraz_Temp_Sel.listCount(), 0);
  host().answerMessage(mb::Ok, QStringLiteral("Attenzione la Frazione Temporale non risulta associata con i codici "
                                              "Sidi. Impossibile proseguire"));
  EXPECT_TRUE(f.CmdOk.click());
  // The focus goes to the empty list that stopped the run, and the check below makes sure that no
  // file was begun.
  EXPECT_TRUE(f.Fraz_Temp_Sel.hasFocus());
  EXPECT_FALSE(QFile::exists(QDir(cartellaSidi()).filePath(QStringLiteral("VALUTAZIONI.TXT"))));
}

// Terms that cannot be read are reported once, without the false "no terms" message, while the
// window opens and when the school box is left.
TEST_F(FinestraValutazioniSidi, FrazioniIlleggibiliSegnalateUnaVolta) {
  // Renaming the table makes the reading fail without losing its rows; the last line of the test
  // puts the name back.
  esegui(QStringLiteral("ALTER TABLE tb_alu_ft RENAME TO tb_alu_ft_via"));
  const QString errore =
      QStringLiteral("Si è verificato il seguente errore nella Sub Leggi_Frazioni_Temporali_Scuola :");
  // Queued before apri() because the first report comes while the window loads.
  host().answerMessage(mb::Ok, errore);
  QVALEXVA& f = apri();
  EXPECT_EQ(f.Fraz_Temp_Sel.listCount(), 0);
  host().answerMessage(mb::Ok, errore);
  scrivi(f.Anno_Sc1, QStringLiteral("2030"));
  scegli(f.Scuola_Sel, QStringLiteral("0009"));
  EXPECT_TRUE(f.Cod_In.focus());
  // Two messages in all: one from the opening and one from leaving the school box. The change of
  // year between them must add none.
  EXPECT_EQ(host().messages().size(), 2u) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
  esegui(QStringLiteral("ALTER TABLE tb_alu_ft_via RENAME TO tb_alu_ft"));
}

TEST_F(FinestraValutazioniSidi, CampiDellaFinestra) {
  QVALEXVA& f = apri();
  // A year that is no number brings the previous one back, with a beep.
  scrivi(f.Anno_Sc1, QString());
  EXPECT_TRUE(f.Cod_In.focus());
  EXPECT_EQ(f.Anno_Sc1.text(), QStringLiteral("2024"));
  EXPECT_EQ(host().beeps(), 1);
  scrivi(f.Anno_Sc1, QStringLiteral("2031"));
  EXPECT_TRUE(f.Cod_In.focus());
  EXPECT_EQ(f.Anno_Sc2.text(), QStringLiteral("2032"));
  // Just the ending is compared, because the school's code in front is not what this step changes.
  EXPECT_TRUE(f.File_Destinazione.text().endsWith(QStringLiteral("203132VANOSW20120615.txt")));
  // Course years: 1 to 5 stay, anything else is cleared.
  for (const char* anno : {"0", "6", "9", "1", "5"}) {
    scrivi(f.An_Cso(2), QString::fromLatin1(anno));
    EXPECT_TRUE(f.Cod_In.focus());
    const bool resta = QByteArray(anno) == "1" || QByteArray(anno) == "5";
    EXPECT_EQ(f.An_Cso(2).text(), resta ? QString::fromLatin1(anno) : QString()) << anno;
  }
  // A class empties and disables the course years; the blank entry enables them again.
  scegli(f.Classe_Sel, QStringLiteral("1"));
  EXPECT_TRUE(f.Cod_In.focus());
  EXPECT_EQ(f.An_Cso(2).text(), QString());
  EXPECT_FALSE(f.An_Cso(2).enabled());
  // Back to the blank entry, the last of the list. The course year box is enabled again but the 5
  // it held is not restored by this step's checks, which look at the enabled state alone.
  EXPECT_TRUE(f.Classe_Sel.focus());
  EXPECT_TRUE(f.Classe_Sel.choose(f.Classe_Sel.listCount() - 1));
  EXPECT_TRUE(f.Cod_In.focus());
  EXPECT_TRUE(f.An_Cso(2).enabled());
  scrivi(f.Cod_In, QStringLiteral("rossi  "));
  EXPECT_TRUE(f.Cod_Fi.focus());
  EXPECT_EQ(f.Cod_In.text(), QStringLiteral("ROSSI"));
}

TEST_F(FinestraValutazioniSidi, CartellaNonDisponibile) {
  // The folder's place is taken by a file: it cannot be made.
  const QString blocco = ambiente().percorsi().toNative(QStringLiteral("C:\\BLOCCO"));
  QDir().mkpath(QFileInfo(blocco).path());
  QFile file(blocco);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  // The setting goes into the shared ini before the window opens, as the folder is already tried
  // during the load.
  platform::ini::writeString(shell::File_Ini_Condiviso(ambiente()), QStringLiteral("IMPORT EXPORT ALUNNI"),
                             QStringLiteral("Path_File_Import"), QStringLiteral("C:\\BLOCCO\\SIDI\\"));
  // The message shows the translated path with forward slashes, not the text written in the ini,
  // so the expected text is built from the native path.
  const QString testo = QStringLiteral("La cartella <") + blocco +
                        QStringLiteral("/SIDI/> non è disponibile. Impostarla con il tasto <Parametri>.");
  host().answerMessage(mb::Ok, testo);
  QVALEXVA& f = apri();
  EXPECT_TRUE(f.isLoaded());
  // A second answer is queued because the same message is due again on OK: the window opens in
  // spite of the missing folder, and the run is refused later with the focus on Altre_Sel4 and no
  // line counted.
  host().answerMessage(mb::Ok, testo);
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_TRUE(f.Altre_Sel4.hasFocus());
  EXPECT_EQ(f.PrRiga, 0);
}

TEST_F(FinestraValutazioniSidi, IlManuale) {
  // The manual has to be in place before Help is pressed, otherwise there would be no document to
  // open.
  ASSERT_TRUE(support::installaManuale(ambiente(), QStringLiteral("QVALEXVA.PDF")));
  QVALEXVA& f = apri();
  ASSERT_TRUE(f.Help.click());
  const QString manuale = QDir(ambiente().cartelle().dataDir).filePath(QStringLiteral("QVALEXVA.PDF"));
  EXPECT_EQ(host().documentsOpened(), QStringList{manuale});
  EXPECT_TRUE(host().messages().empty());
  // Both sides go through the compact form, so the way the PDF breaks up its text does not decide
  // the result.
  EXPECT_TRUE(support::testoPdfCompatto(manuale).contains(support::compatto(QStringLiteral("Il file per SIDI"))));
}

}  // namespace
