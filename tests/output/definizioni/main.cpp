#include "output/definizioni.h"
#include "platform/ambiente/ambiente.h"
#include "support/scripted_host.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <iostream>
#include <string>

namespace {

// "--salva-definizione <file> <section> <definition>": another workstation saving a new print. It
// says "PRONTO" once it has read the section and been asked whether to save, and answers yes when
// it reads a line: the test starts the two saves together.
int salvaDefinizione(const QString& file, const QString& sezione, const QString& definizione) {
  support::ScriptedHost host;
  QTemporaryDir cartella;
  platform::Ambiente ambiente(
      host, {cartella.filePath(QStringLiteral("locale.ini")), cartella.path(), cartella.path()});
  host.answerMessage(platform::mb::Yes, QStringLiteral("Vuoi Salvarla ?"), [] {
    std::cout << "PRONTO" << std::endl;
    std::string via;
    std::getline(std::cin, via);
  });
  int annullato = 0;
  output::Verifica_Stampa_esistente(ambiente, annullato, 1, definizione, file, sezione);
  return host.messages().size() == 1 && annullato == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("TZ")) qputenv("TZ", ":/etc/localtime");
  QCoreApplication app(argc, argv);
  if (argc == 5 && std::strcmp(argv[1], "--salva-definizione") == 0)
    return salvaDefinizione(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                            QString::fromLocal8Bit(argv[4]));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
