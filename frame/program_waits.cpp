// The program context's waits for the user, bound to the report files: the one place where
// the context (core/) meets the output layer above it. A key read also lets the waiting
// alerts take their turn.
#include "core/program.h"
#include "core/status_line.h"
#include "output/output_files.h"

Program::Program(Platform platform)
    : keysAfterFlush_(platform.keyboard,
                      [this] {
                          flushReportFiles(*this);
                          showWaitingAlert(*this);
                      }),
      clockAfterFlush_(platform.clock, [this] { flushReportFiles(*this); }),
      io{platform.screen, keysAfterFlush_, platform.bell,   clockAfterFlush_,
         platform.memory, platform.files,  platform.printer} {}
