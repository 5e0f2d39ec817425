#include "state/records.h"

#include <locale>

#include "tests/support/game_test.h"

namespace brimwald {
namespace {

using Status = StoredFile::Status;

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

  save_records(host, global, {{global.d_ranking, 2}, {global.d_pts_av, 4250}});
  save_records(host, global, {{global.copas_logradas[2], 3}, {global.d_palomita[9], 1}, {global.d_palomita[23], 1}});
  EXPECT_EQ(host.progress.text, "[puntos]\nd_ranking=2\nd_pts_av=4250\ncp_panuelo=3\nd09=1\nd23=1\n");

  Global next_start;
  load_records(host, next_start);
  EXPECT_EQ(next_start.d_pts_av, 4250);
  EXPECT_EQ(next_start.copas_logradas, global.copas_logradas);
  EXPECT_EQ(next_start.d_palomita, global.d_palomita);
}

TEST_F(Records, EachCupsKeyHasItsOwnEntry) {
  load("[puntos]\ncp_penacho=1\ncp_aguila=2\ncp_estandarte=3\ncp_panuelo=4\ncp_sombrero=5\ncp_carrillera=6\n");
  EXPECT_THAT(global.copas_logradas, testing::ElementsAre(6, 5, 4, 3, 2, 1));
}

TEST_F(Records, ASaveKeepsEveryOtherLine) {
  load("; mine\n[otro]\nd_facil=1\n[puntos]\nd_facil = 3000\nstrange\n\n[fin]\nx=y");
  save_records(host, global, {{global.d_facil, 2850}, {global.d_normal, 2900}});
  EXPECT_EQ(host.progress.text,
            "; mine\n[otro]\nd_facil=1\n[puntos]\nd_facil=2850\nstrange\nd_normal=2900\n\n[fin]\nx=y\n");
}

TEST_F(Records, ASaveReadsBackAsMeantHoweverManyMarksTheFileBeganWith) {
  for (const std::string marks : {"", "\xef\xbb\xbf", "\xef\xbb\xbf\xef\xbb\xbf"}) {
    load(marks + "[puntos]\r\nd_normal=3100\r\n");
    EXPECT_EQ(global.d_normal, 3100) << marks.size();
    save_records(host, global, {{global.d_facil, 2850}});
    EXPECT_EQ(host.progress.text, marks + "[puntos]\r\nd_normal=3100\r\nd_facil=2850\n");

    Global next_start;
    load_records(host, next_start);
    EXPECT_EQ(next_start.d_facil, 2850);
    EXPECT_EQ(next_start.d_normal, 3100);
  }
}

TEST_F(Records, ValuesLoadAsTheyStandButOnlyFiniteNumbers) {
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
    std::string do_grouping() const override { return "\3"; }
  };
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Commas));
  load("[puntos]\nd_facil=2.125\n");
  save_records(host, global, {{global.d_normal, 12345.5}});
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
    save_records(host, global, {{global.d_facil, 2000}});
    EXPECT_EQ(global.d_facil, 3000);
    EXPECT_EQ(host.progress.text, "[puntos]\nd_facil=3000\n");
    EXPECT_EQ(host.log_lines.size(), 1);
  }
}

TEST_F(Records, AFileUnreadAtTheStartIsNeverOverwrittenWithWorse) {
  host.progress = {Status::Unreadable, "[puntos]\ncp_aguila=3\n"};
  load_records(host, global);
  host.progress.status = Status::Read;
  save_records(host, global, {{global.copas_logradas[4], 1}});
  EXPECT_EQ(host.progress.text, "[puntos]\ncp_aguila=3\n");
}

TEST_F(Records, AFileThatCannotBeCreatedIsLogged) {
  host.writable = false;
  load_records(host, global);
  EXPECT_EQ(host.log_lines.size(), 1);
}

}  // namespace
}  // namespace brimwald
