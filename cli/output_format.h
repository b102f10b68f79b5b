#pragma once

#include "forms/named_forms.h"

namespace crepomante::cli {

// The form that a run without --format writes.
inline const forms::NamedForm& defaultOutputFormat()
{
    return forms::namedForms().front();
}

}  // namespace crepomante::cli
