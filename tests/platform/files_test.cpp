#include "platform/desktop/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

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
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(Files, ASaveKilledHalfwayLeavesTheOldFileAndTheNextOneWorks) {
  ASSERT_TRUE(replace_file(file, "[puntos]\nd_facil=2500\n"));
  EXPECT_TRUE(WIFSIGNALED(save_with_little_room(SIG_DFL)));
  EXPECT_EQ(read_whole_file(file).text, "[puntos]\nd_facil=2500\n");
  ASSERT_TRUE(replace_file(file, "new"));
  EXPECT_EQ(read_whole_file(file).text, "new");
}

}  // namespace
}  // namespace brimwald
