// The web build played by touch in headless Chromium at a phone's screen: load, tap to play, tap
// TAP TO START, drag the character onto the pile of red oil, find the canisters in the saved
// record, reload (and close the tab and open the page again) and find the progress kept (the
// count of red oil picked up; a new idle phase starts with an empty backpack); nothing
// reaches the console as an error. A browser that refuses IndexedDB: the game says progress
// can't be saved and plays on. A hidden page: the game stops and saves at once, and goes on when
// shown. Progress an earlier visit kept (IndexedDB's "/oiljet") is the game's.
import { test } from "node:test";
import assert from "node:assert/strict";
import { launch, serve, open, finger, phone, savedPrefs, savedRecord, seed, sleep } from "./harness.mjs";

// The game writes its record durably every 10 s (first at 10.5 s); the page sends each write on
// to IndexedDB.
const DURABLE_SAVE_MS = 12000;
// The tutorial holds the stick for at most 3 s at a time, beginning with a look at the oil jack.
const TUTORIAL_OPENING_MS = 4000;

// Chromium, or one line saying why it cannot start (and the test fails).
async function chromiumOrSay() {
  try {
    return await launch();
  } catch (error) {
    console.log("browser test: " + error.message);
    throw error;
  }
}

// Chromium and the page's server for one test, closed when it ends, and a phone's browser context.
async function phoneBrowser(t) {
  const browser = await chromiumOrSay();
  const server = await serve();
  t.after(async () => {
    await browser.close();
    server.stop();
  });
  return { server, context: await browser.newContext(phone) };
}

test("a phone plays stage 1 by touch and finds its progress after a reload and in a new tab", async (t) => {
  const { server, context } = await phoneBrowser(t);
  const errors = [];

  const page = await open(context, server.url, errors);
  assert.equal(await savedRecord(page), null, "a fresh browser has no saved record");
  assert.equal(await page.isVisible("#tap"), true, "the tap-to-play screen is up once loaded");
  const size = await page.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
  assert.deepEqual(size, [1170, 2532], "the canvas is drawn in device pixels");

  await page.tap("#tap");
  assert.equal(await page.isVisible("#tap"), false);
  // The tap started the game's sound (OpenAL's WebAudio context).
  const audio = await page.evaluate(() => window.oiljetAudioContexts.map((c) => c.state));
  assert.ok(audio.length >= 1 && audio.every((state) => state === "running"), `audio: ${audio}`);
  await sleep(1500);
  const touch = await finger(page);
  // TAP TO START sits across the lower fifth of the screen.
  await touch.tap([195, 681]);
  // The tutorial's opening look at the oil jack holds the stick for its first seconds.
  await sleep(TUTORIAL_OPENING_MS);
  // The stick: a drag up and a little to the left walks the character into the pile above it.
  await touch.drag([195, 600], [165, 520], 1800);
  await sleep(DURABLE_SAVE_MS);
  const carried = await savedRecord(page);
  assert.ok(carried, "the record was saved to IndexedDB");
  assert.ok(carried.player.stock.wheat >= 1, `the character carries red oil (wheat ${carried.player.stock.wheat})`);

  await page.reload();
  await page.waitForFunction(() => window.oiljetTimings && window.oiljetTimings.firstFrame > 0, null, { timeout: 60000 });
  const kept = await savedRecord(page);
  assert.ok(kept, "the record is still there after the reload");
  // A new idle phase starts with an empty backpack (the game's rule), so what must survive is
  // the progress: the red oil picked up so far, counted in the record.
  const pickedUp = carried.stats.getOil01CountTotal;
  assert.ok(pickedUp >= carried.player.stock.wheat, `red oil picked up: ${pickedUp}`);
  assert.equal(kept.stats.getOil01CountTotal, pickedUp, "the red oil picked up was kept");
  assert.equal(kept.stageIndex, 0);

  // The tab closed and the page opened again.
  await page.close();
  const reopened = await open(context, server.url, errors);
  const again = await savedRecord(reopened);
  assert.ok(again, "the record is there in a new tab");
  assert.equal(again.stats.getOil01CountTotal, pickedUp, "the red oil picked up was kept");

  assert.deepEqual(errors, [], "no error reached the console");
});

test("a browser that refuses its storage gets the notice and play goes on", async (t) => {
  const { server, context } = await phoneBrowser(t);
  // As a private window of some browsers, or a profile out of quota: IndexedDB refuses to open.
  await context.addInitScript(() => {
    IDBFactory.prototype.open = function () {
      throw new DOMException("The user denied permission to access the database.", "InvalidStateError");
    };
  });
  const errors = [];
  const warnings = [];
  const page = await context.newPage();
  page.on("console", (m) => {
    if (m.type() === "error") errors.push(m.text());
    if (m.type() === "warning") warnings.push(m.text());
  });
  page.on("pageerror", (e) => errors.push(e.message));
  await page.goto(server.url);
  await page.waitForFunction(() => window.oiljetTimings && window.oiljetTimings.firstFrame > 0, null, { timeout: 60000 });
  const notice = warnings.filter((w) => w.includes("Progress can't be saved: the browser does not keep this page's storage"));
  assert.equal(notice.length, 1, `the notice is given once (${warnings.join(" | ")})`);
  await page.tap("#tap");
  const touch = await finger(page);
  await sleep(1000);
  await touch.tap([195, 681]);
  await touch.drag([195, 600], [150, 530], 800);
  // The game goes on drawing frames.
  const frames = await page.evaluate(
    () =>
      new Promise((resolve) => {
        let n = 0;
        window.Module.hostFrameDrawn = () => ++n;
        setTimeout(() => resolve(n), 2000);
      })
  );
  assert.ok(frames >= 10, `the game drew ${frames} frames in 2 s`);
  assert.deepEqual(errors, [], "no error reached the console");
});

// As the browser does when the tab goes to the background, or back.
const setHidden = (page, hidden) =>
  page.evaluate((hidden) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => hidden });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (hidden ? "hidden" : "visible") });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);

// Game frames drawn in the next `ms` milliseconds.
const framesIn = (page, ms) =>
  page.evaluate(
    (ms) =>
      new Promise((resolve) => {
        let n = 0;
        window.Module.hostFrameDrawn = () => ++n;
        setTimeout(() => {
          window.Module.hostFrameDrawn = null;
          resolve(n);
        }, ms);
      }),
    ms
  );

test("a hidden page stops the game and saves at once; shown again, it goes on", async (t) => {
  const { server, context } = await phoneBrowser(t);
  const errors = [];
  const page = await open(context, server.url, errors);
  await page.tap("#tap");
  await sleep(1500);
  const touch = await finger(page);
  await touch.tap([195, 681]);
  await sleep(TUTORIAL_OPENING_MS);
  await touch.drag([195, 600], [165, 520], 1800);
  // Well before the game's first durable save at 10.5 s.
  assert.equal(await savedRecord(page), null, "nothing is saved yet");
  await setHidden(page, true);
  assert.equal(await framesIn(page, 1000), 0, "no game frames while hidden");
  const saved = await savedRecord(page);
  assert.ok(saved && saved.player.stock.wheat >= 1, "the carried oil was saved when the page was hidden");
  await setHidden(page, false);
  assert.ok((await framesIn(page, 1000)) >= 5, "the game goes on once shown");
  assert.deepEqual(errors, [], "no error reached the console");
});

test("progress an earlier visit kept in the browser's storage is the game's", async (t) => {
  const { server, context } = await phoneBrowser(t);
  const errors = [];
  const first = await open(context, server.url, errors);
  await setHidden(first, true);
  const prefs = JSON.parse(await savedPrefs(first));
  await first.close();
  // The same record with money the game never gives at the start, stored as IndexedDB keeps it.
  const record = JSON.parse(prefs.strings.PermanentStore);
  record.money = 4321;
  prefs.strings.PermanentStore = JSON.stringify(record);
  await seed(context, server.url, JSON.stringify(prefs));
  const page = await open(context, server.url, errors);
  await setHidden(page, true);
  assert.equal((await savedRecord(page)).money, 4321, "the game played on from the kept record");
  assert.deepEqual(errors, [], "no error reached the console");
});
