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
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${A_LIBS})
  endif()
endfunction()

# vm_add_test(NAME LABEL label SOURCES src... LIBS lib... [ENV var=value...])
# One GoogleTest executable registered with CTest under a capability label.
# Tests always run with the headless platform back end and find the data set
# that tools/make_data writes through VM_DATA_DIR.
function(vm_add_test name)
  cmake_parse_arguments(A "" "LABEL" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    LABELS "${A_LABEL}"
    ENVIRONMENT "VM_BACKEND=headless;VM_SOURCE_DIR=${CMAKE_SOURCE_DIR};VM_DATA_DIR=${CMAKE_BINARY_DIR}/bin;${A_ENV}"
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

# vm_add_fuzzer(NAME SOURCES src... LIBS lib...)
# A libFuzzer target; built only in a clang build configured with VM_FUZZ=ON
# (scripts/fuzz.sh), never part of CI's time budget.
function(vm_add_fuzzer name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT VM_FUZZ)
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()
