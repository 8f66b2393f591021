#include "tools/kinscope_chart/chart_options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <optional>

#include "paf/database.h"
#include "tools/kinscope_chart/chart_text.h"
#include "tools/kinscope_chart/pedigree.h"

const char* const CHART_USAGE =
    "usage: kinscope-chart [--ancestors [N] | --descendants [N]] [--paper a4|letter|a3]\n"
    "                      [--landscape] [--title TEXT] DIR RIN OUT\n"
    "       kinscope-chart --help | --version\n"
    "\n"
    "Draws a chart of the person RIN of the PAF version-2 database in DIR, which is only read:\n"
    "a pedigree chart of the ancestors (the person at the left, father above mother in each\n"
    "column to the right), or a descendant chart (the person at the top, each spouse beside,\n"
    "the children of each marriage below). OUT ends in .pdf, .svg or .png and the format follows\n"
    "it; - writes the PDF to standard output. A chart of more pages than one makes one PDF, or\n"
    "one SVG or PNG file a page: OUT-1.svg, OUT-2.svg, ...\n"
    "\n"
    "options:\n"
    "  --ancestors [N]        a pedigree chart of N generations (5 when not given);\n"
    "                         the chart drawn when neither kind is given\n"
    "  --descendants [N]      a descendant chart of N generations (4 when not given)\n"
    "  --paper a4|letter|a3   the paper size (a4 when not given)\n"
    "  --landscape            the paper turned on its side\n"
    "  --title TEXT           the title of the chart (the database's title when not given)\n"
    "  --help                 show this text\n"
    "  --version              show the version\n";

namespace {
constexpr const char* STANDARD_OUTPUT = "-";
constexpr std::size_t OPERAND_COUNT = 3;

struct Extension {
    const char* suffix;
    ChartFormat format;
};
constexpr Extension EXTENSIONS[] = {
    {".pdf", ChartFormat::Pdf}, {".svg", ChartFormat::Svg}, {".png", ChartFormat::Png}};

std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || text.empty()) return std::nullopt;
    return value;
}

// A RIN below 0 is an operand, to be refused as no person of the database.
bool isOption(const std::string& argument) {
    return argument.size() > 1 && argument[0] == '-' && !(argument[1] >= '0' && argument[1] <= '9');
}

bool allDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string lowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The format follows the name's ending; standard output, a device and a pipe, which have
// none of their own, take a PDF.
std::optional<ChartFormat> formatOf(const std::string& out) {
    if (out == STANDARD_OUTPUT) return ChartFormat::Pdf;
    const std::string name = lowerCase(out);
    for (const Extension& e : EXTENSIONS) {
        const std::string suffix = e.suffix;
        if (name.size() > suffix.size() && name.ends_with(suffix)) return e.format;
    }
    std::error_code ignored;
    const std::filesystem::file_type type = std::filesystem::status(out, ignored).type();
    if (type == std::filesystem::file_type::character ||
        type == std::filesystem::file_type::block || type == std::filesystem::file_type::fifo ||
        type == std::filesystem::file_type::socket) {
        return ChartFormat::Pdf;
    }
    return std::nullopt;
}

class Parser {
  public:
    explicit Parser(const std::vector<std::string>& arguments) : args_(arguments) {}

    ChartCommand parse() {
        std::vector<std::string> operands;
        bool kindGiven = false, optionsEnded = false;
        for (i_ = 0; i_ < args_.size() && command_.problem.empty(); ++i_) {
            const std::string& a = args_[i_];
            if (optionsEnded || a == STANDARD_OUTPUT || !isOption(a)) {
                operands.push_back(a);
            } else if (a == "--") {
                optionsEnded = true;
            } else if (a == "--help" || a == "-h") {
                return only(ChartCommand::Action::Help);
            } else if (a == "--version") {
                return only(ChartCommand::Action::Version);
            } else if (a == "--ancestors" || a == "--descendants") {
                if (kindGiven) {
                    refuse("give one of --ancestors and --descendants");
                    break;
                }
                kindGiven = true;
                request().kind = a == "--ancestors" ? ChartKind::Ancestors : ChartKind::Descendants;
                generations(a);
            } else if (a == "--paper") {
                const std::optional<std::string> size = value(a, "a4, letter or a3");
                if (!size) break;
                const std::optional<Paper> paper = paperNamed(*size);
                if (!paper) {
                    refuse("unknown paper " + *size + " (a4, letter or a3)");
                    break;
                }
                request().paper = *paper;
            } else if (a == "--landscape") {
                request().landscape = true;
            } else if (a == "--title") {
                const std::optional<std::string> title = value(a, "a text");
                if (!title) break;
                request().titleGiven = true;
                request().title = drawableText(*title);
            } else {
                refuse("unknown option " + a);
            }
        }
        if (command_.problem.empty()) takeOperands(operands);
        if (!command_.problem.empty()) command_.action = ChartCommand::Action::Refuse;
        return command_;
    }

  private:
    ChartRequest& request() { return command_.request; }
    void refuse(const std::string& why) {
        if (command_.problem.empty()) command_.problem = why;
    }
    ChartCommand only(ChartCommand::Action action) {
        ChartCommand c;
        c.action = action;
        return c;
    }

    std::optional<std::string> value(const std::string& option, const std::string& what) {
        if (i_ + 1 == args_.size()) {
            refuse(option + " needs " + what);
            return std::nullopt;
        }
        return args_[++i_];
    }

    // The count after the option is optional: an argument of digits alone is taken as it.
    void generations(const std::string& option) {
        request().generations = request().kind == ChartKind::Ancestors
                                    ? DEFAULT_ANCESTOR_GENERATIONS
                                    : DEFAULT_DESCENDANT_GENERATIONS;
        if (i_ + 1 == args_.size() || !allDigits(args_[i_ + 1])) return;
        const std::string& text = args_[++i_];
        const int most =
            request().kind == ChartKind::Ancestors ? MOST_ANCESTOR_GENERATIONS : MAX_INDIVIDUALS;
        const std::optional<int> n = wholeNumber(text);
        if (!n || *n < 1 || *n > most) {
            refuse(option + " takes a number of generations from 1 to " + std::to_string(most) +
                   ", not " + text);
            return;
        }
        request().generations = *n;
    }

    void takeOperands(const std::vector<std::string>& operands) {
        if (operands.size() != OPERAND_COUNT) {
            refuse("give a database folder, a RIN and an output file");
            return;
        }
        request().database = operands[0];
        const std::optional<int> rin = wholeNumber(operands[1]);
        if (!rin) {
            refuse("the RIN " + operands[1] + " is not a number");
            return;
        }
        request().rin = *rin;
        request().out = operands[2];
        const std::optional<ChartFormat> format = formatOf(request().out);
        if (!format) {
            refuse("the output file " + request().out + " does not end in .pdf, .svg or .png");
            return;
        }
        request().format = *format;
    }

    const std::vector<std::string>& args_;
    std::size_t i_ = 0;
    ChartCommand command_;
};
}  // namespace

ChartCommand parseChartCommand(const std::vector<std::string>& arguments) {
    return Parser(arguments).parse();
}
