// Saves killed with SIGKILL in the middle: a child process saves again and
// again in a folder that refuses new files (so every save writes in place),
// and is killed at a random moment inside one of its writes.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <random>

#include "files/open_files.h"
#include "sheet/app.h"
#include "ui/safe_write.h"

namespace krv::test {

// Forks a child that runs `save` forever; each time the child reaches the
// step `signalled` it tells the parent. After one of its first three such
// steps and a random pause of up to `maxPauseMicros`, the child is killed.
// Returns once it is gone; the parent's own state is untouched.
inline void KillASavingChild(App& app, std::mt19937& random, ui::WriteStep signalled, unsigned maxPauseMicros,
                             const std::function<void(int)>& save) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ready[0]);
    Files(app).failHook = [&](ui::WriteStep at) {
      if (at == ui::WriteStep::CreateTemp) return EACCES;
      if (at == signalled && ::write(ready[1], "w", 1) != 1) ::_exit(2);
      return 0;
    };
    for (int generation = 1;; ++generation) save(generation);
  }
  ::close(ready[1]);
  char c;
  for (int writes = std::uniform_int_distribution<int>(1, 3)(random); writes > 0; --writes)
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
  ::usleep(std::uniform_int_distribution<unsigned>(0, maxPauseMicros)(random));
  ::kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ::close(ready[0]);
}

}  // namespace krv::test
