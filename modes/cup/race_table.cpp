/*
 * Holds the settings of the 24 cup races and finds them by number. The rows follow the cups by
 * entry, four to a cup, and `Cup::first_race` counts on this, so moving a row moves its race to
 * another round or cup. Several rows can share one set of push bounds, and a change to a set
 * reaches every row that names it.
 */
#include "modes/cup/race_table.h"

#include "modes/cup/cups.h"

namespace brimwald {
namespace {

using enum Scenery;

// In each of these sets the first value belongs to slot 1 and the last to slot 7, and the values
// fall along the way. Here they go from 4.6 to 3.4 in steps of 0.2.
constexpr PushBounds kCarrillera = {4.6, 4.4, 4.2, 4, 3.8, 3.6, 3.4};
// Every slot gets 0.2 more than in the cup's earlier races.
constexpr PushBounds kCarrilleraFinal = {4.8, 4.6, 4.4, 4.2, 4, 3.8, 3.6};
// The same values as the final before, so a change to that race also changes the first three races
// of this cup.
constexpr PushBounds kSombrero = kCarrilleraFinal;
constexpr PushBounds kSombreroFinal = {5, 4.8, 4.6, 4.4, 4.2, 4, 3.8};
// Steps of 0.3 spread the field: slot 1 rises to 5.1, yet slot 7 drops to 3.3, from 3.8 in the
// final before.
constexpr PushBounds kPanuelo = {5.1, 4.8, 4.5, 4.2, 3.9, 3.6, 3.3};
// The leader's bound stays at 5.1, but steps of 0.2 bring the others closer, with slot 7 up from
// 3.3 to 3.9.
constexpr PushBounds kPanueloFinal = {5.1, 4.9, 4.7, 4.5, 4.3, 4.1, 3.9};
constexpr PushBounds kEstandarte = {5.4, 5.1, 4.8, 4.5, 4.2, 3.9, 3.6};
// Differs from `kEstandarte` in slot 5 alone, which has 4.1 in place of 4.2.
constexpr PushBounds kEstandarteRound2 = {5.4, 5.1, 4.8, 4.5, 4.1, 3.9, 3.6};
constexpr PushBounds kEstandarteFinal = {5.4, 5.2, 5, 4.8, 4.6, 4.4, 4.2};
// Every slot gets 0.3 more than in `kEstandarte`.
constexpr PushBounds kAguila = {5.7, 5.4, 5.1, 4.8, 4.5, 4.2, 3.9};
constexpr PushBounds kAguilaFinal = {5.7, 5.5, 5.3, 5.1, 4.9, 4.7, 4.5};
// Serves all four races of its cup, the final included.
constexpr PushBounds kPenacho = {6, 5.7, 5.4, 5.1, 4.8, 4.5, 4.2};

// Sizes the table. One row too many does not compile, but one too few does, and leaves an empty
// race at the end.
constexpr int kRaces = kCups * kRounds;

}  // namespace

// The table is built at the first call and then kept, so the pointer stays good for as long as the
// program runs. Numbers count from 1: 5 gives index 4, the first Sombrero race. For 0 or 25 the
// result is null, and the race screen then plans no race.
const CupRace* find_cup_race(int cp_pa) {
  // A full jump takes 1280 px at top speed to recharge, so the closer the cacti, the finer the timing. After a change,
  // let tools/balance tell whether the race can still be won.
  // clang-format off
  static const std::array<CupRace, kRaces> kTable = {{
    // Carrillera, races 1 to 4
    {Mexico, kCarrillera, {1500, 2500}, -5,
     {1800, 3200, 4600, 6000, 7400, 8700, 9800}},
    {NewSpain, kCarrillera, {2000, 2400}, -5,
     {1500, 3000, 4500, 6000, 6500, 8000, 8500, 9000, 9500}},
    {Tenochtitlan, kCarrillera, {1000, 1500, 2000, 2500, 3000}, -7,
     {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000}},
    {Mexico, kCarrilleraFinal, {1000, 1700, 2400}, -7,
     {1000, 1500, 2000, 3000, 3900, 5200, 5800, 6400, 7500, 8000, 8900, 9800}},
    // Sombrero, races 5 to 8
    {Mexico, kSombrero, {1200, 2600}, -5,
     {1200, 3200, 4900, 6400, 7700, 8800, 9700}},
    {Tenochtitlan, kSombrero, {1400, 2100, 2800}, -5,
     {1400, 2200, 3900, 4700, 6400, 7200, 8900, 9700}},
    {NewSpain, kSombrero, {900, 1600, 2300, 3000}, -6,
     {1000, 1900, 2800, 3700, 6700, 7600, 8500, 9400}},
    {Mexico, kSombreroFinal, {1000, 1700, 2400}, -7,
     {1000, 1500, 2000, 3000, 3900, 5200, 5800, 6800, 7500, 8000, 8900, 9800}},
    // Pañuelo, races 9 to 12
    {NewSpain, kPanuelo, {1800, 2700}, -6,
     {1000, 1700, 2500, 3500, 4700, 6200, 7900, 9700}},
    {Mexico, kPanuelo, {1100, 1900, 2900}, -6,
     {1300, 2000, 2700, 4700, 5400, 6100, 8100, 8800, 9500}},
    {Tenochtitlan, kPanuelo, {1300, 1800, 2300, 2800}, -6,
     {1000, 2600, 3900, 4700, 5400, 6100, 6900, 8200, 9800}},
    {NewSpain, kPanueloFinal, {1500, 2200, 3000}, -7,
     {2600, 4000, 5200, 6200, 7000, 7800, 8500, 9200, 9800}},
    // Estandarte, races 13 to 16
    {NewSpain, kEstandarte, {1600, 2500}, -6,
     {1400, 2300, 3200, 4200, 5100, 6000, 7000, 7900, 8800, 9700}},
    {Tenochtitlan, kEstandarteRound2, {1000, 2000, 3000}, -7,
     {1200, 1850, 3150, 3800, 5100, 5750, 7100, 7750, 9100, 9750}},
    {Mexico, kEstandarte, {800, 1400, 2000, 2600, 3200}, -7,
     {1000, 1500, 2100, 2900, 4500, 6300, 7800, 8600, 9200, 9800}},
    {NewSpain, kEstandarteFinal, {1700, 2900}, -7,
     {1200, 2500, 3200, 4300, 5400, 6100, 7200, 8300, 9000, 9800}},
    // Águila, races 17 to 20
    {Tenochtitlan, kAguila, {1200, 2000, 2700}, -7,
     {1000, 1500, 2000, 2700, 3400, 4200, 5100, 6000, 7000, 8100}},
    {Mexico, kAguila, {1900, 3100}, -8,
     {1200, 2700, 3400, 4900, 5600, 6300, 7700, 8400, 9100, 9800}},
    {NewSpain, kAguila, {900, 1500, 2200, 2900}, -8,
     {1200, 2000, 2800, 4300, 5000, 5700, 6400, 7100, 7900, 8700, 9500}},
    {Tenochtitlan, kAguilaFinal, {1400, 2600}, -8,
     {1000, 1700, 2800, 3500, 4600, 5400, 6500, 7300, 8400, 9200}},
    // Penacho, races 21 to 24
    {Tenochtitlan, kPenacho, {1500, 2800}, -8,
     {1100, 1700, 2500, 3300, 4100, 5900, 6700, 7500, 8300, 9100, 9800}},
    {NewSpain, kPenacho, {1100, 2100, 3100}, -8,
     {1900, 2700, 3500, 4300, 5100, 5600, 6100, 6900, 7700, 8500, 9300}},
    {Mexico, kPenacho, {2200, 3000}, -9,
     {1000, 1500, 2000, 2900, 3800, 4700, 5600, 6500, 7400, 8200, 9000, 9800}},
    {Tenochtitlan, kPenacho, {1300, 2300, 3200}, -9,
     {1000, 1600, 2400, 3200, 4000, 4800, 5600, 6400, 7200, 8000, 8900, 9800}},
  }};
  // clang-format on
  return cp_pa >= 1 && cp_pa <= kRaces ? &kTable[cp_pa - 1] : nullptr;
}

}  // namespace brimwald
