// The kinscope-chart command on small databases: its SVG read back as XML, its PDF through the
// PDF reader's tools, its PNG's size, the output names it is given, and its answers to bad
// input. The database is never changed.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/tmux_session.h"
#include "tests/support/paf_fixture.h"
#include "tests/support/test_program.h"
#include "tests/tools/command_run.h"
#include "tests/tools/output_kinds.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* PAF_FILES[] = {"NAME2.DAT",  "INDIV2.DAT",  "MARR2.DAT",
                                     "NOTES2.DAT", "NAMADD2.DAT", "REPTITL2.DAT"};

// Åsa STRAßE (1) and José MÜLLER (2) with their children Zoë (3) and René (4); Zoë's parents
// go back one more generation on her father's side through his parents (5, 6).
PafFixture family() {
    PafFixture f;
    f.databaseTitle =
        "The Stra\xE1"
        "e Family";
    f.addIndividual({.surname = "Stra\xE1"
                                "e",
                     .given = {"\x8Fsa"},
                     .sex = 'F',
                     .birth = {storedPafDate(1850, 6, 5), {"Z\x81rich", "", "", ""}},
                     .ownMrin = 1});
    f.addIndividual({.surname = "M\x81ller",
                     .given = {"Jos\x82"},
                     .sex = 'M',
                     .death = {storedPafDate(1920, 1, 2), {"Bern", "", "", ""}},
                     .ownMrin = 1,
                     .parentsMrin = 2});
    f.addIndividual({.surname = "M\x81ller",
                     .given = {"Zo\x89"},
                     .sex = 'F',
                     .nextSiblingRin = 4,
                     .parentsMrin = 1});
    f.addIndividual({.surname = "M\x81ller", .given = {"Ren\x82"}, .sex = 'M', .parentsMrin = 1});
    f.addIndividual({.surname = "M\x81ller", .given = {"Karl"}, .sex = 'M', .ownMrin = 2});
    f.addIndividual({.surname = "Meier", .given = {"Berta"}, .sex = 'F', .ownMrin = 2});
    f.addMarriage({.husbandRin = 2, .wifeRin = 1, .firstChildRin = 3});
    f.addMarriage({.husbandRin = 5, .wifeRin = 6, .firstChildRin = 2});
    return f;
}

// A line of fathers: RIN n is the son of RIN n + 1.
PafFixture fatherLine(int generations) {
    PafFixture f;
    for (int n = 1; n <= generations; ++n) {
        f.addIndividual({.surname = "Line",
                         .given = {"G" + std::to_string(n)},
                         .ownMrin = n > 1 ? n - 1 : 0,
                         .parentsMrin = n < generations ? n : 0});
    }
    for (int n = 1; n < generations; ++n) f.addMarriage({.husbandRin = n + 1, .firstChildRin = n});
    return f;
}

// Every person of ten generations has both parents: Ahnentafel number n is RIN n.
PafFixture tenGenerations() {
    PafFixture f;
    constexpr int GENERATIONS = 10;
    const int people = (1 << GENERATIONS) - 1, parented = (1 << (GENERATIONS - 1)) - 1;
    for (int n = 1; n <= people; ++n) {
        f.addIndividual({.surname = "Ten",
                         .given = {"N" + std::to_string(n)},
                         .sex = n % 2 == 0 || n == 1 ? 'M' : 'F',
                         .ownMrin = n > 1 ? n / 2 : 0,
                         .parentsMrin = n <= parented ? n : 0});
    }
    for (int n = 1; n <= parented; ++n) {
        f.addMarriage({.husbandRin = 2 * n, .wifeRin = 2 * n + 1, .firstChildRin = n});
    }
    return f;
}

using ChartRun = CommandRun;

struct SvgBox {
    double x = 0, y = 0, width = 0, height = 0;
    std::string text;  // the texts of the box, one blank between
};

struct SvgChart {
    std::map<int, SvgBox> boxes;  // by RIN
    int personGroups = 0;
    std::vector<std::vector<std::pair<double, double>>> links;
    std::string error;
};

std::string attribute(xmlNode* node, const char* name) {
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    if (value == nullptr) return {};
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

bool named(xmlNode* node, const char* name) {
    return node->type == XML_ELEMENT_NODE &&
           std::string(reinterpret_cast<const char*>(node->name)) == name;
}

void collect(xmlNode* node, SvgChart& chart) {
    for (; node != nullptr; node = node->next) {
        if (named(node, "g") && attribute(node, "class") == "person") {
            ++chart.personGroups;
            SvgBox box;
            for (xmlNode* part = node->children; part != nullptr; part = part->next) {
                if (named(part, "rect")) {
                    box = {std::stod(attribute(part, "x")), std::stod(attribute(part, "y")),
                           std::stod(attribute(part, "width")),
                           std::stod(attribute(part, "height")), box.text};
                } else if (named(part, "text")) {
                    xmlChar* content = xmlNodeGetContent(part);
                    box.text += (box.text.empty() ? "" : " ") +
                                std::string(reinterpret_cast<const char*>(content));
                    xmlFree(content);
                }
            }
            chart.boxes[std::stoi(attribute(node, "data-rin"))] = box;
            continue;
        }
        if (named(node, "polyline") && attribute(node, "class") == "link") {
            std::vector<std::pair<double, double>> points;
            std::istringstream in(attribute(node, "points"));
            std::string point;
            while (in >> point) {
                const std::size_t comma = point.find(',');
                points.emplace_back(std::stod(point.substr(0, comma)),
                                    std::stod(point.substr(comma + 1)));
            }
            chart.links.push_back(points);
        }
        collect(node->children, chart);
    }
}

SvgChart readSvg(const std::string& bytes) {
    SvgChart chart;
    xmlDoc* doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), "chart.svg", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (doc == nullptr) {
        chart.error = "not well-formed XML";
        return chart;
    }
    xmlNode* root = xmlDocGetRootElement(doc);
    if (!named(root, "svg")) chart.error = "not an SVG image";
    collect(root, chart);
    xmlFreeDoc(doc);
    return chart;
}

// The box whose edge the point lies on, or 0.
int boxAt(const SvgChart& chart, std::pair<double, double> point) {
    constexpr double NEAR = 0.01;
    const auto [x, y] = point;
    for (const auto& [rin, b] : chart.boxes) {
        const bool acrossX = x >= b.x - NEAR && x <= b.x + b.width + NEAR;
        const bool acrossY = y >= b.y - NEAR && y <= b.y + b.height + NEAR;
        const bool onSide = std::abs(x - b.x) < NEAR || std::abs(x - b.x - b.width) < NEAR;
        const bool onTopOrBottom = std::abs(y - b.y) < NEAR || std::abs(y - b.y - b.height) < NEAR;
        if ((onSide && acrossY) || (onTopOrBottom && acrossX)) return rin;
    }
    return 0;
}

std::pair<int, int> pngSize(const std::string& png) {
    if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return {-1, -1};
    auto word = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 4; ++k) v = v << 8 | static_cast<unsigned char>(png[at + k]);
        return static_cast<int>(v);
    };
    return {word(16), word(20)};
}

struct KinscopeChart : ::testing::Test {
    TempDir dir;

    void SetUp() override {
        fs::create_directory(dir.path() / "paf");
        writeDatabase(family());
    }

    void writeDatabase(const PafFixture& f) const {
        TempDir paf;
        f.write(paf);
        for (const char* name : PAF_FILES) dir.write(std::string("paf/") + name, paf.read(name));
    }

    std::map<std::string, std::string> database() const {
        std::map<std::string, std::string> files;
        for (const char* name : PAF_FILES) files[name] = dir.read(std::string("paf/") + name);
        return files;
    }

    ChartRun run(const std::string& arguments) const {
        return runProgramIn(dir, "kinscope-chart", arguments);
    }

    std::string tool(const std::string& command) const { return runIn(dir, command); }

    int pageCount(const std::string& pdf) const { return pdfPageCount(dir, pdf); }

    std::string pageText(const std::string& pdf, int page) const {
        const std::string n = std::to_string(page);
        return words(tool("pdftotext -f " + n + " -l " + n + " " + pdf + " -"));
    }

    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(KinscopeChart, SvgHoldsABoxForEachPersonAndLinesThatJoinThem) {
    struct Case {
        const char* arguments;
        std::set<int> rins;
        std::size_t links;
    };
    const Case cases[] = {
        // Zoë, her parents and her father's parents: four lines from a child to a parent.
        {"paf 3 out.svg", {3, 2, 1, 5, 6}, 4},
        // José with Åsa beside him, their two children below: a marriage line and two more.
        {"--descendants paf 2 out.svg", {2, 1, 3, 4}, 3},
        {"--descendants 1 paf 2 out.svg", {2, 1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ChartRun r = run(c.arguments);
        ASSERT_EQ(r.status, 0) << r.output;
        EXPECT_EQ(r.output, "wrote out.svg: 1 page\n");
        const SvgChart chart = readSvg(dir.read("out.svg"));
        ASSERT_EQ(chart.error, "");
        EXPECT_EQ(chart.personGroups, static_cast<int>(c.rins.size()));
        std::set<int> rins;
        for (const auto& [rin, box] : chart.boxes) rins.insert(rin);
        EXPECT_EQ(rins, c.rins);
        for (const auto& [rin, box] : chart.boxes) {
            EXPECT_NE(box.text.find("(RIN " + std::to_string(rin) + ")"), std::string::npos)
                << box.text;
        }
        ASSERT_EQ(chart.links.size(), c.links);
        for (const auto& link : chart.links) {
            const int from = boxAt(chart, link.front()), to = boxAt(chart, link.back());
            EXPECT_NE(from, 0);
            EXPECT_NE(to, 0);
            EXPECT_NE(from, to);
        }
    }
    const SvgChart pedigree = readSvg((run("paf 3 out.svg"), dir.read("out.svg")));
    EXPECT_EQ(pedigree.boxes.at(3).text.rfind("Zoë MÜLLER", 0), 0u) << pedigree.boxes.at(3).text;
    EXPECT_NE(pedigree.boxes.at(1).text.find("Åsa STRAßE"), std::string::npos);
    EXPECT_NE(pedigree.boxes.at(1).text.find("/b/ 5 JUN 1850, Zürich"), std::string::npos);
    EXPECT_NE(pedigree.boxes.at(2).text.find("José MÜLLER"), std::string::npos);
    EXPECT_NE(dir.read("out.svg").find("<title>The Straße Family</title>"), std::string::npos);
}

TEST_F(KinscopeChart, PdfPagesAndText) {
    ChartRun r = run("--title 'Zoë & family' paf 3 out.pdf");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output, "wrote out.pdf: 1 page\n");
    EXPECT_EQ(pageCount("out.pdf"), 1);
    EXPECT_NE(tool("pdfinfo out.pdf").find("595.276 x 841.89"), std::string::npos);
    const std::string text = pageText("out.pdf", 1);
    for (const char* expected :
         {"Zoë & family", "Zoë MÜLLER", "(RIN 3)", "José MÜLLER", "/d/ 2 JAN 1920, Bern",
          "Åsa STRAßE", "/b/ 5 JUN 1850, Zürich", "Karl MÜLLER", "Berta MEIER"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in " << text;
    }

    r = run("--descendants --paper letter --landscape paf 5 family.pdf");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(pageCount("family.pdf"), 1);
    const std::string family = pageText("family.pdf", 1);
    for (const char* expected :
         {"Karl MÜLLER", "Berta MEIER", "José MÜLLER", "Åsa STRAßE", "Zoë MÜLLER", "René MÜLLER"}) {
        EXPECT_NE(family.find(expected), std::string::npos) << expected << " in " << family;
    }
}

TEST_F(KinscopeChart, NumbersTheChartsOfATenGenerationPedigree) {
    writeDatabase(tenGenerations());
    const ChartRun r = run("--ancestors 10 paf 1 ten.pdf");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output, "wrote ten.pdf: 273 pages\n");
    EXPECT_EQ(pageCount("ten.pdf"), 273);
    const std::string first = pageText("ten.pdf", 1);
    EXPECT_NE(first.find("N16 TEN continued on chart 2 "), std::string::npos) << first;
    EXPECT_NE(first.find("N31 TEN continued on chart 17 "), std::string::npos) << first;
    const std::string second = pageText("ten.pdf", 2);
    EXPECT_NE(second.find("chart 2"), std::string::npos);
    EXPECT_NE(second.find("N16 TEN from chart 1 "), std::string::npos) << second;
    EXPECT_NE(second.find("continued on chart 18"), std::string::npos) << second;
    const std::string last = pageText("ten.pdf", 273);
    EXPECT_NE(last.find("N511 TEN from chart 17 "), std::string::npos) << last;
    EXPECT_NE(last.find("N1023 TEN"), std::string::npos) << last;
}

TEST_F(KinscopeChart, PngOfThePageSizeAndOneFileAPage) {
    struct Case {
        const char* arguments;
        std::vector<std::string> files;
        std::pair<int, int> size;  // pixels, two to the point
    };
    writeDatabase(fatherLine(6));
    const Case cases[] = {
        {"--ancestors 5 paf 1 out.png", {"out.png"}, {1191, 1684}},
        {"--landscape paf 1 out.png", {"out.png"}, {1684, 1191}},
        {"--paper a3 paf 1 out.png", {"out.png"}, {1684, 2381}},
        // The sixth generation goes on on a second chart.
        {"--ancestors 6 --paper letter paf 1 out.png", {"out-1.png", "out-2.png"}, {1224, 1584}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ChartRun r = run(c.arguments);
        ASSERT_EQ(r.status, 0) << r.output;
        for (const std::string& name : c.files) {
            EXPECT_EQ(pngSize(dir.read(name)), c.size) << name;
            fs::remove(dir.path() / name);
        }
        EXPECT_EQ(files(), (std::vector<std::string>{"paf"}));
    }
    // A descendant chart's page is as large as the tree: a line of six is narrow and long.
    const ChartRun r = run("--descendants 6 paf 6 tree.png");
    ASSERT_EQ(r.status, 0) << r.output;
    const auto [width, height] = pngSize(dir.read("tree.png"));
    EXPECT_LT(width, 1191);
    EXPECT_GT(height, 6 * 2 * 40);
    EXPECT_GT(height, width);
}

TEST_F(KinscopeChart, AnswersBadInputWithAMessageAndWritesNothing) {
    fs::create_directory(dir.path() / "empty");
    fs::create_symlink("paf/INDIV2.DAT", dir.path() / "link.pdf");
    const std::map<std::string, std::string> before = database();
    struct Case {
        const char* arguments;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {"paf 0 out.pdf", 1, "kinscope-chart: RIN 0 is not in paf, whose RINs run from 1 to 6"},
        {"paf 7 out.pdf", 1, "RIN 7 is not in paf"},
        {"paf -3 out.pdf", 1, "RIN -3 is not in paf"},
        {"missing 1 out.pdf", 1,
         "kinscope-chart: cannot read the database in missing: No such file or directory"},
        {"paf/INDIV2.DAT 1 out.pdf", 1, "cannot read the database in paf/INDIV2.DAT: not a folder"},
        {"empty 1 out.pdf", 1, "kinscope-chart: no individual data in empty (INDIV2.DAT)"},
        {"paf 1 nofolder/out.pdf", 1,
         "kinscope-chart: cannot write nofolder/out.pdf: No such file or directory"},
        {"paf 1 link.pdf", 1, "link.pdf is a file of the database itself"},
        {"paf 1 paf", 2, "the output file paf does not end in .pdf, .svg or .png"},
        {"paf 1 out.txt", 2, "does not end in .pdf, .svg or .png"},
        {"--paper a5 paf 1 out.pdf", 2, "unknown paper a5 (a4, letter or a3)"},
        {"paf 1 out.pdf --paper", 2, "--paper needs a4, letter or a3"},
        {"--ancestors 0 paf 1 out.pdf", 2,
         "--ancestors takes a number of generations from 1 to 64"},
        {"--ancestors 65 paf 1 out.pdf", 2, "from 1 to 64, not 65"},
        {"--descendants 1601 paf 1 out.pdf", 2, "from 1 to 1600, not 1601"},
        {"--ancestors --descendants paf 1 out.pdf", 2, "give one of --ancestors and --descendants"},
        {"paf x out.pdf", 2, "the RIN x is not a number"},
        {"paf 1", 2, "give a database folder, a RIN and an output file"},
        {"--depth 3 paf 1 out.pdf", 2, "unknown option --depth"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ChartRun r = run(c.arguments);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
        if (c.status == 2) {
            EXPECT_NE(r.output.find("usage: kinscope-chart"), std::string::npos);
        }
        EXPECT_EQ(files(), (std::vector<std::string>{"empty", "link.pdf", "paf"}));
    }
    EXPECT_EQ(database(), before);
}

TEST_F(KinscopeChart, DrawsALoopingOrDamagedFamilyAsFarAsItsLinksGo) {
    struct Case {
        const char* name;
        std::function<void(PafFixture&)> damage;
        std::string arguments;
    };
    const Case cases[] = {
        // José is recorded as his own grandfather's son, and the children's chain loops.
        {"a loop of ancestors",
         [](PafFixture& f) { PafFixture::setInt16(f.individualRecord(5), 78, 1); },
         "--ancestors 64 paf 3 out.svg"},
        {"a loop of children",
         [](PafFixture& f) { PafFixture::setInt16(f.individualRecord(4), 74, 3); },
         "--descendants 1600 paf 2 out.svg"},
        {"a child who is the father",
         [](PafFixture& f) { PafFixture::setInt16(f.marriageRecord(1), 4, 2); },
         "--descendants 1600 paf 2 out.svg"},
        {"links outside the database",
         [](PafFixture& f) {
             PafFixture::setInt16(f.individualRecord(3), 78, 900);
             PafFixture::setInt16(f.marriageRecord(1), 0, 3000);
             PafFixture::setInt16(f.marriageRecord(1), 2, -4);
             PafFixture::setInt16(f.individualRecord(2), 76, -1);
         },
         "--ancestors paf 3 out.svg"},
        {"a header counting more people than the file holds",
         [](PafFixture& f) { f.individualHeader = "9"; }, "--descendants paf 9 out.svg"},
        {"garbage in the name pieces",
         [](PafFixture& f) { f.nameRecord(1).replace(2, 17, std::string(17, '\x07')); },
         "paf 1 out.svg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PafFixture f = family();
        c.damage(f);
        writeDatabase(f);
        const ChartRun r = run(c.arguments);
        EXPECT_EQ(r.status, 0) << r.output;
        const SvgChart chart = readSvg(dir.read("out.svg"));
        EXPECT_EQ(chart.error, "");
        EXPECT_GE(chart.personGroups, 1);
        EXPECT_LE(chart.personGroups, 12);
    }
}

// Each kind of output name, with an ending the format follows: links and a pipe, "-" and
// /dev/stdout take the PDF; the summary never goes where the chart does.
std::vector<OutputKind> chartKinds(const std::vector<OutputKind>& kinds) {
    static std::deque<std::string> failures;  // the messages the kinds point to
    auto rename = [](std::string& text) {
        for (std::size_t at = text.find("out.x"); at != std::string::npos;
             at = text.find("out.x", at)) {
            text.replace(at, 5, "out.pdf");
        }
    };
    std::vector<OutputKind> renamed;
    for (OutputKind kind : kinds) {
        for (std::string* text : {&kind.setUp, &kind.out, &kind.document}) rename(*text);
        if (kind.failure != nullptr) {
            failures.emplace_back(kind.failure);
            rename(failures.back());
            kind.failure = failures.back().c_str();
        }
        renamed.push_back(kind);
    }
    return renamed;
}

TEST_F(KinscopeChart, WritesThroughLinksPipesDevicesAndStandardOutput) {
    std::vector<OutputKind> kinds = chartKinds(ordinaryOutputKinds());
    if (geteuid() == 0) {
        for (const OutputKind& device : chartKinds(deviceOutputKinds())) kinds.push_back(device);
    }
    expectEveryKindWritten(binaryPath("kinscope-chart"), "", shellQuote(dir.str() + "/paf") + " 3",
                           kinds, "%PDF-");
    // A pipe and a device have no ending to follow: they take the PDF too.
    const ChartRun r = run("paf 3 /dev/stdout | head -c 5");
    EXPECT_EQ(r.output, "%PDF-");
}

TEST_F(KinscopeChart, WithoutItsFontWritesNothing) {
    dir.write("fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
    const std::string out =
        tool("FONTCONFIG_FILE=" + shellQuote(dir.str() + "/fonts.conf") + " " +
             shellQuote(binaryPath("kinscope-chart")) + " paf 1 out.pdf 2>&1; echo $?");
    EXPECT_EQ(out,
              "kinscope-chart: the font DejaVu Sans is not installed (Debian package "
              "fonts-dejavu-core)\n1\n");
    EXPECT_EQ(files(), (std::vector<std::string>{"fonts.conf", "paf"}));
}

TEST_F(KinscopeChart, HelpAndVersion) {
    ChartRun r = run("--help");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output.rfind("usage: kinscope-chart [--ancestors [N] | --descendants [N]]", 0), 0u);
    r = run("--version");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, std::string("kinscope-chart ") + KINSCOPE_VERSION + "\n");
    EXPECT_EQ(files(), (std::vector<std::string>{"paf"}));
}

}  // namespace
