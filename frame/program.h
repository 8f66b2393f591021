#pragma once
// The program context: the platform stand-ins and every program-wide record, handed by
// reference to each subsystem. No global variables, so a test can build a fresh program.
#include "frame/display_state.h"
#include "frame/run_options.h"
#include "frame/settings.h"
#include "identify/identify_state.h"
#include "output/headings.h"
#include "output/output_state.h"
#include "paf/current.h"
#include "paf/database.h"
#include "platform/bell.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/memory.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "reports/report_state.h"
#include "select/select_criteria.h"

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
    explicit Program(Platform platform) : io(platform) {}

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
};
