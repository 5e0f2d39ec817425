import {execFileSync, spawn} from 'node:child_process';
import {once} from 'node:events';
import fs from 'node:fs';
import {Builder, Capabilities} from 'selenium-webdriver';
import portprober from 'selenium-webdriver/net/portprober.js';
import remote from 'selenium-webdriver/remote/index.js';
import {poll, takeErrors, whenThePageHas} from './common.mjs';

const DRIVER = '/usr/bin/WebKitWebDriver';
const LOOPBACK = '127.0.0.1';

/** The browser that comes with WebKitGTK, wherever this machine's architecture and the library's version keep it. */
function miniBrowser() {
  const [line] = execFileSync('dpkg-query', ['--search', '*/MiniBrowser']).toString().split('\n');
  return line.slice(line.indexOf(': ') + 2);
}

/**
 * A screen of its own for the browser's window, on the first display number that is free. It ends with this process,
 * or at the latest when the browser has gone.
 */
async function startDisplay() {
  const server = spawn('Xvfb', ['-displayfd', '3', '-terminate', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
      {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
  const end = () => server.kill();
  process.once('exit', end);
  server.once('exit', () => process.off('exit', end));
  const [number] = await Promise.race([once(server.stdio[3], 'data'), once(server, 'exit').then(() => {
    throw new Error('Xvfb did not start');
  })]);
  return {server, display: `:${number.toString().trim()}`};
}

/**
 * WebKitGTK, the engine of every iPhone's browsers, through WebDriver. It has no touch there, so the mouse is the only
 * finger; and it has no scripts that run before the page's own, so the page's server puts them in.
 */
export class WebKit {
  static id = 'webkit';
  static title = 'WebKitGTK';
  static fingers = 1;

  errors = [];
  log = [];
  #xvfb;
  #service;
  #driver;
  #patience;
  #pressed = null;

  static async launch({viewport}, patience) {
    const engine = new WebKit();
    engine.#patience = patience;
    try {
      const {server, display} = await startDisplay();
      engine.#xvfb = server;
      engine.#service = new remote.DriverService.Builder(DRIVER)
          .setHostname(LOOPBACK).addArguments(`--host=${LOOPBACK}`).setPort(await portprober.findFreePort(LOOPBACK))
          .setEnvironment({...process.env, DISPLAY: display}).build();
      const capabilities = new Capabilities({
        'browserName': 'MiniBrowser',
        'webkitgtk:browserOptions': {binary: miniBrowser(), args: ['--automation']},
      });
      const address = await engine.#service.start(patience);
      engine.#driver = await new Builder().disableEnvironmentOverrides().usingServer(address)
          .withCapabilities(capabilities).build();
      await engine.#driver.manage().setTimeouts({script: patience, pageLoad: patience});
      await engine.#fit(viewport);
    } catch (error) {
      await engine.close();
      throw error;
    }
    return engine;
  }

  /** WebDriver classic cannot run a script before the page's own, so the page's server puts it in. */
  async preload() {
    return false;
  }

  async goto(address) {
    await this.noteErrors();
    await this.#driver.get(address);
  }

  evaluate(action, value) {
    return this.#driver.executeScript(action, value);
  }

  waitFor(condition, value) {
    return poll(this, condition, value, this.#patience);
  }

  async noteErrors() {
    this.errors.push(...await takeErrors(this));
  }

  async press(id, {x, y}) {
    if (this.#pressed !== null) throw new Error('the mouse is one finger');
    this.#pressed = id;
    const at = {x: Math.round(x), y: Math.round(y)};
    await whenThePageHas(this, 'mousedown', () => this.#driver.actions().move(at).press().perform());
  }

  async lift(id) {
    if (this.#pressed !== id) throw new Error(`finger ${id} is not down`);
    this.#pressed = null;
    await whenThePageHas(this, 'mouseup', () => this.#driver.actions().release().perform());
  }

  async screenshot(file) {
    fs.writeFileSync(file, await this.#driver.takeScreenshot(), 'base64');
  }

  async close() {
    if (this.#driver) {
      await this.noteErrors();
      await this.#driver.quit().catch(() => {}); // It may have been closed on a game that no longer steps.
    }
    await this.#service?.kill();
    this.#xvfb?.kill();
  }

  /** Sizes the window so that the page has the device's size. */
  async #fit({width, height}) {
    const window = this.#driver.manage().window();
    for (let tries = 0; tries < 3; ++tries) {
      const [innerWidth, innerHeight] = await this.evaluate(() => [innerWidth, innerHeight]);
      if (innerWidth === width && innerHeight === height) return;
      const rect = await window.getRect();
      await window.setRect({width: rect.width + width - innerWidth, height: rect.height + height - innerHeight});
    }
    throw new Error(`the window does not take the size ${width} × ${height}`);
  }
}
