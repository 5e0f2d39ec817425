// Bakes content/ into the game's assets. content/README.md tells how it is used.

#include <algorithm>
#include <atomic>
#include <iostream>
#include <set>
#include <thread>

#include "tools/bake/recipe.h"

namespace brimwald::bake {
namespace {

namespace fs = std::filesystem;

/// The baked files. A folder beside theirs has one stamp for each entry: a hash of its inputs, then its index lines.
class Assets {
 public:
  // The folders are made first, since the workers write into them and remove_strays lists them.
  Assets(const Catalogue& catalogue, Path folder) : catalogue_(catalogue), folder_(std::move(folder)) {
    for (const Path& made : folders()) fs::create_directories(made);
  }

  /// Bakes the entries whose names start with one of `wanted`, or all. Returns whether none failed.
  bool bake(const Words& wanted) {
    // Music and layers take longest and stand late in the catalogue, so the work goes from its end.
    const auto& entries = catalogue_.entries();
    std::vector<Outcome> outcomes(entries.size());
    // Each decrement hands one index to one worker: 3 entries give 2, 1, 0, and a negative number
    // sends a worker home. The counter is signed for that reason. No lock is needed, because
    // outcomes has its full size already and each slot has a single writer.
    std::atomic<int> left = static_cast<int>(entries.size());
    const auto work = [&] {
      for (int i = --left; i >= 0; i = --left) {
        const auto names_it = [&](const std::string& start) { return entries[i].name.starts_with(start); };
        if (wanted.empty() || std::any_of(wanted.begin(), wanted.end(), names_it)) outcomes[i] = bake(entries[i]);
      }
    };
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::jthread(work);
    // Clearing joins the threads; the steps below read the stamps that they write.
    workers.clear();

    write_indexes();
    copy_texts();
    remove_strays();
    return report(outcomes);
  }

 private:
  struct Outcome {
    bool baked = false;
    std::string error;
  };

  // The empty part makes "out/assets" and "out/assets/" alike, so that both give
  // "out/assets.stamps" and not a file name inside the folder.
  Path stamps() const { return (folder_ / "").parent_path() += ".stamps"; }
  std::vector<Path> folders() const { return {folder_ / "pictures", folder_ / "clips", stamps()}; }
  Path stamp(const Entry& entry) const { return stamps() / entry.name; }
  Path folder_of(const Entry& entry) const { return folder_ / (entry.is_clip() ? "clips" : "pictures"); }

  // The recipe is made on each run, as its inputs are part of the hash, but its costly bake is
  // skipped if the stamp agrees and the first output file is there. Errors become an Outcome,
  // since an exception that left a worker thread would end the program.
  Outcome bake(const Entry& entry) const {
    try {
      const Recipe recipe = entry.is_clip() ? clip_recipe(catalogue_, entry) : picture_recipe(catalogue_, entry);
      // The line break belongs to the comparison: without it a hash of 12 would match a stamp that
      // starts with 123.
      const std::string hash =
          std::to_string(std::hash<std::string>()(BRIMWALD_BAKE_VERSION + entry.line + recipe.inputs)) + '\n';
      const bool present = fs::exists(folder_of(entry) / (entry.name + (entry.is_clip() ? ".ogg" : ".0.webp")));
      if (present && fs::exists(stamp(entry)) && read_file(stamp(entry)).starts_with(hash)) return {};
      // The old stamp goes first and the new one is written after the bake has returned. A bake
      // that fails thus leaves no stamp, and the entry is tried again next time.
      fs::remove(stamp(entry));
      write_file(stamp(entry), hash + recipe.bake(folder_of(entry)));
      return {.baked = true};
    } catch (const std::exception& error) {
      return {.error = error.what()};
    }
  }

  // Reads the stamps of the whole catalogue, not just of this run, so baking a few names still
  // gives full indexes. Their order is the catalogue's, whichever worker finished first.
  void write_indexes() const {
    std::string pictures;
    std::string clips;
    for (const Entry& entry : catalogue_.entries()) {
      if (!fs::exists(stamp(entry))) continue;
      const std::string stamped = read_file(stamp(entry));
      (entry.is_clip() ? clips : pictures) += stamped.substr(stamped.find('\n') + 1);
    }
    write_file(folder_ / "pictures.txt", pictures);
    write_file(folder_ / "clips.txt", clips);
  }

  void copy_texts() const {
    // Removed first, so that texts deleted from the content vanish here too. The copy takes the
    // files of the folder but does not go down into subfolders.
    fs::remove_all(folder_ / "texts");
    if (fs::exists(catalogue_.folder() / "texts")) fs::copy(catalogue_.folder() / "texts", folder_ / "texts");
  }

  /// Removes the files of names that have left the catalogue.
  void remove_strays() const {
    std::set<std::string> names;
    for (const Entry& entry : catalogue_.entries()) names.insert(entry.name);
    for (const Path& folder : folders()) {
      for (const auto& file : fs::directory_iterator(folder)) {
        // The name ends at the first dot: "owl.0.webp" belongs to "owl". A name in the catalogue
        // must therefore hold no dot, or its own files would count as strays.
        if (!names.contains(split(file.path().filename().string(), '.').front())) fs::remove_all(file.path());
      }
    }
  }

  bool report(const std::vector<Outcome>& outcomes) const {
    int baked = 0;
    int failed = 0;
    // Outcomes stand at the same places as the entries. An entry that was up to date or not wanted
    // is in neither count.
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
      if (outcomes[i].baked) ++baked;
      if (outcomes[i].error.empty()) continue;
      std::cerr << "bake: " << catalogue_.entries()[i].name << ": " << outcomes[i].error << '\n';
      ++failed;
    }
    std::cout << "bake: " << baked << " baked, " << failed << " in error\n";
    return failed == 0;
  }

  // Borrowed, so the catalogue must outlive this object.
  const Catalogue& catalogue_;
  Path folder_;
};

int run_command(const Words& arguments) {
  if (arguments.size() == 4 && arguments[0] == "--sketch") {
    sketch(Catalogue(arguments[1]), arguments[2], arguments[3]);
    return 0;
  }
  if (arguments.size() < 2 || arguments[0].starts_with("-")) {
    fail("usage: bake CONTENT ASSETS [NAME...], or bake --sketch CONTENT PICTURE|FILE.svg OUT.png");
  }
  const Catalogue catalogue(arguments[0]);
  // With no names given the list is empty, which bakes the whole catalogue.
  return Assets(catalogue, arguments[1]).bake({arguments.begin() + 2, arguments.end()}) ? 0 : 1;
}

}  // namespace
}  // namespace brimwald::bake

int main(int argc, char** argv) {
  try {
    return brimwald::bake::run_command({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::cerr << "bake: " << error.what() << '\n';
    return 1;
  }
}
