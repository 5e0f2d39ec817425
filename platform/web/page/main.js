// Puts the browser's side of the host together, and steps the game. brimwald.js and contents.js come from the build.

import instantiate from './brimwald.js';
import {clips, included, sizes} from './contents.js';
import {Controls} from './controls.js';
import {Downloads} from './downloads.js';
import {Haptics} from './haptics.js';
import {Links} from './links.js';
import {Loader} from './loader.js';
import {Mixer} from './mixer.js';
import {Painter} from './painter.js';
import {Sheets} from './sheets.js';
import * as storage from './storage.js';
import {nextEvent, now, sleep} from './time.js';

const PROGRAM = 'brimwald.wasm';

/** Plays the game to its end. `show` covers it with a section of the page, or with none. */
export async function run(show) {
  const downloads = new Downloads(sizes);
  const mixer = new Mixer(clips, downloads);
  const loader = new Loader(downloads, show, () => mixer.setPaused(true));
  // A phone may freeze a hidden page before its next step is due, so the loop cannot count on seeing it hidden.
  let wasHidden = document.hidden;
  document.addEventListener('visibilitychange', () => {
    if (!document.hidden) return;
    wasHidden = true;
    mixer.setPaused(true);
  });

  await loader.require([PROGRAM]);
  const program = await instantiate({wasmBinary: await (await downloads.get(PROGRAM)).arrayBuffer()});
  const links = new Links(() => program.linkCopied());
  const device = {mixer, storage, included, haptics: new Haptics(), links, ended: false};
  const stage = program.start(device);

  const view = {width: program.viewWidth, height: program.viewHeight};
  const canvas = document.querySelector('canvas');
  const sheets = new Sheets(downloads);
  const painter = new Painter(canvas, view, sheets);
  const controls = new Controls(canvas, view, stage, program.Key);
  let screenOnShow = null;

  async function showStep() {
    const drawn = stage.drawnSheets();
    const needed = [...drawn, ...stage.wantedSheets()];
    const isNewScreen = stage.screenCount() !== screenOnShow;
    if (isNewScreen) {
      controls.enabled = false; // A tap on the old picture is not meant for the new screen.
      sheets.keepOnly(needed);
      mixer.dropIdleClips();
    }
    // A screen also waits for the clips that it opens with, or the intro would begin without its music.
    await loader.require(isNewScreen ? [...needed, ...mixer.cuedFiles()] : needed);
    await Promise.all([sheets.load(drawn, needed), isNewScreen && mixer.decodeCued()]);
    stage.paint(painter);
    loader.uncover();
    mixer.setPaused(document.hidden);
    mixer.startCued();
    controls.enabled = true;
    if (screenOnShow === null) downloads.fetchTheRest();
    screenOnShow = stage.screenCount();
  }

  /** Hidden pages that hold much memory are closed first, and what the graphics chip held may come back blank. */
  async function sitOutHiding() {
    sheets.keepOnly([]);
    painter.dropCopies();
    while (document.hidden) await nextEvent(document, 'visibilitychange');
    wasHidden = false;
  }

  try {
    for (;;) {
      await sleep(stage.timeToWait(now()));
      if (wasHidden) await sitOutHiding();
      if (!stage.step(now())) continue;
      if (device.ended) break;
      await showStep();
    }
  } finally {
    mixer.stopAll();
    downloads.stop();
    sheets.keepOnly([]);
  }
  show('closed');

  // Opened from the home screen there is no reload button, and the icon only brings this same page back.
  if (matchMedia('(display-mode: browser)').matches && !navigator.standalone) return;
  do await nextEvent(document, 'visibilitychange'); while (document.hidden);
  location.reload();
}
