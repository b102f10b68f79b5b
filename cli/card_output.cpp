#include "cli/card_output.h"

#include "cli/card_module.h"

#include <QLibrary>
#include <QString>

#include <filesystem>
#include <system_error>

namespace crepomante::cli {
namespace {

// The running program's folder, from the kernel's own link to it: the roller makes no
// QCoreApplication whose applicationDirPath could say it.
std::filesystem::path programFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

}  // namespace

std::vector<std::string> cardModulePlaces()
{
    const std::filesystem::path folder = programFolder();
    if (folder.empty())
        return {};
    // The install folders are relative to each other, so an installed tree may move as a whole.
    return {
        (folder / kCardModuleFileName).string(),
        (folder / CREPOMANTE_CARD_MODULE_FROM_BINDIR / kCardModuleFileName)
            .lexically_normal()
            .string(),
    };
}

std::unique_ptr<CardDocument> openCardDocumentWith(const std::string& modulePath,
                                                   const std::string& path, Paper paper,
                                                   std::string& problem)
{
    // A QLibrary does not unload its library when it goes away; nothing here ever unloads it.
    QLibrary module(QString::fromStdString(modulePath));
    module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!module.load()) {
        problem = "le schede in PDF non sono disponibili: " + module.errorString().toStdString();
        return nullptr;
    }
    const auto entry = reinterpret_cast<CardModuleEntry>(module.resolve(kCardModuleEntry));
    if (!entry) {
        problem =
            "le schede in PDF non sono disponibili: " + modulePath + " non è il modulo giusto";
        return nullptr;
    }
    return std::unique_ptr<CardDocument>(entry(path, paper, problem));
}

std::unique_ptr<CardDocument> openCardDocument(const std::string& path, Paper paper,
                                               std::string& problem)
{
    for (const std::string& place : cardModulePlaces()) {
        std::error_code error;
        if (std::filesystem::is_regular_file(place, error))
            return openCardDocumentWith(place, path, paper, problem);
    }
    problem = "le schede in PDF non sono disponibili: manca " + std::string(kCardModuleFileName);
    return nullptr;
}

}  // namespace crepomante::cli
