#include "print_test_support.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cups/cups.h>

#include <cmath>
#include <csignal>
#include <functional>
#include <sys/types.h>

namespace crepomante::testing {
namespace {

// Blocks for up to 30 seconds. A tool that cannot start, times out, crashes or exits with a
// nonzero code counts as failed; whatever it wrote to standard output is returned even then, so a
// caller that must tell failure from empty output passes ok.
QByteArray runTool(const QString& program, const QStringList& arguments, bool* ok = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(30000);
    const bool succeeded =
        finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!succeeded)
        qWarning("%s %s failed: %s", qPrintable(program), qPrintable(arguments.join(u' ')),
                 process.readAllStandardError().constData());
    if (ok)
        *ok = succeeded;
    return process.readAllStandardOutput();
}

}  // namespace

QString printModulePath()
{
    return QStringLiteral(CREPOMANTE_PRINT_MODULE_PATH);
}

// Records the reason before answering, so a test can check what the user was told even when the
// offer is declined.
bool ScriptedPrompt::offerPdf(const QString& reason)
{
    reasons.append(reason);
    return takeOffer;
}

QString ScriptedPrompt::choosePdfPath()
{
    ++pathsAsked;
    return pdfPath;
}

void ScriptedPrompt::tellPdfFailed(const QString& reason)
{
    pdfFailures.append(reason);
}

StandInPage::StandInPage()
{
    setFixedSize(400, 300);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    const QStringList labels = texts();
    // Each label sits 120 pixels right of and 80 below the one before: index 0 at (40, 40), index
    // 2 at (280, 200). The end-to-end test measures these distances on paper, so its expected
    // points change with them.
    for (int i = 0; i < labels.size(); ++i) {
        auto* label = new QLabel(labels[i], this);
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(40 + 120 * i, 40 + 80 * i, 110, 20);
    }
    const QStringList captions = buttonCaptions();
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QPushButton(captions[i], this);
        button->setGeometry(40 + 200 * i, 260, 80, 25);
        // An explicit hide keeps the button hidden when the page is shown later. Its caption would
        // reach the PDF only if printing revealed it.
        button->hide();
    }
}

// isVisible is true only when the ancestors are visible too, so the page must be shown first or
// the list of texts stays empty. Comparing a state from before a print with one from after shows
// whether printing altered the page.
PageState stateOf(QWidget& page)
{
    PageState state;
    for (const QLabel* label : page.findChildren<QLabel*>())
        if (label->isVisible())
            state.labelTexts.append(label->text());
    state.image = page.grab().toImage();
    return state;
}

// Gives -1 when pdfinfo fails or prints no page line, so a missing file never passes for a page
// count.
int pdfPageCount(const QString& path)
{
    bool ok = false;
    const QString info = QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {path}, &ok));
    if (!ok)
        return -1;
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                                             QRegularExpression::MultilineOption)
                                              .match(info);
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// In points; an invalid size when the tool fails or its line does not match.
QSizeF pdfPageSize(const QString& path)
{
    bool ok = false;
    const QString info = QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {path}, &ok));
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                           QRegularExpression::MultilineOption)
            .match(info);
    if (!ok || !size.hasMatch())
        return {};
    return {size.captured(1).toDouble(), size.captured(2).toDouble()};
}

QStringList pdfWords(const QString& path)
{
    const QString text = QString::fromUtf8(
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-q"), path, QStringLiteral("-")}));
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

QList<PdfWord> pdfWordBoxes(const QString& path)
{
    const QString html = QString::fromUtf8(
        runTool(QStringLiteral("pdftotext"),
                {QStringLiteral("-q"), QStringLiteral("-bbox"), path, QStringLiteral("-")}));
    // Captures the left and top edges and the text, in that order. The text stays as the HTML has
    // it, so an ampersand would come back as an entity.
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" "
                       "yMax=\"[\\d.]+\">([^<]*)</word>"));
    QList<PdfWord> words;
    for (const QRegularExpressionMatch& match : word.globalMatch(html))
        words.append(
            {match.captured(3), {match.captured(1).toDouble(), match.captured(2).toDouble()}});
    return words;
}

QImage pdfPageImage(const QString& path, int dpi)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    bool ok = false;
    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), path, prefix},
            &ok);
    // The image is loaded here because the temporary directory, and the PNG in it, go away on
    // return. RGB32 makes the pixels opaque, as the comparison with white in inkWhere needs.
    return ok ? QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32)
              : QImage();
}

namespace {

// Anything but pure white is ink, even a faint anti-aliased grey. A null image has no pixels and
// so no ink, inside or outside.
bool inkWhere(const QImage& image, const std::function<bool(QPoint)>& counts)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (counts({x, y}) && image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

}  // namespace

bool inkOutside(const QImage& image, const QRect& rect)
{
    return inkWhere(image, [&rect](QPoint pixel) { return !rect.contains(pixel); });
}

bool inkInside(const QImage& image, const QRect& rect)
{
    return inkWhere(image, [&rect](QPoint pixel) { return rect.contains(pixel); });
}

// Rounds outward so that partly covered pixels count. At 216 dpi the scale is 3: a left edge at
// 3.5 points and a width of 0.75 span 10.5 to 12.75, which gives pixels 10 to 12. The 1 is taken
// off because QRect's bottom right corner belongs to the rectangle.
QRect pointsToPixels(const QRectF& points, int dpi)
{
    const double scale = dpi / 72.0;
    const QRectF pixels(points.topLeft() * scale, points.size() * scale);
    return QRect(QPoint(static_cast<int>(std::floor(pixels.left())),
                        static_cast<int>(std::floor(pixels.top()))),
                 QPoint(static_cast<int>(std::ceil(pixels.right())) - 1,
                        static_cast<int>(std::ceil(pixels.bottom())) - 1));
}

// Texts are split at spaces, as pdfWords splits the page, and each part must equal a whole word.
// Order and repetition are not checked.
bool pdfShowsAll(const QStringList& words, const QStringList& texts)
{
    for (const QString& text : texts)
        for (const QString& part : text.split(u' ', Qt::SkipEmptyParts))
            if (!words.contains(part)) {
                qWarning("the PDF lacks \"%s\"", qPrintable(part));
                return false;
            }
    return true;
}

// Looser than pdfShowsAll: a text found inside a longer word counts, so "Label" matches "Label20".
// Texts are not split here, so one with a space in it matches no word from pdfWords.
bool pdfShowsAny(const QStringList& words, const QStringList& texts)
{
    for (const QString& text : texts)
        for (const QString& word : words)
            if (word.contains(text)) {
                qWarning("the PDF shows \"%s\"", qPrintable(word));
                return true;
            }
    return false;
}

QString CupsTestServer::clientUser()
{
    return QString::fromLocal8Bit(cupsUser());
}

bool CupsTestServer::start() const
{
    bool ok = false;
    runTool(QStringLiteral(CUPS_TEST_SERVER_SCRIPT), {QStringLiteral("start"), dir_}, &ok);
    return ok;
}

bool CupsTestServer::stop() const
{
    bool ok = false;
    runTool(QStringLiteral(CUPS_TEST_SERVER_SCRIPT), {QStringLiteral("stop"), dir_}, &ok);
    return ok;
}

// A stopped process keeps its listening socket, so clients can still connect but get no answer.
// Returns false when there is no pid file.
bool CupsTestServer::freeze(bool frozen) const
{
    QFile pidFile(dir_ + QStringLiteral("/cupsd.pid"));
    if (!pidFile.open(QIODevice::ReadOnly))
        return false;
    const pid_t pid = pidFile.readAll().trimmed().toInt();
    // kill with 0 would signal the test's own process group; toInt gives 0 for unreadable text,
    // hence the check.
    return pid > 0 && ::kill(pid, frozen ? SIGSTOP : SIGCONT) == 0;
}

bool CupsTestServer::run(const QString& tool, const QStringList& arguments) const
{
    bool ok = false;
    runTool(tool, arguments, &ok);
    return ok;
}

bool CupsTestServer::writeQueuePpd(const QString& path,
                                   const std::function<QByteArray(QByteArray)>& change) const
{
    QFile queuePpd(dir_ + QStringLiteral("/ppd/") + queue() + QStringLiteral(".ppd"));
    if (!queuePpd.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = queuePpd.readAll();
    const QByteArray changed = change(text);
    QFile out(path);
    // An unchanged text is a failure: a replacement whose search string is not in the PPD is
    // reported instead of leaving the test on the old settings.
    return changed != text && out.open(QIODevice::WriteOnly) &&
           out.write(changed) == changed.size();
}

// Counts the jobs of all users, finished ones included, so a test compares it before and after a
// print. It asks the server, which must be answering.
int CupsTestServer::jobCount() const
{
    cups_job_t* jobs = nullptr;
    const QByteArray name = queue().toUtf8();
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.constData(), 0, CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(count, jobs);
    return count;
}

// Polls until no job is pending, held, processing or stopped, then tells whether every job in the
// queue's history completed. One cancelled or aborted job, even an old one, makes it false, and so
// does running out of time.
bool CupsTestServer::waitForJobs(std::chrono::milliseconds timeout) const
{
    const QByteArray name = queue().toUtf8();
    const QDeadlineTimer deadline(timeout);
    while (!deadline.hasExpired()) {
        cups_job_t* jobs = nullptr;
        const int count =
            cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.constData(), 0, CUPS_WHICHJOBS_ALL);
        bool pending = false;
        bool allCompleted = true;
        for (int i = 0; i < count; ++i) {
            // IPP numbers the job states so that the unfinished ones come before cancelled,
            // aborted and completed.
            pending = pending || jobs[i].state < IPP_JSTATE_CANCELED;
            allCompleted = allCompleted && jobs[i].state == IPP_JSTATE_COMPLETED;
        }
        cupsFreeJobs(count, jobs);
        if (!pending)
            return allCompleted;
        QThread::msleep(50);
    }
    return false;
}

}  // namespace crepomante::testing
