// PDF documents through poppler: page counts and pages rendered to RGBA.
#pragma once

#include "platform/pdf_viewer.h"

namespace engine::real {

class PopplerPdf : public PdfBackend {
public:
    PopplerPdf();
    std::unique_ptr<PdfDocument> open(const std::filesystem::path& file, std::string& error) override;
};

// Provides the poppler back-end to `rt`'s viewers.
void install_poppler_pdf(Runtime& rt);

}  // namespace engine::real
