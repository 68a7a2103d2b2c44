#include "fixture.h"
#include "output/frm_video.h"
#include "output/frmlstamp.h"
#include "output/report_prova.h"
#include "platform/text/codec.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using namespace output;
using prova::TestDispositivo;

const QString kMessaggioTemp = QStringLiteral(
    "Il percorso per i file temporanei non esiste. Verificare su Parametri di stampa tramite il tasto "
    "<Imposta>");

class VideoTest : public TestDispositivo {
 protected:
  int apri() {
    stato().Tipo_Dispositivo = Dispositivo_Video;
    int risposta = -1;
    const int esito = Init_Dispositivo(ambiente(), 132, risposta);
    EXPECT_EQ(risposta, 0);
    return esito;
  }
  // The record n (from 0) of the preview file, decoded.
  static QString record(const QByteArray& file, int n) {
    return platform::text::fromWindows1252(
        file.mid(qsizetype(n) * Lunghezza_Record_Video, Lunghezza_Record_Video));
  }
};

TEST_F(VideoTest, TheReportBecomesFixedRecordsInPagesOf66AndThePreviewShowsIt) {
  const QString temp = creaCartella(QStringLiteral("temp"));
  impostaTemp(temp);
  ASSERT_EQ(apri(), 0);
  EXPECT_EQ(stato().Righe_Pagina, 66);
  EXPECT_EQ(stato().Cartella_Temp, temp);
  const QString file = temp + QStringLiteral("videotmp.txt");
  EXPECT_EQ(stato().Nome_File_Stampa, file);
  EXPECT_EQ(Percorso_File_Video(ambiente()), file);

  prova::scriviReport(ambiente(), QStringLiteral("|"), false);

  const QByteArray byte = leggiFile(file);
  const QStringList pagina1 = prova::righePagina(1, QStringLiteral("|"), false);
  const QStringList pagina2 = prova::righePagina(2, QStringLiteral("|"), false);
  // Page 1 padded with blank records to 66, then page 2; no line ends anywhere.
  ASSERT_EQ(byte.size(), (66 + pagina2.size()) * 132);
  EXPECT_FALSE(byte.contains('\n'));
  EXPECT_FALSE(byte.contains('\r'));
  for (int i = 0; i < pagina1.size(); ++i) EXPECT_EQ(record(byte, i), pagina1.at(i).leftJustified(132));
  for (int i = int(pagina1.size()); i < 66; ++i) EXPECT_EQ(record(byte, i), QString(132, QLatin1Char(' ')));
  for (int i = 0; i < pagina2.size(); ++i) EXPECT_EQ(record(byte, 66 + i), pagina2.at(i).leftJustified(132));
  // Windows-1252: one byte a character.
  const QByteArray mose = byte.mid(5 * 132, 132);
  EXPECT_TRUE(mose.contains(QByteArray("|Mos\xE8 Niccol\xF2|")));

  Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|"));
  EXPECT_EQ(stato().Num_File_Stampa, 0);
  auto* video = host().findOpenForm<FrmVideo>(QStringLiteral("FrmVideo"));
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(video->Numero_Pagine(), 2);
  EXPECT_EQ(video->Righe_Pagina(2).first().trimmed(), prova::titolo(2));
  // The window holds the report; the file is gone, so the next run starts afresh.
  EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(VideoTest, LinesAreCutOrFilledTo132CharactersAndACharacterOutsideTheCodePageIsAQuestionMark) {
  const QString temp = creaCartella(QStringLiteral("temp"));
  impostaTemp(temp);
  ASSERT_EQ(apri(), 0);
  const QString lunga = QString(130, QLatin1Char('x')) + QStringLiteral("ABCD");
  int colonna = 0;
  Scrive_Riga_Dispositivo(ambiente(), colonna, QStringLiteral("|"), lunga);
  EXPECT_EQ(colonna, 1);
  Scrive_Riga_Dispositivo(ambiente(), colonna, QStringLiteral("|"), QStringLiteral("€ ok Ω"));
  const QByteArray byte = leggiFile(temp + QStringLiteral("videotmp.txt"));
  ASSERT_EQ(byte.size(), 2 * 132);
  EXPECT_EQ(byte.left(132), QByteArray(130, 'x') + "AB");
  EXPECT_EQ(byte.mid(132, 6), QByteArray("\x80 ok ?"));
  Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|"));
}

TEST_F(VideoTest, AStalePreviewFileIsEmptiedAtTheStart) {
  const QString temp = creaCartella(QStringLiteral("temp"));
  impostaTemp(temp);
  {
    QFile vecchio(temp + QStringLiteral("videotmp.txt"));
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write(QByteArray(132 * 70, 'v'));
  }
  ASSERT_EQ(apri(), 0);
  Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), QStringLiteral("nuova"));
  EXPECT_EQ(leggiFile(temp + QStringLiteral("videotmp.txt")), QByteArray("nuova").leftJustified(132));
  Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|"));
  auto* video = host().findOpenForm<FrmVideo>(QStringLiteral("FrmVideo"));
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(video->Numero_Pagine(), 1);
}

TEST_F(VideoTest, AnEmptyPreviewShowsNothing) {
  const QString temp = creaCartella(QStringLiteral("temp"));
  impostaTemp(temp);
  ASSERT_EQ(apri(), 0);
  Nuova_Pagina_Dispositivo(ambiente());
  Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|"));
  EXPECT_TRUE(host().openForms().empty());
  EXPECT_FALSE(QFileInfo::exists(temp + QStringLiteral("videotmp.txt")));
}

TEST_F(VideoTest, AWindowsTempFolderIsMadeNativeAndAMissingOneIsCreated) {
  impostaTemp(QStringLiteral("C:\\TEMP\\BRONDAL"));
  ASSERT_EQ(apri(), 0);
  const QString atteso = ambiente().percorsi().toNative(QStringLiteral("C:\\TEMP\\BRONDAL\\"));
  EXPECT_EQ(stato().Cartella_Temp, atteso);
  EXPECT_TRUE(QFileInfo(atteso).isDir());
  EXPECT_TRUE(QFileInfo::exists(atteso + QStringLiteral("videotmp.txt")));
  Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|"));
}

TEST_F(VideoTest, ATempFolderThatCannotBeMadeIsReported) {
  // A file stands where the folder should be.
  QFile ostacolo(prova.cartella() + QStringLiteral("/ostacolo"));
  ASSERT_TRUE(ostacolo.open(QIODevice::WriteOnly));
  ostacolo.close();
  impostaTemp(prova.cartella() + QStringLiteral("/ostacolo/temp/"));
  host().answerMessage(platform::mb::Ok, kMessaggioTemp);
  EXPECT_EQ(apri(), -1);
  EXPECT_EQ(host().messages().back().text, kMessaggioTemp);
  EXPECT_EQ(stato().Num_File_Stampa, 0);
}

TEST_F(VideoTest, WithoutATempFolderThePrintOptionsAreShownAndTheFolderReadAgain) {
  const QString temp = creaCartella(QStringLiteral("scelta"));
  host().onModal<Frmlstamp>(QStringLiteral("Frmlstamp"), [&](Frmlstamp& f) {
    EXPECT_TRUE(f.Cartella_Temp.text().isEmpty());
    f.Cartella_Temp.edit(temp);
    f.Ok.click();
  });
  ASSERT_EQ(apri(), 0);
  EXPECT_EQ(leggiTemp(), temp);
  EXPECT_EQ(stato().Nome_File_Stampa, temp + QStringLiteral("videotmp.txt"));
  Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|"));
}

TEST_F(VideoTest, ATempFolderStillEmptyAfterThePrintOptionsStopsTheRun) {
  host().onModal<Frmlstamp>(QStringLiteral("Frmlstamp"), [](Frmlstamp& f) { f.Annulla.click(); });
  host().answerMessage(platform::mb::Ok, kMessaggioTemp);
  EXPECT_EQ(apri(), -1);
  EXPECT_EQ(stato().Num_File_Stampa, 0);
  EXPECT_FALSE(QFileInfo::exists(QStringLiteral("videotmp.txt")));
}

TEST_F(VideoTest, WritingWithoutAnOpenPreviewIsError52) {
  stato().Tipo_Dispositivo = Dispositivo_Video;
  try {
    Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), QStringLiteral("riga"));
    FAIL() << "nessun errore";
  } catch (const platform::Errore& e) {
    EXPECT_EQ(e.numero(), platform::codici::NomeFileErrato);
  }
}

}  // namespace
