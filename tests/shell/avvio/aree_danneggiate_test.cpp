// The host's work-area settings files read from damaged copies of the demo's ones, as the windows
// read them when they load: never a stop of the program other than the one it tells; years that
// are years, or the damage named with the file and the line.

#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/parametri.h"
#include "support/ambiente_prova.h"
#include "support/mutazioni.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using AreeDanneggiate = support::TestConAmbiente;

TEST_F(AreeDanneggiate, AnniBuoniOppureIlFileELaRiga) {
  shell::Globali& g = shell::globali(ambiente());
  const QRegularExpression anno(QStringLiteral("^(\\d{4})?$"));
  host().answerAnyMessage([](const support::ScriptedHost::Message&) { return int(platform::mb::Ok); });
  for (const char* area : {"ALU", "LTS", "PER", "CNT", "RET", "MAG"}) {
    SCOPED_TRACE(area);
    const QString file =
        QDir(prova.cartellaVoved()).filePath(QString::fromLatin1(area) + QStringLiteral(".INI"));
    QFile sano(file);
    ASSERT_TRUE(sano.open(QIODevice::ReadOnly));
    const QByteArray byte = sano.readAll();
    sano.close();
    ASSERT_FALSE(byte.isEmpty());
    g.Cod_Area = QString::fromLatin1(area);
    support::Per_Ogni_Danno(support::Mutatore(byte), 50, [&](const support::Mutazione& m) {
      {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(m.dati);
      }
      g.Scuola_Selezionata = g.Anno_Selezionato = g.Anno_Scol_Selezionato = g.Path_Data_Base =
          QStringLiteral("prima");
      const std::size_t da = host().messages().size();
      bool fermato = false;
      try {
        shell::leggi_Parametri_Generali(ambiente());
      } catch (const shell::Fine_Programma&) {
        fermato = true;
      }
      if (fermato) {
        ASSERT_EQ(host().messages().size(), da + 1);
        const QString& testo = host().messages().back().text;
        // The file is there: whatever it lost, it is named as damaged, with the line of a bad value.
        const bool danneggiato =
            testo.startsWith(QStringLiteral("Il file <") + QDir::toNativeSeparators(file) +
                             QStringLiteral("> dell'area di lavoro <") + g.Cod_Area +
                             QStringLiteral("> è danneggiato")) &&
            (testo.contains(QRegularExpression(QStringLiteral("della riga < *\\d+>"))) ||
             testo.contains(QStringLiteral(": non contiene la scuola")));
        EXPECT_TRUE(danneggiato) << testo.toStdString();
        EXPECT_EQ(g.Anno_Selezionato, QStringLiteral("prima"));
      } else {
        EXPECT_EQ(host().messages().size(), da);
        EXPECT_TRUE(anno.match(g.Anno_Selezionato).hasMatch()) << g.Anno_Selezionato.toStdString();
        EXPECT_TRUE(anno.match(g.Anno_Scol_Selezionato).hasMatch()) << g.Anno_Scol_Selezionato.toStdString();
      }
      QFile f(file);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      EXPECT_EQ(f.readAll(), m.dati) << "the file is only read";
    });
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(byte);
  }
}

}  // namespace
