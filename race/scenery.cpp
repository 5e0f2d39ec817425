/*
 * Ties each scenery to its music and its three background pictures, puts those pictures on the
 * layers, and moves the two far layers along with the human to give depth.
 */
#include "race/scenery.h"

namespace brimwald {
namespace {

using enum Picture;

// Rows follow the values of `Scenery`, which index them; a row out of place would show another
// scenery's pictures and play its music.
constexpr std::array<ScenerySet, kSceneries> kSets = {{
    {Clip::sn_revolucion, {bg_mexico_sky, bg_mexico_landmarks, bg_mexico_ground}},
    {Clip::sn_colonial, {bg_new_spain_sky, bg_new_spain_landmarks, bg_new_spain_ground}},
    {Clip::sn_prehispanico, {bg_tenochtitlan_sky, bg_tenochtitlan_landmarks, bg_tenochtitlan_ground}},
    {Clip::sn_western, {bg_canada_sky, bg_canada_landmarks, bg_canada_ground}},
    {Clip::sn_western, {bg_usa_sky, bg_usa_landmarks, bg_usa_ground}},
    {Clip::sn_colonial, {bg_spain_sky, bg_spain_landmarks, bg_spain_ground}},
    {Clip::sn_indu, {bg_india_sky, bg_india_landmarks, bg_india_ground}},
    {Clip::sn_egipcio, {bg_egypt_sky, bg_egypt_landmarks, bg_egypt_ground}},
    {Clip::sn_vikingo, {bg_nordic_sky, bg_nordic_landmarks, bg_nordic_ground}},
    {Clip::sn_samurai, {bg_japan_sky, bg_japan_landmarks, bg_japan_ground}},
    {Clip::sn_samurai, {bg_china_sky, bg_china_landmarks, bg_china_ground}},
}};

}  // namespace

// A value outside the table throws `std::out_of_range`.
const ScenerySet& scenery_set(Scenery scenery) { return kSets.at(static_cast<std::size_t>(scenery)); }

void show_scenery(Runtime& runtime, Scenery scenery) {
  const auto& pictures = scenery_set(scenery).layers;
  for (std::size_t i = 0; i < pictures.size(); ++i) runtime.layers[i].picture = pictures[i];
}

void scroll_scenery(Runtime& runtime, double human_x) {
  // At `human_x` 1000 the sky is at 600 and the landmarks at 570. Per 100 px run, the sky slips
  // back 5 px against the human and the landmarks 8, so the landmarks seem nearer.
  runtime.layers[0].x = human_x - 350 - 0.05 * human_x;
  runtime.layers[1].x = human_x - 350 - 0.08 * human_x;
}

}  // namespace brimwald
