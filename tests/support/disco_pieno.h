#pragma once

#include <sys/resource.h>

#include <csignal>

namespace support {

// While it lasts, no file of the process can grow beyond `byte`: a write past it fails as on a
// full disk. libera() stands for the person putting in a new disk.
class DiscoPieno {
 public:
  explicit DiscoPieno(rlim_t byte) {
    getrlimit(RLIMIT_FSIZE, &prima_);
    segnale_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit r = prima_;
    r.rlim_cur = byte;
    setrlimit(RLIMIT_FSIZE, &r);
  }
  ~DiscoPieno() { libera(); }
  DiscoPieno(const DiscoPieno&) = delete;
  DiscoPieno& operator=(const DiscoPieno&) = delete;

  void libera() {
    if (!attivo_) return;
    setrlimit(RLIMIT_FSIZE, &prima_);
    std::signal(SIGXFSZ, segnale_);
    attivo_ = false;
  }

 private:
  rlimit prima_{};
  void (*segnale_)(int) = SIG_DFL;
  bool attivo_ = true;
};

}  // namespace support
