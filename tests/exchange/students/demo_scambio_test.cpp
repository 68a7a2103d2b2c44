// The demo's cases of the student exchange, exported as the person would, and the sample set of
// another installation that the demo set-up puts in the exchange folder.

#include "exchange/registro_segnalazioni.h"
#include "exchange/students/esportazione.h"
#include "exchange/students/importazione_alunni.h"
#include "exchange/students/tracciati.h"
#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "platform/text/codec.h"
#include "platform/text/value.h"
#include "support/ambiente_prova.h"
#include "voved/ambiente_demo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace exchange::students;
namespace mb = platform::mb;

voved::OpzioniDemo conScambioAlunni() {
  voved::OpzioniDemo o;
  o.scambioAlunni = true;
  return o;
}

class DemoScambio : public support::TestConAmbiente {
 protected:
  DemoScambio() : support::TestConAmbiente(conScambioAlunni()) {}
};

QString lineaCon(const QByteArray& file, const QByteArray& parte) {
  for (const QByteArray& riga : file.split('\n'))
    if (riga.contains(parte)) return platform::text::fromWindows1252(riga);
  return {};
}

TEST_F(DemoScambio, ISuoiCasiEsportati) {
  QTemporaryDir dir;
  Selezione_Export s;
  s.cartella = dir.path();
  s.cartellaTesto = dir.path();
  s.idScuola = QStringLiteral("0005");
  s.voceScuola = QStringLiteral("0005 - SCUOLA SECONDARIA I GRADO - PROVA");
  s.anno = QString::number(voved::OpzioniDemo{}.annoScolastico);
  s.titolo = QStringLiteral("T");
  // The student without a fiscal code is told; the demo's Null optional values are no field error.
  host().answerAnyMessage([](const support::ScriptedHost::Message&) { return mb::Ok; });
  const Esito_Export e = Esporta_Studenti(ambiente(), s);
  ASSERT_TRUE(e.completo);
  EXPECT_TRUE(host().messageTexts().contains(
      QStringLiteral("Lo Studente SENZA CODICE viene scartato in quanto non ha il Codice Fiscale.")));
  for (const QString& t : host().messageTexts())
    EXPECT_FALSE(t.startsWith(QStringLiteral("Si è verificato"))) << t.toStdString();
  EXPECT_GE(e.sostituiti, 1) << "the \"|\" of an address";
  QFile alu(QDir(dir.path()).filePath(Nome_File_Scambio(File_Alunni)));
  QFile gen(QDir(dir.path()).filePath(Nome_File_Scambio(File_Tutori)));
  QFile cur(QDir(dir.path()).filePath(Nome_File_Scambio(File_Curricoli)));
  ASSERT_TRUE(alu.open(QIODevice::ReadOnly) && gen.open(QIODevice::ReadOnly) &&
              cur.open(QIODevice::ReadOnly));
  const QByteArray a = alu.readAll();
  const QByteArray g = gen.readAll();
  const QByteArray c = cur.readAll();
  EXPECT_TRUE(a.contains("|PERUGINI|No\xE8|")) << "\"è\" is byte 0xE8";
  EXPECT_TRUE(a.contains("|VIA ROMA 1/B|")) << "the separator in a value is written as /";
  // The partial municipality: no cadastral code, its name.
  EXPECT_TRUE(lineaCon(a, "PRGNOE12C04G478Q").contains(QStringLiteral("||BORGO NUOVO|")));
  // Siblings share their father; the aunt's link without flags is kinship 5 and "000".
  EXPECT_EQ(g.count("|GLLMRC79E02G478D|"), 2);
  EXPECT_TRUE(lineaCon(g, "FBBSLV79E49G478C").endsWith(QStringLiteral("|5000|\r")));
  // Three years in two schools: the export of the lower secondary school carries its two.
  const QString riccardo = QString::fromLatin1(a.mid(a.indexOf("GLLRCR12C02G478S|") + 17, 8));
  EXPECT_EQ(c.count(riccardo.toLatin1() + '|'), 2);
}

TEST(DemoScambioSet, IlSetDiEsempioNellaCartellaEsempio) {
  QTemporaryDir dir;
  const QString localIni = dir.filePath(QStringLiteral("locale.ini"));
  const QString dati = dir.filePath(QStringLiteral("dati"));
  const QString programma = QStringLiteral(BRONDAL_TEST_DATA "/../../data");
  const QString cartella = QDir(dati).filePath(QStringLiteral("C/EXPORT/ALUNNI/ESEMPIO"));
  QDir().mkpath(cartella);
  // A file of the person's with a sample's name stays as it is.
  QFile mio(QDir(cartella).filePath(QStringLiteral("Testata.txt")));
  ASSERT_TRUE(mio.open(QIODevice::WriteOnly));
  mio.write("mio");
  mio.close();
  voved::preparaAmbienteDemo(localIni, dati, conScambioAlunni(), programma);
  EXPECT_EQ(QDir(cartella).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name),
            (QStringList{QStringLiteral("Ana_Alu.txt"), QStringLiteral("Ana_Gen.txt"),
                         QStringLiteral("Cur_Alu.txt"), QStringLiteral("Testata.txt")}));
  EXPECT_EQ(QFileInfo(QDir(cartella).filePath(QStringLiteral("Testata.txt"))).size(), 3);
}

// The sample set goes into the demo's comprehensive school of its year: three new students, the
// municipality it does not know in the log.
TEST_F(DemoScambio, IlSetDiEsempioSiImporta) {
  Scelte_Import scelte;
  scelte.cartella = QStringLiteral(BRONDAL_TEST_DATA "/../../data/esempi/scambio_alunni");
  QTemporaryDir copia;
  for (const QString& nome : QDir(scelte.cartella).entryList({QStringLiteral("*.txt")}, QDir::Files))
    ASSERT_TRUE(QFile::copy(QDir(scelte.cartella).filePath(nome), copia.filePath(nome)));
  scelte.cartella = copia.path();
  scelte.idScuola = QStringLiteral("0001");
  scelte.anno = QStringLiteral("2024");
  scelte.silente = true;
  scelte.titolo = QStringLiteral("T");
  exchange::Registro_Segnalazioni registro;
  exchange::Mappa_Luoghi comuni, frazioni;
  const Esito_Import e = Importa_Files(ambiente(), scelte, registro, comuni, frazioni);
  ASSERT_EQ(e.stato, Esito_Import::Stato::Eseguita);
  EXPECT_EQ(Testo_Fine_Import(e.nuovi), QStringLiteral("Sono stati importati n.  3 Nuove Anagrafiche."));
  EXPECT_TRUE(registro.righe()
                  .join(QLatin1Char('\n'))
                  .contains(QStringLiteral("il codice <Z999> associato come <Comune>")));
}

}  // namespace
