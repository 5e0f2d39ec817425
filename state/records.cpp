#include "state/records.h"

#include <algorithm>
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

std::vector<RecordKey> record_keys(Global& global) {
  constexpr std::array<const char*, kCups> kCupKeys = {"cp_carrillera", "cp_sombrero", "cp_panuelo",
                                                       "cp_estandarte", "cp_aguila",   "cp_penacho"};
  std::vector<RecordKey> keys = {{"d_ranking", &global.d_ranking},
                                 {"d_pts_av", &global.d_pts_av},
                                 {"d_facil", &global.d_facil},
                                 {"d_normal", &global.d_normal},
                                 {"d_dificil", &global.d_dificil}};
  for (int i = 0; i < kCups; ++i) keys.push_back({kCupKeys[i], &global.copas_logradas[i]});
  for (int i = 0; i < kChallenges; ++i)
    keys.push_back({(i < 10 ? "d0" : "d") + std::to_string(i), &global.d_palomita[i]});
  return keys;
}

}  // namespace

void load_records(Host& host, Global& global) {
  const StoredFile file = host.read_progress();
  if (file.status == StoredFile::Status::Missing && !host.write_progress("")) {
    host.log("records.ini could not be created; progress will not be kept.");
  }
  global.records_unread = file.status == StoredFile::Status::Unreadable;
  if (global.records_unread) host.log("records.ini could not be read; it is left as it is.");

  const Ini ini(file.text);
  for (const RecordKey& key : record_keys(global)) *key.mirror = ini.read_real(kSection, key.name, 0);
}

void save_records(Host& host, Global& global, std::initializer_list<NewRecord> records) {
  // If the file went unread at the start, "better" was judged against zeros and may be worse than what it holds.
  const StoredFile file = host.read_progress();
  if (file.status != StoredFile::Status::Read || global.records_unread) {
    host.log("records.ini is missing or could not be read; the record was not saved.");
    return;
  }

  Ini ini(file.text);
  const std::vector<RecordKey> keys = record_keys(global);
  const auto for_each_record = [&](auto action) {
    for (const NewRecord& record : records) {
      for (const RecordKey& key : keys) {
        if (key.mirror == &record.mirror) action(key, record.value);
      }
    }
  };
  for_each_record([&](const RecordKey& key, double value) { ini.write_real(kSection, key.name, value); });
  if (!host.write_progress(ini.text())) {
    host.log("records.ini could not be written; the record was not saved.");
    return;
  }
  for_each_record([](const RecordKey& key, double value) { *key.mirror = value; });
}

Medal medal_of(double stored) {
  return stored == 1 || stored == 2 || stored == 3 ? static_cast<Medal>(static_cast<int>(stored)) : Medal::None;
}

int rank_of(double score) {
  int rank = 0;
  for (const int threshold : {2000, 4000, 5000, 6000}) rank += score >= threshold ? 1 : 0;
  return rank;
}

int whole_number(double stored) { return static_cast<int>(std::clamp(stored, -1e9, 1e9)); }

}  // namespace brimwald
