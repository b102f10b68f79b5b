/*
 * Selects the page's words by language and passes their problem rows to roll's sentence builder.
 */
#include "web/page_words.h"

namespace crepomante::web {

const PageWords& pageWords(text::Language language)
{
    // Any language but English gets Italian, including one added later.
    return language == text::Language::English ? english::pageWords() : italian::pageWords();
}

std::string sentenceFor(const roll::Problem& problem, text::Language language, long most)
{
    return roll::sentenceFor(problem, language, pageWords(language).problems, most);
}

}  // namespace crepomante::web
