// The phone build played as a player would, in Debian's Chromium with a phone's
// screen and touch: load, get past the splash and the tutorial, walk with the
// joystick, earn with the idle button, open and close the build window, reload
// and find the money kept, reload offline, then with an unreadable save.
// Screenshots of each step go to build-web/screenshots/. Prints the download sizes
// as figures (the frame rate is bench/phone-fps.mjs's).
//
// Needs scripts/build-web first; CHROMIUM names another browser binary.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, rmSync, statSync } from 'node:fs';
import { createServer } from 'node:net';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const site = join(root, 'build-web');
const shots = join(site, 'screenshots');
const built = existsSync(join(site, 'index.html'));

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch { /* not this one */ }
  }
  return null;
}

async function freePort() {
  return new Promise((resolve, reject) => {
    const s = createServer();
    s.once('error', reject);
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => resolve(port));
    });
  });
}

let server;
let browser;
let context;
let page;
let cdp;
let url;

before(async () => {
  if (!built) return;
  const { chromium } = await import('playwright-core');
  const port = await freePort();
  url = `http://127.0.0.1:${port}/`;
  server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', site],
    { stdio: 'ignore' });
  for (let i = 0; i < 100; ++i) {
    try {
      if ((await fetch(url)).ok) break;
    } catch { /* not up yet */ }
    await new Promise((r) => setTimeout(r, 100));
  }
  const executablePath = findChromium();
  assert.ok(executablePath, 'Chromium is on PATH (scripts/bootstrap --web installs it) or in CHROMIUM');
  browser = await chromium.launch({
    executablePath,
    headless: true,
    // Chromium refuses to start as root inside its sandbox.
    chromiumSandbox: process.getuid?.() !== 0,
    // This machine has no network: no background fetches to fail at every start.
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run', '--disable-quic'],
  });
  context = await browser.newContext({
    viewport: { width: 390, height: 844 },
    deviceScaleFactor: 2,
    isMobile: true,
    hasTouch: true,
  });
  // What the game asks of the vibrator, seen from the page.
  await context.addInitScript(() => {
    window.vibrations = [];
    const real = navigator.vibrate ? navigator.vibrate.bind(navigator) : null;
    navigator.vibrate = (p) => { window.vibrations.push(p); return real ? real(p) : true; };
  });
  page = await context.newPage();
  page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
  cdp = await context.newCDPSession(page);
  rmSync(shots, { recursive: true, force: true });
  mkdirSync(shots, { recursive: true });
});

after(async () => {
  await browser?.close();
  server?.kill();
});

let step = 0;
async function shot(name) {
  step += 1;
  await page.screenshot({ path: join(shots, `${String(step).padStart(2, '0')}-${name}.png`) });
}

async function waitForGame() {
  await page.waitForFunction(() => window.driftwood && window.driftwood.ready, null,
    { timeout: 60000, polling: 100 });
}

const state = () => page.evaluate(() => window.driftwood.state());
const object = (s, path) => s.objects.find((o) => o.path === path);
const component = (o, type) => o?.components.find((c) => c.type === type);
const money = (s) => component(s.objects.find((o) => o.path === 'Canvas/TopBar/Money'), 'Text').fields.text;
const idleMoney = (s) => s.assets.RD_IdleData.fields.moneyAmountDouble;

async function framesLater(n) {
  const start = (await state()).frame;
  // A dump takes a while to make: ask ten times a second, not at every frame.
  await page.waitForFunction((f) => window.driftwood.state().frame >= f, start + n,
    { timeout: 60000, polling: 100 });
}

// Where an interface object is on the page, in CSS pixels: the engine's layout
// (canvas scaling, anchors, pivots) replayed over the state dump.
async function rectOf(path) {
  const s = await state();
  const view = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { w: c.width, h: c.height, cssPerPixel: c.clientWidth / c.width };
  });
  const parts = path.split('/');
  const canvasObject = object(s, parts[0]);
  const scaler = component(canvasObject, 'Canvas').fields;
  const [refW, refH] = scaler.referenceResolution;
  const t = Math.min(1, Math.max(0, scaler.matchWidthOrHeight));
  const scale = Math.exp(Math.log(view.w / refW) * (1 - t) + Math.log(view.h / refH) * t);
  let rect = { x: 0, y: 0, w: view.w / scale, h: view.h / scale };
  let parentPos = canvasObject.position;
  for (let i = 2; i <= parts.length; ++i) {
    const o = object(s, parts.slice(0, i).join('/'));
    assert.ok(o, `${parts.slice(0, i).join('/')} is in the scene`);
    const rt = component(o, 'RectTransform')?.fields;
    if (!rt) continue;
    const lo = [0, 1].map((k) => [rect.x, rect.y][k] + [rect.w, rect.h][k] * rt.anchorMin[k]);
    const hi = [0, 1].map((k) => [rect.x, rect.y][k] + [rect.w, rect.h][k] * rt.anchorMax[k]);
    const size = [0, 1].map((k) => hi[k] - lo[k] + rt.sizeDelta[k]);
    const offset = [0, 1].map((k) => (o.position[k] - parentPos[k]) / scale);
    const pivotAt = [0, 1].map((k) => lo[k] + (hi[k] - lo[k]) * rt.pivot[k] + rt.anchoredPosition[k] + offset[k]);
    rect = { x: pivotAt[0] - size[0] * rt.pivot[0], y: pivotAt[1] - size[1] * rt.pivot[1], w: size[0], h: size[1] };
    parentPos = o.position;
  }
  // Canvas units, y up from the bottom, to CSS pixels, y down from the top.
  const k = scale * view.cssPerPixel;
  return { x: rect.x * k, y: (view.h / scale - rect.y - rect.h) * k, w: rect.w * k, h: rect.h * k };
}

async function tapAt(x, y) {
  await page.touchscreen.tap(x, y);
}

async function tap(path) {
  const r = await rectOf(path);
  await tapAt(r.x + r.w / 2, r.y + r.h / 2);
}

// One finger down at `from`, moved in steps to `to`, held, then lifted.
async function drag(from, to, { steps = 12, holdFrames = 60, whileHeld } = {}) {
  const touch = (type, [x, y]) => cdp.send('Input.dispatchTouchEvent',
    { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }] });
  await touch('touchStart', from);
  for (let i = 1; i <= steps; ++i) {
    await touch('touchMove', [from[0] + (to[0] - from[0]) * i / steps, from[1] + (to[1] - from[1]) * i / steps]);
    await page.waitForTimeout(16);
  }
  await framesLater(holdFrames);
  const held = whileHeld ? await whileHeld() : undefined;
  await touch('touchEnd', to);
  return held;
}

const skipWhy = built ? false : 'no build-web/ (run scripts/build-web)';

test('the island plays in a phone browser', { skip: skipWhy, timeout: 240000 }, async (t) => {
  await page.goto(url);
  await waitForGame();
  const first = await state();
  assert.ok(first.objects.length > 10, 'the island is loaded');
  const look = await page.evaluate(() => ({
    canvas: [document.getElementById('canvas').width, document.getElementById('canvas').height],
    css: [innerWidth, innerHeight],
    ratio: devicePixelRatio,
    scrollable: document.documentElement.scrollHeight > innerHeight,
    touchAction: getComputedStyle(document.body).touchAction,
  }));
  assert.deepEqual(look.canvas, [look.css[0] * look.ratio, look.css[1] * look.ratio],
    'the canvas fills the screen at the device pixel ratio');
  assert.equal(look.scrollable, false);
  assert.equal(look.touchAction, 'none');
  await shot('loaded');

  await t.test('the splash and the tutorial give way to the game', async () => {
    // The splash counts its frames and leaves by itself; a tap on it changes nothing.
    await tapAt(195, 420);
    await page.waitForFunction(() => {
      const s = window.driftwood.state();
      return s.frame > 200 && s.assets.RD_IdleData.fields.gameLoaded === true;
    }, null, { timeout: 60000, polling: 250 });
    await shot('after-splash');
    const audio = await page.evaluate(() => window.SDL2?.audioContext?.state ?? Module.SDL2?.audioContext?.state ?? 'none');
    console.log(`# audio after the first touch: ${audio}`);
    assert.notEqual(audio, 'suspended', 'the first touch starts the sound');

    // The tutorial shows its pages under the manager's parent object; each page
    // has a button that moves on.
    const s = await state();
    const parentPath = component(object(s, 'TutorialManager'), 'TutorialManager')?.fields.tutorialParent?.object;
    if (!parentPath || !object(s, parentPath)?.activeInHierarchy) {
      console.log('# tutorial: none on screen in this build; step skipped');
      return;
    }
    for (let page = 0; page < 12; ++page) {
      const now = await state();
      if (!object(now, parentPath).activeInHierarchy) break;
      const button = now.objects.find((o) => o.path.startsWith(parentPath + '/') && o.activeInHierarchy &&
        component(o, 'Button'));
      assert.ok(button, 'a tutorial page has a button to move on');
      await tap(button.path);
      await framesLater(20);
    }
    assert.equal(object(await state(), parentPath).activeInHierarchy, false, 'the tutorial is done');
    await shot('after-tutorial');
  });

  await t.test('dragging the joystick walks the player', async () => {
    const before = await state();
    const player = before.objects.find((o) => o.tag === 'Player' || o.name === 'Player');
    const handlePath = component(object(before, 'Canvas/Joystick'), 'Joystick').fields.handle.component.split(':')[0];
    const held = await drag([195, 650], [260, 560], {
      whileHeld: async () => {
        await shot('joystick-held');
        return state();
      },
    });
    const handle = component(object(held, handlePath), 'RectTransform').fields.anchoredPosition;
    assert.ok(Math.hypot(handle[0], handle[1]) > 1, `the joystick's handle follows the finger (${handle})`);
    if (!player) {
      console.log('# player: no player object in this build; the joystick was checked alone');
      return;
    }
    const after = await state();
    const moved = after.objects.find((o) => o.path === player.path);
    const distance = Math.hypot(moved.position[0] - player.position[0], moved.position[2] - player.position[2]);
    assert.ok(distance > 0.5, `the player walked (${distance.toFixed(2)} units)`);
  });

  await t.test('the idle button earns money', async () => {
    const before = await state();
    await tap('Canvas/IdleButton');
    await framesLater(15);
    const after = await state();
    assert.notEqual(money(after), money(before), 'the money label changed');
    const gained = idleMoney(after) - idleMoney(before);
    assert.ok(gained >= 5, `the tap paid (${gained})`);
    await shot('idle-tapped');
  });

  await t.test('the build window opens and closes', async () => {
    const isOn = async () => {
      const w = object(await state(), 'Canvas/BuildWindow');
      return w.activeInHierarchy;
    };
    assert.equal(await isOn(), false);
    await tap('Canvas/Menu/Build');
    await framesLater(30);
    assert.equal(await isOn(), true, 'the build window opened');
    await shot('build-open');
    await tap('Canvas/BuildWindow/Close');
    await framesLater(60);
    assert.equal(await isOn(), false, 'the build window closed');
    await shot('build-closed');
  });

  await t.test('the money is kept over a reload', async () => {
    const kept = idleMoney(await state());
    assert.ok(kept >= 5);
    await page.reload();
    await waitForGame();
    // What the preferences store read back at start-up, before the game earns more.
    const stored = (await state()).prefs.money;
    assert.ok(stored >= kept, `the stored money (${stored}) is what the game had (${kept})`);
    await page.waitForFunction(() => window.driftwood.state().assets.RD_IdleData.fields.gameLoaded === true,
      null, { timeout: 60000, polling: 250 });
    const back = idleMoney(await state());
    assert.ok(back >= kept, `money after the reload (${back}) is at least what it was (${kept})`);
    await shot('reloaded');
  });

  await t.test('once loaded, the game starts offline', async () => {
    await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      return registration.active?.state;
    });
    await context.setOffline(true);
    try {
      await page.reload();
      await waitForGame();
      await framesLater(30);
      await shot('offline');
    } finally {
      await context.setOffline(false);
    }
  });

  await t.test('an unreadable save is kept aside and said so; stray stored files stay out', async () => {
    const saves = () => page.evaluate(() => Object.fromEntries(Object.keys(localStorage)
      .filter((k) => k.startsWith('driftwood:file:')).map((k) => [k, localStorage.getItem(k)])));
    const key = Object.keys(await saves()).find((k) => k.endsWith('/preferences.json'));
    assert.ok(key, 'the save is in the browser\'s storage');
    // Written as the next page starts: the one leaving saves as it goes.
    await page.addInitScript(() => {
      const k = sessionStorage.getItem('driftwood-test-damage');
      if (!k) return;
      sessionStorage.removeItem('driftwood-test-damage');
      localStorage.setItem(k, 'not a save');
      // A key for another path must not replace the game's own files.
      localStorage.setItem('driftwood:file:/content/project.json', '{}');
    });
    await page.evaluate((k) => sessionStorage.setItem('driftwood-test-damage', k), key);
    try {
      await page.reload();
      await waitForGame();
      const notice = await page.evaluate(() => {
        const n = document.getElementById('notice');
        return n.hidden ? '' : n.textContent;
      });
      assert.match(notice, /saved game could not be read/);
      await shot('unreadable-save');
      // Hidden, the game saves: the new save goes beside the copy, not over it.
      await page.evaluate(() => window.Module._driftwood_set_focused(0));
      const after = await saves();
      const aside = Object.keys(after).filter((k) => k.includes('/preferences.json.corrupt-'));
      assert.deepEqual(aside.map((k) => after[k]), ['not a save']);
      assert.match(after[key], /^\{/, 'a fresh save is stored');
    } finally {
      await page.evaluate(() => {
        localStorage.removeItem('driftwood:file:/content/project.json');
        window.Module._driftwood_set_focused(1);
      });
    }
  });

  // A wide phone with a notch and a home bar: the page measures the insets the
  // browser gives (emulated here by the measuring element's padding, as
  // env(safe-area-inset-*) would set it) and the top bar moves below the notch.
  await t.test('a wide phone with a notch keeps the top bar below it', async () => {
    await page.setViewportSize({ width: 430, height: 932 });
    await page.addStyleTag({ content: '#safe { padding: 59px 0 34px 0 !important; }' });
    await page.evaluate(() => window.dispatchEvent(new Event('resize')));
    await framesLater(30);
    // Read together: a page short of its frame budget may lower its ratio between frames.
    const { s, dpr } = await page.evaluate(() => ({
      s: window.driftwood.state(), dpr: window.devicePixelRatio,
    }));
    const bar = object(s, 'Canvas/TopBar').screenRect;
    const screenTop = 932 * dpr;
    // Screen rectangles are pixels with the origin at the bottom left.
    assert.ok(bar[1] + bar[3] <= screenTop - 59 * dpr + 1,
      `the top bar (top at ${bar[1] + bar[3]} of ${screenTop}) stays below the notch`);
    assert.ok(bar[1] + bar[3] >= screenTop - 59 * dpr - 40 * dpr, 'and right under it, not lower');
    await shot('wide-phone-notch');
  });

  await t.test('the page counts its frames; the world draws between 0.75 pixels per point and all of the screen', async () => {
    // The frame rate itself is bench/phone-fps.mjs's (scripts/bench).
    const before = await page.evaluate(() => window.driftwood.frames());
    await page.waitForFunction((n) => window.driftwood.frames() > n + 10, before,
      { timeout: 30000, polling: 100 });
    const { scale, ratio } = await page.evaluate(() => ({
      scale: window.driftwood.worldScale(), ratio: window.devicePixelRatio,
    }));
    assert.ok(scale * ratio >= 0.75 - 1e-6 && scale <= 1, `world scale ${scale} at ratio ${ratio}`);
    const kb = (f) => (statSync(join(site, f)).size / 1024).toFixed(0);
    console.log(`# figures: driftwood.wasm ${kb('driftwood.wasm')} KB, driftwood.js ` +
      `${kb('driftwood.js')} KB, driftwood.data ${kb('driftwood.data')} KB`);
  });
});
