#pragma once

// Codes whose parts the request tests rely on, in their printed form.

#include "codes/character_code.h"

#include <string>
#include <string_view>

namespace crepomante::roll::test {

// Brujah of generation 14, Brujah 9 and Gangrel 12; E1... has the clan part 7 and 1W... the
// generation part 15, which name no offered value.
inline const std::string kCode = "01AB-CD0E-1FGH1-H";
inline const std::string kBrujah9 = "0NQ1-B1P1-KQ8NR-6";
inline const std::string kGangrel12 = "28R8-FWMK-1QVJH-Y";
inline const std::string kUnofferedClanCode = "E1AB-CD0E-1FGH1-9";
inline const std::string kUnofferedGenerationCode = "1WAB-CD0E-1FGH1-A";

// A code of these, read.
inline codes::CharacterCode codeOf(std::string_view text)
{
    return *codes::readCode(text).code;
}

}  // namespace crepomante::roll::test
