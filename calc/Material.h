#pragma once
// A material a door's section is filled with, as the materials catalogue describes it, and the three
// materials that always exist: one for each fill thickness, behaving as the thickness alone always has.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class MaterialKind { Mirror, Glass, Board, Other };

// A stock sheet, in mm: L along its length, W across it.
struct MaterialSheet {
    std::int32_t length = 0;
    std::int32_t width = 0;
    bool operator==(const MaterialSheet&) const = default;
};

struct Material {
    std::string code;            // as orders and price lists name it
    std::string name;            // UTF-8, as reports and quotes show it
    std::int32_t thickness = 4;  // 4, 8 or 10: what the profile's channel takes
    MaterialKind kind = MaterialKind::Other;
    std::vector<MaterialSheet> sheets;
    std::int32_t trim = 0;                // cut off every edge of a sheet
    std::int32_t kerf = 0;                // lost to each cut
    bool turn = true;                     // a panel may be turned across the sheet's length (no grain to keep)
    std::optional<std::uint32_t> swatch;  // 0xRRGGBB for the pictures
    bool operator==(const Material&) const = default;
};

inline constexpr std::string_view kFill4 = "fill_4";
inline constexpr std::string_view kFill8 = "fill_8";
inline constexpr std::string_view kFill10 = "fill_10";

// fill_4, fill_8 and fill_10, in that order.
const std::vector<Material>& DefaultMaterials();

// The default material of a thickness ("4", "8", "10" written where a material is expected); nullopt for
// any other text.
std::optional<std::string_view> DefaultMaterialOfThickness(std::string_view text);

// Added to a panel's length and height: the same for a material as for its thickness alone.
std::int32_t ThicknessAddition(std::int32_t thickness);

// Whether a panel of this thickness is held by a seal (4 and 8 mm are, 10 mm is not).
bool TakesSeal(std::int32_t thickness);
