#include "output/output_context.h"

#include "output/output_files.h"

OutputContext::OutputContext(Platform platform) : CoreContext(platform) {
    writeBeforeWait = [this] { flushReportFiles(*this); };
}
