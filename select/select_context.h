#pragma once
// The Select/Sort layer's context: the output context and the recorded selection.
#include "output/output_context.h"
#include "select/select_criteria.h"

// The output context is shared with the Identify layer's context beside this one.
struct SelectContext : virtual OutputContext {
    explicit SelectContext(Platform platform) : OutputContext(platform) {}

    SelectCriteria select;
};
