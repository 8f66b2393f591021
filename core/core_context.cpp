// The context's waits for the user: the report files are written out first, and a key read
// also lets the waiting alerts take their turn.
#include "core/core_context.h"

#include "core/status_line.h"

CoreContext::CoreContext(Platform platform)
    : keysAfterFlush_(platform.keyboard,
                      [this] {
                          if (writeBeforeWait) writeBeforeWait();
                          showWaitingAlert(*this);
                      }),
      clockAfterFlush_(platform.clock,
                       [this] {
                           if (writeBeforeWait) writeBeforeWait();
                       }),
      io{platform.screen, keysAfterFlush_, platform.bell,   clockAfterFlush_,
         platform.memory, platform.files,  platform.printer} {}
