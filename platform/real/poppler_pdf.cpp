/*
 * Opens PDF files with poppler and renders single pages to RGBA textures. PopplerPdf::open() turns
 * away files it cannot use, with a reason, and wraps the others in a PopplerDocument that owns the
 * poppler document. render_page() lowers the resolution if the page would be too large, renders it
 * and repacks poppler's pixels byte by byte; its failures show only as null.
 */
#include "platform/real/poppler_pdf.h"

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <cmath>
#include <system_error>

namespace engine::real {
namespace {

class PopplerDocument : public PdfDocument {
public:
    explicit PopplerDocument(std::unique_ptr<poppler::document> doc) : doc_(std::move(doc)) {}

    int page_count() const override { return doc_->pages(); }

    std::shared_ptr<const Texture> render_page(int index, double dpi) const override {
        // poppler gives the caller ownership of the page, and null when it cannot make one for
        // this index.
        const std::unique_ptr<poppler::page> page(doc_->create_page(index));
        if (!page) return nullptr;
        poppler::page_renderer renderer;
        renderer.set_render_hints(poppler::page_renderer::antialiasing | poppler::page_renderer::text_antialiasing);
        renderer.set_image_format(poppler::image::format_argb32);
        const double fitting = capped_dpi(*page, dpi);
        const poppler::image img = renderer.render_page(page.get(), fitting, fitting);
        // The format is checked because to_rgba() reads four bytes for each pixel.
        if (!img.is_valid() || img.format() != poppler::image::format_argb32) return nullptr;
        return to_rgba(img, page->label().to_latin1());
    }

private:
    // The resolution at which the page keeps within the pixel cap: `dpi` itself when it does.
    static double capped_dpi(const poppler::page& page, double dpi) {
        const poppler::rectf box = page.page_rect();
        // Page sizes are in points, 72 to the inch: 612 by 792 at 144 dpi is 1224 by 1584, or
        // 1,938,816 pixels.
        const double pixels = (box.width() * dpi / 72) * (box.height() * dpi / 72);
        // Pixels grow with the square of the resolution, hence the square root below: a page at
        // 300 dpi with four times the allowed pixels is rendered at 300 * 0.5 * 0.999 = 149.85.
        if (!(pixels > static_cast<double>(max_page_pixels))) return dpi;
        // Each side is rounded up when rendered: the margin keeps the rounded page within the cap.
        return dpi * std::sqrt(static_cast<double>(max_page_pixels) / pixels) * 0.999;
    }

    // poppler's ARGB32 is one native-endian word per pixel: 0xAARRGGBB.
    static std::shared_ptr<const Texture> to_rgba(const poppler::image& img, std::string name) {
        auto tex = std::make_shared<Texture>();
        tex->name = std::move(name);
        tex->width = img.width();
        tex->height = img.height();
        // Widened before multiplying, so that the product does not overflow an int.
        tex->rgba.resize(static_cast<std::size_t>(tex->width) * static_cast<std::size_t>(tex->height) * 4);
        for (int y = 0; y < tex->height; ++y) {
            // Rows are found by poppler's own stride, which may be more than four bytes times the
            // width.
            const auto* row = reinterpret_cast<const unsigned char*>(img.const_data() + static_cast<std::ptrdiff_t>(y) * img.bytes_per_row());
            for (int x = 0; x < tex->width; ++x) {
                std::uint32_t word = 0;
                // Takes the highest byte first: 30 20 10 FF in memory becomes 0xFF102030 and is
                // written out as 10 20 30 FF.
                for (int b = 3; b >= 0; --b) word = (word << 8) | row[x * 4 + b];
                std::uint8_t* out = &tex->rgba[(static_cast<std::size_t>(y) * tex->width + x) * 4];
                out[0] = static_cast<std::uint8_t>(word >> 16);
                out[1] = static_cast<std::uint8_t>(word >> 8);
                out[2] = static_cast<std::uint8_t>(word);
                out[3] = static_cast<std::uint8_t>(word >> 24);
            }
        }
        return tex;
    }

    std::unique_ptr<poppler::document> doc_;
};

// The viewer reports a file it cannot open with its own log line; poppler's own messages about
// damaged files would only repeat that on the console.
void drop_poppler_message(const std::string&, void*) {}

}  // namespace

// This setting belongs to the whole process, not to this object, and stays after the object is
// gone.
PopplerPdf::PopplerPdf() { poppler::set_debug_error_function(drop_poppler_message, nullptr); }

std::unique_ptr<PdfDocument> PopplerPdf::open(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    // With the error code a path that cannot be examined gives false instead of an exception; a
    // folder is refused here as well.
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "no such file";
        return nullptr;
    }
    std::unique_ptr<poppler::document> doc(poppler::document::load_from_file(file.string()));
    if (!doc) {
        error = "not a readable PDF document";
        return nullptr;
    }
    // poppler also returns a document when a password is still needed, so the null check above
    // does not cover this case.
    if (doc->is_locked()) {
        error = "the document is encrypted";
        return nullptr;
    }
    return std::make_unique<PopplerDocument>(std::move(doc));
}

void install_poppler_pdf(Runtime& rt) { rt.provide<PdfBackend>(std::make_shared<PopplerPdf>()); }

}  // namespace engine::real
