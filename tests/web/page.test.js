// The game's page in headless Chromium held as a phone: played by touches at the
// positions the game drew its buttons, from a fresh profile through level 1, level
// 2 steered with two fingers, a reload, a second tab, a phone held upright and a
// browser that refuses storage. Screenshots go to build/web/screenshots.
"use strict";

const assert = require("node:assert/strict");
const path = require("node:path");
const { after, before, describe, it } = require("node:test");

const phone = require("./phone.js");

const WEB_DIR = path.resolve(process.env.FIELDWORK_WEB_DIR || path.join(__dirname, "..", "..", "build", "web"));

let server;
let url;

before(async () => {
  server = await phone.serve(WEB_DIR);
  url = `http://127.0.0.1:${server.address().port}/index.html`;
});

after(() => server.close());


const inLevel = (s) => s.scene === 2 && s.vehicle && s.panels.length === 0 && s.objective !== "";

// The signed angle (radians, right positive) from the vehicle's heading to a ground point.
function bearingTo(vehicle, target) {
  const dx = target.x - vehicle.at.x, dz = target.z - vehicle.at.z;
  const { x: fx, z: fz } = vehicle.forward;
  return Math.atan2(fz * dx - fx * dz, fx * dx + fz * dz);
}

// Drives as a player does with two thumbs: one holds the gas pedal, the other
// drags the wheel towards the marker, until `done` says the task is over.
async function driveToMarker(page, done, timeout = 120000) {
  const drawn = await phone.buttons(page);
  const wheel = drawn.find((b) => b.kind === "wheel");
  const gas = drawn.find((b) => b.kind === "drive" && b.label === "G");
  assert.ok(wheel && gas, "the wheel and the gas pedal are drawn: " + drawn.map((b) => b.label).join(", "));
  const hub = phone.centre(wheel);
  const pedal = phone.centre(gas);
  const WHEEL = 1, GAS = 2;
  await phone.touch(page, "touchStart", [{ ...pedal, id: GAS }]);
  await phone.touch(page, "touchStart", [{ ...pedal, id: GAS }, { ...hub, id: WHEEL }]);
  const deadline = Date.now() + timeout;
  try {
    while (Date.now() < deadline) {
      const now = await phone.state(page);
      if (done(now)) {
        return;
      }
      if (now.vehicle && (now.marker || now.field)) {
        const angle = bearingTo(now.vehicle, now.marker || now.field);
        const turn = Math.max(-1, Math.min(1, angle * 1.5));
        const finger = { x: hub.x + turn * wheel.w * 0.45, y: hub.y };
        await phone.touch(page, "touchMove", [{ ...pedal, id: GAS }, { ...finger, id: WHEEL }]);
      }
      await phone.sleep(100);
    }
    throw new Error(`the marker was not reached; state: ${JSON.stringify(await phone.state(page))}`);
  } finally {
    await phone.touch(page, "touchEnd", []);
  }
}

const MENU_TO_LEVEL_1 = ["Save", "Play", "Select", "City Mode", "Level 1", "Day"];

describe("a fresh phone", () => {
  let browser;
  let page;

  before(async () => {
    browser = await phone.launch();
  });
  after(async () => browser && browser.close());

  it("goes from consent, profile, menu and level list through level 1 by touches", async () => {
    page = await phone.openGame(browser.defaultBrowserContext(), url);
    await phone.firstFrame(page);
    await phone.waitForButton(page, "Consent");
    await phone.screenshot(page, "01-consent");
    assert.equal(await page.evaluate(() => window.fieldwork.sound()), "none", "no sound before a touch");
    await phone.walk(page, MENU_TO_LEVEL_1, inLevel);
    assert.equal(await page.evaluate(() => window.fieldwork.sound()), "running", "sound after the first touch");
    await phone.screenshot(page, "02-level-1");
    await driveToMarker(page, (s) => s.panels.length > 0);
    const done = await phone.walk(page, [], (s) => s.panels.some((p) => /complete/i.test(p)), 60000);
    assert.ok(done.panels.some((p) => /complete/i.test(p)), JSON.stringify(done));
    await phone.screenshot(page, "03-level-1-complete");
  });

  it("starts level 2 with the tractor at the centre and steers it with two fingers at once", async () => {
    await phone.walk(page, ["Next"], (s) => s.scene === 2 && s.vehicle && s.panels.length === 0 &&
      /cultivator/i.test(s.objective));
    await phone.sleep(1500); // the camera settles behind the tractor
    await phone.screenshot(page, "04-level-2-start");
    // What is drawn: the red tractor in the middle of the picture, the brown mud field ahead of it.
    const seen = await page.evaluate(() => {
      const picture = window.fieldwork.picture();
      const share = (x0, y0, x1, y1, test) => {
        const left = Math.round(x0 * picture.width), top = Math.round(y0 * picture.height);
        const w = Math.round((x1 - x0) * picture.width), h = Math.round((y1 - y0) * picture.height);
        let hits = 0;
        for (let y = top; y < top + h; ++y) {
          for (let x = left; x < left + w; ++x) {
            const i = 4 * (y * picture.width + x);
            hits += test(picture.data[i], picture.data[i + 1], picture.data[i + 2]) ? 1 : 0;
          }
        }
        return hits / (w * h);
      };
      return {
        tractor: share(0.4, 0.4, 0.6, 0.8, (r, g, b) => r > 170 && g < 90 && b < 90),
        field: share(0.3, 0.25, 0.7, 0.31, (r, g, b) => r > g + 20 && g > b + 15 && r > 120 && r < 220),
      };
    });
    assert.ok(seen.tractor > 0.15, `tractor red covers ${seen.tractor} of the middle`);
    assert.ok(seen.field > 0.15, `mud brown covers ${seen.field} of the band ahead`);
    const start = await phone.state(page);
    // One thumb holds the gas, the other turns the wheel hard right and keeps it there.
    const drawn = await phone.buttons(page);
    const wheel = drawn.find((b) => b.kind === "wheel");
    const pedal = phone.centre(drawn.find((b) => b.kind === "drive" && b.label === "G"));
    const hub = phone.centre(wheel);
    const right = { x: hub.x + wheel.w * 0.45, y: hub.y };
    await phone.touch(page, "touchStart", [{ ...pedal, id: 2 }]);
    await phone.touch(page, "touchStart", [{ ...pedal, id: 2 }, { ...hub, id: 1 }]);
    await phone.touch(page, "touchMove", [{ ...pedal, id: 2 }, { ...right, id: 1 }]);
    let both = false;
    for (let i = 0; i < 25; ++i) {
      await phone.sleep(100);
      const now = await phone.state(page);
      both = both || (now.vehicle.throttle > 0.5 && now.vehicle.steer > 0.5);
    }
    await phone.screenshot(page, "05-level-2-two-fingers");
    await phone.touch(page, "touchEnd", []);
    const later = await phone.state(page);
    assert.ok(both, "gas and a right turn were held at the same time");
    const moved = Math.hypot(later.vehicle.at.x - start.vehicle.at.x, later.vehicle.at.z - start.vehicle.at.z);
    assert.ok(moved > 2, `the tractor moved ${moved} m`);
    const turned = bearingTo({ at: { x: 0, z: 0 }, forward: start.vehicle.forward }, later.vehicle.forward);
    assert.ok(turned > 0.15, `the tractor turned right by ${turned} rad`);
    // Once let go, the gas is off.
    await phone.sleep(300);
    assert.equal((await phone.state(page)).vehicle.throttle, 0);
  });

  it("steers by the phone's lean once tilt steering is chosen", async () => {
    await phone.walk(page, ["Pause", "Tilt"], (s) => s.steering === "Gyro");
    await phone.walk(page, ["Resume"], (s) => s.panels.length === 0);
    const lean = (beta) => page.evaluate((b) => window.dispatchEvent(
      new DeviceOrientationEvent("deviceorientation", { alpha: 0, beta: b, gamma: 0 })), beta);
    // Held sideways, leaning the phone's top edge away steers right, a little lean a
    // little and a larger one more; level again, the tilt settles.
    await lean(10);
    await phone.sleep(1200);
    const slight = (await phone.state(page)).vehicle.steer;
    assert.ok(slight > 0.1 && slight < 0.45, `a 10 degree lean steers ${slight}`);
    await lean(25);
    await phone.sleep(1200);
    const leaning = await phone.state(page);
    assert.ok(leaning.vehicle.steer > 0.6 && leaning.vehicle.steer > slight + 0.3, JSON.stringify(leaning.vehicle));
    // Within a few degrees of level, the hand's shake does not steer.
    await lean(-2);
    await phone.sleep(1200);
    assert.ok(Math.abs((await phone.state(page)).vehicle.steer) < 0.05);
    await lean(0);
    await phone.sleep(1200);
    assert.ok(Math.abs((await phone.state(page)).vehicle.steer) < 0.1);
  });

  it("keeps the progress over a reload", async () => {
    await page.waitForFunction(() => !window.fieldwork.syncing() && window.fieldwork.storageWorks());
    await page.reload({ waitUntil: "load" });
    await phone.firstFrame(page);
    await phone.walk(page, ["Save", "Play", "Select", "City Mode"], (s) => s.panels.some((p) => /level/i.test(p)) &&
      s.panels.length === 1 && s.scene === 1);
    const level2 = await phone.waitForButton(page, "Level 2");
    assert.equal(level2.locked, false);
    await phone.screenshot(page, "06-level-list-after-reload");
  });

  it("draws again once the browser gives back the graphics it took away", async () => {
    // A lost context gives no extensions: the one that lost it also gives it back.
    const context = (act) => page.evaluate((what) => {
      if (what === "lose") {
        window.contextLoss = document.getElementById("game").getContext("webgl2").getExtension("WEBGL_lose_context");
        window.contextLoss.loseContext();
      } else {
        window.contextLoss.restoreContext();
      }
    }, act);
    // How many shades a sample of the canvas holds: a blank canvas has one.
    const drawn = () => page.evaluate(() => {
      const data = window.fieldwork.picture().data;
      const shades = new Set();
      for (let i = 0; i < data.length; i += 4 * 97) shades.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
      return shades.size;
    });
    await context("lose");
    await page.waitForFunction(() => window.fieldwork.state().drawing === false, { timeout: 15000 });
    const frames = await page.evaluate(() => window.fieldwork.frames().count);
    await phone.sleep(500);
    assert.ok(await page.evaluate(() => window.fieldwork.frames().count) > frames, "the game plays on undrawn");
    await context("restore");
    await page.waitForFunction(() => window.fieldwork.state().drawing === true, { timeout: 15000 });
    await phone.sleep(500);
    assert.ok(await drawn() > 20, "the level list is drawn again");
    await phone.screenshot(page, "07-after-context-restored");
    // The buttons still answer touches.
    await phone.walk(page, ["Level 2", "Day"], (s) => s.scene === 2, 60000);
  });

  it("refuses a second tab on the same save and leaves the first playing", async () => {
    const second = await phone.openGame(browser.defaultBrowserContext(), url);
    await second.waitForSelector("#elsewhere.shown", { timeout: 15000 });
    assert.equal(await second.evaluate(() => typeof window.Module), "undefined");
    await phone.screenshot(second, "08-second-tab");
    await second.close();
    const frames = await page.evaluate(() => window.fieldwork.frames().count);
    await phone.sleep(500);
    assert.ok(await page.evaluate(() => window.fieldwork.frames().count) > frames);
  });
});

describe("a phone held upright", () => {
  it("asks to be turned", async () => {
    const browser = await phone.launch();
    try {
      const page = await browser.newPage();
      await page.emulate({ viewport: { ...phone.PHONE, width: 390, height: 844, isLandscape: false },
                           userAgent: "Mozilla/5.0 (Linux; Android 14) Mobile fieldwork-test" });
      await page.goto(url, { waitUntil: "load" });
      const shown = await page.$eval("#turn", (el) => getComputedStyle(el).display);
      assert.equal(shown, "flex");
      await phone.screenshot(page, "09-portrait");
    } finally {
      await browser.close();
    }
  });
});

describe("a browser that refuses storage", () => {
  it("says so once and the game plays on in memory; a link opens in a tab of its own", async () => {
    const browser = await phone.launch();
    try {
      const page = await phone.openGame(browser.defaultBrowserContext(), url, {
        before: () => {
          const refuse = () => { throw new DOMException("storage is blocked", "SecurityError"); };
          Object.defineProperty(window, "indexedDB", { get: () => ({ open: refuse, deleteDatabase: refuse }) });
        },
      });
      await phone.firstFrame(page);
      await page.waitForSelector("#notice.shown", { timeout: 15000 });
      const notices = await page.evaluate(() => window.fieldwork.notices());
      assert.equal(notices.length, 1, JSON.stringify(notices));
      assert.match(notices[0], /keep its save/);
      await phone.screenshot(page, "10-storage-refused");
      await phone.walk(page, ["Save"], (s, drawn) => drawn.some((b) => b.label === "Privacy Policy"));
      // A link opens in a new tab that has no handle on the game's page (clicked: headless
      // Chromium does not answer a synthetic touch that opens a window).
      const opened = browser.waitForTarget((t) => t.type() === "page" && t !== page.target(), { timeout: 15000 });
      const link = phone.centre(await phone.waitForButton(page, "Privacy Policy"));
      await page.mouse.click(link.x, link.y);
      const tab = await opened;
      assert.equal(tab.opener(), undefined, "the new tab has no opener");
      await (await tab.asPage()).close();
      await page.bringToFront();
      await phone.walk(page, ["Play"], (s) => s.panels.some((p) => /garage/i.test(p)));
      assert.equal(await page.evaluate(() => window.fieldwork.notices().length), 1);
    } finally {
      await browser.close();
    }
  });
});
