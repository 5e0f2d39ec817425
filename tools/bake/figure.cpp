/*
 * Turns the loose SVG pieces of one of the cast into the markup of a posed figure. The angles come
 * from a table of poses, and the joints are laid out from the hips outwards, twice over: the first
 * layout tells how low the figure reaches, the second stands it on the ground. The pieces then go
 * into a defs block and are shown from back to front through use elements, while effects bound to
 * a piece gather apart and go over the body.
 */
#include "tools/bake/figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace brimwald::bake {
namespace {

constexpr double kMiddle = 125;
constexpr double kGround = 215;
constexpr std::string_view kInk = R"(stroke="#2b1b17" stroke-width="6" stroke-linejoin="round" stroke-linecap="round")";
// Red, green and blue are scaled and alpha is kept: a red of 200 becomes 160. The region is wider
// than the default because a bounding box leaves out strokes, and the outline of a thin limb would
// be cut.
constexpr std::string_view kShade = R"svg(
<filter id="far-side" x="-1" y="-1" width="3" height="3" color-interpolation-filters="sRGB">
<feColorMatrix values=".8 0 0 0 0  0 .77 0 0 0  0 0 .84 0 0  0 0 0 1 0"/></filter>)svg";
constexpr std::string_view kHalves = R"svg(
<clipPath id="above-hips"><path d="M-125-215H125V1H-125Z"/></clipPath>
<clipPath id="below-hips"><path d="M-125-1H125V99H-125Z"/></clipPath>)svg";
/// The hips of a seated figure are this far above the ground.
constexpr double kSeat = 12;
/// An arm that holds a prop swings hardly any farther back than this, or the prop would vanish behind the body.
constexpr double kCarryingAngle = 36;

struct Point {
  double x = 0;
  double y = 0;
};

/// Where a piece hangs, and how far it is turned clockwise.
struct Joint {
  Point at;
  double degrees = 0;

  // The offset is measured along this joint's turned axes, and the turn counts for what hangs on
  // the new joint. As y points down, a joint at 90 degrees takes the offset (0, 10) to (-10, 0).
  Joint next(Point offset, double turn = 0) const {
    const double sine = std::sin(degrees * std::numbers::pi / 180);
    const double cosine = std::cos(degrees * std::numbers::pi / 180);
    return {{at.x + offset.x * cosine - offset.y * sine, at.y + offset.x * sine + offset.y * cosine}, degrees + turn};
  }
};

constexpr std::size_t kNear = 0;
constexpr std::size_t kFar = 1;
using Limb = std::array<Joint, 3>;

struct Pose {
  double x = 0, lift = 0, spin = 0, lean = 0, head = 0;
  // Near side first, then far. Each angle is relative to the part above it: shoulder and elbow, or
  // hip, knee and ankle.
  std::array<std::array<double, 2>, 2> arms{};
  std::array<std::array<double, 3>, 2> legs{};
  double swing = 0;
  std::string face = "calm";
  std::string effect = "-";
};

// The rows of one name are its frames and come round again: with 4 rows, frame 5 takes row 1,
// counted from 0.
Pose read_pose(const Path& table, const std::string& name, std::size_t frame) {
  std::vector<Words> rows;
  for (const auto& line : read_table(table)) {
    if (Words row = words(line); row[0] == name) rows.push_back(std::move(row));
  }
  if (rows.empty()) fail("there is no pose '" + name + "'");
  const Words& row = rows[frame % rows.size()];
  if (row.size() != 19) fail("a line of the pose '" + name + "' has not 19 columns");
  const auto n = [&](std::size_t column) { return to_number(row[column]); };
  return {.x = n(1),
          .lift = n(2),
          .spin = n(3),
          .lean = n(4),
          .head = n(5),
          .arms = {{{n(6), n(7)}, {n(8), n(9)}}},
          .legs = {{{n(10), n(11), n(12)}, {n(13), n(14), n(15)}}},
          .swing = n(16),
          .face = row[17],
          .effect = row[18]};
}

/// "7" is 07-oquessa.svg, "tavi" is tavi.svg.
Path figure_file(const Path& cast, const std::string& who) {
  const std::string numbered = (who.size() == 1 ? "0" : "") + who + '-';
  // Directory order is unspecified, so a prefix must belong to one file.
  for (const auto& file : std::filesystem::directory_iterator(cast)) {
    if (file.path().filename().string().starts_with(numbered)) return file.path();
  }
  return cast / (who + ".svg");
}

std::string placing(const Joint& joint) {
  return "translate(" + to_text(joint.at.x) + ' ' + to_text(joint.at.y) + ") rotate(" + to_text(joint.degrees) + ')';
}

std::string use(const std::string& id, const Joint& joint) {
  return "<use href=\"#" + id + "\" transform=\"" + placing(joint) + "\"/>";
}

class Figure {
 public:
  Figure(SvgFile pieces, SvgFile effects, Pose pose)
      : pieces_(std::move(pieces)), effects_(std::move(effects)), pose_(std::move(pose)) {
    // Below 36 degrees a tenth of the difference is kept, so -24 becomes 30. From 36 up the pose's
    // own angle stays.
    double& shoulder = pose_.arms[kFar][0];
    if (pieces_.has("prop")) shoulder = std::max(shoulder, std::lerp(kCarryingAngle, shoulder, 0.1));
  }

  std::string head_alone() {
    head_ = {};
    const std::string behind = hair();
    return definitions() + behind + head();
  }

  std::string whole() {
    pose_at({0, 0});
    // Moving the hips moves the lowest point by as much. If the first layout reaches 90 below the
    // hips and the lift is 10, the hips go to 215 - 10 - 90 = 115 and the lowest point to 205.
    pose_at({kMiddle + pose_.x, kGround - pose_.lift - lowest()});

    std::string body = pieces_.has("cape") ? piece("cape", torso_.next(point("cape"), pose_.swing)) : "";
    body += hair();
    body += shaded(arm(kFar));
    body += shaded(leg(kFar));
    if (pieces_.has("prop")) {
      body += piece("prop", {arms_[kFar][2].at, torso_.degrees});
      // The hand is laid over the prop once more. It goes through use, since piece would add its
      // overlay a second time.
      body += use("hand", arms_[kFar][2]);
    }
    body += leg(kNear);
    body += torso();
    body += head();
    body += arm(kNear);
    if (effects_.has(pose_.effect + "-filter")) {
      body = "<g filter=\"url(#" + pose_.effect + "-filter)\">" + body + "</g>";
    }
    return definitions() + effect("behind", {}) + body + overlays_ + effect("front", {});
  }

 private:
  const std::string& measure(const std::string& name) const {
    const auto value = pieces_.root.find("data-" + name);
    if (value == pieces_.root.end()) fail("the figure lacks data-" + name);
    return value->second;
  }
  double length(const std::string& name) const { return to_number(measure(name)); }
  Point point(const std::string& name) const {
    const auto pair = split(measure(name), ',');
    return {to_number(pair.front()), to_number(pair.back())};
  }

  // The gap between the hips shrinks as the near leg leads: a lead of 20 degrees halves it, 40
  // closes it, and from 60 on the hips have changed sides at half the gap. Legs hang from the hips
  // and not from the torso, so a lean does not move them.
  void pose_at(Point middle) {
    const Joint hips{middle, pose_.spin};
    torso_ = hips.next({}, pose_.lean);
    head_ = torso_.next(point("neck"), pose_.head);
    // The hips turn with the near leg as it leads, so that both strides are of one length.
    const double hips_apart =
        length("hips") * std::clamp(1 - (pose_.legs[kNear][0] - pose_.legs[kFar][0]) / 40, -0.5, 1.0);
    for (const std::size_t side : {kNear, kFar}) {
      const double forwards = side == kNear ? -1 : 1;
      Limb& arm = arms_[side];
      // The minus makes a positive angle swing a hanging limb towards positive x, the side on
      // which the toes lie.
      arm[0] = torso_.next(point("shoulder")).next({forwards * length("shoulders"), 0}, -pose_.arms[side][0]);
      arm[1] = arm[0].next({0, length("upper-arm")}, -pose_.arms[side][1]);
      arm[2] = arm[1].next({0, length("forearm")});
      Limb& leg = legs_[side];
      leg[0] = hips.next({forwards * hips_apart, 0}, -pose_.legs[side][0]);
      leg[1] = leg[0].next({0, length("thigh")}, -pose_.legs[side][1]);
      leg[2] = leg[1].next({0, length("shin")}, -pose_.legs[side][2]);
    }
  }

  /// The lowest of the head, seat, knees, heels and toes, each with the flesh around it.
  double lowest() const {
    // Hands, hat, hair, cape and prop are not counted and may hang lower.
    double y = std::max(head_.next({6, -36}).at.y + 34, torso_.at.y + kSeat);
    for (const Limb& leg : legs_) {
      y = std::max(
          {y, leg[1].at.y + 7, leg[2].next({-5, length("sole")}).at.y, leg[2].next({14, length("sole")}).at.y});
    }
    return y;
  }

  std::string definitions() const {
    return "<defs>" + std::string(kShade) + std::string(kHalves) + pieces_.body + effects_.body + "</defs>";
  }

  std::string effect(const std::string& where, const Joint& joint) const {
    const std::string id = pose_.effect + '-' + where;
    return effects_.has(id) ? use(id, joint) : "";
  }

  // Callers ask for optional pieces with has first; a face is not asked for, so a pose that names
  // an unknown one fails here.
  std::string piece(const std::string& id, const Joint& joint) {
    if (!pieces_.has(id)) fail("the figure lacks the piece '" + id + "'");
    overlays_ += effect(id, joint);
    return use(id, joint);
  }

  /// The outline of both long pieces lies under their colours, so that no line crosses the joint.
  std::string limb(const Limb& joints, const std::string& upper, const std::string& lower, const std::string& end) {
    // The same markup is used twice, yet piece runs once for each part, or overlays would double.
    // The plain copy covers the inner half of the stroke and leaves 3 units showing outside.
    std::string both = piece(lower, joints[1]);
    both += piece(upper, joints[0]);
    return "<g " + std::string(kInk) + '>' + both + "</g>" + both + piece(end, joints[2]);
  }
  std::string arm(std::size_t side) { return limb(arms_[side], "upper-arm", "forearm", "hand"); }
  std::string leg(std::size_t side) { return limb(legs_[side], "thigh", "shin", "foot"); }
  static std::string shaded(const std::string& limb) { return "<g filter=\"url(#far-side)\">" + limb + "</g>"; }

  /// Seated, whatever hangs below the hips is folded onto the lap rather than sunk into the ground.
  std::string torso() {
    std::string upright = piece("torso", torso_);
    // lowest is at least kSeat, so without a lift the hips stand no lower than 203, and from 191
    // down they count as seated. Then a torso point 40 below the hips is drawn 20 below them and
    // about 14 to the right.
    if (torso_.at.y < kGround - 2 * kSeat) return upright;
    return "<g transform=\"" + placing(torso_) + R"svg(">
<use href="#torso" clip-path="url(#below-hips)" transform="skewX(35) scale(1 .5)"/>
<use href="#torso" clip-path="url(#above-hips)"/></g>)svg";
  }

  std::string hair() { return pieces_.has("hair") ? piece("hair", head_.next(point("hair"), pose_.swing)) : ""; }
  std::string head() {
    std::string markup = piece("head", head_);
    if (pose_.face != "-") markup += piece("face-" + pose_.face, head_);
    return pieces_.has("hat") ? markup + piece("hat", head_) : markup;
  }

  SvgFile pieces_;
  SvgFile effects_;
  Pose pose_;
  Joint torso_;
  Joint head_;
  std::array<Limb, 2> arms_;
  std::array<Limb, 2> legs_;
  // Grows with each piece and is not emptied, so a Figure serves for one drawing.
  std::string overlays_;
};

}  // namespace

std::string figure_markup(const Catalogue& catalogue, Variables given) {
  const Path cast = catalogue.folder() / "art/cast";
  given.emplace("frame", "0");
  const bool head_alone = given["pose"] == "head";
  Pose pose = head_alone ? Pose{} : read_pose(cast / "poses.txt", given["pose"], std::stoul(given["frame"]));
  if (given.contains("face")) pose.face = given["face"];

  // The effect's name is read here, before the pose is moved away.
  SvgFile effects = pose.effect == "-" ? SvgFile{} : load_svg(cast / "effects.svg", given);
  Figure figure(load_svg(figure_file(cast, given["of"]), given), std::move(effects), std::move(pose));
  return head_alone ? figure.head_alone() : figure.whole();
}

}  // namespace brimwald::bake
