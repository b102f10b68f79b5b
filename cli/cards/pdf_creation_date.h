#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>

namespace crepomante::cli {

// Sets the creation date of a PDF that QPdfWriter writes through it. Qt 6.4's QPdfWriter stamps
// the document information's /CreationDate with the clock and offers no way to set it (it has
// setTitle and setCreator, and an XMP packet only for PDF/A, which would bring a random document
// id); the rest of its output depends on what is drawn alone. So the date is put right in the
// bytes as they pass: the same number of bytes, in UTC, so that every offset in the cross-reference
// table still holds and the file stays valid. The information dictionary is the first object
// written, so only the head of the file is held back until its date has gone by.
class PdfCreationDateFilter final : public QIODevice {
public:
    // Writes to target, which must be open for writing and outlive the filter.
    PdfCreationDateFilter(QIODevice& target, const QDateTime& date);

    bool isSequential() const override { return true; }

    // Passes on what is still held back; at the end of the document.
    bool flushHead();

protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    // Sets the date in head_ once its whole entry is there; whether it is passed on.
    bool dateHead();
    bool pass(const QByteArray& bytes);

    QIODevice& target_;
    QByteArray digits_;  // YYYYMMDDHHmmSS in UTC
    QByteArray head_;
    bool headPassed_ = false;
};

}  // namespace crepomante::cli
