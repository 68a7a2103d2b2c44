/*
 * Clicks the window's picker, parameter, note and filter buttons and checks what each dialog
 * leaves in the window. Tests open the window through apriConPicker, whose callbacks replace the
 * pickers and log each opening in `aperti`. A picker confirms whatever `scelta` holds, so a test
 * sets it before the click. Modal dialogs and message boxes are answered by handlers queued on the
 * host, also ahead of the click.
 */
#include "../prova_alunni.h"

#include "output/note.h"
#include "output/par_st_doc.h"

namespace prova_alunni {

class PulsantiAlunni : public ProvaAlunni {
 protected:
  // Pickers that confirm what the test puts in `scelta`, and a widths dialog that counts.
  QVALSTAL& apriConPicker() {
    Estensioni_QVALSTAL e = sostituti();
    // Builds one callback per area. It reads `scelta` when the button is clicked, not when the
    // callback is made, so a test can change the choice between two clicks on the same window.
    const auto picker = [this](int area) {
      return [this, area](QVALSTAL& f) {
        aperti << area;
        f.Arrays.Campi_Selezionati[std::size_t(area)] = scelta;
      };
    };
    e.Familiar = picker(1);
    e.Curricul = picker(2);
    e.Iscrizio = picker(3);
    e.Varie = picker(4);
    e.ParamSt = [this](QVALSTAL&) { aperti << 9; };
    e.Vis_Lista_Selezioni = [](QVALSTAL&, int dialogo, const QString& aCapo, QString& testo) {
      testo =
          QStringLiteral("Selezioni Correnti:") + aCapo + QStringLiteral("Dialogo %1").arg(dialogo) + aCapo;
    };
    return apri(QStringLiteral("E"), e);
  }
  QList<int> aperti;
  QString scelta;
};

TEST_F(PulsantiAlunni, IPickerDiconoSeLAreaHaCampi) {
  QVALSTAL& f = apriConPicker();
  platform::Button* pulsanti[] = {&f.Altri_Dati1, &f.Altri_Dati2, &f.Altri_Dati3, &f.Altri_Dati4};
  // Areas count from 1, the array and Vis_Sel from 0: area 3 is Altri_Dati3 and Vis_Sel(2).
  for (int area = 1; area <= 4; ++area) {
    SCOPED_TRACE(area);
    ASSERT_TRUE(pulsanti[area - 1]->enabled());
    scelta = QStringLiteral("0102");
    ASSERT_TRUE(pulsanti[area - 1]->click());
    EXPECT_EQ(f.Vis_Sel(area - 1).text(), QStringLiteral("Si"));
    scelta.clear();
    ASSERT_TRUE(pulsanti[area - 1]->click());
    EXPECT_EQ(f.Vis_Sel(area - 1).text(), QStringLiteral("No"));
  }
  EXPECT_EQ(aperti, QList<int>({1, 1, 2, 2, 3, 3, 4, 4}));
}

TEST_F(PulsantiAlunni, IParametriSecondoIlModo) {
  QVALSTAL& f = apriConPicker();
  ASSERT_TRUE(f.Altre_Sel4.click());
  EXPECT_EQ(aperti, QList<int>({9}));

  // In mode "D" the document settings, then the settings and the templates read again.
  const QString cartella = preparaDocumenti({QStringLiteral("A.TXT")});
  QVALSTAL& g = apri(QStringLiteral("D"));
  // One template gives two entries, because the list starts with a blank one; index 1 is therefore
  // A.TXT.
  ASSERT_EQ(g.Lista_Img.listCount(), 2);
  ASSERT_TRUE(g.Lista_Img.choose(1));
  host().onModal(QStringLiteral("ParStDoc"), [&cartella](platform::Form& dialogo) {
    // The person adds a template while the dialog is open.
    QFile nuovo(cartella + QStringLiteral("B.TXT"));
    EXPECT_TRUE(nuovo.open(QIODevice::WriteOnly));
    dialogo.unload();
  });
  ASSERT_TRUE(g.Altre_Sel4.click());
  EXPECT_EQ(voci(g.Lista_Img), QStringList({QString(), QStringLiteral("A.TXT"), QStringLiteral("B.TXT")}));
  EXPECT_EQ(g.Lista_Img.listIndex(), 1);
  // Still the single 9 logged in mode "E": in mode "D" the same button did not call ParamSt.
  EXPECT_EQ(aperti, QList<int>({9}));
}

TEST_F(PulsantiAlunni, LeNoteInCalce) {
  QVALSTAL& f = apriConPicker();
  EXPECT_FALSE(f.Altri_Dati5.enabled());
  // The button is disabled in a newly opened window, so it is enabled by hand to reach the notes
  // dialog.
  f.Altri_Dati5.setEnabled(true);
  host().onModal(QStringLiteral("Note"), [](platform::Form& dialogo) {
    auto& note = dynamic_cast<output::Note&>(dialogo);
    note.Nota(0).setText(QStringLiteral("Prima nota"));
    note.Nota(8).setText(QStringLiteral("Ultima nota"));
    EXPECT_TRUE(note.CmdOk.click());
  });
  ASSERT_TRUE(f.Altri_Dati5.click());
  EXPECT_EQ(f.Note_In_Calce[0], QStringLiteral("Prima nota"));
  EXPECT_EQ(f.Note_In_Calce[8], QStringLiteral("Ultima nota"));
  EXPECT_TRUE(f.Note_In_Calce[4].isEmpty());
  EXPECT_EQ(f.Paragrafo, QStringLiteral("SELEZIONI SU STAMPE ALUNNI"));
  // Note 0 is also written to the shared ini file, under a section equal to Paragrafo.
  EXPECT_EQ(shell::Leggi_Ini(QStringLiteral("Nota_Alunni_0"), QString(),
                             QStringLiteral("SELEZIONI SU STAMPE ALUNNI"), fileIniCondiviso()),
            QStringLiteral("Prima nota"));
}

TEST_F(PulsantiAlunni, IFiltriAttiviInUnMessaggio) {
  QVALSTAL& f = apriConPicker();
  host().answerMessage(mb::Ok, QStringLiteral("Selezioni Correnti:\r\nDialogo 1\r\n"));
  ASSERT_TRUE(f.Vis_Filtri(1).click());
  EXPECT_EQ(host().messages().back().title, f.caption());
  EXPECT_EQ(host().messages().back().style, mb::Information);
}

}  // namespace prova_alunni
