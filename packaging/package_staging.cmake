# Run by cpack on the staging directory before the package is made: Debian's
# changelog, signed by the package's maintainer and compressed as Debian's
# policy wants it, and the programs without the compilers' notes, as Debian's
# own strip step leaves them.
set(staging "${CPACK_TEMPORARY_DIRECTORY}/usr")
set(doc "${staging}/share/doc/trafilog")
file(READ "${CMAKE_CURRENT_LIST_DIR}/changelog" changelog)
string(REPLACE "@MAINTAINER@" "${CPACK_DEBIAN_PACKAGE_MAINTAINER}" changelog "${changelog}")
file(WRITE "${doc}/changelog" "${changelog}")
foreach(step "gzip;-9nf;${doc}/changelog"
             "strip;--remove-section=.comment;--remove-section=.note;${staging}/bin/trafilog;${staging}/bin/trafilog-export")
  execute_process(COMMAND ${step} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${step} failed")
  endif()
endforeach()
