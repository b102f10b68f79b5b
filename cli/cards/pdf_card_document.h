#pragma once

#include "card_face.h"
#include "card_page.h"
#include "cli/card_output.h"
#include "descriptor_device.h"
#include "pdf_creation_date.h"
#include "text/language.h"

#include <QPainter>
#include <QPdfWriter>

#include <memory>
#include <optional>

class QApplication;

namespace crepomante {
class PrintLayoutScreen;
}

namespace crepomante::cli {

// Cards drawn by the print layout itself: one layout, refilled for each card, drawn into a PDF
// file that is written out a page at a time.
class PdfCardDocument final : public CardDocument {
public:
    // Makes the application the widgets need when the process has none yet (on Qt's offscreen
    // platform: cards never reach a screen), and fails when it has a non-widget one.
    static std::unique_ptr<CardDocument> open(const CardFile& file, std::string& problem);
    ~PdfCardDocument() override;

    bool add(const CharacterSheet& sheet, const NpcPersona& persona,
             std::string_view code) override;
    bool finish() override;
    int writeError() const override;

private:
    PdfCardDocument();
    bool begin(const CardFile& file, std::string& problem);
    bool addCard(const CharacterSheet& sheet, const NpcPersona& persona, std::string_view code);
    bool end();
    bool outOfMemory();
    void drawCard(const QRect& place);
    void drawCutLine(const QRect& card);
    bool written() const;

    // Declared first so that it goes last, after every widget.
    std::unique_ptr<QApplication> ownApplication_;
    std::unique_ptr<PrintLayoutScreen> layout_;
    std::optional<DescriptorDevice> file_;
    std::optional<PdfCreationDateFilter> dated_;  // between the writer and file_, for a set date
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    std::optional<CardPage> page_;
    std::optional<CardFace> face_;
    text::Language language_ = text::Language::Italian;
    int cardsOnPage_ = 0;
    bool finished_ = false;
};

}  // namespace crepomante::cli
