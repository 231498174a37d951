#pragma once

// The reader's command line:
//
//   tandle [--program-folder FOLDER] [DATA FOLDER]
//   tandle --help | --version
//
// Read before the application object exists, so that --help, --version and a mistyped option
// are answered without a display and without touching any file. The words that are not options
// name the data folder, joined by single spaces, so that an unquoted path with spaces still
// names one folder. Qt's own options (-platform, -style, -session, ...) are let through for
// Qt, never taken for a data folder.

#include <QString>
#include <QStringList>

namespace tandle {

struct ReaderCommandLine
{
    enum class Action {
        Run,         // start the reader
        ShowHelp,    // print helpText and end with success
        ShowVersion, // print the version and end with success
        Refuse,      // print error and end with failure
    };

    Action action = Action::Run;
    QString programFolder;  // --program-folder's value as given, empty when not given
    QString dataFolderText; // the rest of the line, for the data folder of a first start
    QString platform;       // Qt's -platform value, empty when not given
    QString error;          // one line, for Refuse
    QString helpText;       // for ShowHelp

    // arguments: the whole command line, the program's own name first.
    static ReaderCommandLine parse(const QStringList& arguments);
};

} // namespace tandle
