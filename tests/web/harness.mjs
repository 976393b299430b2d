// What the browser test and the figures script share: the page's server (scripts/serve_web.py on
// a free loopback port), headless Chromium from the machine's PATH with WebGL 2 on SwiftShader, a
// phone's screen with touch, a finger driven through the DevTools protocol, and the saved record
// read back from the page's IndexedDB or put there.
import { spawn, execFileSync } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, "../..");

// A phone: 390 x 844 CSS pixels at three device pixels each.
export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

// Starts the page's server; resolves to { url, stop }.
export function serve(pageDir = path.join(root, "build/web/page")) {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", [path.join(root, "scripts/serve_web.py"), "--page", pageDir, "--port", "0", "--quiet"], {
      stdio: ["ignore", "pipe", "pipe"],
    });
    let said = "";
    const fail = (why) => reject(new Error("the page's server did not start: " + why));
    server.on("error", (e) => fail(e.message));
    server.on("exit", (code) => fail("exit code " + code + " " + said.trim()));
    server.stderr.on("data", (d) => (said += d));
    server.stdout.on("data", (d) => {
      said += d;
      const m = /http:\/\/[0-9.]+:\d+\//.exec(said);
      if (m) {
        server.removeAllListeners("exit");
        resolve({ url: m[0], stop: () => server.kill() });
      }
    });
  });
}

// The chromium on PATH; null when there is none.
export function chromiumPath() {
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim() || null;
    } catch {}
  }
  return null;
}

// Headless Chromium with WebGL 2 on SwiftShader; throws with one line when it cannot start.
export async function launch() {
  const executablePath = chromiumPath();
  if (!executablePath) throw new Error("Chromium cannot start: there is no chromium on PATH (scripts/deps.sh installs it)");
  const args = [
    "--use-angle=swiftshader",
    "--enable-unsafe-swiftshader",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-quic",
  ];
  // Chromium's sandbox refuses to run as root.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  try {
    return await chromium.launch({ executablePath, headless: true, args, timeout: 60000 });
  } catch (error) {
    const first = String(error.message).split("\n").find((l) => l.trim()) || "unknown error";
    throw new Error("Chromium cannot start: " + first);
  }
}

// Opens the page in a fresh phone context and waits for the game's first frame. Collects the
// console's errors and the page's uncaught exceptions in `errors`.
export async function open(context, url, errors) {
  const page = await context.newPage();
  page.on("console", (m) => {
    if (m.type() === "error") errors.push(`console: ${m.text()} (${m.location().url || "no address"})`);
  });
  page.on("pageerror", (e) => errors.push("page: " + e.message));
  page.on("response", (r) => {
    if (r.status() >= 400) errors.push(`http: ${r.status()} ${r.url()}`);
  });
  await page.goto(url);
  await page.waitForFunction(() => window.oiljetTimings && window.oiljetTimings.firstFrame > 0, null, { timeout: 60000 });
  return page;
}

// A finger on the phone's screen (CSS pixels), through the DevTools protocol's touch events.
export async function finger(page) {
  const cdp = await page.context().newCDPSession(page);
  const send = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
  return {
    async drag(from, to, holdMs, steps = 10) {
      await send("touchStart", [{ x: from[0], y: from[1], id: 1 }]);
      for (let i = 1; i <= steps; ++i) {
        const t = i / steps;
        await send("touchMove", [{ x: from[0] + (to[0] - from[0]) * t, y: from[1] + (to[1] - from[1]) * t, id: 1 }]);
        await page.waitForTimeout(30);
      }
      // Held still, the stick keeps the character walking; a touch sends no events while still.
      const until = Date.now() + holdMs;
      while (Date.now() < until) {
        await page.waitForTimeout(100);
        await send("touchMove", [{ x: to[0], y: to[1], id: 1 }]);
      }
      await send("touchEnd", []);
    },
    async tap(at) {
      await send("touchStart", [{ x: at[0], y: at[1], id: 1 }]);
      await page.waitForTimeout(60);
      await send("touchEnd", []);
    },
  };
}

// The text of prefs.json as the page's IndexedDB holds it; null when nothing is saved.
export async function savedPrefs(page) {
  return page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const request = indexedDB.open("/oiljet");
        request.onerror = () => reject(new Error("IndexedDB: " + request.error));
        request.onsuccess = () => {
          const db = request.result;
          if (!db.objectStoreNames.contains("FILE_DATA")) return resolve(null);
          const get = db.transaction("FILE_DATA").objectStore("FILE_DATA").get("/oiljet/prefs.json");
          get.onsuccess = () => {
            const entry = get.result;
            db.close();
            resolve(entry && entry.contents ? new TextDecoder().decode(entry.contents) : null);
          };
          get.onerror = () => reject(new Error("IndexedDB: " + get.error));
        };
      })
  );
}

// The saved progress as the page's IndexedDB holds it: the game's record (PermanentStore, as
// parsed JSON) or null when nothing is saved.
export async function savedRecord(page) {
  const text = await savedPrefs(page);
  if (!text) return null;
  // prefs.json: { "version": 1, "strings": { key: text }, "floats": { key: number } }
  const record = JSON.parse(text).strings?.PermanentStore;
  return record === undefined ? null : JSON.parse(record);
}

// Puts the text of a prefs.json into the page's IndexedDB as the game's storage keeps it (the
// database and folder "/oiljet", emscripten's IDBFS records), from a document of the same origin
// that runs no game.
export async function seed(context, url, text) {
  const page = await context.newPage();
  await page.goto(url + "icon.svg");
  await page.evaluate(
    (text) =>
      new Promise((resolve, reject) => {
        const request = indexedDB.open("/oiljet", 21);
        request.onupgradeneeded = () => {
          const store = request.result.createObjectStore("FILE_DATA");
          store.createIndex("timestamp", "timestamp", { unique: false });
        };
        request.onerror = () => reject(request.error);
        request.onsuccess = () => {
          const db = request.result;
          const tx = db.transaction("FILE_DATA", "readwrite");
          tx.objectStore("FILE_DATA").put(
            { timestamp: new Date(), mode: 0o100600, contents: new TextEncoder().encode(text) },
            "/oiljet/prefs.json"
          );
          tx.oncomplete = () => {
            db.close();
            resolve();
          };
          tx.onerror = () => reject(tx.error);
        };
      }),
    text
  );
  await page.close();
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
