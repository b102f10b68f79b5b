#include "cli/output_file.h"

#include "cli/interruption.h"
#include "cli/roller_words.h"
#include "roll/words.h"
#include "text/message_text.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace crepomante::cli {
namespace {

// The descriptor that /dev/stdout, /dev/fd/N or /proc/self/fd/N names, -1 for any other path.
// Such a path names a file the process has open, not a place in a folder: opened again, it would
// start a new file position (a log opened for appending written over from its start) or, through
// the kernel's links, truncate what the shell opened. Only these spellings: any other path is
// opened, and written in place only when what it opens is not a regular file.
int namedDescriptor(const std::string& path)
{
    if (path == "/dev/stdin")
        return STDIN_FILENO;
    if (path == "/dev/stdout")
        return STDOUT_FILENO;
    if (path == "/dev/stderr")
        return STDERR_FILENO;
    for (const std::string_view prefix : {"/dev/fd/", "/proc/self/fd/"}) {
        if (!path.starts_with(prefix))
            continue;
        const std::string_view number = std::string_view(path).substr(prefix.size());
        if (number.empty() || number.size() > 9 ||
            number.find_first_not_of("0123456789") != std::string_view::npos)
            return -1;
        return std::atoi(std::string(number).c_str());
    }
    return -1;
}

// The folder part of a path, without its last slash ("/" for the root, "." for a name alone),
// and the name after it.
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The permission bits a new file gets from open(2) with 0666: what the umask leaves.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool sameFile(const struct stat& one, const struct stat& other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

std::string descriptorPath(int fd)
{
    return "/proc/self/fd/" + std::to_string(fd);
}

// Where the file open as fd is, as the kernel found it: its own record of the path, or, without
// /proc, the given path with its links resolved, as long as it still leads to that file.
std::string pathOfDescriptor(int fd, const std::string& given, const struct stat& opened)
{
    struct stat there {};
    char link[PATH_MAX];
    const ssize_t length = ::readlink(descriptorPath(fd).c_str(), link, sizeof link);
    if (length > 0 && static_cast<std::size_t>(length) < sizeof link && link[0] == '/') {
        std::string path(link, static_cast<std::size_t>(length));
        if (::stat(path.c_str(), &there) == 0 && sameFile(there, opened))
            return path;
    }
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(given.c_str(), nullptr),
                                                               &std::free);
    if (resolved && ::stat(resolved.get(), &there) == 0 && sameFile(there, opened))
        return resolved.get();
    return {};
}

// A hidden name beside the file, after it: a name of up to 255 bytes still leaves room for the
// dot and the random part.
std::string temporaryNameFor(const std::string& name)
{
    constexpr std::size_t kNamePart = 200;
    constexpr char kSymbols[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char random[6] = {};
    if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
        static unsigned counter = 0;
        const unsigned seed = static_cast<unsigned>(::getpid()) * 2654435761u + ++counter;
        for (std::size_t i = 0; i < sizeof random; ++i)
            random[i] = static_cast<unsigned char>(seed >> (i * 5));
    }
    std::string temporary = "." + name.substr(0, kNamePart) + ".";
    for (const unsigned char byte : random)
        temporary += kSymbols[byte % (sizeof kSymbols - 1)];
    return temporary;
}

// What a folder says when it will not take a new file.
bool isRefusal(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

constexpr int kMostTries = 100;

}  // namespace

OutputFile::OutputFile(std::string path, Temporary temporary)
    : path_(std::move(path))
{
    open(temporary);
}

OutputFile::~OutputFile()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    removeTemporary();
    closeFolder();
}

void OutputFile::open(Temporary temporary)
{
    if (const int named = namedDescriptor(path_); named >= 0) {
        inPlace_ = true;
        const int flags = ::fcntl(named, F_GETFL);
        if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY) {
            fail(flags < 0 ? errno : EBADF);
            return;
        }
        // A copy, so that closing it at the end leaves the descriptor itself to its owner.
        fd_ = ::fcntl(named, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        if (fd_ < 0)
            fail(errno);
        return;
    }

    // The kernel's open follows the links and says whether this user may write what they lead
    // to. No O_TRUNC: the file keeps its bytes until the new one takes its place.
    bool madeNow = false;
    int opened = ::open(path_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (opened < 0) {
        if (errno != ENOENT) {
            fail(errno);
            return;
        }
        struct stat entry {};
        if (::lstat(path_.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) {
            // Nothing there: the new file gets this name in this folder.
            const std::string name = nameOf(path_);
            if (name.empty() || name == "." || name == "..") {
                fail(EISDIR);
                return;
            }
            openInFolder(folderOf(path_), name, newFileMode(), temporary);
            return;
        }
        // A link to nothing: the file it names is made by the kernel's open, as a redirection
        // makes it, and removed again if the run fails.
        opened = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_NOCTTY | O_CLOEXEC, 0666);
        if (opened < 0) {
            fail(errno);
            return;
        }
        madeNow = true;
    }
    struct stat status {};
    if (::fstat(opened, &status) != 0) {
        fail(errno);
        ::close(opened);
        return;
    }
    if (!S_ISREG(status.st_mode)) {
        inPlace_ = true;
        fd_ = opened;
        return;
    }
    const std::string where = pathOfDescriptor(opened, path_, status);
    if (where.empty()) {
        ::close(opened);
        fail(ESTALE);
        return;
    }
    if (madeNow)
        created_ = nameOf(where);
    if (!openInFolder(folderOf(where), nameOf(where), status.st_mode & 0777, temporary)) {
        ::close(opened);
        return;
    }
    // A sticky folder lets a file be renamed over only by its owner or the folder's (or root):
    // the end of the run would be refused, so the start is.
    struct stat folder {};
    if (!madeNow && ::geteuid() != 0 && ::fstat(folderFd_, &folder) == 0 &&
        (folder.st_mode & S_ISVTX) != 0 && folder.st_uid != ::geteuid() &&
        status.st_uid != ::geteuid()) {
        ::close(opened);
        refuseFolder(EPERM);
        return;
    }
    // In a sticky folder the kernel also keeps a file from being opened with O_CREAT
    // (fs.protected_regular), as a redirection opens it: asked the same way, it says the same.
    const int again =
        madeNow ? -1 : ::open(path_.c_str(), O_WRONLY | O_CREAT | O_NOCTTY | O_CLOEXEC, 0666);
    const int againError = errno;
    ::close(opened);
    if (!madeNow) {
        if (again < 0) {
            fail(againError);
            return;
        }
        ::close(again);
    }
}

bool OutputFile::openInFolder(const std::string& folder, const std::string& name, mode_t mode,
                              Temporary temporary)
{
    folder_ = folder;
    name_ = name;
    folderFd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd_ < 0 && errno == EACCES)  // a folder that may be written but not listed
        folderFd_ = ::open(folder_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folderFd_ < 0)
        return fail(errno);

    // The unnamed file is named at the end through /proc, without which it cannot be.
    if (temporary == Temporary::Unnamed && ::access("/proc/self/fd", X_OK) == 0) {
        const interruption::SignalsHeld held;
        fd_ = ::openat(folderFd_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (fd_ >= 0) {
            unnamed_ = true;
            interruption::setTemporaryFile(folderFd_, nullptr);
        } else if (isRefusal(errno)) {
            return refuseFolder(errno);
        } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            return fail(errno);
        }
    }
    if (fd_ < 0 && !openNamed())
        return false;
    if (::fchmod(fd_, mode) != 0)
        return fail(errno);
    return true;
}

// Gives a new file one of the hidden names beside FILE: `make` tries one, and a name taken by
// another run is tried again with another.
template <typename Make>
bool OutputFile::takeHiddenName(Make make)
{
    for (int attempt = 0; attempt < kMostTries; ++attempt) {
        std::string temporary = temporaryNameFor(name_);
        const interruption::SignalsHeld held;
        if (make(temporary)) {
            temporary_ = std::move(temporary);
            interruption::setTemporaryFile(folderFd_, temporary_.c_str());
            return true;
        }
        if (errno == EEXIST)
            continue;
        return isRefusal(errno) ? refuseFolder(errno) : fail(errno);
    }
    return fail(EEXIST);
}

bool OutputFile::openNamed()
{
    return takeHiddenName([&](const std::string& temporary) {
        fd_ = ::openat(folderFd_, temporary.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        return fd_ >= 0;
    });
}

// Gives the unnamed file a hidden name beside FILE, for the rename over it.
bool OutputFile::nameUnnamed()
{
    const std::string source = descriptorPath(fd_);
    return takeHiddenName([&](const std::string& temporary) {
        if (::linkat(AT_FDCWD, source.c_str(), folderFd_, temporary.c_str(), AT_SYMLINK_FOLLOW) !=
            0)
            return false;
        unnamed_ = false;
        return true;
    });
}

bool OutputFile::commit()
{
    if (fd_ < 0)
        return false;
    if (inPlace_) {
        // Nothing to sync or rename; close tells of a write that failed late (on NFS, say).
        const bool closed = ::close(fd_) == 0;
        fd_ = -1;
        return closed || fail(errno);
    }
    if (::fsync(fd_) != 0)
        return fail(errno);
    if (unnamed_ && !nameUnnamed())
        return false;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (!closed)
        return fail(errno);
    {
        const interruption::SignalsHeld held;
        if (::renameat(folderFd_, temporary_.c_str(), folderFd_, name_.c_str()) != 0)
            return isRefusal(errno) ? refuseFolder(errno) : fail(errno);
        temporary_.clear();
        created_.clear();
        interruption::clearTemporaryFile();
    }
    // The rename is on the disk once the folder is. A folder that cannot be synced (some file
    // systems refuse, and one opened only as a path cannot be) still holds the new file, whole:
    // reporting a failure now would say that FILE is as it was, when it is not.
    ::fsync(folderFd_);
    closeFolder();
    return true;
}

std::string OutputFile::problem(text::Language language) const
{
    using Kind = CommandProblem::Kind;
    const std::string reason = roll::systemErrorText(error_, language);
    if (!refusingFolder_.empty())
        return sentenceFor({Kind::FolderRefusesFile, {refusingFolder_, reason}}, language);
    return sentenceFor({Kind::OutputRefused, {path_, reason}}, language);
}

bool OutputFile::fail(int error)
{
    error_ = error;
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    removeTemporary();
    return false;
}

bool OutputFile::refuseFolder(int error)
{
    refusingFolder_ = folder_;
    return fail(error);
}

void OutputFile::removeTemporary()
{
    const interruption::SignalsHeld held;
    if (!temporary_.empty())
        ::unlinkat(folderFd_, temporary_.c_str(), 0);
    temporary_.clear();
    unnamed_ = false;
    // The file a dangling link led to was made for this run: a run that failed leaves the link
    // as it found it, as long as the file is still the empty one it made.
    struct stat made {};
    if (!created_.empty() &&
        ::fstatat(folderFd_, created_.c_str(), &made, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(made.st_mode) && made.st_size == 0)
        ::unlinkat(folderFd_, created_.c_str(), 0);
    created_.clear();
    if (!inPlace_)
        interruption::clearTemporaryFile();
}

void OutputFile::closeFolder()
{
    if (folderFd_ >= 0)
        ::close(folderFd_);
    folderFd_ = -1;
}

}  // namespace crepomante::cli
