#pragma once
// A QR code drawn as vector squares, so that it stays sharp on any printer and at any size.

#include <QPainter>
#include <QRectF>

#include <string>
#include <vector>

// The code's modules, row by row; true is dark.
struct QrModules {
    int size = 0;
    std::vector<bool> dark;
};

// Encodes UTF-8 bytes at error correction level M (a label may be scuffed). Throws std::runtime_error when the text
// cannot be encoded.
QrModules EncodeQr(const std::string& text);

// Draws the code filling the square `box` (its quiet zone of four modules inside it), black on white.
void DrawQr(QPainter& painter, const QRectF& box, const QrModules& code);
