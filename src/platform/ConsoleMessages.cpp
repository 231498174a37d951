#include "platform/ConsoleMessages.h"

#include "core/common/Cp1252.h"

#include <ostream>

namespace tandle {

namespace {
// Message texts are code page 1252 with CR LF line ends; the terminal wants UTF-8 lines.
std::string forTerminal(const std::string& text)
{
    std::string out = cp1252ToUtf8(text);
    for (std::size_t at = out.find("\r\n"); at != std::string::npos; at = out.find("\r\n", at))
        out.replace(at, 2, " ");
    return out;
}
} // namespace

ConsoleMessages::ConsoleMessages(std::ostream& out) : m_out(out) {}

void ConsoleMessages::showMessage(const std::string& title, const std::string& text, MessageIcon)
{
    m_out << "Tandle: " << forTerminal(title) << ": " << forTerminal(text) << std::endl;
}

bool ConsoleMessages::askYesNo(const std::string& title, const std::string& text, MessageIcon)
{
    m_out << "Tandle: " << forTerminal(title) << ": " << forTerminal(text) << " (no)" << std::endl;
    return false;
}

void ConsoleMessages::setBusy(bool) {}

} // namespace tandle
