/*
 * Moves the records between their file and the globals, with one table of key names and pointers
 * serving both directions. A save runs inside the host's update: the globals are refreshed from
 * the file, the caller's test judges by them, and new text is returned only if it passes. The
 * globals take the new values after the write has succeeded. The last functions turn stored
 * numbers, which may be out of range, into usable ones.
 */
#include "state/records.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/ini.h"

namespace brimwald {
namespace {

constexpr std::string_view kSection = "puntos";

struct RecordKey {
  std::string name;
  double* mirror;
};

// The pointers lead into the Global passed in, so the list must not outlive it.
std::vector<RecordKey> record_keys(Global& global) {
  // The order is that of copas_logradas, which runs backwards: the first name, at index 0, belongs
  // to cup 6.
  constexpr std::array<const char*, kCups> kCupKeys = {"cp_carrillera", "cp_sombrero", "cp_panuelo",
                                                       "cp_estandarte", "cp_aguila",   "cp_penacho"};
  std::vector<RecordKey> keys = {{"d_ranking", &global.d_ranking},
                                 {"d_pts_av", &global.d_pts_av},
                                 {"d_facil", &global.d_facil},
                                 {"d_normal", &global.d_normal},
                                 {"d_dificil", &global.d_dificil}};
  for (int i = 0; i < kCups; ++i) keys.push_back({kCupKeys[i], &global.copas_logradas[i]});
  // Keys count from 0 with two digits: challenge 1 is "d00", challenge 13 is "d12".
  for (int i = 0; i < kChallenges; ++i)
    keys.push_back({(i < 10 ? "d0" : "d") + std::to_string(i), &global.d_palomita[i]});
  return keys;
}

/// Sets every record global to its key.
void read_records(const Ini& ini, Global& global) {
  for (const RecordKey& key : record_keys(global)) *key.mirror = ini.read_real(kSection, key.name, 0);
}

}  // namespace

void load_records(Host& host, Global& global) {
  using Status = StoredFile::Status;
  const StoredFile file = host.read_progress();
  // Only if it is still missing under the save's lock, or it might empty a file that another game has just begun.
  const auto create = [](const StoredFile& now) {
    return now.status == Status::Missing ? std::optional<std::string>("") : std::nullopt;
  };
  if (file.status == Status::Missing && !host.update_progress(create)) {
    host.log("records.ini could not be created; progress will not be kept.");
  }
  // A missing file does not count as unread, so a first start can still save.
  global.records_unread = file.status == Status::Unreadable;
  if (global.records_unread) host.log("records.ini could not be read; it is left as it is.");
  read_records(Ini(file.text), global);
}

bool save_records(Host& host, Global& global, std::initializer_list<NewRecord> records,
                  const std::function<bool()>& better) {
  constexpr std::string_view kUnread = "records.ini is missing or could not be read; the record was not saved.";
  // If the file went unread at the start, it may hold better records than any that can be judged here.
  if (global.records_unread) {
    const bool found = better();
    if (found) host.log(kUnread);
    return found;
  }

  const std::vector<RecordKey> keys = record_keys(global);
  const auto for_each_record = [&](auto action) {
    for (const NewRecord& record : records) {
      for (const RecordKey& key : keys) {
        // Records are matched by address. A NewRecord whose mirror refers to a copy, or to another
        // Global, would match no key and be dropped silently.
        if (key.mirror == &record.mirror) action(key, record.value);
      }
    }
  };
  // Stays empty if the update never calls back, which is not the same as a record that was judged
  // and found no better.
  std::optional<bool> found;
  bool readable = false;
  const bool written = host.update_progress([&](const StoredFile& now) -> std::optional<std::string> {
    readable = now.status == StoredFile::Status::Read;
    Ini ini(now.text);
    // This must come before better(), which reads these globals. If the file cannot be read they
    // keep their values.
    if (readable) read_records(ini, global);
    found = better();
    if (!readable || !*found) return std::nullopt;
    for_each_record([&](const RecordKey& key, double value) { ini.write_real(kSection, key.name, value); });
    return ini.text();
  });

  if (!found) found = better();  // The host could not even look at the file.
  if (!*found) return false;
  if (!written || !readable) {
    host.log(written ? kUnread : "records.ini could not be written; the record was not saved.");
    return true;
  }
  for_each_record([](const RecordKey& key, double value) { *key.mirror = value; });
  return true;
}

// Comparing before the cast keeps odd values out of the enum: 2.5 or 1e300 gives None.
Medal medal_of(double stored) {
  return stored == 1 || stored == 2 || stored == 3 ? static_cast<Medal>(static_cast<int>(stored)) : Medal::None;
}

// Counts the thresholds reached: 4500 passes 2000 and 4000, so its rank is 2.
int rank_of(double score) {
  int rank = 0;
  for (const int threshold : {2000, 4000, 5000, 6000}) rank += score >= threshold ? 1 : 0;
  return rank;
}

// Clamping first keeps the cast within int: 1e300 becomes 1000000000. Fractions are cut off, so
// 2.9 becomes 2.
int whole_number(double stored) { return static_cast<int>(std::clamp(stored, -1e9, 1e9)); }

}  // namespace brimwald
