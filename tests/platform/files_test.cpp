#include "platform/desktop/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "tests/support/scratch_folder.h"

namespace brimwald {
namespace {

using Status = StoredFile::Status;

class Files : public testing::Test {
 protected:
  /// Saves in another process that may write only a few bytes, and gives how that process ended.
  int save_with_little_room(void (*on_running_out)(int)) const {
    const pid_t child = fork();
    if (child == 0) {
      const rlimit room{10, 10};
      const rlimit no_core{0, 0};
      setrlimit(RLIMIT_FSIZE, &room);
      setrlimit(RLIMIT_CORE, &no_core);
      std::signal(SIGXFSZ, on_running_out);
      _exit(replace_file(file, "[puntos]\nd_facil=2400\nd00=1\n") ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
  }

  long entries() const { return std::distance(std::filesystem::directory_iterator(folder.path()), {}); }

  ScratchFolder folder;
  std::filesystem::path file = folder.path() / "records.ini";
};

TEST_F(Files, TellsAMissingFileFromOneThatCannotBeRead) {
  EXPECT_EQ(read_whole_file(file).status, Status::Missing);
  ASSERT_TRUE(replace_file(file, ""));
  EXPECT_EQ(read_whole_file(file).status, Status::Read);
  EXPECT_EQ(read_whole_file(folder.path()).status, Status::Unreadable);
  ASSERT_EQ(mkfifo((folder.path() / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(read_whole_file(folder.path() / "pipe").status, Status::Unreadable);
  EXPECT_FALSE(replace_file(folder.path() / "nowhere/records.ini", ""));
}

TEST_F(Files, AFullDiskLeavesTheOldFileAndNoLitter) {
  ASSERT_TRUE(replace_file(file, "[puntos]\nd_facil=2500\n"));
  EXPECT_EQ(WEXITSTATUS(save_with_little_room(SIG_IGN)), 1);
  EXPECT_EQ(read_whole_file(file).text, "[puntos]\nd_facil=2500\n");
  EXPECT_EQ(entries(), 1);
}

TEST_F(Files, SavesKilledHalfwayLeaveTheOldFileAndOneTemporaryThatTheNextSaveTakesOver) {
  ASSERT_TRUE(replace_file(file, "[puntos]\nd_facil=2500\n"));
  for (int kill = 0; kill < 3; ++kill) {
    EXPECT_TRUE(WIFSIGNALED(save_with_little_room(SIG_DFL)));
    EXPECT_EQ(read_whole_file(file).text, "[puntos]\nd_facil=2500\n");
    EXPECT_EQ(entries(), 2);
  }
  ASSERT_TRUE(replace_file(file, "new"));
  EXPECT_EQ(read_whole_file(file).text, "new");
  EXPECT_EQ(entries(), 1);
}

TEST_F(Files, GamesThatSaveAtOnceTakeTurns) {
  constexpr int kGames = 4;
  const auto text_of = [](int game) { return "[puntos]\n" + std::string(20000 + game, static_cast<char>('a' + game)); };
  std::vector<pid_t> games;
  for (int game = 0; game < kGames; ++game) {
    games.push_back(fork());
    if (games.back() == 0) {
      bool saved = true;
      for (int save = 0; save < 20; ++save) saved = replace_file(file, text_of(game)) && saved;
      _exit(saved ? 0 : 1);
    }
  }
  for (const pid_t game : games) {
    int status = 0;
    waitpid(game, &status, 0);
    EXPECT_EQ(status, 0);
  }
  const std::string last = read_whole_file(file).text;
  EXPECT_TRUE(last == text_of(0) || last == text_of(1) || last == text_of(2) || last == text_of(3)) << last.size();
  EXPECT_EQ(entries(), 1);
}

TEST_F(Files, ASaveKeepsThePermissions) {
  for (const mode_t mode : {0600, 0640, 0664}) {
    ASSERT_TRUE(replace_file(file, "old"));
    ASSERT_EQ(chmod(file.c_str(), mode), 0);
    ASSERT_TRUE(replace_file(file, "new"));
    struct stat about {};
    ASSERT_EQ(stat(file.c_str(), &about), 0);
    EXPECT_EQ(about.st_mode & 07777, mode);
  }
}

TEST_F(Files, TheStartRemovesWhatSavesCutOffLeftButNotWhatAGameIsSaving) {
  const auto litter = [&](const std::string& name) {
    const auto path = folder.path() / name;
    std::ofstream(path) << "half";
    return path;
  };
  ASSERT_TRUE(replace_file(file, "old"));
  const auto of_the_dead = litter("records.ini.999999999.new");  // Above any process number.
  const auto of_a_living = litter("records.ini." + std::to_string(getpid()) + ".new");
  const auto other = litter("records.ini.backup.new");
  const auto temporary = litter("records.ini.new");
  {
    const int held = open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    remove_abandoned_temporary(file);
    EXPECT_TRUE(exists(temporary));
    close(held);
  }
  remove_abandoned_temporary(file);
  EXPECT_FALSE(exists(temporary) || exists(of_the_dead));
  EXPECT_TRUE(exists(of_a_living) && exists(other));
  EXPECT_EQ(read_whole_file(file).text, "old");
}

TEST_F(Files, AFileLargerThanAskedForIsUnreadable) {
  for (const std::size_t size : {std::size_t{0}, kLargestProgressFile, kLargestProgressFile + 1}) {
    ASSERT_TRUE(replace_file(file, std::string(size, '\n')));
    EXPECT_EQ(read_whole_file(file, kLargestProgressFile).status,
              size > kLargestProgressFile ? Status::Unreadable : Status::Read);
  }
}

}  // namespace
}  // namespace brimwald
