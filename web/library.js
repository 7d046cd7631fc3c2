// The browser side of the engine's device services (engine/device), linked into
// every program of the web build with --js-library. Under node there is no
// navigator or window, and each function does nothing.

mergeInto(LibraryManager.library, {
  driftwood_open_tab: function (url) {
    if (typeof window === 'undefined') return 0;
    // With noopener the browser hands back no window, so a blocked pop-up cannot
    // be told from an opened tab.
    window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
    return 1;
  },

  // engine/device/NetworkReachability: in a page the browser's online flag; under
  // node the rule of the native build (an interface other than loopback with an
  // address), from node's own list.
  driftwood_network_reachable: function () {
    if (typeof window !== 'undefined') return navigator.onLine ? 1 : 0;
    if (typeof process !== 'undefined' && process.versions && process.versions.node) {
      const interfaces = require('os').networkInterfaces();
      return Object.values(interfaces).some((list) => list.some((a) => !a.internal)) ? 1 : 0;
    }
    return 0;
  },

  driftwood_has_vibrator: function () {
    return typeof navigator !== 'undefined' && typeof navigator.vibrate === 'function' ? 1 : 0;
  },

  $driftwoodVibration: { timer: 0 },

  // Browsers honour navigator.vibrate only after the player's first gesture on
  // the page and warn at every call before it, so such calls are dropped here.
  driftwood_vibrate__deps: ['$driftwoodVibration'],
  driftwood_vibrate: function (pattern, count, repeatFrom) {
    if (typeof navigator === 'undefined' || typeof navigator.vibrate !== 'function') return;
    clearTimeout(driftwoodVibration.timer);
    if (navigator.userActivation && !navigator.userActivation.hasBeenActive) return;
    const steps = Array.from(HEAPF64.subarray(pattern >> 3, (pattern >> 3) + count));
    // Each round is a new call and starts with a vibration: a round that repeats
    // from a pause gets a zero-length vibration ahead of it.
    const again = repeatFrom < 0 ? [] :
        (repeatFrom % 2 === 1 ? [0] : []).concat(steps.slice(repeatFrom));
    const sum = (list) => list.reduce((a, b) => a + b, 0);
    const round = (list) => {
      navigator.vibrate(list);
      if (sum(again) <= 0) return;
      driftwoodVibration.timer = setTimeout(() => round(again), Math.max(sum(list), 1));
    };
    round(steps);
  },

  driftwood_vibrate_cancel__deps: ['$driftwoodVibration'],
  driftwood_vibrate_cancel: function () {
    if (typeof navigator === 'undefined' || typeof navigator.vibrate !== 'function') return;
    clearTimeout(driftwoodVibration.timer);
    if (navigator.userActivation && !navigator.userActivation.hasBeenActive) return;
    navigator.vibrate(0);
  },

  // Files the game replaces (engine/device/DurableFile) are mirrored into the
  // browser's localStorage, which writes at once: a save made while the tab is
  // being hidden or closed is kept. Bytes go over as one character each. 1 when
  // kept (or when there is no browser storage to keep it in, under node).
  driftwood_persist_file: function (path, data, size) {
    if (typeof window === 'undefined' || !window.localStorage) return 1;
    let text = '';
    for (let i = 0; i < size; i += 8192) {
      text += String.fromCharCode.apply(null, HEAPU8.subarray(data + i, data + Math.min(size, i + 8192)));
    }
    try {
      window.localStorage.setItem('driftwood:file:' + UTF8ToString(path), text);
      return 1;
    } catch (e) {
      err('driftwood: the browser did not keep ' + UTF8ToString(path) + ': ' + e);
      return 0;
    }
  },

  // A file moved aside (a save that could not be read): its copy in storage
  // moves with it, so the next save cannot overwrite it. 1 when done.
  driftwood_rename_file: function (from, to) {
    if (typeof window === 'undefined' || !window.localStorage) return 1;
    const source = 'driftwood:file:' + UTF8ToString(from);
    const text = window.localStorage.getItem(source);
    if (text === null) return 1;
    try {
      window.localStorage.setItem('driftwood:file:' + UTF8ToString(to), text);
      window.localStorage.removeItem(source);
      return 1;
    } catch (e) {
      err('driftwood: the browser did not keep ' + UTF8ToString(to) + ': ' + e);
      return 0;
    }
  },

  // Before the game opens it: the mirrored copy of one file (the preferences)
  // comes back into the page's file system. Only the file asked for: a stray
  // key naming any other path (the content, say) is left alone. 1 when restored.
  driftwood_restore_file: function (pathPtr) {
    if (typeof window === 'undefined' || !window.localStorage) return 0;
    const path = UTF8ToString(pathPtr);
    const text = window.localStorage.getItem('driftwood:file:' + path);
    if (text === null) return 0;
    const bytes = new Uint8Array(text.length);
    for (let k = 0; k < text.length; ++k) bytes[k] = text.charCodeAt(k) & 0xff;
    try {
      FS.mkdirTree(path.slice(0, path.lastIndexOf('/')) || '/');
      FS.writeFile(path, bytes);
      return 1;
    } catch (e) {
      err('driftwood: cannot restore ' + path + ': ' + e);
      return 0;
    }
  },
});
