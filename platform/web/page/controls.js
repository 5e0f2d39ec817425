/** Reports fingers, the mouse's left button and the arrow keys to the stage. */
export class Controls {
  /** While false, new presses are ignored. */
  enabled = false;

  #down = new Set();

  /** `keys` has the game's keys by the browser's names for them. */
  constructor(canvas, view, stage, keys) {
    const inView = ({clientX, clientY}) => {
      const box = canvas.getBoundingClientRect();
      return [(clientX - box.left) / box.width * view.width, (clientY - box.top) / box.height * view.height];
    };
    const cancel = (contact) => this.#down.delete(contact) && stage.cancel(contact);
    const cancelAll = () => this.#down.forEach(cancel);

    // The margins around the picture count too, for a tap anywhere.
    const area = canvas.parentElement;
    area.addEventListener('pointerdown', (event) => {
      if (!this.enabled || event.button !== 0) return;
      this.#down.add(event.pointerId);
      stage.press(event.pointerId, ...inView(event));
    });
    addEventListener('pointermove', (event) => {
      if (this.#down.has(event.pointerId)) stage.move(event.pointerId, ...inView(event));
    });
    addEventListener('pointerup', (event) => {
      if (this.#down.delete(event.pointerId)) stage.release(event.pointerId, ...inView(event));
    });
    addEventListener('pointercancel', (event) => cancel(event.pointerId));
    addEventListener('blur', cancelAll);
    document.addEventListener('visibilitychange', cancelAll);

    addEventListener('keydown', (event) => {
      if (this.enabled && !event.repeat && event.key.startsWith('Arrow')) stage.pressKey(keys[event.key]);
    });

    // Whatever the styles say, iOS zooms at a double tap or a pinch and shows a magnifier under a resting finger.
    const prevent = (event) => event.cancelable && event.preventDefault();
    area.addEventListener('touchstart', prevent, {passive: false});
    for (const type of ['gesturestart', 'contextmenu']) addEventListener(type, prevent);
  }
}
