// The page around the game: loads oiljet.wasm, oiljet.data and oiljet.js with a loading bar that
// counts their bytes, shows the game's first frame under a tap-to-play screen whose tap also
// starts the sound (a browser plays sound only after a gesture), and tells the game the screen's
// safe area. "?autoplay" in the address hands the game to the bot ("&speed=4": four times as fast).
"use strict";

(function () {
  const $ = (id) => document.getElementById(id);
  // Read by the browser test and the figures script: milliseconds since the page's navigation.
  const timings = (window.oiljetTimings = { firstFrame: -1, loaded: -1 });

  // Every audio context the game makes is kept, so the tap can start it (and a test can look).
  const audioContexts = (window.oiljetAudioContexts = []);
  for (const name of ["AudioContext", "webkitAudioContext"]) {
    const Original = window[name];
    if (!Original) continue;
    window[name] = class extends Original {
      constructor(...args) {
        super(...args);
        audioContexts.push(this);
      }
    };
  }

  function fail(text) {
    $("loading").classList.add("hidden");
    $("tap").classList.add("hidden");
    $("failed-text").textContent = text;
    $("failed").classList.remove("hidden");
  }

  const megabytes = (bytes) => (bytes / 1048576).toFixed(1);

  // The file's bytes, counting them into the loading bar as they come.
  async function fetchCounted(name, progress) {
    const response = await fetch(name);
    if (!response.ok) throw new Error(name + ": " + response.status + " " + response.statusText);
    const reader = response.body.getReader();
    const parts = [];
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      length += value.length;
      progress(value.length);
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const part of parts) {
      bytes.set(part, at);
      at += part.length;
    }
    return bytes;
  }

  // The insets of the phone's notch and home bar in CSS pixels of the canvas: left, top, right,
  // bottom.
  function safeArea() {
    const probe = getComputedStyle($("safe-area-probe"));
    const canvas = $("canvas").getBoundingClientRect();
    const w = window.innerWidth;
    const h = window.innerHeight;
    const px = (v) => parseFloat(v) || 0;
    return [
      Math.max(0, px(probe.paddingLeft) - canvas.left),
      Math.max(0, px(probe.paddingTop) - canvas.top),
      Math.max(0, px(probe.paddingRight) - (w - canvas.right)),
      Math.max(0, px(probe.paddingBottom) - (h - canvas.bottom)),
    ];
  }

  // The game's log lines reach the console at their own level.
  function log(line) {
    if (/\[(error|critical)\]/.test(line)) console.error(line);
    else if (/\[warning\]/.test(line)) console.warn(line);
    else console.log(line);
  }

  function play() {
    for (const context of audioContexts) if (context.state !== "running") context.resume();
    $("tap").classList.add("hidden");
    $("canvas").focus();
    window.Module._host_play();
  }

  async function load() {
    const manifest = await (await fetch("manifest.json", { cache: "no-cache" })).json();
    const total = manifest["oiljet.wasm"] + manifest["oiljet.data"] + manifest["oiljet.js"];
    let loaded = 0;
    const progress = (n) => {
      loaded += n;
      $("loading-fill").style.width = Math.min(100, (100 * loaded) / total).toFixed(1) + "%";
      $("loading-bytes").textContent = megabytes(loaded) + " of " + megabytes(total) + " MB";
    };
    const [wasm, data, script] = await Promise.all([
      fetchCounted("oiljet.wasm", progress),
      fetchCounted("oiljet.data", progress),
      fetchCounted("oiljet.js", progress),
    ]);
    timings.loaded = performance.now();

    // "?autoplay" hands the game to the bot; "&speed=4" runs it four times as fast.
    const query = new URLSearchParams(location.search);
    const args = [];
    if (query.has("autoplay")) args.push("--autoplay");
    if (/^[0-9]+(\.[0-9]+)?$/.test(query.get("speed") || "")) args.push("--speed", query.get("speed"));
    let lastError = "";
    window.Module = {
      arguments: args,
      canvas: $("canvas"),
      wasmBinary: wasm.buffer,
      getPreloadedPackage: () => data.buffer,
      locateFile: (path) => path,
      print: log,
      printErr: (line) => {
        if (/\[(error|critical)\]/.test(line)) lastError = line.replace(/^.*\] /, "");
        log(line);
      },
      hostSafeArea: safeArea,
      hostFirstFrame: () => {
        timings.firstFrame = performance.now();
        $("loading").classList.add("hidden");
        $("tap").classList.remove("hidden");
      },
      hostFailed: (why) => fail("The game cannot run in this browser: " + why + "."),
      hostEnded: () => console.log("oiljet: the run is over"),
      onAbort: (what) => fail("The game stopped: " + (lastError || what)),
      onExit: (code) => {
        if (code !== 0) fail("The game could not start: " + (lastError || "exit code " + code));
      },
    };
    const element = document.createElement("script");
    element.src = URL.createObjectURL(new Blob([script], { type: "text/javascript" }));
    element.onerror = () => fail("The game could not be loaded.");
    document.body.appendChild(element);
  }

  $("tap").addEventListener("click", play);
  // Nothing on the page scrolls or zooms, whatever the browser allows for the viewport.
  for (const type of ["touchmove", "gesturestart", "dblclick", "wheel"])
    document.addEventListener(type, (e) => e.preventDefault(), { passive: false });

  if (!("WebAssembly" in window)) fail("This browser cannot run the game (no WebAssembly).");
  else load().catch((error) => fail("The game could not be loaded: " + error.message));
})();
