#include "cli/qt_fatal_message.h"

#include "cli/interruption.h"

#include <QtGlobal>

#include <utility>

namespace crepomante::cli {
namespace {

// Qt's own handler, or whichever was installed before; Qt hands back its default one, never null.
QtMessageHandler before = nullptr;
std::function<std::string()> fatalMessage;
int fatalStatus = 1;

void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        before(type, context, text);
        return;
    }
    interruption::endNow(fatalStatus, fatalMessage());
}

}  // namespace

QtFatalMessage::QtFatalMessage(std::function<std::string()> message, int status)
{
    fatalMessage = std::move(message);
    fatalStatus = status;
    before = qInstallMessageHandler(handle);
}

QtFatalMessage::~QtFatalMessage()
{
    qInstallMessageHandler(before);
    fatalMessage = nullptr;
}

}  // namespace crepomante::cli
