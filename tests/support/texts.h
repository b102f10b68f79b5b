#pragma once

// Lists of texts that several tests build their cases from.

#include <string>
#include <vector>

namespace crepomante {

using Texts = std::vector<std::string>;

// The offered clans and generations in the order a code's parts count them, written out here
// rather than read from the program: codes already handed out must keep reading as the same
// characters, and a list that changed by mistake must fail a test.
inline const Texts kReferenceClans = {"Brujah",    "Gangrel", "Toreador", "Nosferatu",
                                      "Malkavian", "Ventrue", "Tremere"};
inline const Texts kReferenceGenerations = {"14", "13", "12", "11", "10", "9", "8", "7", "6", "5"};

// a, then b.
inline Texts joined(Texts a, const Texts& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace crepomante
