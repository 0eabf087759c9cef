# The browser build: the game and the engine layer compiled to WebAssembly by
# emscripten, with the browser platform of src/platform/web in place of SDL.
# Configured by `cmake --preset web` (the emscripten toolchain); `make web` runs it and
# packs the page in build/web.
set(DINO_WEB_DEPS ${CMAKE_SOURCE_DIR}/build/web-deps)
set(DINO_GMP_WASM ${DINO_WEB_DEPS}/gmp)
if(NOT EXISTS ${DINO_GMP_WASM}/lib/libgmpxx.a)
  message(FATAL_ERROR "GMP for WebAssembly is missing: run scripts/web/build-gmp.sh")
endif()

# Header-only libraries come from Debian's headers; the rest of /usr/include is the
# native machine's and must stay out of the WebAssembly compile.
set(DINO_WEB_INCLUDE ${CMAKE_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${DINO_WEB_INCLUDE})
foreach(dir fmt spdlog nlohmann stb)
  if(NOT EXISTS ${DINO_WEB_INCLUDE}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${DINO_WEB_INCLUDE}/${dir} SYMBOLIC)
  endif()
endforeach()

file(GLOB_RECURSE DINO_WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
list(FILTER DINO_WEB_SOURCES EXCLUDE REGEX "/src/platform/sdl/")
list(FILTER DINO_WEB_SOURCES EXCLUDE REGEX "/src/app/main\\.cpp$")
list(FILTER DINO_WEB_SOURCES EXCLUDE REGEX "/src/platform/SqlitePreferenceStore\\.cpp$")
# The page's store writes at once; the page has no threads for a writer.
list(FILTER DINO_WEB_SOURCES EXCLUDE REGEX "/src/platform/WriteBehind\\.cpp$")

add_executable(dinolaps ${DINO_WEB_SOURCES})
set_target_properties(dinolaps PROPERTIES SUFFIX ".js")
target_include_directories(dinolaps PRIVATE ${CMAKE_SOURCE_DIR}/src ${DINO_GMP_WASM}/include)
target_include_directories(dinolaps SYSTEM PRIVATE ${DINO_WEB_INCLUDE}
  ${CMAKE_SOURCE_DIR}/web/include)
target_compile_definitions(dinolaps PRIVATE
  DINO_VERSION="${PROJECT_VERSION}" DINO_SOURCE_ASSETS="/assets"
  FMT_HEADER_ONLY SPDLOG_FMT_EXTERNAL)
# The saved game's parse defends itself with exceptions: they must be caught. Routines
# (coroutines) hand over to each other by tail calls.
set(DINO_WEB_CODEGEN -fexceptions -sDISABLE_EXCEPTION_CATCHING=0 -mtail-call)
target_compile_options(dinolaps PRIVATE ${DINO_WARNINGS} ${DINO_WEB_CODEGEN}
  -Wno-deprecated-experimental-coroutine)
target_link_libraries(dinolaps PRIVATE
  ${DINO_GMP_WASM}/lib/libgmpxx.a ${DINO_GMP_WASM}/lib/libgmp.a)
target_link_options(dinolaps PRIVATE ${DINO_WEB_CODEGEN}
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sFORCE_FILESYSTEM=1 -sEXIT_RUNTIME=0
  "-sEXPORTED_RUNTIME_METHODS=['FS','ccall','FS_createPath','FS_createDataFile','FS_createPreloadedFile','addRunDependency','removeRunDependency']"
  "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']")
