/*
 * Reads SVG sources, fills in their {{...}} expressions and replaces their insert, picture and
 * figure tags with the markup these stand for. load_svg handles the text of one file; Expansion
 * calls it for each source and works through the tags in the result, calling itself for whatever
 * they bring in. Variables go down by value, so an inserted source sees its tag's attributes and
 * query settings but not the variables of the file around it. Braces are filled in before tags are
 * read, so a tag's attributes may hold expressions.
 */
#include "tools/bake/svg.h"

#include <algorithm>
#include <utility>

#include "tools/bake/figure.h"

namespace brimwald::bake {
namespace {

constexpr auto kNowhere = std::string::npos;
// Nested calls of inserts() that are allowed: the twelfth still works and the thirteenth fails.
// Figures use up a level too.
constexpr int kDeepestInsert = 12;

/// Replaces each stretch from `open` to `close` by what `with` makes of the text between them.
template <class With>
std::string replace_between(const std::string& text, const std::string& open, const std::string& close, With with) {
  std::string result;
  std::size_t done = 0;
  for (auto start = text.find(open); start != kNowhere; start = text.find(open, done)) {
    const auto inside = start + open.size();
    const auto end = text.find(close, inside);
    if (end == kNowhere) fail("'" + open + "' is never closed");
    // What `with` returns is not searched again, so Expansion has to expand nested markup before
    // it hands it back.
    result.append(text, done, start - done).append(with(text.substr(inside, end - inside)));
    done = end + close.size();
  }
  return result.append(text, done);
}

Variables attributes(const std::string& tag) {
  const auto pieces = split(tag, '"');
  Variables result;
  // Splitting at the quotes puts names at even places and values at odd ones: ` x="1" y="2"` gives
  // ` x=`, `1`, ` y=`, `2` and an empty rest, which the bound leaves out.
  for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
    const std::string name = trim(pieces[i]);
    result[name.substr(0, name.find('='))] = pieces[i + 1];
  }
  return result;
}

/// "w/2-4"
std::string evaluate(const std::string& expression, const Variables& variables) {
  // A lone name returns its text as it is, so only variables used in arithmetic must be numbers.
  if (const auto whole = variables.find(expression); whole != variables.end()) return whole->second;
  auto sign = expression.find_first_of("+-*/");
  const auto variable = variables.find(trim(expression.substr(0, sign)));
  if (variable == variables.end()) fail("no variable for {{" + expression + "}}");

  double value = to_number(variable->second);
  // Works from left to right without precedence: with w=20, "w/2-4" gives 6 and "w-4/2" gives 8.
  // Only the first term may be a variable.
  while (sign != kNowhere) {
    // Starts two places on, so that a minus directly behind an operator stays with its number, as
    // in "w*-1".
    const auto next = expression.find_first_of("+-*/", sign + 2);
    const double operand = to_number(expression.substr(sign + 1, next - sign - 1));
    const char operation = expression[sign];
    if (operation == '+') value += operand;
    if (operation == '-') value -= operand;
    if (operation == '*') value *= operand;
    if (operation == '/') value /= operand;
    sign = next;
  }
  return to_text(value);
}

/// "racer-1:a|2*b"
std::string pick(std::string list, const Variables& variables) {
  std::string index = "frame";
  const auto colon = list.find(':');
  // The colon ends an index only if it comes before the first bar and a known variable opens the
  // list; otherwise it belongs to the first entry, as in "fill:red|fill:blue". The list is not
  // trimmed yet, so a blank before the variable prevents the match.
  if (colon < list.find('|') && variables.contains(list.substr(0, list.find_first_of("+-*/:")))) {
    index = list.substr(0, colon);
    list.erase(0, colon + 1);
  }
  std::vector<std::string> entries;
  for (const auto& written : split(list, '|')) {
    const std::string entry = trim(written);
    const auto star = entry.find_first_not_of("0123456789");
    // "2*b" stands for two entries "b"; an entry without leading digits and a star is kept whole.
    if (star != kNowhere && star > 0 && entry[star] == '*') {
      entries.insert(entries.end(), std::stoul(entry), entry.substr(star + 1));
    } else {
      entries.push_back(entry);
    }
  }
  // Negative indexes take the first entry, fractions are cut off and large ones wrap: with
  // racer=3, "racer-1:a|2*b" has index 2 in a, b, b and gives "b".
  return entries[static_cast<std::size_t>(std::max(0.0, to_number(evaluate(index, variables)))) % entries.size()];
}

// Renames ids and the references to them together, so that one source can be inserted twice in a
// document. Nested inserts collect prefixes, the outer one in front: "i2-i1-hat".
std::string with_own_ids(std::string markup, const std::string& prefix) {
  for (const std::string_view mark : {" id=\"", "href=\"#", "url(#"})
    markup = replace_all(markup, mark, std::string(mark).append(prefix));
  return markup;
}

/// Expands one source and, depth first, all that it inserts.
class Expansion {
 public:
  explicit Expansion(const Catalogue& catalogue) : catalogue_(catalogue) {}

  /// "folder/file#id?name=value"
  std::string source(const std::string& source, Variables variables) {
    const auto place_and_query = split(source, '?');
    if (place_and_query.size() > 1) {
      for (const auto& setting : split(place_and_query[1], '&')) {
        // Query settings replace attributes of the same name. A setting without "=" gets its own
        // name as its value.
        variables[split(setting, '=').front()] = split(setting, '=').back();
      }
    }
    const auto file_and_id = split(place_and_query[0], '#');
    const SvgFile file = load_svg(catalogue_.folder() / "art" / (file_and_id[0] + ".svg"), std::move(variables));
    if (file_and_id.size() == 1) return inserts(file.body);
    if (!file.has(file_and_id[1])) fail("there is no " + place_and_query[0]);
    // The whole body goes along, undrawn, because the chosen element may refer to gradients or
    // shapes elsewhere in it.
    return "<defs>" + inserts(file.body) + "</defs><use href=\"#" + file_and_id[1] + "\"/>";
  }

  std::string inserts(std::string body) {
    if (++depth_ > kDeepestInsert) fail("a source inserts itself");
    body = elements(body, "<insert ", [&](Variables& given) { return source(given["source"], given); });
    body = elements(body, "<picture ",
                    [&](Variables& given) { return source(catalogue_.find(given["name"]).source, given); });
    body = elements(body, "<figure ", [&](Variables& given) { return inserts(figure_markup(catalogue_, given)); });
    --depth_;
    return body;
  }

 private:
  template <class Expand>
  std::string elements(const std::string& body, const std::string& open, Expand expand) {
    return replace_between(body, open, "/>", [&](const std::string& tag) {
      Variables given = attributes(tag);
      // Taken out of the variables, since it places the group around the markup and is not meant
      // for the source.
      const auto transform = given.extract("transform");
      const std::string markup = expand(given);
      return (transform ? "<g transform=\"" + transform.mapped() + "\">" : "<g>") +
             with_own_ids(markup, "i" + std::to_string(++inserted_) + "-") + "</g>";
    });
  }

  const Catalogue& catalogue_;
  int depth_ = 0;
  // Counts on through the whole expansion, at all depths, which keeps the id prefixes distinct.
  int inserted_ = 0;
};

}  // namespace

SvgFile load_svg(const Path& file, Variables variables) {
  // Comments go first, so tags and braces inside them are never expanded.
  const std::string text = replace_between(read_file(file), "<!--", "-->", [](const std::string&) { return ""; });
  const auto root = text.find("<svg");
  // If "<svg" is missing, this search starts at npos and fails too, so checking `body` covers
  // both.
  const auto body = text.find('>', root);
  const auto end = text.rfind("</svg>");
  if (body == kNowhere || end == kNowhere) fail(file.string() + " is no SVG file");

  SvgFile svg{.root = attributes(text.substr(root + 4, body - root - 4))};
  for (const auto& [name, value] : svg.root) {
    // Root attributes are defaults: data-w="20" sets w only if the caller gave none. The same
    // holds for frame below, which data-frame can set.
    if (name.starts_with("data-")) variables.emplace(name.substr(5), value);
  }
  variables.emplace("frame", "0");
  svg.body = replace_between(text.substr(body + 1, end - body - 1), "{{", "}}", [&](const std::string& inside) {
    return inside.find('|') == kNowhere ? evaluate(trim(inside), variables) : pick(inside, variables);
  });
  return svg;
}

std::string resolve_inserts(const Catalogue& catalogue, const std::string& body) {
  return Expansion(catalogue).inserts(body);
}

std::string frame_markup(const Catalogue& catalogue, const Entry& picture, int frame) {
  std::string markup = Expansion(catalogue).source(picture.source, {{"frame", std::to_string(frame)}});
  if (picture.kind != Entry::Kind::Layer) return markup;
  std::string tiled = "<defs><g id=\"whole-layer\">" + markup + "</g></defs>";
  // Copies one width to either side make what overhangs one edge show at the other: at width 400,
  // a shape from 390 to 420 also covers -10 to 20.
  for (const int x : {-picture.width, picture.width, 0}) {
    tiled += R"(<use href="#whole-layer" x=")" + std::to_string(x) + "\"/>";
  }
  return tiled;
}

std::string document(const Catalogue& catalogue, const std::string& markup, int width, int height) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 )" +
         std::to_string(width) + ' ' + std::to_string(height) + "\"><style>" +
         read_file(catalogue.folder() / "art/style.css") + "</style>" + markup + "</svg>";
}

}  // namespace brimwald::bake
