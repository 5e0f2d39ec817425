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

/** New windows, the share sheet and the clipboard. */
export class Links {
  hasShareSheet = 'share' in navigator;

  #offerTimer;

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
    this.#attempt('Copy the link · Copiar el enlace', () =>
      navigator.clipboard?.writeText(address).then(() => true, () => false) ?? copyBySelection(address));
  }

  /** `action` says whether the browser allowed it. If not, it is offered on a real button, which all obey. */
  #attempt(label, action) {
    withGesture(async () => {
      if (await action()) return;
      const button = document.querySelector('#offer');
      const withdraw = () => button.hidden = true;
      Object.assign(button, {textContent: label, hidden: false});
      button.onclick = () => {
        withdraw();
        action();
      };
      clearTimeout(this.#offerTimer);
      this.#offerTimer = setTimeout(withdraw, OFFER_MILLISECONDS);
    });
  }
}
