// The progress file, in the browser's storage. That throws when it is refused or full, and then keeps what it had.

const KEY = 'Brimwald/records.ini';

/** The text; null if there is no file; undefined if it cannot be read. */
export function read() {
  try {
    return localStorage.getItem(KEY);
  } catch {
    return undefined;
  }
}

export function write(text) {
  try {
    localStorage.setItem(KEY, text);
    return true;
  } catch {
    return false;
  }
}
