#include "fixture.h"
#include "output/frm_video.h"
#include "output/frmlstamp.h"
#include "output/report_prova.h"
#include "support/disco_pieno.h"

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
  int apri(const QString& nome = {}) {
    stato().Tipo_Dispositivo = Dispositivo_Video;
    int risposta = -1;
    const int esito = Init_Dispositivo(ambiente(), 132, risposta, {nome, QStringLiteral("Stampa di prova")});
    EXPECT_EQ(risposta, 0);
    return esito;
  }
  // The record n (from 0) of the preview file, decoded.
  static QString record(const QByteArray& file, int n, int lunghezza = Lunghezza_Record_Video) {
    const qsizetype byte = qsizetype(lunghezza) * Byte_Carattere_Video;
    return Decodifica_Video(QByteArrayView(file).sliced(qsizetype(n) * byte, byte));
  }
  // The bytes of a record as the preview file holds it.
  static QByteArray byteRecord(const QString& testo, int lunghezza = Lunghezza_Record_Video) {
    QByteArray b;
    Codifica_Record_Video(b, testo, lunghezza);
    return b;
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

  Scrive_Video_In_Attesa(ambiente());
  const QByteArray byte = leggiFile(file);
  const QStringList pagina1 = prova::righePagina(1, QStringLiteral("|"), false);
  const QStringList pagina2 = prova::righePagina(2, QStringLiteral("|"), false);
  // Page 1 padded with blank records to 66, then page 2; no line ends anywhere.
  ASSERT_EQ(byte.size(), (66 + pagina2.size()) * 132 * Byte_Carattere_Video);
  EXPECT_FALSE(Decodifica_Video(byte).contains(QLatin1Char('\n')));
  EXPECT_FALSE(Decodifica_Video(byte).contains(QLatin1Char('\r')));
  for (int i = 0; i < pagina1.size(); ++i) EXPECT_EQ(record(byte, i), pagina1.at(i).leftJustified(132));
  for (int i = int(pagina1.size()); i < 66; ++i) EXPECT_EQ(record(byte, i), QString(132, QLatin1Char(' ')));
  for (int i = 0; i < pagina2.size(); ++i) EXPECT_EQ(record(byte, 66 + i), pagina2.at(i).leftJustified(132));
  EXPECT_TRUE(record(byte, 5).contains(QStringLiteral("|Mosè Niccolò|")));

  Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|"));
  EXPECT_EQ(stato().Num_File_Stampa, 0);
  auto* video = host().findOpenForm<FrmVideo>(QStringLiteral("FrmVideo"));
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(video->Numero_Pagine(), 2);
  EXPECT_EQ(video->Righe_Pagina(2).first().trimmed(), prova::titolo(2));
  // The window holds the report; the file is gone, so the next run starts afresh.
  EXPECT_FALSE(QFileInfo::exists(file));
}

// The preview shows every letter as stored, as the PDF of the same print does: a name beyond the
// Windows code page is not turned into question marks.
TEST_F(VideoTest, LinesAreFilledTo132CharactersAndEveryLetterIsKeptAsStored) {
  const QString temp = creaCartella(QStringLiteral("temp"));
  impostaTemp(temp);
  ASSERT_EQ(apri(), 0);
  int colonna = 0;
  Scrive_Riga_Dispositivo(ambiente(), colonna, QStringLiteral("|"), QStringLiteral("breve"));
  EXPECT_EQ(colonna, 1);
  Scrive_Riga_Dispositivo(ambiente(), colonna, QStringLiteral("|"),
                          QStringLiteral("€ ok Ω ȘTEFĂNESCU ȘTEFANIA"));
  // Blanks past the 132nd column widen nothing: they hide no character.
  Scrive_Riga_Dispositivo(ambiente(), colonna, QStringLiteral("|"),
                          QStringLiteral("x") + QString(200, QLatin1Char(' ')));
  Scrive_Video_In_Attesa(ambiente());
  const QByteArray byte = leggiFile(temp + QStringLiteral("videotmp.txt"));
  ASSERT_EQ(byte.size(), 3 * 132 * Byte_Carattere_Video);
  EXPECT_EQ(record(byte, 0), QStringLiteral("breve").leftJustified(132));
  EXPECT_EQ(record(byte, 1), QStringLiteral("€ ok Ω ȘTEFĂNESCU ȘTEFANIA").leftJustified(132));
  EXPECT_EQ(record(byte, 2), QStringLiteral("x").leftJustified(132));
  EXPECT_TRUE(Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|")));
  auto* video = host().findOpenForm<FrmVideo>(QStringLiteral("FrmVideo"));
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(video->Righe_Pagina(1).at(1).trimmed(), QStringLiteral("€ ok Ω ȘTEFĂNESCU ȘTEFANIA"));
  EXPECT_TRUE(video->Testo_Video.text().contains(QStringLiteral("ȘTEFĂNESCU ȘTEFANIA")));
}

// A record is cut at its width; a letter of two UTF-16 units the cut would split becomes a blank.
TEST(RecordVideo, CutsAtTheWidthWithoutSplittingALetter) {
  QByteArray b;
  Codifica_Record_Video(b, QStringLiteral("ab\U0001D11Ec"), 3);
  EXPECT_EQ(Decodifica_Video(b), QStringLiteral("ab "));
  Codifica_Record_Video(b, QStringLiteral("ab\U0001D11Ec"), 4);
  EXPECT_EQ(Decodifica_Video(b), QStringLiteral("ab\U0001D11E"));
  Codifica_Record_Video(b, QStringLiteral("Ș"), 3);
  EXPECT_EQ(Decodifica_Video(b), QStringLiteral("Ș  "));
  Codifica_Record_Video(b, QStringLiteral("x"), 0);
  EXPECT_TRUE(b.isEmpty());
  // An empty line (a null text among them) is a record of blanks.
  Codifica_Record_Video(b, QString(), 3);
  EXPECT_EQ(Decodifica_Video(b), QStringLiteral("   "));
  Codifica_Record_Video(b, QStringView(), 2);
  EXPECT_EQ(Decodifica_Video(b), QStringLiteral("  "));
}

// No column is lost on the screen: the records become as long as the widest line of the run, the
// records written before it widened with blanks, and the pages stay 66 records long.
TEST_F(VideoTest, TheRecordsAreAsLongAsTheWidestLineOfTheRun) {
  const QString temp = creaCartella(QStringLiteral("temp"));
  impostaTemp(temp);
  ASSERT_EQ(apri(QStringLiteral("Stampa_Dipendenti_20240131.txt")), 0);
  const QStringList primaPagina{QStringLiteral("titolo"), prova::lineaNumerata(132),
                                prova::lineaNumerata(198)};
  for (const QString& riga : primaPagina) Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), riga);
  EXPECT_EQ(stato().Lunghezza_Record, 198);
  Nuova_Pagina_Dispositivo(ambiente());
  const QString lunga = prova::lineaNumerata(260);
  Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), QStringLiteral("seconda pagina"));
  Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), lunga);
  Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), QStringLiteral("Mosè"));

  Scrive_Video_In_Attesa(ambiente());
  const QByteArray byte = leggiFile(temp + QStringLiteral("videotmp.txt"));
  ASSERT_EQ(byte.size(), (66 + 3) * 260 * Byte_Carattere_Video);
  for (int i = 0; i < primaPagina.size(); ++i)
    EXPECT_EQ(record(byte, i, 260), primaPagina.at(i).leftJustified(260));
  for (int i = int(primaPagina.size()); i < 66; ++i)
    EXPECT_EQ(record(byte, i, 260), QString(260, QLatin1Char(' ')));
  EXPECT_EQ(record(byte, 66, 260), QStringLiteral("seconda pagina").leftJustified(260));
  EXPECT_EQ(record(byte, 67, 260), lunga);
  EXPECT_EQ(record(byte, 68, 260), QStringLiteral("Mosè").leftJustified(260));

  ASSERT_TRUE(Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|")));
  auto* video = host().findOpenForm<FrmVideo>(QStringLiteral("FrmVideo"));
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(video->Numero_Pagine(), 2);
  EXPECT_EQ(video->Righe_Pagina(1).size(), 66);
  EXPECT_EQ(video->Righe_Pagina(1).at(2), prova::lineaNumerata(198).leftJustified(260));
  EXPECT_EQ(video->Righe_Pagina(2).at(1), lunga);
  // The next run starts again from 132.
  ASSERT_EQ(apri(), 0);
  EXPECT_EQ(stato().Lunghezza_Record, 132);
  Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|"));
}

TEST_F(VideoTest, AStalePreviewFileIsEmptiedAtTheStart) {
  const QString temp = creaCartella(QStringLiteral("temp"));
  impostaTemp(temp);
  {
    QFile vecchio(temp + QStringLiteral("videotmp.txt"));
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write(QByteArray(132 * 70 * Byte_Carattere_Video, 'v'));
  }
  ASSERT_EQ(apri(), 0);
  Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), QStringLiteral("nuova"));
  Scrive_Video_In_Attesa(ambiente());
  EXPECT_EQ(leggiFile(temp + QStringLiteral("videotmp.txt")), byteRecord(QStringLiteral("nuova")));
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

// The user's cache folder of the test, for as long as it lives.
class CacheUtente {
 public:
  explicit CacheUtente(const QString& cartella)
      : prima_(qgetenv("XDG_CACHE_HOME")), cera_(qEnvironmentVariableIsSet("XDG_CACHE_HOME")) {
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cartella));
  }
  ~CacheUtente() {
    if (cera_)
      qputenv("XDG_CACHE_HOME", prima_);
    else
      qunsetenv("XDG_CACHE_HOME");
  }
  CacheUtente(const CacheUtente&) = delete;
  CacheUtente& operator=(const CacheUtente&) = delete;

 private:
  QByteArray prima_;
  bool cera_;
};

// A new installation previews at once: without a temporary folder in the settings the suite takes
// its own under the user's cache folder, makes it and keeps it in the settings.
TEST_F(VideoTest, WithoutATempFolderTheSuitesOwnIsMadeAndKept) {
  const char* const impostazioni[] = {nullptr, "", "   "};
  for (const char* impostata : impostazioni) {
    SCOPED_TRACE(impostata == nullptr ? "mancante" : impostata);
    const QString cache = cartella(QStringLiteral("cache"));
    QDir(cache).removeRecursively();
    const CacheUtente utente(cache);
    if (impostata != nullptr) impostaTemp(QString::fromLatin1(impostata));
    const QString attesa = cache + QStringLiteral("BrondalReport/temp/");
    EXPECT_EQ(Cartella_Temp_Predefinita(), attesa);

    ASSERT_EQ(apri(), 0);
    EXPECT_TRUE(host().modalsShown().isEmpty());
    EXPECT_TRUE(host().messages().empty());
    EXPECT_TRUE(QFileInfo(attesa).isDir());
    EXPECT_EQ(leggiTemp(), attesa);
    EXPECT_EQ(stato().Nome_File_Stampa, attesa + QStringLiteral("videotmp.txt"));
    Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), QStringLiteral("subito"));
    ASSERT_TRUE(Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|")));
    auto* video = host().findOpenForm<FrmVideo>(QStringLiteral("FrmVideo"));
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->Righe_Pagina(1).first().trimmed(), QStringLiteral("subito"));
    host().closeForm(*video);
  }
}

TEST_F(VideoTest, ADefaultTempFolderThatCannotBeMadeIsReportedAndNotKept) {
  // A file stands where the user's cache folder should be.
  const QString ostacolo = prova.cartella() + QStringLiteral("/ostacolo");
  QFile file(ostacolo);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const CacheUtente utente(ostacolo);
  host().answerMessage(platform::mb::Ok, kMessaggioTemp);
  EXPECT_EQ(apri(), -1);
  EXPECT_EQ(host().messages().back().text, kMessaggioTemp);
  EXPECT_EQ(stato().Num_File_Stampa, 0);
  EXPECT_TRUE(leggiTemp().isEmpty());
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

// While the disk has room, a run's records wait in memory and go into the file together: before
// the file is read back (a widening) and at the close, whole and in order.
TEST_F(VideoTest, TheRecordsWaitTogetherAndGoIntoTheFileBeforeItIsReadBack) {
  const QString temp = creaCartella(QStringLiteral("temp"));
  impostaTemp(temp);
  ASSERT_EQ(apri(), 0);
  const QString file = temp + QStringLiteral("videotmp.txt");
  for (int i = 1; i <= 10; ++i)
    Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), QStringLiteral("riga %1").arg(i));
  EXPECT_EQ(stato().Record_Video, 10);
  EXPECT_TRUE(leggiFile(file).isEmpty());
  // A wider line reads back the records before it: they are all there, widened.
  Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), prova::lineaNumerata(150));
  EXPECT_EQ(leggiFile(file).size(), 10 * 150 * Byte_Carattere_Video);
  // Many more than one block waits for: none lost, none twice.
  for (int i = 12; i <= 2000; ++i)
    Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), QStringLiteral("riga %1").arg(i));
  Scrive_Video_In_Attesa(ambiente());
  const QByteArray byte = leggiFile(file);
  ASSERT_EQ(byte.size(), 2000 * 150 * Byte_Carattere_Video);
  for (const int i : {1, 10, 12, 500, 1999, 2000})
    EXPECT_EQ(record(byte, i - 1, 150), QStringLiteral("riga %1").arg(i).leftJustified(150));
  EXPECT_EQ(record(byte, 10, 150), prova::lineaNumerata(150));
  ASSERT_TRUE(Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|")));
  auto* video = host().findOpenForm<FrmVideo>(QStringLiteral("FrmVideo"));
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(video->Numero_Pagine(), (2000 + 65) / 66);
  EXPECT_EQ(video->Righe_Pagina(31).at(2000 - 30 * 66 - 1).trimmed(), QStringLiteral("riga 2000"));
}

// Where the disk has no room for a block, each record goes into the file when its line has been
// written: a disk that fills up midway is error 61 on the preview file at that line, and the
// records before stay as they were.
TEST_F(VideoTest, OnANearlyFullDiskEachRecordIsInTheFileAtOnceAndAFullDiskIsError61) {
  const QString temp = creaCartella(QStringLiteral("temp"));
  impostaTemp(temp);
  ASSERT_EQ(apri(), 0);
  const QString file = temp + QStringLiteral("videotmp.txt");
  const QString righe[] = {QStringLiteral("Totale € 1.234,56"), QStringLiteral("Mosè\tNiccolò"),
                           QStringLiteral("Łódź"), QString(140, QLatin1Char('-'))};
  {
    // Room for a few records more, none for a block.
    support::DiscoPieno disco(1024 * 1024);
    for (const QString& riga : righe) {
      Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), riga);
      const QByteArray scritto = leggiFile(file);
      ASSERT_EQ(scritto.size(), stato().Record_Video * stato().Lunghezza_Record * Byte_Carattere_Video);
      EXPECT_EQ(scritto.right(stato().Lunghezza_Record * Byte_Carattere_Video),
                byteRecord(riga, stato().Lunghezza_Record));
    }
  }
  const QByteArray prima = leggiFile(file);
  ASSERT_EQ(prima.size(), 4 * 140 * Byte_Carattere_Video);
  EXPECT_TRUE(record(prima, 0, 140).startsWith(QStringLiteral("Totale € 1.234,56 ")));
  EXPECT_TRUE(record(prima, 1, 140).startsWith(QStringLiteral("Mosè\tNiccolò ")));
  EXPECT_TRUE(record(prima, 2, 140).startsWith(QStringLiteral("Łódź ")));

  {
    support::DiscoPieno disco((4 * 140 + 60) * Byte_Carattere_Video);
    try {
      Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), QStringLiteral("oltre lo spazio"));
      FAIL() << "nessun errore";
    } catch (const platform::Errore& e) {
      EXPECT_EQ(e.numero(), platform::codici::DiscoPieno);
      EXPECT_EQ(e.origine(), file);
    }
  }
  EXPECT_TRUE(leggiFile(file).startsWith(prima));
}

// Records that wait when the disk fills are lost with the run: the close says so and shows nothing.
TEST_F(VideoTest, RecordsTheDiskDoesNotTakeAtTheCloseAreReportedAndNothingIsShown) {
  const QString temp = creaCartella(QStringLiteral("temp"));
  impostaTemp(temp);
  ASSERT_EQ(apri(), 0);
  for (int i = 1; i <= 20; ++i)
    Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), QStringLiteral("riga %1").arg(i));
  {
    support::DiscoPieno disco(10 * 132 * Byte_Carattere_Video);
    host().answerMessage(platform::mb::Ok, QStringLiteral("61-Disco pieno"));
    EXPECT_FALSE(Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|")));
  }
  EXPECT_EQ(stato().Num_File_Stampa, 0);
  EXPECT_EQ(host().findOpenForm<FrmVideo>(QStringLiteral("FrmVideo")), nullptr);
}

}  // namespace
