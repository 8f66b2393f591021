#pragma once
// The ten actions of the top menu. Every action ends by transferring control (to the top menu
// or out of the program); only Help returns, which shows the top menu again.
struct Program;

void runAction(Program& p, int menuChoice);
