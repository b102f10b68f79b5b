#pragma once

#include "text/language.h"

#include <string>
#include <sys/types.h>

namespace crepomante::cli {

// The file that --output names, written whole or left as it was.
//
// What may be replaced is what `> FILE` in a shell could write: FILE is opened by the kernel's
// own open, which follows its links and applies the permissions and the link protections
// (fs.protected_symlinks, fs.protected_regular) as it does to a redirection; a refused open is
// the end of the run. When the file opened is a regular file, or none is there yet, the bytes go
// into a new file in the folder of the file actually opened (found through the descriptor), which
// takes its place (by rename, which no reader sees half done) only once every byte is on the
// disk. Where the file system allows, that new file has no name until then (O_TMPFILE), so that
// no kill of any kind can leave it behind; elsewhere it is a hidden `.FILE.XXXXXX` that the
// signal handler removes. Until the rename, and whenever the run fails, the old file stays
// exactly as it was.
//
// Anything else is written in place, as a stream, never truncated: /dev/stdout, /dev/fd/N and
// /proc/self/fd/N are the roller's own descriptor as it is (appending where it appends), and a
// FIFO, a terminal or a device is written where it is.
class OutputFile {
public:
    enum class Temporary {
        Unnamed,  // O_TMPFILE where the folder's file system has it
        Named,    // always the hidden file with its name (what the others fall back to)
    };

    // Opens the output; on failure fd() is -1 and problem() says why.
    explicit OutputFile(std::string path, Temporary temporary = Temporary::Unnamed);
    ~OutputFile();  // removes the temporary file unless it was put in place
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    int fd() const { return fd_; }
    int error() const { return error_; }  // an errno value, 0 when all went well

    // The folder that refused the new file (read-only, or sticky and FILE someone else's),
    // empty when it was not the folder.
    const std::string& refusingFolder() const { return refusingFolder_; }

    // Why the output could not be opened or put in place, for a message: FILE quoted, or the
    // folder when it is the cause, then the system's reason in Italian.
    std::string problem(text::Language language) const;

    // Once everything was written: syncs the file to the disk and puts it in FILE's place.
    // False, with error() set and FILE as it was, when that fails.
    bool commit();

private:
    void open(Temporary temporary);
    bool openInFolder(const std::string& folder, const std::string& name, mode_t mode,
                      Temporary temporary);
    template <typename Make>
    bool takeHiddenName(Make make);
    bool openNamed();
    bool nameUnnamed();
    bool fail(int error);
    bool refuseFolder(int error);
    void removeTemporary();
    void closeFolder();

    std::string path_;  // as given
    int fd_ = -1;
    int error_ = 0;
    bool inPlace_ = false;
    int folderFd_ = -1;           // the folder of the file to replace
    std::string folder_;          // its path, for messages
    std::string name_;            // the file's name in it
    std::string temporary_;       // the temporary file's name in it; empty while it has none
    bool unnamed_ = false;        // fd_ is an O_TMPFILE not yet linked
    std::string created_;         // a file that opening a dangling link made, removed on failure
    std::string refusingFolder_;  // see refusingFolder()
};

}  // namespace crepomante::cli
