#pragma once

// The system clipboard, which the missing-data dialog leaves its texts on.

#include <string_view>

namespace tandle {

class Clipboard
{
public:
    virtual ~Clipboard() = default;
    virtual void setText(std::string_view cp1252) = 0;
    virtual void clear() = 0;
};

} // namespace tandle
