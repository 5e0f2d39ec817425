// What the engines' drivers share.

import {setTimeout as sleep} from 'node:timers/promises';

/**
 * Does `dispatch`, and returns once the page has had an event of that type, which the driver's answer may not wait for.
 */
export async function whenThePageHas(engine, type, dispatch) {
  await engine.evaluate((name) => {
    window.dispatched = new Promise((resolve) => addEventListener(name, () => resolve(), {once: true}));
  }, type);
  await dispatch();
  await engine.evaluate(() => dispatched);
}

/** Runs in the page before anything else, and keeps its uncaught errors for the driver to read. */
export function catchErrors() {
  const errors = window.pageErrors = [];
  // Not every engine's stack begins with the message.
  const describe = (error) => error instanceof Error ? `${error}\n${error.stack}` : String(error);
  addEventListener('error', ({error, message}) => errors.push(error ? describe(error) : message));
  addEventListener('unhandledrejection', ({reason}) => errors.push(describe(reason)));
}

/** The page's errors since the last call. The page may be between two documents, and then has none. */
export async function takeErrors(engine) {
  return await engine.evaluate(() => window.pageErrors?.splice(0) ?? []).catch(() => []) ?? [];
}

/** Asks the page until `condition` gives something, or fails after `patience` milliseconds or at a page error. */
export async function poll(engine, condition, value, patience) {
  const until = Date.now() + patience;
  for (;;) {
    const result = await engine.evaluate(condition, value);
    if (result) return result;
    if (Date.now() > until) throw new Error(`waited ${patience} ms for ${condition}`);
    await engine.noteErrors();
    if (engine.errors.length > 0) throw new Error(`the page failed: ${engine.errors[0]}`);
    await sleep(20);
  }
}
