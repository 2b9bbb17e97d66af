// Figures of the web build in Debian's chromium as a phone held sideways: the time from the
// page's start to the game's first frame, and the longest frame of a view change and of a
// close-up opening, each build, at full speed and at 4x CPU slowdown. One line a figure.
// Usage: node tests/web/bench.mjs [SITE]   (SITE defaults to the repository's build/web/site)
import { chromium } from "playwright-core";
import { siteBuilds, kPhone, chromiumPath, serve, siteFolder, touchOn, waitForControl } from "./page_driver.mjs";

const site = siteFolder(process.argv[2]);
const kSettleMs = 3000;  // a view change and its pictures are done well within this
const kStepMs = 120_000;  // at 4x slowdown the single-thread build takes long over each step

// Every frame's start, from the browser's own frame callbacks; the game draws in the same ones.
function watchFrames() {
  self.qsFrames = [];
  const tick = (t) => {
    self.qsFrames.push(t);
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
}

async function worstFrameOf(page, act) {
  await page.evaluate(() => { self.qsFrames.length = 0; });
  await act();
  await page.waitForTimeout(kSettleMs);
  return page.evaluate(() => {
    let worst = 0;
    for (let i = 1; i < self.qsFrames.length; i++) worst = Math.max(worst, self.qsFrames[i] - self.qsFrames[i - 1]);
    return worst;
  });
}

async function figures(browser, address, { build, query }, slowdown) {
  const context = await browser.newContext(kPhone);
  const page = await context.newPage();
  await page.addInitScript(watchFrames);
  // The first visit installs the service worker and loads once more; the figures are the second's.
  await page.goto(address + query);
  await waitForControl(page, "play_btn", 120_000);
  const cdp = await context.newCDPSession(page);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: slowdown });
  await page.reload();
  await waitForControl(page, "play_btn", 240_000);
  const firstFrame = await page.evaluate(() => performance.getEntriesByName("quarvel-first-frame")[0]?.startTime ?? null);
  await touchOn(page, "play_btn", "next_btn", kStepMs);
  await touchOn(page, "next_btn", "Right_btn", kStepMs);
  await page.waitForTimeout(kSettleMs);
  const at = `${build}.${slowdown}x-cpu`;
  if (firstFrame !== null) console.log(`web.first-frame.${at}: ${firstFrame.toFixed(0)} ms`);
  const move = await worstFrameOf(page, () => touchOn(page, "Right_btn", "Left_btn", kStepMs));
  console.log(`web.view-change.worst-frame.${at}: ${move.toFixed(0)} ms`);
  const closeUp = await worstFrameOf(page, () => touchOn(page, "layer.m2", "layer.m2.mc.cls", kStepMs).catch(() => {}));
  console.log(`web.close-up.worst-frame.${at}: ${closeUp.toFixed(0)} ms`);
  await context.close();
}

const server = await serve(site);
const address = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({ executablePath: chromiumPath(), args: process.getuid?.() === 0 ? ["--no-sandbox"] : [] });
try {
  for (const build of siteBuilds(site)) for (const slowdown of [1, 4]) await figures(browser, address, build, slowdown);
} finally {
  await browser.close();
  server.close();
}
