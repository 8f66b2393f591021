#pragma once
// What the running step leaves pending for the step after it.
enum class StatusFlag {
    Abandon = -1,  // the user left the running step ("Q")
    NoMore = -1,   // before the last pager stop: the prompt says there is no more
    None = 0,
    ToFormats = 1,  // go to Format outputs ("0" or "O")
    NotFound = 1,   // the next person of a line is not in the file
};
