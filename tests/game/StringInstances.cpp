// The test library's own references to the string class are met here, so that the linker does not take the lobby's
// objects into these tests for the copies of it that they happen to hold.
#include <string>

template class std::basic_string<char>;
