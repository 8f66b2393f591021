#pragma once
// The text of a printer spool as characters: UTF-8 when the whole file is valid UTF-8, code
// page 437 otherwise. Control characters (line ends, form feed, print pitch) are kept as
// they are, for the page layout to act on.
#include <string>
#include <string_view>

std::u32string decodeSpool(std::string_view bytes);
