// The folder the game's saved data lives in, in the browser: the engine keeps it on IndexedDB,
// which keys what it holds by this name. Players' saves are found under it only: never change it.
Module.hostStorageFolder = "/oiljet";
