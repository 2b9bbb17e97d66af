// How far two scenes of the same size differ, as the browser decodes their pictures. Each scene is
// a few pictures taken moments apart, and each of its pixels the middle of its values there, so
// what only passes through (falling snow) is left out. Then the share of pixels whose colour
// differs by more than a small step in any channel, overall and in the block of pixels where
// most do: pixels apart here and there (the edges of text) leave every block mostly alike; a
// picture missing or misplaced leaves a block largely apart.
const kPixelStep = 48;
const kBlock = 32;

export async function sceneDifference(browser, first, second) {
  const context = await browser.newContext();
  const page = await context.newPage();
  try {
    return await page.evaluate(async ([a, b, step, block]) => {
      const pixels = async (base64) => {
        const image = new Image();
        image.src = "data:image/png;base64," + base64;
        await image.decode();
        const canvas = new OffscreenCanvas(image.width, image.height);
        const g = canvas.getContext("2d");
        g.drawImage(image, 0, 0);
        return g.getImageData(0, 0, image.width, image.height);
      };
      const middle = (shots) => {
        const { width, height } = shots[0];
        if (shots.some((s) => s.width !== width || s.height !== height)) return null;
        const out = new Uint8ClampedArray(width * height * 4);
        const values = new Array(shots.length);
        for (let i = 0; i < out.length; ++i) {
          for (let s = 0; s < shots.length; ++s) values[s] = shots[s].data[i];
          values.sort((x, y) => x - y);
          out[i] = values[values.length >> 1];
        }
        return { width, height, data: out };
      };
      const [p, q] = await Promise.all([a, b].map(async (shots) => middle(await Promise.all(shots.map(pixels)))));
      if (!p || !q || p.width !== q.width || p.height !== q.height) return { error: "the pictures differ in size" };
      let apart = 0;
      const blocksAcross = Math.ceil(p.width / block);
      const blockApart = new Float64Array(blocksAcross * Math.ceil(p.height / block));
      const blockCounts = new Float64Array(blockApart.length);
      for (let y = 0; y < p.height; ++y) {
        for (let x = 0; x < p.width; ++x) {
          const i = (y * p.width + x) * 4;
          let most = 0;
          for (let c = 0; c < 3; ++c) most = Math.max(most, Math.abs(p.data[i + c] - q.data[i + c]));
          const k = Math.floor(y / block) * blocksAcross + Math.floor(x / block);
          if (most > step) {
            ++apart;
            ++blockApart[k];
          }
          ++blockCounts[k];
        }
      }
      let worstBlock = 0;
      for (let k = 0; k < blockApart.length; ++k) worstBlock = Math.max(worstBlock, blockApart[k] / blockCounts[k]);
      return { apart: apart / (p.width * p.height), worstBlock };
    }, [first.map((s) => s.toString("base64")), second.map((s) => s.toString("base64")), kPixelStep, kBlock]);
  } finally {
    await context.close();
  }
}
