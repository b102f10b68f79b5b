#include "roll/roll_request.h"

#include "codes/seed_mixing.h"
#include "roll/setting_values.h"
#include "text/blanks.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace crepomante::roll {
namespace {

// Every value that the texts of a repeatable setting stand for, in their order.
std::vector<std::string> valuesOf(const std::vector<std::string>& texts,
                                  std::vector<std::string> (*valuesOfText)(std::string_view))
{
    std::vector<std::string> values;
    for (const std::string& text : texts) {
        std::vector<std::string> more = valuesOfText(text);
        values.insert(values.end(), std::make_move_iterator(more.begin()),
                      std::make_move_iterator(more.end()));
    }
    return values;
}

std::optional<long> wholeNumberOf(std::string_view text, long most)
{
    long count = 0;
    const char* end = text.data() + text.size();
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;  // from_chars would take a minus sign
    const auto [stop, error] = std::from_chars(text.data(), end, count);
    if (error != std::errc() || stop != end || count < 1 || count > most)
        return std::nullopt;
    return count;
}

std::optional<std::string> onlyText(std::vector<std::string>& texts)
{
    if (texts.empty())
        return std::nullopt;
    return std::move(texts.front());
}

Outcome<RollRequest> batchOf(const RequestTexts& texts, std::vector<std::string> clans,
                             std::vector<std::string> generations)
{
    if (clans.empty())
        return Problem{.kind = Problem::Kind::MissingSetting, .setting = Setting::Clan};
    if (generations.empty())
        return Problem{.kind = Problem::Kind::MissingSetting, .setting = Setting::Generation};
    Batch batch{.clans = std::move(clans), .generations = std::move(generations)};
    if (texts.count) {
        const std::optional<long> count = wholeNumberOf(*texts.count, kMaxCount);
        if (!count)
            return Problem{
                .kind = Problem::Kind::BadCount, .setting = Setting::Count, .text = *texts.count};
        batch.count = *count;
    }
    if (texts.from) {
        const std::optional<long> from = wholeNumberOf(*texts.from, kMaxFrom);
        if (!from)
            return Problem{
                .kind = Problem::Kind::BadFrom, .setting = Setting::From, .text = *texts.from};
        batch.from = *from;
    }
    if (texts.seed)
        batch.seed = codes::batchSeedOf(*texts.seed);
    return RollRequest{std::move(batch)};
}

// What neither kind of code run goes with: a batch's own settings, and more than one text for a
// code's part.
std::optional<Problem> codeRunProblem(const RequestTexts& texts, CodeSource source,
                                      std::size_t clans, std::size_t generations)
{
    const auto problem = [source](Problem::Kind kind, Setting setting) {
        return Problem{.kind = kind, .setting = setting, .source = source};
    };
    if (texts.count)
        return problem(Problem::Kind::CodesWithBatchSetting, Setting::Count);
    if (texts.seed)
        return problem(Problem::Kind::CodesWithBatchSetting, Setting::Seed);
    if (texts.from)
        return problem(Problem::Kind::CodesWithBatchSetting, Setting::From);
    if (clans > 1)
        return problem(Problem::Kind::CodesWithManyTexts, Setting::Clan);
    if (generations > 1)
        return problem(Problem::Kind::CodesWithManyTexts, Setting::Generation);
    return std::nullopt;
}

// A code's part that names no offered value takes the one text given for it; a text given beside
// a code that names its own value would be left unused, and is refused rather than ignored.
bool namesNoOffered(const codes::CharacterCode& code, Setting setting)
{
    return setting == Setting::Clan ? code.clan == codes::kUnofferedClan
                                    : code.generation == codes::kUnofferedGeneration;
}

std::optional<Problem> partProblem(const codes::CharacterCode& code, Setting setting,
                                   const std::vector<std::string>& texts)
{
    const bool unoffered = namesNoOffered(code, setting);
    const bool textOffered = !texts.empty() && isOffered(setting, texts.front());
    std::optional<Problem::Kind> kind;
    if (unoffered && texts.empty())
        kind = Problem::Kind::CodePartWithoutText;
    else if (unoffered && textOffered)
        kind = Problem::Kind::CodePartTextOffered;
    else if (!unoffered && !texts.empty())
        kind = Problem::Kind::TextBesideCompleteCode;
    if (!kind)
        return std::nullopt;
    return Problem{.kind = *kind,
                   .setting = setting,
                   .text = texts.empty() ? std::string() : texts.front(),
                   .code = std::string(codes::textOf(codes::groupedCode(code)))};
}

// The codes that one typed text holds: itself, or the parts of a comma list, as the page reads
// its field. A part of a list may have blanks around it, and an empty part holds no code.
std::vector<std::string_view> typedCodesOf(std::string_view text)
{
    if (text.find(',') == std::string_view::npos)
        return {text};
    std::vector<std::string_view> parts;
    for (std::string_view rest = text;;) {
        const std::size_t comma = rest.find(',');
        if (const std::string_view part = text::trimmedBlanks(rest.substr(0, comma)); !part.empty())
            parts.push_back(part);
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    return parts;
}

Outcome<RollRequest> codeListOf(const RequestTexts& texts, std::vector<std::string> clans,
                                std::vector<std::string> generations)
{
    if (auto problem = codeRunProblem(texts, CodeSource::Typed, clans.size(), generations.size()))
        return *problem;
    CodeList list;
    for (const std::string& typed : texts.codes) {
        std::vector<std::string_view> typedCodes = typedCodesOf(typed);
        // A list of nothing but commas and blanks is a code of no symbols, told as typed.
        const bool noCode = typedCodes.empty();
        if (noCode)
            typedCodes.emplace_back();
        for (const std::string_view text : typedCodes) {
            codes::CodeReading read = codes::readCode(text);
            if (!read.code)
                return Problem{.kind = Problem::Kind::BadCode,
                               .text = std::string(noCode ? std::string_view(typed) : text),
                               .fault = std::move(read.fault)};
            for (const Setting setting : {Setting::Clan, Setting::Generation})
                if (auto problem = partProblem(*read.code, setting,
                                               setting == Setting::Clan ? clans : generations))
                    return *problem;
            if (!read.checked && !list.unchecked)
                list.unchecked = std::string(text);
            list.codes.push_back(*read.code);
        }
    }
    list.clan = onlyText(clans);
    list.generation = onlyText(generations);
    return RollRequest{std::move(list)};
}

// The codes of a field, apart at commas, semicolons and line ends; what does not read is told and
// passed over.
CodeList fieldCodesOf(const std::vector<std::string>& typed,
                      const std::function<void(const Problem&)>& passOver)
{
    CodeList list;
    for (const std::string& field : typed) {
        for (std::string_view rest = field; !rest.empty();) {
            const std::size_t end = std::min(rest.find_first_of(",;\r\n"), rest.size());
            const std::string_view text = text::trimmedBlanks(rest.substr(0, end));
            rest.remove_prefix(std::min(end + 1, rest.size()));
            if (text.empty())
                continue;
            codes::CodeReading read = codes::readCode(text);
            if (!read.code) {
                if (passOver)
                    passOver(Problem{.kind = Problem::Kind::BadCode,
                                     .text = std::string(text),
                                     .fault = std::move(read.fault)});
                continue;
            }
            if (!read.checked && !list.unchecked)
                list.unchecked = std::string(text);
            list.codes.push_back(*read.code);
        }
    }
    return list;
}

// What a field's texts of a setting give a code's part that names no offered value: the one
// value that they stand for, when that is none of the offered ones.
std::optional<std::string> oneUnofferedValue(Setting setting, const std::vector<std::string>& typed)
{
    std::vector<std::string> values =
        valuesOf(typed, setting == Setting::Clan ? clanValues : generationValues);
    if (values.size() == 1 && !isOffered(setting, values.front()))
        return std::move(values.front());
    return std::nullopt;
}

Outcome<std::string> fieldPartText(const codes::CharacterCode& code, Setting setting,
                                   const std::vector<std::string>& typed)
{
    if (std::optional<std::string> value = oneUnofferedValue(setting, typed))
        return std::move(*value);
    return Problem{.kind = typed.empty() ? Problem::Kind::CodePartWithoutText
                                         : Problem::Kind::CodePartTextOffered,
                   .setting = setting,
                   .text = typed.empty() ? std::string() : typed.front(),
                   .code = std::string(codes::textOf(codes::groupedCode(code)))};
}

// Every code of the field is read before any part takes its text, so that what does not read is
// all told before a problem of the parts.
Outcome<RollRequest> codeFieldOf(const RequestTexts& texts,
                                 const std::function<void(const Problem&)>& passOver)
{
    if (auto problem = codeRunProblem(texts, CodeSource::Typed, 0, 0))
        return *problem;
    CodeList list = fieldCodesOf(texts.codes, passOver);
    if (list.codes.empty())
        return Problem{.kind = Problem::Kind::NoCodeInText, .source = CodeSource::Typed};
    for (const codes::CharacterCode& code : list.codes) {
        for (const Setting setting : {Setting::Clan, Setting::Generation}) {
            std::optional<std::string>& taken =
                setting == Setting::Clan ? list.clan : list.generation;
            if (taken || !namesNoOffered(code, setting))
                continue;
            Outcome<std::string> text = fieldPartText(
                code, setting, setting == Setting::Clan ? texts.clans : texts.generations);
            if (!text)
                return text.problem();
            taken = std::move(*text);
        }
    }
    return RollRequest{std::move(list)};
}

// Beside a codes text read as fields, a setting's texts serve the codes whose part names no
// offered value only when they are one such value; otherwise they are left out, not refused.
Outcome<RollRequest> codeTextFieldOf(const RequestTexts& texts)
{
    if (!texts.codes.empty())
        return Problem{.kind = Problem::Kind::CodesWithCodeText};
    if (auto problem = codeRunProblem(texts, CodeSource::Text, 0, 0))
        return *problem;
    return RollRequest{CodeText{oneUnofferedValue(Setting::Clan, texts.clans),
                                oneUnofferedValue(Setting::Generation, texts.generations)}};
}

// The codes of a text are known only as it is read: a clan or generation beside it serves the
// codes whose part is other text, so it must be such a text itself.
Outcome<RollRequest> codeTextOf(const RequestTexts& texts, std::vector<std::string> clans,
                                std::vector<std::string> generations)
{
    if (!texts.codes.empty())
        return Problem{.kind = Problem::Kind::CodesWithCodeText};
    if (auto problem = codeRunProblem(texts, CodeSource::Text, clans.size(), generations.size()))
        return *problem;
    for (const Setting setting : {Setting::Clan, Setting::Generation}) {
        const std::vector<std::string>& given = setting == Setting::Clan ? clans : generations;
        if (!given.empty() && isOffered(setting, given.front()))
            return Problem{.kind = Problem::Kind::CodeTextTextOffered,
                           .setting = setting,
                           .text = given.front()};
    }
    return RollRequest{CodeText{onlyText(clans), onlyText(generations)}};
}

}  // namespace

Outcome<RollRequest> readRequest(const RequestTexts& texts, const RequestReading& reading)
{
    if (reading.codes == RequestReading::Codes::Field && texts.codeText)
        return codeTextFieldOf(texts);
    if (reading.codes == RequestReading::Codes::Field && !texts.codes.empty())
        return codeFieldOf(texts, reading.passOver);
    std::vector<std::string> clans = valuesOf(texts.clans, clanValues);
    std::vector<std::string> generations = valuesOf(texts.generations, generationValues);
    if (texts.codeText)
        return codeTextOf(texts, std::move(clans), std::move(generations));
    if (!texts.codes.empty())
        return codeListOf(texts, std::move(clans), std::move(generations));
    return batchOf(texts, std::move(clans), std::move(generations));
}

std::vector<std::string_view> textsOf(const RollRequest& request, Setting setting)
{
    const auto one = [](const std::optional<std::string>& text) {
        return text ? std::vector<std::string_view>{*text} : std::vector<std::string_view>{};
    };
    if (const auto* batch = std::get_if<Batch>(&request)) {
        const auto& texts = setting == Setting::Clan ? batch->clans : batch->generations;
        return {texts.begin(), texts.end()};
    }
    if (const auto* list = std::get_if<CodeList>(&request))
        return one(setting == Setting::Clan ? list->clan : list->generation);
    const auto& text = std::get<CodeText>(request);
    return one(setting == Setting::Clan ? text.clan : text.generation);
}

std::optional<long> characterCount(const RollRequest& request)
{
    if (const auto* batch = std::get_if<Batch>(&request))
        return batch->count;
    if (const auto* list = std::get_if<CodeList>(&request))
        return static_cast<long>(list->codes.size());
    return std::nullopt;
}

std::optional<Problem> uncheckedCodeWarning(const RollRequest& request)
{
    const auto* list = std::get_if<CodeList>(&request);
    if (!list || !list->unchecked)
        return std::nullopt;
    return Problem{.kind = Problem::Kind::UncheckedCode, .text = *list->unchecked};
}

bool repeats(const RollRequest& request)
{
    const auto* batch = std::get_if<Batch>(&request);
    return !batch || batch->seed.has_value();
}

}  // namespace crepomante::roll
