#pragma once
// What a benchmark reads of its own process: processor time and the
// kernel's memory figures. Only the system's calls, no Qt and no file
// streams: the minimal programs that bench_startup measures include it too,
// and the standard library's streams would bring in its locale machinery,
// which the measured programs do not use, and count it in their memory.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace procfig {

// Processor time of this process so far (user and system), in seconds.
inline double cpuSeconds() {
    rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_utime.tv_sec + ru.ru_utime.tv_usec / 1e6 + ru.ru_stime.tv_sec + ru.ru_stime.tv_usec / 1e6;
}

// A field in kB ("VmHWM", "VmRSS") of a process's status file
// ("/proc/self/status", "/proc/PID/status") as MiB; 0 when it is not
// there (or the process has ended).
inline double statusMbOf(const char* statusFile, const std::string& field) {
    char buf[8192];
    const int fd = open(statusFile, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    size_t n = 0;
    for (ssize_t r; n + 1 < sizeof buf && (r = read(fd, buf + n, sizeof buf - 1 - n)) > 0;) n += size_t(r);
    close(fd);
    buf[n] = '\0';
    const std::string key = "\n" + field + ":";
    const char* at = std::strstr(buf, key.c_str());
    return at ? std::strtod(at + key.size(), nullptr) / 1024.0 : 0;
}

// The same field of this process.
inline double statusMb(const std::string& field) { return statusMbOf("/proc/self/status", field); }

// The same field in bytes.
inline double statusBytes(const std::string& field) { return statusMb(field) * 1024 * 1024; }

// The peak resident memory (VmHWM) starts again from what is resident now.
inline void resetPeak() {
    const int fd = open("/proc/self/clear_refs", O_WRONLY | O_CLOEXEC);
    if (fd < 0) return;
    [[maybe_unused]] const ssize_t written = write(fd, "5", 1);
    close(fd);
}

}  // namespace procfig
