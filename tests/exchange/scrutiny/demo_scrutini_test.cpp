// The final evaluations export on the demo's evaluation rows, as the program's demo holds them.

#include "exchange/file_scambio.h"
#include "exchange/scrutiny/valutazioni_sidi.h"
#include "output/riprova_disco.h"
#include "support/ambiente_prova.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using namespace exchange::scrutiny;

voved::OpzioniDemo conScrutini() {
  voved::OpzioniDemo o;
  o.scrutini = true;
  return o;
}

class DemoScrutini : public support::TestConAmbiente {
 protected:
  DemoScrutini() : TestConAmbiente(conScrutini()) {}
};

TEST_F(DemoScrutini, LaScuolaMediaVaASidi) {
  Selezione_Sidi s;
  s.idScuola = QStringLiteral("0005");
  s.idFrazione = QStringLiteral("Q2");
  s.codFrazioneSidi = QStringLiteral("3");
  s.codMec = QStringLiteral("PGMM812011");
  s.anno1 = QStringLiteral("2024");
  s.anno2 = QStringLiteral("2025");
  s.anniCorso = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QString(), QString()};
  host().answerAnyMessage([](const support::ScriptedHost::Message& m) {
    return m.style == mb::YesNo ? mb::Yes : mb::Ok;
  });
  const QString finale = QDir(prova.cartella()).filePath(QStringLiteral("SIDI.txt"));
  exchange::File_Scambio file(host(), QStringLiteral("EXPORT VALUTAZIONI ALUNNI"), output::Testi_Disco{}, finale);
  const Esito_Sidi e = Esamina_Record(ambiente(), s, file);
  ASSERT_TRUE(file.chiudi());
  EXPECT_GT(e.PrRiga, 10);
  const QStringList messaggi = host().messageTexts();
  auto conta = [&](const QString& parte) {
    return int(std::count_if(messaggi.begin(), messaggi.end(), [&](const QString& m) { return m.contains(parte); }));
  };
  EXPECT_EQ(conta(QStringLiteral("ha più di un curricolo")), 1);
  EXPECT_GT(conta(QStringLiteral("non risulta Sincronizzato")), 0);
  EXPECT_GT(conta(QStringLiteral("non ha il tipo materia")), 0);
  EXPECT_GT(conta(QStringLiteral("non risulta abbinato <L'Indirizzo Ministeriale>")), 0);
  QFile f(finale);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<QByteArray> righe = f.readAll().split('\n');
  int conMaterie = 0;
  for (const QByteArray& riga : righe) {
    if (riga.isEmpty()) continue;
    const QList<QByteArray> campi = riga.split('|');
    ASSERT_EQ(campi.size(), 14) << riga.constData();
    EXPECT_TRUE(Esito_Sidi_Ammesso(QString::fromLatin1(campi.at(7)))) << riga.constData();
    EXPECT_EQ(campi.at(12), QByteArray("0")) << riga.constData();
    // The demo's ordinary subjects are of kind 1: only religion, Latin and digital citizenship go.
    if (!campi.at(9).isEmpty()) {
      ++conMaterie;
      EXPECT_TRUE(QByteArrayList({"REL", "LAT", "CDIG"}).contains(campi.at(9))) << riga.constData();
    }
  }
  EXPECT_GT(conMaterie, 10);
}

}  // namespace
