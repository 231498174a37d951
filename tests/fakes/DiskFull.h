#pragma once

#include <csignal>
#include <sys/resource.h>

// While it lives, no file of this process may grow past the given size: a write beyond it
// fails part-way, as on a full disk (the signal the system would send is ignored meanwhile).
class DiskFull
{
public:
    explicit DiskFull(rlim_t largestFile)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = largestFile;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DiskFull()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};
