#include "engine/platform/QuitSignals.h"

#include <atomic>

namespace engine::platform {

namespace {

// The signal that asked to quit, 0 for none. Lock-free, so a handler on any thread may set it.
std::atomic<int> received{0};
static_assert(std::atomic<int>::is_always_lock_free);
int depth = 0;  // guards alive (main thread only)

void RecordQuitSignal(int signal) {
  received.store(signal, std::memory_order_relaxed);
}

}  // namespace

QuitSignals::QuitSignals() {
  if (depth++ == 0) received.store(0, std::memory_order_relaxed);
  Install(SIGTERM, term_);
  Install(SIGINT, int_);
}

QuitSignals::~QuitSignals() {
  Restore(SIGINT, int_);
  Restore(SIGTERM, term_);
  --depth;
}

void QuitSignals::Install(int signal, Saved& saved) {
  if (sigaction(signal, nullptr, &saved.old) != 0 || saved.old.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = RecordQuitSignal;
  sigemptyset(&action.sa_mask);
  // Interrupted reads and writes (the preference writer's among them) go on by themselves.
  action.sa_flags = SA_RESTART;
  saved.replaced = sigaction(signal, &action, nullptr) == 0;
}

void QuitSignals::Restore(int signal, const Saved& saved) {
  if (saved.replaced) sigaction(signal, &saved.old, nullptr);
}

int QuitSignals::Received() {
  return received.load(std::memory_order_relaxed);
}

const char* QuitSignals::Name(int signal) {
  switch (signal) {
    case SIGTERM:
      return "SIGTERM";
    case SIGINT:
      return "SIGINT";
    default:
      return "a signal";
  }
}

}  // namespace engine::platform
