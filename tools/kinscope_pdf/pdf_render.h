#pragma once
// Renders laid-out printer pages as a PDF document with cairo, in DejaVu Sans Mono (whose
// box-drawing glyphs join from line to line), each character scaled to its print pitch.
// Each page is drawn and finished as it comes, and the document is streamed to its output.
#include <memory>
#include <stdexcept>

#include "tools/kinscope_pdf/page_layout.h"

class OutputTarget;

enum class Paper { A4, LETTER };

// A document that cannot be made (its font missing, a drawing failure); a failed write is the
// output's own std::runtime_error.
class PdfMakeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class PdfDocument {
  public:
    // Finds the font; nothing is written before the first page.
    PdfDocument(Paper paper, OutputTarget& out);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    void addPage(const PrintedPage& page);
    // Ends the document (its last bytes go to the output, which the caller commits).
    void finish();
    int pageCount() const { return pageCount_; }

  private:
    struct Drawing;

    void check();

    Paper paper_;
    OutputTarget& out_;
    std::unique_ptr<Drawing> drawing_;
    int pageCount_ = 0;
};

// Frees the caches cairo and fontconfig keep between documents; called at the end of the run,
// once no document is being rendered, so that nothing is left allocated.
void releaseFontCaches();
