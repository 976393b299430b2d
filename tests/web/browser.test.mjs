// The web build played by touch in headless Chromium at a phone's screen: load, tap to play, tap
// TAP TO START, drag the character onto the pile of red oil, find the canisters in the saved
// record, reload and find the progress kept; nothing reaches the console as an error.
import { test } from "node:test";
import assert from "node:assert/strict";
import { launch, serve, open, finger, phone, savedRecord, sleep } from "./harness.mjs";

// The game writes its record durably every 10 s (first at 10.5 s); the page sends each write on
// to IndexedDB.
const DURABLE_SAVE_MS = 12000;

test("a phone plays stage 1 by touch and finds its progress after a reload", async (t) => {
  let browser;
  try {
    browser = await launch();
  } catch (error) {
    console.log("browser test: " + error.message);
    throw error;
  }
  const server = await serve();
  t.after(async () => {
    await browser.close();
    server.stop();
  });
  const context = await browser.newContext(phone);
  const errors = [];

  const page = await open(context, server.url, errors);
  assert.equal(await savedRecord(page), null, "a fresh browser has no saved record");
  assert.equal(await page.isVisible("#tap"), true, "the tap-to-play screen is up once loaded");
  const size = await page.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
  assert.deepEqual(size, [1170, 2532], "the canvas is drawn in device pixels");

  await page.tap("#tap");
  assert.equal(await page.isVisible("#tap"), false);
  await sleep(1500);
  const touch = await finger(page);
  // TAP TO START sits across the lower fifth of the screen.
  await touch.tap([195, 681]);
  await sleep(1500);
  // The stick: a drag up and to the left walks the character into the pile beside it.
  await touch.drag([195, 600], [150, 530], 1000);
  await sleep(DURABLE_SAVE_MS);
  const carried = await savedRecord(page);
  assert.ok(carried, "the record was saved to IndexedDB");
  assert.ok(carried.player.stock.wheat >= 1, `the character carries red oil (wheat ${carried.player.stock.wheat})`);

  await page.reload();
  await page.waitForFunction(() => window.oiljetTimings && window.oiljetTimings.firstFrame > 0, null, { timeout: 60000 });
  const kept = await savedRecord(page);
  assert.ok(kept, "the record is still there after the reload");
  assert.equal(kept.player.stock.wheat, carried.player.stock.wheat, "the carried oil was kept");
  assert.equal(kept.stageIndex, 0);

  assert.deepEqual(errors, [], "no error reached the console");
});
