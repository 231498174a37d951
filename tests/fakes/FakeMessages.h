#pragma once

#include "core/common/UserMessages.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

// Records every message box and answers Yes/No questions from a queue (No once it runs out).
// Hooks run while a box is up (before a question is answered), as the user or the system might
// act then.
class FakeMessages final : public tandle::UserMessages
{
public:
    struct Shown
    {
        std::string title;
        std::string text;
        tandle::MessageIcon icon;
        bool question;
    };

    void showMessage(const std::string& title, const std::string& text,
                     tandle::MessageIcon icon) override
    {
        shown.push_back({title, text, icon, false});
        if (whileShown)
            whileShown();
    }

    bool askYesNo(const std::string& title, const std::string& text,
                  tandle::MessageIcon icon) override
    {
        shown.push_back({title, text, icon, true});
        if (beforeAnswer)
            beforeAnswer();
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    void setBusy(bool isBusy) override
    {
        busy = isBusy;
        busyChanges.push_back(isBusy);
    }

    std::vector<Shown> shown;
    std::deque<bool> answers;
    std::function<void()> beforeAnswer;
    // Runs while a box with an OK button is up.
    std::function<void()> whileShown;
    bool busy = false;
    std::vector<bool> busyChanges;
};
