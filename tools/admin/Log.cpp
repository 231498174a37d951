// tandle-admin log: the tracking log's commands, each in a file of its own.

#include "Commands.h"
#include "LogFiles.h"
#include "core/common/ByteText.h"
#include "core/common/Cp1252.h"
#include "core/session/GlobalSettings.h"
#include "core/session/Password.h"
#include "core/session/TrackingLog.h"
#include "core/session/UserNames.h"
#include "core/settings/ExerciseSettings.h"
#include "core/settings/RecordFile.h"

namespace tandle {

namespace {

class Log final : public Command
{
public:
    // These are all the options the parser accepts for log; each action then narrows them to its
    // own set from logActionOptions.
    Log() : Command("log", {"user", "since", "until", "csv", "html", "before"}, {"add-pending"}) {}
    int execute(AdminContext& ctx, const CommandLine& o) override;
};

} // namespace

int Log::execute(AdminContext& ctx, const CommandLine& o)
{
    const char* const actions =
        "log needs show, export, report, words, archive, trim, reset, check or repair";
    if (o.positional.empty())
        return ctx.usage(actions);
    const std::string& action = o.positional.front();
    // The first word picks the action. The same table that lists each action's options also
    // decides which actions exist.
    const auto allowed = logActionOptions().find(action);
    if (allowed == logActionOptions().end())
        return ctx.usage(actions);
    if (o.positional.size() > 1)
        return ctx.usage("log " + action + " takes no " + o.positional[1]);
    // Every option given must belong to the chosen action, so for example "log trim --user x" is
    // refused before anything is read.
    for (const auto& [name, values] : o.values) {
        if (allowed->second.count(name) == 0)
            return ctx.usage(name + " does not go with log " + action);
    }
    // Show, export, report and words all fall through to logRead.
    if (action == "check" || action == "repair")
        return logCheck(ctx, action == "repair", o.has("--add-pending"));
    if (action == "archive")
        return logArchive(ctx, o);
    if (action == "trim" || action == "reset")
        return logTrimOrReset(ctx, action, o);
    return logRead(ctx, action, o);
}

std::unique_ptr<Command> makeLog()
{
    return std::make_unique<Log>();
}

} // namespace tandle
