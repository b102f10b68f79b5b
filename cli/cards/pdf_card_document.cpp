#include "pdf_card_document.h"
#include "cli/roller_words.h"

#include "forms/english_words.h"
#include "generator/character_sheet.h"
#include "generator/npc_persona.h"
#include "screens/layout_units.h"
#include "screens/print_layout_screen.h"
#include "screens/print_page.h"
#include "screens/program_look.h"
#include "screens/repeatable_pdf.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>

#include <cerrno>
#include <new>

namespace crepomante::cli {
namespace {

// One device unit of the PDF is one layout unit, so the card's places are its own numbers.
constexpr int kResolution = 1440;

const QColor kCutLineColour(150, 150, 150);

// The arguments of an application made for the cards: Qt's offscreen platform whatever the
// environment asks for, since no card reaches a screen and a display may not exist. Qt takes the
// arguments it reads out of the list, so the list is laid out afresh for each application.
struct ApplicationArguments {
    char name[16] = "crepomante-roll";
    char option[10] = "-platform";
    char platform[10] = "offscreen";
    int argc = 0;
    char* argv[4] = {};
};

// The roller's standard error carries its own one-line messages, in Italian. Qt's, in English,
// about the session it runs in (no runtime folder, say) or about a font, say nothing about the
// cards, whatever their level: they are turned off, and a card that cannot be written is told by
// the roller's own line. These are the application's own rules, below the user's:
// QT_LOGGING_RULES turns any of them on again.
void keepQtMessagesOff()
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n"
                                                    "*.info=false\n"
                                                    "*.warning=false\n"
                                                    "*.critical=false"));
}

ApplicationArguments& applicationArguments()
{
    static ApplicationArguments arguments;
    arguments.argc = 3;
    arguments.argv[0] = arguments.name;
    arguments.argv[1] = arguments.option;
    arguments.argv[2] = arguments.platform;
    arguments.argv[3] = nullptr;
    return arguments;
}

}  // namespace

PdfCardDocument::PdfCardDocument() = default;

PdfCardDocument::~PdfCardDocument()
{
    if (painter_.isActive())
        painter_.end();
}

std::unique_ptr<CardDocument> PdfCardDocument::open(const CardFile& file, std::string& problem)
{
    // First, before Qt's fonts and the writer make any hash: with a seed or a code the cards are
    // the same bytes in every run (the order of the embedded fonts, and which font draws a glyph
    // that the program's font lacks, both go through hash tables).
    orderPdfObjectsRepeatably();
    std::unique_ptr<PdfCardDocument> document(new PdfCardDocument());
    if (!QCoreApplication::instance()) {
        keepQtMessagesOff();
        ApplicationArguments& arguments = applicationArguments();
        document->ownApplication_ = std::make_unique<QApplication>(arguments.argc, arguments.argv);
    } else if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        problem =
            sentenceFor(CommandProblem{CommandProblem::Kind::CardsNeedWidgets}, file.language);
        return nullptr;
    }
    if (!document->begin(file, problem))
        return nullptr;
    return document;
}

bool PdfCardDocument::begin(const CardFile& file, std::string& problem)
{
    // Unbuffered: each of the writer's writes reaches the file, or tells why it could not.
    file_.emplace(file.fd);
    file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered);

    // The cards look like the printed page: the program's own style and font.
    applyProgramLook();
    layout_ = std::make_unique<PrintLayoutScreen>();
    layout_->setButtonsVisible(false);
    // The mark stands in the strip where a card has its code, and means nothing on a card.
    layout_->setMarkVisible(false);
    layout_->showCaptionsAs([language = file.language](std::string_view caption) {
        return forms::wordIn(language, caption);
    });
    // Shown, though to no screen: the page is drawn widget by widget, and for a widget of a
    // hidden window QWidget::render first lays out all of the window again.
    layout_->setAttribute(Qt::WA_DontShowOnScreen);
    layout_->show();

    QIODevice* device = &*file_;
    if (file.creationTime) {
        // Qt writes its clock in local time with the zone's offset, which takes 1 byte (Z) or 7
        // (+01'00'); in UTC the file has the same bytes wherever it is written. Nothing else of
        // the cards reads the clock.
        qputenv("TZ", "UTC");
        dated_.emplace(*file_, QDateTime::fromSecsSinceEpoch(*file.creationTime, Qt::UTC));
        dated_->open(QIODevice::WriteOnly);
        device = &*dated_;
    }
    writer_ = std::make_unique<QPdfWriter>(device);
    writer_->setResolution(kResolution);
    writer_->setPageLayout(
        QPageLayout(QPageSize(file.paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4),
                    QPageLayout::Landscape, QMarginsF(), QPageLayout::Point));
    writer_->setTitle(QStringLiteral("Crepomante"));
    writer_->setCreator(QStringLiteral("crepomante-roll"));
    if (!painter_.begin(writer_.get())) {
        problem =
            sentenceFor(CommandProblem{CommandProblem::Kind::CardsCannotBegin}, file.language);
        return false;
    }
    page_.emplace(QSize(writer_->width(), writer_->height()), layout_->size() * kUnitsPerPixel);
    face_.emplace(*writer_, file.language);
    language_ = file.language;
    return true;
}

// Qt throws std::bad_alloc where memory runs out (its containers' qBadAlloc), which must not
// unwind into the roller across the module's edge: the document stops, and says ENOMEM.
bool PdfCardDocument::add(const CharacterSheet& sheet, const NpcPersona& persona,
                          std::string_view code)
{
    try {
        return addCard(sheet, persona, code);
    } catch (const std::bad_alloc&) {
        return outOfMemory();
    }
}

bool PdfCardDocument::finish()
{
    try {
        return end();
    } catch (const std::bad_alloc&) {
        return outOfMemory();
    }
}

// Nothing more reaches the file. The painter is ended without its engine, whose end would write
// the page and the file's tail again, and run out of memory again, where nothing may catch it
// (in the painter's destructor, say).
bool PdfCardDocument::outOfMemory()
{
    file_->stop(ENOMEM);
    finished_ = true;
    if (painter_.isActive()) {
        painter_.paintEngine()->setActive(false);
        painter_.end();
    }
    return false;
}

bool PdfCardDocument::addCard(const CharacterSheet& sheet, const NpcPersona& persona,
                              std::string_view code)
{
    if (finished_)
        return false;
    // A full page goes out to the file before the next one starts.
    if (cardsOnPage_ == CardPage::kCards) {
        if (!writer_->newPage())
            return false;
        cardsOnPage_ = 0;
    }
    if (language_ == text::Language::Italian) {
        layout_->copyFrom(sheet);
    } else {
        // The sheet's discipline names are Italian, as the generator writes them.
        CharacterSheet shown = sheet;
        for (std::string& name : shown.Labeld1)
            name = forms::wordIn(language_, name);
        layout_->copyFrom(shown);
    }
    const QRect card = page_->card(cardsOnPage_);
    drawCard(card);
    drawCutLine(card);
    face_->draw(painter_, card.topLeft(), persona, code);
    ++cardsOnPage_;
    return written();
}

bool PdfCardDocument::end()
{
    if (finished_)
        return false;
    finished_ = true;
    bool ended = painter_.end();
    if (dated_)
        ended = dated_->flushHead() && ended;
    return ended && written();
}

void PdfCardDocument::drawCard(const QRect& place)
{
    painter_.save();
    painter_.translate(place.topLeft());
    painter_.scale(kUnitsPerPixel, kUnitsPerPixel);
    drawPrintPage(painter_, *layout_);
    painter_.restore();
}

void PdfCardDocument::drawCutLine(const QRect& card)
{
    constexpr double half = CardPage::kCutLineWidth / 2.0;
    QPen pen(kCutLineColour, CardPage::kCutLineWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.save();
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(QRectF(card).adjusted(-half, -half, half, half));
    painter_.restore();
}

int PdfCardDocument::writeError() const
{
    return file_->error();
}

bool PdfCardDocument::written() const
{
    return file_->error() == 0;
}

}  // namespace crepomante::cli
