// tandle-admin check-password: whether a word is the teacher password.

#include "Commands.h"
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

// It has no options of its own; the word is its one positional argument.
class CheckPassword final : public Command
{
public:
    CheckPassword() : Command("check-password", {}, {}) {}
    int execute(AdminContext& ctx, const CommandLine& o) override;
};

} // namespace

int CheckPassword::execute(AdminContext& ctx, const CommandLine& o)
{
    const std::vector<std::string>& args = o.positional;
    if (args.size() > 1)
        return ctx.usage("check-password takes one word");
    // With no argument, the word is one line of standard input, its carriage return removed.
    const std::string word = args.empty() ? readLine(ctx.in) : args.front();
    const auto loaded = LoadGlobalSettings(ctx.dir);
    if (!loaded) {
        ctx.err << "tandle-admin: " << loaded.failure().path
                << " is missing, corrupt or unavailable\n";
        return kFileError;
    }
    // No stored password gives the same status as a wrong word, but says so on the error stream.
    if (storedPassword(loaded.value()).empty()) {
        ctx.err << "No password is set.\n";
        return kNoMatch;
    }
    // Only the Matched answer counts; any other answer from judgePassword is reported as a
    // mismatch.
    if (judgePassword(loaded.value().Password, word) == PasswordAnswer::Matched) {
        ctx.out << "The password matches.\n";
        return kOk;
    }
    ctx.out << "The password does not match.\n";
    return kNoMatch;
}

// allCommands calls this once and keeps the command.
std::unique_ptr<Command> makeCheckPassword()
{
    return std::make_unique<CheckPassword>();
}

} // namespace tandle
