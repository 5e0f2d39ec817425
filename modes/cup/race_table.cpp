#include "modes/cup/race_table.h"

#include "modes/cup/cups.h"

namespace brimwald {
namespace {

using enum Scenery;

constexpr PushBounds kCarrillera = {4.6, 4.4, 4.2, 4, 3.8, 3.6, 3.4};
constexpr PushBounds kCarrilleraFinal = {4.8, 4.6, 4.4, 4.2, 4, 3.8, 3.6};
constexpr PushBounds kSombrero = kCarrilleraFinal;
constexpr PushBounds kSombreroFinal = {5, 4.8, 4.6, 4.4, 4.2, 4, 3.8};
constexpr PushBounds kPanuelo = {5.1, 4.8, 4.5, 4.2, 3.9, 3.6, 3.3};
constexpr PushBounds kPanueloFinal = {5.1, 4.9, 4.7, 4.5, 4.3, 4.1, 3.9};
constexpr PushBounds kEstandarte = {5.4, 5.1, 4.8, 4.5, 4.2, 3.9, 3.6};
constexpr PushBounds kEstandarteRound2 = {5.4, 5.1, 4.8, 4.5, 4.1, 3.9, 3.6};
constexpr PushBounds kEstandarteFinal = {5.4, 5.2, 5, 4.8, 4.6, 4.4, 4.2};
constexpr PushBounds kAguila = {5.7, 5.4, 5.1, 4.8, 4.5, 4.2, 3.9};
constexpr PushBounds kAguilaFinal = {5.7, 5.5, 5.3, 5.1, 4.9, 4.7, 4.5};
constexpr PushBounds kPenacho = {6, 5.7, 5.4, 5.1, 4.8, 4.5, 4.2};

constexpr int kRaces = kCups * kRounds;

}  // namespace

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
     {1400, 2800, 4100, 5300, 6700, 8100, 9400}},
    {Tenochtitlan, kSombrero, {1400, 2100, 2800}, -5,
     {1100, 2400, 3500, 4900, 6000, 7400, 8500, 9700}},
    {NewSpain, kSombrero, {900, 1600, 2300, 3000}, -6,
     {1600, 2700, 3800, 5100, 6200, 7300, 8600, 9600}},
    {Mexico, kSombreroFinal, {1000, 1700, 2400}, -7,
     {1000, 1500, 2000, 3000, 3900, 5200, 5800, 6800, 7500, 8000, 8900, 9800}},
    // Pañuelo, races 9 to 12
    {NewSpain, kPanuelo, {1800, 2700}, -6,
     {1300, 2500, 3600, 4800, 5900, 7200, 8300, 9500}},
    {Mexico, kPanuelo, {1100, 1900, 2900}, -6,
     {1000, 2100, 3300, 4300, 5500, 6500, 7700, 8700, 9800}},
    {Tenochtitlan, kPanuelo, {1300, 1800, 2300, 2800}, -6,
     {1200, 2200, 3200, 4500, 5500, 6500, 7800, 8800, 9700}},
    {NewSpain, kPanueloFinal, {1500, 2200, 3000}, -7,
     {1100, 2000, 3100, 4200, 5100, 6300, 7400, 8300, 9400}},
    // Estandarte, races 13 to 16
    {NewSpain, kEstandarte, {1600, 2500}, -6,
     {1400, 2300, 3200, 4200, 5100, 6000, 7000, 7900, 8800, 9700}},
    {Tenochtitlan, kEstandarteRound2, {1000, 2000, 3000}, -7,
     {1000, 1800, 2700, 3700, 4600, 5500, 6500, 7400, 8300, 9300}},
    {Mexico, kEstandarte, {800, 1400, 2000, 2600, 3200}, -7,
     {1000, 1900, 2900, 3900, 4800, 5800, 6800, 7700, 8700, 9700}},
    {NewSpain, kEstandarteFinal, {1700, 2900}, -7,
     {1100, 2000, 2900, 3800, 4900, 5900, 6800, 7800, 8800, 9800}},
    // Águila, races 17 to 20
    {Tenochtitlan, kAguila, {1200, 2000, 2700}, -7,
     {1200, 1800, 2800, 3700, 4600, 5500, 6400, 7300, 8200, 9200}},
    {Mexico, kAguila, {1900, 3100}, -8,
     {1000, 1600, 2700, 3700, 4700, 5700, 6700, 7700, 8700, 9700}},
    {NewSpain, kAguila, {900, 1500, 2200, 2900}, -8,
     {1000, 1800, 2700, 3600, 4500, 5400, 6300, 7200, 8100, 9000, 9800}},
    {Tenochtitlan, kAguilaFinal, {1400, 2600}, -8,
     {1000, 1900, 2800, 3800, 4700, 5600, 6600, 7500, 8400, 9400}},
    // Penacho, races 21 to 24
    {Tenochtitlan, kPenacho, {1500, 2800}, -8,
     {1100, 1700, 2600, 3500, 4400, 5300, 6200, 7100, 8000, 8900, 9800}},
    {NewSpain, kPenacho, {1100, 2100, 3100}, -8,
     {1000, 1900, 2800, 3700, 4600, 5100, 6100, 7000, 7900, 8800, 9700}},
    {Mexico, kPenacho, {2200, 3000}, -9,
     {1000, 1500, 2000, 2900, 3800, 4700, 5600, 6500, 7400, 8200, 9000, 9800}},
    {Tenochtitlan, kPenacho, {1300, 2300, 3200}, -9,
     {1000, 1600, 2400, 3200, 4000, 4800, 5600, 6400, 7200, 8000, 8900, 9800}},
  }};
  // clang-format on
  return cp_pa >= 1 && cp_pa <= kRaces ? &kTable[cp_pa - 1] : nullptr;
}

}  // namespace brimwald
