// Nothing of its own: the target this file belongs to only builds the test programs' precompiled
// headers (see tests/support/CMakeLists.txt).
