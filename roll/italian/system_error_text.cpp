/*
 * Looks an errno value up in a constant table of Italian reasons and copies the match into a
 * string the caller owns, or builds a text around the number when no row matches.
 */
#include "roll/italian/system_error_text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

namespace crepomante::roll::italian {
namespace {

// The failures that opening, writing, syncing and renaming an output file can meet.
constexpr std::array<std::pair<int, const char*>, 27> kReasons = {{
    {ENOENT, "il file o la cartella non esiste"},
    {EACCES, "permesso negato"},
    {EPERM, "operazione non permessa"},
    {ENOSPC, "spazio esaurito sul disco"},
    {EDQUOT, "quota del disco esaurita"},
    {EFBIG, "file troppo grande"},
    {EIO, "errore di lettura o scrittura del dispositivo"},
    {EISDIR, "è una cartella"},
    {ENOTDIR, "una parte del percorso non è una cartella"},
    {EROFS, "il file system è di sola lettura"},
    {ENAMETOOLONG, "nome del file troppo lungo"},
    {ELOOP, "troppi collegamenti simbolici"},
    {EMFILE, "troppi file aperti"},
    {ENFILE, "troppi file aperti nel sistema"},
    {EEXIST, "il file esiste già"},
    {ETXTBSY, "il file è un programma in esecuzione"},
    {EBUSY, "dispositivo o risorsa occupata"},
    {ENXIO, "dispositivo o indirizzo inesistente"},
    {ENODEV, "dispositivo inesistente"},
    {EINVAL, "argomento non valido"},
    {ENOMEM, "memoria esaurita"},
    {EPIPE, "il lettore ha chiuso il collegamento"},
    {EAGAIN, "risorsa momentaneamente non disponibile"},
    {EBADF, "descrittore di file non valido"},
    {ESTALE, "il file remoto non è più valido"},
    {EXDEV, "collegamento tra file system diversi"},
    {EOPNOTSUPP, "operazione non supportata"},
}};

}  // namespace

std::string systemErrorText(int error)
{
    const auto found = std::find_if(kReasons.begin(), kReasons.end(),
                                    [&](const auto& reason) { return reason.first == error; });
    // The array's size, 27, is written by hand and must equal the number of rows. Too small does
    // not compile; too large adds rows of 0 and a null pointer, and error 0 would then match one
    // and build a string from null.
    if (found != kReasons.end())
        return found->second;
    // Zero comes here too, as errno constants are positive: 0 gives "errore di sistema 0".
    return "errore di sistema " + std::to_string(error);
}

}  // namespace crepomante::roll::italian
