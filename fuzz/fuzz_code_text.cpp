// Fuzzes the reading of a --codes text: the input's first byte chooses how many bytes each read
// hands out, the rest is the text. Every code handed out must read back as itself from its grouped
// form, in the lines' order; whatever the text, the reader ends, at its end or at a problem.

#include <cstdint>
#include <string_view>

#include "cli/roller_words.h"
#include "codes/character_code.h"
#include "fuzz/fuzz_check.h"
#include "roll/code_text_reader.h"

namespace crepomante::fuzz {
namespace {

// Hands out the text a few bytes at a time, so that pieces and lines are cut everywhere.
class PieceSource final : public roll::TextSource {
public:
    PieceSource(std::string_view text, std::size_t piece)
        : rest_(text)
        , piece_(piece)
    {}

    Read read(std::span<char> buffer) override
    {
        const std::size_t bytes = std::min({buffer.size(), piece_, rest_.size()});
        rest_.copy(buffer.data(), bytes);
        rest_.remove_prefix(bytes);
        return {bytes, 0};
    }

private:
    std::string_view rest_;
    std::size_t piece_;
};

}  // namespace
}  // namespace crepomante::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    using namespace crepomante;
    using namespace crepomante::fuzz;
    if (size == 0)
        return 0;
    const std::size_t piece = 1 + bytes[0] % 64;
    PieceSource source({reinterpret_cast<const char*>(bytes) + 1, size - 1}, piece);
    long told = 0;
    roll::CodeTextReader reader(source, [&](const roll::Problem& problem) {
        for (const text::Language language : {text::Language::Italian, text::Language::English})
            require(!cli::sentenceFor(problem, language).empty(), "a told code has its sentence");
        ++told;
    });
    long lastLine = 0;
    while (const std::optional<roll::FoundCode> found = reader.next()) {
        require(found->line >= lastLine && found->line <= static_cast<long>(size),
                "codes come in the lines' order");
        lastLine = found->line;
        const codes::GroupedCode grouped = codes::groupedCode(found->code);
        require(codes::readCode(codes::textOf(grouped)).code == found->code,
                "a code read from a text reads back as itself");
    }
    require(reader.passedOver() <= told || told == 0, "every code passed over is told");
    if (reader.problem())
        for (const text::Language language : {text::Language::Italian, text::Language::English})
            require(!cli::sentenceFor(*reader.problem(), language).empty(),
                    "a problem has its sentence");
    return 0;
}
