// The demo_backend command as the demo script runs it.
#include <httplib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <poll.h>
#include <regex>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// POSIX leaves this declaration to the program. It is passed on so that the child runs with the
// test's own environment.
extern char **environ;

namespace {

// A demo_backend child process with its stdout and stderr on pipes; killed
// by its pid if the test ends early.
class Command {
public:
    // Takes the arguments by value because argv needs writable strings. If a pipe cannot be made,
    // pid_ stays -1 and started() is false.
    explicit Command(std::vector<std::string> args) {
        int out[2];
        int err[2];
        if (pipe(out) != 0 || pipe(err) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
        // The child has no use for the read ends; they belong to the parent.
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addclose(&actions, err[0]);
        args.insert(args.begin(), KINU_DEMO_BACKEND_EXE);
        // argv points into the strings of args, so the program name has to be inserted before the
        // pointers are collected; a later change to args could leave them dangling.
        std::vector<char *> argv;
        for (auto &arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, KINU_DEMO_BACKEND_EXE, &actions, nullptr, argv.data(), environ) !=
            0) {
            // posix_spawn returns an error number and leaves the pid unspecified on failure, so it
            // is set back to -1.
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        // The parent must give up its write ends, or a read would never see the end of the stream
        // after the child exits.
        close(out[1]);
        close(err[1]);
        out_ = out[0];
        err_ = err[0];
    }

    ~Command() {
        if (pid_ > 0) {
            // SIGKILL cannot be ignored, so the wait that reaps the child is sure to end.
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(out_);
        close(err_);
    }

    bool started() const { return pid_ > 0; }

    // The first line on stdout, or "" if none comes within the timeout.
    std::string firstLine(std::chrono::milliseconds timeout) {
        // Reads one byte at a time so that nothing after the newline is consumed. Polling in
        // slices of 100 ms lets the deadline be checked even when the child stays silent; a closed
        // pipe ends the loop early.
        std::string line;
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd fd{out_, POLLIN, 0};
            if (poll(&fd, 1, 100) <= 0) {
                continue;
            }
            char c = 0;
            if (read(out_, &c, 1) != 1) {
                break;
            }
            if (c == '\n') {
                return line;
            }
            line += c;
        }
        return {};
    }

    // Sends `signal` (if any), waits for the exit and returns the exit code.
    int finish(int signal) {
        if (signal != 0) {
            kill(pid_, signal);
        }
        int status = 0;
        waitpid(pid_, &status, 0);
        // The pid may be reused once the child is reaped, so the destructor must no longer kill
        // it.
        pid_ = -1;
        // A child ended by a signal has no exit code and gives -1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Reads until the pipe closes, so call it after finish(); with the child still running it
    // would block.
    std::string allOfStderr() {
        std::string text;
        char buffer[4096];
        for (ssize_t n = 0; (n = read(err_, buffer, sizeof buffer)) > 0;) {
            text.append(buffer, static_cast<size_t>(n));
        }
        return text;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    int err_ = -1;
};

// Port 0 leaves the choice to the system, so the announced line is the only way to learn the port.
TEST(DemoBackendCommand, ServesOnTheAnnouncedPortAndKeepsTheKeyOutOfItsLog) {
    const std::string key = "cli-test-key";
    Command command({"--port", "0", "--api-key", key});
    ASSERT_TRUE(command.started());
    const std::string line = command.firstLine(std::chrono::seconds(10));
    std::smatch match;
    ASSERT_TRUE(
        std::regex_match(line, match, std::regex(R"(listening on http://127\.0\.0\.1:(\d+))")))
        << line;
    const int port = std::stoi(match.str(1));
    ASSERT_GT(port, 0);

    httplib::Client client("127.0.0.1", port);
    const auto allowed = client.Get("/api/v1/assessments", {{"Authorization", "Apikey " + key}});
    ASSERT_TRUE(allowed);
    EXPECT_EQ(allowed->status, 200);
    const auto refused = client.Get("/api/v1/assessments", {{"Authorization", "Apikey wrong"}});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 401);

    // An exit code of 0 shows that the command handles SIGTERM; dying from it would give -1.
    EXPECT_EQ(command.finish(SIGTERM), 0);
    const std::string log = command.allOfStderr();
    // Finding the request first shows that the log is really written, which gives the missing key
    // its meaning.
    EXPECT_NE(log.find("GET /api/v1/assessments"), std::string::npos) << log;
    EXPECT_EQ(log.find(key), std::string::npos) << log;
}

TEST(DemoBackendCommand, RefusesToStartWithoutAKey) {
    Command command({"--port", "0"});
    ASSERT_TRUE(command.started());
    // With no signal sent, the command has to exit by itself.
    EXPECT_EQ(command.finish(0), 2);
}

} // namespace
