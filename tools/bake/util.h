#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Files, words and programs. Whatever fails here throws std::runtime_error, which fails the entry being baked.
namespace brimwald::bake {

using Path = std::filesystem::path;
using Words = std::vector<std::string>;

[[noreturn]] void fail(const std::string& why);

std::string read_file(const Path& file);
void write_file(const Path& file, std::string_view bytes);
/// The lines of a table file, less the empty ones and the comments.
std::vector<std::string> read_table(const Path& file);

Words words(const std::string& text);
std::vector<std::string> split(std::string_view text, char separator);
std::string trim(std::string_view text);
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);
double to_number(const std::string& text);
std::string to_text(double number);

/// Runs a program, without a shell. What it prints goes to `log`, and into the error if it fails.
void run(const Words& command, const Path& log);

inline Words operator+(Words first, const Words& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace brimwald::bake
