# The compiler and linker flags Debian builds its packages with (dpkg-buildflags), with
# every hardening feature: PIE, stack protector, fortified libc calls, read-only
# relocations, immediate binding. They come before the build type's own flags, so a
# Release build keeps its -O3 and NDEBUG. Without -g: the packages ship stripped binaries
# and no debug symbols, so it would only slow the build.
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  # Run from the source tree: the file-prefix map it adds keeps build paths out of the binary.
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE DINO_DEB_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
string(REGEX REPLACE "(^| )-g( |$)" " " DINO_DEB_CXXFLAGS "${DINO_DEB_CXXFLAGS}")
set(CMAKE_CXX_FLAGS "${DINO_DEB_CPPFLAGS} ${DINO_DEB_CXXFLAGS} ${CMAKE_CXX_FLAGS}")
set(CMAKE_EXE_LINKER_FLAGS "${DINO_DEB_LDFLAGS} ${CMAKE_EXE_LINKER_FLAGS}")
message(STATUS "Debian build flags: ${CMAKE_CXX_FLAGS} | ${CMAKE_EXE_LINKER_FLAGS}")
