#pragma once
// The Identify layer's context: the output context and the Identify dialogs' own values.
#include "identify/identify_state.h"
#include "output/output_context.h"

// The output context is shared with the Select/Sort layer's context beside this one.
struct IdentifyContext : virtual OutputContext {
    explicit IdentifyContext(Platform platform) : OutputContext(platform) {}

    IdentifyState identify;
};
