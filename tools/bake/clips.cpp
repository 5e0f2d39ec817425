/*
 * Builds the recipe for each audio clip: its inputs as text, and a function that renders it with
 * outside programs. Music goes from score to MIDI to samples, effects are mixed from sox layers,
 * and voices are spoken and then filtered. All three paths meet in a Studio, which passes raw
 * float files between the programs and the Sound type, then levels and encodes the result. The
 * functions refer to the catalogue's entry, so the catalogue has to outlive the recipes.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include "tools/bake/recipe.h"

namespace brimwald::bake {
namespace {

// Both the conversion from seconds to samples and the raw format given to the programs rest on
// this rate, so they cannot drift apart.
constexpr int kRate = 44100;
constexpr double kMusicLoudness = -23;
constexpr double kJingleLoudness = -21;
constexpr double kVoiceLoudness = -16;
/// Leaves room for the overshoot of a lossy encoder.
constexpr double kHighestPeak = -2.5;

// 20 decibels are a factor of ten: -20 gives 0.1 and -40 gives 0.01.
double amplitude(double decibels) { return std::pow(10, decibels / 20); }

/// Samples, with the channels interleaved.
struct Sound {
  std::vector<float> samples;
  int channels = 1;

  // Rounds to whole frames before multiplying by the channels, so a length does not split a stereo
  // pair: 0.02 seconds are 882 frames, or 1764 stereo samples.
  std::size_t length_of(double seconds) const {
    return static_cast<std::size_t>(std::lround(seconds * kRate)) * channels;
  }

  float peak() const {
    float highest = 0;
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    return highest;
  }

  // The shorter sound is filled up with silence. Samples are added by index, so both need the same
  // number of channels.
  void mix(const Sound& other, float gain) {
    samples.resize(std::max(samples.size(), other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[i] += other.samples[i] * gain;
  }

  // The limits are relative to the peak. The end has the lower one, -54 against -40 decibels, so a
  // fading tail is kept longer than a faint start.
  void trim_silence() {
    const auto above = [top = peak()](double decibels) {
      return [floor = top * amplitude(decibels)](float sample) { return std::abs(sample) > floor; };
    };
    const auto end = samples.rend() - std::find_if(samples.rbegin(), samples.rend(), above(-54));
    const auto start = std::find_if(samples.begin(), samples.end(), above(-40)) - samples.begin();
    // Dividing and multiplying by the channels rounds down to a whole frame: in stereo a start of
    // 5 becomes 4, which keeps left and right from changing places.
    samples = {samples.begin() + start / channels * channels, samples.begin() + end / channels * channels};
  }

  void cut(double seconds) {
    samples.resize(std::min(samples.size(), length_of(seconds)));
    const std::size_t fade = std::min(samples.size(), length_of(0.3));
    for (std::size_t i = 0; i < fade; ++i) {
      // Runs backwards from the last sample, which is multiplied by 0. A sound that was already
      // short enough is faded as well.
      samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
  }

  // Adds what rings on past the loop's end to its beginning, so the tail is heard when the loop
  // comes round. Of 12 seconds folded to 10, the last 2 go on top of the first 2. The length has
  // to be above zero, and a shorter sound is filled up with silence.
  void fold(double seconds) {
    const std::size_t length = length_of(seconds);
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
  }

  void level(double loudness) {
    const double top = peak();
    if (top == 0) fail("it is silent");
    const std::size_t block = length_of(0.02);
    double power = 0;
    double sounding = 0;
    for (std::size_t start = 0; start < samples.size(); start += block) {
      double sum = 0;
      for (std::size_t i = start; i < std::min(start + block, samples.size()); ++i) sum += samples[i] * samples[i];
      // Blocks of 20 ms that are 36 decibels or more below the peak do not count, so pauses do not
      // pull the average down. The block with the peak does count: even one such sample among 1764
      // gives 1/42 of it, against a limit of about 1/63, so the division below is not by zero.
      if (std::sqrt(sum / static_cast<double>(block)) < top * amplitude(-36)) continue;
      power += sum;
      sounding += static_cast<double>(block);
    }
    // The peak has the last word. With an average of 0.1 and a peak of 0.9, a target of -16 asks
    // for a gain of 1.58, but the peak allows 0.75 / 0.9 = 0.83, and the clip stays quieter than
    // its target.
    const double gain = std::min(amplitude(loudness) / std::sqrt(power / sounding), amplitude(kHighestPeak) / top);
    for (float& sample : samples) sample *= static_cast<float>(gain);
  }
};

/// Runs the sound programs for one clip in a scratch folder of its own.
class Studio {
 public:
  // The encoded file lies beside the scratch folder and not in it, so it remains when the folder
  // is removed.
  Studio(const Path& folder, const std::string& clip) : result_(folder / (clip + ".ogg")), scratch_(folder / clip) {
    std::filesystem::create_directories(scratch_);
  }
  // A copy would remove the folder while the other object still uses it.
  Studio(const Studio&) = delete;
  Studio& operator=(const Studio&) = delete;
  ~Studio() {
    // The overload with an error code does not throw on a file system error, which matters when
    // the destructor runs during another failure.
    std::error_code ignored;
    std::filesystem::remove_all(scratch_, ignored);
  }

  std::string file(const std::string& name) const { return scratch_ / name; }
  void run(const Words& command) const { bake::run(command, file("log")); }

  Sound read(const std::string& name, int channels) const {
    const std::string bytes = read_file(file(name));
    Sound sound{std::vector<float>(bytes.size() / sizeof(float)), channels};
    if (bytes.empty()) fail("it is empty");
    // The bytes are taken as they are, so the file has to hold 32-bit floats without a header, as
    // raw describes them.
    std::memcpy(sound.samples.data(), bytes.data(), sound.samples.size() * sizeof(float));
    return sound;
  }

  /// Passes an input through sox's effects.
  Sound sox(const Words& input, const Words& effects) const {
    // With -R sox uses the same random numbers in every run, so equal inputs give equal noise and
    // dither. The output is mono whatever the input was.
    run(Words{"sox", "-R"} + input + raw("out", 1) + effects);
    return read("out", 1);
  }

  /// Makes a sound an input for sox.
  Words input(const Sound& sound) const {
    // Each call overwrites the same file, so the words it returns have to be used before the next
    // call.
    write_file(file("in"), {reinterpret_cast<const char*>(sound.samples.data()), sound.samples.size() * sizeof(float)});
    return raw("in", sound.channels);
  }

  /// Levels and encodes the clip, and gives its line of the index: name, length in samples, whether it is streamed.
  std::string finish(Sound sound, double loudness, bool streamed) const {
    sound.level(loudness);
    run(Words{"sox", "-R"} + input(sound) + Words{"-C", "1", "--comment", "", result_});
    // The length is in frames: 88200 stereo samples are written as 44100.
    return result_.stem().string() + ' ' + std::to_string(sound.samples.size() / sound.channels) +
           (streamed ? " 1\n" : " 0\n");
  }

 private:
  Words raw(const std::string& name, int channels) const {
    // A raw file says nothing about itself, so type, rate and channels are spelled out, ahead of
    // the file name they apply to.
    return {"-t", "f32", "-r", std::to_string(kRate), "-c", std::to_string(channels), file(name)};
  }

  Path result_;
  Path scratch_;
};

Recipe music_recipe(const Path& content, const Entry& clip) {
  const Path score = content / "music" / (clip.name + ".abc");
  const std::string abc = read_file(score);
  std::optional<double> length;
  for (const auto& line : split(abc, '\n')) {
    // ABC treats a line that starts with a percent sign as a comment, so the score can carry its
    // length. If there are several, the last one counts.
    if (line.starts_with("% length ")) length = to_number(words(line).at(2));
  }
  if (clip.kind == Entry::Kind::Loop && !length) fail("a loop needs its '% length'");

  return {abc, [&clip, score, length](const Path& folder) {
            const Studio studio(folder, clip.name);
            studio.run({"abc2midi", score, "-o", studio.file("midi")});
            studio.run(words("fluidsynth -ni -q -g 0.4 -o synth.dynamic-sample-loading=1 -T raw -O float") +
                       Words{"-r", std::to_string(kRate), "-F", studio.file("played"), BRIMWALD_SOUND_FONT,
                             studio.file("midi")});
            Sound sound = studio.read("played", 2);
            if (clip.kind == Entry::Kind::Loop) {
              // A loop is not trimmed, because its length is counted from the very start of the
              // rendering.
              sound.fold(*length);
            } else {
              sound.trim_silence();
              if (length) sound.cut(*length);
            }
            const bool jingle = clip.kind == Entry::Kind::Jingle;
            return studio.finish(sound, jingle ? kJingleLoudness : kMusicLoudness, !jingle);
          }};
}

Recipe effect_recipe(const Path& content, const Entry& clip) {
  std::string own;
  bool inside = false;
  for (const auto& line : read_table(content / "sounds/effects.txt")) {
    // A line without indentation starts a new recipe and so switches the copying on or off; the
    // indented lines after it belong to it.
    if (line.front() != ' ') inside = words(line).front() == clip.name;
    if (inside) own += line + '\n';
  }
  if (own.empty()) fail("sounds/effects.txt has no recipe for it");

  // Trimming drops the last newline, which would otherwise leave an empty line without a first
  // word.
  return {own, [&clip, lines = split(trim(own), '\n')](const Path& folder) {
            // Up to eight layers at full volume add up to no more than 1. The final loudness does
            // not depend on it, as level sets that afterwards.
            constexpr float kHeadroom = 0.125F;
            const Studio studio(folder, clip.name);
            Sound sound;
            for (std::size_t i = 1; i < lines.size(); ++i) {
              const Words effects = words(lines[i]);
              if (effects.front() == "then") {
                // Replaces all that has been mixed so far by its filtered form; layers on later
                // lines are added unfiltered.
                sound = studio.sox(studio.input(sound), {effects.begin() + 1, effects.end()});
              } else {
                sound.mix(studio.sox({"-n"}, effects), kHeadroom);
              }
            }
            sound.trim_silence();
            return studio.finish(sound, to_number(words(lines[0]).at(1)), false);
          }};
}

/// The four cells of the row that starts with `key`.
Words row_of(const Path& table, const std::string& key) {
  for (const auto& line : read_table(table)) {
    Words cells = split(line, '|');
    for (auto& cell : cells) cell = trim(cell);
    // Rows with another number of cells are passed over, so the callers can use indexes up to 3.
    if (cells.size() == 4 && cells[0] == key) return cells;
  }
  fail(table.string() + " has no row for " + key);
}

Recipe voice_recipe(const Path& content, const Entry& clip) {
  const Words line = row_of(content / "voices/lines.txt", clip.name);
  const Words speaker = row_of(content / "voices/speakers.txt", line[1]);
  Recipe recipe{.bake = [&clip, line, speaker](const Path& folder) {
    const Studio studio(folder, clip.name);
    const std::string spoken = studio.file("spoken.wav");
    // The plus sign joins a voice and a variant, as espeak-ng expects, and "--" ends the options,
    // so a text may begin with a dash.
    studio.run(Words{"espeak-ng", "-m", "-v", line[2] + '+' + speaker[1], "-w", spoken} + words(speaker[2]) +
               Words{"--", line[3]});
    // Lowering by 9 decibels first leaves room for the resampling and the speaker's own effects.
    Sound sound = studio.sox({spoken}, Words{"gain", "-9", "rate", std::to_string(kRate)} + words(speaker[3]));
    sound.trim_silence();
    return studio.finish(sound, kVoiceLoudness, false);
  }};
  // Both rows go in, so a change to the line or to its speaker changes the inputs. No cell can
  // contain the separator, as the rows were split at it.
  for (const auto& cell : line + speaker) recipe.inputs += cell + '|';
  return recipe;
}

}  // namespace

// Expects an entry for which is_clip holds, since everything but effects and voices is treated as
// a score.
Recipe clip_recipe(const Catalogue& catalogue, const Entry& clip) {
  if (clip.kind == Entry::Kind::Effect) return effect_recipe(catalogue.folder(), clip);
  if (clip.kind == Entry::Kind::Voice) return voice_recipe(catalogue.folder(), clip);
  return music_recipe(catalogue.folder(), clip);
}

}  // namespace brimwald::bake
