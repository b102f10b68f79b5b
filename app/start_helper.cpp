/*
 * The constructor's thread passes its display answer through a promise before it starts the longer
 * work, so displayFailure() can return while that work is still running; finish() then joins the
 * thread.
 */
#include "start_helper.h"

#include "screens/pictures.h"

#ifdef CREPOMANTE_WITH_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace crepomante {

// thread_ is declared last, so the promise and future it relies on exist before it starts.
StartHelper::StartHelper(const DisplayRequest& display, const DisplayProbes& probes)
    : answer_(answering_.get_future())
    , thread_([this, &display, &probes] {
        std::optional<std::string> failure = crepomante::displayFailure(display, probes);
        const bool displayAnswers = !failure;
        answering_.set_value(std::move(failure));
        // A program that cannot start ends at once: nothing more is read for it.
        if (!displayAnswers)
            return;
#ifdef CREPOMANTE_WITH_FONTCONFIG
        FcInit();
#endif
        decodePromisedPictures();
    })
{}

std::optional<std::string> StartHelper::displayFailure()
{
    return answer_.get();
}

void StartHelper::finish()
{
    thread_.join();
}

}  // namespace crepomante
