#include "pdf_creation_date.h"

namespace crepomante::cli {
namespace {

constexpr char kEntry[] = "/CreationDate (D:";
constexpr qsizetype kDigits = 14;
// Far more than the information dictionary takes; a head without the entry goes out as it is.
constexpr qsizetype kLongestHead = 64 * 1024;

}  // namespace

PdfCreationDateFilter::PdfCreationDateFilter(QIODevice& target, const QDateTime& date)
    : target_(target)
    , digits_(date.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1())
{}

qint64 PdfCreationDateFilter::readData(char* /*data*/, qint64 /*size*/)
{
    return -1;
}

qint64 PdfCreationDateFilter::writeData(const char* data, qint64 size)
{
    if (headPassed_)
        return pass(QByteArray::fromRawData(data, static_cast<qsizetype>(size))) ? size : -1;
    head_.append(data, static_cast<qsizetype>(size));
    if (dateHead() && !flushHead())
        return -1;
    return size;
}

bool PdfCreationDateFilter::dateHead()
{
    const qsizetype entry = head_.indexOf(kEntry);
    if (entry < 0)
        return head_.size() > kLongestHead;
    const qsizetype at = entry + qsizetype(sizeof kEntry) - 1;
    const qsizetype end = head_.indexOf(')', at);
    if (end < 0)
        return head_.size() > kLongestHead;
    // The clock's digits, then Z, an offset +HH'MM' or -HH'MM', or nothing: UTC in as many bytes.
    if (end - at < kDigits || digits_.size() != kDigits)
        return true;
    head_.replace(at, kDigits, digits_);
    const qsizetype zone = end - at - kDigits;
    if (zone == 7)
        head_.replace(at + kDigits, zone, "+00'00'");
    else if (zone == 1)
        head_[at + kDigits] = 'Z';
    return true;
}

bool PdfCreationDateFilter::flushHead()
{
    if (headPassed_)
        return true;
    headPassed_ = true;
    const bool passed = pass(head_);
    head_.clear();
    return passed;
}

bool PdfCreationDateFilter::pass(const QByteArray& bytes)
{
    return target_.write(bytes) == bytes.size();
}

}  // namespace crepomante::cli
