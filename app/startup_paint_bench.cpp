// Times the start of the real program, from starting the process to the
// first paint of its main window, against an empty Qt window of the same
// size started the same way, both offscreen and in one run, alternately, so
// that the machine's load falls on both alike. The program starts on the
// program folder of the build, laid out from the sample.
//
//   startup_paint_bench [runs]            the figures (runs of each, 11 unless told)
//   startup_paint_bench --child program   one start of the program
//   startup_paint_bench --child empty W H one start of the empty window
//
// A child writes its window's size to its standard output once the window's
// first paint is done, and ends there; the parent's clock runs from just
// before it starts the child to that line.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "qt/font_configuration.h"
#include "qt/form_window.h"
#include "quentar_app.h"

extern char** environ;

namespace {

// Ends the child once `window` has painted for the first time: the paint of
// a window and its controls is one pass of the event loop, and the timer
// runs after it.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window) : window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            seen_ = true;
            QTimer::singleShot(0, [this] {
                std::printf("%d %d\n", window_->width(), window_->height());
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    QWidget* window_;
    bool seen_ = false;
};

// Starts as the program's own main does.
int child_program(int argc, char** argv) {
    qtfront::start_reading_font_configuration();
    QApplication application(argc, argv);
    app::QuentarApp quentar(program::StartupFolders{QUENTAR_PROGRAM_DIR, {}});
    FirstPaint watch(quentar.frontend().window(quentar.program().frmplants));
    application.installEventFilter(&watch);
    return quentar.run();
}

int child_empty(int argc, char** argv, int width, int height) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(width, height);
    FirstPaint watch(&window);
    application.installEventFilter(&watch);
    window.show();
    return QApplication::exec();
}

struct Started {
    double ms = 0;
    std::string line;
};

// Starts this program as a child and waits for its line.
bool run_child(const char* self, const std::vector<std::string>& args, Started& out) {
    int fds[2];
    if (::pipe(fds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv{const_cast<char*>(self)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int rc = posix_spawn(&pid, self, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (rc != 0) {
        ::close(fds[0]);
        return false;
    }
    char buffer[64];
    std::string line;
    for (;;) {
        ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        line.append(buffer, static_cast<std::size_t>(n));
        if (line.find('\n') != std::string::npos) break;
    }
    const auto end = std::chrono::steady_clock::now();
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    out.ms = std::chrono::duration<double, std::milli>(end - start).count();
    out.line = line;
    return line.find('\n') != std::string::npos;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        if (std::strcmp(argv[2], "program") == 0) return child_program(1, argv);
        if (std::strcmp(argv[2], "empty") == 0 && argc >= 5)
            return child_empty(1, argv, std::atoi(argv[3]), std::atoi(argv[4]));
        return 2;
    }
    const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 11;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const char* self = "/proc/self/exe";
    char path[4096];
    ssize_t n = ::readlink(self, path, sizeof path - 1);
    if (n <= 0) return 1;
    path[n] = '\0';

    // A first start of each warms the file cache and gives the window's size.
    Started first;
    if (!run_child(path, {"--child", "program"}, first)) {
        std::fprintf(stderr, "the program did not paint its main window\n");
        return 1;
    }
    int width = 0, height = 0;
    if (std::sscanf(first.line.c_str(), "%d %d", &width, &height) != 2) return 1;
    const std::vector<std::string> empty_args{"--child", "empty", std::to_string(width), std::to_string(height)};
    if (!run_child(path, empty_args, first)) return 1;

    std::vector<double> program_ms, empty_ms;
    for (int r = 0; r < runs; ++r) {
        Started p, e;
        if (!run_child(path, {"--child", "program"}, p) || !run_child(path, empty_args, e)) return 1;
        program_ms.push_back(p.ms);
        empty_ms.push_back(e.ms);
    }
    const double program_median = median(program_ms), empty_median = median(empty_ms);
    std::printf("main window %dx%d, %d runs each, offscreen\n", width, height, runs);
    std::printf("program start to main window painted  median %7.1f ms  min %7.1f ms\n", program_median,
                *std::min_element(program_ms.begin(), program_ms.end()));
    std::printf("empty window start to painted         median %7.1f ms  min %7.1f ms\n", empty_median,
                *std::min_element(empty_ms.begin(), empty_ms.end()));
    std::printf("ratio to the empty window: %.2fx\n", program_median / empty_median);
    return 0;
}
