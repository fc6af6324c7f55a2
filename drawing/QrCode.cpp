/*
 * Turns text into a square grid of modules with libqrencode, then paints that grid as filled
 * rectangles. QrModules is all that passes between the two steps, so a code encoded once can be
 * drawn in boxes of different sizes.
 */
#include "drawing/QrCode.h"

#include <qrencode.h>

#include <memory>
#include <stdexcept>

namespace {

// The white margin a scanner needs around the code, in modules.
constexpr int kQuietZone = 4;

}  // namespace

QrModules EncodeQr(const std::string& text) {
    // Version 0 lets the library choose the smallest symbol that holds the text. The deleter frees
    // the symbol even if filling the vector throws.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_M),
                                                               &QRcode_free);
    if (!code) throw std::runtime_error("the piece's code \"" + text + "\" cannot be made a QR code");
    QrModules modules;
    modules.size = code->width;
    modules.dark.reserve(std::size_t(code->width) * std::size_t(code->width));
    // The lowest bit of a libqrencode byte is the module's colour; the higher bits tell its role
    // and are masked off.
    for (int index = 0; index < code->width * code->width; ++index) modules.dark.push_back(code->data[index] & 1);
    return modules;
}

void DrawQr(QPainter& painter, const QRectF& box, const QrModules& code) {
    // The margin counts on both sides: a code of 21 modules in a box 58 wide gives 58 / 29 = 2 per
    // module.
    const double module = box.width() / (code.size + 2 * kQuietZone);
    const QPointF origin = box.topLeft() + QPointF(kQuietZone * module, kQuietZone * module);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.fillRect(box, Qt::white);
    painter.setBrush(Qt::black);
    // A run of dark modules is one rectangle: fewer shapes, and no hairline seams between neighbours.
    for (int row = 0; row < code.size; ++row)
        for (int column = 0; column < code.size;) {
            if (!code.dark[std::size_t(row * code.size + column)]) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < code.size && code.dark[std::size_t(row * code.size + column)]) ++column;
            painter.drawRect(
                QRectF(origin.x() + start * module, origin.y() + row * module, (column - start) * module, module));
        }
    painter.restore();
}
