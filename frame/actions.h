#pragma once
// The ten actions of the top menu. Every action ends by transferring control (to the top menu
// or out of the program); the ones not yet available return, which shows the top menu again.
struct Program;

void runAction(Program& p, int menuChoice);
