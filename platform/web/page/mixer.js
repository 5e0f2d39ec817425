import {onGesture} from './gestures.js';
import {now} from './time.js';

const CHANNELS = 12;
/** A clip that is ready later than this, in seconds, comes in where it would be by now, not at its start. */
const GRACE = {music: 2, effect: 0.3};
/** Any other clip of more seconds than this accompanies a scene, and has no grace. */
const LONGEST_EFFECT = 5;

/**
 * Plays clips as Host promises, through Web Audio. What is playing goes by a clock of its own, so it is the same to the
 * game whether a clip is heard, has yet to arrive, or waits for the first touch.
 */
export class Mixer {
  #clips;
  #downloads;
  #context = null;
  #output;
  /** By clip: {priority, loop, began, source, gain}; `began` once its step is on show, the last two once it sounds. */
  #voices = new Map();
  /** By clip, the promise of its decoded samples. */
  #buffers = new Map();
  #volumes = new Map();
  #pausedAt = null;
  #timePaused = 0;

  /** `clips` has {file, seconds, music, loopStart} by name. */
  constructor(clips, downloads) {
    this.#clips = clips;
    this.#downloads = downloads;
    // At every gesture, since iOS takes the sound away again for a call or an alarm.
    onGesture(() => {
      this.#context ??= this.#open();
      this.#followPause();
    });
  }

  play(clip, priority, loop) {
    this.stop(clip);
    if (this.#clips[clip].music) this.#dropOtherMusic(clip);
    else if (!this.#freeChannel(priority)) return;
    this.#voices.set(clip, {priority, loop});
  }

  /** The files of the clips that wait for their step to be shown. Music is large, and can join in later. */
  cuedFiles() {
    return this.#cuedEffects().map((clip) => this.#clips[clip].file);
  }

  async decodeCued() {
    await Promise.all(this.#cuedEffects().map((clip) => this.#buffer(clip)));
  }

  /** Starts what the game has played since the last call. The picture may have taken its time, and they go together. */
  startCued() {
    for (const [clip, voice] of this.#voices) {
      if (voice.began !== undefined) continue;
      voice.began = this.#time();
      this.#sound(clip);
    }
  }

  stop(clip) {
    this.#voices.get(clip)?.source?.stop();
    this.#voices.delete(clip);
  }

  stopAll() {
    for (const clip of this.#voices.keys()) this.stop(clip);
  }

  isPlaying(clip) {
    const voice = this.#voices.get(clip);
    return voice !== undefined && (voice.loop || this.#age(voice) < this.#clips[clip].seconds);
  }

  setVolume(clip, volume) {
    this.#volumes.set(clip, volume);
    const gain = this.#voices.get(clip)?.gain;
    if (gain) gain.gain.value = volume;
  }

  setPaused(paused) {
    if (paused === (this.#pausedAt !== null)) return;
    if (!paused) this.#timePaused += now() - this.#pausedAt;
    this.#pausedAt = paused ? now() : null;
    this.#followPause();
  }

  /** Frees the decoded clips that are not playing. */
  dropIdleClips() {
    for (const clip of this.#buffers.keys()) {
      if (!this.isPlaying(clip)) this.#drop(clip);
    }
  }

  #time() {
    return (this.#pausedAt ?? now()) - this.#timePaused;
  }

  #age(voice) {
    return voice.began === undefined ? 0 : this.#time() - voice.began;
  }

  #isInGrace(clip, voice) {
    const {seconds, music} = this.#clips[clip];
    return music ? this.#age(voice) < GRACE.music : seconds <= LONGEST_EFFECT && this.#age(voice) < GRACE.effect;
  }

  #cuedEffects() {
    return [...this.#voices].filter(([clip, {began}]) => began === undefined && !this.#clips[clip].music)
        .map(([clip]) => clip);
  }

  #open() {
    if (!window.AudioContext) return null;
    const context = new AudioContext();
    // Ducks the mix when many clips add up.
    this.#output = new DynamicsCompressorNode(context, {threshold: -3, knee: 0, ratio: 20, attack: 0, release: 0.2});
    this.#output.connect(context.destination);
    context.onstatechange = () => this.#soundAll();
    context.resume().catch(() => {}); // Even during a pause: iOS wants the first start to come from a gesture.
    return context;
  }

  #followPause() {
    const change = this.#pausedAt === null ? this.#context?.resume() : this.#context?.suspend();
    change?.then(() => this.#soundAll(), () => {}); // If it is refused, the next gesture asks again.
  }

  #drop(clip) {
    this.stop(clip);
    this.#buffers.delete(clip);
  }

  /** A minute of decoded music takes over 20 MB. */
  #dropOtherMusic(kept) {
    for (const [clip, {music}] of Object.entries(this.#clips)) {
      if (music && clip !== kept) this.#drop(clip);
    }
  }

  #freeChannel(priority) {
    const busy = [...this.#voices].filter(([clip]) => !this.#clips[clip].music && this.isPlaying(clip));
    if (busy.length < CHANNELS) return true;
    const [weakest, voice] = busy.reduce((a, b) => b[1].priority < a[1].priority ? b : a);
    if (voice.priority <= priority) this.stop(weakest);
    return voice.priority <= priority;
  }

  #soundAll() {
    for (const clip of this.#voices.keys()) this.#sound(clip);
  }

  /** Makes a playing clip heard, if that is possible yet. One that cannot be had stays silent until the next try. */
  async #sound(clip) {
    const voice = this.#voices.get(clip);
    const isDue = () => this.#context?.state === 'running' && this.#voices.get(clip) === voice && !voice.source &&
        voice.began !== undefined && (this.isPlaying(clip) || this.#isInGrace(clip, voice));
    const buffer = isDue() && await this.#buffer(clip);
    if (buffer && isDue()) this.#start(clip, voice, buffer);
  }

  async #buffer(clip) {
    if (!this.#buffers.has(clip)) this.#buffers.set(clip, this.#decode(clip));
    const buffer = await this.#buffers.get(clip);
    if (!buffer) this.#buffers.delete(clip);
    return buffer;
  }

  async #decode(clip) {
    try {
      const blob = await this.#downloads.get(this.#clips[clip].file);
      const decoder = this.#context ?? new OfflineAudioContext(1, 1, 48000); // The first touch may not have ended yet.
      return await decoder.decodeAudioData(await blob.arrayBuffer());
    } catch {
      return null;
    }
  }

  #start(clip, voice, buffer) {
    const {seconds, music, loopStart} = this.#clips[clip];
    if (this.#isInGrace(clip, voice)) voice.began = this.#time();
    const offset = this.#age(voice) % seconds;
    voice.gain = new GainNode(this.#context, {gain: this.#volumes.get(clip) ?? 1});
    voice.source =
        new AudioBufferSourceNode(this.#context, {buffer, loop: voice.loop, loopStart, loopEnd: loopStart + seconds});
    voice.source.connect(voice.gain).connect(this.#output);
    voice.source.onended = () => voice.gain.disconnect();
    // The file of a piece of music runs on into its start again, which only a loop must hear.
    voice.source.start(0, offset, music && !voice.loop ? seconds - offset : undefined);
  }
}
