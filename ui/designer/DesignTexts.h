#pragma once
// The words of the designer's status line and of its changes' names, in Russian as the user reads them.

#include "calc/Material.h"
#include "ui/designer/DesignSelection.h"

#include <cstdint>
#include <optional>
#include <string>

// «Дверь 1», the door of index `door`.
std::string DoorTitle(std::size_t door);

// «Дверь 1, секция 2».
std::string SectionTitle(DesignSelection selection);

// «секции 2 двери 1», as a change's name ends: «высота секции 2 двери 1».
std::string OfSectionText(DesignSelection selection);

// «1200 мм», or «поровну» for a shared height.
std::string HeightText(std::optional<std::int32_t> height);

// «без средних рамок», «с 1 средней рамкой», «с 2 средними рамками».
std::string MiddleFramesText(std::int32_t middleFrames);

// «заполнение 4 мм» for a default material, «заполнение «Зеркало серебро»» for another.
std::string FillText(const Material& material);

// «дверь 4» or «двери 4–5»: the doors `first` to `last`, counted from 1.
std::string DoorsText(std::size_t first, std::size_t last);

// Added to the status of a change the user may not have meant, made outside the designer.
inline constexpr const char* kUndoHint = ". Отменить — Ctrl+Z";
