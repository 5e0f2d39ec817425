#pragma once

#include <string>

#include "tools/bake/catalogue.h"
#include "tools/bake/svg.h"

namespace brimwald::bake {

/// Puts the pieces of one of the cast together, as the attributes of a <figure> element ask.
std::string figure_markup(const Catalogue& catalogue, Variables given);

}  // namespace brimwald::bake
