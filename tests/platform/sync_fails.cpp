// Loaded into a record file test's child before the C library
// (LD_PRELOAD): the real fsync or fdatasync of a regular file in the
// folder TESSIVAR_SYNC_FAILS_IN names fails with EIO, as a disk that
// cannot write the file back makes it fail, where TESSIVAR_SYNC_FAILS
// names that call ("fsync", "fdatasync"). Every other call runs as the
// C library runs it. Each failed call is noted, one line, in the file
// TESSIVAR_SYNC_FAILED_LOG, so that the test knows it was reached.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool fails(const char* call, int fd) {
    const char* which = std::getenv("TESSIVAR_SYNC_FAILS");
    const char* folder = std::getenv("TESSIVAR_SYNC_FAILS_IN");
    if (!which || !folder || std::strcmp(which, call) != 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    char link[64], path[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, path, sizeof path - 1);
    if (n < 0) return false;
    path[n] = '\0';
    const size_t len = std::strlen(folder);
    if (std::strncmp(path, folder, len) != 0 || path[len] != '/' || std::strchr(path + len + 1, '/')) return false;
    if (const char* log = std::getenv("TESSIVAR_SYNC_FAILED_LOG")) {
        const int out = ::open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (out >= 0) {
            char line[PATH_MAX + 32];
            const int m = std::snprintf(line, sizeof line, "%s %s\n", call, path);
            if (m > 0) (void)!::write(out, line, size_t(m));
            ::close(out);
        }
    }
    return true;
}

template <typename Call>
Call next(const char* name) {
    return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int fd) {
    if (fails("fsync", fd)) {
        errno = EIO;
        return -1;
    }
    static const auto real = next<int (*)(int)>("fsync");
    return real(fd);
}

extern "C" int fdatasync(int fd) {
    if (fails("fdatasync", fd)) {
        errno = EIO;
        return -1;
    }
    static const auto real = next<int (*)(int)>("fdatasync");
    return real(fd);
}
