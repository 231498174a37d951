/*
 * Sets group and permission bits across a program folder, so that a children's group can write
 * only the files it must while staff keep the rest. Walker goes through the tree from the folder
 * with lstat, skipping symbolic links and anything on another device. It gives each entry a role
 * by its name and applies the group and mode that role wants. Each change made, and each failing
 * system call, is added as a line to the report that layOutClassFolder returns.
 */
#include "ClassFolder.h"

#include "core/session/GlobalSettings.h"
#include "core/session/ReadingRecord.h"
#include "core/session/TrackingLog.h"
#include "core/session/UserNames.h"
#include "core/settings/ExerciseSettings.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tandle {

namespace {

std::string upper(std::string_view text)
{
    // Both entry names and the plan's child file names are put in capitals, so a child file
    // matches whatever its case on disk.
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

std::string modeText(mode_t mode)
{
    std::string text;
    // Gives nine letters, owner then group then others, so 0640 gives rw-r-----.
    for (const auto& [bit, letter] : {std::pair{S_IRUSR, 'r'},
                                      {S_IWUSR, 'w'},
                                      {S_IXUSR, 'x'},
                                      {S_IRGRP, 'r'},
                                      {S_IWGRP, 'w'},
                                      {S_IXGRP, 'x'},
                                      {S_IROTH, 'r'},
                                      {S_IWOTH, 'w'},
                                      {S_IXOTH, 'x'}})
        text += (mode & bit) ? letter : '-';
    return text;
}

std::string groupName(gid_t gid)
{
    // The group's number is shown when the group has no name.
    if (const group* entry = ::getgrgid(gid))
        return entry->gr_name;
    return std::to_string(gid);
}

enum class Role { Program, ChildrenWrite, StaffOnly };

// The group and the full mode, special bits included, that an entry should end with.
struct Wanted
{
    gid_t group;
    mode_t mode;
};

// What a file of the program folder should be: written by the children's group, kept for
// staff (backups of the log hold the children's names), or part of the program, which
// everyone may read and run and only its owner may change.
Wanted wantedFor(Role role, const struct stat& st, gid_t childrenGroup)
{
    // Only program entries keep the set-user-id, set-group-id and sticky bits; the other two roles
    // drop them.
    const mode_t special = st.st_mode & (S_ISUID | S_ISGID | S_ISVTX);
    switch (role) {
    case Role::ChildrenWrite:
        // Owner and group may read and write, others get nothing, and the group becomes the
        // children's.
        return {childrenGroup, S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP};
    case Role::StaffOnly:
        // The group may read but not write, and the group stays as it is.
        return {st.st_gid, S_IRUSR | S_IWUSR | S_IRGRP};
    case Role::Program:
        break;
    }
    // A program entry becomes readable by all. It becomes runnable by all when it is a folder or
    // its owner may run it. It also loses group and other write, so 0664 becomes 0644 and 0774
    // becomes 0755.
    mode_t mode = (st.st_mode & 0777) | S_IRUSR | S_IRGRP | S_IROTH;
    if (S_ISDIR(st.st_mode) || (st.st_mode & S_IXUSR))
        mode |= S_IXUSR | S_IXGRP | S_IXOTH;
    mode &= ~mode_t(S_IWGRP | S_IWOTH);
    return {st.st_gid, mode | special};
}

class Walker
{
public:
    Walker(const ClassFolderPlan& plan, ClassFolderReport& report) : m_plan(plan), m_report(report)
    {
        for (const std::string& name : plan.childSettingsFiles)
            m_childFiles.push_back(upper(name));
    }

    void walk(const std::string& path, const std::string& shown, bool top)
    {
        struct stat st
        {
        };
        // lstat describes the entry itself, not a link's target.
        if (::lstat(path.c_str(), &st) != 0) {
            problem(shown, errno);
            return;
        }
        if (S_ISLNK(st.st_mode))
            return; // a link's target lies elsewhere: not ours to change
        // The top folder's device is the one every entry below it must share.
        if (top)
            m_device = st.st_dev;
        else if (st.st_dev != m_device)
            return; // a CD or share mounted inside: not ours either
        apply(path, shown, st, top ? Role::Program : roleOf(shown));
        if (!S_ISDIR(st.st_mode))
            return;
        DIR* dir = ::opendir(path.c_str());
        if (dir == nullptr) {
            problem(shown, errno);
            return;
        }
        // Names are read whole and sorted before descending, so the report lists entries in a
        // fixed order and each folder handle is closed before recursion.
        std::vector<std::string> names;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        ::closedir(dir);
        std::sort(names.begin(), names.end());
        for (const std::string& name : names)
            walk(path + "/" + name, top ? name : shown + "/" + name, false);
    }

private:
    Role roleOf(const std::string& shown) const
    {
        // Anything below a subfolder takes the program role.
        if (shown.find('/') != std::string::npos)
            return Role::Program;
        const std::string name = upper(shown);
        if (name == kLogFile || name == kReadingRecordFile)
            return Role::ChildrenWrite;
        // The staff's files stay theirs, whatever the list of names says.
        for (const char* staff : {kGlobalSettingsFile, kTeacherSettingsFile, kUsersFile}) {
            if (name == staff)
                return Role::Program;
        }
        // Names that start with the log file's name and a dot are the log's backups and archives,
        // kept for staff only.
        if (name.rfind(std::string(kLogFile) + ".", 0) == 0)
            return Role::StaffOnly;
        if (std::find(m_childFiles.begin(), m_childFiles.end(), name) != m_childFiles.end())
            return Role::ChildrenWrite;
        return Role::Program;
    }

    void apply(const std::string& path, const std::string& shown, const struct stat& st, Role role)
    {
        const Wanted wanted = wantedFor(role, st, m_plan.childrenGroup);
        bool changed = false;
        if (wanted.group != st.st_gid) {
            // A uid of -1 leaves the owner alone, and lchown acts on the entry itself, not on a
            // link's target.
            if (::lchown(path.c_str(), static_cast<uid_t>(-1), wanted.group) != 0) {
                problem(shown, errno);
                return;
            }
            changed = true;
        }
        // Changing the group clears set-id bits: set the mode after it.
        if (wanted.mode != (st.st_mode & 07777) || changed) {
            if (::chmod(path.c_str(), wanted.mode) != 0) {
                problem(shown, errno);
                return;
            }
            // changed already holds after a group change; otherwise it holds only when the mode
            // really differed.
            changed = changed || wanted.mode != (st.st_mode & 07777);
        }
        if (!changed)
            return;
        std::string line =
            shown + ": group " + groupName(wanted.group) + ", " + modeText(wanted.mode);
        // Worth saying why: someone other than its owner could change the program or the
        // staff's settings until now.
        const mode_t wasWritable = st.st_mode & (S_IWGRP | S_IWOTH);
        // The reason is given for program files only, not folders, and only when group or others
        // could write them before.
        if (role == Role::Program && wasWritable != 0 && !S_ISDIR(st.st_mode))
            line += (wasWritable & S_IWOTH) ? " (everyone could change it; now only its owner can)"
                                            : " (group " + groupName(st.st_gid) +
                                                  " could change it; now only its owner can)";
        m_report.changes.push_back(line);
    }

    void problem(const std::string& shown, int error)
    {
        // Each failure is recorded, and the walk goes on with the next entry.
        m_report.problems.push_back(shown + ": " + std::strerror(error));
    }

    const ClassFolderPlan& m_plan;
    ClassFolderReport& m_report;
    std::vector<std::string> m_childFiles;
    // Set by the top call before any other entry is compared with it.
    dev_t m_device = 0;
};

} // namespace

ClassFolderReport layOutClassFolder(const ClassFolderPlan& plan)
{
    ClassFolderReport report;
    // The walk starts at appDir, shown as ".", and the top folder takes the program role.
    Walker(plan, report).walk(plan.appDir, ".", true);
    return report;
}

} // namespace tandle
