#pragma once

namespace crepomante::text {

// The languages that the roller and the page speak. The desktop program speaks Italian alone.
// Italian comes first: it is what a reader gets where nothing asks for another.
enum class Language { Italian, English };

}  // namespace crepomante::text
