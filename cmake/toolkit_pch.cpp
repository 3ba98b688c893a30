// The target that holds the shared precompiled toolkit header.
