/*
 * Checks how the progress file is read, replaced and updated on a real file system, including full
 * disks, killed processes, rival games and symbolic links. Each test works in its own scratch
 * folder and compares three things: the reported status, the text on disk and the number of
 * entries left in the folder. Child processes stand in for other games, and for saves that die
 * midway, since limits and signals must not hit the test process.
 */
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

#include "tests/support/saved_file.h"
#include "tests/support/scratch_folder.h"

namespace brimwald {
namespace {

using Status = StoredFile::Status;

// The folder is declared before the file because the file's path is built from it.
class Files : public testing::Test {
 protected:
  /// Saves in another process that may write only a few bytes, and gives how that process ended.
  int save_with_little_room(void (*on_running_out)(int)) const {
    const pid_t child = fork();
    if (child == 0) {
      // The text takes 28 bytes, so a limit of 10 lets writing begin but not finish. Going past it
      // raises SIGXFSZ: ignored, the write fails with an error; by default, the process is killed.
      const rlimit room{10, 10};
      // The default action of SIGXFSZ also dumps core, which a limit of 0 prevents.
      const rlimit no_core{0, 0};
      setrlimit(RLIMIT_FSIZE, &room);
      setrlimit(RLIMIT_CORE, &no_core);
      std::signal(SIGXFSZ, on_running_out);
      // Leaves without the exit handlers and buffered output copied from the test process, which
      // would otherwise run or appear twice.
      _exit(replace_file(file, "[puntos]\nd_facil=2400\nd00=1\n") ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
  }

  // Counts only what lies directly in the folder; a link or a subfolder is one entry.
  long entries() const { return std::distance(std::filesystem::directory_iterator(folder.path()), {}); }

  ScratchFolder folder;
  std::filesystem::path file = folder.path() / "records.ini";
};

TEST_F(Files, TellsAMissingFileFromOneThatCannotBeRead) {
  EXPECT_EQ(read_whole_file(file).status, Status::Missing);
  ASSERT_TRUE(replace_file(file, ""));
  // An empty file was still read, so it must not pass for a missing one.
  EXPECT_EQ(read_whole_file(file).status, Status::Read);
  EXPECT_EQ(read_whole_file(folder.path()).status, Status::Unreadable);
  // Nobody writes to this pipe, so opening it in the ordinary blocking way would hang the test.
  ASSERT_EQ(mkfifo((folder.path() / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(read_whole_file(folder.path() / "pipe").status, Status::Unreadable);
  EXPECT_FALSE(replace_file(folder.path() / "nowhere/records.ini", ""));
}

TEST_F(Files, AFullDiskLeavesTheOldFileAndNoLitter) {
  ASSERT_TRUE(replace_file(file, "[puntos]\nd_facil=2500\n"));
  // With the signal ignored, the save learns of the failure, reports it and can still remove its
  // temporary.
  EXPECT_EQ(WEXITSTATUS(save_with_little_room(SIG_IGN)), 1);
  EXPECT_EQ(read_whole_file(file).text, "[puntos]\nd_facil=2500\n");
  EXPECT_EQ(entries(), 1);
}

TEST_F(Files, SavesKilledHalfwayLeaveTheOldFileAndOneTemporaryThatTheNextSaveTakesOver) {
  ASSERT_TRUE(replace_file(file, "[puntos]\nd_facil=2500\n"));
  ASSERT_EQ(chmod(file.c_str(), 0600), 0);
  for (int kill = 0; kill < 3; ++kill) {
    EXPECT_TRUE(WIFSIGNALED(save_with_little_room(SIG_DFL)));
    EXPECT_EQ(read_whole_file(file).text, "[puntos]\nd_facil=2500\n");
    // The count stays at 2 after the second and third kill too, so each save reuses the temporary
    // left by the one before.
    EXPECT_EQ(entries(), 2);
    struct stat half {};
    ASSERT_EQ(stat(temporary_of(file).c_str(), &half), 0);
    // The mask drops the file type bits. The temporary must be as private as the file it will
    // replace from the start, since a kill can leave it lying there.
    EXPECT_EQ(half.st_mode & 07777, 0600) << "its first bytes were there for anyone to read";
  }
  ASSERT_TRUE(replace_file(file, "new"));
  EXPECT_EQ(read_whole_file(file).text, "new");
  EXPECT_EQ(entries(), 1);
}

TEST_F(Files, GamesThatSaveAtOnceTakeTurns) {
  constexpr int kGames = 4;
  // Every game writes its own letter and its own length, from 20000 to 20003, so a mixture of two
  // saves matches none of the four texts.
  const auto text_of = [](int game) { return "[puntos]\n" + std::string(20000 + game, static_cast<char>('a' + game)); };
  std::vector<pid_t> games;
  for (int game = 0; game < kGames; ++game) {
    games.push_back(fork());
    if (games.back() == 0) {
      bool saved = true;
      // The save stands before the && so that it still runs after an earlier one has failed.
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
  // Under a common umask of 022 a new file would lose the group's write bit of 0664, so the mode
  // has to be set and not just asked for at creation.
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
  // This process is running, so the temporary that bears its number must stay.
  const auto of_a_living = litter("records.ini." + std::to_string(getpid()) + ".new");
  // No process number stands in the middle of this name, so it is not taken for a temporary.
  const auto other = litter("records.ini.backup.new");
  const auto temporary = litter("records.ini.new");
  {
    const int held = open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
    // A flock belongs to the open file and not to the process, so this lock also holds off a
    // second opening from within the same process. Closing it gives the lock up.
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
  const ProgressFile progress(file);
  // The limit itself still counts as readable; one byte more does not.
  for (const std::size_t size : {std::size_t{0}, kLargestProgressFile, kLargestProgressFile + 1}) {
    ASSERT_TRUE(replace_file(file, std::string(size, '\n')));
    const Status readable = size > kLargestProgressFile ? Status::Unreadable : Status::Read;
    EXPECT_EQ(read_whole_file(file, kLargestProgressFile).status, readable);
    EXPECT_EQ(progress.read().status, readable) << size;
  }
}

TEST_F(Files, TheProgressFileIsNeverWrittenLargerThanItIsRead) {
  const ProgressFile progress(file);
  for (const std::size_t size : {kLargestProgressFile, kLargestProgressFile + 1}) {
    const bool fits = size <= kLargestProgressFile;
    EXPECT_EQ(progress.update([&](const StoredFile&) { return std::string(size, 'x'); }), fits) << size;
    // On the second round this is still the text of the first, as the refused update leaves the
    // file alone.
    EXPECT_EQ(read_whole_file(file).text.size(), kLargestProgressFile);
    EXPECT_EQ(entries(), 1);
  }
}

TEST_F(Files, AnUpdateSeesTheFileAsItIsAndMayLeaveItSo) {
  const ProgressFile progress(file);
  std::vector<Status> seen;
  // The first call sees a missing file with empty text and makes it "x", the second makes it "xx",
  // and the third finds two characters and returns nothing. Leaving the file as it is counts as
  // success.
  const auto append = [&](const StoredFile& now) -> std::optional<std::string> {
    seen.push_back(now.status);
    if (now.text.size() >= 2) return std::nullopt;
    return now.text + 'x';
  };
  for (int update = 0; update < 3; ++update) EXPECT_TRUE(progress.update(append));
  EXPECT_EQ(seen, (std::vector{Status::Missing, Status::Read, Status::Read}));
  EXPECT_EQ(progress.read().text, "xx");
  EXPECT_EQ(entries(), 1);
}

TEST_F(Files, AStartThatCleansUpNeverMakesAnotherGamesSaveFail) {
  ASSERT_TRUE(replace_file(file, "old"));
  std::vector<pid_t> cleaners;
  for (int cleaner = 0; cleaner < 2; ++cleaner) {
    cleaners.push_back(fork());
    if (cleaners.back() == 0) {
      // The child stays in this loop until it is killed, so it does not run on into the rest of
      // the test.
      for (;;) remove_abandoned_temporary(file);
    }
  }
  int failed = 0;
  for (int save = 0; save < 3000; ++save) failed += replace_file(file, "new " + std::to_string(save)) ? 0 : 1;
  for (const pid_t cleaner : cleaners) {
    // The cleaners are stopped and reaped before the results are judged, so none outlives the
    // test.
    kill(cleaner, SIGKILL);
    waitpid(cleaner, nullptr, 0);
  }
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(read_whole_file(file).text, "new 2999");
}

// As when the player keeps the file in another folder.
TEST_F(Files, ASaveGoesThroughALinkAndTheLinkStays) {
  const std::filesystem::path elsewhere = folder.path() / "elsewhere";
  create_directory(elsewhere);
  // One target is relative to the link's folder and the other absolute. Joining an absolute path
  // to the folder gives just that path, so the lines below serve both.
  for (const std::filesystem::path& target : {std::filesystem::path("elsewhere/mine.ini"), elsewhere / "theirs.ini"}) {
    // Removes the link of the round before and not its target; in the first round there is nothing
    // to remove.
    remove(file);
    ASSERT_TRUE(replace_file(folder.path() / target, "old"));
    ASSERT_EQ(chmod((folder.path() / target).c_str(), 0600), 0);
    create_symlink(target, file);
    const ProgressFile progress(file);
    ASSERT_TRUE(progress.update([](const StoredFile& now) { return now.text + " and new"; }));
    EXPECT_TRUE(is_symlink(symlink_status(file))) << target;
    EXPECT_EQ(read_whole_file(folder.path() / target).text, "old and new");
    EXPECT_EQ(status(folder.path() / target).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere), {}), 2) << "a temporary is left";
  // The link and the folder it points into.
  EXPECT_EQ(entries(), 2);
}

TEST_F(Files, ALinkThatLeadsNowhereLosesNothing) {
  create_symlink("elsewhere/records.ini", file);
  const ProgressFile progress(file);
  // Opening a dangling link fails just as for a file that is not there.
  EXPECT_EQ(progress.read().status, Status::Missing);
  EXPECT_FALSE(progress.update([](const StoredFile&) { return std::string(); }));
  EXPECT_TRUE(is_symlink(symlink_status(file)));

  create_directory(folder.path() / "elsewhere");  // A folder that comes back, such as a disk plugged in again.
  EXPECT_TRUE(progress.update([](const StoredFile&) { return std::string("made"); }));
  EXPECT_TRUE(is_symlink(symlink_status(file)));
  EXPECT_EQ(progress.read().text, "made");

  remove(file);
  create_symlink("records.ini", file);  // A link to itself.
  // Following this link has no end, which is a different error from a missing file, so the game
  // must not start a new one in its place.
  EXPECT_EQ(progress.read().status, Status::Unreadable);
  EXPECT_FALSE(progress.update([](const StoredFile&) { return std::string(); }));
  EXPECT_TRUE(is_symlink(symlink_status(file)));
}

}  // namespace
}  // namespace brimwald
