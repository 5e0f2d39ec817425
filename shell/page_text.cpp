/*
 * Reads an included text, fills in the build's settings and splits it into paragraphs, which
 * callers fetch by index as lines or as one block.
 */
#include "shell/page_text.h"

#include <sstream>

#include "shell/settings.h"

namespace brimwald {
namespace {

void fill_in(std::string& line, std::string_view mark, std::string_view setting) {
  // Replaces only the first mark of its kind in a line.
  if (const auto at = line.find(mark); at != std::string::npos) line.replace(at, mark.size(), setting);
}

}  // namespace

// Starts with one empty paragraph, so back() is valid from the first line on.
PageText::PageText(Host& host, const std::string& file) : paragraphs_(1) {
  const auto text = host.read_included("texts/" + file);
  if (!text) host.log("Missing text: " + file);
  std::istringstream lines(text.value_or(""));
  for (std::string line; std::getline(lines, line);) {
    // Comes before the test for an empty line, or a file with CRLF endings would never start a new
    // paragraph.
    if (line.ends_with('\r')) line.pop_back();
    if (line.empty()) {
      // Two empty lines in a row make an empty paragraph and shift the later indices.
      paragraphs_.emplace_back();
      continue;
    }
    fill_in(line, "{maker}", settings::kMaker);
    fill_in(line, "{email}", settings::kContactEmail);
    fill_in(line, "{social}", settings::kContactSocial);
    paragraphs_.back().push_back(line);
  }
}

std::vector<std::string> PageText::paragraph(std::size_t index) const {
  return index < paragraphs_.size() ? paragraphs_[index] : std::vector<std::string>();
}

std::string PageText::block(std::size_t index) const {
  std::string text;
  // The lines "a" and "b" become "a#b#".
  for (const std::string& line : paragraph(index)) text += line + '#';
  return text;
}

}  // namespace brimwald
