// The phone page's frame rate in headless Chromium: the island at 390 x 844 CSS
// pixels at each device pixel ratio given, counted from the page's own frame
// counter over a few seconds once the splash is gone, with the world's share of
// the resolution at the end (the adaptive scale) and a screenshot of each in
// build-web/screenshots/fps-x<ratio>.png to look at. Run it under taskset to
// pin the browser to some cores; scripts/bench runs it when build-web/ exists.
//
//   node bench/phone-fps.mjs [ratio...]      (default: 2 3)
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
const ratios = process.argv.slice(2).map(Number);
try {
  for (const ratio of ratios.length ? ratios : [2, 3]) {
    const context = await browser.newContext({
      viewport: { width: 390, height: 844 }, deviceScaleFactor: ratio, isMobile: true, hasTouch: true,
    });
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
    await page.screenshot({ path: join(site, 'screenshots', `fps-x${ratio}.png`) });
    console.log(`Phone page, 390x844 at DPR ${ratio} (world at ${(scale * 100).toFixed(0)} %)`.padEnd(53) +
      `${fps.toFixed(1).padStart(9)} fps`);
    await context.close();
  }
} finally {
  await browser.close();
  server.kill();
}
