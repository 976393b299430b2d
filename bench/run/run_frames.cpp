// run_frames N: plays N frames of the run phase (a flight with the finger held, then the landing
// and the result) for instruction counts: `valgrind --tool=callgrind run_frames N` at two values of
// N; the difference over the difference of N is the cost of one frame.
#include <cstdlib>
#include <memory>

#include "tests/content/support/RunDriver.h"

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : 100;
  auto d = std::make_unique<testing_support::RunDriver>([](Store::PermanentStore& store) {
    store.stats.jumpCountTotal = 3;  // no first-flight pause at the tap window
    store.stats.jumpCompleteCountTotal = 3;
    store.highScoreByStage.at(0) = 60.0;  // the record wall stands on the field
  });
  d->TapStart();
  auto& runner = d->Runner();
  d->StepUntil([&] { return runner.CanTakeOff(); }, 10.0f);
  engine::Input::Of(d->scene()).PointerDown(d->ScreenMiddle());
  for (int i = 0; i < frames; ++i)
    d->scene().Step(1.0f / 30.0f);
  return 0;
}
