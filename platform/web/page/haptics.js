import {now} from './time.js';

/** By effect number: milliseconds of vibration and of rest, in turn. */
const PATTERNS = {
  1: [12], // A stride
  3: [20], // A jump, and GO
  5: [40], // The start of a countdown
  28: [25, 20, 25, 20, 25, 20, 25, 20, 25, 20, 60], // Struck by lightning
  32: [35, 35, 35, 35, 35], // Three missiles fired
  38: [80, 60, 80, 60, 240], // The podium
  77: [110, 50, 40], // Knocked down by a cactus
  81: [220, 40, 70], // Hit by a missile
  82: [40, 30, 160], // Thunder
  86: [70], // A red or green missile fired
  89: [50, 30, 90], // A blue missile fired
  93: [25, 50, 45], // A cactus dropped
  101: [20, 40, 35, 30, 55, 20, 110], // A burst of speed
};

/** Plays haptic effects where the browser can vibrate. */
export class Haptics {
  #busyUntil = 0;

  play(effect) {
    const pattern = PATTERNS[effect];
    if (!pattern || !navigator.vibrate) return;
    // A new pattern ends the old one, and a hit must not be cut short by the next stride.
    const end = now() + pattern.reduce((sum, milliseconds) => sum + milliseconds) / 1000;
    if (end < this.#busyUntil) return;
    this.#busyUntil = end;
    navigator.vibrate(pattern);
  }
}
