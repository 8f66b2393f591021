#pragma once
// The program context: the platform stand-ins and every program-wide record, handed by
// reference to each subsystem. No global variables, so a test can build a fresh program.
#include "frame/display_state.h"
#include "frame/settings.h"
#include "identify/identify_state.h"
#include "output/headings.h"
#include "output/output_state.h"
#include "paf/context.h"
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
