// QuitSignals: while one is alive, SIGTERM and SIGINT ask the game to quit instead of ending the
// process on the spot. The handler only records the signal (async-signal-safe); the hosts' frame
// loops check Received() and leave through their normal quit path, so the quit save runs as when
// the window is closed. Guards nest (the app holds one from its start, each host one while it
// runs): they share what was received, which the outermost clears when it is made; each restores
// the handlers it found. A signal the process was started ignoring (nohup, a background job of a
// script) stays ignored. Make and drop them on the main thread. Depends on POSIX signals only.
#pragma once

#include <csignal>

namespace engine::platform {

class QuitSignals {
 public:
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // The signal that asked to quit (SIGTERM or SIGINT), or 0 when none has.
  static int Received();
  // "SIGTERM" or "SIGINT", for the log.
  static const char* Name(int signal);

 private:
  // One signal's handling: what it was before the guard, and whether the guard replaced it.
  struct Saved {
    struct sigaction old {};  // the handling before this guard
    bool replaced = false;    // this guard installed its handler
  };
  static void Install(int signal, Saved& saved);
  static void Restore(int signal, const Saved& saved);

  Saved term_;  // SIGTERM
  Saved int_;   // SIGINT
};

}  // namespace engine::platform
