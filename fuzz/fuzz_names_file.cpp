// Fuzzes the reading of a names file: whatever the text, its names are trimmed UTF-8 lines of at
// most the longest name, none of them twice and none holding a line end or a comment, or there is
// a problem with its sentence.

#include <cstdint>
#include <set>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "roll/names_file.h"
#include "roll/words.h"
#include "text/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    using namespace crepomante;
    using namespace crepomante::fuzz;
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    const roll::Outcome<std::vector<std::string>> names = roll::namesOf(text);
    if (!names) {
        for (const text::Language language : {text::Language::Italian, text::Language::English})
            require(!roll::sentenceFor(names.problem(), language, {}).empty(),
                    "a problem has its sentence");
        return 0;
    }
    require(!names->empty(), "a file that reads holds a name");
    std::set<std::string_view> seen;
    for (const std::string& name : *names) {
        require(!name.empty() && name.size() <= roll::kMaxNameBytes, "a name's length", name);
        require(text::isValidUtf8(name), "a name is UTF-8", name);
        require(name.find_first_of("\r\n#") == std::string::npos, "a name is one line, no comment",
                name);
        require(name.find_first_of(" \t") != 0 && name.find_last_of(" \t") != name.size() - 1,
                "a name is trimmed", name);
        require(seen.insert(name).second, "a name counts once", name);
    }
    return 0;
}
