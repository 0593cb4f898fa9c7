#pragma once
// A real HTTPS server on 127.0.0.1 for tests: a self-signed certificate made with openssl at start, and
// Python's HTTP server with its ssl module serving a folder on a port the system picks. Each request's
// raw path is appended to a log the test can read. Beside a file, "NAME.rate" holding a number sends
// NAME at that many bytes a second, and "NAME.redirect" holding a URL answers NAME with a redirect there.
// The server is the test's own child process, ended by its pid when the object goes.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

extern char** environ;

namespace EngineTest {

class HttpsServer {
public:
    // Names the certificate is valid for.
    static constexpr const char* kHosts = "DNS:localhost,DNS:zeph-resources.localhost";

    HttpsServer() {
        std::filesystem::create_directories(Root());
        const std::string key = (folder.Path() / "key.pem").string();
        const std::string subject = "/CN=localhost";
        const std::string names = std::string("subjectAltName=") + kHosts;
        ok_ = Run({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                   "-nodes", "-days", "1", "-subj", subject, "-addext", names, "-keyout", key, "-out",
                   CaFile()});
        if (!ok_) {
            ADD_FAILURE() << "openssl could not make a certificate";
            return;
        }
        std::ofstream(folder.Path() / "serve.py") << kScript;
        ok_ = Start({"python3", (folder.Path() / "serve.py").string(), Root().string(), CaFile(), key,
                     (folder.Path() / "requests.log").string()});
        if (!ok_) ADD_FAILURE() << "the HTTPS server did not start";
    }
    ~HttpsServer() { Stop(); }
    HttpsServer(const HttpsServer&) = delete;
    HttpsServer& operator=(const HttpsServer&) = delete;

    bool Ok() const { return ok_; }
    int Port() const { return port_; }
    std::filesystem::path Root() const { return folder.Path() / "www"; }
    std::string CaFile() const { return (folder.Path() / "cert.pem").string(); }
    std::string Url(const std::string& path = "/") const {
        return "https://localhost:" + std::to_string(port_) + path;
    }
    // The raw paths asked for, in order.
    std::vector<std::string> Requests() const {
        std::vector<std::string> lines;
        std::ifstream in(folder.Path() / "requests.log");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // The port stays known, so requests to it now find nobody listening.
    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    static constexpr const char* kScript = R"(import functools, http.server, os, ssl, sys, threading, time
root, cert, key, log = sys.argv[1:5]
parent = os.getppid()
def orphaned():
    # A test that dies without its destructor leaves nobody to stop the server.
    while os.getppid() == parent:
        time.sleep(0.2)
    os._exit(0)
threading.Thread(target=orphaned, daemon=True).start()
def beside(path, suffix):
    try:
        with open(path + suffix) as f:
            return f.read().strip()
    except OSError:
        return None
class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass
    def send_head(self):
        with open(log, "a") as out:
            out.write(self.path + "\n")
        target = beside(self.translate_path(self.path), ".redirect")
        if target is not None:
            self.send_response(302)
            self.send_header("Location", target)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return None
        return super().send_head()
    def copyfile(self, source, outputfile):
        rate = beside(self.translate_path(self.path), ".rate")
        if rate is None:
            return super().copyfile(source, outputfile)
        step = max(1, int(rate) // 4)
        try:
            while chunk := source.read(step):
                outputfile.write(chunk)
                outputfile.flush()
                time.sleep(0.25)
        except OSError:
            pass  # the client gave up
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=root))
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)
server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()
)";

    static std::vector<char*> Argv(std::vector<std::string>& args) {
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        return argv;
    }
    static bool Run(std::vector<std::string> args) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        auto argv = Argv(args);
        pid_t pid = -1;
        const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        return spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
               WEXITSTATUS(status) == 0;
    }
    // Reads the port the server prints once it listens.
    bool Start(std::vector<std::string> args) {
        int out[2];
        if (pipe(out) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        auto argv = Argv(args);
        const int spawned = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (spawned != 0) {
            pid_ = -1;
            close(out[0]);
            return false;
        }
        std::string line;
        char c;
        while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
        close(out[0]);
        port_ = std::atoi(line.c_str());
        return port_ > 0;
    }

    Engine::TempFolder folder;
    bool ok_ = false;
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace EngineTest
