#pragma once

#include <string>
#include <string_view>
#include <vector>

// Refuses an output file that is one of the command's input files, under any name (a link, another
// path to it): the output would destroy what is being read. An input "-" is standard input, not a
// file. Throws UsageError.
void RefuseOutputOverInput(std::string_view option, const std::string& output, const std::vector<std::string>& inputs);
