// gallery DIR [STOP] writes every screen to DIR/screens and every picture's frames to DIR/sprites.

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <utility>

#include "tools/gallery/gallery.h"

namespace brimwald {
namespace {

// TourStop objects in other files register before main, in no fixed order between files. A static
// inside the function exists from its first use, whichever file comes first.
std::map<std::string, TourStop::Visit>& stops() {
  static std::map<std::string, TourStop::Visit> all;
  return all;
}

/// All frames in the grid that shows them largest.
DrawList contact_sheet(const Atlas& atlas, Picture picture) {
  const AtlasPicture& baked = atlas[picture];
  const int frames = baked.frame_count();
  // Leaves a margin of two units on each side of a frame, which the + 2 below steps over.
  const double width = baked.width + 4;
  const double height = baked.height + 4;
  int columns = 1;
  double scale = 0;
  for (int tried = 1; tried <= frames; ++tried) {
    // Frames are never enlarged. The 1.0 keeps the division from cutting off a part row: 5 frames
    // in 2 columns need 3 rows.
    const double fit =
        std::min({1.0, kViewWidth / (tried * width), kViewHeight / (std::ceil(1.0 * frames / tried) * height)});
    // On a tie the later try wins, so frames that fit at full size get as many columns as still
    // fit.
    if (fit < scale) continue;
    scale = fit;
    columns = tried;
  }

  DrawList list;
  Canvas canvas(atlas, list, 0);
  canvas.veil({122, 140, 158}, 1);
  for (int frame = 0; frame < frames; ++frame) {
    const int row = frame / columns;
    // With 3 columns, frame 4 lands in column 1 of row 1. Adding the origin puts the frame's
    // corner, not its origin, at the cell's edge.
    canvas.picture(picture, frame, (frame % columns * width + 2 + baked.origin_x) * scale,
                   (row * height + 2 + baked.origin_y) * scale, {.xscale = scale, .yscale = scale});
  }
  return list;
}

void write_gallery(const std::filesystem::path& folder, const std::string& only) {
  // Lends its atlas to the camera and the contact sheets, so it must outlive both.
  const Player first;
  const Atlas& atlas = first.runtime().atlas();
  Camera camera(atlas);
  for (const auto& [name, visit] : stops()) {
    if (!only.empty() && name != only) continue;
    for (const Language language : {Language::English, Language::Spanish}) {
      // A new game for each stop and language, so that progress set by one stop does not show up
      // in the next.
      Tour tour(camera, folder / "screens", language);
      visit(tour);
    }
  }
  // Naming a stop leaves out the sprites.
  for (int id = 0; only.empty() && id < kPictureCount; ++id) {
    const auto picture = static_cast<Picture>(id);
    camera.shoot(contact_sheet(atlas, picture), folder / "sprites" / (std::string(name_of(picture)) + ".png"));
  }
}

}  // namespace

void Camera::shoot(const DrawList& list, const std::filesystem::path& file) {
  // Works on a copy, since the list belongs to the caller; each shot of a camera gets its own
  // screen_count.
  DrawList shot = list;
  shot.wanted.clear();
  shot.screen_count = ++shots_;
  create_directories(file.parent_path());
  if (IMG_SavePNG(&offscreen_.paint(shot), file.c_str()) != 0)
    throw std::runtime_error("cannot write " + file.string());
}

Tour::Tour(Camera& camera, std::filesystem::path folder, Language language)
    : camera_(camera), folder_(std::move(folder)), language_(language) {
  global().idioma = language;
}

void Tour::shoot(const std::string& state) {
  const std::string name = std::string(name_of(screen())) + (language_ == Language::English ? ".en" : ".es");
  // Two shots of one screen with the same state go to the same file, and the later one stays.
  camera_.shoot(runtime().draw_list(), folder_ / (name + (state.empty() ? "" : '.' + state) + ".png"));
}

// Runs during static initialisation. A second stop of the same name would replace the first.
TourStop::TourStop(const char* name, Visit visit) noexcept { stops()[name] = visit; }

}  // namespace brimwald

int main(int argc, char** argv) {
  try {
    if (argc < 2 || argc > 3) throw std::runtime_error("usage: gallery DIR [STOP]");
    brimwald::write_gallery(argv[1], argc == 3 ? argv[2] : "");
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "gallery: " << error.what() << '\n';
    return 1;
  }
}
