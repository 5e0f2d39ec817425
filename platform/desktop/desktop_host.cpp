/*
 * Runs the game in an SDL window: it opens the display, sound and progress file, feeds input to
 * the runtime and shows what its steps draw. The constructor throws if it finds no display. run()
 * then checks the content, opens the window and loops until the window is closed or ended_ is set.
 * Each round waits for events, which report() turns into view coordinates, and once a step is due
 * it paints and presents the draw list. Sound and progress calls pass to mixer_ and
 * progress_file_.
 */
#include "platform/desktop/desktop_host.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <chrono>
#include <cmath>
#include <iostream>
#include <random>

#include "platform/desktop/files.h"
#include "platform/desktop/painter.h"
#include "platform/runtime/step_clock.h"

namespace brimwald {
namespace {

/// Fingers are numbered from 0 up.
constexpr std::int64_t kMouse = -1;

/// The libraries that SDL tries out complain aloud of each missing device. This keeps them quiet while it lives.
class QuietErrors {
 public:
  QuietErrors() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  QuietErrors(const QuietErrors&) = delete;
  QuietErrors& operator=(const QuietErrors&) = delete;
  ~QuietErrors() {
    dup2(errors_, STDERR_FILENO);
    close(errors_);
  }

 private:
  // Initialised before the constructor's body runs, so it holds the real error stream by the time
  // dup2 puts /dev/null in its place.
  int errors_ = dup(STDERR_FILENO);
};

// SDL hands over memory that the caller must free. The path is copied out before the owner frees
// it, and null becomes an empty optional.
std::optional<std::filesystem::path> take_path(char* made_by_sdl) {
  const Owned<char, SDL_free> path(made_by_sdl);
  return path ? std::optional<std::filesystem::path>(path.get()) : std::nullopt;
}

/// glibc keeps what the last screen has freed, in one heap for each loading thread, until it is told to give it back.
void return_free_memory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

double now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

/// With no display SDL falls back on a driver that shows nothing, and the game would run unseen for ever.
bool has_display() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver != "offscreen" && driver != "dummy") || SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
}

}  // namespace

// Falls back on ./assets if SDL cannot tell where the program lies. Should this throw, the members
// made so far are still destroyed in reverse, so SDL_Quit in library_ comes after the mixer is
// gone.
DesktopHost::DesktopHost() : assets_(take_path(SDL_GetBasePath()).value_or(".") / "assets") {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);  // Keeps pictures and clips out of the heaps, which they would fragment.
#endif
  {
    const QuietErrors quiet;
    if (!has_display()) throw std::runtime_error("there is no display to open a window on");
    mixer_.emplace(assets_);
  }
  // Without such a folder progress_file_ stays empty: update_progress() then returns false, and
  // the game can still be played.
  if (const auto folder = take_path(SDL_GetPrefPath("", "Brimwald"))) {
    progress_file_.emplace(*folder / "records.ini");
  }
}

void DesktopHost::check_content(const Atlas& atlas) const {
  std::error_code error;
  bool whole = atlas.complete();
  for (int id = 0; id < kPictureCount; ++id) {
    for (Sheet sheet{static_cast<Picture>(id)}; sheet.number < atlas[sheet.picture].sheets; ++sheet.number) {
      // The error code keeps exists() from throwing: a folder that cannot be searched counts as a
      // missing file.
      whole = whole && exists(assets_ / sheet.file(), error);
    }
  }
  for (int id = 0; id < kClipCount; ++id) whole = whole && exists(mixer_->file_of(static_cast<Clip>(id)), error);
  if (!whole) throw std::runtime_error("the game's pictures or sounds are missing from " + assets_.string());
}

void DesktopHost::open_window() {
  const QuietErrors quiet;
  // Otherwise SDL would also report a touch as a mouse press, and one finger would count twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Or the software renderer would show its pictures through OpenGL after all.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  window_.reset(must(SDL_CreateWindow("Brimwald", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kViewWidth,
                                      kViewHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                     "cannot open a window"));
  SDL_SetWindowMinimumSize(window_.get(), kViewWidth / 4, kViewHeight / 4);
  if (const Surface icon{IMG_Load((assets_ / Sheet{Picture::spr_icono}.file()).c_str())}) {
    SDL_SetWindowIcon(window_.get(), icon.get());
  }
  renderer_.reset(must(SDL_CreateRenderer(window_.get(), -1, 0), "cannot draw in the window"));
}

void DesktopHost::run(Runtime& runtime) {
  check_content(runtime.atlas());
  open_window();
  if (!mixer_->has_device()) log("There is no sound device; the game runs silent.");
  Painter painter(renderer_.get(), runtime.atlas(), assets_);

  StepClock clock(now());
  while (!ended_) {
    SDL_Event event;
    // Rounded up, as 4.2 ms cut to 4 would wake the loop before the step is due and make it spin.
    int wait = static_cast<int>(std::ceil(clock.time_to_wait(now()) * 1000));
    // Just the first wait blocks. After an event the wait is 0, which empties the queue before the
    // step.
    for (; SDL_WaitEventTimeout(&event, wait) != 0; wait = 0) {
      if (event.type == SDL_QUIT) return;
      report(event, runtime.input());
    }
    if (!clock.take_step(now())) continue;
    const int screen_count = runtime.draw_list().screen_count;
    painter.paint(runtime.step());
    SDL_RenderPresent(renderer_.get());
    // A changed count means that the step began a new screen. paint() has dropped the old one's
    // sheets by now, so their memory can go back together with that of the idle clips.
    if (runtime.draw_list().screen_count == screen_count) continue;
    mixer_->drop_idle_clips();
    return_free_memory();
  }
}

void DesktopHost::report(const SDL_Event& event, Input& input) const {
  int width = 0;
  int height = 0;
  // Window units, not the output pixels that Painter uses, because mouse positions come in window
  // units.
  SDL_GetWindowSize(window_.get(), &width, &height);
  const auto in_view = [view = view_within(width, height)](double x, double y) {
    // If the view is twice kViewWidth wide and starts at 40, a mouse at 100 lands on (100 - 40) /
    // 2 = 30.
    const double scale = (view.right - view.left) / kViewWidth;
    return Point{(x - view.left) / scale, (y - view.top) / scale};
  };
  const auto finger = [&] { return in_view(1.0 * event.tfinger.x * width, 1.0 * event.tfinger.y * height); };
  // A touchpad reports fingers too, but they are not on the picture.
  const auto on_screen = [&] { return SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT; };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.press(kMouse, in_view(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      input.move(kMouse, in_view(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.release(kMouse, in_view(event.button.x, event.button.y));
      break;
    case SDL_FINGERDOWN:
      if (on_screen()) input.press(event.tfinger.fingerId, finger());
      break;
    case SDL_FINGERMOTION:
      if (on_screen()) input.move(event.tfinger.fingerId, finger());
      break;
    case SDL_FINGERUP:
      if (on_screen()) input.release(event.tfinger.fingerId, finger());
      break;
    case SDL_KEYDOWN:
      if (event.key.repeat != 0) break;
      if (event.key.keysym.sym == SDLK_LEFT) input.press_key(Key::Left);
      if (event.key.keysym.sym == SDLK_UP) input.press_key(Key::Up);
      if (event.key.keysym.sym == SDLK_RIGHT) input.press_key(Key::Right);
      if (event.key.keysym.sym == SDLK_DOWN) input.press_key(Key::Down);
      break;
    default:
      break;
  }
}

std::optional<std::string> DesktopHost::read_included(std::string_view name) {
  const StoredFile file = read_whole_file(assets_ / name);
  return file.status == StoredFile::Status::Read ? std::optional(file.text) : std::nullopt;
}

StoredFile DesktopHost::read_progress() { return progress_file_ ? progress_file_->read() : StoredFile{}; }

bool DesktopHost::update_progress(const ProgressChange& change) {
  return progress_file_ && progress_file_->update(change);
}

void DesktopHost::open_link(const Link& link) {
  if (SDL_OpenURL(link.address.c_str()) != 0) log("Could not open " + link.address + ": " + SDL_GetError());
}

void DesktopHost::share_link(const std::string& address, std::function<void()> on_copied) {
  if (SDL_SetClipboardText(address.c_str()) == 0) {
    on_copied();
  } else {
    log("The link could not be copied to the clipboard: " + std::string(SDL_GetError()));
  }
}

std::uint64_t DesktopHost::seed() {
  std::random_device device;
  // The first number fills the upper 32 bits and the second the lower. The cast comes before the
  // shift, since a 32-bit value cannot be shifted by 32.
  return std::uint64_t{device()} << 32 | device();
}

void DesktopHost::log(std::string_view line) { std::cerr << line << '\n'; }

}  // namespace brimwald
