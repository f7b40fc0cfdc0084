// LD_PRELOAD shim for the data-safety runs: every write(2) to a regular file
// fails with ENOSPC, as on a full disk; pipes and terminals write as usual.
//   cc -shared -fPIC -O2 -o full_disk_shim.so tools/full_disk_shim.c -ldl
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

ssize_t write(int fd, const void* buffer, size_t count) {
    static ssize_t (*real)(int, const void*, size_t);
    struct stat info;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        errno = ENOSPC;
        return -1;
    }
    if (!real) {
        real = (ssize_t (*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    }
    return real(fd, buffer, count);
}
