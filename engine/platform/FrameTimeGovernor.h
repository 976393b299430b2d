// FrameTimeGovernor: a host's own quality steps on the real frame times, below the scene's
// quality level. Each game frame reports the real time since the one before. Frames are judged
// a second at a time: a frame is late when it came more than 0.4 of a period after it was due
// (a missed display frame at 30 a second on 60 Hz or 120 Hz). A second with more than a quarter
// of its frames late steps the level down one, so a slow device gives up render scale, then
// shadows (the scene's quality table) within a second or two. After some seconds with (nearly)
// no late frame the level above is tried again; a try that runs late within half a minute is
// taken back and doubles the wait before the next (up to a minute), so the level settles on what
// the device can draw instead of swinging. Gaps longer than half a second (a stall, a hidden page)
// are not frames and are skipped. Plain arithmetic, no clock: the host passes the times in.
#pragma once

namespace engine::platform {

class FrameTimeGovernor {
 public:
  struct Tuning {
    double window = 1.0;         // seconds of frames judged together
    double lateBy = 0.4;         // periods past due that make a frame late
    double longShare = 0.25;     // a window with a larger share of late frames steps down
    double quietShare = 0.05;    // a window with no larger share of late frames is quiet
    double waitBeforeTry = 4.0;  // quiet seconds before the level above is tried
    double maxWait = 60.0;       // the longest wait, after repeated failed tries
    double trial = 30.0;         // a try that steps back within this many seconds failed
    double stall = 0.5;          // a longer gap is not a frame
  };

  // `levels` quality levels (0 lowest), starting at the top.
  explicit FrameTimeGovernor(int levels) : FrameTimeGovernor(levels, Tuning{}) {}
  FrameTimeGovernor(int levels, const Tuning& tuning);

  // One game frame `interval` seconds after the one before, at `targetFrameRate` (<= 0: as fast
  // as the display, taken as 60). Returns the level to draw at.
  int Frame(double interval, int targetFrameRate);

  int level() const { return level_; }
  int levels() const { return levels_; }
  // Seconds of quiet the next try upward waits for.
  double wait() const { return wait_; }

 private:
  void StepTo(int level);

  Tuning tuning_;
  int levels_;               // how many levels there are
  int level_;                // the level drawn at
  double windowTime_ = 0.0;  // seconds of frames in the window so far
  int windowFrames_ = 0;     // frames in the window so far
  int windowLate_ = 0;       // late frames among them
  double quiet_ = 0.0;       // seconds of quiet windows in a row
  double wait_;              // quiet seconds the next try waits for
  double sinceTry_ = -1.0;   // seconds since the level was last raised; < 0 when not on trial
};

}  // namespace engine::platform
