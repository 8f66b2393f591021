#pragma once
// The lines of one ancestor of the Ahnentafel: the main line, the place lines and the notes.
struct ReportsContext;

// The individual of Ahnentafel number `number` is loaded.
void emitAncestorLines(ReportsContext& p, int number);
