// kinscope-pdf: renders a KINSCOPE printer spool (LPT1.PRN) as a PDF file for today's
// printers.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/kinscope_pdf/page_layout.h"
#include "tools/kinscope_pdf/pdf_file.h"
#include "tools/kinscope_pdf/pdf_render.h"
#include "tools/kinscope_pdf/spool_text.h"

namespace fs = std::filesystem;

namespace {
// A wrong command line ends with status 2 and a run that fails ends with 1, so a calling script
// can tell the two apart.
constexpr int FAILURE_STATUS = 1;
constexpr int USAGE_STATUS = 2;
constexpr const char* USAGE =
    "usage: kinscope-pdf [--paper a4|letter] SPOOL OUT.pdf\n"
    "\n"
    "Renders the printer spool SPOOL (LPT1.PRN in KINSCOPE's output folder) as the PDF file\n"
    "OUT.pdf, which `lp OUT.pdf` prints. The spool is read as UTF-8 when it is valid UTF-8,\n"
    "else as code page 437. Each form feed starts a page of 66 lines; 80 columns across the\n"
    "page, 132 in condensed print (character 15 on, 18 off).\n"
    "\n"
    "options:\n"
    "  --paper a4|letter   the paper size (a4 when not given)\n"
    "  --help              show this text\n";

int usageError(const std::string& why) {
    std::cerr << "kinscope-pdf: " << why << "\n\n" << USAGE;
    return USAGE_STATUS;
}

int failure(const std::string& why) {
    std::cerr << "kinscope-pdf: " << why << "\n";
    return FAILURE_STATUS;
}

// Fills bytes and returns true, or returns false with the reason in error, to which main adds the
// path. An empty file still counts as read; main reports it later, when the layout yields no
// pages.
bool readSpool(const fs::path& path, std::string& bytes, std::string& error) {
    std::error_code ignored;
    // Tested before opening, since opening a folder as a stream can succeed on Linux. When the
    // path does not exist the test is simply false, and the open below supplies the reason.
    if (fs::is_directory(path, ignored)) {
        error = "is a folder";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = std::strerror(errno);
        return false;
    }
    std::ostringstream all;
    all << in.rdbuf();
    bytes = all.str();
    if (in.bad()) error = "cannot be read";
    return !in.bad();
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    Paper paper = Paper::A4;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Acts as soon as it is reached: options after it are not looked at, but a fault before it
        // has already ended the run.
        if (a == "--help" || a == "-h") {
            std::cout << USAGE;
            return 0;
        } else if (a == "--paper") {
            // This check must precede the ++i below, which takes the next argument as the size.
            if (i + 1 == args.size()) return usageError("--paper needs a4 or letter");
            const std::string& size = args[++i];
            if (size == "a4") {
                paper = Paper::A4;
            } else if (size == "letter") {
                paper = Paper::LETTER;
            } else {
                return usageError("unknown paper " + size + " (a4 or letter)");
            }
        } else if (a.size() > 1 && a[0] == '-') {
            return usageError("unknown option " + a);
        } else {
            // A lone "-" lands here as a file name. Options may stand before, between or after the
            // files, as only the order of the files counts.
            files.push_back(a);
        }
    }
    if (files.size() != 2) return usageError("give one spool file and one PDF file");
    const fs::path spool = files[0];
    const fs::path out = files[1];

    std::string bytes;
    std::string error;
    if (!readSpool(spool, bytes, error))
        return failure("cannot read " + spool.string() + ": " + error);
    std::error_code ignored;
    // Compares the files themselves, not their spelling, so a link to the spool is caught too. It
    // has to come before replaceFile, which would rename the PDF over the spool. An output that
    // does not exist yet compares as different.
    if (fs::equivalent(spool, out, ignored)) {
        return failure(out.string() + " is the spool itself: give the PDF file another name");
    }
    std::vector<PrintedPage> pages = layOutSpool(decodeSpool(bytes));
    // A spool of a few blanks and line feeds also gives no pages, while a single form feed gives
    // one blank page and passes.
    if (pages.empty()) return failure(spool.string() + " holds nothing to print");
    PdfResult pdf = renderPdf(pages, paper);
    // Runs before the error check so that both outcomes free the caches; pdf owns its strings and
    // stays valid.
    releaseFontCaches();
    if (!pdf.error.empty()) return failure("cannot make " + out.string() + ": " + pdf.error);
    error = replaceFile(out, pdf.bytes);
    if (!error.empty()) return failure("cannot write " + out.string() + ": " + error);
    std::cout << "wrote " << out.string() << ": " << pages.size()
              << (pages.size() == 1 ? " page\n" : " pages\n");
    return 0;
}
