// tandle-admin permissions: lays the folder out for a class on a shared folder.

#include "ClassFolder.h"
#include "Commands.h"
#include "core/common/ByteText.h"
#include "core/common/Cp1252.h"
#include "core/session/GlobalSettings.h"
#include "core/session/Password.h"
#include "core/session/TrackingLog.h"
#include "core/session/UserNames.h"
#include "core/settings/ExerciseSettings.h"
#include "core/settings/RecordFile.h"

#include <QFile>
#include <QFileInfo>
#include <grp.h>

namespace tandle {

namespace {

// Registers the "permissions" command with group as its only option and no flags; group takes a
// value, read below through o.last("--group").
class Permissions final : public Command
{
public:
    Permissions() : Command("permissions", {"group"}, {}) {}
    int execute(AdminContext& ctx, const CommandLine& o) override;
};

} // namespace

// Checks the arguments and finds the group, then gathers each child's own settings file into the
// plan and lets layOutClassFolder apply it. Changes go to out and problems to err.
int Permissions::execute(AdminContext& ctx, const CommandLine& o)
{
    if (!o.positional.empty())
        return ctx.usage("permissions takes no " + o.positional.front());
    // A bare --group with an empty value is refused here as well as a missing one, so getgrnam is
    // never asked for an empty name.
    if (!o.has("--group") || o.last("--group").empty())
        return ctx.usage("permissions needs --group GROUP, the group of the children's accounts");
    // getgrnam may return storage that a later group lookup overwrites, so the gid is copied into
    // the plan at once and the pointer is not used again.
    const group* children = ::getgrnam(o.last("--group").c_str());
    if (children == nullptr) {
        ctx.err << "tandle-admin: there is no group called \"" << o.last("--group") << "\"\n";
        return kRefused;
    }

    ClassFolderPlan plan;
    plan.appDir = ctx.dir;
    plan.childrenGroup = children->gr_gid;
    // With individual settings the settings window saves a child's own file from the child's
    // session; otherwise every child's settings are TEACHER.QO, which staff keep.
    const auto globals = LoadGlobalSettings(ctx.dir);
    // If GLOBSET.QO can't be loaded, or the mode is not individual settings, no child files go
    // into the plan and only the shared files are laid out.
    if (globals && individualSettings(globals.value())) {
        const auto names = LoadUserNames(ctx.dir);
        const auto everyone = LoadSettings(ctx.dir, kTeacherSettingsFile);
        // The file name derived from a name depends on SayAAsAy in TEACHER.QO; if that file can't
        // be loaded the flag counts as false.
        const bool sayAAsAy = everyone && everyone.value().SayAAsAy;
        if (names) {
            const std::vector<std::string>& list = names.value();
            for (const std::string& name : list) {
                // A name whose file is the program's own or another child's gets no file.
                if (const auto refusal = settingsFileRefusal(name, list, sayAAsAy)) {
                    ctx.err << "warning: " << cp1252ToUtf8(*refusal)
                            << "; its settings file is left to staff\n";
                    continue;
                }
                const std::string file = userSettingsFileName(name, sayAAsAy);
                // A name that maps onto TEACHER.QO keeps the staff's file rather than being handed
                // it.
                if (file != kTeacherSettingsFile)
                    plan.childSettingsFiles.push_back(file);
            }
        }
    }
    // A missing log only earns a note; the layout still runs, so the log is left out until the
    // command is run again.
    if (!QFileInfo::exists(QFile::decodeName(programFilePath(ctx.dir, kLogFile).c_str())))
        ctx.err << "note: there is no " << kLogFile
                << " yet (\"init\" makes one); run permissions "
                   "again after it\n";

    const ClassFolderReport report = layOutClassFolder(plan);
    for (const std::string& line : report.changes)
        ctx.out << line << "\n";
    if (report.changes.empty() && report.problems.empty())
        ctx.out << "nothing to change; the folder is already laid out for the class\n";
    for (const std::string& line : report.problems)
        ctx.err << "tandle-admin: " << line << "\n";
    // Any problem makes the exit status kFileError, even when some changes were made.
    return report.problems.empty() ? kOk : kFileError;
}

std::unique_ptr<Command> makePermissions()
{
    return std::make_unique<Permissions>();
}

} // namespace tandle
