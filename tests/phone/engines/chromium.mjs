import {execFileSync} from 'node:child_process';
import {chromium} from 'playwright-core';
import {whenThePageHas} from './common.mjs';

/**
 * Debian's Chromium through playwright-core, with real multi-touch. Its other tests also use `page`, playwright's own,
 * for what only this engine offers: routes, locators, notches and the like.
 */
export class Chromium {
  static id = 'chromium';
  static title = 'Chromium';
  static fingers = 10;

  errors = [];
  log = [];
  #browser;
  #devtools;
  #points = new Map();

  static async launch(device, patience) {
    const engine = new Chromium();
    engine.#browser = await chromium.launch({
      executablePath: execFileSync('sh', ['-c', 'command -v chromium']).toString().trim(),
      args: ['--disable-gpu', '--disable-quic', '--autoplay-policy=document-user-activation-required'],
    });
    const context = await engine.#browser.newContext(device);
    context.setDefaultTimeout(patience);
    engine.page = await context.newPage();
    // It hears of errors at once, and closes the page to end the test there.
    engine.page.on('pageerror', (error) => {
      engine.errors.push(error.stack || error.message);
      engine.page.close();
    });
    engine.page.on('console', (message) => engine.log.push(message.text()));
    engine.#devtools = await context.newCDPSession(engine.page);
    return engine;
  }

  async preload(source) {
    await this.page.addInitScript(source);
    return true;
  }

  async goto(address) {
    await this.page.goto(address, {waitUntil: 'commit'});
  }

  evaluate(action, value) {
    return this.page.evaluate(action, value);
  }

  async waitFor(condition, value) {
    return (await this.page.waitForFunction(condition, value)).jsonValue();
  }

  press(id, point) {
    this.#points.set(id, {id, ...point});
    return this.#touches('touchStart', [...this.#points.values()]);
  }

  async lift(id) {
    await this.#touches('touchEnd', [this.#points.get(id)]);
    this.#points.delete(id);
  }

  cancelTouches() {
    this.#points.clear();
    return this.#touches('touchCancel', []);
  }

  setNotches(insets) {
    return this.#devtools.send('Emulation.setSafeAreaInsetsOverride', {insets});
  }

  screenshot(file) {
    return this.page.screenshot({path: file});
  }

  close() {
    return this.#browser.close();
  }

  #touches(type, touchPoints) {
    const dispatch = () => this.#devtools.send('Input.dispatchTouchEvent', {type, touchPoints});
    return whenThePageHas(this, type.toLowerCase(), dispatch);
  }
}
