#pragma once
// The legacy filter text of a file dialog as Qt's name filters.

#include <QStringList>
#include <string_view>

namespace qtfront {

// "Data set files (*.txt)|*.txt|All files|*.*" gives "Data set files (*.txt)
// (*.txt)" and "All files (*.*)": each description followed by its patterns
// (";" in the legacy text, blanks in Qt's). A description without a pattern
// after it stands alone, its parentheses giving the patterns, and "(*)" is
// added when it has none. An empty text gives "All files (*)".
[[nodiscard]] QStringList name_filters(std::string_view legacy);

}  // namespace qtfront
