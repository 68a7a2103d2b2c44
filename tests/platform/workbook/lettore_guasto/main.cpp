// A stand-in for the .xls reader's process that fails the way a reader's process can, chosen by the
// name the workbook it is given ends with: "crash.xls" stops on a fault, "memoria.xls" takes memory
// until there is none, "giro.xls" never ends, "rumore.xls" hands back what is not a sheet.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

bool endsWith(const char* text, const char* end) {
  const std::size_t n = std::strlen(text), m = std::strlen(end);
  return n >= m && std::strcmp(text + n - m, end) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::fputs("BRXLS 1\nN6:Alunni", stdout);
  std::fflush(stdout);
  if (endsWith(argv[1], "crash.xls")) std::raise(SIGSEGV);
  if (endsWith(argv[1], "memoria.xls")) {
    // As a reader that reserves what a damaged file claims: each piece written to, so that it is
    // really taken, until an allocation fails and the reader gives up.
    std::vector<char*> pieces;
    while (true) {
      char* piece = static_cast<char*>(std::malloc(1 << 20));
      if (piece == nullptr) std::abort();
      std::memset(piece, 1, 1 << 20);
      pieces.push_back(piece);
    }
  }
  if (endsWith(argv[1], "giro.xls")) {
    volatile unsigned long n = 0;
    while (true) n = n + 1;
  }
  std::fputs("D2 2\nq7:rumore!Z\n", stdout);
  return 0;
}
