#include "select/select_sort_run.h"

#include "core/control.h"
#include "core/number_text.h"
#include "core/status_line.h"
#include "output/output_files.h"
#include "output/pager.h"
#include "output/prompts.h"
#include "select/list_pass.h"
#include "select/select_context.h"
#include "select/select_screen.h"
#include "select/selected_record.h"
#include "select/selection_pass.h"
#include "select/sort_records.h"
#include "select/sort_store.h"

using namespace select_screen;

namespace {

constexpr std::size_t SUBMITTER_WIDTH = 34;
constexpr const char* WORK_FILE_IN_USE =
    "SORTWK.WRK is in use by another KINSCOPE run: Select/Sort not run";

void showFileHeadingNotice(SelectContext& p) {
    const PafDatabase& db = p.db;
    putLine(p);
    putLine(p, "PAF data prepared by:             <--- This heading will be added");
    putLine(p, fitted(db.submitterName, SUBMITTER_WIDTH) + "     to the ASCII KINSCOPE.OUT file.");
    for (const std::string* line : {&db.submitterAddress1, &db.submitterAddress2,
                                    &db.submitterAddress3, &db.submitterAddress4}) {
        putLine(p, *line);
    }
    waitForKey(p);
    p.io.screen.clear();
}

}  // namespace

int sortRun(SelectContext& p, SortStore& store, int recordLength, int& count, StatusFlag& flag) {
    const int error = store.prepare(p.io.memory.freeBytes(), recordLength);
    if (error != SORT_NO_ERROR) return error;
    selectionPass(p, store);
    sortRecords(store, p.select.sortKey);
    listPass(p, store, count, flag);
    return SORT_NO_ERROR;
}

void selectSortRun(SelectContext& p) {
    showFileHeadingNotice(p);
    {
        // The store's work file goes with it, also when the run is abandoned or fails.
        SortStore store(p.io.files);
        int error = SORT_NO_ERROR;
        try {
            error = sortRun(p, store, SELECTED_RECORD_LENGTH, p.out.recordCount, p.out.statusFlag);
        } catch (const FileInUse&) {
            // Found while the records were being selected, before any of the list went out.
            queueAlert(p, WORK_FILE_IN_USE);
            throw ReturnToTopMenu{};
        }
        if (error != SORT_NO_ERROR) {
            putLine(p, "Error " + printedNumber(error) + " during sort.");
        } else {
            putLine(p);
            p.display.statusText =
                " " + p.headings.sortDescription + "       Sort sucessfully completed.";
            showStatus(p);
        }
        if (p.out.reply != Answer::Quit) {
            pageScreen(p, p.out.recordCount, p.out.screenLine, p.out.screenPage);
        }
        store.clear();
    }
    if (p.settings.printerMode > 0) printFormFeed(p);
    throw ReturnToTopMenu{};
}
