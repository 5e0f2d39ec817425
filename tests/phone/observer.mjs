/**
 * Runs in the page before the game does, and notes in `seen` what the game asks of the browser.
 * `pictures` has the pictures' names by the SHA-1 of their sheets.
 */
export function observe(pictures) {
  const seen = window.seen = {frames: 0, firstFrameAt: null, pictures: [], held: [], vibrations: 0, sounds: []};
  /** Every picture that a frame of this page has shown, once. */
  seen.ever = [];
  const after = (owner, name, note) => {
    const original = owner[name];
    owner[name] = function(...parameters) {
      const result = original.apply(this, parameters);
      note(this, ...parameters);
      return result;
    };
  };

  const names = new Map();
  const decode = window.createImageBitmap;
  window.createImageBitmap = async (blob) => {
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-1', await blob.arrayBuffer()));
    const bitmap = await decode(blob);
    names.set(bitmap, pictures[btoa(String.fromCharCode(...digest))]);
    seen.held = [...names.values()];
    return bitmap;
  };
  after(ImageBitmap.prototype, 'close', (bitmap) => {
    names.delete(bitmap);
    seen.held = [...names.values()];
  });

  let drawn = null;
  after(CanvasRenderingContext2D.prototype, 'drawImage', (context, image) => {
    if (drawn === null) {
      drawn = [];
      queueMicrotask(() => {
        seen.firstFrameAt ??= Date.now();
        ++seen.frames;
        [seen.pictures, drawn] = [drawn, null];
        for (const picture of seen.pictures) if (!seen.ever.includes(picture)) seen.ever.push(picture);
        dispatchEvent(new Event('frame'));
      });
    }
    // Tinted pictures go by way of another canvas.
    if (!names.has(image) && image.picture === undefined) return;
    context.canvas.picture = names.get(image) ?? image.picture;
    drawn.push(context.canvas.picture);
  });

  if (Navigator.prototype.vibrate) after(Navigator.prototype, 'vibrate', () => ++seen.vibrations);
  after(AudioBufferSourceNode.prototype, 'start', (source, when, offset) => {
    seen.sounds.push(Object.assign(source, {offset}));
  });
}
