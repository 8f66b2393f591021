#pragma once
// The output layer's context: the shared one and the state of report output, the pager's
// page history, the report files and the list headings.
#include "core/core_context.h"
#include "output/heading_state.h"
#include "output/output_state.h"

struct OutputContext : CoreContext {
    // Binds the waits for the user to writing out the report files.
    explicit OutputContext(Platform platform);

    OutputState out;
    PageHistory pages;
    OutputFiles outputFiles;
    HeadingState headings;
};
