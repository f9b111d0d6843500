// demo_backend --port N --api-key KEY [--data DIR] [--media DIR]
//
// Serves the demo REST backend on 127.0.0.1:N (0 picks a free port) until
// SIGINT or SIGTERM. Prints "listening on http://127.0.0.1:PORT" on stdout
// once it accepts connections; logs requests to stderr.
#include "demo_backend/demo_backend.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

namespace {

int usage(const std::string &problem) {
    std::cerr << "demo_backend: " << problem << "\n"
              << "usage: demo_backend --port N --api-key KEY [--data DIR] [--media DIR]\n";
    return 2;
}

std::optional<int> portNumber(const std::string &text) {
    try {
        size_t used = 0;
        const int port = std::stoi(text, &used);
        if (used == text.size() && port >= 0 && port <= 65535) {
            return port;
        }
    } catch (const std::exception &) {
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char **argv) {
    kinu::demo::Options options;
    options.logRequests = true;
    std::optional<int> port;
    bool haveKey = false;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) {
            return usage(flag + " needs a value");
        }
        const std::string value = argv[++i];
        if (flag == "--port") {
            port = portNumber(value);
            if (!port) {
                return usage("--port takes a number from 0 to 65535");
            }
        } else if (flag == "--api-key") {
            options.apiKey = value;
            haveKey = true;
        } else if (flag == "--data") {
            options.dataDir = value;
        } else if (flag == "--media") {
            options.mediaDir = value;
        } else {
            return usage("unknown option " + flag);
        }
    }
    if (!port || !haveKey) {
        return usage("--port and --api-key are required");
    }

    // The server threads inherit this mask, so only sigwait below sees the
    // signals.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        kinu::demo::DemoBackend backend(options);
        backend.start(*port);
        std::cout << "listening on " << backend.baseUrl() << std::endl;
        std::cerr << "demo_backend: fixtures from " << backend.options().dataDir << ", media from "
                  << backend.options().mediaDir << "\n";
        int received = 0;
        sigwait(&stopSignals, &received);
        std::cerr << "demo_backend: stopping\n";
        backend.stop();
    } catch (const std::exception &error) {
        std::cerr << "demo_backend: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
