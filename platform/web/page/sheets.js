/** The decoded sheets of the current screen, by the names of their files. */
export class Sheets {
  #downloads;
  #slots = new Map();

  constructor(downloads) {
    this.#downloads = downloads;
  }

  /** Decodes the sheets that are needed `now`, and makes a start on those for `later`. */
  async load(now, later) {
    const decoded = now.map((file) => this.#slot(file).decoded);
    for (const file of later) this.#slot(file);
    await Promise.all(decoded);
  }

  /** The picture of a sheet that is loaded. */
  bitmap(file) {
    return this.#slots.get(file).bitmap;
  }

  /** Frees the others at once, since a phone cannot wait for the garbage collector. */
  keepOnly(files) {
    for (const [file, slot] of this.#slots) {
      if (files.includes(file)) continue;
      slot.decoded.then((bitmap) => bitmap.close());
      this.#slots.delete(file);
    }
  }

  #slot(file) {
    if (!this.#slots.has(file)) {
      const slot = {};
      slot.decoded = this.#downloads.get(file).then(async (blob) => slot.bitmap = await createImageBitmap(blob));
      this.#slots.set(file, slot);
    }
    return this.#slots.get(file);
  }
}
