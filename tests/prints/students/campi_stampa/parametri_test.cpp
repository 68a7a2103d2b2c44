/*
 * Checks what the student report window reads from the shared settings file when it opens, and
 * what it writes back there. Each test puts values in that file, opens the window with the real
 * section reader through conLettura, then looks at the window's arrays, its list and the file
 * itself. Settings have to be written before apri, because the checks right after it expect them
 * already loaded. Kind "E" works on the student section and kind "D" on the documents section,
 * which also needs the RTF editor from the local file.
 */
#include "prova_campi.h"

#include "output/par_st_doc.h"
#include "prints/students/definizioni_alunni.h"

namespace prova_alunni {

namespace {

const QString kAlunni = QStringLiteral("SELEZIONI SU STAMPE ALUNNI");
const QString kDocumenti = QStringLiteral("SELEZIONI SU STAMPE DOCUMENTI ALUNNI");
const QString kLunghezze = QStringLiteral("LUNGHEZZA CAMPI SU STAMPE ALUNNI");

// Pads the number to three digits with zeros, so 4 gives "Selezione004" and 26 gives
// "Selezione026". Numbers start from 0, the same as the index in Stampe_Salvate.
QString chiave(int n) {
  return QStringLiteral("Selezione%1").arg(n, 3, 10, QLatin1Char('0'));
}

}  // namespace

class ParametriArea : public ProvaCampi {
 protected:
  // Starts from the extensions of conMiei and replaces just the parameter reader, so the pickers
  // and the widths dialog stay those of the other tests in this folder.
  Estensioni_QVALSTAL conLettura() {
    Estensioni_QVALSTAL e = conMiei();
    e.leggi_Parametri_Area = prints::students::leggi_Parametri_Area;
    return e;
  }
  void scriviIni(const QString& sezione, const QString& chiave, const QString& valore) {
    platform::ini::writeString(fileIniCondiviso(), sezione, chiave, valore);
  }
  // Every document setting but the RTF editor, which `conEditorRtf` adds.
  void impostazioniDocumenti(bool conEditorRtf) {
    preparaDocumenti();
    if (conEditorRtf)
      platform::ini::writeString(prova.localIni(), QStringLiteral("AMBIENTE"), QStringLiteral("Editor_Rtf"),
                                 QStringLiteral("wordpad"));
  }
};

// The fallback "<nessuna>" at the end tells a missing key from an empty one: opening kind "E" must
// not write definitions in the documents section.
TEST_F(ParametriArea, SezioneVuotaDelleStampe) {
  QVALSTAL& f = apri(QStringLiteral("E"), conLettura());
  for (const QString& s : f.Arrays.Stampe_Salvate) EXPECT_TRUE(s.isEmpty());
  for (const QString& n : f.Note_Stampa) EXPECT_TRUE(n.isEmpty());
  EXPECT_EQ(f.Stampa_Sel.listCount(), 0);
  // Missing widths: the load's defaults.
  for (std::size_t k = 0; k < 5; ++k)
    EXPECT_EQ(f.Arrays.Lunghezze_Campi_Aree[k], prints::students::Lunghezze_Predefinite()[k]) << k;
  EXPECT_EQ(ini(kDocumenti, chiave(0)), QStringLiteral("<nessuna>"));
  EXPECT_TRUE(host().messages().empty());
}

// The definitions run without gaps: a missing key ends them. Footnotes and widths as stored.
TEST_F(ParametriArea, DefinizioniNoteELarghezze) {
  // Key 5 is left out on purpose. Reading goes 0 to 4 and stops at the gap, so the list gets five
  // rows and number 6, though stored, is not loaded.
  for (const int n : {0, 1, 2, 3, 4, 6})
    scriviIni(kAlunni, chiave(n), QStringLiteral("|STAMPA %1|0304|||||0|").arg(n));
  scriviIni(kAlunni, QStringLiteral("Nota_Alunni_3"), QStringLiteral("NOTA TRE"));
  // Widths are stored as two digits for each field, so 60 characters cover the 30 fields of the
  // enrolments area, and the first pair "11" is read as the number 11 below.
  const QString iscrizioni = QString(60, QLatin1Char('1'));
  scriviIni(kLunghezze, QStringLiteral("Iscrizioni"), iscrizioni);
  QVALSTAL& f = apri(QStringLiteral("E"), conLettura());
  EXPECT_EQ(f.Arrays.Stampe_Salvate[4], QStringLiteral("|STAMPA 4|0304|||||0|"));
  EXPECT_TRUE(f.Arrays.Stampe_Salvate[5].isEmpty());
  EXPECT_TRUE(f.Arrays.Stampe_Salvate[6].isEmpty());
  EXPECT_EQ(f.Stampa_Sel.listCount(), 5);
  EXPECT_EQ(f.Note_Stampa[3], QStringLiteral("NOTA TRE"));
  EXPECT_TRUE(f.Note_Stampa[4].isEmpty());
  // The key "Iscrizioni" fills index 3 of the raw strings and Lunghezze_Area_4 of the numbers: the
  // first counts areas from 0, the second from 1.
  EXPECT_EQ(f.Arrays.Lunghezze_Campi_Aree[3], iscrizioni);
  EXPECT_EQ(f.Lunghezze.Lunghezze_Area_4[0], 11);
  // Area 2 has no key in the file and keeps its default, which shows that one stored width does
  // not disturb the others.
  EXPECT_EQ(f.Arrays.Lunghezze_Campi_Aree[2], prints::students::Lunghezze_Predefinite()[2]);
}

// An empty documents section gets the 27 built-in definitions, and reads them back.
TEST_F(ParametriArea, DocumentiPredefinitiInUnaSezioneVuota) {
  // With the editor already set the settings dialog does not come up, so no script is queued for
  // it.
  impostazioniDocumenti(true);
  QVALSTAL& f = apri(QStringLiteral("D"), conLettura());
  EXPECT_EQ(f.Arrays.Stampe_Salvate[0], QStringLiteral("|DIPLOMA DI LICENZA MEDIA|DIPLOMAM.TXT|||||0|"));
  EXPECT_EQ(f.Arrays.Stampe_Salvate[15],
            QStringLiteral("|RETRO  SCHEDA SCUOLA PRIMARIA SEMPLIFICATA|Sc_Pr_Ret.rtf|||||0|"));
  EXPECT_EQ(f.Arrays.Stampe_Salvate[26],
            QStringLiteral("|A3 - Retro  Scheda del Candidato Esami Licenza Media|"
                           "A3_Retro_Scheda_Candidato_Esami_Lic_Media.rtf|||||0|"));
  EXPECT_TRUE(f.Arrays.Stampe_Salvate[27].isEmpty());
  EXPECT_EQ(f.Stampa_Sel.listCount(), 27);
  // The definitions are also written to the file: the last one, index 26, is stored under
  // "Selezione026" exactly as the array holds it.
  EXPECT_EQ(ini(kDocumenti, chiave(26)), f.Arrays.Stampe_Salvate[26]);
  EXPECT_EQ(f.Editor_Rtf, QStringLiteral("wordpad"));
  // The student prints' section is not touched.
  EXPECT_EQ(ini(kAlunni, chiave(0)), QStringLiteral("<nessuna>"));
}

// One definition at key 0 is enough for the section to count as filled. The built-in ones are
// neither loaded after it nor written, so key 1 stays missing.
TEST_F(ParametriArea, UnaSezioneDocumentiConDefinizioniProprieNonSiTocca) {
  impostazioniDocumenti(true);
  scriviIni(kDocumenti, chiave(0), QStringLiteral("|MIO DOCUMENTO|MIO.TXT|||||0|"));
  QVALSTAL& f = apri(QStringLiteral("D"), conLettura());
  EXPECT_EQ(f.Arrays.Stampe_Salvate[0], QStringLiteral("|MIO DOCUMENTO|MIO.TXT|||||0|"));
  EXPECT_TRUE(f.Arrays.Stampe_Salvate[1].isEmpty());
  EXPECT_EQ(ini(kDocumenti, chiave(1)), QStringLiteral("<nessuna>"));
}

// Without the RTF editor the settings dialog comes back until the settings are complete.
TEST_F(ParametriArea, DocumentiSenzaEditorRtf) {
  impostazioniDocumenti(false);
  int aperture = 0;
  // Kept in a variable because the same script is queued twice, once for each opening. The counter
  // is captured by reference, so both copies add to the same number.
  const std::function<void(output::ParStDoc&)> chiudi = [this, &aperture](output::ParStDoc& d) {
    ++aperture;
    // The editor is written only during the second opening, before the dialog closes. The first
    // close therefore finds the settings incomplete and asks the question; the second finds them
    // complete and ends the loop.
    if (aperture == 2)
      platform::ini::writeString(prova.localIni(), QStringLiteral("AMBIENTE"), QStringLiteral("Editor_Rtf"),
                                 QStringLiteral("wordpad"));
    EXPECT_TRUE(d.clickCloseBox());
  };
  quando<output::ParStDoc>(QStringLiteral("ParStDoc"), chiudi);
  quando<output::ParStDoc>(QStringLiteral("ParStDoc"), chiudi);
  // A single answer is queued, for the first close. "No" means not giving up, which brings the
  // dialog back.
  host().answerMessage(mb::No, QStringLiteral("Vuoi rinunciare ?"));
  QVALSTAL& f = apri(QStringLiteral("D"), conLettura());
  EXPECT_EQ(aperture, 2);
  EXPECT_EQ(f.Editor_Rtf, QStringLiteral("wordpad"));
  EXPECT_TRUE(f.isLoaded());
}

// Giving up the settings leaves the window open with what it has.
TEST_F(ParametriArea, DocumentiRinunciaAlleImpostazioni) {
  impostazioniDocumenti(false);
  quando<output::ParStDoc>(QStringLiteral("ParStDoc"),
                           [](output::ParStDoc& d) { EXPECT_TRUE(d.clickCloseBox()); });
  host().answerMessage(mb::Yes, QStringLiteral("Vuoi rinunciare ?"));
  QVALSTAL& f = apri(QStringLiteral("D"), conLettura());
  EXPECT_TRUE(f.isLoaded());
  EXPECT_TRUE(f.Editor_Rtf.isEmpty());
  // The built-in definitions are loaded even though the editor is still missing.
  EXPECT_EQ(f.Stampa_Sel.listCount(), 27);
  EXPECT_EQ(host().messages().size(), 1U);
}

// A definition saved from the window is read back by the window and by the next one.
TEST_F(ParametriArea, SalvataggioERilettura) {
  QVALSTAL& f = apri(QStringLiteral("E"), conLettura());
  ASSERT_TRUE(f.Da_Anagrafico(3).tick());
  ASSERT_TRUE(f.Da_Anagrafico(4).tick());
  // Set directly in place of a visit to the curriculum picker: fields 8 and 10 of area 2.
  f.Arrays.Campi_In_Stampa[2] = QStringLiteral("0810");
  ASSERT_TRUE(f.Riga_Sep.tick());
  ASSERT_TRUE(f.Intesta_Stampa.focus());
  ASSERT_TRUE(f.Intesta_Stampa.edit(QStringLiteral("ELENCO CON ESITI")));
  host().answerMessage(mb::Yes, QStringLiteral("Vuoi Salvarla ?"));
  ASSERT_TRUE(f.Salva_Stampa.click());
  // After the title come the codes of the five areas, two digits a field, then the separator line
  // flag. Boxes 3 and 4 give "0304", area 1 is empty, area 2 holds "0810", areas 3 and 4 are empty
  // and the ticked Riga_Sep gives 1.
  const QString definizione = QStringLiteral("|ELENCO CON ESITI|0304||0810|||1|");
  EXPECT_EQ(f.Arrays.Stampe_Salvate[0], definizione);
  ASSERT_EQ(f.Stampa_Sel.listCount(), 1);
  // The list numbers its rows from 1, so the definition at index 0 shows as "001".
  EXPECT_EQ(f.Stampa_Sel.list(0), QStringLiteral("001 - ELENCO CON ESITI"));

  QVALSTAL& g = apri(QStringLiteral("E"), conLettura());
  EXPECT_EQ(g.Arrays.Stampe_Salvate[0], definizione);
  EXPECT_EQ(definizioniApplicate.back(), 0);
  EXPECT_EQ(g.Arrays.Campi_In_Stampa[2], QStringLiteral("0810"));
}

}  // namespace prova_alunni
