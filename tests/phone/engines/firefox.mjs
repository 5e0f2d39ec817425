import puppeteer from 'puppeteer-core';
import {poll, takeErrors, whenThePageHas} from './common.mjs';

/** Debian's Firefox ESR through WebDriver BiDi, headless. Its automation gives real multi-touch. */
export class Firefox {
  static id = 'firefox';
  static title = 'Firefox ESR';
  static fingers = 10;

  errors = [];
  log = [];
  #browser;
  #patience;
  #fingers = new Map();

  static async launch({viewport, deviceScaleFactor = 1, isMobile = false, hasTouch = false}, patience) {
    const engine = new Firefox();
    engine.#patience = patience;
    engine.#browser = await puppeteer.launch({
      browser: 'firefox',
      executablePath: '/usr/bin/firefox-esr',
      headless: true,
      timeout: patience,
      protocolTimeout: patience,
      // Without a sound card Firefox has no audio device, and its audio never starts. This gives it a stand-in.
      extraPrefsFirefox: {'media.cubeb.force_mock_context': true},
    });
    engine.page = await engine.#browser.newPage();
    engine.page.setDefaultTimeout(patience);
    engine.page.on('console', (message) => engine.log.push(message.text()));
    await engine.page.setViewport({...viewport, deviceScaleFactor, isMobile, hasTouch});
    return engine;
  }

  async preload(source) {
    await this.page.evaluateOnNewDocument(source);
    return true;
  }

  async goto(address) {
    await this.noteErrors();
    await this.page.goto(address, {waitUntil: 'domcontentloaded'});
  }

  evaluate(action, value) {
    return this.page.evaluate(action, value);
  }

  waitFor(condition, value) {
    return poll(this, condition, value, this.#patience);
  }

  async noteErrors() {
    this.errors.push(...await takeErrors(this));
  }

  async press(id, {x, y}) {
    const touch = async () => this.#fingers.set(id, await this.page.touchscreen.touchStart(x, y));
    await whenThePageHas(this, 'touchstart', touch);
  }

  async lift(id) {
    await whenThePageHas(this, 'touchend', () => this.#fingers.get(id).end());
    this.#fingers.delete(id);
  }

  screenshot(file) {
    return this.page.screenshot({path: file});
  }

  async close() {
    await this.noteErrors();
    await this.#browser.close().catch(() => {}); // It may have been closed on a game that no longer steps.
  }
}
