/*
 * Makes two pipes in turn and closes the first again when the second fails.
 */
#include "platform/pipe_pair.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

int openTwoPipes(int (&first)[2], int (&second)[2]) {
  if (pipe2(first, O_CLOEXEC) != 0) return errno;
  if (pipe2(second, O_CLOEXEC) != 0) {
    // Saved first, since the closes may change errno.
    int error = errno;
    ::close(first[0]);
    ::close(first[1]);
    return error;
  }
  return 0;
}
