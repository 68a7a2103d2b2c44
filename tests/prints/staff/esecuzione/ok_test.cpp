#include "../prova_staff.h"

namespace prova_staff {

namespace {
namespace mb = platform::mb;
}  // namespace

class OkStaff : public ProvaStaff {};

// The checks of OK: each refusal shows its message, puts the focus back and opens nothing.
TEST_F(OkStaff, IControlliDiOkRifiutanoPrimaDiAprireIlDispositivo) {
  struct Caso {
    const char* nome;
    const char* da;
    const char* a;
    int scuola;
    int ordine;
    bool senzaCampi;
    const char* messaggio;  // nullptr: accepted (the run finds nobody)
    const char* fuoco;
  };
  const Caso casi[] = {
      {"finale minore", "PQRS", "PQRABC", 0, 0, false,
       "Il Cognome Finale deve essere maggiore del Cognome Iniziale", "Cod_In"},
      {"finale vuoto", "PQRS", "", 0, 0, false, "Il Cognome Finale deve essere maggiore del Cognome Iniziale",
       "Cod_In"},
      {"finale piu lungo", "PQRS", "PQRSA", 0, 0, false, nullptr, nullptr},
      {"solo finale", "", "AA", 0, 0, false, nullptr, nullptr},
      {"sede e ordine", "", "", 2, 1, false,
       "Non è ammessa la selezione di una sede di servizio insieme ad un ordine di scuola", "Scuola_Sel"},
      {"nessun campo", "", "", 0, 0, true,
       "Non è stato selezionato nessun dato da stampare. Impossibile proseguire", "Anno_Sc1"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    QVDISTDI& f = apri();
    f.Anno_Sc1.setText(QStringLiteral("2023"));
    f.Scelta_Anno();
    f.Cod_In.setText(QString::fromUtf8(c.da));
    f.Cod_Fi.setText(QString::fromUtf8(c.a));
    if (c.scuola > 0) {
      ASSERT_TRUE(f.Scuola_Sel.choose(c.scuola));
    }
    if (c.ordine > 0) {
      ASSERT_TRUE(f.Ord_Sel.choose(c.ordine));
    }
    if (c.senzaCampi) {
      for (const int i : f.Da_Anagrafico.indexes()) f.Da_Anagrafico(i).tick(false);
    }
    ASSERT_TRUE(f.dstampa(1).click());
    const std::size_t prima = host().messages().size();
    const int beep = host().beeps();
    host().answerMessage(
        mb::Ok, c.messaggio != nullptr
                    ? QString::fromUtf8(c.messaggio)
                    : QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate."));
    ASSERT_TRUE(f.CmdOk.click());
    ASSERT_EQ(host().messages().size(), prima + 1);
    EXPECT_EQ(host().messages().back().style, mb::Information);
    EXPECT_EQ(host().messages().back().title, f.caption());
    if (c.messaggio != nullptr) {
      ASSERT_NE(f.focused(), nullptr);
      EXPECT_EQ(f.focused()->name(), QString::fromLatin1(c.fuoco));
      EXPECT_EQ(output::dispositivo(ambiente()).Num_File_Stampa, 0);
      EXPECT_EQ(host().beeps(), beep + (c.senzaCampi ? 1 : 0));
    } else {
      EXPECT_EQ(host().beeps(), beep + 1);
    }
    EXPECT_EQ(host().findOpenForm(QStringLiteral("FrmVideo")), nullptr);
    host().closeForm(f);
  }
}

TEST_F(OkStaff, SenzaCampiSullaStampanteLaRegolaRestaLaSolaBarra) {
  QVDISTDI& f = apri();
  for (const int i : f.Da_Anagrafico.indexes()) f.Da_Anagrafico(i).tick(false);
  host().answerMessage(mb::Ok, QStringLiteral("Non è stato selezionato nessun dato da stampare."));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(f.Righe_Intestazione[5], QStringLiteral("|"));
  EXPECT_FALSE(host().recordingPrinter().documentStarted());
}

TEST_F(OkStaff, AnnullareIlSalvataggioDelFileNonLeggeNulla) {
  QVDISTDI& f = apri();
  ASSERT_TRUE(f.dstampa(2).click());
  host().answerSaveFile(std::nullopt);
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_TRUE(host().messages().empty());
  ASSERT_EQ(host().saveDialogs().size(), 1u);
  EXPECT_EQ(host().saveDialogs().front().fileName, QStringLiteral("Stampa_Dipendenti_20250115.xlsx"));
  EXPECT_EQ(f.PrRiga, 0);
  EXPECT_EQ(host().work().size(), 0u);
}

// Each run proposes its own name, built by the window from its print date: on the PDF printer too,
// and never the name an earlier file run left.
TEST_F(OkStaff, SullaStampantePdfIlNomeDellaStampaConLaSuaData) {
  QVDISTDI& f = apri();
  ASSERT_TRUE(f.dstampa(2).click());
  host().answerSaveFile(std::nullopt);
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().saveDialogs().back().fileName, QStringLiteral("Stampa_Dipendenti_20250115.xlsx"));

  ASSERT_TRUE(host().recordingPrinter().selectPdf());
  f.Data_Stampa.setText(QStringLiteral("31/01/2024"));
  ASSERT_TRUE(f.dstampa(0).click());
  host().answerMessage(mb::Yes, QStringLiteral("superiore a 132 caratteri"));
  host().answerSaveFile(std::nullopt);
  ASSERT_TRUE(f.CmdOk.click());
  ASSERT_EQ(host().saveDialogs().size(), 2u);
  EXPECT_EQ(host().saveDialogs().back().fileName, QStringLiteral("Stampa_Dipendenti_20240131.pdf"));
}

// A workbook that could not be made is reported, and the run does not end as if it had succeeded.
TEST_F(OkStaff, UnaCartellaDiLavoroNonRiuscitaNonDaElaborazioneTerminata) {
  QVDISTDI& f = apri();
  imposta(f, QStringLiteral("9999"), QStringLiteral("B"), QStringLiteral("C"));
  ASSERT_TRUE(f.dstampa(2).click());
  // A folder stands where the workbook should go.
  const QString file = prova.cartella() + QStringLiteral("/elenco.xlsx");
  ASSERT_TRUE(QDir().mkpath(file));
  host().answerSaveFile(file);
  host().answerMessage(mb::Ok,
                       QStringLiteral("Si è verificato il seguente errore nella Sub Chiudi_Disp_Stampa :"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_FALSE(host().messageTexts().contains(QStringLiteral("Elaborazione terminata")));
  EXPECT_EQ(host().messages().back().style, mb::Critical);
  // The text of the run stays for the person.
  EXPECT_TRUE(QFileInfo::exists(prova.cartella() + QStringLiteral("/elenco.txt")));
}

}  // namespace prova_staff

namespace prova_staff {

// On the office's printers: a printer that cannot take the print is said once before the first
// line, nothing is printed and the run does not end as done; a paused one takes it, and the end
// message says that it waits.
TEST_F(OkStaff, UnaStampanteCheNonPrendeLaStampaLoDiceUnaVoltaSola) {
  for (const platform::PrinterState stato :
       {platform::PrinterState::Missing, platform::PrinterState::Rejecting}) {
    QVDISTDI& f = apri();
    ASSERT_TRUE(f.dstampa(0).click());
    host().recordingPrinter().setState(QStringLiteral("Segreteria"), stato);
    // Asked before the orientation question: nothing else is asked or said.
    host().answerMessage(mb::Ok, QStringLiteral("La stampante Segreteria non"));
    const std::size_t prima = host().messages().size();
    ASSERT_TRUE(f.CmdOk.click());
    EXPECT_EQ(host().messages().size(), prima + 1);
    EXPECT_FALSE(host().messageTexts().contains(QStringLiteral("Elaborazione terminata")));
    EXPECT_TRUE(host().recordingPrinter().documents().isEmpty());
    host().closeForm(f);
    host().recordingPrinter().setState(QStringLiteral("Segreteria"), platform::PrinterState::Ready);
  }
}

TEST_F(OkStaff, SuUnaStampanteInPausaLaFineDiceCheLaStampaAttende) {
  QVDISTDI& f = apri();
  ASSERT_TRUE(f.dstampa(0).click());
  host().recordingPrinter().setState(QStringLiteral("Segreteria"), platform::PrinterState::Paused);
  host().answerMessage(mb::No, QStringLiteral("superiore a 132 caratteri"));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  ASSERT_FALSE(host().messages().empty());
  EXPECT_TRUE(host().messages().back().text.contains(QStringLiteral("La stampante Segreteria è in pausa")))
      << host().messages().back().text.toStdString();
  ASSERT_EQ(host().recordingPrinter().documents().size(), 1);
  EXPECT_TRUE(host().recordingPrinter().documents().at(0).ended);
  EXPECT_FALSE(host().recordingPrinter().documents().at(0).jobName.isEmpty());
}

}  // namespace prova_staff
