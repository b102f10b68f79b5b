/*
 * Sends a QIODevice's writes and seeks straight to a descriptor, and keeps the first failed
 * write's errno, after which both writes and seeks are refused.
 */
#include "descriptor_device.h"

#include <cerrno>
#include <unistd.h>

namespace crepomante::cli {

DescriptorDevice::DescriptorDevice(int fd)
    : fd_(fd)
{}

bool DescriptorDevice::seek(qint64 position)
{
    if (error_ != 0 || ::lseek(fd_, position, SEEK_SET) < 0)
        return false;
    return QIODevice::seek(position);
}

qint64 DescriptorDevice::readData(char* /*data*/, qint64 /*size*/)
{
    return -1;
}

qint64 DescriptorDevice::writeData(const char* data, qint64 size)
{
    if (error_ != 0)
        return -1;
    qint64 left = size;
    // A write may take fewer bytes than asked: if 60 of 100 go out, the next round sends the other
    // 40.
    while (left > 0) {
        const ssize_t written = ::write(fd_, data, static_cast<std::size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            error_ = errno;
            return -1;
        }
        data += written;
        left -= written;
    }
    return size;
}

}  // namespace crepomante::cli
