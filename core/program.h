#pragma once
// The program context: the platform stand-ins and every program-wide record, handed by
// reference to each subsystem. No global variables, so a test can build a fresh program.
#include "core/display_state.h"
#include "core/heading_state.h"
#include "core/identify_state.h"
#include "core/output_state.h"
#include "core/report_state.h"
#include "core/run_options.h"
#include "core/select_criteria.h"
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

struct Program {
    // Every wait for the user first writes out the report files (frame/program_waits.cpp).
    explicit Program(Platform platform);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

  private:
    KeyboardBeforeWait keysAfterFlush_;
    ClockBeforeWait clockAfterFlush_;

  public:
    Platform io;
    Settings settings;
    RunOptions options;
    DisplayState display;
    OutputState out;
    PageHistory pages;
    OutputFiles outputFiles;
    PafDatabase db;
    CurrentIndividual person;
    CurrentFamily family;
    HeadingState headings;
    SelectCriteria select;
    IdentifyState identify;
    ReportState reports;
    int menuChoice = 0;

    // The database and the current blocks as the loaders see them, names in today's style.
    PafContext paf() {
        return PafContext{db, person, family, {settings.surnameCaps, settings.surnameFirst}};
    }
};
