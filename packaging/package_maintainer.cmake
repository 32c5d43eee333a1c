# Read by cpack: the package's maintainer comes from the one who builds it
# (make package MAINTAINER="Name <address>"), never from a placeholder.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "$ENV{TRAFILOG_MAINTAINER}")
if(NOT CPACK_DEBIAN_PACKAGE_MAINTAINER MATCHES "^[^<>]+ <[^<> ]+@[^<> ]+>$")
  message(FATAL_ERROR "TRAFILOG_MAINTAINER must be \"Name <address>\"")
endif()
