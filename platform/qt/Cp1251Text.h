#pragma once
// Windows-1251 text at the edge between the calculation (bytes) and Qt (QString).

#include <QString>

#include <optional>
#include <string>
#include <string_view>

QString FromCp1251(std::string_view text);

// nullopt when the text holds a character Windows-1251 lacks.
std::optional<std::string> ToCp1251(const QString& text);
