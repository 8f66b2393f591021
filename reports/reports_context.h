#pragma once
// The family reports' context: the Identify context and what the reports keep for the run.
#include "identify/identify_context.h"
#include "reports/report_state.h"

struct ReportsContext : IdentifyContext {
    explicit ReportsContext(Platform platform)
        : OutputContext(platform), IdentifyContext(platform) {}

    ReportState reports;
};
