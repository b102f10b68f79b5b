#pragma once

#include <QIODevice>

namespace crepomante::cli {

// A write-only device on a file descriptor that the roller opened, which remembers why a write
// failed. QPdfWriter never tells of a failed write: it goes on and ends the file as though all
// were well. The cards ask this device instead, and the reason it keeps is the system's own
// (ENOSPC, EFBIG, EIO), which the roller puts in its message.
class DescriptorDevice final : public QIODevice {
public:
    // Does not take the descriptor over: the roller syncs and closes it.
    explicit DescriptorDevice(int fd);

    bool isSequential() const override { return false; }
    bool seek(qint64 position) override;

    // The errno of the first write that failed, 0 when none did. After one, every write fails.
    int error() const { return error_; }
    // Fails every later write as though one had failed with error.
    void stop(int error) { error_ = error; }

protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    int fd_;
    int error_ = 0;
};

}  // namespace crepomante::cli
