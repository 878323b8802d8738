#pragma once

#include <csignal>
#include <sys/resource.h>

namespace Testing {

/// While one lives, this process cannot write beyond that many bytes into any file.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0) {
        getrlimit(RLIMIT_FSIZE, &m_Usual);
        const rlimit full{room, m_Usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_Usual);
        std::signal(SIGXFSZ, m_Handler);
    }

private:
    rlimit m_Usual{};
    void (*m_Handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

} // namespace Testing
