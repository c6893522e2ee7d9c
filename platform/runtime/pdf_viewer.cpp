/*
 * Shows one page at a time of a document opened through a PdfBackend service. The first load
 * happens in begin, and disabling then enabling the viewer loads the file again from its first
 * page. A failure is logged and leaves no image.
 */
#include "platform/pdf_viewer.h"

namespace engine {

void PdfViewer::wake() { viewer_woken(); }

void PdfViewer::begin() {
    viewer_started();
    started_ = true;
    load();
}

// Before begin has run nothing is marked for reload, so the first enabling does not load the file
// twice.
void PdfViewer::on_disabled() { reload_on_enable_ = started_; }

void PdfViewer::on_enabled() {
    if (!reload_on_enable_) return;
    reload_on_enable_ = false;
    load();
}

int PdfViewer::page_count() const { return document_ ? document_->page_count() : 0; }

void PdfViewer::next_page() {
    // Pages count from 0, so with 3 pages the step from page 2 is refused. Without a document the
    // count is 0, which also keeps render from a null document.
    if (page_ + 1 >= page_count()) return;
    ++page_;
    render();
}

void PdfViewer::previous_page() {
    if (page_ == 0 || !document_) return;
    --page_;
    render();
}

void PdfViewer::load() {
    // Cleared first, so a failed load does not leave the previous document on show.
    document_.reset();
    image_.reset();
    page_ = 0;
    if (file_source == PdfFileSource::none) return;
    auto* backend = runtime().find_service<PdfBackend>();
    if (!backend) {
        log().error("PDF viewer: no PDF back-end to open " + file_path);
        return;
    }
    std::string error;
    document_ = backend->open(file_path, error);
    if (document_ && document_->page_count() <= 0) {
        document_.reset();
        error = "the document has no pages";
    }
    if (!document_) {
        log().warning("PDF viewer: cannot open " + file_path + ": " + error);
        return;
    }
    render();
}

void PdfViewer::render() {
    image_ = document_->render_page(page_, render_dpi);
    if (!image_) log().warning("PDF viewer: cannot render page " + std::to_string(page_ + 1) + " of " + file_path);
}

}  // namespace engine
