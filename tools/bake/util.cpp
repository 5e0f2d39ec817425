/*
 * Reads and writes files, cuts up and converts text, and runs other programs for the bake tools.
 * Failed reads, writes, number conversions and runs end in fail(), which throws, so callers have
 * no result codes to check. The text helpers return new strings, and read_table and run are built
 * on them and on read_file.
 */
#include "tools/bake/util.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace brimwald::bake {

void fail(const std::string& why) { throw std::runtime_error(why); }

std::string read_file(const Path& file) {
  const std::ifstream in(file, std::ios::binary);
  if (!in) fail("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void write_file(const Path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary);
  // Flushing here brings out write errors, such as a full disk, that would go unnoticed in the
  // destructor.
  if (!(out << bytes << std::flush)) fail("cannot write " + file.string());
}

std::vector<std::string> read_table(const Path& file) {
  auto lines = split(read_file(file), '\n');
  // The test for empty must come first, as front() needs a character. Lines that stay keep their
  // blanks.
  std::erase_if(lines, [](const std::string& line) { return trim(line).empty() || trim(line).front() == '#'; });
  return lines;
}

Words words(const std::string& text) {
  std::istringstream in(text);
  return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // Empty pieces are kept: "a||b" gives three, and an empty text gives one, so front() is valid on
  // the result.
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first));
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // Inserted text is not searched again, so `to` may contain `from`, as it does in with_own_ids.
  // `from` must not be empty, or the loop would not end.
  for (auto at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

double to_number(const std::string& text) {
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  // Blanks around the number are fine, but "4px" and an empty text fail.
  if (end == text.c_str() || !trim(end).empty()) fail("'" + text + "' is no number");
  return number;
}

std::string to_text(double number) {
  std::ostringstream out;
  // The stream's default keeps six significant digits and drops trailing zeros, so 10.0 becomes
  // "10".
  out << number;
  return out.str();
}

void run(const Words& command, const Path& log) {
  // The argument list points into this copy, which must live until the spawn.
  Words own = command;
  std::vector<char*> arguments;
  for (auto& word : own) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Must follow the opening of the log: both streams then share one file position and do not
  // overwrite each other.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) fail("cannot run " + command[0]);

  int status = 0;
  // A nonzero status covers both an exit code other than 0 and death by a signal.
  if (waitpid(child, &status, 0) < 0 || status != 0) fail(command[0] + " failed: " + trim(read_file(log)));
}

}  // namespace brimwald::bake
