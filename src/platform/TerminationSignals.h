#pragma once

// The signals that end a session from outside: SIGTERM (shutdown, logout, a technician's
// kill), SIGHUP (the terminal or session went away) and SIGINT (Ctrl+C). A signal handler may
// do almost nothing, so each one is passed through a socket into the event loop, where the
// program can still record the session before it ends.

#include <QObject>

class QSocketNotifier;

namespace tandle {

class TerminationSignals final : public QObject
{
    Q_OBJECT

public:
    // Installs the handlers; one instance per process.
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void received(int signalNumber);

private:
    void onReadable();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace tandle
