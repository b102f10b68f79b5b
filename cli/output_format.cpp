#include "cli/output_format.h"

#include "forms/sheet_csv.h"
#include "forms/sheet_json.h"
#include "forms/sheet_markdown.h"
#include "forms/sheet_text.h"

#include <array>

namespace crepomante::cli {

std::span<const OutputFormat> outputFormats()
{
    // clang-format off
    static constexpr std::array<OutputFormat, 5> kFormats = {{
        {"text",     "",   "una scheda da leggere per personaggio (se manca)",  &forms::makeForm<forms::SheetTextWriter>},
        {"json",     "",   "un oggetto JSON per riga",                           &forms::makeForm<forms::SheetJsonWriter>},
        {"csv",      "",   "una riga per personaggio, sotto una d'intestazione", &forms::makeForm<forms::SheetCsvWriter>},
        {"markdown", "md", "una scheda in Markdown per personaggio",             &forms::makeForm<forms::SheetMarkdownWriter>},
        {"pdf",      "",   "quattro schede per pagina (su un terminale vuole --output)", nullptr},
    }};
    // clang-format on
    return kFormats;
}

}  // namespace crepomante::cli
