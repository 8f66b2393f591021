// kinscope-pdf: renders a KINSCOPE printer spool (LPT1.PRN) as a PDF file for today's
// printers.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/output_target.h"
#include "tools/kinscope_pdf/page_layout.h"
#include "tools/kinscope_pdf/pdf_render.h"
#include "tools/kinscope_pdf/spool_file.h"
#include "tools/kinscope_pdf/spool_text.h"

namespace fs = std::filesystem;

namespace {
constexpr int FAILURE_STATUS = 1;
constexpr int USAGE_STATUS = 2;
constexpr const char* USAGE =
    "usage: kinscope-pdf [--paper a4|letter] SPOOL OUT.pdf\n"
    "       kinscope-pdf --help | --version\n"
    "\n"
    "Renders the printer spool SPOOL (LPT1.PRN in KINSCOPE's output folder) as the PDF file\n"
    "OUT.pdf, which `lp OUT.pdf` prints. The spool is read as UTF-8 when it is valid UTF-8,\n"
    "else as code page 437. Each form feed starts a page of 66 lines; 80 columns across the\n"
    "page, 132 in condensed print (character 15 on, 18 off).\n"
    "\n"
    "OUT.pdf - writes to standard output (kinscope-pdf LPT1.PRN - | lp); a device or a named\n"
    "pipe is written straight into; a symbolic link has the file it points to written, and\n"
    "stays. Any other file is replaced only once the whole document is written.\n"
    "\n"
    "options:\n"
    "  --paper a4|letter   the paper size (a4 when not given)\n"
    "  --help              show this text\n"
    "  --version           show the version\n";

int usageError(const std::string& why) {
    std::cerr << "kinscope-pdf: " << why << "\n\n" << USAGE;
    return USAGE_STATUS;
}

int failure(const std::string& why) {
    std::cerr << "kinscope-pdf: " << why << "\n";
    return FAILURE_STATUS;
}

// Draws each page as the layout completes it, a piece of the spool at a time; the page count.
int renderSpool(SpoolFile& spool, PdfDocument& document) {
    SpoolDecoder decoder(spool.encoding());
    SpoolLayout layout([&](const PrintedPage& page) { document.addPage(page); });
    std::u32string text;
    auto layOut = [&] {
        for (char32_t c : text) layout.take(c);
        text.clear();
    };
    spool.read([&](std::string_view piece) {
        decoder.decode(piece, text);
        layOut();
    });
    decoder.finish(text);
    layOut();
    layout.finish();
    return document.pageCount();
}

// Renders the spool into the output; the exit status.
int convert(const std::string& spoolName, const std::string& outName, Paper paper) {
    int pages = 0;
    bool toStandardOutput = false;
    try {
        SpoolFile spool(spoolName);
        std::error_code ignored;
        if (outName != STANDARD_OUTPUT_NAME && fs::equivalent(spoolName, outName, ignored)) {
            return failure(outName + " is the spool itself: give the PDF file another name");
        }
        OutputTarget out(outName, ExistingFile::Replace);
        toStandardOutput = out.sharesStandardOutput();
        PdfDocument document(paper, out);
        pages = renderSpool(spool, document);
        if (pages == 0) return failure(spoolName + " holds nothing to print");
        document.finish();
        out.commit();
    } catch (const PdfMakeError& problem) {
        return failure("cannot make " + outName + ": " + problem.what());
    } catch (const std::exception& problem) {
        return failure(problem.what());
    }
    // Beside a document on standard output the summary goes to standard error.
    (toStandardOutput ? std::cerr : std::cout)
        << "wrote " << outName << ": " << pages << (pages == 1 ? " page\n" : " pages\n");
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    Paper paper = Paper::A4;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            std::cout << USAGE;
            return 0;
        } else if (a == "--version") {
            std::cout << "kinscope-pdf " << KINSCOPE_VERSION << "\n";
            return 0;
        } else if (a == "--paper") {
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
            files.push_back(a);
        }
    }
    if (files.size() != 2) return usageError("give one spool file and one PDF file");
    const int status = convert(files[0], files[1], paper);
    releaseFontCaches();
    return status;
}
