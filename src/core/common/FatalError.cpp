/*
 * Builds the texts shown for each FatalKind: the lowercase name callers use, the box title, and
 * the message body. The message lines are joined with CR LF, and its empty entries give the blank
 * lines between paragraphs.
 */
#include "core/common/FatalError.h"

#include <initializer_list>

namespace tandle {

namespace {
std::string joinLines(std::initializer_list<std::string> lines)
{
    std::string text;
    bool first = true;
    for (const std::string& line : lines) {
        // Separators go only between lines, so the text has no trailing CR LF.
        if (!first)
            text += "\r\n";
        text += line;
        first = false;
    }
    return text;
}
} // namespace

const char* fatalKindName(FatalKind kind)
{
    switch (kind) {
    case FatalKind::SettingLoad: return "settingload";
    case FatalKind::BadStart: return "badstart";
    case FatalKind::File: return "file";
    case FatalKind::BadFile: return "badfile";
    case FatalKind::BadFrame: return "badframe";
    }
    // Reached only for a value outside the enumeration, which is then reported as the plain file
    // kind.
    return "file";
}

std::string fatalTitle(FatalKind kind)
{
    return kind == FatalKind::BadStart ? "Unable to start" : "Tandle";
}

std::string fatalMessage(FatalKind kind, const std::string& detail, const std::string& dataDir)
{
    switch (kind) {
    case FatalKind::SettingLoad:
        return joinLines({"Fatal error.", "", "The settings file is missing, corrupt or unavailable:",
                          "", detail, "", "If necessary, re-install the software."});
    case FatalKind::BadStart:
        // The folder is shown as this system writes paths, with "/" between folders.
        return joinLines({"Fatal error.  Unable to open a suitable story.", "",
                          "Please ensure that the directory", dataDir + "/DATA",
                          "contains a data file for one of the blue level stories (33 to 48).", "",
                          "This software will now quit."});
    case FatalKind::File:
        return joinLines({"Fatal error.", "", "This file is missing or unavailable:", "", detail, "",
                          "If necessary, re-install the software."});
    case FatalKind::BadFile:
        return joinLines({"Fatal error.", "", "This data file is corrupt (bad header information):",
                          "", detail, "", "Delete it, and then if necessary re-install the software."});
    case FatalKind::BadFrame:
        return joinLines({"Fatal error.", "", "This data file is corrupt (bad frame header):", "",
                          detail, "", "Delete it, and then if necessary re-install the software."});
    }
    // A kind outside the enumeration gives an empty message.
    return {};
}

} // namespace tandle
