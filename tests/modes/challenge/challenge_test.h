#pragma once

#include "tests/support/game_test.h"
#include "tests/support/races.h"

namespace brimwald {

/// A game with an empty progress file.
class ChallengeTest : public GameTest {
 protected:
  ChallengeTest() { host.progress = {StoredFile::Status::Read, ""}; }

  void start_challenge(int number) { RaceEntry{Screen::rm_pista_desafio, number}.start(*this); }
};

}  // namespace brimwald
