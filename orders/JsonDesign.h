#pragma once
// A design given in JSON as an array of doors, each {"sections": [{"material": CODE, "height": MM}, ...]}
// (a height left out or null: «поровну»), and the same doors written so.

#include "calc/DoorDesign.h"
#include "tables/TextFile.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

// The doors as the text notation (DesignDoorsText) writes them, UTF-8; nullopt with `error` set (UTF-8,
// naming the door and section) when the value is no array of doors. Materials are checked later, with
// the order, against its catalogue.
std::optional<std::string> DesignTextOfJson(const nlohmann::json& doors, LineError& error);

// The JSON array of `doors`.
std::string DesignJson(const std::vector<DesignDoor>& doors);
