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
    await engine.#take(await context.newPage());
    return engine;
  }

  /** Another tab of the same browser, which shares this one's storage and `errors`, and closes with it. */
  async openTab() {
    const tab = new Chromium();
    tab.#browser = this.#browser;
    tab.errors = this.errors;
    await tab.#take(await this.page.context().newPage());
    return tab;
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

  /** Makes `page` the one that this driver drives. */
  async #take(page) {
    this.page = page;
    // It hears of errors at once, and closes the page to end the test there.
    page.on('pageerror', (error) => {
      this.errors.push(error.stack || error.message);
      page.close();
    });
    page.on('console', (message) => this.log.push(message.text()));
    this.#devtools = await page.context().newCDPSession(page);
  }

  #touches(type, touchPoints) {
    const dispatch = () => this.#devtools.send('Input.dispatchTouchEvent', {type, touchPoints});
    return whenThePageHas(this, type.toLowerCase(), dispatch);
  }
}
