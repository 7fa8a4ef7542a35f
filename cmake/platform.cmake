# The platform layer's build: SDL2, libpng and the 8 x 8 font table, which is
# made at build time from Debian's console font and never committed.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
find_package(PNG REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)

set(ZELVORA_CONSOLE_FONT /usr/share/consolefonts/cp865-8x8.psf.gz CACHE FILEPATH
    "The IBM-PC 8x8 console font (Debian package console-data)")
if(NOT EXISTS ${ZELVORA_CONSOLE_FONT})
  message(FATAL_ERROR "The 8x8 console font ${ZELVORA_CONSOLE_FONT} is missing. "
    "Install Debian's console-data package (apt-get install console-data), or run scripts/setup.sh.")
endif()

add_executable(zelvora_psf2cpp ${CMAKE_SOURCE_DIR}/platform/gen/psf2cpp.cpp)
target_link_libraries(zelvora_psf2cpp PRIVATE ZLIB::ZLIB)
set(_font_table ${CMAKE_BINARY_DIR}/generated/font8x8_table.cpp)
add_custom_command(OUTPUT ${_font_table}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:zelvora_psf2cpp> ${ZELVORA_CONSOLE_FONT} ${_font_table}
  DEPENDS zelvora_psf2cpp ${ZELVORA_CONSOLE_FONT}
  COMMENT "8x8 font table from ${ZELVORA_CONSOLE_FONT}"
  VERBATIM)
target_sources(zelvora_platform PRIVATE ${_font_table})
target_link_libraries(zelvora_platform PUBLIC PkgConfig::SDL2 PNG::PNG Threads::Threads)

# The end-to-end test's helpers: a demo in the real window and a tool that
# takes the window's picture from the X server.
if(ZELVORA_TESTS)
  add_executable(zelvora_platform_demo ${CMAKE_SOURCE_DIR}/tests/platform_e2e/demo_main.cpp)
  target_link_libraries(zelvora_platform_demo PRIVATE ${ZELVORA_LIBS})
  set(_e2e_helpers zelvora_platform_demo)
  find_package(X11)
  if(X11_FOUND)
    add_executable(zelvora_xwin ${CMAKE_SOURCE_DIR}/tests/platform_e2e/xwin.cpp)
    target_include_directories(zelvora_xwin PRIVATE ${X11_INCLUDE_DIR})
    target_link_libraries(zelvora_xwin PRIVATE ${X11_LIBRARIES})
    list(APPEND _e2e_helpers zelvora_xwin)
  endif()
  # The test binary is defined later (tests/); tie the helpers to it once it exists.
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL add_dependencies zelvora_tests ${_e2e_helpers})
endif()
