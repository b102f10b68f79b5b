/*
 * Loads the wrapped translator on the first translate call and answers lookups from it.
 */
#include "on_demand_translator.h"

namespace crepomante {

OnDemandTranslator::OnDemandTranslator(QString fileName, QString directory)
    : fileName_(std::move(fileName))
    , directory_(std::move(directory))
{}

QString OnDemandTranslator::translate(const char* context, const char* sourceText,
                                      const char* disambiguation, int n) const
{
    // When load returns false the once flag is spent all the same, so later calls do not retry and
    // isEmpty stays true.
    std::call_once(read_, [this] { hasTexts_ = texts_.load(fileName_, directory_); });
    return texts_.translate(context, sourceText, disambiguation, n);
}

bool OnDemandTranslator::isEmpty() const
{
    return !hasTexts_;
}

}  // namespace crepomante
