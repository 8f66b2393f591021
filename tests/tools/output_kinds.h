#pragma once
// The kinds of output name a tool may be given (a regular file, links, a named pipe, standard
// output, device nodes), each made in a folder of its own, the tool run on it and what it
// wrote read back.
#include <string>
#include <vector>

struct OutputKind {
    const char* name;
    std::string setUp;                // shell commands run in the case's folder before the tool
    std::string out;                  // the output name given to the tool
    std::string document;             // where the document is read back; empty when it goes nowhere
    const char* typeAfter = nullptr;  // what `out` must still be afterwards (stat -c %F of it)
    bool existingFile = false;        // `out` ends at an existing regular file
    bool piped = false;               // the tool's standard output is a pipe
    const char* failure = nullptr;    // the run must fail with this in its message
};

// A regular file, a link to one, a link to a new name, a named pipe, "-" and /dev/stdout on a pipe.
std::vector<OutputKind> ordinaryOutputKinds();
// Private device nodes, made with mknod (so only as root): one that takes every byte and one
// that is always full.
std::vector<OutputKind> deviceOutputKinds();

// Runs `command OUT` for every kind (with replaceOption before the command's arguments when
// OUT ends at an existing file) and checks that the document starts with documentStart, that
// the summary ("wrote ...") never mixes into a document on standard output, that the name is
// still of its kind, and that no temporary file is left.
void expectEveryKindWritten(const std::string& program, const std::string& replaceOption,
                            const std::string& arguments, const std::vector<OutputKind>& kinds,
                            const std::string& documentStart);
