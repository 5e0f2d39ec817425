// Run from the build folder; `ctest --preset release -L phone` does.

import assert from 'node:assert/strict';
import {once} from 'node:events';
import fs from 'node:fs';
import http from 'node:http';
import test from 'node:test';
import {setTimeout as sleep} from 'node:timers/promises';
import {createServer} from '../../tools/web/server.mjs';
import {DESKTOP, ENGINES, LANDSCAPE, PATIENCE_MILLISECONDS, Phone, SITE, UPRIGHT} from './phone.mjs';

const ANYWHERE = null;
const TO_THE_MENU = [
  ['rm_idioma', 'obj_btn_eng'],
  ['rm_intro', ANYWHERE],
  ['rm_inicio', ANYWHERE],
  ['rm_primera_vez', 'obj_btn_skip'],
  ['rm_menu_principal'],
];
const TO_THE_START = [
  ['rm_menu_principal', 'obj_btn_unjugador'],
  ['rm_dificultad', 'obj_btn_facil'],
  ['rm_selec_personaje', 'obj_btn_oque', 'obj_pers_ok'],
  ['rm_selec_pista', 'obj_btn_pista1', 'obj_bg_ok'],
  ['rm_explicacion'],
];
const RUN = 'obj_boton_correrI';
/** A best time for the easy single race. */
const RECORD = /d_facil="?[1-9]\d+/;
const JUMP = 'obj_btn_salto';
/** What the results show first when the race has set a best time. */
const NEW_RECORD_BANNER = 'spr_new_record';
const PROGRESS_FILE = 'Brimwald/records.ini';

/** In Chromium, unless another engine is named. */
const play = (name, device, use, engine) => test(name, () => Phone.with(device, use, engine));
const records = (phone) => phone.evaluate((key) => localStorage.getItem(key), PROGRESS_FILE);
/** As another tab's game would, behind this one's back. */
const store = (phone, text) =>
    phone.evaluate(([key, value]) => localStorage.setItem(key, value), [PROGRESS_FILE, text]);
const hasShown = (phone, picture) => phone.evaluate((name) => seen.ever.includes(name), picture);
const canvasPicture = (phone) => phone.evaluate(() => document.querySelector('canvas').toDataURL());

async function openMenu(phone) {
  await phone.open();
  await phone.follow(TO_THE_MENU);
}

/** From the main menu and back. */
async function lookAtStatistics(phone) {
  await phone.follow([['rm_menu_principal', 'obj_btn_estadisticas'], ['rm_estadisticas']]);
  const picture = await canvasPicture(phone);
  await phone.follow([['rm_estadisticas', 'obj_btn_atras'], ['rm_menu_principal']]);
  return picture;
}

/**
 * The run button plays a stride at every tap. Where there is a second finger, it holds the jump button meanwhile, which
 * buzzes in every step if the browser can vibrate.
 */
async function runWhileJumping(phone) {
  const twoThumbs = phone.fingers > 1;
  const buzzing = twoThumbs && await phone.evaluate(() => 'vibrate' in navigator);
  const counts = () => phone.evaluate(() => ({sounds: seen.sounds.length, buzzes: seen.vibrations}));
  if (twoThumbs) await phone.press(1, JUMP);
  for (let taps = 0; taps < 3; ++taps) {
    const {sounds} = await counts();
    await phone.tap(RUN);
    await phone.step();
    await phone.waitFor((old) => seen.sounds.slice(old).some(({buffer}) => buffer.duration < 0.2), sounds);
    const {buzzes} = await counts();
    await phone.step();
    if (buzzing) assert.equal((await counts()).buzzes, buzzes + 1, 'the other finger has let go of the jump button');
  }
  if (twoThumbs) await phone.lift(1);
}

/** From the main menu to the results, step by step, so that it is the same race every time. */
async function race(phone) {
  await phone.follow(TO_THE_START);
  await phone.step();
  await phone.tap(ANYWHERE);
  phone.learn('rm_pista');
  for (let steps = 0; !(await phone.step()).includes('spr_cuadro_carrera');) assert.ok(++steps < 60, 'no start');
  await phone.step();
  await runWhileJumping(phone);
  await phone.screenshot(`race-${phone.engine}`);
  for (let steps = 0; (await phone.step()).includes('spr_btn_correr'); await phone.tap(RUN)) {
    assert.ok(++steps < 1000, 'no finish');
  }
  await phone.letGo();
  await phone.reach('rm_resultados');
}

// The main road, in every engine that phones' browsers are made of.
for (const Engine of ENGINES) {
  const who = Engine.fingers > 1 ? 'two thumbs win' : 'the mouse wins';
  play(`${who} a single race in ${Engine.title}, and the record outlasts a reload`, LANDSCAPE, async (phone) => {
    await openMenu(phone);
    await phone.screenshot(`menu-${phone.engine}`);
    const withoutRecord = await lookAtStatistics(phone);
    assert.ok(await lookAtStatistics(phone) === withoutRecord, 'the statistics change by themselves');

    await race(phone);
    await phone.screenshot(`results-${phone.engine}`);
    assert.ok((await phone.shown()).includes('spr_oquessa_win'), 'the race was lost');
    assert.ok(await hasShown(phone, NEW_RECORD_BANNER), 'the first best time is not called a new record');
    assert.match(await records(phone), RECORD);
    await phone.waitFor(() => !seen.held.includes('spr_oquessa_run')); // The race's pictures leave the memory.

    await openMenu(phone);
    assert.match(await records(phone), RECORD);
    assert.ok(await lookAtStatistics(phone) !== withoutRecord, 'the statistics do not show the record');
  }, Engine);
}

play('a better time that another tab has stored meanwhile outlasts a worse race', LANDSCAPE, async (phone, page) => {
  await openMenu(phone);
  const other = await phone.openTab();
  await openMenu(other);
  // Every race that `race` runs is the same, so the other tab could not win a faster one: it stores what that would.
  const better = '[puntos]\nd_facil=1000\n';
  await store(other, better);

  await page.bringToFront(); // As the player goes back to the first tab. Touches reach one behind it only slowly.
  await race(phone);
  assert.ok((await phone.shown()).includes('spr_oquessa_win'), 'the race was lost');
  assert.equal(await records(other), better);
  assert.ok(!await hasShown(phone, NEW_RECORD_BANNER), 'the results call a worse time a new record');
});

// The limit of 1 MiB is in bytes of UTF-8, which the page's strings do not count in: 'é' is one unit of UTF-16, but
// two bytes. Neither file is changed, not even by a race that sets a best time.
const LARGE_FILES = [
  // 1,200,025 bytes in 600,025 units.
  ['too large to read', `[puntos]\nd_facil=3000\n; ${'é'.repeat(600000)}\n`, false, 'records.ini could not be read'],
  // 5 bytes short of the limit, to which the race's best time would add a line of 13.
  ['read, but too large to write back', `[puntos]\nd_normal=3000\n;${'é'.repeat(524273)}\n`, true,
    'records.ini could not be written'],
];
for (const [size, text, readable, logged] of LARGE_FILES) {
  play(`a progress file ${size} is left as it is`, LANDSCAPE, async (phone) => {
    await openMenu(phone);
    const withoutRecord = await lookAtStatistics(phone);
    await store(phone, text);
    await openMenu(phone);
    assert.equal(await lookAtStatistics(phone) !== withoutRecord, readable, 'the statistics do not show what is read');

    await race(phone);
    assert.ok((await phone.shown()).includes('spr_oquessa_win'), 'the race was lost');
    assert.ok(await records(phone) === text, 'the progress file has been changed');
    assert.ok(phone.log.some((line) => line.includes(logged)), phone.log.join('\n'));
  });
}

play('the language screen takes at most 1.5 MB, and the rest follows unasked', LANDSCAPE, async (phone, page) => {
  await phone.open();
  await phone.reach('rm_idioma');
  const shownAt = await page.evaluate(() => seen.firstFrameAt);
  const bytes = phone.requests.filter(({at}) => at < shownAt)
      .reduce((sum, {file}) => sum + fs.statSync(SITE + file).size, 0);
  console.log(`${bytes} bytes before the language screen`);
  assert.ok(bytes <= 1.5e6, `${bytes} bytes`);

  const all = fs.readdirSync('assets/pictures').length + fs.readdirSync('assets/clips').length;
  const fetched = () => new Set(phone.requests.map(({file}) => file).filter((file) => /webp|mp3/.test(file))).size;
  for (let waits = 0; fetched() < all && waits < PATIENCE_MILLISECONDS / 100; ++waits) await sleep(100);
  assert.equal(fetched(), all);
});

play('the picture fills the screen in the device\'s pixels, clear of notches', UPRIGHT, async (phone, page) => {
  const layout = () => page.evaluate(() => {
    const canvas = document.querySelector('canvas');
    const {x, y, width, height} = canvas.getBoundingClientRect();
    return [x, y, width, height, canvas.width, canvas.height];
  });
  await openMenu(phone);
  await phone.screenshot('upright');
  assert.deepEqual(await layout(), [0, 305, 390, 234, 1170, 702]);

  await page.setViewportSize(LANDSCAPE.viewport);
  await page.waitForFunction(() => innerWidth > innerHeight);
  await phone.letStepsPass(2);
  assert.deepEqual(await layout(), [97, 0, 650, 390, 1950, 1170]);

  await phone.setNotches({left: 244, bottom: 30});
  await page.waitForFunction(() => document.querySelector('canvas').width !== 1950);
  assert.deepEqual(await layout(), [244, 0, 600, 360, 1800, 1080]);

  // This button acts on a release, which a cancelled touch is not.
  await phone.press(0, 'obj_btn_unjugador');
  await phone.letStepsPass(2);
  await phone.cancelTouches();
  await phone.letStepsPass(3);
  await phone.follow([['rm_menu_principal', 'obj_btn_unjugador'], ['rm_dificultad']]);
});

play('on a slow line the intro waits for its music, and both begin together', LANDSCAPE, async (phone, page) => {
  let letThrough;
  const due = new Promise((resolve) => letThrough = resolve);
  await page.route('**/sn_intro.*', (route) => due.then(() => route.continue()));
  await phone.open();
  await phone.reach('rm_idioma');
  await phone.step();
  await phone.tap('obj_btn_eng');
  const firstStep = phone.step();
  const longerThanThePictures = page.locator('#waiting progress').waitFor().then(() => sleep(2000));
  await Promise.race([longerThanThePictures, firstStep.then(() => assert.fail('the intro has begun in silence'))]);
  letThrough();
  assert.ok((await firstStep).includes('spr_intro'));
  const music = await page.waitForFunction(() => seen.sounds.find(({buffer}) => buffer.duration > 20));
  assert.equal(await music.evaluate(({offset}) => offset), 0);
});

play('a failed download is retried, then shown, and holds up the race', LANDSCAPE, async (phone, page) => {
  const message = page.getByText('could not be downloaded');
  const retry = () => page.getByRole('button', {name: 'Try again'}).tap();

  await page.route('**/mixer.js', (route) => route.abort());
  await phone.open();
  await message.waitFor();
  await phone.screenshot('failed');
  await page.unroute('**/mixer.js');

  // First comes a cached page of a build that is gone, to the look at the connection and to the reload after it.
  const outdated = fs.readFileSync(`${SITE}/index.html`, 'utf8').replace(/\w+\/main\.js/, 'gone/main.js');
  await page.route(phone.address, (route) => route.fulfill({contentType: 'text/html', body: outdated}), {times: 2});
  await page.route('**/*.wasm', (route) => route.abort(), {times: 1});
  await page.route('**/spr_idioma.*', (route) => route.fulfill({body: 'Log in to this network'}), {times: 1});
  let cutOff;
  const cut = new Promise((resolve) => cutOff = resolve);
  await page.route('**/spr_meta.*', (route) => cut.then(() => route.abort()));
  await page.route('**/sn_menus.*', (route) => route.abort());
  await retry();
  await phone.follow([...TO_THE_MENU, ...TO_THE_START]);

  // The finish line is the last picture that a race shows.
  await phone.tap(ANYWHERE);
  await page.locator('#waiting progress').waitFor();
  await phone.screenshot('waiting');
  cutOff();
  await message.waitFor();
  assert.ok(!(await phone.shown()).includes('spr_321'), 'the countdown has begun');
  await page.unroute('**/spr_meta.*');
  const [first] = await Promise.all([phone.step(), retry()]);
  assert.ok(first.includes('spr_321_controles'), `the race does not go on with its countdown, but with ${first}`);
  assert.equal(await message.isVisible(), false);
});

const STORAGE_TROUBLES = [['refused', 'getItem', 'could not be read'], ['full', 'setItem', 'could not be created']];
for (const [trouble, method, logged] of STORAGE_TROUBLES) {
  play(`the game goes on when storage is ${trouble}`, LANDSCAPE, async (phone, page) => {
    await page.addInitScript((name) => Storage.prototype[name] = () => {
      throw new DOMException('no');
    }, method);
    await openMenu(phone);
    assert.ok(phone.log.some((line) => line.includes(logged)), phone.log.join('\n'));
    assert.equal(await page.evaluate(() => localStorage.length), 0);
  });
}

// As in browsers that lack the codec, or Web Audio itself.
const SOUND_TROUBLES = {
  'cannot decode the clips': () => BaseAudioContext.prototype.decodeAudioData = async () => {
    throw new DOMException('no', 'EncodingError');
  },
  'has no Web Audio': () => delete window.AudioContext && delete window.OfflineAudioContext,
};
for (const [trouble, script] of Object.entries(SOUND_TROUBLES)) {
  play(`a race starts in silence when the browser ${trouble}`, LANDSCAPE, async (phone, page) => {
    await page.addInitScript(script);
    await openMenu(phone);
    await phone.follow(TO_THE_START);
    await phone.step();
    await phone.tap(ANYWHERE);
    for (let steps = 0; !(await phone.step()).includes('spr_321_controles');) assert.ok(++steps < 60, 'no countdown');
    assert.equal(await phone.evaluate(() => seen.sounds.length), 0);
  });
}

play('music loops without a gap, and stands still with the game on a hidden page', LANDSCAPE, async (phone, page) => {
  const setHidden = (hidden) => page.evaluate((value) => {
    Object.defineProperty(document, 'hidden', {value, configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await openMenu(phone);
  const music = await page.waitForFunction(() => seen.sounds.find((source) => source.loop));

  // What follows the loop's end in the file is the same as what follows its start, but for the encoder's noise.
  const mismatch = await music.evaluate(({buffer, loopStart, loopEnd}) => {
    const [start, end] = [loopStart, loopEnd].map((at) => Math.round(at * buffer.sampleRate))
        .map((first) => buffer.getChannelData(0).slice(first, first + 4000));
    return Math.hypot(...start.map((sample, i) => sample - end[i])) / Math.hypot(...start);
  });
  assert.ok(mismatch < 0.3, `the seam is off by ${mismatch}`);

  const progress = () => music.evaluate(({context}) => ({frames: seen.frames, sound: context.currentTime}));
  await setHidden(true);
  await page.waitForFunction(({context}) => context.state === 'suspended', music);
  await page.waitForFunction(() => seen.held.length === 0); // The pictures leave the memory meanwhile.
  const before = await progress();
  await sleep(2000);
  assert.deepEqual(await progress(), before);

  const shownAt = performance.now();
  await setHidden(false);
  await phone.letStepsPass(12);
  const steps = await phone.frames() - before.frames;
  assert.ok(steps <= (performance.now() - shownAt) / 1000 * 12 + 2, 'the game rushes to catch up');
  await phone.reach('rm_menu_principal');
  await page.waitForFunction(([{context}, stoppedAt]) => context.currentTime > stoppedAt, [music, before.sound]);
});

play('sharing and links wait for the finger to lift, and the exit closes the game', LANDSCAPE, async (phone, page) => {
  await page.addInitScript(() => {
    window.calls = [];
    navigator.share = async ({url}) => calls.push([url, event?.type]);
    window.open = (url, target) => calls.push([target, event?.type]) && null; // As a pop-up blocker does.
  });
  const slowTap = async (kind) => {
    await phone.press(0, kind);
    for (let steps = 0; steps < 3; ++steps) await phone.step();
    await phone.lift(0);
    return (await page.waitForFunction(() => calls.pop())).jsonValue();
  };
  await openMenu(phone);
  assert.match((await slowTap('obj_btn_compartir')).join(' '), /^http\S+ touchend$/);
  await phone.letGo();

  await phone.follow([['rm_menu_principal', 'obj_btn_mas'], ['rm_mas']]);
  assert.deepEqual(await slowTap('obj_btn_valora'), ['_blank', 'touchend']);
  await page.getByRole('button', {name: 'Open the link'}).tap();
  assert.deepEqual(await page.evaluate(() => calls), [['_blank', 'click']]);
  await phone.letGo();

  await phone.follow([['rm_mas', 'obj_btn_atras'], ['rm_menu_principal']]);
  await phone.tap('obj_btn_salir');
  await page.getByText('Thanks for playing').waitFor();
  await phone.screenshot('closed');
});

play('mouse and keys play it, and without a share sheet the link is copied', DESKTOP, async (phone, page) => {
  // As on a page without HTTPS, which is what a phone in the same network gets. The first copy is refused.
  await page.addInitScript(() => {
    delete Navigator.prototype.share;
    delete Navigator.prototype.clipboard;
    addEventListener('copy', () => window.copied = getSelection().toString());
    const copy = document.execCommand.bind(document);
    let refusals = 1;
    document.execCommand = (command) => refusals-- > 0 ? false : copy(command);
  });
  phone.tap = async (kind) => page.mouse.click(...Object.values(await phone.placeOf(kind)));
  const told = async () => {
    await phone.step(); // The copy is asked for in this step, and the page hears of it after.
    return (await phone.step()).includes('spr_aviso');
  };
  await openMenu(phone);
  await phone.step();
  await phone.tap('obj_btn_compartir');
  assert.ok(!await told(), 'the player is told of a copy that was refused');
  await page.getByRole('button', {name: 'Copy the link'}).click();
  assert.match(await page.evaluate(() => window.copied), /^http/);
  assert.ok(await told(), 'the player is not told');
  await phone.letGo();

  await phone.follow([['rm_menu_principal', 'obj_btn_aventura'], ['rm_aventura', 'obj_skip_av']]);
  await phone.follow([['rm_selec_pers_av', 'obj_av_oquessa']]);
  await phone.reach('rm_av_titulos', ['spr_av_titulosbg']);
  const firstLevel = await canvasPicture(page);
  await phone.letStepsPass(2);
  assert.ok(await canvasPicture(page) === firstLevel, 'the screen changes by itself');
  await page.keyboard.press('ArrowUp');
  await phone.letStepsPass(2);
  assert.ok(await canvasPicture(page) !== firstLevel, 'the key has not turned to the next level');
});

test('the server gives out its folder and nothing else', async (t) => {
  const server = createServer(SITE).listen(0, '127.0.0.1');
  t.after(() => server.close());
  await once(server, 'listening');
  const status = async (path) => {
    const request = http.get({host: '127.0.0.1', port: server.address().port, path, agent: false});
    const [response] = await once(request, 'response');
    return response.resume().statusCode;
  };
  assert.equal(await status('/?from=home'), 200);
  for (const path of ['/../CMakeCache.txt', '/%2e%2e/CMakeCache.txt', '/..%2fCMakeCache.txt', '//etc/passwd', '/%']) {
    assert.equal(await status(path), 404, path);
  }
});
