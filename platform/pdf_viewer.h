// The PDF viewer: a component that shows a local PDF file page by page, over a document back-end
// (poppler on this machine) provided to the runtime.
//
//   auto& viewer = obj.add<engine::PdfViewer>();
//   viewer.file_source = engine::PdfFileSource::local_path;
//   viewer.file_path = "/data/downloaded_slides0.pdf";   // opened when the viewer starts
//   viewer.next_page();
//   viewer.page_image();                                  // the current page as RGBA
//
// A disable followed by an enable loads the document again from the current path. A file that
// is missing, damaged, encrypted or not a PDF leaves the viewer empty (no pages) with a log line.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/scene.h"
#include "platform/ui.h"

namespace engine {

// The most pixels a page is rendered at (4096 x 4096): a larger page is scaled down to fit.
inline constexpr std::size_t max_page_pixels = std::size_t{4096} * 4096;

// One opened document as the back-end holds it.
class PdfDocument {
public:
    virtual ~PdfDocument() = default;
    virtual int page_count() const = 0;
    // Page `index` (from 0) at `dpi`, or scaled down to max_page_pixels when that would be more;
    // nullptr when it cannot be rendered.
    virtual std::shared_ptr<const Texture> render_page(int index, double dpi) const = 0;
};

// Opens documents: the service the viewer calls.
class PdfBackend {
public:
    virtual ~PdfBackend() = default;
    // nullptr with `error` filled when the file cannot be shown.
    virtual std::unique_ptr<PdfDocument> open(const std::filesystem::path& file, std::string& error) = 0;
};

enum class PdfFileSource { none, local_path };

// What a slide screen's viewer adds to the PDF viewer: it lists the data folder's decks and opens
// the one at the stored `presentation_num`. The live rooms reload their viewers through it.
class DeckListing {
public:
    virtual ~DeckListing() = default;
    virtual void get_slides_location() = 0;
    virtual void set_file_path() = 0;
};

class PdfViewer : public Component {
public:
    PdfFileSource file_source = PdfFileSource::none;
    std::string file_path;
    double render_dpi = 72;

    void wake() override;
    void begin() override;
    void on_enabled() override;
    void on_disabled() override;

    bool loaded() const { return document_ != nullptr; }
    int page_count() const;
    // From 0; 0 while nothing is loaded.
    int current_page() const { return page_; }
    // Stop at the last and the first page.
    void next_page();
    void previous_page();
    // The current page as RGBA pixels, rendered when the page or the document changed; nullptr
    // while nothing is loaded.
    std::shared_ptr<const Texture> page_image() const { return image_; }

protected:
    // Extension points for what an application adds to the viewer: called at the end of the
    // viewer's wake, and at the end of its start-up, before the document is first opened.
    virtual void viewer_woken() {}
    virtual void viewer_started() {}

private:
    void load();
    void render();

    std::unique_ptr<PdfDocument> document_;
    std::shared_ptr<const Texture> image_;
    int page_ = 0;
    bool started_ = false;
    bool reload_on_enable_ = false;
};

}  // namespace engine
