#pragma once

// Message boxes and the busy pointer, shown with Qt.

#include "core/common/UserMessages.h"

namespace tandle {

class QtUserMessages final : public UserMessages
{
public:
    void showMessage(const std::string& title, const std::string& text, MessageIcon icon) override;
    bool askYesNo(const std::string& title, const std::string& text, MessageIcon icon) override;
    void setBusy(bool busy) override;

private:
    bool m_busy = false;
};

} // namespace tandle
