#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <thread>

namespace support {

// Runs `lavoro` on a thread of its own and waits for it at most `limite`; what it throws reaches the
// caller. A call that has not returned by then is taken as never returning: it still holds the
// test's environment, so the test program ends at once, failed, instead of hanging with it. The
// work must not use the database connection, which belongs to the test's thread.
inline void Entro(std::chrono::seconds limite, std::function<void()> lavoro, const char* cosa) {
  auto compito = std::make_shared<std::packaged_task<void()>>(std::move(lavoro));
  std::future<void> fatto = compito->get_future();
  std::thread([compito] { (*compito)(); }).detach();
  if (fatto.wait_for(limite) != std::future_status::ready) {
    std::fprintf(stderr, "%s: still running after %lld s, taken as never returning\n", cosa,
                 static_cast<long long>(limite.count()));
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
  }
  fatto.get();
}

}  // namespace support
