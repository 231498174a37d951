#pragma once

// Runs tandle-admin as a technician does, for the tool's tests.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

struct Run
{
    int code = -1;
    QByteArray out;
    QByteArray err;
};

// Runs tandle-admin on folder with the arguments, feeding input to its standard input.
inline Run admin(const QString& folder, const QStringList& args, const QByteArray& input = {},
                 const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TANDLE_ADMIN),
                  QStringList{QStringLiteral("--dir"), folder} + args);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}
