# Where `make install` puts the two programs, their manual pages and the
# documentation, and the Debian package `make package` builds from the same
# rules.
include(GNUInstallDirs)

install(TARGETS trafilog trafilog-export RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The manual pages in English (man1) and in Italian (it/man1), compressed
# without a time stamp, as Debian installs them.
set(manual_pages)
foreach(language en it)
  foreach(program trafilog trafilog-export)
    set(page ${PROJECT_BINARY_DIR}/man/${language}/${program}.1.gz)
    add_custom_command(
      OUTPUT ${page}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man/${language}
      COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/man/${language}/${program}.1 > ${page}
      DEPENDS ${PROJECT_SOURCE_DIR}/man/${language}/${program}.1
      VERBATIM)
    list(APPEND manual_pages ${page})
  endforeach()
endforeach()
add_custom_target(manual_pages ALL DEPENDS ${manual_pages})
install(FILES ${PROJECT_BINARY_DIR}/man/en/trafilog.1.gz ${PROJECT_BINARY_DIR}/man/en/trafilog-export.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/man/it/trafilog.1.gz ${PROJECT_BINARY_DIR}/man/it/trafilog-export.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/it/man1)

# docs/ and CHANGELOG.md beside README.md, so that the README's links and
# pictures still lead somewhere; the licence as Debian's copyright file.
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/CHANGELOG.md
              ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs
        FILES_MATCHING PATTERN "*.md" PATTERN "*.png")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trafilog)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "contest logger for VHF, UHF and SHF contests, in Italian
A full-screen, keyboard-driven log for radio amateurs in VHF, UHF and
SHF contests: distances, duplicates and statistics while the contest
runs, then the log sheets and the summary sheet. trafilog-export writes
a stored contest as EDI, ADIF or Cabrillo, and as an HTML report.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The maintainer is the one who builds the package: `make package
# MAINTAINER=...` hands it to cpack, which reads it with this file.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/package_maintainer.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/package_staging.cmake)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
# dpkg-shlibdeps names the libraries the programs link (libc6, libncursesw6,
# libtinfo6) with the versions they need.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Hamlib is loaded at run time, only when a rotator or a radio is set, so
# dpkg-shlibdeps cannot see it: the package recommends it instead.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "man-db, libhamlib4")
# The build keeps its debugging information; the package, as Debian's do, not.
set(CPACK_STRIP_FILES ON)
include(CPack)

if(TRAFILOG_TESTS)
  add_test(NAME InstallAndPackage.IntoTemporaryDestdir
           COMMAND ${PROJECT_SOURCE_DIR}/tests/install/install_test.sh ${PROJECT_BINARY_DIR}
                   ${PROJECT_SOURCE_DIR} ${PROJECT_VERSION})
  set_tests_properties(InstallAndPackage.IntoTemporaryDestdir PROPERTIES LABELS install)
endif()
