// The headless runner built for WebAssembly (scripts/build-web) plays the island
// as the native one does: same scenario, same state dump. Floats may differ in the
// last bits between the two C libraries, so numbers are compared with a tolerance.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
// The native runner of this checkout's build (scripts/test names the one it built).
const native = resolve(root, process.env.DRIFTWOOD_NATIVE || 'build/driftwood');
const wasm = join(root, 'build-wasm', 'driftwood-node.js');

function run(program, args) {
  const [cmd, argv] = program.endsWith('.js')
    ? [process.execPath, ['--no-experimental-fetch', program, ...args]]
    : [program, args];
  return execFileSync(cmd, argv, {
    env: { ...process.env, NODE_PATH: '/usr/share/nodejs' },
    encoding: 'utf8',
    stdio: ['ignore', 'pipe', 'pipe'],
  });
}

// Paths of the differences between two JSON values; empty when they agree.
function differences(a, b, path = '') {
  if (typeof a === 'number' && typeof b === 'number') {
    return Math.abs(a - b) <= 1e-4 * Math.max(1, Math.abs(a), Math.abs(b)) ? [] : [`${path}: ${a} != ${b}`];
  }
  if (Array.isArray(a) && Array.isArray(b)) {
    if (a.length !== b.length) return [`${path}: ${a.length} entries != ${b.length}`];
    return a.flatMap((x, i) => differences(x, b[i], `${path}[${i}]`));
  }
  if (a && b && typeof a === 'object' && typeof b === 'object') {
    const keys = new Set([...Object.keys(a), ...Object.keys(b)]);
    return [...keys].flatMap((k) => differences(a[k], b[k], `${path}/${k}`));
  }
  return a === b ? [] : [`${path}: ${JSON.stringify(a)} != ${JSON.stringify(b)}`];
}

test('the WebAssembly runner plays a scenario as the native one does', { skip: !existsSync(wasm) || !existsSync(native) }, () => {
  const dir = mkdtempSync(join(tmpdir(), 'driftwood-web-'));
  try {
    const script = join(dir, 'script.json');
    writeFileSync(script, JSON.stringify({
      actions: [
        { frame: 150, tap: 'Canvas/IdleButton' },
        { frame: 200, joystick: [0.6, 0.8] },
        { frame: 320, joystick: [0, 0] },
        { frame: 400, reload: true },
      ],
    }));
    const dumps = [native, wasm].map((program, i) => {
      const file = join(dir, `dump${i}.json`);
      run(program, ['--headless', '--frames', '700', '--script', script,
        '--prefs', join(dir, `prefs${i}.json`), '--dump', file]);
      const dump = JSON.parse(readFileSync(file, 'utf8'));
      // The wall clock at saving differs between the two runs.
      delete dump.prefs?.lastSaveTime;
      return dump;
    });
    assert.ok(dumps[0].objects.length > 10, 'the island loaded');
    assert.deepEqual(differences(dumps[0], dumps[1]).slice(0, 20), []);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});

test('a bad command line is refused the same way', { skip: !existsSync(wasm) }, () => {
  assert.throws(() => run(wasm, ['--headless', '--frames', 'many']), (e) => e.status === 2);
});
