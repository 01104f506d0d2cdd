#pragma once
// Where the calculation-methods document and the program that opens it are.

#include <string>

namespace ui {

struct MethodsDocument {
    // The program started with the document as its one argument.
    std::string reader = "xdg-open";
    // The document; empty means quentar.pdf in the program folder.
    std::string document;
};

}  // namespace ui
