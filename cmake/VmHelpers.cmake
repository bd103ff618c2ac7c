# vm_precompile_std(TARGET): the standard headers most of our sources
# include (cmake/StdHeaders.h), parsed once per library instead of once per
# source (a second or so each under GCC, most of a small source's compile
# time). GCC only: the fuzz build (clang) keeps compiling every source on
# its own, which also shows a source that leans on the header for an include
# it lacks.
function(vm_precompile_std target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_precompile_headers(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${CMAKE_SOURCE_DIR}/cmake/StdHeaders.h>")
  endif()
endfunction()

# vm_add_library(NAME DIRS dir... [EXCLUDE subdir...] LIBS lib...)
# A static library from every .cpp below the given folders (relative to the
# repository root), except those under a "dso" folder. Sources under a
# back-end folder are included as well; a folder without sources gives an
# interface library so dependants still link. EXCLUDE leaves out the named
# subfolders (built as libraries of their own).
function(vm_add_library name)
  cmake_parse_arguments(A "" "" "DIRS;LIBS;EXCLUDE" ${ARGN})
  set(srcs)
  # Paths are filtered relative to the repository root, so a checkout that
  # itself sits below a folder named like an excluded one still builds.
  foreach(d ${A_DIRS})
    file(GLOB_RECURSE s CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
         ${CMAKE_SOURCE_DIR}/${d}/*.cpp ${CMAKE_SOURCE_DIR}/${d}/*.c)
    list(APPEND srcs ${s})
  endforeach()
  # Folders named "dso" hold shared libraries of our own that the program
  # loads at run time; each has its own CMakeLists.txt (added below).
  list(FILTER srcs EXCLUDE REGEX "(^|/)dso/")
  foreach(x ${A_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "(^|/)${x}/")
  endforeach()
  list(TRANSFORM srcs PREPEND ${CMAKE_SOURCE_DIR}/)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${A_LIBS})
    vm_precompile_std(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${A_LIBS})
  endif()
endfunction()

# vm_add_test(NAME LABEL label SOURCES src... LIBS lib... [ENV var=value...]
#             [DEFINES name=value...] [NO_UNITY] [STANDALONE] [LINK_OPTIONS opt...])
# One GoogleTest suite registered with CTest as NAME under a capability label.
# Tests always run with the headless platform back end and find the data set
# that tools/make_data writes through VM_DATA_DIR.
#
# The suites of one label are compiled into one program (vm_tests_<label>,
# built by vm_add_test_programs in unity batches with a shared precompiled
# header): compiling and linking one program per suite cost most of a whole
# build. Each NAME is still its own CTest test and its own process: the
# program runs only the tests defined in NAME's sources (VM_TEST_SOURCES,
# read by tests/support/TestMain.cpp). NAME is a utility target, so
# add_dependencies(NAME ...) still orders the build; compile definitions go
# through DEFINES and apply to the label's program. STANDALONE builds NAME as
# a program of its own (for link options such as symbol wrapping).
function(vm_add_test name)
  cmake_parse_arguments(A "STANDALONE;NO_UNITY" "LABEL" "SOURCES;LIBS;ENV;DEFINES;LINK_OPTIONS" ${ARGN})
  set(srcs)
  foreach(src ${A_SOURCES})
    get_filename_component(abs ${src} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND srcs ${abs})
  endforeach()
  if(A_STANDALONE)
    add_executable(${name} ${srcs})
    vm_test_program_setup(${name})
    target_link_libraries(${name} PRIVATE ${A_LIBS})
    target_compile_definitions(${name} PRIVATE ${A_DEFINES})
    target_link_options(${name} PRIVATE ${A_LINK_OPTIONS})
    set(program ${name})
  else()
    string(MAKE_C_IDENTIFIER "vm_tests_${A_LABEL}" program)
    add_custom_target(${name})
    set_property(GLOBAL APPEND PROPERTY VM_TEST_PROGRAMS ${program})
    set_property(GLOBAL APPEND PROPERTY ${program}_SOURCES ${srcs})
    set_property(GLOBAL APPEND PROPERTY ${program}_LIBS ${A_LIBS})
    set_property(GLOBAL APPEND PROPERTY ${program}_DEFINES ${A_DEFINES})
    set_property(GLOBAL APPEND PROPERTY ${program}_MEMBERS ${name})
    if(A_NO_UNITY)
      set_property(GLOBAL APPEND PROPERTY ${program}_ALONE ${srcs})
    endif()
  endif()
  string(JOIN ":" member_sources ${srcs})
  add_test(NAME ${name} COMMAND ${program})
  set_tests_properties(${name} PROPERTIES
    LABELS "${A_LABEL}"
    ENVIRONMENT "VM_BACKEND=headless;VM_WEB_ENGINE=own;VM_SOURCE_DIR=${CMAKE_SOURCE_DIR};VM_DATA_DIR=${CMAKE_BINARY_DIR}/bin;VM_TEST_BUILD_TIME_SCALE=${VM_TEST_BUILD_TIME_SCALE};VM_TEST_SOURCES=${member_sources};${A_ENV}"
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

# Flags, main and precompiled header shared by every test program.
function(vm_test_program_setup program)
  target_link_libraries(${program} PRIVATE vm_test_main GTest::gtest GTest::gmock)
  target_include_directories(${program} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_options(${program} PRIVATE ${VM_TEST_COMPILE_OPTIONS})
  # Some libraries' flags add -pthread, which clang will not mix with a
  # precompiled header built without it: under clang every test program
  # and the header are built with it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${program} PRIVATE -pthread)
  endif()
  # In a unity batch every source but the first counts as an included file,
  # where GCC warns of fixtures in anonymous namespaces.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${program} PRIVATE -Wno-subobject-linkage)
  endif()
  if(TARGET vm_test_pch)
    target_precompile_headers(${program} REUSE_FROM vm_test_pch)
    # A program built with other macros than the header parses the headers
    # itself: slower, never wrong, so it stays a warning.
    target_compile_options(${program} PRIVATE -Wno-error=invalid-pch)
  endif()
endfunction()

# vm_add_test_programs(): builds the programs that vm_add_test collected, one
# per label; called once after every test folder has been read.
function(vm_add_test_programs)
  get_property(programs GLOBAL PROPERTY VM_TEST_PROGRAMS)
  list(REMOVE_DUPLICATES programs)
  foreach(program ${programs})
    get_property(srcs GLOBAL PROPERTY ${program}_SOURCES)
    get_property(libs GLOBAL PROPERTY ${program}_LIBS)
    get_property(defines GLOBAL PROPERTY ${program}_DEFINES)
    get_property(members GLOBAL PROPERTY ${program}_MEMBERS)
    get_property(alone GLOBAL PROPERTY ${program}_ALONE)
    list(REMOVE_DUPLICATES srcs)
    list(REMOVE_DUPLICATES libs)
    list(REMOVE_DUPLICATES defines)
    # One program holds several suites' definitions: a name defined twice
    # with different values would silently serve one suite the wrong value.
    set(seen)
    foreach(d ${defines})
      string(REGEX REPLACE "=.*" "" key "${d}")
      if(key IN_LIST seen)
        message(FATAL_ERROR "${program}: ${key} is defined differently by two of its suites")
      endif()
      list(APPEND seen ${key})
    endforeach()
    add_executable(${program} ${srcs})
    vm_test_program_setup(${program})
    # The suites' sources compiled a batch at a time: they share the test
    # framework's and the engine's headers and inline code. A file's own
    # helpers (anonymous namespaces) must then have names of their own within
    # its label; a suite added with NO_UNITY has its sources compiled alone.
    if(VM_UNITY)
      set_target_properties(${program} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
      if(alone)
        set_source_files_properties(${alone} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endif()
    target_link_libraries(${program} PRIVATE ${libs})
    target_compile_definitions(${program} PRIVATE ${defines})
    add_dependencies(${program} ${members})
  endforeach()
endfunction()

# vm_add_fuzzer(NAME SOURCES src... LIBS lib...)
# A libFuzzer target. In a clang build configured with VM_FUZZ=ON
# (scripts/fuzz.sh) it is the fuzzer, never part of CI's time budget. Its
# seed inputs live beside its sources in seeds/NAME/ (small files from the
# data set and the test fixtures; scripts/fuzz.sh starts every run from
# them): a target without seeds starts blind and is refused. In every other
# build the same harness is built with a main that feeds it each seed once
# (tests/support/FuzzSeedReplay.cpp), and that run is the test NAME_seeds
# (label fuzz-seeds), so a regression on a seed fails CI without clang.
# Every target is part of fuzz_targets (tests/CMakeLists.txt), which is what
# scripts/fuzz.sh builds.
function(vm_add_fuzzer name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  set(seeds "${CMAKE_CURRENT_SOURCE_DIR}/seeds/${name}")
  if(NOT IS_DIRECTORY "${seeds}")
    message(FATAL_ERROR "fuzz target ${name} has no seeds/${name}/ beside its sources")
  endif()
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  add_dependencies(fuzz_targets ${name})
  if(VM_FUZZ)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    return()
  endif()
  # The replaying main is compiled once (tests/CMakeLists.txt) for all targets.
  target_sources(${name} PRIVATE $<TARGET_OBJECTS:vm_fuzz_seed_replay>)
  target_compile_options(${name} PRIVATE ${VM_TEST_COMPILE_OPTIONS})
  add_test(NAME ${name}_seeds COMMAND ${name} ${seeds})
  set_tests_properties(${name}_seeds PROPERTIES
    LABELS fuzz-seeds
    ENVIRONMENT "VM_BACKEND=headless;VM_SOURCE_DIR=${CMAKE_SOURCE_DIR};VM_DATA_DIR=${CMAKE_BINARY_DIR}/bin"
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
