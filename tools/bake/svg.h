#pragma once

#include <map>
#include <string>

#include "tools/bake/catalogue.h"

/// Turns the art's sources, with their variables and inserts (content/README.md), into plain SVG.
namespace brimwald::bake {

using Variables = std::map<std::string, std::string>;

struct SvgFile {
  Variables root;    ///< The root's attributes.
  std::string body;  ///< What the root holds, variables filled in.

  bool has(const std::string& id) const { return body.find(" id=\"" + id + '"') != std::string::npos; }
};

SvgFile load_svg(const Path& file, Variables variables);

/// The markup of a file's body with all that it inserts.
std::string resolve_inserts(const Catalogue& catalogue, const std::string& body);

/// The markup of one frame of a picture or layer.
std::string frame_markup(const Catalogue& catalogue, const Entry& picture, int frame);

/// Wraps markup into a document of the given size, with the style sheet.
std::string document(const Catalogue& catalogue, const std::string& markup, int width, int height);

}  // namespace brimwald::bake
