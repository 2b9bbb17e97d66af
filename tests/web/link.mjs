// A link between the browser and the site's server with a phone network's speed: every byte,
// either way, waits half the round trip and its turn on that direction's bandwidth, which all
// connections share, as they share a phone's radio. It counts the bytes it carries down. The
// browser's own throttling would miss what the service worker fetches.
import { connect, createServer } from "node:net";

// Chromium's developer tools' "Fast 4G", as they apply it: the round trip times 2.75 and the
// bandwidth times 0.9 of the nominal 60 ms, 9 Mbit/s down and 1.5 Mbit/s up.
export const kFast4G = { name: "fast-4g", roundTripMs: 165, downBytesPerS: 1_012_500, upBytesPerS: 168_750 };

// Carries one direction, "down" or "up": chunks leave in the order they came, each once it has crossed.
function carry(from, to, link, way) {
  const queue = [];
  let timer = null;
  const pump = () => {
    timer = null;
    const now = performance.now();
    while (queue.length && queue[0].at <= now) {
      const { chunk } = queue.shift();
      if (chunk) to.write(chunk);
      else to.end();
    }
    if (queue.length) timer = setTimeout(pump, queue[0].at - now);
  };
  const send = (chunk) => {
    const now = performance.now();
    let at = now;
    if (link.conditions) {
      const lane = link.conditions[way];
      lane.freeAt = Math.max(lane.freeAt, now) + (1000 * (chunk ? chunk.length : 0)) / lane.bytesPerS;
      at = lane.freeAt + link.conditions.roundTripMs / 2;
    }
    // A chunk that came later never overtakes one before it.
    if (queue.length) at = Math.max(at, queue[queue.length - 1].at);
    queue.push({ at, chunk });
    if (!timer) timer = setTimeout(pump, Math.max(0, at - now));
  };
  from.on("data", (chunk) => {
    if (way === "down") link.bytesDown += chunk.length;
    send(chunk);
  });
  from.on("end", () => send(null));
}

// Listens on a port of its own and carries every connection to PORT; `link.shape(CONDITIONS)`
// sets the speed (null for none), `link.bytesDown` counts what the browser received.
export function shapedLink(port) {
  const link = { conditions: null, bytesDown: 0 };
  link.shape = (conditions) => {
    link.conditions = conditions && {
      roundTripMs: conditions.roundTripMs,
      down: { bytesPerS: conditions.downBytesPerS, freeAt: 0 },
      up: { bytesPerS: conditions.upBytesPerS, freeAt: 0 },
    };
  };
  const server = createServer((browserSide) => {
    const siteSide = connect(port, "127.0.0.1");
    const close = () => {
      browserSide.destroy();
      siteSide.destroy();
    };
    browserSide.on("error", close);
    siteSide.on("error", close);
    carry(browserSide, siteSide, link, "up");
    carry(siteSide, browserSide, link, "down");
  });
  link.close = () => server.close();
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => {
    link.port = server.address().port;
    resolve(link);
  }));
}
