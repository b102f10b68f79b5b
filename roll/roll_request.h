#pragma once

#include "codes/character_code.h"
#include "roll/problem.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace crepomante::roll {

inline constexpr long kMaxCount = 10'000'000;
// The furthest place a batch may start from: the characters before it are walked through, their
// personas drawn for the scene, so that a later part of an evening is the same as in the whole
// batch. That walk stays quick up to here (0.03 s with the built-in names, 0.2 s with a names
// file of 14, which deals its names like a deck), and an evening never comes near it.
inline constexpr long kMaxFrom = 100'000;

// The members of these records have initializers, even empty ones, so that designated
// initializers may leave them out (as Problem's, roll/problem.h).

// count characters, each taking one of clans and one of generations (at least one of each) by its
// own seed, the seeds drawn from the batch seed. Setting texts are as typed, a list's parts apart.
// The batch starts at its from-th character (from 1): the characters from there on are those of
// the whole batch from its first, so that an evening rolled in parts is one batch.
struct Batch {
    std::vector<std::string> clans{};
    std::vector<std::string> generations{};
    long count = 1;
    std::optional<std::uint64_t> seed{};  // without it, a front end draws one from the system
    long from = 1;
    bool operator==(const Batch&) const = default;
};

// Exactly the characters of codes, in their order. A code's part that names no offered value takes
// clan or generation, which is then given (otherwise it is not).
struct CodeList {
    std::vector<codes::CharacterCode> codes{};
    std::optional<std::string> clan{};
    std::optional<std::string> generation{};
    std::optional<std::string> unchecked{};  // the first code typed without its check symbol
    bool operator==(const CodeList&) const = default;
};

// The characters of the codes that a text holds, as it is read; their parts take clan and
// generation as a code list's do, each then a text that is none of the offered ones.
struct CodeText {
    std::optional<std::string> clan{};
    std::optional<std::string> generation{};
    bool operator==(const CodeText&) const = default;
};

using RollRequest = std::variant<Batch, CodeList, CodeText>;

// What a front end was given, each text as typed: one text of a setting for each time it was
// given (a list, a range or "tutti" in it), a count and a seed where given, the codes as typed
// (each text one code or a comma list of them), and whether the codes come from a text.
struct RequestTexts {
    std::vector<std::string> clans{};
    std::vector<std::string> generations{};
    std::optional<std::string> count{};
    std::optional<std::string> seed{};
    std::vector<std::string> codes{};
    bool codeText = false;
    std::optional<std::string> from{};
};

// How typed codes are read.
struct RequestReading {
    enum class Codes {
        // As the roller's --code: each text one code or a comma list of them, the first code that
        // does not read refusing the request; a setting's one text goes only beside codes whose
        // part needs it.
        Options,
        // As fields that hold them (the page's Codice and Note): each typed text's codes apart at
        // commas, semicolons and line ends, blanks around them not counting. A typed code that
        // does not read is told to passOver (a BadCode) and passed over, so that one typing error
        // among several codes still rebuilds the others; when no code reads, the problem is a
        // NoCodeInText of typed codes. The setting texts stand beside the codes as fields do,
        // whatever the codes need: a code whose part names no offered value takes the value that
        // its setting's texts stand for when that is one value, itself none of the offered ones;
        // the texts of a setting that no typed code takes, and beside a codes text those that are
        // not one such value, are left out of the request.
        Field,
    };
    Codes codes = Codes::Options;
    std::function<void(const Problem&)> passOver{};
};

// The request that the texts make, or the first problem: a batch without a clan or a generation,
// a count that is not a whole number from 1 to kMaxCount, a from that is not one from 1 to
// kMaxFrom, a code that does not read, and settings that do not go with codes (a batch's count,
// seed or from, more than one text of a setting, a text
// beside a code whose own part names the value, a code whose part names no offered value without
// its one text, or with an offered one). Codes are read by reading's rule; read as fields, a
// typed code's part whose setting's texts are none, or not one unoffered value, is a problem
// (CodePartWithoutText, CodePartTextOffered with the setting's first text as typed), and so are
// a batch's settings and typed codes beside a codes text, but no other text of a setting is.
Outcome<RollRequest> readRequest(const RequestTexts& texts, const RequestReading& reading = {});

// The setting texts that a request's characters take from, in the order given (a code run's one
// text, where it has one); they refer to the request.
std::vector<std::string_view> textsOf(const RollRequest& request, Setting setting);

// How many characters the request rolls; nothing for a codes text, which tells only at its end.
std::optional<long> characterCount(const RollRequest& request);

// The warning for codes typed without their check symbol, whose typing errors cannot be seen: one
// for the run, naming the first such code. Nothing for a codes text, whose reader tells its own.
std::optional<Problem> uncheckedCodeWarning(const RollRequest& request);

// Whether the same request rolls the same characters again: a seeded batch, or codes.
bool repeats(const RollRequest& request);

}  // namespace crepomante::roll
