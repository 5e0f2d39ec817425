// A browser starts sound, opens windows and shares only for a gesture, and a touch is one only once it ends.

const pointersDown = new Set();
let waiting = null;

/** Calls `action` from within every gesture. */
export function onGesture(action) {
  for (const type of ['touchend', 'mouseup', 'keydown']) addEventListener(type, action);
}

/** The game acts on a press, up to a step later: calls `action` as that finger lifts, or now if it just has. */
export function withGesture(action) {
  if (pointersDown.size > 0) waiting = action;
  else action();
}

addEventListener('pointerdown', (event) => pointersDown.add(event.pointerId));
addEventListener('pointerup', (event) => pointersDown.delete(event.pointerId));
for (const type of ['pointercancel', 'blur']) {
  addEventListener(type, () => {
    pointersDown.clear();
    waiting = null;
  });
}
onGesture(() => {
  const action = waiting;
  waiting = null;
  action?.();
});
