/*
 * Checks how records travel between Global and the progress file: load_records fills the globals,
 * and save_records takes pairs of a global and its new value, with a check that says whether they
 * are better. The Records tests keep the file as text in a RecordingHost, while those of
 * GamesOfOneFile put several games on one real file. There a save first brings the globals up to
 * the file, so that the check compares with what is stored now.
 */
#include "state/records.h"

#include <sys/wait.h>
#include <unistd.h>

#include <locale>

#include "tests/support/game_test.h"
#include "tests/support/saved_file.h"
#include "tests/support/scratch_folder.h"

namespace brimwald {
namespace {

using Status = StoredFile::Status;

/// For records that are better than any there could be.
constexpr auto kBetter = [] { return true; };

class Records : public testing::Test {
 protected:
  void load(const std::string& text) {
    host.progress = {Status::Read, text};
    load_records(host, global);
  }

  RecordingHost host;
  Global global;
};

TEST_F(Records, TheFirstStartCreatesTheFileAndEachKeyFindsItsGlobal) {
  load_records(host, global);
  EXPECT_EQ(host.progress.status, Status::Read);
  EXPECT_EQ(host.progress.text, "");

  // A record is named by the global itself, from which the key follows: copas_logradas[2] is
  // cp_panuelo, and d_palomita[9] is d09, with two digits.
  save_records(host, global, {{global.d_ranking, 2}, {global.d_pts_av, 4250}}, kBetter);
  save_records(host, global, {{global.copas_logradas[2], 3}, {global.d_palomita[9], 1}, {global.d_palomita[23], 1}},
               kBetter);
  EXPECT_EQ(host.progress.text, "[puntos]\nd_ranking=2\nd_pts_av=4250\ncp_panuelo=3\nd09=1\nd23=1\n");

  Global next_start;
  load_records(host, next_start);
  EXPECT_EQ(next_start.d_pts_av, 4250);
  EXPECT_EQ(next_start.copas_logradas, global.copas_logradas);
  EXPECT_EQ(next_start.d_palomita, global.d_palomita);
}

TEST_F(Records, EachCupsKeyHasItsOwnEntry) {
  // The entries run against this order: cp_penacho, first here, is entry 5. The values serve only
  // to tell the keys apart.
  load("[puntos]\ncp_penacho=1\ncp_aguila=2\ncp_estandarte=3\ncp_panuelo=4\ncp_sombrero=5\ncp_carrillera=6\n");
  EXPECT_THAT(global.copas_logradas, testing::ElementsAre(6, 5, 4, 3, 2, 1));
}

TEST_F(Records, ASaveKeepsEveryOtherLine) {
  // Of the old lines, the d_facil in [puntos] is rewritten, without its spaces; the one in [otro]
  // stays 1. The new key goes after the section's last line with text, before the blank one, and
  // the file gets the line end it lacked.
  load("; mine\n[otro]\nd_facil=1\n[puntos]\nd_facil = 3000\nstrange\n\n[fin]\nx=y");
  save_records(host, global, {{global.d_facil, 2850}, {global.d_normal, 2900}}, kBetter);
  EXPECT_EQ(host.progress.text,
            "; mine\n[otro]\nd_facil=1\n[puntos]\nd_facil=2850\nstrange\nd_normal=2900\n\n[fin]\nx=y\n");
}

TEST_F(Records, ASaveReadsBackAsMeantHoweverManyMarksTheFileBeganWith) {
  // UTF-8 byte order marks: none, one or two. They and the CRLF of old lines are kept, while an
  // added line ends in a plain line feed.
  for (const std::string marks : {"", "\xef\xbb\xbf", "\xef\xbb\xbf\xef\xbb\xbf"}) {
    load(marks + "[puntos]\r\nd_normal=3100\r\n");
    EXPECT_EQ(global.d_normal, 3100) << marks.size();
    save_records(host, global, {{global.d_facil, 2850}}, kBetter);
    EXPECT_EQ(host.progress.text, marks + "[puntos]\r\nd_normal=3100\r\nd_facil=2850\n");

    Global next_start;
    load_records(host, next_start);
    EXPECT_EQ(next_start.d_facil, 2850);
    EXPECT_EQ(next_start.d_normal, 3100);
  }
}

TEST_F(Records, ValuesLoadAsTheyStandButOnlyFiniteNumbers) {
  // Quotes and a carriage return are stripped. 1e999 is too large for a double and loads as 0,
  // even though the case before it left 1e300 in the global.
  const std::vector<std::pair<std::string, double>> cases = {{"\"2850.000000\"\r", 2850},
                                                             {"-7.5", -7.5},
                                                             {"1e300", 1e300},
                                                             {"1e999", 0},
                                                             {"nan", 0},
                                                             {"inf", 0},
                                                             {"0x10", 0},
                                                             {"12abc", 0},
                                                             {"1,5", 0},
                                                             {"", 0}};
  for (const auto& [written, value] : cases) {
    load("\xef\xbb\xbf[puntos]\r\nd_facil=" + written);
    EXPECT_EQ(global.d_facil, value) << written;
  }
}

TEST_F(Records, NumbersAreTheSameInEveryLocale) {
  struct Commas : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // One byte of value 3, not the digit: groups of three, which with the comma would turn 12345.5
    // into 12.345,5.
    std::string do_grouping() const override { return "\3"; }
  };
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Commas));
  load("[puntos]\nd_facil=2.125\n");
  save_records(host, global, {{global.d_normal, 12345.5}}, kBetter);
  std::locale::global(before);
  EXPECT_EQ(global.d_facil, 2.125);
  EXPECT_THAT(host.progress.text, testing::HasSubstr("d_normal=12345.5\n"));
}

TEST_F(Records, AFailedSaveChangesNothingAndIsLogged) {
  for (const Status status : {Status::Read, Status::Missing, Status::Unreadable}) {
    load("[puntos]\nd_facil=3000\n");
    host.log_lines.clear();
    host.progress.status = status;
    host.writable = status != Status::Read;
    // True, for 2000 beats 3000: the result says whether the record is better, not whether it was
    // stored.
    EXPECT_TRUE(save_records(host, global, {{global.d_facil, 2000}}, [&] { return 2000 < global.d_facil; }));
    EXPECT_EQ(global.d_facil, 3000);
    EXPECT_EQ(host.progress.text, "[puntos]\nd_facil=3000\n");
    EXPECT_EQ(host.log_lines.size(), 1);
  }
}

TEST_F(Records, AFileUnreadAtTheStartIsNeverOverwrittenWithWorse) {
  host.progress = {Status::Unreadable, "[puntos]\ncp_aguila=3\n"};
  load_records(host, global);
  host.progress.status = Status::Read;
  // kBetter agrees to anything, so it cannot be what keeps the 3 in the file.
  save_records(host, global, {{global.copas_logradas[4], 1}}, kBetter);
  EXPECT_EQ(host.progress.text, "[puntos]\ncp_aguila=3\n");
}

TEST_F(Records, AFileThatCannotBeCreatedIsLogged) {
  host.writable = false;
  load_records(host, global);
  EXPECT_EQ(host.log_lines.size(), 1);
}

/// Games on one computer, which share its progress file.
class GamesOfOneFile : public testing::Test {
 protected:
  struct Game {
    explicit Game(const std::filesystem::path& file) {
      host.progress_file.emplace(file);
      load_records(host, global);
    }
    /// As the single race keeps a time.
    bool keep_time(double time) {
      // The check has to read the global when it is called, after the file's value has come in,
      // hence the capture by reference. A time of 0 means none yet; without that case no first
      // time could be lower.
      return save_records(host, global, {{global.d_facil, time}},
                          [&] { return time < global.d_facil || global.d_facil == 0; });
    }
    /// As the adventure keeps a score.
    bool keep_score(double score) {
      return save_records(host, global, {{global.d_ranking, 1.0 * rank_of(score)}, {global.d_pts_av, score}},
                          [&] { return score > global.d_pts_av; });
    }
    RecordingHost host;
    Global global;
  };

  // Declared before file, whose initial value needs the folder.
  ScratchFolder folder;
  std::filesystem::path file = folder.path() / "records.ini";
};

TEST_F(GamesOfOneFile, AWorseRecordNeverReplacesABetterOneThatAnotherGameStored) {
  // Loads before the other game saves, so its own time is still 0 and 2408 would pass; against the
  // 1000 in the file it must lose.
  Game behind(file);
  Game ahead(file);
  EXPECT_TRUE(ahead.keep_time(1000));
  EXPECT_TRUE(ahead.keep_score(5200));
  ahead.host.progress_file->update([](const StoredFile& now) { return now.text + "cp_aguila=3\n"; });

  EXPECT_FALSE(behind.keep_time(2408)) << "no new record is shown";
  EXPECT_FALSE(behind.keep_score(4100));
  EXPECT_EQ(read_whole_file(file).text, "[puntos]\nd_facil=1000\nd_ranking=3\nd_pts_av=5200\ncp_aguila=3\n");
  EXPECT_EQ(behind.global.d_facil, 1000);
  EXPECT_EQ(behind.global.copas_logradas[4], 3) << "every record global is brought up to the file";

  EXPECT_TRUE(behind.keep_time(990));
  // This game last saw a time of 1000; saving its score must not write that over the 990.
  EXPECT_TRUE(ahead.keep_score(6100));
  Game next_start(file);
  EXPECT_EQ(next_start.global.d_facil, 990);
  EXPECT_EQ(next_start.global.d_pts_av, 6100);
  EXPECT_EQ(next_start.global.d_ranking, 4);
}

TEST_F(GamesOfOneFile, GamesThatSaveAtOnceKeepEachOthersRecords) {
  constexpr int kSaves = 300;
  // Creates the file, so that the two processes do not both start by creating it.
  Game{file};
  std::vector<pid_t> games;
  for (const bool racer : {true, false}) {
    games.push_back(fork());
    if (games.back() == 0) {
      Game game(file);
      bool each_a_record = true;
      for (int save = 1; save <= kSaves; ++save) {
        // The save stands first in the &&, so it runs even after one that was refused. Times fall
        // from 4999 to 4700 and scores rise from 1001 to 1300, so each has to count as a record.
        each_a_record = (racer ? game.keep_time(5000 - save) : game.keep_score(1000 + save)) && each_a_record;
      }
      // Ends the child here, without the destructors and the rest of the test run, which belong to
      // the parent.
      _exit(each_a_record ? 0 : 1);
    }
  }
  for (const pid_t game : games) {
    int status = 0;
    waitpid(game, &status, 0);
    EXPECT_EQ(status, 0);
  }
  const Game after(file);
  EXPECT_EQ(after.global.d_facil, 5000 - kSaves);
  EXPECT_EQ(after.global.d_pts_av, 1000 + kSaves);
}

TEST_F(GamesOfOneFile, ASaveThatWouldMakeTheFileTooLargeToReadIsNotWritten) {
  // The 12 are the bytes around the dots: 2 before them, a line feed, and 9 for [puntos] with its
  // own. That leaves 11 free, and d_facil=2408 with its line feed needs 13.
  const std::string padding = "; " + std::string(kLargestProgressFile - 11 - 12, '.') + '\n';
  ASSERT_TRUE(replace_file(file, padding + "[puntos]\n"));
  ASSERT_EQ(read_whole_file(file).text.size(), kLargestProgressFile - 11);
  Game game(file);
  EXPECT_TRUE(game.keep_time(2408));
  EXPECT_EQ(game.global.d_facil, 0);
  EXPECT_THAT(game.host.log_lines, testing::ElementsAre(testing::HasSubstr("could not be written")));
  const Game next_start(file);
  EXPECT_FALSE(next_start.global.records_unread);
  EXPECT_EQ(read_whole_file(file).text, padding + "[puntos]\n");
}

}  // namespace
}  // namespace brimwald
