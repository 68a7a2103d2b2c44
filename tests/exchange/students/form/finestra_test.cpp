// The student exchange window driven as a person does: its load and its two layouts, the fields,
// the checks of OK in their order with their focus, the export and the tutors-only import to their
// counts, the run log, the exchange folder and the manual.

#include "shell/messaggi.h"
#include "exchange/students/form/qvalimex.h"
#include "output/stampante.h"
#include "platform/db/connessione.h"
#include "platform/ini/ini.h"
#include "shell/globali.h"
#include "shell/parametri.h"
#include "support/ambiente_prova.h"
#include "support/disco_pieno.h"
#include "support/manuali_prova.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using exchange::students::QVALIMEX;

// These two are only the openings of the questions; the full texts, checked further down, go on
// after them. An answer is therefore matched on a fragment, and an edit to the opening words must
// be repeated here.
const QString kConfermaImport = QStringLiteral("La Funzione scelta consente di Importare le scritture");
const QString kConfermaExport = QStringLiteral("La Funzione scelta consente di Esportare i dati");
const QString kNessunaTestata =
    QStringLiteral("Non è presente il file <testata.txt> necessario per gestire l'importazione. Impossibile proseguire");

// The path is joined at compile time from the BRONDAL_TEST_DATA macro, so it does not depend on
// the directory the tests run in.
QString fixtureScambio(const QString& nome) {
  return QStringLiteral(BRONDAL_TEST_DATA "/scambio_alunni/") + nome;
}

// A file that cannot be opened gives "<assente>" and not an empty array. The check that the log
// exists but is empty relies on this difference.
QByteArray contenuto(const QString& percorso) {
  QFile f(percorso);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArrayLiteral("<assente>");
}

// Base for the window tests: they prepare the ini and the exchange folder, open the window with
// apri, script the answers to its messages and then click. Answers are given before the action
// that needs them, because the message appears while the click or the change of focus is still
// running.
class FinestraScambio : public support::TestConAmbiente {
 protected:
  // The current printer goes into the local ini before any test opens the window, so the form
  // loads with a printer already chosen.
  void SetUp() override {
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
  }
  // The window holds the folder as a Windows path while its messages and the disk use the native
  // one. The trailing separator is kept by the conversion: one expected message simply appends the
  // log's name to this value.
  QString cartella() { return ambiente().percorsi().toNative(QStringLiteral("C:\\EXPORT\\ALUNNI\\")); }
  QString inCartella(const QString& nome) { return QDir(cartella()).filePath(nome); }
  // Sorted by name, so a whole list can be compared at once. A folder that does not exist gives an
  // empty list as well.
  QStringList fileCartella() { return QDir(cartella()).entryList(QDir::Files, QDir::Name); }
  // QFile::copy refuses to overwrite, hence the removal first. An ASSERT here leaves only this
  // helper and not the calling test, and it needs the helper to return void.
  void copia(const QString& origine, const QString& come) {
    QDir().mkpath(cartella());
    QFile::remove(inCartella(come));
    ASSERT_TRUE(QFile::copy(fixtureScambio(origine), inCartella(come)));
  }
  // The four files of a complete set: students, tutors, curricula and the header that the checks
  // of OK compare with the choices on screen.
  void copiaSet(const QString& set) {
    for (const char* nome : {"Ana_Alu.txt", "Ana_Gen.txt", "Cur_Alu.txt", "Testata.txt"})
      copia(set + QLatin1Char('/') + QString::fromLatin1(nome), QString::fromLatin1(nome));
  }
  // The file is closed when the local QFile goes out of scope, so its bytes are on disk before the
  // window reads them.
  void scrivi(const QString& nome, const QByteArray& dati) {
    QDir().mkpath(cartella());
    QFile f(inCartella(nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(dati);
  }
  // The reference is taken before the move, since afterwards the host owns the form; it is valid
  // as long as the host keeps the form. Loading happens inside showForm, so ini values and answers
  // to load messages must be in place before this call.
  QVALIMEX& apri() {
    auto form = std::make_unique<QVALIMEX>(ambiente());
    QVALIMEX& f = *form;
    host().showForm(std::move(form));
    return f;
  }
  // Finds an entry by its leading code, so the tests do not depend on the order of the list. The
  // result is -1 when nothing matches, which a caller must rule out before using it as an index.
  static int voce(const platform::ComboBox& lista, const QString& inizio) {
    for (int i = 0; i < lista.listCount(); ++i)
      if (lista.list(i).startsWith(inizio)) return i;
    return -1;
  }
  // Counts in the database itself, to compare the number the window announces with the rows really
  // added.
  int tutori() {
    platform::db::Recordset rs = ambiente().connessione().query(QStringLiteral("SELECT COUNT(*) FROM tb_alu_tut"));
    return rs.value(0).toInt();
  }
};

TEST_F(FinestraScambio, LoadAndTheTwoLayouts) {
  QVALIMEX& f = apri();
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(f.caption(), QStringLiteral("IMPORT/EXPORT ALUNNI DA VOVED"));
  ASSERT_EQ(f.Scuola_Sel.listCount(), 5);
  EXPECT_EQ(f.Scuola_Sel.listIndex(), 4);  // the work area's school 0005, by its code
  EXPECT_TRUE(f.Scuola_Sel.text().startsWith(QStringLiteral("0005 - SCUOLA SECONDARIA I GRADO - ")));
  EXPECT_EQ(f.Anno_Sc1.text(), QStringLiteral("2024"));
  EXPECT_EQ(f.Anno_Sc2.text(), QStringLiteral("2025"));
  EXPECT_FALSE(f.Anno_Sc2.enabled());
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("124"));
  EXPECT_FALSE(f.Sep_Campo.enabled());
  EXPECT_TRUE(f.dstampa(0).value());
  EXPECT_TRUE(f.Opz(0).value());
  ASSERT_GT(f.Classe_Sel.listCount(), 1);
  EXPECT_TRUE(f.Classe_Sel.list(0).startsWith(QStringLiteral("1A + MM01 - ")));
  // The last entry is blank and stands for no class chosen. The import checks select it by taking
  // listCount() - 1.
  EXPECT_EQ(f.Classe_Sel.list(f.Classe_Sel.listCount() - 1), QString());
  EXPECT_EQ(f.Path_File, QStringLiteral("C:\\EXPORT\\ALUNNI\\"));
  // Nothing in this test creates the folder beforehand: loading the window does.
  EXPECT_TRUE(QFileInfo(cartella()).isDir());
  EXPECT_EQ(shell::globali(ambiente()).Cod_Programma, QStringLiteral("101"));
  EXPECT_EQ(shell::globali(ambiente()).Cod_Area, QStringLiteral("ALU"));

  // What differs between import and export. The pilot print option and the first code box are
  // checked apart, because both layouts show them.
  struct Vista {
    const char* classe;
    bool sezione, anagrafica, silente, argo;
  };
  const auto controlla = [&f](const Vista& v) {
    EXPECT_EQ(f.Lb_Cla.caption(), QString::fromUtf8(v.classe));
    EXPECT_EQ(f.Sez_Or.visible(), v.sezione);
    EXPECT_EQ(f.Lb_Sez.visible(), v.sezione);
    EXPECT_EQ(f.Solo_Anagrafica.visible(), v.anagrafica);
    EXPECT_EQ(f.Imp_Silente.visible(), v.silente);
    EXPECT_EQ(f.Solo_Gen_Argo.visible(), v.argo);
    EXPECT_TRUE(f.St_Pilotata.visible());
    EXPECT_TRUE(f.Cod_In.visible());
  };
  controlla({"Classe Dest.:", true, true, true, true});
  // Both boxes are ticked before the switch so that the two outcomes can be told apart: the export
  // clears Solo_Anagrafica but only hides Imp_Silente.
  ASSERT_TRUE(f.Solo_Anagrafica.click());
  ASSERT_TRUE(f.Imp_Silente.click());
  ASSERT_TRUE(f.Opz(1).click());
  controlla({"Classe Orig.:", false, false, false, false});
  EXPECT_EQ(f.Solo_Anagrafica.value(), 0);
  EXPECT_EQ(f.Imp_Silente.value(), 1) << "left as it was";
  ASSERT_TRUE(f.Opz(0).click());
  controlla({"Classe Dest.:", true, true, true, true});
  // Going back to the import shows the box again but does not bring its tick back.
  EXPECT_EQ(f.Solo_Anagrafica.value(), 0);
}

TEST_F(FinestraScambio, FieldsBehaveAsTyped) {
  QVALIMEX& f = apri();
  EXPECT_TRUE(f.Cod_In.focus());
  // The value is reworked when the box is left, not while it is typed. A number in the first code
  // box is padded to eight digits, 123 becoming 00000123, while the same 123 in the second box
  // stays as typed.
  EXPECT_TRUE(f.Cod_In.edit(QStringLiteral("123")));
  EXPECT_TRUE(f.Cod_Fi.focus());
  EXPECT_EQ(f.Cod_In.text(), QStringLiteral("00000123"));
  EXPECT_TRUE(f.Cod_Fi.edit(QStringLiteral("123")));
  EXPECT_TRUE(f.Cod_In.focus());
  EXPECT_EQ(f.Cod_Fi.text(), QStringLiteral("123"));
  // Text that is not a number is not padded: it loses its trailing blanks and goes to upper case,
  // in both boxes.
  EXPECT_TRUE(f.Cod_In.edit(QStringLiteral("rossi  ")));
  EXPECT_TRUE(f.Cod_Fi.focus());
  EXPECT_EQ(f.Cod_In.text(), QStringLiteral("ROSSI"));
  EXPECT_TRUE(f.Cod_Fi.edit(QStringLiteral("verdi ")));
  EXPECT_TRUE(f.Sez_Or.focus());
  EXPECT_EQ(f.Cod_Fi.text(), QStringLiteral("VERDI"));
  EXPECT_TRUE(f.Sez_Or.edit(QStringLiteral("b")));
  EXPECT_TRUE(f.Anno_Sc1.focus());
  EXPECT_EQ(f.Sez_Or.text(), QStringLiteral("B"));
  // Only digits, "+" and "," reach the year box, "." as ",".
  EXPECT_EQ(f.Anno_Sc1.pressKey('x'), 0);
  EXPECT_EQ(f.Anno_Sc1.pressKey('.'), ',');
  // pressKey returns the key that gets through, with 0 for one that is swallowed; here the control
  // code 7 is dropped.
  EXPECT_EQ(f.Cod_In.pressKey(7), 0);

  // A new year changes the following one and keeps the classes until the school is left.
  const QStringList classi2024 = [&f] {
    QStringList v;
    for (int i = 0; i < f.Classe_Sel.listCount(); ++i) v << f.Classe_Sel.list(i);
    return v;
  }();
  EXPECT_TRUE(f.Anno_Sc1.edit(QStringLiteral("2031")));
  EXPECT_TRUE(f.Cod_In.focus());
  EXPECT_EQ(f.Anno_Sc2.text(), QStringLiteral("2032"));
  // Leaving the year box updates the second year but does not query the classes, so at this point
  // the list still belongs to 2024.
  EXPECT_EQ(f.Classe_Sel.listCount(), classi2024.size());
  // A year that is no number: a beep and the year before.
  for (const char* testo : {"", ",,"}) {
    EXPECT_TRUE(f.Anno_Sc1.focus());
    EXPECT_TRUE(f.Anno_Sc1.edit(QString::fromLatin1(testo)));
    // Read after the typing and just before the box is left, so the single extra beep can only
    // come from leaving it.
    const int beeps = host().beeps();
    EXPECT_TRUE(f.Cod_In.focus());
    EXPECT_EQ(host().beeps(), beeps + 1);
    EXPECT_EQ(f.Anno_Sc1.text(), QStringLiteral("2031"));
    EXPECT_EQ(f.Anno_Sc2.text(), QStringLiteral("2032"));
  }
  EXPECT_TRUE(host().messages().empty());
  // Leaving the school reads its classes of the year typed.
  EXPECT_TRUE(f.Scuola_Sel.focus());
  host().answerMessage(mb::Ok, QStringLiteral("Per l'anno scolastico 2031/2032 non esistono classi associate alla "
                                              "Scuola 0005"));
  EXPECT_TRUE(f.Cod_In.focus());
  EXPECT_EQ(host().messages().back().style, mb::Critical);
  // With no classes for 2031 the old entries are gone and only the blank one remains.
  ASSERT_EQ(f.Classe_Sel.listCount(), 1);
  EXPECT_EQ(f.Classe_Sel.list(0), QString());
}

TEST_F(FinestraScambio, AClassWhoseCourseIsMissingShowsNoDescription) {
  // Changed before the window opens, because the load reads the classes. No course has the code
  // ZZ99, so both halves of the description around the "&" must come out empty, without a message
  // and without dropping the class.
  ambiente().connessione().execute(
      QStringLiteral("UPDATE tb_alu_classi SET fs_classi_cso_id = 'ZZ99' WHERE fs_classi_sc_id = '0005' AND "
                     "fs_classi_as = '2024' AND fi_classi_a_cso = 1"));
  QVALIMEX& f = apri();
  EXPECT_TRUE(host().messages().empty());
  ASSERT_GT(f.Classe_Sel.listCount(), 1);
  EXPECT_TRUE(f.Classe_Sel.list(0).startsWith(QStringLiteral("1A + ZZ99 -  & "))) << f.Classe_Sel.list(0).toStdString();
  // The next class has its own description again.
  const int seconda = voce(f.Classe_Sel, QStringLiteral("2"));
  ASSERT_GE(seconda, 0);
  EXPECT_FALSE(f.Classe_Sel.list(seconda).contains(QStringLiteral(" -  & ")));
}

TEST_F(FinestraScambio, ImportChecksInOrderWithTheirFocus) {
  QVALIMEX& f = apri();
  // No to the question: nothing else, the focus on the import.
  f.Cod_In.setFocus();
  host().answerMessage(mb::No, kConfermaImport);
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_TRUE(f.Opz(0).hasFocus());
  EXPECT_EQ(host().messages().back().title, QStringLiteral("Import Scritture degli Studenti"));
  EXPECT_EQ(host().messages().back().style, mb::YesNo);
  EXPECT_EQ(
      host().messages().back().text,
      QStringLiteral("La Funzione scelta consente di Importare le scritture degli Studenti presenti sul file "
                     "nella cartella <") +
          cartella() +
          QStringLiteral(">.\n\rPrima di proseguire si consiglia di eseguire "
                         "una copia del Data Base di Voved.\n\rProsegui ?"));

  // A folder without text files.
  host().answerMessage(mb::Yes, kConfermaImport);
  // An empty folder gives two messages in a row, first that there are no files and then that the
  // header is missing, so two answers are queued after the Yes.
  host().answerMessage(mb::Ok, QStringLiteral("Non esistono file da importare nella cartella <") +
                                   cartella() + QStringLiteral(">. Impossibile proseguire"));
  host().answerMessage(mb::Ok, kNessunaTestata);
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().style, mb::Information);
  EXPECT_EQ(host().messages().back().title, f.caption());
  EXPECT_TRUE(f.Opz(0).hasFocus());

  // Text files, but no header; with the tutors-only import, no tutor file.
  scrivi(QStringLiteral("ALTRO.TXT"), "x\r\n");
  // An empty Testata.txt is treated like a missing one: the same message follows although the file
  // exists.
  scrivi(QStringLiteral("Testata.txt"), "");
  host().answerMessage(mb::Yes, kConfermaImport);
  host().answerMessage(mb::Ok, kNessunaTestata);
  EXPECT_TRUE(f.CmdOk.click());
  // The tutors-only import does not ask for the header but for Ana_Gen.txt, so the same folder is
  // now refused with another message.
  ASSERT_TRUE(f.Solo_Gen_Argo.click());
  host().answerMessage(mb::Yes, kConfermaImport);
  host().answerMessage(mb::Ok, QStringLiteral("Non è presente il file <Ana_Gen.txt> necessario per gestire "
                                              "l'importazione. Impossibile proseguire"));
  EXPECT_TRUE(f.CmdOk.click());
  // A second click takes the tick off again, so that the cases below run as a full import.
  ASSERT_TRUE(f.Solo_Gen_Argo.click());

  // The whole set, and an old log that no stop may touch.
  copiaSet(QStringLiteral("buono"));
  // Every refusal below must come before the log is rewritten, so the old content works as a
  // marker.
  scrivi(QStringLiteral("Segnalazioni.Log"), "vecchio\r\n");
  // One refused choice: prepara spoils a single field of a valid setup, and fuoco is the control
  // that must hold the focus once the message is closed.
  struct Caso {
    std::function<void()> prepara;
    QString messaggio;
    platform::Control* fuoco;
  };
  // School 0001 is the one that agrees with the IC order written in the set's header. It is the
  // valid starting point, and the first case replaces it with 0005, whose order is MM.
  const int istituto = voce(f.Scuola_Sel, QStringLiteral("0001"));
  // The last two cases are the halves of one rule: section of origin and class of destination go
  // together. A class without a section sends the focus to the section, a section without a class
  // sends it to the class.
  const Caso casi[] = {
      {[&] { f.Scuola_Sel.setListIndex(4); },
       QStringLiteral("L'ordine Scuola su File <IC> è diverso da quello della Scuola Scelta<MM>. Impossibile "
                      "proseguire"),
       &f.Scuola_Sel},
      {[&] { f.Anno_Sc1.setText(QStringLiteral("2023")); },
       QStringLiteral("L'anno scolastico sui file <2024> è diverso da quello scelto <2023>. Impossibile proseguire"),
       &f.Anno_Sc1},
      {[&] { f.Classe_Sel.setListIndex(0); },
       QStringLiteral("Occorre indicare la Sezione di Origine da Importare. Impossibile proseguire"), &f.Sez_Or},
      {[&] { f.Sez_Or.setText(QStringLiteral("A")); },
       QStringLiteral("Occorre indicare la Classe di Destinazione in presenza della Sezione di Origine da Importare. "
                      "Impossibile proseguire"),
       &f.Classe_Sel},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.messaggio.toStdString());
    // Leaving the school list would read its classes again.
    f.Cod_In.setFocus();
    // Every case starts again from choices that agree with the files: year 2024, school 0001,
    // blank class and no section. Without this the field spoiled by the previous case would stop
    // the run first.
    f.Anno_Sc1.setText(QStringLiteral("2024"));
    f.Scuola_Sel.setListIndex(istituto);
    f.Classe_Sel.setListIndex(f.Classe_Sel.listCount() - 1);
    f.Sez_Or.setText(QString());
    c.prepara();
    host().answerMessage(mb::Yes, kConfermaImport);
    host().answerMessage(mb::Ok, c.messaggio);
    EXPECT_TRUE(f.CmdOk.click());
    EXPECT_EQ(host().messages().back().text, c.messaggio);
    EXPECT_EQ(host().messages().back().style, mb::Information);
    EXPECT_EQ(host().messages().back().title, f.caption());
    EXPECT_TRUE(c.fuoco->hasFocus());
    EXPECT_EQ(contenuto(inCartella(QStringLiteral("Segnalazioni.Log"))), "vecchio\r\n");
  }
  // None of the refused runs got as far as counting a student or opening a document.
  EXPECT_EQ(f.PrRiga, 0);
  EXPECT_TRUE(host().documentsOpened().isEmpty());
}

TEST_F(FinestraScambio, TheTutorsOnlyImportCountsAndOpensItsLog) {
  // Only two files are copied: this import works without Testata.txt and without the student
  // files.
  for (const char* nome : {"Ana_Gen.txt", "COMUNI.TXT"})
    copia(QStringLiteral("argo/") + QString::fromLatin1(nome), QString::fromLatin1(nome));
  scrivi(QStringLiteral("Segnalazioni.Log"), "vecchio\r\n");
  // The demo's tutors could share a name with the vendor's.
  ambiente().connessione().execute(QStringLiteral("DELETE FROM tb_alu_tut"));
  QVALIMEX& f = apri();
  ASSERT_TRUE(f.Solo_Gen_Argo.click());
  const int prima = tutori();
  host().answerMessage(mb::Yes, kConfermaImport);
  // The text has two blanks before the number, and the expected string must keep both.
  host().answerMessage(mb::Ok, QStringLiteral("Sono stati importati n.  5 Nuove Anagrafiche."));
  const int beeps = host().beeps();
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().text, QStringLiteral("Sono stati importati n.  5 Nuove Anagrafiche."));
  EXPECT_EQ(host().beeps(), beeps + 1);
  EXPECT_EQ(f.PrRiga, 5);
  EXPECT_EQ(f.Ok_Errori, 0);
  // The vendor's file holds five different tutors and the table was emptied, so all five are new
  // and the number announced must equal the rows added.
  EXPECT_EQ(tutori(), prima + 5);
  EXPECT_EQ(f.pannello.caption(), QString());
  // No header, no lines: an empty log, not opened.
  EXPECT_EQ(contenuto(inCartella(QStringLiteral("Segnalazioni.Log"))), QByteArray());
  EXPECT_TRUE(host().documentsOpened().isEmpty());

  // Without COMUNI.TXT the warning goes to the log, which is opened at the end.
  ASSERT_TRUE(QFile::remove(inCartella(QStringLiteral("COMUNI.TXT"))));
  const QString avviso = QStringLiteral(
      "Il file <COMUNI.TXT> non è presente: i luoghi di nascita e residenza dei tutori non vengono impostati.");
  // The five tutors are already in the table, so this run adds none and ends with the other
  // closing text. The warning comes before it because the answers follow the order of the
  // messages.
  host().answerMessage(mb::Yes, kConfermaImport);
  host().answerMessage(mb::Ok, avviso);
  host().answerMessage(mb::Ok, QStringLiteral("Non Sono stati importati Studenti."));
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_EQ(f.PrRiga, 0);
  EXPECT_EQ(f.Ok_Errori, 1);
  // The exact bytes: the UTF-8 mark once at the start, then "- ", the text shown to the person,
  // and a Windows line end.
  EXPECT_EQ(contenuto(inCartella(QStringLiteral("Segnalazioni.Log"))),
            QByteArray("\xEF\xBB\xBF") + ("- " + avviso + "\r\n").toUtf8());
  EXPECT_EQ(host().documentsOpened(), QStringList{inCartella(QStringLiteral("Segnalazioni.Log"))});
  // The desktop cannot open it: the person is told why.
  host().setOpenDocumentResult(false, QStringLiteral("nessun programma associato"));
  // In the quiet mode the missing COMUNI.TXT is only logged, so no answer is prepared for it; the
  // failed opening of the log is still shown.
  ASSERT_TRUE(f.Imp_Silente.click());
  host().answerMessage(mb::Yes, kConfermaImport);
  host().answerMessage(mb::Ok, QStringLiteral("Non Sono stati importati Studenti."));
  host().answerMessage(mb::Ok, QStringLiteral("Impossibile aprire il file <") + cartella() +
                                   QStringLiteral("Segnalazioni.Log>: nessun programma associato"));
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().style, mb::Information);
}

TEST_F(FinestraScambio, TheImportOfASetCountsLogsAndAsksBeforeOverwriting) {
  copiaSet(QStringLiteral("buono"));
  QVALIMEX& f = apri();
  f.Scuola_Sel.setListIndex(voce(f.Scuola_Sel, QStringLiteral("0001")));
  QStringList avvisi;
  // Answers Yes to questions and OK to the rest, collecting the warnings shown so that they can be
  // compared with the log.
  host().answerAnyMessage([&avvisi](const support::ScriptedHost::Message& m) {
    if (m.style == mb::Information && m.text.startsWith(QStringLiteral("Attenzione!!"))) avvisi << m.text;
    return m.style == mb::YesNo ? mb::Yes : mb::Ok;
  });
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().text, QStringLiteral("Sono stati importati n.  3 Nuove Anagrafiche."));
  EXPECT_EQ(f.PrRiga, 3);
  EXPECT_EQ(f.Ok_Errori, avvisi.size());
  // Without this line the equality above would also hold for a set that raises no warning at all.
  EXPECT_GT(avvisi.size(), 0);
  const QString log = inCartella(QStringLiteral("Segnalazioni.Log"));
  const QByteArray scritto = contenuto(log);
  // The log opens with a line for the source school and year; nothing follows "Cl." because no
  // class was chosen. The warnings come after it, each on a line of its own.
  EXPECT_TRUE(scritto.startsWith(
      "\xEF\xBB\xBF* Da 0001 - ISTITUTO COMPRENSIVO - I.C. PERUGIA 12 - As.2024/2025 Cl.\r\n- "))
      << scritto.toStdString();
  EXPECT_EQ(scritto.count("\r\n- Attenzione!!"), avvisi.size());
  EXPECT_EQ(host().documentsOpened(), QStringList{log});

  // Again, quietly: the warnings only logged; Yes, No and Cancel at the three overwrite questions.
  ASSERT_TRUE(f.Imp_Silente.click());
  QStringList domande;
  host().answerAnyMessage([&domande](const support::ScriptedHost::Message& m) {
    EXPECT_FALSE(m.text.startsWith(QStringLiteral("Attenzione!!"))) << m.text.toStdString();
    // Questions other than the overwrite one, such as the confirmation at the start, still get
    // Yes, so only the overwrite questions are counted.
    if (!m.text.contains(QStringLiteral("Vuoi Sovrascrivere la ANAGRAFICA ?")))
      return m.style == mb::YesNo ? mb::Yes : mb::Ok;
    domande << m.text;
    // The answer depends on the order of the questions: Yes to the first, No to the second, Cancel
    // to the third. That is why exactly one "Si" is expected in the log.
    return domande.size() == 1 ? mb::Yes : domande.size() == 2 ? mb::No : mb::Cancel;
  });
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_EQ(domande.size(), 3);
  // A student who is overwritten is not a new one, so even with one Yes the count stays at zero.
  EXPECT_EQ(host().messages().back().text, QStringLiteral("Non Sono stati importati Studenti."));
  EXPECT_EQ(f.PrRiga, 0);
  const QByteArray secondo = contenuto(log);
  EXPECT_EQ(secondo.count("Vuoi Sovrascrivere la ANAGRAFICA ? Si\r\n"), 1) << secondo.toStdString();
  // The log is written in UTF-8, for the desktop's editor to show every letter.
  EXPECT_TRUE(secondo.contains(
      QStringLiteral("- Lo Studente <BIANCHI LAURA> è già presente nella anagrafica.\n\rVuoi "
                     "Sovrascrivere la ANAGRAFICA ? Si\r\n")
          .toUtf8()))
      << secondo.toStdString();
  // The host keeps adding to this list: one opening from the first run and one from this run.
  EXPECT_EQ(host().documentsOpened().size(), 2);
}

TEST_F(FinestraScambio, TheSampleSetOfAnotherInstallationIsImported) {
  const QString esempio = prova.cartella() + QStringLiteral("/ESEMPIO/");
  QDir().mkpath(esempio);
  for (const char* nome : {"Ana_Alu.txt", "Ana_Gen.txt", "Cur_Alu.txt", "Testata.txt"})
    ASSERT_TRUE(QFile::copy(QStringLiteral(BRONDAL_TEST_DATA "/../../data/esempi/scambio_alunni/") +
                                QString::fromLatin1(nome),
                            esempio + QString::fromLatin1(nome)));
  // Written before the window opens, because the load takes the folder from the shared ini. The
  // log is then expected in this folder too and not in the default one.
  platform::ini::writeString(shell::File_Ini_Condiviso(ambiente()), QStringLiteral("IMPORT EXPORT ALUNNI"),
                             QStringLiteral("Path_File_Import"), esempio);
  QVALIMEX& f = apri();
  f.Scuola_Sel.setListIndex(voce(f.Scuola_Sel, QStringLiteral("0001")));
  host().answerAnyMessage(
      [](const support::ScriptedHost::Message& m) { return m.style == mb::YesNo ? mb::Yes : mb::Ok; });
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().text, QStringLiteral("Sono stati importati n.  3 Nuove Anagrafiche."));
  EXPECT_TRUE(contenuto(esempio + QStringLiteral("Segnalazioni.Log")).contains("associato come <Comune>"));
}

TEST_F(FinestraScambio, TheExportWritesTheSetAndTellsTheCount) {
  QVALIMEX& f = apri();
  ASSERT_TRUE(f.Opz(1).click());
  // No to the question: nothing written, the focus on the import.
  host().answerMessage(mb::No, kConfermaExport);
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().title, QStringLiteral("Export Dati da Anagrafe Alunni"));
  EXPECT_EQ(host().messages().back().text,
            QStringLiteral("La Funzione scelta consente di Esportare i dati relativi agli Studenti Frequentanti "
                           "nell'a.s. Selezionato.\n\rVerranno escluse le anagrafiche prive di Codice Fiscale e i "
                           "curricoli degli alunni incompleti.\n\rProsegui ?"));
  EXPECT_TRUE(f.Opz(0).hasFocus());
  EXPECT_TRUE(fileCartella().isEmpty());

  host().answerMessage(mb::Yes, kConfermaExport);
  // The confirmation is taken by the answer queued just above. The handler gets the remaining
  // messages, and its check would reject the text of the question.
  host().answerAnyMessage([](const support::ScriptedHost::Message& m) {
    // Students without a fiscal code are told and left out; a value the demo leaves Null where the
    // record needs one is told and written empty.
    EXPECT_TRUE(m.text.contains(QStringLiteral("non ha il Codice Fiscale")) ||
                m.text.startsWith(QStringLiteral("Si è verificato un errore sul campo ")) ||
                m.text.startsWith(QStringLiteral("Sono state Esportate le scritture di n. ")))
        << m.text.toStdString();
    return mb::Ok;
  });
  const int beeps = host().beeps();
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_GT(f.PrRiga, 0);
  EXPECT_EQ(host().messages().back().text, QStringLiteral("Sono state Esportate le scritture di n. ") +
                                               shell::Str(f.PrRiga) + QStringLiteral(" Studenti."));
  EXPECT_EQ(host().messages().back().title, f.caption());
  EXPECT_EQ(host().beeps(), beeps + 1);
  EXPECT_EQ(fileCartella(), (QStringList{"Ana_Alu.txt", "Ana_Gen.txt", "Cur_Alu.txt", "Testata.txt"}));
  const QByteArray alunni = contenuto(inCartella(QStringLiteral("Ana_Alu.txt")));
  // Each exported student is one line ended by CR LF, so the line ends must add up to the count
  // announced.
  EXPECT_EQ(alunni.count("\r\n"), f.PrRiga);
  // The header starts with the year, the order of the school and its description, divided by "|",
  // the character with the code 124 shown in the separator box.
  EXPECT_TRUE(contenuto(inCartella(QStringLiteral("Testata.txt")))
                  .startsWith("2024|MM|0005 - SCUOLA SECONDARIA I GRADO - "));
  EXPECT_EQ(f.pannello.caption(), QString());
  EXPECT_FALSE(QFileInfo::exists(inCartella(QStringLiteral("Segnalazioni.Log"))));

  // The set is there: No to the overwrite question leaves it, the focus on OK.
  host().answerAnyMessage({});
  const QString sovrascrivi =
      QStringLiteral("Alcuni file nella cartella <") + cartella() + QStringLiteral("> già esistono.");
  host().answerMessage(mb::Yes, kConfermaExport);
  host().answerMessage(mb::No, sovrascrivi);
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().title, QStringLiteral("Esportazione Personale"));
  EXPECT_TRUE(f.CmdOk.hasFocus());
  // Compared byte by byte with the first export, which shows that No leaves the old file as it was
  // and does not write an equal number of new lines.
  EXPECT_EQ(contenuto(inCartella(QStringLiteral("Ana_Alu.txt"))), alunni);

  // A year without students: Yes deletes the old set, and only the header is written.
  f.Anno_Sc1.setText(QStringLiteral("2031"));
  host().answerMessage(mb::Yes, kConfermaExport);
  host().answerMessage(mb::Yes, sovrascrivi);
  host().answerMessage(mb::Ok, QStringLiteral("Non Sono state Esportate scritture di Studenti."));
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().style, mb::Information);
  EXPECT_EQ(f.PrRiga, 0);
  // These files existed after the first export, so their absence shows that Yes deletes the whole
  // set and not only the files about to be rewritten.
  for (const char* nome : {"Ana_Alu.txt", "Ana_Gen.txt", "Cur_Alu.txt"})
    EXPECT_FALSE(QFileInfo::exists(inCartella(QString::fromLatin1(nome)))) << nome;
  EXPECT_TRUE(contenuto(inCartella(QStringLiteral("Testata.txt"))).startsWith("2031|MM|"));
}

TEST_F(FinestraScambio, AnExportGivenUpAtAFullDiskLeavesNoFileAndTellsNoCount) {
  QVALIMEX& f = apri();
  ASSERT_TRUE(f.Opz(1).click());
  QDir().mkpath(cartella());
  // Records that the disk message really appeared; otherwise a run that stopped earlier would also
  // leave an empty folder and pass.
  bool disco = false;
  host().answerAnyMessage([&disco](const support::ScriptedHost::Message& m) {
    // Neither closing text of the export may appear, the one with a count or the one for no
    // students, as both contain this word.
    EXPECT_FALSE(m.text.contains(QStringLiteral("Esportate"))) << m.text.toStdString();
    if (m.text.startsWith(QStringLiteral("Disco Pieno"))) {
      disco = true;
      return mb::Cancel;
    }
    return m.style == mb::YesNo ? mb::Yes : mb::Ok;
  });
  {
    // The limit lasts only for this block, so the checks after it run on a disk that behaves
    // normally again.
    support::DiscoPieno pieno(300);
    EXPECT_TRUE(f.CmdOk.click());
  }
  EXPECT_TRUE(disco);
  EXPECT_EQ(f.PrRiga, 0);
  EXPECT_EQ(fileCartella(), QStringList());
}

TEST_F(FinestraScambio, AFolderThatCannotBeMadeLeavesTheWindowOpenAndRefusesRuns) {
  // An ordinary file takes the name of the parent folder, so no folder can be created beneath it.
  QFile ostacolo(prova.cartella() + QStringLiteral("/occupato"));
  ASSERT_TRUE(ostacolo.open(QIODevice::WriteOnly));
  ostacolo.close();
  const QString percorso = prova.cartella() + QStringLiteral("/occupato/alunni/");
  platform::ini::writeString(shell::File_Ini_Condiviso(ambiente()), QStringLiteral("IMPORT EXPORT ALUNNI"),
                             QStringLiteral("Path_File_Import"), percorso);
  const QString testo =
      QStringLiteral("La cartella <") + percorso + QStringLiteral("> non è disponibile. Impostarla con il tasto <Parametri>.");
  // Queued before apri because the load itself raises this message, and the window must still open
  // after it.
  host().answerMessage(mb::Ok, testo);
  QVALIMEX& f = apri();
  EXPECT_EQ(host().findOpenForm(QStringLiteral("QVALIMEX")), &f);
  EXPECT_EQ(host().messages().back().style, mb::Information);
  // Import and export are both refused, and only after their own question is answered with Yes.
  // The focus then goes to the button that opens the parameters, which the message tells the
  // person to use.
  for (int run : {0, 1}) {
    ASSERT_TRUE(f.Opz(run).click());
    host().answerMessage(mb::Yes, run == 0 ? kConfermaImport : kConfermaExport);
    host().answerMessage(mb::Ok, testo);
    EXPECT_TRUE(f.CmdOk.click());
    EXPECT_TRUE(f.Altre_Sel4.hasFocus());
  }
}

TEST_F(FinestraScambio, TheParametersDialogChangesTheFolder) {
  QVALIMEX& f = apri();
  const QString nuova = prova.cartella() + QStringLiteral("/nuova/");
  // Stands in for the person while the dialog is open, so it must be registered before the click.
  // It changes the folder in the ini and then unloads the dialog, which lets the click return.
  host().onModal(QStringLiteral("ParStDoc"), [&](platform::Form& dialogo) {
    platform::ini::writeString(shell::File_Ini_Condiviso(ambiente()), QStringLiteral("IMPORT EXPORT ALUNNI"),
                               QStringLiteral("Path_File_Import"), nuova);
    // The value 97 is there only while the dialog is open; after the click it must be back to 0.
    EXPECT_EQ(shell::globali(ambiente()).Modo_Chiamata, QStringLiteral("97"));
    dialogo.unload();
  });
  EXPECT_TRUE(f.Altre_Sel4.click());
  EXPECT_EQ(shell::globali(ambiente()).Modo_Chiamata, QStringLiteral("0"));
  // The window reads the folder again once the dialog is closed and creates it at once, without
  // being reopened.
  EXPECT_EQ(f.Path_File, nuova);
  EXPECT_TRUE(QFileInfo(nuova).isDir());
}

TEST_F(FinestraScambio, HelpOpensItsManual) {
  // The manual has to be in the data folder before the button is pressed, because the path opened
  // is the one in that folder.
  ASSERT_TRUE(support::installaManuale(ambiente(), QStringLiteral("QVALIMEX.PDF")));
  QVALIMEX& f = apri();
  ASSERT_TRUE(f.Help.click());
  const QString manuale = QDir(ambiente().cartelle().dataDir).filePath(QStringLiteral("QVALIMEX.PDF"));
  EXPECT_EQ(host().documentsOpened(), QStringList{manuale});
  EXPECT_TRUE(host().messages().empty());
  // Checks the content as well as the name: the manual must carry the caption of this window.
  EXPECT_TRUE(support::testoPdfCompatto(manuale).contains(support::compatto(QStringLiteral("IMPORT/EXPORT ALUNNI DA VOVED"))));
}

}  // namespace
