#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crepomante::forms {

// What notes say of a character beside its code: each part of the persona that they hold, as it
// is written there, edits and all.
struct NotedPersona {
    std::optional<std::string> name;
    std::optional<std::string> manner;
    std::optional<std::string> want;
    std::optional<std::string> note;  // always as noteOf makes it (forms/one_line_note.h)

    bool empty() const { return !name && !manner && !want && !note; }
};

// Reads back, line by line, the persona that a text the roller wrote gives each of its codes, in
// every form and either language: the text form's and Markdown's come in the lines before the
// code, in its block (the "Nome" or "Name" line or the heading, the hook's lines and the "Nota" or
// "Note" line); CSV's and JSON's on the code's own line, under the CSV header's columns, whose keys
// are the same in both (the note in a "note" column, or in the first cell past the header's
// columns, where the roller writes it). A part a line does not hold is left to the code; a text
// typed by hand, which holds none of them, leaves every part to it.
class PersonaNotes {
public:
    // One whole line of the text, its line end left off, before the codes that stand on it are
    // taken.
    void read(std::string_view line);

    // What the notes say of the code (as it stands in the text) on the line last read, and
    // forgets what the lines before it said: the next code's block starts after it.
    NotedPersona take(std::string_view code);

private:
    void readCsvHeader(const std::vector<std::string>& cells);

    NotedPersona block_;  // from the text form's or Markdown's lines so far
    std::string line_;    // the line last read, when its codes may hold their own persona
    bool jsonLine_ = false;
    std::vector<std::string> cells_;  // of the line last read, when it is a CSV row
    std::optional<std::size_t> codeColumn_, nameColumn_, mannerColumn_, wantColumn_, noteColumn_;
};

}  // namespace crepomante::forms
