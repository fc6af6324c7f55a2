#pragma once
// The profile's colour as orders and price lists are matched by it: a free text that a person types
// in one place as «Золото» and in another as «золото ».

#include <string>
#include <string_view>

// `colour` (UTF-8) as colours are compared: spaces around it left out, one space between words, Latin
// and Cyrillic letters in lower case, «ё» taken for «е». Empty for no colour.
std::string ColourKey(std::string_view colour);
