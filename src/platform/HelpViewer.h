#pragma once

// The help behind the Help menus: contents, search, and quitting at shutdown.

namespace tandle {

class HelpViewer
{
public:
    virtual ~HelpViewer() = default;
    // True when the help was shown; the program ignores the answer.
    virtual bool showContents() = 0;
    virtual bool showSearch() = 0;
    // Tells the viewer the program no longer needs it.
    virtual void quit() = 0;
};

} // namespace tandle
