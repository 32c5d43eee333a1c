#pragma once

#include <sys/types.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

// A Hamlib daemon (rotctld or rigctld) with the dummy model on a loopback
// port of its own, started by the test and stopped by its pid. Its output
// goes to a file in the directory given.
class HamlibDaemon {
 public:
  // On a free port, or on the port given (a daemon started again).
  HamlibDaemon(const std::string& program, const std::filesystem::path& directory, int port = 0);
  ~HamlibDaemon();
  HamlibDaemon(const HamlibDaemon&) = delete;
  HamlibDaemon& operator=(const HamlibDaemon&) = delete;

  // "127.0.0.1:PORT", as the settings name it.
  std::string address() const;
  int port() const { return port_; }
  // Ends the daemon at once (SIGKILL) and waits for it.
  void kill();
  // The daemon's client (rigctl for rigctld, rotctl for rotctld) run against
  // it with the commands; what it printed.
  std::string client(const std::vector<std::string>& commands) const;

 private:
  std::string program_;
  std::filesystem::path directory_;
  int port_ = 0;
  pid_t pid_ = -1;
};

// How a port fails: it takes connections and never answers nor reads; it
// closes each at once; it answers every request with garbage.
enum class Failing { silent, dropping, garbage };

// A loopback port that fails in one of those ways, served by a thread of
// its own until the object goes.
class FailingListener {
 public:
  explicit FailingListener(Failing how);
  ~FailingListener();
  FailingListener(const FailingListener&) = delete;
  FailingListener& operator=(const FailingListener&) = delete;
  std::string address() const;
  int connections() const { return connections_; }

 private:
  void serve();
  void answer(std::size_t at);

  Failing how_;
  int port_ = 0;  // before the socket, which sets it
  int socket_ = -1;
  std::atomic<bool> stopping_{false};
  std::atomic<int> connections_{0};
  std::vector<int> open_;  // connections taken and not closed
  std::thread server_;
};

// A loopback port on which nothing listens.
int closedLoopbackPort();
