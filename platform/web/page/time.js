// Times are in seconds.

export const now = () => performance.now() / 1000;

export const sleep = (seconds) => new Promise((resolve) => setTimeout(resolve, Math.ceil(seconds * 1000)));

export const nextEvent = (target, type) =>
  new Promise((resolve) => target.addEventListener(type, resolve, {once: true}));
