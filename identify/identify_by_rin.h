#pragma once
// The Identify choice "R": one individual at a time, by RIN.
struct Program;

void identifyByRin(Program& p);
