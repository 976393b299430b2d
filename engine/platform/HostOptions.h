// HostOptions: how a host runs the game: the framebuffer size and the edges a notch or a home bar
// cuts off, how long to run, when to take a headless picture and where to write it, what to do on
// a clean quit (flush preferences) and when a browser page is hidden, how to learn that saving
// fails, the development overlay a window shows over the game, and the step a recorded window's
// frame times keep to.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Screen.h"

namespace engine::platform {

class HostOverlay;

// Pixels cut off at each edge of the screen; what is left is the screen's safe area.
struct ScreenInsets {
  int left = 0;    // pixels cut off at the left edge
  int top = 0;     // pixels cut off at the top edge (a notch)
  int right = 0;   // pixels cut off at the right edge
  int bottom = 0;  // pixels cut off at the bottom edge (a home bar)
  bool operator==(const ScreenInsets&) const = default;

  // The safe area these cuts leave on a screen of the given size (origin bottom-left); the whole
  // screen when they leave nothing.
  Rect SafeAreaOf(int width, int height) const {
    const int w = width - left - right;
    const int h = height - top - bottom;
    if (w <= 0 || h <= 0) return Rect{0, 0, float(width), float(height)};
    return Rect{float(left), float(bottom), float(w), float(h)};
  }
};

struct HostOptions {
  int width = 540;                 // framebuffer width, pixels (portrait by default)
  int height = 960;                // framebuffer height, pixels
  ScreenInsets safeAreaInsets;     // cut off the framebuffer's edges, kept as it resizes
  int maxFrames = -1;              // stop after this many frames; -1 no limit
  double runUntilGameTime = -1.0;  // stop once game time reaches this; -1 no limit
  std::string screenshotPath;      // headless: PNG written here when set
  double screenshotAt = -1.0;      // game time of the picture; -1 after the last frame
  std::string title;               // window title (the app gives its product's name)
  double speed = 1.0;              // windowed: scene steps per frame (see SpeedSteps)
  std::function<void()> onQuit;    // called once on a clean quit (flush the preference store)
  // Browser: called each time the page is hidden (a phone may discard a hidden tab without
  // warning): save everything durably now.
  std::function<void()> onHidden;
  std::function<bool()> quitRequested;  // polled after each frame; true ends the run
  // Why progress cannot be saved at the moment, empty while saves work. Polled every frame (a
  // notice shows the reason) and after onQuit (a failure there makes kExitSaveFailed).
  std::function<std::string()> saveFailure;
  // Drawn by the windowed host over the game and given its input while open (not owned; outlives
  // the run). nullptr in a shipping build and without --development.
  HostOverlay* overlay = nullptr;
  // Windowed: frame times are whole multiples of this, the rest carried to the next frame, so a
  // recorded session writes few distinct ones; 0 steps the measured times as they are.
  double frameTimeStep = 0.0;
};

}  // namespace engine::platform
