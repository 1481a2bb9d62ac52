#pragma once

// A disk that fills up after a number of bytes of any file, for tests of writes that fail part-way.

#include <csignal>

#include <sys/resource.h>

// Writes beyond `bytes` bytes of a file fail with EFBIG instead of ending the process. Restores the
// limit and the signal's handling when it goes out of scope. A test checks isSet() before it relies on
// the limit: without it the write it expects to fail would succeed.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (getrlimit(RLIMIT_FSIZE, &m_saved) != 0
            || (m_saved.rlim_max != RLIM_INFINITY && m_saved.rlim_max < bytes))
            return;
        rlimit limited = m_saved;
        limited.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    bool isSet() const { return m_set; }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    ~FileSizeLimit()
    {
        if (m_set)
            setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }

private:
    rlimit m_saved {};
    bool m_set = false;
    void (*m_savedHandler)(int) = nullptr;
};
