#pragma once

#include <string>
#include <vector>

#include "platform/host.h"

namespace brimwald {

/// A text of the information screens: paragraphs of ready-broken lines, with an empty line between two of them.
/// "{maker}", "{email}" and "{social}" stand for the build's settings.
class PageText {
 public:
  PageText() = default;
  /// A file that is missing has no lines, and the debug log tells of it.
  PageText(Host& host, const std::string& file);

  /// From 0. One that the file lacks has no lines.
  std::vector<std::string> paragraph(std::size_t index) const;
  /// The same as one text, which Canvas::text breaks into its lines.
  std::string block(std::size_t index) const;

 private:
  std::vector<std::vector<std::string>> paragraphs_;
};

}  // namespace brimwald
