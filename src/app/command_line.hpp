#pragma once

#include <optional>
#include <string>
#include <vector>

// What the program prints and its exit status when its arguments are answered
// without the screens.
struct CommandLineAnswer {
  int status = 0;
  std::string standardOutput;
  std::string standardError;
};

// The program takes no argument but -h or --help and --version, which answer before
// the terminal is touched. Nothing: start the screens. Help or version: the
// text on standard output, status 0. Anything else: the usage line on
// standard error, status 2.
std::optional<CommandLineAnswer> commandLineAnswer(const std::vector<std::string>& arguments);
