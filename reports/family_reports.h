#pragma once
// The four family reports of the top menu. Each ends by transferring control: to the top
// menu, or from Format outputs with a request to start a report again; none returns to its
// caller.
struct ReportsContext;

[[noreturn]] void runAhnentafel(ReportsContext& p);      // top-menu item 1
[[noreturn]] void runChildrenReport(ReportsContext& p);  // item 2
[[noreturn]] void runRootsReport(ReportsContext& p);     // item 3
[[noreturn]] void runParentsReport(ReportsContext& p);   // item 5
