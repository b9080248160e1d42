// The unit that the shared precompiled headers' targets compile; it holds nothing of its own.
