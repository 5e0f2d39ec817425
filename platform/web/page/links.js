import {withGesture} from './gestures.js';

const OFFER_MILLISECONDS = 6000;

/** For pages without HTTPS, which have no navigator.clipboard. */
function copyBySelection(text) {
  const field = Object.assign(document.createElement('textarea'), {value: text, readOnly: true});
  field.style.cssText = 'position: fixed; opacity: 0; -webkit-user-select: text; user-select: text';
  document.body.append(field);
  field.select();
  field.setSelectionRange(0, text.length);
  const copied = document.execCommand('copy');
  field.remove();
  return copied;
}

/** New windows, the share sheet and the clipboard. `onCopied` hears of each copy once it has succeeded. */
export class Links {
  hasShareSheet = 'share' in navigator;

  #offerTimer;
  #onCopied;

  constructor(onCopied) {
    this.#onCopied = onCopied;
  }

  open(address, target, features) {
    this.#attempt('Open the link · Abrir el enlace', () => {
      const opened = window.open(address, target || '_blank', features);
      if (opened) opened.opener = null;
      return opened !== null;
    });
  }

  share(address) {
    this.#attempt('Share · Compartir', () => navigator.share({title: document.title, url: address})
        .then(() => true, (error) => error.name !== 'NotAllowedError'));
  }

  copy(address) {
    const copy = () => navigator.clipboard?.writeText(address).then(() => true, () => false) ?? copyBySelection(address);
    this.#attempt('Copy the link · Copiar el enlace', copy, () => this.#onCopied());
  }

  /**
   * `action` says whether the browser allowed it, and then `done` runs. If not, it is offered on a real button, which
   * all obey.
   */
  #attempt(label, action, done = () => {}) {
    withGesture(async () => {
      if (await action()) return done();
      console.log(`${label}: the browser refused`);
      const button = document.querySelector('#offer');
      const withdraw = () => button.hidden = true;
      Object.assign(button, {textContent: label, hidden: false});
      button.onclick = async () => {
        withdraw();
        if (await action()) done();
      };
      clearTimeout(this.#offerTimer);
      this.#offerTimer = setTimeout(withdraw, OFFER_MILLISECONDS);
    });
  }
}
