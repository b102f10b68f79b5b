#pragma once

#include "forms/named_forms.h"

#include <string_view>

namespace crepomante::cli {

// The form that a run without --format writes.
inline const forms::NamedForm& defaultOutputFormat()
{
    return forms::namedForms().front();
}

// What --help says of a form.
std::string_view descriptionOf(forms::FormKind kind);

}  // namespace crepomante::cli
