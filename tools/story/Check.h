#pragma once

// tandle-story check DATAFOLDER: checks the story data files of a data folder.

// argc and argv hold the arguments after the word "check". Returns the exit status.
int runCheck(int argc, char** argv);
