// The phone page's frame rate in headless Chromium: the island at 390 x 844 CSS
// pixels at each device pixel ratio given, counted from the page's own frame
// counter over a few seconds once the splash is gone. Each ratio is measured in
// a few fresh pages and the medians are printed: the frame rate, the world's
// adaptive scale (its share of the drawable and the drawn pixels per CSS pixel
// that gives) and the frame's own cost, the game's step plus the browser's GPU
// work waited for at its end, which the frame rate rounds up to whole display
// refreshes. A screenshot of each ratio goes to build-web/screenshots/
// fps-x<ratio>.png to look at. Run it under taskset to pin the browser to some
// cores; scripts/bench runs it when build-web/ exists.
//
//   node bench/phone-fps.mjs [--runs N] [ratio...]      (default: 3 runs; 2 3)
import { spawn, execFileSync } from 'node:child_process';
import { existsSync, mkdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { createServer } from 'node:net';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = join(dirname(fileURLToPath(import.meta.url)), '..');
const site = process.env.DRIFTWOOD_SITE || join(root, 'build-web');  // another build's page
if (!existsSync(join(site, 'index.html'))) {
  console.error('phone-fps: no build-web/ (run scripts/build-web)');
  process.exit(2);
}
// The tests' own copy of the browser driver (scripts/build-web installs it).
const { chromium } = createRequire(join(root, 'tests', 'web', 'package.json'))('playwright-core');

const chromiumPath = process.env.CHROMIUM ||
  execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
const port = await new Promise((resolve, reject) => {
  const s = createServer();
  s.once('error', reject);
  s.listen(0, '127.0.0.1', () => { const { port: p } = s.address(); s.close(() => resolve(p)); });
});
const url = `http://127.0.0.1:${port}/`;
const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', site],
  { stdio: 'ignore' });
for (let i = 0; i < 100; ++i) {
  try { if ((await fetch(url)).ok) break; } catch { /* not up yet */ }
  await new Promise((r) => setTimeout(r, 100));
}
const browser = await chromium.launch({
  executablePath: chromiumPath,
  headless: true,
  chromiumSandbox: process.getuid?.() !== 0,
  args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--disable-quic'],
});
mkdirSync(join(site, 'screenshots'), { recursive: true });
const args = process.argv.slice(2);
let runs = 3;
const runsAt = args.indexOf('--runs');
if (runsAt >= 0) {
  runs = Number(args[runsAt + 1]);
  args.splice(runsAt, 2);
}
const ratios = args.map(Number);
if (!(runs >= 1) || ratios.some((r) => !(r > 0))) {
  console.error('phone-fps: usage: node bench/phone-fps.mjs [--runs N] [ratio...]');
  process.exit(2);
}
const median = (xs) => {
  const v = [...xs].sort((a, b) => a - b);
  return v.length % 2 ? v[v.length >> 1] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
};

// One fresh page at `ratio`: its frame rate, the world's scale at the end, and
// the median cost of a frame when the page waits for the GPU at each frame's end.
async function measure(ratio, screenshot) {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: ratio, isMobile: true, hasTouch: true,
  });
  try {
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => window.driftwood && window.driftwood.ready, null,
      { timeout: 60000, polling: 100 });
    await page.waitForTimeout(5000);  // past the splash; the scale settles
    // A page from before the frame counter: the game's own frame number.
    const count = () => page.evaluate(() => ({
      frames: window.driftwood.frames ? window.driftwood.frames() : window.driftwood.state().frame,
      at: performance.now(),
    }));
    const a = await count();
    await page.waitForTimeout(5000);
    const b = await count();
    const fps = (b.frames - a.frames) / ((b.at - a.at) / 1000);
    const scale = await page.evaluate(() => (window.driftwood.worldScale ? window.driftwood.worldScale() : NaN));
    const ratioSeen = await page.evaluate(() => window.devicePixelRatio);
    if (screenshot) await page.screenshot({ path: join(site, 'screenshots', `fps-x${ratio}.png`) });
    // Reading one pixel back waits for everything the frame asked of the GPU.
    const frameMs = await page.evaluate(async () => {
      const gl = Module.ctx, pixel = new Uint8Array(4), costs = [];
      let start = 0;
      Module.preMainLoop = () => { start = performance.now(); };
      Module.postMainLoop = () => {
        gl.bindFramebuffer(gl.FRAMEBUFFER, null);
        gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
        costs.push(performance.now() - start);
      };
      await new Promise((r) => setTimeout(r, 3000));
      Module.preMainLoop = Module.postMainLoop = null;
      return costs;
    });
    return { fps, scale, ratio: scale * ratioSeen, frameMs: frameMs.length ? median(frameMs) : NaN };
  } finally {
    await context.close();
  }
}

try {
  for (const ratio of ratios.length ? ratios : [2, 3]) {
    const results = [];
    for (let i = 0; i < runs; ++i) results.push(await measure(ratio, i === 0));
    const m = (key) => median(results.map((r) => r[key]));
    const spread = results.map((r) => r.fps.toFixed(1)).join(' ');
    const label = `Phone page, 390x844 at DPR ${ratio} (world at ${(m('scale') * 100).toFixed(0)} %, ` +
      `${m('ratio').toFixed(2)} px/pt; frame ${m('frameMs').toFixed(1)} ms)`;
    console.log(label.padEnd(75) +
      `${m('fps').toFixed(1).padStart(7)} fps  (runs: ${spread})`);
  }
} finally {
  await browser.close();
  server.kill();
}
