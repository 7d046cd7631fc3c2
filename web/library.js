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
});
