import {now, sleep} from './time.js';

/** The seconds before each further try. */
const RETRY_PAUSES = [0.5, 1.5];
/** When nothing has come for so many seconds, the downloads under way have failed. */
const STALL = 15;
const BACKGROUND_LANES = 2;
const BACKGROUND_RETRY_PAUSE = 10;

/** The server no longer has this build. */
export class Gone extends Error {}

/** The files of the build, kept as they came, which takes a small part of the memory that they take decoded. */
export class Downloads {
  #sizes;
  #blobs = new Map();
  #underWay = new Map();
  #received = new Map();
  #lastProgress = 0;
  #stopped = false;

  /** `sizes` has the bytes of every file, by name, in the order in which they are likely to be needed. */
  constructor(sizes) {
    this.#sizes = sizes;
  }

  has(file) {
    return this.#blobs.has(file);
  }

  /** How much of these files is here, from 0 to 1. */
  progress(files) {
    const sum = (bytes) => files.reduce((total, file) => total + bytes(file), 0);
    return sum((file) => this.#received.get(file) ?? 0) / sum((file) => this.#sizes[file]);
  }

  /** Gives the file as a blob, or fails after the last try. It may then be asked for again. */
  async get(file) {
    if (this.has(file)) return this.#blobs.get(file);
    if (!this.#underWay.has(file)) {
      this.#underWay.set(file, this.#fetchWithRetries(file).finally(() => this.#underWay.delete(file)));
    }
    return this.#underWay.get(file);
  }

  /** Fetches all the other files in the background, but leaves the line to those that the game asks for. */
  fetchTheRest() {
    const queue = Object.keys(this.#sizes);
    const work = async () => {
      while (queue.length > 0 && !this.#stopped) {
        const file = queue.shift();
        while (this.#underWay.size >= BACKGROUND_LANES) await Promise.allSettled(this.#underWay.values());
        await this.get(file).catch((error) => {
          if (!(error instanceof Gone)) queue.push(file);
          return sleep(BACKGROUND_RETRY_PAUSE);
        });
      }
    };
    for (let lane = 0; lane < BACKGROUND_LANES; ++lane) work();
  }

  stop() {
    this.#stopped = true;
  }

  async #fetchWithRetries(file) {
    for (const pause of RETRY_PAUSES) {
      try {
        return await this.#fetch(file, pause === RETRY_PAUSES[0] ? 'default' : 'reload');
      } catch {
        await sleep(pause);
      }
    }
    return this.#fetch(file, 'reload');
  }

  async #fetch(file, cache) {
    const stall = new AbortController();
    // Any file's progress counts: a browser fetches only a few at a time, and on a slow line the others queue for long.
    const began = now();
    const watchdog = setInterval(() => now() - Math.max(began, this.#lastProgress) > STALL && stall.abort(), 1000);
    try {
      const response = await fetch(new URL(file, import.meta.url), {cache, signal: stall.signal});
      if (response.status === 404) throw new Gone(file);
      const chunks = [];
      let bytes = 0;
      for (let reader = response.body.getReader(), part; !(part = await reader.read()).done;) {
        chunks.push(part.value);
        this.#received.set(file, bytes += part.value.length);
        this.#lastProgress = now();
      }
      // The size gives away a page that a network or a server has sent in the file's place.
      if (!response.ok || bytes !== this.#sizes[file]) throw new Error(`${file} did not arrive whole`);
      this.#blobs.set(file, new Blob(chunks));
      return this.#blobs.get(file);
    } finally {
      clearInterval(watchdog);
    }
  }
}
