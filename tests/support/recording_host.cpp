/*
 * Stands in for a device: requests are written down in public fields, and answers come from fields
 * that a test sets beforehand. Progress lives either in memory or, if progress_file is set, in a
 * real file, and reading and updating make the same choice.
 */
#include "tests/support/recording_host.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace brimwald {

std::string assets_folder() { return BRIMWALD_ASSETS; }

int RecordingHost::times_played(Clip clip) const {
  return static_cast<int>(std::count_if(plays.begin(), plays.end(), [&](const Play& p) { return p.clip == clip; }));
}

void RecordingHost::play(Clip clip, int priority, Repeat repeat) {
  plays.push_back({clip, priority, repeat});
  // A set, so one stop ends a clip however often it was played, while `plays` keeps each call.
  playing.insert(clip);
}

std::optional<std::string> RecordingHost::read_included(std::string_view name) {
  if (const auto own = included.find(name); own != included.end()) return own->second;
  const std::ifstream file(assets_folder() + '/' + std::string(name), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

StoredFile RecordingHost::read_progress() {
  if (progress_file) return progress_file->read();
  return progress.status == StoredFile::Status::Read ? progress : StoredFile{progress.status};
}

bool RecordingHost::update_progress(const ProgressChange& change) {
  if (progress_file) return progress_file->update(change);
  const std::optional<std::string> text = change(read_progress());
  if (text && writable) progress = {StoredFile::Status::Read, *text};
  // A change that gives no text asks for no write, so it succeeds even on a host that isn't
  // writable.
  return !text || writable;
}

void RecordingHost::share_link(const std::string& address, std::function<void()> on_copied) {
  shares.push_back(address);
  // Runs before share_link returns, whereas CopiedLater leaves the call to the test.
  if (sharing == Sharing::CopiedAtOnce) on_copied();
  if (sharing == Sharing::CopiedLater) finish_copy = std::move(on_copied);
}

}  // namespace brimwald
