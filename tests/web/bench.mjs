// Figures of the web build in Debian's chromium as a phone held sideways, each beside its goal:
// what a first visit transfers and how soon it shows its first frame on a 4G-like link, how
// soon a second visit starts offline, and the longest frame of a view change and of a close-up
// opening, with the longest gap in the sound meanwhile; each build, at full speed and at 4x CPU
// slowdown. One line a figure.
//
// A frame is counted twice. "interval" is the time from one frame to the next as the browser
// shows them; "game" is what the page's own frame callbacks took in it, with what they waited
// on. Headless chromium composites in software by default, and then reads the whole canvas
// back for every frame it shows: a phone compositing on its graphics chip pays nothing of the
// kind. So every frame figure comes from two browsers: "software" (headless as it is) and
// "gpu" (compositing in its GPU process, on SwiftShader, as a phone does on its chip). The goals
// are read against "gpu" "game": the page's own share of a frame. Its "interval" adds what
// SwiftShader takes to composite on this machine's processors, which a phone's chip does aside.
// Usage: node tests/web/bench.mjs [SITE]   (SITE defaults to the repository's build/web/site)
import { chromium } from "playwright-core";
import { readFileSync } from "node:fs";
import { kFast4G, shapedLink } from "./link.mjs";
import { siteBuilds, kPhone, chromiumPath, serve, siteFolder, touchOn, waitForControl } from "./page_driver.mjs";

const site = siteFolder(process.argv[2]);
const kSettleMs = 3000;  // a view change and its pictures are done well within this
const kStepMs = 120_000;  // at 4x slowdown the single-thread build takes long over each step
// Each frame figure is the median of this many first view changes and close-up openings, each
// in a page of its own: on a shared machine one run's worst frame is as much the machine's.
const kRuns = 3;
const kCompositors = {
  software: [],
  gpu: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist"],
};
// The goals, each for the figures it names: [figure's pattern, the most it may be, unit].
const kGoals = [
  [/^transfer\./, 2, "MB"],
  [/^first-frame\..*4x-cpu/, 2500, "ms"],
  [/^offline-start\./, 1000, "ms"],
  [/^view-change\.threads\.4x-cpu\.gpu\.game/, 50, "ms"],
  [/^view-change\.single\.4x-cpu\.gpu\.game/, 100, "ms"],
  [/^close-up\.threads\.4x-cpu\.gpu\.game/, 33, "ms"],
  [/^sound-gap\.threads\.4x-cpu/, 50, "ms"],
];

function print(figure, value, unit, note = "") {
  const goal = kGoals.find(([pattern]) => pattern.test(figure));
  const shown = unit === "MB" ? value.toFixed(2) : value.toFixed(0);
  const against = goal ? `  (goal <= ${goal[1]} ${goal[2]}${value <= goal[1] ? "" : ", MISSED"})` : "";
  const load = ` [load ${readFileSync("/proc/loadavg", "utf8").split(" ")[0]}]`;
  console.log(`web.${figure}: ${shown} ${unit}${against}${note}${load}`);
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Every frame the browser shows, from its own frame callbacks, and how long the page's own
// callbacks took in each: the game asks for its frames there too.
function watchFrames() {
  self.qsFrames = [];
  const ask = self.requestAnimationFrame.bind(self);
  let frame = { at: -1, work: 0 };
  const frameAt = (at) => {
    if (frame.at !== at) {
      frame = { at, work: 0 };
      self.qsFrames.push(frame);
    }
    return frame;
  };
  self.requestAnimationFrame = (callback) => ask((at) => {
    const begun = performance.now();
    try {
      callback(at);
    } finally {
      frameAt(at).work += performance.now() - begun;
    }
  });
  const tick = (at) => {
    frameAt(at);
    ask(tick);
  };
  ask(tick);
}

// Where the sound the page plays stands: the time of the sample reaching the speaker now, on the
// sound's own clock and on the page's. Whatever the sound could not deliver in time leaves the
// first behind the second; null while the sound does not play.
const soundClock = (page) => page.evaluate(() => {
  const context = self.Module?.qsAudio?.context;
  if (!context || context.state !== "running") return null;
  const { contextTime, performanceTime } = context.getOutputTimestamp();
  return { sound: contextTime * 1000, page: performanceTime };
});

// The longest frame while ACT plays out, both ways of counting, and the sound's gaps meanwhile.
async function worstFrameOf(page, act) {
  await page.evaluate(() => { self.qsFrames.length = 0; });
  const before = await soundClock(page);
  await act();
  await page.waitForTimeout(kSettleMs);
  const after = await soundClock(page);
  const worst = await page.evaluate(() => {
    let interval = 0, work = 0;
    const frames = self.qsFrames;
    for (let i = 0; i < frames.length; i++) {
      work = Math.max(work, frames[i].work);
      if (i > 0) interval = Math.max(interval, frames[i].at - frames[i - 1].at);
    }
    return { interval, work };
  });
  const soundGap = before && after ? after.page - before.page - (after.sound - before.sound) : null;
  return { ...worst, soundGap };
}

// A first visit, nothing kept yet, on the 4G-like link at 4x CPU slowdown: what it transferred
// until the service worker kept the build it plays, and when its first frame showed (a
// threaded page loads twice: the service worker isolates the second).
async function firstVisit(browser, link, address, { build, query }) {
  const context = await browser.newContext(kPhone);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  link.shape(kFast4G);
  link.bytesDown = 0;
  const begun = Date.now();
  try {
    await page.goto(address + query);
    await waitForControl(page, "play_btn", kStepMs);
    const shown = await page.evaluate(() => performance.timeOrigin + performance.getEntriesByName("quarvel-first-frame")[0].startTime);
    await page.waitForFunction(async (played) => {
      for (const name of await caches.keys())
        for (const r of await (await caches.open(name)).keys()) if (r.url.endsWith(`${played}/quarvel.wasm`)) return true;
      return false;
    }, build, { timeout: kStepMs, polling: 250 });
    print(`transfer.${build}`, link.bytesDown / 1e6, "MB", " (gzipped, a first visit, all of it)");
    print(`first-frame.${build}.4x-cpu`, shown - begun, "ms", ` (a first visit on ${kFast4G.name})`);
  } finally {
    link.shape(null);
    await context.close();
  }
}

// Second visits at each slowdown: how soon one offline shows its first frame, then, online,
// into the first view and the frame figures.
async function secondVisits(browser, address, { build, query }, compositor) {
  const context = await browser.newContext(kPhone);
  const page = await context.newPage();
  await page.addInitScript(watchFrames);
  await page.goto(address + query);
  await waitForControl(page, "play_btn", kStepMs);
  await page.waitForTimeout(kSettleMs);  // the service worker keeps the build meanwhile
  const cdp = await context.newCDPSession(page);
  for (const slowdown of [1, 4]) {
    const at = `${build}.${slowdown}x-cpu`;
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: slowdown });
    if (compositor === "software") {
      await context.setOffline(true);
      await page.reload();
      await waitForControl(page, "play_btn", kStepMs);
      const start = await page.evaluate(() => performance.getEntriesByName("quarvel-first-frame")[0].startTime);
      print(`offline-start.${at}`, start, "ms");
      // Offline, the game stops in its first view until the network is back.
      await context.setOffline(false);
    }
    const runs = { "view-change": [], "close-up": [] };
    for (let run = 0; run < kRuns; run++) {
      await page.reload();
      await waitForControl(page, "play_btn", kStepMs);
      await touchOn(page, "play_btn", "next_btn", kStepMs);
      await touchOn(page, "next_btn", "Right_btn", kStepMs);
      await page.waitForTimeout(kSettleMs);
      runs["view-change"].push(await worstFrameOf(page, () => touchOn(page, "Right_btn", "Left_btn", kStepMs)));
      runs["close-up"].push(await worstFrameOf(page, () => touchOn(page, "layer.m2", "layer.m2.mc.cls", kStepMs)));
    }
    for (const [name, worsts] of Object.entries(runs)) {
      for (const column of ["interval", "work"]) {
        const values = worsts.map((worst) => worst[column]);
        print(`${name}.${at}.${compositor}.${column === "work" ? "game" : column}`, median(values), "ms",
          ` (median of ${kRuns} runs: ${values.map((v) => v.toFixed(0)).join(" ")})`);
      }
    }
    const gaps = Object.values(runs).flat().map((worst) => worst.soundGap);
    if (gaps.every((gap) => gap !== null)) print(`sound-gap.${at}.${compositor}`, Math.max(...gaps), "ms", " (the sound's clock behind the page's, in all)");
    else console.log(`web.sound-gap.${at}.${compositor}: the sound does not play`);
  }
  await context.close();
}

const server = await serve(site, { compress: true });
const link = await shapedLink(server.address().port);
const address = `http://127.0.0.1:${link.port}/`;
const sandbox = process.getuid?.() === 0 ? ["--no-sandbox"] : [];
try {
  for (const [compositor, flags] of Object.entries(kCompositors)) {
    const browser = await chromium.launch({ executablePath: chromiumPath(), args: [...sandbox, ...flags] });
    try {
      for (const build of siteBuilds(site)) {
        if (compositor === "software") await firstVisit(browser, link, address, build);
        await secondVisits(browser, address, build, compositor);
      }
    } finally {
      await browser.close();
    }
  }
} finally {
  link.close();
  server.close();
}
