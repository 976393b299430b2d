// The web build's figures and pictures (not part of ./test): the page's download as served
// (gzip), load to the first drawn frame, the frame time and draw calls of a busy idle field and of
// a flight over 300 frames in SwiftShader (the mean and 95th percentile between drawn frames, the
// share of frames late by more than 0.4 of a 30 fps period), the quality steps the game's and the
// page's governors took, and screenshots at 390 x 844 CSS pixels, scale 3.
//   node tests/web/figures.mjs OUT_DIR BUSY_PREFS
// BUSY_PREFS is a prefs.json the native game saved at the last stage (docs/web.md says how).
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { launch, serve, open, phone, seed, sleep } from "./harness.mjs";

const [outDir, busyPrefs] = process.argv.slice(2);
if (!outDir || !busyPrefs) {
  console.error("usage: node tests/web/figures.mjs OUT_DIR BUSY_PREFS");
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });
// ONLY=flight (or download, load, loading, idle) measures that part alone.
const only = process.env.ONLY;
const part = (name) => !only || only === name;
// DPR=1 measures at another device pixel ratio (how much of the frame is filling pixels).
if (process.env.DPR) phone.deviceScaleFactor = Number(process.env.DPR);
// PAGE=DIR serves another build of the page (an older one, to compare).
const pageDir = process.env.PAGE;
const shot = (page, name) => page.screenshot({ path: path.join(outDir, name) });

// Bytes on the wire of one file as the server sends it to a browser that takes gzip.
const wireBytes = (url) =>
  new Promise((resolve, reject) => {
    http
      .get(url, { headers: { "Accept-Encoding": "gzip" } }, (res) => {
        let n = 0;
        res.on("data", (d) => (n += d.length));
        res.on("end", () => resolve(n));
      })
      .on("error", reject);
  });

// Frame cost (main thread, ms), interval between drawn frames (ms) and 3D draw calls over the
// next `count` game frames.
async function measure(page, count) {
  return page.evaluate(
    (count) =>
      new Promise((resolve) => {
        const costs = [];
        const stamps = [];
        const calls = [];
        window.Module.hostFrameDrawn = (ms, drawCalls) => {
          costs.push(ms);
          stamps.push(performance.now());
          calls.push(drawCalls);
          if (costs.length < count) return;
          window.Module.hostFrameDrawn = null;
          const intervals = stamps.slice(1).map((t, i) => t - stamps[i]);
          const sorted = (a) => [...a].sort((x, y) => x - y);
          const mean = (a) => a.reduce((s, v) => s + v, 0) / a.length;
          const p95 = (a) => sorted(a)[Math.floor(a.length * 0.95)];
          // Late: more than 0.4 of a 30 fps period after the frame was due (a missed display frame).
          const late = intervals.filter((ms) => ms > (1000 / 30) * 1.4).length;
          resolve({
            frames: count,
            costMeanMs: +mean(costs).toFixed(2),
            costP95Ms: +p95(costs).toFixed(2),
            intervalMeanMs: +mean(intervals).toFixed(2),
            intervalP95Ms: +p95(intervals).toFixed(2),
            lateShare: +(late / intervals.length).toFixed(3),
            drawCallsMean: +mean(calls).toFixed(1),
            drawCallsMax: Math.max(...calls),
          });
        };
      }),
    count
  );
}

// The quality steps of the game's governor and of the page's host, each with the seconds since
// the tap to play (`started` sets it).
function watchQuality(page) {
  const steps = [];
  let since = Date.now();
  page.on("console", (m) => {
    const text = m.text();
    if (/Quality Level|targetFrameRate|drawing quality/.test(text))
      steps.push(((Date.now() - since) / 1000).toFixed(1) + " s: " + text.replace(/^\S+ /, ""));
  });
  return { steps, started: () => (since = Date.now()) };
}

const server = await serve(pageDir);
const browser = await launch();
// SwiftShader draws on this machine's cores: the load average says what else was running.
const figures = { loadAverageAtStart: os.loadavg().map((v) => +v.toFixed(1)) };
try {
  // Download as served.
  if (part("download")) {
  let total = 0;
  figures.download = {};
  for (const name of ["", "page.css", "page.js", "icon.svg", "manifest.json", "oiljet.js", "oiljet.wasm", "oiljet.data"]) {
    const n = await wireBytes(server.url + name);
    figures.download[name || "index.html"] = n;
    total += n;
  }
  figures.download.totalBytes = total;
  }

  // Load to the first frame, three cold loads.
  if (part("load")) {
  const loads = [];
  for (let i = 0; i < 3; ++i) {
    const context = await browser.newContext(phone);
    const page = await open(context, server.url, []);
    loads.push(await page.evaluate(() => window.oiljetTimings.firstFrame));
    if (i === 0) await shot(page, "web-tap-to-play.png");
    await context.close();
  }
  figures.firstFrameMs = { runs: loads.map((v) => Math.round(v)), median: Math.round([...loads].sort((a, b) => a - b)[1]) };
  }

  // The loading bar, on a slowed network so it can be seen.
  if (part("loading")) {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 40, downloadThroughput: 1500000, uploadThroughput: 100000 });
    await page.goto(server.url);
    await page.waitForFunction(() => /MB/.test(document.getElementById("loading-bytes").textContent));
    await sleep(1200);
    await shot(page, "web-loading.png");
    await context.close();
  }

  // A busy idle field: the last stage, played by the bot.
  if (part("idle")) {
    const context = await browser.newContext(phone);
    await seed(context, server.url, fs.readFileSync(busyPrefs, "utf8"));
    const errors = [];
    const page = await open(context, server.url + "?autoplay", errors);
    const quality = watchQuality(page);
    await page.tap("#tap");
    quality.started();
    await sleep(20000);
    figures.idle = await measure(page, 300);
    figures.idle.quality = quality.steps;
    await shot(page, "web-idle-field.png");
    figures.idle.consoleErrors = errors.length;
    await context.close();
  }

  // A flight: stage 1 from a fresh record, played by the bot, whose log says when its run starts,
  // when it flies and when the run is over.
  if (part("flight")) {
    const context = await browser.newContext(phone);
    const errors = [];
    const page = await open(context, server.url + "?autoplay", errors);
    const quality = watchQuality(page);
    const waiters = [];
    const when = (pattern) => new Promise((resolve) => waiters.push({ pattern, resolve }));
    page.on("console", (m) => {
      const text = m.text();
      for (const w of waiters) if (w.pattern.test(text)) w.resolve(text);
      if (process.env.VERBOSE && /\[bot\]/.test(text)) console.error(text);
    });
    // The bot's first line of the run phase (it says what it does every 5 game seconds, so the
    // line may come while it waits for the run or already while it runs).
    const running = when(/\[bot\].*stage 1 run: /);
    const over = when(/\[bot\] stage 1 run 1:/);
    // Said as the character lands, while the distance is on the screen.
    let landed = false;
    const landing = when(/\[bot\] run: stood still/).then(() => (landed = true));
    await page.tap("#tap");
    quality.started();
    await running;
    const measured = measure(page, 300);
    // The run takes off within a few seconds and flies for a few more: a picture a second until
    // the landing, and one of the distance it shows.
    for (let i = 1; i <= 12 && !landed; ++i) {
      await sleep(1000);
      await shot(page, `web-flight-${i}.png`);
    }
    await landing;
    await shot(page, "web-result.png");
    figures.flightResult = await over;
    figures.flight = await measured;
    figures.flight.quality = quality.steps;
    figures.flight.consoleErrors = errors.length;
    await context.close();
  }
} finally {
  await browser.close();
  server.stop();
}
figures.loadAverageAtEnd = os.loadavg().map((v) => +v.toFixed(1));
console.log(JSON.stringify(figures, null, 2));
fs.writeFileSync(path.join(outDir, "figures.json"), JSON.stringify(figures, null, 2) + "\n");
