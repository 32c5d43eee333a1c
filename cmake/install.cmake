# Where `make install` puts the two programs, their manual pages and the
# documentation, and the Debian package `make package` builds from the same
# rules.
include(GNUInstallDirs)

install(TARGETS trafilog trafilog-export RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/man/trafilog.1 ${PROJECT_SOURCE_DIR}/man/trafilog-export.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# docs/ and CHANGELOG.md beside README.md, so that the README's links and pictures still lead
# somewhere.
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/CHANGELOG.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs
        FILES_MATCHING PATTERN "*.md" PATTERN "*.png")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trafilog)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "contest logger for VHF, UHF and SHF contests, in Italian")
set(CPACK_PACKAGE_DESCRIPTION
    "A full-screen, keyboard-driven log for radio amateurs in VHF, UHF and SHF contests:\
 distances, duplicates and statistics while the contest runs, then the log sheets and the\
 summary sheet. trafilog-export writes a stored contest as EDI, ADIF or Cabrillo.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "TRAFILOG <trafilog@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
# dpkg-shlibdeps names the libraries the programs link (libc6, libncursesw6,
# libtinfo6) with the versions they need.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS man-db)
# The build keeps its debugging information; the package, as Debian's do, not.
set(CPACK_STRIP_FILES ON)
include(CPack)

if(TRAFILOG_TESTS)
  add_test(NAME InstallAndPackage.IntoTemporaryDestdir
           COMMAND ${PROJECT_SOURCE_DIR}/tests/install/install_test.sh ${PROJECT_BINARY_DIR}
                   ${PROJECT_SOURCE_DIR} ${PROJECT_VERSION})
  set_tests_properties(InstallAndPackage.IntoTemporaryDestdir PROPERTIES LABELS install)
endif()
