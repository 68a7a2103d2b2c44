// The programs allocate through mimalloc: the C library's malloc, C++'s new and Qt's own texts all
// come from its heap, so a link that put the C library's allocator first would show here.

#include <QString>

#include <gtest/gtest.h>
#include <mimalloc.h>

#include <cstdlib>
#include <memory>

namespace {

TEST(Allocatore, OgniAllocazioneVieneDaMimalloc) {
  void* blocco = std::malloc(48);
  ASSERT_NE(blocco, nullptr);
  EXPECT_TRUE(mi_is_in_heap_region(blocco));
  std::free(blocco);
  const auto nuovo = std::make_unique<char[]>(48);
  EXPECT_TRUE(mi_is_in_heap_region(nuovo.get()));
  const QString testo(1000, QLatin1Char('x'));
  EXPECT_TRUE(mi_is_in_heap_region(testo.constData()));
}

}  // namespace
