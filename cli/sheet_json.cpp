#include "cli/sheet_json.h"

#include "generator/character_sheet.h"
#include "generator/sheet_vocabulary.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>

namespace crepomante::cli {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kSlots = CharacterSheet::kDisciplineSlots;

}  // namespace

// The object is built once; each line only copies the sheet's texts into its string nodes and
// serializes it into the same string, so a line costs no lookup and, for short texts, no
// allocation. Json::dump() cannot do that (it returns a new string, grown as it goes), hence the
// serializer it uses itself.
struct SheetJsonWriter::Parts {
    Json object;
    std::array<std::string*, kSheetFieldCount> values{};
    std::array<std::string*, kSlots> names{};
    std::array<std::string*, kSlots> ratings{};
    std::string line;
    nlohmann::detail::serializer<Json> serializer{nlohmann::detail::output_adapter<char>(line), ' ',
                                                  nlohmann::json::error_handler_t::replace};
};

SheetJsonWriter::SheetJsonWriter()
    : parts_(std::make_unique<Parts>())
{
    Json& object = parts_->object;
    const auto nodeOf = [&object](const SheetField& field) -> Json& {
        return field.group == FieldGroup::Sheet ? object[field.key]
                                                : object[groupKey(field.group)][field.key];
    };
    for (const SheetField& field : kSheetFields)
        nodeOf(field) = "";
    Json& disciplines = object[kDisciplinesKey] = Json::array();
    for (std::size_t slot = 0; slot < kSlots; ++slot)
        disciplines.push_back(Json{{"name", ""}, {"rating", ""}});

    // The nodes stay where they are from here on: nothing is added to the object any more.
    const auto textOf = [](Json& node) { return &node.get_ref<std::string&>(); };
    for (std::size_t i = 0; i < kSheetFieldCount; ++i)
        parts_->values[i] = textOf(nodeOf(kSheetFields[i]));
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        parts_->names[slot] = textOf(disciplines.at(slot).at("name"));
        parts_->ratings[slot] = textOf(disciplines.at(slot).at("rating"));
    }
}

SheetJsonWriter::~SheetJsonWriter() = default;

std::string_view SheetJsonWriter::write(const CharacterSheet& sheet, std::string_view code)
{
    Parts& parts = *parts_;
    for (std::size_t i = 0; i < kSheetFieldCount; ++i)
        *parts.values[i] = sheet.*kSheetFields[i].text;
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        *parts.names[slot] = sheet.Labeld1[slot];
        *parts.ratings[slot] = sheet.Labelg1[slot];
    }
    if (code.empty())
        parts.object.erase("code");
    else
        parts.object["code"] = std::string(code);
    parts.line.clear();
    parts.serializer.dump(parts.object, /*pretty_print=*/false, /*ensure_ascii=*/false,
                          /*indent_step=*/0);
    parts.line += '\n';
    return parts.line;
}

}  // namespace crepomante::cli
