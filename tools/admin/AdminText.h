#pragma once

// Checks and words shared by tandle-admin's commands: outside text turned into what the files
// can hold, the settings told in words, the options of GLOBSET.QO.

#include "Command.h"
#include "core/session/GlobalSettings.h"
#include "core/settings/ExerciseSettings.h"

#include <QString>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace tandle {

// The defaults of a new installation.
inline constexpr NamesMode kDefaultNamesMode = NamesMode::NotAsked;
inline constexpr bool kDefaultTracking = true; // sessions logged
inline constexpr const char* kDefaultStartStory = "33duck";
inline constexpr const char* kDefaultFont = "Arial";

// Code page 1252 text for Qt.
QString qs(const std::string& cp1252);

// Checks that turn outside text into what the files can hold. Each returns the problem, or
// an empty string.
std::string toFileText(const std::string& utf8, const std::string& what, std::string& bytes);
std::string userNameProblem(const std::string& utf8, std::string& name);
std::string storyCodeProblem(const std::string& code);

// A whole number from lowest to highest, or nothing.
std::optional<std::int16_t> smallNumber(const std::string& text, int lowest, int highest);

std::string namesModeText(NamesMode mode);
std::string optionsText(ExerciseOptions options);

// A line of standard input without its line end.
std::string readLine(std::istream& in);

// Applies the global-settings options given; the problem with the first bad value, or empty.
std::string applyGlobalOptions(const CommandLine& o, GlobalSettings& g,
                               const std::string& passwordLine, const std::string& appDir);

// The users file as names and whatever follows the records the count names.
struct UsersFile
{
    std::vector<std::string> names;
    std::string rest;
};

// Nothing when the count is not a number the program can hold.
std::optional<UsersFile> decodeUsersFile(const std::string& bytes);

} // namespace tandle
