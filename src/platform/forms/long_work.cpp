#include "platform/forms/long_work.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace platform::long_work {

namespace {

struct Work {
  int depth = 0;
  bool stop = false;
  std::vector<std::function<void()>> then;
};

// The hosts at work. The windows run on one thread.
std::unordered_map<const Host*, Work>& hosts() {
  static std::unordered_map<const Host*, Work> map;
  return map;
}

}  // namespace

void began(const Host& host) {
  ++hosts()[&host].depth;
}

void ended(const Host& host) noexcept {
  const auto it = hosts().find(&host);
  if (it == hosts().end()) return;
  if (--it->second.depth > 0) return;
  // Taken first: what they do may begin and end work of its own.
  const std::vector<std::function<void()>> calls = std::move(it->second.then);
  hosts().erase(it);
  for (const auto& call : calls) {
    try {
      call();
    } catch (...) {
      // The work is over whatever happens here.
    }
  }
}

bool underWay(const Host& host) {
  const auto it = hosts().find(&host);
  return it != hosts().end() && it->second.depth > 0;
}

void forget(const Host& host) noexcept {
  hosts().erase(&host);
}

void whenOver(const Host& host, std::function<void()> then) {
  if (!then) return;
  const auto it = hosts().find(&host);
  if (it == hosts().end() || it->second.depth <= 0) {
    then();
    return;
  }
  it->second.then.push_back(std::move(then));
}

void requestStop(const Host& host) {
  const auto it = hosts().find(&host);
  if (it != hosts().end() && it->second.depth > 0) it->second.stop = true;
}

bool stopRequested(const Host& host) {
  const auto it = hosts().find(&host);
  return it != hosts().end() && it->second.depth > 0 && it->second.stop;
}

}  // namespace platform::long_work
