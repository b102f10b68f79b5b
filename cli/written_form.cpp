/*
 * Wraps the writer of the chosen output format in a heap-allocated adapter that forwards the
 * virtual calls, so the writers need no common base class.
 */
#include "cli/written_form.h"

#include "cli/sheet_json.h"
#include "cli/sheet_text.h"

namespace crepomante::cli {
namespace {

template <typename Writer>
class FormOf final : public WrittenForm {
public:
    std::string_view header() override
    {
        // Decided at compile time: a writer without a static header() gets an empty view.
        if constexpr (requires { Writer::header(); })
            return Writer::header();
        else
            return {};
    }

    std::string_view write(const CharacterSheet& sheet, std::string_view code) override
    {
        return writer_.write(sheet, code);
    }

private:
    // Kept for the whole run, because a writer may carry state from one sheet to the next.
    Writer writer_;
};

}  // namespace

std::unique_ptr<WrittenForm> writtenFormFor(OutputFormat format)
{
    switch (format) {
    case OutputFormat::Text: return std::make_unique<FormOf<SheetTextWriter>>();
    case OutputFormat::Json: return std::make_unique<FormOf<SheetJsonWriter>>();
    case OutputFormat::Csv:
    case OutputFormat::Markdown:
    case OutputFormat::Pdf: break;
    }
    return nullptr;
}

}  // namespace crepomante::cli
