// Puts the preference folder (/oiljet) on IndexedDB and loads what it kept before the game's main
// runs. A browser that refuses IndexedDB (a private window of some browsers, no quota) leaves the
// folder in memory: the game plays on and says that progress can't be saved.
Module.oiljetStorage = { syncing: false, again: false, failure: "" };
Module.oiljetStorageRefusal = function(error) {
  const why = (error && (error.message || error.name)) || String(error);
  return "the browser does not keep this page's storage (" + why + ")";
};
// Sends the folder to IndexedDB, one sync at a time: a request made while one is on its way runs
// once that one has answered.
Module.oiljetStorageSync = function() {
  const storage = Module.oiljetStorage;
  if (storage.syncing) {
    storage.again = true;
    return;
  }
  storage.syncing = true;
  const answered = function(error) {
    storage.syncing = false;
    storage.failure = error ? Module.oiljetStorageRefusal(error) : "";
    if (storage.again) {
      storage.again = false;
      Module.oiljetStorageSync();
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
  // The folder is this page's alone, as the store wants its folder (0700): the browser's file
  // system makes folders 0777 and has no other users.
  FS.mkdir("/oiljet", 0o700);
  FS.mount(IDBFS, {}, "/oiljet");
  FS.chmod("/oiljet", 0o700);
  addRunDependency("oiljet-storage");
  let done = false;
  const finish = function(error) {
    if (done) return;
    done = true;
    if (error) Module.oiljetStorage.failure = Module.oiljetStorageRefusal(error);
    try {
      FS.chmod("/oiljet", 0o700);  // what IndexedDB gave back may carry the old mode
    } catch (ignored) {
    }
    removeRunDependency("oiljet-storage");
  };
  try {
    FS.syncfs(true, finish);
  } catch (error) {
    finish(error);
  }
});
