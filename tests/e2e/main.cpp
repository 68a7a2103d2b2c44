#include "e2e/accessibility.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  // The probe mode: the tests start this program again to read the suite's accessibility tree.
  if (argc == 3 && std::strcmp(argv[1], "--accessibility-tree") == 0)
    return e2e::printTree(std::atol(argv[2]));
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
