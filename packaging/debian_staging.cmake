# Run by CPack on the staged files of the Debian package, before it packs them: adds what only
# the package carries, and strips the binaries the way dh_strip would.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
# CPack staged the files through DESTDIR, which is still set; the paths here are inside the
# staging already, and file(INSTALL) would put DESTDIR in front of them once more.
set(ENV{DESTDIR} "")

# CPACK_STRIP_FILES runs plain strip, which leaves the compilers' .comment notes behind.
if(CPACK_STRIP_FILES)
  file(GLOB programs "${root}/bin/*" "${root}/lib/*/crepomante/*.so")
  foreach(program IN LISTS programs)
    execute_process(
      COMMAND "${CPACK_CREPOMANTE_STRIP}" --remove-section=.comment --remove-section=.note
              "${program}"
      COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()

file(INSTALL "${CPACK_CREPOMANTE_DEBIAN_CHANGELOG}"
  DESTINATION "${root}/share/doc/${CPACK_PACKAGE_NAME}")
file(INSTALL "${CPACK_CREPOMANTE_LINTIAN_OVERRIDES}"
  DESTINATION "${root}/share/lintian/overrides" RENAME "${CPACK_PACKAGE_NAME}")
