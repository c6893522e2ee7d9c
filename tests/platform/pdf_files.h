// PDF files written by hand for the viewer tests: a few pages of one colour each, with a valid
// cross-reference table.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace pdf_test {

// A PDF of `pages` pages, 200 x 100 points, each filled with one grey level (darker page after
// page) so that a rendered page tells which one it is.
// `trailer_extra` goes into the trailer dictionary (an /Encrypt entry, say); `media_box` gives
// another page size.
inline std::string pdf_text(int pages, const std::string& trailer_extra = "", const std::string& media_box = "0 0 200 100") {
    std::vector<std::string> objects;
    std::string kids;
    for (int i = 0; i < pages; ++i) kids += std::to_string(3 + 2 * i) + " 0 R ";
    objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
    objects.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages) + " >>");
    for (int i = 0; i < pages; ++i) {
        const std::string grey = "0." + std::to_string(8 - 3 * i);
        const std::string content = grey + " g 0 0 200 100 re f";
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [" + media_box + "] /Contents " + std::to_string(4 + 2 * i) +
                          " 0 R >>");
        objects.push_back("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "\nendstream");
    }
    std::string out = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(out.size());
        out += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = out.size();
    out += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t off : offsets) {
        std::string n = std::to_string(off);
        out += std::string(10 - n.size(), '0') + n + " 00000 n \n";
    }
    out += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R " + trailer_extra + " >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return out;
}

// Locked by a user password that is not known: the standard security handler's check values
// match no password.
inline std::string encrypted_pdf_text() {
    const std::string check(64, 'A');
    return pdf_text(3, "/Encrypt << /Filter /Standard /V 1 /R 2 /O <" + check + "> /U <" + check +
                           "> /P -4 >> /ID [<0123456789ABCDEF0123456789ABCDEF> <0123456789ABCDEF0123456789ABCDEF>]");
}

inline void write_file(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace pdf_test
