#pragma once

#include "codes/character_code.h"

#include <array>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace crepomante::roll {

// The settings of a roll, as a problem names them.
enum class Setting { Clan, Generation, Count, Seed, From };

// Where the codes of a run come from: typed one by one, or found in a text.
enum class CodeSource { Typed, Text };

// Why a roll cannot be made, or cannot go on, as a value: its kind and the facts the words need.
// Nothing here is a sentence; each front end words a problem from its own table.
struct Problem {
    enum class Kind {
        // What a request is made of.
        MissingSetting,          // setting (Clan or Generation) was not given
        BadCount,                // text is no whole number from 1 to kMaxCount
        BadFrom,                 // text is no whole number from 1 to kMaxFrom
        BadCode,                 // text (on line, in a codes text) does not read: fault says why
        CodesWithCodeText,       // typed codes and a codes text together
        CodesWithBatchSetting,   // source's codes beside setting (Count, Seed or From)
        CodesWithManyTexts,      // source's codes beside more than one text of setting
        TextBesideCompleteCode,  // a text of setting beside code, whose own part names it
        CodePartWithoutText,     // code's setting part names no offered value, and no text is given
        CodePartTextOffered,     // code's setting part names no offered value, but text is offered
        CodeTextTextOffered,     // a text of setting beside a codes text is an offered value
        // A codes text as it is read.
        CodeTextUnreadable,         // error: it could not be opened
        CodeTextReadFailedAtStart,  // error, before the first line
        CodeTextReadFailed,         // error, after line
        NoCodeInText,
        CodeTextIsPdf,
        UncheckedCode,  // text, on line, has no check symbol: a warning, once a run
        // A names file.
        NamesUnreadable,  // error
        NamesTooLarge,    // over kMaxNamesBytes
        NameTooLong,      // line is over kMaxNameBytes
        NameNotUtf8,      // line
        FaultyNameLines,  // lines: the first few of count, each NameTooLong or NameNotUtf8
        NoNames,
    };

    // Every member but the kind has an initializer, even an empty {}, so that a problem is written
    // with designated initializers naming only its facts (Problem{.kind = ..., .text = ...})
    // without GCC's -Wmissing-field-initializers.
    Kind kind;
    Setting setting = Setting::Clan;
    CodeSource source = CodeSource::Typed;
    std::string text{};  // as typed
    std::string code{};  // a code in its grouped form
    long line = 0;       // of a text, from 1; 0 where no line is meant
    int error = 0;       // the system's reason (an errno value)
    codes::CodeFault fault{};
    std::vector<Problem> lines{};  // the first few of a text's faulty lines
    long count = 0;                // how many lines are faulty in all
};

// Every kind of problem, in the enum's order: the words' table tests walk them all, in every
// language and front end. A kind added above is added here too.
inline constexpr std::array kProblemKinds = {
    Problem::Kind::MissingSetting,
    Problem::Kind::BadCount,
    Problem::Kind::BadFrom,
    Problem::Kind::BadCode,
    Problem::Kind::CodesWithCodeText,
    Problem::Kind::CodesWithBatchSetting,
    Problem::Kind::CodesWithManyTexts,
    Problem::Kind::TextBesideCompleteCode,
    Problem::Kind::CodePartWithoutText,
    Problem::Kind::CodePartTextOffered,
    Problem::Kind::CodeTextTextOffered,
    Problem::Kind::CodeTextUnreadable,
    Problem::Kind::CodeTextReadFailedAtStart,
    Problem::Kind::CodeTextReadFailed,
    Problem::Kind::NoCodeInText,
    Problem::Kind::CodeTextIsPdf,
    Problem::Kind::UncheckedCode,
    Problem::Kind::NamesUnreadable,
    Problem::Kind::NamesTooLarge,
    Problem::Kind::NameTooLong,
    Problem::Kind::NameNotUtf8,
    Problem::Kind::FaultyNameLines,
    Problem::Kind::NoNames,
};
static_assert(kProblemKinds.back() == Problem::Kind::NoNames &&
                  static_cast<std::size_t>(Problem::Kind::NoNames) + 1 == kProblemKinds.size(),
              "every kind is listed");

// A value, or the problem why there is none.
template <typename Value>
class Outcome {
public:
    Outcome(Value value)  // NOLINT(google-explicit-constructor): returned as either
        : held_(std::move(value))
    {}
    Outcome(Problem problem)  // NOLINT(google-explicit-constructor)
        : held_(std::move(problem))
    {}

    explicit operator bool() const { return std::holds_alternative<Value>(held_); }
    Value& operator*() { return std::get<Value>(held_); }
    const Value& operator*() const { return std::get<Value>(held_); }
    Value* operator->() { return &std::get<Value>(held_); }
    const Value* operator->() const { return &std::get<Value>(held_); }
    const Problem& problem() const { return std::get<Problem>(held_); }

private:
    std::variant<Value, Problem> held_;
};

}  // namespace crepomante::roll
