#pragma once

// tandle-story check DATAFOLDER: checks the story data files of a data folder.

#include <string>
#include <vector>

// The arguments after the word "check"; a QGuiApplication exists. Returns the exit status.
int runCheck(const std::vector<std::string>& args);
