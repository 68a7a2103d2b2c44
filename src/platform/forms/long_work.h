#pragma once

#include <functional>

namespace platform {

class Host;

// Long work as the rest of the program sees it: whether a host is in the middle of it, and what
// waits for its end. Each host tells it when its work begins and ends (every beginWork/endWork,
// nested ones included); a host that never does is never seen working.
namespace long_work {

void began(const Host& host);
// When the outermost work ends, what waits for it is called, in the order it came. What one call
// throws is dropped: the work is over and its own way out (a return, an exception) goes on.
void ended(const Host& host) noexcept;
bool underWay(const Host& host);
// A host that goes: what waited for its work is dropped uncalled.
void forget(const Host& host) noexcept;
// Calls `then` once at the end of the long work under way on `host`; outside long work, at once.
void whenOver(const Host& host, std::function<void()> then);

// The person asked to stop the long work under way on `host` (its window's "Interrompi"); outside
// long work nothing happens. The work sees it through stopRequested() where it can stop cleanly,
// and leaves nothing written; the request ends with the outermost work.
void requestStop(const Host& host);
bool stopRequested(const Host& host);

}  // namespace long_work

}  // namespace platform
