/**
 * Runs in the page before the game does, and takes chance out of it: the seed is always the same, and with `pacer` a
 * test moves the game on step by step, so that nothing passes unseen however busy the machine is.
 */
export function pace() {
  let draws = 0;
  crypto.getRandomValues = (values) => values.fill(++draws);

  /** More than a step and a half, after which exactly one step is due. */
  const STRIDE_MILLISECONDS = 200;
  const realNow = performance.now.bind(performance);
  const realSetTimeout = setTimeout;
  let lead = 0;
  /** Set from the first `step` until `letGo`. */
  let stoppedAt = null;
  /** The timers that have run out since the last frame; null while a step is allowed. */
  let heldTimers = null;

  performance.now = () => stoppedAt ?? realNow() + lead;
  window.setTimeout = (action, milliseconds) => realSetTimeout(() => heldTimers ? heldTimers.push(action) : action(),
      stoppedAt !== null && milliseconds < STRIDE_MILLISECONDS ? 0 : milliseconds);

  function releaseTimers() {
    const actions = heldTimers ?? [];
    heldTimers = null;
    for (const action of actions) action();
  }

  window.pacer = {
    /** Lets one more frame be shown, and then stops the page's clock and timers. */
    step: () => new Promise((resolve) => {
      stoppedAt = performance.now() + STRIDE_MILLISECONDS;
      addEventListener('frame', () => resolve(void (heldTimers = [])), {once: true});
      releaseTimers();
    }),
    letGo() {
      lead = performance.now() - realNow();
      stoppedAt = null;
      releaseTimers();
    },
  };
}
