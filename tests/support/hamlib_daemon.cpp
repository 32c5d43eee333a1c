/*
 * Gives tests something to talk to on the loopback address: a real Hamlib daemon run as a child
 * process, or a listener that fails in a chosen way. HamlibDaemon starts the program, waits until
 * its port accepts, and proves it with a reading taken through the matching Hamlib client.
 * FailingListener serves its socket on a thread of its own, which the destructor stops before it
 * closes anything.
 */
#include "support/hamlib_daemon.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

sockaddr_in loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// A listening socket on a port the kernel chose; the port through `port`.
int listeningSocket(int& port) {
  int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address = loopback(0);
  socklen_t length = sizeof address;
  // Port 0 in bind lets the kernel choose, so the number is known only after getsockname has
  // written it back into address.
  if (descriptor < 0 || bind(descriptor, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      listen(descriptor, 16) != 0 ||
      getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("no loopback socket");
  port = ntohs(address.sin_port);
  return descriptor;
}

// Success shows only that something listens on the port, not that it is the daemon.
bool accepts(int port) {
  int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address = loopback(port);
  bool connected = connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(descriptor);
  return connected;
}

std::string loopbackAddress(int port) { return "127.0.0.1:" + std::to_string(port); }

// The argument pointers point into words, which must live until execvp. Output is appended, so a
// file used before keeps its old text.
pid_t start(const std::vector<std::string>& words, const std::filesystem::path& output) {
  std::vector<char*> arguments;
  for (const std::string& word : words) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    int descriptor = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    dup2(descriptor, STDOUT_FILENO);
    dup2(descriptor, STDERR_FILENO);
    execvp(arguments[0], arguments.data());
    // Reached only when execvp fails. _exit keeps the child from running the exit handlers and
    // flushing the buffers it copied from the test process.
    _exit(127);
  }
  return pid;
}

}  // namespace

HamlibDaemon::HamlibDaemon(const std::string& program, const std::filesystem::path& directory,
                           int port)
    : program_(program), directory_(directory) {
  // A free port can be taken by another test between its choice and the
  // daemon's bind, so the daemon must answer on it as itself: a reading
  // ("f", "p") starts with a digit. Another port is tried otherwise.
  for (int attempt = 0; attempt < 5; ++attempt) {
    port_ = port != 0 ? port : closedLoopbackPort();
    pid_ = start({program_, "-m", "1", "-T", "127.0.0.1", "-t", std::to_string(port_)},
                 directory_ / (program_ + ".out"));
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!accepts(port_) && std::chrono::steady_clock::now() < limit) {
      // A child that has ended is reaped here, so its number may be given to another process; pid_
      // is cleared to keep kill() from signalling that one.
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = -1;  // it could not take the port
        break;
      }
      poll(nullptr, 0, 10);
    }
    if (pid_ < 0) continue;
    std::string reading = client({program_ == "rigctld" ? "f" : "p"});
    if (!reading.empty() && std::isdigit(static_cast<unsigned char>(reading[0]))) return;
    kill();
  }
  throw std::runtime_error(program_ + " did not start");
}

HamlibDaemon::~HamlibDaemon() { kill(); }

std::string HamlibDaemon::address() const { return loopbackAddress(port_); }

void HamlibDaemon::kill() {
  // This makes a second call harmless, and keeps -1 from ::kill, where it would mean every process
  // that may be signalled.
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

std::string HamlibDaemon::client(const std::vector<std::string>& commands) const {
  std::string name = program_.substr(0, program_.size() - 1);  // rigctld -> rigctl
  std::filesystem::path output = directory_ / (name + ".out");
  // start() appends, so the answers of an earlier call would otherwise be read again.
  std::filesystem::remove(output);
  std::vector<std::string> words{name, "-m", "2", "-r", address()};
  words.insert(words.end(), commands.begin(), commands.end());
  pid_t pid = start(words, output);
  waitpid(pid, nullptr, 0);
  std::ifstream in(output);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

FailingListener::FailingListener(Failing how)
    : how_(how), socket_(listeningSocket(port_)), server_([this] { serve(); }) {}

FailingListener::~FailingListener() {
  stopping_ = true;
  // The thread uses open_ without a lock, so it must have ended before the connections are closed.
  // It sees stopping_ within about 50 ms, the limit of its poll.
  server_.join();
  for (int connection : open_) close(connection);
  close(socket_);
}

std::string FailingListener::address() const { return loopbackAddress(port_); }

void FailingListener::serve() {
  while (!stopping_) {
    std::vector<pollfd> ready{{socket_, POLLIN, 0}};
    // A silent port never reads what it is sent.
    if (how_ == Failing::garbage) {
      for (int connection : open_) ready.push_back({connection, POLLIN, 0});
    }
    if (poll(ready.data(), ready.size(), 50) <= 0) continue;
    // Entry 0 is the listening socket, so ready[at] belongs to open_[at - 1]. Going backwards
    // matters because answer() may erase its connection: with two open, erasing open_[1] leaves
    // open_[0] in place for the next step.
    for (std::size_t at = ready.size() - 1; at >= 1; --at) {
      if (ready[at].revents != 0) answer(at - 1);
    }
    if (ready[0].revents == 0) continue;
    int connection = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    ++connections_;
    if (how_ == Failing::dropping)
      close(connection);
    else
      open_.push_back(connection);
  }
}

// Whatever came, a line that is no answer Hamlib knows; a closed connection
// is let go.
void FailingListener::answer(std::size_t at) {
  char buffer[512];
  ssize_t got = read(open_[at], buffer, sizeof buffer);
  if (got <= 0) {
    close(open_[at]);
    open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(at));
    return;
  }
  const char garbage[] = "\x01garbage ~~ 12,x\n";
  // The - 1 leaves out the zero that ends the string literal.
  [[maybe_unused]] ssize_t sent = write(open_[at], garbage, sizeof garbage - 1);
}

int closedLoopbackPort() {
  int port = 0;
  close(listeningSocket(port));
  return port;
}
