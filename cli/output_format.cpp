/*
 * Gives an Italian one-line description for a form kind, as a view of a string literal that stays
 * valid for the whole run; a kind without a case gets an empty view.
 */
#include "cli/output_format.h"

namespace crepomante::cli {

std::string_view descriptionOf(forms::FormKind kind)
{
    using Kind = forms::FormKind;
    switch (kind) {
    case Kind::Text: return "una scheda da leggere per personaggio (se manca)";
    case Kind::Json: return "un oggetto JSON per riga";
    case Kind::Csv: return "una riga per personaggio, sotto una d'intestazione";
    case Kind::Markdown: return "una scheda in Markdown per personaggio";
    case Kind::Cards: return "quattro schede per pagina (su un terminale vuole --output)";
    }
    return {};
}

}  // namespace crepomante::cli
