/*
 * Checks how a legacy filter string, description and pattern pairs split by bars, becomes a list
 * of Qt name filters, with odd inputs such as a missing pattern or an empty string included.
 */
#include "qt/file_filter.h"

#include <gtest/gtest.h>

namespace {

TEST(FileFilter, LegacyFiltersBecomeQtNameFilters) {
    struct Row {
        int line;
        std::string legacy;
        QStringList filters;
    };
    const Row rows[] = {
        {__LINE__, "Data set files (*.txt)|*.txt", {"Data set files (*.txt)"}},
        {__LINE__, "Text files (*.txt)|*.prn", {"Text files (*.txt) (*.prn)"}},  // Qt takes the last patterns
        {__LINE__, "Evaluation files|*.eva|All files|*.*", {"Evaluation files (*.eva)", "All files (*.*)"}},
        {__LINE__, "Reports|*.txt;*.prn", {"Reports (*.txt *.prn)"}},
        {__LINE__, "Help files (*.hlp) ", {"Help files (*.hlp)"}},  // a description without its pattern
        {__LINE__, "bin update files", {"bin update files (*)"}},
        {__LINE__, "", {"All files (*)"}},
    };
    for (const Row& row : rows) {
        // The rows share one assertion, so the trace puts the failing row's own source line in the
        // message.
        SCOPED_TRACE(row.line);
        EXPECT_EQ(qtfront::name_filters(row.legacy), row.filters);
    }
}

}  // namespace
