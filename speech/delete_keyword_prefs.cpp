/*
 * Removes the whole keywords_setting entry when the component begins, instead of storing an empty
 * choice.
 */
#include "speech/delete_keyword_prefs.h"

#include "platform/settings.h"
#include "speech/keyword_select.h"

namespace speech {

void delete_keyword_prefs::begin() { settings().remove(keywords_setting); }

}  // namespace speech
