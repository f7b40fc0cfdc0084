// Helpers for the page's tests: the built page served from build/web on a local
// port, headless Chromium (Debian's, through puppeteer-core) as a phone held
// sideways, and fingers that touch where the game drew its buttons.
"use strict";

const fs = require("node:fs");
const http = require("node:http");
const os = require("node:os");
const path = require("node:path");

const puppeteer = require("puppeteer-core");

const PHONE = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };
const CHROMIUM = process.env.FIELDWORK_CHROMIUM || "/usr/bin/chromium";

const TYPES = {
  ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".png": "image/png",
  ".webmanifest": "application/manifest+json", ".ttf": "font/ttf", ".json": "application/json",
};

// Serves `root` on 127.0.0.1 until closed; only files inside it.
function serve(root) {
  const server = http.createServer((request, response) => {
    const wanted = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    const file = path.join(root, wanted.endsWith("/") ? wanted + "index.html" : wanted);
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, data) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream" });
      response.end(data);
    });
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "fieldwork-chromium-"));
  const args = [
    "--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-gpu-sandbox",
    "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync",
    `--user-data-dir=${profile}`,
  ];
  // Chromium's sandbox refuses to run as root; elsewhere it stays on.
  if (process.getuid && process.getuid() === 0) {
    args.push("--no-sandbox");
  }
  const browser = await puppeteer.launch({ executablePath: CHROMIUM, headless: true, args, protocolTimeout: 120000 });
  browser.profile = profile;
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A phone-sized page of the game, its first frame drawn.
async function openGame(context, url, { before } = {}) {
  const page = await context.newPage();
  await page.emulate({ viewport: PHONE, userAgent: "Mozilla/5.0 (Linux; Android 14) Mobile fieldwork-test" });
  page.on("pageerror", (error) => console.log("page error:", error.message));
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warning") console.log("page:", message.text());
  });
  if (before) {
    await page.evaluateOnNewDocument(before);
  }
  await page.goto(url, { waitUntil: "load" });
  return page;
}

async function firstFrame(page, timeout = 30000) {
  await page.waitForFunction(() => window.fieldwork && window.fieldwork.frames().first !== null, { timeout });
}

const state = (page) => page.evaluate(() => window.fieldwork.state());
const buttons = (page) => page.evaluate(() => window.fieldwork.buttons());

// Touch points through the DevTools protocol: several fingers at once, each by id.
// One protocol session a page: the browser keeps the fingers down per session.
const sessions = new WeakMap();
async function touch(page, type, points) {
  if (!sessions.has(page)) {
    sessions.set(page, await page.createCDPSession());
  }
  await sessions.get(page).send("Input.dispatchTouchEvent", {
    type, touchPoints: points.map((p) => ({ x: p.x, y: p.y, id: p.id, radiusX: 4, radiusY: 4, force: 1 })),
  });
}

const centre = (b) => ({ x: b.x + b.w / 2, y: b.y + b.h / 2 });

async function tapAt(page, point) {
  await touch(page, "touchStart", [{ ...point, id: 1 }]);
  await sleep(60);
  await touch(page, "touchEnd", []);
  await sleep(60);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Waits for a drawn button whose label matches, then taps its centre.
async function tapButton(page, label, timeout = 30000) {
  const found = await waitForButton(page, label, timeout);
  await tapAt(page, centre(found));
  return found;
}

async function waitForButton(page, label, timeout = 30000) {
  const until = Date.now() + timeout;
  for (;;) {
    const all = await buttons(page);
    const found = all.find((b) => (label instanceof RegExp ? label.test(b.label) : b.label === label) && !b.locked);
    if (found) {
      return found;
    }
    if (Date.now() > until) {
      throw new Error(`no button "${label}" on screen; drawn: ${all.map((b) => b.label).join(", ")}; ` +
                      `state: ${JSON.stringify(await state(page))}`);
    }
    await sleep(100);
  }
}

function screenshotDir() {
  const dir = process.env.FIELDWORK_SCREENSHOTS || path.join(__dirname, "..", "..", "build", "web", "screenshots");
  fs.mkdirSync(dir, { recursive: true });
  return dir;
}

async function screenshot(page, name) {
  const file = path.join(screenshotDir(), name + ".png");
  await page.screenshot({ path: file });
  return file;
}

// Taps whatever the game puts up on the way to where `until` (of the state and the
// buttons drawn) says: the consent form, an ad's close button once it shows, and
// the given answers, the later of them first (the screen further along lies on
// top of the one before).
async function walk(page, answers, until, timeout = 90000) {
  const deadline = Date.now() + timeout;
  while (Date.now() < deadline) {
    const now = await state(page);
    const drawn = await buttons(page);
    if (until(now, drawn)) {
      return now;
    }
    const open = (label) => drawn.find((b) => b.label === label && !b.locked);
    const next = open("Close") || open("Consent") || answers.slice().reverse().map(open).find((b) => b);
    if (next) {
      await tapAt(page, centre(next));
      await sleep(400);
    } else {
      await sleep(150);
    }
  }
  throw new Error(`the game did not get there; state: ${JSON.stringify(await state(page))}; buttons: ` +
                  (await buttons(page)).map((b) => b.label + (b.locked ? " (locked)" : "")).join(", "));
}

module.exports = {
  PHONE, serve, launch, openGame, firstFrame, state, buttons, touch, tapAt, tapButton, waitForButton,
  centre, sleep, screenshot, walk,
};
