/*
 * Checks the preview form on the test host, with a printer that records what it is given. Most
 * tests write a file of records and open the form on it, then click its buttons and read back the
 * pages, captions and enabled states. The printing tests go on to compare the recorded documents,
 * the save dialogs and the messages. Answers to dialogs and messages are set before the click that
 * brings them up, since the click runs the whole action. Expected pages come from cutting the same
 * records every 66 lines.
 */
#include "output/frm_video.h"
#include "file_video.h"
#include "output/dispositivo.h"
#include "platform/errors/errore.h"
#include "support/ambiente_prova.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

using output::FrmVideo;
namespace mb = platform::mb;

class FrmVideoTest : public support::TestConAmbiente {
 protected:
  QString percorso() const { return QDir(prova.cartella()).filePath(QStringLiteral("videotmp.txt")); }

  // Writes the file, opens the form on it and returns the form just opened, which is the last in
  // the host's list. The host owns it, so the reference ends when the form closes. The bytes in
  // coda follow the last whole record, which lets a test leave a short one at the end.
  FrmVideo& apri(const QStringList& righe, const QByteArray& coda = {}, const QString& nomeProposto = {}) {
    provavideo::scrivi(percorso(), righe, coda);
    host().showForm(
        std::make_unique<FrmVideo>(ambiente(), percorso(), output::Lunghezza_Record_Video, nomeProposto));
    auto* form = dynamic_cast<FrmVideo*>(host().openForms().back());
    // An exception is used because the ASSERT macros return without a value and cannot stand in a
    // function that returns a reference.
    if (form == nullptr) throw std::runtime_error("the preview is not open");
    return *form;
  }
  support::RecordingPrinter& stampante() { return host().recordingPrinter(); }
};

TEST_F(FrmVideoTest, LeggeTuttoIlFileELoToglie) {
  const QStringList righe = provavideo::records(76);
  FrmVideo& video = apri(righe);
  // The records are in memory once the form is open, so the pages below are read after the file
  // has gone. The 76 records make a page of 66 and one of 10.
  EXPECT_FALSE(QFile::exists(percorso()));
  EXPECT_EQ(video.caption(), "Visualizza file su Video");
  EXPECT_EQ(video.Numero_Pagine(), 2);
  EXPECT_EQ(video.Pagina_Corrente(), 1);
  EXPECT_EQ(video.Righe_Pagina(1), righe.mid(0, 66));
  EXPECT_EQ(video.Righe_Pagina(2), righe.mid(66));
  EXPECT_EQ(video.Testo_Video.text(), righe.mid(0, 66).join(QStringLiteral("\r\n")));
  EXPECT_TRUE(video.Testo_Video.text().startsWith(QStringLiteral("RIGA 001 è ")));
  EXPECT_EQ(video.Pagina_Video.caption(), "Pagina 1 di 2");
  EXPECT_TRUE(video.Testo_Video.locked());
  EXPECT_TRUE(video.Testo_Video.fixedPitch());
}

TEST_F(FrmVideoTest, UnRecordMoncoEResoIntero) {
  // The 66 whole records fill page 1 exactly, so the four characters of the tail become record 67,
  // alone on page 2 and padded with blanks to 132.
  FrmVideo& video = apri(provavideo::records(66), provavideo::byte(QStringLiteral("CODA")));
  ASSERT_EQ(video.Numero_Pagine(), 2);
  EXPECT_EQ(video.Righe_Pagina(2), QStringList{QStringLiteral("CODA").leftJustified(132)});
}

TEST_F(FrmVideoTest, UnaAnteprimaVuotaHaUnaPaginaVuota) {
  FrmVideo& video = apri({});
  // With no records the count is still 1, not 0, so the caption reads 1 of 1 and there is nowhere
  // to move.
  EXPECT_EQ(video.Numero_Pagine(), 1);
  EXPECT_EQ(video.Testo_Video.text(), "");
  EXPECT_EQ(video.Pagina_Video.caption(), "Pagina 1 di 1");
  EXPECT_FALSE(video.CmdSuccessiva.enabled());
  EXPECT_FALSE(video.CmdPrecedente.enabled());
}

TEST_F(FrmVideoTest, SiMuoveTraLePagine) {
  const QStringList righe = provavideo::records(140);
  FrmVideo& video = apri(righe);
  ASSERT_EQ(video.Numero_Pagine(), 3);

  struct Passo {
    platform::Button* tasto;
    int pagina;
  };
  // Each step starts from the page the one before it reached, so the order is part of the test.
  // The 140 records give pages of 66, 66 and 8 lines, and the path passes through the first,
  // middle and last page to check the buttons at both ends.
  const std::vector<Passo> passi = {{&video.CmdSuccessiva, 2},
                                    {&video.CmdSuccessiva, 3},
                                    {&video.CmdPrecedente, 2},
                                    {&video.CmdPrima, 1},
                                    {&video.CmdUltima, 3}};
  for (const Passo& p : passi) {
    SCOPED_TRACE(p.tasto->name().toStdString());
    EXPECT_TRUE(p.tasto->click());
    EXPECT_EQ(video.Pagina_Corrente(), p.pagina);
    EXPECT_EQ(video.Testo_Video.text(), righe.mid((p.pagina - 1) * 66, 66).join(QStringLiteral("\r\n")));
    EXPECT_EQ(video.Pagina_Video.caption(), QStringLiteral("Pagina %1 di 3").arg(p.pagina));
    EXPECT_EQ(video.CmdPrima.enabled(), p.pagina > 1);
    EXPECT_EQ(video.CmdPrecedente.enabled(), p.pagina > 1);
    EXPECT_EQ(video.CmdSuccessiva.enabled(), p.pagina < 3);
    EXPECT_EQ(video.CmdUltima.enabled(), p.pagina < 3);
  }
  // A page number out of range goes to the nearest page: 99 gives 3 and 0 gives 1.
  video.Mostra_Pagina(99);
  EXPECT_EQ(video.Pagina_Corrente(), 3);
  video.Mostra_Pagina(0);
  EXPECT_EQ(video.Pagina_Corrente(), 1);

  EXPECT_TRUE(video.CmdExit.click());
  EXPECT_TRUE(host().openForms().empty());
}

TEST_F(FrmVideoTest, DueAnteprimeRestanoAperteInsieme) {
  FrmVideo& prima = apri(provavideo::records(3));
  // Both previews use the same path. The second file can be written there because the first form
  // has already read and removed its own, and the first keeps its 3 records.
  FrmVideo& seconda = apri(provavideo::records(70));
  EXPECT_EQ(host().openForms().size(), 2u);
  EXPECT_EQ(prima.Numero_Pagine(), 1);
  EXPECT_EQ(prima.Righe_Pagina(1).size(), 3);
  EXPECT_EQ(seconda.Numero_Pagine(), 2);
}

TEST_F(FrmVideoTest, UnFileCheNonCeNonApreLaFinestra) {
  try {
    // The form is built directly, without the host, because the error comes from the constructor
    // and its number can then be caught here.
    FrmVideo video(ambiente(), percorso());
    FAIL() << "opened without a file";
  } catch (const platform::Errore& e) {
    EXPECT_EQ(e.numero(), platform::codici::FileNonTrovato);
  }
}

TEST_F(FrmVideoTest, StampaLaPaginaMostrataComeLeRigheDelDispositivo) {
  const QStringList righe = provavideo::records(76);
  FrmVideo& video = apri(righe);
  // These settings differ from those the preview prints with, so the checks can tell both that the
  // print used its own and that it put these back afterwards.
  stampante().setOrientation(platform::Orientation::Landscape);
  stampante().setFont(QStringLiteral("Arial"), 12, true);

  ASSERT_TRUE(video.CmdSuccessiva.click());
  ASSERT_TRUE(video.CmdStampaPagina.click());

  ASSERT_EQ(stampante().documents().size(), 1);
  const auto& documento = stampante().documents().front();
  EXPECT_TRUE(documento.ended);
  EXPECT_FALSE(documento.jobName.isEmpty());
  EXPECT_EQ(documento.orientation, platform::Orientation::Portrait);
  ASSERT_EQ(documento.pages.size(), 1);
  const auto& testi = documento.pages.front();
  ASSERT_EQ(testi.size(), 10);
  for (int i = 0; i < testi.size(); ++i) {
    EXPECT_EQ(testi[i].text, righe.at(66 + i));
    // Lines are a sixth of a unit apart and start at 0, so the tenth line of this page is at 9 / 6
    // = 1.5.
    EXPECT_DOUBLE_EQ(testi[i].y, i / 6.0);
    EXPECT_DOUBLE_EQ(testi[i].x, 0);
    EXPECT_EQ(testi[i].family, "Courier New");
    EXPECT_EQ(testi[i].size, 7);
    EXPECT_FALSE(testi[i].bold);
  }
  // The reports find the printer as they left it.
  EXPECT_EQ(stampante().orientation(), platform::Orientation::Landscape);
  EXPECT_EQ(stampante().fontFamily(), "Arial");
  EXPECT_EQ(stampante().fontSize(), 12);
  EXPECT_TRUE(stampante().fontBold());
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(FrmVideoTest, StampaTuttaLAnteprimaUnaPaginaPerFoglio) {
  const QStringList righe = provavideo::records(70);
  FrmVideo& video = apri(righe);
  ASSERT_TRUE(video.CmdStampaTutto.click());
  ASSERT_EQ(stampante().documents().size(), 1);
  const auto& documento = stampante().documents().front();
  ASSERT_EQ(documento.pages.size(), 2);
  EXPECT_EQ(documento.pages[0].size(), 66);
  EXPECT_EQ(documento.pages[1].size(), 4);
  EXPECT_EQ(documento.pages[1][0].text, righe.at(66));
  // The vertical position starts again at 0 on the second sheet, which holds the 4 records left of
  // the 70.
  EXPECT_DOUBLE_EQ(documento.pages[1][0].y, 0);
  EXPECT_DOUBLE_EQ(documento.pages[0][65].y, 65 / 6.0);
}

TEST_F(FrmVideoTest, SullaStampantePdfChiedeIlFileEPoiLoApre) {
  FrmVideo& video = apri(provavideo::records(5), {}, QStringLiteral("Stampa_Dipendenti_20250115.xls"));
  ASSERT_TRUE(stampante().selectPdf());
  const QString pdf = QDir(prova.cartella()).filePath(QStringLiteral("anteprima.pdf"));

  // No file name stands for a cancelled dialog: the click is still handled, but no document is
  // made. That dialog counts too, hence the two recorded further down.
  host().answerSaveFile(std::nullopt);
  ASSERT_TRUE(video.CmdStampaPagina.click());
  EXPECT_TRUE(stampante().documents().isEmpty());

  host().answerSaveFile(pdf);
  ASSERT_TRUE(video.CmdStampaTutto.click());
  ASSERT_EQ(host().saveDialogs().size(), 2u);
  // The proposed name keeps its stem and its extension .xls gives way to .pdf.
  EXPECT_EQ(host().saveDialogs().back().fileName, "Stampa_Dipendenti_20250115.pdf");
  // In the person's documents folder, never in the hidden one of the preview's file.
  EXPECT_EQ(host().saveDialogs().back().initialDir, ambiente().cartelle().documentsDir + QLatin1Char('/'));
  ASSERT_EQ(stampante().documents().size(), 1);
  EXPECT_EQ(stampante().documents().front().outputFile, pdf);
  EXPECT_EQ(host().documentsOpened(), QStringList{pdf});
  // The output file is cleared after printing, so that the next document does not go to the same
  // PDF.
  EXPECT_EQ(stampante().outputFile(), "");

  // Without a viewer the person is told where the PDF is, as information.
  host().answerSaveFile(pdf);
  host().setOpenDocumentResult(false, QStringLiteral("nessun programma"));
  host().answerMessage(mb::Ok, QStringLiteral("Il file è stato salvato in:"));
  ASSERT_TRUE(video.CmdStampaPagina.click());
  EXPECT_EQ(host().messages().back().style, mb::Information);
  EXPECT_EQ(host().messages().back().title, "Visualizza file su Video");
  EXPECT_TRUE(host().messages().back().text.contains(pdf));
  // Error messages name the Sub where they arose, as the printer error test shows. Its absence
  // here means that a missing viewer is not reported as an error, since the PDF has been saved.
  EXPECT_FALSE(host().messages().back().text.contains(QStringLiteral("Sub")));
}

TEST_F(FrmVideoTest, IlMezzoDocumentoDiUnaStampaInterrottaNonEsceConLAnteprima) {
  FrmVideo& video = apri(provavideo::records(5));
  // A printer run that stopped after its first line, without closing the device.
  auto& dispositivo = output::dispositivo(ambiente());
  // The device belongs to the same ambiente as the form, and both print through one printer.
  // Writing a line starts a document, and with no close it is still open when the preview prints.
  dispositivo.Tipo_Dispositivo = output::Dispositivo_Stampante;
  int risposta = -1;
  ASSERT_EQ(output::Init_Dispositivo(ambiente(), 60, risposta), 0);
  output::Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), QStringLiteral("interrotta"));
  ASSERT_TRUE(stampante().documentStarted());

  ASSERT_TRUE(video.CmdStampaPagina.click());
  ASSERT_EQ(stampante().documents().size(), 2);
  // The unfinished document is killed rather than ended, and the preview gets a document of its
  // own with a single page, so the interrupted line does not appear in it.
  EXPECT_TRUE(stampante().documents().at(0).killed);
  EXPECT_FALSE(stampante().documents().at(0).ended);
  EXPECT_EQ(stampante().documents().at(1).pages.size(), 1);
  EXPECT_EQ(stampante().documents().at(1).texts(1).first(), provavideo::records(1).first().trimmed());
  EXPECT_TRUE(stampante().documents().at(1).ended);
}

TEST_F(FrmVideoTest, UnErroreDellaStampanteEMostratoEIlDocumentoScartato) {
  FrmVideo& video = apri(provavideo::records(5));
  stampante().setFont(QStringLiteral("Arial"), 12, false);
  stampante().failNextDocument(platform::codici::ErroreStampante);
  host().answerMessage(
      mb::Ok, QStringLiteral("Si è verificato il seguente errore nella Sub CmdStampaPagina_Click :"));
  // The click counts as handled because the form shows the error itself. The document is dropped
  // and the earlier font comes back even though the print failed.
  ASSERT_TRUE(video.CmdStampaPagina.click());
  EXPECT_FALSE(stampante().documentStarted());
  EXPECT_EQ(stampante().fontFamily(), "Arial");
  // The error number follows the first carriage return of the message after a blank, so the four
  // characters taken there are the blank and 482.
  EXPECT_EQ(
      host().messages().back().text.mid(host().messages().back().text.indexOf(QLatin1Char('\r')) + 1, 4),
      " 482");
}

// Printing a preview wider than the sheet: the font shrinks down to 5 points, and what still does
// not fit is left out only if the person goes on after the warning.
TEST_F(FrmVideoTest, UnaAnteprimaPiuLargaDelFoglioAvvisaPrimaDiStampare) {
  QString larga(259, QLatin1Char('x'));
  larga += QLatin1Char('#');
  {
    QFile file(percorso());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(provavideo::byte(larga));
    file.write(provavideo::byte(QStringLiteral("breve").leftJustified(260)));
  }
  host().showForm(std::make_unique<FrmVideo>(ambiente(), percorso(), 260));
  auto* video = dynamic_cast<FrmVideo*>(host().openForms().back());
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(video->Righe_Pagina(1).first(), larga);

  // Of the 260 characters 185 fit at 5 points, which leaves the last 75 named in the warning.
  // Answering No starts no document.
  host().answerMessage(mb::No, QStringLiteral("Gli ultimi 75 caratteri"));
  ASSERT_TRUE(video->CmdStampaPagina.click());
  EXPECT_EQ(host().messages().back().title, "Visualizza file su Video");
  EXPECT_EQ(host().messages().back().style, mb::YesNo | mb::Information);
  EXPECT_TRUE(stampante().documents().isEmpty());

  host().answerMessage(mb::Yes, QStringLiteral("Gli ultimi 75 caratteri"));
  ASSERT_TRUE(video->CmdStampaTutto.click());
  ASSERT_EQ(stampante().documents().size(), 1);
  const auto& pagina = stampante().documents().first().pages.first();
  ASSERT_EQ(pagina.size(), 2);
  // The printer is given the line whole, with its 260 characters; the text is not cut beforehand
  // to what fits.
  EXPECT_EQ(pagina.first().text, larga);
  EXPECT_DOUBLE_EQ(pagina.first().size, 5);
}

}  // namespace
