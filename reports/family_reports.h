#pragma once
// The four family reports of the top menu. Each ends by transferring control: to the top
// menu, to Format outputs, or by starting itself again; none returns to its caller.
struct Program;

[[noreturn]] void runAhnentafel(Program& p);      // top-menu item 1
[[noreturn]] void runChildrenReport(Program& p);  // item 2
[[noreturn]] void runRootsReport(Program& p);     // item 3
[[noreturn]] void runParentsReport(Program& p);   // item 5
