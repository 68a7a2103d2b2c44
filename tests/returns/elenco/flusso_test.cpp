// The page flow of the control listing: 120 lines through the line printer on the preview, the
// printer, the PDF printer and a text file, and the end of the run on each.

#include "prova_elenco.h"

#include "gui/qt_printer.h"
#include "output/dispositivo.h"
#include "output/stampante.h"
#include "platform/forms/host.h"
#include "support/stampante_pdf_prova.h"

#include <QFileInfo>
#include <QProcess>

namespace {

using prova_elenco::TestElenco;

// Data line n of the flow, as the line builders give it: shorter than the page.
QString rigaDati(int n, const QString& Br = QStringLiteral("|")) {
  return Br + QStringLiteral("%1").arg(n, 4, 10, QLatin1Char(' ')) + Br +
         QStringLiteral("DIPENDENTE %1").arg(n) + Br;
}

class FlussoElenco : public TestElenco {
 protected:
  // A run: the header, then `quante` lines through Stampa_Riga from a fresh page count.
  void stampa(int quante) {
    returns::PreparaIntestazione(ambiente(), scelte, stato);
    stato.npag = 0;
    stato.Cr = 0;
    stato.Primst = 0;
    for (int n = 1; n <= quante; ++n) {
      QString riga = rigaDati(n, scelte.Br);
      returns::Stampa_Riga(ambiente(), scelte, stato, riga);
      ++stato.PrRiga;
      if (n == 1) primoCr = stato.Cr;
    }
  }
  QString fileVideo() { return cartella(QStringLiteral("temp")) + QStringLiteral("videotmp.txt"); }
  int primoCr = 0;
};

TEST_F(FlussoElenco, SulVideoPagineDi66RecordDa132) {
  apri(output::Dispositivo_Video);
  stampa(120);
  // Seven header lines, no margins: 66 - 7 - 4 = 55, and the first line takes one.
  EXPECT_EQ(primoCr, 54);
  output::Scrive_Video_In_Attesa(ambiente());
  const QString byte = output::Decodifica_Video(leggiFile(fileVideo()));
  ASSERT_EQ(byte.size() % 140, 0);
  const auto record = [&byte](int n) {  // from 1
    return (byte.mid(qsizetype(n - 1) * 140, 140));
  };
  // Three pages: 55 lines, 55 lines, 10 lines, each page 8 header records first.
  ASSERT_EQ(byte.size(), (66 + 66 + 8 + 10) * 140);
  const output::Righe_Intestazione& r = stato.Righe_Intestazione;
  for (int pagina = 1; pagina <= 3; ++pagina) {
    SCOPED_TRACE(pagina);
    const int inizio = (pagina - 1) * 66 + 1;
    EXPECT_EQ(record(inizio), r[1]);
    EXPECT_TRUE(record(inizio + 1).endsWith(QStringLiteral("Foglio n. 000%1 ===").arg(pagina)));
    EXPECT_EQ(record(inizio + 3), r[4].leftJustified(140));
    EXPECT_EQ(record(inizio + 4), r[5]);
    EXPECT_EQ(record(inizio + 5), r[6]);
    EXPECT_EQ(record(inizio + 6), r[7]);
    EXPECT_EQ(record(inizio + 7), r[5]);
    const int righe = pagina < 3 ? 55 : 10;
    for (int i = 0; i < righe; ++i) {
      const QString atteso = rigaDati((pagina - 1) * 55 + i + 1);
      // Padded to the listing's width less one and closed by the separator.
      EXPECT_EQ(record(inizio + 8 + i),
                atteso + QString(139 - atteso.size(), QLatin1Char(' ')) + QLatin1Char('|'));
    }
    if (pagina < 3) {
      for (int n = inizio + 8 + righe; n < inizio + 66; ++n)
        EXPECT_EQ(record(n), QString(140, QLatin1Char(' ')));
    }
  }
  // Page 2 begins at record 67.
  EXPECT_TRUE(record(68).contains(QStringLiteral("Foglio n. 0002")));
  EXPECT_TRUE(record(66).trimmed().isEmpty());
  EXPECT_EQ(stato.npag, 3);
  // The preview says nothing at the end.
  returns::Chiudi_dispositivo(ambiente(), scelte, stato);
  EXPECT_TRUE(host().messages().empty());
  EXPECT_NE(host().findOpenForm<platform::Form>(QStringLiteral("FrmVideo")), nullptr);
}

TEST_F(FlussoElenco, LElencoIndividualeSegueSuUnaPaginaNuovaEContinuaLaNumerazione) {
  scelte.Tipo_Rilevazione = returns::Rilevazione_UniEmens;
  scelte.UniEmens_Ind = true;
  apri(output::Dispositivo_Video);
  stampa(3);
  returns::PreparaIntestazione_UniemensInd(ambiente(), scelte, stato);
  stato.Cr = 0;
  QString riga = QStringLiteral("|  1|ROSSI MARIO|");
  returns::Stampa_Riga(ambiente(), scelte, stato, riga);
  EXPECT_EQ(stato.npag, 2);
  // Lines 1 to 6 (line 7 is empty) and the rule: 66 - 6 - 4 = 56, less the line printed.
  EXPECT_EQ(stato.Cr, 55);
  output::Scrive_Video_In_Attesa(ambiente());
  const QString byte = output::Decodifica_Video(leggiFile(fileVideo()));
  ASSERT_EQ(byte.size(), (66 + 7 + 1) * 140);
  const auto record = [&byte](int n) { return (byte.mid(qsizetype(n - 1) * 140, 140)); };
  // The individual listing is 132 wide, in the records of the wider listing before it.
  EXPECT_TRUE(record(68).trimmed().endsWith(QStringLiteral("Foglio n. 0002 ===")));
  EXPECT_EQ(record(70), stato.Righe_Intestazione[4].leftJustified(140));
  EXPECT_EQ(record(72), stato.Righe_Intestazione[6].leftJustified(140));
  EXPECT_EQ(record(73), stato.Righe_Intestazione[5].leftJustified(140));
  EXPECT_EQ(record(74), riga);
  EXPECT_EQ(riga.size(), 140);
}

TEST_F(FlussoElenco, Foglio10000DiventaZero) {
  apri(output::Dispositivo_Video);
  returns::PreparaIntestazione(ambiente(), scelte, stato);
  stato.npag = 9999;
  returns::StampaIntestazione(ambiente(), scelte, stato);
  EXPECT_TRUE(stato.Righe_Intestazione[2].endsWith(QStringLiteral("Foglio n. 0000 ===")));
  EXPECT_EQ(stato.Cr, 55);
  output::Scrive_Video_In_Attesa(ambiente());
  const QString byte = output::Decodifica_Video(leggiFile(fileVideo()));
  EXPECT_TRUE((byte.mid(140, 140)).endsWith(QStringLiteral("Foglio n. 0000 ===")));
}

TEST_F(FlussoElenco, SullaStampanteUnaRigaVuotaEIlSaltoPagina) {
  apri(output::Dispositivo_Stampante);
  stampa(120);
  host().answerMessage(platform::mb::Ok, QStringLiteral("Elaborazione terminata"));
  returns::Chiudi_dispositivo(ambiente(), scelte, stato);
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages().back().title, prova_elenco::kTitolo);
  const auto& documenti = host().recordingPrinter().documents();
  ASSERT_EQ(documenti.size(), 1);
  const output::Righe_Intestazione& r = stato.Righe_Intestazione;
  for (int pagina = 1; pagina <= 3; ++pagina) {
    SCOPED_TRACE(pagina);
    const QStringList testi = documenti.first().texts(pagina);
    ASSERT_GE(testi.size(), 8 + (pagina < 3 ? 55 : 10));
    EXPECT_TRUE(testi.at(1).endsWith(QStringLiteral("Foglio n. 000%1 ===").arg(pagina)));
    EXPECT_EQ(testi.at(4), r[5]);
    EXPECT_EQ(testi.at(7), r[5]);
    EXPECT_TRUE(testi.at(8).startsWith(rigaDati((pagina - 1) * 55 + 1))) << testi.at(8).toStdString();
    // 55 lines a page; the full pages end with the one empty line before the page break.
    if (pagina < 3) {
      ASSERT_EQ(testi.size(), 8 + 55 + 1);
      EXPECT_TRUE(testi.at(62).startsWith(rigaDati(pagina * 55)));
      EXPECT_TRUE(testi.last().isEmpty());
    } else {
      EXPECT_EQ(testi.size(), 8 + 10);
    }
  }
}

TEST_F(FlussoElenco, SulFileLaRigaDeiTitoliUnaVoltaENienteRiempito) {
  const QString tab = QStringLiteral("\t");
  for (const QString& Br : {QStringLiteral("|"), tab}) {
    SCOPED_TRACE(Br == tab ? "TAB" : "|");
    scelte.Br = Br;
    stato = {};
    const QString out = cartella(Br == tab ? QStringLiteral("tab") : QStringLiteral("barra"));
    apri(output::Dispositivo_File, out + QStringLiteral("Stampa_DM10_INPS.txt"));
    stampa(120);
    host().answerMessage(platform::mb::Ok, QStringLiteral("Elaborazione terminata"));
    returns::Chiudi_dispositivo(ambiente(), scelte, stato);
    QByteArray attesi = stato.Righe_Intestazione[6].toLatin1() + "\r\n";
    for (int n = 1; n <= 120; ++n) attesi += rigaDati(n, Br).toLatin1() + "\r\n";
    EXPECT_EQ(leggiFile(out + QStringLiteral("Stampa_DM10_INPS.txt")), attesi);
    // The name chosen, and no workbook.
    EXPECT_EQ(QDir(out).entryList(QDir::Files), QStringList{QStringLiteral("Stampa_DM10_INPS.txt")});
    EXPECT_EQ(stato.npag, 0);
  }
}

TEST_F(FlussoElenco, SenzaDipendentiNessunMessaggioAllaFine) {
  apri(output::Dispositivo_File, cartella(QStringLiteral("out")) + QStringLiteral("Stampa_DM10_INPS.txt"));
  returns::PreparaIntestazione(ambiente(), scelte, stato);
  returns::Chiudi_dispositivo(ambiente(), scelte, stato);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(FlussoElenco, LaRigaPiuLungaNonSiTocca) {
  apri(output::Dispositivo_Video);
  QString lunga = QString(132, QLatin1Char('x'));
  returns::Controlla_Lunghezza_Riga(ambiente(), scelte, lunga);
  EXPECT_EQ(lunga, QString(132, QLatin1Char('x')));
  QString breve = QStringLiteral("|TOTALE|");
  returns::Controlla_Lunghezza_Riga(ambiente(), scelte, breve);
  EXPECT_EQ(breve, QStringLiteral("|TOTALE|").leftJustified(131) + QLatin1Char('|'));
}

TEST_F(FlussoElenco, IlRiepilogoDma1StampaAncheLaRiga8) {
  scelte.Riepilogo = true;
  apri(output::Dispositivo_Video);
  returns::PreparaIntestazione(ambiente(), scelte, stato);
  scelte.Tipo_Rilevazione = returns::Rilevazione_Dma1;
  returns::StampaIntestazione(ambiente(), scelte, stato);
  EXPECT_EQ(stato.Cr, 66 - 8 - 4);
  output::Scrive_Video_In_Attesa(ambiente());
  const QString byte = output::Decodifica_Video(leggiFile(fileVideo()));
  EXPECT_EQ((byte.mid(7 * 140, 140)), stato.Righe_Intestazione[8]);
  EXPECT_EQ((byte.mid(8 * 140, 140)), stato.Righe_Intestazione[5]);
}

// The listing on the real PDF printer, read back with the PDF tools.
class FlussoPdf : public FlussoElenco {
 protected:
  void SetUp() override {
    FlussoElenco::SetUp();
    support::usaStampantePdf(host(), ambiente(), stampante);
  }
  gui::QtPrinter stampante;
};

TEST_F(FlussoPdf, IlFoglioStampatoPortaIlSuoNumero) {
  const QString pdf = cartella(QStringLiteral("pdf")) + QStringLiteral("Stampa_DM10_INPS.pdf");
  host().answerSaveFile(pdf);
  apri(output::Dispositivo_Stampante);
  stampa(120);
  host().answerMessage(platform::mb::Ok, QStringLiteral("Elaborazione terminata"));
  returns::Chiudi_dispositivo(ambiente(), scelte, stato);
  ASSERT_TRUE(QFileInfo::exists(pdf));

  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished(60000));
  ASSERT_EQ(p.exitCode(), 0);
  QStringList pagine = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
  if (!pagine.isEmpty() && pagine.last().trimmed().isEmpty()) pagine.removeLast();
  // The layout of the text widens blanks here and there: they count as one.
  for (QString& pagina : pagine) pagina = pagina.simplified();
  ASSERT_EQ(pagine.size(), 3);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_TRUE(pagine.at(n - 1).contains(QStringLiteral("Foglio n. 000%1 ===").arg(n))) << n;
    EXPECT_TRUE(pagine.at(n - 1).contains(QStringLiteral("Denuncia DM10/M INPS Anno: 2024 Mese di: MARZO")));
  }
  EXPECT_TRUE(pagine.at(0).contains(QStringLiteral("| 55|DIPENDENTE 55|")));
  EXPECT_TRUE(pagine.at(1).contains(QStringLiteral("| 56|DIPENDENTE 56|")));
  EXPECT_FALSE(pagine.at(0).contains(QStringLiteral("DIPENDENTE 56")));
}

}  // namespace

namespace {

// A line the device cannot write is told and the run goes on with the next one.
TEST_F(TestElenco, UnaRigaNonScrittaLoDiceEProsegue) {
  apri(output::Dispositivo_Video);
  ASSERT_NE(dispositivo().File_Video, nullptr);
  dispositivo().File_Video->close();
  host().answerMessage(
      platform::mb::Ok,
      QStringLiteral("Si è verificato un errore nella Sub Output_Riga.L'elaboraz.ne riprende dal "
                     "campo successivo:"));
  returns::Output_Riga(ambiente(), scelte, QStringLiteral("|riga|"));
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages().back().style & 0xF0, platform::mb::Critical);
}

}  // namespace
