#include "tools/kinscope_pdf/pdf_render.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <memory>
#include <string_view>

#include "platform/cp437.h"
#include "platform/output_target.h"

namespace {
constexpr const char* FONT_FAMILY = "DejaVu Sans Mono";
constexpr const char* FONT_PACKAGE = "fonts-dejavu-core";
constexpr double POINTS_PER_MM = 72.0 / 25.4;
constexpr double A4_WIDTH = 210 * POINTS_PER_MM, A4_HEIGHT = 297 * POINTS_PER_MM;
constexpr double LETTER_WIDTH = 612, LETTER_HEIGHT = 792;
constexpr double MARGIN = 36;  // half an inch on every side
// The font is measured at this size, so hinting and rounding do not show in the metrics.
constexpr double MEASURE_SIZE = 1000;

struct FontFaceDeleter {
    void operator()(cairo_font_face_t* face) const { cairo_font_face_destroy(face); }
};
using FontFace = std::unique_ptr<cairo_font_face_t, FontFaceDeleter>;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

// A font pattern can list several family names, so each is compared until fontconfig has no more.
bool hasFamily(FcPattern* pattern, std::string_view family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (family == reinterpret_cast<const char*>(name)) return true;
    }
    return false;
}

// Fontconfig offers a substitute for a missing font; only the font itself will do, as the
// box-drawing glyphs and the pitch depend on it.
FontFace findFont() {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(FONT_FAMILY));
    if (wanted == nullptr) return nullptr;
    // FcFontMatch expects both substitutions to have been applied to the pattern first.
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, wanted, &result);
    FcPatternDestroy(wanted);
    if (match == nullptr) return nullptr;
    FontFace face;
    // For a substitute font the face stays empty, which renderPdf reports as a missing font.
    if (hasFamily(match, FONT_FAMILY)) face.reset(cairo_ft_font_face_create_for_pattern(match));
    FcPatternDestroy(match);
    return face;
}

// Where the characters go on the paper, and the font matrix of each pitch.
struct PageGeometry {
    double lineHeight = 0;
    double unitWidth = 0;  // one layout unit in points
    double baseline = 0;   // from the top of a line
    cairo_matrix_t normal{};
    cairo_matrix_t condensed{};

    // Needs the font face and options already set on the context. It leaves the measuring size
    // behind, which showRun replaces with a matrix of its own.
    PageGeometry(cairo_t* cr, double width, double height) {
        cairo_set_font_size(cr, MEASURE_SIZE);
        cairo_font_extents_t font{};
        cairo_font_extents(cr, &font);
        cairo_text_extents_t em{};
        cairo_text_extents(cr, "M", &em);
        // Per unit of font size; in a monospaced font "M" stands for every character.
        double advance = em.x_advance / MEASURE_SIZE;
        double glyphHeight = (font.ascent + font.descent) / MEASURE_SIZE;

        // On letter paper this is (792 - 72) / 66, about 10.9 points a line.
        lineHeight = (height - 2 * MARGIN) / PAGE_LINES;
        double lineWidth = width - 2 * MARGIN;
        unitWidth = lineWidth / LINE_UNITS;
        double scaleY = lineHeight / glyphHeight;
        baseline = font.ascent / MEASURE_SIZE * scaleY;
        // Width and height are scaled separately, so a glyph fills its cell in both directions and
        // box-drawing lines meet. On letter paper a normal character is 540 / 80 = 6.75 points
        // wide, a condensed one 540 / 132, about 4.09.
        cairo_matrix_init_scale(&normal, lineWidth / PRINTER_NARROW_WIDTH / advance, scaleY);
        cairo_matrix_init_scale(&condensed, lineWidth / PRINTER_WIDE_WIDTH / advance, scaleY);
    }
};

// One run of glyphs on one line in one pitch, shown with its text so the PDF can be searched
// and copied from.
void showRun(cairo_t* cr, const PageGeometry& geometry, const PrintedGlyph* first,
             const PrintedGlyph* last) {
    cairo_set_font_matrix(cr, first->condensed ? &geometry.condensed : &geometry.normal);
    std::string utf8;
    for (const PrintedGlyph* g = first; g != last; ++g) utf8 += utf8Encode(g->character);
    cairo_glyph_t* glyphs = nullptr;
    int glyphCount = 0;
    cairo_text_cluster_t* clusters = nullptr;
    int clusterCount = 0;
    cairo_text_cluster_flags_t flags{};
    cairo_status_t status = cairo_scaled_font_text_to_glyphs(
        cairo_get_scaled_font(cr), 0, 0, utf8.data(), static_cast<int>(utf8.size()), &glyphs,
        &glyphCount, &clusters, &clusterCount, &flags);
    // The loop below pairs glyph i with first[i], which holds only when every character gave
    // exactly one glyph.
    bool oneGlyphEach = status == CAIRO_STATUS_SUCCESS && glyphCount == last - first;
    if (oneGlyphEach) {
        double y = MARGIN + first->line * geometry.lineHeight + geometry.baseline;
        for (int i = 0; i < glyphCount; ++i) {
            // Replaces the position cairo worked out from the font, so gaps left by blanks are
            // kept and rounding does not add up along the line.
            glyphs[i].x = MARGIN + first[i].x * geometry.unitWidth;
            glyphs[i].y = y;
        }
        cairo_show_text_glyphs(cr, utf8.data(), static_cast<int>(utf8.size()), glyphs, glyphCount,
                               clusters, clusterCount, flags);
    }
    cairo_glyph_free(glyphs);
    cairo_text_cluster_free(clusters);
    // A character the font shapes into other than one glyph still gets its own place.
    if (!oneGlyphEach && last - first > 1) {
        // Goes one level deep only, as a run of one glyph does not split again.
        for (const PrintedGlyph* g = first; g != last; ++g) showRun(cr, geometry, g, g + 1);
    }
}

void drawPage(cairo_t* cr, const PageGeometry& geometry, const PrintedPage& page) {
    const PrintedGlyph* begin = page.glyphs.data();
    const PrintedGlyph* end = begin + page.glyphs.size();
    for (const PrintedGlyph* first = begin; first != end;) {
        const PrintedGlyph* last = first + 1;
        // A run also ends where x does not increase, as when a carriage return makes the printer
        // strike over a line: "A", return, "B" puts both at x 0 and gives two runs.
        while (last != end && last->line == first->line && last->condensed == first->condensed &&
               last->x > (last - 1)->x) {
            ++last;
        }
        showRun(cr, geometry, first, last);
        first = last;
    }
}
}  // namespace

// The cairo surface and context of a document, made at its first page.
struct PdfDocument::Drawing {
    FontFace font;
    // Where the bytes go; none once the document is dropped, as cairo ends an unfinished
    // surface when it is destroyed and writes its last bytes then.
    OutputTarget* sink = nullptr;
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface;
    std::unique_ptr<cairo_t, ContextDeleter> cr;
    std::unique_ptr<PageGeometry> geometry;

    static cairo_status_t write(void* closure, const unsigned char* data, unsigned int length) {
        OutputTarget* sink = static_cast<Drawing*>(closure)->sink;
        const bool written =
            sink != nullptr && sink->tryWrite({reinterpret_cast<const char*>(data), length});
        return written ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
    }
};

PdfDocument::PdfDocument(Paper paper, OutputTarget& out)
    : paper_(paper), out_(out), drawing_(std::make_unique<Drawing>()) {
    drawing_->font = findFont();
    if (!drawing_->font) {
        throw PdfMakeError(std::string("the font ") + FONT_FAMILY +
                           " is not installed (Debian package " + FONT_PACKAGE + ")");
    }
}

PdfDocument::~PdfDocument() {
    drawing_->sink = nullptr;
}

void PdfDocument::addPage(const PrintedPage& page) {
    Drawing& d = *drawing_;
    if (!d.cr) {
        double width = paper_ == Paper::A4 ? A4_WIDTH : LETTER_WIDTH;
        double height = paper_ == Paper::A4 ? A4_HEIGHT : LETTER_HEIGHT;
        d.sink = &out_;
        d.surface.reset(cairo_pdf_surface_create_for_stream(Drawing::write, &d, width, height));
        d.cr.reset(cairo_create(d.surface.get()));
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_set_font_options(d.cr.get(), options);
        cairo_font_options_destroy(options);
        cairo_set_font_face(d.cr.get(), d.font.get());
        cairo_set_source_rgb(d.cr.get(), 0, 0, 0);
        d.geometry = std::make_unique<PageGeometry>(d.cr.get(), width, height);
    }
    drawPage(d.cr.get(), *d.geometry, page);
    cairo_show_page(d.cr.get());
    ++pageCount_;
    check();
}

void PdfDocument::finish() {
    Drawing& d = *drawing_;
    if (!d.cr) return;
    check();
    d.cr.reset();
    cairo_surface_finish(d.surface.get());
    check();
}

// A failure stops the document at once: a write failure is the output's, reported as it.
void PdfDocument::check() {
    Drawing& d = *drawing_;
    cairo_status_t status = d.cr ? cairo_status(d.cr.get()) : CAIRO_STATUS_SUCCESS;
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(d.surface.get());
    if (status == CAIRO_STATUS_SUCCESS) return;
    if (status == CAIRO_STATUS_WRITE_ERROR) out_.commit();  // throws the write's failure
    throw PdfMakeError(cairo_status_to_string(status));
}

void releaseFontCaches() {
    // Cairo goes first because its cached fonts still hold fontconfig data; every cairo object
    // must already be destroyed.
    cairo_debug_reset_static_data();
    FcFini();
}
