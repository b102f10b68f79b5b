#include "modules/qt_fatal_message.h"

#include <QtGlobal>

#include <unistd.h>
#include <utility>

namespace crepomante {
namespace {

// Qt's own handler, or whichever was installed before; Qt hands back its default one, never null.
QtMessageHandler before = nullptr;
std::function<std::string()> fatalMessage;
int fatalStatus = 1;
void (*fatalEnd)(int, std::string_view) = nullptr;

void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        before(type, context, text);
        return;
    }
    fatalEnd(fatalStatus, fatalMessage());
    QtFatalMessage::endAtOnce(fatalStatus, {});  // an end that returned
}

}  // namespace

void QtFatalMessage::endAtOnce(int status, std::string_view line)
{
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
    ::_exit(status);
}

QtFatalMessage::QtFatalMessage(std::function<std::string()> message, int status,
                               void (*end)(int status, std::string_view line))
{
    fatalMessage = std::move(message);
    fatalStatus = status;
    fatalEnd = end;
    before = qInstallMessageHandler(handle);
}

QtFatalMessage::~QtFatalMessage()
{
    qInstallMessageHandler(before);
    fatalMessage = nullptr;
}

}  // namespace crepomante
