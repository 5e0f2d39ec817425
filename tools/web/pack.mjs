// Puts the web build together as a folder of static files:
//
//   node pack.mjs ASSETS WORK OUT
//
// WORK holds the compiled program, and keeps the converted files from one run to the next. All but the page, its
// manifest and its icons goes into a folder named after its contents, so that no cache can ever mix two builds.

import {execFile} from 'node:child_process';
import {createHash} from 'node:crypto';
import fs from 'node:fs';
import {cpus} from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {promisify} from 'node:util';

const RATE = 44100;
// An MP3 has some silence at both ends, and each browser trims it differently. So music is followed by its own start,
// and loops from a point well inside, where any stretch of its exact length repeats without a gap.
const LOOP_START = 0.25;

// The page downloads ahead in this order, and within a group the small files first. It only decides who waits less.
const GROUPS = [
  {turn: 0, files: /intro|font|sn_menus/},
  {turn: 2, files: /_(sky|landmarks|ground)\.|\d[a-c]2?\.mp3/}, // Sceneries, and the racers' voices
  {turn: 3, files: /_(normal|walk|run|jump|burn|down|electro|win)\.\d/}, // The racers
  {turn: 4, files: /_(av|d|cp)_|aventura\.\d|podium|bios|creditos/}, // What no single race shows
];
const USUAL_TURN = 1;
const MUSIC_TURN = 5;

const [assets, work, out] = process.argv.slice(2);
const script = fileURLToPath(import.meta.url);
const page = path.join(script, '../../../platform/web/page');
const licences = path.join(script, '../../../licences');

const read = (...parts) => fs.readFileSync(path.join(...parts));
const list = (folder) => fs.existsSync(folder) ? fs.readdirSync(folder).sort() : [];
const changed = (file) => fs.statSync(file, {throwIfNoEntry: false})?.mtimeMs ?? 0;

/** Gives `name` of WORK, after making it anew if it is older than its source. `command` gets the file to write. */
async function convert(source, name, command) {
  const result = path.join(work, 'converted', name);
  if (changed(result) <= Math.max(changed(source), changed(script))) {
    const unfinished = path.join(work, 'converted', `new.${name}`);
    const [program, ...parameters] = command(unfinished);
    await promisify(execFile)(program, parameters);
    fs.renameSync(unfinished, result);
  }
  return read(result);
}

/** As MP3, which the browsers of both Android and iOS decode. */
async function addClips(files) {
  const clips = {};
  const jobs = read(assets, 'clips.txt').toString().trim().split('\n').map((line) => {
    const [name, samples, streamed] = line.split(' ');
    const music = streamed === '1';
    const file = `clips/${name}.mp3`;
    clips[name] = {file, seconds: samples / RATE, music, loopStart: music ? LOOP_START : 0};
    const source = path.join(assets, 'clips', `${name}.ogg`);
    const effects = music ? ['repeat', '1', 'trim', '0', `${Number(samples) + 2 * LOOP_START * RATE}s`] : [];
    return async () => files[file] =
        await convert(source, `${name}.mp3`, (result) => ['sox', '-R', source, '-C', '-6.5', result, ...effects]);
  });
  await Promise.all(cpus().map(async () => {
    while (jobs.length > 0) await jobs.shift()();
  }));
  return clips;
}

function icon(size) {
  const sheet = path.join(assets, 'pictures/spr_icono.0.webp');
  const withoutMargin = ['-crop', '2', '2', '512', '512'];
  return convert(sheet, `icon-${size}.png`,
      (result) => ['dwebp', sheet, ...withoutMargin, '-resize', size, size, '-o', result]);
}

/** The files of this build, by name. */
async function gather() {
  const files = {'brimwald.wasm': read(work, 'brimwald.wasm')};
  for (const sheet of list(path.join(assets, 'pictures'))) files[`pictures/${sheet}`] = read(assets, 'pictures', sheet);
  const clips = await addClips(files);
  const music = Object.values(clips).filter((clip) => clip.music).map((clip) => clip.file);
  const turn = (name) =>
    GROUPS.find((group) => group.files.test(name))?.turn ?? (music.includes(name) ? MUSIC_TURN : USUAL_TURN);
  const sizes = Object.fromEntries(Object.keys(files).sort().map((name) => [name, files[name].length])
      .sort(([a, sizeOfA], [b, sizeOfB]) => turn(a) - turn(b) || sizeOfA - sizeOfB));
  const texts = ['pictures.txt', ...list(path.join(assets, 'texts')).map((text) => `texts/${text}`)];
  const included = Object.fromEntries(texts.map((name) => [name, read(assets, name).toString()]));

  files['contents.js'] = Object.entries({sizes, clips, included})
      .map(([name, value]) => `export const ${name} = ${JSON.stringify(value)};\n`).join('');
  files['brimwald.js'] = read(work, 'brimwald.js');
  for (const name of list(page).filter((file) => file.endsWith('.js'))) files[name] = read(page, name);
  return files;
}

function write(name, contents) {
  fs.mkdirSync(path.dirname(path.join(out, name)), {recursive: true});
  fs.writeFileSync(path.join(out, name), contents);
}

fs.mkdirSync(path.join(work, 'converted'), {recursive: true});
const files = await gather();
const hash = createHash('sha256');
for (const name of Object.keys(files).sort()) hash.update(name).update(files[name]);
const build = hash.digest('hex').slice(0, 12);

fs.rmSync(out, {recursive: true, force: true});
for (const [name, contents] of Object.entries(files)) write(`${build}/${name}`, contents);
for (const size of ['192', '512']) write(`icon-${size}.png`, await icon(size));
for (const name of list(licences)) write(`licences/${name}`, read(licences, name));
write('manifest.json', read(page, 'manifest.json'));
write('index.html', read(page, 'index.html').toString().replace('{{build}}', build));
