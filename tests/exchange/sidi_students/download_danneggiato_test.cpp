// A damaged SIDI download (a sheet that claims far more than the file holds, records that no longer
// hold together): the import refuses it with the reader's reason, the program goes on and nothing
// is written.

#include "prova_sidi.h"
#include "support/mutazioni.h"

#include <QFile>

namespace {

using namespace prova_sidi;

TEST_F(ProvaSidi, ADamagedDownloadIsRefusedWithItsReasonAndNothingIsWritten) {
  QFile sano(fixture(QStringLiteral("iscritti.xls")));
  ASSERT_TRUE(sano.open(QIODevice::ReadOnly));
  const QByteArray dati = sano.readAll();
  // Copies of a fixed seed: two whose sheet claims more rows than the file holds (they once stopped
  // the reading), one whose records no longer hold together.
  const struct {
    int numero;
    const char* perche;
  } casi[] = {{1513, "dichiara più celle di quante il file ne possa contenere"},
              {4660, "dichiara più celle di quante il file ne possa contenere"},
              {2031, "è danneggiato (la sua struttura non è valida)"}};
  const QString nome = QStringLiteral("scaricato.xls");
  const QString percorso = prova.cartella() + QLatin1Char('/') + nome;
  const Stato_Tabelle prima = stato();
  for (const auto& c : casi) {
    const support::Mutazione m = support::Byte_Cambiati(dati, 20241104, c.numero);
    SCOPED_TRACE(m.descrizione.toStdString());
    {
      QFile f(percorso);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(m.dati);
    }
    const QString atteso = QStringLiteral("Il file ") + QDir::toNativeSeparators(percorso) +
                           QStringLiteral(" non è una cartella di lavoro Excel 97-2003 (.xls) leggibile: ") +
                           QString::fromUtf8(c.perche) +
                           QStringLiteral(
                               ". Se è stato scaricato da Sidi in un altro formato, aprirlo e salvarlo "
                               "come .xls. Impossibile proseguire.");
    host().answerMessage(mb::Ok, atteso);
    ss::Scelte_Sidi s = scelte();
    EXPECT_FALSE(ss::Importa_Sidi(ambiente(), s, percorso, nome).eseguita);
    EXPECT_EQ(host().messages().back().text.toStdString(), atteso.toStdString());
    EXPECT_EQ(stato(), prima);
  }
}

}  // namespace
