// Plays the web build in Debian's chromium as a phone held sideways with touch, through the
// controls where they are drawn, and ends with "N passed, N failed".
// Usage: node tests/web/run.mjs [SITE]   (SITE defaults to the repository's build/web/site)
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { sceneDifference } from "./picture_difference.mjs";
import { playScript } from "./play_script.mjs";
import { siteBuilds, kPhone, kStage, kTitleMs, chromiumPath, controlCentre, frames, serve, settle, siteFolder, touch, touchOn, waitForControl } from "./page_driver.mjs";

const site = siteFolder(process.argv[2]);

// The title as the desktop draws it at the phone's size, from the script runner the desktop
// tests build (scripts/test.sh), with no saved game: a few pictures some frames apart, the
// falling snow elsewhere in each. Both are taken as the title comes, after the loader's 13.3 s
// of game time: the street behind changes its hour every 9 s.
const kScriptRunner = process.env.QS_SCRIPT_RUNNER ?? fileURLToPath(new URL("../../build/test/quarvel-script", import.meta.url));
const kSceneShots = 3;
const kSceneGapFrames = 15;
// Measured: 1.9% of the pixels apart and at most 21% of a block (the edges of the title's text);
// the Play button missing makes a block 72% apart, the whole title 3 pixels aside 47%.
const kMostApart = 0.03;
const kMostBlockApart = 0.35;

function desktopTitle() {
  const folder = mkdtempSync(join(tmpdir(), "quarvel-title-"));
  try {
    const shots = [...Array(kSceneShots).keys()].map((i) => join(folder, `${i}.png`));
    const script = ["wait 13300", ...shots.flatMap((shot, i) => [...(i ? [`wait ${(kSceneGapFrames * 1000) / 60}`] : []), `screenshot ${shot}`])];
    writeFileSync(join(folder, "title.txt"), script.join("\n") + "\n");
    execFileSync(kScriptRunner, ["--store", join(folder, "store"), "--size", `${kPhone.viewport.width}x${kPhone.viewport.height}`, join(folder, "title.txt")],
      { env: { ...process.env, SDL_VIDEODRIVER: "dummy", SDL_AUDIODRIVER: "dummy" }, stdio: ["ignore", "ignore", "inherit"] });
    return shots.map((shot) => readFileSync(shot));
  } finally {
    rmSync(folder, { recursive: true, force: true });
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

async function waitForShown(page, path, shown, timeout = 10_000) {
  const until = Date.now() + timeout;
  while (Boolean(await controlCentre(page, path)) !== shown) {
    if (Date.now() > until) throw new Error(`'${path}' was never ${shown ? "shown" : "hidden"}`);
    await page.waitForTimeout(100);
  }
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
  ["the title is drawn as on the desktop, and a touch on Play reaches the first view", async (page, desktop) => {
    await waitForControl(page, "play_btn", kTitleMs);
    const shots = [];
    for (let i = 0; i < kSceneShots; ++i) {
      if (i) await frames(page, kSceneGapFrames);
      shots.push(await page.locator("canvas").screenshot({ scale: "css" }));
    }
    const { error, apart, worstBlock } = await sceneDifference(page.context().browser(), shots, desktop);
    if (error || apart > kMostApart || worstBlock > kMostBlockApart)
      throw new Error(error ?? `the title differs from the desktop's: ${(apart * 100).toFixed(1)}% of the pixels, ${(worstBlock * 100).toFixed(0)}% of a block`);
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
    // Each touch waits until what the last one began has played, as a player does: a close
    // touched while the close-up still opens would leave it open.
    for (const path of ["layer.m2", "layer.m2.mc.cls", "layer.pt"]) {
      await touch(page, path);
      await settle(page);
    }
    await waitForSaved(page, (r) => r.iron_taken1 === true || JSON.stringify(r).includes("iron_taken1\":true"));
    await hidePage(page);
    await page.reload();
    await touch(page, "loadbtn", kTitleMs);
    await waitForControl(page, "Right_btn", kTitleMs);
    await settle(page);
  }],
  ["going offline in a view, the game says so, and back online it takes the notice away", async (page) => {
    await page.context().setOffline(true);
    try {
      await waitForShown(page, "popUp", true);
    } finally {
      await page.context().setOffline(false);
    }
    await waitForShown(page, "popUp", false);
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

// A browser that refuses its storage, as some private windows do.
const kRefuseStorage = () => {
  IDBFactory.prototype.open = () => { throw new DOMException("storage refused", "SecurityError"); };
};

async function main() {
  const builds = siteBuilds(site);
  const desktop = desktopTitle();
  const server = await serve(site);
  const address = `http://127.0.0.1:${server.address().port}/`;
  const args = process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [];
  const browser = await chromium.launch({ executablePath: chromiumPath(), args, headless: true });
  // A page in a browser of its own (no saved game, nothing kept), with its console errors;
  // `before` runs in the page ahead of its own scripts.
  const open = async (query, before) => {
    const context = await browser.newContext(kPhone);
    if (before) await context.addInitScript(before);
    const page = await context.newPage();
    page.errors = [];
    page.on("console", (m) => { if (m.type() === "error") page.errors.push(m.text()); });
    page.on("pageerror", (e) => page.errors.push(String(e)));
    await page.goto(address + query);
    return page;
  };
  // Each build's tests, then its whole walkthrough in a fresh page; the two builds play side by
  // side, each in pages of its own.
  const testBuild = async ({ build, query }) => {
    const results = [];
    // Runs one test on the page and keeps its result, with a screenshot of a failure beside the site.
    const check = async (name, page, run) => {
      try {
        await run(page, desktop);
        results.push([name, null]);
      } catch (error) {
        const shot = join(site, "..", "test-failures", `${build}-${results.length}.png`);
        await page.screenshot({ path: shot }).then(() => { error.message += ` (see ${shot})`; }, () => {});
        results.push([name, error]);
      }
    };
    const page = await open(query);
    for (const [name, run] of tests) await check(`${name} (${build})`, page, run);
    const played = await page.evaluate(() => document.documentElement.dataset.build);
    results.push([`the ${build} build is the one playing`, played === build ? null : new Error(`the ${played} build plays`)]);
    results.push([`no console error (${build})`, page.errors.length ? new Error(page.errors.join("\n")) : null]);
    await page.context().close();
    const walker = await open(query);
    await check(`the whole walkthrough by touch reaches the final page, with no console error (${build})`, walker, async () => {
      await playScript(walker, kWalkthrough);
      await waitForControl(walker, "again_btn", kFinalMs);
      if (walker.errors.length) throw new Error(walker.errors.join("\n"));
    });
    await walker.context().close();
    const refused = await open(query, kRefuseStorage);
    await check(`where the browser keeps nothing, the title says so and Play still reaches the first view (${build})`, refused, async () => {
      await waitForControl(refused, "play_btn", kTitleMs);
      const line = await refused.locator("#no-saved-game").textContent({ timeout: 5000 });
      if (!/keeps no saved game/.test(line)) throw new Error(`the title says: ${line}`);
      await touchOn(refused, "play_btn", "next_btn");
      await touchOn(refused, "next_btn", "Right_btn");
    });
    await refused.context().close();
    return results;
  };
  let results;
  try {
    results = (await Promise.all(builds.map(testBuild))).flat();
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
