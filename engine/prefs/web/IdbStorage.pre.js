// Puts the preference folder on IndexedDB and loads what it kept before the program's main runs.
// The folder is the program's to name (Module.hostStorageFolder, set by its own pre-js): IndexedDB
// keys what it keeps by that name. A browser that refuses IndexedDB (a private window of some
// browsers, no quota) leaves the folder in memory: the game plays on and says that progress can't
// be saved.
Module.hostStorage = { syncing: false, again: false, failure: "" };
Module.hostStorageRefusal = function(error) {
  const why = (error && (error.message || error.name)) || String(error);
  return "the browser does not keep this page's storage (" + why + ")";
};
// Sends the folder to IndexedDB, one sync at a time: a request made while one is on its way runs
// once that one has answered.
Module.hostStorageSync = function() {
  const storage = Module.hostStorage;
  if (storage.syncing) {
    storage.again = true;
    return;
  }
  storage.syncing = true;
  const answered = function(error) {
    storage.syncing = false;
    storage.failure = error ? Module.hostStorageRefusal(error) : "";
    if (storage.again) {
      storage.again = false;
      Module.hostStorageSync();
    }
  };
  try {
    FS.syncfs(false, answered);
  } catch (error) {
    answered(error);
  }
};
Module.preRun = Module.preRun || [];
Module.preRun.push(function() {
  const folder = Module.hostStorageFolder;
  if (typeof folder !== "string" || !/^\/[^/]+$/.test(folder))
    throw new Error("Module.hostStorageFolder must name a top-level folder, not " + folder);
  // The folder is this page's alone, as the store wants its folder (0700): the browser's file
  // system makes folders 0777 and has no other users.
  FS.mkdir(folder, 0o700);
  FS.mount(IDBFS, {}, folder);
  FS.chmod(folder, 0o700);
  addRunDependency("host-storage");
  let done = false;
  const finish = function(error) {
    if (done) return;
    done = true;
    if (error) Module.hostStorage.failure = Module.hostStorageRefusal(error);
    try {
      FS.chmod(folder, 0o700);  // what IndexedDB gave back may carry the old mode
    } catch (ignored) {
    }
    removeRunDependency("host-storage");
  };
  try {
    FS.syncfs(true, finish);
  } catch (error) {
    finish(error);
  }
});
