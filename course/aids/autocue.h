// The notes autocue: the user's notes (downloaded, else placed by hand on external storage) rise
// on the panel in batches of 20 lines. Closing it brings a fresh copy of the whole autocue a
// second later, which reads the notes again from the first batch.
#pragma once

#include <string>
#include <vector>

#include "course/aids/autocue_scroll.h"

namespace aids {

class autocue : public autocue_scroll {
public:
    std::vector<std::string> linesInFile;
    int number_lines = 0;
    static constexpr int batch_num_lines_divider = 20;
    float batch_num_lines = 0;   // batches after the first
    int num_loops = 0;           // batches after the first shown so far

    void begin() override { ReadString(); }
    void close_autocue();

private:
    void ReadString();
    bool read_downloaded_notes();
    bool read_external_notes();
    void show_batch(int first_line);
    void new_text();
    void risen() override { new_text(); }
    engine::Routine get_text_height() override;
    engine::Routine clone_object();
};

}  // namespace aids
