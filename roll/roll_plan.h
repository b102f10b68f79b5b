#pragma once

#include "codes/character_code.h"
#include "codes/persona_roll.h"
#include "generator/npc_persona.h"
#include "roll/code_text_reader.h"
#include "roll/distinct_scene.h"
#include "roll/problem.h"
#include "roll/roll_request.h"
#include "text/language.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace crepomante::roll {

// One character of a run: its setting texts and its code, whose seed rolls it, the entries that
// its code draws for its persona (codes::choosePersona's), and for a codes text what the text
// says of its persona, which stands before what the code draws.
struct PlannedCharacter {
    std::string_view clanText;
    std::string_view generationText;
    codes::CharacterCode code;
    codes::PersonaChoice persona = {};
    forms::NotedPersona noted = {};
};

// Which character comes where in a run, one after the other. A batch's character k has the first
// of its candidate seeds whose persona the scene does not have yet (roll/distinct_scene.h; the
// first, characterSeed(batch seed, k), unless that repeats one) and takes the clan and the
// generation that pickOf gives from that seed; its code records the seed and the picked texts'
// places in the lists. A batch from its from-th character walks the scene through the ones
// before, so that its characters are those of the whole batch from there. A run of codes takes each
// code as it is, from the request or from a codes text as it is read. The request, the names and
// the reader must outlive the plan; a reader is needed for a codes text only.
class RollPlan {
public:
    RollPlan(const RollRequest& request, std::uint64_t batchSeed, const codes::NameSource& names,
             CodeTextReader* codeText = nullptr);

    // How many characters the run has; nothing for a codes text, which tells only at its end.
    std::optional<long> size() const { return characterCount(request_); }

    // The next character, or nothing at the end of the run, or at a problem of the codes text.
    std::optional<PlannedCharacter> next();
    const std::optional<Problem>& problem() const { return problem_; }

private:
    std::optional<PlannedCharacter> nextOfText(const CodeText& text);
    std::optional<PlannedCharacter> nextOfBatch(const Batch& batch);
    PlannedCharacter ofCode(const codes::CharacterCode& code,
                            const std::optional<std::string>& clan,
                            const std::optional<std::string>& generation) const;

    const RollRequest& request_;
    std::uint64_t batchSeed_;
    const codes::NameSource& names_;
    DistinctScene scene_;
    CodeTextReader* codeText_;
    long next_ = 0;
    long seated_ = 0;  // a batch's characters seated in the scene, those before its first included
    std::vector<unsigned> clanParts_;  // a batch's code part for each given text
    std::vector<unsigned> generationParts_;
    std::optional<Problem> problem_;
};

// The character's name and hook: what its code draws from the names, with each part its notes
// hold standing before it, since a name edited there is the character's now; nothing with
// Kind::None, which asks for no names. The note is the notes' alone, with any names' source.
// Written over persona, whose strings keep their room. Whether the notes changed any part or
// gave a note, which no code holds. The hook the code draws is in the language; what notes say
// stands as written, in whichever language they were written.
bool rollPersonaOf(const PlannedCharacter& character, const codes::NameSource& names,
                   NpcPersona& persona, text::Language language = text::Language::Italian);

}  // namespace crepomante::roll
