/*
 * Finds character codes in a stream of text and hands them out one at a time, each with its line
 * number and notes. next() works through the codes of the current piece and asks readPiece() for
 * another when they run out; that cuts the pending bytes at line ends through takePiece(), and
 * calls fill() when it needs more. A problem stops the reader for good, since next() looks at
 * problem_ before it reads on.
 */
#include "roll/code_text_reader.h"

#include "codes/code_finder.h"

#include <algorithm>
#include <utility>

namespace crepomante::roll {
namespace {

// Both the size of one read and the length at which an unfinished line is cut.
constexpr std::size_t kChunk = 64 * 1024;
// Longer than any code with its check group: a run of letters, digits and hyphens this long is
// no code, however it goes on.
constexpr std::size_t kLongestRun = 32;

constexpr std::string_view kPdfStart = "%PDF-";

bool hasLowerCase(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

CodeTextReader::CodeTextReader(TextSource& source, Tell tell)
    : source_(source)
    , tell_(std::move(tell))
{}

// True means that new bytes are pending. False means the end or a problem, which the caller tells
// apart by problem_.
bool CodeTextReader::fill()
{
    pending_.erase(0, start_);
    start_ = 0;
    for (;;) {
        const std::size_t old = pending_.size();
        pending_.resize(old + kChunk);
        const TextSource::Read read = source_.read({pending_.data() + old, kChunk});
        pending_.resize(old + read.bytes);
        if (read.error != 0) {
            problem_ = Problem{.kind = pendingLine_ == 1 ? Problem::Kind::CodeTextReadFailedAtStart
                                                         : Problem::Kind::CodeTextReadFailed,
                               .source = CodeSource::Text,
                               .line = pendingLine_ - 1,
                               .error = read.error};
            return false;
        }
        if (read.bytes == 0) {
            ended_ = true;
            return false;
        }
        // Its codes are in its text, which a PDF file holds compressed: the reader finds none.
        if (std::exchange(firstRead_, false) &&
            std::string_view(pending_).substr(old).starts_with(kPdfStart)) {
            problem_ = Problem{.kind = Problem::Kind::CodeTextIsPdf, .source = CodeSource::Text};
            return false;
        }
        if (!skippingRun_)
            return true;
        // The rest of an overlong run is dropped from the front of each read, until a read holds a
        // byte that ends it.
        const auto runEnd = std::find_if_not(pending_.begin() + static_cast<long>(old),
                                             pending_.end(), codes::inCodeRun);
        pending_.erase(pending_.begin() + static_cast<long>(old), runEnd);
        if (pending_.size() > old) {
            skippingRun_ = false;
            return true;
        }
    }
}

void CodeTextReader::takePiece(std::size_t length, bool endsLine)
{
    piece_.assign(pending_, start_, length);
    start_ += length;
    // Taken before pendingLine_ moves on, so that codes found in this piece carry its own line
    // number.
    line_ = pendingLine_;
    // The notes read whole lines only: a line cut into pieces notes nothing of its codes.
    if (pieceStartsLine_) {
        std::string_view line = piece_;
        if (line.ends_with('\n'))
            line.remove_suffix(1);
        notes_.read(endsLine ? line : std::string_view());
    }
    pieceStartsLine_ = endsLine;
    if (endsLine)
        ++pendingLine_;
    codes::findGroupedCodes(piece_, found_);
    nextFound_ = 0;
}

bool CodeTextReader::readPiece()
{
    for (;;) {
        const std::string_view pending = std::string_view(pending_).substr(start_);
        if (const std::size_t newline = pending.find('\n'); newline != std::string_view::npos) {
            takePiece(newline + 1, true);
            return true;
        }
        if (pending.size() >= kChunk) {
            // A long line is cut after its last byte where no code can go on.
            const auto last = std::find_if_not(pending.rbegin(), pending.rend(), codes::inCodeRun);
            // With 65536 bytes pending and the last such byte at index 65499, cut is 65500. The 36
            // bytes left exceed kLongestRun and are dropped; 20 would stay pending, to be joined
            // by the next read. When cut is 0 the whole text is one run and is dropped, so the
            // loop cannot stall.
            const std::size_t cut = static_cast<std::size_t>(pending.rend() - last);
            if (cut > 0)
                takePiece(cut, false);
            if (pending.size() - cut > kLongestRun) {
                start_ = pending_.size();
                skippingRun_ = true;
            }
            if (cut > 0)
                return true;
            continue;
        }
        if (ended_) {
            if (pending.empty())
                return false;
            // A last line without a newline still counts as whole, so its notes are read.
            takePiece(pending.size(), true);
            return true;
        }
        // At the plain end of the source the loop goes round once more, to take what is still
        // pending.
        if (!fill() && problem_)
            return false;
    }
}

std::optional<FoundCode> CodeTextReader::next()
{
    for (;;) {
        while (nextFound_ == found_.size()) {
            if (problem_ || !readPiece()) {
                // Codes passed over as bad were counted, so a text holding just those does not end
                // as one without codes.
                if (!problem_ && codes_ == 0 && passedOver_ == 0)
                    problem_ =
                        Problem{.kind = Problem::Kind::NoCodeInText, .source = CodeSource::Text};
                return std::nullopt;
            }
        }
        const std::string_view text = found_[nextFound_++];
        codes::CodeReading read = codes::readCode(text);
        const bool checked = text.size() == codes::kGroupedCodeLength;
        // Text with lower-case letters must read as a code and have the full grouped length;
        // otherwise it is skipped untold and uncounted, like an ordinary word.
        if (hasLowerCase(text) && (!read.code || !checked))
            continue;
        if (!read.code) {
            ++passedOver_;
            if (tell_)
                tell_(Problem{.kind = Problem::Kind::BadCode,
                              .source = CodeSource::Text,
                              .text = std::string(text),
                              .line = line_,
                              .fault = std::move(read.fault)});
            continue;
        }
        // Told for the first unchecked code alone; each such code is still returned.
        if (!checked && !std::exchange(toldUnchecked_, true) && tell_)
            tell_(Problem{.kind = Problem::Kind::UncheckedCode,
                          .source = CodeSource::Text,
                          .text = std::string(text),
                          .line = line_});
        ++codes_;
        return FoundCode{*read.code, line_, notes_.take(text)};
    }
}

}  // namespace crepomante::roll
