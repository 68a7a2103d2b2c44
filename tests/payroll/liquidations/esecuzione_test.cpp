/*
 * Checks what CmdOk does with the choices in the window before it prints: a wrong choice gets a
 * message and, in many cases, the focus on the control to correct. The tests queue the reply on
 * the scripted host before the click, because the message appears while the click is running. A
 * Num_File_Stampa of 0 then shows that no print was opened. Fields keep their values after a
 * refusal, so several tests correct one field at a time on the same window to reach the next
 * check.
 */
#include "prova_liquidazioni.h"

namespace prova_liquidazioni {

class EsecuzioneLiquidazioni : public ProvaLiquidazioni {
 protected:
  // A window of the mode on a month of the demo year, the preview chosen.
  QVSTEXLI& pronta(const QString& modo = QStringLiteral("X")) {
    QVSTEXLI& f = apri(modo);
    f.dstampa(1).setValue(true);
    return f;
  }
};

// The refusals of the surname range and of the structures, with their focus; nothing is opened.
TEST_F(EsecuzioneLiquidazioni, ControlliDiCognomiEStrutture) {
  QVSTEXLI& f = pronta();
  f.Cod_In.setText(QStringLiteral("ROSSI"));
  // "ROS" is the beginning of "ROSSI" and so sorts before it, which makes the range run backwards.
  f.Cod_Fi.setText(QStringLiteral("ROS"));
  host().answerMessage(mb::Ok, QStringLiteral("Il Cognome Finale deve essere maggiore del Cognome Iniziale"));
  f.CmdOk.click();
  EXPECT_EQ(f.focused(), &f.Cod_In);

  ASSERT_GE(f.Struttura_Sel.listCount(), 3);
  // With both surnames empty the range check passes and the check of the structures is reached.
  f.Cod_In.setText(QString());
  f.Cod_Fi.setText(QString());
  f.Struttura_Se2.setListIndex(1);
  host().answerMessage(
      mb::Ok, QStringLiteral("Non è consentito filtrare con la seconda struttura se assente la prima"));
  f.CmdOk.click();
  EXPECT_EQ(f.focused(), &f.Struttura_Sel);
  // Struttura_Se2 is still at index 1 from the step before, so both lists now name the same
  // structure.
  f.Struttura_Sel.setListIndex(1);
  host().answerMessage(mb::Ok, QStringLiteral("Le due strutture retributive non possono essere uguali"));
  f.CmdOk.click();
  EXPECT_EQ(f.focused(), &f.Struttura_Sel);
  EXPECT_EQ(output::dispositivo(ambiente()).Num_File_Stampa, 0);
}

TEST_F(EsecuzioneLiquidazioni, CognomeFinaleVuotoPrendeQuelloIniziale) {
  QVSTEXLI& f = pronta();
  f.Cod_In.setText(QStringLiteral("ROSSI"));
  // The run goes on to print here, and its messages are not the subject of the test, so they are
  // accepted whatever they say.
  host().answerAnyMessage([](const support::ScriptedHost::Message&) { return mb::Ok; });
  f.CmdOk.click();
  EXPECT_EQ(f.Cod_Fi.text(), QStringLiteral("ROSSI"));
  pagineVideo();
  // ROSSINI after ROSSI passes the check.
  QVSTEXLI& g = pronta();
  g.Cod_In.setText(QStringLiteral("ROSSI"));
  g.Cod_Fi.setText(QStringLiteral("ROSSINI"));
  // The host keeps the messages of the first run too; counting from here limits the check to those
  // of the second.
  const std::size_t prima = host().messages().size();
  g.CmdOk.click();
  for (std::size_t i = prima; i < host().messages().size(); ++i)
    EXPECT_NE(host().messages()[i].text,
              QStringLiteral("Il Cognome Finale deve essere maggiore del Cognome Iniziale"));
  pagineVideo();
}

TEST_F(EsecuzioneLiquidazioni, RicodificaESpostamentoDelMese) {
  QVSTEXLI& f = pronta();
  // One list chosen without the other.
  f.Lista_Liq_Sidi.setListIndex(3);
  host().answerMessage(
      mb::Ok, QStringLiteral("Occorre indicare il codice del Compenso Origine e del Compenso Destinazione."));
  f.CmdOk.click();
  EXPECT_EQ(f.focused(), &f.Lista_Liq_Sidi);
  // Index 3 in both lists, taken as the same compensation type for origin and destination.
  f.Lista_Liq_FI.setListIndex(3);
  host().answerMessage(
      mb::Ok, QStringLiteral("Il Compenso Origine non può essere uguale a al Compenso Destinazione."));
  f.CmdOk.click();
  // Two different types are valid, so the refusal gives way to a question. Answering No must stop
  // the run and go back to the first list.
  f.Lista_Liq_FI.setListIndex(5);
  host().answerMessage(mb::No,
                       QStringLiteral("Attenzione le liquidazioni di tipo <") + f.Lista_Liq_Sidi.list(3) +
                           QStringLiteral("> verranno riportate su Sidi come <") + f.Lista_Liq_FI.list(5) +
                           QStringLiteral(">. Vuoi proseguire con il Lavoro ?"));
  f.CmdOk.click();
  EXPECT_EQ(host().messages().back().title, QStringLiteral("GENERA FILE LIQUIDAZIONI"));
  EXPECT_EQ(f.focused(), &f.Lista_Liq_Sidi);
  // The month move is asked first.
  f.Sposta_Su_Mese.setListIndex((f.Da_Mese_Sel.listIndex() + 1) % 12);
  host().answerMessage(
      mb::No,
      QStringLiteral("Attenzione le liquidazioni Selezionate verranno spostate su Sidi dal mese di<") +
          f.Da_Mese_Sel.text() + QStringLiteral("> al mese di <") + f.Sposta_Su_Mese.text() +
          QStringLiteral(">. Vuoi proseguire con il Lavoro ?"));
  f.CmdOk.click();
  EXPECT_EQ(f.focused(), &f.Sposta_Su_Mese);
  EXPECT_EQ(output::dispositivo(ambiente()).Num_File_Stampa, 0);
}

// The element vocabulary: missing, empty or one empty line refuse modes "X" and "P"; "M" runs.
TEST_F(EsecuzioneLiquidazioni, VocabolarioMancanteOVuoto) {
  const QString atteso = QStringLiteral("Non esiste il file delle <voci su Liquidazioni <") +
                         QDir::toNativeSeparators(fileElementi()) +
                         QStringLiteral(">. Impossibile proseguire");
  const struct {
    const char* caso;
    // An empty string still creates a file, of zero bytes, which is a different case from nullptr.
    const char* contenuto;  // nullptr: no file
  } casi[] = {{"mancante", nullptr}, {"vuoto", ""}, {"una riga vuota", "\r\n"}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    // Removed before each case, so that the file of the previous case cannot stand in for the
    // missing one.
    QFile::remove(fileElementi());
    if (c.contenuto != nullptr) {
      // The file object ends with this block, which closes the file and writes its content out
      // before the run looks at it.
      QFile file(fileElementi());
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.contenuto);
    }
    for (const char* modo : {"X", "P"}) {
      QVSTEXLI& f = pronta(QString::fromLatin1(modo));
      // Queued without a text; the text is compared afterwards, where a failure also names the
      // mode.
      host().answerMessage(mb::Ok);
      f.CmdOk.click();
      EXPECT_EQ(host().messages().back().text, atteso) << modo;
      EXPECT_EQ(f.focused(), &f.CmdOk);
      EXPECT_EQ(output::dispositivo(ambiente()).Num_File_Stampa, 0);
      // Closed here because the next turn of the loop opens a window of its own.
      host().closeForm(f);
    }
  }
  // Mode "M" does not read it: with no Modello M lines it ends with nothing found.
  QVSTEXLI& m = pronta(QStringLiteral("M"));
  host().answerMessage(mb::Ok,
                       QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate."));
  m.CmdOk.click();
  pagineVideo();
}

// A typed name of the XML file that would leave the export folder is refused.
TEST_F(EsecuzioneLiquidazioni, NomeXmlDigitatoNonAmmesso) {
  QVSTEXLI& f = pronta();
  f.Simulazione.click();
  // The second click takes Simulazione back to its starting state, in which the XML name can be
  // typed.
  f.Simulazione.click();
  EXPECT_TRUE(f.File_XML.enabled());
  // Only blanks, a step to the parent folder, a subfolder and a drive path. The message must quote
  // the name as typed, blanks included.
  for (const char* nome : {"   ", "..\\fuori.xml", "a/b.xml", "c:\\x.xml"}) {
    f.File_XML.setText(QString::fromLatin1(nome));
    host().answerMessage(mb::Ok, QStringLiteral("Nome del file XML non ammesso: <") +
                                     QString::fromLatin1(nome) + QStringLiteral(">"));
    f.CmdOk.click();
    EXPECT_EQ(f.focused(), &f.File_XML) << nome;
  }
  EXPECT_EQ(output::dispositivo(ambiente()).Num_File_Stampa, 0);
}

TEST_F(EsecuzioneLiquidazioni, ScuolaSenzaCodiceMeccanograficoNonGeneraIlFile) {
  QVSTEXLI& f = pronta();
  // Cleared on the window already open, so that the code is missing when the click checks it.
  f.Stato.Cod_Mec_Istituto.clear();
  host().answerMessage(
      mb::Ok,
      QStringLiteral("Codice meccanografico della scuola non trovato: impossibile generare il file SIDI"));
  f.CmdOk.click();
  // The refusal must come before the print is opened, not after some pages are out.
  EXPECT_EQ(output::dispositivo(ambiente()).Num_File_Stampa, 0);
}

}  // namespace prova_liquidazioni
