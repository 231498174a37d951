#pragma once

// Code page 1252 text where it meets Qt: the core keeps single-byte text, Qt wants Unicode.

#include <QString>
#include <string>
#include <string_view>

namespace tandle {

QString toQString(std::string_view cp1252);

// Characters code page 1252 lacks become the replacement byte.
std::string toCp1252(const QString& text, char replacement = '?');

} // namespace tandle
