#pragma once
// The lines of one ancestor of the Ahnentafel: the main line, the place lines and the notes.
struct Program;

// The individual of Ahnentafel number `number` is loaded.
void emitAncestorLines(Program& p, int number);
