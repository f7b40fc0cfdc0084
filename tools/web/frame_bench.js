#!/usr/bin/env node
// Frame times of the page in headless Chromium (SwiftShader): the main menu and
// the harvest of level 9 (the combine driven into the standing wheat), at
// 1280x720 and at a phone's size (844x390 CSS pixels at pixel ratio 3, drawn at 2),
// and the time from opening the page to its first frame. Prints one line a figure.
//
// usage: NODE_PATH=build/web/browser-tests/node_modules node tools/web/frame_bench.js \
//            build/web build/default/fieldwork
// The native program plays the first eight levels once to make the save that
// starts level 9; the page gets it in its storage before the measured run.
"use strict";

const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");

const phone = require(path.join(__dirname, "..", "..", "tests", "web", "phone.js"));

const [webDir, native] = process.argv.slice(2).map((p) => path.resolve(p));
const SECONDS = 8;

const sizes = [
  { name: "1280x720", viewport: { width: 1280, height: 720, deviceScaleFactor: 1, isMobile: false, hasTouch: true } },
  { name: "phone 844x390@3", viewport: phone.PHONE },
];

function saveAtLevel9() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "fieldwork-bench-"));
  execFileSync(native, ["--autoplay", "--levels", "8", "--quiet", "--data-dir", folder]);
  const files = {};
  for (const name of ["prefs.txt", "consent.txt"]) {
    files[name] = fs.readFileSync(path.join(folder, name), "latin1");
  }
  fs.rmSync(folder, { recursive: true, force: true });
  return files;
}

async function measure(page, label) {
  await page.evaluate(() => window.fieldwork.resetFrames());
  await phone.sleep(SECONDS * 1000);
  const f = await page.evaluate(() => window.fieldwork.frames());
  const ms = (v) => v.toFixed(2);
  console.log(`${label}: frame interval median ${ms(f.interval.median)} ms, p95 ${ms(f.interval.p95)} ms; ` +
              `game's share median ${ms(f.game.median)} ms, p95 ${ms(f.game.p95)} ms (${f.count} frames)`);
}


async function waitForLabel(page, label, timeout) {
  const until = Date.now() + timeout;
  while (Date.now() < until) {
    if ((await phone.buttons(page)).some((b) => b.label === label)) return;
    await phone.sleep(150);
  }
  throw new Error(`no "${label}" button: ` + JSON.stringify(await phone.state(page)));
}

// One thumb on the gas, the other turning the wheel towards the marker or the field, until stopped.
async function twoThumbs(page) {
  await waitForLabel(page, "G", 30000);
  const drawn = await phone.buttons(page);
  const wheel = drawn.find((b) => b.kind === "wheel");
  const pedal = phone.centre(drawn.find((b) => b.kind === "drive" && b.label === "G"));
  const hub = phone.centre(wheel);
  await phone.touch(page, "touchStart", [{ ...pedal, id: 2 }]);
  await phone.touch(page, "touchStart", [{ ...pedal, id: 2 }, { ...hub, id: 1 }]);
  let running = true;
  const steering = (async () => {
    while (running) {
      const now = await phone.state(page);
      const target = now.marker || now.field;
      if (now.vehicle && target) {
        const dx = target.x - now.vehicle.at.x, dz = target.z - now.vehicle.at.z;
        const { x: fx, z: fz } = now.vehicle.forward;
        const turn = Math.max(-1, Math.min(1, 1.5 * Math.atan2(fz * dx - fx * dz, fx * dx + fz * dz)));
        await phone.touch(page, "touchMove", [{ ...pedal, id: 2 }, { x: hub.x + turn * wheel.w * 0.45, y: hub.y, id: 1 }]);
      }
      await phone.sleep(150);
    }
  })();
  return {
    stop: async () => {
      running = false;
      await steering;
      await phone.touch(page, "touchEnd", []);
    },
  };
}

async function main() {
  const save = saveAtLevel9();
  const server = await phone.serve(webDir);
  const url = `http://127.0.0.1:${server.address().port}/index.html`;
  for (const size of sizes) {
    const browser = await phone.launch();
    try {
      const page = await browser.newPage();
      await page.emulate({ viewport: size.viewport, userAgent: "Mozilla/5.0 (Linux; Android 14) Mobile" });
      const opened = Date.now();
      await page.goto(url, { waitUntil: "load" });
      await phone.firstFrame(page);
      console.log(`${size.name}: first frame ${(await page.evaluate(() => window.fieldwork.frames().first)).toFixed(0)} ms ` +
                  `after the page started, ${Date.now() - opened} ms after opening it`);
      // The save of a game through level 8, then the page afresh on it.
      await page.evaluate(async (files) => {
        for (const [name, text] of Object.entries(files)) {
          window.Module.FS.writeFile("/save/" + name, Uint8Array.from(text, (c) => c.charCodeAt(0)));
        }
        await new Promise((done) => window.Module.FS.syncfs(false, done));
      }, save);
      await page.reload({ waitUntil: "load" });
      await phone.firstFrame(page);
      await phone.walk(page, [], (s) => s.scene === 1 && s.panels.length === 1 && s.panels[0] === "Fieldwork");
      await measure(page, `${size.name} main menu`);
      await phone.walk(page, ["Play", "Select", "City Mode", "Level 9", "Day"],
                 (s) => s.scene === 2 && s.vehicle && s.panels.length === 0 && s.objective !== "");
      // Into the wheat: gas held, the wheel towards the field; at the field the thumbs
      // come off to press Start, then drive on through the standing wheat.
      const drive = await twoThumbs(page);
      await waitForLabel(page, "Start", 60000);
      await drive.stop();
      await phone.tapButton(page, "Start");
      await phone.sleep(500);
      const cutting = await twoThumbs(page);
      await phone.sleep(2000);
      await measure(page, `${size.name} harvest (level 9, cutting the wheat)`);
      await cutting.stop();
      await phone.screenshot(page, `bench-harvest-${size.viewport.width}`);
    } finally {
      await browser.close();
    }
  }
  server.close();
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
