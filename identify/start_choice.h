#pragma once
// How the user left the RIN-lookup menu of a family report.
enum class StartChoice {
    Quit,     // 0, Q or Esc: back to the top menu
    Known,    // the RIN is known: the report asks for it
    List,     // a RIN list was shown first
    Search,   // a name search was run first
    Formats,  // Format outputs, then the report again
    Help,
};
