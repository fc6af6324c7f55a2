#pragma once
// The plan of the fill panels: which stock sheets to take, where each panel lies on its sheet, the guillotine
// cuts in the order a panel saw makes them, what is left over, and how far the plan can be from the best one.
// Sizes are whole millimetres; x runs along a sheet's first dimension L, y along its second, W.

#include <cstdint>
#include <string>
#include <vector>

// A stock sheet's size: L is the dimension the board's grain runs along.
struct SheetSize {
    std::int64_t length = 0;  // L
    std::int64_t width = 0;   // W
    friend bool operator==(const SheetSize&, const SheetSize&) = default;
};

// One panel to cut. An unturned panel lies with its height along L, as a board's grain demands.
struct SheetPanel {
    std::string material;  // "4", "8", "10" for a default material, a catalogue's code, or a panels file's material
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::string order;  // order id; may be empty
    std::string label;  // a panels file's label; may be empty
    bool mayRotate = false;
};

// A panel no sheet takes.
struct NotPlacedPanel : SheetPanel {
    bool fitsTurned = false;  // it would fit a sheet turned, and may not turn
};

// Sheets of one material already in the workshop.
struct SheetRemnant {
    std::string material;
    SheetSize size;
    std::int64_t count = 0;
};

// How one material is cut.
struct SheetMaterial {
    std::string name;              // as its panels name it
    std::vector<SheetSize> stock;  // new sheet sizes
    std::int64_t trim = 0;         // cut off each edge of a sheet before anything else
    std::int64_t kerf = 0;         // width of one saw cut
    bool turns = false;            // its panels may turn across the sheet's length, where nothing says otherwise
    std::string code = {};         // the materials catalogue's code; empty for a panels file's own material
    std::string title = {};        // the catalogue's name of it, UTF-8
};

struct SheetInput {
    std::vector<SheetMaterial> materials;  // every material of the panels, in the order the plan lists them
    std::vector<SheetPanel> panels;
    std::vector<SheetRemnant> remnants;
    SheetSize smallestRemnant{300, 300};  // a leftover at least this large (either way round) is kept
    int stages = 3;                       // at most this many stages of guillotine cuts, 2 or more
    double timeLimitSeconds = 10.0;
    // After the first steps (about a second and a half), search on to the time limit while a plan may save a
    // sheet; otherwise the first steps' plan is the plan, as a workshop waiting at the desk wants it.
    bool searchToTheTimeLimit = true;
};

struct SheetRect {
    std::int64_t x = 0, y = 0, dx = 0, dy = 0;
    friend bool operator==(const SheetRect&, const SheetRect&) = default;
};

struct PlacedPanel {
    SheetRect rect;        // an unturned panel has its height as dx
    bool rotated = false;  // its width lies along L
    int strip = 0;         // index of its strip on the sheet
    std::string order;
    std::string label;
};

// A straight cut across the whole of the piece it divides; the kerf lies on the far side of the line (above a
// cut along x, to the right of a cut along y).
struct SheetCut {
    int stage = 1;
    std::int64_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct PlannedSheet {
    SheetSize size;
    bool fromRemnant = false;
    std::vector<SheetRect> strips;  // the strips the first stage rips, across the sheet or along it
    std::vector<PlacedPanel> panels;
    std::vector<SheetCut> cuts;  // in the order they are made
    std::vector<SheetRect> remnants;
    int layout = 0;  // sheets with the same number are cut alike (panel sizes and places, not orders)
};

// What a material's lower bound rests on. Each holds for every plan the saw could cut with the stages allowed.
enum class SheetBound {
    Area,          // every panel with a kerf on two sides, over the largest new sheet, the remnants filled first
    LargePanels,   // the panels more than half a sheet both ways, which take a sheet each
    TwoStageLp,    // the LP of the strip patterns rounded up: every two-stage plan is one of them
    ThreeStageLp,  // the LP of the patterns of strips, pieces and stacks rounded up: so is every three-stage plan
};

struct MaterialPlan {
    std::string name;
    std::int64_t kerf = 0;
    std::int64_t trim = 0;
    bool turns = false;  // as SheetMaterial's
    std::string code;
    std::string title;
    std::vector<PlannedSheet> sheets;  // remnants first, then new sheets, sheets of one layout together
    std::vector<NotPlacedPanel> notPlaced;
    std::int64_t lowerBound = 0;  // no plan of the stages allowed needs fewer new sheets
    SheetBound boundKind = SheetBound::Area;
    std::int64_t newSheets = 0;
    bool optimal = false;  // newSheets meets lowerBound
    bool timeLimitReached = false;
};

struct SheetPlan {
    SheetSize smallestRemnant;
    int stages = 3;
    std::vector<MaterialPlan> materials;
};
