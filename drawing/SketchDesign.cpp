#include "drawing/SketchDesign.h"

bool DrawnAsUniformFill(const SketchDesign& doors) {
    if (doors.design.doors.empty()) return true;  // an order that makes no door: today's message says why
    if (!doors.design.colour.empty() || !IsUniform(doors.design)) return false;
    const std::string& code = doors.design.doors.front().sections.front().material;
    if (code != kFill4 && code != kFill8 && code != kFill10) return false;
    const Material* material = doors.catalogue.Find(code);
    return material && !material->swatch;
}
