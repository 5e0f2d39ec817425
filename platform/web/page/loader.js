import {Gone} from './downloads.js';
import {nextEvent} from './time.js';

/** A wait shorter than this passes without a progress bar. */
const TICK_MILLISECONDS = 250;

/** Holds the game until the files it needs are here, behind a progress bar or the message that they failed to come. */
export class Loader {
  #downloads;
  #show;
  #onCover;
  #covering = true;
  #section = 'loading';

  /** `onCover` is called when the game is hidden behind one of the two. */
  constructor(downloads, show, onCover) {
    this.#downloads = downloads;
    this.#show = show;
    this.#onCover = onCover;
  }

  /** Never fails: the player is asked to try again for as long as it takes. */
  async require(files) {
    const missing = [...new Set(files)].filter((file) => !this.#downloads.has(file));
    while (missing.length > 0) {
      try {
        return await this.#download(missing);
      } catch (error) {
        this.#cover('failed');
        await nextEvent(document.querySelector('#failed button'), 'click');
        if (error instanceof Gone) location.reload();
        this.#cover(this.#section);
      }
    }
  }

  uncover() {
    if (!this.#covering) return;
    this.#covering = false;
    this.#section = 'waiting';
    this.#show(null);
  }

  async #download(files) {
    const bar = document.querySelector(`#${this.#section} progress`);
    // At the start the program and the first screen's pictures come one after the other, and the bar never goes back.
    const from = this.#section === 'loading' ? bar.value : 0;
    const to = this.#section === 'loading' && from === 0 ? 0.7 : 1;
    const update = () => bar.value = from + (to - from) * this.#downloads.progress(files);
    const ticks = setInterval(() => {
      update();
      this.#cover(this.#section);
    }, TICK_MILLISECONDS);
    try {
      await Promise.all(files.map((file) => this.#downloads.get(file)));
      update();
    } finally {
      clearInterval(ticks);
    }
  }

  #cover(section) {
    this.#covering = true;
    this.#show(section);
    this.#onCover();
  }
}
