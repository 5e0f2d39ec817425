const WHITE = 0xffffff;
/** In view pixels. Anything larger may be a tile that has to meet its neighbours. */
const LARGEST_GLYPH = 48;

const cssColor = (rgb) => `#${rgb.toString(16).padStart(6, '0')}`;

function newContext({width, height}) {
  return Object.assign(document.createElement('canvas'), {width, height}).getContext('2d');
}

/** Safari holds on to a canvas's memory unless it is shrunk. */
function free(canvas) {
  canvas.width = canvas.height = 0;
}

function tinted(bitmap, color) {
  const context = newContext(bitmap);
  context.drawImage(bitmap, 0, 0);
  context.globalCompositeOperation = 'multiply';
  context.fillStyle = cssColor(color);
  context.fillRect(0, 0, bitmap.width, bitmap.height);
  context.globalCompositeOperation = 'destination-in';
  context.drawImage(bitmap, 0, 0);
  return context.canvas;
}

/** Draws what Stage::paint hands it, in the device's own pixels and as large as the canvas's parent allows. */
export class Painter {
  #canvas;
  #view;
  #sheets;
  #screen;
  #surface = null;
  #target;
  #scale = 1;
  /** Coloured copies of sheets, each kept for as long as every step draws from it. */
  #tints = new Map();

  constructor(canvas, view, sheets) {
    this.#canvas = canvas;
    this.#view = view;
    this.#sheets = sheets;
    this.#screen = canvas.getContext('2d', {alpha: false});
    canvas.addEventListener('contextrestored', () => this.dropCopies());
  }

  /** Frees the off-screen canvases. The next step makes those that it needs. */
  dropCopies() {
    for (const tint of this.#tints.values()) free(tint.canvas);
    this.#tints.clear();
    if (this.#surface) free(this.#surface.canvas);
    this.#surface = null;
  }

  begin() {
    this.#fit();
    for (const [key, tint] of this.#tints) {
      if (!tint.used) {
        free(tint.canvas);
        this.#tints.delete(key);
      }
      tint.used = false;
    }
    this.#target = this.#screen;
    this.veil(0, 1);
  }

  /** The first four edges are texels of the sheet, the others view pixels. */
  picture(file, color, alpha, mirrored, fromLeft, fromTop, fromRight, fromBottom, ...edges) {
    // Whole pixels leave no seam between tiles, but would make the letters of a word dance.
    const snap = Math.max(edges[2] - edges[0], edges[3] - edges[1]) > LARGEST_GLYPH ? Math.round : Number;
    const [left, top, right, bottom] = edges.map((edge) => snap(edge * this.#scale));
    const context = this.#withAlpha(alpha);
    if (mirrored) context.setTransform(-1, 0, 0, 1, left + right, 0);
    context.drawImage(this.#source(file, color), fromLeft, fromTop, fromRight - fromLeft, fromBottom - fromTop,
        left, top, right - left, bottom - top);
    if (mirrored) context.resetTransform();
  }

  veil(color, alpha) {
    const context = this.#withAlpha(alpha);
    context.fillStyle = cssColor(color);
    context.fillRect(0, 0, this.#canvas.width, this.#canvas.height);
  }

  openSurface() {
    this.#target = this.#surface ??= newContext(this.#canvas);
    this.#target.clearRect(0, 0, this.#canvas.width, this.#canvas.height);
  }

  closeSurface(alpha) {
    this.#target = this.#screen;
    this.#withAlpha(alpha).drawImage(this.#surface.canvas, 0, 0);
  }

  #withAlpha(alpha) {
    this.#target.globalAlpha = Math.min(Math.max(alpha, 0), 1);
    return this.#target;
  }

  #source(file, color) {
    if (color === WHITE) return this.#sheets.bitmap(file);
    const key = file + cssColor(color);
    if (!this.#tints.has(key)) this.#tints.set(key, {canvas: tinted(this.#sheets.bitmap(file), color)});
    const tint = this.#tints.get(key);
    tint.used = true;
    return tint.canvas;
  }

  #fit() {
    const canvas = this.#canvas;
    const room = canvas.parentElement.getBoundingClientRect();
    const zoom = Math.min(room.width / this.#view.width, room.height / this.#view.height);
    const [width, height] =
        [this.#view.width, this.#view.height].map((side) => Math.max(1, Math.round(side * zoom * devicePixelRatio)));
    canvas.style.width = `${width / devicePixelRatio}px`;
    canvas.style.height = `${height / devicePixelRatio}px`;
    if (width === canvas.width && height === canvas.height) return;
    Object.assign(canvas, {width, height});
    this.#scale = Math.max(width / this.#view.width, height / this.#view.height);
    this.dropCopies();
  }
}
