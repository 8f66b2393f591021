#pragma once
// The program context: every layer's context assembled into one, handed by reference to each
// subsystem, which sees only its own layer's part and those below. No global variables, so a
// test can build a fresh program.
#include "reports/reports_context.h"
#include "select/select_context.h"

struct Program : ReportsContext, SelectContext {
    explicit Program(Platform platform)
        : OutputContext(platform), ReportsContext(platform), SelectContext(platform) {}
};
