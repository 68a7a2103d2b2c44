// The month folder of the punch files and their listing.

#include "attendance/punches/cartelle.h"

#include "platform/ini/ini.h"
#include "prova_timbrature.h"

namespace prova_timbrature {

using namespace attendance::gestione;

// These rules are plain functions, so they are tested without the fixture, a drive or a message
// host.
TEST(CartelleTimbrature, ProposteDelMeseERegoleDelNome) {
  // Kind 0 proposes year and month, so "20091115" gives "2009-11"; kind 4 keeps only the year, as
  // "PRE-2009". Kinds 1 and 2 propose nothing, which is an empty optional and not an empty string.
  EXPECT_EQ(Proposta_Mese_File(0, QStringLiteral("20091115")), QStringLiteral("2009-11"));
  EXPECT_EQ(Proposta_Mese_File(4, QStringLiteral("20091115")), QStringLiteral("PRE-2009"));
  EXPECT_FALSE(Proposta_Mese_File(2, QStringLiteral("20091115")).has_value());
  EXPECT_FALSE(Proposta_Mese_File(1, QStringLiteral("20091115")).has_value());
  // The empty name is valid: it means no month folder, as in the call with {} further down.
  for (const char* buono : {"", "2009-11", "PRE-2009", "novembre.bis"})
    EXPECT_TRUE(Nome_Cartella_Valido(QString::fromLatin1(buono))) << buono;
  // A name must stay one folder below the path, so separators, a drive colon and double dots are
  // refused. "a..b" shows that two dots fail anywhere, while the single one of "novembre.bis"
  // passes.
  for (const char* cattivo : {"2009\\11", "2009/11", "C:", "..", "a..b"})
    EXPECT_FALSE(Nome_Cartella_Valido(QString::fromLatin1(cattivo))) << cattivo;
  EXPECT_EQ(Mese_File_Digitato(QStringLiteral("pre-2009  ")), QStringLiteral("PRE-2009"));
  EXPECT_TRUE(File_Di_Log(QStringLiteral("Errori.LOG")));
  EXPECT_FALSE(File_Di_Log(QStringLiteral("TIMB.001")));
}

class ListaFile : public ProvaTimbrature {
 protected:
  void SetUp() override {
    // The drive "Q:" of the settings is a folder of the test.
    platform::ini::writeString(prova.localIni(), QStringLiteral("AMBIENTE"), QStringLiteral("Unita_Q"),
                               cartella(QStringLiteral("Q")));
  }
};

TEST_F(ListaFile, SchemaWindowsOrdinatiSenzaCartelle) {
  const QString mese = cartella(QStringLiteral("Q/PRESENZE/2009-11"));
  for (const char* nome : {"b.txt", "a.001", "c.log", "B.002", ".nascosto.003"})
    scrivi(mese + QLatin1Char('/') + QString::fromLatin1(nome));
  cartella(QStringLiteral("Q/PRESENZE/2009-11/sotto.004"));
  QString path = QStringLiteral("Q:\\PRESENZE");
  // Neither outcome gives -1, so a 0 or 1 read later was written by the call.
  int fine = -1;
  // The order ignores case: by character code "B.002" would come before "a.001".
  EXPECT_EQ(Leggi_Lista_File(ambiente(), QStringLiteral("T"), path, QStringLiteral("2009-11"), QStringLiteral("*.0??"),
                             fine),
            (QStringList{QStringLiteral("a.001"), QStringLiteral("B.002")}));
  EXPECT_EQ(fine, 0);
  // The path is passed by reference and comes back with its closing backslash; the next call
  // starts from that form.
  EXPECT_EQ(path, QStringLiteral("Q:\\PRESENZE\\"));
  EXPECT_EQ(Leggi_Lista_File(ambiente(), QStringLiteral("T"), path, QStringLiteral("2009-11"), QStringLiteral("*.*"),
                             fine),
            (QStringList{QStringLiteral("a.001"), QStringLiteral("B.002"), QStringLiteral("b.txt"),
                         QStringLiteral("c.log")}));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(ListaFile, CartellaDelMeseNuovaEScambioIrraggiungibile) {
  QString path = QStringLiteral("Q:\\PRESENZE\\");
  int fine = -1;
  host().answerMessage(mb::Ok, QStringLiteral("La cartella <2010-01> è vuota"));
  EXPECT_TRUE(Leggi_Lista_File(ambiente(), QStringLiteral("T"), path, QStringLiteral("2010-01"), QStringLiteral("*.*"),
                               fine)
                  .isEmpty());
  EXPECT_EQ(fine, 0);
  // The call itself made the missing month folder. An empty result is therefore no failure, and
  // fine is 0.
  EXPECT_TRUE(QFileInfo(prova.cartella() + QStringLiteral("/Q/PRESENZE/2010-01")).isDir());
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages().back().style, mb::Information);
  EXPECT_EQ(host().messages().back().title, QStringLiteral("T"));
  // Listed again: no message.
  EXPECT_TRUE(Leggi_Lista_File(ambiente(), QStringLiteral("T"), path, QStringLiteral("2010-01"), QStringLiteral("*.*"),
                               fine)
                  .isEmpty());
  // The folder is still empty, so the message depends on its creation and not on its emptiness.
  EXPECT_EQ(host().messages().size(), 1u);

  // Here the exchange folder itself is missing. Unlike a month folder it is not created, and fine
  // becomes 1.
  path = QStringLiteral("Q:\\MANCA\\PRESENZE");
  // The folder as this machine writes it.
  host().answerMessage(mb::Ok,
                       QStringLiteral("Impossibile raggiungere il percorso <") +
                           QDir::toNativeSeparators(prova.cartella() + QStringLiteral("/Q/MANCA/PRESENZE/")) +
                           QStringLiteral("> indicato in Parametri. controllare"));
  EXPECT_TRUE(Leggi_Lista_File(ambiente(), QStringLiteral("T"), path, {}, QStringLiteral("*.*"), fine).isEmpty());
  EXPECT_EQ(fine, 1);
  EXPECT_FALSE(QFileInfo::exists(prova.cartella() + QStringLiteral("/Q/MANCA")));
}

TEST_F(ListaFile, UnDiscoProtettoOffreRiprovaEAnnulla) {
  const QString scambio = cartella(QStringLiteral("Q/PRESENZE"));
  // Without the write permission the folder can still be entered and read, but the month folder
  // cannot be made in it.
  QFile::setPermissions(scambio, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  // Some users, such as root, are not held by permission bits; for them the refusal cannot be
  // produced, so the test is skipped.
  if (QDir().mkdir(scambio + QStringLiteral("/prova"))) GTEST_SKIP() << "chi esegue le prove scrive ovunque";
  QString path = QStringLiteral("Q:\\PRESENZE\\");
  int fine = -1;
  // Retry leads to a second attempt, which fails in the same way; Cancel then ends the loop with
  // fine at 1.
  host().answerMessage(mb::Retry, QStringLiteral("protetto"));
  host().answerMessage(mb::Cancel, QStringLiteral("protetto"));
  EXPECT_TRUE(Leggi_Lista_File(ambiente(), QStringLiteral("T"), path, QStringLiteral("2009-11"), QStringLiteral("*.*"),
                               fine)
                  .isEmpty());
  EXPECT_EQ(fine, 1);
  QFile::setPermissions(scambio, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace prova_timbrature
