/*
 * Checks which page of settings the ParStDoc dialog shows, which values it proposes and where each
 * one is saved. Modo_Chiamata and Cod_Area, set before the dialog is built, choose the page: 96,
 * 97 and 98 open the single-folder pages for staff import, student import and textbooks, while the
 * other codes used here leave the choice to the area. Values are split between a shared and a
 * local settings file, so the tests read the right one after closing. The last tests cover
 * Completa_Parametri_Documenti, which repeats the dialog until the settings are complete or the
 * user gives up, and the folder pickers.
 */
#include "output/par_st_doc.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "stampa_testo.h"
#include "support/ambiente_prova.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace {

using output::ParStDoc;

// The shared settings apart from the local ones, and the program's folder, as on a network install.
class ParStDocTest : public support::TestConAmbiente {
 protected:
  // Only the shared folder is created, not the settings file in it, so a test can check that the
  // dialog never made that file.
  void SetUp() override {
    QDir().mkpath(prova.cartella() + QStringLiteral("/condiviso"));
    g().Path_Ini_Condiviso = prova.cartella() + QStringLiteral("/condiviso/");
    g().Path_Programma = prova.cartella() + QStringLiteral("/programma/");
  }

  shell::Globali& g() { return shell::globali(ambiente()); }
  QString condiviso() { return shell::File_Ini_Condiviso(ambiente()); }
  QString locale() { return shell::File_Ini_Locale(ambiente()); }
  QString leggi(const QString& sezione, const QString& chiave, const QString& file) {
    // The default marks a key that was never written, as opposed to one saved empty.
    return shell::Leggi_Ini(chiave, QStringLiteral("<assente>"), sezione, file);
  }
  QString nativo(const QString& cartella) { return ambiente().percorsi().toNative(cartella); }

  void mostra(int modo, const QString& area, const std::function<void(ParStDoc&)>& gesto) {
    // Both globals are set before the constructor, since together they decide the page and the
    // values proposed.
    g().Modo_Chiamata = QString::number(modo);
    g().Cod_Area = area;
    ParStDoc dialogo(ambiente());
    host().onModal<ParStDoc>(QStringLiteral("ParStDoc"), gesto);
    host().showModal(dialogo);
  }
};

const QString Ambiente = QStringLiteral("AMBIENTE");

TEST_F(ParStDocTest, CartellaImportStudentiProposta) {
  mostra(97, QStringLiteral("ALU"), [](ParStDoc& f) {
    EXPECT_EQ(f.caption(), QStringLiteral("Parametri per la Gestione dei Documenti"));
    EXPECT_TRUE(f.Path_Import_Alunni.isAvailable());
    EXPECT_FALSE(f.Frm_Documenti.visible());
    EXPECT_FALSE(f.Frm_Comuni.visible());
    EXPECT_FALSE(f.Frm_Import_Personale.visible());
    EXPECT_FALSE(f.Frm_Libri.visible());
    // Nothing is stored yet, so this is the proposed folder. Confirming it unchanged must still
    // save it.
    EXPECT_EQ(f.Path_Import_Alunni.text(), QStringLiteral("C:\\EXPORT\\ALUNNI\\"));
    f.CmdOk.click();
  });
  EXPECT_EQ(leggi(QStringLiteral("IMPORT EXPORT ALUNNI"), QStringLiteral("Path_File_Import"), condiviso()),
            QStringLiteral("C:\\EXPORT\\ALUNNI\\"));
  // OK also creates the folder, as nothing in the test does so.
  EXPECT_TRUE(QFileInfo(nativo(QStringLiteral("C:\\EXPORT\\ALUNNI\\"))).isDir());
}

TEST_F(ParStDocTest, CartellaCheNonSiPuoCreareRifiutata) {
  // A file where a folder of the path should be.
  const QString file = prova.cartella() + QStringLiteral("/occupato");
  // Opening for writing is enough to create the file. A plain file cannot contain a folder, so
  // creating ALUNNI below it must fail.
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  // The answer is prepared before the dialog opens, because the message comes up while OK is being
  // handled.
  host().answerMessage(platform::mb::Ok, QStringLiteral("Il percorso indicato per i file non è corretto"));
  mostra(97, QString(), [&file](ParStDoc& d) {
    d.Path_Import_Alunni.focus();
    d.Path_Import_Alunni.edit(file + QStringLiteral("/ALUNNI/"));
    d.CmdOk.click();
    // A refused folder keeps the dialog open with the focus back on its box. The user can correct
    // it or, as here, cancel, which also ends the modal call.
    EXPECT_TRUE(d.isLoaded());
    EXPECT_EQ(d.focused(), &d.Path_Import_Alunni);
    d.CmdAnnulla.click();
  });
  // The refused path must not have been saved before the check failed.
  EXPECT_EQ(leggi(QStringLiteral("IMPORT EXPORT ALUNNI"), QStringLiteral("Path_File_Import"), condiviso()),
            QStringLiteral("<assente>"));
  EXPECT_EQ(host().messages().at(0).style, platform::mb::Exclamation);
}

TEST_F(ParStDocTest, CartellaImportPersonaleMaiuscolaConSeparatore) {
  mostra(96, QStringLiteral("PER"), [](ParStDoc& f) {
    EXPECT_EQ(f.Path_Import_Personale.text(), QStringLiteral("C:\\EXPORT\\PERSONALE\\"));
    f.Path_Import_Personale.focus();
    f.Path_Import_Personale.edit(QStringLiteral("c:\\import\\dipendenti"));
    // Leaving the box puts the path in capitals and adds the final separator.
    f.tab();
    EXPECT_EQ(f.Path_Import_Personale.text(), QStringLiteral("C:\\IMPORT\\DIPENDENTI\\"));
    f.Path_Import_Personale.focus();
    f.Path_Import_Personale.edit(QStringLiteral("c:\\import\\ata"));
    // Enter confirms without leaving the box: the folder is kept the same way.
    f.pressEnter();
  });
  // The last edit was c:\import\ata, confirmed from inside the box. If the path were adjusted only
  // on leaving the box, it would be saved as typed.
  EXPECT_EQ(leggi(QStringLiteral("IMPORT EXPORT PERSONALE"), QStringLiteral("Path_File_Import"), condiviso()),
            QStringLiteral("C:\\IMPORT\\ATA\\"));
  EXPECT_TRUE(QFileInfo(nativo(QStringLiteral("C:\\IMPORT\\ATA\\"))).isDir());
}

TEST_F(ParStDocTest, CartellaLibriDiTestoLettaEScritta) {
  // Stored before the dialog opens, so this folder must appear in place of the proposed
  // C:\LIBRI_TESTO\.
  shell::Scrive_Ini(ambiente(), QStringLiteral("SELEZIONI SU STAMPE LIBRI DI TESTO"),
                    QStringLiteral("Path_File_Libri"), QStringLiteral("D:\\AIE\\"), condiviso());
  mostra(98, QStringLiteral("ALU"), [](ParStDoc& f) {
    EXPECT_TRUE(f.Frm_Libri.visible());
    EXPECT_EQ(f.Path_File_Libri.text(), QStringLiteral("D:\\AIE\\"));
    f.Path_File_Libri.edit(QStringLiteral("D:\\AIE\\2025\\"));
    f.CmdOk.click();
  });
  EXPECT_EQ(leggi(QStringLiteral("SELEZIONI SU STAMPE LIBRI DI TESTO"), QStringLiteral("Path_File_Libri"),
                  condiviso()),
            QStringLiteral("D:\\AIE\\2025\\"));
  EXPECT_TRUE(QFileInfo(nativo(QStringLiteral("D:\\AIE\\2025\\"))).isDir());
}

TEST_F(ParStDocTest, LibriDiTestoPropostiQuandoMancano) {
  mostra(98, QString(), [](ParStDoc& f) {
    EXPECT_EQ(f.Path_File_Libri.text(), QStringLiteral("C:\\LIBRI_TESTO\\"));
    f.CmdAnnulla.click();
  });
  // The proposal exists only on screen: after Cancel the key is still absent.
  EXPECT_EQ(leggi(QStringLiteral("SELEZIONI SU STAMPE LIBRI DI TESTO"), QStringLiteral("Path_File_Libri"),
                  condiviso()),
            QStringLiteral("<assente>"));
}

TEST_F(ParStDocTest, DocumentiAlunni) {
  // Stored without a final separator on purpose: the box shows it unchanged, and the separator is
  // added only when OK saves it.
  shell::Scrive_Ini(ambiente(), Ambiente, QStringLiteral("Path_Testi"), QStringLiteral("C:\\MATRICI"),
                    condiviso());
  // The editors belong to the local file, unlike the folders of this page, which are shared.
  shell::Scrive_Ini(ambiente(), Ambiente, QStringLiteral("Editor_Rtf"), QStringLiteral("lowriter"), locale());
  mostra(0, QStringLiteral("ALU"), [](ParStDoc& f) {
    EXPECT_EQ(f.Frm_Documenti.caption(), QStringLiteral("Parametri per stampa documenti da Alunni"));
    EXPECT_TRUE(f.Frm_Comuni.visible());
    EXPECT_TRUE(f.Est_File.isAvailable());
    EXPECT_TRUE(f.Cod_Ist.isAvailable());
    EXPECT_FALSE(f.Ambito_Territoriale.isAvailable());
    EXPECT_FALSE(f.Path_Acrobat.isAvailable());
    EXPECT_FALSE(f.Frm_Import_Alunni.visible());
    EXPECT_EQ(f.Path_Img.text(), QStringLiteral("C:\\MATRICI"));
    // The student page proposes no folder for generated files, whereas the staff and budget pages
    // do.
    EXPECT_EQ(f.Path_Gen.text(), QString());
    EXPECT_EQ(f.Editor_Rtf.text(), QStringLiteral("lowriter"));
    f.Path_Gen.edit(QStringLiteral("C:\\DOC_ALU"));
    f.Est_File.edit(QStringLiteral("TXT"));
    f.Cod_Ist.edit(QStringLiteral("0001"));
    f.Editor_Testi.edit(QStringLiteral("gedit"));
    f.CmdOk.click();
  });
  // The same two boxes are saved under keys that depend on the area: Path_Img goes to Path_Testi
  // here, to Path_Img_Per for staff and to Path_Img_Bil for the budget, and Path_Gen changes key
  // in the same way.
  EXPECT_EQ(leggi(Ambiente, QStringLiteral("Path_Testi"), condiviso()), QStringLiteral("C:\\MATRICI\\"));
  EXPECT_EQ(leggi(Ambiente, QStringLiteral("Path_File_Rtf"), condiviso()), QStringLiteral("C:\\DOC_ALU\\"));
  EXPECT_EQ(leggi(Ambiente, QStringLiteral("Estens_files"), condiviso()), QStringLiteral("TXT"));
  EXPECT_EQ(leggi(Ambiente, QStringLiteral("Cod_Ist_Prin"), condiviso()), QStringLiteral("0001"));
  EXPECT_EQ(leggi(Ambiente, QStringLiteral("Editor_Testi"), locale()), QStringLiteral("gedit"));
  EXPECT_EQ(leggi(Ambiente, QStringLiteral("Editor_Rtf"), locale()), QStringLiteral("lowriter"));
  // An editor saved in the shared file would be imposed on the other users of it, so the key must
  // stay absent there.
  EXPECT_EQ(leggi(Ambiente, QStringLiteral("Editor_Testi"), condiviso()), QStringLiteral("<assente>"));
}

TEST_F(ParStDocTest, DocumentiAlunniCartelleVuoteRestanoVuote) {
  mostra(0, QStringLiteral("ALU"), [](ParStDoc& f) { f.CmdOk.click(); });
  // An empty folder is written as empty. Adding the separator without checking for that would
  // store a lone separator as the path.
  EXPECT_EQ(leggi(Ambiente, QStringLiteral("Path_Testi"), condiviso()), QString());
  EXPECT_EQ(leggi(Ambiente, QStringLiteral("Path_File_Rtf"), condiviso()), QString());
}

TEST_F(ParStDocTest, DocumentiPersonaleConValoriProposti) {
  // The test writes no value of its own for this key, so it reads what is there before the dialog
  // opens: the box must show it and OK must leave it unchanged.
  const QString voved = leggi(Ambiente, QStringLiteral("Path_Voved"), locale());
  mostra(0, QStringLiteral("PER"), [this, &voved](ParStDoc& f) {
    EXPECT_EQ(f.Path_Voved.text(), voved);
    EXPECT_EQ(f.Frm_Documenti.caption(), QStringLiteral("Parametri per stampa documenti da Personale"));
    EXPECT_FALSE(f.Est_File.isAvailable());
    EXPECT_TRUE(f.Path_Acrobat.isAvailable());
    // The templates' folder is the person's own, never the install's read-only one.
    EXPECT_EQ(f.Path_Img.text(), ambiente().cartelle().userDataDir + QStringLiteral("/IMG/"));
    EXPECT_EQ(f.Path_Gen.text(), QStringLiteral("C:\\DOC_PER\\"));
    // An editor is proposed here although none is stored, and OK saves the proposal. The budget
    // page ends up with an empty key instead.
    EXPECT_EQ(f.Editor_Rtf.text(), QStringLiteral("C:\\PROGRAMMI\\MICROSOFT OFFICE\\OFFICE\\WINWORD.EXE"));
    f.Path_Acrobat.edit(QStringLiteral("okular"));
    f.CmdOk.click();
  });
  EXPECT_EQ(leggi(Ambiente, QStringLiteral("Path_Img_Per"), condiviso()),
            ambiente().cartelle().userDataDir + QStringLiteral("/IMG/"));
  EXPECT_EQ(leggi(Ambiente, QStringLiteral("Path_File_Per"), condiviso()), QStringLiteral("C:\\DOC_PER\\"));
  // A value left blank is saved as an empty key, not skipped.
  EXPECT_EQ(leggi(Ambiente, QStringLiteral("Cod_Ist_Prin"), condiviso()), QString());
  EXPECT_EQ(leggi(Ambiente, QStringLiteral("Editor_Rtf"), locale()),
            QStringLiteral("C:\\PROGRAMMI\\MICROSOFT OFFICE\\OFFICE\\WINWORD.EXE"));
  EXPECT_EQ(leggi(Ambiente, QStringLiteral("Path_Acrobat"), locale()), QStringLiteral("okular"));
  EXPECT_EQ(leggi(Ambiente, QStringLiteral("Path_Voved"), locale()), voved);
  EXPECT_EQ(leggi(Ambiente, QStringLiteral("Path_File_Xml_Avcp"), locale()), QString());
  EXPECT_TRUE(QFileInfo(nativo(QStringLiteral("C:\\DOC_PER\\"))).isDir());
}

TEST_F(ParStDocTest, DocumentiPersonaleNellaCartellaDelleMatriciRifiutati) {
  // Prepared for the first OK only; the second one must pass without a message.
  host().answerMessage(platform::mb::Ok,
                       QStringLiteral("I files generati dalla procedura non possono confluire nella stessa "
                                      "cartella dei files matrice"));
  mostra(0, QStringLiteral("PER"), [](ParStDoc& f) {
    f.Path_Img.edit(QStringLiteral(" c:\\doc_per"));
    f.Path_Gen.edit(QString());
    f.CmdOk.click();
    EXPECT_TRUE(f.isLoaded());
    EXPECT_EQ(f.focused(), &f.Path_Gen);
    // A folder inside the templates' one is accepted: only the very same folder is refused.
    f.Path_Gen.edit(QStringLiteral("C:\\DOC_PER\\GENERATI"));
    f.CmdOk.click();
  });
  // This page keeps the case as typed and only trims and adds the separator, unlike the staff
  // import page, which puts typed folders in capitals.
  EXPECT_EQ(leggi(Ambiente, QStringLiteral("Path_Img_Per"), condiviso()), QStringLiteral("c:\\doc_per\\"));
  EXPECT_EQ(leggi(Ambiente, QStringLiteral("Path_File_Per"), condiviso()),
            QStringLiteral("C:\\DOC_PER\\GENERATI\\"));
  EXPECT_TRUE(QFileInfo(nativo(QStringLiteral("C:\\DOC_PER\\GENERATI\\"))).isDir());
}

TEST_F(ParStDocTest, DocumentiBilancio) {
  // The index of the box is the suffix of the key, so Rappresentante_2 must show up in
  // Rappresentante(2).
  shell::Scrive_Ini(ambiente(), Ambiente, QStringLiteral("Rappresentante_2"), QStringLiteral("Dott. Verdi"),
                    condiviso());
  mostra(0, QStringLiteral("CNT"), [](ParStDoc& f) {
    EXPECT_FALSE(f.Est_File.isAvailable());
    EXPECT_FALSE(f.Cod_Ist.isAvailable());
    EXPECT_TRUE(f.Ambito_Territoriale.isAvailable());
    EXPECT_EQ(f.Path_Gen.text(), QStringLiteral("C:\\DOC_BIL\\"));
    EXPECT_EQ(f.Rappresentante(2).text(), QStringLiteral("Dott. Verdi"));
    f.Path_Img.edit(QStringLiteral("C:\\MATRICI_BIL"));
    f.Ambito_Territoriale.edit(QStringLiteral("Ambito 2 Perugia"));
    f.Rappresentante(1).edit(QStringLiteral("Prof. Rossi"));
    f.CmdOk.click();
  });
  EXPECT_EQ(leggi(Ambiente, QStringLiteral("Path_Img_Bil"), condiviso()),
            QStringLiteral("C:\\MATRICI_BIL\\"));
  // The proposed folder was never edited, yet OK saves it like a typed one.
  EXPECT_EQ(leggi(Ambiente, QStringLiteral("Path_File_Bil"), condiviso()), QStringLiteral("C:\\DOC_BIL\\"));
  EXPECT_EQ(leggi(Ambiente, QStringLiteral("Ambito_Territoriale"), condiviso()),
            QStringLiteral("Ambito 2 Perugia"));
  EXPECT_EQ(leggi(Ambiente, QStringLiteral("Rappresentante_1"), condiviso()), QStringLiteral("Prof. Rossi"));
  // The stored name was not touched in the dialog and must survive the save, while the unused
  // third one is written empty.
  EXPECT_EQ(leggi(Ambiente, QStringLiteral("Rappresentante_2"), condiviso()), QStringLiteral("Dott. Verdi"));
  EXPECT_EQ(leggi(Ambiente, QStringLiteral("Rappresentante_3"), condiviso()), QString());
  EXPECT_EQ(leggi(Ambiente, QStringLiteral("Editor_Rtf"), locale()), QString());
}

// A caller code left over by another window does not change the page of a document form.
TEST_F(ParStDocTest, CodiceDiChiamataEstraneoMostraIDocumenti) {
  // 16 is also the kind that makes List_Rec show the caller's own lines. Both dialogs read the
  // same global, so a value meant for one can still be there when the other opens.
  mostra(16, QStringLiteral("PER"), [](ParStDoc& f) {
    EXPECT_TRUE(f.Frm_Documenti.visible());
    EXPECT_EQ(f.Frm_Documenti.caption(), QStringLiteral("Parametri per stampa documenti da Personale"));
    EXPECT_FALSE(f.Frm_Import_Alunni.visible());
    f.CmdAnnulla.click();
  });
}

TEST_F(ParStDocTest, AreaSenzaDocumentiMostraSoloGliEditor) {
  // This area has no folders of its own for documents, so only the frame shared by the document
  // pages remains.
  mostra(0, QStringLiteral("STI"), [](ParStDoc& f) {
    EXPECT_FALSE(f.Frm_Documenti.visible());
    EXPECT_TRUE(f.Frm_Comuni.visible());
    f.Editor_Testi.edit(QStringLiteral("kate"));
    f.CmdOk.click();
  });
  EXPECT_EQ(leggi(Ambiente, QStringLiteral("Editor_Testi"), locale()), QStringLiteral("kate"));
}

TEST_F(ParStDocTest, AnnullaEChiusuraNonScrivonoNiente) {
  // The three lambdas have three different types; std::function gives them a common one, so that
  // they fit in one array.
  const std::function<void(ParStDoc&)> chiusure[] = {
      [](ParStDoc& f) { f.CmdAnnulla.click(); },
      [](ParStDoc& f) { f.pressEscape(); },
      [](ParStDoc& f) { f.clickCloseBox(); },
  };
  for (const auto& chiudi : chiusure) {
    mostra(0, QStringLiteral("ALU"), [&chiudi](ParStDoc& f) {
      // One shared and one local setting are changed, so a stray write to either file is noticed.
      f.Path_Img.edit(QStringLiteral("C:\\ALTRO\\"));
      f.Editor_Testi.edit(QStringLiteral("vi"));
      chiudi(f);
      EXPECT_FALSE(f.isLoaded());
    });
  }
  // The file must not exist at all, which also rules out a write made just by opening the dialog.
  EXPECT_FALSE(QFile::exists(condiviso()));
  EXPECT_EQ(leggi(Ambiente, QStringLiteral("Editor_Testi"), locale()), QStringLiteral("<assente>"));
}

// A document form insists on its settings, but the person may give up.
TEST_F(ParStDocTest, ImpostazioniMancantiSiCompletanoOppureSiRinuncia) {
  // Reads the file again at each call, so it sees what the dialog has just saved. Only an absent
  // key counts as incomplete; one saved empty would pass.
  const auto completi = [this] {
    return leggi(Ambiente, QStringLiteral("Path_Testi"), condiviso()) != "<assente>";
  };
  // Only the end of the question, which is enough to match the prepared answers. Its full wording
  // is checked once below.
  const QString domanda = QStringLiteral("Vuoi rinunciare ?");
  g().Cod_Area = QStringLiteral("ALU");

  // Left without them: the question; No shows the settings again, even after another dialog's code.
  g().Modo_Chiamata = QStringLiteral("16");
  // Two handlers are prepared for the same dialog and are used in order: the first leaves without
  // saving, the second fills in a folder and confirms. Between them comes the question, answered
  // No.
  host().onModal<ParStDoc>(QStringLiteral("ParStDoc"), [](ParStDoc& f) {
    EXPECT_TRUE(f.Frm_Documenti.visible());
    f.CmdAnnulla.click();
  });
  host().answerMessage(platform::mb::No, domanda);
  host().onModal<ParStDoc>(QStringLiteral("ParStDoc"), [](ParStDoc& f) {
    f.Path_Img.edit(QStringLiteral("C:\\MODELLI"));
    f.CmdOk.click();
  });
  EXPECT_TRUE(output::Completa_Parametri_Documenti(ambiente(), completi));
  // Stops here on a wrong count, because back() needs at least one message.
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages().back().text,
            QStringLiteral("I parametri per la gestione dei documenti non sono "
                           "completi.\n\rVuoi rinunciare ?"));
  EXPECT_EQ(host().messages().back().style, platform::mb::YesNo | platform::mb::Question);

  // Complete: nothing is shown.
  EXPECT_TRUE(output::Completa_Parametri_Documenti(ambiente(), completi));
  // Still one message, so with the settings complete the question was not asked again.
  EXPECT_EQ(host().messages().size(), 1u);

  // Yes gives up.
  host().onModal<ParStDoc>(QStringLiteral("ParStDoc"), [](ParStDoc& f) { f.clickCloseBox(); });
  host().answerMessage(platform::mb::Yes, domanda);
  // A condition that is never met leaves Yes as the only way out, so the result must be false. The
  // count of two shows that the question came up once in this call.
  EXPECT_FALSE(output::Completa_Parametri_Documenti(ambiente(), [] { return false; }));
  EXPECT_EQ(host().messages().size(), 2u);
}

// Beside every folder the dialog asks for there is a picker; the folder picked is kept as the system
// names it, also on the staff import page that keeps the typed folders in capitals.
TEST_F(ParStDocTest, OgniCartellaHaIlSuoSelettore) {
  // The box and the button are given as functions, because the dialog they belong to exists only
  // once mostra has built it.
  struct Caso {
    int modo;
    const char* area;
    std::function<platform::TextBox&(ParStDoc&)> casella;
    std::function<platform::Button&(ParStDoc&)> tasto;
    const char* sezione;
    const char* chiave;
    // Tells which settings file must hold the key: the shared one when true, the local one when
    // false.
    bool condiviso;
  };
  // The return types are written out because without them the lambdas would return the controls by
  // value instead of by reference to the dialog's own.
  const Caso casi[] = {
      {0, "PER", [](ParStDoc& f) -> platform::TextBox& { return f.Path_Img; },
       [](ParStDoc& f) -> platform::Button& { return f.Scegli_Path_Img; }, "AMBIENTE", "Path_Img_Per", true},
      {0, "PER", [](ParStDoc& f) -> platform::TextBox& { return f.Path_Gen; },
       [](ParStDoc& f) -> platform::Button& { return f.Scegli_Path_Gen; }, "AMBIENTE", "Path_File_Per", true},
      {0, "PER", [](ParStDoc& f) -> platform::TextBox& { return f.Path_Voved; },
       [](ParStDoc& f) -> platform::Button& { return f.Scegli_Path_Voved; }, "AMBIENTE", "Path_Voved", false},
      {0, "PER", [](ParStDoc& f) -> platform::TextBox& { return f.Path_File_Xml_Avcp; },
       [](ParStDoc& f) -> platform::Button& { return f.Scegli_Path_File_Xml_Avcp; }, "AMBIENTE",
       "Path_File_Xml_Avcp", false},
      {96, "PER", [](ParStDoc& f) -> platform::TextBox& { return f.Path_Import_Personale; },
       [](ParStDoc& f) -> platform::Button& { return f.Scegli_Path_Import_Personale; },
       "IMPORT EXPORT PERSONALE", "Path_File_Import", true},
      {97, "ALU", [](ParStDoc& f) -> platform::TextBox& { return f.Path_Import_Alunni; },
       [](ParStDoc& f) -> platform::Button& { return f.Scegli_Path_Import_Alunni; }, "IMPORT EXPORT ALUNNI",
       "Path_File_Import", true},
      {98, "ALU", [](ParStDoc& f) -> platform::TextBox& { return f.Path_File_Libri; },
       [](ParStDoc& f) -> platform::Button& { return f.Scegli_Path_File_Libri; },
       "SELEZIONI SU STAMPE LIBRI DI TESTO", "Path_File_Libri", true},
  };
  int n = 0;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.chiave);
    // A new folder for each round, Scelta1, Scelta2 and so on, so a path left from an earlier
    // round cannot pass for the current one. The small letters matter too: they would reveal a
    // path put in capitals.
    const QString scelta = prova.cartella() + QStringLiteral("/Scelta%1").arg(++n);
    QDir().mkpath(scelta);
    // The choice is prepared before the click, which asks for the folder and continues with it at
    // once.
    host().answerFolder(scelta);
    mostra(c.modo, QString::fromLatin1(c.area), [&](ParStDoc& f) {
      platform::Button& tasto = c.tasto(f);
      EXPECT_TRUE(tasto.isAvailable());
      // The button must sit in the same frame and on the same row as its box, so that both show
      // and hide together and line up.
      EXPECT_EQ(tasto.frame(), c.casella(f).frame());
      EXPECT_EQ(tasto.grid().row, c.casella(f).grid().row);
      ASSERT_TRUE(tasto.click());
      // A picked folder gets the final separator but keeps its case, even on page 96, where typed
      // paths become capitals: on a system that distinguishes case, the capitals would name
      // another folder.
      EXPECT_EQ(c.casella(f).text(), scelta + QLatin1Char('/'));
      // The other page's pickers stay hidden with their boxes.
      if (c.modo == 96) {
        EXPECT_FALSE(f.Scegli_Path_Voved.isAvailable());
      }
      // The picker only fills the box; it is OK that saves the folder, and it must neither refuse
      // nor change it.
      f.CmdOk.click();
      EXPECT_FALSE(f.isLoaded());
    });
    // Read after closing, from the file named by the case. Saving again must not add a second
    // separator or change the case.
    EXPECT_EQ(leggi(QString::fromLatin1(c.sezione), QString::fromLatin1(c.chiave),
                    c.condiviso ? condiviso() : locale()),
              scelta + QLatin1Char('/'));
  }
}

}  // namespace
