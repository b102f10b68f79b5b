#pragma once

namespace crepomante {

// Makes the PDF files that this process writes from now on lay out their objects in the same
// order in every run, whatever QT_HASH_SEED says: called before a QPdfWriter is made. Qt's PDF
// writer keeps the faces it embeds in a QHash and writes them out in the hash's order, which
// follows the process's random hash seed; a QHash takes the seed when it is made, and after this
// call that seed is zero, with the one fixed hashing function that goes with it.
//
// QHashes made earlier keep the seed they took, so they go on working; only those made after the
// call hash the same way in every process.
void orderPdfObjectsRepeatably();

}  // namespace crepomante
