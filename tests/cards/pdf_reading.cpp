/*
 * Runs poppler's command-line tools through a shell and turns what they print into values a test
 * can compare. The three read functions each run one tool once and pick their fields out of its
 * text. A PageImage instead renders one page into a grey bitmap when it is built, and its const
 * queries then scan those stored pixels without running anything again. Callers speak in points
 * from the page's top-left corner while the bitmap is indexed in pixels, so each query divides a
 * box by kPointsPerPixel on the way in and multiplies by it on the way out.
 */
#include "tests/cards/pdf_reading.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace crepomante::cli::test {
namespace {

// Pages are read at four pixels a point: a half-point line is two pixels wide.
constexpr int kDpi = 288;
// This is 0.25, which a double holds exactly, so a pixel's edge turned into points and back gives
// the same pixel.
constexpr double kPointsPerPixel = 72.0 / kDpi;
// A card's shorter side is over 3.7 inches: a grey run this long is a cut line, not text.
constexpr int kCutRun = 3 * kDpi;

// Returns all that the command writes to standard output. The tool's exit status is not looked at:
// a run that fails comes back as whatever was printed, perhaps an empty string.
std::string output(const std::string& command)
{
    // A stream from popen has to be closed with pclose, which also waits for the child; as the
    // deleter it runs on an exception too.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        throw std::runtime_error("cannot run " + command);
    std::string text;
    char buffer[65536];
    // The length goes to append because a PGM image may hold zero bytes, where a C string would
    // end.
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
        text.append(buffer, got);
    return text;
}

// Single quotes keep blanks and dollar signs from the shell. The path itself must hold no single
// quote, which would end the quoting.
std::string quoted(const std::string& path)
{
    return "'" + path + "'";
}

// One pass from left to right, so that an escaped entity ("&amp;lt;") stays the text it was.
std::string unescaped(const std::string& text)
{
    static const std::pair<std::string_view, char> kEntities[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}, {"&amp;", '&'}};
    std::string plain;
    // For "&amp;lt;" the match at 0 gives "&" and skips five characters, then "lt;" is copied one
    // by one: "&lt;". An ampersand that starts none of the five entities is copied as it is.
    for (std::size_t at = 0; at < text.size();) {
        const auto entity =
            std::find_if(std::begin(kEntities), std::end(kEntities), [&](const auto& row) {
                return std::string_view(text).substr(at).starts_with(row.first);
            });
        if (entity == std::end(kEntities)) {
            plain += text[at++];
        } else {
            plain += entity->second;
            at += entity->first.size();
        }
    }
    return plain;
}

// The middles of the runs of neighbouring indices whose grey count is at least kCutRun.
std::vector<double> lineMiddles(const std::vector<int>& counts)
{
    std::vector<double> middles;
    for (std::size_t i = 0; i < counts.size();) {
        if (counts[i] < kCutRun) {
            ++i;
            continue;
        }
        // The mean is weighted by the grey counts, so a fainter edge row or column pulls the
        // middle less. The weight cannot be zero: a run starts with a count of at least kCutRun.
        double weighted = 0, weight = 0;
        for (; i < counts.size() && counts[i] >= kCutRun; ++i) {
            weighted += static_cast<double>(i) * counts[i];
            weight += counts[i];
        }
        // Adding 0.5 goes from a pixel's index to its centre. Columns 100 and 101 with equal
        // counts give (100.5 + 0.5) * 0.25 = 25.25 points, the edge the two share.
        middles.push_back((weighted / weight + 0.5) * kPointsPerPixel);
    }
    return middles;
}

}  // namespace

// Each field is searched for by itself, so one that pdfinfo does not print keeps its default: 0,
// or an empty date.
PdfInfo readPdfInfo(const std::string& pdf)
{
    const std::string text = output("pdfinfo -isodates " + quoted(pdf));
    PdfInfo info;
    std::smatch match;
    if (std::regex_search(text, match, std::regex(R"(Pages:\s+(\d+))")))
        info.pages = std::stoi(match[1]);
    if (std::regex_search(text, match, std::regex(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)"))) {
        info.pageWidth = std::stod(match[1]);
        info.pageHeight = std::stod(match[2]);
    }
    if (std::regex_search(text, match, std::regex(R"(CreationDate:\s+(\S+))")))
        info.creationDate = match[1];
    return info;
}

std::vector<std::string> readEmbeddedFonts(const std::string& pdf)
{
    std::istringstream listing(output("pdffonts " + quoted(pdf)));
    std::vector<std::string> names;
    std::string line;
    // Below the heading and its rule, a font a line, its name first.
    for (int heading = 0; heading < 2 && std::getline(listing, line); ++heading) {}
    // Without a blank in the line, find gives npos and substr takes the whole line.
    while (std::getline(listing, line))
        names.push_back(line.substr(0, line.find(' ')));
    return names;
}

std::vector<Word> readWords(const std::string& pdf)
{
    const std::string xhtml = output("pdftotext -bbox-layout " + quoted(pdf) + " -");
    // Page openings and words share one expression so that a single pass meets them in document
    // order, and the pages opened so far number the word. It is static, and must outlive the
    // iterator, which keeps a pointer to it.
    static const std::regex kTag(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Word> words;
    int page = 0;
    for (auto it = std::sregex_iterator(xhtml.begin(), xhtml.end(), kTag);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& match = *it;
        // Group 1 belongs to the word alternative, so it is unset exactly when a page opening
        // matched.
        if (!match[1].matched) {
            ++page;
            continue;
        }
        words.push_back(
            {page,
             {std::stod(match[1]), std::stod(match[2]), std::stod(match[3]), std::stod(match[4])},
             unescaped(match[5])});
    }
    return words;
}

PageImage::PageImage(const std::string& pdf, int page)
{
    // The first and last page are the same, so one image comes out, and with no output name given
    // pdftoppm writes it to standard output.
    const std::string pgm =
        output("pdftoppm -gray -r " + std::to_string(kDpi) + " -f " + std::to_string(page) +
               " -l " + std::to_string(page) + " " + quoted(pdf));
    std::istringstream in(pgm);
    std::string magic;
    int maxValue = 0;
    in >> magic >> width_ >> height_ >> maxValue;
    // Exactly one whitespace byte parts the header from the pixels. Skipping whitespace freely
    // could swallow first pixels whose value is that of a blank or a newline.
    in.get();
    // A maximum of 255 means one byte a pixel, which the size below and at() count on.
    if (magic != "P5" || maxValue != 255)
        throw std::runtime_error("pdftoppm gave no grey image of " + pdf);
    pixels_.resize(static_cast<std::size_t>(width_) * height_);
    in.read(pixels_.data(), static_cast<std::streamsize>(pixels_.size()));
}

// The pixels lie row after row. The cast matters where char is signed: a grey of 200 would
// otherwise read as -56. There is no range check, so callers keep x and y inside the image.
unsigned char PageImage::at(int x, int y) const
{
    return static_cast<unsigned char>(pixels_[static_cast<std::size_t>(y) * width_ + x]);
}

// The cut line's grey, anti-aliased edges included; far from black lines and light fills.
bool PageImage::isCutGrey(int x, int y) const
{
    return at(x, y) >= 110 && at(x, y) <= 200;
}

std::vector<Box> PageImage::cutRectangles() const
{
    // A vertical line adds its whole length to a few columns, while a horizontal one adds only its
    // thickness, so a high count in a column or row marks a line along it.
    std::vector<int> columns(width_), rows(height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (isCutGrey(x, y)) {
                ++columns[x];
                ++rows[y];
            }
    const std::vector<double> xs = lineMiddles(columns);
    const std::vector<double> ys = lineMiddles(rows);

    // Lines come in pairs, a card's two sides; a rectangle is a pair of each whose top edge
    // really is grey all along (a page's last row may hold one card only).
    std::vector<Box> rectangles;
    for (std::size_t row = 0; row + 1 < ys.size(); row += 2)
        for (std::size_t column = 0; column + 1 < xs.size(); column += 2) {
            const Box box{xs[column], ys[row], xs[column + 1], ys[row + 1]};
            // For a line on pixel rows 100 and 101 the middle is 25.25 points, and 25.25 / 0.25 =
            // 101, a row of the line itself.
            const int y = static_cast<int>(box.top / kPointsPerPixel);
            int grey = 0;
            for (int x = static_cast<int>(box.left / kPointsPerPixel);
                 x < static_cast<int>(box.right / kPointsPerPixel); ++x)
                grey += isCutGrey(x, y) ? 1 : 0;
            if (grey >= kCutRun)
                rectangles.push_back(box);
        }
    return rectangles;
}

// Dark means below 100, under the 110 where cut grey begins, so cut lines do not count. Pixels
// that the box's edges touch do: from 10 to 12 points the columns are 40 to 48, nine of them. The
// clamps let a box reach past the page.
int PageImage::darkPixelsIn(const Box& box) const
{
    int dark = 0;
    for (int y = std::max(0, static_cast<int>(box.top / kPointsPerPixel));
         y < std::min(height_, static_cast<int>(box.bottom / kPointsPerPixel) + 1); ++y)
        for (int x = std::max(0, static_cast<int>(box.left / kPointsPerPixel));
             x < std::min(width_, static_cast<int>(box.right / kPointsPerPixel) + 1); ++x)
            dark += at(x, y) < 100 ? 1 : 0;
    return dark;
}

std::optional<Box> PageImage::inkIn(const Box& box) const
{
    std::optional<Box> ink;
    for (int y = std::max(0, static_cast<int>(box.top / kPointsPerPixel));
         y < std::min(height_, static_cast<int>(box.bottom / kPointsPerPixel) + 1); ++y)
        for (int x = std::max(0, static_cast<int>(box.left / kPointsPerPixel));
             x < std::min(width_, static_cast<int>(box.right / kPointsPerPixel) + 1); ++x) {
            if (at(x, y) >= 100)
                continue;
            // The pixel's whole square is taken, so a lone dark pixel gives a box 0.25 points
            // wide. As edge pixels are scanned too, the result may pass the given box by up to one
            // pixel.
            const Box pixel{x * kPointsPerPixel, y * kPointsPerPixel, (x + 1) * kPointsPerPixel,
                            (y + 1) * kPointsPerPixel};
            // Starting from the first dark pixel matters: a default Box would hold left and top at
            // 0.
            if (!ink)
                ink = pixel;
            ink->left = std::min(ink->left, pixel.left);
            ink->top = std::min(ink->top, pixel.top);
            ink->right = std::max(ink->right, pixel.right);
            ink->bottom = std::max(ink->bottom, pixel.bottom);
        }
    return ink;
}

int PageImage::darkPixelsOutside(const std::vector<Box>& boxes) const
{
    int dark = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            if (at(x, y) >= 100)
                continue;
            const Box pixel{x * kPointsPerPixel, y * kPointsPerPixel, (x + 1) * kPointsPerPixel,
                            (y + 1) * kPointsPerPixel};
            // A pixel is inside only if one box holds all of it. One that straddles an edge counts
            // here and in darkPixelsIn too, and with no boxes every dark pixel counts.
            dark += std::none_of(boxes.begin(), boxes.end(),
                                 [&](const Box& box) { return box.contains(pixel); })
                        ? 1
                        : 0;
        }
    return dark;
}

}  // namespace crepomante::cli::test
