// The live rooms' parts that the avatar templates name: the network view with its relayed bone,
// and the neck following. Registered once, before any content is read.
#pragma once

namespace live {

void register_content_types();

}  // namespace live
