/*
 * Reads total_time_in_app from the first data entry and compares strictly, so exactly 1500 seconds
 * still answers no.
 */
#include "app/survey/survey_replies.h"

#include "platform/json.h"

namespace survey {

bool long_enough_in_app(std::string_view user_info_reply, engine::Log& log) {
    const engine::Json usage = engine::Json::parse(user_info_reply, log);
    return usage["data"][0]["total_time_in_app"].as_int() > invitation_after_seconds;
}

}  // namespace survey
