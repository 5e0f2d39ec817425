import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {createHash} from 'node:crypto';
import {once} from 'node:events';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {createServer} from '../../tools/web/server.mjs';
import {Chromium} from './engines/chromium.mjs';
import {catchErrors} from './engines/common.mjs';
import {Firefox} from './engines/firefox.mjs';
import {WebKit} from './engines/webkit.mjs';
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
/** What runs in every page before the game. */
const PRELOADS = [`(${catchErrors})();`, `(${observe})(${JSON.stringify(pictures)});`, `(${pace})();`];

/**
 * The browser engines of phones. Each driver has its `id`, `title` and how many `fingers` it can put on the page at
 * once, and the same methods: `launch`, `preload` a script, `goto` an address, `evaluate` and `waitFor` in the page,
 * `press` and `lift` a finger, take a `screenshot`, and `close`; and it keeps the page's `errors`.
 */
export const ENGINES = [Chromium, Firefox, WebKit];

/**
 * A phone with the game's address at hand. It knows no more of the game than what it shows, and no more of the browser
 * than what its engine's driver offers: to open an address, evaluate in the page, touch it, and take a picture.
 */
export class Phone {
  /** What the server was asked for: {file, at}. */
  requests = [];

  #engine;
  /** What the page's server puts at the top of the page, for engines that cannot run scripts before the page's own. */
  #inPage = [];
  #places;
  #held = false;

  /** Calls `use` with a new phone and its own server, and fails if the page has an error meanwhile. */
  static async with(device, use, Engine = Chromium) {
    const phone = new Phone();
    const server = phone.#serve();
    await once(server, 'listening');
    phone.address = `http://127.0.0.1:${server.address().port}${MOUNT}/`;
    let giveUp;
    try {
      const engine = phone.#engine = await Engine.launch(device, PATIENCE_MILLISECONDS);
      giveUp = setTimeout(() => engine.close(), 5 * PATIENCE_MILLISECONDS); // On a game that no longer steps.
      for (const source of PRELOADS) await phone.#preload(source);
      await use(phone, engine.page);
    } finally {
      clearTimeout(giveUp);
      await phone.#engine?.close();
      server.close();
      // Also in place of the failure that an error has led to.
      assert.deepEqual(phone.#engine?.errors ?? [], []);
    }
  }

  /** The engine's short name. */
  get engine() {
    return this.#engine.constructor.id;
  }

  /** How many contacts the page can be given at once. */
  get fingers() {
    return this.#engine.constructor.fingers;
  }

  /** What the page has logged, where the engine tells. */
  get log() {
    return this.#engine.log;
  }

  /**
   * The same phone in another tab of its browser, where the engine's driver has tabs: the same address and storage,
   * and its page's errors fail the test too. It closes with this one.
   */
  async openTab() {
    const tab = new Phone();
    tab.address = this.address;
    tab.requests = this.requests;
    tab.#engine = await this.#engine.openTab();
    for (const source of PRELOADS) await tab.#preload(source);
    return tab;
  }

  /** Opens the game's address anew, as a reload does. */
  async open() {
    await this.#engine.goto(this.address);
  }

  evaluate(action, value) {
    return this.#engine.evaluate(action, value);
  }

  /** Gives what `condition` gives in the page, once that is something. */
  waitFor(condition, value) {
    return this.#engine.waitFor(condition, value);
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
    if (!this.#held) return this.waitFor(isThere, signs).catch(fail);
    for (let steps = 0; !await this.evaluate(isThere, signs); await this.step()) {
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
    return this.evaluate(() => [...new Set(seen.pictures)]);
  }

  frames() {
    return this.evaluate(() => seen.frames);
  }

  async letStepsPass(steps) {
    await this.waitFor((last) => seen.frames >= last, await this.frames() + steps);
  }

  /** Moves the game on by one step and holds it there, until the next or `letGo`. Gives what it then shows. */
  async step() {
    this.#held = true;
    await this.evaluate(() => pacer.step());
    return this.shown();
  }

  async letGo() {
    this.#held = false;
    await this.evaluate(() => pacer.letGo());
  }

  /** On the page. Without a kind, the middle of the top edge, where no button stands. */
  async placeOf(kind) {
    const [x, y] = kind ? this.#places[kind] : [400, 4];
    const box = await this.evaluate(() => document.querySelector('canvas').getBoundingClientRect().toJSON());
    return {x: box.x + x / 800 * box.width, y: box.y + y / 480 * box.height};
  }

  /** Puts finger `id` down on a kind's button. An engine without touch has but one, the mouse. */
  async press(id, kind) {
    await this.#engine.press(id, await this.placeOf(kind));
  }

  async lift(id) {
    await this.#engine.lift(id);
  }

  async cancelTouches() {
    await this.#engine.cancelTouches();
  }

  async tap(kind) {
    await this.press(0, kind);
    await this.lift(0);
  }

  async setNotches(insets) {
    await this.#engine.setNotches(insets);
  }

  /** Leaves a picture in the build folder for people to look at. */
  async screenshot(name) {
    fs.mkdirSync(SCREENSHOTS, {recursive: true});
    await this.#engine.screenshot(path.join(SCREENSHOTS, `${name}.png`));
  }

  async #preload(source) {
    if (!await this.#engine.preload(source)) this.#inPage.push(source);
  }

  /** The game's own server, at an address below the top, and noting what it is asked for. */
  #serve() {
    const site = createServer(SITE);
    return http.createServer((request, response) => {
      request.url = request.url.startsWith(`${MOUNT}/`) ? request.url.slice(MOUNT.length) : '/elsewhere';
      const file = request.url.replace(/\/$/, '/index.html');
      this.requests.push({file, at: Date.now()});
      if (file !== '/index.html' || this.#inPage.length === 0) return site.emit('request', request, response);
      const scripts = this.#inPage.map((source) => `<script>${source}</script>`);
      response.writeHead(200, {'Content-Type': 'text/html; charset=utf-8', 'Cache-Control': 'no-cache'})
          .end(fs.readFileSync(path.join(SITE, file), 'utf8').replace('<head>', `<head>${scripts.join('')}`));
    }).listen(0, '127.0.0.1');
  }
}
