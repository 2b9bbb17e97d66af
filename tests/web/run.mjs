// Plays the web build in Debian's chromium as a phone held sideways with touch, through the
// controls where they are drawn, and ends with "N passed, N failed".
// Usage: node tests/web/run.mjs [SITE]   (SITE defaults to the repository's build/web/site)
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { playScript } from "./play_script.mjs";
import { siteBuilds, kPhone, kStage, kTitleMs, chromiumPath, serve, siteFolder, touch, touchOn, waitForControl } from "./page_driver.mjs";

const site = siteFolder(process.argv[2]);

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
  ["the first touch woke the sound, and the music loops in the view", async (page) => {
    const sound = await page.evaluate(() => {
      const audio = Module.qsAudio;
      if (!audio) return "no sound at all";
      const loops = [...audio.plays.values()].filter((source) => source.loop).length;
      return audio.context.state === "running" && loops === 1 ? "" : `the sound is ${audio.context.state}, ${loops} loops play`;
    });
    if (sound) throw new Error(sound);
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
  ["offline, the page starts again from what it kept, which is the build it plays and not the other", async (page) => {
    const build = await page.evaluate(() => document.documentElement.dataset.build);
    const other = build === "threads" ? "single" : "threads";
    const kept = await page.evaluate(async () => {
      const names = [];
      for (const name of await caches.keys()) for (const r of await (await caches.open(name)).keys()) names.push(new URL(r.url).pathname);
      return names;
    });
    if (!kept.some((p) => p.endsWith(`/${build}/quarvel.wasm`))) throw new Error(`the ${build} build is not kept: ${kept.join(" ")}`);
    if (kept.some((p) => p.includes(`/${other}/`))) throw new Error(`the ${other} build is kept too: ${kept.join(" ")}`);
    await page.context().setOffline(true);
    try {
      await page.reload();
      await waitForControl(page, "loadbtn", kTitleMs);
    } finally {
      await page.context().setOffline(false);
    }
  }],
  ["held upright the whole stage shows at its shape and takes touches, and turned back it fills the screen", async (page) => {
    const stage = kStage.width / kStage.height;
    await page.setViewportSize({ width: kPhone.viewport.height, height: kPhone.viewport.width });
    await touchOn(page, "loadbtn", "Right_btn");
    const upright = await page.locator("canvas").boundingBox();
    if (Math.abs(upright.width / upright.height - stage) > 0.02 || Math.abs(upright.width - kPhone.viewport.height) > 1)
      throw new Error(`upright, the stage shows ${upright.width}x${upright.height}`);
    await touchOn(page, "Right_btn", "Left_btn");
    await page.setViewportSize(kPhone.viewport);
    const sideways = await page.locator("canvas").boundingBox();
    if (sideways.width !== kPhone.viewport.width || sideways.height !== kPhone.viewport.height)
      throw new Error(`sideways, the stage shows ${sideways.width}x${sideways.height}`);
    await touchOn(page, "Left_btn", "Right_btn");
  }],
];

// The whole game, from the loader to the final page, by touch alone, in a page of its own.
const kWalkthrough = fileURLToPath(new URL("../scripts/walkthrough.txt", import.meta.url));
const kFinalMs = 60_000;

async function main() {
  const results = [];
  const builds = siteBuilds(site);
  const server = await serve(site);
  const address = `http://127.0.0.1:${server.address().port}/`;
  const args = process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [];
  const browser = await chromium.launch({ executablePath: chromiumPath(), args, headless: true });
  // Runs one test on the page and keeps its result, with a screenshot of a failure beside the site.
  const check = async (name, page, run) => {
    try {
      await run(page);
      results.push([name, null]);
    } catch (error) {
      const shot = join(site, "..", "test-failures", `${results.length}.png`);
      await page.screenshot({ path: shot }).then(() => { error.message += ` (see ${shot})`; }, () => {});
      results.push([name, error]);
    }
  };
  // A page in a browser of its own (no saved game, nothing kept), with its console errors.
  const open = async (query) => {
    const context = await browser.newContext(kPhone);
    const page = await context.newPage();
    page.errors = [];
    page.on("console", (m) => { if (m.type() === "error") page.errors.push(m.text()); });
    page.on("pageerror", (e) => page.errors.push(String(e)));
    await page.goto(address + query);
    return page;
  };
  try {
    for (const { build, query } of builds) {
      const page = await open(query);
      for (const [name, run] of tests) await check(`${name} (${build})`, page, run);
      const played = await page.evaluate(() => document.documentElement.dataset.build);
      results.push([`the ${build} build is the one playing`, played === build ? null : new Error(`the ${played} build plays`)]);
      results.push([`no console error (${build})`, page.errors.length ? new Error(page.errors.join("\n")) : null]);
      await page.context().close();
    }
    for (const { build, query } of builds) {
      const page = await open(query);
      await check(`the whole walkthrough by touch reaches the final page, with no console error (${build})`, page, async () => {
        await playScript(page, kWalkthrough);
        await waitForControl(page, "again_btn", kFinalMs);
        if (page.errors.length) throw new Error(page.errors.join("\n"));
      });
      await page.context().close();
    }
  } finally {
    await browser.close();
    server.close();
  }
  if (!builds.length) results.push(["the site holds a build", new Error(`no build in ${site}`)]);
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
