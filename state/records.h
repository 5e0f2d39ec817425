#pragma once

#include <functional>
#include <initializer_list>

#include "platform/host.h"
#include "state/global.h"

/// The records and their file, records.ini.
namespace brimwald {

/// Fills the record globals from the file, which it creates empty at the first start.
void load_records(Host& host, Global& global);

struct NewRecord {
  const double& mirror;  ///< The record global, which also tells the key.
  double value;
};

/// Stores records that beat the stored ones, as in
///   save_records(host, global, {{global.d_facil, time}}, [&] { return time < global.d_facil || global.d_facil == 0; })
/// Another game of the same file may have stored better ones since the start, so first the record globals are brought
/// up to the file as it is now; then `better` judges by them. Only where it finds the records better do file and
/// globals change, together or not at all, and the debug log tells of a failure. Returns what `better` found, which is
/// what the player is told, saved or not: without the file it judges by the globals as they are.
bool save_records(Host& host, Global& global, std::initializer_list<NewRecord> records,
                  const std::function<bool()>& better);

enum class Medal { None = 0, Bronze = 1, Silver = 2, Gold = 3 };

/// What an entry of `copas_logradas` stands for.
Medal medal_of(double stored);

/// The rank, 0 to 4, of an adventure's final score.
int rank_of(double score);

/// A stored record as a whole number that is safe to count with.
int whole_number(double stored);

}  // namespace brimwald
