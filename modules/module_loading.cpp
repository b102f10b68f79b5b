#include "modules/module_loading.h"

#include <QLibrary>
#include <QString>

#include <filesystem>
#include <system_error>

namespace crepomante {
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

std::vector<std::string> modulePlaces(std::string_view fileName)
{
    const std::filesystem::path folder = programFolder();
    if (folder.empty())
        return {};
    return {
        (folder / fileName).string(),
        (folder / CREPOMANTE_MODULE_DIR_FROM_BINDIR / fileName).lexically_normal().string(),
    };
}

std::string findModule(std::string_view fileName)
{
    for (const std::string& place : modulePlaces(fileName)) {
        std::error_code error;
        if (std::filesystem::is_regular_file(place, error))
            return place;
    }
    return {};
}

QFunctionPointer loadModuleEntry(const std::string& path, const char* entry, std::string& problem)
{
    // A QLibrary does not unload its library when it goes away.
    QLibrary module(QString::fromStdString(path));
    module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!module.load()) {
        problem = module.errorString().toStdString();
        return nullptr;
    }
    const QFunctionPointer function = module.resolve(entry);
    if (!function)
        problem = path + " non è il modulo giusto";
    return function;
}

}  // namespace crepomante
