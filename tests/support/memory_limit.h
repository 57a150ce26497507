// Runs a piece of a test in a child process whose address space may grow by
// a fixed amount beyond what it holds when it starts, so that a load that
// would take gigabytes fails there instead of on the machine. The address
// sanitizer reserves terabytes of address space up front, so callers skip
// such a test in that build.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

struct ChildEnd {
    bool exited = false; // false: ended by a signal (a crash, an abort)
    int code = -1;       // the exit status when it exited
    int signal = 0;
};

// The address space the process holds now, in bytes.
inline uint64_t addressSpaceInUse()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmSize:", 0) == 0)
            return std::stoull(line.substr(7)) * 1024;
    }
    return 0;
}

// body runs in the child and gives its exit status; nothing it does reaches
// the test's own state.
template <typename Body>
ChildEnd runWithMemoryLimit(uint64_t extraBytes, Body body)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const rlim_t most = addressSpaceInUse() + extraBytes;
        const rlimit limit{most, most};
        if (::setrlimit(RLIMIT_AS, &limit) != 0)
            ::_exit(125);
        const int code = body();
        std::fflush(nullptr);
        ::_exit(code);
    }
    ChildEnd end;
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return end;
    end.exited = WIFEXITED(status);
    end.code = end.exited ? WEXITSTATUS(status) : -1;
    end.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return end;
}
