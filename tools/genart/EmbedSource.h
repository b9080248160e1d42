#pragma once

#include <stdexcept>
#include <string>

// The resource compiler's output did not have the expected shape.
class EmbedSourceError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Rewrites a source that the toolkit's resource compiler made with --cpp-code:
// - every embedded file's byte array becomes one string literal, which compilers read many times faster
//   than a list of decimal numbers (a few megabytes of artwork would otherwise take a minute to build);
// - the files are registered from one table through AddEmbeddedFiles (hundreds of separate calls take
//   several times longer to build) and the resource document is loaded through LoadEmbeddedXrc, so that
//   running a registrar a second time stores nothing twice and logs no error.
// The memory file names, the order of the files and the registrar's name stay as the compiler wrote them.
std::string RewriteEmbedSource(const std::string& generated);

// The bytes as the body of a C++ string literal, split into quoted pieces of at most about `width`
// characters, one per line.
std::string BytesToStringLiteral(const std::string& bytes, size_t width);
