#pragma once

// Messages for the end of a run that nobody may be there to see (the display has gone, the
// session is logging out): each goes to standard error instead of a window, and every
// question is answered No, so the program never waits for an answer that can't come.

#include "core/common/UserMessages.h"

#include <iosfwd>

namespace tandle {

class ConsoleMessages final : public UserMessages
{
public:
    explicit ConsoleMessages(std::ostream& out);

    void showMessage(const std::string& title, const std::string& text, MessageIcon icon) override;
    bool askYesNo(const std::string& title, const std::string& text, MessageIcon icon) override;
    void setBusy(bool busy) override;

private:
    std::ostream& m_out;
};

} // namespace tandle
