#pragma once

#include "pty_program.hpp"

// A window in which nothing is typed.
struct IdleWindow {
  BenchClock::time_point start;
  double startWallSeconds = 0;
  double seconds = 0;
};

// Watches the program for the given time, typing nothing, and prints the
// idle_ lines: CPU, sleeps, bytes and updates. The bursts of the window stay
// in program.burstList().
IdleWindow watchIdle(PtyProgram& program, int seconds);
