#pragma once
// The context every layer shares: the platform stand-ins, the settings and run options, the
// display state and the database with its current blocks. Each layer above adds its own
// records in a context of its own; the whole program is assembled at the top.
#include <functional>

#include "core/display_state.h"
#include "core/run_options.h"
#include "core/settings.h"
#include "paf/context.h"
#include "platform/before_wait.h"
#include "platform/bell.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/memory.h"
#include "platform/printer.h"
#include "platform/screen.h"

struct Platform {
    Screen& screen;
    Keyboard& keyboard;
    Bell& bell;
    Clock& clock;
    MemoryBudget& memory;
    FileSystem& files;
    Printer& printer;
};

struct CoreContext {
    // Every wait for the user first runs writeBeforeWait, then lets the waiting alerts take
    // their turn (a key read only).
    explicit CoreContext(Platform platform);
    CoreContext(const CoreContext&) = delete;
    CoreContext& operator=(const CoreContext&) = delete;

  private:
    KeyboardBeforeWait keysAfterFlush_;
    ClockBeforeWait clockAfterFlush_;

  public:
    Platform io;
    // Set by the output layer: writes out the report files.
    std::function<void()> writeBeforeWait;
    Settings settings;
    RunOptions options;
    DisplayState display;
    PafDatabase db;
    CurrentIndividual person;
    CurrentFamily family;
    int menuChoice = 0;

    // The database and the current blocks as the loaders see them, names in today's style.
    PafContext paf() {
        return PafContext{db, person, family, {settings.surnameCaps, settings.surnameFirst}};
    }
};
