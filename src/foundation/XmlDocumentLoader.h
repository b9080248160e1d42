#pragma once

#include "foundation/Exception.h"

#include <cstddef>
#include <memory>

class wxXmlDocument;

// Loads an XML document from outside the program (a web service's answer, a phone's listing, a theme's
// description) into the toolkit's XML tree. Expat reads the bytes first with the program's limits
// (CXmlParser: at most maxBytes bytes, elements nested at most MAX_DEPTH deep, at most MAX_NODES elements and
// attributes), so that nothing
// is built from a document that breaks one: the toolkit's tree is freed recursively, and a deep one would
// overflow the stack. The document's own encoding declaration holds (UTF-8 when it declares none). Null
// when the bytes are no well-formed document within the limits; error then says what broke where (code 0
// after a load).
std::unique_ptr<wxXmlDocument> LoadXmlDocument(const void* data, size_t size, size_t maxBytes,
                                               CXmlException& error);
