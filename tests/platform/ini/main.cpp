#include "platform/errors/errore.h"
#include "platform/ini/ini.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstring>
#include <iostream>

namespace {

// "--write-keys <file> <prefix> <count>": writes <prefix>0 ... <prefix><count-1> into section
// "Concorrenti", each with its own name as value, as another workstation would.
int writeKeys(const QString& file, const QString& prefix, int count) {
  try {
    for (int i = 0; i < count; ++i) {
      const QString key = prefix + QString::number(i);
      platform::ini::writeString(file, QStringLiteral("Concorrenti"), key, key);
    }
  } catch (const platform::Errore& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}

// "--claim-slots <file> <prefix> <count>": puts <prefix>0 ... <prefix><count-1> each into the
// first key "Posto<n>" of section "Posti" still empty, as workstations saving definitions do.
int claimSlots(const QString& file, const QString& prefix, int count) {
  try {
    int slot = 0;
    for (int i = 0; i < count; ++i) {
      const QString value = prefix + QString::number(i);
      while (!platform::ini::writeStringIfEmpty(file, QStringLiteral("Posti"),
                                                QStringLiteral("Posto%1").arg(slot), value))
        ++slot;
    }
  } catch (const platform::Errore& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc == 5 && std::strcmp(argv[1], "--write-keys") == 0) {
    return writeKeys(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]));
  }
  if (argc == 5 && std::strcmp(argv[1], "--claim-slots") == 0) {
    return claimSlots(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]));
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
