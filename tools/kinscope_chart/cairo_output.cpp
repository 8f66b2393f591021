#include "tools/kinscope_chart/cairo_output.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <memory>

#include "tools/kinscope_chart/chart_colours.h"

namespace {
constexpr const char* CREATOR = "kinscope-chart";

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void setColour(cairo_t* cr, const Colour& c) {
    cairo_set_source_rgb(cr, c.red, c.green, c.blue);
}

void tracePath(cairo_t* cr, const ChartLine& line) {
    for (std::size_t i = 0; i < line.points.size(); ++i) {
        const ChartPoint& p = line.points[i];
        if (i == 0) {
            cairo_move_to(cr, p.x, p.y);
        } else {
            cairo_line_to(cr, p.x, p.y);
        }
    }
}

class PageDrawer {
  public:
    PageDrawer(cairo_t* cr, ChartFonts& fonts) : cr_(cr), fonts_(fonts) {}

    void drawPage(const ChartPage& page) {
        setColour(cr_, PAPER_COLOUR);
        cairo_paint(cr_);
        for (const PageView& view : page.views) {
            cairo_save(cr_);
            if (view.clipped) {
                cairo_rectangle(cr_, view.clip.x, view.clip.y, view.clip.width, view.clip.height);
                cairo_clip(cr_);
            }
            cairo_translate(cr_, view.offsetX, view.offsetY);
            cairo_scale(cr_, view.scale, view.scale);
            drawDrawing(view);
            cairo_restore(cr_);
        }
    }

  private:
    void drawDrawing(const PageView& view) {
        const Drawing& d = *view.drawing;
        // One layout for the drawing's texts, made for the page's scale.
        PangoContext* context = fonts_.newContext();
        pango_cairo_update_context(cr_, context);
        layout_ = pango_layout_new(context);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
        setColour(cr_, LINE_COLOUR);
        cairo_set_line_width(cr_, LINK_WIDTH);
        for (const ChartLine& line : d.links) {
            if (viewShows(view, boundsOf(line))) tracePath(cr_, line);
        }
        cairo_stroke(cr_);
        setColour(cr_, FRAME_COLOUR);
        cairo_set_line_width(cr_, MARK_WIDTH);
        for (const ChartLine& line : d.marks) tracePath(cr_, line);
        for (const ChartRect& r : d.frames) cairo_rectangle(cr_, r.x, r.y, r.width, r.height);
        cairo_stroke(cr_);
        for (const ChartBox& box : d.boxes) {
            if (!viewShows(view, box.rect)) continue;
            cairo_rectangle(cr_, box.rect.x, box.rect.y, box.rect.width, box.rect.height);
            setColour(cr_, boxColour(box.shade));
            cairo_fill_preserve(cr_);
            setColour(cr_, FRAME_COLOUR);
            cairo_set_line_width(cr_, FRAME_WIDTH);
            cairo_stroke(cr_);
            for (const ChartText& t : box.texts) drawText(t);
        }
        for (const ChartText& t : d.labels) {
            if (viewShows(view, boundsOf(t))) drawText(t);
        }
        g_object_unref(layout_);
        g_object_unref(context);
    }

    void drawText(const ChartText& t) {
        if (t.text.empty()) return;
        pango_layout_set_font_description(layout_, fonts_.font(t.size, t.bold));
        pango_layout_set_text(layout_, t.text.data(), static_cast<int>(t.text.size()));
        const double baseline =
            static_cast<double>(pango_layout_get_baseline(layout_)) / PANGO_SCALE;
        double x = t.x;
        if (t.anchor == TextAnchor::Middle) x -= t.width / 2;
        if (t.anchor == TextAnchor::End) x -= t.width;
        setColour(cr_, inkColour(t.ink));
        cairo_move_to(cr_, x, t.baseline - baseline);
        pango_cairo_show_layout(cr_, layout_);
    }

    cairo_t* cr_;
    ChartFonts& fonts_;
    PangoLayout* layout_ = nullptr;
};

}  // namespace

RenderedFile renderPdf(const Chart& chart, ChartFonts& fonts) {
    RenderedFile result;
    const ChartPage& first = chart.pages.front();
    Surface surface(
        cairo_pdf_surface_create_for_stream(appendBytes, &result.bytes, first.width, first.height));
    if (!chart.title.empty()) {
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE,
                                       chart.title.c_str());
    }
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, CREATOR);
    Context cr(cairo_create(surface.get()));
    PageDrawer drawer(cr.get(), fonts);
    for (const ChartPage& page : chart.pages) {
        cairo_pdf_surface_set_size(surface.get(), page.width, page.height);
        drawer.drawPage(page);
        cairo_show_page(cr.get());
    }
    const cairo_status_t status = cairo_status(cr.get());
    cr.reset();
    cairo_surface_finish(surface.get());
    const cairo_status_t finishing = cairo_surface_status(surface.get());
    if (status != CAIRO_STATUS_SUCCESS || finishing != CAIRO_STATUS_SUCCESS) {
        return {{}, cairo_status_to_string(status != CAIRO_STATUS_SUCCESS ? status : finishing)};
    }
    return result;
}

RenderedFile renderPng(const ChartPage& page, ChartFonts& fonts) {
    const int width = static_cast<int>(std::lround(page.width * PNG_PIXELS_PER_POINT));
    const int height = static_cast<int>(std::lround(page.height * PNG_PIXELS_PER_POINT));
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    Context cr(cairo_create(surface.get()));
    cairo_scale(cr.get(), PNG_PIXELS_PER_POINT, PNG_PIXELS_PER_POINT);
    PageDrawer(cr.get(), fonts).drawPage(page);
    cairo_status_t status = cairo_status(cr.get());
    RenderedFile result;
    if (status == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(surface.get());
        status = cairo_surface_write_to_png_stream(surface.get(), appendBytes, &result.bytes);
    }
    if (status != CAIRO_STATUS_SUCCESS) return {{}, cairo_status_to_string(status)};
    return result;
}
