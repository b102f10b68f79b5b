#include "pdf_card_document.h"

#include "generator/npc_persona.h"
#include "screens/layout_units.h"
#include "screens/print_layout_screen.h"
#include "screens/print_page.h"
#include "screens/program_look.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSize>

namespace crepomante::cli {
namespace {

// One device unit of the PDF is one layout unit, so the card's places are its own numbers.
constexpr int kResolution = 1440;

const QColor kCutLineColour(150, 150, 150);
constexpr double kCodePointSize = 6.5;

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

// The roller's standard error carries its own one-line messages. Qt's notes about the session it
// runs in (no runtime folder, say) say nothing about the cards, so they are dropped; its errors
// still go out.
QtMessageHandler qtHandler = nullptr;

void keepQtErrorsOnly(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        qtHandler(type, context, message);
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

std::unique_ptr<CardDocument> PdfCardDocument::open(int fd, Paper paper, std::string& problem)
{
    std::unique_ptr<PdfCardDocument> document(new PdfCardDocument());
    if (!QCoreApplication::instance()) {
        if (!qtHandler)
            qtHandler = qInstallMessageHandler(keepQtErrorsOnly);
        ApplicationArguments& arguments = applicationArguments();
        document->ownApplication_ = std::make_unique<QApplication>(arguments.argc, arguments.argv);
    } else if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        problem = "le schede in PDF richiedono un'applicazione con i widget";
        return nullptr;
    }
    if (!document->begin(fd, paper, problem))
        return nullptr;
    return document;
}

bool PdfCardDocument::begin(int fd, Paper paper, std::string& problem)
{
    // Unbuffered: each of the writer's writes reaches the file, or tells why it could not.
    file_.emplace(fd);
    file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered);

    // The cards look like the printed page: the program's own style and font.
    applyProgramLook();
    layout_ = std::make_unique<PrintLayoutScreen>();
    layout_->setButtonsVisible(false);

    writer_ = std::make_unique<QPdfWriter>(&*file_);
    writer_->setResolution(kResolution);
    writer_->setPageLayout(
        QPageLayout(QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4),
                    QPageLayout::Landscape, QMarginsF(), QPageLayout::Point));
    writer_->setTitle(QStringLiteral("Crepomante"));
    writer_->setCreator(QStringLiteral("crepomante-roll"));
    if (!painter_.begin(writer_.get())) {
        problem = "il PDF non si può cominciare";
        return false;
    }
    page_.emplace(QSize(writer_->width(), writer_->height()), layout_->size() * kUnitsPerPixel);
    return true;
}

bool PdfCardDocument::add(const CharacterSheet& sheet, const NpcPersona& /*persona*/,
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
    layout_->copyFrom(sheet);
    drawCard(page_->card(cardsOnPage_));
    drawCutLine(page_->card(cardsOnPage_));
    drawCode(page_->code(cardsOnPage_), code);
    ++cardsOnPage_;
    return written();
}

bool PdfCardDocument::finish()
{
    if (finished_)
        return false;
    finished_ = true;
    const bool ended = painter_.end();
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

void PdfCardDocument::drawCode(const QRect& box, std::string_view code)
{
    if (code.empty())
        return;
    QFont font = QApplication::font();
    font.setPointSizeF(kCodePointSize);
    painter_.save();
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    // Clipped to its strip: a code too long for the card's width cannot reach the next card.
    painter_.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                      QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())));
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
