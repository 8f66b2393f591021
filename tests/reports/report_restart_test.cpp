#include "reports/report_restart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/control.h"
#include "frame/program.h"
#include "reports/family_reports.h"
#include "tests/reports/report_fixture.h"

namespace {

constexpr const char* COUPLE_GEDCOM = R"(0 HEAD
0 @I1@ INDI
1 NAME Sam /Stone/
1 SEX M
1 FAMS @F1@
0 @I2@ INDI
1 NAME Wendy /Wood/
1 SEX F
1 FAMS @F1@
0 @F1@ FAM
1 HUSB @I1@
1 WIFE @I2@
0 TRLR
)";

// Format outputs chosen at a report's first question leaves the report with a request to start it
// again, which the top-level loop acts on: the report does not start itself inside the dialog.
TEST(ReportRestart, FormatOutputsFromAReportHandsBackARestartOfThatReport) {
    struct Case {
        const char* name;
        void (*report)(ReportsContext&);
        ReportKind kind;
        std::vector<std::string> toFormats;  // the keys up to the answer that opens Format outputs
    } cases[] = {
        // A key at the one-time notice, then "F" at the generations prompt.
        {"Ahnentafel", runAhnentafel, ReportKind::Ahnentafel, {"\r", "F", "\r"}},
        {"Children", runChildrenReport, ReportKind::Children, {"4"}},
        // Father roots, then "F" at the settings screen.
        {"Roots", runRootsReport, ReportKind::Roots, {"F", "F"}},
        {"Parents", runParentsReport, ReportKind::Parents, {"4"}},
    };
    for (const Case& c : cases) {
        ReportRig r(COUPLE_GEDCOM);
        r.keys(c.toFormats);
        // Set the formats, keep both surname answers, stop at the first include question.
        r.keys({"Y", "\r", "\r", "Q"});
        try {
            c.report(r.p);
            ADD_FAILURE() << c.name << ": the report returned to its caller";
        } catch (const RestartReport& request) {
            EXPECT_EQ(request.reportKind, c.kind) << c.name;
        } catch (const ReturnToTopMenu&) {
            ADD_FAILURE() << c.name << ": the report went back to the top menu";
        } catch (const KeyScriptEnded&) {
            ADD_FAILURE() << c.name << ": the report asked for more keys than the script holds";
        }
    }
}

// A RIN list at the lookup that is left at its start question: "Q" there ends the parents chart,
// and "0" sends the parents and children reports to Format outputs. Otherwise the start RIN is
// still asked, and once it is confirmed the report begins again from its first question.
TEST(ReportRestart, ARinListLeftAtItsStartDecidesWhatTheReportDoesNext) {
    enum class Ends { TopMenu, Restart };
    const std::vector<std::string> formats = {"Y", "\r", "\r", "Q"};
    struct Case {
        const char* name;
        void (*report)(ReportsContext&);
        std::vector<std::string> toLookup;
        const char* listAnswer;
        std::vector<std::string> then;  // every key the report asks for afterwards
        Ends ends;
    } cases[] = {
        {"Parents q", runParentsReport, {}, "q", {}, Ends::TopMenu},
        {"Parents 0", runParentsReport, {}, "0", formats, Ends::Restart},
        {"Children q", runChildrenReport, {}, "q", {"1", "\r", "Y", "0"}, Ends::TopMenu},
        {"Children 0", runChildrenReport, {}, "0", formats, Ends::Restart},
        // The generations prompt comes back; "Q" there leaves.
        {"Ahnentafel q",
         runAhnentafel,
         {"\r", "2", "\r"},
         "q",
         {"1", "\r", "Y", "q", "\r"},
         Ends::TopMenu},
        {"Ahnentafel 0",
         runAhnentafel,
         {"\r", "2", "\r"},
         "0",
         {"1", "\r", "Y", "q", "\r"},
         Ends::TopMenu},
        // The listing question comes back; "Q" there leaves.
        {"Roots q", runRootsReport, {"F", "\r", "N"}, "q", {"1", "\r", "Y", "Q"}, Ends::TopMenu},
        {"Roots 0", runRootsReport, {"F", "\r", "N"}, "0", {"1", "\r", "Y", "Q"}, Ends::TopMenu},
    };
    for (const Case& c : cases) {
        ReportRig r(COUPLE_GEDCOM);
        r.keys(c.toLookup);
        r.keys({"L"});
        r.type(c.listAnswer);
        r.keys(c.then);
        Ends ended = Ends::TopMenu;
        try {
            c.report(r.p);
            ADD_FAILURE() << c.name << ": the report returned to its caller";
        } catch (const RestartReport&) {
            ended = Ends::Restart;
        } catch (const ReturnToTopMenu&) {
        } catch (const KeyScriptEnded&) {
            ADD_FAILURE() << c.name << ": the report asked for more keys than the script holds";
        }
        EXPECT_EQ(ended, c.ends) << c.name;
        EXPECT_EQ(r.rig.keyboard.remaining(), 0u) << c.name;
        EXPECT_TRUE(r.reportLines().empty()) << c.name;
    }
}

}  // namespace
