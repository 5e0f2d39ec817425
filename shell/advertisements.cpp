/*
 * Drives the advertising service from objects on a screen. The two functions at the end store the
 * unit in `Global` and then spawn the object, which reads it back on creation. A banner is placed
 * at once and goes with its room; a full-screen advertisement is shown when its load event
 * arrives.
 */
#include "shell/advertisements.h"

#include "state/global.h"

namespace brimwald {
namespace {

class Advertiser : public Instance {
 public:
  void on_async(const AdEvent& /*event*/) override { host().log("Social async event..."); }

 protected:
  Advertising& service() const { return runtime().advertising(); }
  // The language goes to the service as a number, 0 for English and 1 for Spanish.
  void initialise(const std::string& unit) const { service().initialise(unit, global().by_language(0, 1)); }
};

class Banner final : public Advertiser {
 public:
  explicit Banner(Advertising::BannerType type) : type_(type) {}

  std::string_view kind() const override {
    return type_ == Advertising::BannerType::Full ? "obj_full_banner" : "obj_banner";
  }

  void on_create() override {
    initialise(global().bannerId);
    service().add_banner(global().bannerId, type_);
    // Comes after `add_banner`, since the position depends on the size that the service reports.
    service().move_banner(
        {(kViewWidth - service().banner_width()) / 2.0, 1.0 * kViewHeight - service().banner_height()});
  }

  void on_async(const AdEvent& event) override {
    Advertiser::on_async(event);
    if (event.type == "banner_load" && !event.loaded) host().log("Banner failed to load!");
  }

  void on_destroy() override { service().remove_banner(); }
  // Destroying the object runs `on_destroy`, which takes the banner off the service too.
  void on_room_end() override { destroy(); }

 private:
  Advertising::BannerType type_;
};

class obj_inter final : public Advertiser {
 public:
  void on_create() override {
    initialise(global().interId);
    // Merely starts the loading; the showing waits for the event in `on_async`.
    service().load_interstitial();
  }

  void on_async(const AdEvent& event) override {
    Advertiser::on_async(event);
    if (event.type == "interstitial_load") service().show_interstitial();
  }
};

}  // namespace

void add_banner(Runtime& runtime, Advertising::BannerType type, const std::string& unit) {
  // Set before the spawn, because `on_create` reads it.
  runtime.global().bannerId = unit;
  runtime.spawn<Banner>(0, 0, type);
}

void add_full_screen_advertisement(Runtime& runtime, const std::string& unit) {
  runtime.global().interId = unit;
  runtime.spawn<obj_inter>(0, 0);
}

}  // namespace brimwald
