#include "platform/printer.h"

namespace {
constexpr char CARRIAGE_RETURN = 13;
constexpr char LINE_FEED = 10;
constexpr char FORM_FEED = 12;
constexpr unsigned char FIRST_PRINTABLE = 32;
constexpr unsigned char DELETE_CODE = 127;

bool printable(unsigned char byte) {
    return byte >= FIRST_PRINTABLE && byte != DELETE_CODE;
}
}  // namespace

std::string LineWidthFilter::apply(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        // A line feed alone leaves the column as it is; other control bytes pass through
        // uncounted.
        if (c == CARRIAGE_RETURN || c == FORM_FEED) {
            column_ = 0;
        } else if (printable(static_cast<unsigned char>(c))) {
            // The break goes in before the character that would not fit, so a line of exactly
            // width_ characters gets none.
            if (column_ >= width_) {
                out += CARRIAGE_RETURN;
                out += LINE_FEED;
                column_ = 0;
            }
            ++column_;
        }
        out += c;
    }
    return out;
}

SpoolPrinter::SpoolPrinter(FileSystem& files, std::function<std::string()> outputPath,
                           ReportEncoding encoding)
    : files_(files), outputPath_(std::move(outputPath)), encoding_(encoding) {}

void SpoolPrinter::open() {
    const std::string path = outputPath_() + PRINTER_SPOOL_NAME;
    if (spool_ && files_.exists(path)) return;
    spool_.reset();
    spool_ = files_.openAppend(path, encoding_);
    partialCharacterCut_ = spool_->partialCharacterCut();
}

bool SpoolPrinter::takePartialCharacterCut() {
    const bool cut = partialCharacterCut_;
    partialCharacterCut_ = false;
    return cut;
}

// The line width counts the characters as the program makes them, before any re-encoding.
void SpoolPrinter::send(std::string_view bytes) {
    if (bytes.empty()) return;
    if (!spool_) open();
    spool_->write(encodeReportText(filter_.apply(bytes), encoding_));
}

void SpoolPrinter::flush() {
    if (spool_) spool_->flush();
}
