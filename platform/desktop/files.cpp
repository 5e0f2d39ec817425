#include "platform/desktop/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <string>

namespace brimwald {
namespace {

class Descriptor {
 public:
  Descriptor(const std::filesystem::path& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (number_ >= 0) close(number_);
  }

  int number() const { return number_; }

 private:
  int number_;
};

bool write_to_disk(const std::filesystem::path& file, std::string_view text) {
  const Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC);
  while (!text.empty()) {
    const auto written = write(out.number(), text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return fsync(out.number()) == 0;
}

}  // namespace

StoredFile read_whole_file(const std::filesystem::path& file) {
  using Status = StoredFile::Status;
  const Descriptor in(file, O_RDONLY | O_NONBLOCK);
  if (in.number() < 0) return {errno == ENOENT ? Status::Missing : Status::Unreadable};
  struct stat about {};
  if (fstat(in.number(), &about) != 0 || !S_ISREG(about.st_mode)) return {Status::Unreadable};

  StoredFile result{Status::Read};
  std::array<char, 16384> buffer{};
  while (const auto count = read(in.number(), buffer.data(), buffer.size())) {
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return {Status::Unreadable};
    result.text.append(buffer.data(), static_cast<std::size_t>(count));
  }
  return result;
}

bool replace_file(const std::filesystem::path& file, std::string_view text) {
  // Named after the process, so that two running games never write into one temporary file.
  const std::string temporary = file.string() + '.' + std::to_string(getpid()) + ".new";
  if (!write_to_disk(temporary, text) || std::rename(temporary.c_str(), file.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  fsync(Descriptor(file.parent_path(), O_RDONLY | O_DIRECTORY).number());  // Makes the rename last.
  return true;
}

}  // namespace brimwald
