// What the browser tests and the browser figures share: the site, the phone, and touches where
// the game says a control is drawn.
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
export { serve } from "./serve.mjs";

// The stage the game draws, in its own units.
export const kStage = JSON.parse(readFileSync(new URL("../../assets/library.json", import.meta.url), "utf8")).stage;
export const kPhone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
export const kTitleMs = 60_000;  // the loader plays for 13 s of game time, more on a slow machine
const kStepMs = 30_000;

// The site named on the command line, else the one scripts/web.sh writes.
export function siteFolder(named) {
  return named ? resolve(named) : fileURLToPath(new URL("../../build/web/site", import.meta.url));
}

// Each build the site holds, as a plain host serves it (no isolation headers): the threaded one
// gets them from the service worker, the single-thread one is asked for by name.
export function siteBuilds(site) {
  return [
    { build: "threads", query: "" },
    { build: "single", query: "?build=single" },
  ].filter(({ build }) => existsSync(join(site, build, "quarvel.js")));
}

export function chromiumPath() {
  return execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
}

// The page's answer to a question of the browser tests, "" before the game runs.
const ask = (page, hook, args = []) => page.evaluate(([h, a]) => (self.Module && Module.calledRun
  ? Module.ccall(h, "string", a.map(() => "string"), a) : ""), [hook, args]);

// A point of the control on the page, from the page's answer (fractions of the canvas), or null.
async function askPoint(page, hook, path) {
  const answer = await ask(page, hook, [path]);
  if (!answer) return null;
  const [fx, fy] = answer.split(" ").map(Number);
  const box = await page.locator("canvas").boundingBox();
  return { x: box.x + fx * box.width, y: box.y + fy * box.height };
}

// Where the game says a press reaches the control, or null.
export const controlPoint = (page, path) => askPoint(page, "qs_control_point", path);
// The centre of where the control is placed, pressable or not, shown through its window or
// not, or null while it is hidden.
export const controlCentre = (page, path) => askPoint(page, "qs_control_centre", path);
// The control's origin, its axle if it turns, or null while it is hidden.
export const controlOrigin = (page, path) => askPoint(page, "qs_control_origin", path);

// The number of the item in hand (its icon lit in the bar), or null for none.
export async function itemInHand(page) {
  const answer = await ask(page, "qs_item_in_hand");
  return answer ? Number(answer) : null;
}

// Whether the game has come to rest: it takes touches and nothing moves.
export const standsStill = async (page) => (await ask(page, "qs_stands_still")) === "1";

// Resolves once the page has drawn COUNT more frames.
export const frames = (page, count) => page.evaluate((n) => new Promise((done) => {
  const next = () => (--n > 0 ? requestAnimationFrame(next) : done());
  requestAnimationFrame(next);
}), count);

const kMostSettleMs = 20_000;  // as long as the desktop harness lets a settle take

// Waits, as a player does, until what the last touch began has played and the game takes touches.
export async function settle(page) {
  const until = Date.now() + kMostSettleMs;
  await frames(page, 2);
  while (!(await standsStill(page))) {
    if (Date.now() > until) throw new Error(`the game did not come to rest within ${kMostSettleMs} ms`);
    await page.waitForTimeout(50);
  }
}

export async function waitForControl(page, path, timeout = kStepMs) {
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

export async function touch(page, path, timeout = kStepMs) {
  const p = await waitForControl(page, path, timeout);
  await page.touchscreen.tap(p.x, p.y);
}

// Touches PATH until the control at NEXT can be pressed: a control may be drawn a moment before
// it takes touches (the page's own pace, not the test's, says when).
export async function touchOn(page, path, next, timeout = kStepMs) {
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
