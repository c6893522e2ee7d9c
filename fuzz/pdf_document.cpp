// PDF documents (downloaded or imported slide decks) shown through the viewer over poppler: a
// document with pages that render to whole pictures, or an empty viewer with a log line.
#include <cstdint>

#include "fuzz/fuzz_check.h"
#include "fuzz/scratch_file.h"
#include "platform/pdf_viewer.h"
#include "platform/real/poppler_pdf.h"
#include "platform/runtime/runtime.h"

namespace {

// Pages turned after the first: enough to reach a second and a last page without rendering
// every page of a long deck.
constexpr int pages_turned = 3;

engine::Runtime& runtime() {
    static engine::Runtime rt([] {
        engine::RuntimeOptions o;
        o.data_folder = fuzz::scratch().path() / "data";
        return o;
    }());
    static const bool installed = (engine::real::install_poppler_pdf(rt), true);
    (void)installed;
    return rt;
}

void check_page(const engine::PdfViewer& viewer) {
    FUZZ_CHECK(viewer.current_page() >= 0 && viewer.current_page() < viewer.page_count());
    const auto image = viewer.page_image();
    if (!image) return;
    FUZZ_CHECK(image->width > 0 && image->height > 0);
    FUZZ_CHECK(image->rgba.size() == static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height) * 4);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Runtime& rt = runtime();
    const auto deck = fuzz::scratch().file("deck.pdf", data, size);
    rt.log().clear();
    engine::Object& screen = rt.create("slide_screen");
    auto& viewer = screen.add<engine::PdfViewer>();
    viewer.file_source = engine::PdfFileSource::local_path;
    viewer.file_path = deck.string();
    rt.frame(1.0f / 64);
    if (!viewer.loaded()) {
        FUZZ_CHECK(viewer.page_count() == 0 && !viewer.page_image());
        FUZZ_CHECK(!rt.log().entries().empty());
    } else {
        FUZZ_CHECK(viewer.page_count() > 0);
        check_page(viewer);
        for (int i = 0; i < pages_turned; ++i) {
            viewer.next_page();
            check_page(viewer);
        }
        viewer.previous_page();
        check_page(viewer);
    }
    rt.destroy(screen);
    rt.frame(1.0f / 64);
    return 0;
}
