#pragma once
// A working directory prepared as the demo is (the supplied KINSCOPE.CFN and KINSCOPE.HLP,
// the sample family in paf/, an output directory out/, the paths and colours preset in the
// first configuration records) in which the headless runner plays a key script.
#include <string>
#include <vector>

#include "tests/support/test_program.h"

struct ReplayResult {
    int status = -1;     // the runner's exit status
    std::string screen;  // what it printed: the screens of the script's show steps
    std::string errors;
};

class ReplayDirectory {
  public:
    ReplayDirectory();
    // Runs kinscope-replay on the script with today's date fixed.
    ReplayResult play(const std::string& script) const;
    // The same with more options, its files limited to the size given (RLIMIT_FSIZE; its
    // screens come through a pipe, which the limit does not bind).
    ReplayResult playWithFileSizeLimit(const std::string& script,
                                       const std::vector<std::string>& options,
                                       long limitBytes) const;
    // A file of the output directory (KINSCOPE.OUT, KINSCOPE.DTA, LPT1.PRN); "" when absent.
    std::string output(const std::string& name) const;
    bool hasOutput(const std::string& name) const;
    // A file of the working directory itself (SORTWK.WRK).
    bool hasWorkingFile(const std::string& name) const;

  private:
    TempDir dir_;
};

// A script or an expected file kept beside these tests.
std::string e2eFile(const std::string& name);

// The date every run takes as today.
inline constexpr const char* REPLAY_DATE = "2026-12-22";
