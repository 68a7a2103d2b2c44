// The mapping dialog and the import run of the window: the questions, the messages and what
// reaches the database.

#include "prova_finestra_libri.h"

namespace prova_libri {

// Each helper that answers a dialog or a message only registers the answer with the host, so a
// test calls it before the click that raises the question: the whole import runs inside
// `CmdOk.click()`. Dialog answers are used up in the order they were registered, one for each
// dialog shown.
class ImportazioneFinestra : public ProvaFinestraLibri {
 protected:
  // The ASSERT leaves only this function, not the test that called it. A copy that failed shows up
  // again in apriImportazione, where the name is not found in the list.
  void copia(const QString& nome) {
    QDir().mkpath(cartellaAie);
    // QFile::copy does not overwrite, so a copy left by an earlier case would make it fail.
    QFile::remove(cartellaAie + nome);
    ASSERT_TRUE(QFile::copy(fileDati(nome), cartellaAie + nome));
  }
  // The file is copied before the window opens, so that the list of origin files can hold it. The
  // checks are EXPECT because gtest's ASSERT needs a function that returns void.
  QVLISTLI& apriImportazione(const QString& nome) {
    copia(nome);
    QVLISTLI& f = apri();
    EXPECT_TRUE(f.Opz(1).click());
    const int voce = f.File_Origine.findItem(nome);
    EXPECT_GE(voce, 0);
    f.File_Origine.focus();
    f.File_Origine.choose(voce);
    return f;
  }
  // The next class question answered with the entry beginning with `voce`, the next subject one with
  // the entry beginning with `materia`.
  void rispondiClasse(const QString& voce) {
    // `voce` is captured by value: the handler runs when the dialog is shown, long after this
    // function has returned.
    host().onModal<Sce_Cla>(QStringLiteral("Sce_Cla"), [voce](Sce_Cla& d) {
      // Class and subject questions share one dialog type and one queue, so checking the mode
      // makes an answer registered out of order fail here.
      EXPECT_EQ(d.modo(), Sce_Cla::Modo_Classe);
      EXPECT_FALSE(d.Materie.visible());
      for (int i = 0; i < d.Cla_Des.listCount(); ++i)
        if (d.Cla_Des.list(i).startsWith(voce)) {
          // The loop goes on after a match, so with several entries of the same beginning the last
          // one stays chosen. With no match nothing is chosen, and OK brings up the message that a
          // choice is needed.
          d.Cla_Des.focus();
          d.Cla_Des.choose(i);
        }
      EXPECT_TRUE(d.CmdOk.click());
    });
  }
  void rispondiMateria(const QString& voce) {
    host().onModal<Sce_Cla>(QStringLiteral("Sce_Cla"), [voce](Sce_Cla& d) {
      EXPECT_EQ(d.modo(), Sce_Cla::Modo_Materia);
      EXPECT_FALSE(d.Classi.visible());
      for (int i = 0; i < d.Mat_Des.listCount(); ++i)
        if (d.Mat_Des.list(i).startsWith(voce)) {
          d.Mat_Des.focus();
          d.Mat_Des.choose(i);
        }
      EXPECT_TRUE(d.CmdOk.click());
    });
  }
  // The expected text may be just a part of the message, as the shorter texts further down show.
  void conferma() { host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?")); }
  // The questions of adozioni_7.txt answered in the order they come: go on, the classes and the
  // subjects its lines leave open.
  void rispondiSetteAdozioni() {
    // Seven adoptions raise three class questions and two subject ones; the other lines find their
    // class and subject unaided. A changed order in the data file means a changed order here.
    conferma();
    rispondiClasse(QStringLiteral("1A"));
    rispondiMateria(QStringLiteral("MMMAT"));
    rispondiMateria(QStringLiteral("MMING"));
    rispondiClasse(QStringLiteral("2B"));
    rispondiClasse(QStringLiteral("1A"));
  }
};

TEST_F(ImportazioneFinestra, LaDialogaSceCla) {
  support::ScriptedHost& h = host();
  // No choice: the message and the dialog stays; Fine answered No keeps it, Yes gives up.
  {
    Sce_Cla d(h, Sce_Cla::Modo_Classe, {QStringLiteral("2BC + 45 - X"), QString(), QStringLiteral("dopo")},
              QStringLiteral("2BC - X"));
    h.onModal<Sce_Cla>(QStringLiteral("Sce_Cla"), [&h](Sce_Cla& s) {
      // Three entries are given but one is listed: neither the empty text nor "dopo" after it gets
      // in.
      EXPECT_EQ(s.Cla_Des.listCount(), 1);
      EXPECT_EQ(s.Cla_Ori.caption(), QStringLiteral("2BC - X"));
      h.answerMessage(mb::Ok, QStringLiteral("Occorre scegliere la classe di destinazione."));
      EXPECT_TRUE(s.CmdOk.click());
      EXPECT_TRUE(s.isLoaded());
      // This answer is registered after the first message has been used, just before the click
      // that needs it.
      h.answerMessage(mb::No, QStringLiteral("Confermi l'abbandono del Lavoro ?"));
      EXPECT_TRUE(s.Cmd_Fine.click());
      EXPECT_TRUE(s.isLoaded());
      EXPECT_TRUE(s.Cla_Des.hasFocus());
      s.Cla_Des.choose(0);
      EXPECT_TRUE(s.CmdOk.click());
    });
    h.showModal(d);
    // The answer is built from the pieces of "2BC + 45 - X": what follows the plus (45), then the
    // section (BC), then the year (2). In the same way "1A + MM01" gives the MM01A1 found in the
    // database below.
    EXPECT_EQ(d.risposta(), QStringLiteral("45BC2"));
  }
  {
    Sce_Cla d(h, Sce_Cla::Modo_Materia,
              {QStringLiteral("MMITA - ITALIANO"), QStringLiteral("MMMAT - MATEMATICA")},
              QStringLiteral("MATEMATICA"));
    h.onModal<Sce_Cla>(QStringLiteral("Sce_Cla"), [&h](Sce_Cla& s) {
      h.answerMessage(mb::Ok, QStringLiteral("Occorre scegliere la materia di destinazione."));
      EXPECT_TRUE(s.CmdOk.click());
      s.Mat_Des.choose(1);
      EXPECT_TRUE(s.CmdOk.click());
    });
    h.showModal(d);
    // For a subject the answer is just the code before the dash of the chosen entry.
    EXPECT_EQ(d.risposta(), QStringLiteral("MMMAT"));
  }
  {
    Sce_Cla d(h, Sce_Cla::Modo_Materia, {QStringLiteral("MMITA - ITALIANO")}, QStringLiteral("X"));
    h.onModal<Sce_Cla>(QStringLiteral("Sce_Cla"), [&h](Sce_Cla& s) {
      h.answerMessage(mb::Yes, QStringLiteral("Confermi l'abbandono del Lavoro ?"));
      EXPECT_TRUE(s.Cmd_Fine.click());
    });
    h.showModal(d);
    // Giving up through Fine returns the word End, while the close box below leaves the answer
    // empty and asks for no confirmation.
    EXPECT_EQ(d.risposta(), QStringLiteral("End"));
    EXPECT_EQ(h.messages().back().title, QStringLiteral("Importazione Libri"));
  }
  {
    Sce_Cla d(h, Sce_Cla::Modo_Classe, {QStringLiteral("1A + MM01 - X")}, QStringLiteral("X"));
    h.onModal<Sce_Cla>(QStringLiteral("Sce_Cla"), [](Sce_Cla& s) { EXPECT_TRUE(s.clickCloseBox()); });
    h.showModal(d);
    EXPECT_EQ(d.risposta(), QString());
  }
}

TEST_F(ImportazioneFinestra, LImportazioneDelleSetteAdozioni) {
  QVLISTLI& f = apriImportazione(QStringLiteral("adozioni_7.txt"));
  rispondiSetteAdozioni();
  host().answerMessage(mb::Ok, QStringLiteral("Sono stati associati alle classi n.  7 Libri di testo."));
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().title, f.caption());
  // Four adoptions in 1A and three in 2B make up the seven of the message.
  EXPECT_EQ(
      valore(QStringLiteral("SELECT COUNT(*) FROM tb_lts_lts WHERE fs_lts_classe_id = 'MM01A1'")).toInt(), 4);
  EXPECT_EQ(
      valore(QStringLiteral("SELECT COUNT(*) FROM tb_lts_lts WHERE fs_lts_classe_id = 'MM01B2'")).toInt(), 3);
  EXPECT_TRUE(f.pannello.caption().isEmpty() && f.statusText().isEmpty());

  // The books adopted print on the next vouchers of the class.
  EXPECT_TRUE(f.Opz(0).click());
  scegliClasse(f, QStringLiteral("1A"));
  const QStringList righe = stampaVideo(f);
  ASSERT_FALSE(righe.isEmpty());
  EXPECT_TRUE(righe[11].contains(QStringLiteral("L ALBERO DELLE PAROLE")));
  EXPECT_TRUE(righe[11].contains(QStringLiteral("ITALIANO")));
  EXPECT_TRUE(righe[11].contains(QStringLiteral("ROSSI MARIO")));

  // Again: every adoption is there already.
  EXPECT_TRUE(f.Opz(1).click());
  // The answers of the first run are not remembered: the same questions come again, and come
  // before the messages about books already there.
  rispondiSetteAdozioni();
  // The classes follow the file's order: adoptions 1 to 3 go to 1A, 4 to 6 to 2B, and the seventh
  // to 1A again.
  for (const char* classe : {"MM01A1", "MM01A1", "MM01A1", "MM01B2", "MM01B2", "MM01B2", "MM01A1"})
    host().answerMessage(mb::Ok, QStringLiteral("Il libro in esame è già presente nella classe ") +
                                     QString::fromLatin1(classe));
  EXPECT_TRUE(f.CmdOk.click());
}

TEST_F(ImportazioneFinestra, CasiCheNonScrivonoNulla) {
  // One snapshot serves the whole test: the cases run on the same database and the comparison at
  // the end covers them all.
  const QList<QStringList> prima = archivio();
  {
    QVLISTLI& f = apriImportazione(QStringLiteral("altra_scuola.txt"));
    conferma();
    host().answerMessage(mb::No,
                         QStringLiteral("Il Codice Meccanografico della Scuola sul file AIE <RMMM000000> è "
                                        "diverso da quello della Scuola Selezionata <PGMM812011>."));
    EXPECT_TRUE(f.CmdOk.click());
    EXPECT_TRUE(f.Opz(1).hasFocus());
    EXPECT_EQ(host().messages().back().title, QStringLiteral("Codice Meccanografico della Scuola"));

    // The file of the other school is still chosen, yet refusing the first question ends the run
    // before the school code is compared.
    host().answerMessage(mb::No, QStringLiteral("Prosegui ?"));
    EXPECT_TRUE(f.CmdOk.click());
    EXPECT_TRUE(f.Opz(1).hasFocus());

    // Entry 0 of the list is not a file, so choosing it counts as no choice.
    f.File_Origine.choose(0);
    conferma();
    host().answerMessage(mb::Ok,
                         QStringLiteral("Occorre indicare il nome del file Origine. Impossibile proseguire"));
    EXPECT_TRUE(f.CmdOk.click());
    EXPECT_TRUE(f.File_Origine.hasFocus());
    host().closeForm(f);
  }
  {
    // Stopped by the person ("Interrompi" of the long work) while the file is read and mapped.
    QVLISTLI& f = apriImportazione(QStringLiteral("adozioni_7.txt"));
    conferma();
    // No class or subject answer is registered, because the stop at the first progress comes
    // before any question of the mapping.
    host().stopWorkAtProgress(1);
    host().answerMessage(mb::Ok, QStringLiteral("Importazione abbandonata: nessun libro è stato importato."));
    EXPECT_TRUE(f.CmdOk.click());
    host().closeForm(f);
  }
  {
    QVLISTLI& f = apriImportazione(QStringLiteral("vuoto.txt"));
    conferma();
    host().answerMessage(mb::Ok, QStringLiteral("Nessuna adozione nel file <") +
                                     QDir::toNativeSeparators(cartellaAie + QStringLiteral("vuoto.txt")) +
                                     QStringLiteral(">."));
    EXPECT_TRUE(f.CmdOk.click());
    host().closeForm(f);
  }
  for (const char* nome : {"senza_codice.txt", "prezzo_errato.txt", "caratteri_errati.txt"}) {
    SCOPED_TRACE(nome);
    QVLISTLI& f = apriImportazione(QString::fromLatin1(nome));
    conferma();
    // The text ends at the line number because the reason differs for each file; the reader's own
    // tests check the full messages.
    host().answerMessage(mb::Ok, QStringLiteral("Il file ") +
                                     QDir::toNativeSeparators(cartellaAie + QString::fromLatin1(nome)) +
                                     QStringLiteral(" alla riga 4 "));
    EXPECT_TRUE(f.CmdOk.click());
    EXPECT_TRUE(f.File_Origine.hasFocus());
    host().closeForm(f);
  }
  {
    // Headings only: nothing is written, and the window says so.
    QVLISTLI& f = apriImportazione(QStringLiteral("solo_intestazioni.txt"));
    conferma();
    host().answerMessage(mb::Ok,
                         QStringLiteral("Nessuna adozione nel file <") +
                             QDir::toNativeSeparators(cartellaAie + QStringLiteral("solo_intestazioni.txt")) +
                             QStringLiteral(">."));
    EXPECT_TRUE(f.CmdOk.click());
    EXPECT_TRUE(f.File_Origine.hasFocus());
    host().closeForm(f);
  }
  {
    // Stopped by the person while the lines are written, every question answered: what was written
    // is undone.
    const QList<QStringList> prima = archivio();
    QVLISTLI& f = apriImportazione(QStringLiteral("adozioni_7.txt"));
    rispondiSetteAdozioni();
    // The first progress is the mapping's, the second the writing's.
    host().stopWorkAtProgress(2);
    host().answerMessage(mb::Ok, QStringLiteral("Importazione abbandonata: nessun libro è stato importato."));
    EXPECT_TRUE(f.CmdOk.click());
    // Compared at once with a snapshot taken in this block, so that rows left by the interrupted
    // writing are blamed on this case.
    EXPECT_EQ(archivio(), prima);
    host().closeForm(f);
  }
  {
    // "Fine" confirmed at the second class question.
    QVLISTLI& f = apriImportazione(QStringLiteral("adozioni_7.txt"));
    conferma();
    rispondiClasse(QStringLiteral("1A"));
    rispondiMateria(QStringLiteral("MMMAT"));
    rispondiMateria(QStringLiteral("MMING"));
    // Fine is clicked without choosing; its confirmation is the message registered next. The
    // writing has not begun, since the mapping asks all its questions first.
    host().onModal<Sce_Cla>(QStringLiteral("Sce_Cla"), [](Sce_Cla& d) { EXPECT_TRUE(d.Cmd_Fine.click()); });
    host().answerMessage(mb::Yes, QStringLiteral("Confermi l'abbandono del Lavoro ?"));
    host().answerMessage(mb::Ok, QStringLiteral("Importazione abbandonata: nessun libro è stato importato."));
    EXPECT_TRUE(f.CmdOk.click());
    host().closeForm(f);
  }
  {
    // A write that fails undoes the whole import.
    trigger(QStringLiteral(
        "CREATE TRIGGER guasto BEFORE INSERT ON tb_lts_lts WHEN NEW.fs_lts_classe_id = 'MM01B2' "
        "BEGIN SELECT RAISE(ABORT, 'disco guasto'); END"));
    QVLISTLI& f = apriImportazione(QStringLiteral("adozioni_7.txt"));
    rispondiSetteAdozioni();
    host().answerMessage(mb::Ok,
                         QStringLiteral("Errore durante l'importazione del file ") +
                             QDir::toNativeSeparators(cartellaAie + QStringLiteral("adozioni_7.txt")) +
                             QStringLiteral(" alla riga 5: "));
    EXPECT_TRUE(f.CmdOk.click());
    // The database's own reason stands between the beginning matched above and this ending, so the
    // two are checked apart.
    EXPECT_TRUE(host().messages().back().text.endsWith(QStringLiteral(". Nessun libro è stato importato.")));
    host().closeForm(f);
  }
  {
    // The file goes away after the list was made.
    QVLISTLI& f = apriImportazione(QStringLiteral("doppio.txt"));
    // The name stays in the window's list, so the choice still holds and the import itself has to
    // notice that the file is gone.
    QFile::remove(cartellaAie + QStringLiteral("doppio.txt"));
    conferma();
    host().answerMessage(mb::Ok, QStringLiteral("Non esiste l'Archivio "));
    EXPECT_TRUE(f.CmdOk.click());
  }
  // Compares against the snapshot taken at the top, not the inner one of the same name, whose
  // block has ended.
  EXPECT_EQ(archivio(), prima);
}

TEST_F(ImportazioneFinestra, IParametriScelgonoLaCartella) {
  QVLISTLI& f = apri();
  // The folder ends with a slash because file names are appended to it directly.
  const QString nuova = prova.cartella() + QStringLiteral("/aie2/");
  QDir().mkpath(nuova);
  QFile::copy(fileDati(QStringLiteral("doppio.txt")), nuova + QStringLiteral("doppio.txt"));
  host().onModal(QStringLiteral("ParStDoc"), [nuova](platform::Form& form) {
    // The cast to a reference throws if the form is of another type, so a wrong dialog cannot go
    // unnoticed.
    auto& d = dynamic_cast<output::ParStDoc&>(form);
    EXPECT_TRUE(d.Path_File_Libri.visible());
    d.Path_File_Libri.setText(nuova);
    EXPECT_TRUE(d.CmdOk.click());
  });
  EXPECT_TRUE(f.Altre_Sel4.click());
  // The list is read again after the dialog closes: the two entries are the one at 0, which is no
  // file, and doppio.txt at 1.
  EXPECT_EQ(f.File_Origine.listCount(), 2);
  EXPECT_EQ(f.File_Origine.list(1), QStringLiteral("doppio.txt"));
  // The globals are shared with the rest of the program, so the call mode must read "0" once the
  // dialog is done.
  EXPECT_EQ(shell::globali(ambiente()).Modo_Chiamata, QStringLiteral("0"));
}

}  // namespace prova_libri
