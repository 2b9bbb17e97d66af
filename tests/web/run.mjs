// Plays the web build in Debian's chromium as a phone held sideways with touch, through the
// controls where they are drawn, and ends with "N passed, N failed".
// Usage: node tests/web/run.mjs [SITE]   (SITE defaults to the repository's build/web/site)
import { execFileSync } from "node:child_process";
import { existsSync } from "node:fs";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { serve } from "./serve.mjs";

const site = process.argv[2] ? resolve(process.argv[2]) : fileURLToPath(new URL("../../build/web/site", import.meta.url));
const kPhone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const kTitleMs = 60_000;  // the loader plays for 13 s of game time, more on a slow machine
const kStepMs = 30_000;

function chromiumPath() {
  return execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
}

// The point on the page where the game says a press reaches the control, or null.
async function controlPoint(page, path) {
  const answer = await page.evaluate((p) => (self.Module && Module.calledRun
    ? Module.ccall("qs_control_point", "string", ["string"], [p]) : ""), path);
  if (!answer) return null;
  const [fx, fy] = answer.split(" ").map(Number);
  const box = await page.locator("canvas").boundingBox();
  return { x: box.x + fx * box.width, y: box.y + fy * box.height };
}

async function waitForControl(page, path, timeout = kStepMs) {
  const until = Date.now() + timeout;
  for (;;) {
    // The first visit loads twice: once more under the service worker.
    const point = await controlPoint(page, path).catch((e) => {
      if (!/context was destroyed|navigation/.test(e.message)) throw e;
      return null;
    });
    if (point) return point;
    if (Date.now() > until) throw new Error(`'${path}' never became reachable`);
    await page.waitForTimeout(100);
  }
}

async function touch(page, path, timeout = kStepMs) {
  const p = await waitForControl(page, path, timeout);
  await page.touchscreen.tap(p.x, p.y);
}

// Touches PATH until the control at NEXT can be pressed: a control may be drawn a moment before
// it takes touches (the page's own pace, not the test's, says when).
async function touchOn(page, path, next, timeout = kStepMs) {
  const until = Date.now() + timeout;
  for (;;) {
    await touch(page, path, timeout);
    const settled = Date.now() + 2500;
    while (Date.now() < settled) {
      if (await controlPoint(page, next).catch(() => null)) return;
      await page.waitForTimeout(100);
    }
    if (Date.now() > until) throw new Error(`touching '${path}' never led to '${next}'`);
  }
}

async function savedRecord(page) {
  return page.evaluate(() => new Promise((done, fail) => {
    const open = indexedDB.open("/store");
    open.onerror = () => fail(open.error);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains("FILE_DATA")) return done(null);
      const get = db.transaction("FILE_DATA").objectStore("FILE_DATA").get("/store/quarvel.json");
      get.onsuccess = () => done(get.result && get.result.contents ? new TextDecoder().decode(get.result.contents) : null);
      get.onerror = () => fail(get.error);
    };
  }));
}

async function hidePage(page) {
  await page.evaluate(() => {
    Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
    Object.defineProperty(document, "hidden", { value: true, configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  });
}

async function waitForSaved(page, test, timeout = 5000) {
  const until = Date.now() + timeout;
  for (;;) {
    const text = await savedRecord(page);
    if (text && test(JSON.parse(text))) return;
    if (Date.now() > until) throw new Error(`the saved game never showed it: ${text}`);
    await page.waitForTimeout(100);
  }
}

const tests = [
  ["the title is drawn and a touch on Play reaches the first view", async (page) => {
    await waitForControl(page, "play_btn", kTitleMs);
    const shot = await page.locator("canvas").screenshot();
    if (shot.length < 20_000) throw new Error(`the title looks empty (${shot.length} bytes of PNG)`);
    await touchOn(page, "play_btn", "next_btn");
    await touchOn(page, "next_btn", "Right_btn");
  }],
  ["a pickup reaches the browser's storage, and a hidden, reloaded page continues it", async (page) => {
    await touch(page, "layer.m2");
    await touch(page, "layer.m2.mc.cls");
    await touch(page, "layer.pt");
    await waitForSaved(page, (r) => r.iron_taken1 === true || JSON.stringify(r).includes("iron_taken1\":true"));
    await hidePage(page);
    await page.reload();
    await touch(page, "loadbtn", kTitleMs);
    await waitForControl(page, "Right_btn", kTitleMs);
  }],
];

// Each build the site holds, from a plain host that sends no isolation headers: the threaded
// one gets them from the service worker, the single-thread one is asked for by name.
const kBuilds = [
  { build: "threads", query: "" },
  { build: "single", query: "?build=single" },
].filter(({ build }) => existsSync(join(site, build, "quarvel.js")));

async function main() {
  const results = [];
  const server = await serve(site);
  const address = `http://127.0.0.1:${server.address().port}/`;
  const args = process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [];
  const browser = await chromium.launch({ executablePath: chromiumPath(), args, headless: true });
  try {
    for (const { build, query } of kBuilds) {
      const context = await browser.newContext(kPhone);
      const page = await context.newPage();
      const errors = [];
      page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
      page.on("pageerror", (e) => errors.push(String(e)));
      await page.goto(address + query);
      for (const [name, run] of tests) {
        try {
          await run(page);
          results.push([`${name} (${build})`, null]);
        } catch (error) {
          // What the page showed when it failed, beside the site.
          const shot = join(site, "..", "test-failures", `${build}-${results.length}.png`);
          await page.screenshot({ path: shot }).then(() => { error.message += ` (see ${shot})`; }, () => {});
          results.push([`${name} (${build})`, error]);
        }
      }
      const played = await page.evaluate(() => document.documentElement.dataset.build);
      results.push([`the ${build} build is the one playing`, played === build ? null : new Error(`the ${played} build plays`)]);
      results.push([`no console error (${build})`, errors.length ? new Error(errors.join("\n")) : null]);
      await context.close();
    }
  } finally {
    await browser.close();
    server.close();
  }
  if (!kBuilds.length) results.push(["the site holds a build", new Error(`no build in ${site}`)]);
  for (const [name, error] of results) console.log(`${error ? "FAIL" : "ok  "} ${name}${error ? "\n     " + error.message : ""}`);
  const failed = results.filter(([, e]) => e).length;
  console.log(`${results.length - failed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main().catch((error) => {
  console.error(error);
  console.log("0 passed, 1 failed");
  process.exit(1);
});
