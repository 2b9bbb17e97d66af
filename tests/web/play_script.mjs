// Plays a play script (tests/scripts/*.txt) in the page by touch, as a player's finger would:
// every press is a touch where the game says the control is drawn, every drag and turn a touch
// moved over the canvas. What only the desktop harness can see is left out: `expect` lines (the
// page tells nothing of its state). `settle` waits until the game has come to rest, as the
// desktop harness does; a touch waits for its control to take touches, and `select` asks which
// item is in hand, as a player sees its icon lit.
import { readFileSync } from "node:fs";
import { controlCentre, controlOrigin, controlPoint, frames, itemInHand, kStage, settle, touch, waitForControl } from "./page_driver.mjs";

// As the desktop harness moves a finger: the steps of a drag and of a turn, and a turn's least
// radius, in stage units and degrees.
const kDragStep = 8;
const kTurnDegreesPerMove = 10;
const kTurnLeastRadius = 24;
// The bar scrolls a page at a time; an item is at most this many pages away.
const kMostScrolls = 3;

// Stage units to the page's pixels, the way the canvas shows the stage.
async function scale(page) {
  const box = await page.locator("canvas").boundingBox();
  return { x: box.width / kStage.width, y: box.height / kStage.height };
}

async function finger(page) {
  const cdp = await page.context().newCDPSession(page);
  const send = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
  return {
    down: (p) => send("touchStart", [p]),
    move: async (p) => { await send("touchMove", [p]); await page.waitForTimeout(16); },
    up: () => send("touchEnd", []),
    done: () => cdp.detach(),
  };
}

// Pressed at PATH, the finger moves what it holds (PATH, or its child BY) until its centre is
// on the centre of TARGET.
async function drag(page, path, target, by) {
  const from = await waitForControl(page, path);
  const held = await controlCentre(page, by ? `${path}.${by}` : path);
  const goal = await controlCentre(page, target);
  if (!held || !goal) throw new Error(`'${held ? target : by ? `${path}.${by}` : path}' is not shown`);
  const to = { x: from.x + goal.x - held.x, y: from.y + goal.y - held.y };
  const k = await scale(page);
  const f = await finger(page);
  await f.down(from);
  const steps = Math.max(1, Math.ceil(Math.hypot((to.x - from.x) / k.x, (to.y - from.y) / k.y) / kDragStep));
  for (let i = 1; i <= steps; ++i) await f.move({ x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps });
  await f.up();
  await f.done();
}

// Pressed at PATH, the finger sweeps DEGREES round PATH's origin, its axle, from where it pressed.
async function turn(page, path, degrees) {
  const start = await waitForControl(page, path);
  const axle = await controlOrigin(page, path);
  if (!axle) throw new Error(`'${path}' is not shown`);
  const k = await scale(page);
  const from = { x: (start.x - axle.x) / k.x, y: (start.y - axle.y) / k.y };
  const radius = Math.max(kTurnLeastRadius, Math.hypot(from.x, from.y));
  const startAngle = Math.atan2(from.y, from.x);
  const at = (angle) => ({ x: axle.x + radius * k.x * Math.cos(angle), y: axle.y + radius * k.y * Math.sin(angle) });
  const f = await finger(page);
  await f.down(start);
  // Out to the circle first, as a hand that took the wheel by its hub would.
  if (Math.hypot(from.x, from.y) < radius) await f.move(at(startAngle));
  for (let swept = 0; swept < degrees;) {
    swept = Math.min(degrees, swept + kTurnDegreesPerMove);
    await f.move(at(startAngle + (swept * Math.PI) / 180));
  }
  await f.up();
  await f.done();
}

// The item's icon in the bar, scrolled to a page at a time, as a player does, while it is not in
// the bar's window. An item in hand stays there: another touch would only select it again.
async function select(page, item) {
  const icon = `pannals.content.md${item}`;
  const [back, on] = ["pannals.mov_dwn", "pannals.mov_up1"];
  // The bar takes touches again once what the last touch began has played.
  await waitForControl(page, back);
  for (let scrolls = 0; ; ++scrolls) {
    if ((await itemInHand(page)) === item) return;
    if (await controlPoint(page, icon)) return touch(page, icon);
    const [at, left, right] = await Promise.all([icon, back, on].map((path) => controlCentre(page, path)));
    if (!at) throw new Error(`item ${item} is not in the bar`);
    const arrow = at.x < left.x ? back : at.x > right.x ? on : null;
    if (!arrow || scrolls === kMostScrolls) throw new Error(`'${icon}' is not shown in the bar`);
    await touch(page, arrow);
    await settle(page);
  }
}

const commands = {
  tap: (page, [path]) => touch(page, path),
  wait: (page, [ms]) => page.waitForTimeout(Number(ms)),
  settle,
  select: (page, [item]) => select(page, Number(item)),
  drag: (page, [path, , target, , by]) => drag(page, path, target, by),
  turn: (page, [path, degrees]) => turn(page, path, Number(degrees)),
  expect: () => {},
};

export async function playScript(page, file) {
  const lines = readFileSync(file, "utf8").split("\n");
  for (const [index, line] of lines.entries()) {
    const [command, ...words] = line.trim().split(/\s+/);
    if (!command || command.startsWith("#")) continue;
    const run = commands[command];
    if (!run) throw new Error(`line ${index + 1}: '${command}' cannot be played by touch`);
    try {
      await run(page, words);
      await frames(page, 2);
    } catch (error) {
      error.message = `line ${index + 1} (${line.trim()}): ${error.message}`;
      throw error;
    }
  }
}
