// The browser side of the device services (web/library.js), run against a fake
// navigator and clock: how Android-style vibration patterns reach
// navigator.vibrate, repeats, cancelling, and the rule of the first gesture.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import vm from 'node:vm';

const source = readFileSync(new URL('../../web/library.js', import.meta.url), 'utf8');

function load({ activated = true } = {}) {
  const calls = [];
  const timers = [];
  const library = {};
  const context = {
    LibraryManager: { library },
    mergeInto: (target, functions) => Object.assign(target, functions),
    navigator: {
      vibrate: (p) => { calls.push(Array.isArray(p) ? [...p] : p); return true; },
      userActivation: { hasBeenActive: activated },
    },
    setTimeout: (fn, ms) => timers.push({ fn, ms }),
    clearTimeout: (id) => { if (id) timers[id - 1].cleared = true; },
    HEAPF64: new Float64Array(64),
  };
  vm.runInNewContext(source, context);
  // Emscripten turns $-names into globals of the module; do the same here.
  for (const [name, value] of Object.entries(library)) {
    if (name.startsWith('$')) context[name.slice(1)] = value;
  }
  const api = {};
  for (const [name, value] of Object.entries(library)) {
    if (typeof value === 'function') api[name] = (...args) => vm.runInContext(`(${value.toString()})`, context)(...args);
  }
  const vibrate = (pattern, repeat) => {
    context.HEAPF64.set(pattern, 0);
    api.driftwood_vibrate(0, pattern.length, repeat);
  };
  // Runs the next pending timer, as the clock reaching it would.
  const tick = () => {
    const t = timers.find((x) => !x.cleared && !x.ran);
    if (!t) return null;
    t.ran = true;
    t.fn();
    return t.ms;
  };
  return { api, vibrate, calls, tick, context };
}

test('a duration and a one-off pattern go over as they are', () => {
  const { vibrate, calls, tick } = load();
  vibrate([200], -1);
  vibrate([0, 0, 100, 50, 200], -1);
  assert.deepEqual(calls, [[200], [0, 0, 100, 50, 200]]);
  assert.equal(tick(), null, 'nothing repeats');
});

test('a repeating pattern starts again from its repeat entry until cancelled', () => {
  // Android [pause 0, on 100, pause 50, on 200] repeating from index 1 (the 100):
  // in browser order the entries after the leading zero, from entry 2.
  const { api, vibrate, calls, tick } = load();
  vibrate([0, 0, 100, 50, 200], 2);
  assert.equal(tick(), 350, 'the first round lasts its whole pattern');
  assert.equal(tick(), 350);
  assert.deepEqual(calls, [[0, 0, 100, 50, 200], [100, 50, 200], [100, 50, 200]]);
  api.driftwood_vibrate_cancel();
  assert.equal(tick(), null, 'cancel stops the rounds');
  assert.deepEqual(calls.at(-1), 0);
});

test('repeating from a pause puts a zero-length vibration ahead of it', () => {
  const { vibrate, calls, tick } = load();
  vibrate([0, 30, 100], 1);  // Android [pause 30, on 100] repeating from the pause
  tick();
  assert.deepEqual(calls[1], [0, 30, 100]);
});

test('before the first gesture nothing reaches the vibrator', () => {
  const { api, vibrate, calls, tick } = load({ activated: false });
  vibrate([200], -1);
  vibrate([0, 0, 100], 1);
  api.driftwood_vibrate_cancel();
  assert.deepEqual(calls, []);
  assert.equal(tick(), null);
});

test('under node there is no navigator and nothing happens', () => {
  const { api, context } = load();
  delete context.navigator;
  delete context.window;
  assert.equal(api.driftwood_has_vibrator(), 0);
  assert.equal(api.driftwood_open_tab(0), 0);
  api.driftwood_vibrate(0, 1, -1);
});
