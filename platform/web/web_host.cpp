/*
 * Carries the game's requests to objects that the page has put on `device`, and turns their
 * answers into C++ values. Each part is looked up by name at the time of the call, so those names
 * and the argument orders are a contract with the page's scripts. Most calls are done when they
 * return. Copying a link is the exception: its callback is kept here until the page calls
 * link_copied().
 */
#include "platform/web/web_host.h"

#include <random>
#include <utility>

namespace brimwald {
namespace {

using emscripten::val;

std::string text_of(Clip clip) { return std::string(name_of(clip)); }

}  // namespace

void WebHost::play(Clip clip, int priority, Repeat repeat) {
  device_["mixer"].call<void>("play", text_of(clip), priority, repeat == Repeat::Loop);
}

void WebHost::stop(Clip clip) { device_["mixer"].call<void>("stop", text_of(clip)); }

void WebHost::stop_all_clips() { device_["mixer"].call<void>("stopAll"); }

bool WebHost::is_playing(Clip clip) const { return device_["mixer"].call<bool>("isPlaying", text_of(clip)); }

void WebHost::set_volume(Clip clip, double volume) { device_["mixer"].call<void>("setVolume", text_of(clip), volume); }

void WebHost::haptic(int effect) { device_["haptics"].call<void>("play", effect); }

std::optional<std::string> WebHost::read_included(std::string_view name) {
  const val text = device_["included"][std::string(name)];
  // A name that is not there gives undefined, which is no string and so becomes nullopt.
  return text.isString() ? std::optional(text.as<std::string>()) : std::nullopt;
}

StoredFile WebHost::read_progress() {
  using Status = StoredFile::Status;
  const val stored = device_["storage"].call<val>("read");
  // Null means that nothing has been stored yet, which callers can tell apart from content that is
  // there but cannot be used.
  if (stored.isNull()) return {Status::Missing};
  // The storage counts in UTF-16 units, each of which takes a byte of UTF-8 at least, and the limit is in bytes.
  if (!stored.isString() || stored["length"].as<std::size_t>() > kLargestProgressFile) return {Status::Unreadable};
  std::string text = stored.as<std::string>();
  // Checked again in bytes, since one UTF-16 unit may take up to three bytes of UTF-8.
  if (text.size() > kLargestProgressFile) return {Status::Unreadable};
  return {Status::Read, std::move(text)};
}

// Read and written in one go. A browser's storage has no lock, so a page in another tab could still store in between.
bool WebHost::update_progress(const ProgressChange& change) {
  const std::optional<std::string> text = change(read_progress());
  // No text from `change` means leave the storage as it is, and counts as success.
  if (!text) return true;
  // A text over the limit is refused before the write, so the old progress stays and nothing is
  // stored that read_progress() would reject for its size.
  return text->size() <= kLargestProgressFile && device_["storage"].call<bool>("write", *text);
}

void WebHost::open_link(const Link& link) {
  device_["links"].call<void>("open", link.address, link.target, link.features);
}

void WebHost::share_link(const std::string& address, std::function<void()> on_copied) {
  const val links = device_["links"];
  if (links["hasShareSheet"].as<bool>()) {
    // On this path `on_copied` is dropped and does not run.
    links.call<void>("share", address);
    return;
  }
  // Stored before the call, so that it is in place even if the page answers at once. A newer
  // request replaces one still waiting.
  on_copied_ = std::move(on_copied);
  links.call<void>("copy", address);
}

void WebHost::link_copied() {
  // Emptied before it runs, so a second word from the page does nothing and the callback may
  // itself share another link.
  if (const auto on_copied = std::exchange(on_copied_, nullptr)) on_copied();
}

std::uint64_t WebHost::seed() {
  std::random_device device;
  // The device gives values of type unsigned int, and the distribution spreads them over the full
  // 64-bit range.
  return std::uniform_int_distribution<std::uint64_t>()(device);
}

void WebHost::log(std::string_view line) { val::global("console").call<void>("log", std::string(line)); }

// Just sets a flag for the page. Control returns to the caller.
void WebHost::end_application() { device_.set("ended", true); }

}  // namespace brimwald
