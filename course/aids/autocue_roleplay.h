// The role-play autocue of the sales-pitch rooms: the built-in script rises whole until the panel
// is closed.
#pragma once

#include "course/aids/autocue_scroll.h"

namespace aids {

inline constexpr const char* roleplay_script = "roleplay/sales_pitch_roleplay";

class autocue_roleplay : public autocue_scroll {
public:
    engine::Ref<engine::Object> start_pres_desc;   // set in the scene; shown when the panel closes

    void begin() override { ReadString(); }
    void close_autocue();

private:
    void ReadString();
    engine::Routine get_text_height() override;
};

}  // namespace aids
