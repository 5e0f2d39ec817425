#include "platform/desktop/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace brimwald {
namespace {

class Descriptor {
 public:
  Descriptor(const std::filesystem::path& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (number_ >= 0) close(number_);
  }

  int number() const { return number_; }

 private:
  int number_;
};

bool write_all(int out, std::string_view text) {
  while (!text.empty()) {
    const auto written = write(out, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool same_file(int descriptor, const std::filesystem::path& path) {
  struct stat held {};
  struct stat named {};
  return fstat(descriptor, &held) == 0 && stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

/// What `file` names once any links are followed, which may not be there yet; nothing for a loop of links.
std::optional<std::filesystem::path> through_links(const std::filesystem::path& file) {
  std::filesystem::path path = file;
  for (int link = 0; link < 40; ++link) {
    std::error_code error;
    if (!is_symlink(symlink_status(path, error))) return path;
    const std::filesystem::path target = read_symlink(path, error);
    if (error) return std::nullopt;
    path = path.parent_path() / target;  // Which is the target itself if that is absolute.
  }
  return std::nullopt;
}

/// The temporary file beside `file`, open and locked: a game that was killed while saving left it unlocked, and one
/// that is saving now holds the lock until it has renamed it.
std::optional<Descriptor> lock_temporary(const std::filesystem::path& file, bool wait) {
  const std::filesystem::path temporary = temporary_of(file);
  for (;;) {
    Descriptor out(temporary, O_WRONLY | O_CREAT);
    if (out.number() < 0) return std::nullopt;
    int locked = 0;
    do locked = flock(out.number(), LOCK_EX | (wait ? 0 : LOCK_NB));
    while (locked != 0 && errno == EINTR);
    if (locked != 0) return std::nullopt;
    // The game that held the lock may have renamed the file meanwhile; then this one starts afresh.
    if (same_file(out.number(), temporary)) return out;
  }
}

}  // namespace

StoredFile read_whole_file(const std::filesystem::path& file, std::size_t largest) {
  using Status = StoredFile::Status;
  const Descriptor in(file, O_RDONLY | O_NONBLOCK);
  if (in.number() < 0) return {errno == ENOENT ? Status::Missing : Status::Unreadable};
  struct stat about {};
  if (fstat(in.number(), &about) != 0 || !S_ISREG(about.st_mode) || static_cast<std::size_t>(about.st_size) > largest) {
    return {Status::Unreadable};
  }

  StoredFile result{Status::Read};
  std::array<char, 16384> buffer{};
  while (const auto count = read(in.number(), buffer.data(), buffer.size())) {
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return {Status::Unreadable};
    result.text.append(buffer.data(), static_cast<std::size_t>(count));
    if (result.text.size() > largest) return {Status::Unreadable};  // It grows while it is read.
  }
  return result;
}

std::filesystem::path temporary_of(const std::filesystem::path& file) {
  return through_links(file).value_or(file).string() + ".new";
}

bool update_file(const std::filesystem::path& file, std::size_t largest, const ProgressChange& change) {
  const std::optional<std::filesystem::path> followed = through_links(file);
  if (!followed) return false;
  const std::filesystem::path& target = *followed;
  const std::optional<Descriptor> out = lock_temporary(target, true);
  if (!out) return false;
  // Renamed or removed while still locked, so that no other game takes it up half-written.
  const auto removed = [&](bool result) {
    unlink(temporary_of(target).c_str());
    return result;
  };
  const std::optional<std::string> text = change(read_whole_file(target, largest));
  if (!text) return removed(true);
  if (text->size() > largest) return removed(false);

  // The file's permissions come before its first byte, which a killed save may leave there.
  struct stat old {};
  const bool written = (stat(target.c_str(), &old) != 0 || fchmod(out->number(), old.st_mode & 07777) == 0) &&
                       ftruncate(out->number(), 0) == 0 && write_all(out->number(), *text) && fsync(out->number()) == 0;
  if (!written || std::rename(temporary_of(target).c_str(), target.c_str()) != 0) return removed(false);
  fsync(Descriptor(target.parent_path(), O_RDONLY | O_DIRECTORY).number());  // Makes the rename last.
  return true;
}

void remove_abandoned_temporary(const std::filesystem::path& file) {
  std::error_code error;
  if (exists(temporary_of(file), error)) {
    // Removed while locked, or a game that has just taken it up would find nothing to rename.
    if (const std::optional<Descriptor> abandoned = lock_temporary(file, false)) {
      unlink(temporary_of(file).c_str());
    }
  }

  // Earlier versions named theirs after the process, as in "records.ini.4711.new".
  const std::string stem = file.filename().string() + '.';
  for (std::filesystem::directory_iterator entry(file.parent_path(), error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name.size() <= stem.size() + 4 || !name.starts_with(stem) || !name.ends_with(".new")) continue;
    const std::string number = name.substr(stem.size(), name.size() - stem.size() - 4);
    if (number.empty() || number.size() > 9 || number.find_first_not_of("0123456789") != std::string::npos) continue;
    if (kill(static_cast<pid_t>(std::stol(number)), 0) != 0 && errno == ESRCH) unlink(entry->path().c_str());
  }
}

ProgressFile::ProgressFile(std::filesystem::path file) : file_(std::move(file)) { remove_abandoned_temporary(file_); }

StoredFile ProgressFile::read() const { return read_whole_file(file_, kLargestProgressFile); }

bool ProgressFile::update(const ProgressChange& change) const {
  return update_file(file_, kLargestProgressFile, change);
}

}  // namespace brimwald
