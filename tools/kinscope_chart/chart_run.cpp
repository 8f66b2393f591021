#include "tools/kinscope_chart/chart_run.h"

#include <ostream>
#include <stdexcept>

#include "paf/tool_database.h"
#include "platform/files.h"
#include "platform/output_target.h"
#include "tools/kinscope_chart/cairo_output.h"
#include "tools/kinscope_chart/chart_files.h"
#include "tools/kinscope_chart/chart_font.h"
#include "tools/kinscope_chart/chart_text.h"
#include "tools/kinscope_chart/descendant_pages.h"
#include "tools/kinscope_chart/pedigree.h"
#include "tools/kinscope_chart/svg_output.h"
#include "tools/kinscope_chart/text_fit.h"

namespace {
constexpr const char* PROGRAM = "kinscope-chart: ";

// A chart never goes over a file of the database, not even through a link.
void refuseDatabaseFiles(const HostFileSystem& files, const std::string& folder,
                         const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (isDatabaseFile(name, files, folder)) {
            throw std::runtime_error(name + " is a file of the database itself");
        }
    }
}

std::string chartTitle(const ChartRequest& request, const PafDatabase& db) {
    if (request.titleGiven) return request.title;
    return withoutEndBlanks(shownText(db.databaseTitle.substr(0, db.databaseTitle.find('\0'))));
}

Chart layOutChart(const ChartRequest& request, ChartFamily& family, const std::string& title) {
    Chart chart;
    chart.title = title;
    const PageFormat paper = pageFormat(request.paper, request.landscape);
    if (request.kind == ChartKind::Ancestors) {
        const PedigreeChart pedigree =
            gatherPedigree(family, request.rin, request.generations,
                           pedigreeColumns(request.paper, request.landscape));
        chart.pages = drawPedigree(pedigree, family, paper, title);
    } else {
        const DescendantChart descendants =
            gatherDescendants(family, request.rin, request.generations);
        chart.pages = pageDescendants(drawDescendants(descendants, family, title), paper, title);
    }
    return chart;
}

std::vector<ChartFileWrite> renderedFiles(const ChartRequest& request, const Chart& chart,
                                          const std::vector<std::string>& names) {
    ChartFonts fonts;
    std::vector<ChartFileWrite> files;
    for (std::size_t i = 0; i < names.size(); ++i) {
        RenderedFile rendered;
        if (request.format == ChartFormat::Pdf) {
            rendered = renderPdf(chart, fonts);
        } else if (request.format == ChartFormat::Png) {
            rendered = renderPng(chart.pages[i], fonts);
        } else {
            rendered.bytes = svgPage(chart.pages[i], chart.title);
        }
        if (!rendered.error.empty()) {
            throw std::runtime_error("cannot make " + names[i] + ": " + rendered.error);
        }
        files.push_back({names[i], std::move(rendered.bytes)});
    }
    return files;
}

void fitTexts(Chart& chart) {
    ChartFonts fonts;
    TextFitter fitter(fonts);
    fitChart(chart, fitter);
}

void drawChart(const ChartRequest& request, std::ostream& messages, std::ostream& errors) {
    const HostFileSystem files;
    PafDatabase db;
    openToolDatabase(db, files, request.database);
    if (!isPerson(db, request.rin)) {
        throw std::runtime_error("RIN " + std::to_string(request.rin) + " is not in " +
                                 request.database + ", whose RINs run from 1 to " +
                                 std::to_string(db.individualCount));
    }
    ChartFamily family(db);
    Chart chart = layOutChart(request, family, chartTitle(request, db));
    const std::vector<std::string> names =
        chartFileNames(request.out, request.format != ChartFormat::Pdf, chart.pages.size());
    if (request.out != STANDARD_OUTPUT_NAME) refuseDatabaseFiles(files, request.database, names);
    fitTexts(chart);
    const bool toStandardOutput = writeChartFiles(renderedFiles(request, chart, names));
    std::ostream& report = toStandardOutput ? errors : messages;
    const std::size_t pages = chart.pages.size();
    report << "wrote " << names.front();
    if (names.size() > 1) report << " to " << names.back();
    report << ": " << pages << (pages == 1 ? " page\n" : " pages\n");
}
}  // namespace

int runChart(const ChartRequest& request, std::ostream& messages, std::ostream& errors) {
    int status = 0;
    try {
        drawChart(request, messages, errors);
    } catch (const std::exception& failure) {
        errors << PROGRAM << failure.what() << "\n";
        status = CHART_FAILURE_STATUS;
    }
    return status;
}
