// The game's sounds through Web Audio: the game makes the samples (the same
// synthesis as the window's), this pulls them block by block. Browsers let a
// page make sound only after a touch, so the page starts it on the first tap.
"use strict";

const FieldworkSound = (() => {
  const BLOCK = 2048;
  let context = null;

  // `game` gives the game's module once it has loaded.
  function start(game) {
    if (context || typeof AudioContext === "undefined") {
      if (context && context.state === "suspended") context.resume();
      return;
    }
    context = new AudioContext({ latencyHint: "interactive" });
    // A script processor works everywhere without serving a worklet module; a block is 40 ms.
    const node = context.createScriptProcessor(BLOCK, 0, 1);
    node.onaudioprocess = (event) => {
      const out = event.outputBuffer.getChannelData(0);
      const module = game();
      const ready = module && module._fw_web_sound && module.HEAPF32;
      const at = ready ? module._fw_web_sound(out.length, context.sampleRate) : 0;
      if (at) {
        out.set(module.HEAPF32.subarray(at >> 2, (at >> 2) + out.length));
      } else {
        out.fill(0);
      }
    };
    node.connect(context.destination);
    context.resume();
    document.addEventListener("visibilitychange", () => {
      if (document.hidden) context.suspend(); else context.resume();
    });
  }

  const state = () => (context ? context.state : "none");
  return { start, state };
})();
