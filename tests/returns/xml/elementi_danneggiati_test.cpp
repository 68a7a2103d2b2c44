// The element vocabulary read from damaged copies of the one delivered, as a run reads it from the
// program's folder: never a stop of the program; either names that XML accepts, or the damage told
// with the file and the line, and an empty vocabulary.

#include "returns/monthly/elementi_xml.h"

#include "platform/ini/ini.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"
#include "support/mutazioni.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace returns::monthly;

class ElementiDanneggiati : public support::TestConAmbiente {};

TEST_F(ElementiDanneggiati, NomiBuoniOppureLaRigaDelDanno) {
  QFile consegnato(QStringLiteral(BRONDAL_TEST_DATA "/../../data/Elementi.txt"));
  ASSERT_TRUE(consegnato.open(QIODevice::ReadOnly));
  const QByteArray sano = consegnato.readAll();
  const QString file = QDir(prova.cartella()).filePath(QStringLiteral("Elementi.txt"));
  shell::globali(ambiente()).Path_Programma = prova.cartella();
  // The codes of both sections, as the delivered file has them.
  QList<std::pair<int, QString>> codici;
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(sano);
  }
  for (const int t : {Tabella_Emens, Tabella_Dma})
    for (const QString& c :
         platform::ini::keys(file, t == Tabella_Emens ? QStringLiteral("TABELLA ELEMENTI EMENS")
                                                      : QStringLiteral("TABELLA ELEMENTI DMA")))
      codici << std::pair{t, c};
  ASSERT_GT(codici.size(), 100);
  host().answerAnyMessage([](const support::ScriptedHost::Message&) { return int(platform::mb::Ok); });
  const QRegularExpression nomeXml(QStringLiteral("^[\\p{L}_][\\p{L}\\p{N}_.-]*$"));

  support::Per_Ogni_Danno(support::Mutatore(sano), 300, [&](const support::Mutazione& m) {
    {
      QFile f(file);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(m.dati);
    }
    const std::size_t da = host().messages().size();
    const Vocabolario_Emens v = Vocabolario_Emens::Leggi_Installazione(ambiente());
    EXPECT_LE(host().messages().size(), da + 1);
    if (host().messages().size() > da) {
      const QString& testo = host().messages().back().text;
      EXPECT_TRUE(testo.contains(QStringLiteral("Il file <") + QDir::toNativeSeparators(file) +
                                 QStringLiteral("> è danneggiato")))
          << testo.toStdString();
      EXPECT_TRUE(testo.contains(QRegularExpression(QStringLiteral("la riga <\\d+>"))))
          << testo.toStdString();
      for (const auto& [t, c] : codici) EXPECT_EQ(v.Nome(t, c), QString()) << c.toStdString();
    } else {
      for (const auto& [t, c] : codici) {
        const QString nome = v.Nome(t, c);
        EXPECT_TRUE(nome.isEmpty() || nomeXml.match(nome).hasMatch())
            << c.toStdString() << "=" << nome.toStdString();
      }
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), m.dati) << "the vocabulary is only read";
  });
}

}  // namespace
