// Prints the message reference (docs/messages.md) generated from the
// descriptions the codecs run on.
#include <cstdio>

#include "describe.h"

int main() {
    const std::string text = velmora::describe::MarkdownReference();
    return fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
}
