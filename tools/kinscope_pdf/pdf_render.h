#pragma once
// Renders laid-out printer pages as a PDF document with cairo, in DejaVu Sans Mono (whose
// box-drawing glyphs join from line to line), each character scaled to its print pitch.
#include <string>
#include <vector>

#include "tools/kinscope_pdf/page_layout.h"

enum class Paper { A4, LETTER };

struct PdfResult {
    std::string bytes;  // the PDF document; empty when it failed
    std::string error;  // why it failed
};

PdfResult renderPdf(const std::vector<PrintedPage>& pages, Paper paper);

// Frees the caches cairo and fontconfig keep between documents; called at the end of the run,
// once no document is being rendered, so that nothing is left allocated.
void releaseFontCaches();
