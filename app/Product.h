// Product: the names by which the world outside the program knows this game, the one place that
// names it. The engine knows no game: the app hands these to it. Each one is a format or a
// setting someone already relies on, so none of them may change: the data folder holds the
// players' saved progress, replay files begin with the magic word, and scripts, tests and docs set
// the environment variables.
#pragma once

namespace app::product {

// The window's title.
inline constexpr const char* kTitle = "Oil Jet";
// The saved data's folder under the user's data home ($XDG_DATA_HOME or ~/.local/share).
inline constexpr const char* kDataFolder = "oiljet";
// The first word of a replay file.
inline constexpr const char* kReplayMagic = "oiljet-replay";
// Names the sound output (engine/audio/AudioOutput.h): null, wave:FILE, loopback, off.
inline constexpr const char* kAudioVariable = "OILJET_AUDIO";
// Names the resources folder when none is found beside the program.
inline constexpr const char* kResourcesVariable = "OILJET_RESOURCES";
// In the browser the saved data's folder is "/oiljet" in IndexedDB; it is named in
// app/web/storage.pre.js, because the page mounts it before the program starts.

}  // namespace app::product
