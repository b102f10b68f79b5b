#include "cli/card_output.h"

namespace crepomante::cli {

// Stands in until the card drawing is built.
std::unique_ptr<CardDocument> openCardDocument(const std::string&, Paper, std::string& problem)
{
    problem = "le schede in PDF non sono disponibili";
    return nullptr;
}

}  // namespace crepomante::cli
