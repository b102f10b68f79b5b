// The logic of the roller's words, apart from the words: the tables are
// cli/<language>/roller_words.cpp.
#include "cli/roller_words.h"

#include "text/message_text.h"

#include <algorithm>

namespace crepomante::cli {
namespace {

// Linear search by a row's first member. It gives the end iterator when no row matches, so callers
// compare with end() before they read the row.
template <typename Rows, typename Key>
auto findRow(const Rows& rows, Key key)
{
    return std::find_if(rows.begin(), rows.end(),
                        [&](const auto& row) { return row.first == key; });
}

}  // namespace

const RollerWords& rollerWords(text::Language language)
{
    // Any language other than English gets the Italian words.
    return language == text::Language::English ? english::rollerWords() : italian::rollerWords();
}

std::string sentenceFor(const CommandProblem& problem, text::Language language)
{
    const RollerWords& words = rollerWords(language);
    const auto& texts = problem.texts;
    // A text the problem does not carry reads as empty, so a kind may come with fewer texts than
    // the placeholders below ask for.
    const auto text = [&](std::size_t i) { return i < texts.size() ? texts[i] : std::string(); };
    const std::string_view separator = roll::sharedWords(language).listSeparator;
    std::string all;
    for (const std::string& one : texts)
        all += std::string(all.empty() ? "" : separator) + text::quotedForMessage(one);
    // The output kinds are tried first, because their sentence is built in two steps: the reason
    // is filled in, then the result is set after the quoted file name. With an empty first text,
    // the sentence stands without a file.
    if (const auto output = findRow(words.outputs, problem.kind); output != words.outputs.end()) {
        const std::string sentence = roll::filled(output->second, {{"reason", text(1)}});
        return text(0).empty()
                   ? sentence
                   : roll::filled(words.aboutFile, {{"text", text::quotedForMessage(text(0))},
                                                    {"sentence", sentence}});
    }
    std::string_view wording;
    // This kind is worded by the number of texts, so that one unknown option and several read
    // differently; it is therefore kept apart from the commands table.
    if (problem.kind == CommandProblem::Kind::UnknownOptions)
        wording = roll::plural(language, static_cast<long>(texts.size()), words.unknownOptions);
    else if (const auto found = findRow(words.commands, problem.kind);
             found != words.commands.end())
        wording = found->second;
    // One set of values serves each wording, which picks by placeholder. The first text is quoted
    // as {text} but goes in bare as {option}, {name} or {sentence}; the second is {list} or
    // {reason}. An unknown format, for example, brings the typed value first and the known names
    // second.
    return roll::filled(wording, {{"text", text::quotedForMessage(text(0))},
                                  {"texts", all},
                                  {"option", text(0)},
                                  {"name", text(0)},
                                  {"list", text(1)},
                                  {"reason", text(1)},
                                  {"sentence", text(0)}});
}

std::string sentenceFor(const roll::Problem& problem, text::Language language)
{
    return roll::sentenceFor(problem, language, rollerWords(language).problems);
}

const OptionWords* optionWords(text::Language language, std::string_view option)
{
    const auto& options = rollerWords(language).options;
    const auto found = std::find_if(options.begin(), options.end(),
                                    [&](const OptionWords& row) { return row.option == option; });
    // The pointer leads into the language's own table, so the caller does not own it and must test
    // it for null.
    return found == options.end() ? nullptr : &*found;
}

std::string_view descriptionOf(text::Language language, forms::FormKind kind)
{
    const auto& forms = rollerWords(language).formDescriptions;
    const auto found = findRow(forms, kind);
    // A kind without a row gives an empty description rather than an error.
    return found == forms.end() ? std::string_view() : found->second;
}

}  // namespace crepomante::cli
