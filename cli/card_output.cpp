#include "cli/card_output.h"

#include "cli/card_module.h"
#include "modules/module_loading.h"

namespace crepomante::cli {

std::unique_ptr<CardDocument> openCardDocumentWith(const std::string& modulePath, int fd,
                                                   Paper paper, std::string& problem)
{
    std::string why;
    const auto entry =
        reinterpret_cast<CardModuleEntry>(loadModuleEntry(modulePath, kCardModuleEntry, why));
    if (!entry) {
        problem = "le schede in PDF non sono disponibili: " + why;
        return nullptr;
    }
    return std::unique_ptr<CardDocument>(entry(fd, paper, problem));
}

std::unique_ptr<CardDocument> openCardDocument(int fd, Paper paper, std::string& problem)
{
    const std::string module = findModule(kCardModuleFileName);
    if (module.empty()) {
        problem =
            "le schede in PDF non sono disponibili: manca " + std::string(kCardModuleFileName);
        return nullptr;
    }
    return openCardDocumentWith(module, fd, paper, problem);
}

}  // namespace crepomante::cli
