// The page around the game: one game per browser (a Web Lock), the save kept in
// the browser's IndexedDB, the font, full screen and sound on the first tap, and
// small hooks the page's tests read. The game itself is fieldwork.js/.wasm.
"use strict";

const FieldworkPage = (() => {
  const SAVE_FOLDER = "/save";
  const FONT_FOLDER = "/usr/share/fonts/truetype/dejavu";
  const FONTS = ["DejaVuSans.ttf", "DejaVuSans-Bold.ttf"];
  const LOCK_NAME = "fieldwork-save";
  const NOTICE_SECONDS = 8;

  const byId = (id) => document.getElementById(id);
  const opened = performance.now();
  let storageWorks = false;
  let syncing = false;
  let syncAgain = false;
  const noticesShown = new Set();
  let noticeTimer = 0;
  const frames = { intervals: [], gameMs: [], last: 0, first: null };

  function cover(id) {
    for (const other of ["loading", "elsewhere", "failed"]) {
      byId(other).classList.toggle("shown", other === id);
    }
  }

  // Each kind of notice is said once; the game plays on under it.
  function notice(text) {
    if (noticesShown.has(text)) {
      return;
    }
    noticesShown.add(text);
    const box = byId("notice");
    box.textContent = text;
    box.classList.add("shown");
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(() => box.classList.remove("shown"), NOTICE_SECONDS * 1000);
  }

  function fail(text) {
    byId("failed-text").textContent = text;
    cover("failed");
  }

  const STORAGE_FAILED = "This browser does not let fieldwork keep its save here: " +
    "the game plays on, but progress made now is lost when the page closes.";

  // The save folder's files go to IndexedDB after every preference write.
  function saveChanged() {
    if (!storageWorks) {
      return;
    }
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    Module.FS.syncfs(false, (error) => {
      syncing = false;
      if (error) {
        notice("The browser refused to store the save (" + (error.message || error.code || error) +
               "): the game plays on in memory and tries again after the next change.");
      }
      if (syncAgain) {
        syncAgain = false;
        saveChanged();
      }
    });
  }

  function mountSave(done) {
    const FS = Module.FS;
    FS.mkdir(SAVE_FOLDER);
    try {
      if (typeof indexedDB === "undefined" || indexedDB === null) {
        throw new Error("no IndexedDB");
      }
      FS.mount(Module.IDBFS, {}, SAVE_FOLDER);
    } catch (error) {
      notice(STORAGE_FAILED);
      done();
      return;
    }
    FS.syncfs(true, (error) => {
      storageWorks = !error;
      if (error) {
        notice(STORAGE_FAILED);
      } else if (navigator.storage && navigator.storage.persist) {
        // Asks the browser not to clear the save when the phone runs short of room.
        navigator.storage.persist().catch(() => {});
      }
      done();
    });
  }

  function frameDrawn(gameMs, frameMs) {
    const now = performance.now();
    if (frames.first === null) {
      frames.first = now - opened;
      cover(null);
    } else {
      frames.intervals.push(now - frames.last);
    }
    frames.last = now;
    frames.gameMs.push(gameMs);
    frames.drawMs = frameMs;
    const KEEP = 1200;
    if (frames.intervals.length > KEEP) frames.intervals.shift();
    if (frames.gameMs.length > KEEP) frames.gameMs.shift();
  }

  function quantiles(values) {
    const sorted = values.slice().sort((a, b) => a - b);
    const at = (q) => sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))] : 0;
    return { median: at(0.5), p95: at(0.95), count: sorted.length };
  }

  // Full screen, landscape, sound and the tilt sensor need a tap first.
  function onFirstTap() {
    const page = document.documentElement;
    if (page.requestFullscreen && !document.fullscreenElement) {
      page.requestFullscreen({ navigationUI: "hide" })
        .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock("landscape"))
        .catch(() => {});
    }
    if (typeof DeviceOrientationEvent !== "undefined" &&
        typeof DeviceOrientationEvent.requestPermission === "function") {
      DeviceOrientationEvent.requestPermission().catch(() => {});
    }
    if (typeof FieldworkSound !== "undefined") {
      FieldworkSound.start(() => window.Module);
    }
  }

  function loadFonts() {
    return Promise.all(FONTS.map((name) =>
      fetch("fonts/" + name).then((response) => {
        if (!response.ok) throw new Error("the font " + name + " did not load");
        return response.arrayBuffer();
      })));
  }

  function startGame() {
    loadFonts().then((fonts) => {
      window.Module = {
        canvas: byId("game"),
        preRun: [() => {
          const FS = Module.FS;
          FS.mkdirTree(FONT_FOLDER);
          fonts.forEach((data, i) => FS.writeFile(FONT_FOLDER + "/" + FONTS[i], new Uint8Array(data)));
          Module.addRunDependency("save");
          mountSave(() => Module.removeRunDependency("save"));
        }],
        onRuntimeInitialized: () => Module.callMain([SAVE_FOLDER]),
        print: (text) => console.log(text),
        printErr: (text) => console.warn(text),
        onAbort: (what) => fail("The game stopped: " + what),
      };
      const script = document.createElement("script");
      script.src = "fieldwork.js";
      script.onerror = () => fail("The game did not load. Check the connection and reload the page.");
      document.body.appendChild(script);
    }).catch((error) => fail(String(error.message || error)));
  }

  // One game per save: a second tab says so and touches nothing.
  function start() {
    for (const type of ["touchend", "mouseup"]) {
      document.addEventListener(type, onFirstTap, { once: true, passive: true });
    }
    document.addEventListener("contextmenu", (event) => event.preventDefault());
    window.addEventListener("pagehide", saveChanged);
    if ("serviceWorker" in navigator) {
      navigator.serviceWorker.register("sw.js").catch(() => {});
    }
    if (!navigator.locks) {
      // Without Web Locks (an insecure origin) nothing can tell two tabs apart: play.
      startGame();
      return;
    }
    navigator.locks.request(LOCK_NAME, { ifAvailable: true }, (lock) => {
      if (!lock) {
        cover("elsewhere");
        return undefined;
      }
      startGame();
      return new Promise(() => {}); // held while the page lives
    });
  }

  const module = () => window.Module;
  // What the page's tests read; positions in CSS pixels.
  window.fieldwork = {
    buttons: () => {
      if (!module() || !module()._fw_web_buttons) return [];
      const ratio = module()._fw_web_pixel_ratio();
      return JSON.parse(module().UTF8ToString(module()._fw_web_buttons())).map((b) =>
        Object.assign(b, { x: b.x / ratio, y: b.y / ratio, w: b.w / ratio, h: b.h / ratio }));
    },
    state: () => module() && module()._fw_web_state ?
      JSON.parse(module().UTF8ToString(module()._fw_web_state())) : {},
    frames: () => ({ interval: quantiles(frames.intervals), game: quantiles(frames.gameMs),
                     first: frames.first, count: frames.gameMs.length }),
    resetFrames: () => { frames.intervals = []; frames.gameMs = []; },
    notices: () => Array.from(noticesShown),
    storageWorks: () => storageWorks,
    sound: () => (typeof FieldworkSound !== "undefined" ? FieldworkSound.state() : "none"),
    syncing: () => syncing || syncAgain,
    // The canvas as last drawn (kept: the context preserves its drawing buffer).
    picture: () => {
      const canvas = byId("game");
      const copy = document.createElement("canvas");
      copy.width = canvas.width;
      copy.height = canvas.height;
      const context = copy.getContext("2d");
      context.drawImage(canvas, 0, 0);
      return context.getImageData(0, 0, copy.width, copy.height);
    },
  };

  start();
  return { saveChanged, notice, frameDrawn };
})();
