#include "cli/output_file.h"

#include "cli/interruption.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace crepomante::cli {
namespace {

constexpr int kMostLinks = 40;  // as many as the kernel follows before ELOOP

// The folder part of a path, with its slash; "" for a name alone.
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// /dev/stdout, /dev/fd/N and /proc/self/fd/N name a file the process has open, not a place in
// a folder: the links they hold may name a pipe that no folder has, or a file the shell opened
// for appending. Such an output is written directly, as it always was.
bool namesAnOpenFile(const std::string& path)
{
    return path.starts_with("/dev/") || path.starts_with("/proc/");
}

struct Resolved {
    std::string path;         // where the links lead; the file there may not exist
    bool replaceable = true;  // false: write the given path directly
    int error = 0;
};

// Follows symbolic links as the kernel would, so that the file they lead to is replaced and
// not the link.
Resolved follow(const std::string& path)
{
    Resolved resolved{path};
    for (int hop = 0; hop <= kMostLinks; ++hop) {
        if (namesAnOpenFile(resolved.path)) {
            resolved.replaceable = false;
            return resolved;
        }
        struct stat status {};
        if (::lstat(resolved.path.c_str(), &status) != 0) {
            if (errno != ENOENT)
                resolved.error = errno;
            return resolved;  // ENOENT: nothing there yet (or no folder, which creating tells)
        }
        if (!S_ISLNK(status.st_mode)) {
            resolved.replaceable = S_ISREG(status.st_mode);
            return resolved;
        }
        char link[PATH_MAX];
        const ssize_t length = ::readlink(resolved.path.c_str(), link, sizeof link);
        if (length < 0 || static_cast<std::size_t>(length) == sizeof link) {
            resolved.error = length < 0 ? errno : ENAMETOOLONG;
            return resolved;
        }
        const std::string next(link, static_cast<std::size_t>(length));
        resolved.path = next.starts_with('/') ? next : folderOf(resolved.path) + next;
    }
    resolved.error = ELOOP;
    return resolved;
}

// The permission bits a new file gets from open(2) with 0666: what the umask leaves.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

OutputFile::OutputFile(const std::string& path)
{
    const Resolved resolved = follow(path);
    if (resolved.error != 0) {
        error_ = resolved.error;
        return;
    }
    if (resolved.replaceable) {
        openTemporary(resolved.path);
        return;
    }
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0)
        error_ = errno;
}

OutputFile::~OutputFile()
{
    if (fd_ >= 0)
        ::close(fd_);
    removeTemporary();
}

bool OutputFile::openTemporary(const std::string& target)
{
    // The old file's permission bits, or those a new file would have: the new file is the old
    // one rewritten, as far as a reader can tell.
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    const mode_t mode = exists ? old.st_mode & 0777 : newFileMode();
    // A file that its user may not write is not replaced either, though its folder would allow
    // it: being read-only is how a file is kept from being overwritten.
    if (exists && ::access(target.c_str(), W_OK) != 0)
        return fail();

    // Hidden, beside the file, named after it: a name of up to 255 bytes still leaves room for
    // the dot and the random part.
    constexpr std::size_t kNamePart = 200;
    const std::string folder = folderOf(target);
    const std::string name = target.substr(folder.size(), kNamePart);
    std::string temporary = folder + "." + name + ".XXXXXX";
    {
        const interruption::SignalsHeld held;
        fd_ = ::mkostemp(temporary.data(), O_CLOEXEC);
        if (fd_ < 0)
            return fail();
        interruption::setTemporaryFile(temporary.c_str());
    }
    target_ = target;
    temporary_ = std::move(temporary);
    if (::fchmod(fd_, mode) == 0)
        return true;
    fail();
    ::close(fd_);
    fd_ = -1;
    return false;
}

bool OutputFile::commit()
{
    if (fd_ < 0)
        return false;
    // A file written in place (a FIFO, a terminal) has nothing to sync; close tells of a write
    // that failed late (on NFS, say).
    const bool synced = target_.empty() || ::fsync(fd_) == 0;
    const int syncError = errno;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (!synced) {
        errno = syncError;
        return fail();
    }
    if (!closed)
        return fail();
    if (target_.empty())
        return true;
    {
        const interruption::SignalsHeld held;
        if (::rename(temporary_.c_str(), target_.c_str()) != 0)
            return fail();
        temporary_.clear();
        interruption::clearTemporaryFile();
    }
    // The rename is on the disk once the folder is. A folder that cannot be synced (some file
    // systems refuse) still holds the new file, whole: reporting a failure now would say that
    // FILE is as it was, when it is not.
    const std::string folder = folderOf(target_);
    const int folderFd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}

bool OutputFile::fail()
{
    error_ = errno;
    removeTemporary();
    return false;
}

void OutputFile::removeTemporary()
{
    if (temporary_.empty())
        return;
    const interruption::SignalsHeld held;
    ::unlink(temporary_.c_str());
    temporary_.clear();
    interruption::clearTemporaryFile();
}

}  // namespace crepomante::cli
