#pragma once
// The workshop's papers' options that korvena-report and korvena-plan share: the PDF files of the piece labels and
// the work orders, and the labels' paper.

#include "cli/common/OrderOptions.h"
#include "plan/model/LabelLayout.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

inline constexpr char kLabelSizeHelp[] =
    "the labels' paper: WxH in mm for a roll label printer, a label a page\n"
    "(default 58x40), or a4-3x8 for A4 sheets of 3 x 8 labels of 70 x 37 mm\n"
    "(a4-CxR: C x R labels sharing the sheet)";

// The value of `option`, a file name ending in .pdf. Throws UsageError.
inline std::string PdfPathFrom(std::string_view option, std::string_view value) {
    std::string lower(value);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (!lower.ends_with(".pdf")) RefuseValue(option, "a file name ending in .pdf", value);
    return std::string(value);
}

inline std::string LabelsPathFrom(std::string_view value) {
    return PdfPathFrom("--labels", value);
}

// Throws UsageError for a size LabelLayoutNamed does not take.
inline LabelLayout LabelSizeFrom(std::string_view value) {
    const std::optional<LabelLayout> layout = LabelLayoutNamed(value);
    if (!layout) RefuseValue("--label-size", "WxH in mm (from 20x15 to 210x297), a4-3x8 or a4-CxR", value);
    return *layout;
}
