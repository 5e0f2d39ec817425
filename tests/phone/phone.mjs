import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {createHash} from 'node:crypto';
import {once} from 'node:events';
import fs from 'node:fs';
import path from 'node:path';
import {chromium} from 'playwright-core';
import {createServer} from '../../tools/web/server.mjs';
import {observe} from './observer.mjs';
import {pace} from './pacer.mjs';

// All paths start at the build folder.
export const SITE = 'web';
const SHEETS = 'assets/pictures';
const SCREENSHOTS = 'tests/phone/screenshots';

/** The game must not count on being at the top of its server. */
const MOUNT = '/games/brimwald';

/** Only a failing test waits so long. */
export const PATIENCE_MILLISECONDS = 120000;

export const LANDSCAPE = {viewport: {width: 844, height: 390}, deviceScaleFactor: 2, isMobile: true, hasTouch: true};
export const UPRIGHT = {...LANDSCAPE, viewport: {width: 390, height: 844}, deviceScaleFactor: 3};
export const DESKTOP = {viewport: {width: 1000, height: 700}};

const pictures = Object.fromEntries(fs.readdirSync(SHEETS).map((file) =>
  [createHash('sha1').update(fs.readFileSync(path.join(SHEETS, file))).digest('base64'), file.split('.')[0]]));

/** A phone with the game's address at hand. It knows no more of the game than what it shows. */
export class Phone {
  /** What the server was asked for: {file, at}. */
  requests = [];
  log = [];

  #errors = [];
  #devtools;
  #fingers = new Map();
  #places;
  #held = false;

  /** Calls `use` with a new phone and its own server, and fails if the page has an error meanwhile. */
  static async with(device, use) {
    const phone = new Phone();
    const server = phone.#serve();
    await once(server, 'listening');
    const browser = await chromium.launch({
      executablePath: execFileSync('sh', ['-c', 'command -v chromium']).toString().trim(),
      args: ['--disable-gpu', '--disable-quic', '--autoplay-policy=document-user-activation-required'],
    });
    const giveUp = setTimeout(() => browser.close(), 5 * PATIENCE_MILLISECONDS); // On a game that no longer steps.
    try {
      await phone.#connect(await browser.newContext(device), server.address().port);
      await use(phone, phone.page);
    } finally {
      clearTimeout(giveUp);
      await browser.close();
      server.close();
      assert.deepEqual(phone.#errors, []);
    }
  }

  async open() {
    await this.page.goto(this.address, {waitUntil: 'commit'});
  }

  /** That screen's buttons can then be touched by the names of their kinds. */
  learn(screen) {
    const landmarks = JSON.parse(execFileSync('tests/phone/landmarks', [screen]));
    this.#places = landmarks.places;
    return landmarks;
  }

  /** Waits for a screen, or steps up to it while the game is held, and learns it. */
  async reach(screen) {
    const signs = this.learn(screen).pictures;
    const isThere = (all) => all.every((sign) => window.seen?.pictures.includes(sign));
    const fail = async () => assert.fail(`${screen} has ${signs}, but the page shows ${await this.shown()}`);
    if (!this.#held) return this.page.waitForFunction(isThere, signs).catch(fail);
    for (let steps = 0; !await this.page.evaluate(isThere, signs); await this.step()) {
      if (++steps > 24) await fail();
    }
  }

  /** Each stop is a screen and what to tap on it. The game is held on the way, since the intro would not wait. */
  async follow(stops) {
    for (const [screen, ...kinds] of stops) {
      await this.reach(screen);
      for (const kind of kinds) {
        await this.step();
        await this.tap(kind);
        await this.step();
      }
    }
    await this.letGo();
  }

  shown() {
    return this.page.evaluate(() => [...new Set(seen.pictures)]);
  }

  frames() {
    return this.page.evaluate(() => seen.frames);
  }

  async letStepsPass(steps) {
    await this.page.waitForFunction((last) => seen.frames >= last, await this.frames() + steps);
  }

  /** Moves the game on by one step and holds it there, until the next or `letGo`. Gives what it then shows. */
  async step() {
    this.#held = true;
    await this.page.evaluate(() => pacer.step());
    return this.shown();
  }

  async letGo() {
    this.#held = false;
    await this.page.evaluate(() => pacer.letGo());
  }

  /** On the page. Without a kind, the middle of the top edge, where no button stands. */
  async placeOf(kind) {
    const [x, y] = kind ? this.#places[kind] : [400, 4];
    const box = await this.page.evaluate(() => document.querySelector('canvas').getBoundingClientRect().toJSON());
    return {x: box.x + x / 800 * box.width, y: box.y + y / 480 * box.height};
  }

  async press(id, kind) {
    this.#fingers.set(id, {id, ...await this.placeOf(kind)});
    await this.#touches('touchStart', [...this.#fingers.values()]);
  }

  async lift(id) {
    await this.#touches('touchEnd', [this.#fingers.get(id)]);
    this.#fingers.delete(id);
  }

  async cancelTouches() {
    this.#fingers.clear();
    await this.#touches('touchCancel', []);
  }

  async tap(kind) {
    await this.press(0, kind);
    await this.lift(0);
  }

  async setNotches(insets) {
    await this.#devtools.send('Emulation.setSafeAreaInsetsOverride', {insets});
  }

  /** Leaves a picture in the build folder for people to look at. */
  async screenshot(name) {
    await this.page.screenshot({path: path.join(SCREENSHOTS, `${name}.png`)});
  }

  /** Returns once the page has had the event, which the browser's own answer does not promise. */
  async #touches(type, touchPoints) {
    await this.page.evaluate((name) => {
      window.touched = new Promise((resolve) => addEventListener(name, () => resolve(), {once: true}));
    }, type.toLowerCase());
    await this.#devtools.send('Input.dispatchTouchEvent', {type, touchPoints});
    await this.page.evaluate(() => touched);
  }

  #serve() {
    return createServer(SITE).prependListener('request', (request) => {
      request.url = request.url.startsWith(`${MOUNT}/`) ? request.url.slice(MOUNT.length) : '/elsewhere';
      this.requests.push({file: request.url.replace(/\/$/, '/index.html'), at: Date.now()});
    }).listen(0, '127.0.0.1');
  }

  async #connect(context, port) {
    this.address = `http://127.0.0.1:${port}${MOUNT}/`;
    context.setDefaultTimeout(PATIENCE_MILLISECONDS);
    this.page = await context.newPage();
    this.page.on('pageerror', (error) => {
      this.#errors.push(error.stack || error.message);
      this.page.close();
    });
    this.page.on('console', (message) => this.log.push(message.text()));
    await this.page.addInitScript(observe, pictures);
    await this.page.addInitScript(pace);
    this.#devtools = await context.newCDPSession(this.page);
  }
}
