// phases_log: the log the start-up phase libraries preloaded by the start-up benchmarks write.
#pragma once

#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>

// Each library that includes this appends to the file STARTUP_PHASES_LOG names
// through a descriptor of its own, a line at a time, so several can be preloaded together.
namespace {

long long now_ns()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

void log_call(const char* name, long long begin, long long end)
{
    static const int fd = [] {
        const char* file = std::getenv("STARTUP_PHASES_LOG");
        return file ? open(file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }();
    if (fd >= 0) dprintf(fd, "%s %lld %lld\n", name, begin, end);
}

// Calls the next definition of `name` (the real one) with args, and logs it.
template <class F, class... A>
auto timed(const char* name, F& real, A... args)
{
    if (!real) real = reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
    const long long begin = now_ns();
    auto result = real(args...);
    log_call(name, begin, now_ns());
    return result;
}

}  // namespace
