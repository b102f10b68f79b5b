#pragma once

// Reading a PDF back with poppler's command-line tools, as someone checking the file would:
// pdfinfo for its pages, pdftotext for its words and where they stand, pdftoppm for its ink.

#include <optional>
#include <string>
#include <vector>

namespace crepomante::cli::test {

// A box in points (1/72 inch) from the page's top-left corner.
struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
    bool contains(const Box& inner) const
    {
        return inner.left >= left && inner.right <= right && inner.top >= top &&
               inner.bottom <= bottom;
    }
};

struct Word {
    int page = 0;  // from 1
    Box box;
    std::string text;
};

// What pdfinfo says the file has: its page count, its first page's size in points and its
// creation date in ISO 8601 (2023-11-14T22:13:20Z; empty when it has none).
struct PdfInfo {
    int pages = 0;
    double pageWidth = 0, pageHeight = 0;
    std::string creationDate;
};
PdfInfo readPdfInfo(const std::string& pdf);

// The names of the fonts embedded in the file, as pdffonts lists them, in the file's order.
std::vector<std::string> readEmbeddedFonts(const std::string& pdf);

// Every word pdftotext finds, with its box.
std::vector<Word> readWords(const std::string& pdf);

// A page's ink, read at four pixels a point.
class PageImage {
public:
    PageImage(const std::string& pdf, int page);

    // The grey cut rectangles drawn on the page: lines of a mid grey, never black or a light
    // fill, as long as a card's side. Each rectangle runs along the middle of its lines.
    std::vector<Box> cutRectangles() const;

    // How many dark pixels lie inside the box.
    int darkPixelsIn(const Box& box) const;

    // How many dark pixels lie outside all of the boxes.
    int darkPixelsOutside(const std::vector<Box>& boxes) const;

    // The smallest box that holds every dark pixel inside the box, or nothing when none is.
    std::optional<Box> inkIn(const Box& box) const;

private:
    unsigned char at(int x, int y) const;
    bool isCutGrey(int x, int y) const;

    int width_ = 0, height_ = 0;
    std::string pixels_;
};

}  // namespace crepomante::cli::test
