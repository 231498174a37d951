#pragma once

// The clipboard of the running Qt application; does nothing before it exists.

#include "platform/Clipboard.h"

namespace tandle {

class QtClipboard final : public Clipboard
{
public:
    void setText(std::string_view cp1252) override;
    void clear() override;
};

} // namespace tandle
