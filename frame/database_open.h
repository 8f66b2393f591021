#pragma once
// Opening the database at start-up, with the messages that end the run when it holds no
// individuals or more than the program takes.
struct Program;

// Opens the six files from the data path; on 0 or more than MAX_INDIVIDUALS individuals shows
// the message, pauses and quits.
void openDatabaseOrQuit(Program& p);
