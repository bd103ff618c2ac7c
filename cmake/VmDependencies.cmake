# Outside libraries, all from Debian packages (see scripts/deps.sh).
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(GIF REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(VM_MINIZIP REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(VM_TINYXML REQUIRED IMPORTED_TARGET tinyxml)
pkg_check_modules(VM_SDL2 REQUIRED IMPORTED_TARGET sdl2)
# The X11 client library: the SDL back end writes the window's legacy name.
pkg_check_modules(VM_X11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(VM_FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(VM_FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)

# The web engine behind the web views, and the main loop it runs on.
pkg_check_modules(VM_GLIB REQUIRED IMPORTED_TARGET glib-2.0)
pkg_check_modules(VM_WPE REQUIRED IMPORTED_TARGET wpe-webkit-1.1 wpebackend-fdo-1.0 wayland-server)

add_library(vm::minizip ALIAS PkgConfig::VM_MINIZIP)
add_library(vm::tinyxml ALIAS PkgConfig::VM_TINYXML)
add_library(vm::sdl2 ALIAS PkgConfig::VM_SDL2)
add_library(vm::x11 ALIAS PkgConfig::VM_X11)
add_library(vm::freetype ALIAS PkgConfig::VM_FREETYPE)
add_library(vm::fontconfig ALIAS PkgConfig::VM_FONTCONFIG)
add_library(vm::glib ALIAS PkgConfig::VM_GLIB)
add_library(vm::wpe ALIAS PkgConfig::VM_WPE)

# Header-only libraries.
find_path(VM_RAPIDXML_DIR rapidxml.hpp PATH_SUFFIXES rapidxml REQUIRED)
add_library(vm_rapidxml INTERFACE)
target_include_directories(vm_rapidxml SYSTEM INTERFACE ${VM_RAPIDXML_DIR})
add_library(vm::rapidxml ALIAS vm_rapidxml)

pkg_check_modules(VM_SIMPLEINI REQUIRED IMPORTED_TARGET simpleini)
add_library(vm::simpleini ALIAS PkgConfig::VM_SIMPLEINI)

if(VM_TESTS)
  find_package(GTest REQUIRED)
endif()
if(VM_BENCH)
  find_package(benchmark REQUIRED)
endif()
if(VM_BENCH)
  # Benchmark-only peer for software compositing (bench/<name>.libs names it).
  pkg_check_modules(VM_PIXMAN IMPORTED_TARGET pixman-1)
  if(VM_PIXMAN_FOUND)
    add_library(vm::pixman ALIAS PkgConfig::VM_PIXMAN)
  endif()
endif()
