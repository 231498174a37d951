#pragma once

// The message boxes and the busy pointer, as the core asks for them. The program shows real
// boxes; tests pre-answer them. Titles and texts are code page 1252, lines joined with CR LF.

#include <string>

namespace tandle {

enum class MessageIcon { None, Information, Exclamation, Question, Critical };

// Whether a save that fails tells the user (the settings form) or keeps quiet (saves the
// program makes on its own, whose failure changes nothing for the child).
enum class FailureReport { Quiet, TellUser };

// The title of a message box that names no title of its own.
inline constexpr const char* kProgramTitle = "Tandle";

class UserMessages
{
public:
    virtual ~UserMessages() = default;

    // A box with an OK button; returns when it is closed.
    virtual void showMessage(const std::string& title, const std::string& text,
                             MessageIcon icon) = 0;

    // A box with Yes and No buttons; true for Yes.
    virtual bool askYesNo(const std::string& title, const std::string& text, MessageIcon icon) = 0;

    // The hourglass pointer while true, the normal pointer when false again.
    virtual void setBusy(bool busy) { static_cast<void>(busy); }
};

} // namespace tandle
