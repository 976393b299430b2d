// HostOptions: how a host runs the game: the framebuffer size, how long to run, when to take a
// headless picture and where to write it, what to do on a clean quit (flush preferences) and how
// to learn that saving fails.
#pragma once

#include <functional>
#include <string>

namespace engine::platform {

struct HostOptions {
  int width = 540;                      // framebuffer width, pixels (portrait by default)
  int height = 960;                     // framebuffer height, pixels
  int maxFrames = -1;                   // stop after this many frames; -1 no limit
  double runUntilGameTime = -1.0;       // stop once game time reaches this; -1 no limit
  std::string screenshotPath;           // headless: PNG written here when set
  double screenshotAt = -1.0;           // game time of the picture; -1 after the last frame
  std::string title = "Oil Jet";        // window title
  double speed = 1.0;                   // windowed: scales the frame time handed to the scene
  std::function<void()> onQuit;         // called once on a clean quit (flush the preference store)
  std::function<bool()> quitRequested;  // polled after each frame; true ends the run
  // Why progress cannot be saved at the moment, empty while saves work. Polled every frame (a
  // notice shows the reason) and after onQuit (a failure there makes kExitSaveFailed).
  std::function<std::string()> saveFailure;
};

}  // namespace engine::platform
