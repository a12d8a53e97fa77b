// Helpers of the tools tests: temporary folders, files, child processes
// with bounded waits, and a small update server on 127.0.0.1.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace tools_test {

namespace fs = std::filesystem;

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::string& path, const std::string& bytes, mode_t mode = 0644) {
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  chmod(path.c_str(), mode);
}

// Names in a folder, sorted, to see that nothing was touched.
inline std::vector<std::string> Listing(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "tools_test_XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    // Folders a test made read-only must not keep their contents.
    for (auto it = fs::recursive_directory_iterator(path_, ignored); it != fs::recursive_directory_iterator();
         it.increment(ignored)) {
      if (it->is_directory(ignored)) chmod(it->path().c_str(), 0700);
    }
    fs::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  bool Valid() const { return !path_.empty(); }
  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// A child process, killed and reaped when the holder ends.
class ChildProcess {
 public:
  ChildProcess() = default;
  ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
               const std::vector<std::string>& extraEnvironment = {}) {
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.insert(env.end(), extraEnvironment.begin(), extraEnvironment.end());
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) == 0) pid_ = pid;
  }
  ~ChildProcess() { Stop(); }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Pid() const { return pid_; }
  bool Running() {
    if (pid_ <= 0) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      exitStatus_ = status;
      pid_ = -1;
      return false;
    }
    return true;
  }
  // The exit code, or nothing when the process did not end in time (it is
  // then killed).
  std::optional<int> Wait(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (Running()) {
      if (std::chrono::steady_clock::now() > deadline) {
        Stop();
        return std::nullopt;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!exitStatus_ || !WIFEXITED(*exitStatus_)) return std::nullopt;
    return WEXITSTATUS(*exitStatus_);
  }
  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    for (int i = 0; i < 200; ++i) {
      if (!Running()) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  std::optional<int> exitStatus_;
};

// Runs a program to its end (at most a minute, for a loaded machine).
inline std::optional<int> RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                                     const std::vector<std::string>& extraEnvironment = {}) {
  ChildProcess child(program, arguments, extraEnvironment);
  if (child.Pid() <= 0) return std::nullopt;
  return child.Wait(std::chrono::seconds(60));
}

// The update server: answers GET /reply/<name> with the file <name> of its
// folder, /status/<n> with status n (and a JSON body that must not count as
// a reply), /hang after 20 s; anything without the right basic
// authentication gets 401. Every request's path goes to "requests.log".
// Listens on 127.0.0.1 only, on a port the system picks.
class UpdateServer {
 public:
  UpdateServer(const std::string& user, const std::string& password) {
    // The test talks to its own server directly, never through a proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    setenv("NO_PROXY", "127.0.0.1", 1);
    WriteFile(folder_ / "server.py", kScript);
    process_.emplace("python3", std::vector<std::string>{folder_ / "server.py", folder_.Path(), user, password});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline && process_->Running()) {
      const std::string port = ReadFile(folder_ / "port");
      if (!port.empty()) {
        port_ = std::stoi(port);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  bool Listening() const { return port_ > 0; }
  int Port() const { return port_; }
  std::string Url(const std::string& route) const {
    return "http://127.0.0.1:" + std::to_string(port_) + route;
  }
  void Serve(const std::string& name, const std::string& body) { WriteFile(folder_ / name, body); }
  std::string Requests() const { return ReadFile(folder_ / "requests.log"); }
  void ClearRequests() const { std::remove((folder_ / "requests.log").c_str()); }

 private:
  static constexpr const char* kScript = R"PY(
import base64, http.server, os, sys, time, urllib.parse

folder, user, password = sys.argv[1], sys.argv[2], sys.argv[3]
expected = 'Basic ' + base64.b64encode(f'{user}:{password}'.encode()).decode()

class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        with open(os.path.join(folder, 'requests.log'), 'a', encoding='utf-8') as log:
            log.write(self.path + '\n')
        route = urllib.parse.urlparse(self.path).path
        if self.headers.get('Authorization') != expected:
            self.answer(401, b'{"ver": "9.9"}', [('WWW-Authenticate', 'Basic realm="update"')])
        elif route == '/hang':
            time.sleep(20)
        elif route.startswith('/status/'):
            self.answer(int(route[len('/status/'):]), b'{"ver": "9.9"}')
        elif route.startswith('/reply/') and os.path.isfile(os.path.join(folder, route[len('/reply/'):])):
            with open(os.path.join(folder, route[len('/reply/'):]), 'rb') as f:
                self.answer(200, f.read())
        else:
            self.answer(404, b'{"ver": "9.9"}')

    def answer(self, status, body, headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header('Content-Type', 'application/json')
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass

server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Handler)
server.daemon_threads = True
port_file = os.path.join(folder, 'port')
with open(port_file + '.part', 'w') as f:
    f.write(str(server.server_address[1]))
os.replace(port_file + '.part', port_file)
server.serve_forever()
)PY";

  TempFolder folder_;
  std::optional<ChildProcess> process_;
  int port_ = 0;
};

}  // namespace tools_test
