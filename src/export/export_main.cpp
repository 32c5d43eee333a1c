/*
 * Hands the arguments after the program name to runExport and exits with its status.
 */
#include <iostream>

#include "export/export_run.hpp"

int main(int argc, char** argv) {
  return runExport(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
